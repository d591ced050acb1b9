// Several cursors on one file following each other's posts: no record lost, doubled or
// misplaced, no edit carried to another record, no freed record kept anywhere.
#include "DbTestUtil.h"
#include "platform/db/DataSource.h"

#include <gtest/gtest.h>

#include <array>

using namespace tmk;
using namespace dbtest;

namespace {

// A table of K (primary key), N and G, all whole numbers; "the detail" is a view linked to
// "the master" by G.
struct ViewsFixture : ::testing::Test {
    tmtest::TempDir dir;
    std::unique_ptr<Table> master, detail;
    std::unique_ptr<DataSource> masterSource;

    void SetUp() override { MakeFile(); }
    // The file anew, without records (a case of a table runs on a file of its own).
    void MakeFile()
    {
        Table t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("kng.db");
        t.AddFieldDef("K", FieldType::Integer);
        t.AddFieldDef("N", FieldType::Integer);
        t.AddFieldDef("G", FieldType::Integer);
        t.CreateTable();
        t.AddIndex("", "K", IndexOption::Primary);
    }
    std::unique_ptr<Table> View(const QString &name, const QString &filter = {})
    {
        auto v = std::make_unique<Table>(name);
        v->SetDatabaseName(dir.path());
        v->SetTableName("kng.db");
        if (!filter.isEmpty()) {
            v->SetFilter(filter);
            v->SetFiltered(true);
        }
        v->Open();
        return v;
    }
    // Records of K, N and G; {} leaves a field empty.
    void Add(std::initializer_list<std::array<QVariant, 3>> records)
    {
        auto w = View("Writer");
        for (const auto &r : records) {
            w->Append();
            int i = 0;
            for (const char *f : {"K", "N", "G"})
                w->FieldByName(f).SetValue(r[size_t(i++)]);
            w->Post();
        }
    }
    void OpenMasterAndDetail(const QString &masterFilter = {}, const QString &detailFilter = {})
    {
        master = View("Master", masterFilter);
        masterSource = std::make_unique<DataSource>("MasterSource", master.get());
        detail = View("Detail", detailFilter);
        detail->SetMasterFields("G");
        detail->SetMasterSource(masterSource.get());
    }
    void TearDown() override
    {
        if (detail)
            detail->SetMasterSource(nullptr);
    }
    // "K/N/G" of every record the view shows, in its order ("" for an empty field).
    static QStringList Rows(Table &t)
    {
        QStringList out;
        for (int i = 0; i < t.VisibleCount(); ++i) {
            const Record *r = t.VisibleRecord(i);
            QStringList v;
            for (int f = 0; f < 3; ++f)
                v << t.StoredValue(r, f).toString();
            out << v.join('/');
        }
        return out;
    }
    // The records on disk, read by a view opened after every other has closed.
    QStringList OnDisk()
    {
        for (Table *t : {master.get(), detail.get()})
            if (t)
                t->Close();
        return Rows(*View("Disk"));
    }
    static int Current(Table &t) { return t.FieldByName("K").AsInteger(); }
};

// What a view's data sources hear, in words.
struct Heard : DataLink {
    QStringList seen;
    void DataChanged(DataEvent e, Field *, int, int) override
    {
        static const char *names[] = {"Active", "State", "Field", "Scroll", "Changed",
                                      "RowIns", "RowRem", "RowUpd", "Update"};
        seen << QString::fromLatin1(names[int(e)]);
    }
};

} // namespace

// Deleting the master's current record moves the master, and the detail follows while the
// delete is told: no order the views share may keep the record that is being deleted.
TEST_F(ViewsFixture, ADeleteToldToADetailLeavesNoFreedRecordInASharedOrder)
{
    Add({{1, {}, 1}, {2, {}, 2}});
    OpenMasterAndDetail();
    ASSERT_EQ(Current(*master), 1);
    master->Delete();
    EXPECT_EQ(Current(*master), 2);
    EXPECT_EQ(Rows(*detail), QStringList{"2//2"});
    auto fresh = View("Fresh");
    ASSERT_EQ(fresh->RecordCount(), 1) << "a new view in the primary order shows a deleted record";
    EXPECT_EQ(Rows(*fresh), QStringList{"2//2"});
    EXPECT_EQ(OnDisk(), QStringList{"2//2"});
}

