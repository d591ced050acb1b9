#include "lists/Rep1Wf1zU.h"

namespace tmk {

TRep1Wf1zForm *Rep1Wf1zForm = nullptr;

TRep1Wf1zForm::TRep1Wf1zForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("Rep1Wf1zForm");
    setWindowTitle(QStringLiteral("Ergebnisliste einer Wettfahrt"));
}

} // namespace tmk
