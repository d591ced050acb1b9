// Table files: definitions kept as created, byte copies, indexes, no side files after close.
#include "DbTestUtil.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/db/TableWalk.h"
#include "platform/text/CodePage.h"
#include "platform/text/SystemFehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace tmk;
using namespace dbtest;

// Builds 74 definitions of mixed type, creates the file and reads them back twice: from the closed
// file and as the fields of an opened table. Name, type, size and position must all survive.
TEST(TableFile, FieldDefinitionsComeBackInOrder)
{
    tmtest::TempDir dir;
    Table t("Segler");
    t.SetDatabaseName(dir.path());
    t.SetTableName("UnbenanntS.db");
    // A reference to the table's own list, so what is pushed here is what CreateTable uses, and
    // the comparison further down still reads the same list.
    FieldDefs &defs = t.FieldDefsList();
    defs.clear();
    for (int i = 1; i <= 74; ++i) {
        // The order of the tests decides where divisors meet: i = 35 is divisible by 5 and 7 and
        // becomes Smallint, i = 33 fails the first two and becomes Boolean. i = 1 matches none and
        // becomes a String.
        FieldType type = i % 5 == 0 ? FieldType::Smallint
                       : i % 7 == 0 ? FieldType::Float
                       : i % 11 == 0 ? FieldType::Boolean
                                     : FieldType::String;
        // Each String gets its own number as its size, F1 one and F74 none because 74 is a String
        // of size 74; a swapped or shifted definition therefore shows up in the size. The other
        // types carry size 0.
        defs.push_back({QStringLiteral("F%1").arg(i), type, type == FieldType::String ? i : 0});
    }
    // Index 47 is i = 48, a String of size 48; index 62 is i = 63, a Float since 63 divides by 7.
    // Both renames come before CreateTable, so the file never knew them as F48 and F63.
    defs[47].Name = "Count"; // names that are words elsewhere work as field names
    defs[62].Name = "Sort";
    t.CreateTable();

    FieldDefs back = t.ReadFieldDefs();
    // Stops the test on a wrong count, because the loop below indexes back up to 73.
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

// Writes two records, closes, and then treats the table as an ordinary file: nothing may lie
// beside it, and a plain copy must open with its records and indexes.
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

    // The copy gets another name and extension on purpose: the engine has to accept it by its
    // content.
    ASSERT_TRUE(QFile::copy(dir.file("boats.db"), dir.file("copy.S47")));
    EXPECT_EQ(tmtest::ReadAll(dir.file("boats.db")), tmtest::ReadAll(dir.file("copy.S47")));
    auto c = OpenBoats(dir.path(), "Copy", "copy.S47");
    EXPECT_EQ(Column(*c, "Name"), (QStringList{"Anna", "Berta"}));
    // The primary index is missing from this list because its name is empty; GetIndexDefs would
    // count it as a third.
    EXPECT_EQ(c->GetIndexNames(), (QStringList{"PKl", "COUNT"}));
}

// CreateBoats runs three times on the same path: on an empty folder, against an open table, where
// it must throw, and after the close, where the record "A" must be gone.
TEST(TableFile, CreatingReplacesAnOldFileButNotAnOpenOne)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto t = OpenBoats(dir.path());
    AddBoat(*t, "A", "1");
    EXPECT_THROW(CreateBoats(dir.path()), EDatabaseError);
    t->Close();
    CreateBoats(dir.path());
    // The same Table object is opened again and must show the new file, not the rows it held
    // before.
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
    // The primary index plus PKl and COUNT. The primary comes first, and its empty name is also
    // what DeleteIndex and AddIndex use to address it.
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
    // The refused AddIndex must leave no half-made definition behind: PKl and COUNT are still the
    // whole list.
    EXPECT_EQ(t.GetIndexDefs().size(), 2u);
}

// Both a file with foreign content and a missing one must end in EDatabaseError, with the table
// left closed.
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
    // The same object takes a new table name after its failed Open, which works because that
    // failure left it inactive.
    t.SetTableName("missing.db");
    EXPECT_THROW(t.Open(), EDatabaseError);
}

TEST(TableFile, FullPathAsTableNameOverridesTheFolder)
{
    tmtest::TempDir dir, other;
    // The table is made in the second folder while the first stays empty, so the Open below can
    // succeed only if the full path wins over the database name.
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
    // b was opened before the inserts and is not refreshed, so the count shows that a's posts
    // reach it directly.
    EXPECT_EQ(b->RecordCount(), 2);
    b->EmptyTable();
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_TRUE(a->Eof());
    // Both cursors close before a opens again, so the last check is about what the file holds and
    // not about rows a view still had.
    a->Close();
    b->Close();
    a->Open();
    EXPECT_TRUE(a->IsEmpty());
}

