#include "scoring/Finale.h"

#include "store/Globals.h"

namespace tmk {

void FinalParameterLesen()
{
    // The inputs live on the final-series page; without it the series is merely active.
    MOFParameter.MOFAktiv = true;
}

} // namespace tmk
