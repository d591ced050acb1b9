#include "store/Einstellungen.h"

namespace tmk {

// The keys of the program ini are read and written with the settings they belong to.
void EinstellungenLesen() {}
void EinstellungenSchreiben() {}

} // namespace tmk
