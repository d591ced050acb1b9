#include "scoring/Gruppen.h"

namespace tmk {

// The group classes and their pairing come with group scoring.
void GrupKlassenErmitteln() {}
void GrupPaareSetzen() {}

} // namespace tmk
