// The interactive part of result entry, used through the page "Ergebnisse" and the finish-order
// window as a race officer uses them: the finish search with its messages and its search list,
// the code pick list, the column heads, "DNC"/"DNA", deleting the last finisher and a race's
// results, the start-time dialog and picking boats in the finish-order window. Every change is
// read back from Ergeb.
#include "app/Hauptfenster.h"
#include "entry/ergebnisse/StartzeitDialog.h"
#include "entry/ergebnisse/Startzeiten.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/ergebnisse/ZielSuche.h"
#include "platform/ui/MaskEdit.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/ErgTestHilfe.h"

#include <QScopedValueRollback>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

// Fixture for the result entry tests. A test fills the tables with Klasse, Boote and Ergebnis,
// presses one of the two order buttons and loads, then acts through real key and mouse events
// (Suchen, Picken, KopfKlicken) and reads back with ErgWert for Ergeb and SegWert for the entry
// table. The helpers work on global forms and tables, so they suppose a page already shown and,
// for Picken, a visible finish-order window.
class ZielSuche : public ErgTest {
protected:
    // The finish-order window and the options dialog are globals that can outlive a test. A window
    // left open or a bow number option left ticked would change what the next test searches for,
    // so both are put back first. The pointers are tested because a test may end without either
    // form existing. The labels are set again after the tick is gone, since SuchBeschriftungSetzen
    // derives them from it.
    void TearDown() override
    {
        if (SeglerWahlZE)
            SeglerWahlZE->hide();
        if (Option) {
            Option->CBBugNr->setChecked(false);
            SuchBeschriftungSetzen();
        }
        ErgTest::TearDown();
    }
    // A rank class of n boats with the stored ranks of race 1 ("" none), loaded in finishing
    // order or along the list.
    QStringList RangKlasse(int n, std::initializer_list<const char *> raenge, bool zieleinlauf)
    {
        // Class 3 is fixed here, so callers load "3" and look at Klasse[3]. The list of ranks may
        // be shorter than n, the remaining boats then have no result, but it must not be longer,
        // as it indexes the boats.
        Klasse(3, "Opti A");
        const QStringList b = Boote(3, n);
        int i = 0;
        for (const char *r : raenge) {
            // An empty rank writes no row at all, so ErgWert later answers "<kein>" for that boat
            // and not an empty text.
            if (*r)
                Ergebnis(b[i], 1, {{"GesegRang", QString::fromLatin1(r)}});
            ++i;
        }
        // The results are stored before the load, which is what brings them into the entry table,
        // and the order button is down before it too, because the load follows the button. SetDown
        // only changes the button; a test that needs what the action does besides, such as the
        // grid's column sorting going off, triggers ActErgZE itself.
        ErgSeiteZeigen();
        (zieleinlauf ? F().TBtnErgZE : F().TBtnErgSegListe)->SetDown(true);
        Laden("3", "1");
        return b;
    }
    // Types into the search field and presses Enter.
    static void Suchen(const QString &text)
    {
        // The field is emptied first so that digits left from an earlier search cannot run
        // together with the new ones. Return starts the search; in list order it only moves to the
        // boat, in finishing order it also takes it. A message the search raises must be queued
        // with Dlg().Expect before this call.
        QLineEdit *e = F().EdESNr;
        Warten();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        Warten();
    }
    // The key of the boat the entry table stands on, which is the row the entry grid shows as
    // current.
    static QString Aktuell() { return Seg().FieldByName("SSNr").AsString(); }
    // Counts the records behind the finish-order window, not the grid's rows, so it holds whether
    // or not the window is shown.
    static int PickZeilen() { return DataModule2->SegZE.RecordCount(); }
    // Clicks the row of the pick list that shows the boat.
    static void Picken(const QString &ssnr, Qt::MouseButton knopf = Qt::LeftButton)
    {
        // The row is looked up by key at the moment of the click, so the pick hits the right boat
        // after any sorting. The click itself goes into the sail number cell. If the boat is not
        // listed the assertion leaves only this helper; the calling test runs on and its own
        // checks then fail as well.
        DbGrid *g = SeglerWahlZE->cxGridZE;
        int zeile = -1;
        for (int r = 0; r < g->RowCount(); ++r)
            if (g->CellText(r, g->ColumnByName("tvGridZESSNr")) == ssnr)
                zeile = r;
        ASSERT_GE(zeile, 0) << ssnr.toStdString();
        const QRect rect = g->visualRect(g->model()->index(zeile, g->ColumnByName("tvGridZESNr")->LogicalIndex()));
        QTest::mouseClick(g->viewport(), knopf, {}, rect.center());
        Warten();
    }
    static void KopfKlicken(const char *spalte, DbGrid *g = F().cxGridE)
    {
        // The header works with logical sections, so the column's logical index is turned into a
        // position on screen, which also holds when columns are moved or scrolled. The click goes
        // to the middle of the section, away from the edges, where a press would start resizing
        // instead of sorting.
        QHeaderView *h = g->horizontalHeader();
        const int logisch = g->ColumnByName(QLatin1String(spalte))->LogicalIndex();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(logisch) + h->sectionSize(logisch) / 2, h->height() / 2));
        Warten();
    }
    // Texts of a column, top to bottom.
    static QStringList Spaltentexte(DbGrid *g, const char *spalte)
    {
        // Reads the cells as the grid shows them, so the list reveals the sorting in force and not
        // the order of the records.
        QStringList l;
        for (int r = 0; r < g->RowCount(); ++r)
            l << g->CellText(r, g->ColumnByName(QLatin1String(spalte)));
        return l;
    }
    // Bow number and yacht name of each boat, as the sailors page stores them.
    static void BugUndYacht(const QStringList &b, std::initializer_list<std::pair<const char *, const char *>> werte)
    {
        // While ImportLaeuft is set the sailors page's own checks do not interfere with the posts.
        // The rollback restores the former value even when an assertion leaves the function early.
        // It is declared before the table walk and so ends after it.
        const QScopedValueRollback<bool> ohneRegeln(ImportLaeuft, true);
        Table &s = DataModule2->Segler;
        TableWalk alle(s);
        alle.PrimaryUnfiltered();
        // Boats and pairs are matched by position; there must be no more pairs than boats.
        int i = 0;
        for (auto [bug, yacht] : werte) {
            ASSERT_TRUE(s.Locate("SSNr", b[i++]));
            s.Edit();
            s.FieldByName("BugNr").SetAsString(QLatin1String(bug));
            s.FieldByName("YachtName").SetAsString(QLatin1String(yacht));
            s.Post();
        }
    }
    // A class of four boats with ranks 1 and 2. Along the list: rank 3 typed for the third, then
    // 9 (above the class size) for the fourth, refused and then accepted at the question. In
    // finishing order: the third's and the fourth's sail numbers searched (ranks 3 and 4). What the entry
    // list and the finish-order window show after each post (`nachher`) and behind each
    // question (`hinter`): every row's sail number and rank, ">" before the row the grid stands on.
    void RaengeTippen(bool zieleinlauf, QStringList &nachher, QStringList &hinter)
    {
        const QString zuGross = QStringLiteral("Der eingegebene Rangplatz ist grösser als die Zahl der Segler in dieser Klasse!\n"
                                               "Möchten Sie diesen Rang trotzdem eingeben?");
        // Builds one text for a whole grid, for example "1:1 2:2 >3:3 4:" for three ranked boats
        // with the grid standing on the third and no rank for the fourth. The sail number is
        // trimmed, so padding in the cell does not reach the expected texts.
        const auto zeilen = [](DbGrid *g, const char *snr, const char *rang) {
            QStringList l;
            for (int r = 0; r < g->RowCount(); ++r)
                l << (r == g->FocusedRow() ? QStringLiteral(">") : QString()) +
                         g->CellText(r, g->ColumnByName(QLatin1String(snr))).trimmed() + QLatin1Char(':') +
                         g->CellText(r, g->ColumnByName(QLatin1String(rang)));
            return l.join(QLatin1Char(' '));
        };
        const auto beide = [&] {
            return zeilen(F().cxGridE, "tvGridESNr", "tvGridEGesegRg") + QStringLiteral(" | ") +
                   zeilen(SeglerWahlZE->cxGridZE, "tvGridZESNr", "tvGridZEGesegRg");
        };
        // Takes the picture at the moment a dialog appears, while the entry behind it is still
        // undecided. It is installed before the class is loaded, so an unexpected question during
        // loading would be recorded too.
        Dlg().OnShown = [&](const ShownDialog &) { hinter << beide(); };
        // The callback refers to locals of this function, so it has to be removed on both ways
        // out, the early return of the finishing order included. Left in place, the next dialog
        // would reach into variables that no longer exist.
        const auto aus = qScopeGuard([this] { Dlg().OnShown = nullptr; });
        const QStringList b = RangKlasse(4, {"1", "2"}, zieleinlauf);
        if (zieleinlauf) {
            Suchen("3");
            nachher << beide();
            Suchen("4");
            nachher << beide();
            EXPECT_EQ(Raenge(b), (QStringList{"1", "2", "3", "4"}));
            return;
        }
        Eintragen(b[2], F().EdERang, "3");
        nachher << beide();
        // The class has four boats, so 9 is above its size and raises the question. Answered with
        // No, the fourth boat stays without a rank; the same entry answered with Yes is stored,
        // which gives 1, 2, 3, 9 with a gap.
        Dlg().Expect({MrNo, zuGross, {}, MsgKind::Warning, MsgButtons::YesNo});
        Eintragen(b[3], F().EdERang, "9");
        nachher << beide();
        Dlg().Expect({MrYes, zuGross, {}, MsgKind::Warning, MsgButtons::YesNo});
        Eintragen(b[3], F().EdERang, "9");
        nachher << beide();
        Dlg().ExpectNoMoreQueued();
        EXPECT_EQ(Raenge(b), (QStringList{"1", "2", "3", "9"}));
    }
    // Shows the yacht column with bow numbers or with yacht names.
    static void YachtSpalte(bool bugNr)
    {
        // The two options are set as opposites, since the one column shows either text. The call
        // after them applies the choice to the grids; afterwards the column's field is "YachtName"
        // when names are chosen. TearDown unticks the bow number option again.
        Option->CBYachtName->setChecked(!bugNr);
        Option->CBBugNr->setChecked(bugNr);
        ErgEingabeSpaltenEinrichten();
    }
};