// Loading shares a text with the record above it when the column holds the same text there;
// each record must still read and change its own value.
TEST(TableFile, EqualTextsInAColumnLoadAndChangeEachOnItsOwn)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    {
        auto t = OpenBoats(dir.path());
        AddBoat(*t, "1", "1", "Same");
        AddBoat(*t, "2", "1", "Same");
        AddBoat(*t, "3", "1");        // no name: null between equal texts
        AddBoat(*t, "4", "1", "Same");
        AddBoat(*t, "5", "2", "Samé"); // the same bytes up to the last one
        AddBoat(*t, "6", "2", "Same");
    }
    // The first table is gone by now, so this one loads its rows from the file; that is the moment
    // at which equal texts get shared.
    auto t = OpenBoats(dir.path());
    EXPECT_EQ(Column(*t, "Name"), QStringList({"Same", "Same", "", "Same", "Samé", "Same"}));
    ASSERT_TRUE(t->FindKey({"3"}));
    // Column shows a null as an empty text, so the list above cannot tell the two apart; IsNull
    // can.
    EXPECT_TRUE(t->FieldByName("Name").IsNull());
    // Record 2 holds the same text as record 1 above it. Changing it must give it a text of its
    // own and leave 1, 4 and 6 at "Same".
    ASSERT_TRUE(t->FindKey({"2"}));
    t->Edit();
    t->FieldByName("Name").SetAsString("Other");
    t->Post();
    EXPECT_EQ(Column(*t, "Name"), QStringList({"Same", "Other", "", "Same", "Samé", "Same"}));
    EXPECT_EQ(Column(*t, "PKl"), QStringList({"1", "1", "1", "1", "2", "2"}));
    // A second load has to cope with the new neighbours: "Other" now stands between the first
    // "Same" and the null.
    t->Close();
    t->Open();
    EXPECT_EQ(Column(*t, "Name"), QStringList({"Same", "Other", "", "Same", "Samé", "Same"}));
}

namespace {

// A plain SQLite connection for looking into a table file as another tool would.
struct Sqlite {
    sqlite3 *db = nullptr;
    // The default flags lack SQLITE_OPEN_CREATE, so a wrong path fails instead of producing an
    // empty database. EXPECT is used because the ASSERT macros return from the function and cannot
    // stand in a constructor.
    explicit Sqlite(const QString &path, int flags = SQLITE_OPEN_READWRITE)
    {
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr), SQLITE_OK);
    }
    // sqlite3_open_v2 usually hands back a handle even when it fails, and closing a null one does
    // nothing, so the close needs no condition.
    ~Sqlite() { sqlite3_close(db); }
    // A failed ASSERT leaves just this function; the failure is recorded, but the calling test
    // runs on.
    void Exec(const char *sql)
    {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
    }
    // The first row of a query, each column as text ("<null>" for null).
    QStringList Row(const QString &sql)
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        const QByteArray q = sql.toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(db, q.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Stays out of the loop when the statement could not be prepared or gives no row; the
        // caller then gets an empty list. The type is asked before the text because
        // sqlite3_column_text may convert the value, after which the type is no longer defined.
        if (st && sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                out << (sqlite3_column_type(st, c) == SQLITE_NULL
                            ? QStringLiteral("<null>")
                            : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
        // Must happen before the connection closes: sqlite3_close refuses while a statement is
        // still alive. A null statement is ignored.
        sqlite3_finalize(st);
        return out;
    }
};

} // namespace

// Writes through the engine, then reads the file with plain SQL to pin down the layout, and
// finally opens it through the engine again to see that the odd names still reach their values.
TEST(TableFile, ColumnsAreNamedAfterTheFieldsAndTheLayoutIsRecorded)
{
    tmtest::TempDir dir;
    {
        Table t("Odd");
        t.SetDatabaseName(dir.path());
        t.SetTableName("odd.db");
        // Names SQL would take for something else unless they are quoted.
        t.AddFieldDef("SSNr", FieldType::String, 22);
        // The quote inside the name has to be doubled in SQL, as the SELECT further down does with
        // "Na""me".
        t.AddFieldDef("Na\"me", FieldType::String, 10);
        t.AddFieldDef("Mit Leer", FieldType::Smallint);
        t.AddFieldDef("Größe", FieldType::Float);
        t.AddFieldDef("select", FieldType::Boolean);
        t.AddFieldDef("MO-F", FieldType::String, 5);
        t.CreateTable();
        t.AddIndex("", "SSNr", IndexOption::Primary);
        t.Open();
        t.Append();
        t.FieldByName("SSNr").SetAsString("GER 1");
        t.FieldByName("Na\"me").SetAsString("Müller");
        t.FieldByName("Mit Leer").SetAsInteger(7);
        t.FieldByName("Größe").SetAsFloat(2.5);
        t.FieldByName("select").SetAsBoolean(true);
        t.Post();
    }
    // Read-only, so that looking into the file cannot change it.
    Sqlite s(dir.file("odd.db"), SQLITE_OPEN_READONLY);
    EXPECT_EQ(s.Row("PRAGMA user_version"), QStringList{QString::number(TableFileFormat)});
    // Shows how values are stored: the Boolean true as 1, and MO-F, which was never set, as null
    // and not as an empty text.
    EXPECT_EQ(s.Row("SELECT \"SSNr\", \"Na\"\"me\", \"Mit Leer\", \"Größe\", \"select\", \"MO-F\" FROM tm_data"),
              (QStringList{"GER 1", "Müller", "7", "2.5", "1", "<null>"}));
    // Fixes the column types: String becomes TEXT, Smallint and Boolean both INTEGER, Float REAL,
    // with tm_id in front of the fields. Since two field types share INTEGER, the column type
    // alone could not give the definition back.
    EXPECT_EQ(s.Row("SELECT group_concat(name || ':' || type, ' ') FROM pragma_table_info('tm_data')"),
              QStringList{"tm_id:INTEGER SSNr:TEXT Na\"me:TEXT Mit Leer:INTEGER Größe:REAL select:INTEGER "
                          "MO-F:TEXT"});
    // Types, sizes and indexes stay where the engine keeps them.
    EXPECT_EQ(s.Row("SELECT name, type, size FROM tm_fields WHERE ord = 2"), (QStringList{"Na\"me", "String", "10"}));
    EXPECT_EQ(s.Row("SELECT fields FROM tm_indexes WHERE name = ''"), QStringList{"SSNr"});

    Table t("Again");
    t.SetDatabaseName(dir.path());
    t.SetTableName("odd.db");
    t.Open();
    EXPECT_EQ(t.FieldByName("Na\"me").AsString(), "Müller");
    EXPECT_DOUBLE_EQ(t.FieldByName("Größe").AsFloat(), 2.5);
    EXPECT_TRUE(t.FieldByName("select").AsBoolean());
}

