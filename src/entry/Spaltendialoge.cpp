#include "entry/Spaltendialoge.h"

namespace tmk {

// Entry points of the column dialogs; their work comes with it.
void StammSpaltenDialog() {}
void StaSeSpaltenDialog() {}

} // namespace tmk
