// The CSV entry import: its column map and the run of an import.
#pragma once
#include <QString>
#include <QStringList>

namespace tmk {

// The 54 entry fields: label "=" field name and the largest width taken from a file.
QStringList MeldeFeldListe();
// Writes the default "MeldeDaten.ini" (every label, no column numbers) into the ini folder.
void MeldeIniAnlegen();
// The full name of "MeldeDaten.ini" in the ini folder; a missing one is made first, with a message.
QString MeldeIniSicherstellen();
void MeldeImpStarten();

} // namespace tmk