TEST(TableFile, NoFieldMayTakeTheNameOfTheRowId)
{
    tmtest::TempDir dir;
    Table t("T");
    t.SetDatabaseName(dir.path());
    t.SetTableName("t.db");
    // Written in another case than tm_id, because SQLite compares column names without regard to
    // case and the two would collide.
    t.AddFieldDef("Tm_Id", FieldType::Integer);
    try {
        t.CreateTable();
        FAIL() << "a field named as the row id was taken";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "Der Feldname \"Tm_Id\" ist der Satznummer der Tabelle vorbehalten.");
    }
    // The refusal has to come before anything is created on the disk.
    EXPECT_FALSE(QFileInfo::exists(dir.file("t.db")));
}

// Files the engine must not take for its own: each is refused with its message, by every way
// in (open, reading the definitions, adding an index), and is left byte for byte as it was.
TEST(TableFile, FilesOfAnotherKindOrLayoutAreRefusedAndLeftUntouched)
{
    // One way to spoil a valid file. In the message, %1 stands for the path, which is filled in
    // per case because each case has its own folder.
    struct Fall {
        const char *name;
        std::function<void(const QString &)> make; // turns a written boats file into the case
        QString message;
    };
    // Makes a step that runs the given statements on a file. The list is copied into a vector
    // because the array behind an initializer_list ends with the call, while the returned function
    // runs later; the pointers themselves are string literals and stay valid.
    const auto sql = [](std::initializer_list<const char *> list) {
        return [statements = std::vector<const char *>(list)](const QString &path) {
            // Closed again when the step returns, so the bytes read afterwards as the reference
            // are final.
            Sqlite s(path);
            for (const char *q : statements)
                s.Exec(q);
        };
    };
    const std::vector<Fall> faelle = {
        {"layout of earlier builds (columns f1 ... fN, no version)",
         sql({"ALTER TABLE tm_data RENAME COLUMN \"SSNr\" TO f1", "ALTER TABLE tm_data RENAME COLUMN \"PKl\" TO f2",
              "PRAGMA user_version = 0"}),
         "Die Tabelle %1 hat das Format einer früheren Programmversion und kann nicht geöffnet werden."},
        {"a later layout", sql({"PRAGMA user_version = 3"}),
         "Die Tabelle %1 wurde von einer neueren Programmversion geschrieben und kann nicht geöffnet werden."},
        {"columns that do not match the fields", sql({"ALTER TABLE tm_data DROP COLUMN \"Name\""}),
         "Die Tabelle %1 ist beschädigt: ihre Spalten passen nicht zu ihren Feldern."},
        {"another program's database in WAL mode",
         [](const QString &path) {
             // The boats file has to go first, or the foreign table would be added to it. With the
             // file gone, the open needs SQLITE_OPEN_CREATE as well.
             QFile::remove(path);
             Sqlite s(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
             // The journal mode is recorded in the file itself, so merely opening such a database
             // the usual way could create files beside it or alter it. The byte comparison at the
             // end would notice a changed file.
             s.Exec("PRAGMA journal_mode=WAL");
             s.Exec("CREATE TABLE kunden (name TEXT)");
             s.Exec("INSERT INTO kunden VALUES ('Meier')");
         },
         "Die Datei %1 ist keine Tabelle."},
        {"a damaged file",
         [](const QString &path) {
             QByteArray b = tmtest::ReadAll(path);
             // The first 100 bytes are SQLite's file header and stay whole, so the file still
             // passes for a database and fails when its first page is read. The minimum keeps the
             // loop inside a file shorter than 4096 bytes.
             for (qsizetype i = 100; i < std::min<qsizetype>(b.size(), 4096); ++i)
                 b[i] = char(0xA5);
             tmtest::WriteAll(path, b);
         },
         "Die Datei %1 kann nicht als Tabelle gelesen werden: " + SystemFehlerText("database disk image is malformed")},
    };
    // Each case starts from a fresh folder with a valid boats file holding one record, so no
    // damage carries over to the next.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        tmtest::TempDir dir;
        CreateBoats(dir.path());
        {
            auto t = OpenBoats(dir.path());
            AddBoat(*t, "GER 1", "1", "Anna");
        }
        const QString path = dir.file("boats.db");
        f.make(path);
        // Taken after the case was made: the reference is the spoiled file, not the valid one.
        const QByteArray before = tmtest::ReadAll(path);
        const QString expected = QString(f.message).arg(QDir::toNativeSeparators(TableFile::NormalPath(path)));

        Table t("Boats");
        t.SetDatabaseName(dir.path());
        t.SetTableName("boats.db");
        try {
            t.Open();
            // ADD_FAILURE rather than FAIL, which would return from the test and skip the
            // remaining cases.
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(), expected);
        }
        EXPECT_FALSE(t.Active());
        // An open that failed halfway must also give up its hold on the file, or later calls would
        // find it in use.
        EXPECT_FALSE(TableFile::IsInUse(path));
        EXPECT_THROW(t.ReadFieldDefs(), EDatabaseError);
        EXPECT_THROW(t.GetIndexDefs(), EDatabaseError);
        EXPECT_THROW(t.AddIndex("Neu", "PKl", {}), EDatabaseError);
        EXPECT_EQ(tmtest::ReadAll(path), before) << "the file was written into";
        // A rollback journal beside the file would mean that a write had at least been started.
        EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    }
}

