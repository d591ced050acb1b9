/*
 * Checks a grid of texts with fixed heading rows and columns. The grid's own calls take column
 * before row, while its model takes row before column; Shown() bridges the two and reads what the
 * view would display. The tests cover storing, resizing, column widths, cell flags and clicks. The
 * long scrolling test looks at the grid by screen point, because the headings must stay in place
 * while the cells pass under them.
 */
#include "platform/ui/StringGrid.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

using namespace tmk;

namespace {
// Swaps the arguments for the model: column 3, row 2 becomes index(2, 3).
QString Shown(const StringGrid &g, int col, int row)
{
    return g.model()->data(g.model()->index(row, col), Qt::DisplayRole).toString();
}
} // namespace

TEST(StringGrid, CellsAreWrittenAndShown)
{
    StringGrid g;
    g.SetSize(4, 3);
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.model()->columnCount(), 4);
    EXPECT_EQ(g.model()->rowCount(), 3);
    // The text names its own column and row, so a mix-up of the two would show.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g.SetCells(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
    EXPECT_EQ(g.Cells(3, 2), QStringLiteral("3/2"));
    EXPECT_EQ(Shown(g, 3, 2), QStringLiteral("3/2"));
    EXPECT_EQ(Shown(g, 0, 1), QStringLiteral("0/1"));
    // Out of range: nothing written, empty read.
    g.SetCells(4, 0, QStringLiteral("x"));
    g.SetCells(0, 3, QStringLiteral("x"));
    EXPECT_EQ(g.Cells(4, 0), QString());
    EXPECT_EQ(g.Cells(-1, 0), QString());
}

TEST(StringGrid, ResizeKeepsTheTextsInRangeAndClearEmptiesAll)
{
    StringGrid g;
    g.SetSize(4, 3);
    // Column times ten plus row gives every cell its own number: column 1, row 1 holds "11".
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g.SetCells(c, r, QString::number(c * 10 + r));
    g.SetSize(10, 5);
    EXPECT_EQ(g.ColCount(), 10);
    EXPECT_EQ(g.RowCount(), 5);
    // Cells within the old 4 by 3 keep their number; the added ones must be empty.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(g.Cells(c, r), c < 4 && r < 3 ? QString::number(c * 10 + r) : QString())
                << c << "," << r;
    g.SetColCount(2);
    g.SetRowCount(2);
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("11"));
    g.SetSize(4, 3);
    EXPECT_EQ(g.Cells(3, 2), QString()); // what was cut off does not come back
    // Clearing removes the texts and leaves the size as it is.
    g.ClearCells();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Shown(g, c, r), QString());
    EXPECT_EQ(g.ColCount(), 4);
}

TEST(StringGrid, ColumnWidthsAreKeptOverResize)
{
    StringGrid g;
    g.SetDefaultColWidth(50);
    g.SetSize(4, 3);
    g.SetColWidths(0, 120);
    g.SetColWidths(3, 30);
    EXPECT_EQ(g.ColWidths(0), 120);
    EXPECT_EQ(g.ColWidths(1), 50);
    g.SetSize(6, 4);
    EXPECT_EQ(g.ColWidths(0), 120);
    EXPECT_EQ(g.ColWidths(3), 30);
    // Column 5 was added by the second SetSize and takes the default of 50.
    EXPECT_EQ(g.ColWidths(5), 50);
}

