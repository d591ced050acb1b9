#include "scoring/Finale.h"

#include "entry/UnitA.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <algorithm>
#include <cmath>

namespace tmk {

namespace {

int16_t SpinWert(const SpinEdit *s)
{
    return int16_t(std::lround(s->Value()));
}

} // namespace

void FinalParameterLesen()
{
    TMOFParameter &m = MOFParameter;
    m.MOFAktiv = true;
    if (FormA == nullptr)
        return;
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
    if (DataModule2 != nullptr && DataModule2->SeMei.Active())
        DataModule2->SeMei.Refresh();
}

namespace {

QString Zweistellig(int v)
{
    return QStringLiteral("%1").arg(std::clamp(v, 0, 99), 2, 10, QLatin1Char('0'));
}

void RolleSetzen(int kl, int16_t rolle)
{
    if (kl >= 1 && kl <= 15)
        Klasse[size_t(kl)].FinalRolle = rolle;
}

} // namespace

QString MOFParameterText(const TMOFParameter &m)
{
    QChar multi = m.PktMulti == 1.0f ? u'1' : m.PktMulti == 1.5f ? u'2' : m.PktMulti == 2.0f ? u'3' : u'0';
    return QString(m.MOFAktiv ? u'1' : u'0') + Zweistellig(m.FinalWf) + multi + Zweistellig(m.FinalBoote) +
           QString::number(std::clamp<int>(m.FlottGrup, 0, 9)) + Zweistellig(m.FinalPKl) +
           Zweistellig(m.Flott1PKl) + Zweistellig(m.Flott2PKl) + Zweistellig(m.Flott3PKl) +
           Zweistellig(m.FlottenSKl) + Zweistellig(m.GesamtSKl) + QChar(m.FlotteNichtGesegelt ? u'1' : u'0');
}

void MOFParameterUebernehmen()
{
    TMOFParameter &m = MOFParameter;
    m.MOFAktiv = true;
    if (FormA != nullptr) {
        TFormA &f = *FormA;
        m.FinalParam = f.CbFinalParam->isChecked();
        if (m.FinalParam) {
            m.FinalBoote = SpinWert(f.SpinEdFinalBoote);
            m.FinalWf = SpinWert(f.SpinEdFinalWF);
            m.PktMulti = float(f.SpinEdPktMulti->Value());
            m.FinalPKl = SpinWert(f.SpinEdFinalPKl);
            RolleSetzen(m.FinalPKl, 3);
            m.Flott1PKl = SpinWert(f.SpinEdFlott1PKl);
            RolleSetzen(m.Flott1PKl, 4);
            m.FlottGrup = SpinWert(f.SpinEdFlottGrup);
            if (m.FlottGrup >= 2) {
                m.Flott2PKl = SpinWert(f.SpinEdFlott2PKl);
                RolleSetzen(m.Flott2PKl, 4);
                m.FlottenSKl = SpinWert(f.SpinEdFlottenSKl);
                RolleSetzen(m.FlottenSKl, 5);
            }
            if (m.FlottGrup >= 3) {
                m.Flott3PKl = SpinWert(f.SpinEdFlott3PKl);
                RolleSetzen(m.Flott3PKl, 4);
            }
            m.GesamtSKl = SpinWert(f.SpinEdGesamtSKl);
            RolleSetzen(m.GesamtSKl, 5);
            m.FlotteNichtGesegelt = f.ChBoxFinalFlotte->isChecked();
        }
    }
    if (DataModule2 == nullptr || !DataModule2->Regatta.Active())
        return;
    Table &r = DataModule2->Regatta;
    const QString text = MOFParameterText(m);
    // Every scoring run ends here, re-scorings for a list too: a record that already holds
    // these values is left alone, and a re-scoring stores without marking the regatta modified,
    // as the rest of its write-back does.
    if (!r.IsEmpty() && r.FieldByName("HTM_Param").AsBoolean() == m.FinalParam &&
        r.FieldByName("MOF_FinWf").AsBoolean() == m.FinalWfGewertet &&
        r.FieldByName("MOF_Parameter").AsString() == text)
        return;
    if (r.IsEmpty())
        r.Append();
    else
        r.Edit();
    r.FieldByName("HTM_Param").SetAsBoolean(m.FinalParam);
    r.FieldByName("MOF_FinWf").SetAsBoolean(m.FinalWfGewertet);
    r.FieldByName("MOF_Parameter").SetAsString(text);
    RegattaAenderungOffen = !NachwertungAktiv;
    r.Post();
    RegattaAenderungOffen = false;
}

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
