// The scoring page of the work form: choosing a class, the race boxes, the result grid.
#pragma once

namespace tmk {

// Empties every cell of the result grid and sets it to 4 columns and 3 rows.
void ErgGridLeeren();
// Sets both rows of race boxes of the scoring page from GewerteteWf for the class AktKlNr.
void WertWfBoxenSetzen();
// False while the race boxes are set by code: their click handlers then do nothing.
extern bool WfBoxenBereit;

} // namespace tmk
