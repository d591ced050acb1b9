/*
 * Turns the main window's actions and menu items into running commands. AktionenVerbinden does the
 * wiring: it connects the actions to free functions or small lambdas and then ties the work form's
 * buttons to the same actions, so that a button and its menu entry end in the same code. Commands
 * on the regatta's file group pass through a wrapper that first settles a pending group rescoring.
 * The command bodies kept here check that the data they need is there, post open edits, set the
 * shared mode flags and hand over to the store and entry modules. They reach the forms through
 * globals such as MainForm and FormA.
 */
#include "app/Aktionen.h"

#include "app/Hauptfenster.h"
#include "app/ProgrammInfo.h"
#include "entry/dialoge/IniOrdnerDialog.h"
#include "entry/dialoge/MeldeImport.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/drucken/KaenguruhStartDialog.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/Startzeiten.h"
#include "entry/ergebnisse/ZielSuche.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/formular/AktionenSetzen.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/GitterModi.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/segler/Quittungen.h"
#include "entry/stamm/Spaltendialoge.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Guard.h"
#include "scoring/Nachwertung.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/MeldeImportAblauf.h"
#include "store/RegattaCSV.h"
#include "store/StammTransfer.h"
#include "store/Stammdaten.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tmk {

namespace {

// A provisional group assignment is undone before every file command.
void ErstNachwerten()
{
    // With the flag down this does nothing, so a command can be wrapped without asking whether a
    // rescoring is due.
    if (GrupNachwertungFaellig)
        GruppenWfNachwerten();
}

// The stored function is called from a lambda without parameters, so a command need not accept the
// checked flag that triggered carries. MainForm is the receiver and must be set before the first
// call.
void Verbinde(QAction *a, std::function<void()> f)
{
    Connect(a, &QAction::triggered, MainForm, [f = std::move(f)] { f(); });
}

} // namespace

// ---------------------------------------------------------------- commands

void SpeichernAusfuehren()
{
    // Without a base path there is no group to write, so neither the posting nor the save runs.
    if (DateiBasis.isEmpty())
        return;
    // Open edits are posted first, so that the record still being worked on goes into the saved
    // files as well.
    AllePosten();
    // Only the last part of the path counts, and upper and lower case matter: a base ending in
    // /Unbenannt goes to save-as, one ending in /Unbenannt2 is saved in place.
    if (QFileInfo(DateiBasis).fileName() == QLatin1String("Unbenannt"))
        DateigruppeSpeichernUnter();
    else
        DateigruppeSpeichern();
}

// Takes the save-as way whatever the group is called now, where SpeichernAusfuehren does so only
// for the placeholder name.
void SpeichernUnterAusfuehren()
{
    if (DateiBasis.isEmpty())
        return;
    AllePosten();
    DateigruppeSpeichernUnter();
}

// Opens the print page of the work form in a fresh state. The edit fields are emptied and
// SpinEdDrKop goes back to 1 before DruckSeiteEinrichten runs, so entries from an earlier visit do
// not carry over into the new set-up.
void DruckenAusfuehren()
{
    AllePosten();
    TFormA &f = *FormA;
    f.PageControl1->SetActivePage(f.TSheetDrucken);
    f.EdDrKlNr->clear();
    f.EdDrKlName->clear();
    f.SpinEdDrKop->SetValue(1);
    BereichSperren(31);
    DruckSeiteEinrichten();
}

// Starts the ordinary import of registrations. EntryportImport is shared with
// EntryportImportAusfuehren, which sets it, so it has to be cleared here; otherwise an ordinary
// import after an Entryport one would still count as Entryport.
void MeldeImportAusfuehren()
{
    EntryportImport = false;
    MeldeIniSicherstellen();
    MeldeImp->Darstellung(false);
    // The stored UTF-8 choice is read at the first import of a run; the end of the run stores it.
    if (UTF8CSVNochLesen) {
        // The flag goes down before the read, so later imports keep the choice held in memory
        // instead of fetching the stored one again over a change made in between.
        UTF8CSVNochLesen = false;
        UTF8CSVLesen();
    }
    MeldeImpStarten();
}

