// The group-scoring wizard: its paths and back steps, what each step shows, its errors and
// information, and the assignments it makes on a small group regatta.
#include "GruppenTestHilfe.h"

#include <set>

using namespace tmk;
using namespace tmtest;

namespace {

using GruppenDialog = ProgramTest;

TEST_F(GruppenDialog, TheWizardCarriesItsCaption)
{
    // Fatal, since the next lines use the pointer.
    ASSERT_NE(DlgGrup, nullptr);
    EXPECT_EQ(DlgGrup->objectName(), QStringLiteral("DlgGrup"));
    EXPECT_EQ(DlgGrup->windowTitle(), QStringLiteral("Gruppen bilden für Gruppenwertung"));
}

// Adds nothing to GruppenLauf; it gives the wizard tests a suite name of their own.
class Assistent : public GruppenLauf {};

// Qualification ranks of ten boats "01" to "10": the boat with rank r gets the slot of the
// meander 1, 2, 3, 3, 2, 1, 1, 2, 3, 3 at place r.
const std::vector<int> kQuali{4, 9, 1, 7, 10, 2, 5, 8, 3, 6};

TEST_F(Assistent, TheMeanderBeforeTheFirstStartGivesEachBoatItsSlotByQualification)
{
    // Classes 2, 3 and 5 become the slots 1, 2 and 3. The secondary class is not named here and is
    // number 6, as the information text and the "SK1" checks show.
    Gruppenklassen({2, 3, 5});
    const QStringList boote = BooteMitQuali(kQuali);
    SeiteZeigen();
    SpeichernStatus(1);
    // The lambda works through the wizard while it is open, and the checks after the call see what
    // the finished wizard left behind.
    MitAssistent(F().BtnAnfang, [&] {
        SchrittIst(1, "Art der Gruppenwertung . . .", "Weiter");
        EXPECT_TRUE(D().RBtn2Dlg1->isChecked()) << "no kind chosen yet";
        EXPECT_FALSE(D().BtnZurueck->isEnabled());
        Klick(D().RBtn1Dlg1);
        Weiter();
        SchrittIst(2, "Gruppenbildung vor dem ersten Start . . .", "Weiter");
        EXPECT_EQ(D().SpinDlg2->Value(), 2);
        // Raises the planned groups from the preset 2 to 3, so that all three classes are used.
        Tippen(D().SpinDlg2, 3);
        // Announced before the step that raises it, as the message has to be answered before the
        // wizard can go on.
        Dlg().Expect({MrOk, Info("2, 3 und 5", 6, false), {}, MsgKind::Information, MsgButtons::Ok});
        Weiter();
        SchrittIst(11, "Gruppenbildung vor dem ersten Start . . .", "Weiter");
        EXPECT_TRUE(D().RBtn1Dlg11->isChecked());
        Weiter();
        // The button reads "Beenden" on the last step of a path, so the next press carries out the
        // assignment.
        SchrittIst(3, "Automatische Gruppenbildung . . .", "Beenden");
        Weiter();
    });
    // The first entry is a filler, because the slots count from 1.
    const QString slot[] = {"", "2", "3", "5"};
    const int meander[] = {1, 2, 3, 3, 2, 1, 1, 2, 3, 3};
    for (int i = 0; i < boote.size(); ++i) {
        SCOPED_TRACE(boote[i].toStdString());
        // Boat "01" has rank 4, the fourth place of the meander is slot 3, and slot 3 is class 5.
        // Boat "03" has rank 1 and so gets slot 1, class 2.
        EXPECT_EQ(SegText(boote[i], "PKl"), slot[meander[kQuali[size_t(i)] - 1]]);
        EXPECT_EQ(SegText(boote[i], "SK1"), "6");
    }
    EXPECT_EQ(Regatta("GrupArt"), "1");
    EXPECT_EQ(Regatta("GrupZahl"), "3");
    EXPECT_FALSE(DataModule2->Regatta.FieldByName("GrupWfn").AsBoolean());
    EXPECT_FALSE(SpeichernStatus(0));
    // The boats are counted after the step.
    EXPECT_EQ(tmk::Klasse[2].Anz_Segler, 3);
    // Slot 2 stands at places 2, 5 and 8, which gives 3 boats. Slot 3 stands at 3, 4, 9 and 10,
    // which gives 4. The secondary class holds all ten.
    EXPECT_EQ(tmk::Klasse[3].Anz_Segler, 3);
    EXPECT_EQ(tmk::Klasse[5].Anz_Segler, 4);
    EXPECT_EQ(tmk::Klasse[6].Anz_Segler, 10);
    // After an automatic split neither the class nor the group may be changed by hand in the grid.
    EXPECT_TRUE(GrupSpalte("PKl")->ReadOnly());
    EXPECT_TRUE(GrupSpalte("Gruppe")->ReadOnly());
    EXPECT_FALSE(F().BtnManualDone->isEnabled());
}

} // namespace

