// Places and points of one race under the low-point and the bonus-point system.
#include "scoring/Wertung.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace tmk {

namespace {

// Held as constants: read from texts they would depend on the decimal separator.
constexpr float Bonus3 = 5.7f;
constexpr float Bonus6 = 11.7f;

// Place whose bonus points a redress score equals; 0 when it matches none.
std::int16_t BPSPlatzAusPunkten(float punkte)
{
    // The exact comparison of floats holds because both sides come from the same constants: 5.7f
    // gives place 3. A score between two steps, such as 4.0, gives 0.
    for (int q = 1; q <= 6; ++q)
        if (BPSPunkte(q) == punkte)
            return static_cast<std::int16_t>(q);
    // Reverses the q + 6 rule of BPSPunkte, so 13 points give place 7.
    if (punkte > Bonus6)
        return static_cast<std::int16_t>(std::trunc(punkte) - 6);
    return 0;
}

// The value a dead heat compares: sailed rank, elapsed or corrected time.
std::int32_t Vergleichswert(const TWfErgebnis &erg, const TWertungEingaben &e)
{
    if (!IstZeitErgebnis(e.ErgArt))
        return erg.GesegRang;
    return e.WertArt == QLatin1Char('K') ? erg.GesegZeit : erg.BerechZeit;
}

} // namespace

float BPSPunkte(int q)
{
    switch (q) {
    case 1:
        return 0.0f;
    case 2:
        return 3.0f;
    case 3:
        return Bonus3;
    case 4:
        return 8.0f;
    case 5:
        return 10.0f;
    case 6:
        return Bonus6;
    default:
        return static_cast<float>(q + 6);
    }
}

