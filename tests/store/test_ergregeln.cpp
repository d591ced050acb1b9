// The rules of result entry in the store: what the posts of the three entry views write into
// Ergeb and when they write nothing, the staging of one row, and the small facts result entry
// shares (codes, empty times, class start slots, sort keys).
#include "platform/db/DbError.h"
#include "platform/db/TableFile.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/ErgRegeln.h"
#include "store/ErgebPuffer.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "support/StoreFixture.h"

#include <QScopedValueRollback>

#include <random>

using namespace tmk;

namespace {

class ErgRegeln : public tmtest::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        DateigruppeNeu();
        ASSERT_TRUE(DataModule2->Seg.Active());
        Klasse[3].Belegt = true;
        Klasse[3].Erg_Art = QStringLiteral("R");
        Klasse[4].Belegt = true;
        Klasse[4].Erg_Art = QStringLiteral("S");
        Klasse[5].Belegt = true;
        Klasse[5].Erg_Art = QStringLiteral("R");
        Klasse[5].GR_Wert = true;
        for (const auto &[key, pkl] : {std::pair{"A", "3"}, std::pair{"B", "3"}, std::pair{"C", "4"}, std::pair{"D", "5"}}) {
            const QScopedValueRollback<bool> ohneRegeln(ImportLaeuft, true);
            Table &s = DataModule2->Segler;
            s.Append();
            s.FieldByName("SSNr").SetAsString(QLatin1String(key));
            s.FieldByName("PKl").SetAsString(QLatin1String(pkl));
            s.Post();
        }
        FilterSegCount(0, 0);
        AktWfNr = 2;
        ErgEingabeAktiv = true;
        SpeichernStatus(1);
    }

    // Posts the boat's row of a view with a rank (and more), its view marked for Ergeb.
    static void Posten(Table &t, bool &marke, const char *key, std::initializer_list<std::pair<const char *, QVariant>> werte)
    {
        t.SetFiltered(false);
        ASSERT_TRUE(t.Locate("SSNr", QLatin1String(key)));
        t.Edit();
        for (const auto &[feld, wert] : werte)
            t.FieldByName(QLatin1String(feld)).SetValue(wert);
        marke = true;
        t.Post();
    }
    static QString Erg(const char *key, const char *feld)
    {
        Table &e = DataModule2->Ergeb;
        e.SetFiltered(false);
        if (!e.Locate("SSNr;Wfx", QVariantList{QLatin1String(key), AktWfNr}))
            return QStringLiteral("<kein>");
        return e.FieldByName(QLatin1String(feld)).AsString();
    }
    static bool Ungespeichert() { return !SpeichernStatus(0); }
};

} // namespace

TEST_F(ErgRegeln, TheEntryTableTakesNoNewRow)
{
    Table &seg = DataModule2->Seg;
    const int vorher = seg.RecordCount();
    EXPECT_THROW(seg.Append(), EAbort);
    EXPECT_EQ(seg.State(), DataSetState::Browse);
    EXPECT_EQ(seg.RecordCount(), vorher);
}

TEST_F(ErgRegeln, APostedEntryRowIsWrittenIntoErgebWithTheRace)
{
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "A", {{"GesegRg", "2"}, {"DNF", "ZFP"}, {"AnzZFP", 2}});
    EXPECT_EQ(Erg("A", "GesegRang"), "2");
    EXPECT_EQ(Erg("A", "Wf"), "2");
    EXPECT_EQ(Erg("A", "DNF"), "ZFP");
    EXPECT_EQ(Erg("A", "AnzZFP"), "2");
    EXPECT_EQ(Erg("A", "PKlGr"), "") << "no group scoring";
    EXPECT_FALSE(ErgebPuffer.SegGeaendert) << "the mark is cleared once written";
    EXPECT_TRUE(Ungespeichert());

    // A boat of a class with group scoring carries its class as the group class.
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "D", {{"GesegRg", "1"}});
    EXPECT_EQ(Erg("D", "PKlGr"), "5");

    // Emptied, the result leaves Ergeb; a Z-flag count alone keeps nothing.
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "A", {{"GesegRg", ""}, {"DNF", ""}});
    EXPECT_EQ(Erg("A", "SSNr"), "<kein>");
}

