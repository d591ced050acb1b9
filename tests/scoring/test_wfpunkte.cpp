// Places and points of one race: low point, bonus point, codes, redress, penalties, dead heats,
// group races and the final series.
#include "support/WertungTestHilfe.h"

using namespace tmk;
using namespace tmtest;

namespace {

class WfPunkteTest : public WertungTest {
protected:
    TWertungEingaben e;
    TWfStatistik stat;
    TLegendenKennz kennz{};

    WfPunkteTest() { e.Wf = Flags("1"); }

    // Race 1 as the run scores it: statistics, order by sailed rank, points.
    void Werten(int gruppe = 0)
    {
        stat = WfStatistikZaehlen(1);
        stat.GruppenGroesse = gruppe;
        SortNachGesegRang(1);
        WfPunkteVergeben(1, e, stat, kennz);
    }
    // The sample race: ranks 1, 2, 2, 4, DNF, DNA.
    void Beispielrennen()
    {
        Boot("A", {Rang(1)});
        Boot("B", {Rang(2)});
        Boot("C", {Rang(2)});
        Boot("D", {Rang(4)});
        Boot("E", {Code("DNF")});
        Boot("F", {Code("DNA")});
    }
    float Pkt(const char *snr) { return Finde(QString::fromLatin1(snr))->WfErg[1].WfPkt; }
    int Platz(const char *snr) { return Finde(QString::fromLatin1(snr))->WfErg[1].BerechRang; }
};

struct Erwartet {
    const char *snr;
    float punkte;
    int platz;
};

// Ranks 1, 2, 2, 4, DNF, DNA in a class of 6: N = 6, C = 1 DNA, so a DNF scores N - C + 1 = 6
// and DNA N + 1 = 7; the dead heat at positions 2 and 3 shares (2 + 3) / 2 = 2.5, place 2.
TEST_F(WfPunkteTest, LowPointSampleRace)
{
    Beispielrennen();
    Werten();
    for (const Erwartet &x : {Erwartet{"A", 1.0f, 1}, Erwartet{"B", 2.5f, 2}, Erwartet{"C", 2.5f, 2},
                              Erwartet{"D", 4.0f, 4}, Erwartet{"E", 6.0f, 0}, Erwartet{"F", 7.0f, 0}}) {
        EXPECT_FLOAT_EQ(Pkt(x.snr), x.punkte) << x.snr;
        EXPECT_EQ(Platz(x.snr), x.platz) << x.snr;
        EXPECT_FLOAT_EQ(Finde(QString::fromLatin1(x.snr))->GesamtPk, x.punkte) << x.snr;
    }
    EXPECT_FLOAT_EQ(stat.PkDnf, 6.0f);
    EXPECT_FLOAT_EQ(stat.PkDna, 7.0f);
    EXPECT_TRUE(kennz[4]);
    EXPECT_TRUE(kennz[5]);
}

// The same race under bonus points: B and C share (3 + 5.7) / 2 = 4.35; the DNF takes place
// N - C + 1 = 6 (11.7 points), DNA place N + 1 = 7 (13 points).
TEST_F(WfPunkteTest, BonusPointSampleRace)
{
    e.PktSystem = QStringLiteral("BPS");
    Beispielrennen();
    Werten();
    for (const Erwartet &x : {Erwartet{"A", 0.0f, 1}, Erwartet{"B", 4.35f, 2}, Erwartet{"C", 4.35f, 2},
                              Erwartet{"D", 8.0f, 4}, Erwartet{"E", 11.7f, 6}, Erwartet{"F", 13.0f, 7}}) {
        EXPECT_FLOAT_EQ(Pkt(x.snr), x.punkte) << x.snr;
        EXPECT_EQ(Platz(x.snr), x.platz) << x.snr;
    }
    EXPECT_FLOAT_EQ(stat.PkDnf, 11.7f);
    EXPECT_FLOAT_EQ(stat.PkDna, 13.0f);
}

TEST_F(WfPunkteTest, BonusPointsOfPositionsOneToSeven)
{
    e.PktSystem = QStringLiteral("BPS");
    Feld(7);
    Werten();
    const float erwartet[] = {0.0f, 3.0f, 5.7f, 8.0f, 10.0f, 11.7f, 13.0f};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_FLOAT_EQ(Pkt(QString::number(i).toLatin1().constData()), erwartet[i - 1]) << i;
        EXPECT_EQ(Platz(QString::number(i).toLatin1().constData()), i);
    }
}

