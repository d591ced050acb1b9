// Entry checks of the sailors page.
#pragma once
#include "store/SeglerSchluessel.h"

#include <QString>

namespace tmk {

// What the page shows of the boat being edited (EdSNr, EdNat), for the sail-number check.
TSegelNrEingabe SegelNrEingabe();
// The exit handler of a sailors page's edit that the table's before-post runs; false when it
// refused the value (the post must stop).
bool SeglerFeldPruefen(const QString &editName);

} // namespace tmk
