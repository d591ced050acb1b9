/*
 * Turns scores, handicap figures, times and race-protocol fields into the short texts the result
 * lists print. The functions keep no state of their own, but ProtokollWerte moves the record
 * position of the shared view WfDr. A value that does not exist becomes an empty text and not a
 * zero.
 */
#include "lists/formulare/ErgebnisZellen.h"

#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "store/Globals.h"

namespace tmk {

QString PunkteZelle(float wfPkt)
{
    // The sign only marks a discarded score, so it is turned round before printing and does not
    // appear inside the brackets.
    if (wfPkt < 0)
        return QLatin1Char('(') + ZahlText(5, 1, -wfPkt) + QLatin1Char(')');
    return ZahlText(5, 1, wfPkt) + QLatin1Char(' ');
}

QString RennZelle(const TWfErgebnis &e)
{
    const int k = KuerzelNr(e.Kuerzel);
    if (e.Kuerzel.isEmpty() || IstZielKuerzel(e.Kuerzel))
        return PunkteZelle(e.WfPkt);
    if (k >= 3 && k <= 13)
        return e.WfPkt < 0 ? QLatin1Char('(') + e.Kuerzel + QLatin1Char(')') : e.Kuerzel;
    return {};
}

QString MarkeZelle(const TWfErgebnis &e)
{
    const int k = KuerzelNr(e.Kuerzel);
    if (k == 1)
        return QStringLiteral("z");
    // -1 stands for no value given, so redress or penalty of 0 still earns its mark.
    if (e.WiedGutPkt > -1) {
        if (k == 0)
            return QStringLiteral("w");
        if (k == 2)
            return QStringLiteral("s");
        if (k == 14)
            return QStringLiteral("d");
    }
    return {};
}

QString PlatzZelle(const TWfErgebnis &e)
{
    if (!e.Kuerzel.isEmpty())
        return e.Kuerzel;
    return e.BerechRang > 0 ? QString::number(e.BerechRang) : QString();
}

namespace {
// Fixed decimals without ZahlText's answer "-1" for the value -1.
QString FestText(int precision, int decimals, float v)
{
    return v == -1.0f ? QLatin1Char('-') + ZahlText(precision, decimals, 1.0f) : ZahlText(precision, decimals, v);
}
} // namespace

QString HandicapZelle(const TWertSatz &s, const QString &wertArt, bool ystKorr)
{
    QString t;
    if (wertArt == QLatin1String("I"))
        t = FestText(6, 4, s.TMF);
    else if (wertArt == QLatin1String("G"))
        t = FestText(5, 1, s.GPH);
    else {
        // A positive correction needs its plus sign added, while a negative number brings its own
        // minus.
        t = QString::number(s.Ystck);
        if (ystKorr && s.YstckK > 0)
            t += QLatin1Char('+') + QString::number(s.YstckK);
        else if (ystKorr && s.YstckK < 0)
            t += QString::number(s.YstckK);
    }
    // Only the bare "0" is emptied; a yardstick of 0 with a correction, as in "0+3", stays.
    return t == QLatin1String("0") ? QString() : t;
}

QString KurzZeitZelle(int sek)
{
    if (sek <= 0)
        return {};
    QString t = SekInZeitText(sek);
    // Just one character goes, so a text beginning with "00" keeps one zero for the hours.
    if (t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    return t;
}

QString ProtokollSchluessel(int klNr, int wf)
{
    // Class 3, race 2 gives "0302G1".
    return QStringLiteral("%1%2G1").arg(klNr, 2, 10, QLatin1Char('0')).arg(wf, 2, 10, QLatin1Char('0'));
}

std::optional<TProtokollWerte> ProtokollWerte(int klNr, int wf, int windEinheit, int bahnEinheit)
{
    Table *t = DataModule2 ? &DataModule2->WfDr : nullptr;
    if (!t || !t->Active() || !t->Locate(QStringLiteral("KlWf"), ProtokollSchluessel(klNr, wf)))
        return std::nullopt;
    auto feld = [t](const char *n) {
        // A field the view does not have reads as empty, so the other values still print.
        const Field *f = t->FindField(QLatin1String(n));
        return f ? f->AsString() : QString();
    };
    TProtokollWerte v;
    // The first six characters are day and month with their dots. A date never entered leaves only
    // the two dots of the mask, which count as empty.
    const QString datum = feld("StartDatum").left(6);
    v[PzDatum] = datum == QLatin1String("  .  .") ? QString() : datum;
    v[PzStart] = feld("WfStart");
    v[PzZiel1] = feld("ZielErster");
    v[PzEnde] = feld("WfEnde");
    v[PzWindRichtung] = feld("WindRichtung");
    v[PzWindStaerke] = feld(windEinheit == 1 ? "WindSt" : windEinheit == 2 ? "WindStaerke" : "WindStKn");
    v[PzBahn] = feld(bahnEinheit == 1 ? "BahnL" : "BahnLaenge");
    v[PzGeschw] = feld("MGeschw");
    v[PzStrom] = feld("StromG");
    v[PzDnf] = feld("PkDnf");
    v[PzDna] = feld("PkDna");
    return v;
}

QString ProtokollSpalte(const QString &wert, int breite)
{
    // No stored value is longer than six characters; a longer one keeps the column's width.
    const QString v = wert.left(6);
    // A value of three characters in a column of 21 gives 3 + 3 + 15 characters.
    return v + Leerzeichen(6 - int(v.size())) + Leerzeichen(breite - 6);
}

} // namespace tmk
