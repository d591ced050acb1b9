// The data grid: rows following the table, clicks, in-place editing, sorting, selection, layouts
// and exports, driven through the widget as a user would.
#include "UiTestSupport.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/CodePage.h"
#include "platform/text/IniFile.h"
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/GridExport.h"
#include "platform/ui/GridLayout.h"
#include "support/TestSupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <memory>

using namespace tmk;

namespace {

// Takes the file name because one test needs a second, large table in the same folder. The index
// on PKl gives the tests an order other than the primary one, with several records sharing a key.
void CreateTable(const QString &folder, const QString &file)
{
    Table t;
    t.SetDatabaseName(folder);
    t.SetTableName(file);
    t.AddFieldDef("SSNr", FieldType::String, 22);
    t.AddFieldDef("SNr", FieldType::String, 10);
    t.AddFieldDef("Name", FieldType::String, 20);
    t.AddFieldDef("PKl", FieldType::String, 2);
    t.AddFieldDef("Count", FieldType::Smallint);
    t.AddFieldDef("Paid", FieldType::Boolean);
    t.CreateTable();
    t.AddIndex("", "SSNr", IndexOption::Primary | IndexOption::CaseInsensitive);
    t.AddIndex("PKl", "PKl", {});
}

void Add(Table &t, const QString &ssnr, const QString &snr, const QString &name, const QString &pkl,
         int count)
{
    t.Append();
    t.FieldByName("SSNr").SetAsString(ssnr);
    t.FieldByName("SNr").SetAsString(snr);
    t.FieldByName("Name").SetAsString(name);
    t.FieldByName("PKl").SetAsString(pkl);
    t.FieldByName("Count").SetAsInteger(count);
    t.Post();
}

// One table with four boats, a source on it and a window holding a grid and a plain edit. Tests
// change either the table or the grid and check that the other side follows.
class GridTest : public tmtest::DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        CreateTable(dir.path(), "boats.db");
        table = Open("Boats", "boats.db");
        // Added in this order (row ids 1..4); the primary order is by SSNr.
        Add(*table, "00  GER 12", "GER 12", "Müller", "2", 3);
        // The number is padded on the left, so a comparison as text puts 7 before 12. In primary
        // order the rows are 0 Adler, 1 Berg, 2 Müller and 3 Zander, and the row numbers in the
        // tests rely on that.
        Add(*table, "00  GER  7", "GER 7", "Berg", "1", 1);
        Add(*table, "00  NED  3", "NED 3", "Zander", "2", 2);
        Add(*table, "00  AUT  1", "AUT 1", "Adler", "1", 4);
        table->First();
        source = std::make_unique<DataSource>("DataSrcBoats", table.get());
        window = std::make_unique<QWidget>();
        window->resize(800, 400);
        auto *layout = new QVBoxLayout(window.get());
        grid = MakeGrid(window.get());
        layout->addWidget(grid);
        other = new QLineEdit(window.get());
        layout->addWidget(other);
    }
    void TearDown() override
    {
        // The window goes first, with any grids and edits a test added to it, since they refer to
        // the source; the source goes before its table for the same reason.
        window.reset();
        source.reset();
        table.reset();
        DialogsTest::TearDown();
    }

    // Returns a new component on the file. Tests call it again for the same file to change records
    // behind the back of the grid's own table.
    std::unique_ptr<Table> Open(const QString &name, const QString &file)
    {
        auto t = std::make_unique<Table>(name);
        t->SetDatabaseName(dir.path());
        t->SetTableName(file);
        t->Open();
        return t;
    }
    // The order of these calls fixes the model's column numbers: 0 SSNr, 1 SNr, 2 Name, 3 PKl, 4
    // Count, 5 Paid. Some tests use the numbers directly. Every grid made here shares the
    // fixture's source, so a second one shows the same records.
    DbGrid *MakeGrid(QWidget *parent)
    {
        auto *g = new DbGrid(parent);
        g->setObjectName("cxGridBoats");
        g->SetViewName("tvGridBoats");
        g->SetDataSource(source.get());
        g->AddColumn("tvGridSSNr", "SSNr", "Schlüssel", 120)->SetVisible(false);
        g->AddColumn("tvGridSNr", "SNr", "Segel-Nr", 70);
        g->AddColumn("tvGridName", "Name", "Name", 110);
        g->AddColumn("tvGridPKl", "PKl", "P", 30);
        g->AddColumn("tvGridCount", "Count", "Anzahl", 50);
        g->AddColumn("tvGridPaid", "Paid", "Bez.", 40);
        return g;
    }
    void Show() { ASSERT_TRUE(tmtest::ShowActive(*window)); }
    // Reads through CellText in row order, so it works for hidden columns and for rows scrolled
    // out of sight.
    QStringList Texts(DbGrid *g, const QString &column)
    {
        QStringList out;
        for (int r = 0; r < g->RowCount(); ++r)
            out << g->CellText(r, g->ColumnByName(column));
        return out;
    }
    QStringList Names() { return Texts(grid, "tvGridName"); }
    // The point is in viewport coordinates. It needs a grid that has been shown and laid out, and
    // a visible column.
    QPoint CellCenter(DbGrid *g, int row, const QString &column)
    {
        return g->visualRect(g->GridModel()->index(row, g->ColumnByName(column)->LogicalIndex())).center();
    }
    // Clicks on the viewport, where the cells are, and then processes events so that the checks
    // see the result of the click.
    void ClickCell(int row, const QString &column, Qt::MouseButton b = Qt::LeftButton,
                   Qt::KeyboardModifiers m = {})
    {
        QTest::mouseClick(grid->viewport(), b, m, CellCenter(grid, row, column));
        QApplication::processEvents();
    }
    void ClickHeader(DbGrid *g, const QString &column)
    {
        QHeaderView *h = g->horizontalHeader();
        const int l = g->ColumnByName(column)->LogicalIndex();
        // Aims at the middle of the section, because near its edges a click could take hold of the
        // border used for resizing.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(l) + h->sectionSize(l) / 2, h->height() / 2));
    }
    // F2 opens the focused cell's editor with its text selected; the typed text replaces it.
    void TypeIntoCell(const QString &text, Qt::Key finish = Qt::Key_Return)
    {
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        // If the grid itself still has the focus, the keys would go to it and could start a search
        // or an edit of another kind.
        ASSERT_NE(editor, grid) << "no editor opened";
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, finish);
        QApplication::processEvents();
        // The second round handles events that were posted during the first one.
        QApplication::processEvents();
    }
    QString Current() { return table->FieldByName("Name").AsString(); }
    // Asks the model to check itself; why carries its explanation into the failure message.
    // Without an argument the fixture's grid is checked.
    void ExpectConsistent(DbGrid *g = nullptr)
    {
        QString why;
        EXPECT_TRUE((g ? g : grid)->GridModel()->CheckConsistency(&why)) << why.toStdString();
    }

    tmtest::TempDir dir;
    std::unique_ptr<Table> table;
    std::unique_ptr<DataSource> source;
    std::unique_ptr<QWidget> window;
    DbGrid *grid = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