// The bonus table does not depend on the decimal separator in force.
TEST_F(WfPunkteTest, BonusPointsWithDecimalPoint)
{
    Fmt().DecimalSeparator = QLatin1Char('.');
    EXPECT_FLOAT_EQ(BPSPunkte(3), 5.7f);
    EXPECT_FLOAT_EQ(BPSPunkte(6), 11.7f);
    e.PktSystem = QStringLiteral("BPS");
    Feld(6);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("3"), 5.7f);
    EXPECT_FLOAT_EQ(Pkt("6"), 11.7f);
}

TEST(BonusPunkte, Table)
{
    const struct {
        int q;
        float p;
    } faelle[] = {{0, 6.0f}, {1, 0.0f}, {2, 3.0f}, {3, 5.7f}, {4, 8.0f}, {5, 10.0f}, {6, 11.7f}, {7, 13.0f}, {20, 26.0f}};
    for (const auto &f : faelle)
        EXPECT_FLOAT_EQ(BPSPunkte(f.q), f.p) << f.q;
}

TEST_F(WfPunkteTest, LowPointNoCodesGivesPositions)
{
    Feld(5);
    for (TWertSatz *s = WertListeKopf; s != nullptr; s = s->Nachf)
        s->GesamtPk = 10.0f;
    Werten();
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        EXPECT_FLOAT_EQ(Pkt(n.constData()), float(i));
        EXPECT_EQ(Platz(n.constData()), i);
        EXPECT_FLOAT_EQ(Finde(QString::number(i))->GesamtPk, 10.0f + i);
    }
}

TEST_F(WfPunkteTest, DeadHeats)
{
    // ranks 3 and 3 at positions 3 and 4: (3 + 4) / 2 = 3.5, place 3;
    // ranks 6, 6, 6 at positions 6 to 8: (6 + 7 + 8) / 3 = 7, place 6
    for (const auto &[snr, rang] : std::vector<std::pair<const char *, int>>{
             {"a", 1}, {"b", 2}, {"c", 3}, {"d", 3}, {"e", 5}, {"f", 6}, {"g", 6}, {"h", 6}, {"i", 9}})
        Boot(QString::fromLatin1(snr), {Rang(rang)});
    Werten();
    EXPECT_FLOAT_EQ(Pkt("c"), 3.5f);
    EXPECT_FLOAT_EQ(Pkt("d"), 3.5f);
    EXPECT_EQ(Platz("d"), 3);
    EXPECT_FLOAT_EQ(Pkt("e"), 5.0f);
    for (const char *s : {"f", "g", "h"}) {
        EXPECT_FLOAT_EQ(Pkt(s), 7.0f) << s;
        EXPECT_EQ(Platz(s), 6) << s;
    }
    EXPECT_FLOAT_EQ(Pkt("i"), 9.0f);
}

TEST_F(WfPunkteTest, DeadHeatOnTimeAndCodesNeverTie)
{
    e.ErgArt = QLatin1Char('Z');
    Boot("A", {Zeit(3000)});
    Boot("B", {Zeit(3100)});
    Boot("C", {Zeit(3100)});
    Boot("D", {Code("DNF")});
    Boot("E", {Code("DNF")});
    stat = WfStatistikZaehlen(1);
    SortNachGesegZeit(1);
    WfPunkteVergeben(1, e, stat, kennz);
    EXPECT_FLOAT_EQ(Pkt("B"), 2.5f);
    EXPECT_FLOAT_EQ(Pkt("C"), 2.5f);
    // two DNF boats have equal values but codes never share a dead heat
    EXPECT_FLOAT_EQ(Pkt("D"), 6.0f);
    EXPECT_FLOAT_EQ(Pkt("E"), 6.0f);
}

TEST_F(WfPunkteTest, HandicapDeadHeatComparesCorrectedTimes)
{
    e.ErgArt = QLatin1Char('Z');
    e.WertArt = QLatin1Char('Y');
    Boot("A", {Zeit(3000)});
    Boot("B", {Zeit(3300)});
    Boot("C", {Zeit(3100)});
    Finde("A")->WfErg[1].BerechZeit = 2900;
    Finde("B")->WfErg[1].BerechZeit = 3000;
    Finde("C")->WfErg[1].BerechZeit = 3000;
    stat = WfStatistikZaehlen(1);
    SortNachBerechZeit(1);
    WfPunkteVergeben(1, e, stat, kennz);
    EXPECT_FLOAT_EQ(Pkt("A"), 1.0f);
    EXPECT_FLOAT_EQ(Pkt("B"), 2.5f);
    EXPECT_FLOAT_EQ(Pkt("C"), 2.5f);
}

