// Leaving and entering the pages of the work form, and the classes page used by keyboard.
#include "app/Hauptfenster.h"
#include "entry/klassen/KlassenSeite.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/KlassenTabelle.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Tags.h"
#include "support/ProgramFixture.h"
#include "support/Bildpruefung.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTest>

using namespace tmk;

namespace {

// Every test here starts with the main window shown and active, because focus and key events are
// part of what is checked.
class Pages : public tmtest::ProgramTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below already work on MainForm.
        ProgramTest::SetUp();
        MainForm->resize(1280, 850);
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        // Without an active window hasFocus() stays false, so a failed wait ends the set-up, and
        // GoogleTest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }
    // Clicks the tab of a page, as the user changes pages.
    static void Klick(QWidget *seite)
    {
        // The click goes to the middle of the page's tab, so the page must have a visible tab.
        // This differs from SetActivePage, which changes the page without running the page
        // handlers.
        PageControl &pc = *FormA->PageControl1;
        QTabBar *bar = pc.tabBar();
        QApplication::processEvents(); // a tab just shown gets its place first
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(seite)).center());
        // A fatal check in a helper leaves the helper alone, so the calling test runs on after a
        // failure here.
        ASSERT_EQ(pc.ActivePage(), seite);
    }
    // Sets the focus by code and then types, so the result does not depend on where the focus was
    // before.
    static void Tippen(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
};

} // namespace

TEST_F(Pages, AClassIsEnteredWithTheKeyboardAloneAndTheGridFollows)
{
    DateigruppeNeu();
    TFormA &f = *FormA;
    // The class is added through the navigator button, not through the table, because the button
    // also has to put the focus into the number field.
    FormA->DBNavigatKl->Button(NavButton::Insert)->click();
    ASSERT_EQ(DataModule2->Klassen.State(), DataSetState::Insert);
    EXPECT_TRUE(f.EdKlNr->hasFocus()) << "a new class starts in its number";
    QTest::keyClicks(f.EdKlNr, "7");
    QTest::keyClick(f.EdKlNr, Qt::Key_Return);
    EXPECT_TRUE(f.EdKlName->hasFocus()) << "Enter moves on as Tab does";
    QTest::keyClicks(f.EdKlName, "Laser Radial");
    // The grid shows what is typed before anything is posted.
    DbGrid &g = *f.cxGridKl;
    // The record is still being inserted here, yet it must already count as a row. The row check
    // is fatal because the cells of row 0 are read next.
    ASSERT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.CellText(0, g.ColumnByName("tvGridKlKlName")), "Laser Radial");
    EXPECT_EQ(g.CellText(0, g.ColumnByName("tvGridKlKlNr")), "7");
    QTest::keyClick(f.EdKlName, Qt::Key_Return);
    FormA->DBNavigatKl->Button(NavButton::Post)->click();
    EXPECT_EQ(DataModule2->Klassen.State(), DataSetState::Browse);
    // Posting alone must mark class 7 as taken in the class table in memory; the test makes no
    // call to load it.
    EXPECT_TRUE(Klasse[7].Belegt);
    // This text was not typed, so it has to come from the defaults given to a new class.
    EXPECT_EQ(DataModule2->Klassen.FieldByName("W_Art").AsString(), "Klassen-Wertung");
}

TEST_F(Pages, LeavingTheClassesPagePostsAndReloadsTheClassTable)
{
    DateigruppeNeu();
    Table &k = DataModule2->Klassen;
    // The table is left in the insert state on purpose: the page change has to post the record.
    k.Append();
    Tippen(FormA->EdKlNr, "4");
    Tippen(FormA->EdKlName, "Pirat");
    // Emptying the name in memory proves the reload: "Pirat" can be found there afterwards only if
    // the page change wrote it again.
    Klasse[4].KlName.clear();
    Klick(FormA->TSheetSegler);
    EXPECT_EQ(FormA->PageControl1->ActivePage(), FormA->TSheetSegler);
    EXPECT_EQ(k.State(), DataSetState::Browse) << "the pending class was posted";
    EXPECT_EQ(Klasse[4].KlName, "Pirat") << "and the class table reloaded";
    EXPECT_TRUE(MainForm->MenuBearbeiten->isEnabled());
    // Fails only when the action is enabled but not visible; a disabled action may be shown or
    // hidden.
    EXPECT_TRUE(MainForm->ActSegEdit->isVisible() || !MainForm->ActSegEdit->isEnabled());
}

