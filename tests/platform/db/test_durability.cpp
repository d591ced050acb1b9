// What Post returned survives a kill of the process, with and without a write batch.
#include "DbTestUtil.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace tmk;
using namespace dbtest;

// Two tests ask what is on disk after a post. The first starts a separate poster process that ends
// in a crash, then counts its records through a newly opened table; the second nests two write
// batches in this process and reopens the table after both have ended.
TEST(Durability, PostedRecordsSurviveAKill)
{
    for (int batch : {0, 1}) {
        tmtest::TempDir dir;
        CreateBoats(dir.path());
        QProcess p;
        p.start(TM_KILLPOSTER, {dir.path(), "boats.db", "25", QString::number(batch)});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << "the poster must die, not exit";
        EXPECT_EQ(p.readAllStandardOutput(), "posted\n");
        auto t = OpenBoats(dir.path());
        EXPECT_EQ(t->RecordCount(), 25) << "batch " << batch;
        t->Last();
        EXPECT_EQ(t->FieldByName("Name").AsString(), "last") << "batch " << batch;
    }
}

TEST(Durability, ABatchGroupsPostsAndCommitsAtItsEnd)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto t = OpenBoats(dir.path());
    {
        WriteBatch outer;
        {
            WriteBatch inner;
            AddBoat(*t, "A", "1");
        }
        // The inner batch has ended here, but the outer one still holds, so Active stays true
        // until the outermost scope closes.
        EXPECT_TRUE(WriteBatch::Active());
        AddBoat(*t, "B", "1");
    }
    EXPECT_FALSE(WriteBatch::Active());
    t->Close();
    t->Open();
    EXPECT_EQ(t->RecordCount(), 2);
}