// These texts are compared whole, so the spaced-out words, the double blanks and the blank before
// the line break belong to them. Tests that care only about a part of a message leave the second
// member of the expectation empty and put the fragment into the third.
const QString hatErgebnisse = QStringLiteral("Diese Segel-Nr. wurde im Hauptfenster gefunden und hat bereits Ergebnisse!");
const QString weder = QStringLiteral("Diese Segel-Nr. wurde  w e d e r  im Zieleinlauf-Fenster  n o c h  im "
                                     "Hauptfenster gefunden!");
const QString nicht = QStringLiteral("Diese Segel-Nr. wurde in der ausgewählten Klasse  n i c h t  gefunden!");
const QString loeschenFrage = QStringLiteral("Wollen Sie die Ergebnisse dieser Wettfahrt \n"
                                             "der hier angezeigten Klasse(n) wirklich löschen?");

} // namespace

// ---------------------------------------------------------------- the finish search

TEST_F(ZielSuche, InFinishingOrderTheBoatFoundGetsTheNextRankAndLeavesThePickList)
{
    // Ten boats with seven ranks leave three in the pick list, and the next rank is one above the
    // highest, 8. The counter is saved before the search because the search uses its value and
    // then raises it.
    const QStringList b = RangKlasse(10, {"1", "2", "3", "4", "5", "6", "7"}, true);
    ASSERT_EQ(tmk::Klasse[3].HoechsterRang, 7);
    ASSERT_EQ(PickZeilen(), 3);
    const int zaehler = ErgZeilenZaehler;
    Suchen("9");
    EXPECT_EQ(ErgWert(b[8], 1, "GesegRang"), "8");
    // In finishing order the list is sorted by Count. A boat taken gets 1000 plus the row counter,
    // a boat not yet taken holds "3000", so finishers come in the order of entry and before the
    // others. The counter stays below 999, which keeps the number at four digits.
    EXPECT_EQ(SegWert(b[8], "Count"), QString::number(1000 + zaehler));
    EXPECT_EQ(ErgZeilenZaehler, zaehler + 1);
    EXPECT_EQ(PickZeilen(), 2);
    EXPECT_EQ(Aktuell(), b[8]) << "the grid stands on the boat just taken";
    EXPECT_TRUE(F().EdESNr->text().isEmpty());
    // This class is scored by rank, so nothing is left to type for the boat and the focus stays in
    // the search field. In a class with times the search hands the focus to the finish time
    // instead.
    EXPECT_EQ(QApplication::focusWidget(), F().EdESNr) << "ready for the next sail number: " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");

    // Sail number 3 already has a rank, 77 exists nowhere; the two cases raise different messages.
    // Both must leave the pick list, the given ranks and an empty search field behind, so that the
    // officer can go on typing.
    Dlg().Expect({MrOk, hatErgebnisse, {}, MsgKind::Warning, MsgButtons::Ok});
    Suchen("3");
    Dlg().Expect({MrOk, weder, {}, MsgKind::Error, MsgButtons::Ok});
    Suchen("77");
    EXPECT_TRUE(F().EdESNr->text().isEmpty());
    EXPECT_EQ(PickZeilen(), 2) << "nothing taken";
    EXPECT_EQ(ErgWert(b[2], 1, "GesegRang"), "3");
}

TEST_F(ZielSuche, InListOrderTheSearchOnlyFindsTheBoat)
{
    const QStringList b = RangKlasse(4, {"1"}, false);
    Suchen("3");
    EXPECT_EQ(Aktuell(), b[2]);
    // "<kein>" means that Ergeb holds no row for the boat and race; an empty text would mean a row
    // whose field is empty. The search must not even create the row.
    EXPECT_EQ(ErgWert(b[2], 1, "GesegRang"), "<kein>") << "nothing given";
    // Along the list there is no pick list to look in, so the message speaks only of the chosen
    // class and differs from the one used in finishing order.
    Dlg().Expect({MrOk, nicht, {}, MsgKind::Error, MsgButtons::Ok});
    Suchen("12");
    EXPECT_EQ(Aktuell(), b[2]) << "the row stays";
}

TEST_F(ZielSuche, BowNumbersAreSearchedWithoutRegardToCase)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 3);
    for (int i = 0; i < 3; ++i) {
        TableWalk alle(DataModule2->Segler);
        alle.PrimaryUnfiltered();
        ASSERT_TRUE(DataModule2->Segler.Locate("SSNr", b[i]));
        // Set as an import does: the sailors page's own checks are not under test here.
        const QScopedValueRollback<bool> ohneRegeln(ImportLaeuft, true);
        DataModule2->Segler.Edit();
        DataModule2->Segler.FieldByName("BugNr").SetAsString(QStringList{"A1", "B2", "C3"}[i]);
        DataModule2->Segler.Post();
    }
    Option->CBBugNr->setChecked(true);
    // SuchBeschriftungSetzen turns the option into the wording, both the label of the search field
    // and the number's name used in messages, hence the "Bug-Nr." in the refusal below. It is
    // called by hand because the test ticks the box without going through the dialog.
    SuchBeschriftungSetzen();
    EXPECT_EQ(SuchNrText, "Bug-Nr.");
    EXPECT_EQ(F().LaESNr->text(), "S&uche Bug-Nr");
    ErgSeiteZeigen();
    F().TBtnErgZE->SetDown(true);
    Laden("3", "1");
    // The lower-case input has to find "B2". The second search types "2", which is the second
    // boat's sail number and also part of its bow number; neither may count as a match while bow
    // numbers are searched.
    Suchen("b2");
    EXPECT_EQ(ErgWert(b[1], 1, "GesegRang"), "1");
    Dlg().Expect({MrOk, {}, QStringLiteral("Diese Bug-Nr. wurde  w e d e r"), MsgKind::Error, MsgButtons::Ok});
    Suchen("2");
}

