// The options dialog on screen: its pages and tabs, the enabled states that follow the check
// boxes, the handlers that reach into the work form, OK and Cancel.
#include "test_optionen_hilfe.h"

#include "platform/ui/Tags.h"

#include <QPixmap>

using namespace tmk;

namespace {

// Fixture for the tests below: each one starts from a fresh regatta whose header dataset is
// active, since the tests set, click and read that dataset's fields through Setzen, Klick, Bool
// and Feld.
class OptionDialog : public tmtest::OptionenTest {
protected:
    void SetUp() override
    {
        OptionenTest::SetUp();
        DateigruppeNeu();
        // A failed ASSERT in SetUp keeps the test body from running, so a missing header shows up
        // here and not as a string of wrong fields later.
        ASSERT_TRUE(R().Active());
    }
};

} // namespace

// Guards what other code finds by position or by name: the page order, the captions and the object
// names of the controls.
TEST_F(OptionDialog, HasItsPagesInTabOrderWithTheirCaptionsAndButtons)
{
    EXPECT_EQ(O().windowTitle(), "Optionen...");
    PageControl *pc = O().PageControl1;
    // An ASSERT, because the loop below indexes the pages 0 to 3.
    ASSERT_EQ(pc->PageCount(), 4);
    // Page position and name number differ in the middle: Zeigen(1) opens TabSheet3 and Zeigen(2)
    // opens TabSheet2. The page numbers in the tests of this file are positions.
    const QStringList namen = {"TabSheet1", "TabSheet3", "TabSheet2", "TabSheet4"};
    const QStringList titel = {"Veranstaltender Club", "Daten-Konfiguration", "Listen-Druck/Text-Datei", "HTML-Datei"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pc->Pages(i)->objectName(), namen[i]);
        EXPECT_EQ(pc->tabText(i), titel[i]);
    }
    EXPECT_EQ(O().BtnOptionOK->text(), "&OK");
    EXPECT_EQ(O().BtnOptionAbbr->text(), "&Abbrechen");
    // Every control the other parts read is found under its name.
    for (const char *name : {"CBLand", "CBYachtName", "CBYachtNameDr", "CBBugNr", "CBBugNrDr", "CBImmerYst",
                             "CBYstKorr", "CBDSV", "CBJGLang", "CBNachmeldeGeld", "CBCheckIn", "CBMeldeKarte",
                             "CBSegelAnweisung", "SpinSekWert", "CBSchiedsrichter", "RBtnWind1", "RBtnWind2",
                             "RBtnWind3", "RBtnBahn1", "RBtnBahn2", "EdOptStromFaktor", "CBMargins", "SpinTopMargin",
                             "SpinBottomMargin", "CBGrafik", "RBtnGrafik1", "RBtnGrafik2", "RBtnGrafik3",
                             "EdGrafikName", "EdFooterFile", "CBFooter", "ComboSprache", "RBtnDrOpt1", "RBtnDrOpt2",
                             "RBtnDrOpt3", "CBTextDatei", "RBtnHTMLErweit", "RBtnHTMLStand", "GBoxHTMLOpt",
                             "PaGrafik", "Image1", "EdEinstCl", "EdEinstClub", "EdEinstStrasse", "EdEinstOrt",
                             "EdEinstTel", "EdEinstRevier", "BtnGrafik", "BtnFooter"})
        EXPECT_NE(O().findChild<QWidget *>(name), nullptr) << name;
}

