// The checks before a run: every message text, their order and what they count.
#include "support/WertungTestHilfe.h"

using namespace tmk;
using namespace tmtest;

namespace {

// The tests describe a class in two parts: Boot adds a boat with one entry per race, and e holds
// the settings of the run. WertungPruefen returns its findings in a result object, so texts, order
// and counts can be compared without any dialog.
class PruefTest : public WertungTest {
protected:
    TWertungEingaben e;
    // The expected course and final-phase messages name class 3, so this number and those texts
    // belong together.
    PruefTest() { e.KlNr = 3; }
};

TEST_F(PruefTest, CleanClassPasses)
{
    Boot("1", {Rang(1), Rang(2)});
    Boot("2", {Rang(2), Rang(1)});
    Boot("3", {Rang(3), Code("DNF")});
    // Boat 4 has only codes and is not counted in AnzRangBoote. Boat 3 is, because its rank in
    // race 1 is enough despite the DNF in race 2.
    Boot("4", {Code("DNC"), Code("DNS")});
    e.Wf = Flags("11");
    const TPruefErgebnis r = WertungPruefen(e);
    EXPECT_FALSE(r.Fehler());
    EXPECT_TRUE(r.Meldungen.isEmpty());
    EXPECT_TRUE(r.SchlussMeldung.isEmpty());
    EXPECT_TRUE(r.StreicherWarnung.isEmpty());
    EXPECT_TRUE(r.ErsteMeldung().isEmpty());
    EXPECT_EQ(r.AnzGewerteteWf, 2);
    EXPECT_EQ(r.AnzRangBoote, 3);
}

TEST_F(PruefTest, FinalPhaseRefusesAClassWithoutFinalSeriesFlag)
{
    Boot("1", {Rang(0)}); // would fail later; the first check cancels at once
    e.Wf = Flags("1");
    e.FinalParam = true;
    const TPruefErgebnis r = WertungPruefen(e);
    EXPECT_EQ(r.FinalPhaseMeldung,
              QStringLiteral("Die Klasse 3 hat kein \"MO-F\"-Kennzeichen und darf nicht gewertet werden, da die\r"
                             "Phase der Finalwettfahrten bereits begonnen hat!\r\r"
                             "Der Wertungslauf einer Klasse ohne \"MO-F\"-Kennzeichen würde zu Fehlern im Ergebnis führen!\r"
                             "Die Wertung wird abgebrochen."));
    EXPECT_TRUE(r.Meldungen.isEmpty());
    EXPECT_EQ(r.ErsteMeldung(), r.FinalPhaseMeldung);
    e.MOF = true;
    // Only the final-phase text is checked here: with the flag set the check goes on and meets the
    // missing rank of race 1.
    EXPECT_TRUE(WertungPruefen(e).FinalPhaseMeldung.isEmpty());
}

// One boat with a gap in its handicap data and the single message expected for it. Values of 0
// mean "not entered".
struct BootFall {
    const char *name;
    char wertArt;
    int ystck;
    float tmf;
    float plt;
    float pld;
    const char *text;
};
// GoogleTest finds this overload by its name and prints the case name with a failure, instead of
// the raw bytes of the struct.
void PrintTo(const BootFall &f, std::ostream *os) { *os << f.name; }

class BootPruefung : public PruefTest, public ::testing::WithParamInterface<BootFall> {};

TEST_P(BootPruefung, MissingHandicapData)
{
    const BootFall &f = GetParam();
    TWertSatz *s = Boot(QStringLiteral("123"), {Zeit(3600)});
    s->Nat = QStringLiteral("AUT");
    s->Ystck = static_cast<std::int16_t>(f.ystck);
    s->TMF = f.tmf;
    s->PLT = f.plt;
    s->PLD = f.pld;
    e.WertArt = QLatin1Char(f.wertArt);
    e.ErgArt = QLatin1Char('U');
    e.Wf = Flags("1");
    // Time, course, current and factor are all filled in, so the missing handicap is the only
    // thing left to report. That is what allows the check for exactly one message.
    e.Bahn[1] = QStringLiteral("5");
    e.Strom[1] = QStringLiteral("1");
    e.StromFaktor = 1.0f;
    const TPruefErgebnis r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 1) << f.name;
    EXPECT_EQ(r.Meldungen[0], QString::fromUtf8(f.text)) << f.name;
    EXPECT_EQ(r.SchlussMeldung, SchlussText);
    EXPECT_TRUE(r.StreicherWarnung.isEmpty());
}

