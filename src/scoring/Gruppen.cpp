/*
 * Divides the boats into scoring groups and has their overall class scored on that split.
 * GrupKlassenErmitteln fills the class slots in GrupParameter from the class table. The assignment
 * functions turn those slots into class numbers written to the boats, and GrupNeuWerten scores the
 * class in slot 5. The functions share GrupParameter, so the slots and GrupWfn must be up to date
 * before an assignment or a scoring run. GrupWfn also decides whether boats are ranked by overall
 * or qualification rank, and whether an assignment may still be emptied.
 */
#include "scoring/Gruppen.h"

#include "scoring/Einteilung.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertLaden.h"
#include "scoring/WertRundgang.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace tmk {

std::array<int, 4> GrupPaarKlassen{};
QString GrupKlassenAnzeige;

namespace {

// An unfilled slot holds 0 and becomes an empty string, so writing the result empties the boat's
// field; 12 gives "12", 16 gives nothing.
QString GrKlassenText(int kl) { return kl >= 1 && kl <= 15 ? QString::number(kl) : QString(); }

// The boats in the grid's order; without one, in the view's.
std::vector<Bookmark> GrFolge(Table &t, const std::vector<Bookmark> &gitterFolge)
{
    if (!gitterFolge.empty())
        return gitterFolge;
    // This walk moves the table's cursor, so callers set up their WertRundgang before they ask for
    // the order.
    std::vector<Bookmark> folge;
    for (t.First(); !t.Eof(); t.Next())
        folge.push_back(t.GetBookmark());
    return folge;
}

// The boats as a new split takes them: by overall rank once races were scored, else by the
// qualification rank.
std::vector<Bookmark> GrNachRang(Table &t, const std::vector<Bookmark> &folge)
{
    return NachRangOrdnen(t, GrupParameter.GrupWfn ? QStringLiteral("GesamtRg") : QStringLiteral("QualRg"), folge);
}

// Edits each boat of the order in turn and posts it.
void GrBooteSchreiben(Table &t, const std::vector<Bookmark> &folge, const std::function<void(Table &, int)> &was)
{
    // Counts only the boats really written: if the second of four bookmarks is no longer valid,
    // the remaining three get 0, 1 and 2. The walk follows the bookmark list and not the view, so
    // a post cannot change which boat comes next.
    int i = 0;
    for (Bookmark b : folge) {
        if (!t.BookmarkValid(b))
            continue;
        t.GotoBookmark(b);
        t.Edit();
        was(t, i++);
        t.Post();
    }
}

void GrSetzen(Table &t, const char *feld, const QString &wert) { t.FieldByName(QLatin1String(feld)).SetAsString(wert); }

// The groups page's grid stays on the boat it showed.
constexpr unsigned kStehenBleiben = TableWalk::KeepOrderAndFilter | TableWalk::KeepPosition;

// Slots count from 1 and the array from 0, so n must be at least 1; slots 1 to 4 are primary
// classes, 5 and 6 secondary ones.
int GrSlot(int n) { return GrupParameter.GrupKlassen[size_t(n - 1)]; }

// Writes into the header record (inserted when the table is empty); the post marks the regatta
// as modified.
void GrRegattaSchreiben(const std::function<void(Table &)> &was)
{
    if (DataModule2 == nullptr || !DataModule2->Regatta.Active())
        return;
    Table &r = DataModule2->Regatta;
    if (r.IsEmpty())
        r.Append();
    else
        r.Edit();
    was(r);
    // Set only around the post, after the fields are filled; the previous value returns even if
    // Post throws.
    QScopedValueRollback<bool> offen(RegattaAenderungOffen, true);
    r.Post();
}

} // namespace

Table *GrupTabelle()
{
    if (DataModule2 == nullptr || !DataModule2->SeGr.Active())
        return nullptr;
    return &DataModule2->SeGr;
}

