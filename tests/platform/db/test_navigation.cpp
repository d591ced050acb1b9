// Order, navigation and search: indexes, case folding, FindKey, Locate, bookmarks, Bof/Eof.
#include "DbTestUtil.h"

#include <gtest/gtest.h>

using namespace tmk;
using namespace dbtest;

namespace {

struct NavFixture : ::testing::Test {
    tmtest::TempDir dir;
    std::unique_ptr<Table> t;
    void SetUp() override
    {
        CreateBoats(dir.path());
        t = OpenBoats(dir.path());
        AddBoat(*t, "C", "2", "Cora", 3);
        AddBoat(*t, "a", "10", "Anna", 1);
        AddBoat(*t, "B", "1", "Berta", 2);
        AddBoat(*t, "ä", "", "Ärger", 5);
    }
};

} // namespace

TEST_F(NavFixture, PrimaryOrderFoldsCaseAndSecondaryIndexesOrderByTheirField)
{
    EXPECT_EQ(Column(*t, "SSNr"), (QStringList{"a", "B", "C", "ä"}));
    t->SetIndexName("PKl");
    EXPECT_EQ(Column(*t, "PKl"), (QStringList{"", "1", "10", "2"})) << "text order, blanks first";
    t->SetIndexName("COUNT");
    EXPECT_EQ(Column(*t, "Name"), (QStringList{"Anna", "Berta", "Cora", "Ärger"}));
    EXPECT_THROW(t->SetIndexName("NOPE"), EDatabaseError);
    EXPECT_EQ(t->IndexName(), "COUNT") << "a refused index leaves the old one";
    t->SetIndexFieldNames("Name");
    EXPECT_EQ(Column(*t, "Name"), (QStringList{"Anna", "Berta", "Cora", "Ärger"}));
}

TEST_F(NavFixture, PrimaryKeyIsUniqueWithoutRegardToCaseUmlautsIncluded)
{
    t->Append();
    t->FieldByName("SSNr").SetAsString("Ä");
    try {
        t->Post();
        FAIL() << "Ä duplicates ä";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "Schlüsselverletzung in Tabelle boats.db.");
    }
    EXPECT_EQ(t->State(), DataSetState::Insert) << "the typed record stays for correction";
    t->FieldByName("SSNr").SetAsString("D");
    t->Post();
    EXPECT_EQ(t->RecordCount(), 5);
}

TEST_F(NavFixture, ChangingTheKeyOfTheCurrentRecordKeepsTheCursorOnIt)
{
    t->SetIndexName("COUNT");
    ASSERT_TRUE(t->Locate("Name", "Anna"));
    EXPECT_EQ(t->RecNo(), 1);
    t->Edit();
    t->FieldByName("Count").SetAsInteger(9);
    t->Post();
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Anna");
    EXPECT_EQ(t->RecNo(), 4) << "at its new place in the order";
    t->Next();
    EXPECT_TRUE(t->Eof());
    t->Prior();
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Ärger");
}

TEST_F(NavFixture, BofAndEofFollowTheWalk)
{
    t->First();
    EXPECT_TRUE(t->Bof());
    EXPECT_FALSE(t->Eof());
    t->Prior();
    EXPECT_TRUE(t->Bof());
    t->Next();
    EXPECT_FALSE(t->Bof());
    t->Last();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->MoveBy(-2), -2);
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(t->MoveBy(10), 2);
    EXPECT_TRUE(t->Eof());
    t->SetFilter("PKl = '99'");
    t->SetFiltered(true);
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_TRUE(t->Bof());
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->RecNo(), 0);
}

TEST_F(NavFixture, FindKeyAndFindNearestUseTheCurrentIndex)
{
    EXPECT_TRUE(t->FindKey({"b"})) << "the primary key folds case";
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Berta");
    EXPECT_FALSE(t->FindKey({"X"}));
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Berta") << "not found does not move";
    t->SetIndexName("COUNT");
    EXPECT_TRUE(t->FindKey({3}));
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Cora");
    EXPECT_TRUE(t->FindKey({"5"})) << "a number given as text";
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Ärger");
    t->FindNearest({4});
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Ärger");
    t->FindNearest({0});
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Anna");
}

