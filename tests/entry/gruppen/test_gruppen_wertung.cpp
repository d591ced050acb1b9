// Group scoring after scored races: the new split by overall rank, new colour pairs, the gold and
// silver finals, the races sailed in the old split fixed, the overall class scored first; the
// wizard's error boxes; the points of a group race from the largest group.
#include "GruppenTestHilfe.h"

#include "store/Dateigruppe.h"

using namespace tmk;
using namespace tmtest;

namespace {

class NachWettfahrten : public GruppenLauf {
protected:
    // Group classes 1 and 2, overall class 6. Races 1, 2 and 4 were scored (flag "1"), race 3
    // not; the overall class holds them fixed. The boats' places in races 1, 2, 4:
    //   class 1: A1 2, 1, 2 (5 points)   A2 1, 2, 1 (4)   A3 3, 3, 3 (9)    A4 4, 4, 4 (12)
    //   class 2: B1 1, 1, 1 (3)          B2 2, 2, 2 (6)   B3 3, 3, 4 (10)   B4 4, 4, 3 (11)
    // so the overall ranks are B1, A2, A1, B2, A3, B3, B4, A4.
    void Aufbauen(int art, int paare = 0)
    {
        Gruppenklassen({1, 2});
        Flaggen(1, "110100000000000");
        Flaggen(2, "110100000000000");
        Flaggen(6, "220200000000000");
        const struct {
            const char *snr;
            int kl;
            int r[3];
            const char *farbe;
        } boote[] = {{"A1", 1, {2, 1, 2}, "B"}, {"A2", 1, {1, 2, 1}, "G"}, {"A3", 1, {3, 3, 3}, "B"},
                     {"A4", 1, {4, 4, 4}, "G"}, {"B1", 2, {1, 1, 1}, "R"}, {"B2", 2, {2, 2, 2}, "Y"},
                     {"B3", 2, {3, 3, 4}, "R"}, {"B4", 2, {4, 4, 3}, "Y"}};
        for (const auto &b : boote) {
            Boot(b.snr, b.kl, {{"SK1", "6"}, {"Gruppe", b.farbe}, {"QualRg", 1}});
            const int wf[] = {1, 2, 4};
            for (int i = 0; i < 3; ++i)
                Rang(b.snr, wf[i], b.r[i]);
        }
        Parameter(art, 2, paare);
        SeiteZeigen();
        ASSERT_TRUE(GrupParameter.GrupWfn);
        ASSERT_TRUE(F().BtnGrNeu->isEnabled());
    }
    // GrupParameter as an opened regatta holds them.
    static void Parameter(int art, int zahl, int paare = 0, int gold = 0)
    {
        Table &r = DataModule2->Regatta;
        r.IsEmpty() ? r.Append() : r.Edit();
        Setzen(r, {{"GrupArt", art}, {"GrupZahl", zahl}, {"GrupPaare", paare}, {"GrupGoldZahl", gold}});
        r.Post();
        GrupParameter.GrupArt = int16_t(art);
        GrupParameter.GrupZahl = int16_t(zahl);
        GrupParameter.GrupPaare = int16_t(paare);
        GrupParameter.GrupGoldZahl = int16_t(gold);
    }
    // The warning step passed on to the step of the entry button.
    static void Warnung(int weiter)
    {
        SchrittIst(10, "Warnung !!!", "Weiter");
        EXPECT_FALSE(D().BtnZurueck->isEnabled());
        Weiter();
        EXPECT_EQ(D().Schritt(), weiter);
    }
    const QStringList alle{"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4"};
};

TEST_F(NachWettfahrten, TheMeanderSplitsByOverallRankAndFixesTheRacesSailed)
{
    Aufbauen(1);
    MitAssistent(F().BtnGrNeu, [&] {
        Warnung(6);
        SchrittIst(6, "Neue Gruppenbildung . . .", "Beenden");
        EXPECT_TRUE(GrupSpalte("GesamtRg")->Visible());
        EXPECT_TRUE(D().BtnZurueck->isEnabled());
        Weiter();
    });
    // The overall class was scored first: its ranks, then the meander 1, 2, 2, 1, 1, 2, 2, 1 over
    // B1, A2, A1, B2, A3, B3, B4, A4.
    EXPECT_EQ(Spalte(alle, "GesamtRg"), (QStringList{"3", "2", "5", "8", "1", "4", "6", "7"}));
    EXPECT_EQ(Spalte(alle, "PKl"), (QStringList{"2", "2", "1", "1", "1", "1", "2", "2"}));
    EXPECT_EQ(Spalte(alle, "SK1"), QStringList(8, "6"));
    EXPECT_EQ(ErgText("A1", 4, "WfPkt"), "2,0") << "the group classes were scored with their flags";
    // Races 1, 2 and 4 of the group classes are fixed, nothing else changed.
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "220200000000000");
    EXPECT_EQ(KlText(2, "Gewert_Wf"), "220200000000000");
    EXPECT_EQ(KlText(6, "Gewert_Wf"), "220200000000000");
    EXPECT_EQ(Regatta("GrupArt"), "1");
    EXPECT_TRUE(DataModule2->Regatta.FieldByName("GrupWfn").AsBoolean());
}

