// Corrected times of every handicap method, the 99:59:59 cap, race statistics and per-race sorts.
#include "support/WertungTestHilfe.h"

using namespace tmk;
using namespace tmtest;

namespace {

struct ZeitFall {
    const char *name;
    char wertArt;
    int gesegZeit;
    int ystck;
    int ystckK;
    bool indYstK;
    float tmf;
    float plt;
    float pld;
    const char *bahn;
    const char *strom;
    float stromFaktor;
    int erwartet;
};
void PrintTo(const ZeitFall &f, std::ostream *os) { *os << f.name; }

class BerechZeitFall : public WertungTest, public ::testing::WithParamInterface<ZeitFall> {};

TEST_P(BerechZeitFall, CorrectedTime)
{
    const ZeitFall &f = GetParam();
    TWertSatz *s = Boot(QStringLiteral("A"), {Zeit(f.gesegZeit)});
    s->Ystck = static_cast<std::int16_t>(f.ystck);
    s->YstckK = static_cast<std::int16_t>(f.ystckK);
    s->TMF = f.tmf;
    s->PLT = f.plt;
    s->PLD = f.pld;
    TWertungEingaben e;
    e.WertArt = QLatin1Char(f.wertArt);
    e.IndYstK = f.indYstK;
    e.Bahn[1] = QString::fromLatin1(f.bahn);
    e.Strom[1] = QString::fromLatin1(f.strom);
    e.StromFaktor = f.stromFaktor;
    QStringList warnungen;
    BerechZeitenErmitteln(1, e, warnungen);
    EXPECT_EQ(s->WfErg[1].BerechZeit, f.erwartet) << f.name;
    EXPECT_TRUE(warnungen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Methoden, BerechZeitFall,
    ::testing::Values(
        // 3600 / 128 x 100 = 2812.5, a half: to the even second
        ZeitFall{"Y128_1h", 'Y', 3600, 128, 0, false, 0, 0, 0, "", "", 0, 2812},
        // 3632 / 128 x 100 = 2837.5, a half: to the even second
        ZeitFall{"Y128_1h32s", 'Y', 3632, 128, 0, false, 0, 0, 0, "", "", 0, 2838},
        // correction not used: 3600 / 110 x 100 = 3272.7
        ZeitFall{"Y110_ohneK", 'Y', 3600, 110, -2, false, 0, 0, 0, "", "", 0, 3273},
        // correction used: 3600 / 108 x 100 = 3333.3
        ZeitFall{"Y110_mitK", 'Y', 3600, 110, -2, true, 0, 0, 0, "", "", 0, 3333},
        // 3600 x 0.95 = 3420
        ZeitFall{"ORC_ZeitZeit", 'I', 3600, 0, 0, false, 0.95f, 0, 0, "", "", 0, 3420},
        // 3600 x 0.95 - 6.5 x 80 = 3420 - 520 = 2900
        ZeitFall{"ORC_ZeitDistanz", 'G', 3600, 0, 0, false, 0, 0.95f, 80.0f, "6,5", "", 0, 2900},
        // T = 1 h, X = 1 - 1 x 1.00 / 10 x 2 = 0.8, 1 x 100 / (100 x 0.8) x 3600 = 4500
        ZeitFall{"Strom_4500", 'S', 3600, 100, 0, false, 0, 0, 0, "10", "2", 1.0f, 4500},
        // T = 1:50 = 1.8333 h, Y = 118 + 2 = 120, X = 1 - 1.8333 x 0.95 / 10 x 2 = 0.651667,
        // Y x X = 78.2, 1.8333 x 100 / 78.2 x 3600 = 6600 x 100 / 78.2 = 8439.9
        ZeitFall{"Strom_8440", 'S', 6600, 118, 2, true, 0, 0, 0, "10", "2", 0.95f, 8440},
        // with a decimal comma in length and current: X = 1 - 1 x 0.75 / 7.5 x 1.5 = 0.85,
        // 100 x 0.85 = 85, 3600 x 100 / 85 = 4235.3
        ZeitFall{"Strom_Komma", 'S', 3600, 100, 0, false, 0, 0, 0, "7,5", "1,5", 0.75f, 4235},
        // no elapsed time gives no corrected time in every method
        ZeitFall{"Y_ohneZeit", 'Y', 0, 100, 0, false, 0, 0, 0, "", "", 0, 0},
        ZeitFall{"S_ohneZeit", 'S', 0, 100, 0, false, 0, 0, 0, "10", "2", 1.0f, 0},
        // time on distance without a time: 0, not 0 - 6.5 x 80 = -520
        ZeitFall{"G_ohneZeit", 'G', 0, 0, 0, false, 0, 0.95f, 80.0f, "6,5", "", 0, 0}),
    [](const ::testing::TestParamInfo<ZeitFall> &info) { return std::string(info.param.name); });

TEST_F(WertungTest, CapAt99HoursWithWarning)
{
    // 85 h = 306000 s, / 80 x 100 = 382500 s: more than 99:59:59
    TWertSatz *a = Boot(QStringLiteral("GER 7"), {Zeit(85 * 3600)});
    a->Ystck = 80;
    TWertSatz *b = Boot(QStringLiteral("GER 8"), {Zeit(3600)});
    b->Ystck = 80;
    TWertungEingaben e;
    e.WertArt = QLatin1Char('Y');
    QStringList warnungen;
    BerechZeitenErmitteln(1, e, warnungen);
    EXPECT_EQ(a->WfErg[1].BerechZeit, 359999);
    EXPECT_EQ(b->WfErg[1].BerechZeit, 4500);
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_EQ(warnungen[0],
              QStringLiteral("Die Berechnete Zeit von  382500  Sekunden in der WF  1  der Segel-Nr  GER 7  ergibt "
                             "mehr als 99 Stunden. \r"
                             "Die Stundenzahl der Berechneten Zeit darf nicht dreistellig sein!\r"
                             "Die Berechnete Zeit vergrößert sich u. a. durch eine Yardstickzahl < 100.\r\r"
                             "Achtung, die Berechnete Zeit wird auf  99:59:59  begrenzt!"));
}

TEST_F(WertungTest, CapExactlyAtLimitGivesNoWarning)
{
    // time on time with the factor 1: 359999 stays, one second more is capped
    TWertSatz *a = Boot(QStringLiteral("A"), {Zeit(359999)});
    a->TMF = 1.0f;
    TWertSatz *b = Boot(QStringLiteral("B"), {Zeit(360000)});
    b->TMF = 1.0f;
    TWertungEingaben e;
    e.WertArt = QLatin1Char('I');
    QStringList warnungen;
    BerechZeitenErmitteln(1, e, warnungen);
    EXPECT_EQ(a->WfErg[1].BerechZeit, 359999);
    EXPECT_EQ(b->WfErg[1].BerechZeit, 359999);
    EXPECT_EQ(warnungen.size(), 1);
}

TEST_F(WertungTest, RunReturnsTheCapWarnings)
{
    TWertSatz *a = Boot(QStringLiteral("A"), {Zeit(85 * 3600), Zeit(3600)});
    a->Ystck = 80;
    TWertSatz *b = Boot(QStringLiteral("B"), {Zeit(3000), Zeit(90 * 3600)});
    b->Ystck = 80;
    TWertungEingaben e;
    e.WertArt = QLatin1Char('Y');
    e.ErgArt = QLatin1Char('Z');
    e.Wf = Flags("11");
    const TWertungErgebnis r = WertungRechnen(e);
    ASSERT_EQ(r.ZeitWarnungen.size(), 2);
    EXPECT_TRUE(r.ZeitWarnungen[0].startsWith(QStringLiteral("Die Berechnete Zeit von  382500  Sekunden in der WF  1  der Segel-Nr  A  ")));
    // 90 h / 80 x 100 = 405000
    EXPECT_TRUE(r.ZeitWarnungen[1].startsWith(QStringLiteral("Die Berechnete Zeit von  405000  Sekunden in der WF  2  der Segel-Nr  B  ")));
}

// A finishing code without elapsed time must not sort ahead of the finishers in a
// time-on-distance class: the two finishers keep places 1 and 2.
TEST_F(WertungTest, TimeOnDistanceBoatWithoutTimeSortsAfterFinishers)
{
    for (const char *snr : {"A", "B", "C"}) {
        TWertSatz *s = Boot(QString::fromLatin1(snr));
        s->PLT = 1.0f;
        s->PLD = 10.0f;
    }
    Finde("A")->WfErg[1] = Zeit(3600);
    Finde("B")->WfErg[1] = Zeit(3700);
    Finde("C")->WfErg[1] = Zeit(0, "RDG", 2.0f);
    TWertungEingaben e;
    e.WertArt = QLatin1Char('G');
    e.ErgArt = QLatin1Char('Z');
    e.Wf = Flags("1");
    e.Bahn[1] = QStringLiteral("5");
    WertungRechnen(e);
    // A: 3600 - 5 x 10 = 3550; B: 3650; C: no time, 0
    EXPECT_EQ(Finde("A")->WfErg[1].BerechZeit, 3550);
    EXPECT_EQ(Finde("B")->WfErg[1].BerechZeit, 3650);
    EXPECT_EQ(Finde("C")->WfErg[1].BerechZeit, 0);
    EXPECT_FLOAT_EQ(Finde("A")->WfErg[1].WfPkt, 1.0f);
    EXPECT_EQ(Finde("A")->WfErg[1].BerechRang, 1);
    EXPECT_FLOAT_EQ(Finde("B")->WfErg[1].WfPkt, 2.0f);
    EXPECT_FLOAT_EQ(Finde("C")->WfErg[1].WfPkt, 2.0f);
}

TEST_F(WertungTest, RaceStatistics)
{
    Boot("A", {Rang(1)});
    Boot("B", {Rang(2)});
    Boot("C", {Rang(3)});
    Boot("D", {Rang(4, "ZFP", -1.0f, 1)});
    Boot("E", {Rang(0, "RDG", 3.0f)});
    Boot("F", {Code("DNF")});
    Boot("G", {Code("OCS")});
    Boot("H", {Code("DNS")});
    Boot("I", {Code("DNC")});
    Boot("J", {Code("DNA")});
    Boot("K", {Zeit(4000, "SCP", 1.0f)}); // a finishing code with a time has finished
    const TWfStatistik s = WfStatistikZaehlen(1);
    // finished: A, B, C (no code), D (ZFP with rank), K (SCP with time)
    EXPECT_EQ(s.Gezeitet, 5);
    // started: the finishers, E (RDG without rank or time), F (DNF), G (OCS); not DNS, DNC, DNA
    EXPECT_EQ(s.Gestartet, 8);
    EXPECT_EQ(s.Gemeldet, 11);
    EXPECT_EQ(s.AnzDNA, 1);
}

TEST_F(WertungTest, SortByRankPutsCodesBehindInCodeOrder)
{
    Boot("A", {Rang(3)});
    Boot("B", {Code("DNF")});
    Boot("C", {Rang(1)});
    Boot("D", {Rang(2, "RDG", 2.0f)});  // a finishing code with a rank keeps it
    Boot("E", {Rang(0, "RDG", 2.0f)});  // without a rank: 999980
    Boot("F", {Code("DNC")});           // 999991
    Boot("G", {Rang(0)});               // no code and no rank: key 0, first
    Boot("H", {Code("RET")});           // 999984
    SortNachGesegRang(1);
    EXPECT_EQ(Reihenfolge(), QStringList({"G", "C", "D", "A", "E", "B", "H", "F"}));
    EXPECT_EQ(Finde("B")->SortWert, 999983);
    EXPECT_EQ(Finde("F")->SortWert, 999991);
}

TEST_F(WertungTest, UnknownCodeKeepsThePreviousKey)
{
    Boot("A", {Rang(2)});
    TWertSatz *x = Boot("X", {Code("XYZ")});
    Boot("B", {Rang(1)});
    x->SortWert = 5;
    SortNachGesegRang(1);
    EXPECT_EQ(x->SortWert, 5);
    EXPECT_EQ(Reihenfolge(), QStringList({"B", "A", "X"}));
}

TEST_F(WertungTest, SortByTimesUsesTheRightField)
{
    Boot("A", {Zeit(4000)});
    Boot("B", {Zeit(3000)});
    Boot("C", {Zeit(3500, "ZFP")});
    Finde("A")->WfErg[1].BerechZeit = 100;
    Finde("B")->WfErg[1].BerechZeit = 300;
    Finde("C")->WfErg[1].BerechZeit = 200;
    SortNachGesegZeit(1);
    EXPECT_EQ(Reihenfolge(), QStringList({"B", "C", "A"}));
    SortNachBerechZeit(1);
    EXPECT_EQ(Reihenfolge(), QStringList({"A", "C", "B"}));
}

} // namespace