TEST_F(GridTest, RowsFollowTheIndexOrderAndTheFilter)
{
    Show();
    // The cases build on each other: each change starts from the index, filter or range that the
    // one before left, so their order matters.
    struct Case {
        const char *what;
        std::function<void()> change;
        QStringList names;
    } cases[] = {
        {"primary order", [] {}, {"Adler", "Berg", "Müller", "Zander"}},
        {"index PKl, ties by entry", [&] { table->SetIndexName("PKl"); }, {"Berg", "Adler", "Müller", "Zander"}},
        {"filter", [&] { table->SetFilter("PKl = '2'"); table->SetFiltered(true); }, {"Müller", "Zander"}},
        {"filter off", [&] { table->SetFiltered(false); }, {"Berg", "Adler", "Müller", "Zander"}},
        {"range", [&] { table->SetRange({"1"}, {"1"}); }, {"Berg", "Adler"}},
        {"range cancelled", [&] { table->CancelRange(); }, {"Berg", "Adler", "Müller", "Zander"}},
        {"closed", [&] { table->Close(); }, {}},
        {"opened (the index stays)", [&] { table->Open(); }, {"Berg", "Adler", "Müller", "Zander"}},
        {"primary again", [&] { table->SetIndexName(""); }, {"Adler", "Berg", "Müller", "Zander"}},
    };
    for (const Case &c : cases) {
        c.change();
        // With the index PKl, Berg and Adler share class 1. Berg has row id 2 and Adler 4, so Berg
        // stands first, although the primary order has them the other way round.
        EXPECT_EQ(Names(), c.names) << c.what;
        ExpectConsistent();
    }
    EXPECT_EQ(grid->ColumnByName("tvGridSNr")->Caption(), "Segel-Nr");
    EXPECT_EQ(grid->ColumnByName("Count")->Name(), "tvGridCount") << "found by field name too";
    // Section 2 is the Name column, counted with the hidden SSNr column as 0.
    EXPECT_EQ(grid->GridModel()->headerData(2, Qt::Horizontal).toString(), "Name");
    // Column 4 is Count; numbers are aligned to the right.
    EXPECT_EQ(grid->GridModel()->data(grid->GridModel()->index(0, 4), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

TEST_F(GridTest, TheGridFollowsTheTableAndClickingARowMovesTheTable)
{
    Show();
    int focusChanges = 0;
    QList<QPair<QString, QString>> items;
    grid->OnFocusedRecordChanged = [&] { ++focusChanges; };
    // Either column may be null, and an empty name stands for that in the list.
    grid->OnFocusedItemChanged = [&](DbGridColumn *prev, DbGridColumn *now) {
        items.append({prev ? prev->Name() : QString(), now ? now->Name() : QString()});
    };

    // First the direction from table to grid: moving the table takes focus and selection along.
    table->Last();
    EXPECT_EQ(grid->FocusedRow(), 3);
    EXPECT_TRUE(grid->RowSelected(3));
    EXPECT_EQ(grid->FocusedRecord(), table->GetBookmark());
    table->Prior();
    EXPECT_EQ(grid->FocusedRow(), 2);
    EXPECT_EQ(grid->SelectedRecords(), QList<Bookmark>{table->GetBookmark()});

    // The moves above already raised the counter, so only the difference counts: one click on
    // another row is one change.
    const int before = focusChanges;
    ClickCell(1, "tvGridName");
    EXPECT_EQ(Current(), "Berg");
    EXPECT_EQ(grid->FocusedRow(), 1);
    EXPECT_EQ(focusChanges, before + 1);

    // Another cell of the same row: the table does not move, and only the change of column is
    // reported, from Name to PKl.
    ClickCell(1, "tvGridPKl");
    EXPECT_EQ(Current(), "Berg");
    EXPECT_EQ(items.last(), (QPair<QString, QString>{"tvGridName", "tvGridPKl"}));

    // From Berg in row 1, Down leads to Müller in row 2; Ctrl+Home goes back to row 0.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(Current(), "Müller");
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Current(), "Adler");

    grid->SetFocusedRow(3);
    EXPECT_EQ(Current(), "Zander");
    ExpectConsistent();
}

TEST_F(GridTest, TheRecordBeingInsertedHasItsRow)
{
    Show();
    // The new record has no stored id yet, so its row reports 0 where the others have 1 to 4.
    // Append puts it last, in row 4.
    table->Append();
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->FocusedRow(), 4);
    EXPECT_EQ(grid->RecordAt(4), 0);
    table->FieldByName("Name").SetAsString("Neu");
    table->FieldByName("SSNr").SetAsString("00  BEL  9");
    EXPECT_EQ(grid->CellText(4, grid->ColumnByName("tvGridName")), "Neu");
    table->Post();
    // The key "00  BEL  9" sorts between AUT and GER, so posting moves the row from 4 to 1, and
    // the focus moves with it.
    EXPECT_EQ(Names(), (QStringList{"Adler", "Neu", "Berg", "Müller", "Zander"}));
    EXPECT_EQ(grid->FocusedRow(), 1);
    ExpectConsistent();

    table->Last();
    // Zander is in row 4. The new row takes that place and pushes Zander to row 5; Cancel removes
    // it again.
    table->Insert(); // before the current record
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(grid->FocusedRow(), 4);
    EXPECT_EQ(grid->RecordAt(4), 0);
    EXPECT_EQ(grid->CellText(5, grid->ColumnByName("tvGridName")), "Zander");
    table->Cancel();
    EXPECT_EQ(grid->RowCount(), 5);
    ExpectConsistent();
}

TEST_F(GridTest, InPlaceEditingPostsThroughBeforePost)
{
    grid->SetEditing(true);
    Show();
    QStringList posted;
    bool refuse = false;
    // Records each attempt to post, refused ones included. The switch lets the same handler first
    // allow, then refuse, then allow again.
    table->BeforePost = [&](Table &t) {
        posted << t.FieldByName("Name").AsString();
        if (refuse)
            Abort();
    };
    QStringList changed;
    grid->OnEditValueChanged = [&](DbGridColumn *c) { changed << c->Name(); };

    ClickCell(0, "tvGridName");
    // Return writes the cell and posts the record in one go: one entry in posted and one reported
    // change.
    TypeIntoCell("Ahrens");
    EXPECT_EQ(posted, QStringList{"Ahrens"});
    EXPECT_EQ(table->State(), DataSetState::Browse);
    EXPECT_EQ(Current(), "Ahrens");
    EXPECT_EQ(changed, QStringList{"tvGridName"});

    // Enter with a refusing BeforePost: the row stays in edit with what was typed.
    refuse = true;
    TypeIntoCell("Xylo");
    EXPECT_EQ(table->State(), DataSetState::Edit);
    EXPECT_EQ(grid->CellText(0, grid->ColumnByName("tvGridName")), "Xylo");
    // Clicking another row tries to post first. As that is refused, the focus goes back to row 0
    // and row 2 must not stay selected.
    ClickCell(2, "tvGridName");
    EXPECT_EQ(table->State(), DataSetState::Edit);
    EXPECT_EQ(grid->FocusedRow(), 0) << "the refused post keeps the grid on the edited row";
    EXPECT_EQ(Current(), "Xylo");
    EXPECT_FALSE(grid->RowSelected(2));

    // Allowed again: leaving the row posts it.
    refuse = false;
    ClickCell(2, "tvGridName");
    EXPECT_EQ(table->State(), DataSetState::Browse);
    EXPECT_EQ(Current(), "Müller");
    // The row was changed in Name only and the order is by SSNr, so it is still the first.
    table->First();
    EXPECT_EQ(Current(), "Xylo");

    // A check box cell: Space toggles it, Enter posts.
    ClickCell(1, "tvGridName");
    // The focus is set by code, since a click on a check box cell could already change its value.
    grid->SetFocusedColumn(grid->ColumnByName("tvGridPaid"));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(table->State(), DataSetState::Edit);
    // Row 1, column 5 is the Paid cell; the model shows the check before the record is posted.
    EXPECT_EQ(grid->GridModel()->data(grid->GridModel()->index(1, 5), Qt::CheckStateRole).toInt(),
              int(Qt::Checked));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(table->State(), DataSetState::Browse);
    EXPECT_TRUE(table->FieldByName("Paid").AsBoolean());

    // Escape outside an editor cancels the record's edit.
    ClickCell(3, "tvGridName");
    // Tab writes "Zorn" into the record without posting it, which leaves something for Escape to
    // cancel.
    TypeIntoCell("Zorn", Qt::Key_Tab);
    EXPECT_EQ(table->State(), DataSetState::Edit);
    if (grid->IsEditing()) // Tab opened the next cell's editor: Escape closes it first
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // This Escape goes to the grid and not to an editor, so it gives up the whole record and
    // "Zander" comes back.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(table->State(), DataSetState::Browse);
    EXPECT_EQ(Current(), "Zander");
    ExpectConsistent();
}

// Tab and Shift+Tab open the editor where the cursor stands once the handlers of the move have
// run: a handler that moves it on (past a column it filled) gets what is typed next there.
TEST_F(GridTest, TabOpensTheEditorWhereTheHandlersLeftTheCursor)
{
    grid->SetEditing(true);
    Show();
    bool weiter = true;
    // Acts only when the cursor arrives at PKl and sends it on to Count. A further call that
    // reports Count does not match the condition, so the handler does not go round in circles.
    grid->OnFocusedItemChanged = [&](DbGridColumn *, DbGridColumn *jetzt) {
        if (weiter && jetzt == grid->ColumnByName("tvGridPKl"))
            grid->SetFocusedColumn(grid->ColumnByName("tvGridCount"));
    };
    ClickCell(0, "tvGridName");
    // Tab leads from Name to PKl, and the handler moves on to Count. The 9 must therefore land in
    // Count, while PKl keeps the "1" Adler was stored with.
    TypeIntoCell("Ahrens", Qt::Key_Tab);
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->FocusedColumn(), grid->ColumnByName("tvGridCount"));
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(table->State(), DataSetState::Browse);
    EXPECT_EQ(Current(), "Ahrens");
    EXPECT_EQ(table->FieldByName("Count").AsInteger(), 9);
    EXPECT_EQ(table->FieldByName("PKl").AsString(), "1") << "the column Tab reached took nothing";

    // Without a handler moving it, Shift+Tab edits the column before.
    weiter = false;
    grid->SetFocusedColumn(grid->ColumnByName("tvGridCount"));
    TypeIntoCell("5", Qt::Key_Backtab);
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->FocusedColumn(), grid->ColumnByName("tvGridPKl"));
    QTest::keyClicks(QApplication::focusWidget(), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    // Both cells were changed in one edit of the record, and the Return in PKl posted them
    // together.
    EXPECT_EQ(table->FieldByName("Count").AsInteger(), 5);
    EXPECT_EQ(table->FieldByName("PKl").AsString(), "2");
    ExpectConsistent();
}