TEST_F(NachWettfahrten, ABoatOutsideTheOverallClassStopsTheSplitBeforeAnythingIsScored)
{
    Aufbauen(1);
    SeglerSetzen("B3", {{"SK1", ""}});
    MitAssistent(F().BtnGrNeu, [&] {
        Warnung(6);
        Dlg().Expect({MrOk,
                      QStringLiteral("Die Zuordnung der Boote zur Sekundärklasse  6  ist lückenhaft\rBitte überprüfen "
                                     "Sie die Sekundärklasse.\r\rDer Dialog wird abgebrochen!"),
                      {}, MsgKind::Error, MsgButtons::Ok});
        Weiter();
    });
    EXPECT_EQ(ErgText("A1", 4, "WfPkt"), "") << "nothing scored";
    EXPECT_EQ(Spalte(alle, "GesamtRg"), QStringList(8, QString()));
    EXPECT_EQ(Spalte(alle, "PKl"), (QStringList{"1", "1", "1", "1", "2", "2", "2", "2"}));
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "110100000000000");
}

TEST_F(NachWettfahrten, NewPairsKeepTheColoursAndANewSplitAsksFirst)
{
    Aufbauen(2, 1);
    // Pairing 1 (B with G, R with Y) so far; the next race is sailed B with Y, G with R.
    MitAssistent(F().BtnGrNeu, [&] {
        Warnung(7);
        SchrittIst(7, "Wahl der Gruppenpaare . . .", "Weiter");
        EXPECT_TRUE(D().RBtn1Dlg7->isChecked());
        Klick(D().RBtn2Dlg7);
        EXPECT_EQ(D().LaHeader->text(), "Neue Gruppenbildung B, G, R, Y . . .");
        Klick(D().RBtn1Dlg7);
        EXPECT_EQ(D().LaHeader->text(), "Wahl der Gruppenpaare . . .");
        Weiter();
        SchrittIst(5, "Wahl der Gruppenpaare . . .", "Beenden");
        EXPECT_TRUE(D().RBtn1Dlg5->isChecked()) << "the pairing so far";
        Klick(D().RBtn3Dlg5);
        Weiter();
    });
    EXPECT_EQ(Spalte(alle, "Gruppe"), (QStringList{"B", "G", "B", "G", "R", "Y", "R", "Y"}));
    EXPECT_EQ(Spalte(alle, "PKl"), (QStringList{"2", "1", "2", "1", "1", "2", "1", "2"}));
    EXPECT_EQ(Regatta("GrupPaare"), "3");
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "220200000000000");

    // A new split of the colours: No keeps them, Yes splits by overall rank.
    const QString frage = QStringLiteral(
        "Möchten Sie wirklich die Gruppen B, G, R, Y neu einteilen?\rDiese Gruppen werden vor dem ersten Start "
        "eingeteilt und sollten normalerweise unverändert bleiben!\rEine Änderung der Gruppen kann nicht mehr "
        "rückgängig gemacht werden!\r\rMöchten Sie trotzdem die Gruppen B, G, R, Y neu einteilen?");
    for (int antwort : {MrNo, MrYes}) {
        SCOPED_TRACE(antwort);
        MitAssistent(F().BtnGrNeu, [&] {
            Warnung(7);
            Klick(D().RBtn2Dlg7);
            Dlg().Expect({antwort, frage, {}, MsgKind::Confirmation, MsgButtons::YesNo});
            Weiter();
            Klick(D().RBtn1Dlg5);
            Weiter();
        });
        // The overall ranks B1, A2, A1, B2, A3, B3, B4, A4 give B, G, R, Y, Y, R, G, B.
        EXPECT_EQ(Spalte(alle, "Gruppe"), antwort == MrNo ? (QStringList{"B", "G", "B", "G", "R", "Y", "R", "Y"})
                                                          : (QStringList{"R", "G", "Y", "B", "B", "Y", "R", "G"}));
    }
    EXPECT_EQ(Spalte(alle, "PKl"), (QStringList{"2", "1", "2", "1", "1", "2", "2", "1"}));
}

