/*
 * Keeps one process-wide pointer through which callers reach the interface.
 */
#include "store/Oberflaeche.h"

namespace tmk {

namespace {

TOberflaeche keineOberflaeche;
TOberflaeche *installierteOberflaeche = nullptr;

} // namespace

TOberflaeche &Oberflaeche() { return installierteOberflaeche ? *installierteOberflaeche : keineOberflaeche; }

// Takes no ownership: the object must outlive its installation.
void OberflaecheSetzen(TOberflaeche *oberflaeche) { installierteOberflaeche = oberflaeche; }

} // namespace tmk
