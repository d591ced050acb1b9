// Discards, the order by points, the tie-break, overall ranks, ranking-list points, the legend
// and whole runs of small classes.
#include "support/WertungTestHilfe.h"

using namespace tmk;
using namespace tmtest;

namespace {

class GesamtTest : public WertungTest {
protected:
    TWertungEingaben e;
    float Netto(const char *snr) { return Finde(QString::fromLatin1(snr))->GesamtPk; }
    int Rg(const char *snr) { return Finde(QString::fromLatin1(snr))->GesamtRg; }
    float RL(const char *snr) { return Finde(QString::fromLatin1(snr))->GleichKennz; }
    // The boats in the order given, then each race's finishing order as sailed ranks 1, 2, ...
    static void Einlaeufe(std::initializer_list<const char *> boote,
                          std::initializer_list<std::initializer_list<const char *>> rennen)
    {
        for (const char *snr : boote)
            Boot(QString::fromLatin1(snr));
        size_t w = 1;
        for (const auto &einlauf : rennen) {
            int rang = 0;
            for (const char *snr : einlauf)
                Finde(QString::fromLatin1(snr))->WfErg[w] = Rang(++rang);
            ++w;
        }
    }
};

// ---------------------------------------------------------------- worked example

// Low point, 5 boats, 3 races, 1 discard. A 1+2+3 less 3 = 3; B 2+1+4 less 4 = 3;
// C 3+4+1 less 4 = 4; D 4+3+2 less 4 = 5; E DNF, DNS, DNC each N + 1 = 6, 18 less 6 = 12.
// A and B have the places 1 and 2 each after the discard; the last race (A 3, B 4, a discarded
// score that still counts here) puts A ahead. B = 4 ranked boats: RL points 4/4, 3/4, 2/4,
// 1/4 of 100; E takes no part.
void BeispielAufbauen()
{
    Boot("A", {Rang(1), Rang(2), Rang(3)});
    Boot("B", {Rang(2), Rang(1), Rang(4)});
    Boot("C", {Rang(3), Rang(4), Rang(1)});
    Boot("D", {Rang(4), Rang(3), Rang(2)});
    Boot("E", {Code("DNF"), Code("DNS"), Code("DNC")});
}

TEST_F(GesamtTest, WorkedExampleLowPoint)
{
    BeispielAufbauen();
    e.Wf = Flags("111");
    e.AnzStrei = 1;
    e.RLWert = true;
    const TWertungErgebnis r = WertungRechnen(e);
    EXPECT_EQ(Reihenfolge(), QStringList({"A", "B", "C", "D", "E"}));
    const struct {
        const char *snr;
        float netto;
        int rang;
        float rl;
    } erwartet[] = {{"A", 3, 1, 100}, {"B", 3, 2, 75}, {"C", 4, 3, 50}, {"D", 5, 4, 25}, {"E", 12, 5, 0}};
    for (const auto &x : erwartet) {
        EXPECT_FLOAT_EQ(Netto(x.snr), x.netto) << x.snr;
        EXPECT_EQ(Rg(x.snr), x.rang) << x.snr;
        EXPECT_FLOAT_EQ(RL(x.snr), x.rl) << x.snr;
    }
    // the discards carry the mark
    EXPECT_FLOAT_EQ(Finde("A")->WfErg[3].WfPkt, -3.0f);
    EXPECT_FLOAT_EQ(Finde("E")->WfErg[1].WfPkt, -6.0f);
    EXPECT_FLOAT_EQ(Finde("E")->WfErg[2].WfPkt, 6.0f);
    EXPECT_EQ(r.AnzRangBoote, 4);
    EXPECT_EQ(r.AnzGewerteteWf, 3);
    EXPECT_EQ(r.Wf[2].Gemeldet, 5);
    EXPECT_EQ(r.Wf[2].Gestartet, 4);
    EXPECT_EQ(r.Wf[2].Gezeitet, 4);
    EXPECT_FLOAT_EQ(r.Wf[1].PkDnf, 6.0f);
    EXPECT_TRUE(r.Kennz[0]);
    EXPECT_TRUE(r.LegKuerzel());
    EXPECT_FALSE(r.LegDNA());
    EXPECT_TRUE(r.Gewertet);
    EXPECT_EQ(r.LegendenText, QStringLiteral("( ) = Streicher"));
    EXPECT_EQ(LegendenText, QStringLiteral("( ) = Streicher"));
    EXPECT_TRUE(LegendenKennz[0]);
}

// Bonus point: A 0+3+5.7 less 5.7 = 3.0; B 3+0+8 less 8 = 3.0; C 5.7+8+0 less 8 = 5.7;
// D 8+5.7+3 less 8 = 8.7; E place N - C + 1 = 6 three times, 3 x 11.7 less 11.7 = 23.4.
TEST_F(GesamtTest, WorkedExampleBonusPoint)
{
    BeispielAufbauen();
    e.Wf = Flags("111");
    e.AnzStrei = 1;
    e.PktSystem = QStringLiteral("BPS");
    WertungRechnen(e);
    EXPECT_EQ(Reihenfolge(), QStringList({"A", "B", "C", "D", "E"}));
    const struct {
        const char *snr;
        float netto;
    } erwartet[] = {{"A", 3.0f}, {"B", 3.0f}, {"C", 5.7f}, {"D", 8.7f}, {"E", 23.4f}};
    int rang = 0;
    for (const auto &x : erwartet) {
        EXPECT_NEAR(Netto(x.snr), x.netto, 1e-5) << x.snr;
        EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), Netto(x.snr)),
                  FormatFloat(QStringLiteral("0.0"), x.netto)) << x.snr;
        EXPECT_EQ(Rg(x.snr), ++rang) << x.snr;
    }
}