TEST_F(NachWettfahrten, TheFinalsPutTheBestBoatsIntoTheGoldGroup)
{
    Aufbauen(1);
    F().PageControl1->SetActivePage(F().TSheetDrucken);
    // Four more boats, two in each group, ranked behind the others in every race.
    for (const char *b : {"A5", "A6", "B5", "B6"}) {
        const int kl = b[0] == 'A' ? 1 : 2;
        Boot(b, kl, {{"SK1", "6"}});
        for (int w : {1, 2, 4})
            Rang(b, w, b[1] - '0');
    }
    SeiteZeigen();
    D().ChBoxDlg10->setChecked(false);
    MitAssistent(F().BtnFinal, [&] {
        Warnung(8);
        SchrittIst(8, "Vorbereitung für Finalläufe . . .", "Weiter");
        Weiter();
        SchrittIst(9, "Informationen für Finalläufe . . .", "Beenden");
        EXPECT_EQ(D().Spin1Dlg9->Value(), 1);
        EXPECT_EQ(D().Spin2Dlg9->Value(), 2);
        EXPECT_EQ(D().Spin3Dlg9->Value(), 30) << "no gold count chosen yet";
        Tippen(D().Spin3Dlg9, 10);
        Weiter();
    });
    // The ten best are B1, A2, A1, B2, A3, B3, B4, A4, then A5 and B5 (5 points in each race,
    // the earlier key first).
    const QStringList boote{"A1", "A2", "A3", "A4", "A5", "A6", "B1", "B2", "B3", "B4", "B5", "B6"};
    EXPECT_EQ(Spalte(boote, "GesamtRg"), (QStringList{"3", "2", "5", "8", "9", "11", "1", "4", "6", "7", "10", "12"}));
    EXPECT_EQ(Spalte(boote, "PKl"), (QStringList{"1", "1", "1", "1", "1", "2", "1", "1", "1", "1", "1", "2"}));
    EXPECT_EQ(Spalte(boote, "SK1"), QStringList(12, "6")) << "the overall class stays";
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "220200000000000");
    EXPECT_EQ(Regatta("GrupArt"), "3");
    EXPECT_EQ(Regatta("GrupGoldZahl"), "10");
    EXPECT_EQ(Regatta("GrupGoldKlNr"), "1");
    EXPECT_EQ(Regatta("GrupSilberKlNr"), "2");

    // Once the finals began, every entry asks first; the final button asks its own question.
    const QString neu = QStringLiteral("In der Gruppenwertung haben bereits die Finalläufe begonnen!\rVorsicht! Eine "
                                       "Änderung der Gruppen kann zu Fehlern führen!\r\rMöchten Sie trotzdem "
                                       "Änderungen vornehmen?");
    const QString final = QStringLiteral("In der Gruppenwertung haben bereits die Finalläufe begonnen!\rVorsicht! Wenn "
                                         "bereits Finalläufe gewertet wurden, kann eine Änderung der Gruppen zu Fehlern "
                                         "führen!\r\rMöchten Sie trotzdem Änderungen vornehmen?");
    Dlg().Expect({MrNo, neu, {}, MsgKind::Confirmation, MsgButtons::YesNo});
    Klick(F().BtnGrNeu);
    Dlg().Expect({MrNo, final, {}, MsgKind::Confirmation, MsgButtons::YesNo});
    Klick(F().BtnFinal);
    EXPECT_FALSE(DlgGrup->isVisible());
    Dlg().Expect({MrYes, final, {}, MsgKind::Confirmation, MsgButtons::YesNo});
    MitAssistent(F().BtnFinal, [&] {
        SchrittIst(10, "Warnung !!!", "Weiter");
        Klick(D().BtnAbbrech);
    });
}

