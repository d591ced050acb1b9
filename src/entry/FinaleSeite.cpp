/*
 * Moves the settings of the final series from the page into TMOFParameter and fits the page's grid
 * to the number of further classes in the regatta record.
 */
#include "entry/FinaleSeite.h"

#include "entry/UnitA.h"
#include "store/DataMod.h"

#include <algorithm>
#include <cmath>

namespace tmk {

namespace {

// Rounds to the nearest whole number, with halves going away from zero: 2.5 becomes 3.
int16_t SpinWert(const SpinEdit *s)
{
    return int16_t(std::lround(s->Value()));
}

} // namespace

void FinalSeiteLesen(TMOFParameter &m)
{
    TFormA &f = *FormA;
    m.FinalParam = f.CbFinalParam->isChecked();
    m.FinalWf = SpinWert(f.SpinEdFinalWF);
    m.FinalBoote = SpinWert(f.SpinEdFinalBoote);
    m.FinalPKl = SpinWert(f.SpinEdFinalPKl);
    m.FlottGrup = SpinWert(f.SpinEdFlottGrup);
    m.Flott1PKl = SpinWert(f.SpinEdFlott1PKl);
    m.Flott2PKl = SpinWert(f.SpinEdFlott2PKl);
    m.Flott3PKl = SpinWert(f.SpinEdFlott3PKl);
    m.FlottenSKl = SpinWert(f.SpinEdFlottenSKl);
    m.GesamtSKl = SpinWert(f.SpinEdGesamtSKl);
    m.PktMulti = float(f.SpinEdPktMulti->Value());
    m.FlotteNichtGesegelt = f.ChBoxFinalFlotte->isChecked();
}

void FinalSpaltenEinrichten()
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    // The number of further classes a boat may carry (0 to 5), as the options keep it.
    Table &r = DataModule2->Regatta;
    // A closed or empty table counts as 0, which hides all four further-class columns.
    int n = r.Active() && !r.IsEmpty() ? r.FieldByName("KombiWert").AsInteger() : 0;
    // The value also indexes lage below, which has entries for 0 to 5 only.
    if (n < 0 || n > 5)
        return;
    for (int k = 2; k <= 5; ++k)
        if (DbGridColumn *c = f.cxGridSeMei->ColumnByName(QStringLiteral("tvGridSeMeiSK%1").arg(k)))
            c->SetVisible(k <= n);
    static const int lage[] = {480, 480, 515, 550, 585, 620};
    QList<int> sizes = f.SplitterMeister->sizes();
    if (sizes.size() == 2) {
        int total = sizes[0] + sizes[1];
        // For n = 3 the columns SK2 and SK3 show and the left pane gets 550; of a total of 1000
        // the right pane keeps 450, and never less than 0.
        f.SplitterMeister->setSizes({lage[n], std::max(0, total - lage[n])});
    }
}

} // namespace tmk
