// The main window's commands and the updaters of its actions and menus.
#include "app/Aktionen.h"
#include "entry/formular/AktionenSetzen.h"
#include "app/Hauptfenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "entry/dialoge/MeldeImport.h"
#include "store/MeldeImportAblauf.h"
#include "store/Globals.h"
#include "support/ProgramFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include "app/ProgrammInfo.h"

using namespace tmk;

namespace {

// The commands run through their actions, as a user would start them. What a command will show (a
// box, a file name, the import dialog) has to be arranged before trigger(), because it is answered
// while the command is still running.
class Commands : public tmtest::ProgramTest {
protected:
    // Gives the object names in menu order and skips hidden items and separators, so a comparison
    // with a list fails on an extra, a missing or a misplaced item.
    static QStringList SichtbareBearbeiten()
    {
        QStringList l;
        for (QAction *a : MainForm->MenuBearbeiten->actions())
            if (a->isVisible() && !a->isSeparator())
                l << a->objectName();
        return l;
    }
    // The import dialog that the next import action shows is closed with "Abbrechen".
    static void ImportDialogAbbrechen()
    {
        // Only registers the answer, so it must be called before each import that is triggered.
        // The check inside makes sure that the dialog being closed really is the import dialog.
        BeimDialog([](QWidget *m) {
            EXPECT_EQ(m, MeldeImp);
            QTest::mouseClick(MeldeImp->BtnMeldeImpCancel, Qt::LeftButton);
        });
    }
};

} // namespace

TEST_F(Commands, TheEditMenuShowsTheItemsOfTheActivePageOnly)
{
    // The filter runs before there is a group, so a page tag alone must not switch the menu on.
    BearbeitenMenueFiltern(1);
    EXPECT_FALSE(MainForm->MenuBearbeiten->isEnabled()) << "no group open: left as it is";
    DateigruppeNeu();
    struct Case {
        int tag;
        QStringList items;
    } cases[] = {{1, {"ActKlBemerk"}},
                 {2, {"ActSegSearch", "ActSegEdit", "ActSegSingleSel", "ActSegMultiSel", "ActMultSegDelete",
                      "ActAllSegDelete", "ActSegQuittung"}},
                 {3, {"ActErgListe", "ActErgZE", "ActErgLeDelete", "ActErgAllDelete", "ActErgZtVersatz"}}};
    // The three tags run one after another on the same menu, which also proves that items of the
    // page before are hidden again: after tag 1, the list for tag 2 must not hold ActKlBemerk.
    for (const Case &c : cases) {
        BearbeitenMenueFiltern(c.tag);
        EXPECT_TRUE(MainForm->MenuBearbeiten->isEnabled());
        EXPECT_EQ(SichtbareBearbeiten(), c.items) << c.tag;
    }
    // The group is still open here, so it is the tag 0 that turns the menu off.
    BearbeitenMenueFiltern(0);
    EXPECT_FALSE(MainForm->MenuBearbeiten->isEnabled());
}

TEST_F(Commands, AnEmptySailorsTableAllowsOnlySingleSelection)
{
    DateigruppeNeu();
    FormA->PageControl1->SetActivePage(FormA->TSheetSegler);
    // Multiple selection is pressed first, so that finding the single selection down afterwards
    // proves that the updater changed the mode for the empty table.
    FormA->TBtnSeMultiSelect->SetDown(true);
    SeglerAktionenSetzen();
    EXPECT_TRUE(FormA->TBtnSeSingleSelect->Down());
    EXPECT_TRUE(MainForm->ActSegSingleSel->isEnabled());
    for (QAction *a : {MainForm->ActSegSearch, MainForm->ActSegMultiSel, MainForm->ActMultSegDelete,
                       MainForm->ActAllSegDelete, MainForm->ActSegQuittung})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Insert has to stay on the navigator, or an empty table could not get its first boat there.
    EXPECT_TRUE(FormA->DBNavigatSe->VisibleButtons().testFlag(NavButton::Insert));
    // With a boat the actions follow the mode.
    Table &s = DataModule2->Segler;
    s.SetFiltered(false);
    s.Append();
    s.FieldByName("SNr").SetAsString("7");
    s.Post();
    // A filled table alone is not enough for deleting marked boats: in edit mode search is
    // enabled, but that action stays off.
    FormA->TBtnSeEdit->SetDown(true);
    SeglerAktionenSetzen();
    EXPECT_TRUE(MainForm->ActSegSearch->isEnabled());
    EXPECT_FALSE(MainForm->ActMultSegDelete->isEnabled()) << "edit mode";
    EXPECT_TRUE(MainForm->ActSegQuittung->isEnabled());
    // Takes the way through the menu action this time; the tool button must follow it, since both
    // stand for the same mode.
    MainForm->ActSegMultiSel->trigger();
    EXPECT_TRUE(FormA->TBtnSeMultiSelect->Down());
    EXPECT_FALSE(MainForm->ActMultSegDelete->isEnabled()) << "no row marked";
    // The second condition for the delete action, a marked row, is now met. The updater is called
    // again because it works out the enabled states when it runs.
    FormA->cxGridSe->SelectRow(0);
    SeglerAktionenSetzen();
    EXPECT_TRUE(MainForm->ActMultSegDelete->isEnabled()) << "a row marked";
}

