/*
 * Builds the form by arguments to TBueroForm only; the global pointer starts as null.
 */
#include "lists/RepCheckInU.h"

namespace tmk {

TRepCheckInForm *RepCheckInForm = nullptr;

TRepCheckInForm::TRepCheckInForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepCheckInForm"), QStringLiteral("Check-Liste Meldebüro"), 6, true, false, 10, 10)
{
}

} // namespace tmk
