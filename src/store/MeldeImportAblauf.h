// The CSV entry import: its column map and the run of an import.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace tmk {

// The 54 entry fields: label "=" field name and the largest width taken from a file.
QStringList MeldeFeldListe();
// Writes the default "MeldeDaten.ini" (every label, no column numbers) into the ini folder.
void MeldeIniAnlegen();
// The full name of "MeldeDaten.ini" in the ini folder; a missing one is made first, with a message.
QString MeldeIniSicherstellen();
// Opens "MeldeDaten.ini" in the desktop's text editor (made first when it is missing).
void MeldeIniOeffnen();
void MeldeImpStarten();

// Starts the text editor with the file as its one argument, without a shell and without
// waiting; false when none could be started. Tests replace it.
extern std::function<bool(const QString &datei)> TextEditorStarten;

} // namespace tmk
