#include "lists/Rep3Wf1zU.h"

namespace tmk {

TRep3Wf1zForm *Rep3Wf1zForm = nullptr;

TRep3Wf1zForm::TRep3Wf1zForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("Rep3Wf1zForm");
    setWindowTitle(QStringLiteral("Ergebnisliste 3 Wettfahrten"));
}

} // namespace tmk