TEST_F(GridTest, ReadOnlyColumnsAndAGridWithoutEditingTakeNoInput)
{
    Show();
    ClickCell(0, "tvGridName");
    // Two switches have to agree before F2 opens an editor: the grid must allow editing and the
    // column must not be read-only. Each is tested as the one that prevents it.
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_FALSE(grid->IsEditing());
    grid->SetEditing(true);
    grid->ColumnByName("tvGridName")->SetReadOnly(true);
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_FALSE(grid->IsEditing());
    // Another column of the same row can still be edited, so read-only applies to the column and
    // not to the grid.
    ClickCell(0, "tvGridPKl");
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_TRUE(grid->IsEditing());
}

TEST_F(GridTest, SortingByAHiddenColumnIsAViewOrderThatFollowsTheTable)
{
    // A table order that differs from the sorted ones, so that clearing the sort visibly falls
    // back to the table's index and not to the primary order.
    table->SetIndexName("PKl");
    Show();
    DbGridColumn *key = grid->ColumnByName("tvGridSSNr");
    struct Case {
        const char *what;
        std::function<void()> sort;
        QStringList names;
    } cases[] = {
        {"ascending", [&] { grid->SortBy(key, SortOrder::Ascending); }, {"Adler", "Berg", "Müller", "Zander"}},
        {"descending", [&] { grid->SortBy(key, SortOrder::Descending); }, {"Zander", "Müller", "Berg", "Adler"}},
        {"cleared", [&] { grid->ClearSorting(); }, {"Berg", "Adler", "Müller", "Zander"}},
        {"by count", [&] { grid->ColumnByName("tvGridCount")->SetSortOrder(SortOrder::Ascending); },
         {"Berg", "Zander", "Müller", "Adler"}},
        {"PKl descending, then count descending",
         [&] { grid->ClearSorting(); grid->SortBy(grid->ColumnByName("tvGridPKl"), SortOrder::Descending);
               // The last argument adds a sort key instead of replacing the earlier ones. Class 2
               // comes first with Müller (3) before Zander (2), then class 1 with Adler (4) before
               // Berg (1).
               grid->SortBy(grid->ColumnByName("tvGridCount"), SortOrder::Descending, true); },
         {"Müller", "Zander", "Adler", "Berg"}},
    };
    for (const Case &c : cases) {
        c.sort();
        EXPECT_EQ(Names(), c.names) << c.what;
        ExpectConsistent();
    }
    // Sort positions count from 0: PKl is the first key and Count the second.
    EXPECT_EQ(grid->ColumnByName("tvGridCount")->SortIndex(), 1);
    EXPECT_EQ(key->SortOrder(), SortOrder::None);

    // Without the last argument the two keys from before are replaced. The rows are now Zander,
    // Müller, Berg, Adler, which puts Berg in row 2.
    grid->SortBy(key, SortOrder::Descending);
    table->Locate("Name", "Berg");
    EXPECT_EQ(grid->FocusedRow(), 2);
    ClickCell(0, "tvGridName");
    EXPECT_EQ(Current(), "Zander");

    // A posted change moves its row to its sorted place, and the focus goes with it.
    grid->SortBy(grid->ColumnByName("tvGridName"), SortOrder::Ascending);
    // Adler starts in row 0 of the name order. As "Zz" it sorts after "Zander" and ends in row 3.
    table->Locate("Name", "Adler");
    table->Edit();
    table->FieldByName("Name").SetAsString("Zz");
    table->Post();
    EXPECT_EQ(Names(), (QStringList{"Berg", "Müller", "Zander", "Zz"}));
    EXPECT_EQ(grid->FocusedRow(), 3);
    ExpectConsistent();
}

