// The club and boat-type search lists and entry dialogs: what a pick, a close, a new entry and a
// cancel write to the sailor record, the crew record or the sailors grid, the answer they carry
// back in the Tag of PaSe2, and their messages.
#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/segler/NeuerBootstypDialog.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/StammSuche.h"
#include "platform/ui/DbControls.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/Stammdaten.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace tmk;

namespace {

// Shared start of all the tests: an active main window, a new file group and two sailors, 101 and
// 102, whose club and boat fields hold values that no pick below writes. A field that still reads
// "ALT" was therefore not touched, and an empty one was really cleared.
class Suchdialoge : public tmtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        MainForm->resize(1280, 850);
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        // Focus checks need a window that is really active. A failed assertion here ends SetUp,
        // and the test body is then not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        DateigruppeNeu();
        ASSERT_TRUE(DataModule2->Cl.Active());
        ASSERT_TRUE(DataModule2->Bo.Active());
        Table &s = S();
        // With a filter on, a sailor just posted could drop out of view, and First would land on
        // another record.
        s.SetFiltered(false);
        for (const char *nr : {"101", "102"}) {
            s.Append();
            // For "101" this gives "00       101GER&&&0000"; the letter after %1 ends the place
            // marker, so only the number is put in.
            s.FieldByName("SSNr").SetAsString(QStringLiteral("00       %1GER&&&0000").arg(nr));
            s.FieldByName("SNr").SetAsString(nr);
            s.FieldByName("StmClub").SetAsString("ALT");
            s.FieldByName("StmDSV").SetAsString("A 000");
            s.FieldByName("Boot").SetAsString("Altboot");
            s.FieldByName("Ystck").SetAsString("99");
            s.Post();
        }
        // The loop leaves the cursor on the last sailor. The tests that write to the current
        // record rather than to a grid cell count on starting from the first one.
        s.First();
        Table &c = DataModule2->Crew;
        ASSERT_FALSE(c.IsEmpty()) << "every new boat gets its crew record";
        // Crew4Club gets a value so that closing the list for the fourth crew member has something
        // to clear.
        c.Edit();
        c.FieldByName("Crew4Club").SetAsString("ALT");
        c.Post();
    }
    static Table &S() { return DataModule2->Segler; }
    static QString Feld(Table &t, const char *name) { return t.FieldByName(name).AsString(); }
    // Shows the search list (not modally: the test is the user), as the look-ups leave it.
    static void Zeigen(QDialog *dlg, TabbedListBox *liste, int code, const QStringList &zeilen, int start = 0)
    {
        // The list's Tag chooses the target. In these tests 101 stands for StmClub and StmDSV, 102
        // for VschClub and VschDSV, 104 and 105 for the clubs of crew members four and five, 107
        // for Boot and Ystck, and 201 and 202 for the grid cell set by GitterZiel.
        SetTag(liste, code);
        // The dialog's own Tag matters for grid picks: it decides which column gets the focus
        // afterwards.
        SetTag(dlg, start);
        liste->SetItems(zeilen);
        dlg->show();
        // The list must be laid out before ZeileKlicken asks for the rectangle of a line.
        QApplication::processEvents();
    }
    // A negative line clicks three pixels above the lower edge of the list. That hits no entry
    // only while the list is short enough to leave this strip empty, so such tests pass a single
    // line.
    static void ZeileKlicken(TabbedListBox *liste, int zeile)
    {
        const QPoint p = zeile < 0 ? QPoint(5, liste->viewport()->height() - 3)
                                   : liste->visualItemRect(liste->item(zeile)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    }
    // Runs what a modal dialog should do once it is up; a dialog left open is closed after a while.
    static void WennOffen(QDialog *dlg, std::function<void()> was)
    {
        // The timer must be set before the click that opens the dialog, because that click returns
        // only when the dialog is closed. The callback then runs inside the dialog's own event
        // loop.
        QTimer::singleShot(0, dlg, [dlg, was] {
            if (dlg->isVisible())
                was();
        });
        // If a step in the callback does not close the dialog, this ends the modal loop; otherwise
        // the whole test run would hang.
        QTimer::singleShot(5000, dlg, [dlg] { dlg->reject(); });
    }
    // The sailors grid: the club column's index, and its place among the visible columns.
    static int Spalte(const char *name) { return FormA->cxGridSe->ColumnByName(name)->Index(); }
    // Counts visible columns only, so it can differ from Index() when columns are hidden, and it
    // is -1 for a hidden column.
    static int Platz(const char *name)
    {
        return int(FormA->cxGridSe->VisibleColumns().indexOf(FormA->cxGridSe->ColumnByName(name)));
    }
    // Sets the three globals that tell the dialogs which cell codes 201 and 202 mean. Call it
    // before the click. Rows count from 0, so row 1 is sailor 102. The values stay until the next
    // call.
    static void GitterZiel(const char *spalte, int zeile)
    {
        SeGridZeile = zeile;
        SeGridSpalte = Spalte(spalte);
        SeGridListSpalte = Platz(spalte);
    }
};

