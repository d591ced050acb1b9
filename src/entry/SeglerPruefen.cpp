#include "entry/SeglerPruefen.h"

namespace tmk {

// The running numbers, the sail-number key and the field checks come with the sailors page;
// until then a record keeps what was typed.
void SeglerLNrNeu(int) {}
bool SegelNrPruefen(const QString &) { return true; }
void SeglerFeldPruefen(const QString &) {}

} // namespace tmk
