// The main window's actions, menus and tool buttons as the work form, its pages and the dialogs
// use them: the pages enable and disable the main window's commands (the updaters of
// AktionenSetzen.h, the area locks, the grid modes) without knowing the window. The main window
// (app/Hauptfenster) is built on this struct, creates every member, and registers itself in
// Hauptaktionen while it exists; MainForm->ActFileSave and Hauptaktionen->ActFileSave are the
// same action.
#pragma once
#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace tmk {

struct THauptaktionen {
    // Actions of the category "File".
    QAction *ActFileNew = nullptr, *ActFileOpen = nullptr, *ActFileClose = nullptr, *ActFileSave = nullptr,
            *ActFileSaveAs = nullptr, *ActImportCSVFile = nullptr, *ActExportCSVFile = nullptr,
            *ActFilePrint = nullptr, *ActMeldeImport = nullptr, *ActEntryportImport = nullptr;
    // "Bearbeiten".
    QAction *ActKlBemerk = nullptr, *ActSegSearch = nullptr, *ActSegEdit = nullptr, *ActSegSingleSel = nullptr,
            *ActSegMultiSel = nullptr, *ActMultSegDelete = nullptr, *ActAllSegDelete = nullptr,
            *ActSegQuittung = nullptr, *ActErgListe = nullptr, *ActErgZE = nullptr, *ActErgLeDelete = nullptr,
            *ActErgAllDelete = nullptr, *ActErgZtVersatz = nullptr;
    // "Stamm".
    QAction *ActStaNew = nullptr, *ActStaOpen = nullptr, *ActStaSaveAs = nullptr, *ActStaDateiDelete = nullptr,
            *ActStaEdit = nullptr, *ActStaMultiSelect = nullptr, *ActMultStDelete = nullptr, *ActStaExport = nullptr,
            *ActStaAddCol = nullptr, *ActStaColSave = nullptr, *ActStaColRestore = nullptr, *ActSeToStamm = nullptr,
            *ActStammToSe = nullptr, *ActStaSeAddCol = nullptr, *ActStaSeColSave = nullptr,
            *ActStaSeColRestore = nullptr, *Action1 = nullptr;
    // "Club" and "Boot".
    QAction *ActClNew = nullptr, *ActClOpen = nullptr, *ActClSaveAs = nullptr, *ActClExport = nullptr,
            *ActClEdit = nullptr, *ActClMultiSelect = nullptr, *ActClMultDelete = nullptr, *ActClHilfe = nullptr,
            *ActBoNew = nullptr, *ActBoOpen = nullptr, *ActBoSaveAs = nullptr, *ActBoExport = nullptr,
            *ActBoEdit = nullptr, *ActBoMultiSelect = nullptr, *ActBoMultDelete = nullptr, *ActBoHilfe = nullptr;

    // Menus and the menu items that are no actions.
    QMenu *MenuDatei = nullptr, *MenuBearbeiten = nullptr, *MenuStamm = nullptr, *MenuClubs = nullptr,
          *MenuBoote = nullptr, *MenuOptionen = nullptr, *MenuHilfe = nullptr;
    QMenu *MnStammdateiVerwaltung = nullptr, *MnStammdatenpflege = nullptr, *MnStammdatenGitter = nullptr,
          *MnSeglerdatenGitter = nullptr;
    QAction *DateiBackup = nullptr, *DateiDelete = nullptr, *MnUserPath = nullptr, *MeldeDatenIniDatei = nullptr,
            *KaenguruhStart = nullptr, *DateiSetPrinter = nullptr, *AnwendungBeenden = nullptr,
            *MnVeranstalter = nullptr, *MnDaten = nullptr, *MnListenDruck = nullptr, *MnHTML_Datei = nullptr,
            *HilfeThemen = nullptr, *HilfeInfo = nullptr;

    // The tool bar's buttons.
    QToolButton *TBtnNew = nullptr, *TBtnOpen = nullptr, *TBtnSave = nullptr, *TBtnPrint = nullptr,
                *TBtnOption = nullptr, *TBtnHelp = nullptr, *TBtnDateiKonvert = nullptr;

    // The file actions that need an open file group and the options, on or off together.
    void GruppenAktionenSetzen(bool offen);
};

// The main window's, while it exists; nullptr before and after.
extern THauptaktionen *Hauptaktionen;

} // namespace tmk
