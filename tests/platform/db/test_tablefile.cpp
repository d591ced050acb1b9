// Table files: definitions kept as created, byte copies, indexes, no side files after close.
#include "DbTestUtil.h"
#include "platform/db/Table.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tmk;
using namespace dbtest;

TEST(TableFile, FieldDefinitionsComeBackInOrder)
{
    tmtest::TempDir dir;
    Table t("Segler");
    t.SetDatabaseName(dir.path());
    t.SetTableName("UnbenanntS.db");
    FieldDefs &defs = t.FieldDefsList();
    defs.clear();
    for (int i = 1; i <= 74; ++i) {
        FieldType type = i % 5 == 0 ? FieldType::Smallint
                       : i % 7 == 0 ? FieldType::Float
                       : i % 11 == 0 ? FieldType::Boolean
                                     : FieldType::String;
        defs.push_back({QStringLiteral("F%1").arg(i), type, type == FieldType::String ? i : 0});
    }
    defs[47].Name = "Count"; // names that are words elsewhere work as field names
    defs[62].Name = "Sort";
    t.CreateTable();

    FieldDefs back = t.ReadFieldDefs();
    ASSERT_EQ(back.size(), 74u);
    for (size_t i = 0; i < 74; ++i) {
        EXPECT_EQ(back[i].Name, defs[i].Name) << i;
        EXPECT_EQ(back[i].Type, defs[i].Type) << i;
        EXPECT_EQ(back[i].Size, defs[i].Size) << i;
    }
    t.Open();
    EXPECT_EQ(t.FieldCount(), 74);
    EXPECT_EQ(t.Fields()[47]->FieldName(), "Count");
    t.Close();
}

TEST(TableFile, ClosedFileIsSelfContainedAndCopiesByteForByte)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    {
        auto t = OpenBoats(dir.path());
        AddBoat(*t, "00      GER 1", "3", "Anna");
        AddBoat(*t, "00      GER 2", "13", "Berta");
        t->Close();
    }
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList{"boats.db"}) << "no journal or other side file after close";

    ASSERT_TRUE(QFile::copy(dir.file("boats.db"), dir.file("copy.S47")));
    EXPECT_EQ(tmtest::ReadAll(dir.file("boats.db")), tmtest::ReadAll(dir.file("copy.S47")));
    auto c = OpenBoats(dir.path(), "Copy", "copy.S47");
    EXPECT_EQ(Column(*c, "Name"), (QStringList{"Anna", "Berta"}));
    EXPECT_EQ(c->GetIndexNames(), (QStringList{"PKl", "COUNT"}));
}

TEST(TableFile, CreatingReplacesAnOldFileButNotAnOpenOne)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto t = OpenBoats(dir.path());
    AddBoat(*t, "A", "1");
    EXPECT_THROW(CreateBoats(dir.path()), EDatabaseError);
    t->Close();
    CreateBoats(dir.path());
    t->Open();
    EXPECT_TRUE(t->IsEmpty());
}

TEST(TableFile, IndexesAreListedAddedOnceAndDropped)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    Table t("Boats");
    t.SetDatabaseName(dir.path());
    t.SetTableName("boats.db");

    IndexDefs defs = t.GetIndexDefs();
    ASSERT_EQ(defs.size(), 3u);
    EXPECT_TRUE(defs[0].IsPrimary());
    EXPECT_EQ(defs[0].Name, "");
    EXPECT_EQ(defs[0].Fields, "SSNr");
    EXPECT_THROW(t.AddIndex("PKl", "PKl", {}), EDatabaseError) << "an index of that name exists";

    t.DeleteIndex("");
    EXPECT_EQ(t.GetIndexDefs().size(), 2u);
    EXPECT_THROW(t.DeleteIndex(""), EDatabaseError) << "no primary index left to drop";
    t.Open();
    AddBoat(t, "X", "1");
    AddBoat(t, "X", "2"); // without a primary index duplicates are allowed
    EXPECT_EQ(t.RecordCount(), 2);
    t.Close();
    EXPECT_THROW(t.AddIndex("", "SSNr", IndexOption::Primary), EDatabaseError)
        << "a primary index over duplicate keys is refused";
    EXPECT_EQ(t.GetIndexDefs().size(), 2u);
}

TEST(TableFile, AFileThatIsNoTableIsRefused)
{
    tmtest::TempDir dir;
    tmtest::WriteAll(dir.file("junk.db"), "this is not a table file at all, just text");
    Table t("Junk");
    t.SetDatabaseName(dir.path());
    t.SetTableName("junk.db");
    EXPECT_THROW(t.Open(), EDatabaseError);
    EXPECT_FALSE(t.Active());
    EXPECT_THROW(t.ReadFieldDefs(), EDatabaseError);
    t.SetTableName("missing.db");
    EXPECT_THROW(t.Open(), EDatabaseError);
}

TEST(TableFile, FullPathAsTableNameOverridesTheFolder)
{
    tmtest::TempDir dir, other;
    CreateBoats(other.path(), "clubs.db");
    Table t("Clubs");
    t.SetDatabaseName(dir.path());
    t.SetTableName(other.file("clubs.db"));
    EXPECT_EQ(t.FilePath(), other.file("clubs.db"));
    t.Open();
    EXPECT_TRUE(t.Active());
}

TEST(TableFile, EmptyTableRemovesEveryRecordForAllViews)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto a = OpenBoats(dir.path(), "A");
    auto b = OpenBoats(dir.path(), "B");
    AddBoat(*a, "1", "1");
    AddBoat(*a, "2", "1");
    EXPECT_EQ(b->RecordCount(), 2);
    b->EmptyTable();
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_TRUE(a->Eof());
    a->Close();
    b->Close();
    a->Open();
    EXPECT_TRUE(a->IsEmpty());
}
