// The list texts (column heads, titles, legends) in German and English.
#pragma once
#include <QString>

namespace tmk {

// Sprachtexte[language][number]: language 1 German, 2 English; number 1..119 (index 0 unused).
extern QString Sprachtexte[3][120];

// Fills all 238 texts with their fixed values; called once when the work form is created.
void SprachtexteLaden();

// Overwrites texts 45 (wind force) and 46 (course length) in both languages to match the
// options' units: wind 3 knots, 2 Beaufort, any other m/s; course 2 sea miles, any other km.
void EinheitenTexteSetzen(int windCode, int bahnCode);

} // namespace tmk
