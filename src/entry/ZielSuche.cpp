#include "entry/ZielSuche.h"

#include "store/DataMod.h"
#include "store/Filter.h"

namespace tmk {

// The finish search and the deletion of results belong to the results page.
void SuchBeschriftungSetzen() {}
void ErgZeileLoeschen() {}
void WfErgebnisseLoeschen() {}

void SeglerErgebnisseLoeschen(const QString &ssnr)
{
    Table &e = DataModule2->Ergeb;
    if (!e.Active())
        return;
    ErgebEinesBootes boot(ssnr);
    e.First();
    while (!e.IsEmpty())
        e.Delete();
}

} // namespace tmk
