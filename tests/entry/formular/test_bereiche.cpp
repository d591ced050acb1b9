// Locking and unlocking the work form's areas.
#include "app/Hauptfenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "support/ProgramFixture.h"

#include <QApplication>

using namespace tmk;

namespace {

// Calls BereichFreigeben and BereichSperren with an area code and checks what the work form and
// main window then show as enabled, hidden, checked or filled in. The two functions take only the
// code, so a test first puts the mode flags, class data and list kind into globals, then makes the
// call, then reads the controls. Most tests also call the opposite function or set a distinctive
// value beforehand, so that the expected state has to come from the call under test. Globals and
// form values carry over from one call to the next, which makes the order of the steps inside a
// test significant.
class Areas : public tmtest::ProgramTest {
protected:
    // The enabled and visible state of every widget and action of the two windows.
    static QMap<QString, QPair<bool, bool>> Zustand()
    {
        // Keyed by object name, so unnamed widgets are skipped and widgets sharing a name leave
        // only the last one's state. isVisibleTo tells whether a widget would show if MainForm
        // were shown, so the snapshot also works with the window off screen.
        QMap<QString, QPair<bool, bool>> z;
        for (QWidget *w : MainForm->findChildren<QWidget *>())
            if (!w->objectName().isEmpty())
                z[w->objectName()] = {w->isEnabled(), w->isVisibleTo(MainForm)};
        for (QAction *a : MainForm->ActionListFile())
            z[a->objectName()] = {a->isEnabled(), a->isVisible()};
        return z;
    }
};

} // namespace

TEST_F(Areas, EachAreaLocksAndUnlocksItsControls)
{
    TFormA &f = *FormA;
    struct Case {
        int code;
        std::vector<QWidget *> controls;
    } cases[] = {
        {3, {f.Ed2KlNr, f.La2KlNr}},
        {8, {f.EdEKlNr, f.LaEKlNr}},
        {9, {f.EdEKlName, f.LaEKlName, f.EdEWfNr, f.LaEWfNr}},
        {13, {f.EdWeKlNr, f.LaWeKlNr}},
        {18, {f.EdWfKlName, f.LaWfKlName}},
        {32, {f.EdDrKlNr, f.EdDrKlName, f.LaDrKlNr, f.LaDrKlName}},
        {33, {f.BtnAnfang, f.BtnGrNeu, f.BtnFinal, f.cxGridSeGr}},
    };
    // Unlocking comes first so that the lock check sees a real change from enabled to disabled.
    // isEnabled is also false when a parent is disabled, so the first check needs the surrounding
    // containers enabled too.
    for (const Case &c : cases) {
        BereichFreigeben(c.code);
        for (QWidget *w : c.controls)
            EXPECT_TRUE(w->isEnabled()) << c.code << " " << w->objectName().toStdString();
        BereichSperren(c.code);
        for (QWidget *w : c.controls)
            EXPECT_FALSE(w->isEnabled()) << c.code << " " << w->objectName().toStdString();
    }
}

TEST_F(Areas, PanelsAreWalkedByTheTagsOfTheirDirectChildren)
{
    TFormA &f = *FormA;
    BereichFreigeben(5);
    QWidget *stmName = f.SeglerFelder["EdStmName"];
    QWidget *pkl = f.EdPKl;
    QWidget *sk3 = f.SeglerFelder["EdSK3"];
    EXPECT_TRUE(stmName->isEnabled());
    BereichSperren(5);
    EXPECT_FALSE(stmName->isEnabled()) << "tag 1";
    EXPECT_FALSE(sk3->isEnabled()) << "tag 13";
    EXPECT_FALSE(f.cxGridSe->isEnabled());
    // The edit sits among the locked fields but keeps its state, because the walk acts on a
    // child's tag and 0 matches no area.
    EXPECT_TRUE(pkl->isEnabled()) << "the primary class carries tag 0 and is left alone";
    for (QAction *a : {MainForm->ActSegSearch, MainForm->ActSegQuittung})
        EXPECT_FALSE(a->isEnabled());
    BereichFreigeben(5);
    EXPECT_TRUE(stmName->isEnabled());
    // Area 5 is not symmetrical: locking switches the search action off, but unlocking does not
    // bring it back, while the edit action does come on.
    EXPECT_FALSE(MainForm->ActSegSearch->isEnabled()) << "search stays off after unlocking";
    EXPECT_TRUE(MainForm->ActSegEdit->isEnabled());
}