// Covers both directions of the binding: a field set from outside shows in its box, and a click on
// the box arrives in the field once OK has posted the record.
TEST_F(OptionDialog, CheckBoxesShowAndEditTheirHeaderFields)
{
    struct Fall {
        DbCheckBox *box;
        const char *field;
    };
    // Each row pairs a box with the header field it edits. The names often differ, as with
    // CBTextDatei and NamenNeben, so a wrong binding can't be seen from the box alone.
    const Fall faelle[] = {{O().CBLand, "Land"},           {O().CBYachtName, "YachtNa_SNr"},
                           {O().CBYstKorr, "IndYstK"},     {O().CBDSV, "DSV"},
                           {O().CBJGLang, "JGLang"},       {O().CBNachmeldeGeld, "NmGeld"},
                           {O().CBCheckIn, "CheckIn"},     {O().CBSchiedsrichter, "Schiedsrichter"},
                           {O().CBMargins, "MarginsErweit"}, {O().CBGrafik, "Grafik"},
                           {O().CBTextDatei, "NamenNeben"}, {O().ChBoxOptRevier, "HTM_Revier"}};
    // The header shows in the boxes ...
    Setzen("Land", true);
    EXPECT_TRUE(O().CBLand->isChecked());
    // Land goes back to false because the loop clicks CBLand once more and the end of the test
    // expects true; a click on a checked box would turn it off.
    Setzen("Land", false);
    Zeigen(1);
    // The last row, ChBoxOptRevier, lies among the lines of the HTML head, which are disabled with
    // the standard head. A disabled box ignores the click, so the extended head has to be on
    // first.
    O().RBtnHTMLErweit->setChecked(true);
    for (const Fall &f : faelle) {
        QWidget *seite = f.box->parentWidget();
        // Climbs from the box to the page that holds it, past group boxes and panels. indexOf is
        // negative for a widget that is not itself a page, so the loop ends at the page.
        while (seite && O().PageControl1->indexOf(seite) < 0)
            seite = seite->parentWidget();
        // The page must be in front before the click, as a box on a hidden page can't be clicked
        // by a user.
        O().PageControl1->SetActivePage(seite);
        Klick(f.box);
    }
    Ok();
    // ... and a click reaches the field with the post of OK.
    for (const Fall &f : faelle)
        EXPECT_TRUE(Bool(f.field)) << f.field;
    // Browse after OK means the edits were posted and no edit is left open on the header.
    EXPECT_EQ(R().State(), DataSetState::Browse);
}

// The highlight has to follow the active page however it changes: through the number given to
// Zeigen, through a click on a tab, and through the remembered page.
TEST_F(OptionDialog, TheChosenPageTabIsHighlightedAndMovesWithTheUsersTabClick)
{
    Zeigen(2);
    EXPECT_EQ(O().PageControl1->ActivePage(), O().TabSheet2);
    for (QWidget *p : {O().TabSheet1, O().TabSheet3, O().TabSheet4})
        EXPECT_FALSE(O().TabHervorgehoben(p)) << p->objectName().toStdString();
    EXPECT_TRUE(O().TabHervorgehoben(O().TabSheet2));

    // Entering the HTML page sets the enabled state of its lines from the head's radio buttons.
    O().RBtnHTMLErweit->setChecked(true);
    // Disabled by hand, so that the enabled state found after the tab click can come only from
    // entering the page.
    O().ChBoxOptClub->setEnabled(false);
    TabKlick(O().TabSheet4);
    EXPECT_EQ(O().PageControl1->ActivePage(), O().TabSheet4);
    EXPECT_TRUE(O().TabHervorgehoben(O().TabSheet4));
    EXPECT_FALSE(O().TabHervorgehoben(O().TabSheet2));
    EXPECT_TRUE(O().ChBoxOptClub->isEnabled());

    // -1 keeps the page it last had.
    Ok();
    // The tab click left TabSheet4 in front, so the remembered position is 3.
    Zeigen(-1);
    EXPECT_EQ(O().AktiveSeite(), 3);
    EXPECT_TRUE(O().TabHervorgehoben(O().TabSheet4));
}

TEST_F(OptionDialog, EnterMovesToTheNextControl)
{
    Zeigen(0);
    // Keyboard focus is given only to widgets of the active window. Without the activation
    // focusWidget() would not report the edit that Enter moved to.
    O().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&O()));
    O().EdEinstCl->setFocus();
    QTest::keyClick(O().EdEinstCl, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), O().EdEinstClub);
    EXPECT_TRUE(O().isVisible()) << "Enter closes nothing";
}

