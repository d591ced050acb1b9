/*
 * Gathers the text, file name and counting rules that several lists have in common. Most of the
 * functions work on their arguments alone. The exceptions are the check of the footer graphic,
 * which reads and writes globals and may show a box, and the boat count, which reports a cap back
 * through the page values. The text order defined here also sorts the kangaroo list.
 */
#include "lists/ListenHilfen.h"

#include "lists/DruckWerte.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "store/Globals.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace tmk {

QString FeldText(Table &t, const QString &name)
{
    const Field *f = t.FindField(name);
    return f ? f->AsString() : QString();
}

// Order 3 writes the comma only when both parts are there, so a single name stands without it. An
// order outside 1 to 3 gives an empty text.
QString NameFormatieren(int reihenfolge, const QString &vorname, const QString &name)
{
    const QString v = OhneFuehrendeLeerzeichen(vorname);
    const QString n = OhneFuehrendeLeerzeichen(name);
    QString ergebnis;
    switch (reihenfolge) {
    case 1: ergebnis = v + QLatin1Char(' ') + n; break;
    case 2: ergebnis = n + QLatin1Char(' ') + v; break;
    case 3:
        if (!v.isEmpty() && !n.isEmpty())
            ergebnis = n + QStringLiteral(", ") + v;
        else
            ergebnis = v.isEmpty() ? n : v;
        break;
    default: break;
    }
    // Two empty parts leave just the joining blank in orders 1 and 2; it must not pass for a name.
    return ergebnis == QLatin1String(" ") ? QString() : ergebnis;
}

QString UmlauteHTML(const QString &text)
{
    QString ergebnis;
    ergebnis.reserve(text.size() + 16);
    for (const QChar c : text) {
        // The cases are Unicode code points, so the match does not depend on the encoding of the
        // source file.
        switch (c.unicode()) {
        case 228: ergebnis += QStringLiteral("&auml;"); break;
        case 196: ergebnis += QStringLiteral("&Auml;"); break;
        case 246: ergebnis += QStringLiteral("&ouml;"); break;
        case 214: ergebnis += QStringLiteral("&Ouml;"); break;
        case 252: ergebnis += QStringLiteral("&uuml;"); break;
        case 220: ergebnis += QStringLiteral("&Uuml;"); break;
        case 223: ergebnis += QStringLiteral("&szlig;"); break;
        default: ergebnis += c; break;
        }
    }
    return ergebnis;
}

QString NurAsciiHTML(const QString &text)
{
    // Most lines of a list are plain ASCII already.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; }))
        return text;
    // The German letters go first, so they get their named entities; what is still beyond ASCII
    // afterwards becomes a number.
    const QString umlaute = UmlauteHTML(text);
    QString ergebnis;
    ergebnis.reserve(umlaute.size());
    // Going through UCS-4 joins surrogate pairs: U+1F600 becomes the one entity "&#128512;" and
    // not two halves.
    for (const char32_t c : umlaute.toUcs4()) {
        if (c < 128)
            ergebnis += QChar(char16_t(c));
        else
            ergebnis += QStringLiteral("&#%1;").arg(quint32(c));
    }
    return ergebnis;
}

bool WerbegrafikPruefen()
{
    // Without a configured file there is no box, and SuchErgebnis keeps its former value.
    if (FooterGrafikDatei.isEmpty())
        return false;
    SuchErgebnis = FooterGrafikDatei;
    if (QFileInfo(FooterGrafikDatei).isFile())
        return true;
    Dlg().MessageBox(MsgKind::Information,
                     QStringLiteral("Die Werbegrafik für den unteren Seitenrand\r") + FooterGrafikDatei +
                         QStringLiteral("\rwurde nicht gefunden!\r"
                                        "Bitte wählen Sie unter \"Optionen > Listendruck\" eine Grafikdatei."),
                     MsgButtons::Ok);
    SuchErgebnis.clear();
    return false;
}

