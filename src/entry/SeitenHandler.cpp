#include "entry/SeitenHandler.h"

namespace tmk {

// These belong to the results page and come with it.
void EdEKlNrExit() {}
void EdEWfNrExit() {}

} // namespace tmk