void GrupKlassenErmitteln()
{
    TGrupParameter &g = GrupParameter;
    // Reset first, so that a closed class table leaves empty slots and no scored races instead of
    // values from an earlier call.
    g.GrupKlassen.fill(0);
    g.GrupWfn = false;
    if (Table *t = GrupTabelle())
        t->Refresh();
    if (DataModule2 == nullptr || !DataModule2->Klass.Active())
        return;
    Table &k = DataModule2->Klass;
    WertRundgang rund(k, DataModule2->KlassenViews());
    rund.PrimaryUnfiltered();
    int primaer = 0, sekundaer = 0;
    // Ascending class numbers fix the slot order: primary classes 2, 5 and 7 with secondary class
    // 9 give the slots 2, 5, 7, 0, 9, 0.
    for (int nr = 1; nr <= 15; ++nr) {
        if (!k.FindKey({nr}) || !k.FieldByName(QStringLiteral("GR_Wert")).AsBoolean())
            continue;
        const QString art = k.FieldByName(QStringLiteral("Kl_Art")).AsString();
        if (art == QLatin1String("P")) {
            // Both "1" and the "2" set by GrupWfFixieren count as scored. The flags are looked at
            // even for a fifth or later primary class, which gets no slot.
            const QString wf = k.FieldByName(QStringLiteral("Gewert_Wf")).AsString().left(MaxWettfahrten);
            if (wf.contains(QLatin1Char('1')) || wf.contains(QLatin1Char('2')))
                g.GrupWfn = true;
            if (primaer < 4)
                g.GrupKlassen[size_t(primaer++)] = int16_t(nr);
        } else if (art == QLatin1String("S") && sekundaer < 2) {
            g.GrupKlassen[size_t(4 + sekundaer++)] = int16_t(nr);
        }
    }
}

TGrupKlassenPruefung GrupKlassenText(bool meander, int geplant)
{
    TGrupParameter &g = GrupParameter;
    TGrupKlassenPruefung p;
    for (int n = 1; n <= 4; ++n)
        if (GrSlot(n) > 0)
            ++p.Primaerklassen;
    const int s = (GrSlot(5) > 0) + (GrSlot(6) > 0);
    if (meander) {
        if (p.Primaerklassen < geplant) {
            p.Ergebnis = GrupZuWenigGruppenklassen;
        } else {
            // Clears the surplus slots in GrupParameter itself: with geplant 2, slots 1, 2, 3, 4
            // become 1, 2, 0, 0. Later callers such as GrupWfFixieren then skip those classes
            // until GrupKlassenErmitteln fills the slots again. Primaerklassen keeps the count
            // taken before.
            for (int n = geplant + 1; n <= 4; ++n)
                g.GrupKlassen[size_t(n - 1)] = 0;
            std::vector<int> klassen;
            for (int n = 1; n <= std::max(geplant, 1); ++n)
                klassen.push_back(GrSlot(n));
            GrupKlassenAnzeige = ZahlenAufzaehlung(klassen);
        }
    } else if (p.Primaerklassen < 2) {
        p.Ergebnis = GrupZuWenigFarbklassen;
    }
    // Comes last on purpose of precedence: a missing secondary class replaces a result already set
    // for too few primary classes.
    if (s < 1)
        p.Ergebnis = GrupKeineSekundaerklasse;
    if (p.Ergebnis == GrupOhneFehler)
        p.InfoArt = meander ? 2 : 1;
    return p;
}

void GrupPaareSetzen(int paareAuto, int paareManuell)
{
    int paare = 0;
    if (GrupParameter.GrupArt == 2)
        paare = paareAuto;
    else if (GrupParameter.GrupArt == 5)
        paare = paareManuell;
    else
        return;
    const int c1 = GrSlot(1), c2 = GrSlot(2);
    // The entries stand for B, G, R, Y. With classes 3 and 4 in slots 1 and 2, pairing 2 gives 4,
    // 3, 4, 3, so G and Y sail in class 3. Any other number keeps the previous pairing.
    switch (paare) {
    case 1: GrupPaarKlassen = {c1, c1, c2, c2}; break;
    case 2: GrupPaarKlassen = {c2, c1, c2, c1}; break;
    case 3: GrupPaarKlassen = {c2, c1, c1, c2}; break;
    default: break;
    }
}

void GrupZuordnungLeeren()
{
    Table *t = GrupTabelle();
    if (t == nullptr)
        return;
    t->Refresh();
    // Once a group race is scored the assignment must stay, as the scoring builds on it; the table
    // has still been refreshed.
    if (GrupParameter.GrupWfn)
        return;
    WertRundgang rund(*t, DataModule2->SeglerViews(), kStehenBleiben);
    GrBooteSchreiben(*t, GrFolge(*t, {}), [](Table &s, int) {
        for (const char *feld : {"Gruppe", "PKl", "SK1"})
            GrSetzen(s, feld, QString());
    });
}