TEST_F(NavFixture, LocateAndLookupOnAnyFields)
{
    struct Case {
        QString fields;
        QVariant values;
        LocateOptions opts;
        QString found; // "" = not found
    } cases[] = {
        {"Name", "Cora", {}, "Cora"},
        {"Name", "cora", {}, ""},
        {"Name", "cora", LocateOption::CaseInsensitive, "Cora"},
        {"Name", "ÄRG", LocateOption::CaseInsensitive | LocateOption::PartialKey, "Ärger"},
        {"Name", "Be", LocateOption::PartialKey, "Berta"},
        {"PKl;Count", QVariantList{"10", 1}, {}, "Anna"},
        {"PKl;Count", QVariantList{"10", 2}, {}, ""},
        {"PKl", "", {}, "Ärger"},
        {"Count", "2", {}, "Berta"},
    };
    for (const Case &c : cases) {
        t->First();
        bool found = t->Locate(c.fields, c.values, c.opts);
        EXPECT_EQ(found, !c.found.isEmpty()) << c.fields.toStdString();
        if (found)
            EXPECT_EQ(t->FieldByName("Name").AsString(), c.found) << c.fields.toStdString();
        else
            EXPECT_EQ(t->RecNo(), 1) << "not found does not move";
    }
    t->First();
    EXPECT_EQ(t->Lookup("SSNr", "C", "Name").toString(), "Cora");
    EXPECT_EQ(t->Lookup("SSNr", "C", "Name;Count").toList(), (QVariantList{"Cora", 3}));
    EXPECT_FALSE(t->Lookup("SSNr", "Z", "Name").isValid());
    EXPECT_EQ(t->RecNo(), 1) << "Lookup never moves";
    EXPECT_THROW(t->Locate("Nope", "x"), EDatabaseError);
}

TEST_F(NavFixture, BookmarksComeBackAndGoStaleWhenTheRecordGoes)
{
    ASSERT_TRUE(t->Locate("Name", "Cora"));
    Bookmark b = t->GetBookmark();
    t->First();
    EXPECT_TRUE(t->BookmarkValid(b));
    t->GotoBookmark(b);
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Cora");
    t->Delete();
    EXPECT_FALSE(t->BookmarkValid(b));
    EXPECT_THROW(t->GotoBookmark(b), EDatabaseError);
}

TEST_F(NavFixture, DeleteMovesToTheNextAndAWalkThatDeletesEnds)
{
    ASSERT_TRUE(t->Locate("Name", "Berta"));
    t->Delete();
    EXPECT_EQ(t->FieldByName("Name").AsString(), "Cora");
    // Delete every record with a walk: the classic loop must end.
    t->First();
    int guard = 0;
    while (!t->Eof() && guard++ < 10)
        t->Delete();
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_LT(guard, 10);
    EXPECT_THROW(t->Delete(), EDatabaseError);
}

TEST_F(NavFixture, RangeLimitsTheRowsOnTheCurrentIndex)
{
    t->SetIndexName("COUNT");
    t->SetRange({2}, {3});
    EXPECT_EQ(Column(*t, "Name"), (QStringList{"Berta", "Cora"}));
    t->CancelRange();
    EXPECT_EQ(t->RecordCount(), 4);
}

