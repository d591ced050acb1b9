// Write-back details through the tables: race protocols, ranking-list factor, totals too long
// for their field, times, a secondary class through its primary class, and what stays as it was.
#include "LaufTestHilfe.h"

#include "platform/db/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <utility>
#include <vector>

using namespace tmk;
using namespace tmtest;

namespace {

// The class adds nothing to LaufTest and only gives these tests a suite name. They follow one
// cycle: create classes, boats and results in the tables, load a class with its race flags, run
// the scoring, then read the stored texts back. Most expectations are therefore strings in the
// stored format, with a decimal comma and fixed decimals.
class Tabellen : public LaufTest {};


// (B + 1 - R) x 100 / B, times Q_Fakt when it is set; B = 3.
TEST_F(Tabellen, RankingListPointsScaledByTheClassFactor)
{
    // An invalid qFakt leaves the factor unset, which must give the same points as a factor of
    // 1.0. The rl texts are in boat order, and boat i is ranked i.
    struct Fall {
        int kl;
        QVariant qFakt;
        const char *rl[3];
    };
    // The factor applies before rounding. Rank 2 in class 3 gives (3 + 1 - 2) x 100 / 3 =
    // 66.666..., times 2 = 133,33; doubling the rounded 66,67 would give 133,34.
    const Fall faelle[] = {{1, QVariant(), {"100,00", "66,67", "33,33"}},
                           {2, 1.2, {"120,00", "80,00", "40,00"}},
                           {3, 2.0, {"200,00", "133,33", "66,67"}},
                           {4, 1.0, {"100,00", "66,67", "33,33"}}};
    // The rows of all four classes exist before the first run, so each class is scored with the
    // others' boats in the same tables. The names K1B1, K1B2 and so on keep the boats apart.
    for (const Fall &f : faelle) {
        KlasseAnlegen(f.kl, {{"RL_Wert", true}, {"Q_Fakt", f.qFakt}});
        for (int i = 1; i <= 3; ++i) {
            const QString b = QStringLiteral("K%1B%2").arg(f.kl).arg(i);
            Boot(b, f.kl);
            Rang(b, 1, i);
        }
    }
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kl);
        Laden(f.kl, "1");
        Wertungslauf();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(SegText(QStringLiteral("K%1B%2").arg(f.kl).arg(i), "RLPk"), f.rl[i - 1]);
    }
}

TEST_F(Tabellen, WithoutTheRankingListFlagRLPkIsEmptied)
{
    ZweiBoote(1);
    Table &s = DataModule2->Segler;
    // The filter is switched off so that Locate can reach the boat whichever class the table was
    // last narrowed to.
    s.SetFiltered(false);
    ASSERT_TRUE(s.Locate("SSNr", SSNr("A1")));
    s.Edit();
    // A value is planted first. Without it an empty field after the run would not show that the
    // write-back clears old points.
    s.FieldByName("RLPk").SetAsString("55,00");
    s.Post();
    Laden(1, "11");
    Wertungslauf();
    EXPECT_EQ(SegText("A1", "RLPk"), "");
}

TEST(GesamtPkTexte, ATotalThatDoesNotFitFiveCharactersLosesItsDecimalsNotItsThousands)
{
    // This test has no fixture, so it sets the global decimal mark that the expected texts depend
    // on.
    Fmt().DecimalSeparator = QLatin1Char(',');
    struct Fall {
        float gesamt;
        const char *text;
    };
    // The length of the rounded text decides, not the value. 999.9 fits as "999,9", but 999.96
    // would round to "1000,0", which is six characters, so it is written as "1000". Without
    // decimals the total is rounded, not cut: 1001.5 becomes "1002".
    for (const Fall &f : {Fall{0.0f, "0,0"}, Fall{3.0f, "3,0"}, Fall{23.4f, "23,4"}, Fall{999.9f, "999,9"},
                          Fall{999.96f, "1000"}, Fall{1000.0f, "1000"}, Fall{1000.4f, "1000"},
                          Fall{1001.5f, "1002"}, Fall{4523.0f, "4523"}, Fall{12345.0f, "12345"}}) {
        SCOPED_TRACE(f.text);
        const QString t = GesamtPkText(f.gesamt);
        EXPECT_EQ(t, f.text);
        EXPECT_LE(t.size(), 5);
    }
}

