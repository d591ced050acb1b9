#include "entry/SeitenHandler.h"

namespace tmk {

// This belongs to the sailors page and comes with it; the results page's are in ErgebnisEingabe.cpp.
void Ed2KlNrExit() {}

} // namespace tmk
