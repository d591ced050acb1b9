// Whole scoring runs through the tables as the pages meet them: the race-protocol keys the work
// form keeps, the single-race list's race from the print page, the scoring page's result grid and
// secondary-class box, the current factor of the race-protocol page and the final-series page's
// "fleet final not sailed" box.
#include "entry/LaufTestHilfe.h"

#include "entry/formular/Arbeitsformular.h"
#include "platform/ui/Tags.h"
#include "scoring/WertListe.h"

using namespace tmk;
using namespace tmtest;

namespace {

class Beispiel : public BeispielAuf<ProgramTest> {};
using Laden_ = LaufTest;
class Tabellen : public LaufTest {};

} // namespace

TEST_F(Beispiel, LowPointWritesTheClassStateAndTheRaceProtocols)
{
    Aufbauen("LPS");
    Wertungslauf();
    EXPECT_EQ(KlText(1, "Gewert_Ok"), "J");
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "111000000000000");
    EXPECT_EQ(KlText(1, "Anz_Strei"), "1");
    EXPECT_EQ(KlText(1, "PrimWert"), "False");
    EXPECT_TRUE(Klasse[1].Gewertet);
    EXPECT_FALSE(SpeichernStatus(0)) << "a run the user started marks the regatta modified";

    // Every scored race gets a protocol "G1": 5 entered; started are the finishers and the DNF;
    // DNS and DNC did not start; the DNF-type codes scored 6 points.
    EXPECT_EQ(WfAnzahl(), 3);
    struct Fall {
        const char *key;
        const char *gestartet;
    };
    for (const Fall &f : {Fall{"0101G1", "5"}, Fall{"0102G1", "4"}, Fall{"0103G1", "4"}}) {
        SCOPED_TRACE(f.key);
        EXPECT_EQ(WfText(f.key, "WfArt"), "Gültige Wf");
        EXPECT_EQ(WfText(f.key, "KlNr"), "1");
        EXPECT_EQ(WfText(f.key, "SegGemeldet"), "5");
        EXPECT_EQ(WfText(f.key, "SegGestartet"), f.gestartet);
        EXPECT_EQ(WfText(f.key, "SegGezeitet"), "4");
        EXPECT_EQ(WfText(f.key, "PkDnf"), "6,0");
        EXPECT_EQ(WfText(f.key, "PkDna"), "");
    }
    EXPECT_EQ(WfText("0102G1", "WfNr"), "2");
    EXPECT_TRUE(FormA->KlWfListe.contains("0103G1"));
}

TEST_F(Beispiel, TheSingleRaceListScoresButWritesNothing)
{
    Aufbauen("LPS");
    Klasse[1].Anz_Strei = 0; // as the page's discard box says
    Listenart = 131;
    FormA->EdDrWfNr->setText("2");
    Wertungslauf();
    // Ordered by the points of race 2: B 1, A 2, D 3, C 4, E 6.
    EXPECT_EQ(Liste(), (QStringList{"B", "A", "D", "C", "E"}));
    EXPECT_EQ(SegText("A", "GesamtPk"), "");
    EXPECT_EQ(ErgText("A", 1, "WfPkt"), "");
    EXPECT_EQ(KlText(1, "Gewert_Ok"), "");
    EXPECT_EQ(WfAnzahl(), 0);
    EXPECT_FALSE(Klasse[1].Gewertet);
}

