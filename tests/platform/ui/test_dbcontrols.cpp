// Data-bound controls, driven as a user drives them: typing, clicking, leaving the control, and
// the table read back.
#include "UiTestSupport.h"
#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/DbControls.h"
#include "platform/ui/DbNavigator.h"
#include "support/Bildpruefung.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

using namespace tmk;

namespace {

// A boats table: SSNr String(22) primary, Name String(10), Count Smallint, Pts Float,
// Paid Boolean, StartZt String(8), Kind String(20), Note String(60).
void CreateTable(const QString &folder)
{
    // This component only creates the file and ends with the function; the fixture opens the same
    // file afterwards through a Table of its own.
    Table t;
    t.SetDatabaseName(folder);
    t.SetTableName(QStringLiteral("boats.db"));
    t.AddFieldDef("SSNr", FieldType::String, 22);
    t.AddFieldDef("Name", FieldType::String, 10);
    t.AddFieldDef("Count", FieldType::Smallint);
    t.AddFieldDef("Pts", FieldType::Float);
    t.AddFieldDef("Paid", FieldType::Boolean);
    t.AddFieldDef("StartZt", FieldType::String, 8);
    t.AddFieldDef("Kind", FieldType::String, 20);
    t.AddFieldDef("Note", FieldType::String, 60);
    t.CreateTable();
    t.AddIndex("", "SSNr", IndexOption::Primary | IndexOption::CaseInsensitive);
}

// Needs an open table. Append starts a new record and Post stores it; fields not named here stay
// unset, and the table is left away from the first record, which is why SetUp calls First
// afterwards.
void Add(Table &t, const QString &ssnr, const QString &name, int count)
{
    t.Append();
    t.FieldByName("SSNr").SetAsString(ssnr);
    t.FieldByName("Name").SetAsString(name);
    t.FieldByName("Count").SetAsInteger(count);
    t.Post();
}

// A window with the controls under test and a plain edit to move the focus to.
class ControlsTest : public tmtest::DialogsTest {
protected:
    void SetUp() override
    {
        // The scripted dialogs come first, so that a box shown while the table is built or opened
        // already counts as a failure.
        DialogsTest::SetUp();
        CreateTable(dir.path());
        table = std::make_unique<Table>("Boats");
        table->SetDatabaseName(dir.path());
        table->SetTableName("boats.db");
        table->Open();
        Add(*table, "A", "Anna", 5);
        Add(*table, "B", "Berta", 7);
        // The tests count on starting at record A (Anna, 5), with B (Berta, 7) as the next and
        // last one.
        table->First();
        source = std::make_unique<DataSource>("DataSrcBoats", table.get());
        window = std::make_unique<QWidget>();
        layout = new QVBoxLayout(window.get());
        other = new QLineEdit(window.get());
        other->setObjectName("other");
        layout->addWidget(other);
    }
    void TearDown() override
    {
        // The controls point to the source and the source to the table, so each is destroyed
        // before what it refers to. The dialogs go last and still catch a box shown while the
        // window closes.
        window.reset();
        source.reset();
        table.reset();
        DialogsTest::TearDown();
    }

