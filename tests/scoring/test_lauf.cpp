// Whole scoring runs through the tables: a class is filled into Klassen, Segler, Ergeb and Wf,
// loaded, scored by Wertungslauf and read back from the tables.
#include "LaufTestHilfe.h"

using namespace tmk;
using namespace tmtest;

namespace {

// Runs whole scorings and compares the texts they leave in the tables, so number formatting and
// field trimming are tested along with the arithmetic. Each run test fills the tables first, has
// the class loaded into the global state, calls Wertungslauf and only then reads Segler, Ergeb, Wf
// or Klasse back. Beispiel supplies the five-boat example with one discard, Marker a ten-boat
// class with redress, penalties and codes. The last tests need no tables: they call the text
// helpers for points, markers and protocol keys directly.
class Beispiel : public BeispielAuf<OhneFormularTest> {};

TEST_F(Beispiel, LowPointWritesTotalsRanksAndRankingPointsIntoSegler)
{
    Aufbauen("LPS");
    Wertungslauf();
    // A and B tie on 3,0 and race 3 separates them (A 3, B 4). With 4 ranked boats rank 2 earns (4
    // + 1 - 2) x 100 / 4 = 75; E has nothing but codes and gets 0,00 although it holds rank 5.
    SeglerPruefen({{"A", "3,0", "1", "100,00"},
                   {"B", "3,0", "2", "75,00"},
                   {"C", "4,0", "3", "50,00"},
                   {"D", "5,0", "4", "25,00"},
                   {"E", "12,0", "5", "0,00"}});
}

TEST_F(Beispiel, LowPointWritesPlacesAndPointsIntoErgeb)
{
    Aufbauen("LPS");
    Wertungslauf();
    // The table keeps no trailing blank: the normal result's "3,0 " is stored as "3,0".
    struct Fall {
        const char *boot;
        int w;
        const char *rang;
        const char *pkt;
    };
    // Brackets mark the discard. E scores 6 three times and the earliest race goes, so only race 1
    // is bracketed. The blank before a bracket is stored; only trailing blanks are lost.
    for (const Fall &f : {Fall{"A", 1, "1", "1,0"}, Fall{"A", 2, "2", "2,0"}, Fall{"A", 3, "3", " (3,0)"},
                          Fall{"B", 1, "2", "2,0"}, Fall{"B", 3, "4", " (4,0)"}, Fall{"C", 2, "4", " (4,0)"},
                          Fall{"D", 1, "4", " (4,0)"}, Fall{"D", 3, "2", "2,0"}, Fall{"E", 1, "DNF", " (6,0)"},
                          Fall{"E", 2, "DNS", "6,0"}, Fall{"E", 3, "DNC", "6,0"}}) {
        SCOPED_TRACE(QStringLiteral("%1 race %2").arg(f.boot).arg(f.w).toStdString());
        EXPECT_EQ(ErgText(f.boot, f.w, "BerechRang"), f.rang);
        EXPECT_EQ(ErgText(f.boot, f.w, "WfPkt"), f.pkt);
        EXPECT_EQ(ErgText(f.boot, f.w, "BerechZeit"), "");
    }
}


// Bonus points 0, 3, 5.7, 8 for places 1 to 4, 11.7 for place 6 (the codes).
// A 0+3+(5.7) = 3.0, B 3+0+(8) = 3.0, C 5.7+(8)+0 = 5.7, D (8)+5.7+3 = 8.7,
// E (11.7)+11.7+11.7 = 23.4; the same order and ranks as under low point.
TEST_F(Beispiel, BonusPointGivesTheSameOrderWithItsPoints)
{
    Aufbauen("BPS");
    Wertungslauf();
    SeglerPruefen({{"A", "3,0", "1", "100,00"},
                   {"B", "3,0", "2", "75,00"},
                   {"C", "5,7", "3", "50,00"},
                   {"D", "8,7", "4", "25,00"},
                   {"E", "23,4", "5", "0,00"}});
    EXPECT_EQ(ErgText("A", 3, "WfPkt"), " (5,7)");
    EXPECT_EQ(ErgText("C", 1, "WfPkt"), "5,7");
    EXPECT_EQ(ErgText("E", 1, "WfPkt"), " (11,7)");
    EXPECT_EQ(ErgText("E", 1, "BerechRang"), "DNF");
    // The protocol holds the code's points in the chosen system: place 5 - 0 + 1 = 6 is worth 11,7
    // here, not 6,0.
    EXPECT_EQ(WfText("0101G1", "PkDnf"), "11,7");
}

TEST_F(Beispiel, ARescoringWritesTheResultsButLeavesTheRegattaSaved)
{
    Aufbauen("LPS");
    // The flag is global and must be set before the run; it is cleared again below so that later
    // tests score normally.
    NachwertungAktiv = true;
    Wertungslauf();
    NachwertungAktiv = false;
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(SegText("A", "GesamtPk"), "3,0");
    EXPECT_EQ(KlText(1, "Gewert_Ok"), "J");
}


// ---------------------------------------------------------------- markers and their texts

// 10 boats, 2 races, 1 discard.
// Race 1: B01 1, B02 2, B03 3 with SCP 2 places (3 + 2 = 5), B04 4, B05 5, B06 6 with one ZFP
// (6 + 20 % of 10 = 8), B07 7, B08 8, B09 9, B10 RDG with 12 redress points.
// Race 2: B10 1, B01 2, B02 3, B03 4, B04 5, B05 6, B07 7, B08 8, B06 DNF, B09 DNA; with one
// DNA the DNF scores 10 - 1 + 1 = 10, the DNA 10 + 1 = 11.
class Marker : public LaufTest {
protected:
    // Race 1 gives out places 1 to 9 only, as B10 has redress instead. Laden comes last because
    // the run scores the loaded class, so every result must already be in the tables.
    void Aufbauen()
    {
        KlasseAnlegen(2, {{"Anz_Strei", 1}});
        for (int i = 1; i <= 10; ++i)
            Boot(QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')), 2);
        for (int i = 1; i <= 9; ++i) {
            // The name must be padded exactly as in the loop above (B01, not B1), or the result
            // would not match its boat.
            const QString b = QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
            if (i == 3)
                Ergebnis(b, 1, {{"GesegRang", "3"}, {"DNF", "SCP"}, {"WiedgutPkt", "2"}});
            else if (i == 6)
                Ergebnis(b, 1, {{"GesegRang", "6"}, {"DNF", "ZFP"}, {"AnzZFP", 1}});
            else
                Rang(b, 1, i);
        }
        Ergebnis("B10", 1, {{"DNF", "RDG"}, {"WiedgutPkt", "12,0"}});
        Rang("B10", 2, 1);
        Rang("B01", 2, 2);
        Rang("B02", 2, 3);
        Rang("B03", 2, 4);
        Rang("B04", 2, 5);
        Rang("B05", 2, 6);
        Rang("B07", 2, 7);
        Rang("B08", 2, 8);
        Code("B06", 2, "DNF");
        Code("B09", 2, "DNA");
        Laden(2, "11");
    }
};

TEST_F(Marker, PointsTextsCarryTheMarkerAndTheDiscardBrackets)
{
    Aufbauen();
    Wertungslauf();
    struct Fall {
        const char *boot;
        int w;
        const char *rang;
        const char *pkt;
    };
    // B07 scores 7 in both races, so the earlier one is discarded. The marker letter follows the
    // closing bracket, and a penalty boat shows its code in place of its rank.
    for (const Fall &f : {Fall{"B10", 1, "RDG", " (12,0)w"}, Fall{"B10", 2, "1", "1,0"},
                          Fall{"B06", 1, "ZFP", "8,0z"}, Fall{"B06", 2, "DNF", " (10,0)"},
                          Fall{"B03", 1, "SCP", " (5,0)s"}, Fall{"B03", 2, "4", "4,0"},
                          Fall{"B09", 2, "DNA", " (11,0)"}, Fall{"B07", 1, "7", " (7,0)"},
                          Fall{"B07", 2, "7", "7,0"}}) {
        SCOPED_TRACE(QStringLiteral("%1 race %2").arg(f.boot).arg(f.w).toStdString());
        EXPECT_EQ(ErgText(f.boot, f.w, "BerechRang"), f.rang);
        EXPECT_EQ(ErgText(f.boot, f.w, "WfPkt"), f.pkt);
    }
    // Totals: B10 1, B01 1, B02 2, B03 4, B04 4, B05 5, B07 7, B06 8, B08 8, B09 9.
    EXPECT_EQ(SegText("B10", "GesamtPk"), "1,0");
    EXPECT_EQ(SegText("B06", "GesamtPk"), "8,0");
    EXPECT_EQ(SegText("B09", "GesamtPk"), "9,0");
}

TEST_F(Marker, RaceStatisticsAndCodePointsGoIntoTheProtocol)
{
    Aufbauen();
    Wertungslauf();
    // Race 1: 9 with a place (SCP and ZFP sailed), the RDG boat started without one.
    EXPECT_EQ(WfText("0201G1", "SegGemeldet"), "10");
    EXPECT_EQ(WfText("0201G1", "SegGestartet"), "10");
    EXPECT_EQ(WfText("0201G1", "SegGezeitet"), "9");
    // Nobody has a DNF or DNA in race 1, so the fields stay empty rather than showing 0,0.
    EXPECT_EQ(WfText("0201G1", "PkDnf"), "");
    EXPECT_EQ(WfText("0201G1", "PkDna"), "");
    // Race 2: 8 finishers, the DNF started, the DNA did not.
    EXPECT_EQ(WfText("0202G1", "SegGemeldet"), "10");
    EXPECT_EQ(WfText("0202G1", "SegGestartet"), "9");
    EXPECT_EQ(WfText("0202G1", "SegGezeitet"), "8");
    EXPECT_EQ(WfText("0202G1", "PkDnf"), "10,0");
    EXPECT_EQ(WfText("0202G1", "PkDna"), "11,0");
}

// LegKuerzel and LegDNA are set but add no legend line, since codes are not marked in the points
// text. The "d" line is missing because no boat has a DPI.
TEST_F(Marker, TheRunSetsTheClassMarkersAndTheLegend)
{
    Aufbauen();
    Wertungslauf();
    const TKlassenDaten &k = Klasse[2];
    EXPECT_TRUE(k.LegRDG);
    EXPECT_TRUE(k.LegSCP);
    EXPECT_TRUE(k.LegZFP);
    EXPECT_TRUE(k.LegKuerzel);
    EXPECT_TRUE(k.LegDNA);
    EXPECT_TRUE(k.Gewertet);
    EXPECT_EQ(LegendenText, "( ) = Streicher\rw = Wiedergutmachung (RDG)\rs = Wertungsstrafe (SCP)\r"
                            "z = Z-Flaggenstrafe (ZFP)");
}

TEST_F(Marker, TheLegendFollowsTheListLanguageOfTheRegatta)
{
    Aufbauen();
    Table &r = DataModule2->Regatta;
    r.First();
    r.Edit();
    r.FieldByName("Sprache").SetAsString("Englisch");
    r.Post();
    // The language is changed after the class was loaded, so the run itself has to pick it up.
    Wertungslauf();
    EXPECT_EQ(LegendenText, "( ) = Discards\rw = Redress given (RDG)\rs = Scoring Penalty (SCP)\r"
                            "z = Z-Flag Penalty (ZFP)");
}

TEST_F(LaufTest, ARunWithoutCodesClearsMarkersLeftByAnEarlierRun)
{
    KlasseAnlegen(3);
    Boot("X", 3);
    Boot("Y", 3);
    Rang("X", 1, 1);
    Rang("Y", 1, 2);
    Laden(3, "1");
    TKlassenDaten &k = Klasse[3];
    // All five markers start as true, so the run must write false as well as true; one that only
    // ever set them would fail here.
    k.LegRDG = k.LegSCP = k.LegZFP = k.LegKuerzel = k.LegDNA = true;
    Wertungslauf();
    EXPECT_FALSE(k.LegRDG);
    EXPECT_FALSE(k.LegSCP);
    EXPECT_FALSE(k.LegZFP);
    EXPECT_FALSE(k.LegKuerzel);
    EXPECT_FALSE(k.LegDNA);
    // Without a discard even the "( )" line is left out.
    EXPECT_EQ(LegendenText, "");
    EXPECT_EQ(ErgText("X", 1, "WfPkt"), "1,0");
}

// ---------------------------------------------------------------- texts of the write-back

TEST(WertSpeichernTexte, PointsTextsAsTheProgramWritesThem)
{
    // There is no fixture here to set the separator, and the expected texts use a comma.
    Fmt().DecimalSeparator = QLatin1Char(',');
    struct Fall {
        float punkte;
        char marker;
        const char *text;
    };
    // A negative value means discarded, so 0 never gets brackets. 4.35f is stored slightly below
    // 4.35 yet must give 4,4, so rounding the raw binary value would fail. " (999,5) " fills all 9
    // characters; 1000 drops its decimal, as " (1000,0) " would need 10.
    for (const Fall &f : {Fall{3.0f, ' ', "3,0 "}, Fall{8.0f, 'z', "8,0z"}, Fall{-12.0f, 'w', " (12,0)w"},
                          Fall{-3.0f, ' ', " (3,0) "}, Fall{4.35f, ' ', "4,4 "}, Fall{0.0f, ' ', "0,0 "},
                          Fall{-11.7f, 'd', " (11,7)d"}, Fall{-999.5f, ' ', " (999,5) "},
                          Fall{-1000.0f, ' ', " (1000) "}}) {
        SCOPED_TRACE(f.text);
        const QString t = WfPktText(f.punkte, QLatin1Char(f.marker));
        EXPECT_EQ(t, f.text);
        EXPECT_LE(t.size(), 9) << "the Ergeb field holds 9 characters";
    }
}

// For RDG and DPI a value of -1 suppresses the marker, while RDG with 0 points still counts as
// given. ZFP ignores the value, and a DNF gets no marker even with 4 points.
TEST(WertSpeichernTexte, MarkerOnlyWithRedressOrPenaltyGivenAndAlwaysForZFP)
{
    struct Fall {
        const char *code;
        float wiedGut;
        char marker;
    };
    for (const Fall &f : {Fall{"RDG", 5.0f, 'w'}, Fall{"RDG", 0.0f, 'w'}, Fall{"RDG", -1.0f, ' '},
                          Fall{"SCP", 2.0f, 's'}, Fall{"DPI", 1.0f, 'd'}, Fall{"DPI", -1.0f, ' '},
                          Fall{"ZFP", -1.0f, 'z'}, Fall{"ZFP", 3.0f, 'z'}, Fall{"DNF", 4.0f, ' '},
                          Fall{"", -1.0f, ' '}}) {
        SCOPED_TRACE(f.code);
        TWfErgebnis e;
        e.Kuerzel = QString::fromLatin1(f.code);
        e.WiedGutPkt = f.wiedGut;
        EXPECT_EQ(PunkteMarker(e), QLatin1Char(f.marker));
    }
}

// The padding keeps keys distinct: without it class 1, race 11 and class 11, race 1 would both
// begin with 111. The suffix is appended unchanged.
TEST(WertSpeichernTexte, ProtocolKeysHaveTwoDigitClassAndRace)
{
    EXPECT_EQ(KlWfSchluessel(3, 5, "G1"), "0305G1");
    EXPECT_EQ(KlWfSchluessel(12, 15, "G1"), "1215G1");
    EXPECT_EQ(KlWfSchluessel(1, 10, "K1"), "0110K1");
}

} // namespace
