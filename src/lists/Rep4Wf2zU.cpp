#include "lists/Rep4Wf2zU.h"

namespace tmk {

TRep4Wf2zForm *Rep4Wf2zForm = nullptr;

TRep4Wf2zForm::TRep4Wf2zForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("Rep4Wf2zForm");
    setWindowTitle(QStringLiteral("Ergebnisliste 4 Wettfahrten"));
}

} // namespace tmk