// ---------------------------------------------------------------- discards

TEST_F(GesamtTest, DiscardsTakeTheWorstPositiveScores)
{
    e.Wf = Flags("11111");
    e.AnzStrei = 3;
    TWertSatz *a = Boot("A");
    const float pkt[] = {0.0f, 3.0f, 0.0f, 8.0f, 0.0f};
    for (int w = 1; w <= 5; ++w) {
        a->WfErg[static_cast<size_t>(w)].WfPkt = pkt[w - 1];
        a->GesamtPk += pkt[w - 1];
    }
    TLegendenKennz kennz{};
    StreicherAbziehen(e, kennz);
    // only the two races above 0 go; a race of 0 points is never discarded
    EXPECT_FLOAT_EQ(a->WfErg[2].WfPkt, -3.0f);
    EXPECT_FLOAT_EQ(a->WfErg[4].WfPkt, -8.0f);
    EXPECT_FLOAT_EQ(a->WfErg[1].WfPkt, 0.0f);
    EXPECT_FLOAT_EQ(a->GesamtPk, 0.0f);
    EXPECT_TRUE(kennz[0]);
}

TEST_F(GesamtTest, DiscardsPreferTheEarlierRaceAndSkipDneDgmAndFinals)
{
    e.Wf = Flags("1111123");
    e.AnzStrei = 1;
    TWertSatz *a = Boot("A");
    TWertSatz *b = Boot("B");
    const float pa[] = {2, 7, 3, 1, 7, 4, 5};
    const float pb[] = {2, 6, 3, 9, 1, 8, 20};
    for (int w = 1; w <= 7; ++w) {
        a->WfErg[static_cast<size_t>(w)].WfPkt = pa[w - 1];
        b->WfErg[static_cast<size_t>(w)].WfPkt = pb[w - 1];
    }
    b->WfErg[4].Kuerzel = QStringLiteral("DNE");
    TLegendenKennz kennz{};
    StreicherAbziehen(e, kennz);
    // A: 7 in races 2 and 5, the first goes
    EXPECT_FLOAT_EQ(a->WfErg[2].WfPkt, -7.0f);
    EXPECT_FLOAT_EQ(a->WfErg[5].WfPkt, 7.0f);
    // B: race 4 (DNE) and race 7 (a final race) stay; a fixed race ("2") may go
    EXPECT_FLOAT_EQ(b->WfErg[4].WfPkt, 9.0f);
    EXPECT_FLOAT_EQ(b->WfErg[7].WfPkt, 20.0f);
    EXPECT_FLOAT_EQ(b->WfErg[6].WfPkt, -8.0f);
}

TEST_F(GesamtTest, DgmIsNotDiscardedEither)
{
    e.Wf = Flags("11");
    e.AnzStrei = 1;
    TWertSatz *a = Boot("A");
    a->WfErg[1].WfPkt = 10.0f;
    a->WfErg[1].Kuerzel = QStringLiteral("DGM");
    a->WfErg[2].WfPkt = 4.0f;
    TLegendenKennz kennz{};
    StreicherAbziehen(e, kennz);
    EXPECT_FLOAT_EQ(a->WfErg[1].WfPkt, 10.0f);
    EXPECT_FLOAT_EQ(a->WfErg[2].WfPkt, -4.0f);
}

