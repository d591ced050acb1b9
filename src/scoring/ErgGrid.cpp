// The result grid's texts. Columns: rank; nation; sail number; yacht name; helmsman; club;
// boat type and handicap; R columns per race up to the last race scored; total; ranking-list
// points. Rows 0 and 1 are headings, boat k of the list is row k + 1.
#include "scoring/ErgGrid.h"

#include "scoring/Wertungslauf.h"
#include "scoring/ZeitText.h"
#include "store/Globals.h"

#include <algorithm>

namespace tmk {

namespace {

// Blanks before a number so that the digits of 1 to 999 stand under each other.
QString PunkteVorlauf(float v)
{
    // Two blanks stand for each missing digit: 9.9 gets five, 10 gets three, and everything from
    // 100 on gets one.
    return v < 10.0f ? QStringLiteral("     ") : v < 100.0f ? QStringLiteral("   ") : QStringLiteral(" ");
}

// Text longer than breite is kept whole, as rightJustified does not truncate by default.
QString Rechts(const QString &text, int breite) { return text.rightJustified(breite, QLatin1Char(' ')); }

// The handicap heading after " Boot" (one for every class but time on distance, which has three).
QStringList HandicapKoepfe(const TErgGridEingaben &e)
{
    const QChar a = e.WertArt;
    if (a == u'G')
        return {QStringLiteral("  GPH"), QStringLiteral("  PLT"), QStringLiteral("  PLD")};
    if (a == u'Y' || a == u'S' || e.Kaenguruh)
        return {QStringLiteral("  Yst")};
    if (a == u'I')
        return {QStringLiteral("  TMF")};
    // The single empty heading still reserves a column, so the boat block is at least two columns
    // wide.
    return {QString()};
}

QStringList HandicapZellen(const TErgGridEingaben &e, const TWertSatz &b)
{
    const QChar a = e.WertArt;
    if (a == u'G') {
        // A value of 0 or less gives an empty cell, but the list keeps three entries so that the
        // others stay under their headings.
        auto teil = [](float v, int dez) { return v > 0.0f ? QStringLiteral("  ") + ZahlText(5, dez, v) : QString(); };
        return {teil(b.GPH, 1), teil(b.PLT, 3), teil(b.PLD, 1)};
    }
    if (a == u'Y' || a == u'S' || e.Kaenguruh) {
        QString t;
        if (b.Ystck > 0) {
            t = QStringLiteral("  ") + QString::number(b.Ystck);
            // Ystck 100 with a correction of 2 reads "100+2", with -2 it reads "100 -2", the minus
            // sign coming from the number itself. A correction of 0 adds nothing.
            if (e.YstKorr) {
                if (b.YstckK >= 1)
                    t += QLatin1Char('+') + QString::number(b.YstckK);
                else if (b.YstckK < 0)
                    t += QLatin1Char(' ') + QString::number(b.YstckK);
            }
        }
        return {t};
    }
    if (a == u'I')
        return {b.TMF > 0.0f ? QStringLiteral(" ") + ZahlText(6, 4, b.TMF) : QString()};
    return {QString()};
}

// The two heading rows of race n with r columns.
void RennenKoepfe(int n, int r, bool gesZt, std::vector<QString> &z0, std::vector<QString> &z1)
{
    const QString w = QString::number(n);
    // A two-digit race number takes one character from the text beside it, so the part stays 8
    // characters long: "1  ====>" and "10  ===>".
    const bool einstellig = n < 10;
    if (r == 2) {
        z0 = {QStringLiteral("<=== Wf"), w + (einstellig ? QStringLiteral("  ====>") : QStringLiteral("  ===>"))};
        z1 = {QStringLiteral("  Rang"), QStringLiteral("    Pkt")};
    } else if (r == 3) {
        z0 = {QStringLiteral("<======="),
              (einstellig ? QStringLiteral("    Wf ") : QStringLiteral("   Wf ")) + w, QStringLiteral("======>")};
        // Three columns mean that exactly one of the two times is shown, so gesZt alone decides
        // the heading.
        z1 = {QStringLiteral("  Rang"), gesZt ? QStringLiteral("Ges.Zeit") : QStringLiteral(" Ber.Zeit"),
              QStringLiteral("    Pkt")};
    } else {
        z0 = {QStringLiteral("<======="), QStringLiteral("==== Wf"),
              w + (einstellig ? QStringLiteral(" ======") : QStringLiteral(" =====")), QStringLiteral("======>")};
        z1 = {QStringLiteral("  Rang"), QStringLiteral("Ges.Zeit"), QStringLiteral("Ber.Zeit"), QStringLiteral("    Pkt")};
    }
}

} // namespace

QString ErgGridPunkte(const TWfErgebnis &erg)
{
    const QChar marker = PunkteMarker(erg);
    const float p = erg.WfPkt;
    if (p >= 0.0f)
        return PunkteVorlauf(p) + ZahlText(7, 1, p) + marker;
    // StreicherAbziehen stores a discarded score negated, so a negative value is shown as its
    // amount in brackets. The opening bracket takes the place of one blank: 4, 2 or 0 blanks here
    // against 5, 3 or 1 above. A score of -12 gets two blanks and then the bracket.
    const QString vorlauf = p > -10.0f ? QStringLiteral("    ") : p > -100.0f ? QStringLiteral("  ") : QString();
    return vorlauf + QLatin1Char('(') + ZahlText(7, 1, -p) + QLatin1Char(')') + marker;
}

TErgGrid ErgGridAufbauen(const TErgGridEingaben &e, const TWertSatz *kopf)
{
    const int L = e.Land ? 1 : 0;
    const int Y = e.YachtName ? 1 : 0;
    const QStringList handicap = HandicapKoepfe(e);
    const int boot = e.Boot ? 1 + int(handicap.size()) : 0;
    const int D = (e.Club ? 1 : 0) + boot;
    const int R = 2 + (e.GesZt ? 1 : 0) + (e.BerZt ? 1 : 0);
    // The clamp keeps every race index used below within WfErg; 0 gives a grid without race
    // columns.
    const int letzte = std::clamp(e.LetzteWertWf, 0, MaxWettfahrten);

    int boote = 0;
    for (const TWertSatz *s = kopf; s != nullptr; s = s->Nachf)
        ++boote;

    TErgGrid g;
    // The 5 are rank, sail number, helmsman, total and ranking-list points. With nation, club, a G
    // class boat block and three races of 4 columns this is 5 + 1 + 0 + (1 + 4) + 12 = 23. The
    // column walk below must use up exactly this number.
    g.Spalten = 5 + L + Y + D + letzte * R;
    g.Zeilen = boote + 2;
    g.FesteSpalten = 2 + L + Y;
    g.Breiten.assign(size_t(g.Spalten), 0);
    g.Zellen.assign(size_t(g.Zeilen), std::vector<QString>(size_t(g.Spalten)));

    // One blank before the heading for every character of the longest sail number beyond 7.
    const int b = std::clamp(e.SegelNrLaenge - 7, 0, 3);
    // Indexed by b: a longest sail number of 9 characters gives b = 2, width 60 and cells padded
    // to 9. Lengths above 10 count as 10.
    static const int segelNrBreite[] = {48, 55, 60, 65};

    // c moves from left to right, so the order of the following blocks is the column order. A
    // column that is switched off keeps the index -1, which the boat loop tests before writing.
    int c = 0;
    const int cRang = c++;
    g.Breiten[size_t(cRang)] = 34;
    g.Zellen[1][size_t(cRang)] = QStringLiteral("Rang");
    int cLand = -1;
    if (L) {
        cLand = c++;
        g.Breiten[size_t(cLand)] = 30;
        g.Zellen[1][size_t(cLand)] = QStringLiteral("Land");
    }
    const int cSegelNr = c++;
    g.Breiten[size_t(cSegelNr)] = segelNrBreite[b];
    g.Zellen[1][size_t(cSegelNr)] = QString(b, QLatin1Char(' ')) + QStringLiteral("Segel-Nr");
    int cYacht = -1;
    if (Y) {
        cYacht = c++;
        g.Breiten[size_t(cYacht)] = 90;
        g.Zellen[1][size_t(cYacht)] = QStringLiteral("Yacht-Name");
    }
    const int cStm = c++;
    g.Breiten[size_t(cStm)] = 70;
    g.Zellen[1][size_t(cStm)] = QStringLiteral("Stmann/frau");
    // This is the club, boat or first race column, or the total if none of them exists. A boat
    // column here gets its width of 70 further down, which replaces the 45.
    if (c < g.Spalten)
        g.Breiten[size_t(c)] = 45;
    int cClub = -1;
    if (e.Club) {
        cClub = c++;
        g.Zellen[1][size_t(cClub)] = QStringLiteral(" Club");
    }
    int cBoot = -1;
    if (e.Boot) {
        cBoot = c;
        g.Breiten[size_t(cBoot)] = 70;
        g.Zellen[1][size_t(c++)] = QStringLiteral(" Boot");
        for (const QString &kopfText : handicap)
            g.Zellen[1][size_t(c++)] = kopfText;
    }
    // Kept because c moves on while the headings are written. With R = 3, race 4 starts at cRennen
    // + 9.
    const int cRennen = c;
    for (int n = 1; n <= letzte; ++n) {
        std::vector<QString> z0, z1;
        RennenKoepfe(n, R, e.GesZt, z0, z1);
        for (int i = 0; i < R; ++i) {
            g.Zellen[0][size_t(c + i)] = z0[size_t(i)];
            g.Zellen[1][size_t(c + i)] = z1[size_t(i)];
        }
        c += R;
    }
    const int cGesamt = c++;
    const int cRL = c++;
    g.Zellen[0][size_t(cGesamt)] = QStringLiteral("<=== Ge");
    g.Zellen[0][size_t(cRL)] = QStringLiteral("samt ==>");
    g.Zellen[1][size_t(cGesamt)] = QStringLiteral("    Pkt");
    g.Zellen[1][size_t(cRL)] = QStringLiteral(" RL-Pkt");

    int zeile = 2;
    for (const TWertSatz *s = kopf; s != nullptr; s = s->Nachf, ++zeile) {
        std::vector<QString> &z = g.Zellen[size_t(zeile)];
        // An overall rank of 0 means none was given, and the cell stays empty.
        if (s->GesamtRg != 0)
            z[size_t(cRang)] = Rechts(QString::number(s->GesamtRg), 5);
        if (cLand >= 0)
            z[size_t(cLand)] = s->Nat;
        z[size_t(cSegelNr)] = Rechts(s->SNr, 7 + b);
        if (cYacht >= 0)
            z[size_t(cYacht)] = s->YachtName;
        z[size_t(cStm)] = s->Steuermann;
        if (cClub >= 0)
            z[size_t(cClub)] = s->StmClub;
        if (cBoot >= 0) {
            z[size_t(cBoot)] = s->Boot;
            const QStringList h = HandicapZellen(e, *s);
            for (int i = 0; i < h.size(); ++i)
                z[size_t(cBoot + 1 + i)] = h[i];
        }
        for (int n = 1; n <= letzte; ++n) {
            // A race that is not scored keeps its headings and its columns; only its cells stay
            // empty, so later races do not move.
            if (!WfGewertet(e.Wf, n))
                continue;
            const TWfErgebnis &erg = s->WfErg[size_t(n)];
            int sp = cRennen + (n - 1) * R;
            // A letter code takes the place of the finishing position, even if the boat also has a
            // calculated rank.
            if (!erg.Kuerzel.isEmpty())
                z[size_t(sp)] = QStringLiteral("  ") + erg.Kuerzel;
            else if (erg.BerechRang > 0)
                z[size_t(sp)] = Rechts(QString::number(erg.BerechRang), 7);
            ++sp;
            if (e.GesZt) {
                if (erg.GesegZeit > 0)
                    z[size_t(sp)] = SekInZeitText(erg.GesegZeit);
                // sp moves on even when there is no time to show, otherwise the points would land
                // in a time column.
                ++sp;
            }
            if (e.BerZt) {
                if (erg.BerechZeit > 0)
                    z[size_t(sp)] = SekInZeitText(erg.BerechZeit);
                ++sp;
            }
            z[size_t(sp)] = ErgGridPunkte(erg);
        }
        z[size_t(cGesamt)] = PunkteVorlauf(s->GesamtPk) + ZahlText(7, 1, s->GesamtPk);
        // RLPunkteVergeben puts the ranking-list points into GleichKennz, the field that carries
        // the tie marks before. Without RLWert it may still hold such a mark, so nothing is shown.
        if (e.RLWert)
            z[size_t(cRL)] = PunkteVorlauf(s->GleichKennz) + ZahlText(7, 2, s->GleichKennz);
    }
    return g;
}

} // namespace tmk
