#include "entry/SeitenHandler.h"

namespace tmk {

// These belong to the sailors and results pages and come with them.
void Ed2KlNrExit() {}
void EdEKlNrExit() {}
void EdEWfNrExit() {}

} // namespace tmk
