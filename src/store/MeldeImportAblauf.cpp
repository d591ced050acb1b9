#include "store/MeldeImportAblauf.h"

namespace tmk {

// Entry points of the entry import; their work comes with it.
void MeldeIniAnlegen() {}
void MeldeImpStarten() {}
void MeldeIniOeffnen() {}

} // namespace tmk