TEST_F(Suchdialoge, TitlesControlsAndTheirStart)
{
    EXPECT_EQ(DlgClSuche->windowTitle(), "Segelclub suchen ...");
    EXPECT_EQ(DlgBoSuche->windowTitle(), "Bootstyp suchen ...");
    EXPECT_EQ(DialogClub->windowTitle(), "  Neuen Segelclub speichern...");
    EXPECT_EQ(DialogBoot->windowTitle(), "  Neuen Boots-Typ speichern...");
    EXPECT_EQ(DlgClSuche->BtnDlgClNew->text(), "Neuer Club");
    EXPECT_EQ(DlgClSuche->BtnDlgClClose->text(), "Schließen");
    EXPECT_EQ(DlgBoSuche->BtnDlgBoNew->text(), "Neuer Bootstyp");
    EXPECT_EQ(DlgBoSuche->ChBoxDlgBo1->text(), "Nur aktivierte (x) Boote zeigen?");
    EXPECT_EQ(DlgBoSuche->ChBoxDlgBo2->text(), "Gewählte Boote automatisch aktivieren (x)?");
    EXPECT_TRUE(DlgBoSuche->ChBoxDlgBo1->isChecked());
    EXPECT_TRUE(DlgBoSuche->ChBoxDlgBo2->isChecked());
    // One stop for each tab in a line: club lines carry three tabs, boat lines five.
    EXPECT_EQ(DlgClSuche->ListBoxClub->TabStops(), (QList<int>{11, 21, 75}));
    EXPECT_EQ(DlgBoSuche->ListBoxBoot->TabStops(), (QList<int>{26, 31, 34, 43, 61}));
    // The key field is locked at rest. It is opened only for entering a new club, and saving or
    // cancelling must lock it again, as later tests check.
    EXPECT_TRUE(DialogClub->EdClub->isReadOnly());
    // The same width as the padded abbreviation in ClubIndex: "SVH" plus five blanks, then the
    // running number.
    EXPECT_EQ(DialogClub->EdClub->maxLength(), 8);
    EXPECT_EQ(DialogClub->EdClubName->maxLength(), 65);
    EXPECT_EQ(DialogClub->BtnSpeich->text(), "&Speichern");
    EXPECT_EQ(DialogClub->CancelBtn->text(), "&Abbrechen");
    EXPECT_TRUE(DialogBoot->EdBootTyp->isReadOnly());
    EXPECT_EQ(DialogBoot->EdBootTyp->maxLength(), 20);
    EXPECT_EQ(DialogBoot->BtnAbbr->text(), "A&bbrechen");
    EXPECT_EQ(DialogBoot->CbBootKategorie->count(), 6);
    EXPECT_EQ(DialogBoot->CbBootKategorie->itemText(0), "Jolle/Jollenkreuzer");
    EXPECT_EQ(DialogBoot->CbBootKategorie->itemText(5), "Kielyacht");
    // Upper case where the dialogs ask for it.
    DialogClub->EdDSV->setFocus();
    QTest::keyClicks(DialogClub->EdDSV, "b 1a");
    EXPECT_EQ(DialogClub->EdDSV->text(), "B 1A");
    // The buttons centred on the bottom panels.
    DlgClSuche->resize(601, 300);
    DlgClSuche->show();
    QApplication::processEvents();
    const int mitte = qRound(DlgClSuche->PaDlgClSucheUnten->width() / 2.0);
    EXPECT_EQ(DlgClSuche->BtnDlgClNew->x(), mitte - 98);
    EXPECT_EQ(DlgClSuche->BtnDlgClClose->x(), mitte);
    DlgClSuche->hide();
    DlgBoSuche->resize(800, 300);
    DlgBoSuche->show();
    QApplication::processEvents();
    const int mitteBo = qRound(DlgBoSuche->PaDlgBoSucheUnten->width() / 2.0);
    EXPECT_EQ(DlgBoSuche->BtnDlgBoNew->x(), mitteBo - 100);
    EXPECT_EQ(DlgBoSuche->BtnDlgBoClose->x(), mitteBo + 5);
    EXPECT_EQ(DlgBoSuche->ChBoxDlgBo1->x(), mitteBo - 203);
    EXPECT_EQ(DlgBoSuche->ChBoxDlgBo2->x(), mitteBo + 77);
    DlgBoSuche->hide();
}

