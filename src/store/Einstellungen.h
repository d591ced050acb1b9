// The program ini: settings read at start and written at a normal end, window placements.
#pragma once

namespace tmk {

void EinstellungenLesen();
void EinstellungenSchreiben();

} // namespace tmk