TEST_F(Pages, LeavingTheScoringPageFreesTheListAndLocksThePanel)
{
    DateigruppeNeu();
    // Set by code, so no handler prepares the page and the state built below is the one the
    // leaving click meets.
    FormA->PageControl1->SetActivePage(FormA->TSheetWertung);
    // Emptying the templates and then appending one record gives a list with a known content,
    // whose head must not be null before the page is left.
    WertVorlagenLeeren();
    WertSatzAnhaengen();
    ASSERT_NE(WertListeKopf, nullptr);
    FormA->EdWeKlNr->setText("3");
    // Values unlike the reset state: 8 columns must shrink to 4, and three set flags must turn
    // into 15 zeros. Otherwise the checks after the click could pass without any clearing.
    FormA->StrGridE->SetSize(8, 8);
    GewerteteWf = "111000000000000";
    Klick(FormA->TSheetKlassen);
    EXPECT_EQ(WertListeKopf, nullptr);
    EXPECT_EQ(FormA->StrGridE->ColCount(), 4);
    EXPECT_EQ(FormA->EdWeKlNr->text(), "");
    EXPECT_EQ(GewerteteWf, QString(15, '0'));
    EXPECT_TRUE(FormA->EdWeKlNr->isEnabled()) << "open for the next choice";
}

TEST_F(Pages, ThePrintPageStartsWithoutAClassAndIsLockedWithoutAGroup)
{
    // Marks classes 1 to 15 for printing so that class 2, checked below, loses its mark through
    // entering the page. Klasse is indexed by the class number itself.
    for (int k = 1; k <= 15; ++k)
        Klasse[size_t(k)].DruckWahl = true;
    FormA->EdDrKlNr->setText("2");
    Klick(FormA->TSheetDrucken);
    EXPECT_EQ(FormA->EdDrKlNr->text(), "");
    EXPECT_FALSE(Klasse[2].DruckWahl);
    EXPECT_FALSE(FormA->EdDrKlNr->isEnabled()) << "no group open: the class fields are locked";
    EXPECT_FALSE(FormA->BtnDrPrev->isEnabled());
    EXPECT_FALSE(MainForm->MenuBearbeiten->isEnabled());
    // With a group open the page has to be entered again, as the locks are set on entering. Going
    // by way of the classes page makes the second click a real page change.
    DateigruppeNeu();
    Klick(FormA->TSheetKlassen);
    Klick(FormA->TSheetDrucken);
    EXPECT_TRUE(FormA->EdDrKlNr->isEnabled());
    EXPECT_EQ(Listenart, 235);
}

TEST_F(Pages, APageSetByTheProgramRunsNoPageHandlers)
{
    DateigruppeNeu();
    // The same text is cleared when the user clicks the tab, as the test before this one shows;
    // here it has to survive.
    FormA->EdDrKlNr->setText("2");
    FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
    EXPECT_EQ(FormA->EdDrKlNr->text(), "2") << "entering the print page by code clears nothing";
    // Reset by hand so that a handler run by either of the two changes below would show up as
    // true.
    SeitenWechsel = false;
    FormA->PageControl1->SetActivePage(FormA->TSheetErgebnisse);
    FormA->PageControl1->SetActivePage(FormA->TSheetKlassen);
    EXPECT_FALSE(SeitenWechsel);
}

TEST_F(Pages, EnteringTheGroupsPageOffersTheStepsThatFit)
{
    DateigruppeNeu();
    // A group class: a scored race of it means the groups were sailed in.
    Table &k = DataModule2->Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(1);
    k.FieldByName("Kl_Art").SetAsString("P");
    k.FieldByName("GR_Wert").SetAsBoolean(true);
    k.Post();
    // The groups tab is shown by code, because Klick needs a tab it can hit.
    FormA->PageControl1->SetTabVisible(FormA->TSheetGruppen, true);
    // First case: no scored race and kind 1, so the first split is on offer. Second case: a scored
    // race and kind 5, so new groups and finals are on offer.
    struct Case {
        bool wfn;
        int art;
    } cases[] = {{false, 1}, {true, 5}};
    for (const Case &c : cases) {
        // Not from the classes page: leaving it reloads the classes, which hides the groups
        // page of a regatta without group scoring.
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        // Edit works on the current record, so the class is looked up again after the page change.
        ASSERT_TRUE(k.Locate("KlNr", 1));
        k.Edit();
        // The flags text has 15 places; a "1" in the first one stands for a scored race.
        k.FieldByName("Gewert_Wf").SetAsString(c.wfn ? "100000000000000" : "000000000000000");
        k.Post();
        // Set to the opposite of the expected value, so the last check of the loop shows that
        // entering the page worked it out again.
        GrupParameter.GrupWfn = !c.wfn; // found anew from the classes as the page is entered
        GrupParameter.GrupArt = int16_t(c.art);
        Klick(FormA->TSheetGruppen);
        EXPECT_EQ(FormA->BtnAnfang->isEnabled(), !c.wfn);
        EXPECT_EQ(FormA->BtnGrNeu->isEnabled(), c.wfn);
        EXPECT_EQ(FormA->BtnFinal->isEnabled(), c.wfn);
        // The second dialog label repeats the caption of the step on offer: that of BtnGrNeu once
        // a race is scored, that of BtnAnfang before.
        EXPECT_EQ(FormA->LaDlgGr2->text(), c.wfn ? FormA->BtnGrNeu->text() : FormA->BtnAnfang->text());
        EXPECT_EQ(FormA->cxGridSeGr->ColumnByName("tvGridSeGrGruppe")->Visible(), c.art == 5);
        EXPECT_EQ(FormA->BtnManualDone->isEnabled(), c.art == 5);
        EXPECT_EQ(FormA->cxGridSeGr->ColumnByName("tvGridSeGrGesamtRg")->Visible(), c.wfn);
        EXPECT_EQ(GrupParameter.GrupWfn, c.wfn);
    }
}