// Fields are found by name without regard to case, among names that differ only around
// characters between the upper- and lower-case letters ('_') and outside ASCII.
TEST(TableFile, FieldsAreFoundByNameInAnyCase)
{
    tmtest::TempDir dir;
    // '_' sorts after 'Z' but before 'a'. Folded to upper case the order is AA, AZ, A_; folded to
    // lower case it is a_, aa, az. A lookup that orders names one way and searches them the other
    // would miss some of these.
    const QStringList names = {"Gewert_Wf", "GewertWf", "Gewert", "A_", "AZ", "Aa", "Äger", "Ager", "Zeit", "Öl"};
    {
        Table t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("names.db");
        for (const QString &n : names)
            t.AddFieldDef(n, FieldType::String, 10);
        t.CreateTable();
    }
    Table t("N");
    t.SetDatabaseName(dir.path());
    t.SetTableName("names.db");
    t.Open();
    for (const QString &n : names)
        for (const QString &asked : {n, n.toUpper(), n.toLower()}) {
            Field *f = t.FindField(asked);
            ASSERT_NE(f, nullptr) << asked.toStdString();
            // Comparing without case still identifies the field, because no two of the names are
            // equal when case is ignored.
            EXPECT_EQ(f->FieldName().compare(n, Qt::CaseInsensitive), 0) << asked.toStdString();
        }
    // Near misses: "Gewert_" is the start of one name and longer than another, "A" is the start of
    // several, "Agerx" and "Zeit_" run one character past a stored name.
    for (const char *absent : {"Gewert_", "A", "Agerx", "Zeit_"})
        EXPECT_EQ(t.FindField(QString::fromUtf8(absent)), nullptr) << absent;
}

namespace {

// Two cursors on one boats file; the file can be made to refuse writes as a full or damaged
// disk would (a trigger raises), and to take them again.
struct TwoCursors : ::testing::Test {
    tmtest::TempDir dir;
    std::unique_ptr<Table> t, other;
    void SetUp() override
    {
        CreateBoats(dir.path());
        t = OpenBoats(dir.path());
        other = OpenBoats(dir.path(), "Other");
    }
    // Takes the trigger's timing and event, such as "BEFORE INSERT", and puts it into the
    // statement. It works through a connection of its own while both cursors keep the file open.
    // The trigger name is fixed, so Allow has to run before a second Refuse.
    void Refuse(const char *when)
    {
        Sqlite s(QDir(dir.path()).filePath("boats.db"));
        s.Exec(QStringLiteral("CREATE TRIGGER refuse %1 ON tm_data BEGIN SELECT RAISE(ABORT, 'refused'); END")
                   .arg(QLatin1String(when))
                   .toUtf8()
                   .constData());
    }
    // Needs an earlier Refuse; without the trigger the DROP fails and with it the test.
    void Allow()
    {
        Sqlite s(QDir(dir.path()).filePath("boats.db"));
        s.Exec("DROP TRIGGER refuse");
    }
};

} // namespace

TEST_F(TwoCursors, AnInsertTheFileRefusesKeepsTheEditAndEveryView)
{
    AddBoat(*t, "A", "1", "Anna");
    // Comes after Anna is stored, so that there is one good record to compare the views against.
    Refuse("BEFORE INSERT");
    t->Append();
    t->FieldByName("SSNr").SetAsString("B");
    t->FieldByName("PKl").SetAsString("1");
    t->FieldByName("Name").SetAsString("Berta");
    EXPECT_THROW(t->Post(), EDatabaseError);
    // Nothing was written: the edit still holds what was typed, no view shows a new record.
    EXPECT_EQ(t->State(), DataSetState::Insert);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Berta");
    EXPECT_EQ(t->FieldByName("SSNr").AsString(), "B");
    EXPECT_EQ(other->RecordCount(), 1);
    Allow();
    // Once the file takes it, the same edit posts what it held.
    t->Post();
    EXPECT_EQ(Column(*other, "Name"), QStringList({"Anna", "Berta"}));
    // Reading the rows again after a reopen shows that the second Post reached the file and that
    // the refused one left no extra record there.
    t->Close();
    t->Open();
    EXPECT_EQ(Column(*t, "Name"), QStringList({"Anna", "Berta"}));
}

namespace {

// Reads the posting table's fields whenever its view hears of a new row; can fail instead.
struct PostedReader : DataLink {
    Table *posting = nullptr;
    bool fail = false;
    QStringList seen;
    // Reads through the posting table, not through the view that was told, because the question is
    // what the poster's fields return in the middle of its own Post.
    void DataChanged(DataEvent e, Field *, int, int) override
    {
        if (e != DataEvent::RowInserted)
            return;
        // Noted before the possible throw, so a failing link still leaves a trace of what it read.
        seen << posting->FieldByName("SSNr").AsString() + "/" + posting->FieldByName("Name").AsString();
        if (fail)
            throw EDatabaseError(QStringLiteral("Anzeige gestört"));
    }
};

} // namespace

