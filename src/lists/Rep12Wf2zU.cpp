#include "lists/Rep12Wf2zU.h"

namespace tmk {

TRep12Wf2zForm *Rep12Wf2zForm = nullptr;

TRep12Wf2zForm::TRep12Wf2zForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("Rep12Wf2zForm");
    setWindowTitle(QStringLiteral("Ergebnisliste 15 Wettfahrten"));
}

} // namespace tmk