TEST_F(WfPunkteTest, DnfAndDnaInTenBoats)
{
    // N = 10, C = 1: DNF N - C + 1 = 10, DNA N + 1 = 11
    Feld(8);
    Boot("X", {Code("DNF")});
    Boot("Y", {Code("DNA")});
    Werten();
    EXPECT_FLOAT_EQ(Pkt("X"), 10.0f);
    EXPECT_FLOAT_EQ(Pkt("Y"), 11.0f);
}

TEST_F(WfPunkteTest, GroupRace)
{
    // own class 15 boats, largest group 12: DNF 12 + 1 = 13, DNA 15 + 1 = 16
    Feld(13);
    Boot("X", {Code("DSQ")});
    Boot("Y", {Code("DNA")});
    Werten(12);
    EXPECT_FLOAT_EQ(Pkt("X"), 13.0f);
    EXPECT_FLOAT_EQ(Pkt("Y"), 16.0f);
    EXPECT_FLOAT_EQ(stat.PkDnf, 13.0f);
    EXPECT_FLOAT_EQ(stat.PkDna, 16.0f);
}

TEST_F(WfPunkteTest, GroupSizeComesFromTheRunOnlyForRacesFlaggedOne)
{
    for (int i = 1; i <= 13; ++i)
        Boot(QString::number(i), {Rang(i), Rang(i)});
    Boot("X", {Code("DNF"), Code("DNF")});
    Boot("Y", {Code("DNA"), Code("DNA")});
    e.GRWert = true;
    e.GrupGroesste = 12;
    e.Wf = Flags("13");
    e.MOF = true;
    e.PktMulti = 1.0f;
    const TWertungErgebnis r = WertungRechnen(e);
    EXPECT_EQ(r.Wf[1].GruppenGroesse, 12);
    EXPECT_EQ(r.Wf[2].GruppenGroesse, 0);
    EXPECT_FLOAT_EQ(Finde("X")->WfErg[1].WfPkt, 13.0f);
    // race 2 is a final race: K = N - C = 14, DNF 15
    EXPECT_FLOAT_EQ(Finde("X")->WfErg[2].WfPkt, 15.0f);
    EXPECT_FLOAT_EQ(Finde("Y")->WfErg[1].WfPkt, 16.0f);
}

TEST_F(WfPunkteTest, ZFlagPenaltyAndItsCap)
{
    // N = 20, no DNA: one Z-flag penalty is 0.2 x 20 = 4 places
    Feld(20);
    Finde("5")->WfErg[1] = Rang(5, "ZFP", -1.0f, 1);
    Finde("19")->WfErg[1] = Rang(19, "ZFP", -1.0f, 1);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("5"), 9.0f);
    EXPECT_EQ(Platz("5"), 9);
    // 19 + 4 = 23, capped at K + 1 = 21
    EXPECT_FLOAT_EQ(Pkt("19"), 21.0f);
    EXPECT_EQ(Platz("19"), 21);
    EXPECT_TRUE(kennz[3]);
    EXPECT_FALSE(kennz[2]);
}

TEST_F(WfPunkteTest, ZFlagPenaltyCountsBoatsWithoutDna)
{
    // N = 13 with one DNA: 0.2 x (13 - 1) = 2.4, 2 places (not 0.2 x 13 = 2.6, 3 places)
    Feld(12);
    Boot("X", {Code("DNA")});
    Finde("3")->WfErg[1] = Rang(3, "ZFP", -1.0f, 1);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("3"), 5.0f);
}

TEST_F(WfPunkteTest, TwoZFlagPenaltiesRoundTheProduct)
{
    // N = 12: 0.2 x 12 x 2 = 4.8, rounded 5: position 3 scores 8
    Feld(12);
    Finde("3")->WfErg[1] = Rang(3, "ZFP", -1.0f, 2);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("3"), 8.0f);
    EXPECT_EQ(Platz("3"), 8);
}

TEST_F(WfPunkteTest, ScoringPenaltyAndItsCap)
{
    Feld(20);
    Finde("5")->WfErg[1] = Rang(5, "SCP", 3.0f);
    Finde("19")->WfErg[1] = Rang(19, "DPI", 3.0f);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("5"), 8.0f);
    EXPECT_EQ(Platz("5"), 8);
    // 19 + 3 = 22, capped at K + 1 = 21
    EXPECT_FLOAT_EQ(Pkt("19"), 21.0f);
    EXPECT_EQ(Platz("19"), 21);
    // the boats behind keep their own places
    EXPECT_FLOAT_EQ(Pkt("6"), 6.0f);
    EXPECT_TRUE(kennz[2]);
    EXPECT_TRUE(kennz[6]);
}