TEST_F(Laden_, TheBoatPartComesFromSeglerInKeyOrder)
{
    KlasseAnlegen(1, {{"Wert_Art", "Y"}});
    Boot("7", 1,
         {{"YachtName", "Seeadler"}, {"StmName", "Müller"}, {"StmVName", "Hans"}, {"StmClub", "KYC"},
          {"Boot", "Laser Radial Standard"}, {"Ystck", "110"}, {"YstckK", "-2"}, {"ILC", 0.95},
          {"GPH", 650.5}, {"PLT", 0.875}, {"PLD", 80.0}, {"GesamtRg", 4}});
    Boot("3", 1, {{"StmName", "Meier"}, {"StmVName", ""}});
    Boot("5", 2);
    Boot("5a", 2, {{"SK2", "1"}});
    Laden(1, "1");
    EXPECT_EQ(AnzWertSaetze, 3);
    EXPECT_EQ(Liste(), (QStringList{"3", "5a", "7"})) << "SSNr order; a further class counts";
    const TWertSatz &b = *Satz("7");
    EXPECT_EQ(b.SSNr, "GER7");
    EXPECT_EQ(b.Nat, "GER");
    EXPECT_EQ(b.YachtName, "Seeadler");
    EXPECT_EQ(b.Steuermann, "Müller  H.");
    EXPECT_EQ(b.StmClub, "KYC");
    EXPECT_EQ(b.Boot, "Laser Radial St") << "cut to the list's 15 characters";
    EXPECT_EQ(b.Ystck, 110);
    EXPECT_EQ(b.YstckK, -2);
    EXPECT_FLOAT_EQ(b.TMF, 0.95f);
    EXPECT_FLOAT_EQ(b.GPH, 650.5f);
    EXPECT_FLOAT_EQ(b.PLT, 0.875f);
    EXPECT_FLOAT_EQ(b.PLD, 80.0f);
    EXPECT_EQ(b.PKl, 1);
    EXPECT_EQ(b.GesamtRg, 0) << "only the overall class of a final series keeps its rank";
    EXPECT_EQ(Satz("3")->Steuermann, "Meier");
    EXPECT_EQ(Satz("5a")->PKl, 2);
    EXPECT_EQ(Tag(FormA->StrGridE), 2) << "the longest sail number";
}

TEST_F(Laden_, ASecondaryClassWhoseBoatsShareOnePrimaryClass)
{
    KlasseAnlegen(1);
    KlasseAnlegen(2);
    KlasseAnlegen(4, {{"Kl_Art", "S"}});
    KlasseAnlegen(5, {{"Kl_Art", "S"}, {"PrimWert", true}});
    Boot("A", 1, {{"SK1", "4"}, {"SK2", "5"}});
    Boot("B", 1, {{"SK1", "4"}});
    Boot("C", 2, {{"SK1", "5"}});
    Laden(4, "1");
    EXPECT_TRUE(SekAusPrimMoeglich);
    EXPECT_EQ(SekPrimKlNr, 1);
    EXPECT_FALSE(FormA->GrBoxWe3->isHidden());
    EXPECT_TRUE(FormA->RBtnWe1->isChecked()) << "the class was not scored through its primary class";
    Laden(5, "1");
    EXPECT_FALSE(SekAusPrimMoeglich) << "boats of classes 1 and 2";
    EXPECT_TRUE(FormA->GrBoxWe3->isHidden());
    Laden(1, "1");
    EXPECT_FALSE(SekAusPrimMoeglich) << "a primary class";
}

