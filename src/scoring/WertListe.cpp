/*
 * Holds the scoring list: a doubly linked chain of boat records with a head, an end and several
 * shared cursors, all plain global pointers. The records belong to a separate store, so sorting
 * and swapping only change links and a pointer to a record stays good until that record is removed
 * or the list is freed. New records are appended as copies of the templates, and sorting follows
 * the key SortWert, which must be set beforehand. The remaining functions classify result codes,
 * read the per-race flag string and convert texts, without touching the list.
 */
#include "scoring/WertListe.h"

#include "platform/text/FormatSettings.h"

#include <algorithm>
#include <memory>

namespace tmk {

TWertSatz *WertListeKopf = nullptr;
TWertSatz *WertListeEnde = nullptr;
TWertSatz *WertSatzAkt = nullptr;
TWertSatz *WertSatzNachf = nullptr;
TWertSatz *WertSatzGleich = nullptr;
TWertSatz *WertSatzGleichEnde = nullptr;
TWertSatz *WertSatzHilf = nullptr;
int AnzWertSaetze = 0;
int AnzErgWf = 0;
int MaxErgWfx = 0;

TWertSatz WertSatzVorlage;
TWfErgebnisse WfErgebnisVorlage;
TWertSatz WertSatzPuffer;

TLegendenKennz LegendenKennz{};
QString LegendenText;
// Indexed by the race number itself, hence one slot more than there are races.
std::array<QString, MaxWettfahrten + 1> BahnLaengen;
std::array<QString, MaxWettfahrten + 1> WfStrom;
// One character per race, race w at index w - 1; all start as '0', which counts as not scored.
QString GewerteteWf = QString(MaxWettfahrten, QLatin1Char('0'));

namespace {

// Owns the records; the list itself only links them.
std::vector<std::unique_ptr<TWertSatz>> &Speicher()
{
    // Each record has its own allocation, so links and cursors stay valid when the vector grows.
    static std::vector<std::unique_ptr<TWertSatz>> records;
    return records;
}

// Pos is the place before the sort and decides between equal keys.
struct SortEintrag {
    std::int32_t Wert;
    std::int32_t Pos;
    TWertSatz *Satz;
};

// Kept between sorts: a run sorts the list 16 times and should not allocate each time.
std::vector<SortEintrag> &SortPuffer()
{
    static std::vector<SortEintrag> puffer;
    return puffer;
}

// Copies the boat part of a template, leaving links, races and sort key alone.
void BootsteilKopieren(TWertSatz &ziel, const TWertSatz &quelle)
{
    ziel.SSNr = quelle.SSNr;
    ziel.Nat = quelle.Nat;
    ziel.SNr = quelle.SNr;
    ziel.YachtName = quelle.YachtName;
    ziel.Steuermann = quelle.Steuermann;
    ziel.StmClub = quelle.StmClub;
    ziel.Boot = quelle.Boot;
    ziel.Ystck = quelle.Ystck;
    ziel.YstckK = quelle.YstckK;
    ziel.TMF = quelle.TMF;
    ziel.GPH = quelle.GPH;
    ziel.PLT = quelle.PLT;
    ziel.PLD = quelle.PLD;
    ziel.PKl = quelle.PKl;
    ziel.GesamtRg = quelle.GesamtRg;
    ziel.GesamtPk = quelle.GesamtPk;
    ziel.GleichKennz = quelle.GleichKennz;
    ziel.GleichKennz2 = quelle.GleichKennz2;
}

} // namespace

// The new record goes to the end of the list and becomes the current one, with the templates' boat
// and race data and a sort key of 0.
void WertSatzAnhaengen()
{
    Speicher().push_back(std::make_unique<TWertSatz>());
    TWertSatz *neu = Speicher().back().get();
    BootsteilKopieren(*neu, WertSatzVorlage);
    neu->WfErg = WfErgebnisVorlage;
    neu->SortWert = 0;
    if (WertListeKopf == nullptr) {
        WertListeKopf = neu;
    } else {
        WertListeEnde->Nachf = neu;
        neu->Vorg = WertListeEnde;
    }
    WertListeEnde = neu;
    WertSatzAkt = neu;
}

void WertListeFreigeben()
{
    Speicher().clear();
    WertListeKopf = nullptr;
    WertListeEnde = nullptr;
    WertSatzAkt = nullptr;
    // The other cursors would dangle otherwise.
    WertSatzNachf = nullptr;
    WertSatzGleich = nullptr;
    WertSatzGleichEnde = nullptr;
    WertSatzHilf = nullptr;
}

// Takes the current record out and frees it. Its successor becomes current, at the end of the list
// its predecessor, and null when it was the only one; with no current record nothing happens.
void WertSatzEntfernen()
{
    TWertSatz *satz = WertSatzAkt;
    if (satz == nullptr)
        return;
    TWertSatz *vorg = satz->Vorg;
    TWertSatz *nachf = satz->Nachf;
    TWertSatz *neuAkt = nullptr;
    if (vorg == nullptr && nachf == nullptr) {
        WertListeKopf = nullptr;
        WertListeEnde = nullptr;
        WertSatzNachf = nullptr;
        WertSatzHilf = nullptr;
    } else if (vorg == nullptr) {
        WertListeKopf = nachf;
        nachf->Vorg = nullptr;
        neuAkt = nachf;
    } else if (nachf == nullptr) {
        WertListeEnde = vorg;
        vorg->Nachf = nullptr;
        neuAkt = vorg;
    } else {
        vorg->Nachf = nachf;
        nachf->Vorg = vorg;
        neuAkt = nachf;
    }
    // Must come before the erase, which frees the record these cursors may point to.
    for (TWertSatz **cursor : {&WertSatzNachf, &WertSatzGleich, &WertSatzGleichEnde, &WertSatzHilf})
        if (*cursor == satz)
            *cursor = nullptr;
    auto &records = Speicher();
    records.erase(std::find_if(records.begin(), records.end(),
                               [satz](const std::unique_ptr<TWertSatz> &p) { return p.get() == satz; }));
    WertSatzAkt = neuAkt;
}

// Turns A x y B into A y x B, moving the head or end of the list when x or y stood there. x must
// have a successor, since y is used unchecked; the cursors keep pointing to the same records.
void WertSatzMitNachfTauschen(TWertSatz *x)
{
    TWertSatz *y = x->Nachf;
    TWertSatz *vorg = x->Vorg;
    TWertSatz *nachf = y->Nachf;
    if (vorg != nullptr)
        vorg->Nachf = y;
    else
        WertListeKopf = y;
    y->Vorg = vorg;
    y->Nachf = x;
    x->Vorg = y;
    x->Nachf = nachf;
    if (nachf != nullptr)
        nachf->Vorg = x;
    else
        WertListeEnde = x;
}

// folge must hold every record of the list exactly once: one left out would stay in the store with
// its old links but no longer be reached from the head.
void WertListeNeuVerketten(const std::vector<TWertSatz *> &folge)
{
    WertListeKopf = folge.empty() ? nullptr : folge.front();
    WertListeEnde = folge.empty() ? nullptr : folge.back();
    const size_t n = folge.size();
    for (size_t i = 0; i < n; ++i) {
        folge[i]->Vorg = i > 0 ? folge[i - 1] : nullptr;
        folge[i]->Nachf = i + 1 < n ? folge[i + 1] : nullptr;
    }
}

void WertListeSortieren()
{
    // An exchange of neighbours only when the first is strictly greater never lets equal keys
    // pass each other: the result is the one stable order, which a sort by (key, position) gives
    // in n log n instead of n squared.
    bool geordnet = true;
    // A list already in order, an empty one or a single record leaves here without touching the
    // buffers.
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr && satz->Nachf != nullptr; satz = satz->Nachf)
        if (satz->SortWert > satz->Nachf->SortWert) {
            geordnet = false;
            break;
        }
    if (geordnet)
        return;
    std::vector<SortEintrag> &eintraege = SortPuffer();
    eintraege.clear();
    std::int32_t pos = 0;
    // Keys 5, 3, 5 become (5,0), (3,1), (5,2) and sort to (3,1), (5,0), (5,2), so the two fives
    // keep their order.
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        eintraege.push_back(SortEintrag{satz->SortWert, pos++, satz});
    std::sort(eintraege.begin(), eintraege.end(), [](const SortEintrag &a, const SortEintrag &b) {
        return a.Wert != b.Wert ? a.Wert < b.Wert : a.Pos < b.Pos;
    });
    std::vector<TWertSatz *> &folge = FolgePuffer();
    folge.clear();
    for (const SortEintrag &e : eintraege)
        folge.push_back(e.Satz);
    WertListeNeuVerketten(folge);
}

