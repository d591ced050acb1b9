#include "entry/SeitenHandler.h"

namespace tmk {

// These belong to the results and race-protocol pages and come with them.
void EdEKlNrExit() {}
void EdEWfNrExit() {}
void WindFelderEinrichten() {}

} // namespace tmk