TEST_F(Pages, ClassPagesPickListsAndChecksOfTheSailorsPage)
{
    DateigruppeNeu();
    Table &k = DataModule2->Klassen;
    // Class 1 becomes primary and class 2 secondary. The kind is written in a second edit, after
    // the new record has been posted with its number.
    for (auto [nr, art] : {std::pair{"1", "P"}, std::pair{"2", "S"}}) {
        k.Append();
        Tippen(FormA->EdKlNr, nr);
        k.Post();
        k.Edit();
        k.FieldByName("Kl_Art").SetAsString(art);
        k.Post();
    }
    // No page is left here, so the class table has to be loaded by an explicit call before the
    // checks use it.
    KlassenLaden();
    EXPECT_TRUE(SekKlassePruefen("2"));
    // An expected box is announced before the call that raises it, since the call does not return
    // until the box is answered.
    Dlg().ExpectBox("Die Klassen-Nr  1  kennzeichnet eine primäre Wertungsklasse! \n"
                    "Bitte geben Sie hier die Klassen-Nr einer sekundären Wertungsklasse ein.");
    EXPECT_FALSE(SekKlassePruefen("1"));
    EXPECT_FALSE(SekKlassePruefen("")) << "an empty further class without a message";
    Dlg().ExpectBox("Klassen-Nr 9 existiert nicht!\n\nWenn diese Klasse benötigt wird, muss sie mit\n"
                    "der Funktion \"Klassen\" vorher definiert werden.");
    // Number 9 lies in the range 1 to 15 but has no class, while 16 below lies outside the range;
    // the two cases have different messages.
    KlasseVorhandenPruefen("9");
    EXPECT_FALSE(KlNrOk);
    Dlg().ExpectBoxContaining("Eine ungültige Klassen-Nr wurde eingegeben! ");
    KlasseVorhandenPruefen("16");
    EXPECT_EQ(PruefKlNr, 0);
    // Only the plain spelling of 1 to 15 counts as a number. A leading zero, a blank on either
    // side, a letter or an empty text gives 0, just as 16 does.
    struct Case {
        const char *text;
        int nr;
    } nummern[] = {{"1", 1}, {"9", 9}, {"10", 10}, {"15", 15}, {"16", 0}, {"01", 0}, {" 1", 0}, {"1 ", 0}, {"A", 0}, {"", 0}};
    for (const Case &c : nummern)
        EXPECT_EQ(KlassenNummer(c.text), c.nr) << c.text;
    // The pick list of the primary class offers "P" classes only.
    SetTag(FormA->LBoxPSKl, 24);
    KlassenAuswahlZeigen();
    EXPECT_EQ(FormA->LBoxPSKl->Items(), QStringList{"\t1\t"});
    EXPECT_EQ(FormA->LBoxPSKl->height(), 97);
    // The tag decides which kind the list offers: 24 gave the primary class 1, 70 gives the
    // secondary class 2.
    SetTag(FormA->LBoxPSKl, 70);
    KlassenAuswahlZeigen();
    EXPECT_EQ(FormA->LBoxPSKl->Items(), QStringList{"\t2\t"});
}

