// Entry checks and look-ups of the sailors page.
#pragma once
#include <QString>

namespace tmk {

// Renumbers the running numbers LNr of the sailors (mode 2: new record, 3: edited record,
// 4: after a deletion, 5: after deleting marked rows).
void SeglerLNrNeu(int modus);
// Checks the sail number typed for the current sailor and builds its key SSNr.
bool SegelNrPruefen(const QString &snr);
// The exit checks of the sailors page's edits that the table's before-post runs.
void SeglerFeldPruefen(const QString &editName);

} // namespace tmk
