// The data module: the six tables of a new group, their indexes, the field rules, the creators'
// failure road and the views.
#include "platform/ui/UiTestSupport.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

using namespace tmk;

namespace {

// The code under test reads its paths and the data module from globals, so SetUp rebuilds them for
// each test: globals reset first, then the program folder, which must be set before
// DataModuleCreate because that call checks it, then the file names. TearDown deletes the module
// and nulls the pointer before the dialog fixture goes down.
class DataModTest : public tmtest::DialogsTest {
protected:
    tmtest::TempDir dir;
    void SetUp() override
    {
        DialogsTest::SetUp();
        GlobalsInitialisieren();
        ProgrammOrdner = dir.path() + "/";
        DataModule2 = new TDataModule2;
        DataModule2->DataModuleCreate();
        SetNames(dir.path() + "/Unbenannt");
    }
    void TearDown() override
    {
        delete DataModule2;
        DataModule2 = nullptr;
        DialogsTest::TearDown();
    }
    // Sets the file names by appending one letter to the base: ".../Unbenannt" gives
    // ".../UnbenanntS.db" for the sailors. DateiName and RegattaDatei hold the same path. A test
    // that wants a different path for one table overwrites that global before CreateAll.
    static void SetNames(const QString &basis)
    {
        DateiBasis = basis;
        DateiName = basis + "R.db";
        RegattaDatei = basis + "R.db";
        KlassenDatei = basis + "K.db";
        SeglerDatei = basis + "S.db";
        ErgebDatei = basis + "E.db";
        WfDatei = basis + "W.db";
        CrewDatei = basis + "C.db";
    }
    static void CreateAll()
    {
        RegattaTabelleAnlegen();
        KlassenTabelleAnlegen();
        SeglerTabelleAnlegen();
        ErgebTabelleAnlegen();
        WfTabelleAnlegen();
        CrewTabelleAnlegen();
    }
};

// Keeps the order of the definitions, so a slice of the result can be compared by position.
QStringList Names(const FieldDefs &defs)
{
    QStringList out;
    for (const FieldDef &d : defs)
        out << d.Name;
    return out;
}

} // namespace

TEST_F(DataModTest, ANewGroupHasSixTablesWithExactSchemas)
{
    CreateAll();
    EXPECT_EQ(FehlerDatei, "");
    TDataModule2 &dm = *DataModule2;
    struct Case {
        Table *t;
        int fields;
        const char *first, *last;
    } cases[] = {{&dm.Regatta, 57, "RegName", "RegBemerk"}, {&dm.Klassen, 29, "KlNr", "KlHinweis"},
                 {&dm.Segler, 74, "SSNr", "ResS"},          {&dm.Ergeb, 21, "SSNr", "ResA5"},
                 {&dm.Wf, 26, "KlWf", "WfBemerkung"},       {&dm.Crew, 19, "SSNr", "Crew6DSV"}};
    // The field count is asserted, not just expected, because front() and back() on an empty list
    // would be undefined.
    for (const Case &c : cases) {
        FieldDefs defs = c.t->ReadFieldDefs();
        ASSERT_EQ(int(defs.size()), c.fields) << c.t->Name().toStdString();
        EXPECT_EQ(defs.front().Name, c.first);
        EXPECT_EQ(defs.back().Name, c.last);
        EXPECT_TRUE(c.t->Active()) << c.t->Name().toStdString();
    }
    // Spot checks in the middle of the long tables: order, types and sizes.
    FieldDefs s = dm.Segler.ReadFieldDefs();
    // Positions count from 0, so mid(11, 6) covers fields 11 to 16. An inserted or moved field
    // shifts every index used below.
    EXPECT_EQ(Names(s).mid(11, 6), (QStringList{"VschName", "VschVName", "VschJG", "VschJGL", "VschClub", "VschDSV"}));
    EXPECT_EQ(s[47].Name, "Count");
    EXPECT_EQ(s[47].Type, FieldType::Smallint);
    EXPECT_EQ(s[62].Name, "Sort");
    EXPECT_EQ(s[62].Size, 20);
    EXPECT_EQ(s[27].Name, "ILC");
    EXPECT_EQ(s[27].Type, FieldType::Float);
    EXPECT_EQ(s[72].Name, "BugNr");
    EXPECT_EQ(s[72].Size, 12);
    FieldDefs k = dm.Klassen.ReadFieldDefs();
    EXPECT_EQ(k[23].Name, "MO-F");
    EXPECT_EQ(k[15].Size, 120);
    FieldDefs e = dm.Ergeb.ReadFieldDefs();
    EXPECT_EQ(e[13].Name, "WfPkt");
    EXPECT_EQ(e[13].Size, 9);
    FieldDefs r = dm.Regatta.ReadFieldDefs();
    EXPECT_EQ(r[20].Name, "TopMargin");
    EXPECT_EQ(r[20].Type, FieldType::Float);
    EXPECT_EQ(r[53].Name, "MOF_Parameter");
    EXPECT_EQ(r[53].Size, 20);
    for (const FieldDef &d : dm.Wf.ReadFieldDefs())
        EXPECT_EQ(d.Type, FieldType::String) << d.Name.toStdString();
    // Every view of a file is open on it.
    for (Table *t : dm.SeglerViews())
        EXPECT_EQ(t->FilePath(), dm.Segler.FilePath()) << t->Name().toStdString();
    // Klass comes up open with the new group while KlassDr stays closed until something else opens
    // it.
    EXPECT_TRUE(dm.Klass.Active());
    EXPECT_FALSE(dm.KlassDr.Active());
    // The lists' view of the results is open in a new group as in an opened one.
    EXPECT_TRUE(dm.ErgDr.Active());
}

