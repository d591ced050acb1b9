// The CSV entry import: its column map and the run of an import.
//
// A column map ("MeldeDaten.ini", or "MeldeDatenEntryport.ini" for the entry service's export)
// names for each field label the CSV column that holds it. The import reads a ";"-separated file,
// one boat per line, and writes each line as a boat (store/MeldeSatz.h).
//
// Each line is split once into its columns; each mapped label takes the column its number names,
// whatever the other labels' numbers are (a number used twice: the label sorting first gets the
// column, the other none; 0, a number past the line's end or past 99: no value).
//
// No widget here: the import dialog hands its choices down in TMeldeImportEingaben and shows
// what TMeldeImportErgebnis tells (the protocol lines, the count, a failure).
#pragma once
#include <QString>
#include <QStringList>

#include <exception>

namespace tmk {

// The 54 entry fields: label "=" field name and the largest width taken from a file.
QStringList MeldeFeldListe();
// Writes the default "MeldeDaten.ini" (the section "Hinweis" with its three lines, then every
// label without a column number) into the ini folder.
void MeldeIniAnlegen();
// The full name of "MeldeDaten.ini" in the ini folder; a missing one is made first, with a message.
QString MeldeIniSicherstellen();
// The column map of the mode (EntryportImport) in the ini folder.
QString MeldeIniDatei();
// A first start or a prepared ini folder: the entry service's column map that lies beside the
// sample databases becomes the map in the ini folder and its backup "MeldeDatenEntryportBU.ini"
// (from which the service's import restores a missing map), each only where it is missing.
void EntryportKarteEinrichten();
// The mapped fields of a column map as the import dialog lists them: TAB, the column number (a
// one-character number with "0" in front), TAB, the label; sorted as text, that is by column.
QStringList MeldeSpaltenLesen(const QString &iniDatei);

// What the import dialog hands down.
struct TMeldeImportEingaben {
    QStringList Spalten; // the items the dialog lists (MeldeSpaltenLesen), in their order
    bool Utf8 = false;   // "CSV-Datei im UTF8-Format" (no effect in the entry service's mode)
    bool Plausi = true;  // "Plausibilitätsprüfung beim Import "
};

// What the import did.
struct TMeldeImportErgebnis {
    int Zeilen = 0;           // data lines counted
    int Boote = 0;            // boats written (a line without a free key is skipped)
    QStringList Protokoll;    // the protocol lines, in the order written
    bool Uebersprungen = false; // a line was skipped
    bool KeinFeld = false;      // the map gives no field a column: nothing was asked or read
    std::exception_ptr Fehler; // the failure that ended the import (its box was shown already)
};

// The import: asks for the file, reads it and writes every data line as a boat; a map that gives
// no field a column is refused with its box before the file is asked for. The failure box
// (801 with its hint, else the numbered report) is shown here; the failure itself is handed back
// for the default handler. The sailor views get their order and filter back in every case.
TMeldeImportErgebnis MeldeDatenImportieren(const TMeldeImportEingaben &eingaben);

} // namespace tmk
