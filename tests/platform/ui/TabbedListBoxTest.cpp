/*
 * Checks a list that opens beside an edit and shows items split into columns at tab stops. An item
 * is one text with tabs between its parts; stops are given in average character widths and
 * PartPositions() turns them into pixels. ShowBeside() brings the list to the front, gives it the
 * focus and selects a row. Return or a double click reports the row through OnTake, Escape calls
 * OnCancel, and each of them hides the list.
 */
#include "platform/ui/TabbedListBox.h"
#include "UiTestSupport.h"

#include <QImage>
#include <QLineEdit>

using namespace tmk;

namespace {

// The window owns the edit and the list. The handlers capture this and record what was taken and
// how often the list was cancelled, so a Form has to stay where it was built.
struct Form {
    QWidget window;
    QLineEdit *edit;
    TabbedListBox *list;
    QList<std::pair<int, QString>> taken;
    int cancels = 0;

    Form()
    {
        window.resize(500, 400);
        edit = new QLineEdit(&window);
        edit->setGeometry(20, 30, 120, 24);
        list = new TabbedListBox(&window);
        list->resize(300, 150);
        list->SetTabStops({10, 25});
        list->SetItems({QStringLiteral("12\tMüller\tSCA"), QStringLiteral("7\tSchmidt\tKYC"),
                        QStringLiteral("103\tBerg\tSVW")});
        list->OnTake = [this](int row, const QString &item) { taken.append({row, item}); };
        list->OnCancel = [this] { ++cancels; };
    }
};

} // namespace

TEST(TabbedListBox, ItemsReadBackAsTabJoinedTexts)
{
    Form f;
    EXPECT_EQ(f.list->Items(), (QStringList{"12\tMüller\tSCA", "7\tSchmidt\tKYC", "103\tBerg\tSVW"}));
    EXPECT_EQ(f.list->Item(1), QStringLiteral("7\tSchmidt\tKYC"));
    // A row that does not exist reads as an empty text.
    EXPECT_EQ(f.list->Item(9), QString());
    f.list->AddItem(QStringLiteral("1\tA\tB"));
    EXPECT_EQ(f.list->Count(), 4);
    EXPECT_EQ(f.list->TabStops(), (QList<int>{10, 25}));
    EXPECT_FALSE(f.list->isVisible());
}

TEST(TabbedListBox, PartsStartAtTheTabStops)
{
    Form f;
    const QFontMetrics fm(f.list->font());
    const int w = fm.averageCharWidth();
    ASSERT_GT(w, 0);
    // The first part starts at 0 and each tab moves on to the next stop, here 10 and 25 characters
    // of width w.
    EXPECT_EQ(f.list->PartPositions(QStringLiteral("12\tMüller\tSCA")), (QList<int>{0, 10 * w, 25 * w}));
    EXPECT_EQ(f.list->PartPositions(QStringLiteral("nur")), QList<int>{0});
    // A part running past its stop pushes the next one to the following stop.
    const QString wide(12, QLatin1Char('W'));
    const QList<int> pushed = f.list->PartPositions(wide + QStringLiteral("\tX\tY"));
    ASSERT_EQ(pushed.size(), 3);
    // Confirms for the font in use that twelve W really run past the first stop.
    EXPECT_GT(fm.horizontalAdvance(wide), 10 * w);
    EXPECT_EQ(pushed[1], 25 * w);
    EXPECT_GT(pushed[2], 25 * w); // beyond the last stop: every eight characters
    // The distance past the last stop is a whole number of eight-character steps, counted from
    // that stop.
    EXPECT_EQ((pushed[2] - 25 * w) % (8 * w), 0);
}

