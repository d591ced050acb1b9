// Field values: types, size cut, null, range rules, display format, read-only.
#include "DbTestUtil.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

using namespace tmk;
using namespace dbtest;

namespace {

// Checks what a field stores and gives back: cutting, conversion, null, ranges and read-only, with
// the errors for refused values. The fixture opens a boats table without records, so a test first
// appends or adds one, since a field takes a value only in edit or insert. Most checks stay inside
// one unposted record because the rules apply when the value is set, not when it is posted; a few
// post or reopen to see that values and rules last.
struct FieldsFixture : ::testing::Test {
    tmtest::TempDir dir;
    std::unique_ptr<Table> t;
    void SetUp() override
    {
        CreateBoats(dir.path());
        t = OpenBoats(dir.path());
    }
};

} // namespace

TEST_F(FieldsFixture, NullFieldsReadAsEmptyZeroFalse)
{
    t->Append();
    t->FieldByName("SSNr").SetAsString("A");
    t->Post();
    EXPECT_TRUE(t->FieldByName("Name").IsNull());
    EXPECT_EQ(t->FieldByName("Name").AsString(), "");
    EXPECT_EQ(t->FieldByName("Pts").AsFloat(), 0.0);
    EXPECT_EQ(t->FieldByName("Pts").AsString(), "");
    EXPECT_EQ(t->FieldByName("Count").AsInteger(), 0);
    EXPECT_FALSE(t->FieldByName("Paid").AsBoolean());
}

TEST_F(FieldsFixture, StringsAreCutToTheirSizeWithoutTrailingBlanks)
{
    // Order matters for "Anna      Berta": the cut to 10 leaves "Anna" and six blanks, and
    // trimming then leaves "Anna". Trimming first would find no trailing blank, and the cut would
    // then store six.
    struct Case {
        QString in, out;
        bool null;
    } cases[] = {
        {"Abcdefghijkl", "Abcdefghij", false}, // size 10
        {"  :  :  ", "  :  :", false},         // leading blanks stay, trailing go
        {"Anna   ", "Anna", false},
        {"Anna      Berta", "Anna", false}, // cut first, then the blanks the cut left go
        {"12,0 ", "12,0", false},
        {"", "", true},
        {"   ", "", true},
        {"Äöüß€", "Äöüß€", false},
    };
    t->Append();
    t->FieldByName("SSNr").SetAsString("A");
    for (const Case &c : cases) {
        t->FieldByName("Name").SetAsString(c.in);
        EXPECT_EQ(t->FieldByName("Name").AsString(), c.out) << c.in.toStdString();
        EXPECT_EQ(t->FieldByName("Name").IsNull(), c.null) << c.in.toStdString();
    }
    // The loop looked only at the pending record; this round through post, close and open checks
    // the same cut on the stored value.
    t->FieldByName("Name").SetAsString("Abcdefghijkl");
    t->Post();
    t->Close();
    t->Open();
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Abcdefghij");
}

TEST_F(FieldsFixture, SmallintOutOfRangeIsAnError)
{
    t->Append();
    // The field holds a signed 16-bit number, -32768 to 32767. The two refused numbers lie one
    // step outside at either end, so a value is never wrapped round to fit.
    t->FieldByName("Count").SetAsInteger(32767);
    EXPECT_EQ(t->FieldByName("Count").AsInteger(), 32767);
    EXPECT_THROW(t->FieldByName("Count").SetAsInteger(32768), EDatabaseError);
    EXPECT_THROW(t->FieldByName("Count").SetAsInteger(-32769), EDatabaseError);
    EXPECT_THROW(t->FieldByName("Count").SetAsString("12x"), EDatabaseError);
    EXPECT_EQ(t->FieldByName("Count").AsInteger(), 32767) << "a refused value leaves the old one";
    t->FieldByName("Count").SetAsString(" 12 ");
    EXPECT_EQ(t->FieldByName("Count").AsInteger(), 12);
}

TEST_F(FieldsFixture, RangeRuleRefusesBeforeAnyEventOrChange)
{
    Field &pts = t->FieldByName("Pts");
    pts.SetRange(1.0, 2.0);
    int changes = 0;
    pts.OnChange = [&](Field &) { ++changes; };
    t->Append();
    t->FieldByName("SSNr").SetAsString("A");
    // Caught by hand because the wording counts too: the refused value appears with the decimal
    // comma, and the limits 1.0 and 2.0 without decimals.
    try {
        pts.SetAsFloat(2.5);
        FAIL() << "2,5 must be refused";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "'2,5' ist kein gültiger Wert für das Feld 'Pts'. "
                               "Der erlaubte Bereich ist 1 bis 2.");
    }
    EXPECT_THROW(pts.SetAsFloat(0.99), EDatabaseError);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(pts.IsNull());
    pts.SetAsString("1,5");
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(pts.AsFloat(), 1.5);
    pts.Clear(); // null is never range-checked
    EXPECT_TRUE(pts.IsNull());
}