TEST_F(WfPunkteTest, BonusPointPenalties)
{
    // N - C = 10. ZFP at position 2: 0.2 x 10 = 2 places, place 4, 8 points.
    // SCP 3 at position 9: place 12, capped at N - C + 1 = 11, 17 points.
    e.PktSystem = QStringLiteral("BPS");
    Feld(10);
    Finde("2")->WfErg[1] = Rang(2, "ZFP", -1.0f, 1);
    Finde("9")->WfErg[1] = Rang(9, "SCP", 3.0f);
    Werten();
    EXPECT_EQ(Platz("2"), 4);
    EXPECT_FLOAT_EQ(Pkt("2"), 8.0f);
    EXPECT_EQ(Platz("9"), 11);
    EXPECT_FLOAT_EQ(Pkt("9"), 17.0f);
}

TEST_F(WfPunkteTest, RedressLowPoint)
{
    Feld(6);
    Finde("4")->WfErg[1] = Rang(0, "RDG", 4.5f);
    Werten();
    // 4.5 points; place Round(4.5) = 4, a half to the even number
    EXPECT_FLOAT_EQ(Pkt("4"), 4.5f);
    EXPECT_EQ(Platz("4"), 4);
    EXPECT_TRUE(kennz[1]);
}

TEST_F(WfPunkteTest, RedressPlacesUnderBonusPoints)
{
    e.PktSystem = QStringLiteral("BPS");
    Feld(8);
    Finde("3")->WfErg[1] = Rang(0, "RDG", 5.7f);
    Finde("5")->WfErg[1] = Rang(0, "RDG", 13.0f);
    Finde("6")->WfErg[1] = Rang(0, "RDG", 4.35f);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("3"), 5.7f);
    EXPECT_EQ(Platz("3"), 3);
    // above 11.7: whole points less 6
    EXPECT_FLOAT_EQ(Pkt("5"), 13.0f);
    EXPECT_EQ(Platz("5"), 7);
    // points of no place: place 0
    EXPECT_EQ(Platz("6"), 0);
}

TEST_F(WfPunkteTest, FinalRaceMultiplied)
{
    e.Wf = Flags("3");
    e.PktMulti = 2.0f;
    Feld(3);
    Boot("X", {Code("DNF")});
    Werten();
    EXPECT_FLOAT_EQ(Pkt("1"), 2.0f);
    EXPECT_FLOAT_EQ(Pkt("3"), 6.0f);
    // DNF (N - C + 1 = 5) x 2
    EXPECT_FLOAT_EQ(Pkt("X"), 10.0f);
    EXPECT_FLOAT_EQ(stat.PkDnf, 10.0f);
}

TEST_F(WfPunkteTest, FinalRaceOneAndAHalf)
{
    e.Wf = Flags("3");
    e.PktMulti = 1.5f;
    Feld(3);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("1"), 1.5f);
    EXPECT_FLOAT_EQ(Pkt("3"), 4.5f);
}

TEST_F(WfPunkteTest, FleetFinal)
{
    e.Wf = Flags("4");
    e.PktMulti = 1.0f;
    Feld(3);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("1"), 21.0f);
    EXPECT_FLOAT_EQ(Pkt("3"), 23.0f);
    EXPECT_EQ(Platz("1"), 1);
}

TEST_F(WfPunkteTest, FleetFinalNotSailed)
{
    e.Wf = Flags("4");
    e.PktMulti = 1.0f;
    e.FlotteNichtGesegelt = true;
    for (const char *s : {"A", "B", "C"})
        Boot(QString::fromLatin1(s), {Rang(0)});
    Werten();
    for (const char *s : {"A", "B", "C"}) {
        EXPECT_FLOAT_EQ(Pkt(s), 20.0f) << s;
        EXPECT_EQ(Platz(s), 0) << s;
        EXPECT_FLOAT_EQ(Finde(QString::fromLatin1(s))->GesamtPk, 20.0f) << s;
    }
}

TEST_F(WfPunkteTest, RacePointsOfCodesAreTheLastBoats)
{
    Feld(3);
    Werten();
    EXPECT_FLOAT_EQ(stat.PkDnf, 0.0f);
    EXPECT_FLOAT_EQ(stat.PkDna, 0.0f);
    EXPECT_FALSE(kennz[4]);
    EXPECT_FALSE(kennz[5]);
}

TEST_F(WfPunkteTest, OtherPointSystemGivesNothing)
{
    e.PktSystem = QStringLiteral("XYZ");
    Feld(3);
    Werten();
    EXPECT_FLOAT_EQ(Pkt("2"), 0.0f);
    EXPECT_EQ(Platz("2"), 0);
}

} // namespace
