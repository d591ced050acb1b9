// The master-data files: the sailor master file (Stamm), the club database (Clubs, Cl) and the
// boat-type database (Boote, Bo). Each is one table file the user keeps anywhere and edits in
// place: no working copy, no save step, no unsaved state.
//
// Invariants:
//  - A club or boat-type database has its primary index (ClubIndex, BootIndex) only while it is
//    open, declared in memory (nothing is written on opening); closing drops it again. Only an
//    index on that very field is ever dropped, and never while another component has the file
//    open, so a foreign table file keeps its own.
//  - An opened file is accepted only when its first field definitions have the expected sizes
//    (sailor master file 35; clubs 10 and 8; boat types 32 and 1); anything else is closed again.
//  - Save as never copies a file onto itself (decided by the file's identity, not its name), and
//    writes the new file through a temporary one, so a failed copy leaves the target as it was;
//    a file that a table component has open is never overwritten or deleted.
//  - The unnamed file that new makes for a sailor master file is deleted only once its contents
//    reached the chosen file.
//
// The forms are reached through Oberflaeche() (captions, updaters, grid exports); the file
// dialogs are Dateidialoge().
#pragma once
#include "platform/db/FieldDef.h"

#include <QString>
#include <functional>

namespace tmk {

class Table;
enum class StammArt;

// The field lists of the three files, in their order.
FieldDefs StammFelder();
FieldDefs ClubsFelder();
FieldDefs BooteFelder();

// The program-built keys: the name filled with blanks to 8 (clubs) or 30 (boat types)
// characters, then the running number in two digits.
QString ClubSchluessel(const QString &club, int nr);
QString BootSchluessel(const QString &boot, int nr);
// The smallest running number from 1 up that the view's records leave free, walking them in
// the view's order (the view is filtered to one name and in its primary order).
int FreieLaufNr(Table &ansicht, const QString &schluesselFeld);

// Runs a step on a look-up view (Cl, Bo) under its error number: an unexpected failure is
// reported with it and raised on (the silent abort is not reported); the view is unfiltered
// however the step ends.
void AufSuchAnsicht(Table &suche, int fehlerNr, const std::function<void()> &schritt);

// Sailor master file.
void StaNeu();
void StaSpeichernUnter();
void StaOeffnen();
void StaSchliessen();
void StaDateiLoeschen();
void StaExport();

// Club database.
void ClNeu();
void ClOeffnen();
// Reopens the file named in ClubsDatei without a dialog (file group new or opened, page "Clubs").
void ClAutoOeffnen();
void ClSpeichernUnter();
void ClSchliessen();
void ClIndexAnlegen();
void ClIndexLoeschen();
// Restricts Cl to one club abbreviation (case-insensitive); an empty one only unfilters.
void FilterClub(const QString &club);
void ClExport();
// The full name of the club with this abbreviation and federation number; "" when the
// database is closed or has no such club. Abbreviation and number compare in capitals without
// the blanks around them, however they were typed ("wsv köln" finds "WSV KÖLN").
QString ClubNameSuchen(const QString &club, const QString &dsvNr);
// The same look-up, telling also whether the abbreviation was found at all. The records of one
// club follow one another in the database's order.
struct TClubTreffer {
    bool ClubDa = false;   // some record has the abbreviation
    bool NummerDa = false; // one of them has the number too
    QString ClubName;      // that record's name
};
TClubTreffer ClubNachschlagen(const QString &club, const QString &dsvNr);

// Boat-type database.
void BoNeu();
void BoOeffnen();
void BoAutoOeffnen();
void BoSpeichernUnter();
void BoSchliessen();
void BoIndexAnlegen();
void BoIndexLoeschen();
void FilterBoot(const QString &boot);
void BoExport();

// A master file that may not be written (a read-only folder or share, a write-protected file)
// is opened for reading only. Before a change of a view on it: for such a file a box names it
// with the system's reason and false comes back; the Pruefen form aborts the change silently
// instead (the tables' before-edit, before-insert and before-delete rules).
bool StammAenderungErlaubt(StammArt art, const Table &t);
void StammAenderungPruefen(StammArt art, const Table &t);

// The sample club and boat-type databases of the program ("Clubs-4_2014.db", "Boote-4_2014.db"
// in the sample-data folder) copied into the ini folder, where a prepared ini folder's default
// settings point; an existing file there is never replaced.
void BeispielDatenbankenKopieren();
// Byte copy of quelle to ziel through a temporary file beside ziel: ziel is replaced only once
// the copy is complete, so a failed copy leaves it as it was (raises on failure).
void SicherKopieren(const QString &quelle, const QString &ziel);

} // namespace tmk