TEST_F(Commands, UpdatersOnlyDisableTheirMenuOffTheirPage)
{
    DateigruppeNeu();
    // Both menus are switched on by hand, so that finding them off below is the work of the
    // updaters and not their state at the start.
    MainForm->MenuStamm->setEnabled(true);
    MainForm->MenuClubs->setEnabled(true);
    StammAktionenSetzen();
    ClubsAktionenSetzen();
    EXPECT_FALSE(MainForm->MenuStamm->isEnabled());
    EXPECT_FALSE(MainForm->MenuClubs->isEnabled());
    // Back on its own page the same updater must enable the menu again. The items inside follow
    // what is open: a master file can be opened, but with none open there is nothing to save under
    // another name.
    FormA->PageControl1->SetActivePage(FormA->TSheetStammdaten);
    StammAktionenSetzen();
    EXPECT_TRUE(MainForm->MenuStamm->isEnabled());
    EXPECT_TRUE(MainForm->ActStaOpen->isEnabled());
    EXPECT_FALSE(MainForm->ActStaSaveAs->isEnabled()) << "no master file open";
    EXPECT_FALSE(FormA->cxGridStamm->isEnabled());
    EXPECT_TRUE(FormA->cxGridStaSe->isEnabled()) << "the regatta's sailors are open";
    EXPECT_FALSE(MainForm->ActSeToStamm->isEnabled());
}

TEST_F(Commands, SaveDoesNothingWithoutAGroupAndAsksForANameForANewOne)
{
    // A disabled QAction ignores trigger(). Without this line the test would pass without the save
    // command ever running.
    MainForm->ActFileSave->setEnabled(true);
    MainForm->ActFileSave->trigger(); // no group open: nothing happens, no dialog
    EXPECT_EQ(Dlg().Shown().size(), 0);
    DateigruppeNeu();
    // Status 2 marks the new group as changed, so that there is something to save; status 0
    // further down asks whether it counts as saved.
    SpeichernStatus(2);
    Dlg().QueueFile(ProgramFolder() + "Neu.R47");
    MainForm->ActFileSave->trigger();
    // The plain save command must have shown the save-as dialog, since a new group has no name.
    // One chosen name, Neu.R47, gives the files of the whole group, so the check looks for
    // Neu.K47.
    EXPECT_EQ(Dlg().Shown().back().File.Title, "Datei-Gruppe Speichern unter...");
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + "Neu.K47"));
    EXPECT_TRUE(SpeichernStatus(0));
}

TEST_F(Commands, APendingGroupAssignmentIsUndoneBeforeAFileCommand)
{
    // The pending state is set up by hand, with no group open and no race really valued.
    GrupNachwertungFaellig = true;
    ErgEingabeAktiv = true;
    FormA->EdEWfNr->setText("  2");
    Dlg().ExpectBox("Die Wettfahrt  2  wurde in der ursprünglichen Gruppeneinteilung erneut gewertet!\r"
                    "Danach wurde die aktuelle Gruppeneinteilung wieder hergestellt!");
    MainForm->ActFileNew->trigger();
    // The undo must clear all of the pending state, or the next file command would report it
    // again. The open classes table then shows that the command went on and made its new group.
    EXPECT_EQ(FormA->EdEWfNr->text(), "");
    EXPECT_FALSE(GrupNachwertungFaellig);
    EXPECT_FALSE(ErgEingabeAktiv);
    EXPECT_TRUE(DataModule2->Klassen.Active());
}

