/*
 * Holds one program-wide pointer to the installed interface and falls back on a static do-nothing
 * object, so callers need no null test.
 */
#include "scoring/WertungOberflaeche.h"

namespace tmk {

namespace {

TWertungOberflaeche keineWertungOberflaeche;
TWertungOberflaeche *installierteWertungOberflaeche = nullptr;

} // namespace

TWertungOberflaeche &WertungOberflaeche()
{
    return installierteWertungOberflaeche ? *installierteWertungOberflaeche : keineWertungOberflaeche;
}

void WertungOberflaecheSetzen(TWertungOberflaeche *oberflaeche) { installierteWertungOberflaeche = oberflaeche; }

} // namespace tmk