TEST_F(NachWettfahrten, TheWarningOnceSuppressedTheEntryButtonsOpenTheirStepDirectly)
{
    Aufbauen(1);
    MitAssistent(F().BtnGrNeu, [&] {
        SchrittIst(10, "Warnung !!!", "Weiter");
        Klick(D().ChBoxDlg10);
        Klick(D().BtnAbbrech);
    });
    MitAssistent(F().BtnGrNeu, [&] {
        SchrittIst(6, "Neue Gruppenbildung . . .", "Beenden");
        EXPECT_FALSE(D().BtnZurueck->isEnabled());
        Klick(D().BtnAbbrech);
    });
    MitAssistent(F().BtnFinal, [&] {
        SchrittIst(8, "Vorbereitung für Finalläufe . . .", "Weiter");
        EXPECT_FALSE(D().BtnZurueck->isEnabled());
        Weiter();
        Zurueck();
        EXPECT_EQ(D().Schritt(), 8);
        Klick(D().BtnAbbrech);
    });
    EXPECT_EQ(Spalte(alle, "PKl"), (QStringList{"1", "1", "1", "1", "2", "2", "2", "2"})) << "cancelled: nothing done";
}

TEST_F(NachWettfahrten, AFinalClassMustBeAPrimaryGroupClassInUse)
{
    Aufbauen(1);
    KlasseAnlegen(8); // primary, without group scoring
    SeiteZeigen();
    const QString ende = QStringLiteral("\r\rDer Dialog zur Vorbereitung der Finalläufe wird abgebrochen!");
    struct Fall {
        int gold, silber;
        QString text;
    } faelle[] = {
        {9, 2, QStringLiteral("Die angegebene Klasse  9  existiert nicht!\rBitte überprüfen Sie die Klassen-Definitionen.") + ende},
        {1, 6, QStringLiteral("Die angegebene Klasse  6  ist entweder keine Primärklasse oder\rdas Kennzeichen \"Gr-W\" "
                              "wurde nicht gesetzt!\rBitte überprüfen Sie die Klassen-Definitionen.") + ende},
        {8, 9, QStringLiteral("Die angegebene Klasse  8  ist entweder keine Primärklasse oder\rdas Kennzeichen \"Gr-W\" "
                              "wurde nicht gesetzt!\rBitte überprüfen Sie die Klassen-Definitionen.") + ende},
    };
    D().ChBoxDlg10->setChecked(true);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.gold);
        MitAssistent(F().BtnFinal, [&] {
            Weiter();
            Tippen(D().Spin1Dlg9, f.gold);
            Tippen(D().Spin2Dlg9, f.silber);
            Dlg().Expect({MrOk, f.text, {}, MsgKind::Error, MsgButtons::Ok});
            Weiter();
        });
        EXPECT_EQ(Spalte(alle, "PKl"), (QStringList{"1", "1", "1", "1", "2", "2", "2", "2"}));
        EXPECT_EQ(Regatta("GrupArt"), "1");
        EXPECT_EQ(ErgText("A1", 4, "WfPkt"), "") << "nothing scored";
    }
}

