// Loading a class from the tables into the scoring list.
#include "LaufTestHilfe.h"

#include "platform/db/DbError.h"
#include "platform/ui/Tags.h"

using namespace tmk;
using namespace tmtest;

namespace {

using Laden_ = LaufTest;


// Boat A stores three results in mixed text forms and boat B stores none. The 2s in "222" mark all
// three races as fixed, so their stored points have to load exactly.
TEST_F(Laden_, ResultFieldsAndStoredPointsWithEitherDecimalMark)
{
    KlasseAnlegen(1);
    Boot("A", 1);
    Boot("B", 1);
    // The stored text " (12,0)w" loads as 12.0: the leading blank, the brackets and the trailing
    // letter fall away. The time 01:00:00 becomes 3600 seconds.
    Ergebnis("A", 1, {{"GesegRang", "4"}, {"BerechRang", "4"}, {"WfPkt", " (12,0)w"}, {"DNF", "RDG"},
                      {"WiedgutPkt", "2,5"}, {"BerechZeit", "01:00:00"}});
    Ergebnis("A", 2, {{"BerechRang", "DNF"}, {"DNF", "DNF"}, {"WfPkt", "7.5"}, {"BerechZeit", "  :  :"}});
    Ergebnis("A", 3, {{"GesegRang", "6"}, {"DNF", "ZFP"}, {"AnzZFP", 2}, {"WfPkt", "8,0z"}});
    Laden(1, "222");
    EXPECT_EQ(AnzErgWf, 3);
    const TWertSatz &a = *Satz("A");
    EXPECT_EQ(a.WfErg[1].GesegRang, 4);
    EXPECT_EQ(a.WfErg[1].BerechRang, 4);
    EXPECT_FLOAT_EQ(a.WfErg[1].WfPkt, 12.0f);
    EXPECT_EQ(a.WfErg[1].Kuerzel, "RDG");
    EXPECT_FLOAT_EQ(a.WfErg[1].WiedGutPkt, 2.5f);
    EXPECT_EQ(a.WfErg[1].BerechZeit, 3600);
    EXPECT_EQ(a.WfErg[2].BerechRang, 0) << "a stored code text is no place";
    EXPECT_FLOAT_EQ(a.WfErg[2].WfPkt, 7.5f) << "a point stored with \".\" is not 75";
    EXPECT_EQ(a.WfErg[2].BerechZeit, 0);
    EXPECT_FLOAT_EQ(a.WfErg[2].WiedGutPkt, -1.0f);
    EXPECT_EQ(a.WfErg[3].AnzZFP, 2);
    EXPECT_FLOAT_EQ(a.WfErg[3].WfPkt, 8.0f);
    const TWertSatz &b = *Satz("B");
    // Boat B has no result rows, so its race slots must hold the defaults. -1 stands for "no
    // redress entered"; 0 could not, since the checks before a run accept 0 as an entered value.
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        EXPECT_FLOAT_EQ(b.WfErg[size_t(w)].WiedGutPkt, -1.0f);
        EXPECT_EQ(b.WfErg[size_t(w)].GesegRang, 0);
    }
}

