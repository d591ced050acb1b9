// Small helpers the lists share: the joined name of a person, German letters as HTML entities,
// the check of the footer graphic, the name a list file is proposed under, the team number of a
// boat, and the home town and boat count of the prize-giving and press lists.
#pragma once
#include <QString>

namespace tmk {

// First name and surname joined in the options' order (1 "Hans Mustermann", 2 "Mustermann
// Hans", 3 "Mustermann, Hans"); leading blanks of both are dropped, a result of one blank is
// empty. Orders 1 and 2 keep the blank between them when one part is empty (" Mustermann").
QString NameFormatieren(int reihenfolge, const QString &vorname, const QString &name);

// ä ö ü Ä Ö Ü ß as "&auml;" ... "&szlig;"; every other character, "&" and "<" included, stays.
QString UmlauteHTML(const QString &text);
// The text in ASCII for a page that names no encoding: the German letters as UmlauteHTML writes
// them, every other character beyond ASCII as a numeric entity ("&#8211;"); ASCII stays.
QString NurAsciiHTML(const QString &text);

// True when the footer graphic of the options (FooterGrafikDatei) exists; its full name is then
// in SuchErgebnis. A named but missing file shows its box (each call) and empties SuchErgebnis.
bool WerbegrafikPruefen();

// The lists made once for all marked classes together, with the boats of several classes mixed
// on one sheet: the check-in list (11), the start check list (21) and the finishing sheet (22).
// Every other list is made once for each marked class and shows that class alone (AktKlNr).
bool ListeFuerAlleKlassen(int listenart);

// The name a list file is proposed under: "Urk_" for kind 248, "Mel_" for kind 12, "Erg_" for
// any other, the class name and the extension (".txt", ".pdf"); a double quote and * / : < > ?
// \ | become blanks.
QString ListenDateiName(int listenart, const QString &klassenName, const QString &endung);
// A file name proposed from a prefix, a class name and an extension, with those characters
// replaced by blanks.
QString DateiNamensVorschlag(const QString &praefix, const QString &klassenName, const QString &endung);

// Texts in the order of a sorted list box: ascending by the German collation without regard to
// case (an accent still counts); texts that collate equal keep the order of their characters.
bool TextVor(const QString &a, const QString &b);
void TexteSortieren(QStringList &texte);

// The team of a boat from its field Team: 1 to 8; 0 for none (empty, blanks or "0"); -1 for any
// other text (a larger number, a letter), which names no team.
int TeamNummer(const QString &team);

// The home town of a helmsman's "postcode town" (StmPLZOrt): leading blanks and digits dropped,
// one blank after the town; empty when nothing but a postcode is there ("24103 Kiel" gives
// "Kiel ", "12345" gives "").
QString Heimatort(const QString &plzOrt);

class Table;
// The text of a field of the current record; empty when the table has no such field.
QString FeldText(Table &t, const QString &name);

struct TDruckSeitenWerte;
// How many boats the prize-giving and press lists print: all `anzWertSaetze` (choice 1), the
// first third rounded up (2), the page's number (3); without a choice `bisher`. No more than the
// class's boats `anzSegler`: then the page is told to show that number (AnzahlBooteGekappt).
int SiegerehrungBootzahl(TDruckSeitenWerte &seite, int anzWertSaetze, int anzSegler, int bisher);

struct TKlassenDaten;
// The number of the list text that names how a class is scored: 36 group scoring, 105 the
// kangaroo start, 31 to 35 by the scoring method ("K", "Y", "S", "I", "G"); 0 for another method.
int WertungsTextNr(const TKlassenDaten &k);

} // namespace tmk
