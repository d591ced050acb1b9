/*
 * Keeps one function-local static interface, created with empty hooks at first access and
 * overwritten by copy when installed.
 */
#include "store/StammOberflaeche.h"

namespace tmk {

namespace {

TStammOberflaeche &Installierte()
{
    static TStammOberflaeche oberflaeche;
    return oberflaeche;
}

} // namespace

TStammOberflaeche &StammOberflaeche() { return Installierte(); }

void SetStammOberflaeche(const TStammOberflaeche &oberflaeche) { Installierte() = oberflaeche; }

} // namespace tmk
