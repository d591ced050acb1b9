/*
 * Builds the form purely through TBueroForm constructor arguments; the global pointer starts as
 * null.
 */
#include "lists/RepChBoatU.h"

namespace tmk {

TRepChBoatForm *RepChBoatForm = nullptr;

TRepChBoatForm::TRepChBoatForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepChBoatForm"), QStringLiteral("Boote Check-Out / Check-In"), 8, true, false, 20, 15)
{
}

} // namespace tmk