TEST_F(DataModTest, IndexesAreAddedOnceAndDroppedFromEveryView)
{
    CreateAll();
    TDataModule2 &dm = *DataModule2;
    EXPECT_EQ(dm.Segler.GetIndexNames(), (QStringList{"PKl", "YACHTNAME", "BugNr", "COUNT", "GESEGRG", "SORT"}));
    EXPECT_EQ(dm.Ergeb.GetIndexNames(), QStringList{"Wf"});
    // The creators are called a second time here with the group's tables closed.
    for (Table *t : dm.GroupTables())
        t->Close();
    SeglerIndizesAnlegen();
    ErgebIndizesAnlegen();
    KlassenIndexAnlegen();
    // Seven definitions against the six names above: the primary index counts as a definition but
    // is not among the names.
    EXPECT_EQ(dm.Segler.GetIndexDefs().size(), 7u) << "a second call adds nothing";
    EXPECT_EQ(dm.Klassen.GetIndexDefs().size(), 1u);

    for (Table *t : dm.SeglerViews())
        t->Open();
    // Two views each select an index that is about to disappear. The second name is spelled
    // differently from the stored YACHTNAME, so the lookup must ignore case.
    dm.Seg.SetIndexName("PKl");
    dm.SegDr.SetIndexName("YachtName");
    for (Table *t : dm.SeglerViews())
        t->Close();
    // Besides removing the indexes, this must clear the selection in every view. Otherwise a view
    // would go on naming an index that is gone.
    SeglerIndexLoeschen();
    for (Table *t : dm.SeglerViews())
        EXPECT_EQ(t->IndexName(), "") << t->Name().toStdString();
    EXPECT_TRUE(dm.Segler.GetIndexDefs().empty());
    SeglerIndexLoeschen(); // without a primary index: nothing changes, nothing raised
    RegattaIndexLoeschen();
    EXPECT_TRUE(dm.Regatta.GetIndexDefs().empty());
}

TEST_F(DataModTest, SailorKeysAreUniqueWithoutRegardToCase)
{
    CreateAll();
    Table &s = DataModule2->Segler;
    s.Append();
    s.FieldByName("SSNr").SetAsString("00     GER1GER&&&0100");
    s.Post();
    s.Append();
    s.FieldByName("SSNr").SetAsString("00     ger1GER&&&0100");
    // The two keys differ only in GER and ger. The duplicate is refused at Post, not when the
    // field is set, so the rejected record is still pending and has to be cancelled.
    EXPECT_THROW(s.Post(), EDatabaseError);
    s.Cancel();
}