TEST_F(Suchdialoge, AClubPickForTheSecondCrewMemberWritesAndPosts)
{
    // A checked CBDSV means that the DSV number is not written. The order matters: the first round
    // stores "N 102", so the empty field in the second shows that the pick clears the number and
    // does not merely skip it.
    for (bool ohneNummer : {false, true}) {
        Option->CBDSV->setChecked(ohneNummer);
        Zeigen(DlgClSuche, DlgClSuche->ListBoxClub, 102,
               {"KYC\tB 001\tKieler Yacht-Club\t", "SVH\tN 102\tSegelverein Haffkante e.V.\t#Hauptverein"});
        // In the second round this also shows that the 2 of the first pick does not linger.
        EXPECT_EQ(DialogAntwort(), 0);
        ZeileKlicken(DlgClSuche->ListBoxClub, 1);
        EXPECT_FALSE(DlgClSuche->isVisible());
        EXPECT_EQ(DialogAntwort(), 2);
        EXPECT_EQ(S().State(), DataSetState::Browse) << "the sailor is posted";
        EXPECT_EQ(Feld(S(), "VschClub"), "SVH");
        EXPECT_EQ(Feld(S(), "VschDSV"), ohneNummer ? "" : "N 102");
        // The club of the first sailor in the same record must stay as it was.
        EXPECT_EQ(Feld(S(), "StmClub"), "ALT");
    }
}

TEST_F(Suchdialoge, ClosingTheClubListWithoutAPickEmptiesTheTarget)
{
    // The window's close box, the close button and a click beside the lines.
    for (int weg = 0; weg < 3; ++weg) {
        // Each round empties the two fields, so they are filled and posted afresh before the next
        // way of closing is tried.
        S().Edit();
        S().FieldByName("StmClub").SetAsString("ABC");
        S().FieldByName("StmDSV").SetAsString("B 009");
        S().Post();
        Zeigen(DlgClSuche, DlgClSuche->ListBoxClub, 101, {"KYC\tB 001\tKieler Yacht-Club\t"});
        if (weg == 0)
            DlgClSuche->close();
        else if (weg == 1)
            DlgClSuche->BtnDlgClClose->click();
        else
            ZeileKlicken(DlgClSuche->ListBoxClub, -1);
        EXPECT_FALSE(DlgClSuche->isVisible()) << weg;
        // The answers used here are 0 for still open, 1 for closed without a result and 2 for a
        // value taken.
        EXPECT_EQ(DialogAntwort(), 1) << weg;
        EXPECT_EQ(Feld(S(), "StmClub"), "") << weg;
        EXPECT_EQ(Feld(S(), "StmDSV"), "") << weg;
        // Drops an edit that may still be open, so that the next round starts from a stored
        // record.
        S().Cancel();
    }
}

