#include "scoring/Finale.h"

#include "entry/UnitA.h"
#include "store/DataMod.h"
#include "store/Globals.h"

namespace tmk {

void FinalParameterLesen()
{
    // The inputs live on the final-series page; without it the series is merely active.
    MOFParameter.MOFAktiv = true;
}

} // namespace tmk

namespace tmk {

void FinalSpaltenEinrichten()
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    // The number of further classes a boat may carry (0 to 5), as the options keep it.
    Table &r = DataModule2->Regatta;
    int n = r.Active() && !r.IsEmpty() ? r.FieldByName("KombiWert").AsInteger() : 0;
    if (n < 0 || n > 5)
        return;
    for (int k = 2; k <= 5; ++k)
        if (DbGridColumn *c = f.cxGridSeMei->ColumnByName(QStringLiteral("tvGridSeMeiSK%1").arg(k)))
            c->SetVisible(k <= n);
    static const int lage[] = {480, 480, 515, 550, 585, 620};
    QList<int> sizes = f.SplitterMeister->sizes();
    if (sizes.size() == 2) {
        int total = sizes[0] + sizes[1];
        f.SplitterMeister->setSizes({lage[n], std::max(0, total - lage[n])});
    }
}

} // namespace tmk