// The two G cases each leave out a different one of PLT and PLD, since either gap alone is enough
// for the message. The case names become part of the test names, so they must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BootPruefung,
    ::testing::Values(
        BootFall{"Yardstick", 'Y', 0, 0, 0, 0,
                 "Segel-Nr. AUT 123\rEs wurde keine Yardstick-Zahl eingegeben, \r"
                 "obwohl Yardstick-Wertung vorgesehen ist!\r\rDie Auswertung kann nicht durchgeführt werden!"},
        BootFall{"YardstickStrom", 'S', 0, 0, 0, 0,
                 "Segel-Nr. AUT 123\rEs wurde keine Yardstick-Zahl eingegeben, \r"
                 "obwohl Yardstick-Wertung vorgesehen ist!\r\rDie Auswertung kann nicht durchgeführt werden!"},
        BootFall{"ZeitZeit", 'I', 0, 0, 0, 0,
                 "Segel-Nr. AUT 123\rEs wurde kein Zeit-Faktor (TMF) eingegeben, \r"
                 "obwohl ORC-Club-Wertung nach dem Zeit/Zeit-System vorgesehen ist!\r\r"
                 "Die Auswertung kann nicht durchgeführt werden!"},
        BootFall{"ZeitDistanzPLT", 'G', 0, 0, 0, 80,
                 "Segel-Nr. AUT 123\rEs wurde kein PLT-Faktor oder kein PLD-Faktor eingegeben, \r"
                 "obwohl ORC-Club-Wertung nach dem Zeit/Distanz-System vorgesehen ist!\r\r"
                 "Die Auswertung kann nicht durchgeführt werden!"},
        BootFall{"ZeitDistanzPLD", 'G', 0, 0, 0.9f, 0,
                 "Segel-Nr. AUT 123\rEs wurde kein PLT-Faktor oder kein PLD-Faktor eingegeben, \r"
                 "obwohl ORC-Club-Wertung nach dem Zeit/Distanz-System vorgesehen ist!\r\r"
                 "Die Auswertung kann nicht durchgeführt werden!"}),
    [](const ::testing::TestParamInfo<BootFall> &info) { return std::string(info.param.name); });

TEST_F(PruefTest, KangarooAndClassScoringNeedNoHandicap)
{
    // The boat has a rank and no handicap value, and e keeps its default scoring kind, which must
    // not ask for one.
    Boot("1", {Rang(1)});
    e.Wf = Flags("1");
    EXPECT_FALSE(WertungPruefen(e).Fehler());
}

// One entry for race 2, the result kind it is judged by, and the message expected. With flotteBox
// set, a missing result is accepted as a race the fleet did not sail.
struct WfFall {
    const char *name;
    char ergArt;
    TWfErgebnis erg;
    bool flotteBox;
    const char *text; // empty: no message
};
void PrintTo(const WfFall &f, std::ostream *os) { *os << f.name; }

class WfPruefung : public PruefTest, public ::testing::WithParamInterface<WfFall> {};

TEST_P(WfPruefung, RaceEntry)
{
    const WfFall &f = GetParam();
    // Race 1 holds a rank only. In the cases judged by time that would be incomplete, but "01"
    // leaves race 1 unscored, so it may not add a message.
    Boot(QStringLiteral("7"), {Rang(1), f.erg});
    e.ErgArt = QLatin1Char(f.ergArt);
    e.Wf = Flags("01");
    e.FinalFlotteBox = f.flotteBox;
    const TPruefErgebnis r = WertungPruefen(e);
    if (*f.text == '\0') {
        EXPECT_TRUE(r.Meldungen.isEmpty()) << f.name << ": " << r.ErsteMeldung().toStdString();
    } else {
        // The ASSERT ends the test when the count is wrong, before Meldungen[0] is read from an
        // empty list.
        ASSERT_EQ(r.Meldungen.size(), 1) << f.name;
        EXPECT_EQ(r.Meldungen[0], QString::fromUtf8(f.text)) << f.name;
        EXPECT_EQ(r.ErsteMeldung(), QString::fromUtf8(f.text));
    }
}

