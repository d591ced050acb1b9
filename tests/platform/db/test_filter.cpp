// Filter expressions as the program writes them, with their numeric and text rules.
#include "DbTestUtil.h"
#include "platform/db/Filter.h"

#include <functional>

#include <gtest/gtest.h>

using namespace tmk;
using namespace dbtest;

namespace {

// Checks which records a filter lets through, and that a view shows the right rows when filters
// are switched or records change under it. The fixture holds five boats chosen to differ in the
// filtered fields, among them a blank PKl, a Count of 0 and a name with a quote. Names sets a
// filter, reads the Name column and switches the filter off again, so cases can follow one another
// on one table. The later tests open several views of one file and compare a view that has lived
// through changes with one opened afresh.
struct FilterFixture : ::testing::Test {
    tmtest::TempDir dir;
    std::unique_ptr<Table> t;
    void SetUp() override
    {
        CreateBoats(dir.path());
        t = OpenBoats(dir.path());
        AddBoat(*t, "1", "3", "Anna", 1);
        AddBoat(*t, "2", "13", "Berta", 2);
        AddBoat(*t, "3", "", "O'Neil", 3);
        AddBoat(*t, "4", "5", "anton", 0);
        // Cora matches 3 only through SK1, and her Count stays null, so no comparison on Count
        // lets her through, not even Count = 0.
        t->Append();
        t->FieldByName("SSNr").SetAsString("5");
        t->FieldByName("PKl").SetAsString("1");
        t->FieldByName("SK1").SetAsString("3");
        t->FieldByName("Name").SetAsString("Cora");
        t->FieldByName("MO-F").SetAsBoolean(true);
        t->Post();
    }
    QStringList Names(const QString &filter, FilterOptions o = {})
    {
        // Set on every call, so that ignoring case in one case does not carry over to the next.
        t->SetFilterOptions(o);
        t->SetFilter(filter);
        t->SetFiltered(true);
        QStringList out = Column(*t, "Name");
        t->SetFiltered(false);
        return out;
    }
};

} // namespace

TEST_F(FilterFixture, CasesAsTheProgramWritesThem)
{
    // A blank fails both PKl = 3 and PKl <> 3, so O'Neil is absent from both results. Under "not
    // (PKl = 3)" he does appear, because the failed comparison is turned round; the two ways of
    // writing "not 3" are therefore not interchangeable.
    struct Case {
        const char *filter;
        QStringList names;
        FilterOptions opts;
    } cases[] = {
        {"PKl = 3 or SK1 = 3", {"Anna", "Cora"}, {}}, // "13" is not class 3
        {"PKl = 16", {}, {}},
        {"PKl >= 1 and PKl <= 5", {"Anna", "anton", "Cora"}, {}}, // blank matches no number
        {"PKl <> 3", {"Berta", "anton", "Cora"}, {}},
        {"Count >= 1 and Count < 3", {"Anna", "Berta"}, {}},
        {"Count = 0", {"anton"}, {}},
        {"Name = 'O''Neil'", {"O'Neil"}, {}},
        {"Name = 'an*'", {"anton"}, {}},
        {"Name = 'an*'", {"Anna", "anton"}, FilterOption::CaseInsensitive},
        {"Name = 'ANNA'", {"Anna"}, FilterOption::CaseInsensitive},
        {"Name = 'ANNA'", {}, {}},
        {"not (PKl = 3) and Count > 0", {"Berta", "O'Neil"}, {}},
        {"[MO-F] = true", {"Cora"}, {}},
        {"MO-F = false", {"Anna", "Berta", "O'Neil", "anton"}, {}},
        {"PKl = ''", {"O'Neil"}, {}},
        {"PKl = null", {"O'Neil"}, {}},
        {"(PKl = 3 or PKl = 13) and Name > 'B'", {"Berta"}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Names(c.filter, c.opts), c.names) << c.filter;
}

TEST_F(FilterFixture, FilterTextIsKeptWhileSwitchedOffAndMovesToFirstWhenSet)
{
    // Starts on the last boat, so that landing on Anna at position 1 shows that switching the
    // filter on moved the cursor.
    ASSERT_TRUE(t->Locate("Name", "Cora"));
    t->SetFilter("PKl = 3 or SK1 = 3");
    EXPECT_EQ(t->RecordCount(), 5) << "the text alone filters nothing";
    t->SetFiltered(true);
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Anna");
    t->SetFiltered(false);
    EXPECT_EQ(t->Filter(), "PKl = 3 or SK1 = 3");
    EXPECT_EQ(t->RecordCount(), 5);
}

TEST_F(FilterFixture, ARecordThatLeavesTheFilterAfterPostGivesWayToItsNeighbour)
{
    t->SetFilter("Count > 0");
    t->SetFiltered(true);
    ASSERT_TRUE(t->Locate("Name", "Berta"));
    t->Edit();
    t->FieldByName("Count").SetAsInteger(0);
    t->Post();
    // The filter held Anna, Berta and O'Neil with counts 1, 2 and 3. Berta drops out with 0, and
    // the cursor goes on to the record after her, not back to the first.
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "O'Neil");
}