TEST_F(Pages, TheClassTableIsLoadedFromTheClassesFile)
{
    DateigruppeNeu();
    Table &k = DataModule2->Klassen;
    // Three classes that differ in each setting read back below. The first has a flags text of two
    // places and the last an empty crew size, to test how the load fills such gaps.
    struct Zeile {
        int nr;
        const char *name, *wArt, *wertArt, *ergArt, *pkt, *msch, *art;
        int strei;
        bool mof, jahrg;
        const char *gewertWf;
    } zeilen[] = {{2, "Opti B", "Känguruh-Start", "K", "Z", "LPS", "1", "P", 1, false, true, "11"},
                  {5, "Yardstick", "Yardstick-Wertung", "Y", "U", "BPS", "4", "S", 2, true, false, "000000000000000"},
                  {9, "Finale", "Klassen-Wertung", "K", "R", "LPS", "", "P", 0, true, false, "000000000000000"}};
    for (const Zeile &z : zeilen) {
        k.Append();
        k.FieldByName("KlNr").SetAsInteger(z.nr);
        k.FieldByName("KlName").SetAsString(z.name);
        k.FieldByName("W_Art").SetAsString(z.wArt);
        k.FieldByName("Wert_Art").SetAsString(z.wertArt);
        k.FieldByName("Erg_Art").SetAsString(z.ergArt);
        k.FieldByName("Pkt_System").SetAsString(z.pkt);
        k.FieldByName("Msch_St").SetAsString(z.msch);
        k.FieldByName("Kl_Art").SetAsString(z.art);
        k.FieldByName("Anz_Strei").SetAsInteger(z.strei);
        k.FieldByName("MO-F").SetAsBoolean(z.mof);
        k.FieldByName("Jahrgang").SetAsBoolean(z.jahrg);
        k.FieldByName("Gewert_Wf").SetAsString(z.gewertWf);
        k.FieldByName("Q_Fakt").SetAsFloat(1.2);
        k.Post();
    }
    // Class 9 gets role 3 from being named as the final class. Class 5 is named too, but as a
    // secondary class with "MO-F" set it must end up with role 5.
    MOFParameter.FinalPKl = 9;
    MOFParameter.Flott1PKl = 5; // overridden: a secondary final-series class has role 5
    // The crew table is closed before its file is deleted, as some platforms refuse to delete an
    // open file. With the file gone, finding it later proves that the load made it.
    DataModule2->Crew.Close();
    QFile::remove(CrewDatei);
    KlassenLaden();
    EXPECT_TRUE(Klasse[2].Belegt);
    EXPECT_FALSE(Klasse[3].Belegt);
    EXPECT_TRUE(Klasse[2].KaenguruhKlasse);
    EXPECT_EQ(Klasse[2].Erg_Art, "Z");
    EXPECT_EQ(Klasse[2].Anz_Strei, 1);
    EXPECT_EQ(Klasse[2].MschSt, 1);
    EXPECT_FLOAT_EQ(Klasse[2].Q_Fakt, 1.2f);
    EXPECT_EQ(Klasse[5].Pkt_System, "BPS");
    EXPECT_EQ(Klasse[5].Kl_Art, "S");
    EXPECT_EQ(Klasse[5].MschSt, 4);
    EXPECT_EQ(Klasse[5].FinalRolle, 5);
    EXPECT_EQ(Klasse[9].FinalRolle, 3);
    EXPECT_EQ(Klasse[9].MschSt, 1) << "an empty crew size counts as 1";
    // The largest of the crew sizes 1, 4 and 1.
    EXPECT_EQ(MaxMschSt, 4);
    EXPECT_TRUE(KlasseMitJahrgang);
    EXPECT_TRUE(KlasseMitZeiten);
    // 16 is one past the highest class number, so it matches no class.
    EXPECT_EQ(AlteKlNr, 16);
    // The load also writes to the table: "11" of class 2, the first record, must come back with 13
    // zeros added, 15 places in all.
    k.First();
    EXPECT_EQ(k.FieldByName("Gewert_Wf").AsString(), "110000000000000") << "a short flags text is filled up";
    EXPECT_TRUE(QFileInfo::exists(CrewDatei)) << "a crew of 4 makes the crew table";
    // Two classes have "MO-F" set, so that tab is shown; no class has group scoring, so the groups
    // tab is hidden.
    EXPECT_TRUE(FormA->PageControl1->TabVisible(FormA->TSheetMO_F));
    EXPECT_FALSE(FormA->PageControl1->TabVisible(FormA->TSheetGruppen));
}