TEST_F(Commands, PrintGoesToThePrintPageWithoutAClass)
{
    DateigruppeNeu();
    // The class 3 and the value 4 differ from what is expected below, so the empty field and the 1
    // can only come from the command.
    FormA->EdDrKlNr->setText("3");
    FormA->SpinEdDrKop->SetValue(4);
    bool changeRan = false;
    // Replaces the page handler by a flag, which would show a handler run by the page change.
    FormA->PageControl1->OnChange = [&] { changeRan = true; };
    MainForm->ActFilePrint->trigger();
    EXPECT_EQ(FormA->PageControl1->ActivePage(), FormA->TSheetDrucken);
    EXPECT_FALSE(changeRan) << "a page set by code runs no page handlers";
    EXPECT_EQ(FormA->EdDrKlNr->text(), "");
    EXPECT_EQ(FormA->SpinEdDrKop->Value(), 1);
    EXPECT_EQ(Listenart, 235) << "the group chosen at start";
}

TEST_F(Commands, AMissingHelpFileIsReported)
{
    QString datei = ProgrammOrdner + "TK47bHilfe.chm";
    Dlg().ExpectBoxContaining("Die Online-Hilfe für Tidemark \n\"" + datei + "\nwurde nicht gefunden!\n"
                              "Dies Programm wird im gleichen Verzeichnis wie ");
    MainForm->HilfeThemen->trigger();
}

TEST_F(Commands, MissingColumnMapsAreReported)
{
    Dlg().ExpectBox("Die Ini-Datei zum Import der Meldedaten\n\n\"" + IniOrdner +
                    "MeldeDaten.ini\"\n\nwurde nicht gefunden.\nEs wird eine neue Ini-Datei angelegt.");
    MainForm->ActMeldeImport->setEnabled(true);
    // Must come after the box is expected and before the trigger: the command first reports the
    // missing map, then still shows the dialog.
    ImportDialogAbbrechen();
    MainForm->ActMeldeImport->trigger();
    // Both imports use the same dialog, and this flag tells them apart. It must be false after the
    // general import and true after the service's.
    EXPECT_FALSE(EntryportImport);
    Dlg().ExpectBoxContaining("MeldeDatenEntryport.ini\"\n\nwurde nicht gefunden.\nEs wird deshalb eine Ini-Datei");
    Dlg().ExpectBoxContaining("MeldeDatenEntryportBU.ini\"\n\nwurde auch nicht gefunden!");
    MainForm->ActEntryportImport->setEnabled(true);
    ImportDialogAbbrechen();
    MainForm->ActEntryportImport->trigger();
    EXPECT_TRUE(EntryportImport);
}

TEST_F(Commands, TheFirstGeneralImportReadsTheStoredUtf8Choice)
{
    // A map with nothing but its section line is enough to count as present, so no box about a
    // missing file is expected in this test.
    tmtest::WriteAll(IniOrdner + "MeldeDaten.ini", "[MeldeDatenfelder in der CSV-Datei]\r\n");
    tmtest::WriteAll(ProgrammIniDatei, "[Daten]\r\nUTF8CSV=1\r\n");
    // The stored choice is read once per run, and this flag says that it is still to be read. If
    // it were already false, the checks below would prove nothing.
    ASSERT_TRUE(UTF8CSVNochLesen);
    MainForm->ActMeldeImport->setEnabled(true);
    ImportDialogAbbrechen();
    MainForm->ActMeldeImport->trigger();
    EXPECT_TRUE(MeldeImp->cbUTF8->isChecked()) << "the stored choice";
    // isHidden() is asked because the dialog is closed by now: isVisible() would be false for any
    // of its widgets, whether hidden on purpose or not.
    EXPECT_FALSE(MeldeImp->cbUTF8->isHidden());
    EXPECT_FALSE(UTF8CSVNochLesen);
    // Later imports of the run keep what the user ticked.
    MeldeImp->cbUTF8->setChecked(false);
    // The ini file still holds UTF8CSV=1. If this import read it again, the box would come back
    // ticked.
    ImportDialogAbbrechen();
    MainForm->ActMeldeImport->trigger();
    EXPECT_FALSE(MeldeImp->cbUTF8->isChecked());
    // The service's export has no UTF-8 choice.
    tmtest::WriteAll(IniOrdner + "MeldeDatenEntryport.ini", "[MeldeDatenfelder in der CSV-Datei]\r\n");
    MainForm->ActEntryportImport->setEnabled(true);
    ImportDialogAbbrechen();
    MainForm->ActEntryportImport->trigger();
    EXPECT_TRUE(MeldeImp->cbUTF8->isHidden());
}