TEST_F(NachWettfahrten, TheEntryButtonsRefuseWhatDoesNotFitTheRacesSailed)
{
    Aufbauen(1);
    // Before the first start is over once a group race was scored.
    F().BtnAnfang->setEnabled(true); // the page disables it; the guard holds on its own too
    Dlg().Expect({MrOk,
                  QStringLiteral("In der Gruppenwertung wurden bereits Wettfahrten gesegelt und gewertet!\rEine "
                                 "\"Gruppenbildung vor dem ersten Start\" ist nicht mehr möglich!\r\rBitte Starten Sie "
                                 "den Dialog \"Neue Gruppenbildung nach gesegelten Wettfahrten\"!"),
                  {}, MsgKind::Error, MsgButtons::Ok});
    Klick(F().BtnAnfang);
    EXPECT_FALSE(DlgGrup->isVisible());
    // A manual split not yet confirmed: the new split does nothing at all.
    for (int art : {4, 5}) {
        SCOPED_TRACE(art);
        GrupParameter.GrupArt = int16_t(art);
        Klick(F().BtnGrNeu);
        Klick(F().BtnFinal);
        EXPECT_FALSE(DlgGrup->isVisible());
        EXPECT_EQ(Dlg().Shown().size(), 1);
    }
    // Without a scored race the two other buttons send the user to the first.
    Flaggen(1, "000000000000000");
    Flaggen(2, "000000000000000");
    F().PageControl1->SetActivePage(F().TSheetDrucken);
    SeiteZeigen();
    ASSERT_FALSE(GrupParameter.GrupWfn);
    EXPECT_FALSE(F().BtnGrNeu->isEnabled());
    const QString vorher = QStringLiteral("In der Gruppenwertung wurden bisher noch keine Wettfahrten gesegelt und "
                                          "gewertet!\rBitte Starten Sie den Dialog \"Gruppenbildung vor dem ersten "
                                          "Start\"!");
    for (QPushButton *b : {F().BtnGrNeu, F().BtnFinal}) {
        b->setEnabled(true);
        Dlg().Expect({MrOk, vorher, {}, MsgKind::Error, MsgButtons::Ok});
        Klick(b);
        EXPECT_FALSE(DlgGrup->isVisible());
    }
}

// ---------------------------------------------------------------- the largest group

class GroessteGruppe : public GruppenLauf {};

TEST_F(GroessteGruppe, AGroupRaceScoresDNFByTheLargestGroupAndDNAByItsOwnClass)
{
    // Group 1 sails with 12 boats, group 2 with 3; the overall class 6 holds all 15.
    Gruppenklassen({1, 2});
    for (int i = 1; i <= 15; ++i) {
        const QString b = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        Boot(b, i <= 12 ? 1 : 2, {{"SK1", "6"}});
        if (i == 14)
            Code(b, 1, "DNF");
        else if (i == 15)
            Code(b, 1, "DNA");
        else
            Rang(b, 1, i <= 12 ? i : i - 12);
    }
    // Saved and opened again: the group classes are known from the start.
    Dlg().QueueFile(ProgramFolder() + "Gruppen.R47");
    DateigruppeSpeichernUnter();
    DateigruppeSchliessen();
    Dlg().QueueFile(ProgramFolder() + "Gruppen.R47");
    DateigruppeOeffnen();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    Laden(6, "1");
    Wertungslauf();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(ErgText("14", 1, "WfPkt"), "13,0") << "the largest group's 12 boats + 1";
    EXPECT_EQ(ErgText("15", 1, "WfPkt"), "16,0") << "the class's 15 boats + 1";
}

// ---------------------------------------------------------------- the overall class before its groups

