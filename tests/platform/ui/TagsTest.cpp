/*
 * Checks integer tags kept on widgets and the lookups built on them. A tag lives in the widget's
 * "tag" property and counts as 0 until set. The lookups see direct child widgets only, in creation
 * order.
 */
#include "platform/ui/Tags.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tmk;

TEST(Tags, TagIsZeroUntilSetAndStaysAsSet)
{
    QLineEdit edit;
    EXPECT_EQ(Tag(&edit), 0);
    SetTag(&edit, 17);
    EXPECT_EQ(Tag(&edit), 17);
    // The same value can be read through Qt's property system under the name "tag".
    EXPECT_EQ(edit.property("tag").toInt(), 17);
    SetTag(&edit, -3);
    EXPECT_EQ(Tag(&edit), -3);
    EXPECT_EQ(Tag(nullptr), 0);
}

TEST(Tags, ChildControlsAreTheDirectChildWidgetsInCreationOrder)
{
    QGroupBox panel;
    auto *layout = new QHBoxLayout(&panel); // a layout is no control
    auto *a = new QLineEdit(&panel);
    auto *label = new QLabel(QStringLiteral("Name"), &panel);
    auto *inner = new QGroupBox(&panel);
    auto *grandchild = new QLineEdit(inner); // not a direct child
    auto *b = new QPushButton(&panel);
    auto *dialog = new QDialog(&panel); // a window of its own
    // The layout takes the widgets in reverse, yet the result must follow their creation. The
    // dialog is left out although it is a child, because it is a window.
    layout->addWidget(b);
    layout->addWidget(a);

    EXPECT_EQ(ChildControls(&panel), (QList<QWidget *>{a, label, inner, b}));
    EXPECT_EQ(ChildControls(inner), QList<QWidget *>{grandchild});
    EXPECT_TRUE(ChildControls(nullptr).isEmpty());
    Q_UNUSED(dialog);
}

TEST(Tags, ChildrenByTagPicksTheDirectChildrenWithThatTag)
{
    QWidget panel;
    QList<QLineEdit *> edits;
    for (int i = 0; i < 6; ++i) {
        edits << new QLineEdit(&panel);
        // Children 0 and 3 get tag 5; the others get 11, 12, 14 and 15.
        SetTag(edits.last(), i % 3 == 0 ? 5 : i + 10);
    }
    auto *inner = new QWidget(&panel);
    // This one also has tag 5 but sits a level deeper, so it must not be found. Its parent has no
    // tag and is the one match for 0.
    SetTag(new QLineEdit(inner), 5);

    struct Case {
        int tag;
        QList<QWidget *> expected;
    };
    const Case cases[] = {
        {5, {edits[0], edits[3]}},
        {14, {edits[4]}},
        {0, {inner}},
        {9, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChildrenByTag(&panel, c.tag), c.expected) << c.tag;
}
