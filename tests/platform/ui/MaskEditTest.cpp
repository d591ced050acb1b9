/*
 * Checks an edit field whose text sits in a mask of digit or letter positions and fixed literals.
 * EditText() is what the user sees, with a filler in empty positions; Text() is what the program
 * reads, with blanks there and the literals kept or dropped as the mask says. Two tables carry
 * most cases: texts set from code need no window, while typed ones go through RunTyped, which
 * shows a window, then sets focus, text and cursor in that order before it sends keys. The other
 * tests follow the cursor, the modified flag, pasting, read-only mode and a change of mask.
 */
#include "platform/ui/MaskEdit.h"
#include "UiTestSupport.h"

#include <QClipboard>
#include <QSignalSpy>

using namespace tmk;

TEST(MaskEdit, TextAndEditTextOfTextsSetFromCode)
{
    // The field after the first semicolon decides whether Text() keeps the literals: "12:3" reads
    // back as "12:3 :  " with 1 and as "123   " with 0. The last field is the filler on screen;
    // Text() puts a blank there whatever the filler is, so "1*:**" reads "1 :  ". A mask without
    // these fields, such as "hh:mm", keeps its literals and shows '_'.
    struct Case {
        const char *mask, *set, *editText, *text;
    };
    // A literal in the input closes its group early: in "1/2/03" the '/' after the 1 leaves
    // position 1 empty and the 2 goes to position 3, which gives "1_/2_/03". In the same way
    // "7:05" becomes "7_:05" and is not pushed to the right. A refused character still uses up its
    // position, so "1a:20:30" shows "1_:20:30".
    const Case cases[] = {
        {"99:99:99;1;_", "", "__:__:__", "  :  :  "},
        {"99:99:99;1;_", "10:20:30", "10:20:30", "10:20:30"},
        {"99:99:99;1;_", "12:3", "12:3_:__", "12:3 :  "},
        {"99:99:99;1;_", "102030", "10:20:30", "10:20:30"},   // literals may be left out
        {"99:99:99;1;_", "10:20:30:40", "10:20:30", "10:20:30"}, // longer: cut
        {"99:99:99;1;_", "1a:20:30", "1_:20:30", "1 :20:30"},  // a letter is no digit
        {"99:99:99;1;_", "12:3_:__", "12:3_:__", "12:3 :  "},  // the shown text reads back
        {"99:99:99;0;_", "10:20:30", "10:20:30", "102030"},
        {"99:99:99;0;_", "12:3", "12:3_:__", "123   "},
        {"00:00:00;1;_", "01:02:03", "01:02:03", "01:02:03"},
        {"99/99/99;1;_", "24/12/99", "24/12/99", "24/12/99"},
        {"!90/90/00;1;_", "1/2/03", "1_/2_/03", "1 /2 /03"},
        {"!90/90/00;1;_", "01/02/03", "01/02/03", "01/02/03"},
        {"99:99;1;_", "7:05", "7_:05", "7 :05"},
        {"!99:99;1;_", "12:05", "12:05", "12:05"},
        {"hh:mm", "01:30", "01:30", "01:30"},
        {"hh:mm", "", "__:__", "  :  "},
        {"99:99;1;*", "1", "1*:**", "1 :  "},
        {">LL-000;1;_", "ab-123", "AB-123", "AB-123"},
        {"\\A99;1;_", "A12", "A12", "A12"},
    };
    for (const Case &c : cases) {
        MaskEdit edit(QString::fromUtf8(c.mask));
        edit.SetText(QString::fromUtf8(c.set));
        EXPECT_EQ(edit.EditText(), QString::fromUtf8(c.editText)) << c.mask << " / " << c.set;
        // The text() of the line edit itself has to agree with EditText(), filler included.
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.editText)) << c.mask << " / " << c.set;
        EXPECT_EQ(edit.Text(), QString::fromUtf8(c.text)) << c.mask << " / " << c.set;
        // Setting a text from code does not count as a user's change, even where the mask cut or
        // altered it.
        EXPECT_FALSE(edit.Modified()) << c.mask;
    }
}

