// The two time checks that a post of the entry table Seg runs after the code, points and rank
// checks (ErgPruefen.h): the individual start time and the stopped time. Both run only for their
// edit marked as changed, clear the mark, and either accept the time and compute the boat's
// elapsed time or refuse it with a box: the time and the elapsed time are cleared,
// ZeitEingabeFehler is set and the silent abort leaves the row in edit state.
#pragma once
#include "scoring/ZeitPruefen.h"

namespace tmk {

// The individual start-time check (edit EdEIndStartZt).
void StartZtPruefen();
// The stopped-time check (edit EdEGestZt); kind 1 refreshes Seg after the dead-heat walk.
void GestopZtPruefen(int art);

} // namespace tmk