TEST_F(Commands, TheExportDialogsFileTypeSetsTheDefaultExtension)
{
    // A reference to the main window's own setup, so what the handler changes in it can be read
    // here.
    FileDialogSetup &d = MainForm->ExportDlgStFile;
    EXPECT_EQ(d.DefaultExt, "txt");
    d.FileName = "liste.txt";
    d.FilterIndex = 2;
    ExportDlgStFileTypeChange();
    EXPECT_EQ(d.DefaultExt, "xlsx");
    // The typed name goes with the old type, so "liste.txt" is not carried over to an xlsx export.
    EXPECT_EQ(d.FileName, "");
    d.FilterIndex = 3;
    ExportDlgStFileTypeChange();
    EXPECT_EQ(d.DefaultExt, "htm");
}

TEST_F(Commands, HelpActionsOfTheDatabasesShowTheirBox)
{
    Dlg().ExpectBox("Act_Club-Hilfe");
    MainForm->ActClHilfe->trigger();
    Dlg().ExpectBox("Act_Boot-Hilfe");
    MainForm->ActBoHilfe->trigger();
}

TEST_F(Commands, TheColumnMapIsMadeWhenMissingAndOpenedInTheEditor)
{
    QStringList gestartet;
    bool gelingt = true;
    // The real starter is kept for the last line to put back, as its replacement refers to local
    // variables of this test.
    auto alt = TextEditorStarten;
    // Records the file instead of starting an editor. The result is read at each call, so setting
    // gelingt to false later makes the next start fail.
    TextEditorStarten = [&](const QString &datei) {
        gestartet << datei;
        return gelingt;
    };
    QString ini = IniOrdner + "MeldeDaten.ini";
    Dlg().ExpectBox("Die Ini-Datei zum Import der Meldedaten\n\n\"" + ini +
                    "\"\n\nwurde nicht gefunden.\nEs wird eine neue Ini-Datei angelegt.");
    MainForm->MeldeDatenIniDatei->trigger();
    EXPECT_EQ(gestartet, QStringList{ini}) << "the file name is the one argument";
    // Read as Latin-1, the encoding in which the "ß" of the hint must compare equal.
    QStringList zeilen = QString::fromLatin1(tmtest::ReadAll(ini)).split("\r\n", Qt::SkipEmptyParts);
    // 4 lines of hint, 1 section and 54 labels make 59. The labels are therefore at index 5 to 58,
    // and a shorter list must stop the test before they are read.
    ASSERT_EQ(zeilen.size(), 59) << "the hint with its three lines, the section and 54 labels";
    EXPECT_EQ(zeilen.mid(0, 4),
              QStringList({"[Hinweis]",
                           "Die Reihenfolge der Felder der CSV-Datei mit der entsprechenden Ziffer rechts vom Feldnamen=",
                           "eingeben. Felder, die in der CSV-Datei nicht vorkommen, erhalten keine Ziffer.=",
                           "Zum Schluß die Ini-Datei speichern.="}));
    EXPECT_EQ(zeilen[4], "[MeldeDatenfelder in der CSV-Datei]");
    EXPECT_EQ(zeilen[6], "Landeskenner=");
    EXPECT_EQ(zeilen[11], "Steuermann-Jahrgang=") << "the birth year before the birth date";
    EXPECT_EQ(zeilen[12], "Steuermann-Geburtstag=");
    EXPECT_EQ(zeilen[58], "ORC-PLD=");
    // An editor that cannot be started is reported.
    gelingt = false;
    // The map exists since the first call, so this time the editor's failure is the only box.
    Dlg().ExpectBox("Der Texteditor für die Datei\n\n\"" + ini + "\"\n\nkonnte nicht gestartet werden.");
    MainForm->MeldeDatenIniDatei->trigger();
    TextEditorStarten = alt;
}

TEST_F(Commands, EveryFileCommandUndoesAPendingGroupAssignmentFirst)
{
    DateigruppeNeu();
    DataModule2->Regatta.Close(); // the CSV commands then stop after the undo
    // Closing comes last because the commands before it need the group open.
    std::vector<QAction *> befehle = {MainForm->ActFileSave, MainForm->ActFileSaveAs, MainForm->ActFilePrint,
                                      MainForm->ActImportCSVFile, MainForm->ActExportCSVFile,
                                      MainForm->ActFileClose};
    const QString wieder = "wurde in der ursprünglichen Gruppeneinteilung erneut gewertet!";
    for (QAction *a : befehle) {
        // Set anew in each round, since the command before has cleared it.
        GrupNachwertungFaellig = true;
        Dlg().ExpectBoxContaining(wieder);
        a->setEnabled(true); // for the save action this marks the regatta modified
        if (a == MainForm->ActFileSaveAs || a == MainForm->ActFileSave)
            Dlg().QueueFileCancel(); // the new group has no name yet
        a->trigger();
        // Marks the group as saved after each command, so that closing does not ask about unsaved
        // changes.
        SpeichernStatus(1);
        EXPECT_FALSE(GrupNachwertungFaellig) << a->objectName().toStdString();
    }
    GrupNachwertungFaellig = true;
    Dlg().ExpectBoxContaining(wieder);
    // Open is cancelled in its dialog, and the undo must have happened all the same.
    Dlg().QueueFileCancel();
    MainForm->ActFileOpen->trigger();
    EXPECT_FALSE(GrupNachwertungFaellig) << "open";
    GrupNachwertungFaellig = true;
    Dlg().ExpectBoxContaining(wieder);
    MainForm->ActFileNew->trigger();
    EXPECT_FALSE(GrupNachwertungFaellig) << "new";
}