// ---------------------------------------------------------------- order by points

// Sorting on tenths would give 12.35 and 12.4 the same key 124 and keep 12.4 ahead.
TEST_F(GesamtTest, OrderByHundredths)
{
    Boot("X")->GesamtPk = 12.4f;
    Boot("Y")->GesamtPk = 12.35f;
    Boot("Z")->GesamtPk = 12.3f;
    Boot("W")->GesamtPk = 12.34f;
    SortNachPunkten(e);
    EXPECT_EQ(Reihenfolge(), QStringList({"Z", "W", "Y", "X"}));
    EXPECT_EQ(Finde("Y")->SortWert, 1235);
}

TEST_F(GesamtTest, SingleRaceListOrdersByThatRace)
{
    e.Listenart = 131;
    e.DrWfNr = 2;
    TWertSatz *x = Boot("X");
    x->GesamtPk = 1.0f;
    x->WfErg[2].WfPkt = 4.35f;
    TWertSatz *y = Boot("Y");
    y->GesamtPk = 9.0f;
    y->WfErg[2].WfPkt = 4.3f;
    SortNachPunkten(e);
    EXPECT_EQ(Reihenfolge(), QStringList({"Y", "X"}));
    EXPECT_EQ(x->SortWert, 435);
}

// ---------------------------------------------------------------- tie-break

// 9 boats, 2 races: X places 1 and 9, Y 8 and 2, both 10 points. The last race has Y ahead,
// but the count-back gives X the win: one first place against none.
TEST_F(GesamtTest, CountBackWin)
{
    Einlaeufe({"X", "Y", "P1", "P2", "P3", "P4", "P5", "P6", "P7"},
              {{"X", "P1", "P2", "P3", "P4", "P5", "P6", "Y", "P7"},
               {"P1", "Y", "P4", "P2", "P3", "P5", "P6", "P7", "X"}});
    e.Wf = Flags("11");
    WertungRechnen(e);
    // P1 3, P2 7, P4 8, P3 9, X 10, Y 10, P5 12, P6 14, P7 17
    EXPECT_EQ(Reihenfolge(), QStringList({"P1", "P2", "P4", "P3", "X", "Y", "P5", "P6", "P7"}));
    EXPECT_EQ(Rg("X"), 5);
    EXPECT_EQ(Rg("Y"), 6);
}

// X gets a scoring penalty of 1 place at position 1 of race 1 (place 2), and is 4th in race 2;
// Y is 4th and 2nd. Both have places 2 and 4 and 6 points: the count-back is equal and the
// last race puts Y ahead. Counting the penalty places (1) as X's place would wrongly give X a
// first place.
TEST_F(GesamtTest, CountBackUsesThePlaceOfAScoringPenalty)
{
    Boot("X", {Rang(1, "SCP", 1.0f), Rang(4)});
    Boot("F1", {Rang(2), Rang(3)});
    Boot("F2", {Rang(3), Rang(1)});
    Boot("Y", {Rang(4), Rang(2)});
    e.Wf = Flags("11");
    WertungRechnen(e);
    EXPECT_FLOAT_EQ(Finde("X")->WfErg[1].WfPkt, 2.0f);
    EXPECT_EQ(Finde("X")->WfErg[1].BerechRang, 2);
    EXPECT_EQ(Reihenfolge(), QStringList({"F2", "F1", "Y", "X"}));
    EXPECT_EQ(Rg("Y"), 3);
    EXPECT_EQ(Rg("X"), 4);
}

// Four boats on 18 points. The count-back puts A and B (a first place each) ahead of C and D
// (second places); within each pair it is undecided. All four are DNF in the last race, so
// race 2 decides within each pair: B (1st) before A (8th), D (2nd) before C (7th). Race 2
// must not mix the pairs: D's 2nd place in race 2 must not lift it above A.
TEST_F(GesamtTest, RaceByRaceKeepsTheCountBackGroups)
{
    Boot("A", {Rang(1), Rang(8), Code("DNF")});
    Boot("B", {Rang(8), Rang(1), Code("DNF")});
    Boot("C", {Rang(2), Rang(7), Code("DNF")});
    Boot("D", {Rang(7), Rang(2), Code("DNF")});
    Boot("F1", {Rang(3), Rang(3), Rang(1)});
    Boot("F2", {Rang(4), Rang(4), Rang(2)});
    Boot("F3", {Rang(5), Rang(5), Rang(3)});
    Boot("F4", {Rang(6), Rang(6), Rang(4)});
    e.Wf = Flags("111");
    WertungRechnen(e);
    // DNF: N - C + 1 = 9; A, B, C, D 18 each; F1 7, F2 10, F3 13, F4 16
    EXPECT_FLOAT_EQ(Netto("D"), 18.0f);
    EXPECT_EQ(Reihenfolge(), QStringList({"F1", "F2", "F3", "F4", "B", "A", "D", "C"}));
    EXPECT_EQ(Rg("B"), 5);
    EXPECT_EQ(Rg("A"), 6);
    EXPECT_EQ(Rg("D"), 7);
    EXPECT_EQ(Rg("C"), 8);
}