// Counterpart of MeldeImportAusfuehren with an ini file of fixed name. The file is looked for in
// IniOrdner and, when it is missing, copied from the back-up kept beside it, so that it is in
// place before the import starts.
void EntryportImportAusfuehren()
{
    QString ini = IniOrdner + QStringLiteral("MeldeDatenEntryport.ini");
    if (!QFileInfo::exists(ini)) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Die Ini-Datei zum Entryport-Import der Meldedaten\n\n\"") + ini +
                             QStringLiteral("\"\n\nwurde nicht gefunden.\nEs wird deshalb eine Ini-Datei mit gleichem "
                                            "Inhalt aus einem Back-Up erstellt."),
                         MsgButtons::Ok);
        QString bu = IniOrdner + QStringLiteral("MeldeDatenEntryportBU.ini");
        if (QFileInfo::exists(bu))
            DateiKopierenMitDatum(bu, ini);
        else
            Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Die Back-Up-Datei\n\n\"") + bu + QStringLiteral("\"\n\nwurde auch nicht gefunden!"),
                             MsgButtons::Ok);
    }
    // The flag is not taken back here; MeldeImportAusfuehren clears it at its own start.
    EntryportImport = true;
    MeldeImp->Darstellung(true); // the service's export is read as it stands
    MeldeImpStarten();
}

// Switches the entry of results between the order of the sailor list (false) and the order of
// finishing (true). Nothing happens while the Seg table is closed. Both branches set
// ZieleinlaufModus before the closing sort, so the sort already runs under the new mode.
void ErgebnisReihenfolge(bool zieleinlauf)
{
    if (!DataModule2->Seg.Active())
        return;
    // The edit in progress is posted while its record is still the current one; the filter and
    // sort changes below may move to another.
    SegPosten();
    if (!zieleinlauf) {
        // The selection window is a global that may be null, so both branches test it, while the
        // mode itself is switched either way.
        if (SeglerWahlZE)
            SeglerWahlZE->hide();
        ZieleinlaufModus = false;
    } else {
        // A sorting by some column would hide the order of finishing, so the present one is
        // dropped and sorting by a click on the header is turned off.
        FormA->cxGridE->ClearSorting();
        FormA->cxGridE->SetHeaderSorting(false);
        FilterSegZECount(4000, 4000);
        if (SeglerWahlZE)
            SeglerWahlZE->show();
        ZieleinlaufModus = true;
    }
    BereichFreigeben(11);
    ErgEingabeSortieren();
}

// Hands the help file to whatever viewer the desktop has for it. When the file is not there, the
// warning names both the path that was tried and the running executable, so the user can see where
// the file belongs.
void HilfeZeigen()
{
    QString datei = ProgrammOrdner + QStringLiteral("TK47bHilfe.chm");
    if (QFileInfo::exists(datei)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
        return;
    }
    QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    Dlg().MessageBox(MsgKind::Warning,
                     QStringLiteral("Die Online-Hilfe für Tidemark \n\"") + datei +
                         QStringLiteral("\nwurde nicht gefunden!\nDies Programm wird im gleichen Verzeichnis wie ") + exe +
                         QStringLiteral(" erwartet."),
                     MsgButtons::Ok);
}

// Does nothing while the dialog does not exist. The page is chosen before exec, because exec
// returns only once the dialog is closed.
void OptionenZeigen(int seite)
{
    if (!Option)
        return;
    Option->ZeigeSeite(seite);
    Option->exec();
}

// FilterIndex counts from 1, so a switch to the second type gives xlsx. An index outside 1 to 3
// leaves the extension as it was. The name is cleared in every case, since a name such as
// Liste.txt would otherwise keep its old ending after the switch.
void ExportDlgStFileTypeChange()
{
    FileDialogSetup &d = MainForm->ExportDlgStFile;
    d.FileName.clear();
    switch (d.FilterIndex) {
    case 1: d.DefaultExt = QStringLiteral("txt"); break;
    case 2: d.DefaultExt = QStringLiteral("xlsx"); break;
    case 3: d.DefaultExt = QStringLiteral("htm"); break;
    default: break;
    }
}

