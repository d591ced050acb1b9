// The column dialogs of the master-data grids.
#pragma once

namespace tmk {

void StammSpaltenDialog();
void StaSeSpaltenDialog();

} // namespace tmk