TEST_F(Suchdialoge, CrewMembersFourToSixAreWrittenToTheCrewTable)
{
    Table &c = DataModule2->Crew;
    ASSERT_FALSE(c.IsEmpty());
    Zeigen(DlgClSuche, DlgClSuche->ListBoxClub, 105, {"KYC\tB 001\tKieler Yacht-Club\t"});
    ZeileKlicken(DlgClSuche->ListBoxClub, 0);
    EXPECT_EQ(Feld(c, "Crew5Club"), "KYC");
    EXPECT_EQ(Feld(c, "Crew5DSV"), "B 001");
    // Unlike a club pick for the sailor, which posts at once, this leaves the record in edit, and
    // the caller has to post it.
    EXPECT_EQ(c.State(), DataSetState::Edit) << "the crew record is not posted here";
    c.Post();
    Zeigen(DlgClSuche, DlgClSuche->ListBoxClub, 104, {"KYC\tB 001\tKieler Yacht-Club\t"});
    DlgClSuche->BtnDlgClClose->click();
    // SetUp stored "ALT" here, so the empty field comes from closing the list.
    EXPECT_EQ(Feld(c, "Crew4Club"), "");
}

TEST_F(Suchdialoge, AGridPickMovesTheFocusOnByTheNumbersShown)
{
    // With a start of 1 and the number written, the focus skips the number column and goes on to
    // the boat. Without the number it stops at StmDSV, which the pick left empty. With a start of
    // 0 it stops there although the number was written.
    struct Fall {
        int start;
        bool ohneNummer;
        const char *fokus;
    } faelle[] = {{1, false, "tvGridSeBoot"}, {1, true, "tvGridSeStmDSV"}, {0, false, "tvGridSeStmDSV"}};
    DbGrid &g = *FormA->cxGridSe;
    for (const Fall &f : faelle) {
        Option->CBDSV->setChecked(f.ohneNummer);
        g.SetFocusedRow(1);
        // The pick before has moved the focus on, so each case puts it back on the club column.
        g.SetFocusedColumn(g.ColumnByName("tvGridSeStmClub"));
        GitterZiel("tvGridSeStmClub", 1);
        Zeigen(DlgClSuche, DlgClSuche->ListBoxClub, 201, {"KYC\tB 001\tKieler Yacht-Club\t"}, f.start);
        ZeileKlicken(DlgClSuche->ListBoxClub, 0);
        EXPECT_EQ(g.FocusedColumn()->objectName(), f.fokus) << f.start << f.ohneNummer;
        EXPECT_EQ(g.FocusedRow(), 1);
        // The table's cursor follows the focused grid row, so the fields read below belong to
        // sailor 102.
        EXPECT_EQ(Feld(S(), "SNr"), "102");
        EXPECT_EQ(Feld(S(), "StmClub"), "KYC");
        EXPECT_EQ(Feld(S(), "StmDSV"), f.ohneNummer ? "" : "B 001");
    }
    // A grid row that is not the focused one gets its cells, and the focus returns.
    g.SetFocusedRow(0);
    GitterZiel("tvGridSeStmClub", 1);
    Option->CBDSV->setChecked(false);
    Zeigen(DlgClSuche, DlgClSuche->ListBoxClub, 201, {"NEU\tN 100\tNeu\t"});
    ZeileKlicken(DlgClSuche->ListBoxClub, 0);
    EXPECT_EQ(g.FocusedRow(), 0);
    // The focus is back on row 0 and the current record with it, so the written sailor has to be
    // looked up. Sailor 101 is checked as well, because a write to the focused row instead of the
    // target row would show up there.
    S().Locate("SNr", "102");
    EXPECT_EQ(Feld(S(), "StmClub"), "NEU");
    S().Locate("SNr", "101");
    EXPECT_EQ(Feld(S(), "StmClub"), "ALT");
}

