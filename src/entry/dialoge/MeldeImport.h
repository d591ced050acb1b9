// The form TMeldeImp ("Meldedaten aus CSV-Datei importieren . . ."), created once at start-up and
// reached through MeldeImp: the field order of the column map, the import's two choices and
// "Weiter", which runs the import (store/MeldeImportAblauf.h).
//
// Two presentations, chosen by the import actions (Darstellung): the general import, whose map
// the user edits ("Ini-Datei"), with the UTF-8 choice; and the entry service's export, whose map
// is fixed, without it.
#pragma once
#include "platform/ui/TabbedListBox.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>

namespace tmk {

class TMeldeImp : public QDialog {
    Q_OBJECT
public:
    explicit TMeldeImp(QWidget *parent = nullptr);

    QLabel *RzMemo1 = nullptr;      // general mode: compare the order, correct the map
    QLabel *RzMemo2 = nullptr;      // service mode: the export's order, not to be changed
    QLabel *LaFeldKopf = nullptr;   // " Feldfolge    Feldname"
    TabbedListBox *lbMeldeImp = nullptr; // TAB, column in two digits, TAB, label; sorted
    QFrame *PaMeldeImpUnten = nullptr;
    QCheckBox *cbUTF8 = nullptr;    // the CSV file is UTF-8 (general mode only)
    QCheckBox *cbPlausiMeldeImp = nullptr;
    QPushButton *BtnMeldeImport = nullptr; // "Weiter"
    QPushButton *BtnMeldeImpCancel = nullptr;
    QPushButton *BtnMeldeIni = nullptr;

    // Lays the dialog out for the general import (false) or the entry service's (true).
    void Darstellung(bool entryport);
    // "Weiter": the import; the dialog closes when it ends, and tells how it went.
    void BtnMeldeImportClick();
};

extern TMeldeImp *MeldeImp;

// Lists the fields of the mode's column map and shows the import dialog modally; the actions
// have set EntryportImport and made sure that the map exists.
void MeldeImpStarten();

// cbUTF8 takes the stored choice (program ini, [Daten] "UTF8CSV"); EinstellungenSchreiben
// stores it at the end.
void UTF8CSVLesen();

// Opens "MeldeDaten.ini" in the desktop's text editor (made first when it is missing); the import
// dialog closes first.
void MeldeIniOeffnen();

// Starts the text editor with the file as its one argument, without a shell and without
// waiting; false when none could be started. Tests replace it.
extern std::function<bool(const QString &datei)> TextEditorStarten;

} // namespace tmk