// Race 1 fixed with its stored points, race 2 scored: H 999 + 1 = 1000, I 999.5 + 2 = 1001.5,
// J 1.5 + 3 = 4.5.
TEST_F(Tabellen, ATotalOfAThousandIsStoredAsAThousand)
{
    KlasseAnlegen(1);
    Boot("H", 1);
    Boot("I", 1);
    Boot("J", 1);
    Ergebnis("H", 1, {{"GesegRang", "1"}, {"WfPkt", "999,0"}});
    Ergebnis("I", 1, {{"GesegRang", "2"}, {"WfPkt", "999,5"}});
    Ergebnis("J", 1, {{"GesegRang", "3"}, {"WfPkt", "1,5"}});
    Rang("H", 2, 1);
    Rang("I", 2, 2);
    Rang("J", 2, 3);
    // Flag 2 keeps the stored points of race 1, flag 1 has race 2 scored from its ranks.
    Laden(1, "21");
    Wertungslauf();
    EXPECT_EQ(SegText("H", "GesamtPk"), "1000");
    EXPECT_FLOAT_EQ(WertPruefen(SegText("H", "GesamtPk"), 2), 1000.0f) << "reads back as the total";
    EXPECT_EQ(SegText("I", "GesamtPk"), "1002");
    EXPECT_EQ(SegText("J", "GesamtPk"), "4,5");
    // J is last in both races by rank but has the lowest total, 4.5, and so wins. The order
    // follows the numeric totals and not the shortened texts.
    EXPECT_EQ(SegText("J", "GesamtRg"), "1");
    EXPECT_EQ(SegText("H", "GesamtRg"), "2");
    EXPECT_EQ(SegText("I", "GesamtRg"), "3");
    EXPECT_EQ(ErgText("I", 1, "WfPkt"), "999,5") << "the fixed race's points stay";
}

TEST_F(Tabellen, CorrectedAndElapsedTimesAndTheCapWarning)
{
    // A start at 00:00:00 makes each finish time equal to the elapsed time, which keeps the sums
    // below easy to follow.
    KlasseAnlegen(1, {{"Wert_Art", "Y"}, {"Erg_Art", "Z"}, {"StartZeit", "00:00:00"}});
    Boot("Y80", 1, {{"Ystck", "80"}});
    Boot("Y128", 1, {{"Ystck", "128"}});
    Boot("Y128b", 1, {{"Ystck", "128"}});
    Ergebnis("Y80", 1, {{"GestopZeit", "85:00:00"}});
    Ergebnis("Y128", 1, {{"GestopZeit", "01:00:00"}});
    Ergebnis("Y128b", 1, {{"GestopZeit", "01:00:32"}});
    Laden(1, "1");
    // Y80 sails 85 hours, 306000 seconds; divided by 80 and times 100 that is 382500 seconds, or
    // 106.25 hours. The box comes up during the run, so it has to be announced before it.
    Dlg().Expect({MrOk,
                  "Die Berechnete Zeit von  382500  Sekunden in der WF  1  der Segel-Nr  Y80  ergibt mehr als 99 "
                  "Stunden. \rDie Stundenzahl der Berechneten Zeit darf nicht dreistellig sein!\r"
                  "Die Berechnete Zeit vergrößert sich u. a. durch eine Yardstickzahl < 100.\r\r"
                  "Achtung, die Berechnete Zeit wird auf  99:59:59  begrenzt!",
                  {},
                  MsgKind::Warning,
                  MsgButtons::Ok});
    Wertungslauf();
    // 3600 / 128 x 100 = 2812.5 -> 2812; 3632 / 128 x 100 = 2837.5 -> 2838 (halves to even).
    struct Fall {
        const char *boot;
        const char *geseg;
        const char *berech;
        const char *rang;
    };
    // 2812 seconds are 00:46:52 and 2838 seconds are 00:47:18. The capped boat keeps its real
    // elapsed time and is still ranked, behind the other two.
    for (const Fall &f : {Fall{"Y128", "01:00:00", "00:46:52", "1"}, Fall{"Y128b", "01:00:32", "00:47:18", "2"},
                          Fall{"Y80", "85:00:00", "99:59:59", "3"}}) {
        SCOPED_TRACE(f.boot);
        EXPECT_EQ(ErgText(f.boot, 1, "GesegZeit"), f.geseg);
        EXPECT_EQ(ErgText(f.boot, 1, "BerechZeit"), f.berech);
        EXPECT_EQ(ErgText(f.boot, 1, "BerechRang"), f.rang);
    }
}

