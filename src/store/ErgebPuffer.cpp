#include "store/ErgebPuffer.h"

#include "store/Globals.h"

namespace tmk {

void ErgebPufferLeeren() { ErgebPuffer = TErgebPuffer(); }

} // namespace tmk