// The two options shut each other out: while one box is checked the other is disabled, and
// unchecking it frees the other. Unchecking also clears the dependent list option, in its box and
// in its field.
TEST_F(OptionDialog, YachtNameAndBowNumberExcludeEachOtherAndTheirListOptionsFollow)
{
    // Both fields are set before the dialog is shown, so the first checks cover the enabled states
    // it opens with, before any click.
    Setzen("YachtNa_SNr", true);
    Setzen("YNameListe", true);
    Zeigen(1);
    EXPECT_TRUE(O().CBYachtNameDr->isEnabled());
    EXPECT_FALSE(O().CBBugNr->isEnabled());

    Klick(O().CBYachtName);
    // Read before OK, so the field was cleared by the click itself.
    EXPECT_FALSE(Bool("YNameListe")) << "unchecking clears the list option at once";
    EXPECT_FALSE(O().CBYachtNameDr->isChecked());
    EXPECT_FALSE(O().CBYachtNameDr->isEnabled());
    EXPECT_TRUE(O().CBBugNr->isEnabled());

    Klick(O().CBBugNr);
    EXPECT_TRUE(O().CBBugNrDr->isEnabled());
    EXPECT_FALSE(O().CBYachtName->isEnabled());
    // The list option is switched on first, so that unchecking CBBugNr in the next line has
    // something to clear.
    Klick(O().CBBugNrDr);
    Klick(O().CBBugNr);
    EXPECT_FALSE(Bool("BugNr_Liste"));
    EXPECT_FALSE(O().CBBugNrDr->isChecked());
    EXPECT_FALSE(O().CBBugNrDr->isEnabled());
    EXPECT_TRUE(O().CBYachtName->isEnabled());
    Ok();
    EXPECT_FALSE(Bool("YachtNa_SNr"));
    EXPECT_FALSE(Bool("BugNr_SNr"));
}

// The check-in box controls its two marks on the same page and a choice on the work form. Taking
// check-in away must not leave the print choice at "Nur mit Check-In", so it falls back to "Alle".
TEST_F(OptionDialog, CheckInEnablesItsMarksAndItsRemovalResetsThePrintChoice)
{
    Zeigen(1);
    EXPECT_FALSE(O().CBMeldeKarte->isEnabled());
    EXPECT_FALSE(O().CBSegelAnweisung->isEnabled());
    Klick(O().CBCheckIn);
    EXPECT_TRUE(O().CBMeldeKarte->isEnabled());
    EXPECT_TRUE(O().CBSegelAnweisung->isEnabled());
    // Index 1 is "Nur mit Check-In", as the check after the next click shows. It is set by hand to
    // give the handler a choice it could wrongly reset.
    FormA->CbDrSeg->setCurrentIndex(1);
    // The federation-number box runs the same handler: with check-in on it keeps the choice.
    Klick(O().CBDSV);
    EXPECT_EQ(FormA->CbDrSeg->currentText(), "Nur mit Check-In");
    Klick(O().CBCheckIn);
    EXPECT_FALSE(O().CBMeldeKarte->isEnabled());
    EXPECT_EQ(FormA->CbDrSeg->currentText(), "Alle");
}

// Switching the correction off disables the reason option and, as a disabled button must not stay
// chosen, moves the choice to RbDrBoot. Switching it on again enables the option but leaves the
// choice where it is.
TEST_F(OptionDialog, YardstickCorrectionSwitchesThePrintPagesReasonOption)
{
    // Enabled and chosen by hand, so that both effects of switching off can be seen: the lost
    // enabled state and the moved choice.
    FormA->RbDrYstK->setEnabled(true);
    FormA->RbDrYstK->setChecked(true);
    Zeigen(1);
    Klick(O().CBYstKorr); // on
    EXPECT_TRUE(SelbstFrei(FormA->RbDrYstK));
    EXPECT_TRUE(FormA->RbDrYstK->isChecked());
    Klick(O().CBYstKorr); // off
    EXPECT_FALSE(SelbstFrei(FormA->RbDrYstK));
    EXPECT_TRUE(FormA->RbDrBoot->isChecked());
    Klick(O().CBYstKorr);
    EXPECT_TRUE(SelbstFrei(FormA->RbDrYstK));
    EXPECT_TRUE(FormA->RbDrBoot->isChecked()) << "the choice is not taken back";
}

// These boxes act at the click, before OK: the chairman's edit and label appear on the work form,
// and the global LandAnzeigen changes. Cancel therefore has to undo them, which
// CancelReturnsToTheIniButKeepsTheLanguage checks for LandAnzeigen.
TEST_F(OptionDialog, JuryChairmanAndNationCodeFollowTheirBoxes)
{
    Zeigen(1);
    // isHidden asks for the widget's own state. isVisible would also be false when the form around
    // it is not on screen.
    EXPECT_TRUE(FormA->EdSchRichter->isHidden());
    Klick(O().CBSchiedsrichter);
    EXPECT_FALSE(FormA->EdSchRichter->isHidden());
    EXPECT_FALSE(FormA->LaSchRichter->isHidden());
    Klick(O().CBLand);
    EXPECT_TRUE(LandAnzeigen);
    Klick(O().CBLand);
    EXPECT_FALSE(LandAnzeigen);
}

