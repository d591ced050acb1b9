// The page "Segler": the choice of the class it shows (one class 1 to 15, or "A" for all), and
// its layout for the regatta's options and that class.
#pragma once
#include "entry/segler/SeglerSeitenPlan.h"

namespace tmk {

// Takes the class from Ed2KlNr, checks it and sets the page up for it.
void SeglerKlasseWaehlen();
// Lays the page out for the current options, AlleKlassen and SeglerKlNr, on the screen the work
// form is on, or on a screen of the width given.
void SeglerSeiteEinrichten();
void SeglerSeiteEinrichten(int bildschirmBreite);
// Shows the crew rows for crew size n (1 to 6; other sizes change nothing) and unlocks the
// grid and the edit panel (area 5).
void CrewFelderEinrichten(int n);
// The options of the regatta as the options dialog holds them.
TSeglerOptionen SeglerOptionen();

// Handlers of the class choice.
void Ed2KlNrEnter();
void Ed2KlNrChange();
// Re-applies the class choice when Ed2KlNr was changed (a typed class, a page change, a save).
void Ed2KlNrExit();
void Ed2KlNrDblClick();
void LBoxKlNrClick(int zeile);
void LBoxKlNrExit();
// Leaving the classes page: the sailors page follows the changed classes.
void TSheetKlassenExit();

// Connects the page's handlers (once, at start-up).
void SeglerSeiteVerbinden();

} // namespace tmk