// Boats with equal places: the last race decides by its points; when those are equal too, the
// race before it.
TEST_F(GesamtTest, LastRaceThenTheRaceBefore)
{
    const struct {
        const char *fall;
        const char *flags;
        std::vector<int> x, y; // places (= points) per race
        QStringList reihenfolge;
    } faelle[] = {
        // X 5, 3; Y 3, 5: count-back equal; race 2: X 3 < Y 5
        {"the last race", "11", {5, 3}, {3, 5}, {"X", "Y"}},
        // three races, the last one equal (3 and 3): race 2 decides, X 3 < Y 5
        {"the race before", "111", {5, 3, 3}, {3, 5, 3}, {"X", "Y"}},
        // equal in every race: they stay as they were
        {"every race equal", "11", {3, 3}, {3, 3}, {"Y", "X"}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        WertListeFreigeben();
        AnzWertSaetze = 0;
        for (const auto &[snr, plaetze] : {std::pair{"Y", f.y}, std::pair{"X", f.x}}) {
            TWertSatz *s = Boot(QString::fromLatin1(snr));
            size_t w = 1;
            for (const int q : plaetze) {
                s->WfErg[w].BerechRang = static_cast<std::int16_t>(q);
                s->WfErg[w].WfPkt = float(q);
                s->GesamtPk += float(q);
                ++w;
            }
        }
        e.Wf = Flags(f.flags);
        GleichstandAufloesen(e);
        EXPECT_EQ(Reihenfolge(), f.reihenfolge);
    }
}

// One discard. A: 1, 6, 3 (6 discarded), B: 3, 1, 5 (5 discarded): 4 points each, places left
// {1, 3} each, so the count-back is equal and race 3 (A 3, B 5) puts A ahead. Counting the
// discarded places as well would give B the better count ({1, 3, 5} against {1, 3, 6}).
TEST_F(GesamtTest, CountBackLeavesDiscardsOut)
{
    Einlaeufe({"A", "B", "F1", "F2", "F3", "F4"}, {{"A", "F1", "B", "F2", "F3", "F4"},
                                                   {"B", "F1", "F2", "F3", "F4", "A"},
                                                   {"F1", "F2", "A", "F3", "B", "F4"}});
    e.Wf = Flags("111");
    e.AnzStrei = 1;
    WertungRechnen(e);
    // F1 3, A 4, B 4, F2 5, F3 8, F4 11
    EXPECT_FLOAT_EQ(Netto("A"), 4.0f);
    EXPECT_FLOAT_EQ(Netto("B"), 4.0f);
    EXPECT_EQ(Reihenfolge(), QStringList({"F1", "A", "B", "F2", "F3", "F4"}));
}

// One discard. A: 3, 1, 6 (6 discarded), B: 1, 3, 5 (5 discarded): 4 points each, equal
// count-back. The last race still counts with the discarded points: B 5 < A 6, B ahead.
// Leaving the discards out there would hand the decision to race 2 (A 1 < B 3).
TEST_F(GesamtTest, RaceByRaceCountsDiscardedScores)
{
    Einlaeufe({"A", "B", "F1", "F2", "F3", "F4"}, {{"B", "F1", "A", "F2", "F3", "F4"},
                                                   {"A", "F1", "B", "F2", "F3", "F4"},
                                                   {"F1", "F2", "F3", "F4", "B", "A"}});
    e.Wf = Flags("111");
    e.AnzStrei = 1;
    WertungRechnen(e);
    // F1 3, B 4, A 4, F2 6, F3 8, F4 10
    EXPECT_FLOAT_EQ(Finde("A")->WfErg[3].WfPkt, -6.0f);
    EXPECT_FLOAT_EQ(Finde("B")->WfErg[3].WfPkt, -5.0f);
    EXPECT_EQ(Reihenfolge(), QStringList({"F1", "B", "A", "F2", "F3", "F4"}));
    EXPECT_EQ(Rg("B"), 2);
    EXPECT_EQ(Rg("A"), 3);
}

// Bonus point: Y 2nd and 3rd (3 + 5.7), X 3rd and redress 3.0 points (8.7 each). Redress of
// 3 bonus points stands for place 2, so the count-back is equal ({3, 2} each) and the last
// race puts X (3.0) ahead of Y (5.7). Taken as place 3, X would lose the count-back.
TEST_F(GesamtTest, CountBackTurnsBonusPointsIntoPlaces)
{
    Boot("F1", {Rang(1), Rang(2)});
    Boot("Y", {Rang(2), Rang(3)});
    Boot("X", {Rang(3), Rang(0, "RDG", 3.0f)});
    Boot("F2", {Rang(4), Rang(1)});
    e.Wf = Flags("11");
    e.PktSystem = QStringLiteral("BPS");
    WertungRechnen(e);
    EXPECT_NEAR(Netto("X"), 8.7f, 1e-5);
    EXPECT_NEAR(Netto("Y"), 8.7f, 1e-5);
    EXPECT_EQ(Reihenfolge(), QStringList({"F1", "F2", "X", "Y"}));
}

// ---------------------------------------------------------------- overall ranks

// U never finishes (DNF in every race) but scores 13 against B's 14: B has a ranked result
// (2nd in race 3) and stands ahead of U, which takes rank B + 1.
// Race 1, 2, 4: A 1, B DNA (N + 1 = 4), U DNF (N - C + 1 = 3); race 3: A 1, B 2, U DNF (4).
TEST_F(GesamtTest, UnrankedBoatsStandBehindEveryRankedBoat)
{
    Boot("A", {Rang(1), Rang(1), Rang(1), Rang(1)});
    Boot("U", {Code("DNF"), Code("DNF"), Code("DNF"), Code("DNF")});
    Boot("B", {Code("DNA"), Code("DNA"), Rang(2), Code("DNA")});
    e.Wf = Flags("1111");
    e.RLWert = true;
    const TWertungErgebnis r = WertungRechnen(e);
    EXPECT_FLOAT_EQ(Netto("U"), 13.0f);
    EXPECT_FLOAT_EQ(Netto("B"), 14.0f);
    EXPECT_EQ(r.AnzRangBoote, 2);
    EXPECT_EQ(Reihenfolge(), QStringList({"A", "B", "U"}));
    EXPECT_EQ(Rg("A"), 1);
    EXPECT_EQ(Rg("B"), 2);
    EXPECT_EQ(Rg("U"), 3);
    // ranking-list points with 2 ranked boats: 100 and 50; U takes no part
    EXPECT_FLOAT_EQ(RL("A"), 100.0f);
    EXPECT_FLOAT_EQ(RL("B"), 50.0f);
    EXPECT_FLOAT_EQ(RL("U"), 0.0f);
}

TEST_F(GesamtTest, TwelveBoatsTenRanked)
{
    Feld(10);
    Boot("X", {Code("DNS")});
    Boot("Y", {Code("DNC")});
    e.Wf = Flags("1");
    e.RLWert = true;
    WertungRechnen(e);
    EXPECT_EQ(Rg("X"), 11);
    EXPECT_EQ(Rg("Y"), 11);
    // Q_Fakt 0: ranks 1 to 10 give 100, 90, ... 10
    for (int i = 1; i <= 10; ++i)
        EXPECT_FLOAT_EQ(Finde(QString::number(i))->GleichKennz, float(110 - 10 * i)) << i;
}

TEST_F(GesamtTest, RankingListFactor)
{
    Feld(3);
    e.Wf = Flags("1");
    e.RLWert = true;
    e.QFakt = 1.2f;
    WertungRechnen(e);
    // rank 1: (3 + 1 - 1) x 100 / 3 = 100, x 1.2 = 120
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), RL("1")), QStringLiteral("120,00"));
    // rank 2: 200 / 3 = 66.67, x 1.2 = 80
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), RL("2")), QStringLiteral("80,00"));

    e.QFakt = 0.0f;
    WertungRechnen(e);
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), RL("2")), QStringLiteral("66,67"));
    EXPECT_FLOAT_EQ(RL("2"), 200.0f / 3.0f);
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), RL("3")), QStringLiteral("33,33"));
}