// These texts contain "GER 7" and "Wettfahrt 2". They match the sail number and the race position
// that RaceEntry uses, and GER is the nation Boot gives a boat.
const char *Unvollstaendig =
    "Segel-Nr. GER 7   Wettfahrt 2\rErgebnis-Daten unvollständig eingegeben!\r"
    "Auswertung kann nicht durchgeführt werden!";
const char *OhneWiedergut =
    "Segel-Nr. GER 7   Wettfahrt 2\rKennzeichen RDG, SCP oder DPI, aber keine \r"
    "Wiedergutmachung bzw. Strafe eingegeben!\rAuswertung kann nicht durchgeführt werden!";
// The reverse of the text above: a value is there, but no code that could carry it.
const char *OhneKennzeichen =
    "Segel-Nr. GER 7   Wettfahrt 2\rWiedergutmachung bzw. Strafe eingegeben,\r"
    "aber keine Kennzeichen RDG, SCP oder DPI vorhanden!\rAuswertung kann nicht durchgeführt werden!";
const char *ZfpOhneRang =
    "Segel-Nr. GER 7   Wettfahrt 2\rKennzeichen \"ZFP\"  (Z-Flaggen-Strafe), aber es wurde kein gesegelter Rang \r"
    "bzw. keine gesegelte Zeit eingegeben!\rAuswertung kann nicht durchgeführt werden!";

// The sign separates entered from missing: SCP with 0 passes, while -0.5, -2 and the default of -1
// count as nothing entered. A value without RDG, SCP or DPI is refused, even beside another code
// such as DNF. For time-based kinds a rank does not replace the time, so rank 4 with kind Z is
// incomplete and rank 5 with ZFP and kind U lacks its result.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WfPruefung,
    ::testing::Values(
        WfFall{"RangFehlt", 'R', Rang(0), false, Unvollstaendig},
        WfFall{"ZeitFehlt", 'Z', Rang(4), false, Unvollstaendig},
        WfFall{"ZeitDa", 'S', Zeit(3000), false, ""},
        WfFall{"FlotteNichtGesegelt", 'R', Rang(0), true, ""},
        WfFall{"KennzeichenOhneRang", 'R', Code("DNF"), false, ""},
        WfFall{"RdgOhnePunkte", 'R', Rang(0, "RDG"), false, OhneWiedergut},
        WfFall{"ScpOhneStrafe", 'R', Rang(3, "SCP"), false, OhneWiedergut},
        WfFall{"DpiOhneStrafe", 'R', Rang(3, "DPI"), false, OhneWiedergut},
        WfFall{"ScpNegativ", 'R', Rang(3, "SCP", -2.0f), false, OhneWiedergut},
        WfFall{"DpiNegativ", 'R', Rang(3, "DPI", -0.5f), false, OhneWiedergut},
        WfFall{"RdgNegativ", 'R', Rang(0, "RDG", -3.0f), false, OhneWiedergut},
        WfFall{"ScpNull", 'R', Rang(3, "SCP", 0.0f), false, ""},
        WfFall{"RdgNullPunkte", 'R', Rang(0, "RDG", 0.0f), false, ""},
        WfFall{"PunkteOhneKennzeichen", 'R', Rang(3, "", 2.0f), false, OhneKennzeichen},
        WfFall{"PunkteBeiDnf", 'R', Rang(0, "DNF", 2.0f), false, OhneKennzeichen},
        WfFall{"ZfpOhneRang", 'R', Rang(0, "ZFP"), false, ZfpOhneRang},
        WfFall{"ZfpOhneZeit", 'U', Rang(5, "ZFP"), false, ZfpOhneRang},
        WfFall{"ZfpMitRang", 'R', Rang(5, "ZFP", -1.0f, 1), false, ""}),
    [](const ::testing::TestParamInfo<WfFall> &info) { return std::string(info.param.name); });