// One buffer shared by all callers, still filled from its last use: clear it first, and expect
// WertListeSortieren to overwrite it.
std::vector<TWertSatz *> &FolgePuffer()
{
    static std::vector<TWertSatz *> puffer;
    return puffer;
}

void WertVorlagenLeeren()
{
    WertSatzVorlage = TWertSatz();
    WfErgebnisVorlage = TWfErgebnisse();
    // The buffer's own links are left as they are, because only boat part, races and sort key are
    // reset.
    BootsteilKopieren(WertSatzPuffer, WertSatzVorlage);
    WertSatzPuffer.WfErg = WfErgebnisVorlage;
    WertSatzPuffer.SortWert = 0;
}

// Together with IstDnfKuerzel this covers the numbers 0 to 11, 13 and 14; 12 belongs to neither.
bool IstZielKuerzel(const QString &kuerzel)
{
    const int nr = KuerzelNr(kuerzel);
    return nr == 0 || nr == 1 || nr == 2 || nr == 14;
}

bool IstDnfKuerzel(const QString &kuerzel)
{
    const int nr = KuerzelNr(kuerzel);
    return (nr >= 3 && nr <= 11) || nr == 13;
}

bool IstDnaKuerzel(const QString &kuerzel) { return kuerzel == QLatin1String("DNA"); }

