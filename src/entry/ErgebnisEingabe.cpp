#include "entry/ErgebnisEingabe.h"

namespace tmk {

// Entry points of the results page; their work comes with it.
void ErgEingabeSortieren() {}

} // namespace tmk
