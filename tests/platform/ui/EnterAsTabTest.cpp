/*
 * Checks that Enter moves the focus through a form the way Tab does, and which controls are left
 * out of that. Each test builds a form with an EnterAsTab on its window, shows it as the active
 * window, sends key presses to a control and then looks at the focus widget. Signals and texts
 * show whether the control itself received the key. The window must be active before a key is
 * sent, because otherwise Qt reports no focus widget.
 */
#include "platform/ui/EnterAsTab.h"
#include "UiTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace tmk;

namespace {

// A form with three edits, a label, a disabled edit, a memo, a list and a last edit, in this
// tab order.
struct Form {
    QWidget window;
    // All controls are children of the window, which deletes them with the form.
    QLineEdit *e1, *e2, *e3, *disabled, *last;
    QLabel *label;
    QPlainTextEdit *memo;
    QListWidget *list;
    EnterAsTab *enter;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        // Qt's tab order follows the order in which the children are created, so moving one of
        // these lines changes which control comes next in the tests.
        e1 = new QLineEdit(&window);
        e2 = new QLineEdit(&window);
        label = new QLabel(QStringLiteral("Bemerkung"), &window);
        e3 = new QLineEdit(&window);
        disabled = new QLineEdit(&window);
        disabled->setEnabled(false);
        memo = new QPlainTextEdit(&window);
        list = new QListWidget(&window);
        list->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
        last = new QLineEdit(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{e1, e2, label, e3, disabled, memo, list, last})
            layout->addWidget(w);
        enter = new EnterAsTab(&window);
    }
};

} // namespace

