// Start-up state of the main window and the work form, Enter as Tab, and the shutdown question.
#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "platform/ui/Dialogs.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/Sprachtexte.h"
#include "scoring/WertungSeite.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace tmk;

namespace {

// Checks the program as the fixture hands it over: most tests read MainForm, FormA, DataModule2
// and global settings without preparing anything, so they depend on the state right after start.
// Tests that reach a question queue the expected text and answer with Dlg() first and then trigger
// it. The screen width test stands outside the fixture because its width must be in place before
// the forms are built. The last two tests change grids themselves and check how they are emptied,
// or stored and loaded again.
class Startup : public tmtest::ProgramTest {};

// Shared by the tests that reach the shutdown question, so a change of wording in the program has
// to be followed only here.
const QString kQuit = "Möchten Sie Tidemark wirklich beenden?";

} // namespace

TEST_F(Startup, MainWindowTitleAndDisabledCommands)
{
    EXPECT_EQ(MainForm->windowTitle(), "Tidemark Pro Version 4.7b");
    EXPECT_EQ(DefaultCaption(), "Tidemark Pro Version 4.7b") << "the title of the program's boxes";
    EXPECT_FALSE(MainForm->TBtnOption->isEnabled());
    EXPECT_FALSE(MainForm->MenuOptionen->isEnabled());
    EXPECT_FALSE(MainForm->MenuBearbeiten->isEnabled());
    for (QAction *a : {MainForm->ActFileClose, MainForm->ActFileSaveAs, MainForm->ActFilePrint,
                       MainForm->ActExportCSVFile, MainForm->ActMeldeImport, MainForm->ActEntryportImport})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Counterpart to the loop above: these file commands are usable before a regatta is open. The
    // object name goes into the message because a failure in a loop reports the same line for each
    // action.
    for (QAction *a : {MainForm->ActFileNew, MainForm->ActFileOpen, MainForm->ActImportCSVFile})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(MainForm->KaenguruhStart->isEnabled());
    for (QMenu *m : {MainForm->MenuStamm, MainForm->MenuClubs, MainForm->MenuBoote})
        EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
    EXPECT_FALSE(MainForm->ActFileSave->isEnabled()) << "the regatta counts as saved";
    EXPECT_TRUE(SpeichernStatus(0));
    // An exact count, so adding or removing an action in the list means changing this number too.
    EXPECT_EQ(MainForm->ActionListFile().size(), 56);
}

TEST_F(Startup, ActionsCarryTheirCaptionsShortcutsAndHints)
{
    // One row per action. An empty shortcut means that the action must have none, since an empty
    // key sequence turns into an empty string.
    struct Case {
        QAction *a;
        const char *caption, *shortcut, *category;
    } cases[] = {{MainForm->ActFileNew, "&Neu", "Ctrl+N", "File"},
                 {MainForm->ActFileOpen, "Oe&ffnen...", "Ctrl+O", "File"},
                 {MainForm->ActFileSave, "&Speichern", "Ctrl+S", "File"},
                 {MainForm->ActFilePrint, "&Drucken", "Ctrl+P", "File"},
                 {MainForm->ActMeldeImport, "&Meldedaten importieren...", "Ctrl+M", "File"},
                 {MainForm->ActEntryportImport, "Entryport Meldedaten-Import...", "Ctrl+R", "File"},
                 {MainForm->ActErgLeDelete, "Letztes Ergebnis löschen", "", "Bearbeiten"},
                 {MainForm->ActStaColSave, "Als Standard speichern", "", "Stamm"},
                 {MainForm->ActClEdit, "Editieren und Einzei-Auswahl", "", "Club"},
                 {MainForm->ActBoHilfe, "Hilfe", "", "Boot"}};
    for (const Case &c : cases) {
        // The captions hold umlauts as UTF-8 bytes, hence fromUtf8. The "&" of the mnemonic is
        // part of text() and has to be in the table.
        EXPECT_EQ(c.a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.a->shortcut().toString(), c.shortcut) << c.caption;
        EXPECT_EQ(c.a->property("category").toString(), c.category) << c.caption;
    }
    EXPECT_EQ(MainForm->ActFileNew->statusTip(), "Neue Dateigruppe für neue Regatta/Veranstaltung anlegen");
    EXPECT_EQ(MainForm->ActFileClose->statusTip(), "Datei schliessen") << "a single text is all the hint";
    // A property that was never set reads as 0 through toInt(), so the values 1, 2 and 3 show that
    // the tags were really assigned.
    EXPECT_EQ(MainForm->ActKlBemerk->property("tag").toInt(), 1);
    EXPECT_EQ(MainForm->ActSegQuittung->property("tag").toInt(), 2);
    EXPECT_EQ(MainForm->ActErgZtVersatz->property("tag").toInt(), 3);
    EXPECT_FALSE(MainForm->ActClHilfe->isVisible());
}