int GrupQualRgPruefen()
{
    Table *t = GrupTabelle();
    if (t == nullptr)
        return GrupOhneFehler;
    WertRundgang rund(*t, DataModule2->SeglerViews(), kStehenBleiben);
    // The field reference reads whichever record is current, so it is fetched once for the whole
    // walk. An empty table counts as complete.
    const Field &quali = t->FieldByName(QStringLiteral("QualRg"));
    for (t->First(); !t->Eof(); t->Next())
        if (quali.IsNull())
            return GrupQualiLueckenhaft;
    return GrupOhneFehler;
}

void GrupMeanderZuordnen(const std::vector<Bookmark> &gitterFolge)
{
    Table *t = GrupTabelle();
    if (t == nullptr)
        return;
    t->Refresh();
    WertRundgang rund(*t, DataModule2->SeglerViews(), kStehenBleiben);
    // Keeps the meander within the four primary slots, whatever GrupZahl holds.
    const int n = std::clamp<int>(GrupParameter.GrupZahl, 1, 4);
    Meander gruppen(n);
    const QString gesamt = GrKlassenText(GrSlot(5));
    // The ranking is finished before the first boat is written. The meander advances once per boat
    // written, so a bookmark that is no longer valid uses up no place.
    GrBooteSchreiben(*t, GrNachRang(*t, GrFolge(*t, gitterFolge)), [&](Table &s, int) {
        GrSetzen(s, "PKl", GrKlassenText(GrSlot(gruppen.Gruppe())));
        GrSetzen(s, "SK1", gesamt);
        gruppen.Weiter();
    });
}

void GrupFarbenZuordnen(const std::vector<Bookmark> &gitterFolge, bool farbenNeu, int paareAuto,
                        int paareManuell)
{
    // Runs before the table check, so GrupPaarKlassen follows the wizard's choice even while the
    // table is closed.
    GrupPaareSetzen(paareAuto, paareManuell);
    Table *t = GrupTabelle();
    if (t == nullptr)
        return;
    t->Refresh();
    WertRundgang rund(*t, DataModule2->SeglerViews(), kStehenBleiben);
    const std::vector<Bookmark> folge = GrFolge(*t, gitterFolge);
    // A new split gives the colours by the meander over B, G, R, Y in the order of the ranks.
    std::unordered_map<Bookmark, QString> neu;
    // Colours are worked out by rank and kept per bookmark, because the boats are written further
    // down in the grid's order.
    if (farbenNeu) {
        Meander farben(4);
        for (Bookmark b : GrNachRang(*t, folge)) {
            neu[b] = QString(GrupFarben[size_t(farben.Gruppe() - 1)]);
            farben.Weiter();
        }
    }
    const QString gesamt = GrKlassenText(GrSlot(5));
    GrBooteSchreiben(*t, folge, [&](Table &s, int) {
        if (farbenNeu)
            GrSetzen(s, "Gruppe", neu[s.GetBookmark()]);
        // Read after the new colour was set, so a fresh split takes effect on the class in the
        // same edit. With the pair classes 4, 3, 4, 3, a boat with "R" gets PKl "4".
        const QString farbe = s.FieldByName(QStringLiteral("Gruppe")).AsString();
        for (size_t i = 0; i < GrupFarben.size(); ++i)
            // A pair without a class (no pairing chosen yet) leaves the boat's class alone.
            if (farbe.size() == 1 && farbe.at(0) == GrupFarben[i] && !GrKlassenText(GrupPaarKlassen[i]).isEmpty())
                GrSetzen(s, "PKl", GrKlassenText(GrupPaarKlassen[i]));
        GrSetzen(s, "SK1", gesamt);
    });
}

void GrupFinaleZuordnen(const std::vector<Bookmark> &gitterFolge)
{
    Table *t = GrupTabelle();
    if (t == nullptr)
        return;
    t->Refresh();
    WertRundgang rund(*t, DataModule2->SeglerViews(), kStehenBleiben);
    std::vector<Bookmark> folge = GrFolge(*t, gitterFolge);
    // Before any race is scored, the order handed in decides who gets gold.
    if (GrupParameter.GrupWfn)
        folge = NachRangOrdnen(*t, QStringLiteral("GesamtRg"), folge);
    const QString gold = GrKlassenText(GrSlot(1)), silber = GrKlassenText(GrSlot(2));
    const int goldZahl = GrupParameter.GrupGoldZahl;
    // The index starts at 0: with goldZahl 20, boats 0 to 19 get gold and boat 20 is the first in
    // silver.
    GrBooteSchreiben(*t, folge, [&](Table &s, int i) { GrSetzen(s, "PKl", i < goldZahl ? gold : silber); });
}