TEST_F(PruefTest, MessagesComeInBoatOrderAndRaceOrder)
{
    TWertSatz *a = Boot("A", {Rang(0), Rang(0, "RDG")});
    a->Ystck = 0;
    // B has an entry for race 1 only. Race 2 is scored as well, so the empty slot is reported just
    // like an entered rank of 0.
    Boot("B", {Rang(0)});
    e.WertArt = QLatin1Char('Y');
    e.Wf = Flags("11");
    const TPruefErgebnis r = WertungPruefen(e);
    // Each boat gives three messages: the handicap first, then its races in order. All are
    // collected before the run is refused, so the user sees every gap, with the closing text kept
    // apart from the list.
    ASSERT_EQ(r.Meldungen.size(), 6);
    EXPECT_TRUE(r.Meldungen[0].startsWith(QStringLiteral("Segel-Nr. GER A\rEs wurde keine Yardstick-Zahl")));
    EXPECT_TRUE(r.Meldungen[1].startsWith(QStringLiteral("Segel-Nr. GER A   Wettfahrt 1\rErgebnis-Daten")));
    EXPECT_TRUE(r.Meldungen[2].startsWith(QStringLiteral("Segel-Nr. GER A   Wettfahrt 2\rKennzeichen RDG")));
    EXPECT_TRUE(r.Meldungen[3].startsWith(QStringLiteral("Segel-Nr. GER B\rEs wurde keine Yardstick-Zahl")));
    EXPECT_TRUE(r.Meldungen[4].startsWith(QStringLiteral("Segel-Nr. GER B   Wettfahrt 1\rErgebnis-Daten")));
    EXPECT_TRUE(r.Meldungen[5].startsWith(QStringLiteral("Segel-Nr. GER B   Wettfahrt 2\rErgebnis-Daten")));
    EXPECT_EQ(r.SchlussMeldung, SchlussText);
    // an error cancels before the discard warning would come
    EXPECT_TRUE(r.StreicherWarnung.isEmpty());
}

TEST_F(PruefTest, DiscardWarning)
{
    Boot("A", {Rang(1), Rang(1), Rang(1)});
    // Two of the three sailed races are scored. Two discards would leave nothing to count and
    // bring the warning; one discard leaves a race and does not. The unscored race 2 must not be
    // included in the comparison.
    e.Wf = Flags("101");
    e.AnzStrei = 2;
    EXPECT_EQ(WertungPruefen(e).StreicherWarnung, StreicherWarnungText);
    e.AnzStrei = 1;
    EXPECT_TRUE(WertungPruefen(e).StreicherWarnung.isEmpty());
    // no scored race: even 0 discards are not fewer than 0 races
    e.Wf = Flags("");
    e.AnzStrei = 0;
    EXPECT_EQ(WertungPruefen(e).StreicherWarnung, StreicherWarnungText);
    // The warning alone is no error, so it does not stop the run.
    EXPECT_FALSE(WertungPruefen(e).Fehler());
}

TEST_F(PruefTest, RankedBoatsCountScoredRacesOnly)
{
    Boot("A", {Rang(1), Code("DNF")});
    Boot("B", {Code("DNF"), Rang(0, "RDG", 3.0f)});
    Boot("C", {Code("DNS"), Code("DNC")});
    Boot("D", {Code("DNA"), Rang(1, "ZFP", -1.0f, 1)});
    // Fixed races count like scored ones. A has a rank, B an RDG and D a rank with ZFP, while C
    // has only codes, which makes three boats.
    e.Wf = Flags("22");
    EXPECT_EQ(WertungPruefen(e).AnzRangBoote, 3);
    // With race 1 alone only A is left: the RDG of B and the rank of D belong to race 2, which is
    // no longer scored.
    e.Wf = Flags("10");
    EXPECT_EQ(WertungPruefen(e).AnzRangBoote, 1);
}

// ---------------------------------------------------------------- course and current

const char *BahnFehltStrom =
    "In der Klasse  \"3\"  wurde für die Wettfahrt  \"2\"  keine gesegelte Bahnlänge eingegeben!\r\r"
    "Für eine Yardstick-Wertung mit der Schabrod-Strom-Formel  (Wertungsart \"Yardstick/Strom\")\r"
    "muss die Bahnlänge pro Wettfahrt im Wettfahrt-Protokoll  v o r  dem Wertungslauf\r"
    "eingegeben werden!\r\r"
    "Bitte legen Sie in der Funktion \"Wf-Protokoll\" für jede zu wertende Wettfahrt\r"
    "einen Protokollsatz an und geben Sie dort die gesegelte Bahnlänge ein.";