// A race outside the string reads as '0', so the tests below answer false for it instead of
// reaching past the end.
QChar WfKennung(const QString &flags, int w)
{
    if (w < 1 || w > flags.size())
        return QLatin1Char('0');
    return flags[w - 1];
}

// The three flag tests overlap: '1' passes all of them, '2' is not in WfGerechnet, '3' and '4' are
// not in WfSerie, and '5' passes only this one.
bool WfGewertet(const QString &flags, int w)
{
    const QChar k = WfKennung(flags, w);
    return k >= QLatin1Char('1') && k <= QLatin1Char('5');
}

bool WfSerie(const QString &flags, int w)
{
    const QChar k = WfKennung(flags, w);
    return k == QLatin1Char('1') || k == QLatin1Char('2');
}

bool WfGerechnet(const QString &flags, int w)
{
    const QChar k = WfKennung(flags, w);
    return k == QLatin1Char('1') || k == QLatin1Char('3') || k == QLatin1Char('4');
}

// 1, 2, 5 gives "1, 2 und 5"; a single number stands alone and an empty list gives an empty text.
QString ZahlenAufzaehlung(const std::vector<int> &zahlen)
{
    QString text;
    for (size_t i = 0; i < zahlen.size(); ++i) {
        if (i > 0)
            text += i + 1 == zahlen.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        text += QString::number(zahlen[i]);
    }
    return text;
}

QString SteuermannText(const QString &name, const QString &vorname)
{
    QString text = name;
    if (!vorname.isEmpty())
        text += QStringLiteral("  ") + vorname.left(1) + QLatin1Char('.');
    // The cut comes last, so a long name can lose its initial.
    return text.left(LaengeSteuermann);
}

// Keeps only ASCII digits and decimal marks: "(12,5)" is read as 12.5. A minus sign is dropped
// too, so a number read is never negative and -1 can only mean that nothing was read.
float WfPktTextLesen(const QString &text, bool *ok)
{
    // Stored texts were written with whatever decimal mark was in force; accept both.
    QString rest;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            rest += c;
        else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            rest += Fmt().DecimalSeparator;
    }
    double wert = 0;
    const bool gelesen = TryStrToFloat(rest, &wert);
    if (ok != nullptr)
        *ok = gelesen;
    return gelesen ? static_cast<float>(wert) : -1.0f;
}

} // namespace tmk