TEST_F(Suchdialoge, ABoatCellOfTheGridGetsTypeAndYardstick)
{
    DbGrid &g = *FormA->cxGridSe;
    // Keeps the pick from marking the type as active; only the two cells matter here.
    DlgBoSuche->ChBoxDlgBo2->setChecked(false);
    for (int start : {1, 0}) {
        g.SetFocusedRow(0);
        g.SetFocusedColumn(g.ColumnByName("tvGridSeBoot"));
        GitterZiel("tvGridSeBoot", 0);
        Zeigen(DlgBoSuche, DlgBoSuche->ListBoxBoot, 202, {"Pirat\t114\tA\t\tJolle/Jollenkreuzer\t"}, start);
        ZeileKlicken(DlgBoSuche->ListBoxBoot, 0);
        // tvGridSeYstK and tvGridSeYstck are two separate columns despite the similar names: a
        // start of 1 leads to the first, a start of 0 to the second.
        EXPECT_EQ(g.FocusedColumn()->objectName(), start == 1 ? "tvGridSeYstK" : "tvGridSeYstck") << start;
        EXPECT_EQ(Feld(S(), "SNr"), "101");
        EXPECT_EQ(Feld(S(), "Boot"), "Pirat");
        EXPECT_EQ(Feld(S(), "Ystck"), "114");
    }
    // Closed without a pick: both cells emptied, the focus back on the type's column.
    g.SetFocusedColumn(g.ColumnByName("tvGridSeYstK"));
    // The target cell is still the one of the last round, row 0 in the boat column. The focus was
    // moved off that column just before, so that its return can be seen.
    Zeigen(DlgBoSuche, DlgBoSuche->ListBoxBoot, 202, {"Pirat\t114\tA\t\t\t"}, 1);
    DlgBoSuche->BtnDlgBoClose->click();
    EXPECT_EQ(DialogAntwort(), 1);
    EXPECT_EQ(Feld(S(), "Boot"), "");
    EXPECT_EQ(Feld(S(), "Ystck"), "");
    EXPECT_EQ(g.FocusedColumn()->objectName(), "tvGridSeBoot");
    S().Cancel();
}

TEST_F(Suchdialoge, ABoatPickTakesTheDigitsAndActivatesTheType)
{
    Table &bo = DataModule2->Bo;
    Table &boote = DataModule2->Boote;
    // Reads through Boote and not through Bo, so the cursor and filter of the look-up view stay as
    // the dialog left them. The type must exist, because the result of Locate is not looked at.
    auto aktiv = [&](const char *typ) {
        boote.Locate("Boot", typ);
        return Feld(boote, "Aktiv");
    };
    // The type must start without its mark, or the "x" expected further down would prove nothing.
    ASSERT_EQ(aktiv("Zugvogel"), "");
    DlgBoSuche->ChBoxDlgBo2->setChecked(false);
    // The blank inside "1 16" is deliberate: only the digits may reach the sailor, giving "116".
    Zeigen(DlgBoSuche, DlgBoSuche->ListBoxBoot, 107, {"Zugvogel\t1 16\tB\t\tJolle/Jollenkreuzer\t"});
    ZeileKlicken(DlgBoSuche->ListBoxBoot, 0);
    EXPECT_EQ(DialogAntwort(), 2);
    EXPECT_EQ(Feld(S(), "Boot"), "Zugvogel");
    EXPECT_EQ(Feld(S(), "Ystck"), "116") << "the digits alone";
    EXPECT_EQ(S().State(), DataSetState::Edit) << "a boat pick does not post the sailor";
    EXPECT_EQ(aktiv("Zugvogel"), "") << "the database is left alone";
    // The pick left the sailor in edit, so the record is posted before the next one.
    S().Post();

    DlgBoSuche->ChBoxDlgBo2->setChecked(true);
    Zeigen(DlgBoSuche, DlgBoSuche->ListBoxBoot, 107, {"Zugvogel\t116\tB\t\tJolle/Jollenkreuzer\t"});
    ZeileKlicken(DlgBoSuche->ListBoxBoot, 0);
    EXPECT_EQ(aktiv("Zugvogel"), "x");
    EXPECT_FALSE(bo.Filtered()) << "the look-up view is unfiltered once the mark is posted";
    EXPECT_EQ(bo.State(), DataSetState::Browse);
    S().Post();

    // Closed without a pick: type and yardstick emptied.
    Zeigen(DlgBoSuche, DlgBoSuche->ListBoxBoot, 107, {"Pirat\t114\tA\t\t\t"});
    DlgBoSuche->close();
    EXPECT_EQ(DialogAntwort(), 1);
    EXPECT_EQ(Feld(S(), "Boot"), "");
    EXPECT_EQ(Feld(S(), "Ystck"), "");
    S().Cancel();
}

