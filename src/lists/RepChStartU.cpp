/*
 * Builds the form from TBueroForm constructor arguments alone; the global pointer starts as null.
 */
#include "lists/RepChStartU.h"

namespace tmk {

TRepChStartForm *RepChStartForm = nullptr;

TRepChStartForm::TRepChStartForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepChStartForm"), QStringLiteral("Check-Liste Start"), 8, true, false, 10, 10)
{
}

} // namespace tmk