void GrupWfFixieren()
{
    if (DataModule2 == nullptr || !DataModule2->Klass.Active())
        return;
    Table &k = DataModule2->Klass;
    // The program posts the records: the classes page's typed number is not the record's.
    const QScopedValueRollback<bool> routine(RoutinePostet, true);
    WertRundgang rund(k, DataModule2->KlassenViews());
    rund.PrimaryUnfiltered();
    for (int n = 1; n <= 4; ++n) {
        const int kl = GrSlot(n);
        if (kl <= 0 || !k.FindKey({kl}))
            continue;
        Field &wf = k.FieldByName(QStringLiteral("Gewert_Wf"));
        QString flags = wf.AsString();
        // A class without a "1" is not edited or posted, so a second call changes nothing.
        if (!flags.contains(QLatin1Char('1')))
            continue;
        // Flags "1101" become "2202"; zeros stay, and GrupKlassenErmitteln still sees the races as
        // scored.
        flags.replace(QLatin1Char('1'), QLatin1Char('2'));
        k.Edit();
        wf.SetAsString(flags);
        k.Post();
    }
}

int GrupNeuWerten()
{
    const int gesamt = GrSlot(5);
    // Also returns without an error when there is nothing to score, so GrupOhneFehler does not
    // prove that a run took place.
    if (!GrupParameter.GrupWfn || gesamt < 1 || gesamt > 15)
        return GrupOhneFehler;
    const TKlassenDaten &kl = Klasse[size_t(gesamt)];
    if (kl.Kl_Art != QLatin1String("S") || !kl.GR_Wert)
        return GrupOhneFehler;
    if (Table *t = GrupTabelle()) {
        t->Refresh();
        WertRundgang rund(*t, DataModule2->SeglerViews(), kStehenBleiben);
        const Field &sk1 = t->FieldByName(QStringLiteral("SK1"));
        for (t->First(); !t->Eof(); t->Next()) {
            bool ok = false;
            const int wert = sk1.AsString().trimmed().toInt(&ok);
            // An empty or non-numeric SK1 counts as 0, which never equals gesamt because that is
            // at least 1. One such boat stops everything before any scoring starts.
            if ((ok ? wert : 0) != gesamt)
                return GrupSK1Lueckenhaft;
        }
    }
    AktKlNr = gesamt;
    // The list must be loaded first: SekKlassenWerten finds the group classes to score from the
    // boats in it. It ends with gesamt loaded again, ready for the run below.
    WertKlasseLaden();
    SekKlassenWerten(gesamt);
    // SekKlassenWerten puts this flag back to its earlier value on return, so it is set again for
    // the overall class's own run.
    const QScopedValueRollback<bool> nachwertung(NachwertungAktiv, true);
    Wertungslauf();
    return WertungAbgebrochen ? GrupGesamtwertungAbgebrochen : GrupOhneFehler;
}

void GrupParameterSpeichern()
{
    const TGrupParameter &g = GrupParameter;
    GrRegattaSchreiben([&g](Table &r) {
        r.FieldByName(QStringLiteral("GrupArt")).SetAsInteger(g.GrupArt);
        r.FieldByName(QStringLiteral("GrupZahl")).SetAsInteger(g.GrupZahl);
        r.FieldByName(QStringLiteral("GrupPaare")).SetAsInteger(g.GrupPaare);
        r.FieldByName(QStringLiteral("GrupGoldZahl")).SetAsInteger(g.GrupGoldZahl);
        r.FieldByName(QStringLiteral("GrupWfn")).SetAsBoolean(g.GrupWfn);
        // For other kinds the record keeps the gold and silver numbers stored earlier.
        if (g.GrupArt == 3) {
            r.FieldByName(QStringLiteral("GrupGoldKlNr")).SetAsInteger(g.GrupGoldKlNr);
            r.FieldByName(QStringLiteral("GrupSilberKlNr")).SetAsInteger(g.GrupSilberKlNr);
        }
    });
}

void GrupArtSpeichern()
{
    GrRegattaSchreiben(
        [](Table &r) { r.FieldByName(QStringLiteral("GrupArt")).SetAsInteger(GrupParameter.GrupArt); });
}

} // namespace tmk
