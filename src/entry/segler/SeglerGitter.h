// The sailors grid's handlers: marking rows in multi-selection, writing the fields changed once
// in the edit panel to every marked boat, and the header sorts.
#pragma once
#include <QStringList>

namespace tmk {

class DbGridColumn;

// The marked rows changed: the multi-selection actions and the shared fields follow.
void SeglerAuswahlGeaendert();
// Writes the noted fields to every marked boat (the navigator's post in multi-selection). A boat
// the post refuses keeps its values; the others are written; the refused ones are listed in one
// box. Afterwards marks, noted fields and the shared fields are reset. The refused boats as
// "sail number nation helmsman".
QStringList SeglerMehrfachSchreiben();
// Header "Bug-Nr": sorts by bow number (numbers right-aligned), ascending, then descending.
void BugNrSortieren();

// A keystroke changed a cell: a boat-type or club cell (clubs only while federation numbers are
// shown) notes its text for the look-up when the cell is left; other cells note nothing.
void SeglerZelleGeaendert(DbGridColumn *spalte);
// Another row or column got the focus: a noted cell runs its look-up once.
void SeglerZelleGewechselt();

// Double-click in edit mode: a boat-type or club cell opens its search list for that cell, a
// name cell posts the boat and opens the helmsman's address dialog.
void SeglerGitterDoppelklick();

// Connects the grid's handlers (once, at start-up).
void SeglerGitterVerbinden();

} // namespace tmk