TEST_F(ZielSuche, TwoMatchesOpenTheSearchListWhoseLinesKeepTheirBoats)
{
    Klasse(3, "Opti A");
    Klasse(4, "Laser");
    Klasse(5, "Pirat");
    const QString a = Boot("7", 3);
    const QString b = Boot("7", 4);
    const QString c = Boot("7", 5);
    // A key that is not the one the page would rebuild from the line.
    const QString fremd = QStringLiteral("00         7GER&&&04X1");
    {
        TableWalk alle(DataModule2->Segler);
        alle.PrimaryUnfiltered();
        ASSERT_TRUE(DataModule2->Segler.Locate("SSNr", b));
        // Set as an import does: the sailors page's own checks are not under test here.
        const QScopedValueRollback<bool> ohneRegeln(ImportLaeuft, true);
        DataModule2->Segler.Edit();
        DataModule2->Segler.FieldByName("SSNr").SetAsString(fremd);
        DataModule2->Segler.Post();
    }
    KlassenSeglerZaehlen();
    ErgSeiteZeigen();
    F().TBtnErgZE->SetDown(true);
    ErgEingabeAktiv = false;
    // Loading "M" opens the dialog for several classes, and Laden returns only once it is closed,
    // so the handler that answers it is registered beforehand. It sets all fifteen boxes, which
    // also clears ticks left from an earlier choice.
    BeimDialog([](QWidget *) {
        for (int n = 1; n <= 15; ++n)
            DlgMehrKl->CheckBox(n)->setChecked(n >= 3 && n <= 5);
        QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
    });
    Laden("M", "1");
    Suchen("7");
    TabbedListBox *l = F().LBoxSuchSNr;
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->Count(), 3);
    EXPECT_EQ(l->width(), 250) << "several classes";
    EXPECT_EQ(l->y(), F().PaEUnten->y() - 100);
    // All three lines show sail number 7, so a line is identified by the key stored with it, not
    // by its text. The answer is -1 if the boat is not in the list.
    auto zeileVon = [l](const QString &key) {
        for (int i = 0; i < l->Count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toString() == key)
                return i;
        return -1;
    };
    const int zeile = zeileVon(fremd);
    ASSERT_GE(zeile, 0);
    EXPECT_EQ(l->Item(zeile), QStringLiteral("GER\t7\t4\tLaser\t")) << "the line shows what it always showed";
    // The arrow keys only move; Enter takes the line.
    l->SetItemIndex(zeile == 0 ? 1 : zeile - 1);
    QTest::keyClick(l, zeile == 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_TRUE(l->isVisible());
    EXPECT_FALSE(HatErgebnis(fremd, 1));
    QTest::keyClick(l, Qt::Key_Return);
    Warten();
    EXPECT_FALSE(l->isVisible());
    // The stored key differs from one put together from nation, number and class, so the rank can
    // only arrive at this boat if the list hands on the key it keeps.
    EXPECT_EQ(ErgWert(fremd, 1, "GesegRang"), "1") << "the boat of the line, found by its own key";
    EXPECT_FALSE(HatErgebnis(a, 1));
    EXPECT_FALSE(HatErgebnis(c, 1));

    // A left click takes a line as well.
    Suchen("7");
    ASSERT_TRUE(l->isVisible());
    ASSERT_EQ(l->Count(), 2);
    const int zeileC = zeileVon(c);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeileC)).center());
    Warten();
    // Again rank 1, as is the last boat's below: each class counts its own ranks even when several
    // are entered together.
    EXPECT_EQ(ErgWert(c, 1, "GesegRang"), "1");
    // The one boat left is taken at once.
    Suchen("7");
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(ErgWert(a, 1, "GesegRang"), "1");
}

// ---------------------------------------------------------------- the code pick list

TEST_F(ZielSuche, TheCodeListShowsTheFifteenCodesBesideTheTimeColumns)
{
    const QStringList lines = KennungsZeilen();
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], QStringLiteral("DNC\tNicht gestartet, Boot war n i c h t im Startgebiet"));
    EXPECT_EQ(lines[9], QStringLiteral("DNE\tDisqualifiziert(anders als DGM), Streicher nicht möglich, Regel 90.3(b)"));
    EXPECT_EQ(lines[14], QStringLiteral("DNA\tNicht angereist, bei längerer Wettfahrt-Serie"));
    // Each line holds the three-letter code, a tab and the explanation. Both lists are sorted
    // before comparing, because only the set of codes has to agree with ErgKuerzel, not the order.
    QStringList codes;
    for (const QString &z : lines)
        codes << z.left(3);
    codes.sort();
    QStringList alle = ErgKuerzel();
    alle.sort();
    EXPECT_EQ(codes, alle);

    const QStringList b = RangKlasse(3, {"1"}, false);
    KennungenZeigen();
    EXPECT_EQ(F().LBoxEDNF->x(), 144) << "no time column";
    F().LBoxEDNF->hide();
    // The list's place depends on the loaded class. For the class of kind "Z" it moves right by 68
    // + 116 to 328, where the class scored by rank has it at 144. The list is hidden before each
    // load so that it is opened and placed anew.
    Klasse(5, "Yardstick", "Z");
    Boote(5, 2, 50);
    Laden("5", "1");
    KennungenZeigen();
    EXPECT_EQ(F().LBoxEDNF->x(), 144 + 68 + 116);
    F().LBoxEDNF->hide();
}

TEST_F(ZielSuche, PickingTheCodeShownStillChecksIt)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 2);
    // The boat already shows "ZFP" but with a count of 0. Picking the same code changes no text,
    // so the count going to 1 is the evidence that the check ran all the same.
    Ergebnis(b[0], 1, {{"DNF", "ZFP"}, {"GesegRang", "1"}, {"AnzZFP", 0}});
    ErgSeiteZeigen();
    Laden("3", "1");
    Zeile(b[0]);
    KennungenZeigen();
    TabbedListBox *l = F().LBoxEDNF;
    l->SetItemIndex(3);
    ASSERT_TRUE(l->Item(3).startsWith("ZFP"));
    QTest::keyClick(l, Qt::Key_Return);
    Warten();
    EXPECT_EQ(ErgWert(b[0], 1, "AnzZFP"), "1") << "the code check ran";
    // A code without finish from the list: the rank goes.
    Zeile(b[0]);
    // KennungWahl gets the whole line as the list holds it and takes the code from it. The boat
    // keeps its row, so its rank reads as empty afterwards and not as "<kein>".
    KennungWahl(QStringLiteral("DNF\tAufgegeben"));
    Warten();
    EXPECT_EQ(ErgWert(b[0], 1, "DNF"), "DNF");
    EXPECT_EQ(ErgWert(b[0], 1, "GesegRang"), "");
}

// ---------------------------------------------------------------- column heads