    // Makes a control of type T as a child of the window, which owns it, so the returned pointer
    // is valid until TearDown resets the window. T needs a constructor that takes just the parent;
    // DbMaskEdit also wants its mask and is therefore built by hand in its test.
    template <class T> T *Bound(const QString &field)
    {
        auto *c = new T(window.get());
        layout->addWidget(c);
        c->SetDataSource(source.get());
        c->SetDataField(field);
        return c;
    }
    void Show() { ASSERT_TRUE(tmtest::ShowActive(*window)); }
    // Focuses w as a click or Tab would.
    void FocusOn(QWidget *w)
    {
        // Setting the focus makes the previously focused control run its exit, which is how the
        // tests get a typed value written. Events are then processed so that the checks after the
        // call see the finished state.
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Reads the current record of the table, including an edit that is not posted yet. After a
    // control is left, it returns the new value while the state is still Edit.
    QString Stored(const QString &field) { return table->FieldByName(field).AsString(); }

    // Declared ahead of the table, so the folder outlives the component that has a file open in
    // it.
    tmtest::TempDir dir;
    std::unique_ptr<Table> table;
    std::unique_ptr<DataSource> source;
    std::unique_ptr<QWidget> window;
    QVBoxLayout *layout = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

TEST_F(ControlsTest, TypingAndLeavingWritesTheFieldAndThePostRunsBeforePost)
{
    auto *edit = Bound<DbEdit>("Name");
    Show();
    QStringList seenByBeforePost;
    // The handler records what the field holds at that moment; a control that wrote its text later
    // would leave "Anna" in this list.
    table->BeforePost = [&](Table &t) { seenByBeforePost << t.FieldByName("Name").AsString(); };

    FocusOn(edit);
    EXPECT_EQ(edit->Text(), "Anna");
    // With everything selected, the first key replaces the old text, so the result is "Anke" and
    // not "AnnaAnke".
    edit->selectAll();
    QTest::keyClicks(edit, "Anke");
    EXPECT_EQ(table->State(), DataSetState::Edit);
    EXPECT_TRUE(edit->Modified());
    EXPECT_TRUE(edit->Pending());
    EXPECT_EQ(Stored("Name"), "Anna") << "without WriteThrough the field waits for the exit";

    FocusOn(other);
    EXPECT_EQ(Stored("Name"), "Anke");
    EXPECT_EQ(table->State(), DataSetState::Edit) << "leaving a control does not post";
    EXPECT_TRUE(edit->Modified()) << "the mark stays for the exit handlers";

    table->Post();
    // One entry means that BeforePost ran once, and already with the typed name.
    EXPECT_EQ(seenByBeforePost, QStringList{"Anke"});
    EXPECT_EQ(table->State(), DataSetState::Browse);
    EXPECT_EQ(Stored("Name"), "Anke");
    EXPECT_FALSE(edit->Modified());
}

TEST_F(ControlsTest, APostAbortedInBeforePostKeepsEditAndWhatWasTyped)
{
    auto *edit = Bound<DbEdit>("Name");
    Show();
    int before = 0;
    // Abort throws EAbort, which passes through Post to the caller. The counter shows that the
    // handler was reached once.
    table->BeforePost = [&](Table &) {
        ++before;
        Abort();
    };
    FocusOn(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "Xaver");
    // Posting without leaving the control: UpdateRecord brings the typed value in first.
    EXPECT_THROW(table->Post(), EAbort);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(table->State(), DataSetState::Edit);
    // The control handed its text to the field before BeforePost ran, and the abort does not take
    // that back: field, text and mark all keep "Xaver".
    EXPECT_EQ(Stored("Name"), "Xaver");
    EXPECT_EQ(edit->Text(), "Xaver");
    EXPECT_TRUE(edit->Modified());
    // Moving on posts first, and the abort stops the move too.
    EXPECT_THROW(table->Next(), EAbort);
    EXPECT_EQ(table->FieldByName("SSNr").AsString(), "A");
    EXPECT_EQ(edit->Text(), "Xaver");
}

TEST_F(ControlsTest, WriteThroughPutsEveryKeystrokeIntoTheField)
{
    auto *edit = Bound<DbEdit>("Name");
    // Bound to the same field as the edit, the label is a second listener: it can only show a
    // keystroke if the field itself has changed.
    auto *label = Bound<DbText>("Name");
    edit->SetWriteThrough(true);
    Show();
    FocusOn(edit);
    edit->selectAll();
    QStringList fieldAfterKey, labelAfterKey;
    for (QChar c : QStringLiteral("Kim")) {
        QTest::keyClick(edit, c.toLatin1());
        fieldAfterKey << Stored("Name");
        labelAfterKey << label->text();
    }
    // After each key the field holds the text so far, so no exit is needed and nothing is left
    // pending.
    EXPECT_EQ(fieldAfterKey, (QStringList{"K", "Ki", "Kim"}));
    EXPECT_EQ(labelAfterKey, fieldAfterKey) << "another follower of the field sees each keystroke";
    EXPECT_FALSE(edit->Pending());
    EXPECT_EQ(edit->Text(), "Kim");
}

TEST_F(ControlsTest, ModifiedMarkComesFromTypingOnly)
{
    auto *edit = Bound<DbEdit>("Name");
    Show();
    FocusOn(edit);
    EXPECT_FALSE(edit->Modified());

    // End drops the selection that the focus may have made, so the letter is added to give "Annax"
    // and does not replace the name.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "x");
    EXPECT_TRUE(edit->Modified());
    // Code may take the mark away while the table is still in Edit; Cancel then restores the text
    // from the record.
    edit->SetModified(false);
    EXPECT_FALSE(edit->Modified());
    table->Cancel();
    EXPECT_EQ(edit->Text(), "Anna") << "cancel shows the stored value again";

    table->Next(); // a scroll shows another record without a mark
    EXPECT_EQ(edit->Text(), "Berta");
    EXPECT_FALSE(edit->Modified());

    // The table is in Browse here, so the text is changed in the control alone and the record
    // keeps "Berta" until the field is set below.
    edit->SetText("Code"); // code sets the text: no mark
    EXPECT_FALSE(edit->Modified());
    EXPECT_EQ(edit->Text(), "Code");

    // A field changed by code elsewhere shows at once.
    table->Edit();
    table->FieldByName("Name").SetAsString("Bruno");
    EXPECT_EQ(edit->Text(), "Bruno");
    EXPECT_FALSE(edit->Modified());
    table->Post();
    EXPECT_EQ(Stored("Name"), "Bruno");
}

TEST_F(ControlsTest, CodeSettingTheTextWhileEditingWritesItOnPost)
{
    auto *edit = Bound<DbEdit>("Name");
    Show();
    // The table must be in Edit before SetText. Post then takes "Carla" from the control although
    // Modified is false, so the mark cannot be what decides whether a control's text is written.
    table->Edit();
    edit->SetText("Carla");
    EXPECT_FALSE(edit->Modified());
    table->Post();
    EXPECT_EQ(Stored("Name"), "Carla");
}

TEST_F(ControlsTest, ARefusedValueShowsTheFieldsMessageAndTheOldValueAgain)
{
    // The range 1 to 50 refuses 77, while 12 and 33 lie inside it. A lone "-" gets past the filter
    // on typed characters but is no whole number, which gives the second message.
    table->FieldByName("Count").SetRange(1, 50);
    auto *edit = Bound<DbEdit>("Count");
    Show();
    struct Case {
        const char *typed;
        const char *box; // nullptr: no box
        bool abortInOnChange;
    } cases[] = {
        {"77", "'77' ist kein gültiger Wert für das Feld 'Count'. Der erlaubte Bereich ist 1 bis 50.", false},
        {"-", "'-' ist kein gültiger Integerwert.", false},
        {"12", nullptr, true}, // the silent abort: no box
        {"33", nullptr, false},
    };
    for (const Case &c : cases) {
        // Set anew in each pass, so that only the case with 12 aborts while the field is changing.
        table->FieldByName("Count").OnChange = [&](Field &) {
            if (c.abortInOnChange)
                Abort();
        };
        // The answer has to be queued before the focus moves, since leaving the control is what
        // brings up the box.
        if (c.box)
            Dlg().ExpectBox(QString::fromUtf8(c.box));
        // Read before typing, because a refused value has to leave exactly this one behind. The
        // abort case checks no more than that control and field agree.
        const QString before = Stored("Count");
        FocusOn(edit);
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        FocusOn(other);
        EXPECT_EQ(edit->Text(), Stored("Count")) << c.typed << ": the control shows the field";
        if (c.box) {
            EXPECT_EQ(Stored("Count"), before) << c.typed;
        } else if (!c.abortInOnChange) {
            EXPECT_EQ(Stored("Count"), QString::fromUtf8(c.typed));
        }
        // Checked in every pass, so that a box which did not appear is reported with its own case
        // and is not used up by the next one.
        EXPECT_EQ(Dlg().Queued(), 0) << c.typed;
    }
    // Two of the four cases show a box: 77 and "-".
    EXPECT_EQ(Dlg().Messages().size(), 2);
}

TEST_F(ControlsTest, ANumberFieldTakesOnlyTheCharactersOfANumber)
{
    auto *edit = Bound<DbEdit>("Count");
    Show();
    FocusOn(edit);
    edit->selectAll();
    // x and a are dropped and the digits stay, so "x1a2" becomes "12". The same keys in the Name
    // edit all arrive, so the filter depends on the type of the field.
    QTest::keyClicks(edit, "x1a2");
    EXPECT_EQ(edit->Text(), "12");
    auto *text = Bound<DbEdit>("Name");
    FocusOn(text);
    text->selectAll();
    QTest::keyClicks(text, "x1a2");
    EXPECT_EQ(text->Text(), "x1a2") << "a text field takes everything";
}

TEST_F(ControlsTest, ARefusalDuringThePostStopsThePostAndKeepsTheTypedText)
{
    table->FieldByName("Count").SetRange(1, 50);
    auto *edit = Bound<DbEdit>("Count");
    Show();
    FocusOn(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "99");
    // During a post the refusal reaches the caller as an exception and no box is queued. The typed
    // 99 stays for correction, whereas leaving the control would show the stored 5 again.
    EXPECT_THROW(table->Post(), EDatabaseError);
    EXPECT_EQ(table->State(), DataSetState::Edit);
    EXPECT_EQ(edit->Text(), "99");
    EXPECT_EQ(Stored("Count"), "5");
}

TEST_F(ControlsTest, AnEmptiedTimeMaskEditStoresBlanksAndColons)
{
    // The time is stored before the control is bound, so the edit shows it from the start.
    table->Edit();
    table->FieldByName("StartZt").SetAsString("10:20:30");
    table->Post();
    // The mask has two digit places, a colon, two places, a colon and two places: eight
    // characters, of which the colons cannot be deleted.
    auto *edit = new DbMaskEdit(QStringLiteral("99:99:99;1;_"), window.get());
    layout->addWidget(edit);
    edit->SetDataSource(source.get());
    edit->SetDataField("StartZt");
    Show();
    EXPECT_EQ(edit->EditText(), "10:20:30");

    FocusOn(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "  :  :  ");
    EXPECT_TRUE(edit->Modified());
    FocusOn(other);
    table->Post();
    // The control shows eight characters, but the stored value has six, because the blanks at the
    // end are gone. Comparing the QVariant makes sure that a string was stored and not a null.
    EXPECT_EQ(table->FieldByName("StartZt").Value(), QVariant(QStringLiteral("  :  :")));

    // Typed digits fill the positions and keep the literals.
    FocusOn(edit);
    // Home puts the cursor on the first place. The four digits step over the colon and give
    // "09:15:" followed by two blanks, which are again missing from the stored value.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, "0915");
    FocusOn(other);
    table->Post();
    EXPECT_EQ(Stored("StartZt"), "09:15:");
}

TEST_F(ControlsTest, TypingIntoAnEmptyTableAppends)
{
    // With no record to edit, the first key has to start an insert; the control cannot go to Edit
    // as it does on an existing record.
    table->EmptyTable();
    auto *edit = Bound<DbEdit>("SSNr");
    Show();
    EXPECT_TRUE(table->IsEmpty());
    FocusOn(edit);
    QTest::keyClicks(edit, "NEU");
    EXPECT_EQ(table->State(), DataSetState::Insert);
    EXPECT_EQ(edit->Text(), "NEU");
    table->Post();
    // The append and the key typed by the user end up in one record, without any other call on the
    // table before Post.
    EXPECT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(Stored("SSNr"), "NEU");
}

TEST_F(ControlsTest, ARefusedEditKeepsTheStoredText)
{
    auto *edit = Bound<DbEdit>("Name");
    Show();
    // The edit is refused before it begins, so the key is lost and the table stays in Browse.
    table->BeforeEdit = [](Table &) { throw EDatabaseError("Gesperrt"); };
    Dlg().ExpectBox("Gesperrt");
    FocusOn(edit);
    // Only one box is queued, so moving the cursor must not try to start an edit; a second box
    // would fail the test.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "z");
    EXPECT_EQ(edit->Text(), "Anna");
    EXPECT_EQ(table->State(), DataSetState::Browse);
    EXPECT_FALSE(edit->Modified());
}

TEST_F(ControlsTest, EveryKindOfControlWritesThroughTheTable)
{
    // The separator is shared by all formatting: the text of the spin edit and the DisplayFormat
    // of the label both show a comma afterwards.
    Fmt().DecimalSeparator = QLatin1Char(',');
    auto *memo = Bound<DbMemo>("Note");
    auto *check = Bound<DbCheckBox>("Paid");
    auto *combo = Bound<DbComboBox>("Kind");
    combo->SetItems({"Jolle", "Katamaran", "Kielboot"});
    auto *spin = Bound<DbSpinEdit>("Pts");
    spin->SetDecimals(2);
    spin->SetIncrement(0.05);
    spin->SetMinValue(0.75);
    spin->SetMaxValue(1.0);
    // The blank value equals the minimum here: an emptied control is stored as 0.75 at the end of
    // the test.
    spin->SetBlankValue(0.75);
    auto *countSpin = Bound<DbSpinEdit>("Count");
    countSpin->SetMinValue(1);
    countSpin->SetMaxValue(6);
    auto *label = Bound<DbText>("Pts");
    // The label follows the field's format and the spin edit its own decimals, so 0.8 appears as
    // "0,800" in one and "0,80" in the other.
    table->FieldByName("Pts").DisplayFormat = "0.000";
    table->Edit();
    table->FieldByName("Pts").SetAsFloat(0.8);
    // Stored in small letters on purpose: the combo box has to match the item and show it in the
    // spelling of the list.
    table->FieldByName("Kind").SetAsString("katamaran");
    table->Post();
    Show();

    EXPECT_EQ(spin->Text(), "0,80");
    EXPECT_EQ(label->text(), "0,800");
    EXPECT_EQ(combo->Text(), "Katamaran") << "an item is found without regard to case";
    EXPECT_FALSE(check->Checked());

    int buttonClicks = 0;
    // The handler counts steps made with the arrow keys too: two steps of 0.05 take 0.80 to "0,90"
    // with two calls.
    spin->OnButtonClick = [&] { ++buttonClicks; };
    FocusOn(spin);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->Text(), "0,90");
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_TRUE(spin->Modified());
    EXPECT_EQ(table->State(), DataSetState::Edit);

    FocusOn(memo);
    QTest::keyClicks(memo, "zwei Zeilen");
    FocusOn(check);
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(check->Checked());
    FocusOn(combo);
    // Down goes from Katamaran to the next item in the list, Kielboot.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->Text(), "Kielboot");
    FocusOn(countSpin);
    countSpin->selectAll();
    QTest::keyClicks(countSpin, "9");
    FocusOn(other);
    EXPECT_EQ(countSpin->Text(), "6") << "a number beyond the maximum is limited on leaving";

    // One post stores what five controls changed; each wrote its field when the focus moved on.
    table->Post();
    // 0.9 was reached by adding 0.05 twice, so the comparison allows for rounding in the last
    // digits.
    EXPECT_DOUBLE_EQ(table->FieldByName("Pts").AsFloat(), 0.9);
    EXPECT_EQ(Stored("Note"), "zwei Zeilen");
    EXPECT_TRUE(table->FieldByName("Paid").AsBoolean());
    EXPECT_EQ(Stored("Kind"), "Kielboot");
    EXPECT_EQ(Stored("Count"), "6");
    EXPECT_EQ(label->text(), "0,900");

    // A blank spin edit stands for its blank value.
    FocusOn(spin);
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    FocusOn(other);
    table->Post();
    EXPECT_DOUBLE_EQ(table->FieldByName("Pts").AsFloat(), 0.75);
}

TEST_F(ControlsTest, ControlsFollowTheSourceState)
{
    auto *edit = Bound<DbEdit>("Name");
    auto *check = Bound<DbCheckBox>("Paid");
    Show();
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(edit->CanModify());

    // Closing takes the record away: the edit empties and locks, and opening again returns to the
    // first record.
    table->Close();
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->Text(), "");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(check->Checked()) << "a check box without a table takes no click";
    table->Open();
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->Text(), "Anna");

