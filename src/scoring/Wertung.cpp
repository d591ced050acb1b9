// The scoring run: statistics, corrected times, per-race sorts, the run's sequence and legend.
#include "scoring/Wertung.h"

#include "platform/text/FormatSettings.h"
#include "platform/text/Rounding.h"

namespace tmk {

namespace {

constexpr int ZeitGrenze = 359999; // 99:59:59
// Lies above the corrected-time cap of 359999, so in that sort a coded boat without a usable value
// follows all timed boats, ordered by code number.
constexpr std::int32_t KuerzelSchluessel = 999980;

// These are the letters BerechZeitFormel has a case for; a letter added here alone would give each
// boat a corrected time of 0.
bool IstHandicap(QChar wertArt)
{
    return wertArt == QLatin1Char('Y') || wertArt == QLatin1Char('S') || wertArt == QLatin1Char('I') ||
           wertArt == QLatin1Char('G');
}

// Sort key of race w: the value, or for a code 999980 + its number, except that a finishing
// code with a value keeps the value; an unknown code keeps the previous key.
template <typename Wert>
void NachWertSortieren(int w, Wert wert)
{
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        const TWfErgebnis &erg = satz->WfErg[w];
        const std::int32_t v = wert(erg);
        if (erg.Kuerzel.isEmpty()) {
            satz->SortWert = v;
        } else {
            const int nr = KuerzelNr(erg.Kuerzel);
            if (nr < 0)
                continue;
            // An "RDG" boat with a time of 3600 sorts at 3600 among the finishers; with 0 it moves
            // behind them to 999980 plus its code number.
            satz->SortWert = (IstZielKuerzel(erg.Kuerzel) && v != 0) ? v : KuerzelSchluessel + nr;
        }
    }
    // The sort is stable, so boats with equal keys stay in the order the previous race's sort left
    // them in.
    WertListeSortieren();
}

// Elapsed seconds as hours with their fraction, held as a single.
float Stunden(int gesegZeit)
{
    // 5430 seconds split into 1 h, 30 min and 30 s, giving 1 + 0.5 + 0.00833 = 1.50833. The sum is
    // formed in double and rounded to single once.
    const int stunden = gesegZeit / 3600;
    const int minuten = (gesegZeit % 3600) / 60;
    const int sekunden = gesegZeit % 60;
    return ToSingle(stunden + minuten / 60.0 + sekunden / 3600.0);
}

} // namespace

bool IstZeitErgebnis(QChar ergArt)
{
    return ergArt == QLatin1Char('Z') || ergArt == QLatin1Char('U') || ergArt == QLatin1Char('S');
}

// Needs the race points in place, because the DNF and DNA values are read from WfPkt. Each such
// boat overwrites the value, so the last one in list order decides.
void KuerzelKennzeichnen(const TWfErgebnis &erg, TWfStatistik &stat, TLegendenKennz &kennz)
{
    const QString &k = erg.Kuerzel;
    if (k == QLatin1String("RDG")) {
        kennz[1] = true;
    } else if (k == QLatin1String("ZFP")) {
        kennz[3] = true;
    } else if (k == QLatin1String("SCP")) {
        kennz[2] = true;
    } else if (k == QLatin1String("DPI")) {
        kennz[2] = true;
        kennz[6] = true;
    } else if (IstDnfKuerzel(k)) {
        stat.PkDnf = erg.WfPkt;
        kennz[4] = true;
    } else if (IstDnaKuerzel(k)) {
        stat.PkDna = erg.WfPkt;
        kennz[5] = true;
    }
}

std::array<QString, 4> EnglischeLegendenTexte()
{
    return {QStringLiteral("( ) = Discards"), QStringLiteral("w = Redress given (RDG)"),
            QStringLiteral("s = Scoring Penalty (SCP)"), QStringLiteral("z = Z-Flag Penalty (ZFP)")};
}