TEST_F(Startup, TheStatusLineShowsTheLongPartOfAHint)
{
    // The text before "|" is the short hint and must not appear: "Kurz|Der lange Hinweis" leaves
    // "Der lange Hinweis".
    MainForm->StatusHinweis("Kurz|Der lange Hinweis");
    EXPECT_EQ(MainForm->StatusLine->text(), "Der lange Hinweis");
    // Here the hint comes from the action itself, by way of Qt's status tip, and not from a direct
    // call of StatusHinweis.
    MainForm->ActFileNew->showStatusText();
    EXPECT_EQ(MainForm->StatusLine->text(), "Neue Dateigruppe für neue Regatta/Veranstaltung anlegen");
}

TEST_F(Startup, WorkFormPagesAndLists)
{
    PageControl &pc = *FormA->PageControl1;
    EXPECT_EQ(pc.ActivePage(), FormA->TSheetKlassen);
    QStringList tabs;
    for (int i = 0; i < pc.PageCount(); ++i)
        tabs << pc.tabText(i);
    // Compares texts in page order, so moving a page fails here just as renaming one does.
    EXPECT_EQ(tabs, (QStringList{"Klassen", "Segler", "Gruppen", "Finale", "Ergebnisse", "Wertung",
                                 "Wf-Protokoll", "Drucken", "Stammdaten", "Clubs", "Boote", "TabSheet1"}));
    EXPECT_FALSE(pc.TabVisible(FormA->TSheetGruppen));
    EXPECT_FALSE(pc.TabVisible(FormA->TSheetMO_F));
    EXPECT_FALSE(pc.TabVisible(FormA->TabSheet1));
    EXPECT_TRUE(pc.TabVisible(FormA->TSheetErgebnisse));

    EXPECT_EQ(FormA->KuerzelListe, (QStringList{"RDG", "ZFP", "SCP", "DNF", "RET", "OCS", "DSQ", "DNE",
                                                "BFD", "SRS", "DNS", "DNC", "DNA", "DGM", "DPI"}));
    // Positions count from 0: RDG 0, ZFP 1, SCP 2, DNF 3, and DPI as the last of 15 is 14. An
    // unknown code gives -1, which must not be used as an index.
    EXPECT_EQ(FormA->KuerzelListe.indexOf("DNF"), 3);
    EXPECT_EQ(FormA->KuerzelListe.indexOf("DPI"), 14);
    EXPECT_EQ(FormA->KuerzelListe.indexOf("XYZ"), -1);
    // The certificate file's description: each sentence a line of its own.
    ASSERT_EQ(FormA->UrkundenBeschreibung.size(), 3);
    // The index is in range because the ASSERT before it ends the test on any other size.
    EXPECT_EQ(FormA->UrkundenBeschreibung[0], "Text-Datei für Urkundendruck.");
    EXPECT_TRUE(FormA->UrkundenBeschreibung[1].startsWith("Hier werden Ergebnisdaten"));
    EXPECT_TRUE(FormA->UrkundenBeschreibung[1].endsWith("geschrieben."));
    EXPECT_EQ(FormA->UrkundenBeschreibung[2],
              "Auf einem Drucker können diese Daten an dieser Stelle nicht ausgegeben werden.");
    EXPECT_EQ(ErgSortSpalte, "Segel-Nr");
    // Takes exactly four characters from the start of the data, so no terminator is needed and
    // anything after them is not compared.
    EXPECT_EQ(QString(GrupFarben.data(), 4), "BGRY");
    EXPECT_TRUE(UTF8CSVNochLesen);
    EXPECT_EQ(ProgrammOrdner, ProgramFolder());
    EXPECT_EQ(DatenOrdner, ProgramFolder());
    EXPECT_EQ(Sprachtexte[1][2], "Pl") << "the list texts are loaded";
    EXPECT_EQ(FormA->Combo_WArt->count(), 6);
    EXPECT_EQ(FormA->Combo_WArt->itemText(4), "ORC-Club  Zeit/Zeit");
    EXPECT_EQ(FormA->Combo_WArt->itemText(5), "ORC-Club  Zeit/Distanz");
    EXPECT_EQ(FormA->ComboMsch->MaxValue(), 6);
}

