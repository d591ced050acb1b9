// The re-scoring drivers: a secondary group class scores its group classes first, the overall
// class of a final series the final and fleet classes, and a class is scored for a list; none of
// them marks the regatta as modified.
#include "entry/LaufTestHilfe.h"
#include "entry/formular/Arbeitsformular.h"

#include "scoring/Finale.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertungSeite.h"
#include "store/Optionen.h"

#include <QSignalBlocker>

using namespace tmk;
using namespace tmtest;

namespace {

class Nachwertung : public LaufTest {
protected:
    // Group scoring: group classes 2 and 4, overall class 6. A, B sail in 2, C, D in 4, E has no
    // group yet; all belong to 6. Two races.
    void GruppenAufbauen()
    {
        KlasseAnlegen(2, {{"GR_Wert", true}, {"Gewert_Wf", "110000000000000"}});
        KlasseAnlegen(4, {{"GR_Wert", true}, {"Gewert_Wf", "100000000000000"}});
        KlasseAnlegen(6, {{"GR_Wert", true}, {"Kl_Art", "S"}, {"Gewert_Wf", "110000000000000"}});
        for (const char *b : {"A", "B"})
            Boot(b, 2, {{"SK1", "6"}});
        for (const char *b : {"C", "D"})
            Boot(b, 4, {{"SK1", "6"}});
        Boot("E", 0, {{"PKl", ""}, {"SK1", "6"}});
        for (int w = 1; w <= 2; ++w) {
            Rang("A", w, w == 1 ? 1 : 2);
            Rang("B", w, w == 1 ? 2 : 1);
            Rang("C", w, w == 1 ? 1 : 2);
            Rang("D", w, w == 1 ? 2 : 1);
            Rang("E", w, 3);
        }
    }