TEST_F(TwoCursors, WhileAnInsertIsToldEveryViewReadsThePostedValues)
{
    DataSource own("own", t.get()), theirs("theirs", other.get());
    // The links are declared after the sources and are therefore destroyed before them, which is
    // why the test takes them off by hand at the end.
    PostedReader ownLink, otherLink;
    ownLink.posting = otherLink.posting = t.get();
    own.AddLink(&ownLink);
    theirs.AddLink(&otherLink);
    AddBoat(*t, "A", "1", "Anna");
    AddBoat(*t, "B", "1", "Berta");
    EXPECT_EQ(ownLink.seen, QStringList({"A/Anna", "B/Berta"}));
    EXPECT_EQ(otherLink.seen, QStringList({"A/Anna", "B/Berta"}));

    // A view that fails while it is told: the record is stored, and the posting table still
    // reads every field of it instead of an emptied edit.
    otherLink.fail = true;
    t->Append();
    t->FieldByName("SSNr").SetAsString("C");
    t->FieldByName("PKl").SetAsString("1");
    t->FieldByName("Name").SetAsString("Carla");
    EXPECT_THROW(t->Post(), EDatabaseError);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Carla");
    EXPECT_EQ(t->FieldByName("SSNr").AsString(), "C");
    // Ends whatever the failed Post left open. The record was already stored, so cancelling must
    // not take Carla away again.
    t->Cancel();
    otherLink.fail = false;
    EXPECT_EQ(Column(*t, "Name"), QStringList({"Anna", "Berta", "Carla"}));
    own.RemoveLink(&ownLink);
    theirs.RemoveLink(&otherLink);
}

// An edit holds the fields it set and reads the others through to the record. Post then writes
// Name without putting back the old Count of 3 over the 9 that the other cursor stored meanwhile.
TEST_F(TwoCursors, AnEditWritesWhatItSetAndKeepsWhatAnotherCursorChanged)
{
    AddBoat(*t, "A", "1", "Anna", 3);
    AddBoat(*t, "B", "1", "Berta", 4);
    t->First();
    t->Edit();
    t->FieldByName("Name").SetAsString("Antje");
    // The edit reads what it set and, for every other field, what the record holds.
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Antje");
    EXPECT_EQ(t->FieldByName("Count").AsInteger(), 3);
    // Meanwhile another cursor changes a field this edit did not set.
    other->First();
    other->Edit();
    other->FieldByName("Count").SetAsInteger(9);
    other->Post();
    // Still inside the edit: the value has moved from 3 to 9 because this edit never set Count.
    EXPECT_EQ(t->FieldByName("Count").AsInteger(), 9);
    t->FieldByName("Name").SetAsString("Astrid"); // set twice: the last value counts
    t->Post();
    EXPECT_EQ(Column(*other, "Name"), QStringList({"Astrid", "Berta"}));
    EXPECT_EQ(Column(*other, "Count"), QStringList({"9", "4"}));
    t->Close();
    other->Close();
    Sqlite s(QDir(dir.path()).filePath("boats.db"));
    // Row returns one row, and ordering by the first column makes it the one with Astrid, ahead of
    // Berta.
    EXPECT_EQ(s.Row("SELECT \"Name\", \"Count\" FROM tm_data ORDER BY 1"), QStringList({"Astrid", "9"}));

    // A cancelled edit leaves the record as it was.
    t->Open();
    t->First();
    t->Edit();
    t->FieldByName("Name").SetAsString("Xenia");
    t->Cancel();
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Astrid");
}

TEST_F(TwoCursors, AnEditThatChangesTheKeyIsCheckedAndMovesInEveryView)
{
    AddBoat(*t, "A", "1", "Anna");
    AddBoat(*t, "B", "1", "Berta");
    t->First();
    t->Edit();
    t->FieldByName("SSNr").SetAsString("b"); // the key ignores case: B is taken
    t->FieldByName("Name").SetAsString("Antje");
    EXPECT_THROW(t->Post(), EDatabaseError);
    // A refused key keeps the edit open with its other changes, so correcting the key alone is
    // enough for the next Post.
    EXPECT_EQ(t->State(), DataSetState::Edit);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Antje");
    t->FieldByName("SSNr").SetAsString("C");
    t->Post();
    // The edited record moves from first to second place, behind B, in a view that did nothing
    // itself.
    EXPECT_EQ(Column(*other, "SSNr"), QStringList({"B", "C"}));
    EXPECT_EQ(Column(*other, "Name"), QStringList({"Berta", "Antje"}));
    // The old key is free again, the new one is taken.
    EXPECT_NO_THROW(AddBoat(*t, "A", "2", "Ada"));
    EXPECT_THROW(AddBoat(*t, "c", "2", "Cleo"), EDatabaseError);
}

TEST_F(TwoCursors, AnUpdateTheFileRefusesKeepsTheEdit)
{
    AddBoat(*t, "A", "1", "Anna", 3);
    Refuse("BEFORE UPDATE");
    t->First();
    t->Edit();
    t->FieldByName("Name").SetAsString("Antje");
    t->FieldByName("Count").SetAsInteger(5);
    EXPECT_THROW(t->Post(), EDatabaseError);
    EXPECT_EQ(t->State(), DataSetState::Edit);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Antje");
    // The other view must not have been told of values that the file then refused.
    EXPECT_EQ(Column(*other, "Name"), QStringList({"Anna"}));
    Allow();
    t->Post();
    EXPECT_EQ(Column(*other, "Name"), QStringList({"Antje"}));
    EXPECT_EQ(Column(*other, "Count"), QStringList({"5"}));
}