TEST_F(Tabellen, TheIndividualYardstickCorrectionIsTheRegattasOption)
{
    KlasseAnlegen(1, {{"Wert_Art", "Y"}, {"Erg_Art", "Z"}, {"StartZeit", "00:00:00"}});
    // The correction of -2 is stored from the start, but it counts only once the regatta record
    // has IndYstK set. The first run therefore uses 110 and the second 108, with the boat
    // unchanged.
    Boot("Y", 1, {{"Ystck", "110"}, {"YstckK", "-2"}});
    Ergebnis("Y", 1, {{"GestopZeit", "01:00:00"}});
    Laden(1, "1");
    Wertungslauf();
    EXPECT_EQ(ErgText("Y", 1, "BerechZeit"), "00:54:33") << "3600 / 110 x 100 = 3273";
    Table &r = DataModule2->Regatta;
    r.First();
    r.Edit();
    r.FieldByName("IndYstK").SetAsBoolean(true);
    r.Post();
    Laden(1, "1");
    Wertungslauf();
    EXPECT_EQ(ErgText("Y", 1, "BerechZeit"), "00:55:33") << "3600 / 108 x 100 = 3333";
}


// Primary class 1 with the worked example's boats; A, C and E also sail in class 2, which is
// scored through class 1 with class 2's discard and ranking-list flag.
TEST_F(Tabellen, ASecondaryClassScoredThroughItsPrimaryClass)
{
    KlasseAnlegen(1);
    KlasseAnlegen(2, {{"Kl_Art", "S"}, {"Anz_Strei", 1}, {"RL_Wert", true}});
    for (const char *b : {"A", "B", "C", "D", "E"})
        Boot(b, 1, {{"SK1", QString(b) == "A" || QString(b) == "C" || QString(b) == "E" ? "2" : ""}});
    BeispielErgebnisse();
    // As the scoring page does it: class 2 chosen, its primary class loaded in its stead.
    KlassenLaden();
    // These steps replace the usual Laden call. The class records are loaded first because the
    // next lines change them in memory, and SekundaerUeberPrimaer links the two classes before
    // class 1 becomes the current one and its boats are loaded.
    Klasse[2].PrimWert = true;
    SekundaerUeberPrimaer(2, 1);
    AktKlNr = 1;
    WertKlasseLaden();
    GewerteteWf = "111000000000000";
    Wertungslauf();

    // The run has to undo the loan: class 2 is current again, the link is off, and class 1 has its
    // own discard count of 0 and no ranking-list flag. Otherwise a later run of class 1 would use
    // class 2's settings.
    EXPECT_EQ(AktKlNr, 2);
    EXPECT_FALSE(SekAusPrimWertung);
    EXPECT_EQ(Klasse[1].Anz_Strei, 0);
    EXPECT_FALSE(Klasse[1].RL_Wert);
    EXPECT_EQ(AnzWertSaetze, 3);
    EXPECT_EQ(Liste(), (QStringList{"A", "C", "E"}));
    // A and C have ranked results: ranks 1 and 2; E shares the next rank. Totals and
    // ranking-list points are those of the run over class 1.
    struct Fall {
        const char *boot;
        const char *rg;
        const char *pk;
        const char *rl;
    };
    // B and D belong to class 1 only. They take part in the run, which loads the whole primary
    // class, but nothing may be written to them.
    for (const Fall &f : {Fall{"A", "1", "3,0", "100,00"}, Fall{"C", "2", "4,0", "50,00"},
                          Fall{"E", "3", "12,0", "0,00"}, Fall{"B", "", "", ""}, Fall{"D", "", "", ""}}) {
        SCOPED_TRACE(f.boot);
        EXPECT_EQ(SegText(f.boot, "GesamtRg"), f.rg);
        EXPECT_EQ(SegText(f.boot, "GesamtPk"), f.pk);
        EXPECT_EQ(SegText(f.boot, "RLPk"), f.rl);
    }
    EXPECT_EQ(KlText(2, "Gewert_Ok"), "J");
    EXPECT_EQ(KlText(2, "Gewert_Wf"), "111000000000000");
    EXPECT_EQ(KlText(2, "Anz_Strei"), "1");
    EXPECT_EQ(KlText(2, "PrimWert"), "True");
    EXPECT_EQ(KlText(1, "Gewert_Ok"), "N") << "the boats' primary class is no longer scored";
    EXPECT_TRUE(Klasse[2].Gewertet);
    EXPECT_TRUE(Klasse[2].LegKuerzel);
    EXPECT_EQ(WfText("0201G1", "SegGemeldet"), "5") << "counted over the primary class's list";
    // The protocol is written under the key of class 2, and no row for class 1 may appear beside
    // it.
    EXPECT_FALSE(WfVorhanden("0101G1"));
}

