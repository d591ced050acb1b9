// The file group's life cycle: new, open, save, save as, close, copy (backup) and delete.
//
// A regatta is saved as a file group: <base>.R47, .K47, .S47, .E47, .W47 and optionally .C47,
// each a byte copy of one table file. The user never works on the saved files: opening copies
// them to working files <base>R.db ... <base>C.db beside them, saving copies the working files
// back, closing deletes the working files.
//
// Saving is failure-safe: the new saved files are written under temporary names first and put
// in place only when every copy succeeded, with the old files kept aside until then, so the
// saved group on disk is always either the old one or the new one, never a mix.
#pragma once
#include <QString>
#include <QStringList>

namespace tmk {

void DateigruppeNeu();
void DateigruppeOeffnen();
void DateigruppeSpeichern();
void DateigruppeSpeichernUnter();
void AllePosten();
// Closes the open file group, asking to save unsaved data first. The group stays open when the
// user cancels; callers test whether Klassen is still active.
void DateigruppeSchliessen();
bool DateigruppeVollstaendig();
void TabellenOeffnen();
void TabellenSchliessen();
void DateigruppeLoeschen();
void DateigruppeBackup();
void RegattaVariablenInit();
void WertungZuruecksetzen();
void OberflaecheNachOeffnen();

// Byte copy of a file (raises on failure); copying a file onto itself changes nothing.
void DateiKopieren(const QString &quelle, const QString &ziel);
// The same, then the target gets the source's modification date.
void DateiKopierenMitDatum(const QString &quelle, const QString &ziel);
// The target gets the source's modification date (where the system lets it).
void DatumUebernehmen(const QString &quelle, const QString &ziel);

// The folder name with a trailing separator.
QString MitTrenner(QString ordner);
// The folder part of a file name, with its separator; "" when the name has none.
QString OrdnerTeil(const QString &datei);

// Whether two names denote the same file: by identity when both exist, else by their full
// paths compared without regard to case.
bool GleicheDatei(const QString &a, const QString &b);
// The file of a group with this extension (".K47"): base + ext, or a file beside it whose
// extension differs only in letter case; base + ext when none exists.
QString GruppenDatei(const QString &basis, const QString &ext);

// State of the life cycle (module globals).
extern bool GruppeUnbenannt;
extern bool SpeichernUnterLaeuft;
extern bool SchliessenErlaubt;
extern bool SchliessenAbgebrochen;
extern bool CrewWarLeer;

} // namespace tmk