namespace {

TEST_F(Assistent, BackFollowsTheStepsTheUserCameByAndCancelDoesNothing)
{
    Gruppenklassen({1, 2, 3});
    const QStringList boote = BooteMitQuali(kQuali);
    SeiteZeigen();
    MitAssistent(F().BtnAnfang, [&] {
        Klick(D().RBtn1Dlg1);
        Weiter();
        EXPECT_TRUE(D().BtnZurueck->isEnabled());
        Dlg().Answer(MrOk); // the information on the meander
        Weiter();
        SchrittIst(11, "Gruppenbildung vor dem ersten Start . . .", "Weiter");
        // Going back has to lead through the steps really taken, from 11 to 2 and then to 1, where
        // there is nothing left to go back to.
        Zurueck();
        SchrittIst(2, "Gruppenbildung vor dem ersten Start . . .", "Weiter");
        EXPECT_TRUE(D().BtnZurueck->isEnabled());
        Zurueck();
        SchrittIst(1, "Art der Gruppenwertung . . .", "Weiter");
        EXPECT_FALSE(D().BtnZurueck->isEnabled());
        Klick(D().BtnAbbrech);
    });
    // Ten empty entries: cancelling assigns no boat.
    EXPECT_EQ(Spalte(boote, "PKl"), QStringList(10, QString()));
    // The value is the untouched preset of step 2. It is held in memory only, while the kind of
    // step 11 was not taken over because that step was left backwards.
    EXPECT_EQ(GrupParameter.GrupZahl, 2) << "what step 2 took stays";
    EXPECT_EQ(GrupParameter.GrupArt, 0) << "step 11 was left by going back";
    EXPECT_EQ(DataModule2->Regatta.FieldByName("GrupArt").AsInteger(), 0) << "nothing stored";
}

TEST_F(Assistent, ColourGroupsSplitByTheMeanderAndPairedForTheNextRace)
{
    Gruppenklassen({4, 7});
    const QStringList boote = BooteMitQuali({9, 1, 8, 2, 7, 3, 6, 4, 5});
    SeiteZeigen();
    MitAssistent(F().BtnAnfang, [&] {
        // The colour kind is already chosen, so the test goes on without a click on a radio
        // button.
        EXPECT_TRUE(D().RBtn2Dlg1->isChecked());
        Dlg().Expect({MrOk, Info("4  und  7", 6, true), {}, MsgKind::Information, MsgButtons::Ok});
        Weiter();
        SchrittIst(12, "Gruppenbildung vor dem ersten Start . . .", "Weiter");
        EXPECT_TRUE(GrupSpalte("Gruppe")->Visible());
        Weiter();
        SchrittIst(4, "Automatische Gruppenbildung B, G, R, Y . . .", "Weiter");
        // Step 4 makes the split and leads on to the choice of pairs, which is why its button does
        // not yet read "Beenden".
        Weiter();
        SchrittIst(5, "Wahl der Gruppenpaare . . .", "Beenden");
        Klick(D().RBtn2Dlg5);
        Weiter();
    });
    // By qualification rank 1 to 9: B, G, R, Y, Y, R, G, B, B; the boats have the ranks 9, 1, 8, 2,
    // 7, 3, 6, 4, 5.
    const QStringList farben{"B", "B", "B", "G", "G", "R", "R", "Y", "Y"};
    // Boat "01" with rank 9 gets the ninth place, B; boat "04" with rank 2 gets G; boat "09" with
    // rank 5 gets Y.
    EXPECT_EQ(Spalte(boote, "Gruppe"), farben);
    // Pairing 2: B and R sail in slot 2's class, G and Y in slot 1's.
    for (int i = 0; i < boote.size(); ++i) {
        SCOPED_TRACE(farben[i].toStdString());
        EXPECT_EQ(SegText(boote[i], "PKl"), farben[i] == "B" || farben[i] == "R" ? "7" : "4");
        EXPECT_EQ(SegText(boote[i], "SK1"), "6");
    }
    EXPECT_EQ(Regatta("GrupArt"), "2");
    EXPECT_EQ(Regatta("GrupZahl"), "2");
    EXPECT_EQ(Regatta("GrupPaare"), "2");
    // The reverse of the meander by classes: here the group may be changed by hand, while the
    // primary class stays locked.
    EXPECT_FALSE(GrupSpalte("Gruppe")->ReadOnly());
    EXPECT_TRUE(GrupSpalte("PKl")->ReadOnly());
}

TEST_F(Assistent, EachPairingGivesTheTwoColoursOfAPairOneClass)
{
    // Pairing 1 joins B with G and R with Y, pairing 2 joins B with R and G with Y, pairing 3
    // joins B with Y and G with R.
    struct Fall {
        int paare;
        QList<int> klassen; // of B, G, R, Y
    } faelle[] = {{1, {4, 4, 7, 7}}, {2, {7, 4, 7, 4}}, {3, {7, 4, 4, 7}}};
    Gruppenklassen({4, 7});
    // Four boats with ranks 1 to 4 give one boat for each colour, so the class column read by boat
    // is also the list of classes by colour.
    const QStringList boote = BooteMitQuali({1, 2, 3, 4});
    SeiteZeigen();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.paare);
        MitAssistent(F().BtnAnfang, [&] {
            // Chosen anew in each round, so that the round does not depend on the kind the one
            // before left selected.
            Klick(D().RBtn2Dlg1);
            Dlg().Answer(MrOk);
            Weiter();
            // This press leaves step 12 with its automatic split, and the next leaves step 4; the
            // pairs are then chosen on step 5.
            Weiter();
            Weiter();
            Klick(f.paare == 1 ? D().RBtn1Dlg5 : f.paare == 2 ? D().RBtn2Dlg5 : D().RBtn3Dlg5);
            Weiter();
        });
        EXPECT_EQ(Spalte(boote, "Gruppe"), (QStringList{"B", "G", "R", "Y"}));
        EXPECT_EQ(Spalte(boote, "PKl"), (QStringList{QString::number(f.klassen[0]), QString::number(f.klassen[1]),
                                                     QString::number(f.klassen[2]), QString::number(f.klassen[3])}));
        // The array holds the classes in the order B, G, R, Y. For pairing 3 that is 7, 4, 4, 7.
        EXPECT_EQ(GrupPaarKlassen, (std::array<int, 4>{f.klassen[0], f.klassen[1], f.klassen[2], f.klassen[3]}));
    }
}