TEST_F(Commands, ANamedGroupIsSavedUnderItsOwnName)
{
    DateigruppeNeu();
    Dlg().QueueFile(ProgramFolder() + "Eigen.R47");
    DateigruppeSpeichernUnter();
    // The saved bytes are kept for comparison: the added class must change this file, which shows
    // that the save went to the group's own name.
    QByteArray vorher = tmtest::ReadAll(ProgramFolder() + "Eigen.K47");
    Table &k = DataModule2->Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(4);
    k.Post();
    SpeichernStatus(2);
    MainForm->ActFileSave->trigger(); // no dialog: a plain save
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_NE(tmtest::ReadAll(ProgramFolder() + "Eigen.K47"), vorher);
}

TEST_F(Commands, AfterCloseTheTitleNamesNoFileAndTheEditMenuIsOff)
{
    MainForm->show();
    // The second round shows that a group opened after a close brings title and menu back, and
    // that closing works again.
    for (int runde = 0; runde < 2; ++runde) {
        DateigruppeNeu();
        // Lets the event loop run once, so that pending updates of title and menu are done before
        // they are checked.
        QApplication::processEvents();
        EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Tidemark Pro Version 4.7b - [Unbenannt.r47]"));
        EXPECT_TRUE(MainForm->MenuBearbeiten->isEnabled());
        DateigruppeSchliessen();
        QApplication::processEvents();
        EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Tidemark Pro Version 4.7b")) << runde;
        EXPECT_FALSE(MainForm->MenuBearbeiten->isEnabled()) << runde;
        if (const QString ziel = qEnvironmentVariable("TM_SCREENSHOTS"); !ziel.isEmpty() && runde == 1)
            MainForm->grab().save(ziel + QStringLiteral("/nach_schliessen.png"));
        for (int tag : {1, 2, 3})
            BearbeitenMenueFiltern(tag); // a page change while no group is open
        EXPECT_FALSE(MainForm->MenuBearbeiten->isEnabled()) << runde;
    }
}

TEST_F(Commands, TheAboutBoxNamesProgramVersionAndLibrariesAndClosesWithOkOrEsc)
{
    ASSERT_NE(AboutBox, nullptr);
    for (bool mitEsc : {false, true}) {
        QStringList texte;
        QSize groesse;
        // trigger() does not return while the modal box is open, so the look at it and its closing
        // are queued first and run inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_EQ(modal, AboutBox);
            for (QLabel *l : AboutBox->findChildren<QLabel *>())
                texte << l->text();
            groesse = AboutBox->size();
            if (const char *ordner = std::getenv("TM_SCREENSHOTS"))
                AboutBox->grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/info.png"));
            if (mitEsc)
                QTest::keyClick(AboutBox, Qt::Key_Escape);
            else
                QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
        });
        MainForm->HilfeInfo->trigger();
        EXPECT_FALSE(AboutBox->isVisible());
        // Program name and version must each be the whole text of a label, while the library names
        // may stand anywhere within the joined texts.
        const QString alles = texte.join(QLatin1Char('\n'));
        EXPECT_TRUE(texte.contains(QStringLiteral("Tidemark Pro")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Version 4.7b")));
        for (const char *teil : {"Qt ", "GNU LGPL Version 3", "SQLite ", "Public Domain", "libxlsxwriter", "BSD"})
            EXPECT_TRUE(alles.contains(QString::fromUtf8(teil))) << teil;
        // Sized to its content, not the empty shell's 100 x 30.
        EXPECT_EQ(groesse, AboutBox->sizeHint());
        // The comparison with sizeHint() would also hold for a box whose hint is tiny, so width
        // and height get lower limits of their own.
        EXPECT_GT(groesse.width(), 300);
        EXPECT_GT(groesse.height(), 150);
    }
}