// A detail's post makes its master move while it is told; the move must not post the detail a
// second time, onto whatever record is current by then (or, with none, through a null record).
TEST_F(ViewsFixture, ADetailsPostThatMovesItsMasterIsWrittenOnce)
{
    struct Case {
        const char *what;
        std::initializer_list<std::array<QVariant, 3>> records;
        QStringList onDisk;
    } cases[] = {
        {"a neighbour in the detail", {{1, 1, 1}, {2, 1, 1}, {4, 0, 2}}, {"1/5/1", "2/1/1", "4/0/2"}},
        {"no neighbour", {{1, 1, 1}, {4, 0, 2}}, {"1/5/1", "4/0/2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MakeFile();
        Add(c.records);
        OpenMasterAndDetail("N < 3 and K <> 2", "N < 3");
        ASSERT_EQ(Current(*detail), 1);
        detail->Edit();
        detail->FieldByName("N").SetAsInteger(5);
        detail->Post();
        EXPECT_EQ(detail->State(), DataSetState::Browse);
        // #1 left the master's view: the master stands on K 4, the detail shows its group.
        EXPECT_EQ(Current(*master), 4);
        EXPECT_EQ(Rows(*detail), QStringList{"4/0/2"});
        EXPECT_EQ(Current(*detail), 4);
        EXPECT_EQ(OnDisk(), c.onDisk);
        detail->SetMasterSource(nullptr);
        detail.reset();
        masterSource.reset();
        master.reset();
    }
}

TEST_F(ViewsFixture, ADetailsInsertThatGivesItsMasterARecordIsWrittenOnce)
{
    OpenMasterAndDetail();
    detail->Append();
    detail->FieldByName("K").SetAsInteger(5);
    detail->FieldByName("G").SetAsInteger(1);
    EXPECT_NO_THROW(detail->Post());
    EXPECT_EQ(detail->State(), DataSetState::Browse);
    EXPECT_EQ(Rows(*master), QStringList{"5//1"});
    EXPECT_EQ(Rows(*detail), QStringList{"5//1"});
    EXPECT_EQ(Current(*detail), 5);
    EXPECT_EQ(OnDisk(), QStringList{"5//1"});
}

// An update that brings the first row into a view places its current record there, as an
// insert does.
TEST_F(ViewsFixture, AnUpdateThatFillsAnEmptyViewMakesItsRecordCurrent)
{
    Add({{1, 1, {}}, {2, 2, {}}});
    auto a = View("A");
    auto b = View("B", "N >= 3");
    ASSERT_TRUE(b->IsEmpty());
    a->Edit();
    a->FieldByName("N").SetAsInteger(5);
    a->Post();
    ASSERT_EQ(b->RecordCount(), 1);
    ASSERT_EQ(b->GetBookmark(), 1) << "rows but no current record";
    EXPECT_EQ(Current(*b), 1);
    b->Edit();
    b->FieldByName("G").SetAsInteger(9);
    b->Post();
    b.reset();
    a.reset();
    EXPECT_EQ(OnDisk(), (QStringList{"1/5/9", "2/2/"}));
}

// The master's new record has no group: the detail shows it once, whether it was rebuilt
// while the insert was told or hears of it afterwards.
TEST_F(ViewsFixture, AMastersInsertThatMovesTheDetailIsShownOnce)
{
    Add({{1, {}, 1}});
    OpenMasterAndDetail();
    ASSERT_EQ(Rows(*detail), QStringList{"1//1"});
    master->Append();
    master->FieldByName("K").SetAsInteger(2);
    master->Post();
    EXPECT_EQ(Current(*master), 2);
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(Rows(*detail), QStringList{"2//"});
    EXPECT_EQ(Current(*detail), 2);
}

// Another cursor's update takes the record a view edits out of that view: the edit ends as a
// delete of the record would end it, and nothing of it reaches another record (or, with none,
// goes through a null record).
TEST_F(ViewsFixture, AnUpdateThatTakesAnEditedRecordOutOfItsViewEndsTheEdit)
{
    struct Case {
        const char *what;
        std::initializer_list<std::array<QVariant, 3>> records;
        int currentAfter; // K
        QStringList onDisk;
    } cases[] = {
        {"a neighbour in the view", {{1, 1, {}}, {2, 1, {}}}, 2, {"1/5/", "2/1/"}},
        {"no neighbour", {{1, 1, {}}}, 0, {"1/5/"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MakeFile();
        Add(c.records);
        auto a = View("A");
        auto b = View("B", "N < 3");
        DataSource bSource("BSource", b.get());
        Heard heard;
        bSource.AddLink(&heard);
        b->Edit();
        b->FieldByName("G").SetAsInteger(7);
        heard.seen.clear();
        a->Edit();
        a->FieldByName("N").SetAsInteger(5);
        a->Post();
        EXPECT_EQ(b->State(), DataSetState::Browse);
        EXPECT_EQ(Current(*b), c.currentAfter);
        EXPECT_EQ(b->FieldByName("G").AsInteger(), 0) << "the pending value moved to another record";
        EXPECT_TRUE(heard.seen.contains("State") && heard.seen.contains("Scroll")) << heard.seen.join(',').toStdString();
        EXPECT_NO_THROW(b->Post()); // nothing pending
        bSource.RemoveLink(&heard);
        b.reset();
        a.reset();
        EXPECT_EQ(OnDisk(), c.onDisk);
    }

    // The same notice as a delete of the edited record gives.
    auto c = View("C");
    auto d = View("D");
    DataSource dSource("DSource", d.get());
    Heard byDelete;
    dSource.AddLink(&byDelete);
    d->Edit();
    d->FieldByName("G").SetAsInteger(7);
    byDelete.seen.clear();
    c->Delete();
    EXPECT_EQ(d->State(), DataSetState::Browse);
    EXPECT_TRUE(byDelete.seen.contains("State") && byDelete.seen.contains("Scroll"));
    dSource.RemoveLink(&byDelete);
}
