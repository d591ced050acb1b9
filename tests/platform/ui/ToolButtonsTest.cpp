/*
 * Checks when tool buttons go down or up, by user click and from code, and when their handlers
 * run. Bar builds three buttons in one group; each handler logs the button's text with its state,
 * so one click can be checked both by the pattern of down buttons and by the log. The tests cover
 * groups with and without all-up, a button with no group, and a handler that throws.
 */
#include "platform/ui/ToolButtons.h"
#include "UiTestSupport.h"

#include <QHBoxLayout>

using namespace tmk;

namespace {

struct Bar {
    QWidget window;
    ToolButtonGroup group;
    QList<ToolButton *> buttons;
    QStringList clicks;

    // The window owns the buttons. It is declared before the group, so the group is destroyed
    // first, while its buttons still exist.
    explicit Bar(bool allowAllUp)
    {
        auto *layout = new QHBoxLayout(&window);
        for (const char *name : {"Start", "Ziel", "Pause"}) {
            auto *b = new ToolButton(QString::fromUtf8(name), &window);
            // Down() is read inside the handler, so the sign shows that the state changed before
            // the handler ran: "Start+" means it was already down.
            b->OnClick = [this, b] { clicks << b->text() + (b->Down() ? "+" : "-"); };
            layout->addWidget(b);
            group.Add(b);
            buttons << b;
        }
        group.SetAllowAllUp(allowAllUp);
    }

    QString Downs() const
    {
        QString s;
        for (ToolButton *b : buttons)
            s += b->Down() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

} // namespace

TEST(ToolButtons, UserClicksKeepAtMostOneDownAndRunTheHandler)
{
    struct Step {
        int click;
        const char *downs;
        const char *logged;
    };
    struct Case {
        bool allowAllUp;
        std::vector<Step> steps;
    };
    // Without all-up, a second click on Ziel leaves "010" but still logs "Ziel+"; with all-up, the
    // second click on Start gives "000" and "Start-".
    const Case cases[] = {
        {false, {{0, "100", "Start+"}, {1, "010", "Ziel+"}, {1, "010", "Ziel+"}, {2, "001", "Pause+"}}},
        {true, {{0, "100", "Start+"}, {0, "000", "Start-"}, {2, "001", "Pause+"}, {1, "010", "Ziel+"}}},
    };
    for (const Case &c : cases) {
        Bar bar(c.allowAllUp);
        ASSERT_TRUE(tmtest::ShowActive(bar.window));
        for (const Step &s : c.steps) {
            bar.clicks.clear();
            QTest::mouseClick(bar.buttons[s.click], Qt::LeftButton);
            EXPECT_EQ(bar.Downs(), QString::fromUtf8(s.downs)) << c.allowAllUp << " " << s.click;
            // Comparing with a one-entry list also proves that the handler ran exactly once for
            // the click.
            EXPECT_EQ(bar.clicks, QStringList{QString::fromUtf8(s.logged)});
        }
    }
}

TEST(ToolButtons, SetDownFromCodeRunsNoHandler)
{
    Bar bar(false);
    ASSERT_TRUE(tmtest::ShowActive(bar.window));
    bar.buttons[1]->SetDown(true);
    EXPECT_EQ(bar.Downs(), QStringLiteral("010"));
    EXPECT_EQ(bar.group.DownButton(), bar.buttons[1]);
    bar.buttons[2]->SetDown(true);
    EXPECT_EQ(bar.Downs(), QStringLiteral("001"));
    bar.buttons[2]->SetDown(false); // the only one down stays down without all-up
    EXPECT_EQ(bar.Downs(), QStringLiteral("001"));
    bar.buttons[0]->SetDown(false);
    EXPECT_EQ(bar.Downs(), QStringLiteral("001"));
    bar.group.SetAllowAllUp(true);
    bar.buttons[2]->SetDown(false);
    EXPECT_EQ(bar.Downs(), QStringLiteral("000"));
    EXPECT_EQ(bar.group.DownButton(), nullptr);
    EXPECT_TRUE(bar.clicks.isEmpty());
}

TEST(ToolButtons, ButtonWithoutGroupToggles)
{
    QWidget window;
    auto *b = new ToolButton(QStringLiteral("Filter"), &window);
    int runs = 0;
    b->OnClick = [&] { ++runs; };
    ASSERT_TRUE(tmtest::ShowActive(window));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->Down());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(b->Down());
    b->SetDown(true);
    EXPECT_TRUE(b->Down());
    // Two clicks were made; the SetDown between the checks adds no run.
    EXPECT_EQ(runs, 2);
}

class ToolButtonsBox : public tmtest::DialogsTest {};

TEST_F(ToolButtonsBox, ThrowingClickHandlerShowsTheBox)
{
    Bar bar(false);
    bar.buttons[0]->OnClick = [] { throw std::runtime_error("Kein Lauf gewählt"); };
    ASSERT_TRUE(tmtest::ShowActive(bar.window));
    Dlg().ExpectBox(QStringLiteral("Kein Lauf gewählt"));
    QTest::mouseClick(bar.buttons[0], Qt::LeftButton);
    // The exception comes after the state change, so the button stays down.
    EXPECT_EQ(bar.Downs(), QStringLiteral("100"));
}