TEST_F(Assistent, EqualRanksKeepTheOrderTheGridShows)
{
    Gruppenklassen({1, 2});
    // Boats 01 and 02 share the first place.
    const QStringList boote = BooteMitQuali({1, 1, 2});
    SeiteZeigen();
    // Ascending, boat 01 takes the first place and 02 the second, so with 03 they get the slots 1,
    // 2, 2. Descending, 02 comes before 01, and the boats 01, 02, 03 get 2, 1, 2. The third place
    // goes to 03 both times, as its rank is 2.
    for (bool absteigend : {false, true}) {
        SCOPED_TRACE(absteigend);
        // The sail-number header sorts by the boats' keys, ascending first, then descending.
        DbGrid &g = *F().cxGridSeGr;
        QHeaderView *kopf = g.horizontalHeader();
        // The click goes to the header's viewport, five pixels inside the section, so it hits the
        // header and not the border between two columns.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(GrupSpalte("SNr")->LogicalIndex()) + 5, 5));
        // The header clicked is that of "SNr", but the sort order is kept on the key column
        // "SSNr".
        EXPECT_EQ(GrupSpalte("SSNr")->SortOrder(), absteigend ? SortOrder::Descending : SortOrder::Ascending);
        MitAssistent(F().BtnAnfang, [&] {
            Klick(D().RBtn1Dlg1);
            Weiter();
            Dlg().Answer(MrOk);
            Weiter();
            Weiter();
            Weiter();
        });
        // The meander 1, 2, 2 over the places 1, 1, 2.
        EXPECT_EQ(Spalte(boote, "PKl"), absteigend ? (QStringList{"2", "1", "2"}) : (QStringList{"1", "2", "2"}));
    }
}

