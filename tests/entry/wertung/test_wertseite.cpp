// The page "Wertung": choosing a class, the race boxes and their couplings, the start with its
// race flags, the detail boxes, the class remark and the result grid.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/Bereiche.h"
#include "entry/wertung/KlHinweis.h"
#include "entry/wertung/WertSeite.h"
#include "platform/ui/Tags.h"
#include "scoring/ErgGrid.h"
#include "scoring/Finale.h"
#include "scoring/WertungSeite.h"
#include "support/Bildpruefung.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

// The tests work the page through its own widgets: Waehlen chooses a class, clicks on Box and Fix
// mark the races, and Start runs the scoring. The results are then read from the grid, the class
// record and the loaded list. Tables must be filled before Waehlen, which reads the classes from
// them.
class WertSeite : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        FormA->PageControl1->SetActivePage(FormA->TSheetWertung);
        // Area 12 starts locked so that a test can see the choice of a class open it.
        BereichSperren(12);
        BereichFreigeben(13);
    }

    // As the user types the class number and leaves the edit.
    static void Waehlen(const QString &text)
    {
        // Reads the classes just written to the tables into Klasse, which the choice checks the
        // number against.
        KlassenLaden();
        QLineEdit &e = *FormA->EdWeKlNr;
        e.setText(text);
        // QLineEdit::setText clears the modified flag, so it has to be set after the text.
        // WertKlasseWaehlen leaves the page as it is when the edit is not modified.
        e.setModified(true);
        WertKlasseWaehlen();
    }
    // Box gives the scoring box of race n and Fix its fixing box. Both take the race number itself
    // as the index, so they count from 1.
    static QCheckBox *Box(int n) { return FormA->ChBWeWf[size_t(n)]; }
    static QCheckBox *Fix(int n) { return FormA->ChBWeWfF[size_t(n)]; }
    // Results of every boat in races 1 to n: the boats finish in their order.
    static void Rennen(const QStringList &boote, int n)
    {
        for (int w = 1; w <= n; ++w)
            for (int i = 0; i < boote.size(); ++i)
                Rang(boote[i], w, i + 1);
    }
    static QString Zelle(int c, int r) { return FormA->StrGridE->Cells(c, r); }
    // Qt ignores click() on a disabled button, so a class with results must have been chosen
    // before.
    static void Start() { FormA->WeStart->click(); }
};

TEST_F(WertSeite, TheClassEditTakesOnlyClassesInUseWithResults)
{
    KlasseAnlegen(5);
    // Class 3 gets a boat but no result and class 7 is not created at all, which gives the last
    // two refusals below.
    KlasseAnlegen(3);
    Boot("A", 5);
    Boot("B", 3);
    Rang("A", 1, 1);
    struct Fall {
        const char *getippt;
        const char *meldung; // nullptr: the class is taken
        const char *danach;  // the edit afterwards
    };
    // Blanks around the number are dropped and an accepted number is written back right-aligned to
    // three characters: " 5 " becomes "  5". "05" is refused although its value would be 5, so the
    // text itself has to be a plain number.
    const Fall faelle[] = {
        {" 5 ", nullptr, "  5"},
        {"16", "16  ist keine gültige Klassen-Nr.! \rGültige Klassennummern sind 1 bis 15 ", ""},
        {"0", "0  ist keine gültige Klassen-Nr.! \rGültige Klassennummern sind 1 bis 15 ", ""},
        {"05", "05  ist keine gültige Klassen-Nr.! \rGültige Klassennummern sind 1 bis 15 ", ""},
        {"1a", "1a  ist keine gültige Klassen-Nr.! \rGültige Klassennummern sind 1 bis 15 ", ""},
        {"7", "Die Klassen-Nr. 7  existiert nicht!", ""},
        {"3", "Für die Klassen-Nr. 3  wurden bisher keine Ergebnisse eingegeben!", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt);
        // Locked again for each case, since the accepted first one opened the area and the start
        // button could otherwise still be enabled from it.
        BereichSperren(12);
        if (f.meldung)
            Dlg().ExpectBox(QString::fromUtf8(f.meldung));
        Waehlen(QString::fromLatin1(f.getippt));
        // An empty queue shows that the expected box really came up.
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_EQ(FormA->EdWeKlNr->text(), QString::fromLatin1(f.danach));
        // Only a class with results opens the page.
        EXPECT_EQ(FormA->WeStart->isEnabled(), f.meldung == nullptr);
        EXPECT_EQ(Box(1)->isEnabled(), f.meldung == nullptr);
        if (!f.meldung) {
            EXPECT_EQ(AktKlNr, 5);
            EXPECT_EQ(FormA->EdWeKlName->text(), "Klasse 5");
        } else {
            EXPECT_EQ(FormA->EdWeKlName->text(), "");
        }
    }
    // An empty edit only clears the class name.
    FormA->EdWeKlName->setText("x");
    // The name set just before makes the clearing visible; no box is queued because an empty
    // number is not an error.
    Waehlen("");
    EXPECT_EQ(FormA->EdWeKlName->text(), "");
    EXPECT_EQ(AktKlNr, 0);
}