TEST(MaskEdit, EmptyMaskAndCompleteness)
{
    // A 0 demands a digit and a 9 may stay empty, so completeness depends on the first two
    // positions here.
    MaskEdit edit(QStringLiteral("00:99;1;_"));
    EXPECT_TRUE(edit.IsEmptyMask());
    EXPECT_FALSE(edit.IsComplete());
    edit.SetText(QStringLiteral("12:"));
    EXPECT_FALSE(edit.IsEmptyMask());
    EXPECT_TRUE(edit.IsComplete()); // the minutes are optional
    // The second 0 is still empty, so one digit is not enough.
    edit.SetText(QStringLiteral("1"));
    EXPECT_FALSE(edit.IsComplete());
    edit.SetText(QString());
    EXPECT_TRUE(edit.IsEmptyMask());
    // The length counts the literal too: four digits and the colon.
    EXPECT_EQ(edit.MaskLength(), 5);
}

namespace {

// One keyboard case: the state before the keys, the keys themselves and the state expected after
// them. Cases with cursor -1 make a selection of their own as their first step.
struct Typed {
    const char *mask;
    const char *start; // set from code first
    int cursor;        // -1: leave where it is
    std::function<void(MaskEdit &)> keys;
    const char *editText;
    int cursorAfter;
    bool modified;
};

// Runs one case in a fresh window, which owns the edit and deletes it at the end. A failed ASSERT
// leaves just this function, so the caller's loop goes on with the next case.
void RunTyped(const char *name, const Typed &t)
{
    QWidget window;
    auto *edit = new MaskEdit(QString::fromUtf8(t.mask), &window);
    ASSERT_TRUE(tmtest::ShowActive(window));
    edit->setFocus();
    edit->SetText(QString::fromUtf8(t.start));
    // The cursor comes last because receiving the focus or a new text can move it.
    if (t.cursor >= 0)
        edit->setCursorPosition(t.cursor);
    t.keys(*edit);
    EXPECT_EQ(edit->EditText(), QString::fromUtf8(t.editText)) << name;
    // Every mask here keeps its literals and shows '_' for an empty position.
    EXPECT_EQ(edit->Text(), QString::fromUtf8(t.editText).replace(QLatin1Char('_'), QLatin1Char(' ')))
        << name;
    EXPECT_EQ(edit->cursorPosition(), t.cursorAfter) << name;
    EXPECT_EQ(edit->Modified(), t.modified) << name;
}

// Sends one key event per character, so the mask accepts or refuses them one by one.
void Type(MaskEdit &e, const char *s) { QTest::keyClicks(&e, QString::fromUtf8(s)); }

} // namespace