TEST_F(Tabellen, ShortAndFullRaceProtocolsBecomeValidOnesAndLoseTheirOldStatistics)
{
    ZweiBoote(3);
    KlasseAnlegen(4);
    Protokoll("0301K1", {{"WfArt", "Kurz-Wf"}, {"SegGemeldet", "99"}, {"BahnL", "7,5"}});
    Protokoll("0302V1", {{"WfArt", "Voll-Wf"}, {"PkDna", "9,0"}});
    Protokoll("0302A1", {{"WfArt", "Abgebrochen"}, {"SegGezeitet", "5"}});
    Protokoll("0305G1", {{"WfArt", "Gültige Wf"}, {"SegGemeldet", "7"}, {"PkDnf", "3,0"}});
    Protokoll("0401K1", {{"WfArt", "Kurz-Wf"}, {"SegGemeldet", "4"}});
    FormA->KlWfListe = QStringList{"0301K1", "0302A1", "0302V1", "0305G1"};
    Laden(3, "11");
    Wertungslauf();

    EXPECT_FALSE(WfVorhanden("0301K1"));
    EXPECT_FALSE(WfVorhanden("0302V1"));
    EXPECT_EQ(WfAnzahl(), 5);
    for (const char *key : {"0301G1", "0302G1"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(WfText(key, "WfArt"), "Gültige Wf");
        EXPECT_EQ(WfText(key, "SegGemeldet"), "2");
        EXPECT_EQ(WfText(key, "SegGestartet"), "2");
        EXPECT_EQ(WfText(key, "SegGezeitet"), "2");
        EXPECT_EQ(WfText(key, "PkDnf"), "");
        EXPECT_EQ(WfText(key, "PkDna"), "");
    }
    EXPECT_EQ(WfText("0301G1", "BahnL"), "7,5") << "the rest of the protocol stays";
    // An abandoned start is left alone; a valid protocol of a race not scored loses its counts.
    EXPECT_EQ(WfText("0302A1", "WfArt"), "Abgebrochen");
    EXPECT_EQ(WfText("0302A1", "SegGezeitet"), "5");
    EXPECT_EQ(WfText("0305G1", "SegGemeldet"), "");
    EXPECT_EQ(WfText("0305G1", "PkDnf"), "");
    EXPECT_EQ(WfText("0401K1", "WfArt"), "Kurz-Wf") << "another class's protocol";
    EXPECT_EQ(WfText("0401K1", "SegGemeldet"), "4");
    EXPECT_EQ(FormA->KlWfListe, (QStringList{"0302A1", "0305G1", "0301G1", "0302G1"}));
}

// T = 1 h, L = 10 km, S = 2 km/h, Y = 100: X = 1 - T x F / L x S; time = T x 100 / (Y x X) h.
TEST_F(Tabellen, TheCurrentFactorIsTheRaceProtocolPagesSpinEdit)
{
    KlasseAnlegen(1, {{"Wert_Art", "S"}, {"Erg_Art", "Z"}, {"StartZeit", "00:00:00"}});
    Boot("S", 1, {{"Ystck", "100"}});
    Ergebnis("S", 1, {{"GestopZeit", "01:00:00"}});
    Protokoll("0101G1", {{"WfArt", "Gültige Wf"}, {"BahnL", "10"}, {"StromG", "2"}});
    struct Fall {
        double faktor;
        const char *zeit;
    };
    for (const Fall &f : {Fall{1.0, "01:15:00"}, Fall{0.75, "01:10:35"}}) {
        SCOPED_TRACE(f.faktor);
        FormA->EdWfStromFaktor->SetValue(f.faktor);
        Laden(1, "1");
        Wertungslauf();
        EXPECT_EQ(ErgText("S", 1, "BerechZeit"), f.zeit);
    }
}

// A fleet class whose final race (flag "4") was not sailed: every boat gets 20 points and a
// results record of its own for that race.
TEST_F(Tabellen, AFleetFinalNotSailedGetsResultsRecordsWithItsFixedPoints)
{
    KlasseAnlegen(1, {{"MO-F", true}});
    KlasseAnlegen(3, {{"MO-F", true}});
    Boot("A", 1);
    Boot("B", 1);
    Boot("F", 3);
    Rang("A", 1, 1);
    Rang("B", 1, 2);
    Rang("F", 2, 1); // the final class sailed race 2
    MOFParameter.Flott1PKl = 1;
    MOFParameter.FinalPKl = 3;
    MOFParameter.FinalWf = 2;
    MOFParameter.FlotteNichtGesegelt = true;
    FormA->ChBoxFinalFlotte->setChecked(true);
    Laden(1, "14");
    ASSERT_EQ(Klasse[1].FinalRolle, 4);
    ASSERT_FALSE(ErgVorhanden("A", 2));
    Wertungslauf();
    for (const char *b : {"A", "B"}) {
        SCOPED_TRACE(b);
        ASSERT_TRUE(ErgVorhanden(b, 2));
        EXPECT_EQ(ErgText(b, 2, "Wf"), "2");
        EXPECT_EQ(ErgText(b, 2, "BerechRang"), "0");
        EXPECT_EQ(ErgText(b, 2, "GesegRang"), "0");
        EXPECT_EQ(ErgText(b, 2, "WfPkt"), "20,0");
        EXPECT_EQ(ErgText(b, 2, "PKlGr"), "1");
        EXPECT_EQ(ErgText(b, 2, "BerechZeit"), "");
    }
    EXPECT_EQ(SegText("A", "GesamtPk"), "21,0");
    EXPECT_EQ(SegText("B", "GesamtPk"), "22,0");
    EXPECT_FALSE(ErgVorhanden("F", 1)) << "nothing for the other class";
}