// Returns -1 for a text that is no number; for a course length the tests for zero or less in the
// current formulas catch this too.
float ZahlTextLesen(const QString &text)
{
    double wert = 0;
    if (!TryStrToFloat(text, &wert))
        return -1.0f;
    return ToSingle(wert);
}

// The correction is signed: 100 with -3 gives 97. The sum can reach zero or less, so the formulas
// test it before dividing.
int YardstickWert(const TWertSatz &satz, bool indYstK)
{
    return indYstK ? satz.Ystck + satz.YstckK : satz.Ystck;
}

// Factor applied to the yardstick to allow for current. With 7200 s, course 10, current 1 and
// faktor 1 the share is 2 * 1 / 10 * 1 = 0.2 and the result 0.8. A share of 1 or more makes it
// zero or negative, which the caller's guard catches.
float StromFaktorX(int gesegZeit, float bahn, float strom, float faktor)
{
    if (bahn <= 0.0f)
        return 0.0f;
    const float t = Stunden(gesegZeit);
    const float anteil = ToSingle(double(t) * faktor / bahn * strom);
    return ToSingle(1.0 - anteil);
}

float StromZeitBerechnen(int gesegZeit, int w, const TWertSatz &satz, const TWertungEingaben &e)
{
    const float bahn = ZahlTextLesen(e.Bahn[w]);
    const float strom = ZahlTextLesen(e.Strom[w]);
    const float t = Stunden(gesegZeit);
    const float x = StromFaktorX(gesegZeit, bahn, strom, e.StromFaktor);
    const float yx = ToSingle(double(YardstickWert(satz, e.IndYstK)) * x);
    // The checks refuse these; the guard keeps a run without them from dividing by zero.
    if (bahn <= 0.0f || yx <= 0.0f)
        return 0.0f;
    // With 2 hours, yardstick 100 and x = 0.8, yx is 80, q is 2.5 hours and the result 9000 s.
    // Without current x is 1 and the time stays 7200 s, as the plain yardstick formula gives.
    const float q = ToSingle(double(t) * 100.0 / yx);
    return ToSingle(double(q) * 3600.0);
}

// Returns unrounded, uncapped seconds; BerechZeitenErmitteln rounds and limits them. 0 means no
// corrected time could be formed, also for an unknown scoring kind.
float BerechZeitFormel(const TWertSatz &satz, int w, const TWertungEingaben &e)
{
    const int t = satz.WfErg[w].GesegZeit;
    switch (e.WertArt.unicode()) {
    case 'Y': {
        const int y = YardstickWert(satz, e.IndYstK);
        if (y <= 0)
            return 0.0f;
        // 3600 s at yardstick 120 become 3000 s. Both operations run in double, with one rounding
        // to single at the end.
        return ToSingle(double(t) / y * 100.0);
    }
    case 'S':
        return StromZeitBerechnen(t, w, satz, e);
    case 'I':
        return ToSingle(double(t) * satz.TMF);
    case 'G': {
        // Without an elapsed time the distance allowance alone would give a negative time
        // that sorts the boat ahead of every finisher.
        if (t == 0)
            return 0.0f;
        // Both parts are rounded to single before the subtraction; merging the expressions could
        // shift a result by a second. For 3600 s, PLT 1.1, course 10 and PLD 60 this gives 3960 -
        // 600 = 3360 s.
        const float zeitTeil = ToSingle(double(t) * satz.PLT);
        const float wegTeil = ToSingle(double(ZahlTextLesen(e.Bahn[w])) * satz.PLD);
        return ToSingle(double(zeitTeil) - wegTeil);
    }
    default:
        return 0.0f;
    }
}

QString ZeitGrenzeMeldung(std::int64_t sek, int w, const QString &snr)
{
    return QStringLiteral("Die Berechnete Zeit von  ") + QString::number(sek) + QStringLiteral("  Sekunden ") +
           QStringLiteral("in der WF  ") + QString::number(w) + QStringLiteral("  der Segel-Nr  ") + snr +
           QStringLiteral("  ergibt mehr als 99 Stunden. ") + QLatin1Char('\r') +
           QStringLiteral("Die Stundenzahl der Berechneten Zeit darf nicht dreistellig sein!") + QLatin1Char('\r') +
           QStringLiteral("Die Berechnete Zeit vergrößert sich u. a. durch eine Yardstickzahl < 100.") +
           QLatin1Char('\r') + QLatin1Char('\r') +
           QStringLiteral("Achtung, die Berechnete Zeit wird auf  99:59:59  begrenzt!");
}

