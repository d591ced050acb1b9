// Discards, order by points, tie-break, overall ranks and ranking-list points.
#include "scoring/Wertung.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace tmk {

namespace {

// Totals count as equal to the hundredth, in the order and in the tie test alike.
std::int64_t PunkteSchluessel(const TWertSatz &satz) { return Round(100.0 * satz.GesamtPk); }

// Bonus points of a redress or Z-flag score turned back into a place.
int BPSPunkteAlsPlatz(std::int64_t v)
{
    if (v >= 0 && v <= 2)
        return 1;
    if (v >= 3 && v <= 5)
        return 2;
    if (v == 6 || v == 7)
        return 3;
    if (v == 8 || v == 9)
        return 4;
    if (v == 10 || v == 11)
        return 5;
    if (v == 12)
        return 6;
    return int(v - 6);
}

// The place an entry stands for in the count-back.
int PlatzWert(const TWfErgebnis &erg, int n, bool bps)
{
    const QString &k = erg.Kuerzel;
    if (k.isEmpty())
        return erg.BerechRang;
    // A scoring penalty counts with the place the boat was given; WiedGutPkt holds only the
    // penalty places.
    if (k == QLatin1String("SCP") || k == QLatin1String("DPI"))
        return erg.BerechRang;
    std::int64_t v = 0;
    if (k == QLatin1String("RDG")) {
        if (!(erg.WiedGutPkt > -1.0f))
            return 0;
        v = Round(erg.WiedGutPkt);
    } else if (k == QLatin1String("ZFP")) {
        v = Round(erg.WfPkt);
    } else if (IstDnfKuerzel(k)) {
        return n + 1;
    } else if (IstDnaKuerzel(k)) {
        return n + 2;
    } else {
        return 0;
    }
    return bps ? BPSPunkteAlsPlatz(v) : int(v);
}

// The places 1 to n + 2 of the boat's scored, not discarded races, in ascending order: what the
// count-back compares ("most firsts, then most seconds ...").
struct TPlatzFolge {
    std::array<int, MaxWettfahrten> Platz{};
    int Anzahl = 0;
};

TPlatzFolge PlatzFolge(const TWertSatz &satz, const TWertungEingaben &e, int n, bool bps)
{
    TPlatzFolge f;
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        const TWfErgebnis &erg = satz.WfErg[w];
        if (!WfGewertet(e.Wf, w) || erg.WfPkt < 0.0f)
            continue;
        const int q = PlatzWert(erg, n, bps);
        if (q >= 1 && q <= n + 2)
            f.Platz[size_t(f.Anzahl++)] = q;
    }
    std::sort(f.Platz.begin(), f.Platz.begin() + f.Anzahl);
    return f;
}

// > 0: x stays ahead; < 0: y goes ahead; 0: undecided. Comparing the counts of place 1, then
// place 2 ... is comparing the ascending place lists, a missing entry worse than any place.
int PlaetzeVergleichen(const TPlatzFolge &x, const TPlatzFolge &y)
{
    const int n = std::max(x.Anzahl, y.Anzahl);
    for (int i = 0; i < n; ++i) {
        const int qx = i < x.Anzahl ? x.Platz[size_t(i)] : std::numeric_limits<int>::max();
        const int qy = i < y.Anzahl ? y.Platz[size_t(i)] : std::numeric_limits<int>::max();
        if (qx != qy)
            return qx < qy ? 1 : -1;
    }
    return 0;
}

// One boat of the count-back with what it compares, kept between runs.
struct TGleichEintrag {
    TWertSatz *Satz;
    std::int64_t Summe;
    TPlatzFolge Plaetze;
    int Pos;
};

std::vector<TGleichEintrag> &GleichPuffer()
{
    static std::vector<TGleichEintrag> puffer;
    return puffer;
}