TEST_F(ZielSuche, HeadsSortTheListAndNameTheOrder)
{
    const QStringList b = RangKlasse(4, {"3", "1", "", "2"}, false);
    DbGrid *g = F().cxGridE;
    // The visible sail number head sorts by the key column tvGridESSNr, and a second click
    // reverses the order. The rank head sorts by the separate column tvGridESort, whose texts are
    // prepared so that they compare in the right order.
    KopfKlicken("tvGridESNr");
    EXPECT_EQ(ErgSortSpalte, "Segel-Nr");
    EXPECT_EQ(g->ColumnByName("tvGridESSNr")->SortOrder(), SortOrder::Ascending);
    KopfKlicken("tvGridESNr");
    EXPECT_EQ(g->ColumnByName("tvGridESSNr")->SortOrder(), SortOrder::Descending);
    KopfKlicken("tvGridEGesegRg");
    EXPECT_EQ(ErgSortSpalte, "Rangplatz");
    EXPECT_EQ(g->SortedColumns(), QList<DbGridColumn *>{g->ColumnByName("tvGridESort")});
    // "5" and three blanks for no rank comes before "5  1".
    QStringList raenge;
    for (int r = 0; r < g->RowCount(); ++r)
        raenge << g->CellText(r, g->ColumnByName("tvGridEGesegRg"));
    EXPECT_EQ(raenge, (QStringList{"", "1", "2", "3"}));
    // The code head shares the order of the rank head. Clicking it after the rank head therefore
    // counts as a second click and turns the order round, which puts rank 3 at the top.
    KopfKlicken("tvGridEDNF");
    EXPECT_EQ(g->CellText(0, g->ColumnByName("tvGridEGesegRg")), "3") << "the same head again: descending";

    // In finishing order every head keeps the order of entry.
    MainForm->ActErgZE->trigger();
    Warten();
    KopfKlicken("tvGridEStmName");
    EXPECT_EQ(g->SortedColumns(), QList<DbGridColumn *>{g->ColumnByName("tvGridECount")});
    KopfKlicken("tvGridESNr");
    EXPECT_EQ(g->SortedColumns(), QList<DbGridColumn *>{g->ColumnByName("tvGridECount")});
}

TEST_F(ZielSuche, TheYachtHeadSortsBowNumbersRightAlignedOrTheYachtNames)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 4);
    BugUndYacht(b, {{"100", "Zeta"}, {"A3", "Alpha"}, {"9", "Mira"}, {"10", "Beta"}});
    ErgSeiteZeigen();
    F().TBtnErgSegListe->SetDown(true);
    Laden("3", "1");
    DbGrid *g = F().cxGridE;
    DbGridColumn *yacht = g->ColumnByName(QStringLiteral("tvGridEYachtName"));

    YachtSpalte(true);
    ASSERT_TRUE(yacht->Visible());
    KopfKlicken("tvGridEYachtName");
    // As plain text "10" and "100" would come before "9". The sort key pads numbers to six places,
    // so "     9" comes before "    10" and "   100"; the blank sorts before letters, which puts
    // "A3" last.
    EXPECT_EQ(Spaltentexte(g, "tvGridEYachtName"), (QStringList{"9", "10", "100", "A3"}));
    EXPECT_EQ(g->SortedColumns(), QList<DbGridColumn *>{g->ColumnByName("tvGridESort")});
    EXPECT_FALSE(yacht->SortingEnabled()) << "the column itself does not sort bow numbers as text";
    // Read by boat and not by grid row, so the keys appear in the order in which the bow numbers
    // were given above.
    const QStringList sort{SegWert(b[0], "Sort"), SegWert(b[1], "Sort"), SegWert(b[2], "Sort"), SegWert(b[3], "Sort")};
    EXPECT_EQ(sort, (QStringList{"   100", "A3", "     9", "    10"})) << "written to the boats' rows";
    EXPECT_EQ(FehlerNr, 0);
    KopfKlicken("tvGridEYachtName");
    EXPECT_EQ(Spaltentexte(g, "tvGridEYachtName"), (QStringList{"A3", "100", "10", "9"})) << "the same head again";

    // With yacht names the column sorts by the name itself and the rows keep their sort keys.
    YachtSpalte(false);
    ASSERT_EQ(yacht->FieldName(), "YachtName");
    KopfKlicken("tvGridEYachtName");
    EXPECT_TRUE(yacht->SortingEnabled());
    EXPECT_EQ(g->SortedColumns(), QList<DbGridColumn *>{yacht});
    EXPECT_EQ(Spaltentexte(g, "tvGridEYachtName"), (QStringList{"Alpha", "Beta", "Mira", "Zeta"}));
    // Sorting by name leaves the key from the earlier click in place; the column now sorts its own
    // field and has no use for it.
    EXPECT_EQ(SegWert(b[2], "Sort"), "     9");
    EXPECT_FALSE(HatErgebnis(b[0], 1)) << "sorting gives no result";
}

TEST_F(ZielSuche, TheWindowsYachtHeadSortsItsBoatsTheSameWay)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 5);
    BugUndYacht(b, {{"1", "Erste"}, {"100", "Zeta"}, {"A3", "Alpha"}, {"9", "Mira"}, {"10", "Beta"}});
    // The first boat has a result and so is missing from the window. Its bow number 1 must not
    // turn up in the sorted lists, which hold four boats.
    Ergebnis(b[0], 1, {{"GesegRang", "1"}});
    ErgSeiteZeigen();
    F().TBtnErgZE->SetDown(true);
    Laden("3", "1");
    TSeglerWahlZE &w = *SeglerWahlZE;
    ASSERT_TRUE(w.isVisible());
    DbGrid *g = w.cxGridZE;
    DbGridColumn *yacht = g->ColumnByName(QStringLiteral("tvGridZEYachtName"));

    YachtSpalte(true);
    ASSERT_TRUE(yacht->Visible());
    KopfKlicken("tvGridZEYachtName", g);
    EXPECT_EQ(Spaltentexte(g, "tvGridZEYachtName"), (QStringList{"9", "10", "100", "A3"}));
    EXPECT_EQ(SegWert(b[1], "Sort"), "   100");
    EXPECT_EQ(SegWert(b[3], "Sort"), "     9");
    EXPECT_EQ(FehlerNr, 0);
    KopfKlicken("tvGridZEYachtName", g);
    EXPECT_EQ(Spaltentexte(g, "tvGridZEYachtName"), (QStringList{"A3", "100", "10", "9"}));
    // The pick still takes the boat clicked, whatever the order.
    Picken(b[3]);
    EXPECT_EQ(ErgWert(b[3], 1, "GesegRang"), "2");
    EXPECT_EQ(ErgWert(b[1], 1, "GesegRang"), "<kein>");

    YachtSpalte(false);
    KopfKlicken("tvGridZEYachtName", g);
    EXPECT_TRUE(yacht->SortingEnabled());
    // "Mira" belongs to the boat just picked and has left the window, so three names remain.
    EXPECT_EQ(Spaltentexte(g, "tvGridZEYachtName"), (QStringList{"Alpha", "Beta", "Zeta"}));
}

TEST(BugNrSort, NumbersAreRightAlignedInSix)
{
    // Only texts made of digits are padded, up to six places: "12" gets four blanks. "123456"
    // already fills the width, "1234567" is passed through uncut, and a text with a letter or an
    // empty one stays as it is.
    const std::pair<const char *, const char *> faelle[] = {
        {"7", "     7"}, {"12", "    12"}, {"A3", "A3"}, {"123456", "123456"}, {"1234567", "1234567"}, {"", ""}};
    for (auto [bug, sort] : faelle)
        EXPECT_EQ(BugNrSortText(QString::fromLatin1(bug)), QString::fromLatin1(sort)) << bug;
}

// ---------------------------------------------------------------- DNC / DNA

TEST_F(ZielSuche, DncGoesOnlyToBoatsWithoutAnyResultAndOnlyInListOrder)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 4);
    // One boat has a rank, one has a code and two have nothing. Only the last two may be given the
    // code.
    Ergebnis(b[0], 1, {{"GesegRang", "1"}});
    Ergebnis(b[1], 1, {{"DNF", "RET"}});
    ErgSeiteZeigen();
    F().TBtnErgZE->SetDown(true);
    Laden("3", "1");
    DNCDNASetzen(231);
    EXPECT_EQ(ErgWert(b[2], 1, "DNF"), "<kein>") << "finishing order: nothing";
    // SetDown alone does not reload, so the race number is typed again to bring the boats in along
    // the list before the button is used.
    F().TBtnErgSegListe->SetDown(true);
    WfTippen("1");
    QTest::mouseClick(F().BtnDNC, Qt::LeftButton);
    Warten();
    // Empty and not "<kein>": the row with the rank exists and has received no code.
    EXPECT_EQ(ErgWert(b[0], 1, "DNF"), "");
    EXPECT_EQ(ErgWert(b[1], 1, "DNF"), "RET");
    EXPECT_EQ(ErgWert(b[2], 1, "DNF"), "DNC");
    EXPECT_EQ(ErgWert(b[3], 1, "DNF"), "DNC");
    EXPECT_EQ(FehlerNr, 0);
    Zeile(b[3]);
    // Emptying the code and posting makes this boat one without a result again. The second button
    // then has exactly one boat to fill and must leave the "DNC" of the other alone.
    Eingeben(F().EdEDNF, "");
    Buchen();
    QTest::mouseClick(F().BtnDNA, Qt::LeftButton);
    Warten();
    EXPECT_EQ(ErgWert(b[3], 1, "DNF"), "DNA");
    EXPECT_EQ(ErgWert(b[2], 1, "DNF"), "DNC");
}