TEST_F(GridTest, HeaderClicksSortWhenAllowed)
{
    Show();
    DbGridColumn *name = grid->ColumnByName("tvGridName");
    // The first click on an unsorted column sorts upwards and the next one turns the order round.
    ClickHeader(grid, "tvGridName");
    EXPECT_EQ(name->SortOrder(), SortOrder::Ascending);
    ClickHeader(grid, "tvGridName");
    EXPECT_EQ(name->SortOrder(), SortOrder::Descending);
    EXPECT_EQ(Names(), (QStringList{"Zander", "Müller", "Berg", "Adler"}));
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorSection(), name->LogicalIndex());

    grid->SetHeaderSorting(false);
    // With header sorting off the click changes nothing, so the order set before stays and is not
    // cleared.
    ClickHeader(grid, "tvGridName");
    EXPECT_EQ(name->SortOrder(), SortOrder::Descending);
    grid->SetHeaderSorting(true);

    // The sail-number column does not sort by itself; its handler sorts by the hidden key.
    DbGridColumn *snr = grid->ColumnByName("tvGridSNr");
    DbGridColumn *key = grid->ColumnByName("tvGridSSNr");
    snr->SetSortingEnabled(false);
    snr->OnHeaderClick = [&] {
        // The direction has to be read before ClearSorting, which sets it to None; read
        // afterwards, each click would sort upwards again.
        const bool asc = key->SortOrder() == SortOrder::Ascending;
        grid->ClearSorting();
        key->SetSortOrder(asc ? SortOrder::Descending : SortOrder::Ascending);
    };
    QList<SortOrder> seen;
    for (int i = 0; i < 3; ++i) {
        ClickHeader(grid, "tvGridSNr");
        seen << key->SortOrder();
        EXPECT_EQ(snr->SortOrder(), SortOrder::None);
        EXPECT_EQ(grid->SortedColumns(), QList<DbGridColumn *>{key});
    }
    // Starting from None, the three clicks give ascending, descending, ascending.
    EXPECT_EQ(seen, (QList<SortOrder>{SortOrder::Ascending, SortOrder::Descending, SortOrder::Ascending}));
    // Sorted by the padded key, GER 7 comes before GER 12; sorting the visible text would put GER
    // 12 first.
    EXPECT_EQ(Texts(grid, "tvGridSNr"), (QStringList{"AUT 1", "GER 7", "GER 12", "NED 3"}));
}