// MainForm and FormA are dereferenced at once, and several lambdas keep a reference to the form,
// so both must exist now and outlive the connections. Call it once only: a second call would
// connect the commands again.
void AktionenVerbinden()
{
    TMainForm &m = *MainForm;
    TFormA &f = *FormA;
    // Wraps a command so that the rescoring check is made at each trigger, not now while wiring.
    // With a rescoring due, Ctrl+S runs GruppenWfNachwerten first and SpeichernAusfuehren after
    // it, so the files receive the settled results.
    auto datei = [](std::function<void()> g) {
        return [g] {
            ErstNachwerten();
            g();
        };
    };
    Verbinde(m.ActFileNew, datei(DateigruppeNeu));
    Verbinde(m.ActFileOpen, datei(DateigruppeOeffnen));
    Verbinde(m.ActFileClose, datei(DateigruppeSchliessen));
    Verbinde(m.ActFileSave, datei(SpeichernAusfuehren));
    Verbinde(m.ActFileSaveAs, datei(SpeichernUnterAusfuehren));
    // Whether a regatta is open is asked when the command runs, after the rescoring check; with
    // the table closed neither CSV command does anything.
    Verbinde(m.ActImportCSVFile, datei([] {
                 if (DataModule2->Regatta.Active())
                     RegattaCSVImport();
             }));
    Verbinde(m.ActExportCSVFile, datei([] {
                 if (DataModule2->Regatta.Active())
                     RegattaCSVExport();
             }));
    Verbinde(m.ActFilePrint, datei(DruckenAusfuehren));
    // Both registration imports are connected directly and so run without the rescoring check.
    Verbinde(m.ActMeldeImport, MeldeImportAusfuehren);
    Verbinde(m.ActEntryportImport, EntryportImportAusfuehren);

    // The panel and its label are enabled before the panel is shown, as a disabled panel would
    // appear but take no input.
    Verbinde(m.ActKlBemerk, [&f] {
        f.PaRgBemerk->setEnabled(true);
        f.LaRgBemerk->setEnabled(true);
        f.PaRgBemerk->show();
    });
    Verbinde(m.ActSegSearch, SeglerSuchModus);
    Verbinde(m.ActSegEdit, SeglerEditModus);
    Verbinde(m.ActSegSingleSel, SeglerEinzelModus);
    Verbinde(m.ActSegMultiSel, SeglerMehrfachModus);
    Verbinde(m.ActMultSegDelete, SeglerMarkierteLoeschen);
    Verbinde(m.ActAllSegDelete, SeglerKlasseLoeschen);
    Verbinde(m.ActSegQuittung, QuittungenDrucken);
    // One function serves both orders; the lambdas fix its argument, as Verbinde takes only
    // functions without parameters.
    Verbinde(m.ActErgListe, [] { ErgebnisReihenfolge(false); });
    Verbinde(m.ActErgZE, [] { ErgebnisReihenfolge(true); });
    Verbinde(m.ActErgLeDelete, ErgZeileLoeschen);
    Verbinde(m.ActErgAllDelete, WfErgebnisseLoeschen);
    Verbinde(m.ActErgZtVersatz, StartZeitDialogZeigen);

    Verbinde(m.ActStaNew, StaNeu);
    Verbinde(m.ActStaOpen, StaOeffnen);
    Verbinde(m.ActStaSaveAs, StaSpeichernUnter);
    Verbinde(m.ActStaDateiDelete, StaDateiLoeschen);
    Verbinde(m.ActStaEdit, StammEditModus);
    Verbinde(m.ActStaMultiSelect, StammMehrfachModus);
    Verbinde(m.ActMultStDelete, StammMarkierteLoeschen);
    Verbinde(m.ActStaExport, StaExport);
    // This is a callback field, not a signal: the assignment replaces an earlier handler instead
    // of adding a second one.
    m.ExportDlgStFile.OnTypeChange = [] { ExportDlgStFileTypeChange(); };
    Verbinde(m.ActStaAddCol, StammSpaltenDialog);
    // Both grids keep their layouts in GridView.ini, told apart by StammTemp and StaSeTemp. Saving
    // and restoring must name the same key, or a restore would not find what was saved.
    Verbinde(m.ActStaColSave, [&f] { StoreGridLayout(*f.cxGridStamm, IniOrdner + "GridView.ini", "StammTemp"); });
    Verbinde(m.ActStaColRestore, [&f] { RestoreGridLayout(*f.cxGridStamm, IniOrdner + "GridView.ini", "StammTemp"); });
    Verbinde(m.ActSeToStamm, MarkierteInStamm);
    Verbinde(m.ActStammToSe, MarkierteInSegler);
    Verbinde(m.ActStaSeAddCol, StaSeSpaltenDialog);
    Verbinde(m.ActStaSeColSave, [&f] { StoreGridLayout(*f.cxGridStaSe, IniOrdner + "GridView.ini", "StaSeTemp"); });
    Verbinde(m.ActStaSeColRestore,
             [&f] { RestoreGridLayout(*f.cxGridStaSe, IniOrdner + "GridView.ini", "StaSeTemp"); });

    Verbinde(m.ActClNew, ClNeu);
    Verbinde(m.ActClOpen, ClOeffnen);
    Verbinde(m.ActClSaveAs, ClSpeichernUnter);
    Verbinde(m.ActClExport, ClExport);
    Verbinde(m.ActClEdit, ClubEditModus);
    Verbinde(m.ActClMultiSelect, ClubMehrfachModus);
    Verbinde(m.ActClMultDelete, ClubsMarkierteLoeschen);
    Verbinde(m.ActClHilfe, [] { Dlg().MessageBox(MsgKind::Information, QStringLiteral("Act_Club-Hilfe"), MsgButtons::Ok); });
    Verbinde(m.ActBoNew, BoNeu);
    Verbinde(m.ActBoOpen, BoOeffnen);
    Verbinde(m.ActBoSaveAs, BoSpeichernUnter);
    Verbinde(m.ActBoExport, BoExport);
    Verbinde(m.ActBoEdit, BootEditModus);
    Verbinde(m.ActBoMultiSelect, BootMehrfachModus);
    Verbinde(m.ActBoMultDelete, BooteMarkierteLoeschen);
    Verbinde(m.ActBoHilfe, [] { Dlg().MessageBox(MsgKind::Information, QStringLiteral("Act_Boot-Hilfe"), MsgButtons::Ok); });

    Verbinde(m.DateiBackup, DateigruppeBackup);
    Verbinde(m.DateiDelete, DateigruppeLoeschen);
    Verbinde(m.MnUserPath, [] {
        if (UserPath)
            UserPath->exec();
    });
    Verbinde(m.MeldeDatenIniDatei, MeldeIniOeffnen);
    Verbinde(m.KaenguruhStart, KaenguruhDialogZeigen);
    Verbinde(m.DateiSetPrinter, [] { Dlg().PrinterSetup(); });
    Verbinde(m.MnVeranstalter, [] { OptionenZeigen(0); });
    Verbinde(m.MnDaten, [] { OptionenZeigen(1); });
    Verbinde(m.MnListenDruck, [] { OptionenZeigen(2); });
    Verbinde(m.MnHTML_Datei, [] { OptionenZeigen(3); });
    // The tool button stands for no particular page and passes -1, where the four menu items each
    // name theirs.
    Connect(m.TBtnOption, &QToolButton::clicked, &m, [] { OptionenZeigen(-1); });
    Verbinde(m.HilfeThemen, HilfeZeigen);
    Connect(m.TBtnHelp, &QToolButton::clicked, &m, [] { HilfeZeigen(); });
    // The pointer is read at each click, so the item does nothing as long as no dialog has been
    // created.
    Verbinde(m.HilfeInfo, [] {
        if (AboutBox)
            AboutBox->exec();
    });

    // The work form's tool buttons are bound to the same actions.
    auto binde = [](QToolButton *b, QAction *a) { b->setDefaultAction(a); };
    // setDefaultAction makes a button take text, tips and enabled state from its action and follow
    // later changes, so these buttons need no updating of their own.
    binde(f.TBtnRgBemerk, m.ActKlBemerk);
    binde(f.TBtnSeMultiDelete, m.ActMultSegDelete);
    binde(f.TBtnSegAlleDelete, m.ActAllSegDelete);
    binde(f.TBtnSegQuittung, m.ActSegQuittung);
    binde(f.TBtnErgLeDelete, m.ActErgLeDelete);
    binde(f.TBtnErgAlleDelete, m.ActErgAllDelete);
    binde(f.TBtnErgZtVersatz, m.ActErgZtVersatz);
    using Knopf = std::pair<QToolButton *, QAction *>;
    for (auto [b, a] : std::initializer_list<Knopf>{{f.TBtnStaNew, m.ActStaNew}, {f.TBtnStaOpen, m.ActStaOpen},
                        {f.TBtnStaSaveAs, m.ActStaSaveAs}, {f.TBtnStaDelete, m.ActStaDateiDelete},
                        {f.TBtnStaExport, m.ActStaExport}, {f.TBtnStaDelRec, m.ActMultStDelete},
                        {f.TBtnSeToStamm, m.ActSeToStamm}, {f.TBtnStammToSe, m.ActStammToSe},
                        {f.TBtnClNew, m.ActClNew}, {f.TBtnClOpen, m.ActClOpen}, {f.TBtnClSave, m.ActClSaveAs},
                        {f.TBtnClubsExport, m.ActClExport}, {f.TBtnClDelRec, m.ActClMultDelete},
                        {f.TBtnBoNew, m.ActBoNew}, {f.TBtnBoOpen, m.ActBoOpen}, {f.TBtnBoSave, m.ActBoSaveAs},
                        {f.TBtnBoExport, m.ActBoExport}, {f.TBtnBoDelRec, m.ActBoMultDelete}})
        binde(b, a);
    // Mode buttons run their action on a click; set down by code they run nothing.
    auto modus = [](ToolButton *b, QAction *a) {
        // The ampersand only marks the access key in a menu and is taken out for the button:
        // "S&uchen im Datengitter" becomes "Suchen im Datengitter".
        b->setText(a->text().remove(QLatin1Char('&')));
        b->setToolTip(a->toolTip());
        b->setStatusTip(a->statusTip());
        b->OnClick = [a] { a->trigger(); };
        // Of later changes only the enabled state is passed on; text and tips stay as copied
        // above. The button is the context object, so the connection ends with it.
        QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    };
    modus(f.TBtnSeSearch, m.ActSegSearch);
    modus(f.TBtnSeEdit, m.ActSegEdit);
    modus(f.TBtnSeSingleSelect, m.ActSegSingleSel);
    modus(f.TBtnSeMultiSelect, m.ActSegMultiSel);
    modus(f.TBtnErgSegListe, m.ActErgListe);
    modus(f.TBtnErgZE, m.ActErgZE);
    modus(f.TBtnStaEdit, m.ActStaEdit);
    modus(f.TBtnStaMultSel, m.ActStaMultiSelect);
    modus(f.TBtnClEdit, m.ActClEdit);
    modus(f.TBtnClMultSel, m.ActClMultiSelect);
    modus(f.TBtnBoEdit, m.ActBoEdit);
    modus(f.TBtnBoMultSel, m.ActBoMultiSelect);
    GitterModiVerbinden();
}

} // namespace tmk
