// The sailors grid's handlers: marking rows in multi-selection, writing the fields changed once
// in the edit panel to every marked boat, and the header sorts.
#pragma once
#include <QStringList>

namespace tmk {

// The marked rows changed: the multi-selection actions and the shared fields follow.
void SeglerAuswahlGeaendert();
// Writes the noted fields to every marked boat (the navigator's post in multi-selection). A boat
// the post refuses keeps its values; the others are written; the refused ones are listed in one
// box. Afterwards marks, noted fields and the shared fields are reset. The refused boats as
// "sail number nation helmsman".
QStringList SeglerMehrfachSchreiben();
// Header "Bug-Nr": sorts by bow number (numbers right-aligned), ascending, then descending.
void BugNrSortieren();

// Connects the grid's handlers (once, at start-up).
void SeglerGitterVerbinden();

} // namespace tmk
