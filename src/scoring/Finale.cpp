/*
 * Moves boats from a qualification series into final and fleet classes, and back again. The page's
 * inputs go into the shared MOFParameter, and the classes they name get a role in Klasse.
 * FinalPlaetzeUebernehmen orders the qualification boats, rewrites their class fields, has the
 * classes recounted and ends with FinalWfSetzen, which finds its classes by those roles. QualiPKl,
 * the roles and FinalWfVorgabe must therefore be in place before the assignment.
 * FinalZuordnungLoeschen undoes it from a copy of the parameters passed in, because it needs the
 * class numbers of the plan being dropped.
 */
#include "scoring/Finale.h"

#include "scoring/Einteilung.h"
#include "scoring/WertListe.h"
#include "scoring/WertRundgang.h"
#include "scoring/WertungOberflaeche.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <algorithm>
#include <bitset>

namespace tmk {

void FinalParameterLesen()
{
    TMOFParameter &m = MOFParameter;
    // Set before the page is asked, so it holds even when the page delivers nothing and the other
    // parameters keep their old values.
    m.MOFAktiv = true;
    TMOFParameter seite;
    if (!WertungOberflaeche().FinalSeiteLesen(seite))
        return;
    // Copied field by field: QualiPKl, FlottMehrere and FinalWfGewertet are not taken from the
    // page and must survive.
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
    // The stored text has fixed positions, so each number must fill exactly two: 7 becomes "07",
    // 150 is cut to "99" and negative values become "00".
    return QStringLiteral("%1").arg(std::clamp(v, 0, 99), 2, 10, QLatin1Char('0'));
}

} // namespace

void FinalRolleSetzen(int kl, int rolle)
{
    // Other numbers are ignored, so callers can pass an unset class number of 0 without a test.
    if (kl >= 1 && kl <= 15)
        Klasse[size_t(kl)].FinalRolle = int16_t(rolle);
}

void FinalRollenLoeschen()
{
    for (int k = 1; k <= 15; ++k) {
        int16_t &r = Klasse[size_t(k)].FinalRolle;
        if (r >= 3 && r <= 5)
            r = 0;
    }
}

QString MOFParameterText(const TMOFParameter &m)
{
    // Comparing floats exactly works here because 1, 1.5 and 2 have exact binary forms. Any other
    // multiplier is stored as 0.
    QChar multi = m.PktMulti == 1.0f ? u'1' : m.PktMulti == 1.5f ? u'2' : m.PktMulti == 2.0f ? u'3' : u'0';
    // An active series with final race 5, multiplier 2, 10 boats and 2 fleet groups begins with
    // "1053102". Six class numbers of two digits and the last flag bring it to 20 characters.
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
        // With the final series switched off, the older values and roles stay as they are.
        if (m.FinalParam) {
            m.FinalBoote = f.FinalBoote;
            m.FinalWf = f.FinalWf;
            m.PktMulti = f.PktMulti;
            m.FinalPKl = f.FinalPKl;
            // Each call overwrites the role, so a class named in two fields ends with the role of
            // the later one.
            FinalRolleSetzen(m.FinalPKl, 3);
            m.Flott1PKl = f.Flott1PKl;
            FinalRolleSetzen(m.Flott1PKl, 4);
            m.FlottGrup = f.FlottGrup;
            // Class fields of fleet groups not in use give no role here. Their earlier values
            // remain in MOFParameter and still go into the stored text.
            if (m.FlottGrup >= 2) {
                m.Flott2PKl = f.Flott2PKl;
                FinalRolleSetzen(m.Flott2PKl, 4);
                m.FlottenSKl = f.FlottenSKl;
                FinalRolleSetzen(m.FlottenSKl, 5);
            }
            if (m.FlottGrup >= 3) {
                m.Flott3PKl = f.Flott3PKl;
                FinalRolleSetzen(m.Flott3PKl, 4);
            }
            m.GesamtSKl = f.GesamtSKl;
            FinalRolleSetzen(m.GesamtSKl, 5);
            m.FlotteNichtGesegelt = f.FlotteNichtGesegelt;
        }
    }
    // Without an open header table the parameters and roles above still apply in memory; only
    // storing is left out.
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