TEST_F(Suchdialoge, TheActiveBoxRefillsTheList)
{
    // The record stays in edit for the whole test, since Boot is changed again below without
    // another Edit.
    S().Edit();
    S().FieldByName("Boot").SetAsString("");
    DlgBoSuche->ChBoxDlgBo1->setChecked(true);
    DlgBoSuche->ListeFuellen("");
    const QStringList aktive = DlgBoSuche->ListBoxBoot->Items();
    // Zugvogel has no active mark, so it is missing while only active types are shown.
    EXPECT_FALSE(aktive.join('\n').contains("Zugvogel"));
    DlgBoSuche->show();
    // The click is aimed at the left edge, where the box itself is; the middle of a wide check box
    // may lie beside its text and do nothing.
    QTest::mouseClick(DlgBoSuche->ChBoxDlgBo1, Qt::LeftButton, {}, QPoint(5, DlgBoSuche->ChBoxDlgBo1->height() / 2));
    EXPECT_FALSE(DlgBoSuche->ChBoxDlgBo1->isChecked());
    const QStringList alle = DlgBoSuche->ListBoxBoot->Items();
    EXPECT_GT(alle.size(), aktive.size());
    // Empty fields keep their tabs, so the line has the same number of columns as a full one.
    EXPECT_TRUE(alle.contains("Zugvogel\t116\tB\t\tJolle/Jollenkreuzer\t"));
    // From the entry nearest to the sailor's boat type on.
    S().FieldByName("Boot").SetAsString("Pi");
    // This click turns the box on again. The refill reads the unposted "Pi" from the record, and
    // the list then starts at Pirat.
    QTest::mouseClick(DlgBoSuche->ChBoxDlgBo1, Qt::LeftButton, {}, QPoint(5, DlgBoSuche->ChBoxDlgBo1->height() / 2));
    ASSERT_GT(DlgBoSuche->ListBoxBoot->Count(), 0);
    EXPECT_TRUE(DlgBoSuche->ListBoxBoot->Item(0).startsWith("Pirat\t"));
    DlgBoSuche->ChBoxDlgBo2->setChecked(false);
    // Closing without a pick writes to the sailor, and the Cancel after it takes that back
    // together with the "Pi".
    DlgBoSuche->BtnDlgBoClose->click();
    S().Cancel();
}

// ---------------------------------------------------------------- the entry dialogs