TEST_F(Pages, LeavingTheScoringPageStoresTheClassRemark)
{
    DateigruppeNeu();
    Table &k = DataModule2->Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(3);
    k.Post();
    FormA->PageControl1->SetActivePage(FormA->TSheetWertung);
    // The page was set by code and no class was chosen on it, so the current class and the enabled
    // memo are set by hand. A disabled memo would not take the focus for typing.
    AktKlNr = 3;
    FormA->MemoKlHinweis->setEnabled(true);
    Tippen(FormA->MemoKlHinweis, "Wettfahrt 3 abgebrochen");
    Klick(FormA->TSheetKlassen);
    // The remark is kept in Klass, a different table from Klassen, where the class itself was
    // added.
    DataModule2->Klass.First();
    EXPECT_EQ(DataModule2->Klass.FieldByName("KlHinweis").AsString(), "Wettfahrt 3 abgebrochen");
}

TEST_F(Pages, ScreenshotOfTheClassesPageWithTwoClasses)
{
    DateigruppeNeu();
    Table &k = DataModule2->Klassen;
    // Both classes go in the way a user enters them. Posting inside the loop completes the first
    // record before Insert starts the second.
    for (auto [nr, name] : {std::pair{"1", "Optimist A"}, std::pair{"2", "Laser Radial"}}) {
        FormA->DBNavigatKl->Button(NavButton::Insert)->click();
        QTest::keyClicks(FormA->EdKlNr, nr);
        QTest::keyClick(FormA->EdKlNr, Qt::Key_Return);
        QTest::keyClicks(FormA->EdKlName, name);
        FormA->DBNavigatKl->Button(NavButton::Post)->click();
    }
    EXPECT_EQ(k.RecordCount(), 2);
    // Lets pending layout and paint events run, so that sizes and picture show the finished
    // window.
    QApplication::processEvents();
    // What the user sees: both classes in the grid, the current one in the edits, the title
    // naming the new group and the tab of the page highlighted.
    DbGrid &grid = *FormA->cxGridKl;
    ASSERT_EQ(grid.RowCount(), 2);
    DbGridColumn *name = grid.ColumnByField(QStringLiteral("KlName"));
    // Fatal, because the column pointer is used for the cell texts that follow.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(grid.CellText(0, name), QStringLiteral("Optimist A"));
    EXPECT_EQ(grid.CellText(1, name), QStringLiteral("Laser Radial"));
    EXPECT_TRUE(grid.isVisible());
    EXPECT_GT(grid.height(), 100);
    EXPECT_EQ(FormA->EdKlName->text(), QStringLiteral("Laser Radial"));
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Tidemark Pro Version 4.7b - [Unbenannt.r47]"));
    EXPECT_TRUE(FormA->PageControl1->TabHighlighted(FormA->TSheetKlassen));
    // Compared with an empty list, so a failure prints the entries found.
    EXPECT_EQ(tmtest::Darstellungsfehler(FormA->TSheetKlassen), QStringList{});
    tmtest::BildSpeichern(MainForm, "klassen");
}

// Exactly one tab carries the highlight, that of the active page, whoever changed the page.
TEST_F(Pages, TheHighlightFollowsTheActivePage)
{
    PageControl &pc = *FormA->PageControl1;
    // Collects the highlighted pages in tab order. Comparing the whole list catches a missing or a
    // second highlight as well as a wrong one.
    auto hervorgehoben = [&pc] {
        QList<QWidget *> l;
        for (int i = 0; i < pc.PageCount(); ++i)
            if (pc.TabHighlighted(pc.Pages(i)))
                l << pc.Pages(i);
        return l;
    };
    EXPECT_EQ(hervorgehoben(), QList<QWidget *>{FormA->TSheetKlassen}) << "at start";
    DateigruppeNeu();
    Klick(FormA->TSheetErgebnisse);
    EXPECT_EQ(hervorgehoben(), QList<QWidget *>{FormA->TSheetErgebnisse}) << "a click";
    // The command changes the page without a click on a tab, a second way on which the highlight
    // has to follow.
    MainForm->ActFilePrint->trigger();
    EXPECT_EQ(pc.ActivePage(), FormA->TSheetDrucken);
    EXPECT_EQ(hervorgehoben(), QList<QWidget *>{FormA->TSheetDrucken}) << "the print command";
    EXPECT_EQ(FormA->LaDrDrucken->pos(), QPoint(792, 32));
    // Closing and creating a group brings back the classes page, and the highlight has to leave
    // the print tab with it.
    DateigruppeSchliessen();
    DateigruppeNeu();
    EXPECT_EQ(hervorgehoben(), QList<QWidget *>{FormA->TSheetKlassen}) << "a new group";
    Klick(FormA->TSheetDrucken);
    // The label must stand at the same place whether the page was entered by the command or by a
    // click.
    EXPECT_EQ(FormA->LaDrDrucken->pos(), QPoint(792, 32));
    EXPECT_EQ(hervorgehoben(), QList<QWidget *>{FormA->TSheetDrucken});
}