QString FinalWfVorgabe;

QString FinalWfVorgabeBilden(const QString &qualiWf, int finalWf)
{
    QString v = qualiWf;
    // Flags of full length are converted in place, so "0" and other marks stay: a start of "1101"
    // becomes "2202".
    if (v.size() == MaxWettfahrten) {
        v.replace(QLatin1Char('1'), QLatin1Char('2'));
        return v;
    }
    v = QString(MaxWettfahrten, QLatin1Char('0'));
    // Final race 4 gives "222" followed by twelve zeros. The upper limit keeps w - 1 inside the
    // string for a large finalWf, and 0 or less leaves only zeros.
    for (int w = 1; w < std::min(finalWf, MaxWettfahrten + 1); ++w)
        v[w - 1] = QLatin1Char('2');
    return v;
}

QString FinalKlasseFehler(FinalFeld feld, int n)
{
    if (n <= 0)
        return {};
    // The range is tested first because n indexes Klasse below. The later tests go from existence
    // to kind, flag and role, and the first that fails supplies the message.
    if (n > 15)
        return QStringLiteral("Ungültige Klassennummer!\r1 bis 15 sind gültige Klassennummern.");
    const TKlassenDaten &k = Klasse[size_t(n)];
    const QString nr = QString::number(n);
    if (!k.Belegt)
        return QStringLiteral("Klassennummer ") + nr +
               QStringLiteral(" existiert nicht!\rDie Klassen für die Finalwertung müssen in der Funktion "
                              "\"Klassen\" definiert werden.");
    // The secondary field refuses only kind P, the other fields only kind S.
    if (feld == FinalFeld::Sekundaer) {
        if (k.Kl_Art == QLatin1String("P"))
            return QStringLiteral("Klassennummer ") + nr + QStringLiteral(" ist eine Primärklasse!");
    } else if (k.Kl_Art == QLatin1String("S")) {
        return QStringLiteral("Klassennummer ") + nr + QStringLiteral(" ist eine Sekundärklasse!");
    }
    if (!k.MOF)
        return QStringLiteral("Die Klassennummer ") + nr + QStringLiteral(" wurde nicht als MO_F-Klasse gekenzeichnet!");
    // Roles left from an earlier plan count here too until FinalRollenLoeschen clears them.
    if (feld == FinalFeld::Finale && k.FinalRolle == 4)
        return QStringLiteral("Die Klassennummer ") + nr + QStringLiteral(" ist zur Wertung des Flottenfinales vorgesehen!");
    if (feld == FinalFeld::Flotte && k.FinalRolle == 3)
        return QStringLiteral("Die Klassennummer ") + nr + QStringLiteral(" ist zur Wertung des Finales vorgesehen!");
    return {};
}

bool QualiKlasseMoeglich(int n)
{
    if (n < 1 || n > 15)
        return false;
    const TKlassenDaten &k = Klasse[size_t(n)];
    return k.Belegt && k.MOF && k.Kl_Art != QLatin1String("S") && k.FinalRolle != 3 && k.FinalRolle != 4;
}

namespace {

// The class number a class field of a boat holds (0 for none).
int KlasseVon(const Field &f) { return f.IsNull() ? 0 : std::max(TextZahl(f.AsString().trimmed()), 0); }

// An unset class of 0 becomes empty text, so writing it empties the boat's field.
QString KlassenText(int kl) { return kl > 0 ? QString::number(kl) : QString(); }

// Marks the classes the boat's fields that an assignment changes name: a class a boat leaves
// or joins counts its boats again afterwards.
void KlassenMerken(Table &t, std::bitset<16> &klassen)
{
    for (const char *feld : {"PKl", "SK1", "SK2"})
        if (const int kl = KlasseVon(t.FieldByName(QLatin1String(feld))); kl <= 15)
            klassen.set(size_t(kl));
}

} // namespace

