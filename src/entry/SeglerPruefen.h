// Entry checks of the sailors page.
#pragma once
#include "store/SeglerSchluessel.h"

#include <QString>

namespace tmk {

// What the page shows of the boat being edited (EdSNr, EdNat), for the sail-number check.
TSegelNrEingabe SegelNrEingabe();
// The exit checks of the sailors page's edits that the table's before-post runs.
void SeglerFeldPruefen(const QString &editName);

} // namespace tmk