TEST_F(FilterFixture, BadFiltersAreRefusedWithAMessage)
{
    const char *bad[] = {"PKl = ", "Nope = 1", "PKl = 'x", "(PKl = 1", "PKl 1", "PKl = 1 and"};
    for (const char *f : bad) {
        t->SetFilter(f);
        // SetFilter takes the faulty text without complaint while the filter is off; it is refused
        // when switched on, and Filtered has to stay false.
        EXPECT_THROW(t->SetFiltered(true), EDatabaseError) << f;
        EXPECT_FALSE(t->Filtered()) << f;
    }
}

TEST_F(FilterFixture, QuotedValuesCannotChangeWhatTheFilterTests)
{
    // Whatever a user typed, quoting keeps it one value.
    QString typed = "x' or Name <> '";
    // Between bare quotes this text would read Name = 'x' or Name <> '' and let named boats
    // through. Quoted, it is one odd name that no boat has.
    EXPECT_EQ(Names("Name = " + Table::QuoteFilterValue(typed)), QStringList{});
    EXPECT_EQ(Names("Name = " + Table::QuoteFilterValue("O'Neil")), QStringList{"O'Neil"});
    // A star in a quoted value works as a wildcard, so it is refused unless the second argument
    // asks for it.
    EXPECT_THROW(Table::QuoteFilterValue("An*"), EDatabaseError);
    EXPECT_EQ(Table::QuoteFilterValue("An*", true), "'An*'");
    // A value with every character allowed goes through OnFilterRecord.
    QString wanted = "an*";
    // This compares plainly, so "an*" finds nobody, not anton. It holds wanted by reference, so
    // the name can change between two calls of Names.
    t->OnFilterRecord = [&](Table &tb) { return tb.FieldByName("Name").AsString() == wanted; };
    EXPECT_EQ(Names(""), QStringList{});
    wanted = "anton";
    EXPECT_EQ(Names(""), QStringList{"anton"});
    // The record test refers to a local of this function, while the table belongs to the fixture
    // and lives on, so it is taken off before the local goes.
    t->OnFilterRecord = nullptr;
}

TEST_F(FilterFixture, ViewsKeepTheirOwnFilterAndSeeEachOthersPosts)
{
    auto v = OpenBoats(dir.path(), "View");
    v->SetFilter("PKl = 3");
    v->SetFiltered(true);
    EXPECT_EQ(Column(*v, "Name"), QStringList{"Anna"});
    EXPECT_EQ(t->RecordCount(), 5);
    AddBoat(*t, "6", "3", "Dora", 4);
    // Dora shows up in the other view without a refresh or a new filter there; the post through t
    // is enough.
    EXPECT_EQ(Column(*v, "Name"), (QStringList{"Anna", "Dora"}));
    ASSERT_TRUE(t->Locate("Name", "Anna"));
    t->Edit();
    t->FieldByName("PKl").SetAsString("4");
    t->Post();
    EXPECT_EQ(Column(*v, "Name"), QStringList{"Dora"});
}