TEST_F(Laden_, ElapsedTimesByTheResultKindOfTheBoatsPrimaryClass)
{
    // StartZeit strings the start times together, eight characters per race without a separator:
    // race 1 starts at 10:00:00, race 2 at 11:00:00. Finishes at 10:47:18 and 12:00:32 therefore
    // give 2838 and 3632 seconds.
    KlasseAnlegen(1, {{"Erg_Art", "Z"}, {"StartZeit", "10:00:0011:00:00"}});
    KlasseAnlegen(2, {{"Erg_Art", "S"}});
    KlasseAnlegen(3, {{"Erg_Art", "R"}});
    KlasseAnlegen(4, {{"Kl_Art", "S"}});
    Boot("Z", 1, {{"SK1", "4"}});
    Boot("S", 2, {{"SK1", "4"}});
    Boot("R", 3, {{"SK1", "4"}});
    Ergebnis("Z", 1, {{"GestopZeit", "10:47:18"}});
    Ergebnis("Z", 2, {{"GestopZeit", "12:00:32"}});
    Ergebnis("Z", 3, {{"GestopZeit", "01:00:00"}}); // no third start time: "00:00:00"
    Ergebnis("Z", 4, {{"GestopZeit", "  :  :"}});
    // With kind S the start comes from the result row itself: 10:30:05 less 09:30:00 is 3605
    // seconds. Kind R leaves the elapsed time at 0 despite the same finish, but its rank is still
    // read.
    Ergebnis("S", 1, {{"IndStartZt", "09:30:00"}, {"GestopZeit", "10:30:05"}});
    Ergebnis("R", 1, {{"GestopZeit", "10:30:05"}, {"GesegRang", "2"}});
    // Class 4 gathers the three boats through SK1, so a single load mixes three result kinds.
    // Going by the loaded class instead of each boat's own would give wrong times.
    Laden(4, "1111");
    struct Fall {
        const char *boot;
        int w;
        int sek;
    };
    for (const Fall &f : {Fall{"Z", 1, 2838}, Fall{"Z", 2, 3632}, Fall{"Z", 3, 3600}, Fall{"Z", 4, 0},
                          Fall{"S", 1, 3605}, Fall{"R", 1, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 race %2").arg(f.boot).arg(f.w).toStdString());
        EXPECT_EQ(Satz(f.boot)->WfErg[size_t(f.w)].GesegZeit, f.sek);
    }
    EXPECT_EQ(Satz("R")->WfErg[1].GesegRang, 2);
}

TEST_F(Laden_, ANegativeElapsedTimeIsZeroAndReportedOncePerLoad)
{
    KlasseAnlegen(1, {{"Erg_Art", "Z"}, {"StartZeit", "12:00:00"}});
    Boot("A", 1);
    Boot("B", 1);
    // The finishes lie 60 and 3600 seconds before the start. Both boats are set to 0, but the
    // message comes up once, not once per boat.
    Ergebnis("A", 1, {{"GestopZeit", "11:59:00"}});
    Ergebnis("B", 1, {{"GestopZeit", "11:00:00"}});
    Dlg().Expect({MrOk,
                  QStringLiteral("Die errechnete gesegelte Zeit hat einen negativen Wert!\r"
                                 "Die gesegelte Zeit wurde deshalb auf 00:00:00 gesetzt!\r\r"
                                 "Bitte überprüfen Sie die eingegebene Zielzeit des Seglers und\r"
                                 "die Startzeit bzw. den Zeitversatz für diese Klasse und Wettfahrt."),
                  {},
                  MsgKind::Error,
                  MsgButtons::Ok});
    Laden(1, "1");
    EXPECT_EQ(Satz("A")->WfErg[1].GesegZeit, 0);
    EXPECT_EQ(Satz("B")->WfErg[1].GesegZeit, 0);
    EXPECT_EQ(Dlg().Messages().size(), 1);
}

TEST_F(Laden_, HighestRacesOfTheClassAndOfTheResultsTable)
{
    KlasseAnlegen(1);
    KlasseAnlegen(2);
    Boot("A", 1);
    Boot("X", 2);
    Rang("A", 1, 1);
    Rang("A", 3, 1);
    Rang("X", 6, 1);
    // Race 2 has no result, yet AnzErgWf becomes 3 because the highest race number decides.
    // MaxErgWfx looks beyond the class and finds race 6 of boat X.
    Laden(1, "1");
    EXPECT_EQ(AnzErgWf, 3);
    EXPECT_EQ(MaxErgWfx, 6);
}

TEST_F(Laden_, AnEmptyClassAndAnEmptyResultsTable)
{
    KlasseAnlegen(1);
    KlasseAnlegen(2);
    Boot("X", 2);
    MaxErgWfx = 3;
    Laden(1, "1");
    EXPECT_EQ(AnzWertSaetze, 0);
    EXPECT_EQ(WertListeKopf, nullptr);
    EXPECT_EQ(AnzErgWf, 0);
    EXPECT_EQ(MaxErgWfx, 15);
}

TEST_F(Laden_, TheOverallClassOfAFinalSeriesKeepsItsStoredRanks)
{
    KlasseAnlegen(1);
    KlasseAnlegen(5, {{"Kl_Art", "S"}, {"MO-F", true}});
    Boot("A", 1, {{"SK1", "5"}, {"GesamtRg", 7}});
    Laden(5, "1");
    ASSERT_EQ(Klasse[5].FinalRolle, 5);
    EXPECT_EQ(Satz("A")->GesamtRg, 7);
}

TEST_F(Laden_, CourseLengthsAndCurrentsOfTheClassFromTheRaceProtocol)
{
    KlasseAnlegen(1, {{"Wert_Art", "S"}});
    KlasseAnlegen(2, {{"Wert_Art", "G"}});
    KlasseAnlegen(3, {{"Wert_Art", "K"}});
    // The key starts with class and race as two digits each. This row and 0201G1 fill both length
    // fields, so the checks show which one is read: BahnL for kind S, BahnLaenge for kind G.
    Protokoll("0101G1", {{"BahnL", "10,0"}, {"StromG", "2,0"}, {"BahnLaenge", "5,4"}});
    Protokoll("0103G1", {{"BahnL", "7"}});
    Protokoll("0201G1", {{"BahnL", "9,9"}, {"BahnLaenge", "6,5"}, {"StromG", "1,5"}});
    Protokoll("0301G1", {{"BahnLaenge", "3,3"}});
    Laden(1, "1");
    EXPECT_EQ(BahnLaengen[1], "10,0");
    EXPECT_EQ(WfStrom[1], "2,0");
    EXPECT_EQ(BahnLaengen[3], "7");
    EXPECT_EQ(WfStrom[3], "");
    EXPECT_EQ(BahnLaengen[2], "");
    // The arrays serve every load in turn, so the "7" that class 1 left for race 3 has to be gone
    // after this one.
    Laden(2, "1");
    EXPECT_EQ(BahnLaengen[1], "6,5") << "sea miles for time on distance";
    EXPECT_EQ(WfStrom[1], "");
    EXPECT_EQ(BahnLaengen[3], "");
    Laden(3, "1");
    EXPECT_EQ(BahnLaengen[1], "") << "class scoring reads no protocol";
}


TEST_F(Laden_, AFailureOfTheBoatLoopIsReportedAsTwoHundredSixty)
{
    KlasseAnlegen(1);
    Boot("A", 1, {{"Ystck", "1a"}});
    const QString filter = DataModule2->Seg.Filter();
    Dlg().ExpectBoxContaining("Fehler-Nr.:  260\n");
    EXPECT_THROW(Laden(1, "1"), EDatabaseError);
    EXPECT_EQ(DataModule2->Seg.Filter(), filter) << "the view gets its filter back";
    EXPECT_FALSE(DataModule2->Seg.ControlsDisabled());
}

TEST_F(Laden_, AFailureInTheResultsIsReportedOnceAsTwoHundredSixtyThree)
{
    KlasseAnlegen(1);
    Boot("A", 1);
    // Race 16 makes the results step fail. The exception leaves through the load, and it must not
    // be reported a second time as 260 on its way out.
    Ergebnis("A", 1, {{"Wf", 16}});
    Dlg().ExpectBoxContaining("Fehler-Nr.:  263\n");
    EXPECT_THROW(Laden(1, "1"), EDatabaseError);
    EXPECT_EQ(Dlg().Messages().size(), 1);
    EXPECT_FALSE(DataModule2->Ergeb.ControlsDisabled());
    EXPECT_FALSE(DataModule2->Seg.ControlsDisabled());
}

} // namespace