// ---------------------------------------------------------------- deleting

TEST_F(ZielSuche, DeletingTheLastFinisherGivesItBackToThePickList)
{
    const QStringList b = RangKlasse(6, {"1", "2", "3", "4", "5"}, true);
    ASSERT_EQ(PickZeilen(), 1);
    // Everything that taking the boat had set is undone: the highest rank falls to 4, the Ergeb
    // row goes, Count returns to "3000" and the boat is listed again. With four finishers left the
    // counter stands at 5, so the next boat taken gets 1005.
    MainForm->ActErgLeDelete->trigger();
    Warten();
    EXPECT_EQ(tmk::Klasse[3].HoechsterRang, 4);
    EXPECT_EQ(SegWert(b[4], "Count"), "3000");
    EXPECT_EQ(ErgWert(b[4], 1, "GesegRang"), "<kein>");
    EXPECT_EQ(PickZeilen(), 2);
    EXPECT_EQ(ErgZeilenZaehler, 5);
    // The next search gives rank 5 again.
    Suchen("5");
    EXPECT_EQ(ErgWert(b[4], 1, "GesegRang"), "5");
}

TEST_F(ZielSuche, DeletingARacesResultsAsksAndClearsTheRaceFlag)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 3);
    Ergebnis(b[0], 1, {{"GesegRang", "1"}});
    Ergebnis(b[1], 1, {{"DNF", "DNS"}});
    Ergebnis(b[0], 2, {{"GesegRang", "2"}});
    {
        Table &k = DataModule2->Klassen;
        ASSERT_TRUE(k.Locate("KlNr", 3));
        k.Edit();
        // One character per race. The field is stored short here, with races 1 and 2 scored; the
        // deletion writes it back filled up to fifteen places with race 1 set to 0.
        k.FieldByName("Gewert_Wf").SetAsString("11");
        k.Post();
    }
    ErgSeiteZeigen();
    Laden("3", "1");
    // Called with 1 the function notes the data as saved, with 0 it only asks whether they still
    // are. That makes it possible to see that the answer No changed nothing.
    SpeichernStatus(1);
    Dlg().Expect({MrNo, loeschenFrage, {}, MsgKind::Warning, MsgButtons::YesNo});
    MainForm->ActErgAllDelete->trigger();
    Warten();
    EXPECT_EQ(ErgWert(b[0], 1, "GesegRang"), "1");
    EXPECT_TRUE(SpeichernStatus(0)) << "nothing changed";

    Dlg().Expect({MrYes, loeschenFrage, {}, MsgKind::Warning, MsgButtons::YesNo});
    MainForm->ActErgAllDelete->trigger();
    Warten();
    EXPECT_FALSE(HatErgebnis(b[0], 1));
    EXPECT_FALSE(HatErgebnis(b[1], 1));
    EXPECT_EQ(ErgWert(b[0], 2, "GesegRang"), "2") << "another race stays";
    EXPECT_EQ(SegWert(b[1], "DNF"), "");
    // The class is located again because the deletion may have moved the table's current record.
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 3));
    EXPECT_EQ(k.FieldByName("Gewert_Wf").AsString(), "010000000000000");
    EXPECT_FALSE(k.Editing()) << "posted at once";
}

// A race's deletion leaves group scoring set up only while a primary group class keeps a scored
// race; otherwise the secondary group class loses its flags and the kind of grouping is reset.
namespace {

struct GruppenFall {
    const char *primaer; // flags of the primary group class before race 1 is deleted
    // The remaining members are what is expected after the deletion: the flags of both group
    // classes, then the two settings in GrupParameter.
    const char *primaerNach;
    const char *sekundaerNach;
    bool grupWfn;
    int grupArt;
};

// GoogleTest finds this by argument type and prints the flags in its messages instead of the raw
// bytes of the structure.
void PrintTo(const GruppenFall &f, std::ostream *os) { *os << "flags " << f.primaer; }

class ZielSucheGruppen : public ZielSuche, public ::testing::WithParamInterface<GruppenFall> {};

} // namespace

TEST_P(ZielSucheGruppen, DeletingARacesResultsResetsGroupScoringWhenNoGroupRaceIsLeft)
{
    const GruppenFall &f = GetParam();
    // Class 1 is primary and in group scoring, class 2 secondary and in it, class 3 primary but
    // outside. Class 3 keeps a scored race 2 throughout, so the test also shows that such a class
    // does not keep group scoring alive.
    Klasse(1, "Laser", "R", "P", "LPS", QString(), true);
    Klasse(2, "Finale", "R", "S", "LPS", QString(), true);
    Klasse(3, "Opti", "R", "P", "LPS", QString(), false);
    const QStringList b = Boote(1, 2);
    const QStringList o = Boote(3, 1, 50);
    Ergebnis(b[0], 1, {{"GesegRang", "1"}});
    Ergebnis(o[0], 2, {{"GesegRang", "1"}});
    for (auto [nr, flags] : {std::pair{1, f.primaer}, std::pair{2, "11"}, std::pair{3, "01"}}) {
        Table &k = DataModule2->Klassen;
        ASSERT_TRUE(k.Locate("KlNr", nr));
        k.Edit();
        k.FieldByName("Gewert_Wf").SetAsString(QLatin1String(flags));
        k.Post();
    }
    // Group scoring starts as set up, so a reset to false and 0 can be told from settings that
    // were never touched.
    GrupParameter.GrupArt = 3;
    GrupParameter.GrupWfn = true;
    ErgSeiteZeigen();
    Laden("1", "1");
    Dlg().Expect({MrYes, loeschenFrage, {}, MsgKind::Warning, MsgButtons::YesNo});
    MainForm->ActErgAllDelete->trigger();
    Warten();
    EXPECT_EQ(Dlg().Queued(), 0) << "the question was asked";
    EXPECT_FALSE(HatErgebnis(b[0], 1));
    Table &k = DataModule2->Klassen;
    // Looks the class up, checks that its record is posted and returns its flags. Each call moves
    // the table, so a value belongs to the class asked for last.
    auto flags = [&k](int nr) {
        EXPECT_TRUE(k.Locate("KlNr", nr));
        EXPECT_FALSE(k.Editing()) << nr;
        return k.FieldByName("Gewert_Wf").AsString();
    };
    EXPECT_EQ(flags(1), f.primaerNach);
    EXPECT_EQ(flags(2), f.sekundaerNach);
    EXPECT_EQ(flags(3), "010000000000000") << "a class outside group scoring keeps its flags";
    EXPECT_EQ(ErgWert(o[0], 2, "GesegRang"), "1");
    EXPECT_EQ(GrupParameter.GrupWfn, f.grupWfn);
    EXPECT_EQ(GrupParameter.GrupArt, f.grupArt);
}

// With "1" nothing is left after the deletion, so the secondary class loses its flags and the
// settings are reset. With "12" race 2 remains, and its flag 2 counts as scored and is kept as it
// is. With "1001" race 4 remains. In the last two cases the secondary class keeps its races and is
// only filled up to fifteen places.
INSTANTIATE_TEST_SUITE_P(Faelle, ZielSucheGruppen,
                         ::testing::Values(GruppenFall{"1", "000000000000000", "000000000000000", false, 0},
                                           GruppenFall{"12", "020000000000000", "110000000000000", true, 3},
                                           GruppenFall{"1001", "000100000000000", "110000000000000", true, 3}));