    SetDataSourceEnabled(*source, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->Text(), "");
    // The table moves to Berta while the source is off. The edit stays empty and catches up only
    // when the source is switched on.
    table->Next();
    EXPECT_EQ(edit->Text(), "") << "a disabled source tells nothing";
    SetDataSourceEnabled(*source, true);
    EXPECT_EQ(edit->Text(), "Berta");
    EXPECT_FALSE(edit->isReadOnly());

    table->FieldByName("Name").ReadOnly = true;
    // The table is reopened so that the controls look at the changed ReadOnly of the field again.
    table->Close();
    table->Open();
    EXPECT_TRUE(edit->isReadOnly()) << "a read-only field makes the control read-only";
    table->FieldByName("Name").ReadOnly = false;

    edit->SetReadOnly(true);
    // Refresh makes the controls read the table anew; a read-only setting made on the control
    // itself has to survive that, so the key starts no edit.
    table->Refresh();
    FocusOn(edit);
    QTest::keyClicks(edit, "q");
    EXPECT_EQ(table->State(), DataSetState::Browse);

    // Frozen controls hear nothing and show the current record once thawed.
    edit->SetReadOnly(false);
    table->DisableControls();
    table->Last();
    EXPECT_EQ(edit->Text(), "Anna");
    table->EnableControls();
    EXPECT_EQ(edit->Text(), "Berta");
}