TEST_F(GesamtTest, NoRankingListPointsWithoutRacesLeftAfterDiscards)
{
    Feld(3);
    e.Wf = Flags("1");
    e.AnzStrei = 1;
    e.RLWert = true;
    WertungRechnen(e);
    EXPECT_FLOAT_EQ(RL("1"), 0.0f);
    e.AnzStrei = 0;
    e.RLWert = false;
    WertungRechnen(e);
    EXPECT_FLOAT_EQ(RL("1"), 0.0f);
}

// A and B dead-heat in both races: still tied after every race. Only a qualification class
// gives them one shared rank.
TEST_F(GesamtTest, SharedRanksOnlyInTheQualificationClass)
{
    Boot("A", {Rang(1), Rang(1)});
    Boot("B", {Rang(1), Rang(1)});
    Boot("C", {Rang(3), Rang(3)});
    Boot("D", {Rang(4), Rang(4)});
    e.Wf = Flags("11");
    WertungRechnen(e);
    EXPECT_EQ(Rg("A"), 1);
    EXPECT_EQ(Rg("B"), 2);
    EXPECT_EQ(Rg("C"), 3);
    e.FinalRolle = 1;
    e.MOF = true;
    WertungRechnen(e);
    EXPECT_EQ(Rg("A"), 1);
    EXPECT_EQ(Rg("B"), 1);
    EXPECT_EQ(Rg("C"), 3);
    EXPECT_EQ(Rg("D"), 4);
    // after the run GleichKennz holds ranking-list points (none here)
    EXPECT_FLOAT_EQ(RL("A"), 0.0f);
    // with ranking-list points the shared rank gives both boats the points of rank 1
    e.RLWert = true;
    WertungRechnen(e);
    EXPECT_FLOAT_EQ(RL("A"), 100.0f);
    EXPECT_FLOAT_EQ(RL("B"), 100.0f);
    EXPECT_FLOAT_EQ(RL("C"), 50.0f);
    EXPECT_FLOAT_EQ(RL("D"), 25.0f);
}