// Differs from the course text in the field it names and in asking for km/h. When both values are
// missing, both messages appear.
const char *StromFehlt =
    "In der Klasse  \"3\"  wurde für die Wettfahrt  \"2\"  keine Stromstärke eingegeben!\r\r"
    "Für eine Yardstick-Wertung mit der Schabrod-Strom-Formel  (Wertungsart \"Yardstick/Strom\")\r"
    "muss die Stromstärke in km/h pro Wettfahrt im Wettfahrt-Protokoll  v o r  dem\r"
    "Wertungslauf eingegeben werden!\r\r"
    "Bitte legen Sie in der Funktion \"Wf-Protokoll\" für jede zu wertende Wettfahrt\r"
    "einen Protokollsatz an und geben Sie dort die Stromstärke ein.";
// The same gap in the course length, worded for time on distance. The scoring kind decides which
// of the two texts is used.
const char *BahnFehltDistanz =
    "In der Klasse  \"3\"  wurde für die Wettfahrt  \"2\"  keine gesegelte Bahnlänge eingegeben!\r\r"
    "Für eine ORC-Club-Wertung nach dem Zeit/Distanz-System muss die Bahnlänge pro Wettfahrt\r"
    "im Wettfahrt-Protokoll  v o r  dem Wertungslauf eingegeben werden!\r\r"
    "Bitte legen Sie in der Funktion \"Wf-Protokoll\" für jede zu wertende Wettfahrt\r"
    "einen Protokollsatz an und geben Sie dort die gesegelte Bahnlänge ein.";

// The fixture starts from a class that passes the current formula, and each test then breaks a
// single value. A message count of 1 therefore points to exactly that value.
class StromPruefung : public PruefTest {
protected:
    // Every race gets length 10, current 2 and factor 1. A boat that sails one hour then has X = 1
    // - (1 x 1 / 10) x 2 = 0.8, well above 0.
    StromPruefung()
    {
        e.WertArt = QLatin1Char('S');
        e.ErgArt = QLatin1Char('Z');
        e.StromFaktor = 1.0f;
        for (int w = 1; w <= MaxWettfahrten; ++w) {
            e.Bahn[static_cast<size_t>(w)] = QStringLiteral("10");
            e.Strom[static_cast<size_t>(w)] = QStringLiteral("2");
        }
    }
    // Race 1 is always one hour and passes, so only the time given for race 2 decides the outcome.
    TWertSatz *Segler(const char *snr, int ystck, int zeit2)
    {
        TWertSatz *s = Boot(QString::fromLatin1(snr), {Zeit(3600), Zeit(zeit2)});
        s->Ystck = static_cast<std::int16_t>(ystck);
        return s;
    }
};

TEST_F(StromPruefung, MissingCourseAndCurrent)
{
    Segler("1", 100, 3600);
    // Race 1 is scored and race 2 fixed. The fixed race needs its course and current just the
    // same.
    e.Wf = Flags("12");
    e.Bahn[2].clear();
    // A single blank counts as no entry, so the message is the one for a missing current and not
    // the one for a value that is no number.
    e.Strom[2] = QStringLiteral(" ");
    const TPruefErgebnis r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 2);
    EXPECT_EQ(r.Meldungen[0], QString::fromUtf8(BahnFehltStrom));
    EXPECT_EQ(r.Meldungen[1], QString::fromUtf8(StromFehlt));
    EXPECT_EQ(r.SchlussMeldung, SchlussText);
}

TEST_F(StromPruefung, FinalRaceWithoutCourseIsReportedToo)
{
    Segler("1", 100, 3600);
    // Flag 3 marks race 2 as a final race, which needs its course length like any other race that
    // counts.
    e.Wf = Flags("13");
    e.MOF = true;
    e.Bahn[2].clear();
    const TPruefErgebnis r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 1);
    EXPECT_EQ(r.Meldungen[0], QString::fromUtf8(BahnFehltStrom));
}

