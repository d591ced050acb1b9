// The save-and-restore guard of a table: what a walk changes comes back, however it ends.
#include "platform/db/TableWalk.h"
#include "platform/db/DbTestUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tmk;

namespace {

class Walk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dbtest::CreateBoats(dir_.path());
        t_ = dbtest::OpenBoats(dir_.path());
        dbtest::AddBoat(*t_, "A", "1", "Anna", 3);
        dbtest::AddBoat(*t_, "B", "2", "Bert", 1);
        dbtest::AddBoat(*t_, "C", "1", "Carl", 2);
        dbtest::AddBoat(*t_, "D", "3", "Dora", 4);
    }
    Table &T() { return *t_; }

    // Declared before the table because members are destroyed in reverse order: the table goes
    // first, while its folder still exists.
    tmtest::TempDir dir_;
    std::unique_ptr<Table> t_;
};

// The filter admits A and C, both with PKl 1, and the record test then rejects Anna, so only C is
// left once both are back in force.
TEST_F(Walk, OrderFilterAndRecordTestComeBackAfterTheWalk)
{
    T().SetIndexName("COUNT");
    T().SetFilter("PKl = '1'");
    T().SetFiltered(true);
    auto test = [](Table &t) { return t.FieldByName("Name").AsString() != "Anna"; };
    T().OnFilterRecord = test;
    {
        TableWalk walk(T());
        EXPECT_EQ(T().DisableCount(), 1);
        walk.PrimaryUnfiltered();
        T().OnFilterRecord = nullptr;
        EXPECT_EQ(dbtest::Column(T(), "SSNr"), (QStringList{"A", "B", "C", "D"}));
        // Changed again just before the scope ends, so the filter check below passes only if the
        // saved text was put back.
        T().SetFilter("PKl = '3'");
    }
    EXPECT_EQ(T().DisableCount(), 0);
    EXPECT_EQ(T().IndexName(), "COUNT");
    EXPECT_EQ(T().Filter(), "PKl = '1'");
    EXPECT_TRUE(T().Filtered());
    EXPECT_EQ(dbtest::Column(T(), "SSNr"), (QStringList{"C"})) << "the record test is back as well";
}

TEST_F(Walk, AnOrderByFieldsComesBackAsFields)
{
    T().SetIndexFieldNames("Name");
    {
        // Order by fields and order by index name exclude each other here, so the guard has to
        // bring back the fields and leave the index name empty.
        TableWalk walk(T());
        T().SetIndexName("COUNT");
    }
    EXPECT_EQ(T().IndexFieldNames(), "Name");
    EXPECT_TRUE(T().IndexName().isEmpty());
    EXPECT_EQ(dbtest::Column(T(), "Name"), (QStringList{"Anna", "Bert", "Carl", "Dora"}));
}

TEST_F(Walk, AFailingWalkGivesTheTableBackAndReleasesItsControls)
{
    T().SetIndexName("PKl");
    // The guard lives inside the braces, so stack unwinding destroys it before the exception is
    // caught, and the table can be checked right after.
    EXPECT_THROW(
        {
            TableWalk walk(T());
            walk.PrimaryUnfiltered();
            throw std::runtime_error("walk failed");
        },
        std::runtime_error);
    EXPECT_EQ(T().IndexName(), "PKl");
    EXPECT_FALSE(T().ControlsDisabled());
}

TEST_F(Walk, AWalkInsideAnotherLeavesTheControlsFrozenForTheOuterOne)
{
    // Holds are counted: 1 for this guard, 2 with the inner one, 1 after it ends, and 0 after the
    // release by hand.
    TableWalk aussen(T(), TableWalk::FreezeOnly);
    {
        TableWalk innen(T());
        EXPECT_EQ(T().DisableCount(), 2);
    }
    EXPECT_EQ(T().DisableCount(), 1);
    aussen.Release();
    EXPECT_EQ(T().DisableCount(), 0);
    aussen.Release();
    EXPECT_EQ(T().DisableCount(), 0) << "a second release gives back nothing more";
}

TEST_F(Walk, FreezeOnlyLeavesOrderAndFilterAsTheRoutineSetThem)
{
    {
        TableWalk walk(T(), TableWalk::FreezeOnly);
        T().SetIndexName("COUNT");
    }
    EXPECT_EQ(T().IndexName(), "COUNT");
}

TEST_F(Walk, ThePositionComesBackWhenTheRecordStillExists)
{
    ASSERT_TRUE(T().Locate("SSNr", "C"));
    {
        TableWalk walk(T(), TableWalk::KeepOrderAndFilter | TableWalk::KeepPosition);
        T().SetIndexName("COUNT");
        T().First();
    }
    EXPECT_EQ(T().FieldByName("SSNr").AsString(), "C");
    {
        // The walk deletes C, its own starting record, so there is nothing to return to and the
        // cursor stays on D, the next in order.
        TableWalk walk(T(), TableWalk::KeepPosition);
        T().Delete();
    }
    EXPECT_EQ(T().FieldByName("SSNr").AsString(), "D") << "a deleted record leaves the cursor where the walk left it";
}

TEST_F(Walk, ReleaseFullyEndsEveryHoldOnTheControls)
{
    // This hold is taken outside the guard, yet it goes too: the count falls from 2 to 0, not to
    // 1.
    T().DisableControls();
    {
        TableWalk walk(T(), TableWalk::FreezeOnly | TableWalk::ReleaseFully);
        EXPECT_EQ(T().DisableCount(), 2);
    }
    EXPECT_EQ(T().DisableCount(), 0);
}

} // namespace