TEST_F(WertSeite, LeavingTheEditUnchangedKeepsClassBoxesAndGrid)
{
    KlasseAnlegen(2);
    for (const char *b : {"A", "B", "C"})
        Boot(b, 2);
    Rennen({"A", "B", "C"}, 2);
    Waehlen("2");
    Box(1)->click();
    Box(2)->click();
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    const int spalten = FormA->StrGridE->ColCount();
    // An emptied grid has four columns, so more than four show that the run filled it.
    ASSERT_GT(spalten, 4);
    FormA->EdWeKlNr->setFocus();
    // Called directly, because Waehlen would set the modified flag and so choose the class anew.
    WertKlasseWaehlen(); // not modified
    EXPECT_EQ(AktKlNr, 2);
    EXPECT_TRUE(Box(1)->isChecked());
    EXPECT_EQ(FormA->StrGridE->ColCount(), spalten);
    // Rows 0 and 1 are headings, so row 2 holds the first boat.
    EXPECT_EQ(Zelle(0, 2), "    1");
}

TEST_F(WertSeite, TheEditIsEvaluatedWhenTheUserLeavesIt)
{
    KlasseAnlegen(4);
    Boot("A", 4);
    Rang("A", 1, 1);
    KlassenLaden();
    MainForm->show();
    // Keyboard focus goes only to the active window. Without this the enter and leave events that
    // the test depends on would not arrive.
    QApplication::setActiveWindow(MainForm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    FormA->EdWeKlNr->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Tag(FormA->PaWe1), 1) << "entering the edit marks the page as being chosen";
    QTest::keyClicks(FormA->EdWeKlNr, "4");
    // Tab leaves the edit, and this is what evaluates the number; typing alone does not choose the
    // class.
    QTest::keyClick(FormA->EdWeKlNr, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(AktKlNr, 4);
    EXPECT_EQ(FormA->EdWeKlNr->text(), "  4");
    EXPECT_TRUE(Box(1)->hasFocus()) << "the first race box is next";
    // Typing into the edit again resets the page at once.
    FormA->EdWeKlNr->setFocus();
    QApplication::processEvents();
    // A change of the text is enough to make the old choice invalid: the start is locked, the name
    // cleared and the list freed before the user leaves the edit.
    QTest::keyClick(FormA->EdWeKlNr, Qt::Key_Backspace);
    EXPECT_FALSE(FormA->WeStart->isEnabled());
    EXPECT_EQ(FormA->EdWeKlName->text(), "");
    EXPECT_EQ(WertListeKopf, nullptr);
}

TEST_F(WertSeite, ThePickListShowsTheClassesInUseAndTakesTheClickedOne)
{
    for (int kl = 1; kl <= 8; ++kl) {
        KlasseAnlegen(kl);
        Boot(QStringLiteral("B%1").arg(kl), kl);
        Rang(QStringLiteral("B%1").arg(kl), 1, 1);
    }
    KlassenLaden();
    EdWeKlNrDblClick();
    TabbedListBox &l = *FormA->lbxWeKlNr;
    EXPECT_TRUE(l.isVisible() || l.isVisibleTo(FormA));
    ASSERT_EQ(l.Count(), 8);
    // Number right-aligned to two characters, a tab, then the class name.
    EXPECT_EQ(l.Item(0), " 1\tKlasse 1");
    EXPECT_EQ(l.height(), 199);
    // The index counts from 0, so entry 6 is the seventh class.
    lbxWeKlNrClick(6);
    EXPECT_FALSE(l.isVisibleTo(FormA));
    EXPECT_EQ(AktKlNr, 7);
    EXPECT_EQ(FormA->EdWeKlNr->text(), "  7");
    EXPECT_EQ(FormA->EdWeKlName->text(), "Klasse 7");

    // With fewer than eight classes the list is the short one.
    Klasse[8].Belegt = false;
    // Class 8 was taken out in memory only and its record still exists. The list is built from
    // Klasse, and calling KlassenLaden here would bring the class back.
    EdWeKlNrDblClick();
    EXPECT_EQ(l.Count(), 7);
    EXPECT_EQ(l.height(), 97);
    EXPECT_EQ(FormA->EdWeKlNr->text(), "") << "the double click empties both edits";
}

// Needs no tables and no form: the flags follow from the two rows of boxes, the class data and the
// number of the final race alone.
TEST(WertFlags, TheBoxesGiveTheRaceFlags)
{
    struct Fall {
        const char *name;
        bool gruppe, mof;
        int rolle;
        std::vector<int> wertung, fix;
        const char *flags;
    };
    const std::vector<int> eins8 = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> eins7 = {1, 2, 3, 4, 5, 6, 7};
    // Flag 0 is a race not scored, 1 a scored one and 2 a fixed one. In a final series the marked
    // final race takes the role as its flag, 3, 4 or 5, even if its fixing box is checked too;
    // role 1 leaves it at 1. Plain classes ignore the fixing row, while in a group class the
    // fixing box alone gives a 2.
    const Fall faelle[] = {
        {"plain: the fixing row counts for nothing", false, false, 0, {1, 3}, {2, 3}, "101000000000000"},
        {"group: race 14 fixed", true, false, 0, {1, 2, 14}, {14}, "110000000000020"},
        {"group: a fixed race without its scoring box", true, false, 0, {}, {5}, "000020000000000"},
        {"qualification class: no final flag", false, true, 1, eins8, {}, "111111110000000"},
        {"final class", false, true, 3, eins8, eins7, "222222230000000"},
        {"fleet class", false, true, 4, eins8, eins7, "222222240000000"},
        {"overall class: a fixed final race", false, true, 5, eins8, eins8, "222222250000000"},
        {"final class, final race not marked", false, true, 3, eins7, eins7, "222222200000000"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TKlassenDaten k;
        k.GR_Wert = f.gruppe;
        k.MOF = f.mof;
        k.FinalRolle = int16_t(f.rolle);
        // Sixteen places for fifteen races: place 0 stays unused so that the race number is the
        // index.
        std::array<bool, 16> w{}, x{};
        for (int n : f.wertung)
            w[size_t(n)] = true;
        for (int n : f.fix)
            x[size_t(n)] = true;
        // The last argument makes race 8 the final race in every case, but it changes a flag only
        // for roles 3 to 5.
        const QString flags = WertFlagsBilden(w, x, k, 8);
        EXPECT_EQ(flags, QString::fromLatin1(f.flags));
        // The expected number is the position of the last flag other than 0, counted from 1:
        // "110000000000020" has it at index 13, which gives race 14.
        EXPECT_EQ(LetzteGewerteteWf(flags), QString::fromLatin1(f.flags).lastIndexOf(QRegularExpression("[1-5]")) + 1);
    }
}

TEST_F(WertSeite, AGroupClassStoresAFixedRace14AsFlag2)
{
    KlasseAnlegen(2, {{"GR_Wert", true}});
    for (const char *b : {"A", "B"})
        Boot(b, 2);
    Rennen({"A", "B"}, 13);
    // Race 14 needs its points in the record, because a fixed race is not scored again and has
    // nothing else to take them from.
    Ergebnis("A", 14, {{"GesegRang", "1"}, {"WfPkt", "1,0"}});
    Ergebnis("B", 14, {{"GesegRang", "2"}, {"WfPkt", "2,0"}});
    Waehlen("2");
    EXPECT_TRUE(FormA->LaWeWfFix->isVisibleTo(FormA)) << "a group class shows the fixing row";
    Box(1)->click();
    // Only the fixing box of race 14 is clicked, and the stored flag is still 2. Races 2 to 13
    // have results but no box, so their flags stay 0.
    Fix(14)->click();
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(KlText(2, "Gewert_Wf"), "100000000000020");
    EXPECT_EQ(Satz("B")->WfErg[14].WfPkt, 2.0f) << "a fixed race keeps its stored points";
    MainForm->resize(1280, 700);
    MainForm->show();
    BildSpeichern(MainForm, "wertung_gruppe");
}

TEST_F(WertSeite, ASecondaryGroupClassCouplesBothBoxesAndAsksBeforeAFixedRaceGoes)
{
    KlasseAnlegen(2, {{"GR_Wert", true}});
    // The stored flags "22" come back as checked boxes when the class is chosen: both the scoring
    // and the fixing box of races 1 and 2.
    KlasseAnlegen(6, {{"GR_Wert", true}, {"Kl_Art", "S"}, {"Gewert_Wf", "220000000000000"}});
    Boot("A", 2, {{"SK1", "6"}});
    Boot("B", 2, {{"SK1", "6"}});
    Rennen({"A", "B"}, 3);
    // Has the secondary class scored by itself and not through its primary class.
    FormA->RBtnWe1->setChecked(true);
    Waehlen("6");
    ASSERT_TRUE(Box(1)->isChecked());
    ASSERT_TRUE(Fix(1)->isChecked());
    // Checking either box of a race checks both.
    Box(3)->click();
    // Only the scoring box was clicked; the fixing box followed.
    EXPECT_TRUE(Fix(3)->isChecked());
    const QString frage = QStringLiteral(
        "Vorsicht! Die Ergebnisse der Wettfahrt 1 wurden im Rahmen der Gruppen-Wertung fixiert!\rEine Änderung der "
        "Wertung dieser Wettfahrt führt zu falschen Ergebnissen im\rEndergebnis der Gruppen-Wertung.\r\rSoll die "
        "Wettfahrt trotzdem aus der Wertung genommen werden?");
    Dlg().Expect({MrCancel, frage, {}, MsgKind::Warning, MsgButtons::OkCancel});
    // The click has already unchecked the box when the question comes up, so Cancel has to check
    // it again.
    Fix(1)->click();
    EXPECT_TRUE(Fix(1)->isChecked()) << "Cancel keeps the race";
    EXPECT_TRUE(Box(1)->isChecked());
    Dlg().ExpectBox(frage, MrOk);
    Fix(1)->click();
    EXPECT_FALSE(Fix(1)->isChecked());
    EXPECT_FALSE(Box(1)->isChecked()) << "OK drops both boxes of the race";
}

TEST_F(WertSeite, APrimaryGroupClassDropsTheFixingBoxWithTheScoringBox)
{
    // All fifteen races are stored as fixed, so every race has both boxes checked after the
    // choice.
    KlasseAnlegen(2, {{"GR_Wert", true}, {"Gewert_Wf", "222222222222222"}});
    Boot("A", 2);
    Boot("B", 2);
    Rennen({"A", "B"}, 15);
    Waehlen("2");
    for (int n : {3, 15}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Box(n)->isEnabled());
        // The text differs from that of a secondary group class: here the reason given is that the
        // race was sailed in another division into groups.
        Dlg().ExpectBox(QStringLiteral("Vorsicht! Die Ergebnisse der Wettfahrt %1 wurden im Rahmen der "
                                       "Gruppen-Wertung fixiert,\rda diese Wettfahrt in einer anderen "
                                       "Gruppen-Aufteilung gesegelt wurde.\rEine Änderung der Wertung dieser "
                                       "Wettfahrt führt zu falschen Ergebnissen!\r\rSoll die Wettfahrt trotzdem aus "
                                       "der Wertung genommen werden?")
                            .arg(n),
                        MrOk);
        Box(n)->click();
        EXPECT_FALSE(Fix(n)->isChecked());
    }
    // Only the fixing box: the race stays scored and is scored anew.
    Dlg().ExpectBoxContaining("Wettfahrt 5 wurden", MrOk);
    // The coupling works in one direction here: dropping the scoring box also drops the fixing
    // box, but dropping the fixing box leaves the race scored.
    Fix(5)->click();
    EXPECT_TRUE(Box(5)->isChecked());
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    // Races 3 and 15 were taken out and are 0, race 5 lost only its fixing and is 1, and the rest
    // stay at 2.
    EXPECT_EQ(GewerteteWf, "220212222222220");
}

TEST_F(WertSeite, FinalSeriesClassesCoupleTheBoxesByTheirRole)
{
    // Final class 2 (role 3), fleet class 3 (role 4), overall class 4 (role 5); race 4 final.
    KlasseAnlegen(2, {{"MO-F", true}});
    KlasseAnlegen(3, {{"MO-F", true}});
    KlasseAnlegen(4, {{"MO-F", true}, {"Kl_Art", "S"}});
    Boot("A", 2, {{"SK1", "4"}});
    Boot("B", 3, {{"SK1", "4"}});
    Rennen({"A"}, 4);
    Rennen({"B"}, 4);
    // The roles are worked out from these class numbers when the classes are loaded, so they must
    // be set before Waehlen.
    MOFParameter.FinalPKl = 2;
    MOFParameter.Flott1PKl = 3;
    MOFParameter.FinalWf = 4;
    struct Fall {
        int kl;
        bool fixBleibt; // a checked fixing box stays checked
        bool fixMitWertung; // checking the scoring box checks the fixing box
    };
    // Only the overall class keeps the two boxes of a race checked together. In the final and
    // fleet classes a click on the fixing box marks the race as scored, but the fixing box does
    // not stay checked.
    for (const Fall &fall : {Fall{2, false, false}, Fall{3, false, false}, Fall{4, true, true}}) {
        SCOPED_TRACE(fall.kl);
        BereichSperren(12);
        Waehlen(QString::number(fall.kl));
        // The class numbers are chosen so that the role is the number plus one.
        ASSERT_EQ(Klasse[size_t(fall.kl)].FinalRolle, fall.kl + 1);
        Box(4)->click();
        EXPECT_EQ(Fix(4)->isChecked(), fall.fixMitWertung);
        // From the second round on, the final race is still 2 from the round before. Finding 4
        // here shows that the click on a scoring box moves it as well.
        EXPECT_EQ(MOFParameter.FinalWf, 4);
        Fix(2)->click();
        EXPECT_EQ(MOFParameter.FinalWf, 2) << "a click keeps its race as the final race";
        // The second and third characters of the stored parameter text hold the race as two
        // digits.
        EXPECT_EQ(DataModule2->Regatta.FieldByName("MOF_Parameter").AsString().mid(1, 2), "02") << "and stores it";
        EXPECT_TRUE(Box(2)->isChecked()) << "a fixed race is a scored race";
        EXPECT_EQ(Fix(2)->isChecked(), fall.fixBleibt);
        Box(2)->click();
        EXPECT_FALSE(Fix(2)->isChecked()) << "unchecking drops the other box";
    }
}

TEST_F(WertSeite, StartingWithoutARaceEmptiesTheGrid)
{
    KlasseAnlegen(2);
    Boot("A", 2);
    Rennen({"A"}, 1);
    Waehlen("2");
    // Any size other than the empty grid's 4 by 3 will do, so that the shrinking can be seen.
    FormA->StrGridE->SetSize(9, 9);
    Dlg().Expect({MrOk, QStringLiteral("Es wurden keine Wettfahrten zur Wertung markiert!"), {}, MsgKind::Warning,
                  MsgButtons::Ok});
    Start();
    EXPECT_EQ(FormA->StrGridE->ColCount(), 4);
    EXPECT_EQ(FormA->StrGridE->RowCount(), 3);
    EXPECT_EQ(KlText(2, "Gewert_Ok"), "") << "nothing scored, nothing written";
}

TEST_F(WertSeite, ASecondaryClassThroughItsPrimaryClassKeepsThePrimaryClassesValues)
{
    KlasseAnlegen(1, {{"Anz_Strei", 1}});
    KlasseAnlegen(9, {{"Kl_Art", "S"}, {"RL_Wert", true}});
    for (const char *b : {"A", "B", "C"})
        Boot(b, 1, {{"SK1", "9"}});
    // D is in the primary class only: it takes part in the scoring but must not appear in the list
    // of class 9.
    Boot("D", 1);
    Rennen({"A", "B", "C", "D"}, 2);
    Waehlen("9");
    // The choice between the two ways of scoring is offered because all boats of class 9 belong to
    // class 1.
    EXPECT_TRUE(FormA->GrBoxWe3->isVisibleTo(FormA));
    FormA->RBtnWe2->setChecked(true);
    // Nothing marked: the primary class is not touched.
    Dlg().ExpectBox("Es wurden keine Wettfahrten zur Wertung markiert!");
    // Without a marked race the start ends before class 1 takes over the discards and the
    // ranking-list setting of class 9.
    Start();
    EXPECT_EQ(AktKlNr, 9);
    EXPECT_FALSE(SekAusPrimWertung);
    EXPECT_EQ(Klasse[1].Anz_Strei, 1);
    EXPECT_FALSE(Klasse[1].RL_Wert);
    Box(1)->click();
    Box(2)->click();
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(AktKlNr, 9);
    EXPECT_EQ(Liste(), QStringList({"A", "B", "C"})) << "scored in class 1, shown without D";
    EXPECT_EQ(Klasse[1].Anz_Strei, 1);
    EXPECT_FALSE(Klasse[1].RL_Wert);
    // The class remembers that it was scored through its primary class.
    EXPECT_TRUE(Klasse[9].PrimWert);
    // Two heading rows and the three boats of class 9.
    EXPECT_EQ(FormA->StrGridE->RowCount(), 5);
}

TEST_F(WertSeite, TheDetailBoxesAreStoredWithTheClassAndReadAtTheNextStart)
{
    LandAnzeigen = true;
    // StartZeit holds one eight-character time per race, one after the other, hence the fifteen
    // repeats.
    KlasseAnlegen(2, {{"Wert_Art", "Y"}, {"Erg_Art", "Z"}, {"StartZeit", QStringLiteral("10:00:00").repeated(15)}});
    Boot("A", 2, {{"Ystck", "100"}, {"StmClub", "KYC"}});
    Boot("B", 2, {{"Ystck", "110"}, {"StmClub", "SVW"}});
    Ergebnis("A", 1, {{"GestopZeit", "11:00:00"}});
    // B needs 65 minutes at yardstick 110, which is 65 x 100 / 110 = 59:05 corrected. A needs
    // 60:00 at yardstick 100, so B wins although it finished later.
    Ergebnis("B", 1, {{"GestopZeit", "11:05:00"}});
    Waehlen("2");
    Box(1)->click();
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_TRUE(FormA->ChBoxWeClub->isEnabled());
    EXPECT_TRUE(FormA->ChBoxWeBerZt->isEnabled());
    FormA->ChBoxWeClub->click();
    FormA->ChBoxWeBerZt->click();
    // The click itself stores the boxes; no new start is needed. Each box has its own value and
    // the sum is stored.
    EXPECT_EQ(KlText(2, "WeDetails"), "9") << "club 1 + corrected time 8";
    // Five columns for rank, sail number, helmsman and the two of the total, one for the nation,
    // one for the club and three for race 1: rank, corrected time and points. That makes 10.
    EXPECT_EQ(FormA->StrGridE->ColCount(), 5 + 1 + 0 + 1 + 3);
    EXPECT_EQ(Zelle(4, 1), " Club");
    EXPECT_EQ(Zelle(4, 2), "SVW") << "B first: the better corrected time";
    // A new choice of the class clears the boxes; the start reads them from the class.
    BereichSperren(12);
    Waehlen("2");
    EXPECT_FALSE(FormA->ChBoxWeClub->isChecked());
    EXPECT_TRUE(Box(1)->isChecked()) << "the race scored last time";
    Start();
    // The choice left the boxes unchecked, so the start must have set them from the stored 9.
    EXPECT_TRUE(FormA->ChBoxWeClub->isChecked());
    EXPECT_TRUE(FormA->ChBoxWeBerZt->isChecked());
    EXPECT_FALSE(FormA->ChBoxWeGesZt->isChecked());
}

TEST_F(WertSeite, TheRemarkWarnsAtItsLimitButNotWhenTheClassFillsIt)
{
    KlasseAnlegen(2, {{"KlHinweis", QString(250, QLatin1Char('x'))}});
    Boot("A", 2);
    Rennen({"A"}, 1);
    Waehlen("2"); // no box: the class fills the memo
    EXPECT_EQ(FormA->MemoKlHinweis->toPlainText().size(), 250);
    QPlainTextEdit &m = *FormA->MemoKlHinweis;
    // 248 characters leave room for two more: the first key gives 249 and no box, the second
    // reaches 250 and brings the box, and the third is dropped.
    m.setPlainText(QString(248, QLatin1Char('y')));
    m.moveCursor(QTextCursor::End);
    QTest::keyClicks(&m, "z");
    // Also covers the choice of the class above, which filled the memo to its limit without a box.
    EXPECT_EQ(Dlg().Shown().size(), 0);
    Dlg().ExpectBox("Sie haben für diesen Hinweis 250 Zeichen eingegeben.\rDies ist leider die maximal mögliche Anzahl!");
    QTest::keyClicks(&m, "z");
    EXPECT_EQ(Dlg().Queued(), 0);
    QTest::keyClicks(&m, "q");
    EXPECT_EQ(m.toPlainText().size(), 250) << "the 251st character is not taken";
    // Leaving the page stores it.
    KlHinweisSpeichern();
    EXPECT_EQ(KlText(2, "KlHinweis").size(), 250);
}

// Works without form and tables: two boat records linked through Nachf are the whole list, and the
// grid is returned as a value.
TEST(ErgGridTexte, CellsOfPointsRanksAndRankingListPoints)
{
    TWertSatz a, b;
    a.Nat = "GER";
    a.SNr = "12345678";
    a.Steuermann = "Meier  H.";
    a.GesamtRg = 1;
    a.GesamtPk = 3.0f;
    // The ranking-list column is filled from this field: 100 shows as " 100,00" in the last
    // column.
    a.GleichKennz = 100.0f;
    a.WfErg[1].BerechRang = 1;
    a.WfErg[1].WfPkt = 1.0f;
    a.WfErg[2].Kuerzel = "RDG";
    a.WfErg[2].WiedGutPkt = 12.0f;
    // Negative points mark a discarded race. Race 2 is not scored, however, so none of its values
    // may show up in the grid.
    a.WfErg[2].WfPkt = -12.0f;
    a.WfErg[3].BerechRang = 2;
    a.WfErg[3].WfPkt = 2.0f;
    a.Nachf = &b;
    b.Nat = "DEN";
    b.SNr = "7";
    b.GesamtRg = 0; // no rank
    b.GesamtPk = 103.5f;
    b.GleichKennz = 75.0f;
    b.WfErg[1].Kuerzel = "DNF";
    b.WfErg[1].WfPkt = 3.0f;
    b.WfErg[3].Kuerzel = "ZFP";
    b.WfErg[3].BerechRang = 3;
    b.WfErg[3].WfPkt = 10.0f;
    TErgGridEingaben e;
    e.Land = true;
    e.RLWert = true;
    // The grid has columns up to the last scored race, so race 2 keeps its two columns and they
    // stay empty.
    e.LetzteWertWf = 3;
    e.Wf = "101000000000000"; // race 2 not scored
    e.SegelNrLaenge = 8;
    const TErgGrid g = ErgGridAufbauen(e, &a);
    ASSERT_EQ(g.Spalten, 5 + 1 + 0 + 0 + 3 * 2);
    ASSERT_EQ(g.Zeilen, 4);
    EXPECT_EQ(g.FesteSpalten, 3);
    // Columns: rank, nation, sail number, helmsman, two per race, total, ranking-list points.
    QStringList z0, z1;
    for (int c = 0; c < g.Spalten; ++c) {
        z0 << g.Zelle(c, 0);
        z1 << g.Zelle(c, 1);
    }
    EXPECT_EQ(z0, QStringList({"", "", "", "", "<=== Wf", "1  ====>", "<=== Wf", "2  ====>", "<=== Wf", "3  ====>",
                               "<=== Ge", "samt ==>"}));
    EXPECT_EQ(z1, QStringList({"Rang", "Land", " Segel-Nr", "Stmann/frau", "  Rang", "    Pkt", "  Rang", "    Pkt",
                               "  Rang", "    Pkt", "    Pkt", " RL-Pkt"}));
    QStringList ra, rb;
    for (int c = 0; c < g.Spalten; ++c) {
        ra << g.Zelle(c, 2);
        rb << g.Zelle(c, 3);
    }
    EXPECT_EQ(ra, QStringList({"    1", "GER", "12345678", "Meier  H.", "      1", "     1,0 ", "", "", "      2",
                               "     2,0 ", "     3,0", " 100,00"}));
    // Rank 0 and a missing helmsman give empty cells. In race 3 the code ZFP replaces the place 3
    // in the rank column and adds a "z" to the points.
    EXPECT_EQ(rb, QStringList({"", "DEN", "       7", "", "  DNF", "     3,0 ", "", "", "  ZFP", "   10,0z",
                               " 103,5", "   75,00"}));
    EXPECT_EQ(g.Breiten[0], 34);
    EXPECT_EQ(g.Breiten[1], 30);
    EXPECT_EQ(g.Breiten[2], 55) << "an 8-character sail number";
    EXPECT_EQ(g.Breiten[3], 70);
    EXPECT_EQ(g.Breiten[4], 45);
    // A discarded race with redress, and the blanks before larger points.
    TWfErgebnis d;
    d.Kuerzel = "RDG";
    d.WiedGutPkt = 12.0f;
    d.WfPkt = -12.0f;
    // Brackets mark the discard, and the letter after the points names the kind of change: w for
    // redress, s for SCP, z for ZFP, otherwise a blank. The leading blanks shrink as the number
    // grows: four before (3,0), two before (12,0) and none before (123,0).
    EXPECT_EQ(ErgGridPunkte(d), "  (12,0)w");
    d.WfPkt = -3.0f;
    EXPECT_EQ(ErgGridPunkte(d), "    (3,0)w");
    d = TWfErgebnis{};
    d.WfPkt = 123.0f;
    EXPECT_EQ(ErgGridPunkte(d), " 123,0 ");
    d.Kuerzel = "SCP";
    d.WiedGutPkt = 2.0f;
    d.WfPkt = -123.0f;
    EXPECT_EQ(ErgGridPunkte(d), "(123,0)s");
}

TEST_F(WertSeite, TheGridOfASmallClassAfterARun)
{
    KlasseAnlegen(1, {{"Anz_Strei", 1}, {"RL_Wert", true}});
    for (const char *b : {"A", "B", "C"})
        Boot(b, 1);
    // A 1, 2, 1; B 2, redress 3, 2; C DNF, 1, 3. One discard: A 2, C 4 and B 4 points; C has
    // the better place left and goes ahead of B.
    Rang("A", 1, 1);
    Rang("B", 1, 2);
    // DNF scores the number of boats plus one, so 3 + 1 = 4 points, which becomes C's discard.
    Code("C", 1, "DNF");
    Rang("C", 2, 1);
    Rang("A", 2, 2);
    Ergebnis("B", 2, {{"DNF", "RDG"}, {"WiedgutPkt", "3"}});
    Rang("A", 3, 1);
    Rang("B", 3, 2);
    Rang("C", 3, 3);
    LandAnzeigen = true;
    // The expected columns hold only while the yacht names are switched off.
    ASSERT_FALSE(Option->CBYachtName->isChecked());
    Waehlen("1");
    for (int w = 1; w <= 3; ++w)
        Box(w)->click();
    FormA->SpinEdWeStreich->SetValue(1);
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    StringGrid &g = *FormA->StrGridE;
    // Rank, nation, sail number, helmsman, 3 × 2 race columns, total, ranking-list points.
    ASSERT_EQ(g.ColCount(), 5 + 1 + 6);
    ASSERT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.FixedCols(), 3);
    // Ranking-list points for three boats fall in equal steps with the rank: 100 x (3 + 1 - rank)
    // / 3 gives 100,00, 66,67 and 33,33. C and B have 4 points each but still get different ranks
    // and so different ranking-list points.
    const QStringList erwartet[] = {
        {"", "", "", "", "<=== Wf", "1  ====>", "<=== Wf", "2  ====>", "<=== Wf", "3  ====>", "<=== Ge", "samt ==>"},
        {"Rang", "Land", "Segel-Nr", "Stmann/frau", "  Rang", "    Pkt", "  Rang", "    Pkt", "  Rang", "    Pkt",
         "    Pkt", " RL-Pkt"},
        {"    1", "GER", "      A", "Stm A", "      1", "     1,0 ", "      2", "    (2,0) ", "      1", "     1,0 ",
         "     2,0", " 100,00"},
        {"    2", "GER", "      C", "Stm C", "  DNF", "    (4,0) ", "      1", "     1,0 ", "      3", "     3,0 ",
         "     4,0", "   66,67"},
        {"    3", "GER", "      B", "Stm B", "      2", "     2,0 ", "  RDG", "    (3,0)w", "      2", "     2,0 ",
         "     4,0", "   33,33"},
    };
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        QStringList zeile;
        for (int c = 0; c < g.ColCount(); ++c)
            zeile << g.Cells(c, r);
        EXPECT_EQ(zeile, erwartet[r]);
    }
    EXPECT_EQ(g.ColWidths(0), 34);
    EXPECT_EQ(g.ColWidths(1), 30);
    EXPECT_EQ(g.ColWidths(2), 48);
    EXPECT_EQ(g.ColWidths(3), 70);
    EXPECT_EQ(g.ColWidths(4), 45);
    EXPECT_FALSE(FormA->WeAbbrechen->isEnabled()) << "a run ends with the reset button off";
    EXPECT_TRUE(FormA->ChBoxWeClub->isEnabled());
    EXPECT_FALSE(FormA->ChBoxWeBoot->isEnabled()) << "class scoring by ranks has no handicap";
}