TEST_F(ControlsTest, HandlersRunInOrderAndThroughTheDefaultHandler)
{
    auto *edit = Bound<DbEdit>("Name");
    Show();
    QStringList log;
    // One list for all handlers shows their order as well as their values; "*" marks a change that
    // came from typing.
    edit->OnEnter = [&] { log << "enter"; };
    edit->OnChange = [&] { log << "change:" + edit->Text() + (edit->Modified() ? "*" : ""); };
    edit->OnExit = [&] {
        // Reads the field and not the control: "exit:Anna!" proves that the value was written
        // before OnExit ran. The exception then shows in the one queued box.
        log << "exit:" + table->FieldByName("Name").AsString();
        throw std::runtime_error("Fehler im Handler");
    };
    // Abort is silent here as well; a box for it would be one more than was queued.
    edit->OnDblClick = [&] { log << "dblclick"; Abort(); };

    Dlg().ExpectBox("Fehler im Handler");
    FocusOn(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "!");
    QTest::mouseDClick(edit, Qt::LeftButton);
    FocusOn(other);
    // Next posts the edit and scrolls, so the last entry is "change:Berta" without a mark.
    table->Next();
    EXPECT_EQ(log, (QStringList{"enter", "change:Anna!*", "dblclick", "exit:Anna!", "change:Berta"}));
}

