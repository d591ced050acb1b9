#include "scoring/WertungSeite.h"

#include "entry/UnitA.h"

namespace tmk {

void ErgGridLeeren()
{
    if (!FormA || !FormA->StrGridE)
        return;
    FormA->StrGridE->ClearCells();
    FormA->StrGridE->SetSize(4, 3);
}

} // namespace tmk