// Warnings are collected for the caller, one per boat over the limit, and the run goes on with the
// capped time.
void BerechZeitenErmitteln(int w, const TWertungEingaben &e, QStringList &warnungen)
{
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        // Kept in 64 bits until the limit is tested, so a huge value cannot overflow the 32-bit
        // field. At yardstick 50, 200000 s become 400000 and are stored as 359999.
        const std::int64_t sek = Round(BerechZeitFormel(*satz, w, e));
        if (sek > ZeitGrenze) {
            warnungen << ZeitGrenzeMeldung(sek, w, satz->SNr);
            satz->WfErg[w].BerechZeit = ZeitGrenze;
        } else {
            satz->WfErg[w].BerechZeit = static_cast<std::int32_t>(sek);
        }
    }
}

void SortNachGesegRang(int w)
{
    NachWertSortieren(w, [](const TWfErgebnis &erg) { return std::int32_t(erg.GesegRang); });
}

void SortNachGesegZeit(int w)
{
    NachWertSortieren(w, [](const TWfErgebnis &erg) { return erg.GesegZeit; });
}

void SortNachBerechZeit(int w)
{
    NachWertSortieren(w, [](const TWfErgebnis &erg) { return erg.BerechZeit; });
}

// Within the loop Gestartet counts just the starters who did not finish; the finishers are added
// at the end. Seven finishers, one "DNF", one "DNC" and one "DNA" give Gezeitet 7, Gestartet 8,
// AnzDNA 1 and Gemeldet 10. An unknown code counts in Gemeldet alone.
TWfStatistik WfStatistikZaehlen(int w)
{
    TWfStatistik stat;
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        const TWfErgebnis &erg = satz->WfErg[w];
        const QString &k = erg.Kuerzel;
        if (k.isEmpty()) {
            ++stat.Gezeitet;
        } else if (IstZielKuerzel(k)) {
            if (erg.GesegRang > 0 || erg.GesegZeit > 0)
                ++stat.Gezeitet;
            else
                ++stat.Gestartet;
        } else if (IstDnfKuerzel(k)) {
            if (k != QLatin1String("DNS") && k != QLatin1String("DNC"))
                ++stat.Gestartet;
        } else if (IstDnaKuerzel(k)) {
            ++stat.AnzDNA;
        }
    }
    stat.Gestartet += stat.Gezeitet;
    stat.Gemeldet = AnzWertSaetze;
    return stat;
}

// Clears just the races this run computes; fixed and unflagged races keep their stored points. The
// total must start at 0 because the fixed races are added onto it.
void WertungVorbereiten(const TWertungEingaben &e)
{
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        for (int w = 1; w <= MaxWettfahrten; ++w) {
            if (WfGerechnet(e.Wf, w)) {
                satz->WfErg[w].WfPkt = 0.0f;
                satz->WfErg[w].BerechRang = 0;
                satz->WfErg[w].BerechZeit = 0;
            }
        }
        satz->GesamtPk = 0.0f;
        // With role 5 the rank held before the run survives the reset.
        if (e.FinalRolle != 5)
            satz->GesamtRg = 0;
        satz->GleichKennz = 0.0f;
    }
}

