#include "entry/Startzeiten.h"

namespace tmk {

// Entry points of the start-time dialog; their work comes with it.
void StartZeitDialogZeigen() {}

} // namespace tmk
