// Small helpers the lists share: the joined name of a person, German letters as HTML entities,
// the check of the footer graphic, and the name a list file is proposed under.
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

} // namespace tmk
