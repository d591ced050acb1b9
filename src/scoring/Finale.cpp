#include "scoring/Finale.h"

#include "scoring/WertungOberflaeche.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <algorithm>

namespace tmk {

void FinalParameterLesen()
{
    TMOFParameter &m = MOFParameter;
    m.MOFAktiv = true;
    TMOFParameter seite;
    if (!WertungOberflaeche().FinalSeiteLesen(seite))
        return;
    m.FinalParam = seite.FinalParam;
    m.FinalWf = seite.FinalWf;
    m.FinalBoote = seite.FinalBoote;
    m.FinalPKl = seite.FinalPKl;
    m.FlottGrup = seite.FlottGrup;
    m.Flott1PKl = seite.Flott1PKl;
    m.Flott2PKl = seite.Flott2PKl;
    m.Flott3PKl = seite.Flott3PKl;
    m.FlottenSKl = seite.FlottenSKl;
    m.GesamtSKl = seite.GesamtSKl;
    m.PktMulti = seite.PktMulti;
    m.FlotteNichtGesegelt = seite.FlotteNichtGesegelt;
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
    TMOFParameter f;
    if (WertungOberflaeche().FinalSeiteLesen(f)) {
        m.FinalParam = f.FinalParam;
        if (m.FinalParam) {
            m.FinalBoote = f.FinalBoote;
            m.FinalWf = f.FinalWf;
            m.PktMulti = f.PktMulti;
            m.FinalPKl = f.FinalPKl;
            RolleSetzen(m.FinalPKl, 3);
            m.Flott1PKl = f.Flott1PKl;
            RolleSetzen(m.Flott1PKl, 4);
            m.FlottGrup = f.FlottGrup;
            if (m.FlottGrup >= 2) {
                m.Flott2PKl = f.Flott2PKl;
                RolleSetzen(m.Flott2PKl, 4);
                m.FlottenSKl = f.FlottenSKl;
                RolleSetzen(m.FlottenSKl, 5);
            }
            if (m.FlottGrup >= 3) {
                m.Flott3PKl = f.Flott3PKl;
                RolleSetzen(m.Flott3PKl, 4);
            }
            m.GesamtSKl = f.GesamtSKl;
            RolleSetzen(m.GesamtSKl, 5);
            m.FlotteNichtGesegelt = f.FlotteNichtGesegelt;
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

} // namespace tmk