// Gives every run of still-tied boats that share the old mark and the same points of the race
// just compared a mark of its own, so that groups the count-back put in order never merge.
void GruppenNeuKennzeichnen(float vorzeichen, int &naechsteId)
{
    const TWertSatz *vorher = nullptr;
    float altVorher = 0.0f;
    float k2Vorher = 0.0f;
    float neuVorher = 0.0f;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        if (!(satz->GleichKennz > -1.0f) || !(satz->GleichKennz2 > -1.0f)) {
            vorher = nullptr;
            continue;
        }
        const float alt = std::fabs(satz->GleichKennz);
        float neu;
        if (vorher != nullptr && alt == altVorher && satz->GleichKennz2 == k2Vorher)
            neu = neuVorher;
        else
            neu = vorzeichen * float(naechsteId++);
        vorher = satz;
        altVorher = alt;
        k2Vorher = satz->GleichKennz2;
        neuVorher = neu;
        satz->GleichKennz = neu;
    }
}

} // namespace

void StreicherAbziehen(const TWertungEingaben &e, TLegendenKennz &kennz)
{
    for (int runde = 0; runde < e.AnzStrei; ++runde) {
        for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
            int schlechteste = 0;
            float hoechste = 0.0f;
            for (int w = 1; w <= MaxWettfahrten; ++w) {
                if (!WfSerie(e.Wf, w))
                    continue;
                const TWfErgebnis &erg = satz->WfErg[w];
                if (erg.Kuerzel == QLatin1String("DNE") || erg.Kuerzel == QLatin1String("DGM"))
                    continue;
                if (erg.WfPkt > hoechste) {
                    hoechste = erg.WfPkt;
                    schlechteste = w;
                }
            }
            if (schlechteste > 0) {
                TWfErgebnis &erg = satz->WfErg[schlechteste];
                satz->GesamtPk = ToSingle(double(satz->GesamtPk) - erg.WfPkt);
                erg.WfPkt = -erg.WfPkt;
                kennz[0] = true;
            }
        }
    }
}

void SortNachPunkten(const TWertungEingaben &e)
{
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        if (e.Listenart == 131) {
            const float pkt = (e.DrWfNr >= 1 && e.DrWfNr <= MaxWettfahrten) ? satz->WfErg[e.DrWfNr].WfPkt : 0.0f;
            satz->SortWert = static_cast<std::int32_t>(Round(100.0 * pkt));
        } else {
            satz->SortWert = static_cast<std::int32_t>(PunkteSchluessel(*satz));
        }
    }
    WertListeSortieren();
}

void GleichstandNachWf(int w)
{
    bool getauscht;
    do {
        getauscht = false;
        TWertSatz *satz = WertListeKopf;
        while (satz != nullptr) {
            if (!(satz->GleichKennz < -1.0f)) {
                satz = satz->Nachf;
                continue;
            }
            // The group: the run of boats with this mark and this total.
            const float marke = satz->GleichKennz;
            const std::int64_t summe = PunkteSchluessel(*satz);
            int laenge = 1;
            TWertSatz *danach = satz->Nachf;
            while (danach != nullptr && danach->GleichKennz == marke && PunkteSchluessel(*danach) == summe) {
                ++laenge;
                danach = danach->Nachf;
            }
            TWertSatz *davor = satz->Vorg;
            bool vonVorn;
            do {
                vonVorn = false;
                TWertSatz *x = davor != nullptr ? davor->Nachf : WertListeKopf;
                for (int i = 0; i + 1 < laenge; ++i) {
                    TWertSatz *y = x->Nachf;
                    if (std::fabs(x->GleichKennz) == std::fabs(y->GleichKennz)) {
                        const float a = std::fabs(x->WfErg[w].WfPkt);
                        const float b = std::fabs(y->WfErg[w].WfPkt);
                        if (a > b) {
                            WertSatzMitNachfTauschen(x);
                            getauscht = true;
                            vonVorn = true;
                            break;
                        }
                        if (a == b) {
                            x->GleichKennz = std::fabs(x->GleichKennz);
                            y->GleichKennz = std::fabs(y->GleichKennz);
                            if (x->GleichKennz2 == -1.0f)
                                x->GleichKennz2 = ToSingle(2000.0 + a);
                            if (y->GleichKennz2 == -1.0f)
                                y->GleichKennz2 = ToSingle(2000.0 + a);
                        }
                    }
                    x = y;
                }
            } while (vonVorn);
            satz = danach;
        }
    } while (getauscht);
}

