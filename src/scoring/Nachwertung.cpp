#include "scoring/Nachwertung.h"

#include "store/Globals.h"

namespace tmk {

void GruppenWfNachwerten()
{
    // The re-scoring of the race in its first group split comes with group scoring; what the
    // callers rely on is that the assignment is no longer pending.
    GrupKlasseGewaehlt = false;
    GrupNachwertungFaellig = false;
    GrupHinweisAus = false;
    ErgEingabeAktiv = false;
}

} // namespace tmk