TEST_F(Tabellen, WriteBackLeavesWhatItDoesNotOwn)
{
    ZweiBoote(1);
    // Classes 3 and 5 both start out as scored. Only class 3 shares a boat with class 1, so only
    // its mark may fall.
    KlasseAnlegen(3, {{"Gewert_Ok", "J"}});
    KlasseAnlegen(5, {{"Gewert_Ok", "J"}});
    Boot("C1", 1, {{"SK1", "3"}});
    Rang("C1", 1, 3);
    Rang("C1", 2, 3);
    // The run is loaded with "11", so race 4 lies outside it. Its 9,9 does not follow from rank 1,
    // which would make any recalculation show.
    Ergebnis("A1", 4, {{"GesegRang", "1"}, {"BerechRang", "1"}, {"WfPkt", "9,9"}});
    Laden(1, "11");
    DataModule2->Klassen.Last(); // the classes page shows class 5
    // The flags in memory are set after the load so that the run has something to reset. Table and
    // memory must agree afterwards: class 3 loses both marks, class 5 keeps both.
    Klasse[3].Gewertet = true;
    Klasse[5].Gewertet = true;
    // A boat deleted after the load is passed over.
    Table &s = DataModule2->Segler;
    s.SetFiltered(false);
    ASSERT_TRUE(s.Locate("SSNr", SSNr("B1")));
    // B1 is still in the loaded list when its row goes. The write-back must skip it and go on, and
    // C1 keeps 3 + 3 = 6 because its ranks do not move up.
    s.Delete();
    Wertungslauf();
    EXPECT_EQ(SegText("A1", "GesamtPk"), "2,0");
    EXPECT_EQ(SegText("C1", "GesamtPk"), "6,0");
    EXPECT_EQ(ErgText("A1", 4, "WfPkt"), "9,9") << "a race not scored keeps its stored values";
    EXPECT_EQ(ErgText("A1", 4, "BerechRang"), "1");
    EXPECT_EQ(KlText(1, "Gewert_Ok"), "J");
    EXPECT_EQ(KlText(3, "Gewert_Ok"), "N") << "shares boat C1";
    EXPECT_EQ(KlText(5, "Gewert_Ok"), "J");
    EXPECT_FALSE(Klasse[3].Gewertet);
    EXPECT_TRUE(Klasse[5].Gewertet);
    for (int kl : {1, 3, 5})
        EXPECT_TRUE(Klasse[size_t(kl)].Belegt) << "class " << kl << " is still in use";
    EXPECT_EQ(DataModule2->Klassen.FieldByName("KlNr").AsInteger(), 5) << "the classes page keeps its record";
}

TEST_F(Tabellen, APendingGroupAssignmentKeepsTheStoredRaceFlagsAndDiscards)
{
    ZweiBoote(1, {{"Gewert_Wf", "100000000000000"}, {"Anz_Strei", 0}});
    Laden(1, "11");
    // The discard is set in memory only, while the table still holds 0. The run uses it, so A1
    // scores 1 + 1 less 1 = 1,0, but with the group assignment pending neither this count nor the
    // flags "11" may reach the class record.
    Klasse[1].Anz_Strei = 1;
    GrupNachwertungFaellig = true;
    Wertungslauf();
    GrupNachwertungFaellig = false;
    EXPECT_EQ(KlText(1, "Gewert_Ok"), "J");
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "100000000000000");
    EXPECT_EQ(KlText(1, "Anz_Strei"), "0");
    EXPECT_EQ(SegText("A1", "GesamtPk"), "1,0") << "scored with one discard all the same";
}