TEST_F(Areas, LockingDoesNothingWhileASaveRunsButUnlockingWorks)
{
    TFormA &f = *FormA;
    BereichFreigeben(13);
    // Each flag is raised alone, so either one must be enough to make the lock return without
    // effect. The third lock, with both flags down, shows that the field could be locked all
    // along.
    SpeichernLaeuft = true;
    BereichSperren(13);
    EXPECT_TRUE(f.EdWeKlNr->isEnabled());
    SpeichernLaeuft = false;
    ErgAuswahlVerdeckt = true;
    BereichSperren(13);
    EXPECT_TRUE(f.EdWeKlNr->isEnabled());
    ErgAuswahlVerdeckt = false;
    BereichSperren(13);
    EXPECT_FALSE(f.EdWeKlNr->isEnabled());
    SpeichernLaeuft = true;
    BereichFreigeben(13);
    EXPECT_TRUE(f.EdWeKlNr->isEnabled());
    // The flag is a global and would hold back later locks if it stayed set. EXPECT failures do
    // not end the test, so this line is still reached after one.
    SpeichernLaeuft = false;
}

TEST_F(Areas, CodesWithoutAnAreaChangeNothing)
{
    auto vorher = Zustand();
    for (int code : {0, 6, 7, 21, 22, 25, 29, 35, 99, -1}) {
        BereichSperren(code);
        BereichFreigeben(code);
    }
    // One comparison covers all ten codes. It sees enabled and visible states only, not texts or
    // values.
    EXPECT_TRUE(vorher == Zustand());
}

TEST_F(Areas, Lock12ResetsTheScoringPage)
{
    TFormA &f = *FormA;
    // One digit per race, 15 in all, with race 1 first. This and the next three values differ from
    // the reset state, so the checks below cannot pass unless the lock writes them.
    GewerteteWf = "111110000000000";
    f.EdWeKlName->setText("Opti");
    f.MemoKlHinweis->setPlainText("Hinweis");
    f.SpinEdWeStreich->SetValue(2);
    BereichSperren(12);
    EXPECT_EQ(GewerteteWf, QString(15, '0'));
    EXPECT_EQ(f.EdWeKlName->text(), "");
    EXPECT_EQ(f.MemoKlHinweis->toPlainText(), "");
    EXPECT_EQ(f.SpinEdWeStreich->Value(), 0);
    EXPECT_FALSE(f.SpinEdWeStreich->isEnabled());
    EXPECT_TRUE(f.EdWeKlNr->isEnabled()) << "the class edit carries tag 1";
    EXPECT_FALSE(f.ChBWeWf[3]->isEnabled());
    EXPECT_FALSE(f.ChBWeWf[3]->isChecked());
    EXPECT_TRUE(f.GrBoxWe3->isHidden());
    EXPECT_FALSE(f.WeStart->isEnabled());
    EXPECT_FALSE(f.StrGridE->isEnabled());
}