std::vector<Bookmark> FinalReihenfolge(const std::function<bool(int)> &klasse)
{
    if (DataModule2 == nullptr || !DataModule2->SeMei.Active())
        return {};
    Table &t = DataModule2->SeMei;
    WertRundgang rund(t, DataModule2->SeglerViews());
    rund.PrimaryUnfiltered();
    const Field &pkl = t.FieldByName(QStringLiteral("PKl"));
    std::vector<Bookmark> folge;
    // The boats are collected before any caller edits them, so later changes to PKl cannot affect
    // which boats this walk finds.
    for (t.First(); !t.Eof(); t.Next())
        if (klasse(KlasseVon(pkl)))
            folge.push_back(t.GetBookmark());
    // A boat without an overall rank has no place in the final: it stands after every ranked boat.
    return NachRangOrdnen(t, QStringLiteral("GesamtRg"), folge);
}

int QualiKlasseErmitteln()
{
    const std::vector<Bookmark> folge = FinalReihenfolge(QualiKlasseMoeglich);
    if (folge.empty())
        return 0;
    // No null test is needed: a list with entries proves that the module exists and SeMei is
    // active. If no boat has a rank, the first unranked one decides.
    Table &t = DataModule2->SeMei;
    WertRundgang rund(t, DataModule2->SeglerViews());
    rund.PrimaryUnfiltered();
    t.GotoBookmark(folge.front());
    return KlasseVon(t.FieldByName(QStringLiteral("PKl")));
}

void FinalPlaetzeUebernehmen()
{
    if (DataModule2 == nullptr || !DataModule2->SeMei.Active())
        return;
    const TMOFParameter &m = MOFParameter;
    Table &t = DataModule2->SeMei;
    t.Refresh();
    // Only the qualification class's boats take part; the other classes of the regatta stay as
    // they are.
    const int quali = m.QualiPKl;
    // A class that cannot qualify gives an empty list: no boat changes, but the recount call and
    // FinalWfSetzen below still run.
    const std::vector<Bookmark> folge =
        QualiKlasseMoeglich(quali) ? FinalReihenfolge([quali](int kl) { return kl == quali; }) : std::vector<Bookmark>{};
    std::bitset<16> geaendert;
    {
        WertRundgang rund(t, DataModule2->SeglerViews());
        rund.PrimaryUnfiltered();
        const Field &rang = t.FieldByName(QStringLiteral("GesamtRg"));
        const int16_t flotte[] = {m.Flott1PKl, m.Flott2PKl, m.Flott3PKl};
        // At most 3 groups, because Gruppe() - 1 indexes the three entries of flotte. A FlottGrup
        // of 0 counts as one group.
        Meander flotten(std::min<int>(m.FlottGrup, 3));
        int imFinale = 0;
        for (Bookmark b : folge) {
            t.GotoBookmark(b);
            const bool gerankt = !rang.IsNull() && rang.AsInteger() > 0;
            // Called before the edit for the classes the boat leaves and again after Post for
            // those it joins; both need a new count.
            KlassenMerken(t, geaendert);
            t.Edit();
            // With 10 final places, 2 fleet groups and at least 10 ranked boats, the first 10 go
            // to the final and the next six to fleets 1, 2, 2, 1, 1, 2. An unranked boat goes to a
            // fleet even while final places are free.
            if (gerankt && imFinale < m.FinalBoote) {
                ++imFinale;
                t.FieldByName(QStringLiteral("PKl")).SetAsString(KlassenText(m.FinalPKl));
                // SK2 is emptied only with several fleet groups, the case in which this assignment
                // uses it; otherwise its content is left alone.
                if (m.FlottGrup > 1)
                    t.FieldByName(QStringLiteral("SK2")).SetAsString(QString());
            } else if (m.FlottGrup <= 1) {
                t.FieldByName(QStringLiteral("PKl")).SetAsString(KlassenText(m.Flott1PKl));
            } else {
                t.FieldByName(QStringLiteral("PKl")).SetAsString(KlassenText(flotte[flotten.Gruppe() - 1]));
                t.FieldByName(QStringLiteral("SK2")).SetAsString(KlassenText(m.FlottenSKl));
                // Moved on only after the group was read, and only for fleet boats, so the first
                // of them starts in group 1.
                flotten.Weiter();
            }
            t.FieldByName(QStringLiteral("SK1")).SetAsString(KlassenText(m.GesamtSKl));
            t.Post();
            KlassenMerken(t, geaendert);
        }
    }
    KlassenSeglerZaehlen(geaendert);
    FinalWfSetzen();
}

