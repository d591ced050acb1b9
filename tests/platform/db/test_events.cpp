// States and events: their order, check browse mode, the silent abort, views, master-detail,
// frozen controls.
#include "DbTestUtil.h"
#include "platform/db/DataSource.h"

#include <gtest/gtest.h>

using namespace tmk;
using namespace dbtest;

namespace {

// Checks which events a table fires and in what order, and which state, record and values remain
// when a handler aborts or a move has to settle a pending edit. The fixture builds a boats file,
// adds Anna and Berta and only then hooks the handlers, so the log starts without the events of
// the set-up. Tests clear the log just before the step they check, replace single handlers to
// provoke an abort, and open further views or a linked detail table to see what was really posted
// and who hears of it.
struct EventFixture : ::testing::Test {
    tmtest::TempDir dir;
    std::unique_ptr<Table> t;
    QStringList log;
    void SetUp() override
    {
        CreateBoats(dir.path());
        t = OpenBoats(dir.path());
        AddBoat(*t, "A", "1", "Anna", 1);
        AddBoat(*t, "B", "1", "Berta", 2);
        Hook(*t);
    }
    void Hook(Table &tb)
    {
        // The inner handler outlives this call, so it takes the name by value; the pointer stays
        // good because every caller passes a string literal.
        auto rec = [this](const char *n) { return [this, n](Table &) { log << n; }; };
        tb.BeforeOpen = rec("BeforeOpen");
        tb.AfterOpen = rec("AfterOpen");
        tb.BeforeClose = rec("BeforeClose");
        tb.AfterClose = rec("AfterClose");
        tb.BeforeInsert = rec("BeforeInsert");
        tb.AfterInsert = rec("AfterInsert");
        tb.OnNewRecord = rec("OnNewRecord");
        tb.BeforeEdit = rec("BeforeEdit");
        tb.AfterEdit = rec("AfterEdit");
        tb.BeforePost = rec("BeforePost");
        tb.AfterPost = rec("AfterPost");
        tb.BeforeCancel = rec("BeforeCancel");
        tb.AfterCancel = rec("AfterCancel");
        tb.BeforeDelete = rec("BeforeDelete");
        tb.AfterDelete = rec("AfterDelete");
        tb.BeforeScroll = rec("BeforeScroll");
        tb.AfterScroll = rec("AfterScroll");
        // This handler sits on a field, not on the table. The case list closes and reopens the
        // table before it assigns, so the handler has to survive that for NameChange to be logged.
        tb.FieldByName("Name").OnChange = [this](Field &) { log << "NameChange"; };
    }
};

} // namespace