// ---------------------------------------------------------------- start times

TEST_F(ZielSuche, TheStartTimeDialogStoresTheSlotAndGivesTheBoatsTheirStart)
{
    Klasse(1, "Laser");
    Klasse(2, "Uhr", "U", "P", "LPS", QStringLiteral("09:00:00"));
    Klasse(3, "Stoppuhr", "Z");
    Klasse(4, "Einzel", "S");
    Klasse(5, "Sekundaer", "U", "S");
    const QStringList u = Boote(2, 2, 20);
    const QStringList z = Boote(3, 1, 30);
    Ergebnis(u[0], 2, {{"GestopZeit", "11:30:00"}});
    Ergebnis(z[0], 2, {{"GestopZeit", "01:30:00"}});
    ErgSeiteZeigen();
    ErgEingabeAktiv = false;
    BeimDialog([](QWidget *) {
        for (int n = 1; n <= 15; ++n)
            DlgMehrKl->CheckBox(n)->setChecked(n == 2 || n == 3);
        QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
    });
    Laden("M", "2");
    SpeichernStatus(1);
    TDlgStartZt &d = *DlgStartZt;
    EXPECT_EQ(d.windowTitle(), " Startzeit");
    // The dialog is modal, so everything done inside it runs in this handler, registered before
    // the action opens it. Classes 1, 4 and 5 are not among the loaded ones and class 6 was not
    // created, so their fields are locked and show zero.
    BeimDialog([this, &d](QWidget *w) {
        ASSERT_EQ(w, &d);
        EXPECT_EQ(d.LaTitelWf->text(), "2");
        for (int k : {1, 4, 5, 6}) {
            EXPECT_FALSE(d.MaskEdits[size_t(k)]->isEnabled()) << k;
            EXPECT_EQ(d.MaskEdits[size_t(k)]->Text(), "00:00:00") << k;
        }
        EXPECT_TRUE(d.MaskEdits[2]->isEnabled());
        EXPECT_EQ(d.MaskEdits[2]->Text(), "00:00:00") << "a short field: the slot of race 2 is none yet";
        EXPECT_EQ(d.Labels[2]->text(), "2  Uhr");
        // A clock time past 23 hours is refused naming the class; nothing is stored.
        d.MaskEdits[2]->SetText("24:00:00");
        d.MaskEdits[3]->SetText("00:10:00");
        Dlg().Expect({MrOk, {}, QStringLiteral("Die Startzeit der Klasse 2 (Uhr)"), MsgKind::Warning, MsgButtons::Ok});
        // Calling the handler directly gives its answer: false keeps the dialog open. Class 3's
        // valid offset typed at the same time must not be stored alone. The click that follows,
        // with 10:00:00, goes through and closes the dialog.
        EXPECT_FALSE(d.OkBtnClick());
        EXPECT_TRUE(d.isVisible());
        d.MaskEdits[2]->SetText("10:00:00");
        QTest::mouseClick(d.OkBtn, Qt::LeftButton);
    });
    MainForm->ActErgZtVersatz->trigger();
    Warten();
    EXPECT_FALSE(SpeichernStatus(0)) << "marked modified";
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 2));
    // StartZeit holds fifteen slots of eight characters, one per race. Race 2 is the second slot;
    // the short field is filled with thirteen times "00:00:00" behind it.
    EXPECT_EQ(k.FieldByName("StartZeit").AsString(), QStringLiteral("09:00:0010:00:00") + QString("00:00:00").repeated(13))
        << "the stored slot 1 kept, slot 2 written";
    for (int kl : {1, 2, 3, 4, 5})
        EXPECT_TRUE(tmk::Klasse[size_t(kl)].Belegt) << "the posts left the class table alone: " << kl;
    EXPECT_EQ(SegWert(u[0], "StartZt"), "10:00:00");
    // For kind "U" the start is a clock time: 11:30:00 less 10:00:00 gives 01:30:00. For kind "Z"
    // the offset is taken off the stopped time: 01:30:00 less 00:10:00 gives 01:20:00. The stopped
    // time in Ergeb stays as entered, only the elapsed time is written anew.
    EXPECT_EQ(SegWert(u[0], "GesegZt"), "01:30:00");
    EXPECT_EQ(SegWert(u[1], "StartZt"), "10:00:00");
    EXPECT_EQ(SegWert(z[0], "GesegZt"), "01:20:00");
    EXPECT_EQ(ErgWert(u[0], 2, "GestopZeit"), "11:30:00");
    EXPECT_EQ(ErgWert(u[0], 2, "GesegZeit"), "01:30:00");
    EXPECT_EQ(ErgWert(z[0], 2, "GesegZeit"), "01:20:00");
    EXPECT_FALSE(HatErgebnis(u[1], 2)) << "no stopped time, nothing to write";

    // An emptied offset is "00:00:00".
    BeimDialog([&d](QWidget *) {
        d.MaskEdits[3]->SetText(QString());
        QTest::mouseClick(d.OkBtn, Qt::LeftButton);
    });
    MainForm->ActErgZtVersatz->trigger();
    Warten();
    EXPECT_EQ(SegWert(z[0], "GesegZt"), "01:30:00");
    EXPECT_EQ(ErgWert(z[0], 2, "GesegZeit"), "01:30:00");

    // A start after the finish: one message for the whole run, the elapsed times "00:00:00".
    Ergebnis(u[1], 2, {{"GestopZeit", "11:00:00"}});
    WfTippen("2");
    BeimDialog([&d](QWidget *) {
        d.MaskEdits[2]->SetText("12:00:00");
        QTest::mouseClick(d.OkBtn, Qt::LeftButton);
    });
    Dlg().Expect({MrOk, {}, QStringLiteral("negativen Wert"), MsgKind::Error, MsgButtons::Ok});
    MainForm->ActErgZtVersatz->trigger();
    Warten();
    EXPECT_EQ(SegWert(u[1], "GesegZt"), "00:00:00");
}

TEST(StartZeitFehler, ByKind)
{
    // An empty answer means the time is accepted. Kind "U" is a time of day and ends at 23:59:59,
    // kind "Z" is a duration and goes up to 99 hours. Minutes and seconds from 60 on, a blank
    // inside and a missing digit are refused for either kind.
    struct Fall {
        const char *zeit, *art;
        bool gut;
    } faelle[] = {{"23:59:59", "U", true},  {"24:00:00", "U", false}, {"24:00:00", "Z", true},
                  {"99:00:00", "Z", true},  {"10:60:00", "Z", false}, {"10:00:61", "U", false},
                  {"1 :00:00", "U", false}, {"10:00:0", "Z", false}};
    for (const Fall &f : faelle)
        EXPECT_EQ(StartZeitFehler(QString::fromLatin1(f.zeit), QString::fromLatin1(f.art)).isEmpty(), f.gut)
            << f.zeit << " " << f.art;
}

// ---------------------------------------------------------------- the finish-order window

TEST_F(ZielSuche, ALeftClickInTheWindowGivesTheNextRank)
{
    const QStringList b = RangKlasse(5, {"1", "2", "3"}, true);
    TSeglerWahlZE &w = *SeglerWahlZE;
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Seglerwahl für Zieleinlauf");
    ASSERT_EQ(PickZeilen(), 2);
    Picken(b[4], Qt::RightButton);
    EXPECT_EQ(PickZeilen(), 2) << "a right click does nothing";
    // Ranks follow the order of the clicks: the fifth boat, picked first, gets 4 and the fourth
    // then gets 5. With the list empty the grid is disabled, so no further click can ask for a
    // boat.
    Picken(b[4]);
    EXPECT_EQ(ErgWert(b[4], 1, "GesegRang"), "4");
    EXPECT_EQ(Aktuell(), b[4]);
    EXPECT_TRUE(w.cxGridZE->isEnabled());
    Picken(b[3]);
    EXPECT_EQ(ErgWert(b[3], 1, "GesegRang"), "5");
    EXPECT_EQ(PickZeilen(), 0);
    EXPECT_FALSE(w.cxGridZE->isEnabled()) << "the last pick";

    // "Ende": entry along the list, the new ranks loaded, sorting on again.
    QTest::mouseClick(w.BtnZEEnde, Qt::LeftButton);
    Warten();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(ZieleinlaufModus);
    EXPECT_TRUE(F().TBtnErgSegListe->Down());
    // Only the "Ende" button switches the sorting by column heads on again; the window's close box
    // leaves it off.
    EXPECT_TRUE(F().cxGridE->HeaderSorting());
    EXPECT_EQ(SegWert(b[3], "GesegRg"), "5");
}