TEST_F(ErgRegeln, OnlyAnIndividualStartIsTheBoatsOwnStartTime)
{
    // Seg holds the class start of a rank or time class in StartZt: it is not the boat's.
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "A", {{"GesegRg", "1"}, {"StartZt", "10:00:00"}});
    EXPECT_EQ(Erg("A", "IndStartZt"), "");
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "C",
           {{"StartZt", "10:00:00"}, {"GestopZt", "11:00:00"}, {"GesegZt", "01:00:00"}});
    EXPECT_EQ(Erg("C", "IndStartZt"), "10:00:00");
    EXPECT_EQ(Erg("C", "GesegZeit"), "01:00:00");
    // An emptied time edit's text is no time.
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "C", {{"GestopZt", "  :  :"}, {"GesegZt", ""}});
    EXPECT_EQ(Erg("C", "GestopZeit"), "");
}

TEST_F(ErgRegeln, NothingIsWrittenOrMarkedOutsideEntryOrWhileReScoring)
{
    // No entry set up: a row posted by some routine is not a result.
    ErgEingabeAktiv = false;
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "A", {{"GesegRg", "1"}});
    EXPECT_EQ(Erg("A", "SSNr"), "<kein>");
    EXPECT_FALSE(Ungespeichert());

    // A re-scoring posts the views: it neither marks the regatta nor writes a result.
    ErgEingabeAktiv = true;
    {
        const QScopedValueRollback<bool> nachwertung(NachwertungAktiv, true);
        Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "B", {{"GesegRg", "2"}});
        Posten(DataModule2->SegDr, ErgebPuffer.SegDrGeaendert, "B", {{"GesegRg", "3"}});
    }
    EXPECT_EQ(Erg("B", "SSNr"), "<kein>");
    EXPECT_FALSE(Ungespeichert());
}

TEST_F(ErgRegeln, ThePickListWritesOnlyInFinishingOrderOrWhileARankIsInserted)
{
    ZieleinlaufModus = false;
    RangEinfuegen = false;
    Posten(DataModule2->SegZE, ErgebPuffer.SegZEGeaendert, "A", {{"GesegRg", "1"}});
    EXPECT_EQ(Erg("A", "SSNr"), "<kein>");
    EXPECT_TRUE(Ungespeichert()) << "the post still counts as a change";
    ErgebPuffer.SegZEGeaendert = false;

    ZieleinlaufModus = true;
    Posten(DataModule2->SegZE, ErgebPuffer.SegZEGeaendert, "B", {{"GesegRg", "2"}});
    EXPECT_EQ(Erg("B", "GesegRang"), "2");
    EXPECT_FALSE(ErgebPuffer.SegZEGeaendert);
}

TEST_F(ErgRegeln, ARankMovedThroughAnotherViewKeepsTheZFlagCount)
{
    Posten(DataModule2->Seg, ErgebPuffer.SegGeaendert, "A", {{"GesegRg", "4"}, {"DNF", "ZFP"}, {"AnzZFP", 2}});
    Posten(DataModule2->SegDr, ErgebPuffer.SegDrGeaendert, "A", {{"GesegRg", "3"}});
    EXPECT_EQ(Erg("A", "GesegRang"), "3");
    EXPECT_EQ(Erg("A", "AnzZFP"), "2");
    RangEinfuegen = true;
    Posten(DataModule2->SegZE, ErgebPuffer.SegZEGeaendert, "A", {{"GesegRg", "4"}});
    RangEinfuegen = false;
    EXPECT_EQ(Erg("A", "AnzZFP"), "2");
}

