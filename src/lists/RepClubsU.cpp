/*
 * Builds the form through the TBueroForm constructor; the global pointer starts as null.
 */
#include "lists/RepClubsU.h"

namespace tmk {

TRepClubsForm *RepClubsForm = nullptr;

TRepClubsForm::TRepClubsForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepClubsForm"), QStringLiteral("Clubliste"), 6, true, true, 10, 10)
{
}

} // namespace tmk