// Group scoring: a DNF in a race flagged "1" scores the largest group's size + 1, the group
// sizes being the Anz_Segler of the primary group classes.
TEST_F(Tabellen, ADnfInAGroupRaceScoresTheLargestGroupPlusOne)
{
    ZweiBoote(1, {{"GR_Wert", true}, {"Anz_Segler", 2}});
    KlasseAnlegen(2, {{"GR_Wert", true}, {"Anz_Segler", 5}});
    Code("A1", 3, "DNF");
    Rang("B1", 3, 1);
    // The entries are class numbers and 0 leaves a place unused. Classes 1 and 2 have 2 and 5
    // boats, so the DNF of A1 scores 5 + 1 = 6, not the 3 that its own class would give. With
    // ranks 1 and 1 the total is 8.
    GrupParameter.GrupKlassen = {1, 2, 0, 0, 0, 0};
    Laden(1, "111");
    Wertungslauf();
    EXPECT_EQ(ErgText("A1", 3, "WfPkt"), "6,0");
    EXPECT_EQ(WfText("0103G1", "PkDnf"), "6,0");
    EXPECT_EQ(SegText("A1", "GesamtPk"), "8,0");
}


TEST_F(Tabellen, EveryViewOfTheWrittenFilesShowsItsControlsAgain)
{
    ZweiBoote(1);
    Laden(1, "11");
    Wertungslauf();
    TDataModule2 &dm = *DataModule2;
    // Disabling controls is counted, so each disable needs its own enable on every path. A count
    // left above 0 would keep the view from refreshing after the run.
    for (Table *t : {&dm.Segler, &dm.Seg, &dm.SegZE, &dm.SegDr, &dm.SeSta, &dm.SeGr, &dm.SeMei, &dm.Ergeb,
                     &dm.ErgDr, &dm.Wf, &dm.WfDr, &dm.Klassen, &dm.Klass}) {
        SCOPED_TRACE(t->Name().toStdString());
        EXPECT_EQ(t->DisableCount(), 0);
    }
    EXPECT_EQ(dm.Seg.Filter(), "PKl = 16") << "the empty class filter of a new group, as before";
}

} // namespace