TEST_F(Assistent, OnlyTheFirstFourPrimaryAndTwoSecondaryGroupClassesCount)
{
    // One primary and one secondary class more than can be used: 9 and 14 have to be left out.
    Gruppenklassen({1, 3, 5, 7, 9}, {10, 12, 14});
    const QStringList boote = BooteMitQuali({1, 2, 3, 4, 5, 6, 7, 8, 9});
    SeiteZeigen();
    MitAssistent(F().BtnAnfang, [&] {
        Klick(D().RBtn1Dlg1);
        Weiter();
        Tippen(D().SpinDlg2, 4);
        Dlg().Expect({MrOk, Info("1, 3, 5 und 7", 10, false), {}, MsgKind::Information, MsgButtons::Ok});
        Weiter();
        Weiter();
        Weiter();
    });
    // With four slots the meander runs 1, 2, 3, 4, 4, 3, 2, 1 and then starts again, so the ninth
    // boat is back in class 1.
    EXPECT_EQ(Spalte(boote, "PKl"), (QStringList{"1", "3", "5", "7", "7", "5", "3", "1", "1"}));
    // Two secondary classes are taken over, but the boats are entered in the first of them, 10.
    EXPECT_EQ(Spalte(boote, "SK1"), QStringList(9, "10"));
    // Four places for primary classes come first, then two for secondary ones.
    EXPECT_EQ(GrupParameter.GrupKlassen, (std::array<int16_t, 6>{1, 3, 5, 7, 10, 12}));
}

TEST_F(Assistent, AManualMeanderEmptiesTheGroupsAndOpensThePrimaryClassColumn)
{
    Gruppenklassen({1, 2});
    const QStringList boote = BooteMitQuali({3, 1, 2});
    // The boats start with a class, a secondary class and a group, so the empty columns checked
    // later prove that the wizard cleared them.
    for (const QString &b : boote)
        SeglerSetzen(b, {{"PKl", "1"}, {"SK1", "6"}, {"Gruppe", "B"}});
    SeiteZeigen();
    MitAssistent(F().BtnAnfang, [&] {
        Klick(D().RBtn1Dlg1);
        Weiter();
        Dlg().Answer(MrOk);
        Weiter();
        // The second choice of step 11 leads to step 15 and leaves out the automatic split of step
        // 3.
        Klick(D().RBtn2Dlg11);
        Weiter();
        SchrittIst(15, "Manuelle Gruppenbildung . . .", "Beenden");
        Weiter();
    });
    for (const char *feld : {"PKl", "SK1", "Gruppe"})
        EXPECT_EQ(Spalte(boote, feld), QStringList(3, QString())) << feld;
    EXPECT_EQ(Regatta("GrupArt"), "4");
    // The split is now up to the user: the primary class can be typed in the grid, and the button
    // that ends the manual work is enabled.
    EXPECT_FALSE(GrupSpalte("PKl")->ReadOnly());
    EXPECT_TRUE(GrupSpalte("Gruppe")->ReadOnly());
    EXPECT_TRUE(F().BtnManualDone->isEnabled());
    // The grid is made ready for typing, sorted by sail number with the first row in focus.
    EXPECT_EQ(GrupSpalte("SSNr")->SortOrder(), SortOrder::Ascending);
    EXPECT_EQ(F().cxGridSeGr->FocusedRow(), 0);
}

