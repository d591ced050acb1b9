/*
 * Builds the form from arguments to TBueroForm alone; the global pointer starts as null.
 */
#include "lists/RepZielEinlU.h"

namespace tmk {

TRepZielEinlForm *RepZielEinlForm = nullptr;

TRepZielEinlForm::TRepZielEinlForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepZielEinlForm"), QStringLiteral("Zieleinlauf"), 8, false, false, 20, 20)
{
}

} // namespace tmk
