// The settings of the program's file dialogs: title, filter, the folder they open in and the name
// last chosen, kept between uses and, for the folders, in the program ini ([Verzeichnis]).
//
// They are data, not windows: the file-group and master-data routines of this layer show them
// through the dialogs facade (Dlg().OpenFile ...), and the main window knows them under their
// own names (MainForm->OpenDialog1 is Dateidialoge().OpenDialog1).
#pragma once
#include "platform/text/IniFile.h"
#include "platform/ui/Dialogs.h"

#include <QString>

namespace tmk {

struct TDateidialoge {
    // Titles, filters and default extensions; no folder and no name yet.
    TDateidialoge();

    // The file group.
    FileDialogSetup OpenDialog1, SaveDialog1, LoeschenDialog, BackupOpenDialog, BackupSaveDialog;
    // Master data, entry import, regatta CSV, list files and graphics.
    FileDialogSetup OpenDlgStFile, SaveDlgStFile, DeleteDlgStFile, ExportDlgStFile, OpenDlgClub, SaveDlgClub,
        OpenDlgBoot, SaveDlgBoot, OpenDlgMeldeDaten, OpenDlgCSVDatei, SaveDlgCSVDatei, SaveDlgTextDatei,
        SaveDlgHtmlDatei, OpenDlgGrafik, OpenDlgFooter;
    // The PDF files of the print page.
    FileDialogSetup SaveDlgPdfDatei;
    // The folder the ini-folder choice last showed.
    QString BrowserDialogOrdner;
};

// The one set of the program (blank again with GlobalsInitialisieren and a new main window).
TDateidialoge &Dateidialoge();

// [Verzeichnis] of the program ini: the folders of the dialogs that keep one, and the club and
// boat-type databases last used (ClubsDatei, BooteDatei), whose folders the club and boat-type
// dialogs open in.
void DialogOrdnerLesen(const IniFile &ini);
void DialogOrdnerSchreiben(IniFile &ini);

} // namespace tmk