// Several views of one file hear each insert: views that show every record take one place
// between them, a filtered one and one on another index search their own. Each must hold the
// order it would get from a fresh sort, and FindKey must find every key from wherever the
// cursor stands (the row after the current one is tried before a binary search).
TEST(ViewOrder, InsertsKeepEveryViewSortedAndFindKeyFindsEveryKeyFromAnyRow)
{
    tmtest::TempDir dir;
    CreateBoats(dir.path());
    auto a = OpenBoats(dir.path(), "A");
    auto b = OpenBoats(dir.path(), "B");
    auto byCount = OpenBoats(dir.path(), "C");
    byCount->SetIndexName("COUNT");
    auto classOne = OpenBoats(dir.path(), "D");
    classOne->SetFilter("PKl = '1'");
    classOne->SetFiltered(true);

    // 40 boats in a scrambled order, the letter's case alternating; counts repeat (ties go by
    // the order of insertion).
    constexpr int n = 40;
    QStringList byKey(n), countOrder, classOneKeys;
    std::vector<std::vector<QString>> countBuckets(7);
    Table *posting[] = {a.get(), b.get(), byCount.get(), classOne.get()};
    for (int i = 0; i < n; ++i) {
        const int k = (i * 17) % n; // a permutation of 0..39
        const QString ssnr = QStringLiteral("%1%2").arg(k % 2 ? "s" : "S").arg(k, 2, 10, QLatin1Char('0'));
        const QString pkl = QString::number(k % 3);
        AddBoat(*posting[i % 4], ssnr, pkl, QStringLiteral("N%1").arg(k), k % 7);
        byKey[k] = ssnr;
        countBuckets[size_t(k % 7)].push_back(ssnr);
    }
    for (const auto &bucket : countBuckets)
        for (const QString &s : bucket)
            countOrder << s;
    for (const QString &s : byKey)
        if (s.mid(1).toInt() % 3 == 1)
            classOneKeys << s;

    EXPECT_EQ(Column(*a, "SSNr"), byKey);
    EXPECT_EQ(Column(*b, "SSNr"), byKey);
    EXPECT_EQ(Column(*byCount, "SSNr"), countOrder);
    EXPECT_EQ(Column(*classOne, "SSNr"), classOneKeys);

    // Forwards (each key the row after the current), backwards, the same key again, scattered,
    // and keys that lie between, before and after the stored ones.
    std::vector<int> sequence;
    for (int k = 0; k < n; ++k)
        sequence.push_back(k);
    for (int k = n - 1; k >= 0; --k)
        sequence.push_back(k);
    for (int k : {5, 5, 6, 31, 0, 39, 38, 12})
        sequence.push_back(k);
    for (int k : sequence) {
        ASSERT_TRUE(a->FindKey({byKey[k].toLower()})) << k;
        EXPECT_EQ(a->FieldByName("Name").AsString(), QStringLiteral("N%1").arg(k));
        EXPECT_EQ(a->RecNo(), k + 1);
    }
    a->FindKey({byKey[20]});
    for (const char *absent : {"S20A", "S19Z", "A", "ZZ", ""}) {
        EXPECT_FALSE(a->FindKey({QString::fromLatin1(absent)})) << absent;
        EXPECT_EQ(a->RecNo(), 21) << "not found does not move";
    }
    // FindKey on a filtered view and on the index with equal keys: the first of equal ones.
    ASSERT_TRUE(classOne->FindKey({byKey[37]}));
    EXPECT_EQ(classOne->FieldByName("Name").AsString(), "N37");
    EXPECT_FALSE(classOne->FindKey({byKey[3]})) << "filtered away";
    for (int c = 6; c >= 0; --c) {
        ASSERT_TRUE(byCount->FindKey({c})) << c;
        EXPECT_EQ(byCount->FieldByName("SSNr").AsString(), countBuckets[size_t(c)].front());
    }
}

// A view searches an insert's place outwards from its previous insert: every order of inserts
// (rising with gaps as a batch race by race, falling, jumping back and forth, scattered) must
// still leave each view in key order, ties in the order of insertion.
TEST(ViewOrder, InsertsInAnySequenceLandInOrder)
{
    struct Folge {
        const char *name;
        std::vector<int> keys;
    };
    constexpr int n = 120;
    std::vector<Folge> folgen(4);
    folgen[0].name = "rising in rounds (race by race)";
    for (int round = 0; round < 4; ++round)
        for (int k = round; k < n; k += 4)
            folgen[0].keys.push_back(k);
    folgen[1].name = "falling";
    for (int k = n - 1; k >= 0; --k)
        folgen[1].keys.push_back(k);
    folgen[2].name = "ends towards the middle";
    for (int k = 0; k < n / 2; ++k) {
        folgen[2].keys.push_back(k);
        folgen[2].keys.push_back(n - 1 - k);
    }
    folgen[3].name = "scattered";
    for (int i = 0; i < n; ++i)
        folgen[3].keys.push_back((i * 53) % n);

    for (const Folge &f : folgen) {
        SCOPED_TRACE(f.name);
        tmtest::TempDir dir;
        CreateBoats(dir.path());
        auto byKey = OpenBoats(dir.path(), "A");
        auto byCount = OpenBoats(dir.path(), "C");
        byCount->SetIndexName("COUNT");
        auto odd = OpenBoats(dir.path(), "D"); // filtered: its rows differ from the whole file's
        odd->SetFilter("PKl = '1'");
        odd->SetFiltered(true);
        QStringList keys(n), oddKeys;
        std::vector<QStringList> buckets(5);
        Table *posting[] = {byKey.get(), byCount.get(), odd.get()};
        for (size_t i = 0; i < f.keys.size(); ++i) {
            const int k = f.keys[i];
            const QString ssnr = QStringLiteral("B%1").arg(k, 3, 10, QLatin1Char('0'));
            AddBoat(*posting[i % 3], ssnr, QString::number(k % 2), {}, k % 5);
            keys[k] = ssnr;
            buckets[size_t(k % 5)] << ssnr;
        }
        QStringList countOrder;
        for (const QStringList &b : buckets)
            countOrder << b;
        for (const QString &s : keys)
            if (s.mid(1).toInt() % 2 == 1)
                oddKeys << s;
        EXPECT_EQ(Column(*byKey, "SSNr"), keys);
        EXPECT_EQ(Column(*byCount, "SSNr"), countOrder);
        EXPECT_EQ(Column(*odd, "SSNr"), oddKeys);
    }
}

