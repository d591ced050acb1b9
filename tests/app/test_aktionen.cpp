// The main window's commands and the updaters of its actions and menus.
#include "app/Aktionen.h"
#include "app/MainUnit.h"
#include "entry/UnitA.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "support/ProgramFixture.h"

#include <QFileInfo>

using namespace tmk;

namespace {

class Commands : public tmtest::ProgramTest {
protected:
    static QStringList SichtbareBearbeiten()
    {
        QStringList l;
        for (QAction *a : MainForm->MenuBearbeiten->actions())
            if (a->isVisible() && !a->isSeparator())
                l << a->objectName();
        return l;
    }
};

} // namespace

TEST_F(Commands, TheEditMenuShowsTheItemsOfTheActivePageOnly)
{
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
    for (const Case &c : cases) {
        BearbeitenMenueFiltern(c.tag);
        EXPECT_TRUE(MainForm->MenuBearbeiten->isEnabled());
        EXPECT_EQ(SichtbareBearbeiten(), c.items) << c.tag;
    }
    BearbeitenMenueFiltern(0);
    EXPECT_FALSE(MainForm->MenuBearbeiten->isEnabled());
}

TEST_F(Commands, AnEmptySailorsTableAllowsOnlySingleSelection)
{
    DateigruppeNeu();
    FormA->PageControl1->SetActivePage(FormA->TSheetSegler);
    FormA->TBtnSeMultiSelect->SetDown(true);
    SeglerAktionenSetzen();
    EXPECT_TRUE(FormA->TBtnSeSingleSelect->Down());
    EXPECT_TRUE(MainForm->ActSegSingleSel->isEnabled());
    for (QAction *a : {MainForm->ActSegSearch, MainForm->ActSegMultiSel, MainForm->ActMultSegDelete,
                       MainForm->ActAllSegDelete, MainForm->ActSegQuittung})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(FormA->DBNavigatSe->VisibleButtons().testFlag(NavButton::Insert));
    // With a boat the actions follow the mode.
    Table &s = DataModule2->Segler;
    s.SetFiltered(false);
    s.Append();
    s.FieldByName("SSNr").SetAsString("X");
    s.Post();
    FormA->TBtnSeEdit->SetDown(true);
    SeglerAktionenSetzen();
    EXPECT_TRUE(MainForm->ActSegSearch->isEnabled());
    EXPECT_FALSE(MainForm->ActMultSegDelete->isEnabled()) << "edit mode";
    EXPECT_TRUE(MainForm->ActSegQuittung->isEnabled());
    MainForm->ActSegMultiSel->trigger();
    EXPECT_TRUE(FormA->TBtnSeMultiSelect->Down());
    EXPECT_FALSE(MainForm->ActMultSegDelete->isEnabled()) << "no row marked";
    FormA->cxGridSe->SelectRow(0);
    SeglerAktionenSetzen();
    EXPECT_TRUE(MainForm->ActMultSegDelete->isEnabled()) << "a row marked";
}

TEST_F(Commands, UpdatersOnlyDisableTheirMenuOffTheirPage)
{
    DateigruppeNeu();
    MainForm->MenuStamm->setEnabled(true);
    MainForm->MenuClubs->setEnabled(true);
    StammAktionenSetzen();
    ClubsAktionenSetzen();
    EXPECT_FALSE(MainForm->MenuStamm->isEnabled());
    EXPECT_FALSE(MainForm->MenuClubs->isEnabled());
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
    MainForm->ActFileSave->setEnabled(true);
    MainForm->ActFileSave->trigger(); // no group open: nothing happens, no dialog
    EXPECT_EQ(Dlg().Shown().size(), 0);
    DateigruppeNeu();
    SpeichernStatus(2);
    Dlg().QueueFile(ProgramFolder() + "Neu.R47");
    MainForm->ActFileSave->trigger();
    EXPECT_EQ(Dlg().Shown().back().File.Title, "Datei-Gruppe Speichern unter...");
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + "Neu.K47"));
    EXPECT_TRUE(SpeichernStatus(0));
}

TEST_F(Commands, APendingGroupAssignmentIsUndoneBeforeAFileCommand)
{
    GrupNachwertungFaellig = true;
    ErgEingabeAktiv = true;
    MainForm->ActFileNew->trigger();
    EXPECT_FALSE(GrupNachwertungFaellig);
    EXPECT_FALSE(ErgEingabeAktiv);
    EXPECT_TRUE(DataModule2->Klassen.Active());
}

TEST_F(Commands, PrintGoesToThePrintPageWithoutAClass)
{
    DateigruppeNeu();
    FormA->EdDrKlNr->setText("3");
    FormA->SpinEdDrKop->SetValue(4);
    bool changeRan = false;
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
    MainForm->ActMeldeImport->trigger();
    EXPECT_FALSE(EntryportImport);
    Dlg().ExpectBoxContaining("MeldeDatenEntryport.ini\"\n\nwurde nicht gefunden.\nEs wird deshalb eine Ini-Datei");
    Dlg().ExpectBoxContaining("MeldeDatenEntryportBU.ini\"\n\nwurde auch nicht gefunden!");
    MainForm->ActEntryportImport->setEnabled(true);
    MainForm->ActEntryportImport->trigger();
    EXPECT_TRUE(EntryportImport);
}

TEST_F(Commands, TheExportDialogsFileTypeSetsTheDefaultExtension)
{
    FileDialogSpec &d = MainForm->ExportDlgStFile;
    EXPECT_EQ(d.DefaultExt, "txt");
    d.FileName = "liste.txt";
    d.FilterIndex = 2;
    ExportDlgStFileTypeChange();
    EXPECT_EQ(d.DefaultExt, "xls");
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