TEST_F(GridTest, MultiSelectionKeepsTheOrderOfSelecting)
{
    grid->SetMultiSelect(true);
    Show();
    int changes = 0;
    grid->OnSelectionChanged = [&] { ++changes; };
    // Record ids are kept because the rows are renumbered by sorting and deleting, while an id
    // stays with its record.
    QList<Bookmark> ids;
    for (int r = 0; r < 4; ++r)
        ids << grid->RecordAt(r);

    ClickCell(3, "tvGridName");
    ClickCell(0, "tvGridName", Qt::LeftButton, Qt::ControlModifier);
    ClickCell(2, "tvGridName", Qt::LeftButton, Qt::ControlModifier);
    // The result lists the records in the order of the clicks, 3, 0, 2, and not by row.
    EXPECT_EQ(grid->SelectedRecords(), (QList<Bookmark>{ids[3], ids[0], ids[2]}));
    EXPECT_GT(changes, 0);
    // Ctrl and a click on a selected row takes it out again; the others keep their order.
    ClickCell(0, "tvGridName", Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedRecords(), (QList<Bookmark>{ids[3], ids[2]}));

    // The selection outlives a new sort order and a re-read of the table.
    grid->SortBy(grid->ColumnByName("tvGridName"), SortOrder::Descending);
    EXPECT_EQ(grid->SelectedRecords(), (QList<Bookmark>{ids[3], ids[2]}));
    table->Refresh();
    EXPECT_EQ(grid->SelectedRecords(), (QList<Bookmark>{ids[3], ids[2]}));
    EXPECT_EQ(grid->SelectedRowCount(), 2);

    grid->ClearSelection();
    EXPECT_TRUE(grid->SelectedRecords().isEmpty());
    grid->SelectAll();
    EXPECT_EQ(grid->SelectedRowCount(), 4);
    grid->ClearSelection();

    // The grid is sorted downwards by name now, so RowOf has to translate the ids into the current
    // rows.
    grid->SelectRow(grid->RowOf(ids[1]));
    grid->SelectRow(grid->RowOf(ids[3]));
    QStringList deleted;
    table->BeforeDelete = [&](Table &t) { deleted << t.FieldByName("Name").AsString(); };
    // Deletes in the order of selecting, Berg and then Zander. No box is queued, so this call must
    // not ask first.
    grid->DeleteSelection();
    EXPECT_EQ(deleted, (QStringList{"Berg", "Zander"}));
    EXPECT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(grid->RowCount(), 2);
    ExpectConsistent();

    grid->SetMultiSelect(false);
    ClickCell(1, "tvGridName");
    // In single selection Ctrl does not add a row to the one selected before.
    ClickCell(0, "tvGridName", Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedRowCount(), 1) << "single selection";
}

TEST_F(GridTest, CellClicksReportTheButtonAndMayBeHandled)
{
    grid->SetEditing(true);
    // With this switch a plain click can open an editor, which is what the second half of the test
    // depends on.
    grid->SetImmediateEditor(true);
    Show();
    struct Click {
        QString column;
        int row;
        Qt::MouseButton button;
    };
    QList<Click> clicks;
    bool handle = false;
    // handled is passed by reference; the value the handler leaves in it tells the grid whether to
    // go on with the click.
    grid->OnCellClick = [&](DbGridColumn *c, int row, Qt::MouseButton b, Qt::KeyboardModifiers, bool &handled) {
        clicks.append({c->Name(), row, b});
        handled = handle;
    };
    ClickCell(2, "tvGridCount", Qt::RightButton);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0].column, "tvGridCount");
    EXPECT_EQ(clicks[0].row, 2);
    EXPECT_EQ(clicks[0].button, Qt::RightButton);
    EXPECT_EQ(Current(), "Müller") << "the clicked row is focused before the handler runs";

    // A click on the focused cell opens its editor, unless the handler took the click.
    const int wait = QApplication::doubleClickInterval() + 100;
    for (bool handled : {true, false}) {
        handle = false;
        // Row 0 first, so that the next click only moves the focus to row 1. The third click is
        // then the one that hits a cell already in focus, in both passes.
        ClickCell(0, "tvGridName");
        QTest::qWait(wait);
        ClickCell(1, "tvGridName");
        QTest::qWait(wait);
        EXPECT_FALSE(grid->IsEditing());
        handle = handled;
        ClickCell(1, "tvGridName");
        QTest::qWait(wait);
        EXPECT_EQ(grid->IsEditing(), !handled) << "handled " << handled;
        if (grid->IsEditing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
    }

    int dbl = 0;
    grid->OnDblClick = [&] { ++dbl; };
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(grid, 0, "tvGridSNr"));
    EXPECT_EQ(dbl, 1);
}

