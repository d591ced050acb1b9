#include "entry/SeitenHandler.h"

namespace tmk {

// These belong to the sailors, results and race-protocol pages and come with them.
void Ed2KlNrExit() {}
void EdEKlNrExit() {}
void EdEWfNrExit() {}
void WindFelderEinrichten() {}

} // namespace tmk
