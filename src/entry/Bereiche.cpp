#include "entry/Bereiche.h"

namespace tmk {

// The areas are filled in with the pages that own their controls.
void BereichSperren(int) {}
void BereichFreigeben(int) {}

} // namespace tmk