// A table that cannot be made names the system's reason, not SQLite's "unable to open database
// file": a folder that does not exist, and one the program may not write to.
TEST(TableFile, ATableThatCannotBeMadeNamesTheSystemsReason)
{
    tmtest::TempDir dir;
    // Tries to create a one-field table in the given folder and returns the error text. A success
    // returns a marker that no expected message equals, so it fails the comparison instead of
    // passing unnoticed.
    const auto anlegen = [](const QString &ordner) {
        Table t("Segler");
        t.SetDatabaseName(ordner);
        t.SetTableName("UnbenanntS.db");
        t.FieldDefsList() = {{"SSNr", FieldType::String, 22}};
        try {
            t.CreateTable();
        } catch (const EDatabaseError &e) {
            return e.Message();
        }
        return QStringLiteral("<angelegt>");
    };
    const QString fehlt = dir.path() + "/gibt-es-nicht";
    EXPECT_EQ(anlegen(fehlt), QStringLiteral("Die Tabelle %1/UnbenanntS.db kann nicht geöffnet werden: %2")
                                  .arg(fehlt, SystemFehlerText(ENOENT)));
    const QString gesperrt = dir.path() + "/gesperrt";
    ASSERT_TRUE(QDir().mkpath(gesperrt));
    tmtest::Schreibgeschuetzt schutz(gesperrt);
    // Permission bits do not bind every user, root for example; there the refusal under test
    // cannot happen and the rest is skipped.
    if (!schutz.Wirksam())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    EXPECT_EQ(anlegen(gesperrt), QStringLiteral("Die Tabelle %1/UnbenanntS.db kann nicht geöffnet werden: %2")
                                     .arg(gesperrt, SystemFehlerText(EACCES)));
    // Hidden files are listed too: a failed creation may leave neither a table nor any helper
    // file.
    EXPECT_EQ(QDir(gesperrt).entryList(QDir::Files | QDir::Hidden), QStringList());
}

namespace {

// Counts what a view's controls hear.
struct HeardCount : DataLink {
    int heard = 0;
    void DataChanged(DataEvent, Field *, int, int) override { ++heard; }
};

// The commits of other connections to the file since the last call (PRAGMA data_version).
struct Commits {
    Sqlite s;
    QString last;
    // SQLite gives data_version a meaning only between two reads on the same connection, and it
    // moves when another connection commits. The connection therefore stays open as long as this
    // object and writes nothing itself. It is declared before last, so it is open when the first
    // value is read.
    explicit Commits(const QString &path) : s(path) { last = s.Row("PRAGMA data_version").value(0); }
    // Also moves the mark forward, so each call answers for the time since the one before it.
    bool Since()
    {
        const QString now = s.Row("PRAGMA data_version").value(0);
        const bool changed = now != last;
        last = now;
        return changed;
    }
};

} // namespace

TEST_F(TwoCursors, APostThatChangesNoFieldWritesNothingAndTellsNoOtherView)
{
    AddBoat(*t, "A", "1", "Anna", 3);
    AddBoat(*t, "B", "1", "Berta", 4);
    DataSource own("own", t.get()), theirs("theirs", other.get());
    HeardCount ownLink, otherLink;
    own.AddLink(&ownLink);
    theirs.AddLink(&otherLink);
    // Created after the two boats are stored, so their commits do not count as a change.
    Commits commits(QDir(dir.path()).filePath("boats.db"));
    struct Fall {
        const char *wie;
        std::function<void()> setzen;
    };
    // Each step ends with the values the record already had. Setting the key to itself must also
    // not be taken for a duplicate of its own record.
    const Fall faelle[] = {
        {"the same text and number", [&] { t->FieldByName("Name").SetAsString("Anna"); t->FieldByName("Count").SetAsInteger(3); }},
        {"the key as it is", [&] { t->FieldByName("SSNr").SetAsString("A"); }},
        {"a field set and set back", [&] { t->FieldByName("Name").SetAsString("X"); t->FieldByName("Name").SetAsString("Anna"); }},
        {"nothing set", [] {}},
    };
    for (const Fall &f : faelle) {
        t->First();
        t->Edit();
        f.setzen();
        // Reset after the fields were set, since setting them may already notify the controls;
        // what is counted is the Post alone.
        ownLink.heard = otherLink.heard = 0;
        t->Post();
        EXPECT_EQ(t->State(), DataSetState::Browse) << f.wie;
        EXPECT_FALSE(commits.Since()) << f.wie << ": nothing may be written";
        EXPECT_EQ(otherLink.heard, 0) << f.wie << ": no other view may hear of it";
        EXPECT_GT(ownLink.heard, 0) << f.wie << ": the posting view's controls see its edit end";
        EXPECT_EQ(t->FieldByName("Name").AsString(), "Anna");
    }
    // A post that changes a field is written and heard.
    t->Edit();
    t->FieldByName("Count").SetAsInteger(5);
    t->Post();
    EXPECT_TRUE(commits.Since());
    EXPECT_GT(otherLink.heard, 0);
    EXPECT_EQ(Column(*other, "Count"), QStringList({"5", "4"}));
    own.RemoveLink(&ownLink);
    theirs.RemoveLink(&otherLink);
}