TEST_F(ControlsTest, FocusToAnotherWindowIsNoExit)
{
    auto *edit = Bound<DbEdit>("Name");
    Show();
    int exits = 0;
    edit->OnExit = [&] { ++exits; };
    FocusOn(edit);
    // A window of its own, not a child: the edit loses the focus because another window becomes
    // active, and OnExit must not run for that.
    QWidget box;
    auto *boxEdit = new QLineEdit(&box);
    ASSERT_TRUE(tmtest::ShowActive(box));
    boxEdit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(exits, 0);
    box.hide();
    ASSERT_TRUE(tmtest::ShowActive(*window));
    // Moving to a control in the same window is the real exit, and it is the only one counted.
    FocusOn(other);
    EXPECT_EQ(exits, 1);
}

TEST_F(ControlsTest, NavigatorButtonsFollowTheTableAndTheSourceSwitch)
{
    auto *nav = new DbNavigator(window.get());
    layout->addWidget(nav);
    nav->SetDataSource(source.get());
    Show();
    // Lists the names of the enabled buttons in the fixed order of the table below, so one
    // comparison covers both those that are on and those that are off.
    auto enabled = [&] {
        QStringList on;
        const std::pair<NavButton, const char *> all[] = {
            {NavButton::First, "First"}, {NavButton::Prior, "Prior"}, {NavButton::Next, "Next"},
            {NavButton::Last, "Last"},   {NavButton::Insert, "Insert"}, {NavButton::Delete, "Delete"},
            {NavButton::Edit, "Edit"},   {NavButton::Post, "Post"},   {NavButton::Cancel, "Cancel"},
            {NavButton::Refresh, "Refresh"}};
        for (const auto &[b, name] : all)
            if (nav->Button(b)->isEnabled())
                on << name;
        return on;
    };
    // On the first of two records First and Prior are off. Edit then swaps the Edit button for
    // Post and Cancel, and on the last record Next and Last are off.
    EXPECT_EQ(enabled(), (QStringList{"Next", "Last", "Insert", "Delete", "Edit", "Refresh"}));
    table->Edit();
    EXPECT_EQ(enabled(), (QStringList{"Next", "Last", "Insert", "Delete", "Post", "Cancel", "Refresh"}));
    table->Cancel();
    table->Last();
    EXPECT_EQ(enabled(), (QStringList{"First", "Prior", "Insert", "Delete", "Edit", "Refresh"}));

    SetDataSourceEnabled(*source, false);
    EXPECT_TRUE(enabled().isEmpty()) << "a disabled source switches the buttons off at once";
    SetDataSourceEnabled(*source, true);
    EXPECT_EQ(enabled(), (QStringList{"First", "Prior", "Insert", "Delete", "Edit", "Refresh"}));

    // Delete asks first; only OK deletes.
    Dlg().ExpectBox("Datensatz löschen?", MrCancel);
    QTest::mouseClick(nav->Button(NavButton::Delete), Qt::LeftButton);
    EXPECT_EQ(table->RecordCount(), 2);
    Dlg().ExpectBox("Datensatz löschen?", MrOk);
    QTest::mouseClick(nav->Button(NavButton::Delete), Qt::LeftButton);
    EXPECT_EQ(table->RecordCount(), 1);
    // B was current and last; after its deletion the table stands on A.
    EXPECT_EQ(Stored("SSNr"), "A");
}

