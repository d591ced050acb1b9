// The regatta CSV exchange: a whole regatta as one ";"-separated file, to move it between
// installations and versions of the program.
//
// The file: Windows-1252, CR LF after each record, a tag ("#Reg_V4.7;", "#Kla;", "#Seg;",
// "#Crw;", "#Er;", "#WfP;") and every value followed by ";", nothing quoted or escaped. Only the
// class remark may hold ";" and line breaks (its record then runs over several lines); the header's
// GrafikName holds its one ";" as ":". Floats are written with "," and read with "," or ".".
// The header ends with the number of records of the file ("Datensaetze=N;"). Files of version
// 4.6 (fewer fields in four record kinds) are read as well.
//
// Invariants:
//  - The export writes a file only when every text it would write comes back unchanged and every
//    value lies within its field's range; what would break the file or its import is listed,
//    record and field, and nothing is written. The file is written whole or not at all.
//  - The import is all or nothing: its posts are one transaction over every table. A record that
//    cannot be stored rolls every table back, on disk and in the open cursors, and names its
//    line; so does a file cut off (a record short of its values or of its line end, fewer records
//    than the header gives). The success box comes only after the commit. Malformed input ends in
//    such a refusal, never in a crash or a hang.
//  - Race protocols are stored under the key the program builds, one per class and counting race.
#pragma once
#include <QString>
#include <QStringList>

namespace tmk {

// The six descriptor lists in file order; each entry is the field's name, "#" and its kind:
// "B" (Boolean "J"/"N"), "F" (float), "SI" (integer) or a nominal text width.
struct TCSVFelder {
    QStringList Regatta, Klassen, Segler, Crew, Ergeb, Wf;
};
TCSVFelder CSVFelder();

// Asks for the file and writes the open regatta (main window: "Dateigruppe als CSV-Datei
// exportieren...").
void RegattaCSVExport();
// Asks for the file and adds its records to the open file group (main window: "Dateigruppe von
// CSV-Datei importieren...").
void RegattaCSVImport();

} // namespace tmk
