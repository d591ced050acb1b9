// The list files of the print page: the chosen list of the class AktKlNr for Listenart as a
// tab-separated text file or as an HTML file.
//
// A frame asks for the file (its proposed name "Erg_", "Mel_" or "Urk_", the class name, ".txt"
// or ".htm"), asks before it overwrites, and has the writer put the lines of the whole file
// together; the file is then written in the program's code page with CR LF after each line,
// whole or not at all: a failure leaves no half list under the chosen name, and an older file
// of that name as it was.
#pragma once
#include <QString>
#include <QStringList>

namespace tmk {

struct FileDialogSetup;

void ListeAlsTextDatei();
void ListeAlsHTMLDatei();

// The writers: each appends the lines of one whole file.
void ErgListeText(QStringList &datei);       // result lists (kinds above 99 but 248)
void MeldeListeText(QStringList &datei);     // entry list (kind 12)
void UrkundenListeText(QStringList &datei);  // certificate data (kind 248)
void ListeHTML(QStringList &datei);          // the HTML page of kind 12 or a kind above 99

// Asks for the file of the class AktKlNr under the name the list files are proposed under (the
// extension `endung`), then, for an existing file, whether to overwrite it; the dialog then
// starts in that folder next time. Empty when the user cancels or will not overwrite. `gemerkt`
// keeps the name chosen, emptied again on No.
QString ListenDateiErfragen(FileDialogSetup &d, const QString &endung, QString *gemerkt = nullptr);
// The same for a file proposed under the name given.
QString DateiErfragen(FileDialogSetup &d, const QString &vorschlag, QString *gemerkt = nullptr);

// The HTML file last chosen; emptied when the user will not overwrite it.
extern QString ListenHTMLDatei;

} // namespace tmk