TEST_F(FilterFixture, TheSameFilterOrOrderSetAgainShowsWhatAFreshViewShows)
{
    // A walk sets the filter and the order a view already has, and gives them back afterwards.
    auto v = OpenBoats(dir.path(), "View");
    v->SetIndexName("COUNT");
    v->SetFilter("PKl = 3 or SK1 = 3");
    v->SetFiltered(true);
    ASSERT_TRUE(t->Locate("Name", "Berta"));
    // One post changes both things the other view depends on: SK1 brings Berta into its filter,
    // and Count moves her in its order from 2 to 9.
    t->Edit();
    t->FieldByName("SK1").SetAsString("3");
    t->FieldByName("Count").SetAsInteger(9);
    t->Post();
    AddBoat(*t, "6", "3", "Dora", 0);
    v->SetIndexName("COUNT");
    v->SetFilter("PKl = 3 or SK1 = 3");
    // Null sorts before 0, so the order is Cora without a count, Dora 0, Anna 1, Berta 9.
    const QStringList expected{"Cora", "Dora", "Anna", "Berta"}; // Cora has no count
    EXPECT_EQ(Column(*v, "Name"), expected);
    auto fresh = OpenBoats(dir.path(), "Fresh");
    fresh->SetIndexName("COUNT");
    fresh->SetFilter("PKl = 3 or SK1 = 3");
    fresh->SetFiltered(true);
    EXPECT_EQ(Column(*fresh, "Name"), expected);

    // A record test is the program's code and may ask anything: the same filter tests again.
    QString wanted = "Anna";
    v->OnFilterRecord = [&](Table &tb) { return tb.FieldByName("Name").AsString() != wanted; };
    v->SetFilter("PKl = 3 or SK1 = 3");
    EXPECT_EQ(Column(*v, "Name"), (QStringList{"Cora", "Dora", "Berta"}));
    // The table cannot notice this change, so rows kept for the same filter text would be stale.
    // Setting the text again has to run the test on the records anew: Dora goes and Anna returns.
    wanted = "Dora";
    v->SetFilter("PKl = 3 or SK1 = 3");
    EXPECT_EQ(Column(*v, "Name"), (QStringList{"Cora", "Anna", "Berta"}));
}

namespace {

// One field of the boat with this name, set and posted through view x.
void SetOf(Table &x, const QString &name, const QString &field, const QVariant &value)
{
    // A failed ASSERT leaves this helper at once, so a boat that the view's filter hides is
    // reported and no other record is edited in its place.
    ASSERT_TRUE(x.Locate("Name", name));
    x.Edit();
    x.FieldByName(field).SetValue(value);
    x.Post();
}

} // namespace

TEST_F(FilterFixture, AFilterGivenBackShowsWhatAFreshViewShowsWhateverChangedMeanwhile)
{
    // A walk switches a view from its filter to its own and back; between the two, posts of any
    // kind may come from the walk or from other views.
    const QString kept = "PKl = 3 or SK1 = 3";
    const QString walk = "Count >= 1";
    struct Case {
        const char *what;
        std::function<void(Table &)> change;
    } cases[] = {
        {"nothing", [](Table &) {}},
        {"a field no filter reads", [](Table &x) { SetOf(x, "Anna", "Pts", 7.5); }},
        {"a record leaves the kept filter", [](Table &x) { SetOf(x, "Anna", "PKl", "4"); }},
        {"a record joins the kept filter", [](Table &x) { SetOf(x, "Berta", "SK1", "3"); }},
        {"the order field changes", [](Table &x) { SetOf(x, "Cora", "Count", 9); }},
        {"a record is added", [](Table &x) { AddBoat(x, "6", "3", "Dora", 0); }},
        {"a record is deleted",
         [](Table &x) {
             ASSERT_TRUE(x.Locate("Name", "Anna"));
             x.Delete();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder and file, so a deleted or altered boat does not reach the
        // next case.
        tmtest::TempDir d;
        CreateBoats(d.path());
        auto base = OpenBoats(d.path(), "Base");
        AddBoat(*base, "1", "3", "Anna", 1);
        AddBoat(*base, "2", "13", "Berta", 2);
        // Cora has a count here, unlike in the fixture, so the walk's filter Count >= 1 takes in
        // all three boats and each change can locate its boat through the filtered view.
        AddBoat(*base, "5", "1", "Cora", 3);
        ASSERT_TRUE(base->Locate("Name", "Cora"));
        base->Edit();
        base->FieldByName("SK1").SetAsString("3");
        base->Post();

        auto v = OpenBoats(d.path(), "View");
        v->SetIndexName("COUNT");
        v->SetFilter(kept);
        v->SetFiltered(true);
        v->SetFilter(walk);
        // The change is made while the kept filter is not in force. Dora, added with Count 0,
        // fails the walk's filter but fits the kept one, so she has to turn up once that is set
        // again.
        c.change(*v);
        v->SetFilter(kept);
        auto fresh = OpenBoats(d.path(), "Fresh");
        fresh->SetIndexName("COUNT");
        fresh->SetFilter(kept);
        fresh->SetFiltered(true);
        EXPECT_EQ(Column(*v, "Name"), Column(*fresh, "Name"));
        // And forth again: the walk's rows were set aside in their turn.
        v->SetFilter(walk);
        fresh->SetFilter(walk);
        EXPECT_EQ(Column(*v, "Name"), Column(*fresh, "Name"));
    }
}