TEST_F(Assistent, AManualColourSplitKeepsThePairingChosenAndOpensTheGroupColumn)
{
    Gruppenklassen({1, 2});
    BooteMitQuali({3, 1, 2});
    SeiteZeigen();
    MitAssistent(F().BtnAnfang, [&] {
        Klick(D().RBtn2Dlg1);
        Dlg().Answer(MrOk);
        Weiter();
        // The manual choice in step 12 also asks for the pairs, but on step 13 and before the
        // groups are filled in.
        Klick(D().RBtn2Dlg12);
        Weiter();
        SchrittIst(13, "Wahl der Gruppenpaare . . .", "Weiter");
        Klick(D().RBtn3Dlg13);
        Weiter();
        SchrittIst(14, "Manuelle Gruppenbildung . . .", "Beenden");
        Weiter();
    });
    EXPECT_EQ(Regatta("GrupArt"), "5");
    EXPECT_EQ(Regatta("GrupPaare"), "3");
    // Pairing 3 with the classes 1 and 2: B and Y sail in class 2, G and R in class 1.
    EXPECT_EQ(GrupPaarKlassen, (std::array<int, 4>{2, 1, 1, 2}));
    // The user enters the colour and not the class, so the group column is open and the class
    // column locked.
    EXPECT_TRUE(GrupSpalte("PKl")->ReadOnly());
    EXPECT_FALSE(GrupSpalte("Gruppe")->ReadOnly());
    EXPECT_TRUE(GrupSpalte("Gruppe")->Visible());
}

} // namespace

namespace {

TEST_F(Assistent, EveryCheckOfTheGroupClassesStopsTheWizardWithItsText)
{
    // The closing sentence shared by the four error texts; each of them ends with it.
    const QString ende = QStringLiteral("\r\rDer Dialog zur Gruppenbildung wird abgebrochen!");
    const QString keineSek = QStringLiteral("Es existiert keine Sekundärklasse mit Kennzeichen \"Gr-W\"!\rEine "
                                            "Sekundärklasse mit Kennzeichen \"Gr-W\" wird aber zur Bildung des "
                                            "Gesamtergebnisses benötigt!") +
                             ende;
    const QString zuWenig = QStringLiteral("Sie haben  3  Gruppen geplant, es ist/sind aber nur  2  Primärklasse(n) "
                                           "definiert!\rFür jede Gruppe muß eine Primärklasse mit Kennzeichen "
                                           "\"Gr-W\" definiert sein!") +
                            ende;
    const QString farben = QStringLiteral("Es ist nur  1  Primärklasse mit Kennzeichen \"Gr-W\" definiert!\rFür "
                                          "diese Art der Gruppenwertung werden aber  2  Primärklassen benötigt!") +
                           ende;
    const QString quali = QStringLiteral("Der Qualifikations-Rang (\"Quali\"-Spalte) wurde lückenhaft eingetragen!\r"
                                         "Für jeden Segler muß hier ein Wert eingetragen werden (z. B. Platz in der "
                                         "Aktuellen Rangliste).") +
                          ende;
    // Each case names the classes marked for group scoring, the kind chosen, whether a boat lacks
    // its rank, and the step on which the error must appear.
    struct Fall {
        const char *name;
        std::set<int> gruppenklassen; // of 1, 2, 3 (primary) and 6 (secondary)
        bool meander, ohneQuali;
        int fehlerSchritt;
        QString text;
    } faelle[] = {
        {"colours with one primary class", {1, 6}, false, false, 1, farben},
        {"colours without a secondary class", {1, 2}, false, false, 1, keineSek},
        {"no secondary class wins over one primary class", {1}, false, false, 1, keineSek},
        {"fewer primary classes than planned groups", {1, 2, 6}, true, false, 2, zuWenig},
        {"meander without a secondary class", {1, 2, 3}, true, false, 2, keineSek},
        {"a boat without qualification rank, meander", {1, 2, 3, 6}, true, true, 1, quali},
        {"a boat without qualification rank, colours", {1, 2, 3, 6}, false, true, 1, quali},
    };
    // The four classes are created once; the cases below differ only in which of them are marked
    // for group scoring.
    for (int k : {1, 2, 3})
        KlasseAnlegen(k);
    KlasseAnlegen(6, {{"Kl_Art", "S"}});
    const QStringList boote = BooteMitQuali({1, 2, 3});
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        for (int k : {1, 2, 3, 6}) {
            Table &t = DataModule2->Klassen;
            // Fatal, because Edit would otherwise change whatever record happens to be current.
            ASSERT_TRUE(t.Locate("KlNr", k));
            t.Edit();
            t.FieldByName("GR_Wert").SetAsBoolean(f.gruppenklassen.count(k) > 0);
            t.Post();
        }
        // Written in each round, with or without a value, so that a gap made for one case does not
        // last into the next.
        SeglerSetzen("02", {{"QualRg", f.ohneQuali ? QVariant() : QVariant(2)}});
        // 4 differs both from the 3 typed in step 2 and from the preset 2 seen in other tests, so
        // finding 4 at the end shows that the refused step stored nothing.
        GrupParameter.GrupZahl = 4;
        // The tab may be hidden at this point, and the page has to be reachable before its button
        // can be pressed.
        if (!F().PageControl1->TabVisible(F().TSheetGruppen))
            F().PageControl1->SetTabVisible(F().TSheetGruppen, true);
        F().PageControl1->SetActivePage(F().TSheetGruppen);
        MitAssistent(F().BtnAnfang, [&] {
            Klick(f.meander ? D().RBtn1Dlg1 : D().RBtn2Dlg1);
            // Errors of step 2 need step 1 to pass first. With 3 groups planned, the classes 1 and
            // 2 are too few, while 1, 2 and 3 are enough and leave the secondary class as the one
            // thing missing.
            if (f.fehlerSchritt == 2) {
                Weiter();
                Tippen(D().SpinDlg2, 3);
            }
            Dlg().Expect({MrOk, f.text, {}, MsgKind::Error, MsgButtons::Ok});
            // The lambda ends without pressing cancel, since the error itself has to close the
            // wizard.
            Weiter();
        });
        EXPECT_EQ(Spalte(boote, "PKl"), QStringList(3, QString())) << "nothing assigned";
        EXPECT_EQ(GrupParameter.GrupZahl, 4) << "a refused step takes nothing over";
        EXPECT_EQ(DataModule2->Regatta.FieldByName("GrupArt").AsInteger(), 0);
    }
}

} // namespace