TEST_F(GridTest, LayoutsAreStoredAndRestored)
{
    Show();
    const QString ini = dir.file("GridView.ini");
    // A section that has nothing to do with grids; storing a layout must leave it in the file.
    IniFile(ini).WriteString("Andere", "Schluessel", "bleibt");
    grid->ColumnByName("tvGridName")->SetWidth(150);
    // Moves PKl to the front of the view. Its logical index stays the same, which is why the tests
    // look columns up by name.
    grid->ColumnByName("tvGridPKl")->SetIndex(0);
    grid->ColumnByName("tvGridCount")->SetVisible(false);
    grid->SortBy(grid->ColumnByName("tvGridSSNr"), SortOrder::Descending);
    // Added as a second key, so that the restored grid has to get the order of the sort keys right
    // as well.
    grid->SortBy(grid->ColumnByName("tvGridPKl"), SortOrder::Ascending, true);
    StoreGridLayout(*grid, ini, "StammTemp");
    EXPECT_EQ(IniFile(ini).ReadString("Andere", "Schluessel", ""), "bleibt");
    // Width, visibility and sort place, separated by commas. Name is 150 wide, visible and not
    // sorted, so the last part is empty.
    EXPECT_EQ(IniFile(ini).ReadString("StammTemp", "Column.tvGridName", ""), "150,1,");

    auto names = [](DbGrid *g) {
        QStringList out;
        for (DbGridColumn *c : g->ColumnsInViewOrder())
            out << c->Name();
        return out;
    };
    // A fresh grid starts with the layout from MakeGrid. Checking first that it differs shows that
    // the later match comes from the file.
    auto *second = MakeGrid(window.get());
    EXPECT_NE(names(second), names(grid));
    ASSERT_TRUE(RestoreGridLayout(*second, ini, "StammTemp"));
    EXPECT_EQ(names(second), names(grid));
    EXPECT_EQ(second->ColumnByName("tvGridName")->Width(), 150);
    EXPECT_FALSE(second->ColumnByName("tvGridCount")->Visible());
    EXPECT_TRUE(second->isColumnHidden(second->ColumnByName("tvGridCount")->LogicalIndex()));
    EXPECT_EQ(second->SortedColumns(),
              (QList<DbGridColumn *>{second->ColumnByName("tvGridSSNr"), second->ColumnByName("tvGridPKl")}));
    EXPECT_EQ(second->ColumnByName("tvGridSSNr")->SortOrder(), SortOrder::Descending);
    // Same order of rows too: the restored sort keys were applied and not just noted in the
    // columns.
    EXPECT_EQ(Texts(second, "tvGridName"), Names());

    // Unknown columns are ignored; columns not named keep their places.
    IniFile f(ini);
    // Written by hand, with Name ahead of SNr and an unknown column between them. The unlisted
    // SSNr keeps place 0, so the result starts SSNr, Name, SNr.
    f.WriteString("Fremd", "Columns", "tvGridName;tvGridGibtEsNicht;tvGridSNr");
    // The unknown column carries a sort entry; it must not leave the grid sorted, which is checked
    // below.
    f.WriteString("Fremd", "Column.tvGridGibtEsNicht", "99,1,A0");
    f.WriteString("Fremd", "Column.tvGridName", "120,1,");
    auto *third = MakeGrid(window.get());
    ASSERT_TRUE(RestoreGridLayout(*third, ini, "Fremd"));
    EXPECT_EQ(names(third), (QStringList{"tvGridSSNr", "tvGridName", "tvGridSNr", "tvGridPKl",
                                         "tvGridCount", "tvGridPaid"}));
    EXPECT_EQ(third->ColumnByName("tvGridName")->Width(), 120);
    EXPECT_TRUE(third->SortedColumns().isEmpty());

    // A missing section is reported by false, and the grid keeps the layout it has.
    EXPECT_FALSE(RestoreGridLayout(*third, ini, "GibtEsNicht"));
    EXPECT_EQ(third->ColumnByName("tvGridName")->Width(), 120);
}

TEST_F(GridTest, ExportsWriteTheVisibleColumnsInViewOrder)
{
    Show();
    table->Locate("Name", "Zander");
    table->Edit();
    // Contains the characters that HTML has to escape. The key is unchanged, so the record stays
    // last.
    table->FieldByName("Name").SetAsString("A & B <C>");
    table->Post();
    // Place 0 belongs to the hidden SSNr column, so Name becomes the first column exported.
    grid->ColumnByName("tvGridName")->SetIndex(1);
    grid->ColumnByName("tvGridPaid")->SetVisible(false);
    grid->ColumnByName("tvGridPKl")->SetVisible(false);

    const QString txt = dir.file("export.txt");
    ExportGridToText(*grid, txt);
    // Columns are separated by tabs and lines end with CR LF. The ü is the single byte FC, so the
    // file is written in a one-byte code page and not in UTF-8.
    QByteArray expected = "Name\tSegel-Nr\tAnzahl\r\n"
                          "Adler\tAUT 1\t4\r\n"
                          "Berg\tGER 7\t1\r\n"
                          "M\xfcller\tGER 12\t3\r\n"
                          "A & B <C>\tNED 3\t2\r\n";
    EXPECT_EQ(tmtest::ReadAll(txt), expected);

    grid->SetMultiSelect(true);
    grid->ClearSelection(); // the focused row was selected in single selection
    // Row 2 is selected before row 0, yet the file lists Adler first: the export goes by rows and
    // not by the order of selecting.
    grid->SelectRow(2);
    grid->SelectRow(0);
    ExportGridToText(*grid, txt, ExportRows::Selected);
    EXPECT_EQ(tmtest::ReadAll(txt), QByteArray("Name\tSegel-Nr\tAnzahl\r\n"
                                               "Adler\tAUT 1\t4\r\n"
                                               "M\xfcller\tGER 12\t3\r\n"));

    const QString html = dir.file("export.htm");
    ExportGridToHtml(*grid, html);
    const QByteArray h = tmtest::ReadAll(html);
    EXPECT_TRUE(h.contains("<tr><th>Name</th><th>Segel-Nr</th><th>Anzahl</th></tr>")) << h.toStdString();
    EXPECT_TRUE(h.contains("<td>M&uuml;ller</td>"));
    EXPECT_TRUE(h.contains("<td>A &amp; B &lt;C&gt;</td>"));
    EXPECT_TRUE(h.contains("<td align=\"right\">4</td>"));
    EXPECT_TRUE(h.contains("\r\n</table>\r\n"));
    EXPECT_FALSE(h.contains("Paid")) << "hidden columns stay out";
    // Characters with a name in HTML are written by name; the last one, U+0141, becomes its
    // decimal number 321.
    EXPECT_EQ(HtmlEscape(QStringLiteral("Äß´\u20ac\u0141")), "&Auml;&szlig;&acute;&euro;&#321;");

    const QString xls = dir.file("export.xls");
    ExportGridToExcel(*grid, xls);
    const QByteArray x = tmtest::ReadAll(xls);
    EXPECT_TRUE(x.startsWith("PK")) << "an xlsx (zip) under the name given";
    EXPECT_GT(x.size(), 1000);
    // The file keeps exactly the name passed in; no second one with an x added may appear.
    EXPECT_FALSE(QFile::exists(xls + "x"));

    // The folder in this path does not exist, so the file cannot be opened, and the export throws
    // instead of returning quietly.
    EXPECT_THROW(ExportGridToText(*grid, dir.file("gibt/es/nicht.txt")), std::runtime_error);
}