namespace tmk_schreiben {

// Looks into the group's working files as another program would: the commits made to each since
// the last look (SQLite's data_version), and a trigger that refuses a write.
struct Dateien {
    // Each entry pairs a file name with a connection of its own, because data_version only reacts
    // to commits made through other connections. The order is classes, boats, results, protocols,
    // and Ablehnen and its callers index by it.
    std::vector<std::pair<QString, sqlite3 *>> db;
    // The data_version last seen for each file, in the same order as db.
    std::vector<QString> stand;
    // The closing call to Geschrieben stores the first versions, so later calls report only what
    // is committed after construction. Create the object once the rows are prepared.
    Dateien()
    {
        for (const QString &d : {KlassenDatei, SeglerDatei, ErgebDatei, WfDatei}) {
            sqlite3 *h = nullptr;
            EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(d).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            db.emplace_back(QFileInfo(d).fileName(), h);
        }
        Geschrieben();
    }
    ~Dateien()
    {
        for (auto &[name, h] : db)
            sqlite3_close(h);
    }
    static QString Wert(sqlite3 *h, const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        QString v;
        // A statement that cannot be prepared or yields no row gives an empty string.
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        // The statement is released on the failing path too. With one still open, sqlite3_close
        // would refuse to close the connection.
        sqlite3_finalize(st);
        return v;
    }
    // The files committed to since the last call.
    QStringList Geschrieben()
    {
        QStringList out;
        std::vector<QString> jetzt;
        for (auto &[name, h] : db)
            jetzt.push_back(Wert(h, "PRAGMA data_version"));
        // On the first call stand is still empty, so nothing is reported and the versions are
        // merely taken over.
        for (size_t i = 0; i < jetzt.size() && i < stand.size(); ++i)
            if (jetzt[i] != stand[i])
                out << db[i].first;
        stand = jetzt;
        return out;
    }
    // Installs a trigger that makes SQLite abort the matching write, whichever connection attempts
    // it. The argument wann supplies the timing, table and WHEN part. The ASSERT leaves only this
    // method, so the calling test would carry on after a failure.
    void Ablehnen(int datei, const char *wann)
    {
        const QByteArray sql = QByteArray("CREATE TRIGGER ablehnen ") + wann +
                               " BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END";
        ASSERT_EQ(sqlite3_exec(db[size_t(datei)].second, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        Geschrieben();
    }
};

} // namespace tmk_schreiben

TEST_F(Tabellen, AClassScoredAgainUnchangedWritesNothing)
{
    ZweiBoote(1);
    // This row does not take the statistics: they go to 0101G1, which the run has to create. Race
    // 2 already has its G1 row, with an outdated 7 that must become 2.
    Protokoll("0101Voll-Wf", {{"WfArt", "Voll-Wf"}});
    Protokoll("0102G1", {{"WfArt", "Gültige Wf"}, {"SegGemeldet", "7"}});
    tmk_schreiben::Dateien dateien;
    Laden(1, "11");
    Wertungslauf();
    // The names come in the order of db, and the call also moves the baseline, so the loop below
    // starts from zero changes.
    EXPECT_EQ(dateien.Geschrieben(), QStringList({"UnbenanntK.db", "UnbenanntS.db", "UnbenanntE.db", "UnbenanntW.db"}));
    for (int mal = 0; mal < 2; ++mal) {
        Laden(1, "11");
        Wertungslauf();
        EXPECT_EQ(dateien.Geschrieben(), QStringList()) << "run " << mal + 2 << " found every value stored";
    }
    EXPECT_EQ(KlText(1, "Gewert_Ok"), "J");
    EXPECT_EQ(WfText("0101G1", "SegGemeldet"), "2");
    EXPECT_EQ(WfText("0102G1", "SegGemeldet"), "2");
    EXPECT_EQ(SegText("A1", "GesamtPk"), "2,0");

    // Race 2 no longer scored: its statistics are cleared, race 1 keeps its own.
    Laden(1, "1");
    Wertungslauf();
    EXPECT_EQ(dateien.Geschrieben(), QStringList({"UnbenanntK.db", "UnbenanntS.db", "UnbenanntW.db"}))
        << "race 1's results stay as they were";
    EXPECT_EQ(WfText("0102G1", "SegGemeldet"), "");
    EXPECT_EQ(WfText("0101G1", "SegGemeldet"), "2");
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "100000000000000");
}

// A write the disk refuses half-way leaves what it left before only the changed values were
// written: the scored class marked "N" when its "J" is refused, the statistics of a race cleared
// when they cannot be set, and the refused post pending.
TEST_F(Tabellen, AWriteBackRefusedHalfWayLeavesTheClassAndItsRacesAsBefore)
{
    struct Fall {
        const char *wie;
        // Used as an index into Dateien::db, so it depends on the order in which the constructor
        // opens the files.
        int datei; // 0 classes, 3 protocols
        const char *trigger;
        const char *gewertOk;
        const char *gemeldet1, *gemeldet2;
        Table *offen; // the cursor whose refused post stays pending
    };
    // The cases show the order of the write-back. A refused "J" stops it before any protocol is
    // touched, so both races keep 7. In the second case the class is "J" and race 1 has its 2;
    // race 2 is cleared first, which the trigger lets through because the value is NULL, and then
    // refused.
    const Fall faelle[] = {
        {"the class's J refused", 0, "BEFORE UPDATE ON tm_data WHEN NEW.\"Gewert_Ok\" = 'J'", "N", "7", "7", &DataModule2->Klassen},
        {"the statistics of race 2 refused", 3, "BEFORE UPDATE ON tm_data WHEN NEW.\"KlWf\" = '0102G1' AND NEW.\"SegGemeldet\" IS NOT NULL",
         "J", "2", "", &DataModule2->Wf},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wie);
        // Each case starts with a new file group, since the trigger and rows of the previous one
        // would otherwise remain. The pointers in faelle were taken earlier, so the tables of
        // DataModule2 have to stay the same objects.
        SpeichernStatus(1);
        DateigruppeNeu();
        ZweiBoote(1, {{"Gewert_Ok", "N"}});
        Protokoll("0101G1", {{"WfArt", "Gültige Wf"}, {"SegGemeldet", "7"}});
        Protokoll("0102G1", {{"WfArt", "Gültige Wf"}, {"SegGemeldet", "7"}});
        tmk_schreiben::Dateien dateien;
        // The trigger goes in after the rows are prepared and before the run, so that it can only
        // meet the writes of the scoring.
        dateien.Ablehnen(f.datei, f.trigger);
        Laden(1, "11");
        EXPECT_THROW(Wertungslauf(), EDatabaseError);
        EXPECT_EQ(f.offen->State(), DataSetState::Edit);
        // Dropping the refused edit makes the reads below show what is stored, not the values
        // still waiting in the record.
        f.offen->Cancel();
        EXPECT_EQ(KlText(1, "Gewert_Ok"), f.gewertOk);
        EXPECT_EQ(WfText("0101G1", "SegGemeldet"), f.gemeldet1);
        EXPECT_EQ(WfText("0102G1", "SegGemeldet"), f.gemeldet2);
    }
}
