#include "lists/Quittungen.h"

namespace tmk {

// Entry points of the receipt report; their work comes with it.
void QuittungenDrucken() {}

} // namespace tmk
