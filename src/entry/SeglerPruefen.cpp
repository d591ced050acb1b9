#include "entry/SeglerPruefen.h"

namespace tmk {

// The running numbers belong to the sailor entry checks.
void SeglerLNrNeu(int) {}

} // namespace tmk