TEST(MaskEdit, TypingFillsPositionsAndSkipsLiterals)
{
    // Positions count the literals. In "99:99:99" the digits sit at 0, 1, 3, 4, 6 and 7, so typing
    // "1020" fills 0 to 4 and leaves the cursor at 6, behind the colon at 5. Backspace from 6
    // steps over that colon and clears 4. A selection of three from position 1 covers 1, the colon
    // and 3: both digits are cleared, the colon stays and the cursor lands on 1. A full mask
    // leaves the cursor one past its last position, 8 here, where further keys are refused.
    const std::pair<const char *, Typed> cases[] = {
        {"digits fill left to right",
         {"99:99:99;1;_", "", 0, [](MaskEdit &e) { Type(e, "1020"); }, "10:20:__", 6, true}},
        {"all six",
         {"99:99:99;1;_", "", 0, [](MaskEdit &e) { Type(e, "102030"); }, "10:20:30", 8, true}},
        {"past the end is refused",
         {"99:99;1;_", "", 0, [](MaskEdit &e) { Type(e, "123456"); }, "12:34", 5, true}},
        {"letters are refused",
         {"99:99:99;1;_", "", 0, [](MaskEdit &e) { Type(e, "1x2:"); }, "12:__:__", 3, true}},
        {"only refused keys: not modified",
         {"99:99:99;1;_", "", 0, [](MaskEdit &e) { Type(e, "ab"); }, "__:__:__", 0, false}},
        {"overwrites",
         {"99:99:99;1;_", "10:20:30", 3, [](MaskEdit &e) { Type(e, "45"); }, "10:45:30", 6, true}},
        {"cursor set onto a literal from the right goes left",
         {"99:99;1;_", "12:34", 5,
          [](MaskEdit &e) {
              // The move from 5 down to the colon at 2 goes on to position 1, so the 9 replaces
              // the 2 of "12" and the cursor then skips to 3.
              e.setCursorPosition(2);
              Type(e, "9");
          },
          "19:34", 3, true}},
        {"backspace clears without shifting",
         {"99:99:99;1;_", "10:20:30", 6,
          [](MaskEdit &e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "10:2_:30", 4, true}},
        {"backspace over a literal",
         {"99:99:99;1;_", "10:20:30", 3,
          [](MaskEdit &e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "1_:20:30", 1, true}},
        {"backspace at the start",
         {"99:99;1;_", "10:20", 0,
          [](MaskEdit &e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "10:20", 0, false}},
        {"delete clears the position under the cursor",
         {"99:99:99;1;_", "10:20:30", 0,
          [](MaskEdit &e) { QTest::keyClick(&e, Qt::Key_Delete); QTest::keyClick(&e, Qt::Key_Delete); },
          "_0:20:30", 0, true}},
        {"select all and delete empties",
         {"99:99:99;1;_", "10:20:30", -1,
          [](MaskEdit &e) { QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier); QTest::keyClick(&e, Qt::Key_Delete); },
          "__:__:__", 0, true}},
        {"select all and type replaces",
         {"99:99:99;1;_", "10:20:30", -1,
          [](MaskEdit &e) { QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier); Type(e, "5"); },
          "5_:__:__", 1, true}},
        {"a refused key keeps the selection",
         {"99:99:99;1;_", "10:20:30", -1,
          [](MaskEdit &e) { QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier); Type(e, "x"); },
          "10:20:30", 8, false}},
        {"selection from 1 to 4 cleared by backspace",
         {"99:99:99;1;_", "10:20:30", -1,
          [](MaskEdit &e) { e.setSelection(1, 3); QTest::keyClick(&e, Qt::Key_Backspace); },
          "1_:_0:30", 1, true}},
        {"a blank clears an optional digit",
         {"99:99;1;_", "12:34", 0, [](MaskEdit &e) { Type(e, " 5"); }, "_5:34", 3, true}},
        {"a blank does not fill a required digit",
         {"00:00;1;_", "12:34", 0, [](MaskEdit &e) { Type(e, " "); }, "12:34", 0, false}},
        {"letters upper-cased",
         {">LL-00;1;_", "", 0, [](MaskEdit &e) { Type(e, "kl1-2"); }, "KL-12", 5, true}},
    };
    // The name is passed on to mark the failing case in the output.
    for (const auto &[name, t] : cases)
        RunTyped(name, t);
}

// The literals stand at 2 and 5. An arrow key that would stop there moves one further in its own
// direction.
TEST(MaskEdit, CursorNeverStopsOnALiteral)
{
    QWidget window;
    auto *edit = new MaskEdit(QStringLiteral("99:99:99;1;_"), &window);
    ASSERT_TRUE(tmtest::ShowActive(window));
    edit->setFocus();
    edit->SetText(QStringLiteral("10:20:30"));
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Right);
    EXPECT_EQ(edit->cursorPosition(), 3);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 1);
    // The end, 8, is a valid stop although no position follows it.
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(edit->cursorPosition(), 8);
    // Two steps from 8 reach 6 by way of 7; the next one passes the colon at 5 and ends at 4.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 6);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 4);
    // Put between "2" and ":" (by a click or by code) it lands before the next digit.
    edit->setCursorPosition(5);
    // The cursor came from 4, so it moves on to the right. Coming from the right it would go to
    // the digit before the literal, as in the typing case that sets position 2.
    EXPECT_EQ(edit->cursorPosition(), 6);
}

// Digits typed right after the program moved the focus there, or showed another record, fill
// the time from its first position: none is lost behind the last one.
TEST(MaskEdit, TypingAfterTheProgramSetTheFocusOrTheTextStartsAtTheFirstPosition)
{
    QWidget window;
    // A second field takes the focus at the start of each round, so that the edit really gains it
    // again.
    auto *andere = new QLineEdit(&window);
    auto *edit = new MaskEdit(QStringLiteral("99:99:99;1;_"), &window);
    ASSERT_TRUE(tmtest::ShowActive(window));
    // With neuerText set, neu is shown after the focus has come, even when it is empty: that is
    // the case where the same empty text is set once more.
    struct Fall {
        const char *name;
        const char *vorher; // the text before the focus comes
        bool neuerText;     // the program shows another text once the edit has the focus
        const char *neu;
    };
    for (const Fall &f : {Fall{"empty, focus from the program", "", false, ""},
                          Fall{"a time, focus from the program", "10:20:30", false, ""},
                          Fall{"empty, the same text shown again", "", true, ""},
                          Fall{"a time, another record shown", "10:20:30", true, "09:00:00"}}) {
        // The order matters: the cursor is left at the far end while the edit has no focus, and
        // the focus or the later SetText must bring it back to 0. From the far end the digits
        // would be refused.
        andere->setFocus();
        edit->SetText(QString::fromUtf8(f.vorher));
        edit->setCursorPosition(edit->MaskLength()); // where typing left it
        edit->setFocus(); // the program's
        if (f.neuerText)
            edit->SetText(QString::fromUtf8(f.neu));
        // Six digits fill the mask exactly, so they also overwrite every digit of a time that
        // stood there before.
        QTest::keyClicks(edit, QStringLiteral("111500"));
        EXPECT_EQ(edit->EditText(), QStringLiteral("11:15:00")) << f.name;
    }
}

