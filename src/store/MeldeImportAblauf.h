// The CSV entry import: the column map and the run of an import.
#pragma once

namespace tmk {

void MeldeIniAnlegen();
void MeldeImpStarten();
void MeldeIniOeffnen();

} // namespace tmk