TEST_F(EventFixture, EventOrderOfEachOperation)
{
    // The cases form one chain and cannot be reordered, as each runs in the state the one before
    // it left: "edit again" is silent because the table is already in Edit, "assign" and "post"
    // need that edit, and "cancel insert" needs the append. The failed Locate asks to leave the
    // record, but never arrives at another, hence no AfterScroll.
    struct Case {
        const char *what;
        std::function<void(Table &)> op;
        QStringList events;
    } cases[] = {
        {"close", [](Table &x) { x.Close(); }, {"BeforeClose", "AfterClose"}},
        {"open", [](Table &x) { x.Open(); }, {"BeforeOpen", "AfterOpen", "AfterScroll"}},
        {"next", [](Table &x) { x.Next(); }, {"BeforeScroll", "AfterScroll"}},
        {"edit", [](Table &x) { x.Edit(); }, {"BeforeEdit", "AfterEdit"}},
        {"edit again", [](Table &x) { x.Edit(); }, {}},
        {"assign", [](Table &x) { x.FieldByName("Name").SetAsString("Bea"); }, {"NameChange"}},
        {"post", [](Table &x) { x.Post(); }, {"BeforePost", "AfterPost"}},
        {"append", [](Table &x) { x.Append(); },
         {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
        {"cancel insert", [](Table &x) { x.Cancel(); },
         {"BeforeCancel", "BeforeScroll", "AfterCancel", "AfterScroll"}},
        {"delete", [](Table &x) { x.Delete(); },
         {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
        {"locate not found", [](Table &x) { x.Locate("Name", "Zora"); }, {"BeforeScroll"}},
    };
    for (const Case &c : cases) {
        log.clear();
        c.op(*t);
        EXPECT_EQ(log, c.events) << c.what;
    }
}

TEST_F(EventFixture, MovingPostsAModifiedEditAndCancelsAnUntouchedInsert)
{
    t->First();
    t->Edit();
    t->FieldByName("Name").SetAsString("Anne");
    // Cleared after the assignment, so that the list below holds only what the move itself sets
    // off: first the whole post, then the scroll.
    log.clear();
    t->Next();
    EXPECT_EQ(log, (QStringList{"BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}));
    t->First();
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Anne");

    // OnNewRecord values alone do not make a record worth posting.
    t->OnNewRecord = [](Table &x) { x.FieldByName("Count").SetAsInteger(7); };
    t->Append();
    EXPECT_FALSE(t->Modified());
    // The insert is dropped, not posted, because Modified is false: the count stays at 2 although
    // Count was preset to 7.
    t->First();
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->State(), DataSetState::Browse);
}

TEST_F(EventFixture, SilentAbortInBeforePostKeepsTheRecordInEditWithWhatWasTyped)
{
    // Replaces the logging handler. It aborts only for "Bad", so the same handler lets the second
    // attempt through once the name is "Good".
    t->BeforePost = [](Table &x) {
        if (x.FieldByName("Name").AsString() == "Bad")
            Abort();
    };
    t->First();
    t->Edit();
    t->FieldByName("Name").SetAsString("Bad");
    EXPECT_THROW(t->Post(), EAbort);
    EXPECT_EQ(t->State(), DataSetState::Edit);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Bad");
    EXPECT_THROW(t->Next(), EAbort) << "a move asks the post first and stops with it";
    EXPECT_EQ(t->RecNo(), 1);
    t->FieldByName("Name").SetAsString("Good");
    t->Next();
    EXPECT_EQ(t->RecNo(), 2);
    // A second view shows only what was posted, so this proves that "Good" arrived and "Bad" never
    // did.
    auto other = OpenBoats(dir.path(), "Other");
    EXPECT_EQ(Column(*other, "Name"), (QStringList{"Good", "Berta"}));
}

TEST_F(EventFixture, AbortInBeforeInsertOrOnNewRecordLeavesBrowse)
{
    t->BeforeInsert = [](Table &) { Abort(); };
    EXPECT_THROW(t->Append(), EAbort);
    EXPECT_EQ(t->State(), DataSetState::Browse);
    t->BeforeInsert = nullptr;
    // OnNewRecord runs later than BeforeInsert, when the insert has already begun and has to be
    // taken back. An ordinary database error must do that just as the silent abort does.
    t->OnNewRecord = [](Table &) { throw EDatabaseError("nein"); };
    EXPECT_THROW(t->Insert(), EDatabaseError);
    EXPECT_EQ(t->State(), DataSetState::Browse);
    EXPECT_EQ(t->RecordCount(), 2);
}

TEST_F(EventFixture, CloseDiscardsAPendingEditWithoutEvents)
{
    t->First();
    t->Edit();
    t->FieldByName("Name").SetAsString("Lost");
    log.clear();
    t->Close();
    // Neither BeforePost nor BeforeCancel may appear, although an edit with a changed name is
    // pending.
    EXPECT_EQ(log, (QStringList{"BeforeClose", "AfterClose"}));
    t->Open();
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Anna");
}

TEST_F(EventFixture, EditOnAnEmptyTableAppends)
{
    t->EmptyTable();
    log.clear();
    t->Edit();
    EXPECT_EQ(t->State(), DataSetState::Insert);
    EXPECT_TRUE(log.contains("BeforeInsert"));
}

TEST_F(EventFixture, AnotherViewMayPostOtherRecordsWhileOneIsInsideBeforePost)
{
    // As result entry shifts the ranks of other boats while one row is being posted.
    auto shift = OpenBoats(dir.path(), "Shift");
    t->BeforePost = [&](Table &x) {
        shift->First();
        while (!shift->Eof()) {
            // The record being posted is passed over by its key, so only Berta is raised: 2 + 10 =
            // 12, while Anna gets the 5 typed in the outer edit.
            if (shift->FieldByName("SSNr").AsString() != x.FieldByName("SSNr").AsString()) {
                shift->Edit();
                shift->FieldByName("Count").SetAsInteger(shift->FieldByName("Count").AsInteger() + 10);
                shift->Post();
            }
            shift->Next();
        }
    };
    t->First();
    t->Edit();
    t->FieldByName("Count").SetAsInteger(5);
    t->Post();
    EXPECT_EQ(Column(*t, "Count"), (QStringList{"5", "12"}));
}

TEST_F(EventFixture, MasterDetailFollowsAndFillsTheLinkField)
{
    tmtest::TempDir d2;
    Table crew("Crew");
    crew.SetDatabaseName(d2.path());
    crew.SetTableName("crew.db");
    crew.AddFieldDef("SSNr", FieldType::String, 22);
    crew.AddFieldDef("Crew4Name", FieldType::String, 20);
    crew.CreateTable();
    // The primary index ignores case; the master's "A" has to find the detail's "a" through it.
    crew.AddIndex("", "SSNr", IndexOption::Primary | IndexOption::CaseInsensitive);
    crew.Open();
    crew.Append();
    crew.FieldByName("SSNr").SetAsString("a");
    crew.FieldByName("Crew4Name").SetAsString("Xaver");
    crew.Post();

    DataSource src("DataSrcSe", t.get());
    crew.SetMasterFields("SSNr");
    crew.SetMasterSource(&src);
    t->First();
    EXPECT_EQ(crew.RecordCount(), 1) << "SSNr links without regard to case";
    EXPECT_EQ(crew.FieldByName("Crew4Name").AsString(), "Xaver");
    t->Next();
    EXPECT_TRUE(crew.IsEmpty());
    crew.Append();
    // Appending to a linked detail takes the link value from the master's current record, here
    // Berta's "B", so the new crew belongs to her without anyone typing the key.
    EXPECT_EQ(crew.FieldByName("SSNr").AsString(), "B");
    crew.FieldByName("Crew4Name").SetAsString("Yvonne");
    crew.Post();
    // Frozen master controls do not stop the detail from following.
    t->DisableControls();
    t->First();
    EXPECT_EQ(crew.FieldByName("Crew4Name").AsString(), "Xaver");
    t->EnableControls();
    // Typing the master's link field leads the detail; typing another field leaves it where it is.
    t->Append();
    t->FieldByName("SSNr").SetAsString("A");
    EXPECT_EQ(crew.FieldByName("Crew4Name").AsString(), "Xaver");
    t->FieldByName("Count").SetAsInteger(3);
    EXPECT_EQ(crew.FieldByName("Crew4Name").AsString(), "Xaver");
    t->FieldByName("SSNr").SetAsString("b");
    EXPECT_EQ(crew.FieldByName("Crew4Name").AsString(), "Yvonne");
    t->Cancel();
    // Without a master the detail is no longer narrowed to one key and shows both crews, Xaver's
    // and Yvonne's.
    crew.SetMasterSource(nullptr);
    EXPECT_EQ(crew.RecordCount(), 2);
}

namespace {

struct RecordingLink : DataLink {
    QStringList seen;
    void DataChanged(DataEvent e, Field *, int pos, int) override
    {
        // Indexed by the number of the event, so the names have to stand in the order of
        // DataEvent. A position of 0 or more is appended: "RowIns0" is a row inserted at the top.
        static const char *names[] = {"Active", "State", "Field", "Scroll", "Changed",
                                      "RowIns", "RowRem", "RowUpd", "Update"};
        seen << QString::fromLatin1(names[int(e)]) + (pos >= 0 ? QString::number(pos) : QString());
    }
};

} // namespace

TEST_F(EventFixture, FrozenControlsHearNothingUntilReleasedThenOneChange)
{
    DataSource src("src", t.get());
    RecordingLink link;
    src.AddLink(&link);
    t->DisableControls();
    // Freezing is counted, so two calls need two releases; the first EnableControls below must
    // still let nothing through.
    t->DisableControls();
    EXPECT_EQ(t->DisableCount(), 2);
    t->First();
    t->Next();
    t->Edit();
    t->FieldByName("Count").SetAsInteger(3);
    t->Post();
    t->EnableControls();
    EXPECT_TRUE(link.seen.isEmpty()) << "still frozen once";
    EXPECT_TRUE(t->ControlsDisabled());
    t->EnableControls();
    // Two moves, an edit and a post are folded into a single Changed, so a control has to read
    // everything anew on that event.
    EXPECT_EQ(link.seen, QStringList{"Changed"});
    link.seen.clear();
    t->First();
    EXPECT_EQ(link.seen, QStringList{"Scroll"});
    link.seen.clear();
    // The key "0" sorts before "A" and "B", so the new row comes in at position 0.
    AddBoat(*t, "0", "1");
    EXPECT_TRUE(link.seen.contains("RowIns0")) << link.seen.join(',').toStdString();
    // The link is declared after the source and so is destroyed first; it is taken off while both
    // still live.
    src.RemoveLink(&link);
}
