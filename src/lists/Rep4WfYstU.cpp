#include "lists/Rep4WfYstU.h"

namespace tmk {

TRep4WfYstForm *Rep4WfYstForm = nullptr;

TRep4WfYstForm::TRep4WfYstForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("Rep4WfYstForm");
    setWindowTitle(QStringLiteral("Ergebnisliste Yardstick"));
}

} // namespace tmk