TEST_F(Suchdialoge, ANewClubIsStoredFromTheSearchList)
{
    Zeigen(DlgClSuche, DlgClSuche->ListBoxClub, 101, {"KYC\tB 001\tKieler Yacht-Club\t"});
    // The entry dialog has a target code of its own; 101 matches the list, so the new club goes to
    // StmClub and StmDSV.
    SetTag(DialogClub, 101);
    // Queued before the button is clicked further down, because that click blocks until the dialog
    // has closed.
    WennOffen(DialogClub, [] {
        TDialogClub &d = *DialogClub;
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_FALSE(d.EdClub->isReadOnly());
        EXPECT_TRUE(d.EdClub->hasFocus()) << "an editable abbreviation takes the focus";
        QTest::keyClicks(d.EdClub, "SVH");
        QTest::keyClick(d.EdClub, Qt::Key_Return);
        EXPECT_TRUE(d.EdDSV->hasFocus()) << "Enter moves on";
        QTest::keyClicks(d.EdDSV, "h 300");
        d.EdClubName->setText("Segelverein Hecht");
        // A successful save closes the dialog, which ends the modal loop and lets the click on the
        // search list's button return.
        d.BtnSpeich->click();
    });
    DlgClSuche->BtnDlgClNew->click();
    EXPECT_FALSE(DialogClub->isVisible());
    // Storing a new club counts as a pick: the list behind closes too, and the answer is 2.
    EXPECT_FALSE(DlgClSuche->isVisible());
    EXPECT_EQ(DialogAntwort(), 2);
    EXPECT_EQ(Feld(S(), "StmClub"), "SVH");
    EXPECT_EQ(Feld(S(), "StmDSV"), "H 300");
    EXPECT_TRUE(DialogClub->EdClub->isReadOnly());
    EXPECT_EQ(DialogClub->EdClub->text(), "");
    Table &cl = DataModule2->Cl;
    // A filter left on could hide the new record from the Locate that follows.
    EXPECT_FALSE(cl.Filtered());
    ASSERT_TRUE(cl.Locate("DSVNr", "H 300"));
    // The index is the abbreviation padded to eight characters plus a two-digit running number for
    // that abbreviation.
    EXPECT_EQ(Feld(cl, "ClubIndex"), "SVH     03") << "after the two SVH clubs of the sample";
    EXPECT_EQ(Feld(cl, "ClubName"), "Segelverein Hecht");
    EXPECT_EQ(ClubNameSuchen("SVH", "H 300"), "Segelverein Hecht");
}

TEST_F(Suchdialoge, TheClubDialogRefusesAnEmptyAbbreviationAndADuplicate)
{
    TDialogClub &d = *DialogClub;
    SetTag(&d, 101);
    // The dialog is opened directly and not through the search list, so the test unlocks the field
    // itself.
    d.EdClub->setReadOnly(false);
    d.show();
    // The expected box has to be announced before the click, because it appears while the click is
    // still being handled.
    Dlg().ExpectBox("Bitte eine Club-Abkürzung eingeben.\nOhne Angabe eines Clubs ist das Speichern nicht möglich!");
    d.BtnSpeich->click();
    EXPECT_TRUE(d.isVisible());

    d.EdClub->setText("SVH");
    // Written without the blank of "N 102" in the pick test; it must still be recognised as an
    // existing club.
    d.EdDSV->setText("N102");
    Dlg().ExpectBox("Die Clubabkürzung \"SVH\" mit der DSV-Nr \"N102\" \nexistiert bereits!\nEine doppelte Speicherung "
                    "ist  n i c h t  möglich.");
    d.BtnSpeich->click();
    EXPECT_TRUE(d.isVisible());
    // A refusal gives no answer yet: the dialog stays open so that the entry can be corrected.
    EXPECT_EQ(DialogAntwort(), 0);
    EXPECT_FALSE(DataModule2->Cl.Filtered());

    Dlg().ExpectBox("Der Club  \"SVH\"  wurde  n i c h t  gespeichert!");
    d.CancelBtn->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(DialogAntwort(), 1);
    // Cancelling clears the target just as closing the search list does; the old "ALT" does not
    // come back.
    EXPECT_EQ(Feld(S(), "StmClub"), "");
    EXPECT_EQ(Feld(S(), "StmDSV"), "");
    EXPECT_TRUE(d.EdClub->isReadOnly());
    EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Information);
}

TEST_F(Suchdialoge, TheRunningNumberOfANewClubFillsAGap)
{
    Table &cl = DataModule2->Cl;
    ClubSpeichern("ZZZ", "Z 001", "Erster", "");
    ClubSpeichern("ZZZ", "Z 002", "Zweiter", "");
    ASSERT_TRUE(cl.Locate("DSVNr", "Z 002"));
    EXPECT_EQ(Feld(cl, "ClubIndex"), "ZZZ     02");
    // With 01 deleted, only 02 is left. The next club must get the free 01; a number taken from
    // the count of records plus one would be 02 again and clash.
    ASSERT_TRUE(cl.Locate("DSVNr", "Z 001"));
    cl.Delete();
    ClubSpeichern("ZZZ", "Z 003", "Dritter", "");
    ASSERT_TRUE(cl.Locate("DSVNr", "Z 003"));
    EXPECT_EQ(Feld(cl, "ClubIndex"), "ZZZ     01");
}