// A declared index is known to the program but not stored. The test follows it through closing,
// reopening, dropping and re-creating the file, comparing the file's bytes along the way.
TEST(TableFile, ADeclaredIndexServesTheViewsAndIsNeverWritten)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    const QString pfad = QDir(dir.path()).filePath("boats.db");
    {
        auto t = OpenBoats(dir.path());
        AddBoat(*t, "B", "2", "Berta");
        AddBoat(*t, "A", "3", "Anna");
    }
    const QByteArray vorher = tmtest::ReadAll(pfad);
    Table t("t");
    t.SetDatabaseName(dir.path());
    t.SetTableName("boats.db");
    // Declared while the file is closed, and while it is open.
    t.DeclareIndex("NAME", "Name", {});
    EXPECT_THROW(t.DeclareIndex("NAME", "Name", {}), EDatabaseError) << "a name is taken once";
    EXPECT_THROW(t.DeclareIndex("X", "Nichts", {}), EDatabaseError) << "an unknown field";
    t.Open();
    t.DeclareIndex("PKLD", "PKl", IndexOption::Descending);
    // Declared indexes are listed after the stored ones, in the order they were declared.
    EXPECT_EQ(t.GetIndexNames(), (QStringList{"PKl", "COUNT", "NAME", "PKLD"}));
    t.SetIndexName("NAME");
    EXPECT_EQ(Column(t, "Name"), (QStringList{"Anna", "Berta"}));
    t.SetIndexName("PKLD");
    EXPECT_EQ(Column(t, "PKl"), (QStringList{"3", "2"}));
    t.SetIndexName(QString());
    t.Close();
    EXPECT_EQ(tmtest::ReadAll(pfad), vorher) << "declaring wrote nothing into the file";
    // A view opened afresh knows them; deleting one writes nothing either.
    t.Open();
    t.SetIndexName("NAME");
    EXPECT_EQ(Column(t, "Name"), (QStringList{"Anna", "Berta"}));
    t.SetIndexName(QString());
    t.DeleteIndex("NAME");
    t.Close();
    // Asked by path alone, without a table object, and PKLD is still there: the declaration
    // belongs to the file's path and outlives the cursor that made it.
    EXPECT_EQ(TableFile::ReadIndexDefs(pfad).size(), 4u) << "the primary, PKl, COUNT and PKLD";
    t.DeleteIndex("PKLD");
    EXPECT_EQ(tmtest::ReadAll(pfad), vorher);
    EXPECT_EQ(t.GetIndexNames(), (QStringList{"PKl", "COUNT"}));
    // A file made anew has none of the old file's declared indexes.
    t.DeclareIndex("NAME", "Name", {});
    // Re-creating the file at the same path must clear the declaration made just before, although
    // t itself was not involved.
    CreateBoats(dir.path());
    EXPECT_EQ(t.GetIndexNames(), (QStringList{"PKl", "COUNT"}));

    // A primary index declared for a closed file whose records it cannot tell apart: the file
    // does not open while it is declared.
    Table d("d");
    d.SetDatabaseName(dir.path());
    d.SetTableName("doppelt.db");
    d.AddFieldDef("SSNr", FieldType::String, 10);
    d.CreateTable();
    d.Open();
    // Both go in because this table has no primary index yet. Under the case-insensitive key
    // declared next they are equal.
    for (const char *k : {"A", "a"}) {
        d.Append();
        d.FieldByName("SSNr").SetAsString(k);
        d.Post();
    }
    d.Close();
    d.DeclareIndex("", "SSNr", IndexOption::Primary | IndexOption::CaseInsensitive);
    // The declaration itself was accepted, as the file was closed; the duplicate comes to light
    // when the records are loaded.
    EXPECT_THROW(d.Open(), EDatabaseError);
    EXPECT_FALSE(d.Active());
    // The empty name reaches a declared primary index just as it does a stored one. Without it the
    // file opens again with both records.
    d.DeleteIndex(QString());
    d.Open();
    EXPECT_EQ(d.RecordCount(), 2);
}

// Compares Locate and Lookup by key with a plain walk over the same view, in four views and for 16
// texts, each with and without case. A shortcut through the key must not find a record that the
// view's filter, range or master hides.
TEST(TableFile, LocateAndLookupByTheKeyFindWhatAPassOverEveryRowFinds)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto t = OpenBoats(dir.path());
    auto master = OpenBoats(dir.path(), "Master");
    const QStringList keys{"A1", "a2", "B1", "Bä", "BÄ2", "C", "Ö1", "x y"};
    // Classes run 1, 2, 3, 1 and so on, and Count equals i. The class filter thus leaves a2, BÄ2
    // and x y; the range 2 to 5 leaves B1, Bä, BÄ2 and C.
    for (int i = 0; i < keys.size(); ++i)
        AddBoat(*t, keys[i], QString::number(1 + i % 3), QStringLiteral("N%1").arg(i), i);
    // The same look-ups through a pass over the rows, as the view shows them.
    const auto erwartet = [&](Table &v, const QString &wert, bool ci) -> QString {
        // Leaves the cursor on the hit or at the end, which is why the caller goes back to the
        // first row before it tries Locate.
        for (v.First(); !v.Eof(); v.Next()) {
            const QString s = v.FieldByName("SSNr").AsString();
            // Without case, the length has to agree as well, so that "A1 " with its trailing blank
            // does not count as A1 whatever the comparison makes of blanks.
            if (ci ? CompareTextCp(s, wert) == 0 && s.size() == wert.size() : s == wert)
                return s;
        }
        return "-";
    };
    struct Ansicht {
        const char *wie;
        std::function<void()> einrichten;
    };
    DataSource masterSrc("m", master.get());
    // The entries build on each other and depend on their order: the range first switches the
    // filter off, and the detail first cancels the range. In the detail, the master stands on A1
    // with class 1, which leaves A1, Bä and Ö1.
    const Ansicht ansichten[] = {
        {"all in key order", [&] { t->SetIndexName(QString()); t->SetFiltered(false); }},
        {"by class, filtered", [&] { t->SetIndexName("PKl"); t->SetFilter("PKl = '2'"); t->SetFiltered(true); }},
        {"a range", [&] { t->SetFiltered(false); t->SetIndexName("COUNT"); t->SetRange({2}, {5}); }},
        {"a detail", [&] { t->CancelRange(); t->SetIndexName("PKl"); t->SetMasterSource(&masterSrc); t->SetMasterFields("PKl"); master->First(); }},
    };
    // Stored keys, the same in another case, the empty text, a key with a trailing blank and a
    // mere beginning. "Bä2" is found only without regard to case, as BÄ2.
    const QStringList gesucht{"A1", "a1", "BÄ", "bä", "Bä2", "bä2", "ö1", "Ö1", "C", "c", "x y", "X Y", "", "Z", "A1 ", "A"};
    for (const Ansicht &a : ansichten) {
        a.einrichten();
        for (const QString &w : gesucht)
            for (bool ci : {false, true}) {
                SCOPED_TRACE(std::string(a.wie) + ", " + w.toStdString() + (ci ? ", ci" : ""));
                const QString soll = erwartet(*t, w, ci);
                t->First();
                const bool gefunden = t->Locate("SSNr", w, ci ? LocateOptions(LocateOption::CaseInsensitive) : LocateOptions());
                EXPECT_EQ(gefunden ? t->FieldByName("SSNr").AsString() : QString("-"), soll);
                // Lookup is called without options, so it is held against the exact result alone.
                if (!ci) {
                    const QVariant name = t->Lookup("SSNr", w, "SSNr");
                    EXPECT_EQ(name.isNull() ? QString("-") : name.toString(), soll);
                }
            }
    }
    // The master source is declared after t and so is destroyed first; t has to let go of it
    // before that.
    t->SetMasterSource(nullptr);
}