    // A final series: qualification class 1 (races 1 to 3), final class 2, fleet classes 3, 5
    // and 7, overall class 4. A to C sail the final, D to F the first fleet group; race 4 is the
    // final race. The qualification races hold their stored points.
    void FinaleAufbauen(int flottGrup)
    {
        KlasseAnlegen(1, {{"MO-F", true}, {"Gewert_Wf", "111000000000000"}});
        KlasseAnlegen(2, {{"MO-F", true}, {"Gewert_Wf", "222300000000000"}, {"Anz_Strei", 1}});
        KlasseAnlegen(3, {{"MO-F", true}, {"Gewert_Wf", "222400000000000"}, {"Anz_Strei", 1}});
        KlasseAnlegen(5, {{"MO-F", true}, {"Gewert_Wf", "222400000000000"}});
        KlasseAnlegen(7, {{"MO-F", true}, {"Gewert_Wf", "222400000000000"}});
        KlasseAnlegen(4, {{"MO-F", true}, {"Kl_Art", "S"}, {"Gewert_Wf", "222500000000000"}});
        const char *final[] = {"A", "B", "C"};
        const char *flotte[] = {"D", "E", "F"};
        for (int i = 0; i < 3; ++i) {
            Boot(final[i], 2, {{"SK1", "4"}, {"GesamtRg", i + 1}});
            Boot(flotte[i], 3, {{"SK1", "4"}, {"GesamtRg", i + 4}});
        }
        Boot("G", 5, {{"SK1", "4"}, {"GesamtRg", 7}});
        Boot("H", 7, {{"SK1", "4"}, {"GesamtRg", 8}});
        const char *alle[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
        for (int w = 1; w <= 3; ++w)
            for (int i = 0; i < 8; ++i)
                Ergebnis(alle[i], w, {{"GesegRang", QString::number(i + 1)}, {"WfPkt", QStringLiteral("%1,0").arg(i + 1)}});
        for (int i = 0; i < 3; ++i) {
            Rang(final[i], 4, i + 1);
            Rang(flotte[i], 4, i + 1);
        }
        Rang("G", 4, 1);
        Rang("H", 4, 1);

        TFormA &f = *FormA;
        QSignalBlocker still(f.CbFinalParam);
        f.CbFinalParam->setChecked(true);
        f.SpinEdFinalWF->SetValue(4);
        f.SpinEdFinalBoote->SetValue(3);
        f.SpinEdFinalPKl->SetValue(2);
        f.SpinEdFlottGrup->SetValue(flottGrup);
        f.SpinEdFlott1PKl->SetValue(3);
        f.SpinEdFlott2PKl->SetValue(5);
        f.SpinEdFlott3PKl->SetValue(7);
        f.SpinEdFlottenSKl->SetValue(0);
        f.SpinEdGesamtSKl->SetValue(4);
        f.SpinEdPktMulti->SetValue(2.0);
        FinalParameterLesen();
        MOFParameter.QualiPKl = 1;
        KlassenLaden();
    }

    static int Rolle(int kl) { return Klasse[size_t(kl)].FinalRolle; }

    static void FlaggenSpeichern(int kl, const char *flags)
    {
        Table &k = DataModule2->Klassen;
        ASSERT_TRUE(k.Locate("KlNr", kl));
        k.Edit();
        k.FieldByName("Gewert_Wf").SetAsString(QLatin1String(flags));
        k.Post();
    }

    // The boat's result of race w loses its sailed rank.
    static void RangLoeschen(const char *snr, int w)
    {
        Table &e = DataModule2->Ergeb;
        e.SetFiltered(false);
        e.SetIndexName(QString());
        ASSERT_TRUE(e.FindKey({SSNr(QLatin1String(snr)), w}));
        e.Edit();
        e.FieldByName("GesegRang").SetAsString(QString());
        e.Post();
    }
};

TEST_F(Nachwertung, ASecondaryGroupClassScoresItsGroupClassesInNumberOrderFirst)
{
    GruppenAufbauen();
    // Race 3 has no results: each group class's run says so for its first boat, in the order
    // the classes are scored; Cancel ends that run and the driver goes on with the next class.
    for (int kl : {2, 4})
        FlaggenSpeichern(kl, "111000000000000");
    Laden(6, "11");
    Dlg().ExpectBoxContaining("Segel-Nr. GER A   Wettfahrt 3", MrCancel);
    Dlg().ExpectBoxContaining("Segel-Nr. GER C   Wettfahrt 3", MrCancel);
    SekKlassenWerten(6);
    EXPECT_EQ(Dlg().Queued(), 0);
    EXPECT_EQ(AktKlNr, 6);
    EXPECT_EQ(Liste(), QStringList({"A", "B", "C", "D", "E"})) << "the secondary class is loaded again";
    EXPECT_FALSE(NachwertungAktiv);
}

TEST_F(Nachwertung, TheGroupClassesRunWithTheirStoredFlagsAndTheUnsavedStateStaysAlone)
{
    GruppenAufbauen();
    Laden(6, "11");
    // The flags the secondary class is to be scored with stay its own.
    GewerteteWf = QStringLiteral("110000000000000");
    SekKlassenWerten(6);
    EXPECT_TRUE(SpeichernStatus(0)) << "a re-scoring marks nothing as modified";
    EXPECT_EQ(KlText(2, "Gewert_Ok"), "J");
    EXPECT_EQ(KlText(4, "Gewert_Ok"), "J");
    EXPECT_EQ(ErgText("A", 2, "WfPkt"), "2,0") << "class 2 scores its races 1 and 2";
    EXPECT_EQ(ErgText("C", 1, "WfPkt"), "1,0");
    EXPECT_EQ(ErgText("C", 2, "WfPkt"), "") << "class 4 scores race 1 only";
    EXPECT_FALSE(Klasse[0].SekNachwertung) << "a boat without a primary class marks nothing";
    for (int kl : {1, 3, 5, 6})
        EXPECT_FALSE(Klasse[size_t(kl)].SekNachwertung) << kl;
    EXPECT_EQ(AktKlNr, 6);
    EXPECT_EQ(GewerteteWf, "110000000000000");
    EXPECT_EQ(AnzWertSaetze, 5);
}

TEST_F(Nachwertung, TheOverallClassOfAFinalScoresTheFinalAndThenEachFleetGroup)
{
    struct Fall {
        int flotten;
        QStringList boote; // the boat of each class whose final race lacks its rank, in order
    };
    for (const Fall &fall : {Fall{0, {"A"}}, Fall{1, {"A", "D"}}, Fall{3, {"A", "D", "G", "H"}}}) {
        SCOPED_TRACE(fall.flotten);
        TearDown();
        SetUp();
        FinaleAufbauen(std::max(fall.flotten, 1));
        MOFParameter.FlottGrup = int16_t(fall.flotten);
        // The first boat of each class lacks its final race's rank: each run says so, in turn.
        for (const char *b : {"A", "D", "G", "H"})
            RangLoeschen(b, 4);
        Laden(4, "2225");
        for (const QString &b : fall.boote)
            Dlg().ExpectBoxContaining(QStringLiteral("Segel-Nr. GER %1   Wettfahrt 4").arg(b), MrCancel);
        MOFinaleWerten(4);
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_EQ(AktKlNr, 4);
        EXPECT_EQ(AnzWertSaetze, 8);
        EXPECT_FALSE(NachwertungAktiv);
    }
}

TEST_F(Nachwertung, TheFinalAndFleetRacesAreMultipliedAndTheOverallClassTakesTheirPoints)
{
    FinaleAufbauen(1);
    ASSERT_EQ(Rolle(2), 3);
    ASSERT_EQ(Rolle(3), 4);
    ASSERT_EQ(Rolle(4), 5);
    Laden(4, "2225");
    MOFinaleWerten(4);
    EXPECT_EQ(ErgText("A", 4, "WfPkt"), "2,0") << "the final's winner: 1 point times 2";
    EXPECT_EQ(ErgText("D", 4, "WfPkt"), "22,0") << "the fleet's winner: 1 times 2 plus 20";
    Wertungslauf();
    ASSERT_FALSE(WertungAbgebrochen);
    // The overall class has no discards: A's three stored qualification points plus 2, D's
    // 4 + 4 + 4 plus 22.
    EXPECT_EQ(Satz("A")->GesamtPk, 1.0f + 1.0f + 1.0f + 2.0f);
    EXPECT_EQ(Satz("D")->GesamtPk, 4.0f * 3 + 22.0f);
    EXPECT_EQ(Liste().first(), "A");
}

TEST_F(Nachwertung, TheSingleRaceListScoresItsRaceAloneAndLeavesTheClassAsItWas)
{
    KlasseAnlegen(1, {{"Anz_Strei", 2}, {"Gewert_Wf", "111110000000000"}});
    BeispielErgebnisse();
    for (const char *b : {"A", "B", "C", "D", "E"})
        Boot(b, 1);
    const char *vier[] = {"D", "C", "B", "A"};
    for (int i = 0; i < 4; ++i)
        Rang(vier[i], 4, i + 1);
    Code("E", 4, "DNF");
    for (const char *b : {"A", "B", "C", "D", "E"})
        Rang(b, 5, 1);
    KlassenLaden();
    SpeichernStatus(1);
    Listenart = 131;
    FormA->EdDrWfNr->setText("4");
    KlasseFuerListeWerten(1);
    EXPECT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(Liste(), QStringList({"D", "C", "B", "A", "E"})) << "ordered by the points of race 4";
    EXPECT_EQ(Satz("D")->GesamtPk, 1.0f) << "race 4 alone, no discard";
    EXPECT_EQ(Satz("E")->GesamtPk, 6.0f) << "DNF: the five boats + 1";
    EXPECT_EQ(Satz("A")->WfErg[1].WfPkt, 0.0f) << "race 1 is not scored";
    EXPECT_EQ(Klasse[1].Anz_Strei, 2);
    EXPECT_EQ(GewerteteWf, QString(15, QLatin1Char('0')));
    EXPECT_EQ(ErgText("D", 4, "WfPkt"), "") << "the single-race list writes nothing";
    EXPECT_EQ(SegText("D", "GesamtPk"), "");
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "111110000000000");
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_FALSE(NachwertungAktiv);
    EXPECT_FALSE(ListenWertung);
}

TEST_F(Nachwertung, TheSingleRaceListOfTheFinalRaceUsesTheFinalFlagOfEachRole)
{
    struct Fall {
        int kl;
        const char *boot;
        float punkte; // the boat's points in race 4
    };
    // Final class: 2 × place; fleet class: 2 × place + 20; the overall class takes the stored
    // points (written by the final and fleet classes' runs before).
    for (const Fall &fall : {Fall{2, "B", 4.0f}, Fall{3, "E", 24.0f}, Fall{4, "E", 24.0f}}) {
        SCOPED_TRACE(fall.kl);
        TearDown();
        SetUp();
        FinaleAufbauen(1);
        // The class's stored flag of race 4 says "not scored": its list still scores the final
        // race. (The final and fleet classes an overall class depends on were scored.)
        FlaggenSpeichern(fall.kl, "222000000000000");
        Ergebnis("B", 6, {{"Wf", 4}, {"WfPkt", "4,0"}});
        Ergebnis("E", 6, {{"Wf", 4}, {"WfPkt", "24,0"}});
        KlassenLaden();
        SpeichernStatus(1);
        Listenart = 131;
        FormA->EdDrWfNr->setText("4");
        KlasseFuerListeWerten(fall.kl);
        EXPECT_FALSE(WertungAbgebrochen);
        EXPECT_EQ(Satz(fall.boot)->WfErg[4].WfPkt, fall.punkte);
        EXPECT_EQ(GewerteteWf[3], QLatin1Char('0'));
        EXPECT_TRUE(SpeichernStatus(0));
        EXPECT_EQ(AktKlNr, fall.kl);
    }
}

TEST_F(Nachwertung, TheSingleRaceListOfASecondaryGroupClassScoresItsRaceAlone)
{
    GruppenAufbauen();
    KlassenLaden();
    Listenart = 131;
    FormA->EdDrWfNr->setText("2");
    KlasseFuerListeWerten(6);
    EXPECT_FALSE(WertungAbgebrochen);
    // Race 2 of the five boats: B and D share first place (1.5 points), A and C third (3.5).
    EXPECT_EQ(Satz("A")->GesamtPk, 3.5f) << "race 1 does not count";
    EXPECT_EQ(Liste(), QStringList({"B", "D", "A", "C", "E"}));
    EXPECT_EQ(GewerteteWf, QString(15, QLatin1Char('0')));
    EXPECT_EQ(KlText(6, "Gewert_Wf"), "110000000000000");
}

TEST_F(Nachwertung, ListsOfSecondaryAndOverallClassesLeaveTheUnsavedStateAlone)
{
    GruppenAufbauen();
    KlassenLaden();
    SpeichernStatus(1);
    Listenart = 12;
    KlasseFuerListeWerten(6);
    EXPECT_FALSE(WertungAbgebrochen);
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(AktKlNr, 6);
    EXPECT_EQ(KlText(6, "Gewert_Ok"), "J") << "a list of all races writes its results back";
    EXPECT_FALSE(NachwertungAktiv);
    EXPECT_FALSE(ListenWertung);
}

TEST_F(Nachwertung, AListOfASecondaryClassIsScoredThroughItsPrimaryClass)
{
    KlasseAnlegen(1, {{"Anz_Strei", 1}, {"Gewert_Wf", "110000000000000"}});
    KlasseAnlegen(9, {{"Kl_Art", "S"}, {"RL_Wert", true}, {"Gewert_Wf", "110000000000000"}});
    for (const char *b : {"A", "B", "C"})
        Boot(b, 1, {{"SK1", "9"}});
    Boot("D", 1);
    BeispielErgebnisse();
    KlassenLaden();
    SpeichernStatus(1);
    Listenart = 12;
    ASSERT_TRUE(FormA->RBtnWe2->isChecked());
    KlasseFuerListeWerten(9);
    EXPECT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(AktKlNr, 9);
    // A and B tie on 3 points; race 2 puts B ahead.
    EXPECT_EQ(Liste(), QStringList({"B", "A", "C"})) << "scored among the boats of class 1, D left out";
    EXPECT_FALSE(SekAusPrimWertung);
    EXPECT_EQ(Klasse[1].Anz_Strei, 1) << "the primary class has its own discards back";
    EXPECT_FALSE(Klasse[1].RL_Wert);
    EXPECT_EQ(SegText("B", "RLPk"), "100,00") << "the secondary class's ranking list";
    EXPECT_TRUE(SpeichernStatus(0));
}

TEST_F(Nachwertung, ListOfTheOverallClassOfAFinal)
{
    FinaleAufbauen(1);
    SpeichernStatus(1);
    Listenart = 12;
    KlasseFuerListeWerten(4);
    EXPECT_FALSE(WertungAbgebrochen);
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(ErgText("A", 4, "WfPkt"), "2,0") << "the final class was scored first";
    EXPECT_EQ(SegText("A", "GesamtRg"), "1");
    EXPECT_EQ(AktKlNr, 4);
}

TEST_F(Nachwertung, AClassWithoutResultsIsNotScoredForAList)
{
    KlasseAnlegen(3);
    Boot("A", 3);
    KlassenLaden();
    Listenart = 12;
    Dlg().ExpectBox("Für die Klassen-Nr. 3  wurden bisher keine Ergebnisse eingegeben!");
    KlasseFuerListeWerten(3);
    EXPECT_EQ(KlText(3, "Gewert_Ok"), "");
    EXPECT_FALSE(NachwertungAktiv);
    // A class that does not exist is passed over without a word.
    KlasseFuerListeWerten(9);
    EXPECT_FALSE(ListenWertung);
}

} // namespace
