// Entry checks and look-ups of the sailors page.
#pragma once

namespace tmk {

// Renumbers the running numbers LNr of the sailors (mode 5: after a deletion).
void SeglerLNrNeu(int modus);

} // namespace tmk