// A course length of 0 or below would divide by zero or turn the formula round.
TEST_F(StromPruefung, CourseLengthNotAboveZeroIsRefused)
{
    Segler("1", 100, 3600);
    e.Wf = Flags("11");
    // Text that is no number gets the same message as 0 or a negative length. The message quotes
    // the input as entered, so the expected text is built anew in each pass.
    for (const char *bahn : {"0", "-3", "0,0", "abc"}) {
        e.Bahn[2] = QString::fromLatin1(bahn);
        const TPruefErgebnis r = WertungPruefen(e);
        ASSERT_EQ(r.Meldungen.size(), 1) << bahn;
        EXPECT_EQ(r.Meldungen[0],
                  QStringLiteral("In der Klasse  \"3\"  wurde für die Wettfahrt  \"2\"  die Bahnlänge  \"") +
                      QString::fromLatin1(bahn) +
                      QStringLiteral("\"  eingegeben!\r"
                                     "Die Bahnlänge muss eine Zahl größer als 0 sein.\r\r"
                                     "Für eine Yardstick-Wertung mit der Schabrod-Strom-Formel  (Wertungsart \"Yardstick/Strom\")\r"
                                     "wird die gesegelte Zeit durch die Bahnlänge geteilt.\r\r"
                                     "Bitte korrigieren Sie die Bahnlänge in der Funktion \"Wf-Protokoll\"."))
            << bahn;
        EXPECT_EQ(r.SchlussMeldung, SchlussText);
    }
}

TEST_F(StromPruefung, CurrentThatIsNoNumber)
{
    Segler("1", 100, 3600);
    e.Wf = Flags("11");
    e.Strom[2] = QStringLiteral("2.5"); // a point where the decimal comma is in force
    const TPruefErgebnis r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 1);
    EXPECT_EQ(r.Meldungen[0],
              QStringLiteral("In der Klasse  \"3\"  wurde für die Wettfahrt  \"2\"  die Stromstärke  \"2.5\"  eingegeben!\r"
                             "Die Stromstärke muss eine Zahl sein.\r\r"
                             "Bitte korrigieren Sie die Stromstärke in der Funktion \"Wf-Protokoll\"."));
}

// X = 1 - (T x F / L) x S: 2 h x 1.0 / 10 x 5 = 1, X = 0; 3 h gives X = -0.5. Both refused with
// the boat and the race named; the boat with 1 h (X = 0.5) passes.
TEST_F(StromPruefung, FactorXNotAboveZeroIsRefused)
{
    // All three boats pass race 1 with X = 0.8, so the messages can only come from race 2, where
    // the current is raised to 5.
    Segler("1", 100, 7200);
    Segler("2", 100, 3600);
    Segler("3", 100, 3 * 3600);
    e.Wf = Flags("11");
    e.Strom[2] = QStringLiteral("5");
    const TPruefErgebnis r = WertungPruefen(e);
    const QString text = QStringLiteral(
        "   Wettfahrt 2\rDer Strom-Wert  X = 1 - (T x F / L) x S  ist 0 oder kleiner!\r"
        "(T gesegelte Zeit in Stunden, F Strom-Faktor, L Bahnlänge, S Stromstärke)\r"
        "Bitte überprüfen Sie die gesegelte Zeit, die Bahnlänge und die Stromstärke.\r"
        "Auswertung kann nicht durchgeführt werden!");
    // Boat 2 lies between the refused ones in the list and must not appear. Boat 1 shows that X =
    // 0 itself is refused, not only values below it.
    ASSERT_EQ(r.Meldungen.size(), 2);
    EXPECT_EQ(r.Meldungen[0], QStringLiteral("Segel-Nr. GER 1") + text);
    EXPECT_EQ(r.Meldungen[1], QStringLiteral("Segel-Nr. GER 3") + text);
    EXPECT_EQ(r.SchlussMeldung, SchlussText);
}

// Y = Ystck + YstckK of 0 or below with the individual correction in use.
TEST_F(StromPruefung, YardstickNotAboveZeroIsRefused)
{
    TWertSatz *s = Segler("1", 2, 3600);
    // 2 - 2 = 0 would make the formula divide by zero. Without the individual correction the 2
    // stands alone and passes, which the last check confirms.
    s->YstckK = -2;
    Segler("2", 100, 3600);
    e.Wf = Flags("01");
    e.IndYstK = true;
    const TPruefErgebnis r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 1);
    EXPECT_EQ(r.Meldungen[0],
              QStringLiteral("Segel-Nr. GER 1   Wettfahrt 2\r"
                             "Die wirksame Yardstick-Zahl  0  ist 0 oder kleiner!\r"
                             "Die Strom-Formel teilt durch die Yardstick-Zahl.\r"
                             "Auswertung kann nicht durchgeführt werden!"));
    e.IndYstK = false;
    EXPECT_FALSE(WertungPruefen(e).Fehler());
}