TEST_F(WertSeite, AYardstickClassWithBothTimeBoxesHas21Columns)
{
    LandAnzeigen = true;
    KlasseAnlegen(2, {{"Wert_Art", "Y"}, {"Erg_Art", "Z"}, {"StartZeit", QStringLiteral("10:00:00").repeated(15)}});
    const char *boote[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        // Yardsticks 100, 105 and 110.
        Boot(boote[i], 2, {{"Ystck", QString::number(100 + 5 * i)}, {"StmClub", "KYC"}, {"Boot", "Folkeboot"}});
        for (int w = 1; w <= 3; ++w)
            Ergebnis(boote[i], w, {{"GestopZeit", QStringLiteral("11:0%1:00").arg(i + w)}});
    }
    Waehlen("2");
    for (int w = 1; w <= 3; ++w)
        Box(w)->click();
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    for (QCheckBox *b : {FormA->ChBoxWeClub, FormA->ChBoxWeBoot, FormA->ChBoxWeGesZt, FormA->ChBoxWeBerZt}) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }
    StringGrid &g = *FormA->StrGridE;
    // 5 basic columns, 1 for the nation, 1 for the club, 2 for boat type and yardstick, and 3
    // races x 4 columns make 21.
    EXPECT_EQ(g.ColCount(), 21);
    EXPECT_EQ(g.FixedCols(), 3);
    EXPECT_EQ(g.Cells(5, 1), " Boot");
    EXPECT_EQ(g.Cells(6, 1), "  Yst");
    EXPECT_EQ(g.ColWidths(5), 70);
    QStringList rennen0, rennen1;
    // The first seven columns belong to the boat, so race 1 takes columns 7 to 10. Its heading is
    // one line of text cut into four cells.
    for (int c = 7; c < 11; ++c) {
        rennen0 << g.Cells(c, 0);
        rennen1 << g.Cells(c, 1);
    }
    EXPECT_EQ(rennen0, QStringList({"<=======", "==== Wf", "1 ======", "======>"}));
    EXPECT_EQ(rennen1, QStringList({"  Rang", "Ges.Zeit", "Ber.Zeit", "    Pkt"}));
    // A: 1:01:00 elapsed at yardstick 100.
    int zeileA = -1;
    // The row has to be looked up because the grid is sorted by the result: in race 1 B's 62
    // minutes at yardstick 105 correct to about 59, ahead of A's 61.
    for (int r = 2; r < g.RowCount(); ++r)
        if (g.Cells(2, r).trimmed() == "A")
            zeileA = r;
    ASSERT_GT(zeileA, 0);
    EXPECT_EQ(g.Cells(6, zeileA), "  100");
    EXPECT_EQ(g.Cells(8, zeileA), "01:01:00");
    // Yardstick 100 leaves the time unchanged.
    EXPECT_EQ(g.Cells(9, zeileA), "01:01:00");
    // The total starts after the races, at column 7 + 3 x 4 = 19.
    EXPECT_EQ(g.Cells(19, 0), "<=== Ge");

    MainForm->resize(1280, 700);
    BildSpeichern(MainForm, "wertung");
}

} // namespace