TEST_F(ZielSuche, TheWindowsGridCanBeClickedAgainOnTheNextRace)
{
    // Race 1: every boat picked, "Ende"; race 2 in finishing order: every boat listed and
    // clickable again.
    const QStringList b = RangKlasse(3, {}, true);
    TSeglerWahlZE &w = *SeglerWahlZE;
    ASSERT_TRUE(w.isVisible());
    // The boats have no results, so this takes the list from full to empty and leaves the grid
    // disabled. The load of race 2 has to enable it again, otherwise boats would be listed that
    // cannot be clicked.
    for (const QString &boot : b)
        Picken(boot);
    ASSERT_EQ(PickZeilen(), 0);
    EXPECT_FALSE(w.cxGridZE->isEnabled()) << "nothing left to pick";
    QTest::mouseClick(w.BtnZEEnde, Qt::LeftButton);
    Warten();
    F().TBtnErgZE->SetDown(true);
    WfTippen("2");
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.cxGridZE->RowCount(), 3);
    EXPECT_TRUE(w.cxGridZE->isEnabled()) << "three boats to pick";
    Picken(b[1]);
    EXPECT_EQ(ErgWert(b[1], 2, "GesegRang"), "1");
    EXPECT_EQ(PickZeilen(), 2);
}

TEST_F(ZielSuche, TheTitleKeepsTheFileNameAfterTheWindowWasUsed)
{
    const QString titel = MainForm->windowTitle();
    ASSERT_EQ(titel, "Tidemark Pro Version 4.7b - [Unbenannt.r47]");
    const QStringList b = RangKlasse(3, {}, true);
    // The user turns to the window (the program as a whole loses the focus for a moment, as
    // when the desktop passes it from one window to the other), picks a boat and ends.
    QEvent weg(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &weg);
    QApplication::setActiveWindow(SeglerWahlZE);
    QEvent da(QEvent::ApplicationActivate);
    QApplication::sendEvent(qApp, &da);
    Picken(b[0]);
    QTest::mouseClick(SeglerWahlZE->BtnZEEnde, Qt::LeftButton);
    Warten();
    EXPECT_EQ(MainForm->windowTitle(), titel);
    // Saved under a name, the title names the file, and no name once the group is closed.
    Dlg().QueueFile(ProgramFolder() + "Regatta.r47");
    MainForm->ActFileSaveAs->trigger();
    Warten();
    EXPECT_EQ(MainForm->windowTitle(), "Tidemark Pro Version 4.7b - [" + ProgramFolder() + "Regatta.r47]");
    MainForm->ActFileClose->trigger();
    Warten();
    EXPECT_EQ(MainForm->windowTitle(), "Tidemark Pro Version 4.7b");
}

TEST_F(ZielSuche, APickBeyondTheLastRowNumberIsRefused)
{
    const QStringList b = RangKlasse(3, {"1"}, true);
    // The counter is set directly instead of entering 998 boats. The limit has to hold on both
    // ways of taking a boat, the click and the search, and neither may use up a rank or change
    // Count.
    ErgZeilenZaehler = 999;
    Dlg().Expect({MrOk, {}, QStringLiteral("höchstens 998 Boote"), MsgKind::Warning, MsgButtons::Ok});
    Picken(b[1]);
    EXPECT_EQ(SegWert(b[1], "Count"), "3000") << "still in the pick list, not lost";
    EXPECT_FALSE(HatErgebnis(b[1], 1));
    EXPECT_EQ(tmk::Klasse[3].HoechsterRang, 1) << "no rank handed out";
    Dlg().Expect({MrOk, {}, QStringLiteral("höchstens 998 Boote"), MsgKind::Warning, MsgButtons::Ok});
    Suchen("3");
    EXPECT_EQ(SegWert(b[2], "Count"), "3000");
}

TEST_F(ZielSuche, NothingIsPickedAfterARefusedTime)
{
    Klasse(3, "Uhr", "U", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    const QStringList b = Boote(3, 3);
    Ergebnis(b[0], 1, {{"GestopZeit", "11:00:00"}});
    ErgSeiteZeigen();
    F().TBtnErgZE->SetDown(true);
    Laden("3", "1");
    MainForm->ActErgZE->trigger(); // as the tool button does: the grid's column sorting goes off
    Warten();
    ASSERT_EQ(PickZeilen(), 2);
    Zeile(b[0]);
    // Typed as 25:00:00 and not yet posted. The refusal is expected only with the click, which
    // leaves the field; the flag ZeitEingabeFehler then stops the pick, so the boat clicked keeps
    // its place in the list.
    ZeitEingeben(F().EdEGestZt, "250000");
    Dlg().Expect({MrOk, {}, QStringLiteral("gültige Uhrzeit"), MsgKind::Warning, MsgButtons::Ok});
    Picken(b[1]);
    EXPECT_TRUE(ZeitEingabeFehler);
    EXPECT_EQ(PickZeilen(), 2) << "nothing taken";
    EXPECT_EQ(SegWert(b[1], "Count"), "3000");
    // The refused time is discarded first, so that closing the window does not meet it again.
    Verwerfen();
    // The close box ends finishing order but leaves the grid's sorting off.
    SeglerWahlZE->close();
    Warten();
    EXPECT_FALSE(ZieleinlaufModus);
    EXPECT_TRUE(F().TBtnErgSegListe->Down());
    EXPECT_FALSE(F().cxGridE->HeaderSorting());
}

TEST_F(ZielSuche, EndeStandsInTheMiddleOfItsPanel)
{
    TSeglerWahlZE &w = *SeglerWahlZE;
    // The values fit half the panel's width, a half rounded to the even number, less 35: 187.5
    // becomes 188 and gives 153, 186.5 becomes 186 and gives 151, 150 gives 115. Plain rounding up
    // or down would miss one of the first two.
    for (auto [breite, links] : {std::pair{375, 153}, std::pair{373, 151}, std::pair{300, 115}}) {
        w.PanelZE2->resize(breite, w.PanelZE2->height());
        w.EndeZentrieren();
        EXPECT_EQ(w.BtnZEEnde->x(), links) << breite;
    }
}

// The finish-order window, the search list and the code list over the page, and the start-time
// dialog: each shows its controls inside it and apart, captions and field texts whole
// (support/Bildpruefung.h); pictures go into the folder TM_SCREENSHOTS names.
TEST_F(ZielSuche, TheWindowsAndListsOfFinishEntryShowTheirControlsWholeAndApart)
{
    Klasse(1, "Laser");
    Klasse(2, "Yardstick", "Z", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    const QStringList laser = Boote(1, 6, 100);
    // Sail number 102 also exists in class 1, so searching it with both classes loaded opens the
    // list instead of taking a boat.
    Boot("102", 2);
    Ergebnis(laser[0], 1, {{"GesegRang", "1"}});
    Ergebnis(laser[1], 1, {{"GesegRang", "2"}});
    ErgSeiteZeigen();
    F().TBtnErgZE->SetDown(true);
    ErgEingabeAktiv = false;
    BeimDialog([](QWidget *) {
        for (int n = 1; n <= 15; ++n)
            DlgMehrKl->CheckBox(n)->setChecked(n <= 2);
        QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
    });
    Laden("M", "1");
    Screenshot(SeglerWahlZE, "zieleinlauf_fenster.png");
    Suchen("102");
    ASSERT_TRUE(F().LBoxSuchSNr->isVisible());
    // The pick lists stand over the grid while they are open.
    Screenshot(MainForm, "ergebnisse_suchliste.png", {{F().LBoxSuchSNr, F().cxGridE}});
    QTest::keyClick(F().LBoxSuchSNr, Qt::Key_Escape);
    KennungenZeigen();
    Screenshot(MainForm, "ergebnisse_codeliste.png", {{F().LBoxEDNF, F().cxGridE}});
    F().LBoxEDNF->hide();
    // The picture is taken while the dialog is open, and the handler then rejects it, because the
    // action returns only when the dialog is closed.
    BeimDialog([](QWidget *d) {
        Screenshot(d, "startzeit_dialog.png");
        DlgStartZt->reject();
    });
    MainForm->ActErgZtVersatz->trigger();
    Warten();
    EXPECT_FALSE(DlgStartZt->isVisible());
}

// ---------------------------------------------------------------- typing along the list

namespace {

// The name of the control that has the focus, for the messages.
std::string Fokus()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "none";
}

// Types into the control that has the focus, as a user goes on typing.
void Weitertippen(const QString &text)
{
    // Types where the focus really is and not into a named field. If the focus went astray the
    // text lands there and the test notices, which typing into a given control would hide.
    QWidget *w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, text);
}

void Taste(Qt::Key taste)
{
    QWidget *w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, taste);
}

} // namespace