TEST_F(DataModTest, FieldRulesRefuseBeforeAnyEvent)
{
    CreateAll();
    TDataModule2 &dm = *DataModule2;
    int events = 0;
    // Both handlers only count. The count must still be 0 after two refused values, which shows
    // that the range check runs before OnChange.
    dm.Klassen.BeforePost = [&](Table &) { ++events; };
    dm.Klassen.DefineField("Q_Fakt").OnChange = [&](Field &) { ++events; };
    dm.Klassen.Append();
    dm.Klassen.FieldByName("KlNr").SetAsInteger(1);
    // Values just outside each end, 2.01 and 0.99, are refused, while 1.2 is accepted and shown
    // with two decimals and a comma.
    EXPECT_THROW(dm.Klassen.FieldByName("Q_Fakt").SetAsFloat(2.01), EDatabaseError);
    EXPECT_THROW(dm.Klassen.FieldByName("Q_Fakt").SetAsFloat(0.99), EDatabaseError);
    EXPECT_EQ(events, 0);
    dm.Klassen.FieldByName("Q_Fakt").SetAsFloat(1.2);
    EXPECT_EQ(dm.Klassen.FieldByName("Q_Fakt").DisplayText(), "1,20");
    dm.Klassen.Cancel();
    dm.Klassen.DefineField("Q_Fakt").OnChange = nullptr;

    dm.Segler.Append();
    dm.Segler.FieldByName("SSNr").SetAsString("X");
    // 10 and 0 are refused and 9 is accepted. A refused value leaves the record in edit, so the
    // next assignment works on the same record.
    EXPECT_THROW(dm.Segler.FieldByName("AnzZFP").SetAsInteger(10), EDatabaseError);
    EXPECT_THROW(dm.Segler.FieldByName("AnzZFP").SetAsInteger(0), EDatabaseError);
    dm.Segler.FieldByName("AnzZFP").SetAsInteger(9);
    dm.Segler.FieldByName("StGeld").SetAsFloat(5);
    EXPECT_EQ(dm.Segler.FieldByName("StGeld").DisplayText(), "5,00");
    EXPECT_THROW(dm.Segler.FieldByName("StGeld").SetAsFloat(1000), EDatabaseError);
    EXPECT_THROW(dm.Segler.FieldByName("ILC").SetAsFloat(2.1), EDatabaseError);
    dm.Segler.FieldByName("GPH").SetAsFloat(80);
    // The display pads to three digits before the comma, so 80 reads 080,0.
    EXPECT_EQ(dm.Segler.FieldByName("GPH").DisplayText(), "080,0");
    dm.Segler.Cancel();
    dm.Regatta.Append();
    EXPECT_THROW(dm.Regatta.FieldByName("TopMargin").SetAsFloat(61), EDatabaseError);
    dm.Regatta.Cancel();
    EXPECT_EQ(dm.Seg.FieldByName("GestopZt").EditMask, "99:99:99;1;_");
    // SNr is read-only in the SegZE view. The rule is set on the view's field, so each view can
    // carry its own.
    EXPECT_TRUE(dm.SegZE.FieldByName("SNr").ReadOnly);
}

TEST_F(DataModTest, ACreatorThatFailsLeavesItsFileNameAndTheOthersStillRun)
{
    // The sailors file goes to a folder that does not exist.
    SeglerDatei = dir.path() + "/nicht/da/UnbenanntS.db";
    // The sailors table is created third, so the results, races and crew creators run after the
    // failure. FehlerDatei keeps the path of the failed file even though they succeed.
    CreateAll();
    EXPECT_EQ(FehlerDatei, SeglerDatei);
    EXPECT_FALSE(DataModule2->Segler.Active());
    EXPECT_TRUE(DataModule2->Ergeb.Active()) << "the later creators ran";
    EXPECT_TRUE(DataModule2->Crew.Active());
}

TEST_F(DataModTest, CrewFollowsTheSailorAsDetail)
{
    CreateAll();
    TDataModule2 &dm = *DataModule2;
    for (const char *k : {"A", "B"}) {
        // The crew record never gets its SSNr from the test. It takes the key from the current
        // sailor, so the sailor must be posted before Crew.Append.
        dm.Segler.Append();
        dm.Segler.FieldByName("SSNr").SetAsString(k);
        dm.Segler.Post();
        dm.Crew.Append();
        dm.Crew.FieldByName("Crew4Name").SetAsString(QString("Crew ") + k);
        dm.Crew.Post();
    }
    // Moving the sailor cursor is enough to move the crew to the matching record: First shows Crew
    // A, Next shows Crew B, with no search in the crew table.
    dm.Segler.First();
    EXPECT_EQ(dm.Crew.FieldByName("SSNr").AsString(), "A");
    EXPECT_EQ(dm.Crew.FieldByName("Crew4Name").AsString(), "Crew A");
    dm.Segler.Next();
    EXPECT_EQ(dm.Crew.FieldByName("Crew4Name").AsString(), "Crew B");
}

// Runs without the fixture, because the fixture's SetUp would already create a module with a valid
// folder. It therefore installs the scripted dialogs itself and must remove them at the end.
TEST(DataModCreate, AnInvalidProgramFolderIsReported)
{
    auto &dlg = ScriptedDialogs::Install();
    GlobalsInitialisieren();
    ProgrammOrdner = "/gibt/es/nicht/";
    TDataModule2 dm;
    dlg.ExpectBox("Ein ungültiges Verzeichnis  /gibt/es/nicht/\n  wurde als Database-Name zugeordnet!");
    dm.DataModuleCreate();
    // Nothing left in the queue means the expected box was shown, and an empty failure list means
    // no other dialog turned up.
    EXPECT_EQ(dlg.Queued(), 0);
    EXPECT_TRUE(dlg.Failures().isEmpty());
    SetDialogs(nullptr);
}
