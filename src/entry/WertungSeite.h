// The scoring page of the work form: choosing a class, the race boxes, the result grid.
#pragma once

namespace tmk {

// Empties every cell of the result grid and sets it to 4 columns and 3 rows.
void ErgGridLeeren();
// Fills the result grid from the scoring list; for now it only empties the grid, so that no
// earlier class's results stand in it.
void ErgGridFuellen();
// Sets both rows of race boxes of the scoring page from GewerteteWf for the class AktKlNr.
void WertWfBoxenSetzen();
// The page part of WertAnzeigeZuruecksetzen (scoring/Wertungslauf.h): the grid and both class
// edits emptied, area 12 locked, 13 unlocked, the class edit focused.
void WertSeiteZuruecksetzen();
// False while the race boxes are set by code: their click handlers then do nothing.
extern bool WfBoxenBereit;

} // namespace tmk