void GleichstandAufloesen(const TWertungEingaben &e)
{
    const int n = AnzWertSaetze;
    const bool bps = e.PktSystem == QLatin1String("BPS");

    // 1. Count-back of places among boats with equal totals. Neighbours used to be exchanged
    // until no pair was out of order: within each run of equal totals that is the stable order
    // by the count-back, which a sort by (count-back, position) gives directly.
    std::vector<TGleichEintrag> &boote = GleichPuffer();
    boote.clear();
    int pos = 0;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        boote.push_back(TGleichEintrag{satz, PunkteSchluessel(*satz), PlatzFolge(*satz, e, n, bps), pos++});
    bool umgestellt = false;
    for (size_t von = 0; von < boote.size();) {
        size_t bis = von + 1;
        while (bis < boote.size() && boote[bis].Summe == boote[von].Summe)
            ++bis;
        if (bis - von > 1) {
            const auto anfang = boote.begin() + std::ptrdiff_t(von);
            const auto ende = boote.begin() + std::ptrdiff_t(bis);
            const auto vorn = [](const TGleichEintrag &a, const TGleichEintrag &b) {
                const int v = PlaetzeVergleichen(a.Plaetze, b.Plaetze);
                return v != 0 ? v > 0 : a.Pos < b.Pos;
            };
            if (!std::is_sorted(anfang, ende, vorn)) {
                std::sort(anfang, ende, vorn);
                umgestellt = true;
            }
        }
        von = bis;
    }
    if (umgestellt) {
        std::vector<TWertSatz *> &folge = FolgePuffer();
        folge.clear();
        for (const TGleichEintrag &b : boote)
            folge.push_back(b.Satz);
        WertListeNeuVerketten(folge);
    }
    // The marks: a new number after every boat that stands apart from its successor; boats
    // tied on points and places share one (negative) mark.
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        satz->GleichKennz = -1.0f;
    int k = 1000;
    for (size_t i = 0; i + 1 < boote.size(); ++i) {
        const TGleichEintrag &x = boote[i];
        const TGleichEintrag &y = boote[i + 1];
        if (x.Summe != y.Summe || PlaetzeVergleichen(x.Plaetze, y.Plaetze) != 0) {
            ++k;
            continue;
        }
        x.Satz->GleichKennz = float(-k);
        y.Satz->GleichKennz = float(-k);
    }

    // 2. Race by race from the last scored race backwards.
    int w = 0;
    for (int i = MaxWettfahrten; i >= 1; --i) {
        if (WfGewertet(e.Wf, i)) {
            w = i;
            break;
        }
    }
    bool gleichstand = false;
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        if (satz->GleichKennz < -1.0f)
            gleichstand = true;
    if (w == 0 || !gleichstand)
        return;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        satz->GleichKennz2 = -1.0f;
    GleichstandNachWf(w);

    // 3. Earlier races for the boats still tied.
    int naechsteId = 100000;
    for (;;) {
        int vorher = 0;
        for (int i = w - 1; i >= 1; --i) {
            if (WfGewertet(e.Wf, i)) {
                vorher = i;
                break;
            }
        }
        // Boats whose group was resolved in the comparison just made are no longer tied.
        for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
            if (satz->GleichKennz < -1.0f) {
                satz->GleichKennz = -1.0f;
                satz->GleichKennz2 = -1.0f;
            }
        }
        if (vorher == 0)
            break;
        w = vorher;
        bool nochGleich = false;
        for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
            if (satz->GleichKennz > -1.0f && satz->GleichKennz2 > -1.0f)
                nochGleich = true;
        if (!nochGleich)
            break;
        GruppenNeuKennzeichnen(-1.0f, naechsteId);
        for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
            if (satz->GleichKennz < -1.0f)
                satz->GleichKennz2 = -1.0f;
        GleichstandNachWf(w);
    }

    // 4. Boats tied after every race keep a mark of their own group.
    GruppenNeuKennzeichnen(1.0f, naechsteId);
}