void FinalWfSetzen()
{
    if (DataModule2 == nullptr || !DataModule2->Klass.Active())
        return;
    Table &k = DataModule2->Klass;
    const int q = MOFParameter.QualiPKl;
    // Without a valid qualification class the final classes get no discards.
    const int16_t streicher = q >= 1 && q <= 15 ? Klasse[size_t(q)].Anz_Strei : int16_t(0);
    WertRundgang rund(k, DataModule2->KlassenViews());
    rund.PrimaryUnfiltered();
    for (int n = 1; n <= 15; ++n) {
        TKlassenDaten &kl = Klasse[size_t(n)];
        // Locate stands last, so it runs only for classes that have a final role and leaves the
        // cursor on the record to edit. A class without a record is skipped and keeps its discard
        // count in memory as well.
        if (!kl.MOF || kl.FinalRolle < 3 || kl.FinalRolle > 5 || !k.Locate(QStringLiteral("KlNr"), n))
            continue;
        k.Edit();
        k.FieldByName(QStringLiteral("Gewert_Wf")).SetAsString(FinalWfVorgabe);
        k.FieldByName(QStringLiteral("Anz_Strei")).SetAsInteger(streicher);
        k.Post();
        // Keeps the entry in memory equal to the count just stored.
        kl.Anz_Strei = streicher;
    }
}

void FinalZuordnungLoeschen(const TMOFParameter &plan)
{
    TMOFParameter &m = MOFParameter;
    if (DataModule2 != nullptr && DataModule2->SeMei.Active()) {
        // The boats the plan put into its final and fleet classes; every other boat stays.
        std::vector<int> geplant;
        for (int kl : {int(plan.FinalPKl), int(plan.Flott1PKl), int(plan.Flott2PKl), int(plan.Flott3PKl)})
            if (kl >= 1 && kl <= 15 && kl != plan.QualiPKl)
                geplant.push_back(kl);
        const QString quali = QualiKlasseMoeglich(plan.QualiPKl) ? KlassenText(plan.QualiPKl) : QString();
        Table &t = DataModule2->SeMei;
        t.Refresh();
        // The list is complete before the loop changes PKl, the very field the test reads.
        const std::vector<Bookmark> boote = FinalReihenfolge([&geplant](int kl) {
            return std::find(geplant.begin(), geplant.end(), kl) != geplant.end();
        });
        std::bitset<16> geaendert;
        {
            WertRundgang rund(t, DataModule2->SeglerViews());
            rund.PrimaryUnfiltered();
            for (Bookmark b : boote) {
                t.GotoBookmark(b);
                KlassenMerken(t, geaendert);
                t.Edit();
                t.FieldByName(QStringLiteral("PKl")).SetAsString(quali);
                t.FieldByName(QStringLiteral("SK1")).SetAsString(QString());
                // Taken from the live parameters, not from plan, so the mark may be cleared only
                // after this loop.
                if (m.FlottMehrere)
                    t.FieldByName(QStringLiteral("SK2")).SetAsString(QString());
                t.Post();
                KlassenMerken(t, geaendert);
            }
        }
        m.FlottMehrere = false;
        KlassenSeglerZaehlen(geaendert);
    }
    // Cleared even when the boat table is not open.
    m.FinalParam = false;
    m.FinalWfGewertet = false;
}

} // namespace tmk
