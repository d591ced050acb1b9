#include "lists/KaenguruhListe.h"

namespace tmk {

// Entry points of the kangaroo start list; their work comes with it.
void KaenguruhDialogZeigen() {}

} // namespace tmk
