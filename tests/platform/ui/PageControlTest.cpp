/*
 * Checks which page changes of a tab control run its two handlers. A click or an arrow key first
 * asks OnChanging, which may refuse, and then runs OnChange on the new page; a change made from
 * code runs neither. The fixture builds three pages and writes each handler call to a log, so the
 * tests compare the order of calls as well as the page reached. Hidden tabs keep their index,
 * which the last test relies on.
 */
#include "platform/ui/PageControl.h"
#include "UiTestSupport.h"

#include <QTabBar>

using namespace tmk;

namespace {

// The handlers capture this, so an object of this type has to stay where it was built. The page
// pointers come from AddPage and are not deleted here.
struct Pages {
    PageControl pc;
    QWidget *a, *b, *c;
    QStringList log;
    bool allow = true;

    Pages()
    {
        a = pc.AddPage(QStringLiteral("TabSheetA"), QStringLiteral("Meldung"));
        b = pc.AddPage(QStringLiteral("TabSheetB"), QStringLiteral("Zeiten"));
        c = pc.AddPage(QStringLiteral("TabSheetC"), QStringLiteral("Ergebnis"));
        pc.resize(400, 300);
        // The handlers are set after the pages are added, so building the fixture logs nothing.
        // OnChanging runs while the old page is still active, hence "from" in its entry; returning
        // false keeps that page.
        pc.OnChanging = [this] {
            log << "changing from " + pc.ActivePage()->objectName();
            return allow;
        };
        // By now the switch is done and ActivePage() gives the new page.
        pc.OnChange = [this] { log << "change to " + pc.ActivePage()->objectName(); };
    }

    // Sends a real mouse click to the middle of the tab, so the change takes the user's path. The
    // index counts hidden tabs too.
    void ClickTab(int index)
    {
        QTabBar *bar = pc.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

} // namespace

TEST(PageControl, PagesHaveTheirNamesAndCaptions)
{
    Pages p;
    EXPECT_EQ(p.pc.PageCount(), 3);
    EXPECT_EQ(p.pc.Pages(1), p.b);
    EXPECT_EQ(p.b->objectName(), QStringLiteral("TabSheetB"));
    EXPECT_EQ(p.pc.tabText(2), QStringLiteral("Ergebnis"));
    // The first page added becomes the active one.
    EXPECT_EQ(p.pc.ActivePage(), p.a);
    EXPECT_TRUE(p.log.isEmpty());
}

TEST(PageControl, UserClickRunsChangingThenChange)
{
    Pages p;
    ASSERT_TRUE(tmtest::ShowActive(p.pc));
    p.ClickTab(2);
    EXPECT_EQ(p.pc.ActivePage(), p.c);
    EXPECT_EQ(p.pc.currentWidget(), p.c);
    EXPECT_EQ(p.log, (QStringList{"changing from TabSheetA", "change to TabSheetC"}));
    p.log.clear();
    p.ClickTab(2); // the current tab again: no change
    EXPECT_TRUE(p.log.isEmpty());
}

TEST(PageControl, RefusedClickLeavesThePageAndRunsNoChange)
{
    Pages p;
    ASSERT_TRUE(tmtest::ShowActive(p.pc));
    p.allow = false;
    p.ClickTab(1);
    EXPECT_EQ(p.pc.ActivePage(), p.a);
    EXPECT_EQ(p.pc.currentIndex(), 0);
    // The question is logged but no "change to" follows.
    EXPECT_EQ(p.log, QStringList{"changing from TabSheetA"});
}

TEST(PageControl, KeyboardChangeIsAskedToo)
{
    struct Case {
        bool allow;
        int index;
        QStringList log;
    };
    const Case cases[] = {
        {true, 1, {"changing from TabSheetA", "change to TabSheetB"}},
        {false, 0, {"changing from TabSheetA"}},
    };
    for (const Case &c : cases) {
        // A new fixture for each case starts again on the first page with an empty log.
        Pages p;
        ASSERT_TRUE(tmtest::ShowActive(p.pc));
        p.allow = c.allow;
        p.pc.tabBar()->setFocus();
        // The right arrow moves from tab 0 towards tab 1 and needs the same consent as a click.
        QTest::keyClick(p.pc.tabBar(), Qt::Key_Right);
        EXPECT_EQ(p.pc.currentIndex(), c.index);
        EXPECT_EQ(p.pc.ActivePageIndex(), c.index);
        EXPECT_EQ(p.log, c.log);
    }
}

TEST(PageControl, ChangesFromCodeRunNoHandlers)
{
    Pages p;
    ASSERT_TRUE(tmtest::ShowActive(p.pc));
    // A refusal is prepared on purpose: SetActivePage still gets through because it does not ask.
    p.allow = false;
    p.pc.SetActivePage(p.c);
    EXPECT_EQ(p.pc.ActivePage(), p.c);
    EXPECT_EQ(p.pc.currentWidget(), p.c);
    p.pc.SetTabVisible(p.c, false); // hides the current page: Qt moves on by itself
    EXPECT_NE(p.pc.ActivePage(), p.c);
    // ActivePage() must follow the move that Qt made, not keep the hidden page.
    EXPECT_EQ(p.pc.ActivePage(), p.pc.currentWidget());
    EXPECT_TRUE(p.log.isEmpty());
}

TEST(PageControl, HiddenTabIsNotShownAndComesBack)
{
    Pages p;
    ASSERT_TRUE(tmtest::ShowActive(p.pc));
    p.pc.SetTabVisible(p.b, false);
    EXPECT_FALSE(p.pc.TabVisible(p.b));
    EXPECT_TRUE(p.pc.TabVisible(p.c));
    // Hiding does not renumber: the second tab is still index 1 and the third still 2.
    EXPECT_FALSE(p.pc.tabBar()->isTabVisible(1));
    // The third tab now stands where the second was.
    EXPECT_EQ(p.pc.tabBar()->tabAt(p.pc.tabBar()->tabRect(2).center()), 2);
    p.ClickTab(2);
    EXPECT_EQ(p.pc.ActivePage(), p.c);
    p.pc.SetTabVisible(p.b, true);
    EXPECT_TRUE(p.pc.TabVisible(p.b));
    // The click on the third tab was logged, so the log is emptied before the last click.
    p.log.clear();
    p.ClickTab(1);
    EXPECT_EQ(p.pc.ActivePage(), p.b);
    EXPECT_EQ(p.log, (QStringList{"changing from TabSheetC", "change to TabSheetB"}));
}