TEST(EnterAsTab, EnterMovesToTheNextControlThatTakesTab)
{
    Form f;
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    f.e1->setFocus();
    QTest::keyClicks(f.e1, QStringLiteral("12"));
    QTest::keyClick(f.e1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
    // The Enter key of the number pad arrives with a modifier set, yet it has to count as the
    // plain key.
    QTest::keyClick(f.e2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.e3); // the label takes no focus
    QTest::keyClick(f.e3, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.memo); // the disabled edit is passed over
    EXPECT_EQ(f.e1->text(), QStringLiteral("12"));
}

// The counter and the focus together show who got the key: plain Return leaves the count at 0 and
// moves on, while Shift+Return raises it to 1 and stays.
TEST(EnterAsTab, ReturnPressedOfAnEditStillComesButNothingElse)
{
    Form f;
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    int returns = 0;
    QObject::connect(f.e1, &QLineEdit::returnPressed, [&] { ++returns; });
    f.e1->setFocus();
    QTest::keyClick(f.e1, Qt::Key_Return);
    EXPECT_EQ(returns, 0); // consumed before the edit saw it
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
    // Shift+Enter is not the plain key and reaches the edit.
    f.e1->setFocus();
    QTest::keyClick(f.e1, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.e1);
}

// An excepted control never loses the focus on Enter; the second switch decides whether it sees
// the key. Typing "a", Return, "b" gives "ab" when the key is consumed and "a\nb" when it is
// passed on.
TEST(EnterAsTab, ExceptedMemoGetsNoLineAndKeepsTheFocus)
{
    struct Case {
        const char *name;
        bool byClass;
        bool consume;
        const char *text;
    };
    const Case cases[] = {
        {"widget, consumed", false, true, "ab"},
        {"class, consumed", true, true, "ab"},
        {"widget, passed", false, false, "a\nb"},
    };
    for (const Case &c : cases) {
        // A new form for each case, so that exceptions set for one do not carry over to the next.
        Form f;
        if (c.byClass)
            f.enter->ExceptClass<QPlainTextEdit>();
        else
            f.enter->Except(f.memo);
        f.enter->SetExceptedConsume(c.consume);
        ASSERT_TRUE(tmtest::ShowActive(f.window));
        f.memo->setFocus();
        QTest::keyClicks(f.memo, QStringLiteral("a"));
        QTest::keyClick(f.memo, Qt::Key_Return);
        QTest::keyClicks(f.memo, QStringLiteral("b"));
        EXPECT_EQ(f.memo->toPlainText(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), f.memo) << c.name;
    }
}

// Other than an excepted control, one that is passed through keeps its own reaction to Enter: the
// list activates its row and the edit sends its signal.
TEST(EnterAsTab, PassThroughControlGetsEnterAndItsParentsDoNotTurnItIntoTab)
{
    Form f;
    f.enter->PassThrough(f.list);
    f.enter->PassThrough(f.e2);
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    QStringList taken;
    QObject::connect(f.list, &QAbstractItemView::activated,
                     [&](const QModelIndex &i) { taken << i.data().toString(); });
    int returns = 0;
    QObject::connect(f.e2, &QLineEdit::returnPressed, [&] { ++returns; });

    f.list->setFocus();
    f.list->setCurrentRow(0);
    // Moves from "Eins" to "Zwei", so the result shows that the keys worked on the list's current
    // row.
    QTest::keyClick(f.list, Qt::Key_Down);
    QTest::keyClick(f.list, Qt::Key_Return);
    EXPECT_EQ(taken, QStringList{"Zwei"});
    EXPECT_EQ(QApplication::focusWidget(), f.list);

    // A line edit ignores Return after its signal; Qt hands the key on to the form.
    f.e2->setFocus();
    QTest::keyClick(f.e2, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
}

TEST(EnterAsTab, InactiveOrOutsideTheFormNothingChanges)
{
    Form f;
    QLineEdit outside;
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    f.enter->SetActive(false);
    f.e1->setFocus();
    int returns = 0;
    QObject::connect(f.e1, &QLineEdit::returnPressed, [&] { ++returns; });
    QTest::keyClick(f.e1, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.e1);

    // Switched on again before the second half; otherwise the outside edit would get its key
    // merely because nothing was active.
    f.enter->SetActive(true);
    int outsideReturns = 0;
    QObject::connect(&outside, &QLineEdit::returnPressed, [&] { ++outsideReturns; });
    QTest::keyClick(&outside, Qt::Key_Return);
    EXPECT_EQ(outsideReturns, 1);
}

// NextControl only answers the question and leaves the focus alone, so wrapping and skipping the
// disabled edit can be checked before a key is sent.
TEST(EnterAsTab, LastControlWrapsToTheFirst)
{
    Form f;
    ASSERT_TRUE(tmtest::ShowActive(f.window));
    EXPECT_EQ(f.enter->NextControl(f.last), f.e1);
    EXPECT_EQ(f.enter->NextControl(f.e3), f.memo);
    f.last->setFocus();
    QTest::keyClick(f.last, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.e1);
}

// In a grid, Enter moves on from the grid as Tab moves out of it from the form (not to the next
// cell); an open cell editor gives its value to the cell first.
TEST(EnterAsTab, FromAGridAndItsCellEditorTheFocusMovesPastTheGrid)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *vorher = new QLineEdit(&window);
    auto *gitter = new QTableWidget(2, 2, &window);
    auto *danach = new QLineEdit(&window);
    for (QWidget *w : std::initializer_list<QWidget *>{vorher, gitter, danach})
        layout->addWidget(w);
    new EnterAsTab(&window);
    ASSERT_TRUE(tmtest::ShowActive(window));

    gitter->setFocus();
    gitter->setCurrentCell(0, 0);
    QTest::keyClick(gitter, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), danach);

    // An empty cell of a QTableWidget has no item, and editItem needs one. The table takes
    // ownership of it.
    gitter->setItem(1, 0, new QTableWidgetItem);
    gitter->setFocus();
    gitter->setCurrentCell(1, 0);
    gitter->editItem(gitter->item(1, 0));
    // Opening the editor gives it the focus. The two assertions make sure the keys below go to the
    // editor and not to the grid.
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, gitter);
    ASSERT_TRUE(gitter->isAncestorOf(editor));
    QTest::keyClicks(editor, QStringLiteral("Seeadler"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Works off what the editor has queued on closing, before the focus and the cell are read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), danach);
    EXPECT_EQ(gitter->item(1, 0)->text(), QStringLiteral("Seeadler"));
    EXPECT_EQ(gitter->currentRow(), 1) << "not moved to another cell";
    EXPECT_EQ(gitter->currentColumn(), 0);
}