TEST_F(FieldsFixture, FloatTextUsesTheProgramsDecimalSeparator)
{
    t->Append();
    Field &pts = t->FieldByName("Pts");
    pts.SetAsString("12,25");
    EXPECT_EQ(pts.AsString(), "12,25");
    // With a comma as separator the point is an error, not a thousands mark; reading it as one
    // would turn 12.25 into 1225.
    EXPECT_THROW(pts.SetAsString("12.25"), EDatabaseError);
    pts.DisplayFormat = "##0.00";
    pts.SetAsFloat(5);
    EXPECT_EQ(pts.DisplayText(), "5,00");
    // The separator is looked up when the text is made: the stored 5 now reads "5.00" without
    // being set again.
    Fmt().DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(pts.DisplayText(), "5.00");
    pts.SetAsString("7.5");
    EXPECT_EQ(pts.AsString(), "7.5");
    // The setting is shared by the whole program, and other tests expect the comma, as in '2,5',
    // so it has to be put back.
    Fmt().DecimalSeparator = QLatin1Char(',');
}

TEST_F(FieldsFixture, AssignmentOutsideEditOrInsertIsRefused)
{
    // AddBoat posts its record, so the table is back in Browse and the assignment below has no
    // edit to go into.
    AddBoat(*t, "A", "1");
    try {
        t->FieldByName("Name").SetAsString("x");
        FAIL();
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "Die Tabelle Boats ist nicht im Bearbeitungs- oder Einfügemodus.");
    }
}

TEST_F(FieldsFixture, ReadOnlyFieldRefusesAssignment)
{
    t->FieldByName("Name").ReadOnly = true;
    t->Append();
    EXPECT_THROW(t->FieldByName("Name").SetAsString("x"), EDatabaseError);
    EXPECT_TRUE(t->FieldByName("Name").IsNull());
}

// A routine that writes many records edits only those whose values change: what it asks must
// be what a set and a post would store.
TEST_F(FieldsFixture, AlreadyHoldsIsWhetherSettingTheValueWouldStoreTheSame)
{
    AddBoat(*t, "A", "1", "Anna", 3);
    // Null and zero are kept apart here: Pts was never set, so 0.0 does not count as held even
    // though AsFloat would read the null as 0.0. In the same way false is not what an unset Paid
    // holds.
    struct Case {
        const char *field;
        QVariant value;
        bool holds;
    } cases[] = {
        {"Name", QString("Anna"), true},
        {"Name", QString("Anna   "), true},        // stored without trailing blanks
        {"Name", QString("anna"), false},          // case counts
        {"Name", QString("Anna Berta X"), false},
        {"Count", 3, true},
        {"Count", QString("3"), true},
        {"Count", 4, false},
        {"Count", QString("x"), false},            // refused: setting it raises
        {"Count", 70000, false},                   // out of range: setting it raises
        {"Pts", QString(), true},                  // null stays null
        {"Pts", 0.0, false},
        {"Paid", QVariant(), true},
        {"Paid", false, false},
    };
    // No Edit comes before this, as the answer is needed to decide whether an edit is worth
    // starting.
    for (const Case &c : cases)
        EXPECT_EQ(t->FieldByName(c.field).AlreadyHolds(c.value), c.holds) << c.field << " " << c.value.toString().toStdString();
    t->FieldByName("Name").ReadOnly = true;
    EXPECT_FALSE(t->FieldByName("Name").AlreadyHolds(QString("Anna"))); // setting it raises
}

TEST_F(FieldsFixture, RulesSurviveCloseAndOpenAndUnknownFieldsRaise)
{
    t->FieldByName("Count").SetRange(1, 9);
    t->Close();
    t->Open();
    t->Append();
    EXPECT_THROW(t->FieldByName("Count").SetAsInteger(10), EDatabaseError);
    // The two lookups differ for an unknown name: FieldByName raises, while FindField returns null
    // and leaves the check to its caller.
    EXPECT_THROW(t->FieldByName("Nope"), EDatabaseError);
    EXPECT_EQ(t->FindField("Nope"), nullptr);
    EXPECT_NE(t->FindField("count"), nullptr) << "field names match without regard to case";
}

TEST_F(FieldsFixture, StringFieldReadAsNumber)
{
    t->Append();
    t->FieldByName("PKl").SetAsString("13");
    EXPECT_EQ(t->FieldByName("PKl").AsInteger(), 13);
    t->FieldByName("PKl").SetAsString("x");
    // Text that is no number is accepted by the string field; only reading it as a number raises.
    EXPECT_THROW(t->FieldByName("PKl").AsInteger(), EDatabaseError);
    t->FieldByName("Paid").SetAsBoolean(true);
    EXPECT_EQ(t->FieldByName("Paid").AsString(), "True");
}
