#include "entry/KlassenTabelle.h"

namespace tmk {

// The class records are read with the classes page that owns them.
void KlassenLaden() {}

} // namespace tmk