TEST_F(ZielSuche, SailNumberEnterRankEnterGoesBackToTheSearchField)
{
    const QStringList b = RangKlasse(4, {}, false);
    F().EdESNr->setFocus();
    Warten();
    // Three rounds without a mouse click. The assertion at the top of each round checks that
    // posting the rank led back to the search field; the check after the loop does so for the last
    // one.
    for (auto [snr, rang] : {std::pair{"2", "1"}, std::pair{"4", "2"}, std::pair{"1", "3"}}) {
        SCOPED_TRACE(snr);
        ASSERT_EQ(QApplication::focusWidget(), F().EdESNr) << Fokus();
        Weitertippen(QLatin1String(snr));
        Taste(Qt::Key_Return);
        Warten();
        ASSERT_EQ(QApplication::focusWidget(), F().EdERang) << Fokus();
        Weitertippen(QLatin1String(rang));
        Taste(Qt::Key_Return);
        Warten();
        // The boats are numbered from 1 and the list from 0, so sail number 2 is b[1].
        EXPECT_EQ(ErgWert(b[QString(QLatin1String(snr)).toInt() - 1], 1, "GesegRang"), QLatin1String(rang));
    }
    EXPECT_EQ(QApplication::focusWidget(), F().EdESNr) << Fokus();
}

TEST_F(ZielSuche, AClickOutOfTheCodeOrPointsGoesWhereItWasAimed)
{
    struct Fall {
        const char *name;
        bool rdg;       // the boat gets "RDG" and its points first; else the code edit is only passed
        bool suchfeld;  // the click goes to the search field, else to the race field
    };
    for (const Fall &fall : {Fall{"code edit, search field", false, true}, Fall{"code edit, race field", false, false},
                             Fall{"points, search field", true, true}, Fall{"points, race field", true, false}}) {
        SCOPED_TRACE(fall.name);
        // All four cases run in one test, so the fixture is taken down and set up by hand to give
        // each case fresh tables and a fresh page. The closing TearDown then belongs to the last
        // case.
        TearDown();
        SetUp();
        const QStringList b = RangKlasse(4, {"1", "2"}, false);
        Zeile(b[2]);
        QTest::mouseClick(F().EdEDNF, Qt::LeftButton, {}, F().EdEDNF->rect().center());
        Warten();
        ASSERT_EQ(QApplication::focusWidget(), F().EdEDNF) << Fokus();
        // With "RDG" Tab leads to the points. They are typed but not posted, so the click
        // elsewhere has to store them as well as move the focus.
        if (fall.rdg) {
            Weitertippen("RDG");
            Taste(Qt::Key_Tab);
            Warten();
            ASSERT_EQ(QApplication::focusWidget(), F().EdEWiedGut) << Fokus();
            Weitertippen("3,5");
        }
        QLineEdit *ziel = fall.suchfeld ? F().EdESNr : F().EdEWfNr;
        QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->rect().center());
        Warten();
        EXPECT_EQ(QApplication::focusWidget(), ziel) << Fokus();
        // What the field shows is taken back, then the number typed.
        Taste(Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            Taste(Qt::Key_Backspace);
        Weitertippen("3");
        EXPECT_EQ(ziel->text(), "3");
        // The digit must not have ended up in the rank field, which is where it would go if
        // leaving the code or points passed the focus on along the usual order.
        EXPECT_EQ(F().EdERang->Text(), "") << "no rank typed";
        if (fall.rdg) {
            EXPECT_EQ(Seg().FieldByName("DNF").AsString(), "RDG");
            EXPECT_EQ(Seg().FieldByName("WiedGutPk").AsString(), "3,5");
        }
    }
}

TEST_F(ZielSuche, AFinishTimeTypedAfterTheSearchStartsAtItsFirstPosition)
{
    // The search hands the focus to "Ziel-Zeit"; the officer types the time at once.
    Klasse(2, "Yardstick", "Z", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    const QStringList b = Boote(2, 3);
    ErgSeiteZeigen();
    F().TBtnErgZE->SetDown(true);
    Laden("2", "1");
    // Only digits are typed and the mask supplies the colons: "111500" becomes 11:15:00. The
    // second boat shows that the cursor starts at the front again after a time has already been
    // entered.
    for (auto [snr, zeit] : {std::pair{"2", "111500"}, std::pair{"3", "111742"}}) {
        SCOPED_TRACE(snr);
        Suchen(QLatin1String(snr));
        ASSERT_EQ(QApplication::focusWidget(), F().EdEGestZt) << Fokus();
        Weitertippen(QLatin1String(zeit));
        Taste(Qt::Key_Return);
        Warten();
    }
    EXPECT_EQ(ErgWert(b[1], 1, "GestopZeit"), "11:15:00");
    EXPECT_EQ(ErgWert(b[2], 1, "GestopZeit"), "11:17:42");
}


// What the two grids of result entry show after each rank typed and posted, and behind the
// question a rank above the class size raises (the entry list | the finish-order window's grid).
TEST_F(ZielSuche, AlongTheListTheGridsShowEachRankAndBehindTheQuestionTheTypedOne)
{
    QStringList nachher, hinter;
    RaengeTippen(false, nachher, hinter);
    // The window's grid holds all four boats along the list and stays on its first row, while the
    // entry grid follows the boat being typed. After the refused 9 the fourth boat is empty in
    // both; after the accepted one both show it.
    EXPECT_EQ(nachher, (QStringList{
                           "1:1 2:2 >3:3 4: | >1:1 2:2 3:3 4:",
                           "1:1 2:2 3:3 >4: | >1:1 2:2 3:3 4:",
                           "1:1 2:2 3:3 >4:9 | >1:1 2:2 3:3 4:9",
                       }));
    // Behind either question the entry grid already shows the typed 9, but the window's grid does
    // not, since the rank is not posted until the question is answered.
    EXPECT_EQ(hinter, (QStringList{
                          "1:1 2:2 3:3 >4:9 | >1:1 2:2 3:3 4:",
                          "1:1 2:2 3:3 >4:9 | >1:1 2:2 3:3 4:",
                      }));
}

TEST_F(ZielSuche, InFinishingOrderTheGridsShowEachFinisherTakenAndThePickListWhatIsLeft)
{
    QStringList nachher, hinter;
    RaengeTippen(true, nachher, hinter);
    // In finishing order the entry grid holds only the boats taken and the window only those left,
    // so each search moves one boat across the bar. After the last one the window is empty and
    // nothing follows the bar and its blank.
    EXPECT_EQ(nachher, (QStringList{"1:1 2:2 >3:3 | >4:", "1:1 2:2 3:3 >4:4 | "}));
    EXPECT_TRUE(hinter.isEmpty()) << "nothing asked";
}