TEST_F(Areas, Unlock14EnablesTheRacesWithResults)
{
    TFormA &f = *FormA;
    // Locking 12 clears the page first, so the boxes found enabled and checked below were set by
    // area 14.
    BereichSperren(12);
    AktKlNr = 2;
    Klasse[2].Belegt = true;
    Klasse[2].Anz_Strei = 1;
    // The two limits differ on purpose: check boxes follow AnzErgWf and labels follow MaxErgWfx,
    // so race 4 has an enabled label beside a disabled box.
    AnzErgWf = 3;
    MaxErgWfx = 4;
    // Races 1 to 6 are marked as scored but only 3 have results, so the unlock must turn the
    // digits of races 4 to 6 back to 0.
    GewerteteWf = "111111000000000";
    BereichFreigeben(14);
    for (int w = 1; w <= 15; ++w) {
        EXPECT_EQ(f.ChBWeWf[size_t(w)]->isEnabled(), w <= 3) << w;
        EXPECT_EQ(f.LaWeWfNr[size_t(w)]->isEnabled(), w <= 4) << w;
        EXPECT_TRUE(f.ChBWeWfF[size_t(w)]->isHidden()) << "no fixing row for an ordinary class";
        EXPECT_EQ(f.ChBWeWf[size_t(w)]->isChecked(), w <= 3) << w;
    }
    EXPECT_EQ(GewerteteWf, "111000000000000") << "races beyond the results are not scored";
    EXPECT_TRUE(f.SpinEdWeStreich->isEnabled());
    EXPECT_EQ(f.SpinEdWeStreich->Value(), 1);
    EXPECT_TRUE(f.LaWeWfFix->isHidden());
    // A group-scoring class shows the fixing row.
    Klasse[2].GR_Wert = true;
    // Digit 2 means scored and fixed, 1 scored only. Race 2 therefore gets its fixing box checked
    // and race 1 does not.
    GewerteteWf = "122000000000000";
    BereichFreigeben(14);
    EXPECT_FALSE(f.ChBWeWfF[2]->isHidden());
    EXPECT_TRUE(f.ChBWeWfF[2]->isChecked()) << "a fixed race";
    EXPECT_FALSE(f.ChBWeWfF[1]->isChecked());
    EXPECT_FALSE(f.LaWeWfFix->isHidden());
}

TEST_F(Areas, Unlock31FollowsTheListKind)
{
    TFormA &f = *FormA;
    // The list kind has to be set before the unlock, which reads it to choose the buttons. With
    // 248 only the file button of the three comes on; 240 reverses that and adds the team
    // discards.
    Listenart = 248;
    BereichSperren(31);
    BereichFreigeben(31);
    EXPECT_FALSE(f.BtnDrPrev->isEnabled());
    EXPECT_FALSE(f.BtnDrDruck->isEnabled());
    EXPECT_TRUE(f.BtnDrDatei->isEnabled());
    EXPECT_FALSE(f.SpinEdTeamStreich->isEnabled());
    Listenart = 240;
    BereichSperren(31);
    BereichFreigeben(31);
    EXPECT_TRUE(f.SpinEdTeamStreich->isEnabled());
    EXPECT_TRUE(f.LaTeamStreich->isEnabled());
    EXPECT_FALSE(f.CbDrWind->isEnabled());
    EXPECT_FALSE(f.BtnDrDatei->isEnabled());
    EXPECT_FALSE(f.BtnDrHTML->isEnabled());
    EXPECT_TRUE(f.BtnDrPrev->isEnabled());
    // Locking resets the options.
    f.SpinEdDrKop->SetValue(5);
    f.CbDrSeg->setCurrentIndex(2);
    BereichSperren(31);
    // The reset value here is 1, not 0, unlike the combo box, which goes back to its first entry.
    EXPECT_EQ(f.SpinEdDrKop->Value(), 1);
    EXPECT_EQ(f.CbDrSeg->currentIndex(), 0);
    EXPECT_FALSE(f.BtnDrPrev->isEnabled());
}

TEST_F(Areas, Lock32ClearsEveryClassesListMark)
{
    // All 15 classes are marked although the edit names only class 3, so the lock must clear the
    // whole array and not just the class entered.
    for (int k = 1; k <= 15; ++k)
        Klasse[size_t(k)].DruckWahl = true;
    FormA->EdDrKlNr->setText("3");
    BereichSperren(32);
    for (int k = 1; k <= 15; ++k)
        EXPECT_FALSE(Klasse[size_t(k)].DruckWahl) << k;
    EXPECT_EQ(FormA->EdDrKlNr->text(), "");
}