// Two pairs with the same points in every race, ordered by the count-back: A and B dead-heat
// for first in race 1 (1.5 points, place 1), C and D get 1.5 points redress (place value 2);
// all four are DNF in race 2. Still tied after every race, but A and B share rank 1 and C and D
// rank 3: the count-back's order must not melt into one shared rank.
TEST_F(GesamtTest, SharedRanksKeepTiedGroupsApart)
{
    Boot("C", {Rang(0, "RDG", 1.5f), Code("DNF")});
    Boot("D", {Rang(0, "RDG", 1.5f), Code("DNF")});
    Boot("A", {Rang(1), Code("DNF")});
    Boot("B", {Rang(1), Code("DNF")});
    e.Wf = Flags("11");
    e.MOF = true;
    e.FinalRolle = 1;
    WertungRechnen(e);
    for (const char *snr : {"A", "B", "C", "D"})
        EXPECT_FLOAT_EQ(Netto(snr), 6.5f) << snr;
    EXPECT_EQ(Reihenfolge(), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(Rg("A"), 1);
    EXPECT_EQ(Rg("B"), 1);
    EXPECT_EQ(Rg("C"), 3);
    EXPECT_EQ(Rg("D"), 3);
}

// In a qualification class only ranked boats share ranks: U2 and U3 (DNA, 6 points) are tied
// behind U1 (DNF, 4 points), yet all three unranked boats take rank B + 1 = 3.
TEST_F(GesamtTest, SharedRanksLeaveUnrankedBoatsAtRankBPlusOne)
{
    Boot("A", {Rang(1)});
    Boot("B", {Rang(2)});
    Boot("U1", {Code("DNF")});
    Boot("U2", {Code("DNA")});
    Boot("U3", {Code("DNA")});
    e.Wf = Flags("1");
    e.MOF = true;
    e.FinalRolle = 1;
    WertungRechnen(e);
    // N = 5, C = 2: DNF N - C + 1 = 4, DNA N + 1 = 6
    EXPECT_FLOAT_EQ(Netto("U1"), 4.0f);
    EXPECT_FLOAT_EQ(Netto("U3"), 6.0f);
    EXPECT_EQ(Rg("U1"), 3);
    EXPECT_EQ(Rg("U2"), 3);
    EXPECT_EQ(Rg("U3"), 3);
}

TEST_F(GesamtTest, SilverFinalAndFinalSeriesRanks)
{
    Feld(3);
    Boot("X", {Code("DNC")});
    e.Wf = Flags("1");
    e.KlNr = 5;

    e.GrupArt = 3;
    e.GrupSilberKlNr = 5;
    e.GrupGoldZahl = 10;
    WertungRechnen(e);
    EXPECT_EQ(Rg("1"), 11);
    EXPECT_EQ(Rg("X"), 14);

    // ranks beyond the ranked boats: the ranking list counts the boats instead
    e.RLWert = true;
    WertungRechnen(e);
    EXPECT_FLOAT_EQ(RL("1"), 100.0f);
    EXPECT_FLOAT_EQ(RL("3"), 100.0f / 3.0f);
    EXPECT_FLOAT_EQ(RL("X"), 0.0f);
    e.RLWert = false;

    e.GrupArt = 0;
    e.FinalRolle = 4;
    e.FlottGrup = 1;
    e.Flott1PKl = 5;
    e.FinalBoote = 8;
    WertungRechnen(e);
    EXPECT_EQ(Rg("1"), 9);
    EXPECT_EQ(Rg("X"), 12);

    e.FinalRolle = 5;
    e.FlottGrup = 2;
    e.FlottenSKl = 5;
    WertungRechnen(e);
    EXPECT_EQ(Rg("2"), 10);

    e.FlottenSKl = 0;
    e.GesamtSKl = 5;
    WertungRechnen(e);
    EXPECT_EQ(Rg("3"), 3);
    // the overall class ranks every boat by position
    EXPECT_EQ(Rg("X"), 4);

    e.GesamtSKl = 0;
    e.FinalRolle = 0;
    WertungRechnen(e);
    EXPECT_EQ(Rg("X"), 4);
}

TEST_F(GesamtTest, OverallClassKeepsItsLoadedRanksThroughPreparation)
{
    Boot("A", {Rang(1)})->GesamtRg = 7;
    e.Wf = Flags("0");
    e.FinalRolle = 5;
    WertungVorbereiten(e);
    EXPECT_EQ(Finde("A")->GesamtRg, 7);
    e.FinalRolle = 0;
    WertungVorbereiten(e);
    EXPECT_EQ(Finde("A")->GesamtRg, 0);
}

// ---------------------------------------------------------------- fixed races

TEST_F(GesamtTest, FixedRaceKeepsItsStoredPoints)
{
    Boot("A", {Rang(1), Rang(2)});
    Boot("B", {Rang(2), Rang(1)});
    Boot("C", {Code("DNF"), Rang(3)});
    Boot("D", {Rang(0, "RDG", 4.0f), Rang(4)});
    // stored points of race 1, B's with the discard mark of an earlier run
    Finde("A")->WfErg[1].WfPkt = 1.0f;
    Finde("B")->WfErg[1].WfPkt = -2.0f;
    Finde("C")->WfErg[1].WfPkt = 7.0f;
    Finde("D")->WfErg[1].WfPkt = 4.0f;
    e.Wf = Flags("21");
    const TWertungErgebnis r = WertungRechnen(e);
    EXPECT_FLOAT_EQ(Finde("B")->WfErg[1].WfPkt, 2.0f);
    EXPECT_FLOAT_EQ(Netto("A"), 3.0f);
    EXPECT_FLOAT_EQ(Netto("B"), 3.0f);
    EXPECT_FLOAT_EQ(Netto("C"), 10.0f);
    EXPECT_FLOAT_EQ(Netto("D"), 8.0f);
    EXPECT_FLOAT_EQ(r.Wf[1].PkDnf, 7.0f);
    EXPECT_EQ(r.Wf[1].Gemeldet, 4);
    EXPECT_TRUE(r.LegRDG());
    EXPECT_TRUE(r.LegKuerzel());
    // a fixed race's place is not recomputed
    EXPECT_EQ(Finde("A")->WfErg[1].BerechRang, 0);
    // the run stays repeatable on the same list
    WertungRechnen(e);
    EXPECT_FLOAT_EQ(Netto("C"), 10.0f);
}

TEST_F(GesamtTest, FinalRaceFlagIsReported)
{
    Boot("A", {Rang(1)});
    e.Wf = Flags("3");
    e.PktMulti = 2.0f;
    EXPECT_TRUE(WertungRechnen(e).FinalWfGewertet);
    e.Wf = Flags("1");
    EXPECT_FALSE(WertungRechnen(e).FinalWfGewertet);
}

TEST_F(GesamtTest, SingleRaceListIsNotWrittenBack)
{
    Boot("A", {Rang(1)});
    e.Wf = Flags("1");
    e.Listenart = 131;
    e.DrWfNr = 1;
    EXPECT_FALSE(WertungRechnen(e).Gewertet);
}

TEST_F(GesamtTest, NoScoredRaces)
{
    Boot("A", {Rang(1)});
    Boot("B", {Rang(2)});
    e.Wf = Flags("");
    const TWertungErgebnis r = WertungRechnen(e);
    EXPECT_FLOAT_EQ(Netto("A"), 0.0f);
    EXPECT_EQ(r.AnzGewerteteWf, 0);
    EXPECT_EQ(r.AnzRangBoote, 0);
    // no ranked boat: every boat shares rank 0 + 1
    EXPECT_EQ(Rg("A"), 1);
    EXPECT_EQ(Rg("B"), 1);
}

// ---------------------------------------------------------------- legend

TEST(Legende, GermanAndEnglishLines)
{
    TLegendenKennz alle{};
    alle.fill(true);
    EXPECT_EQ(LegendeBilden(alle, false),
              QStringLiteral("( ) = Streicher\rw = Wiedergutmachung (RDG)\rd = Discretionary Penalty (DPI)\r"
                             "z = Z-Flaggenstrafe (ZFP)"));
    EXPECT_EQ(LegendeBilden(alle, true),
              QStringLiteral("( ) = Discards\rw = Redress given (RDG)\rd = Discretionary Penalty (DPI)\r"
                             "z = Z-Flag Penalty (ZFP)"));
    TLegendenKennz scp{};
    scp[2] = true;
    EXPECT_EQ(LegendeBilden(scp, false), QStringLiteral("s = Wertungsstrafe (SCP)"));
    EXPECT_EQ(LegendeBilden(scp, true), QStringLiteral("s = Scoring Penalty (SCP)"));
    TLegendenKennz rdg{};
    rdg[1] = true;
    EXPECT_EQ(LegendeBilden(rdg, false), QStringLiteral("w = Wiedergutmachung (RDG)"));
    EXPECT_EQ(LegendeBilden(rdg, true), QStringLiteral("w = Redress given (RDG)"));
    // points of codes have no legend line
    TLegendenKennz codes{};
    codes[4] = true;
    codes[5] = true;
    EXPECT_EQ(LegendeBilden(codes, false), QString());
    // the English lines come from the list texts when given
    EXPECT_EQ(LegendeBilden(rdg, true, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}),
              QStringLiteral("b"));
}

