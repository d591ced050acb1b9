// A write batch that is all or nothing: an exception rolls every file it wrote back, on disk and
// in every open cursor; an ordinary batch still commits what was posted.
#include "DbTestUtil.h"

#include "platform/db/DataSource.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <vector>
#include <random>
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

// Seeded random batches over two files and a second cursor: each batch either commits or is left
// by an exception at a random point; memory, every cursor and (after reopening) the disk always
// hold what a plain map of the committed batches holds.
TEST(WriteBatchAllOrNothing, RandomBatchesMatchAModelOfTheCommittedOnes)
{
    struct Wert {
        QString ssnr, name;
        int count = 0;
        bool operator==(const Wert &) const = default;
    };
    using Modell = std::map<QString, Wert>; // by the key in upper case, as the file compares keys
    tmtest::TempDir dir;
    const QStringList dateien = {"boats.db", "other.db"};
    for (const QString &d : dateien)
        CreateBoats(dir.path(), d);
    std::vector<std::unique_ptr<Table>> t;
    std::unique_ptr<Table> sicht; // a second cursor on boats.db, ordered by Count
    auto oeffnen = [&] {
        t.clear();
        for (const QString &d : dateien)
            t.push_back(OpenBoats(dir.path(), d, d));
        sicht = OpenBoats(dir.path(), "Sicht");
        sicht->SetIndexName("COUNT");
    };
    oeffnen();
    Modell modell[2];
    auto inhalt = [](Table &x) {
        Modell m;
        for (x.First(); !x.Eof(); x.Next())
            m[x.FieldByName("SSNr").AsString().toUpper()] = {x.FieldByName("SSNr").AsString(),
                                                           x.FieldByName("Name").AsString(),
                                                           int(x.FieldByName("Count").AsInteger())};
        return m;
    };

    std::mt19937 zufall(4711);
    auto zahl = [&zufall](int n) { return int(zufall() % unsigned(n)); };
    for (int runde = 0; runde < 150; ++runde) {
        SCOPED_TRACE(runde);
        Modell neu[2] = {modell[0], modell[1]};
        const bool abbrechen = zahl(3) == 0;
        const int schritte = 1 + zahl(12);
        const int abbruchBei = zahl(schritte);
        try {
            WriteBatch batch(WriteBatch::AllOrNothing);
            for (int s = 0; s < schritte; ++s) {
                if (abbrechen && s == abbruchBei) {
                    if (zahl(2) == 0) { // a record half typed when the failure comes
                        t[0]->Append();
                        t[0]->FieldByName("SSNr").SetAsString("halb");
                    }
                    throw std::runtime_error("Abbruch");
                }
                const int f = zahl(2);
                Table &x = *t[size_t(f)];
                Modell &m = neu[f];
                QString key = QStringLiteral("K%1").arg(zahl(30));
                if (zahl(2) == 0)
                    key = key.toLower();
                const auto da = m.find(key.toUpper());
                switch (zahl(3)) {
                case 0: // insert; a key the file holds in any case is refused and typed again
                    try {
                        AddBoat(x, key, "1", QStringLiteral("n%1").arg(runde), zahl(50));
                        ASSERT_EQ(da, m.end()) << "a duplicate was taken: " << key.toStdString();
                        m[key.toUpper()] = {key, QStringLiteral("n%1").arg(runde), int(x.FieldByName("Count").AsInteger())};
                    } catch (const EDatabaseError &) {
                        ASSERT_NE(da, m.end()) << "a new key was refused: " << key.toStdString();
                        x.Cancel();
                    }
                    break;
                case 1: // edit
                    if (da == m.end())
                        break;
                    ASSERT_TRUE(x.Locate("SSNr", da->second.ssnr));
                    x.Edit();
                    da->second.name = QStringLiteral("e%1").arg(runde);
                    da->second.count = zahl(50);
                    x.FieldByName("Name").SetAsString(da->second.name);
                    x.FieldByName("Count").SetAsInteger(da->second.count);
                    x.Post();
                    break;
                case 2: // delete
                    if (da == m.end())
                        break;
                    ASSERT_TRUE(x.Locate("SSNr", da->second.ssnr));
                    x.Delete();
                    m.erase(da);
                    break;
                }
            }
            batch.Commit();
            ASSERT_FALSE(abbrechen);
            modell[0] = neu[0];
            modell[1] = neu[1];
        } catch (const std::runtime_error &e) {
            ASSERT_TRUE(abbrechen) << e.what();
            // A file the batch did not write is not reset: its half-typed record is the caller's to
            // drop, as the import drops it.
            if (t[0]->Editing()) {
                ASSERT_EQ(t[0]->FieldByName("SSNr").AsString(), "halb");
                t[0]->Cancel();
            }
        }
        ASSERT_FALSE(WriteBatch::Active());
        for (size_t f = 0; f < 2; ++f) {
            ASSERT_EQ(t[f]->State(), DataSetState::Browse);
            ASSERT_EQ(t[f]->RecordCount(), int(modell[f].size()));
            ASSERT_EQ(inhalt(*t[f]), modell[f]) << dateien[f].toStdString();
        }
        // The second cursor: every record, in the order of its index.
        sicht->Refresh();
        ASSERT_EQ(inhalt(*sicht), modell[0]);
        int vorige = -1;
        for (sicht->First(); !sicht->Eof(); sicht->Next()) {
            ASSERT_LE(vorige, sicht->FieldByName("Count").AsInteger());
            vorige = int(sicht->FieldByName("Count").AsInteger());
        }
        if (runde % 25 == 24) {
            t.clear();
            sicht.reset();
            oeffnen();
            for (size_t f = 0; f < 2; ++f)
                ASSERT_EQ(inhalt(*t[f]), modell[f]) << "on disk: " << dateien[f].toStdString();
        }
    }
}