TEST_F(Areas, Area34FollowsTheFinalSeriesCheckBox)
{
    TFormA &f = *FormA;
    f.SpinEdFlottGrup->SetValue(2);
    // The check box is set before each call because the area's fields depend on it. It stays
    // enabled after the lock, so the series can be switched on again.
    f.CbFinalParam->setChecked(true);
    BereichFreigeben(34);
    EXPECT_TRUE(f.SpinEdFinalWF->isEnabled());
    EXPECT_TRUE(f.BtnFinalAbbr->isEnabled());
    EXPECT_FALSE(f.BtnFinalUebernehmen->isEnabled());
    EXPECT_TRUE(f.SpinEdFlott2PKl->isEnabled()) << "two fleet groups";
    EXPECT_FALSE(f.SpinEdFlott3PKl->isEnabled());
    f.CbFinalParam->setChecked(false);
    BereichSperren(34);
    EXPECT_FALSE(f.SpinEdFinalWF->isEnabled());
    EXPECT_TRUE(f.CbFinalParam->isEnabled());
    EXPECT_FALSE(f.BtnFinalAbbr->isEnabled());
}

TEST_F(Areas, TheFleetGroupsInUseEnableTheirFields)
{
    TFormA &f = *FormA;
    auto label = [&f](SpinEdit *s) {
        // Derives the label's name from the edit's by dropping the six letters of "SpinEd":
        // SpinEdFlott2PKl leads to LaFlott2PKl.
        return f.GrBoxFinale->findChild<QLabel *>("La" + s->objectName().mid(6));
    };
    struct Case {
        int gruppen;
        bool flott2, flott3, sekundaer;
    } cases[] = {{3, true, true, true}, {1, false, false, false}, {2, true, false, true}};
    // The order 3, 1, 2 makes the fields go off and the second fleet come back on, so both
    // directions are covered. The secondary class field needs at least two groups.
    for (const Case &c : cases) {
        f.SpinEdFlottGrup->SetValue(c.gruppen);
        // Called directly, so the result does not depend on SetValue raising a change signal.
        f.SpinEdFlottGrupChange();
        for (auto [s, on] : {std::pair{f.SpinEdFlott2PKl, c.flott2}, std::pair{f.SpinEdFlott3PKl, c.flott3},
                             std::pair{f.SpinEdFlottenSKl, c.sekundaer}}) {
            EXPECT_EQ(s->isEnabled(), on) << c.gruppen << " " << s->objectName().toStdString();
            // A fatal assertion, because the next line dereferences the label.
            ASSERT_NE(label(s), nullptr) << s->objectName().toStdString();
            EXPECT_EQ(label(s)->isEnabled(), on) << c.gruppen << " label of " << s->objectName().toStdString();
        }
        EXPECT_TRUE(f.SpinEdFlott1PKl->isEnabled()) << "fleet 1 is never switched off";
    }
}

TEST_F(Areas, Area20ShowsTheCountsAndArea30TheCheckedListGroup)
{
    TFormA &f = *FormA;
    std::vector<QWidget *> zaehler = {f.EdWfGemeld, f.LaWfGemeld, f.EdWfGestart, f.LaWfGestart};
    BereichFreigeben(20);
    // Area 20 works by showing and hiding. isHidden reads the widget's own flag, whereas isVisible
    // would also be false whenever the window is not on screen.
    for (QWidget *w : zaehler)
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    BereichSperren(20);
    for (QWidget *w : zaehler)
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    // The checked group decides which list buttons area 30 touches, so it has to be chosen before
    // the lock.
    f.RBtnRep2->setChecked(true);
    QWidget *liste1 = f.ListenKnoepfe["RBtnRep1_1"], *liste2 = f.ListenKnoepfe["RBtnRep2_1"];
    BereichSperren(30);
    EXPECT_FALSE(f.RBtnRep3->isEnabled()) << "the group buttons carry tags 1 to 4";
    EXPECT_FALSE(liste2->isEnabled()) << "the checked group's lists";
    EXPECT_TRUE(liste1->isEnabled()) << "a group not checked is left alone";
    BereichFreigeben(30);
    EXPECT_TRUE(f.RBtnRep3->isEnabled());
    EXPECT_TRUE(liste2->isEnabled());
}