namespace {

// The text of the result grid's cell a user sees at the point p of the grid (its fixed rows and
// columns lie over its edges).
QString AmPunkt(StringGrid &g, QPoint p)
{
    QTableView *v = nullptr;
    // childAt gives the innermost widget, usually a viewport, so the loop climbs to the table view
    // around it. This finds whichever view lies on top at the point, not the cell that the grid's
    // own model would name there.
    for (QWidget *w = g.childAt(p); w && !v; w = w->parentWidget())
        v = qobject_cast<QTableView *>(w);
    // indexAt expects viewport coordinates, hence the mapping from the grid. The marker text keeps
    // a point outside any table apart from an empty cell.
    return v ? v->indexAt(v->viewport()->mapFrom(&g, p)).data().toString() : QStringLiteral("<nichts>");
}

} // namespace

// 30 boats scored: scrolled to its last row, the grid still shows its two heading rows at the top
// and the boats' columns at the left.
TEST_F(WertSeite, TheHeadingsStayInViewWhenTheGridScrollsToItsEnd)
{
    KlasseAnlegen(4, {{"KlName", "Laser"}});
    QStringList boote;
    for (int i = 1; i <= 30; ++i) {
        // Two digits with a leading zero, so that the order of the names as text is also the order
        // of the numbers.
        boote << QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
        Boot(boote.last(), 4);
    }
    Rennen(boote, 8);
    ASSERT_TRUE(HauptfensterZeigen());
    MainForm->resize(1024, 700);
    Waehlen("4");
    for (int w = 1; w <= 8; ++w)
        Box(w)->click();
    Start();
    ASSERT_FALSE(WertungAbgebrochen);
    StringGrid &g = *FormA->StrGridE;
    ASSERT_EQ(g.RowCount(), 32);
    QApplication::processEvents();
    const QString kopf0 = g.Cells(4, 0), kopf1 = g.Cells(4, 1);
    // Offset of the viewport within the grid. Positions of rows and columns count from the
    // viewport, while AmPunkt takes points of the grid.
    const QPoint o = g.viewport()->geometry().topLeft();
    const int x = g.columnViewportPosition(4) + g.columnWidth(4) / 2;
    const QPoint zeile0 = o + QPoint(x, g.rowHeight(0) / 2);
    const QPoint zeile1 = o + QPoint(x, g.rowHeight(0) + g.rowHeight(1) / 2);
    // Checked before scrolling as well, so that a failure further down comes from the scrolling
    // and not from a wrongly computed point.
    ASSERT_EQ(AmPunkt(g, zeile0), kopf0);
    ASSERT_EQ(AmPunkt(g, zeile1), kopf1);

    // Scrolled to the end as a user does: a click into the grid, Ctrl+End.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(5, 4)).center());
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    // If all rows fitted into the window, nothing would scroll and the checks below would prove
    // nothing.
    ASSERT_GT(g.verticalScrollBar()->value(), 0) << "the grid scrolled";
    EXPECT_EQ(AmPunkt(g, zeile0), kopf0) << "the first heading row stays";
    EXPECT_EQ(AmPunkt(g, zeile1), kopf1) << "the second heading row stays";
    // The last boat's row is in view below them, its fixed columns beside its other cells.
    const int letzte = g.RowCount() - 1;
    // visualRect answers in viewport coordinates, so the offset is added again when the point is
    // used.
    const QRect rechteck = g.visualRect(g.model()->index(letzte, 4));
    EXPECT_EQ(AmPunkt(g, o + rechteck.center()), g.Cells(4, letzte));
    // links is the left edge of fixed column c. The width is added before c moves on, so it is the
    // width of the column just checked. The 3 pixels put the point inside the column and off its
    // border.
    for (int c = 0, links = 0; c < g.FixedCols(); links += g.columnWidth(c), ++c)
        EXPECT_EQ(AmPunkt(g, o + QPoint(links + 3, rechteck.center().y())), g.Cells(c, letzte)) << "fixed column " << c;

    QApplication::processEvents();
    EXPECT_EQ(Darstellungsfehler(FormA->TSheetWertung), QStringList{});
    BildSpeichern(MainForm, "wertung_gescrollt");
}