TEST_F(GesamtTest, RunBuildsTheLegendInTheChosenLanguage)
{
    Boot("A", {Rang(1, "ZFP", -1.0f, 1), Rang(1)});
    Boot("B", {Rang(2), Rang(2, "DPI", 1.0f)});
    Boot("C", {Rang(0, "RDG", 2.0f), Rang(3)});
    e.Wf = Flags("11");
    e.Englisch = true;
    const TWertungErgebnis r = WertungRechnen(e);
    EXPECT_EQ(r.LegendenText,
              QStringLiteral("w = Redress given (RDG)\rd = Discretionary Penalty (DPI)\rz = Z-Flag Penalty (ZFP)"));
    EXPECT_TRUE(r.LegRDG());
    EXPECT_TRUE(r.LegSCP());
    EXPECT_TRUE(r.LegZFP());
    EXPECT_FALSE(r.LegKuerzel());
    EXPECT_TRUE(r.Kennz[6]);
}

// ---------------------------------------------------------------- secondary class

TEST_F(GesamtTest, SecondaryClassThroughItsPrimaryClass)
{
    Boot("A", {Rang(1)});
    Boot("B", {Rang(2)});
    Boot("C", {Rang(3)});
    Boot("D", {Code("DNF")});
    SekKlasseAusPrimaerWerten([](const TWertSatz &s) { return s.SNr != QStringLiteral("B"); }, Flags("1"));
    EXPECT_EQ(AnzWertSaetze, 3);
    EXPECT_EQ(Reihenfolge(), QStringList({"A", "C", "D"}));
    EXPECT_EQ(Rg("A"), 1);
    EXPECT_EQ(Rg("C"), 2);
    EXPECT_EQ(Rg("D"), 3);
}

TEST_F(GesamtTest, SecondaryClassRemovesTheTail)
{
    Boot("A", {Rang(1)});
    Boot("B", {Rang(2)});
    SekKlasseAusPrimaerWerten([](const TWertSatz &s) { return s.SNr == QStringLiteral("A"); }, Flags("1"));
    EXPECT_EQ(AnzWertSaetze, 1);
    EXPECT_EQ(Reihenfolge(), QStringList({"A"}));
    EXPECT_EQ(WertListeEnde, WertListeKopf);
}

} // namespace
