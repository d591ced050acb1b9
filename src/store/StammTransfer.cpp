#include "store/StammTransfer.h"

namespace tmk {

// Entry points of the sailor transfer; their work comes with it.
void MarkierteInStamm() {}
void MarkierteInSegler() {}

} // namespace tmk