// Colour groups: classes 1 and 2 with four boats each, the overall class 6. Race 1 was entered
// for both groups, and neither has scored it.
class GesamtVorGruppen : public GruppenLauf {
protected:
    void Aufbauen()
    {
        Gruppenklassen({1, 2});
        const char *boote[] = {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4"};
        for (int i = 0; i < 8; ++i) {
            const int kl = i < 4 ? 1 : 2;
            Boot(boote[i], kl, {{"SK1", "6"}, {"Gruppe", i < 4 ? "B" : "R"}});
            Ergebnis(boote[i], 1, {{"GesegRang", QString::number(i % 4 + 1)}, {"PKlGr", QString::number(kl)}});
        }
        KlassenLaden();
        SpeichernStatus(1);
        F().PageControl1->SetActivePage(F().TSheetKlassen);
        QApplication::processEvents();
        PageControl &pc = *F().PageControl1;
        QTest::mouseClick(pc.tabBar(), Qt::LeftButton, {}, pc.tabBar()->tabRect(pc.indexOf(F().TSheetWertung)).center());
        ASSERT_EQ(pc.ActivePage(), F().TSheetWertung);
    }
    // Class kl typed on the page "Wertung", race 1 marked, "Start" clicked.
    static void Werten(int kl)
    {
        QLineEdit *e = F().EdWeKlNr;
        HineinTabben(e);
        QTest::keyClicks(e, QString::number(kl));
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(AktKlNr, kl);
        QCheckBox *box = F().ChBWeWf[1];
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        QTest::mouseClick(F().WeStart, Qt::LeftButton);
        QApplication::processEvents();
    }
    static QString Meldung(const QString &klassen)
    {
        return QStringLiteral("Die Gesamtwertung der Klasse  6  kann noch nicht durchgeführt werden!\r\rDie Wettfahrt  1  "
                              "wurde in ") +
               klassen +
               QStringLiteral("  noch nicht gewertet.\rDie Gesamtwertung übernimmt die Punkte, die die Boote in ihren "
                              "Gruppenklassen erhalten haben.\r\rBitte werten Sie zuerst diese Wettfahrten in den "
                              "Gruppenklassen und danach die Gesamtwertung.\rDie Wertung wird abgebrochen.");
    }
    const QStringList alle{"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4"};
};

TEST_F(GesamtVorGruppen, TheOverallClassWaitsForTheRacesOfItsGroupsAndWritesNothingMeanwhile)
{
    Aufbauen();
    // Neither group scored race 1: one box that says so, no question about discards, nothing
    // stored.
    Dlg().Expect({MrOk, Meldung(QStringLiteral("den Gruppenklassen  1 und 2")), {}, MsgKind::Error, MsgButtons::Ok});
    Werten(6);
    EXPECT_EQ(Dlg().Shown().size(), 1);
    EXPECT_TRUE(WertungAbgebrochen);
    EXPECT_EQ(KlText(6, "Gewert_Wf"), "000000000000000");
    EXPECT_EQ(Spalte(alle, "GesamtRg"), QStringList(8, QString()));
    for (const QString &b : alle)
        EXPECT_EQ(ErgText(b, 1, "WfPkt"), "") << b.toStdString();
    EXPECT_TRUE(SpeichernStatus(0)) << "nothing written, nothing modified";
    Screenshot(MainForm, "gesamtwertung_vor_gruppen.png");

    // Group 1 scored: the box names group 2 alone.
    Werten(1);
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(ErgText("A1", 1, "WfPkt"), "1,0");
    Dlg().Expect({MrOk, Meldung(QStringLiteral("der Gruppenklasse  2")), {}, MsgKind::Error, MsgButtons::Ok});
    Werten(6);
    EXPECT_EQ(KlText(6, "Gewert_Wf"), "000000000000000");
    EXPECT_EQ(SegText("B1", "GesamtRg"), "");

    // Both groups scored: the overall class takes their points.
    Werten(2);
    Werten(6);
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(KlText(6, "Gewert_Wf"), "200000000000000");
    EXPECT_EQ(Spalte(alle, "GesamtRg"), (QStringList{"1", "3", "5", "7", "2", "4", "6", "8"}));
    EXPECT_EQ(Dlg().Queued(), 0);
}

// The new split after scored races scores the overall class first; refused there, the wizard
// ends and the split stays.
TEST_F(NachWettfahrten, ANewSplitWhoseOverallClassCannotBeScoredEndsTheWizard)
{
    Aufbauen(1);
    Flaggen(2, "000000000000000"); // group 2 has scored nothing yet
    SeiteZeigen();
    MitAssistent(F().BtnGrNeu, [&] {
        Warnung(6);
        Dlg().ExpectBoxContaining(QStringLiteral("Die Wettfahrten  1, 2 und 4  wurden in der Gruppenklasse  2  noch "
                                                 "nicht gewertet."));
        Weiter();
    });
    EXPECT_EQ(Dlg().Shown().size(), 1);
    EXPECT_EQ(Spalte(alle, "PKl"), (QStringList{"1", "1", "1", "1", "2", "2", "2", "2"}));
    EXPECT_EQ(KlText(1, "Gewert_Wf"), "110100000000000") << "no race fixed";
    EXPECT_EQ(Regatta("GrupArt"), "1");
}

} // namespace