namespace {

// The row count a file holds for another program: what is committed.
int Festgeschrieben(const QString &folder, const QString &file)
{
    sqlite3 *db = nullptr;
    int n = -1;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(QDir(folder).filePath(file)).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM tm_data", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Journals left beside the files.
QStringList Journale(const QString &folder)
{
    return QDir(folder).entryList({"*-journal", "*-mj*"}, QDir::Files);
}

struct DreiDateien {
    tmtest::TempDir dir;
    std::unique_ptr<Table> boats, other, third;
    DreiDateien()
    {
        for (const char *f : {"boats.db", "other.db", "third.db"})
            CreateBoats(dir.path(), f);
        boats = OpenBoats(dir.path());
        other = OpenBoats(dir.path(), "Other", "other.db");
        third = OpenBoats(dir.path(), "Third", "third.db");
    }
    std::vector<int> Platte() const
    {
        return {Festgeschrieben(dir.path(), "boats.db"), Festgeschrieben(dir.path(), "other.db"),
                Festgeschrieben(dir.path(), "third.db")};
    }
};

} // namespace

TEST(WriteBatchTogether, TheNamedFilesCommitAsOneTheOthersEachOnTheirOwn)
{
    DreiDateien d;
    {
        WriteBatch zusammen(WriteBatch::CommitAlways, {d.boats->File(), d.other->File(), nullptr});
        AddBoat(*d.other, "X", "1"); // the first written leads
        AddBoat(*d.boats, "A", "1");
        AddBoat(*d.third, "T", "1");
        EXPECT_EQ(d.Platte(), (std::vector<int>{0, 0, 0})) << "nothing committed inside the batch";
        zusammen.Commit();
        EXPECT_EQ(d.Platte(), (std::vector<int>{1, 1, 1}));
        // The batch goes on with a transaction of the same files.
        AddBoat(*d.boats, "B", "1");
        d.other->First();
        d.other->Delete();
        EXPECT_EQ(d.Platte(), (std::vector<int>{1, 1, 1}));
    }
    EXPECT_EQ(d.Platte(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Journale(d.dir.path()), QStringList());
    // Afterwards each file writes alone again, through its own connection.
    AddBoat(*d.other, "Y", "1");
    EXPECT_EQ(d.Platte(), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(Column(*d.boats, "SSNr"), (QStringList{"A", "B"}));
}

TEST(WriteBatchTogether, AnExceptionRollsTheNamedFilesBackTogether)
{
    DreiDateien d;
    AddBoat(*d.boats, "A", "1");
    EXPECT_THROW(
        {
            WriteBatch zusammen(WriteBatch::AllOrNothing, {d.boats->File(), d.other->File()});
            AddBoat(*d.boats, "B", "1");
            AddBoat(*d.other, "X", "1");
            AddBoat(*d.third, "T", "1");
            throw std::runtime_error("Abbruch");
        },
        std::runtime_error);
    EXPECT_EQ(d.Platte(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Column(*d.boats, "SSNr"), QStringList{"A"});
    EXPECT_EQ(d.other->RecordCount(), 0);
    EXPECT_EQ(d.third->RecordCount(), 0);
    EXPECT_EQ(Journale(d.dir.path()), QStringList());
    AddBoat(*d.other, "Y", "1");
    EXPECT_EQ(d.Platte(), (std::vector<int>{1, 1, 0}));
}

TEST(WriteBatchTogether, ANamedFileClosedInsideTheBatchCommitsWhatWasWrittenTogether)
{
    DreiDateien d;
    {
        WriteBatch zusammen(WriteBatch::CommitAlways, {d.boats->File(), d.other->File()});
        AddBoat(*d.boats, "A", "1");
        AddBoat(*d.other, "X", "1");
        d.boats->Close(); // the lead: its connection goes
        EXPECT_EQ(d.Platte(), (std::vector<int>{1, 1, 0}));
        AddBoat(*d.other, "Y", "1"); // alone from here on, committed at the batch's end
        EXPECT_EQ(d.Platte(), (std::vector<int>{1, 1, 0}));
    }
    EXPECT_EQ(d.Platte(), (std::vector<int>{1, 2, 0}));
    d.boats->Open();
    EXPECT_EQ(Column(*d.boats, "SSNr"), QStringList{"A"});
}
