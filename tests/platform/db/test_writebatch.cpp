// A write batch that is all or nothing: an exception rolls every file it wrote back, on disk and
// in every open cursor; an ordinary batch still commits what was posted.
#include "DbTestUtil.h"

#include "platform/db/DataSource.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace tmk;
using namespace dbtest;

namespace {

// What the file holds on disk, read by a cursor of its own once every other one is closed.
QStringList AufPlatte(const QString &folder, const QString &file = QStringLiteral("boats.db"))
{
    auto t = OpenBoats(folder, "Probe", file);
    t->SetIndexName(QString());
    return Column(*t, "SSNr");
}

} // namespace

TEST(WriteBatchAllOrNothing, AnExceptionGivesEveryFileBackOnDiskAndInTheCursors)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    CreateBoats(dir.path(), "other.db");
    auto boats = OpenBoats(dir.path());
    auto view = OpenBoats(dir.path(), "View"); // a second cursor on the same file
    auto other = OpenBoats(dir.path(), "Other", "other.db");
    AddBoat(*boats, "A", "1", "vorher");
    AddBoat(*boats, "B", "1");
    AddBoat(*other, "X", "2");
    view->Refresh();
    ASSERT_TRUE(view->Locate("SSNr", "B"));
    DataSource src("src", view.get()); // a shown view hears the reset

    EXPECT_THROW(
        {
            WriteBatch alles(WriteBatch::AllOrNothing);
            AddBoat(*boats, "C", "1");
            boats->First();
            boats->Edit();
            boats->FieldByName("Name").SetAsString("nachher");
            boats->Post();
            other->First();
            other->Delete();
            AddBoat(*other, "Y", "2");
            // A record half typed when the failure comes.
            boats->Append();
            boats->FieldByName("SSNr").SetAsString("D");
            throw std::runtime_error("Abbruch");
        },
        std::runtime_error);

    EXPECT_FALSE(WriteBatch::Active());
    EXPECT_EQ(boats->State(), DataSetState::Browse) << "the pending insert is dropped";
    EXPECT_EQ(Column(*boats, "SSNr"), (QStringList{"A", "B"}));
    ASSERT_TRUE(boats->Locate("SSNr", "A"));
    EXPECT_EQ(boats->FieldByName("Name").AsString(), "vorher");
    EXPECT_EQ(view->FieldByName("SSNr").AsString(), "B") << "the view stays on its record";
    EXPECT_EQ(view->RecordCount(), 2);
    EXPECT_EQ(Column(*other, "SSNr"), QStringList{"X"});
    // Posting goes on as usual afterwards, and the key map knows the records given back.
    AddBoat(*boats, "E", "1");
    EXPECT_THROW(AddBoat(*boats, "a", "1"), EDatabaseError) << "keys compare without regard to case";
    boats->Cancel();
    boats.reset();
    view.reset();
    other.reset();
    EXPECT_EQ(AufPlatte(dir.path()), (QStringList{"A", "B", "E"}));
    EXPECT_EQ(AufPlatte(dir.path(), "other.db"), QStringList{"X"});
}

TEST(WriteBatchAllOrNothing, WithoutAnExceptionItCommitsAndAnOrdinaryBatchKeepsWhatWasPosted)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto boats = OpenBoats(dir.path());
    {
        WriteBatch alles(WriteBatch::AllOrNothing);
        AddBoat(*boats, "A", "1");
        alles.Commit();
    }
    EXPECT_THROW(
        {
            WriteBatch gewoehnlich;
            AddBoat(*boats, "B", "1");
            throw std::runtime_error("Abbruch");
        },
        std::runtime_error);
    EXPECT_EQ(Column(*boats, "SSNr"), (QStringList{"A", "B"}));
    boats.reset();
    EXPECT_EQ(AufPlatte(dir.path()), (QStringList{"A", "B"}));
}

TEST(WriteBatchAllOrNothing, AnExceptionCaughtInsideTheBatchRollsNothingBack)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto boats = OpenBoats(dir.path());
    {
        WriteBatch alles(WriteBatch::AllOrNothing);
        AddBoat(*boats, "A", "1");
        try {
            WriteBatch innen;
            AddBoat(*boats, "a", "1"); // a duplicate key: refused, caught here
        } catch (const EDatabaseError &) {
            boats->Cancel();
        }
        AddBoat(*boats, "B", "1");
    }
    boats.reset();
    EXPECT_EQ(AufPlatte(dir.path()), (QStringList{"A", "B"}));
}

// A file whose cursors all close inside a batch keeps what was posted to it.
TEST(WriteBatchAllOrNothing, AFileClosedInsideABatchCommitsAtItsClose)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    {
        WriteBatch batch;
        auto boats = OpenBoats(dir.path());
        AddBoat(*boats, "A", "1");
        boats->Close();
        EXPECT_EQ(AufPlatte(dir.path()), QStringList{"A"});
    }
    EXPECT_EQ(AufPlatte(dir.path()), QStringList{"A"});
}