// The result a post finds for a boat and race is the one the pass over every record of the file
// found: the key's record when its race is the race, else the first by row id whose race is it and
// whose boat matches without regard to case, after records are added, moved to another race,
// renamed in case and deleted through another cursor, and after the file was emptied.
TEST_F(ErgRegeln, TheResultFoundForABoatAndRaceIsTheFirstTheWholeFileHolds)
{
    Table &e = DataModule2->Ergeb;
    Table &andere = DataModule2->ErgDr;
    e.SetFiltered(false);
    const TableFile *f = e.File();
    const size_t iSSNr = size_t(f->FieldIndex(QStringLiteral("SSNr")));
    const size_t iWf = size_t(f->FieldIndex(QStringLiteral("Wf")));
    const size_t iWfx = size_t(f->FieldIndex(QStringLiteral("Wfx")));
    // As a post found it before: the key, then a pass over every record.
    const auto ueberAlle = [&](const QString &ssnr, int wf) -> const Record * {
        std::vector<QVariant> schluessel(f->Fields().size());
        schluessel[iSSNr] = ssnr;
        schluessel[iWfx] = wf;
        if (const Record *r = f->FindPrimaryDuplicate(schluessel, nullptr); r && r->Values[iWf].toInt() == wf)
            return r;
        for (const auto &r : f->Records())
            if (r->Values[iWf].toInt() == wf && r->Values[iSSNr].toString().compare(ssnr, Qt::CaseInsensitive) == 0)
                return r.get();
        return nullptr;
    };
    // "ſ1" matches "S1" without regard to case as the texts compare, not as the key compares.
    const QStringList boote = {QStringLiteral("A1"), QStringLiteral("a1"), QStringLiteral("S1"),
                               QStringLiteral("\u017F1"), QStringLiteral("B2"), QStringLiteral("b2")};
    std::mt19937 zufall(4711);
    const auto eines = [&](int n) { return int(zufall() % unsigned(n)); };
    int gefunden = 0, umWf = 0;
    const auto vergleichen = [&](int schritt) {
        for (const QString &b : boote)
            for (int wf = 1; wf <= 4; ++wf) {
                const Record *soll = ueberAlle(b, wf);
                ASSERT_EQ(ErgebDatensatz(e, b, wf), soll) << "step " << schritt << ", " << b.toStdString() << " race " << wf;
                gefunden += soll != nullptr;
                umWf += soll && soll->Values[iWfx].toInt() != wf;
            }
    };
    // New records, as a post makes them.
    const auto neu = [&](Table &t) {
        t.Append();
        t.FieldByName("SSNr").SetAsString(boote[eines(int(boote.size()))]);
        t.FieldByName("Wfx").SetAsInteger(1 + eines(4));
        t.FieldByName("Wf").SetAsInteger(1 + eines(4));
        t.Post();
    };
    for (int schritt = 0; schritt < 600; ++schritt) {
        Table &t = eines(3) ? e : andere;
        t.SetFiltered(false);
        const int art = schritt == 300 ? 3 : eines(11);
        try {
            if (art == 10) {
                // A batch that goes back reads the file's records anew; records posted right
                // after are found among the new ones, not among those the reset dropped.
                {
                    WriteBatch zurueck(WriteBatch::AllOrNothing);
                    neu(t);
                }
                for (int i = 0; i < 3; ++i)
                    neu(t);
            } else if (art < 4 || t.RecordCount() == 0) {
                t.Append();
                t.FieldByName("SSNr").SetAsString(boote[eines(int(boote.size()))]);
                t.FieldByName("Wfx").SetAsInteger(1 + eines(4));
                t.FieldByName("Wf").SetAsInteger(1 + eines(4));
                t.Post();
            } else if (art < 8) {
                t.SetRecNo(1 + eines(t.RecordCount()));
                t.Edit();
                if (art < 6)
                    t.FieldByName("Wf").SetAsInteger(1 + eines(4));
                else
                    t.FieldByName("SSNr").SetAsString(boote[eines(int(boote.size()))]);
                t.Post();
            } else if (art < 9) {
                t.SetRecNo(1 + eines(t.RecordCount()));
                t.Delete();
            } else {
                while (t.RecordCount() > 0 && eines(2))
                    t.Delete();
            }
        } catch (const EDatabaseError &) {
            t.Cancel(); // a key the file has already
        }
        vergleichen(schritt);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(gefunden, 500);
    EXPECT_GT(umWf, 100) << "records whose race is not their key's";
}

TEST(ErgKuerzel, WhatEachCodeRefuses)
{
    struct Fall {
        const char *code;
        int nr;
        bool ohneRang, ohneStart, ohneZiel, punkte;
    } faelle[] = {
        {"RDG", 0, false, false, false, true},  {"ZFP", 1, false, false, false, false},
        {"SCP", 2, false, false, false, true},  {"DNF", 3, true, false, true, false},
        {"RET", 4, false, false, false, false}, {"OCS", 5, true, true, true, false},
        {"DSQ", 6, false, false, false, false}, {"DNE", 7, false, false, false, false},
        {"BFD", 8, true, true, true, false},    {"SRS", 9, true, false, false, false},
        {"DNS", 10, true, true, true, false},   {"DNC", 11, true, true, true, false},
        {"DNA", 12, true, true, true, false},   {"DGM", 13, true, false, false, false},
        {"DPI", 14, false, false, false, true}, {"XYZ", -1, false, false, false, false},
        {"", -1, false, false, false, false},   {"dnf", -1, false, false, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.code);
        const QString c = QLatin1String(f.code);
        EXPECT_EQ(KuerzelNr(c), f.nr);
        EXPECT_EQ(KuerzelOhneRang(c), f.ohneRang);
        EXPECT_EQ(KuerzelOhneStart(c), f.ohneStart);
        EXPECT_EQ(KuerzelOhneZiel(c), f.ohneZiel);
        EXPECT_EQ(KuerzelMitPunkten(c), f.punkte);
    }
    EXPECT_EQ(ErgKuerzel().size(), 15);
}

TEST(ErgZeiten, EmptyTimesStartSlotsAndSortKeys)
{
    for (const char *t : {"", "  :  :", "  :  :  ", ":  :"})
        EXPECT_TRUE(ZeitLeer(QLatin1String(t))) << t;
    for (const char *t : {"00:00:00", "1 :  :", "  :  :1"})
        EXPECT_FALSE(ZeitLeer(QLatin1String(t))) << t;

    const QString zwei = QStringLiteral("10:00:0011:00:00");
    struct Slot {
        QString feld;
        int wf;
        const char *slot;
    } slotFaelle[] = {{QString(), 3, "00:00:00"},
                 {zwei, 1, "10:00:00"},
                 {zwei, 2, "11:00:00"},
                 {zwei, 5, "00:00:00"},
                 {zwei + QStringLiteral("12:0"), 3, "00:00:00"},
                 {QStringLiteral("09:00:00").repeated(15), 15, "09:00:00"},
                 {zwei, 16, "00:00:00"}};
    for (const Slot &s : slotFaelle) {
        SCOPED_TRACE(s.feld.toStdString() + " " + std::to_string(s.wf));
        EXPECT_EQ(StartZeitSlot(s.feld, s.wf), QLatin1String(s.slot));
    }
    EXPECT_EQ(StartZeitSlots(zwei), zwei + QStringLiteral("00:00:00").repeated(13));

    struct Sort {
        const char *dnf, *art, *rang, *stop, *key;
    } keys[] = {{"DNF", "R", "2", "", "7DNF"},          {"", "R", "3", "", "5  3"},
                {"", "R", "03", "", "5  3"},           {"", "R", "", "", "5   "},
                {"", "R", "123", "", "5123"},          {"", "Z", "", "01:02:03", "300001:02:03"},
                {"", "U", "", "", "3000"},             {"", "S", "", "  :  :", "3000"},
                {"OCS", "Z", "", "01:02:03", "7OCS"}};
    for (const Sort &k : keys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(ErgSortSchluessel(QLatin1String(k.dnf), QLatin1String(k.art), QLatin1String(k.rang),
                                    QLatin1String(k.stop)),
                  QLatin1String(k.key));
    }
    EXPECT_EQ(RangZahl("03"), 3);
    EXPECT_EQ(RangZahl(""), -1);
    EXPECT_EQ(RangZahl("3a"), -1);
}