// Fifty inserts and a delete run while the views are held. Their links must hear nothing until the
// block ends, and then one event each.
TEST(AllViewsHeld, EveryViewOfTheFileHearsOfAManyRecordWriteOnceAtItsEnd)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto t = OpenBoats(dir.path());
    auto grid = OpenBoats(dir.path(), "Grid");
    auto byClass = OpenBoats(dir.path(), "ByClass");
    byClass->SetIndexName("PKl");
    DataSource gridSrc("g", grid.get()), classSrc("k", byClass.get());
    HeardCount gridLink, classLink;
    gridSrc.AddLink(&gridLink);
    classSrc.AddLink(&classLink);
    {
        AllViewsHeld halt({t.get(), grid.get()});
        // Declared after the hold and therefore ended before it: the batch is finished when the
        // views are released and told.
        WriteBatch stapel;
        for (int i = 0; i < 50; ++i)
            AddBoat(*t, QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i % 4));
        t->First();
        t->Delete();
        EXPECT_EQ(gridLink.heard, 0);
        // byClass is not in the list given to AllViewsHeld, yet it is silent too, because it is a
        // view of the same file.
        EXPECT_EQ(classLink.heard, 0);
    }
    EXPECT_EQ(gridLink.heard, 1) << "once, that the view changed";
    EXPECT_EQ(classLink.heard, 1);
    EXPECT_EQ(grid->RecordCount(), 49);
    // The delete took K00, the first boat of class 0; K04 and others remain, so the class order
    // still begins with "0".
    EXPECT_EQ(Column(*byClass, "PKl").first(), "0");
    // The hold must give back each disable it made, or the grid would stay silent afterwards.
    EXPECT_EQ(grid->DisableCount(), 0);
    gridSrc.RemoveLink(&gridLink);
    classSrc.RemoveLink(&classLink);
}

// A file in a folder that may not be written: the file says why it cannot be written; it opens
// to read, an index declared for it orders and keys its records for every cursor, and nothing is
// written into it or beside it, opened, declared, dropped or closed.
TEST(TableFile, AFileThatMayNotBeWrittenOpensWithADeclaredIndex)
{
    tmtest::TempDir dir;
    // A subfolder is locked rather than the temporary folder itself.
    const QString ordner = dir.path() + "/gesperrt";
    ASSERT_TRUE(QDir().mkpath(ordner));
    CreateBoats(ordner);
    {
        auto t = OpenBoats(ordner);
        for (const char *k : {"C", "a", "B"})
            AddBoat(*t, k, "1");
        t->Close();
        t->DeleteIndex(""); // as a closed master file lies on the disk: without its primary index
    }
    const QString datei = ordner + "/boats.db";
    // An empty text means that nothing stands in the way. The same call must name the reason once
    // the folder is locked below.
    EXPECT_EQ(TableFile::WriteObstacle(datei), "");
    EXPECT_EQ(TableFile::WriteObstacle(ordner + "/fehlt.db"), SystemFehlerText(ENOENT));
    const QByteArray vorher = tmtest::ReadAll(datei);
    tmtest::Schreibgeschuetzt schutz(ordner);
    if (!schutz.Wirksam())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    EXPECT_EQ(TableFile::WriteObstacle(datei), SystemFehlerText(EACCES));

    Table t("Boats");
    t.SetDatabaseName(ordner);
    t.SetTableName("boats.db");
    // AddIndex has to store the index in the file and fails. DeclareIndex takes the very same
    // arguments right after and succeeds, as it writes nothing.
    EXPECT_THROW(t.AddIndex("", "SSNr", IndexOption::Primary | IndexOption::CaseInsensitive), EDatabaseError)
        << "the file cannot take it";
    t.DeclareIndex("", "SSNr", IndexOption::Primary | IndexOption::CaseInsensitive);
    t.Open();
    // The records were added as C, a, B and the file has no primary index of its own, so this
    // order comes from the declared one, with case folded.
    EXPECT_EQ(Column(t, "SSNr"), (QStringList{"a", "B", "C"}));
    auto zweiter = OpenBoats(ordner, "Zweiter");
    // A second table object that declared nothing itself can still search by the key, and finds C
    // when asked for "c".
    EXPECT_TRUE(zweiter->FindKey({QStringLiteral("c")}));
    EXPECT_EQ(zweiter->FieldByName("SSNr").AsString(), "C");
    zweiter->Close();
    t.Close();
    t.DeleteIndex("");
    // PKl and COUNT, the two stored in the file, are left once the declared one is dropped.
    EXPECT_EQ(t.GetIndexDefs().size(), 2u);
    EXPECT_EQ(tmtest::ReadAll(datei), vorher);
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{"boats.db"});
}
