/*
 * Turns the boats of one class into start offsets in two passes. The first walks the view, checks
 * the yardsticks and collects the valid boats together with the running maximum; the second sorts
 * them and writes the lines, since no offset can be worked out before the highest yardstick is
 * known. Results go to the returned structure and to two globals, which each run starts afresh.
 */
#include "lists/KaenguruhListe.h"

#include "lists/ListenHilfen.h"
#include "platform/db/TableWalk.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "store/MitFehlerNr.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tmk {

QStringList KaenguruhListe;
int KaenguruhMaxYst = 0;

namespace {

QString KaFeld(Table &t, const char *name) { return t.FieldByName(QLatin1String(name)).AsString(); }

struct KaBoot {
    int Yst = 0;
    QString Rest; // the entry after the key: what orders boats of one yardstick
    QString SNr, YachtName, Boot, Name;
};

} // namespace

// Characters that are no digits are skipped: "01:30" gives 5400 and " 1:05" gives 3900. An empty
// text gives 0, and minutes above 59 are counted as they stand.
int KaenguruhDauer(const QString &text)
{
    auto zahl = [](const QString &teil) {
        QString ziffern;
        for (const QChar c : teil)
            if (c.isDigit())
                ziffern += c;
        return ziffern.isEmpty() ? 0 : ziffern.toInt();
    };
    return zahl(text.mid(0, 2)) * 3600 + zahl(text.mid(3, 2)) * 60;
}

// With a highest yardstick of 125, a boat of 100 and 5400 seconds, 25 x 5400 / 125 = 1080, so that
// boat starts 18 minutes later; the boat of 125 gets 0. The product is formed in 64 bits so that
// it cannot overflow.
int KaenguruhVersatz(int maxYst, int yst, int dauerSek)
{
    if (maxYst <= 0)
        return 0;
    // The product is whole; the share is rounded to the nearest second, halves to the even one.
    return int(std::nearbyint(double(qint64(maxYst - yst) * dauerSek) / maxYst));
}

TKaenguruhErgebnis KaenguruhListeBerechnen(const TKaenguruhEingabe &e)
{
    TKaenguruhErgebnis ergebnis;
    // Cleared before the reading, so that a failed read leaves an empty list and not the one of
    // the last run.
    KaenguruhListe.clear();
    KaenguruhMaxYst = 0;
    Table &s = DataModule2->SeSta;
    std::vector<KaBoot> boote;
    MitFehlerNr(822, [&] {
        TableWalk rund(s, TableWalk::KeepOrderAndFilter | TableWalk::ReleaseFully);
        rund.PrimaryUnfiltered();
        static const QRegularExpression ganzeZahl(QStringLiteral("^\\d+$"));
        for (s.First(); !s.Eof(); s.Next()) {
            const QString pkl = KaFeld(s, "PKl").trimmed();
            // A record without a class number counts as class 0.
            if ((pkl.isEmpty() ? 0 : TextZahl(pkl)) != e.KlNr)
                continue;
            const QString ystck = KaFeld(s, "Ystck").trimmed();
            if (ystck.isEmpty()) {
                ergebnis.OhneYardstick = true;
                continue;
            }
            const QString korr = e.YstKorr ? KaFeld(s, "YstckK").trimmed() : QString();
            // Digits only, because toInt alone would accept a sign as well. A number too large for
            // an int clears ok, and the boat is then reported as invalid.
            bool ok = ganzeZahl.match(ystck).hasMatch();
            int y = ok ? ystck.toInt(&ok) : 0;
            if (ok && !korr.isEmpty()) {
                // The correction may carry a sign: 100 with "-3" gives 97. A text that is no
                // number clears ok.
                const int k = korr.toInt(&ok);
                y += k;
            }
            KaBoot b;
            b.SNr = KaFeld(s, "SNr");
            if (!ok || y <= 0) {
                // Such a yardstick gives no start time; the boat is named instead of sorted in wrong.
                ergebnis.Ungueltig << QStringLiteral("Segel-Nr. \"%1\":  Yardstick \"%2\"").arg(b.SNr.trimmed(), ystck) +
                                          (korr.isEmpty() ? QString() : QStringLiteral(", Korrektur \"%1\"").arg(korr));
                continue;
            }
            b.Yst = y;
            b.YachtName = e.YachtName ? KaFeld(s, "YachtName") : QString();
            b.Boot = KaFeld(s, "Boot");
            b.Name = NameFormatieren(e.NamensFolge, KaFeld(s, "StmVName"), KaFeld(s, "StmName"));
            b.Rest = b.SNr.rightJustified(10, QLatin1Char(' ')) + QLatin1Char(';') + b.YachtName + QLatin1Char(';') +
                     b.Boot + QLatin1Char(';') + b.Name + QLatin1Char(';');
            // Only boats that passed the checks count, so an invalid yardstick cannot shift the
            // offsets of the others.
            KaenguruhMaxYst = std::max(KaenguruhMaxYst, y);
            boote.push_back(std::move(b));
        }
    });
    MitFehlerNr(823, [&] {
        // Highest yardstick first; one yardstick's boats by the rest of their entry.
        std::stable_sort(boote.begin(), boote.end(), [](const KaBoot &a, const KaBoot &b) {
            return a.Yst != b.Yst ? a.Yst > b.Yst : TextVor(a.Rest, b.Rest);
        });
        const QChar tab = QLatin1Char('\t');
        for (const KaBoot &b : boote) {
            // Subtracting from 200 turns the order round: 125 becomes "075" and 100 becomes "100",
            // so the higher yardstick has the smaller key.
            KaenguruhListe << QString::number(200 - b.Yst).rightJustified(3, QLatin1Char('0')) + QLatin1Char(';') + b.Rest;
            ergebnis.Zeilen << tab + QString::number(b.Yst).rightJustified(3, QLatin1Char('0')) + tab +
                                   SekInZeitText(KaenguruhVersatz(KaenguruhMaxYst, b.Yst, e.DauerSek)) + tab +
                                   b.SNr.rightJustified(10, QLatin1Char(' ')) + tab + b.YachtName + tab +
                                   b.Boot.left(21) + tab + b.Name;
        }
    });
    return ergebnis;
}

} // namespace tmk