QString ListenDateiName(int listenart, const QString &klassenName, const QString &endung)
{
    const QString praefix = listenart == 248  ? QStringLiteral("Urk_")
                            : listenart == 12 ? QStringLiteral("Mel_")
                                              : QStringLiteral("Erg_");
    return DateiNamensVorschlag(praefix, klassenName, endung);
}

QString DateiNamensVorschlag(const QString &praefix, const QString &klassenName, const QString &endung)
{
    QString name = praefix + klassenName + endung;
    // The whole name is treated, prefix and extension included: "Erg_" with class "A/B" and ".txt"
    // gives "Erg_A B.txt".
    for (QChar &c : name)
        if (QStringLiteral("\"*/:<>?\\|").contains(c))
            c = QLatin1Char(' ');
    return name;
}

int WertungsTextNr(const TKlassenDaten &k)
{
    // Group scoring is asked first and so wins over whatever method the class has.
    if (k.GR_Wert)
        return 36;
    const QString &art = k.Wert_Art;
    if (art == QLatin1String("K"))
        return k.KaenguruhKlasse ? 105 : 31;
    // The position in this array is the offset to 32: "Y" gives 32, "S" 33, "I" 34 and "G" 35.
    // Reordering it would change the texts.
    static const char *const arten[] = {"Y", "S", "I", "G"};
    for (int i = 0; i < 4; ++i)
        if (art == QLatin1String(arten[i]))
            return 32 + i;
    return 0;
}

bool ListeFuerAlleKlassen(int listenart) { return listenart == 11 || listenart == 21 || listenart == 22; }

bool TextVor(const QString &a, const QString &b)
{
    // Built at the first call and kept, because the comparison runs many times in a sort. The
    // fixed German locale keeps the order independent of the system's settings.
    static const QCollator kollation = [] {
        QCollator k(QLocale(QLocale::German, QLocale::Germany));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    const int v = kollation.compare(a, b);
    // The second comparison decides between texts such as "ABC" and "abc", which collate equal;
    // "ABC" comes first. Only identical texts are then left without an order.
    return v != 0 ? v < 0 : a < b;
}

void TexteSortieren(QStringList &texte) { std::stable_sort(texte.begin(), texte.end(), TextVor); }

int TeamNummer(const QString &team)
{
    const QString t = team.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return 0;
    bool zahl = false;
    const int nr = t.toInt(&zahl);
    // "3" gives 3, while "9" and "A" both give -1.
    return zahl && nr >= 1 && nr <= 8 ? nr : -1;
}

QString Heimatort(const QString &plzOrt)
{
    // The added blank ends the town and also stops the loop below, which leaves at least one
    // character. "24103 Kiel" loses six characters and gives "Kiel "; "12345" shrinks to the
    // single blank, which the last line turns into an empty text.
    QString s = plzOrt + QLatin1Char(' ');
    qsizetype i = 0;
    while (s.size() - i >= 2 && (s[i] == QLatin1Char(' ') || (s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'))))
        ++i;
    s.remove(0, i);
    return s.size() > 1 ? s : QString();
}

int SiegerehrungBootzahl(TDruckSeitenWerte &seite, int anzWertSaetze, int anzSegler, int bisher)
{
    int boote = bisher;
    switch (seite.BooteWahl) {
    case 1: boote = anzWertSaetze; break;
    // Adding 2 before the division rounds up: 7 boats give 3, 6 give 2, and 0 stays 0.
    case 2: boote = (anzWertSaetze + 2) / 3; break;
    case 3: boote = seite.AnzahlBoote; break;
    default: break;
    }
    // The cap applies to every choice, to the passed-in number as well. AnzahlBooteGekappt is
    // written only here, so its -1 otherwise tells the page that nothing was cut.
    if (anzSegler < boote) {
        boote = anzSegler;
        seite.AnzahlBooteGekappt = anzSegler;
    }
    return boote;
}

} // namespace tmk