TEST_F(Startup, InitialModesAndHiddenControls)
{
    EXPECT_TRUE(FormA->TBtnSeSingleSelect->Down());
    EXPECT_TRUE(FormA->TBtnErgSegListe->Down());
    EXPECT_TRUE(FormA->TBtnStaMultSel->Down());
    EXPECT_TRUE(FormA->TBtnClEdit->Down());
    EXPECT_TRUE(FormA->TBtnBoEdit->Down());
    EXPECT_FALSE(FormA->cxGridStamm->isEnabled());
    EXPECT_FALSE(FormA->cxGridStaSe->isEnabled());
    // The casts give the braced list one common element type, without which it could not be looped
    // over. isHidden() asks for the widget's own state; isVisible() would also be false merely
    // because a parent is not shown.
    for (QWidget *w : {static_cast<QWidget *>(FormA->LBoxKlNr), static_cast<QWidget *>(FormA->LBoxSuchSNr),
                       static_cast<QWidget *>(FormA->EdEGestZt), static_cast<QWidget *>(FormA->EdStGeld2),
                       static_cast<QWidget *>(FormA->PaRep1), static_cast<QWidget *>(FormA->EdDrWfNr)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(FormA->PaRep3->isHidden());
    EXPECT_EQ(FormA->LBoxSuchSNr->geometry(), QRect(150, 140, 240, 80));
    EXPECT_EQ(FormA->lbxWeKlNr->height(), 98);
}

TEST_F(Startup, EveryFormExistsOnceAndTheDataModuleHasItsTables)
{
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(DataModule2, nullptr);
    EXPECT_EQ(DataModule2->GroupTables().size(), 16u);
    EXPECT_EQ(DataModule2->Regatta.DatabaseName(), ProgramFolder());
    EXPECT_EQ(DataModule2->Crew.DatabaseName(), "") << "the crew table is pointed at no folder at start";
    for (const char *name : {"DlgMehrKl", "SeglerWahlZE", "RepMeldeForm", "Option", "AboutBox", "DlgGrup",
                             "UserPath", "MeldeImpProt", "RepTeamWForm", "Kaenguruh"}) {
        // The search goes through all levels below MainForm and matches the object name exactly,
        // so a count of 1 rules out a missing form as well as a second one.
        auto found = MainForm->findChildren<QWidget *>(name);
        EXPECT_EQ(found.size(), 1) << name;
    }
}

TEST_F(Startup, EnterMovesOnLikeTabInTheWorkForm)
{
    // Three edits on a page: Enter goes from one to the next.
    QWidget *page = FormA->TabSheet1;
    // The page is the parent and deletes the edits. Without an explicit tab order Qt follows the
    // order of creation, which makes e1, e2, e3 the expected path.
    auto *e1 = new QLineEdit(page), *e2 = new QLineEdit(page), *e3 = new QLineEdit(page);
    auto *lay = new QVBoxLayout(page);
    for (QLineEdit *e : {e1, e2, e3})
        lay->addWidget(e);
    // The page is hidden at start and has to be made visible before it is activated, otherwise its
    // edits could not take the focus.
    FormA->PageControl1->SetTabVisible(FormA->TabSheet1, true);
    FormA->PageControl1->SetActivePage(FormA->TabSheet1);
    MainForm->show();
    QApplication::setActiveWindow(MainForm);
    // hasFocus() is true only in the active window, so going on without activation would make the
    // focus checks meaningless.
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    e1->setFocus();
    QTest::keyClick(e1, Qt::Key_Return);
    EXPECT_TRUE(e2->hasFocus());
    // Key_Enter is the key of the number pad, Key_Return the one of the main block; both must move
    // on.
    QTest::keyClick(e2, Qt::Key_Enter);
    EXPECT_TRUE(e3->hasFocus());
    EXPECT_EQ(e2->text(), "");

    // FormKeyPress: Enter is always consumed; with EnterAlsTab off it does nothing.
    QChar key(13);
    EnterAlsTab = false;
    e1->setFocus();
    // The key is passed by reference, and the handler consumes it by setting it to 0.
    FormA->FormKeyPress(key);
    EXPECT_EQ(key, QChar(0));
    EXPECT_TRUE(e1->hasFocus());
    EnterAlsTab = true;
    // The call before has zeroed key, so it needs its value 13 again.
    key = QChar(13);
    FormA->FormKeyPress(key);
    EXPECT_TRUE(e2->hasFocus());
    QChar other('a');
    FormA->FormKeyPress(other);
    EXPECT_EQ(other, QChar('a')) << "other keys pass";
}

TEST_F(Startup, ShutdownAsksAndOnlyYesEnds)
{
    struct Case {
        int answer;
        bool closes;
    } cases[] = {{MrNo, false}, {MrCancel, false}, {MrYes, true}};
    for (const Case &c : cases) {
        Dlg().Expect({c.answer, kQuit, {}, MsgKind::Confirmation, MsgButtons::YesNoCancel});
        // Starts as true, so for No and Cancel the handler itself must have written false.
        bool canClose = true;
        FormA->FormCloseQuery(canClose);
        EXPECT_EQ(canClose, c.closes) << c.answer;
    }
    // Closing the main window takes the same road.
    Dlg().Expect({MrNo, kQuit, {}, {}, {}});
    MainForm->show();
    // close() returns false when the close event is refused. The window was shown first, so that
    // its still being visible afterwards says something.
    EXPECT_FALSE(MainForm->close());
    EXPECT_TRUE(MainForm->isVisible());
}

TEST(StartupScreen, A640PixelScreenIsWarnedAbout)
{
    tmtest::TempDir dir;
    GlobalsInitialisieren();
    SetProgrammOrdnerVorgabe(dir.path());
    auto &dlg = ScriptedDialogs::Install();
    dlg.OnFailure = [](const QString &m) { ADD_FAILURE() << m.toStdString(); };
    // The width function is global; it is kept here and put back at the end, or later tests would
    // also see 640 pixels.
    auto saved = BildschirmBreite;
    BildschirmBreite = [] { return 640; };
    dlg.ExpectBox("Die eingestellte Bildschirmauflösung beträgt 640 x 480 !\n"
                  "Tidemark benötigt mindestens eine Auflösung von 800 x 600 !\n"
                  "Eine Auflösung von 1024 x 768 ist aber sehr wünschenswert und erleichtert die Arbeit.");
    FormulareErzeugen();
    // An empty queue proves that the warning really appeared; a box that was never shown would
    // otherwise go unnoticed.
    EXPECT_EQ(dlg.Queued(), 0);
    EXPECT_NE(FormA, nullptr) << "the program goes on";
    // The forms go first, while the scripted dialogs are still installed for anything their
    // release might ask.
    FormulareFreigeben();
    BildschirmBreite = saved;
    SetDialogs(nullptr);
    SetProgrammOrdnerVorgabe(QString());
}

TEST_F(Startup, ErgGridLeerenEmptiesTheResultGridTo4By3)
{
    StringGrid &g = *FormA->StrGridE;
    g.SetSize(10, 8);
    // Cell (5, 6) lies outside the later 4 by 3 grid and (1, 1) inside it, so both cut-off and
    // remaining cells are covered.
    g.SetCells(5, 6, "12,0");
    g.SetCells(1, 1, "Anna");
    ErgGridLeeren();
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowCount(), 3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(g.Cells(c, r), "") << c << "," << r;
    // Enlarging the grid again brings cell (5, 6) back into range, where a text that was merely
    // cut off could reappear.
    g.SetSize(10, 8);
    EXPECT_EQ(g.Cells(5, 6), "") << "the old texts are gone, not only hidden";
}

TEST_F(Startup, ANormalEndStoresTheMasterDataGridLayouts)
{
    FormA->cxGridStamm->ColumnByName("tvGridStammSNr")->SetWidth(123);
    FormA->cxGridStaSe->ColumnByName("tvGridStaSePKl")->SetVisible(false);
    Dlg().Expect({MrYes, kQuit, {}, {}, {}});
    // Starts as false, so the ASSERT below shows that the handler itself allows the close.
    bool canClose = false;
    FormA->FormCloseQuery(canClose);
    ASSERT_TRUE(canClose);
    QString ini = tmtest::ReadAll(IniOrdner + "GridView.ini");
    EXPECT_TRUE(ini.contains("[tvGridStamm]")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[tvGridStaSe]"));
    // The next start restores them.
    FormA->cxGridStamm->ColumnByName("tvGridStammSNr")->SetWidth(50);
    FormA->cxGridStaSe->ColumnByName("tvGridStaSePKl")->SetVisible(true);
    // Width and visibility were set to other values just before, so 123 and the hidden column can
    // only come from the stored layout. The load routine is called directly in place of a second
    // program start.
    FormA->StammLayoutsLaden();
    EXPECT_EQ(FormA->cxGridStamm->ColumnByName("tvGridStammSNr")->Width(), 123);
    EXPECT_FALSE(FormA->cxGridStaSe->ColumnByName("tvGridStaSePKl")->Visible());
}
