/*
 * Passes fixed arguments to TBueroForm to build the form; the global pointer starts as null.
 */
#include "lists/RepChZielU.h"

namespace tmk {

TRepChZielForm *RepChZielForm = nullptr;

TRepChZielForm::TRepChZielForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepChZielForm"), QStringLiteral("Zieleinlauf-Liste"), 8, true, false, 15, 8)
{
}

} // namespace tmk