TEST(MaskEdit, ModifiedBySetTextNeverByTypingAlways)
{
    QWidget window;
    auto *edit = new MaskEdit(QStringLiteral("99:99;1;_"), &window);
    ASSERT_TRUE(tmtest::ShowActive(window));
    // The spy counts userEdited, which has to follow typing but not SetText.
    QSignalSpy edited(edit, &MaskEdit::userEdited);
    edit->setFocus();
    edit->SetText(QStringLiteral("12:00"));
    EXPECT_FALSE(edit->Modified());
    edit->setCursorPosition(0);
    // One accepted key sets the flag and emits the signal once.
    QTest::keyClicks(edit, QStringLiteral("3"));
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(edited.count(), 1);
    // The flag is cleared before the next SetText, so a set flag afterwards could come from that
    // call alone.
    edit->SetModified(false);
    EXPECT_FALSE(edit->Modified());
    edit->SetText(QStringLiteral("11:11"));
    EXPECT_FALSE(edit->Modified());
    EXPECT_EQ(edited.count(), 1);
}

TEST(MaskEdit, PasteTypesTheClipboardThroughTheMask)
{
    QWidget window;
    auto *edit = new MaskEdit(QStringLiteral("99:99:99;1;_"), &window);
    ASSERT_TRUE(tmtest::ShowActive(window));
    edit->setFocus();
    // The clipboard is shared by the whole application, so the test puts its own text there first.
    QGuiApplication::clipboard()->setText(QStringLiteral("12:34"));
    edit->setCursorPosition(0);
    // The pasted colon matches the literal at 2 and the four digits go around it; the last group
    // stays empty because the text ends early.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->EditText(), QStringLiteral("12:34:__"));
    EXPECT_TRUE(edit->Modified());
}

TEST(MaskEdit, ReadOnlyRefusesEditing)
{
    QWidget window;
    auto *edit = new MaskEdit(QStringLiteral("99:99;1;_"), &window);
    ASSERT_TRUE(tmtest::ShowActive(window));
    edit->setFocus();
    edit->SetText(QStringLiteral("12:34"));
    // Read-only is switched on after the text is set. The cursor then stands on a digit, where
    // "56" would otherwise give "56:34".
    edit->setReadOnly(true);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("56"));
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->EditText(), QStringLiteral("12:34"));
    EXPECT_FALSE(edit->Modified());
}

TEST(MaskEdit, ChangingTheMaskKeepsTheText)
{
    MaskEdit edit(QStringLiteral("99:99:99;1;_"));
    edit.SetText(QStringLiteral("10:20:30"));
    // The present text is read again through the new mask: "10:20:30" is cut to the five
    // characters that "99:99" holds.
    edit.SetEditMask(QStringLiteral("99:99;1;_"));
    EXPECT_EQ(edit.Text(), QStringLiteral("10:20"));
    EXPECT_EQ(edit.EditMask(), QStringLiteral("99:99;1;_"));
    edit.SetEditMask(QString()); // plain edit
    EXPECT_EQ(edit.Text(), QStringLiteral("10:20"));
    // With the mask gone, letters that a 9 would refuse are kept as they are.
    edit.SetText(QStringLiteral("frei"));
    EXPECT_EQ(edit.Text(), QStringLiteral("frei"));
    EXPECT_FALSE(edit.IsEmptyMask());
}

// Without a mask the blank is an ordinary character; it does not clear a position as it does in a
// masked edit.
TEST(MaskEdit, PlainEditWithoutMaskTypesFreely)
{
    QWidget window;
    auto *edit = new MaskEdit(&window);
    ASSERT_TRUE(tmtest::ShowActive(window));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Ab 1"));
    EXPECT_EQ(edit->Text(), QStringLiteral("Ab 1"));
}