// The list must already be in the order of race w, because a boat's position is its place and only
// neighbours are compared for a dead heat. The points are added to GesamtPk, so a second call for
// the same race would count it twice.
void WfPunkteVergeben(int w, const TWertungEingaben &e, TWfStatistik &stat, TLegendenKennz &kennz)
{
    const int n = AnzWertSaetze;
    const int c = stat.AnzDNA;
    const int g = stat.GruppenGroesse;
    // k is the field size that LPS scores build on: the group size if there is one, else the boats
    // without the DNA codes. With 20 boats, 3 of them DNA and no group, k is 17, a DNF code scores
    // 18 and a DNA code 21.
    const int k = g > 0 ? g : n - c;
    const QChar kennung = WfKennung(e.Wf, w);
    const bool bps = e.PktSystem == QLatin1String("BPS");
    const bool lps = e.PktSystem == QLatin1String("LPS");

    // Pass 1: place and points by list position.
    int p = 0;
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        ++p;
        TWfErgebnis &erg = satz->WfErg[w];
        const QString &code = erg.Kuerzel;
        const bool dnf = IstDnfKuerzel(code);
        const bool dna = IstDnaKuerzel(code);
        if (bps) {
            // A code that none of the branches handles keeps the place it came with and gets the
            // points of that place.
            int platz = erg.BerechRang;
            if (code.isEmpty()) {
                platz = p;
            } else if (code == QLatin1String("RDG")) {
                erg.WfPkt = erg.WiedGutPkt;
            } else if (code == QLatin1String("ZFP")) {
                // Each ZFP costs 20 percent of the boats without the DNA codes. With 20 boats, 3
                // of them DNA, one ZFP gives 3.4, rounded to 3, so position 5 becomes place 8.
                platz = p + int(Round(ToSingle(0.2 * (n - c) * erg.AnzZFP)));
            } else if (code == QLatin1String("SCP") || code == QLatin1String("DPI")) {
                platz = p + int(Round(erg.WiedGutPkt));
            } else if (dnf) {
                platz = n - c + 1;
            } else if (dna) {
                platz = n + 1;
            }
            // A penalty never places a boat behind a DNF code: with the same numbers, position 17
            // plus 3 is cut from 20 to 18.
            if (code == QLatin1String("ZFP") || code == QLatin1String("SCP") || code == QLatin1String("DPI"))
                platz = std::min(platz, n - c + 1);
            // A redress score keeps the points given above; its place is derived from them in pass
            // 3.
            if (code != QLatin1String("RDG")) {
                erg.BerechRang = static_cast<std::int16_t>(platz);
                erg.WfPkt = BPSPunkte(platz);
            }
        } else if (lps) {
            if (code.isEmpty()) {
                erg.WfPkt = float(p);
                erg.BerechRang = static_cast<std::int16_t>(p);
            } else if (code == QLatin1String("RDG")) {
                erg.WfPkt = erg.WiedGutPkt;
            } else if (code == QLatin1String("ZFP")) {
                // The penalty is measured on all boats without the DNA codes, but the limit is k +
                // 1. With 20 boats, no DNA and groups of 10, position 9 plus 4 is cut from 13 to
                // 11.
                const std::int64_t punkte = p + Round(ToSingle(0.2 * (n - c) * erg.AnzZFP));
                erg.WfPkt = float(std::min<std::int64_t>(punkte, k + 1));
                erg.BerechRang = static_cast<std::int16_t>(Round(erg.WfPkt));
            } else if (code == QLatin1String("SCP") || code == QLatin1String("DPI")) {
                const std::int64_t platz = std::min<std::int64_t>(p + Round(erg.WiedGutPkt), k + 1);
                erg.BerechRang = static_cast<std::int16_t>(platz);
                erg.WfPkt = float(platz);
            } else if (dnf) {
                // Under LPS the DNF and DNA codes set only points; BerechRang stays as it came in.
                erg.WfPkt = float(k + 1);
            } else if (dna) {
                erg.WfPkt = float(n + 1);
            }
            if (kennung == QLatin1Char('3')) {
                // The factor changes the points only, after any penalty and its limit, so they may
                // exceed k + 1 while the place stays.
                erg.WfPkt = ToSingle(double(erg.WfPkt) * e.PktMulti);
            } else if (kennung == QLatin1Char('4')) {
                // A fleet that did not sail gets 20 points for each boat, replacing whatever
                // position or code gave. Otherwise 20 is added after the factor: 3 points with
                // PktMulti 2 become 26.
                if (e.FlotteNichtGesegelt) {
                    erg.WfPkt = 20.0f;
                    erg.BerechRang = 0;
                } else {
                    erg.WfPkt = ToSingle(double(erg.WfPkt) * e.PktMulti + 20.0);
                }
            }
        } else {
            // Skips the marking of codes as well. WfPkt keeps its former value, and pass 3 still
            // adds it to the total.
            continue; // no other points system gives places or points
        }
        // Both systems mark the codes with the points just given.
        KuerzelKennzeichnen(erg, stat, kennz);
    }

    // Pass 2: a run of equal ranks or times shares the mean of its points and its first place.
    const auto gleich = [&](const TWertSatz *a, const TWertSatz *b) {
        const TWfErgebnis &x = a->WfErg[w];
        const TWfErgebnis &y = b->WfErg[w];
        // A code on either boat ends the run, so penalty and redress scores are never averaged
        // with a neighbour.
        if (!x.Kuerzel.isEmpty() || !y.Kuerzel.isEmpty())
            return false;
        return Vergleichswert(x, e) == Vergleichswert(y, e);
    };
    // WertSatzGleich marks the first boat of a run and WertSatzHilf moves on to its last one.
    WertSatzGleich = WertListeKopf;
    while (WertSatzGleich != nullptr) {
        WertSatzHilf = WertSatzGleich;
        double summe = WertSatzGleich->WfErg[w].WfPkt;
        int anzahl = 1;
        while (WertSatzHilf->Nachf != nullptr && gleich(WertSatzHilf, WertSatzHilf->Nachf)) {
            WertSatzHilf = WertSatzHilf->Nachf;
            summe += WertSatzHilf->WfErg[w].WfPkt;
            ++anzahl;
        }
        if (anzahl > 1) {
            // Boats with 3 and 4 points both get 3.5 and place 3. The sum is kept in double and
            // narrowed once, after the division.
            const float mittel = ToSingle(summe / anzahl);
            const std::int16_t platz = WertSatzGleich->WfErg[w].BerechRang;
            for (TWertSatz *satz = WertSatzGleich;; satz = satz->Nachf) {
                satz->WfErg[w].WfPkt = mittel;
                satz->WfErg[w].BerechRang = platz;
                if (satz == WertSatzHilf)
                    break;
            }
        }
        // Continues behind the run, so each boat belongs to one run only; after the last boat this
        // is null and ends the loop.
        WertSatzGleich = WertSatzHilf->Nachf;
    }
    WertSatzHilf = nullptr;

    // Pass 3: the place of a redress score, then the totals.
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        TWfErgebnis &erg = satz->WfErg[w];
        // A WiedGutPkt of -1 or less leaves points and place as pass 1 set them.
        if (erg.Kuerzel == QLatin1String("RDG") && erg.WiedGutPkt > -1.0f) {
            if (bps) {
                erg.WfPkt = erg.WiedGutPkt;
                erg.BerechRang = BPSPlatzAusPunkten(erg.WfPkt);
            } else {
                // Under LPS the place is the rounded score, including any factor applied in pass
                // 1: 6.3 points give place 6.
                erg.BerechRang = static_cast<std::int16_t>(Round(erg.WfPkt));
            }
        }
        // Must come last, since pass 2 may still have replaced the points by a mean.
        satz->GesamtPk = ToSingle(double(satz->GesamtPk) + erg.WfPkt);
    }
}

} // namespace tmk