QString LegendeBilden(const TLegendenKennz &kennz, bool englisch, const std::array<QString, 4> &englischeTexte)
{
    QStringList zeilen;
    if (kennz[0])
        zeilen << (englisch ? englischeTexte[0] : QStringLiteral("( ) = Streicher"));
    if (kennz[1])
        zeilen << (englisch ? englischeTexte[1] : QStringLiteral("w = Wiedergutmachung (RDG)"));
    // "DPI" sets marker 2 as well, so 6 has to be tested first or its boats would be explained by
    // the "SCP" line.
    if (kennz[6])
        zeilen << QStringLiteral("d = Discretionary Penalty (DPI)");
    else if (kennz[2])
        zeilen << (englisch ? englischeTexte[2] : QStringLiteral("s = Wertungsstrafe (SCP)"));
    if (kennz[3])
        zeilen << (englisch ? englischeTexte[3] : QStringLiteral("z = Z-Flaggenstrafe (ZFP)"));
    return zeilen.join(QLatin1Char('\r'));
}

// Works in place on the loaded list and reorders it; saving is a separate step. The races run in
// ascending order, and totals must be complete before discards, sorting, ties and ranks follow in
// that order.
TWertungErgebnis WertungRechnen(const TWertungEingaben &e)
{
    TWertungErgebnis r;
    WertungVorbereiten(e);

    for (int w = 1; w <= MaxWettfahrten; ++w) {
        const QChar kennung = WfKennung(e.Wf, w);
        if (!WfGewertet(e.Wf, w))
            continue;
        TWfStatistik &stat = r.Wf[w];
        // Must precede the points: the assignment replaces the whole entry and would wipe PkDnf
        // and PkDna if it came later.
        stat = WfStatistikZaehlen(w);
        if (kennung == QLatin1Char('1') && e.GRWert)
            stat.GruppenGroesse = e.GrupGroesste;

        if (WfGerechnet(e.Wf, w)) {
            // A handicap class is sorted by corrected time whatever its kind of result; ErgArt
            // decides just for the others.
            if (IstHandicap(e.WertArt)) {
                BerechZeitenErmitteln(w, e, r.ZeitWarnungen);
                SortNachBerechZeit(w);
            } else if (IstZeitErgebnis(e.ErgArt)) {
                SortNachGesegZeit(w);
            } else {
                SortNachGesegRang(w);
            }
            WfPunkteVergeben(w, e, stat, r.Kennz);
            if (kennung == QLatin1Char('3'))
                r.FinalWfGewertet = true;
        } else {
            // A fixed race: its stored points stand; a discard mark of an earlier run goes.
            for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
                TWfErgebnis &erg = satz->WfErg[w];
                // The sign has to go before the points are added: a stored -7 turns a total of 12
                // into 19, not 5.
                if (erg.WfPkt < 0.0f)
                    erg.WfPkt = -erg.WfPkt;
                satz->GesamtPk = ToSingle(double(satz->GesamtPk) + erg.WfPkt);
            }
            // A second pass, after the signs are cleared, so that a discarded "DNF" score cannot
            // enter the statistics as a negative value.
            for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
                KuerzelKennzeichnen(satz->WfErg[w], stat, r.Kennz);
        }
    }

    r.AnzGewerteteWf = AnzGewerteteWfZaehlen(e.Wf);
    r.AnzRangBoote = RangBooteZaehlen(e.Wf);
    if (e.AnzStrei > 0)
        StreicherAbziehen(e, r.Kennz);
    SortNachPunkten(e);
    GleichstandAufloesen(e);
    GesamtRaengeVergeben(e, r.AnzRangBoote);
    if (e.FinalRolle == 1)
        GeteilteRaengeVergeben(r.AnzRangBoote);
    // The field served as tie key until here. It is cleared once the ranks stand, so that no
    // leftover key can be saved as ranking-list points.
    for (TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        satz->GleichKennz = 0.0f;
    RLPunkteVergeben(e, r.AnzRangBoote, r.AnzGewerteteWf);

    r.LegendenText = LegendeBilden(r.Kennz, e.Englisch, e.LegendeEnglisch);
    r.Gewertet = e.Listenart != 131;
    // The globals are replaced as a whole, so no marker or legend line of an earlier run remains.
    LegendenKennz = r.Kennz;
    LegendenText = r.LegendenText;
    return r;
}

} // namespace tmk
