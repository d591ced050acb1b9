#include "lists/RepCheckInU.h"

namespace tmk {

TRepCheckInForm *RepCheckInForm = nullptr;

TRepCheckInForm::TRepCheckInForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepCheckInForm");
    setWindowTitle(QStringLiteral("Check-Liste Meldebüro"));
}

} // namespace tmk