void GesamtRaengeVergeben(const TWertungEingaben &e, int b)
{
    int basis = -1; // the rank of position i is basis + i; -1: the rule of ranked boats
    if (e.KlNr == e.GrupSilberKlNr && e.GrupArt == 3)
        basis = e.GrupGoldZahl;
    else if (e.FinalRolle == 4 && e.FlottGrup == 1 && e.KlNr == e.Flott1PKl)
        basis = e.FinalBoote;
    else if (e.FinalRolle == 5 && e.FlottGrup > 1 && e.KlNr == e.FlottenSKl)
        basis = e.FinalBoote;
    else if (e.FinalRolle == 5 && e.KlNr == e.GesamtSKl)
        basis = 0;

    if (basis < 0) {
        // Boats without a ranked result share rank b + 1 behind every ranked boat, even when
        // they have fewer points than some ranked boat.
        std::vector<TWertSatz *> gerankt;
        std::vector<TWertSatz *> ungerankt;
        for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
            (HatRangErgebnis(*satz, e.Wf) ? gerankt : ungerankt).push_back(satz);
        gerankt.insert(gerankt.end(), ungerankt.begin(), ungerankt.end());
        WertListeNeuVerketten(gerankt);
    }

    int i = 0;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        ++i;
        if (basis >= 0)
            satz->GesamtRg = static_cast<std::int16_t>(basis + i);
        else
            satz->GesamtRg = static_cast<std::int16_t>(i <= b ? i : b + 1);
    }
}

void GeteilteRaengeVergeben(int b)
{
    // Only ranked boats share; the others already share b + 1.
    int i = 0;
    int offenBei = 0;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr && satz->Nachf != nullptr; satz = satz->Nachf) {
        ++i;
        if (i + 1 > b)
            break;
        if (satz->GleichKennz == -1.0f)
            continue;
        if (offenBei == 0)
            offenBei = i;
        const TWertSatz *nachf = satz->Nachf;
        if (satz->GleichKennz == nachf->GleichKennz && PunkteSchluessel(*satz) == PunkteSchluessel(*nachf)) {
            satz->GesamtRg = static_cast<std::int16_t>(offenBei);
            satz->Nachf->GesamtRg = static_cast<std::int16_t>(offenBei);
        } else {
            offenBei = 0;
        }
    }
}

void RLPunkteVergeben(const TWertungEingaben &e, int b, int s)
{
    if (!e.RLWert || s - e.AnzStrei <= 0 || b <= 0)
        return;
    int c = 0;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        if (!HatRangErgebnis(*satz, e.Wf, WfSerie))
            continue;
        ++c;
        const int rang = satz->GesamtRg <= b ? satz->GesamtRg : c;
        float punkte = ToSingle(double((b + 1 - rang) * 100) / b);
        if (e.QFakt != 0.0f)
            punkte = ToSingle(double(punkte) * e.QFakt);
        satz->GleichKennz = punkte;
    }
}

void SekKlasseAusPrimaerWerten(const std::function<bool(const TWertSatz &)> &gehoertDazu, const QString &flags)
{
    WertSatzAkt = WertListeKopf;
    while (WertSatzAkt != nullptr) {
        if (!gehoertDazu(*WertSatzAkt)) {
            const bool warEnde = WertSatzAkt == WertListeEnde;
            WertSatzEntfernen();
            --AnzWertSaetze;
            if (warEnde)
                break;
        } else {
            WertSatzAkt = WertSatzAkt->Nachf;
        }
    }
    int gerankt = 0;
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        if (HatRangErgebnis(*satz, flags, WfSerie))
            ++gerankt;
    int i = 0;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        ++i;
        satz->GesamtRg = static_cast<std::int16_t>(i <= gerankt ? i : gerankt + 1);
    }
    WertSatzAkt = WertListeKopf;
}

} // namespace tmk