TEST(StringGrid, FixedCellsAreHeadingsAndNotSelectable)
{
    StringGrid g;
    g.SetSize(3, 3);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    // With no fixed column left, row 1, column 0 becomes an ordinary cell, while row 0 stays a
    // heading.
    g.SetFixedCols(0);
    const QAbstractItemModel *m = g.model();
    EXPECT_FALSE(m->flags(m->index(0, 1)).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(m->flags(m->index(1, 0)).testFlag(Qt::ItemIsSelectable));
    // Even a selectable cell cannot be edited in place.
    EXPECT_FALSE(m->flags(m->index(1, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(m->data(m->index(0, 2), Qt::BackgroundRole).value<QBrush>(),
              QApplication::palette().brush(QPalette::Button));
    // An ordinary cell gives no brush of its own, which leaves its background to the view.
    EXPECT_FALSE(m->data(m->index(2, 2), Qt::BackgroundRole).isValid());
}

TEST(StringGrid, ClickSelectsACellButTypingChangesNothing)
{
    QWidget window;
    auto *g = new StringGrid(&window);
    g->resize(400, 200);
    g->SetSize(4, 3);
    g->SetCells(2, 1, QStringLiteral("alt"));
    ASSERT_TRUE(tmtest::ShowActive(window));
    // Row 1, column 2 of the model is the cell written as Cells(2, 1). Its rectangle is in
    // viewport coordinates, so the clicks go to the viewport.
    const QRect cell = g->visualRect(g->model()->index(1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 2));
    // A double click, typing and Return are the usual ways to open or close an editor in a Qt
    // view; none may change the text.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(g, QStringLiteral("neu"));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("alt"));
}

namespace {

// The text of the cell a user sees at the point p of the grid: the fixed parts lie over its
// edges.
QString Gesehen(StringGrid &g, QPoint p)
{
    QTableView *v = nullptr;
    // Climbs from the deepest widget at the point to the nearest table view, which may be the grid
    // itself or a view lying over it.
    for (QWidget *w = g.childAt(p); w && !v; w = w->parentWidget())
        v = qobject_cast<QTableView *>(w);
    if (!v)
        return QStringLiteral("<nichts>");
    // indexAt() expects coordinates of that view's own viewport, so the point is converted first.
    return v->indexAt(v->viewport()->mapFrom(&g, p)).data().toString();
}

// For "9/39" this gives 9 and Zeile gives 39; a part that is no number reads as 0.
int Spalte(const QString &zelle) { return zelle.section(QLatin1Char('/'), 0, 0).toInt(); }
int Zeile(const QString &zelle) { return zelle.section(QLatin1Char('/'), 1, 1).toInt(); }

} // namespace

// As in a spreadsheet: scrolled to its last cell, the grid still shows its two heading rows at
// the top and its first column at the left; the cells pass under them.
TEST(StringGrid, FixedRowsAndColumnsStayInViewWhenTheGridScrolls)
{
    QWidget window;
    auto *g = new StringGrid(&window);
    g->resize(300, 200);
    // With rows of 20 and columns of 60 pixels, the two heading rows end at y 40 and the fixed
    // column at x 60. The point (65, 45) is therefore the first data cell, "1/2". The full grid of
    // 600 by 800 exceeds the 300 by 200 widget, so both directions scroll.
    g->SetDefaultRowHeight(20);
    g->SetDefaultColWidth(60);
    g->SetSize(10, 40);
    g->SetFixedRows(2);
    g->SetFixedCols(1);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 10; ++c)
            g->SetCells(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
    ASSERT_TRUE(tmtest::ShowActive(window));
    // Shifts points counted from the viewport's corner into the grid's coordinates, which Gesehen
    // expects.
    const QPoint o = g->viewport()->geometry().topLeft();
    EXPECT_EQ(Gesehen(*g, o + QPoint(5, 5)), "0/0");
    EXPECT_EQ(Gesehen(*g, o + QPoint(65, 45)), "1/2") << "unscrolled, the first data cell right below";

    // To the last cell with the keyboard.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(3, 3)).center());
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    // The later checks mean something only if the grid really moved in both directions, so these
    // stop the test otherwise.
    ASSERT_EQ(g->currentIndex(), g->model()->index(39, 9));
    ASSERT_GT(g->verticalScrollBar()->value(), 0);
    ASSERT_GT(g->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Gesehen(*g, o + QPoint(5, 5)), "0/0");
    EXPECT_EQ(Gesehen(*g, o + QPoint(5, 25)), "0/1");
    // Four points: both heading rows at x 130, the fixed column at y 120 and the cell where these
    // two lines cross.
    const QString oben = Gesehen(*g, o + QPoint(130, 5));
    const QString zweite = Gesehen(*g, o + QPoint(130, 25));
    const QString links = Gesehen(*g, o + QPoint(5, 120));
    const QString mitte = Gesehen(*g, o + QPoint(130, 120));
    EXPECT_EQ(Zeile(oben), 0) << oben.toStdString();
    EXPECT_EQ(Zeile(zweite), 1) << zweite.toStdString();
    // Unscrolled, x 130 lies in column 2 (120 to 179), so a higher number shows the sideways move.
    EXPECT_GT(Spalte(oben), 2) << "the heading rows scrolled sideways with the cells";
    // A heading must stand above the column it belongs to, so both show the same column number.
    EXPECT_EQ(Spalte(oben), Spalte(mitte));
    EXPECT_EQ(Spalte(links), 0) << links.toStdString();
    // Unscrolled, y 120 lies in row 6, so more than 20 is reached by scrolling alone.
    EXPECT_GT(Zeile(links), 20) << "the first column scrolled down with the cells";
    EXPECT_EQ(Zeile(links), Zeile(mitte));
    // The last cell is in view, below and beside the fixed parts.
    const QRect letzte = g->visualRect(g->currentIndex());
    EXPECT_EQ(Gesehen(*g, o + letzte.center()), "9/39");

    // The wheel over the headings scrolls the grid.
    const int vorher = g->verticalScrollBar()->value();
    // An angle of 120 is one notch of a usual wheel, turned upwards, so the scroll value must
    // fall.
    QWheelEvent rad(QPointF(130, 5), g->mapToGlobal(QPointF(130, 5)), {}, QPoint(0, 120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
    // The event goes to the widget really under the pointer, as with a mouse, and has to reach the
    // grid from there.
    QWidget *ueber = g->childAt(o + QPoint(130, 5));
    ASSERT_NE(ueber, nullptr);
    QApplication::sendEvent(ueber, &rad);
    EXPECT_LT(g->verticalScrollBar()->value(), vorher);
    EXPECT_EQ(Zeile(Gesehen(*g, o + QPoint(130, 5))), 0);
}