TEST_F(GridTest, FiveThousandRowsFollowChangesWithoutResets)
{
    CreateTable(dir.path(), "big.db");
    auto big = Open("Big", "big.db");
    {
        // One batch for all 5000 posts, committed before the block ends and before the grid is
        // attached.
        WriteBatch batch;
        for (int i = 0; i < 5000; ++i) {
            big->Append();
            // Five digits with leading zeros, so that the order of the keys as text is also their
            // order as numbers.
            big->FieldByName("SSNr").SetAsString(QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')));
            // 7919 shares no factor with 5000, so each name from N0000 to N4999 occurs once, in
            // mixed order: i = 1 gives N2919 and i = 2 gives N0838.
            big->FieldByName("Name").SetAsString(QStringLiteral("N%1").arg((i * 7919) % 5000, 4, 10, QLatin1Char('0')));
            big->FieldByName("Count").SetAsInteger(i % 100);
            big->Post();
        }
        batch.Commit();
    }
    // Source and grid are declared after the table and are therefore destroyed before it.
    DataSource bigSource("DataSrcBig", big.get());
    DbGrid g;
    g.SetDataSource(&bigSource);
    g.AddColumn("tvBigSSNr", "SSNr");
    g.AddColumn("tvBigName", "Name");
    g.AddColumn("tvBigCount", "Count");
    g.resize(600, 400);
    g.show();
    EXPECT_EQ(g.RowCount(), 5000);
    DbGridColumn *name = g.ColumnByName("tvBigName");
    g.SortBy(name, SortOrder::Descending);
    EXPECT_EQ(g.CellText(0, name), "N4999");
    EXPECT_EQ(g.CellText(4999, name), "N0000");

    // The spies start after sorting, so they see only what the following changes to single records
    // cause.
    QSignalSpy resets(g.GridModel(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(g.GridModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy moved(g.GridModel(), &QAbstractItemModel::rowsMoved);
    // Record 2500 is named N2500, because 2500 * 7919 leaves 2500 when divided by 5000. Sorted
    // downwards it is in row 2499, and as "ZZZ" it moves to row 0: one move, no reset.
    ASSERT_TRUE(big->Locate("SSNr", "K02500"));
    big->Edit();
    big->FieldByName("Name").SetAsString("ZZZ");
    big->Post();
    EXPECT_EQ(g.RowCount(), 5000);
    EXPECT_EQ(g.CellText(0, name), "ZZZ");
    EXPECT_EQ(g.FocusedRow(), 0);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(moved.count(), 1);

    big->Append();
    big->FieldByName("SSNr").SetAsString("K99999");
    // "A" sorts before every N name, so in descending order the new record lands in the last row,
    // 5000.
    big->FieldByName("Name").SetAsString("A");
    big->Post();
    EXPECT_EQ(g.RowCount(), 5001);
    EXPECT_EQ(g.CellText(5000, name), "A");
    // The appended record is still current after Post, so this deletes it and the count returns to
    // 5000.
    big->Delete();
    EXPECT_EQ(g.RowCount(), 5000);
    EXPECT_EQ(resets.count(), 0);
    ExpectConsistent(&g);

    g.ClearSorting();
    EXPECT_EQ(g.CellText(0, g.ColumnByName("tvBigSSNr")), "K00000");
    // Back in primary order, where the rows count from 0 and K02500 is in row 2500 again with its
    // new name.
    EXPECT_EQ(g.CellText(2500, name), "ZZZ");
    ExpectConsistent(&g);
}

TEST_F(GridTest, ChangesThroughAnotherComponentOnTheFileShowAtOnce)
{
    Show();
    // A second component on the same file, with its own position and without the range that is set
    // on the grid's table.
    auto view = Open("Boats2", "boats.db");
    QSignalSpy resets(grid->GridModel(), &QAbstractItemModel::modelReset);
    struct Case {
        const char *what;
        std::function<void()> change;
        QStringList names;
    } cases[] = {
        {"edited", [&] { view->Locate("Name", "Berg"); view->Edit(); view->FieldByName("Name").SetAsString("Zeh"); view->Post(); },
         {"Adler", "Müller", "Zander", "Zeh"}},
        {"added", [&] { Add(*view, "00  SUI  5", "SUI 5", "Bauer", "3", 0); }, {"Adler", "Bauer", "Müller", "Zander", "Zeh"}},
        {"deleted", [&] { view->Locate("Name", "Adler"); view->Delete(); }, {"Bauer", "Müller", "Zander", "Zeh"}},
        {"out of the range", [&] { view->Locate("Name", "Bauer"); view->Edit(); view->FieldByName("PKl").SetAsString("9"); view->Post(); },
         {"Müller", "Zander", "Zeh"}},
    };
    table->SetIndexName("PKl");
    // Class 3 is inside the range, so Bauer appears when added. Changing the class to 9 takes the
    // record out of the range, and its row must go although the record still exists.
    table->SetRange({"1"}, {"3"}); // the grid's component shows classes 1 to 3 only
    grid->SortBy(grid->ColumnByName("tvGridName"), SortOrder::Ascending);
    // Setting index, range and sort order may reset the model, so the count is taken after them.
    const int resetsBefore = resets.count();
    // Each case works on the names the one before left: Berg has become Zeh before Bauer is added.
    for (const Case &c : cases) {
        c.change();
        EXPECT_EQ(Names(), c.names) << c.what;
        ExpectConsistent();
    }
    EXPECT_EQ(resets.count(), resetsBefore) << "changes of single records never reset the model";
}

TEST_F(GridTest, ABoundEditWritingThroughIsFollowedByTheGrid)
{
    auto *edit = new DbEdit(window.get());
    window->layout()->addWidget(edit);
    edit->SetDataSource(source.get());
    edit->SetDataField("Name");
    // With this each key reaches the field at once, so the grid can show it before the edit is
    // left or the record posted.
    edit->SetWriteThrough(true);
    Show();
    table->Locate("Name", "Berg");
    // The rows are ordered by SSNr, so the row number stays right while the name changes.
    const int row = grid->FocusedRow();
    edit->setFocus();
    edit->selectAll();
    QStringList shown;
    for (char c : std::string("Hof")) {
        QTest::keyClick(edit, c);
        shown << grid->CellText(row, grid->ColumnByName("tvGridName"));
    }
    EXPECT_EQ(shown, (QStringList{"H", "Ho", "Hof"}));
    // The next row is checked to show that only the edited row took the text.
    EXPECT_EQ(grid->CellText(row + 1, grid->ColumnByName("tvGridName")), "Müller");
}

TEST_F(GridTest, SmallLettersTypedIntoACapitalsColumnBeginTheEditAndStay)
{
    grid->SetEditing(true);
    grid->ColumnByName("tvGridSNr")->SetCharCase(CharCase::Upper);
    Show();
    ClickCell(2, "tvGridSNr");
    ASSERT_EQ(table->State(), DataSetState::Browse);
    // The letters are typed small on purpose: the column has to turn them into capitals without
    // losing the first one or ending the edit.
    TypeIntoCell("bel 9");
    EXPECT_EQ(table->FieldByName("SNr").AsString(), "BEL 9");
    EXPECT_EQ(table->State(), DataSetState::Browse) << "Enter posted the row";
}

TEST_F(GridTest, InsertAndDeleteKeysAndEnterToTheNextCell)
{
    grid->SetEditing(true);
    grid->SetInserting(true);
    grid->SetDeleting(true);
    grid->SetEnterMovesToNextCell(true);
    grid->ColumnByName("tvGridSNr")->SetCharCase(CharCase::Upper);
    Show();
    QStringList posted;
    // Records the key of each post, to tell at which step the new row was stored.
    table->BeforePost = [&](Table &t) { posted << t.FieldByName("SSNr").AsString(); };

    ClickCell(1, "tvGridSNr");
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(table->State(), DataSetState::Insert);
    ASSERT_EQ(grid->RowCount(), 5);
    // Berg was in row 1; the insert takes that row and moves Berg down by one.
    EXPECT_EQ(grid->FocusedRow(), 1) << "the new row stands before the focused one";
    grid->SetFocusedColumn(grid->ColumnByName("tvGridSNr"));
    TypeIntoCell("bel 9"); // Enter goes on to the next cell
    EXPECT_EQ(grid->FocusedColumn()->Name(), "tvGridName");
    EXPECT_EQ(table->State(), DataSetState::Insert);
    EXPECT_EQ(table->FieldByName("SNr").AsString(), "BEL 9") << "the column's letters are capitals";
    TypeIntoCell("Neumann");
    // The key column is hidden and cannot be typed into, so the test sets the key by code before
    // the row is posted.
    table->FieldByName("SSNr").SetAsString("00  BEL  9");
    // Two cells are filled by now; going from cell to cell must not post the row.
    EXPECT_TRUE(posted.isEmpty());
    // The last cell of the row: Enter in the Paid cell goes to the next row, posting the new one.
    grid->SetFocusedColumn(grid->ColumnByName("tvGridPaid"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(posted, QStringList{"00  BEL  9"});
    EXPECT_EQ(table->State(), DataSetState::Browse);
    // BEL sorts between AUT and GER, so Neumann is in row 1 after the post.
    EXPECT_EQ(Names(), (QStringList{"Adler", "Neumann", "Berg", "Müller", "Zander"}));

    // Ctrl+Delete asks first.
    table->Locate("Name", "Neumann");
    Dlg().ExpectBox("Datensatz löschen?", MrCancel);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table->RecordCount(), 5);
    Dlg().ExpectBox("Datensatz löschen?", MrOk);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    // Only the second answer, MrOk, deletes: the count goes from 5 to 4.
    EXPECT_EQ(table->RecordCount(), 4);
    EXPECT_EQ(Names(), (QStringList{"Adler", "Berg", "Müller", "Zander"}));
    ExpectConsistent();
}

TEST_F(GridTest, ViewOptionsSwitchAtRunTime)
{
    Show();
    grid->SetCellSelect(true);
    grid->SetMultiSelect(true);
    grid->SetShowFocusRect(false);
    grid->SetColumnMoving(true);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
    // With sorting off, the click on the header has no job left; it must not fall back to
    // selecting the column either, so one row stays selected and the table stays on Adler.
    grid->SetHeaderSorting(false);
    ClickHeader(grid, "tvGridName");
    EXPECT_EQ(grid->SelectedRowCount(), 1) << "a header click selects no column";
    EXPECT_EQ(Current(), "Adler");
    grid->SetHeaderSorting(true);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(grid->horizontalHeader()->sectionsMovable());
    grid->SetEditing(true);
    EXPECT_TRUE(grid->editTriggers().testFlag(QAbstractItemView::AnyKeyPressed));
    grid->SetEditing(false);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Typing searches the focused column when incremental search is on.
    grid->SetCellSelect(false);
    grid->SetMultiSelect(false);
    ClickCell(0, "tvGridName");
    // "m" would lead to Müller if the search were on.
    QTest::keyClicks(grid, "m");
    EXPECT_EQ(Current(), "Adler") << "no search while it is off";
    grid->SetIncSearch(true);
    QTest::keyClicks(grid, "z");
    // The search moves the table as well as the selection: row 0 is no longer selected and row 3
    // is.
    EXPECT_EQ(Current(), "Zander");
    EXPECT_TRUE(grid->RowSelected(3));
    EXPECT_FALSE(grid->RowSelected(0));

    // A disabled data source empties the grid; enabling it shows the rows again.
    SetDataSourceEnabled(*source, false);
    EXPECT_EQ(grid->RowCount(), 0);
    SetDataSourceEnabled(*source, true);
    EXPECT_EQ(grid->RowCount(), 4);
    // The table did not move while the source was off, so the focus returns to Zander.
    EXPECT_EQ(grid->FocusedRow(), 3);

    // Frozen: nothing follows until the controls are enabled again, then once.
    QSignalSpy resets(grid->GridModel(), &QAbstractItemModel::modelReset);
    table->DisableControls();
    // The table goes to row 0 and changes it there, while the focus of the grid stays in row 3
    // until the controls are enabled.
    table->First();
    table->Edit();
    table->FieldByName("Name").SetAsString("Anton");
    table->Post();
    EXPECT_EQ(grid->FocusedRow(), 3);
    EXPECT_EQ(grid->CellText(0, grid->ColumnByName("tvGridName")), "Anton") << "cells read the stored record";
    table->EnableControls();
    // Move, edit and post arrive together as one reset, after which the focus is in row 0, where
    // the table stands.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(grid->FocusedRow(), 0);
    ExpectConsistent();
}