TEST_F(Suchdialoge, TheBoatTypeDialog)
{
    TDialogBoot &d = *DialogBoot;
    d.EdBootTyp->setReadOnly(false);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // The yardstick is checked when it is left.
    struct Fall {
        const char *getippt, *box;
    } faelle[] = {{"7", "Bitte die Yardstickzahl als zwei- oder dreistelligen Wert eingeben!"},
                  {"1a", "Yardstick-Zahl nur als numerischen Wert eingeben!"}};
    for (const Fall &f : faelle) {
        d.EdYardst->setFocus();
        QTest::keyClicks(d.EdYardst, f.getippt);
        Dlg().ExpectBox(f.box);
        // Moving the focus away triggers the check, so the box must already be expected. The
        // refused value is wiped, which gives the next case an empty field.
        d.EdAB->setFocus();
        EXPECT_EQ(d.EdYardst->text(), "") << f.getippt;
        EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Error);
    }
    Dlg().ExpectBox("Bitte einen Boots-Typ eingeben.\nOhne diese Angabe ist das Speichern nicht möglich!");
    d.BtnSpeich->click();
    // SetUp stored "Altboot", so the refused save is expected to leave the sailor's boat type
    // empty.
    EXPECT_EQ(Feld(S(), "Boot"), "");
    d.EdBootTyp->setText("Jollenkreuzer 15   ");
    Dlg().ExpectBox("Bitte eine Yardstickzahl eingeben.\nOhne diese Angabe macht das Speichern keinen Sinn!");
    d.BtnSpeich->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.EdBootTyp->text(), "Jollenkreuzer 15") << "trailing blanks go";

    // Set only now, after both refusals: the type is checked first, then the yardstick, and with
    // both filled in the save goes through.
    d.EdYardst->setText("96");
    d.CbBootKategorie->setCurrentIndex(0);
    d.BtnSpeich->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(DialogAntwort(), 2);
    EXPECT_EQ(Feld(S(), "Boot"), "Jollenkreuzer 15");
    EXPECT_EQ(Feld(S(), "Ystck"), "96");
    EXPECT_TRUE(d.EdBootTyp->isReadOnly());
    EXPECT_EQ(d.EdYardst->text(), "");
    Table &boote = DataModule2->Boote;
    ASSERT_TRUE(boote.Locate("Boot", "Jollenkreuzer 15"));
    // A type entered by hand is active at once.
    EXPECT_EQ(Feld(boote, "Aktiv"), "x");
    EXPECT_EQ(boote.FieldByName("Yst").AsInteger(), 96);
    EXPECT_EQ(Feld(boote, "Kategorie"), "Jolle/Jollenkreuzer");
    // "Jollenkreuzer 15" has 16 characters, so 14 blanks follow before the running number 01, 32
    // characters in all.
    EXPECT_EQ(Feld(boote, "BootIndex"), QString("Jollenkreuzer 15").leftJustified(30) + "01");

    // The same type with the same yardstick again is refused.
    d.EdBootTyp->setReadOnly(false);
    d.show();
    d.EdBootTyp->setText("Jollenkreuzer 15");
    d.EdYardst->setText("96");
    // Type and yardstick together make the duplicate; the message names both.
    Dlg().ExpectBox("Der Bootstyp \"Jollenkreuzer 15\" mit dem Yardstick \"96\"\nexistiert schon!\n\nEine Doppeleingabe ist "
                    "nicht möglich.");
    d.BtnSpeich->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(DialogAntwort(), 0);
    Dlg().ExpectBox("Der Boots-Typ  \"Jollenkreuzer 15\"  wurde  n i c h t  gespeichert!");
    d.BtnAbbr->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(DialogAntwort(), 1);
    // The sailor had received this very type from the first save; cancelling the second entry
    // clears it all the same.
    EXPECT_EQ(Feld(S(), "Boot"), "");
    EXPECT_EQ(Feld(S(), "Ystck"), "");
    EXPECT_EQ(d.EdBootTyp->text(), "");
    S().Cancel();
}

} // namespace