namespace {

// The page "Gruppen" before and after an assignment and the wizard's steps 1, 5, 7, 9 and 10: each
// shows its controls inside it and apart, captions and field texts whole
// (support/Bildpruefung.h); pictures go into the folder TM_SCREENSHOTS names.
TEST_F(Assistent, ThePageAndTheWizardsStepsShowTheirControlsWholeAndApart)
{
    Gruppenklassen({1, 2});
    BooteMitQuali(kQuali);
    SeiteZeigen();
    Screenshot(MainForm, "gruppen_seite.png");
    MitAssistent(F().BtnAnfang, [&] {
        Screenshot(DlgGrup, "gruppen_schritt1.png");
        // The colour kind is preset, so the first press already brings up its information; two
        // more presses lead over steps 12 and 4 to step 5.
        Dlg().Answer(MrOk); // the information on the colour groups
        Weiter();
        Weiter();
        Weiter();
        SchrittIst(5, "Wahl der Gruppenpaare . . .", "Beenden");
        Screenshot(DlgGrup, "gruppen_schritt5.png");
        Weiter();
    });
    Screenshot(MainForm, "gruppen_seite_farben.png");
    // Marks the first race as scored in class 1, which opens the way to new groups and finals.
    Flaggen(1, "100000000000000");
    // The groups page takes up the new flags when it is entered, so the test leaves it for the
    // print page and shows it again.
    F().PageControl1->SetActivePage(F().TSheetDrucken);
    SeiteZeigen();
    Screenshot(MainForm, "gruppen_seite_gewertet.png");
    MitAssistent(F().BtnGrNeu, [&] {
        Weiter();
        Screenshot(DlgGrup, "gruppen_schritt7.png");
        // Cancelled after the picture, so that the finals path below starts from the same
        // assignment.
        Klick(D().BtnAbbrech);
    });
    // The finals path opens with step 10 and reaches step 9 after two presses; it too is cancelled
    // once its pictures are taken.
    MitAssistent(F().BtnFinal, [&] {
        Screenshot(DlgGrup, "gruppen_schritt10.png");
        Weiter();
        Weiter();
        SchrittIst(9, "Informationen für Finalläufe . . .", "Beenden");
        Screenshot(DlgGrup, "gruppen_schritt9.png");
        Klick(D().BtnAbbrech);
    });
}

} // namespace