TEST_F(Areas, OpeningAGroupUnlocksTheHeaderAndTheClasses)
{
    TFormA &f = *FormA;
    EXPECT_FALSE(f.EdRegName->isEnabled()) << "locked at start";
    EXPECT_FALSE(f.cxGridKl->isEnabled());
    DateigruppeNeu();
    EXPECT_TRUE(f.EdRegName->isEnabled());
    EXPECT_TRUE(f.cxGridKl->isEnabled());
    EXPECT_TRUE(f.EdKlNr->isEnabled());
    // This edit and EdWeKlNr belong to areas 3 and 13, so opening a group reaches beyond the
    // header and the class table.
    EXPECT_TRUE(f.Ed2KlNr->isEnabled());
    EXPECT_TRUE(f.EdWeKlNr->isEnabled());
}

TEST_F(Areas, Unlock11FollowsTheEntryOrder)
{
    TFormA &f = *FormA;
    for (bool zieleinlauf : {false, true}) {
        ZieleinlaufModus = zieleinlauf;
        // Clears what the previous pass enabled; otherwise BtnDNA, switched on in the first pass,
        // could still be on in the second.
        BereichSperren(10);
        BereichFreigeben(11);
        EXPECT_TRUE(MainForm->ActErgListe->isEnabled());
        EXPECT_EQ(MainForm->ActErgLeDelete->isEnabled(), zieleinlauf);
        EXPECT_EQ(f.BtnDNA->isEnabled(), !zieleinlauf);
        EXPECT_TRUE(f.EdESNr->isEnabled()) << "tag 3";
        EXPECT_EQ(f.EdERang->isEnabled(), !zieleinlauf) << "tag 4";
        EXPECT_EQ(f.EdEWiedGut->isEnabled(), !zieleinlauf) << "tag 5";
    }
    ZieleinlaufModus = false;
}

TEST_F(Areas, Unlock16SetsTheDetailBoxesByTheClass)
{
    TFormA &f = *FormA;
    struct Case {
        const char *wertArt, *ergArt;
        bool kaenguruh;
        const char *caption;
        bool boot, berZt, gesZt;
    } cases[] = {{"K", "R", false, "Boot/Yardstick", false, false, false},
                 {"Y", "Z", false, "Boot/Yardstick", true, true, true},
                 {"I", "U", false, "Boot/ORC", true, true, true},
                 {"K", "S", true, "Boot/Yardstick", true, false, true}};
    AktKlNr = 1;
    for (const Case &c : cases) {
        // Puts the boxes back before each row, so one enabled for an earlier class cannot satisfy
        // or spoil the next check.
        BereichSperren(12);
        Klasse[1].Wert_Art = c.wertArt;
        Klasse[1].Erg_Art = c.ergArt;
        Klasse[1].KaenguruhKlasse = c.kaenguruh;
        BereichFreigeben(16);
        EXPECT_EQ(f.ChBoxWeBoot->text(), c.caption) << c.wertArt;
        EXPECT_TRUE(f.ChBoxWeClub->isEnabled());
        EXPECT_EQ(f.ChBoxWeBoot->isEnabled(), c.boot) << c.wertArt;
        EXPECT_EQ(f.ChBoxWeBerZt->isEnabled(), c.berZt) << c.wertArt;
        EXPECT_EQ(f.ChBoxWeGesZt->isEnabled(), c.gesZt) << c.ergArt;
    }
}