TEST(TabbedListBox, DelegateDrawsTheColumnsAtTheStops)
{
    Form f;
    // One narrow letter per part leaves clear space between the columns.
    f.list->SetItems({QStringLiteral("W\tW\tW")});
    // Black on white is fixed here so that the brightness test below does not depend on the
    // desktop's colours.
    f.list->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    f.window.show();
    f.list->show();
    QTest::qWait(10);
    const QImage img = f.list->viewport()->grab().toImage();
    const QRect row = f.list->visualItemRect(f.list->item(0));
    const int w = QFontMetrics(f.list->font()).averageCharWidth();
    // Columns of the row that hold ink.
    QList<int> inked;
    // Notes each x once, at its first dark pixel, so the list is in ascending order.
    for (int x = 0; x < img.width(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                inked << x;
                break;
            }
    ASSERT_FALSE(inked.isEmpty());
    const int left = inked.first(); // where the first part starts (item margin)
    // Takes from as included and to as excluded.
    auto inkBetween = [&](int from, int to) {
        for (int x : inked)
            if (x >= from && x < to)
                return true;
        return false;
    };
    const int glyph = QFontMetrics(f.list->font()).horizontalAdvance(QLatin1Char('W'));
    // Ink is expected within one letter's width of each stop; the pixel of slack on both sides
    // allows for the edges of the glyph.
    EXPECT_TRUE(inkBetween(left + 10 * w - 1, left + 10 * w + glyph + 1));
    EXPECT_TRUE(inkBetween(left + 25 * w - 1, left + 25 * w + glyph + 1));
    EXPECT_FALSE(inkBetween(left + glyph + 2, left + 10 * w - 2)); // the tab is not drawn as text
    EXPECT_FALSE(inkBetween(left + 10 * w + glyph + 2, left + 25 * w - 2));
}

TEST(TabbedListBox, ShowsBesideTheEditInFrontWithTheFocus)
{
    Form f;
    auto *later = new QLineEdit(&f.window); // created after the list: would cover it
    later->setGeometry(100, 60, 200, 100);
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    f.edit->setFocus();
    f.list->ShowBeside(f.edit, QPoint(130, 0));
    EXPECT_TRUE(f.list->isVisible());
    // The offset is added to the edit's corner: (20, 30) plus (130, 0).
    EXPECT_EQ(f.list->pos(), QPoint(150, 30));
    // The point lies in both the list and the later edit, so finding the list's viewport proves
    // that the list was raised.
    EXPECT_EQ(f.window.childAt(QPoint(160, 70)), f.list->viewport());
    EXPECT_EQ(QApplication::focusWidget(), f.list);
    EXPECT_EQ(f.list->ItemIndex(), 0);
}

TEST(TabbedListBox, KeyboardPicksAndEnterTakes)
{
    Form f;
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    f.list->ShowBeside(f.edit, QPoint(0, 30));
    // The row goes from 0 to 1, 2 and back to 1, so Return must report row 1.
    QTest::keyClick(f.list, Qt::Key_Down);
    QTest::keyClick(f.list, Qt::Key_Down);
    QTest::keyClick(f.list, Qt::Key_Up);
    EXPECT_EQ(f.list->ItemIndex(), 1);
    QTest::keyClick(f.list, Qt::Key_Return);
    ASSERT_EQ(f.taken.size(), 1);
    EXPECT_EQ(f.taken[0].first, 1);
    EXPECT_EQ(f.taken[0].second, QStringLiteral("7\tSchmidt\tKYC"));
    EXPECT_FALSE(f.list->isVisible());
    // Closing hands the focus back to the edit that the list was opened for.
    EXPECT_EQ(QApplication::focusWidget(), f.edit);
}

TEST(TabbedListBox, MouseSelectsAndDoubleClickTakes)
{
    Form f;
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    f.list->ShowBeside(f.edit, QPoint(0, 30));
    const QPoint third = f.list->visualItemRect(f.list->item(2)).center();
    // A single click just selects; nothing is reported until the double click.
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(f.list->ItemIndex(), 2);
    EXPECT_TRUE(f.taken.isEmpty());
    QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, third);
    ASSERT_EQ(f.taken.size(), 1);
    EXPECT_EQ(f.taken[0], (std::pair<int, QString>{2, QStringLiteral("103\tBerg\tSVW")}));
    EXPECT_FALSE(f.list->isVisible());
}

TEST(TabbedListBox, EscapeClosesWithoutTaking)
{
    Form f;
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    f.list->ShowBeside(f.edit, QPoint(0, 30));
    // A row is picked first to show that Escape drops the choice.
    QTest::keyClick(f.list, Qt::Key_Down);
    QTest::keyClick(f.list, Qt::Key_Escape);
    EXPECT_FALSE(f.list->isVisible());
    EXPECT_TRUE(f.taken.isEmpty());
    EXPECT_EQ(f.cancels, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.edit);
}