TEST_F(OptionDialog, MarginEditsFollowTheirBoxAndTakeFractions)
{
    Zeigen(2);
    // The casts give the braced list a single element type; spin edits and labels are different
    // classes, and the type could not be deduced otherwise.
    for (QWidget *w : {static_cast<QWidget *>(O().SpinTopMargin), static_cast<QWidget *>(O().LaTopMargin),
                       static_cast<QWidget *>(O().SpinBottomMargin), static_cast<QWidget *>(O().LaBottomMargin)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    Klick(O().CBMargins);
    EXPECT_TRUE(O().SpinTopMargin->isEnabled());
    EXPECT_TRUE(O().LaBottomMargin->isEnabled());
    // Selecting the old text first makes the typed digits replace it instead of being added to it.
    O().SpinTopMargin->selectAll();
    // The comma is the decimal mark here: "12,5" is stored as 12.5.
    QTest::keyClicks(O().SpinTopMargin, "12,5");
    O().SpinBottomMargin->selectAll();
    // 75 lies above the upper limit, so 60 must arrive in the field.
    QTest::keyClicks(O().SpinBottomMargin, "75");
    Ok();
    EXPECT_TRUE(Bool("MarginsErweit"));
    EXPECT_DOUBLE_EQ(R().FieldByName("TopMargin").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(R().FieldByName("BottomMargin").AsFloat(), 60.0) << "limited to 60 mm";
}

// The panel moves as well as changing its size, so that the shapes share a centre. Across, 226 +
// 74/2 and 218 + 90/2 both give 263; down, 175 + 74/2 and 167 + 90/2 give 212, and 186 + 55/2
// gives 213.5.
TEST_F(OptionDialog, TheLogoShapeGivesThePreviewPanelItsPlaceAndSize)
{
    Zeigen(2);
    Klick(O().CBGrafik);
    struct Fall {
        QRadioButton *knopf;
        QRect lage;
        const char *code;
    };
    // Here code serves as the text shown on failure; the stored value is checked once, after the
    // loop.
    const Fall faelle[] = {{O().RBtnGrafik1, QRect(226, 175, 74, 74), "1"},
                           {O().RBtnGrafik3, QRect(226, 167, 74, 90), "3"},
                           {O().RBtnGrafik2, QRect(218, 186, 90, 55), "2"}};
    for (const Fall &f : faelle) {
        Klick(f.knopf);
        EXPECT_EQ(O().PaGrafik->geometry(), f.lage) << f.code;
    }
    // The loop ended on shape 2, so the stored "3" shows that OK takes the last choice made.
    Klick(O().RBtnGrafik3);
    Ok();
    EXPECT_EQ(Feld("GrafikForm"), "3");
}

// OK stores the unit codes in the header and the ini and rewrites the unit texts of the lists.
// Both languages are rewritten whichever is chosen: the second case picks English and still
// expects the German texts.
TEST_F(OptionDialog, OkStoresTheUnitsAndSetsTheListTextsInBothLanguages)
{
    struct Fall {
        // Pointers to members let the table name the buttons without a dialog object; O().*f.wind
        // then picks the button from the open dialog.
        QRadioButton *TOption::*wind;
        QRadioButton *TOption::*bahn;
        int sprache;
        const char *windCode, *bahnCode, *windDe, *windEn, *bahnDe, *bahnEn;
    } faelle[] = {
        {&TOption::RBtnWind3, &TOption::RBtnBahn2, 0, "3", "2", "Windstärke (Kn)", "Wind force (Kn)", "Bahnlänge (sm)",
         "Course length (nm)"},
        {&TOption::RBtnWind2, &TOption::RBtnBahn1, 1, "2", "1", "Windstärke (Bft)", "Wind force (Bft)",
         "Bahnlänge (km)", "Course length (km)"},
        {&TOption::RBtnWind1, &TOption::RBtnBahn1, 0, "1", "1", "Windstärke (m/s)", "Wind force (m/s)",
         "Bahnlänge (km)", "Course length (km)"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.windCode);
        // Reloaded in each round, so that no case passes on texts left by the one before. The
        // second and third case expect the same course texts.
        SprachtexteLaden();
        Zeigen(1);
        Klick(O().*f.wind);
        Klick(O().*f.bahn);
        O().PageControl1->SetActivePage(O().TabSheet2);
        O().ComboSprache->setFocus();
        // Home picks the first entry, Deutsch, and End the last, Englisch.
        QTest::keyClick(O().ComboSprache, f.sprache == 0 ? Qt::Key_Home : Qt::Key_End);
        Ok();
        EXPECT_FALSE(O().isVisible());
        EXPECT_EQ(Feld("Wind"), f.windCode);
        EXPECT_EQ(Feld("Bahn"), f.bahnCode);
        EXPECT_EQ(Feld("Sprache"), f.sprache == 0 ? "Deutsch" : "Englisch");
        // The first index is the language, 1 for German and 2 for English; the second is the text,
        // 45 for the wind and 46 for the course.
        EXPECT_EQ(Sprachtexte[1][45], f.windDe);
        EXPECT_EQ(Sprachtexte[2][45], f.windEn);
        EXPECT_EQ(Sprachtexte[1][46], f.bahnDe);
        EXPECT_EQ(Sprachtexte[2][46], f.bahnEn);
        // The ini holds the units for the next new regatta.
        EXPECT_EQ(IniWert("Daten", "Wind"), f.windCode);
        EXPECT_EQ(IniWert("Daten", "Bahn"), f.bahnCode);
    }
}

// The unit itself is still stored, but the list texts are left as loaded: m/s is chosen and the
// text still says Bft.
TEST_F(OptionDialog, WithoutALanguageItemTheListTextsStay)
{
    Setzen("Sprache", "Franz");
    SprachtexteLaden();
    Zeigen(1);
    // "Franz" matches no entry of the combo box, so nothing is selected. The test rests on this
    // state.
    ASSERT_EQ(O().ComboSprache->currentIndex(), -1);
    Klick(O().RBtnWind1);
    Ok();
    EXPECT_EQ(Feld("Wind"), "1");
    EXPECT_EQ(Sprachtexte[1][45], "Windstärke (Bft)");
    EXPECT_EQ(Sprachtexte[2][46], "Course length (nm)");
}

TEST_F(OptionDialog, OkTakesTheFontSizesOnlyWithTheExtendedHead)
{
    // Neither the nine ones used with the standard head nor the sizes typed below, so it can be
    // told whether OK wrote the field.
    Setzen("FontHTMKopf", "222222222");
    Zeigen(3);
    EXPECT_TRUE(O().RBtnHTMLStand->isChecked());
    // The nine lines and their sizes follow the head's kind; the column head does not.
    QWidget *kopf = O().GBoxHTMLOpt->findChild<QWidget *>("LaSchriftGroesse");
    int getaggt = 0;
    for (QWidget *w : ChildControls(O().GBoxHTMLOpt))
        if (Tag(w) > 0) {
            ++getaggt;
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        }
    // Nine lines with two tagged controls each make 18. The count also keeps the loop from passing
    // when it finds no tagged control at all.
    EXPECT_EQ(getaggt, 18);
    ASSERT_NE(kopf, nullptr);
    EXPECT_TRUE(kopf->isEnabled());

    auto tippen = [](SpinEdit *s, const char *text) {
        s->selectAll();
        QTest::keyClicks(s, text);
    };
    // Standard head: sizes typed are not taken, FontHTMKopf keeps its value.
    O().SpinEdOptKlasse->setEnabled(true);
    tippen(O().SpinEdOptKlasse, "3");
    Ok();
    EXPECT_EQ(Feld("FontHTMKopf"), "222222222");
    EXPECT_FALSE(Bool("HTM_KopfErweit"));
    // With the standard head the working sizes are nine ones, whatever the field holds.
    EXPECT_EQ(HTMLSchriftGroessen, "111111111");

    Zeigen(3);
    Klick(O().RBtnHTMLErweit);
    for (QWidget *w : ChildControls(O().GBoxHTMLOpt)) {
        if (Tag(w) > 0) {
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        }
    }
    tippen(O().SpinEdOptKlasse, "3");
    tippen(O().SpinEdOptRevier, "4");
    tippen(O().SpinEdOptClub, "2");
    Ok();
    EXPECT_TRUE(Bool("HTM_KopfErweit"));
    // One digit per line of the head: Club is the first (2), Klasse the third (3) and Revier the
    // ninth (4). The untouched sizes stay 1 and are not taken from the old field value 222222222.
    EXPECT_EQ(HTMLSchriftGroessen, "213111114");
    EXPECT_EQ(Feld("FontHTMKopf"), "213111114");
    EXPECT_EQ(IniWert("HTML", "Erweit_Kopf"), "1");
}

// A checked box means that the numbers are suppressed. After OK the club choices of the print page
// are disabled and a chosen one gives way to RbDrBoot; unchecking enables them again without
// moving the choice back.
TEST_F(OptionDialog, TheFederationNumberOptionSwitchesThePrintPagesClubChoices)
{
    TFormA &f = *FormA;
    f.RbDrClubName->setChecked(true);
    Zeigen(1);
    Klick(O().CBDSV);
    Ok();
    EXPECT_TRUE(f.RbDrBoot->isChecked());
    EXPECT_FALSE(SelbstFrei(f.RbDrClubName));
    EXPECT_FALSE(SelbstFrei(f.RBtnRep1_3));
    EXPECT_TRUE(OptionDSVUnterdrueckt());
    EXPECT_EQ(IniWert("Daten", "KeineDSVNr"), "1");

    Zeigen(1);
    Klick(O().CBDSV);
    Ok();
    EXPECT_TRUE(SelbstFrei(f.RbDrClubName));
    EXPECT_TRUE(SelbstFrei(f.RBtnRep1_3));
    EXPECT_TRUE(f.RbDrBoot->isChecked()) << "the choice is not taken back";
    EXPECT_FALSE(OptionDSVUnterdrueckt());
}

TEST_F(OptionDialog, OkMarksTheRegattaModifiedAndWritesTheOrganiser)
{
    // With 1 the call marks the regatta as saved, with 0 it asks for that state. The false after
    // OK thus comes from the changes made in this test.
    SpeichernStatus(1);
    Zeigen(0);
    QTest::keyClicks(O().EdEinstCl, "KYC");
    QTest::keyClicks(O().EdEinstClub, "Kieler Yacht-Club");
    O().EdEinstRevier->insert("Förde"); // QTest types ASCII only
    O().PageControl1->SetActivePage(O().TabSheet3);
    Klick(O().CBImmerYst);
    Ok();
    EXPECT_FALSE(SpeichernStatus(0));
    EXPECT_FALSE(RegattaAenderungOffen) << "the post took the mark";
    EXPECT_EQ(IniWert("Club", "Abkuerzung"), "KYC");
    EXPECT_EQ(IniWert("Club", "Name"), "Kieler Yacht-Club");
    EXPECT_EQ(IniWert("Club", "Revier"), "Förde");
    EXPECT_EQ(IniWert("Club", "Strasse"), "");
    EXPECT_EQ(IniWert("Daten", "ImmerYstick"), "1");
}

// Changes something on all four pages and cancels. The options must return to the values of the
// ini, and what hangs on them must follow: enabled states, LandAnzeigen and the head's radio
// buttons. The language is the exception.
TEST_F(OptionDialog, CancelReturnsToTheIniButKeepsTheLanguage)
{
    Ini("Daten", "Land", "0");
    Ini("Daten", "CheckIn", "1");
    Ini("Daten", "Wind", "3");
    Ini("Daten", "SekWert", "2");
    Ini("Club", "Name", "Segel-Club Nord");
    Ini("HTML", "Erweit_Kopf", "0");
    RegattaAenderungOffen = false; // as after opening a regatta
    // Brings the ini values written above into the header and the controls, so that the dialog
    // starts from the state Cancel has to restore.
    OptionenLesen();
    VeranstalterLesen();
    SpeichernStatus(1);
    ASSERT_EQ(O().SpinSekWert->Value(), 2);

    Zeigen(0);
    O().EdEinstClub->selectAll();
    QTest::keyClicks(O().EdEinstClub, "Anderer Club");
    O().PageControl1->SetActivePage(O().TabSheet3);
    Klick(O().CBLand);
    Klick(O().CBCheckIn);
    Klick(O().RBtnWind1);
    O().SpinSekWert->selectAll();
    QTest::keyClicks(O().SpinSekWert, "4");
    O().PageControl1->SetActivePage(O().TabSheet2);
    O().ComboSprache->setFocus();
    QTest::keyClick(O().ComboSprache, Qt::Key_End);
    O().PageControl1->SetActivePage(O().TabSheet4);
    Klick(O().RBtnHTMLErweit);
    // The click has already changed the global, so Cancel has something to undo outside the
    // dataset.
    ASSERT_TRUE(LandAnzeigen);
    Abbrechen();

    EXPECT_FALSE(O().isVisible());
    EXPECT_EQ(R().State(), DataSetState::Browse);
    EXPECT_EQ(O().EdEinstClub->text(), "Segel-Club Nord");
    EXPECT_FALSE(Bool("Land"));
    EXPECT_FALSE(O().CBLand->isChecked());
    EXPECT_FALSE(LandAnzeigen);
    // Check-in was 1 in the ini and the click switched it off. Cancel has to set the field and
    // also enable the marks again.
    EXPECT_TRUE(Bool("CheckIn"));
    EXPECT_TRUE(O().CBMeldeKarte->isEnabled());
    // The ini key SekWert fills the field KombiWert: 2 was loaded, 4 was typed, and 2 is back.
    EXPECT_EQ(R().FieldByName("KombiWert").AsInteger(), 2);
    EXPECT_TRUE(O().RBtnWind3->isChecked());
    EXPECT_EQ(Feld("Wind"), "3");
    EXPECT_TRUE(O().RBtnHTMLStand->isChecked()) << "the lists read the head's radio buttons";
    EXPECT_EQ(Feld("Sprache"), "Englisch") << "the language has no ini key";
    EXPECT_EQ(O().ComboSprache->currentText(), "Englisch");
    EXPECT_FALSE(SpeichernStatus(0)) << "the kept language is a change to save";
    EXPECT_TRUE(RegattaAenderungOffen);
}

TEST_F(OptionDialog, EscapeActsAsCancel)
{
    // Gives the ini a known 0 for Escape to return to after the click has checked the box.
    Ini("Daten", "Geburtsdatum", "0");
    Zeigen(1);
    Klick(O().CBJGLang);
    QTest::keyClick(&O(), Qt::Key_Escape);
    EXPECT_FALSE(O().isVisible());
    EXPECT_FALSE(O().CBJGLang->isChecked());
    EXPECT_FALSE(Bool("JGLang"));
    EXPECT_EQ(R().State(), DataSetState::Browse);
}

TEST_F(OptionDialog, TheCurrentFactorReachesTheRaceProtocolPageWhenLeftAfterAChange)
{
    Zeigen(1);
    // Taking the factor over hangs on the edit losing the focus, and focus moves only in an active
    // window.
    O().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&O()));
    FormA->EdWfStromFaktor->SetText("0,80");
    // Text set by the program does not count as a change: the two edits now differ, and leaving
    // this one must still not copy 1,00.
    O().EdOptStromFaktor->SetText("1,00");
    // Leaving without a change takes nothing over.
    O().EdOptStromFaktor->setFocus();
    O().CBLand->setFocus();
    EXPECT_EQ(FormA->EdWfStromFaktor->Text(), "0,80");
    // A click on its spin buttons (or the arrow key) marks it; leaving takes the text over.
    O().EdOptStromFaktor->setFocus();
    // One step down is 0,05, so 1,00 becomes 0,95. Unlike SetText, the key marks the edit as
    // modified.
    QTest::keyClick(O().EdOptStromFaktor, Qt::Key_Down);
    EXPECT_EQ(O().EdOptStromFaktor->Text(), "0,95");
    EXPECT_EQ(FormA->EdWfStromFaktor->Text(), "0,80") << "not before it is left";
    O().CBLand->setFocus();
    EXPECT_EQ(FormA->EdWfStromFaktor->Text(), "0,95");
    // The mark is cleared with the transfer, so leaving the edit again without a change copies
    // nothing.
    EXPECT_FALSE(O().EdOptStromFaktor->Modified());
    Ok();
    EXPECT_EQ(IniWert("Daten", "StromFaktor"), "0,95");
}

TEST_F(OptionDialog, OkSetsUpTheFinalSeriesColumnsFromTheSecondaryClasses)
{
    Zeigen(1);
    O().SpinSekWert->selectAll();
    QTest::keyClicks(O().SpinSekWert, "3");
    Ok();
    EXPECT_EQ(R().FieldByName("KombiWert").AsInteger(), 3);
    EXPECT_EQ(IniWert("Daten", "SekWert"), "3");
    // With three secondary classes the columns SK2 and SK3 are visible, SK4 and SK5 hidden.
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ(FormA->cxGridSeMei->ColumnByName(QString("tvGridSeMeiSK%1").arg(k))->Visible(), k <= 3) << k;
}
