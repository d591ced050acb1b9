// The scoring page of the work form: choosing a class, the race boxes, the result grid.
#pragma once

namespace tmk {

// Empties every cell of the result grid and sets it to 4 columns and 3 rows.
void ErgGridLeeren();

} // namespace tmk