// Another cursor's updates, walked forwards, backwards and scattered: views search the updated
// record beside the last one first and skip the search for a new place when their order did not
// change; every view must still show its records in order, its filter applied, its current
// record kept.
TEST(ViewOrder, UpdatesFromAnotherCursorKeepEveryViewInOrder)
{
    constexpr int n = 60;
    struct Gang {
        const char *name;
        std::vector<int> order;
    };
    std::vector<Gang> gaenge(3);
    gaenge[0].name = "forwards";
    gaenge[1].name = "backwards";
    gaenge[2].name = "scattered";
    for (int i = 0; i < n; ++i) {
        gaenge[0].order.push_back(i);
        gaenge[1].order.push_back(n - 1 - i);
        gaenge[2].order.push_back((i * 23) % n);
    }
    for (const Gang &g : gaenge) {
        SCOPED_TRACE(g.name);
        tmtest::TempDir dir;
        CreateBoats(dir.path());
        auto writer = OpenBoats(dir.path(), "W");
        for (int k = 0; k < n; ++k)
            AddBoat(*writer, QStringLiteral("B%1").arg(k, 3, 10, QLatin1Char('0')), "1", "N", k % 4);
        auto byKey = OpenBoats(dir.path(), "A");
        auto byCount = OpenBoats(dir.path(), "C");
        byCount->SetIndexName("COUNT");
        auto counted = OpenBoats(dir.path(), "D"); // its filter reads the changed field
        counted->SetFilter("Count >= 5");
        counted->SetFiltered(true);
        auto named = OpenBoats(dir.path(), "E"); // its own test reads a field no order holds
        named->OnFilterRecord = [](Table &t) { return t.FieldByName("Name").AsString() != QLatin1String("X"); };
        named->SetFiltered(true);
        ASSERT_TRUE(byKey->FindKey({QStringLiteral("B030")}));

        // Every boat gets Count 10 - k % 10 and, for every third boat, the name "X".
        QStringList keys, countOrder, countedKeys, namedKeys;
        std::vector<QStringList> buckets(11);
        for (int k = 0; k < n; ++k) {
            const QString ssnr = QStringLiteral("B%1").arg(k, 3, 10, QLatin1Char('0'));
            keys << ssnr;
            buckets[size_t(10 - k % 10)] << ssnr;
            if (10 - k % 10 >= 5)
                countedKeys << ssnr;
            if (k % 3 != 0)
                namedKeys << ssnr;
        }
        for (const QStringList &b : buckets)
            countOrder << b;
        for (int k : g.order) {
            ASSERT_TRUE(writer->FindKey({QStringLiteral("B%1").arg(k, 3, 10, QLatin1Char('0'))}));
            writer->Edit();
            writer->FieldByName("Count").SetAsInteger(10 - k % 10);
            writer->FieldByName("Name").SetAsString(k % 3 == 0 ? "X" : "Y");
            writer->Post();
        }
        EXPECT_EQ(byKey->FieldByName("SSNr").AsString(), "B030") << "the current record stays";
        EXPECT_EQ(Column(*byKey, "SSNr"), keys);
        EXPECT_EQ(Column(*byCount, "SSNr"), countOrder);
        EXPECT_EQ(Column(*counted, "SSNr"), countedKeys);
        EXPECT_EQ(Column(*named, "SSNr"), namedKeys);
    }
}