TEST_F(StromPruefung, FixedRaceNeedsCourseButIsNotComputed)
{
    // X would be 1 - (9 x 1 / 10) x 2 = -0.8. The points of a fixed race are not calculated again,
    // so the value is not checked, but the course length is still required.
    Segler("1", 100, 9 * 3600); // X would be negative, but race 2 is fixed
    e.Wf = Flags("02");
    EXPECT_FALSE(WertungPruefen(e).Fehler());
    e.Bahn[2].clear();
    EXPECT_EQ(WertungPruefen(e).ErsteMeldung(), QString::fromUtf8(BahnFehltStrom));
}

TEST_F(PruefTest, YardstickCorrectionToZeroIsRefused)
{
    TWertSatz *s = Boot("1", {Zeit(3600)});
    // 95 - 95 = 0 with plain yardstick scoring. This is found while checking the boat's handicap,
    // so the message names no race, unlike the one of the current formula.
    s->Ystck = 95;
    s->YstckK = -95;
    e.WertArt = QLatin1Char('Y');
    e.ErgArt = QLatin1Char('Z');
    e.Wf = Flags("1");
    e.IndYstK = true;
    EXPECT_EQ(WertungPruefen(e).ErsteMeldung(),
              QStringLiteral("Segel-Nr. GER 1\rDie wirksame Yardstick-Zahl  0  ist 0 oder kleiner, \r"
                             "obwohl Yardstick-Wertung vorgesehen ist!\r\r"
                             "Die Auswertung kann nicht durchgeführt werden!"));
    e.IndYstK = false;
    EXPECT_FALSE(WertungPruefen(e).Fehler());
}

TEST_F(PruefTest, TimeOnDistanceCourseLength)
{
    TWertSatz *s = Boot("1", {Zeit(3600), Zeit(3600), Zeit(3600)});
    s->PLT = 0.9f;
    s->PLD = 80.0f;
    e.WertArt = QLatin1Char('G');
    e.ErgArt = QLatin1Char('U');
    // Three kinds of race in one go: race 1 scored, race 2 fixed and race 3 a fleet-final race.
    // All three need a length, and only race 2 has none at first.
    e.Wf = Flags("124");
    e.MOF = true;
    // The length is read with the decimal comma, so "6,5" is a valid number here.
    e.Bahn[1] = QStringLiteral("6,5");
    e.Bahn[3] = QStringLiteral("5");
    TPruefErgebnis r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 1);
    EXPECT_EQ(r.Meldungen[0], QString::fromUtf8(BahnFehltDistanz));
    // a fleet-final race without a length
    e.Bahn[2] = QStringLiteral("4");
    // Race 2 now has its length, so the one message left must name race 3. This shows that flag 4
    // is covered by the check as well.
    e.Bahn[3].clear();
    r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 1);
    EXPECT_TRUE(r.Meldungen[0].startsWith(QStringLiteral("In der Klasse  \"3\"  wurde für die Wettfahrt  \"3\"  keine gesegelte Bahnlänge")));
    // a length that is no number
    e.Bahn[3] = QStringLiteral("5 sm");
    r = WertungPruefen(e);
    ASSERT_EQ(r.Meldungen.size(), 1);
    // The unit after the digits makes the whole text invalid instead of being cut off. This text
    // only asks for a number, while the one of the current formula asks for a number greater than
    // 0.
    EXPECT_EQ(r.Meldungen[0],
              QStringLiteral("In der Klasse  \"3\"  wurde für die Wettfahrt  \"3\"  die Bahnlänge  \"5 sm\"  eingegeben!\r"
                             "Die Bahnlänge muss eine Zahl sein.\r\r"
                             "Bitte korrigieren Sie die Bahnlänge in der Funktion \"Wf-Protokoll\"."));
}

} // namespace