// A spin edit laid out at its own size shows the widest value of its range whole: the team
// discards (0 to 3), the boats (0 to 500), a multiplier with one decimal.
TEST(SpinEditSize, AFieldAtItsOwnSizeShowsEveryValueOfItsRange)
{
    // The range goes from von to bis with stellen decimals. Both ends are tried because either can
    // be the wider text, as with -5 in the range -5 to 5.
    QWidget fenster;
    fenster.setObjectName("Fenster");
    auto *zeile = new QHBoxLayout(&fenster);
    struct Fall {
        double von, bis;
        int stellen;
    } const faelle[] = {{0, 3, 0}, {0, 500, 0}, {1.0, 2.0, 1}, {-5, 5, 0}};
    QList<SpinEdit *> felder;
    for (const Fall &f : faelle) {
        auto *s = new SpinEdit(&fenster);
        s->setObjectName(QStringLiteral("Spin%1").arg(felder.size()));
        s->SetMinValue(f.von);
        s->SetMaxValue(f.bis);
        s->SetDecimals(f.stellen);
        zeile->addWidget(s);
        felder << s;
    }
    // The stretch takes the spare width of the window; without it the layout could widen the
    // fields and hide one whose own size is too small.
    zeile->addStretch();
    fenster.resize(800, 60);
    fenster.show();
    for (size_t i = 0; i < std::size(faelle); ++i) {
        for (double v : {faelle[i].von, faelle[i].bis}) {
            felder[qsizetype(i)]->SetValue(v);
            QApplication::processEvents();
            // The whole window is checked after each value, and the object names given above tell
            // in the message which field failed.
            EXPECT_EQ(tmtest::Darstellungsfehler(&fenster), QStringList{}) << v;
        }
    }
}
