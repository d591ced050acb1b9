// The page "Wf-Protokoll" used as a race officer uses it: choosing one class or several, the
// units shown, race number and status, counts, remark, current factor, the conversions when a
// unit edit is left and the copies into the protocols of the other chosen classes.
#include "entry/WfTestHilfe.h"

#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/wfprotokoll/WfProtokoll.h"
#include "platform/text/IniFile.h"
#include "platform/ui/DbGrid.h"

using namespace tmk;
using namespace tmtest;

namespace {

// Fixture with the steps the tests share. The helpers drive the form with mouse clicks and key
// presses where the page's own handlers matter, and return void where they use ASSERT. A failed
// ASSERT leaves just the helper: the calling test runs on, so later failures in the same test may
// be consequences of the first one.
class WfSeite : public WfTest {
protected:
    static void Einfuegen()
    {
        F().DBNavWf->Button(NavButton::Insert)->click();
        Warten();
        ASSERT_EQ(Wf().State(), DataSetState::Insert);
    }
    // Clicks Post without checking the result. A test that depends on the record having been
    // stored checks the state for Browse afterwards or reads the stored value back with WfWert.
    static void Buchen() { F().DBNavWf->Button(NavButton::Post)->click(); }
    // Picks a status in the combo with the keyboard, as a user does.
    static void Status(const QString &text)
    {
        DbComboBox *c = F().ComboWfArt;
        c->setFocus();
        const int ziel = c->findText(text);
        // Must stay ahead of the loops: for an unknown text findText gives -1, and the last loop
        // would then press Up for ever, because the index stops at 0 and 0 is still greater than
        // -1.
        ASSERT_GE(ziel, 0);
        if (c->currentIndex() < 0)
            QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() < ziel)
            QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() > ziel)
            QTest::keyClick(c, Qt::Key_Up);
        ASSERT_EQ(c->currentText(), text);
    }
    // Ticks the classes in the class choice dialog and presses OK.
    static void MehrereWaehlen(std::initializer_list<int> klassen)
    {
        BeimDialog([klassen](QWidget *m) {
            ASSERT_EQ(m, DlgMehrKl);
            // All fifteen boxes are cleared first because the clicks below toggle: a box already
            // ticked when the dialog opens would otherwise be unticked by its click.
            for (int n = 1; n <= 15; ++n)
                DlgMehrKl->CheckBox(n)->setChecked(false);
            // The click is placed 8 pixels from the left edge at half height. A click in the
            // middle of a wide check box with a short label can fall beyond its contents, where Qt
            // does not count it.
            for (int n : klassen)
                QTest::mouseClick(DlgMehrKl->CheckBox(n), Qt::LeftButton, {}, QPoint(8, DlgMehrKl->CheckBox(n)->height() / 2));
            QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
        });
    }
    // Types a time from the mask's first position, as after a click at its start.
    static void Zeit(DbMaskEdit *e, const QString &ziffern)
    {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, ziffern);
    }
    // True when the race number and the navigator are both disabled. False therefore says that at
    // least one of them can be used, not necessarily both.
    static bool Gesperrt() { return !F().EdWfNr->isEnabled() && !F().DBNavWf->isEnabled(); }
    static void Einheiten(QRadioButton *wind, QRadioButton *bahn)
    {
        wind->setChecked(true);
        bahn->setChecked(true);
        // Checking the radio buttons does not by itself rearrange an open page, so the fields are
        // set up explicitly here. Without this call the edits of the previous units would stay
        // visible.
        WindFelderEinrichten();
    }
};

} // namespace

TEST_F(WfSeite, AClassNumberIsShownRightAlignedWithItsNameOrRefused)
{
    KlasseAnlegen(3, "Opti A");
    KlasseAnlegen(12, "Pirat");
    // The key is made of two digits for the class, two for the race, a letter for the status and a
    // closing 1: "0302A1" is class 3, race 2, abandoned, while G stands for a valid race.
    Protokoll("0301G1");
    Protokoll("0302A1");
    Protokoll("1201G1");
    SeiteZeigen();
    EXPECT_TRUE(Gesperrt()) << "nothing to edit before a class is chosen";

    KlasseTippen("3");
    // The number is padded to three places, so 3 gets two blanks in front and 12 gets one. The "M"
    // for several classes is padded in the same way.
    EXPECT_EQ(F().EdWfKlNr->text(), "  3");
    EXPECT_EQ(F().EdWfKlName->text(), "Opti A");
    EXPECT_EQ(ProtKlNr, 3);
    EXPECT_EQ(Wf().RecordCount(), 2);
    EXPECT_EQ(KlWfListe, (QStringList{"0301G1", "0302A1"}));
    EXPECT_FALSE(Gesperrt());
    EXPECT_TRUE(F().EdWfNr->hasFocus());
    EXPECT_EQ(F().cxGridWf->RowCount(), 2);

    KlasseTippen("12");
    EXPECT_EQ(F().EdWfKlNr->text(), " 12");
    EXPECT_EQ(F().EdWfKlName->text(), "Pirat");
    EXPECT_EQ(KlWfListe, QStringList{"1201G1"});

    struct Fall {
        // Two kinds of refusal: 16 and 0 lie outside 1 to 15 and get the box naming the range,
        // while 4 lies inside it but has not been created. The first case starts with class 12 on
        // show, so it also proves that the old name, records and access are taken away.
        const char *text, *box;
    } faelle[] = {{"16", "\"16\"  ist keine gültige Klassen-Nr.! \nGültige Klassennummern sind 1 bis 15 "},
                  {"0", "\"0\"  ist keine gültige Klassen-Nr.! \nGültige Klassennummern sind 1 bis 15 "},
                  {"4", "Die Klassen-Nr. \"4\"  existiert nicht!"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        Dlg().ExpectBox(QString::fromUtf8(f.box));
        KlasseTippen(QString::fromUtf8(f.text));
        EXPECT_EQ(F().EdWfKlNr->text(), "");
        EXPECT_EQ(F().EdWfKlName->text(), "");
        EXPECT_EQ(Wf().RecordCount(), 0);
        EXPECT_TRUE(Gesperrt());
        EXPECT_TRUE(F().EdWfKlNr->hasFocus());
    }
    EXPECT_EQ(Dlg().Shown().back().Kind, MsgKind::Error);
}

TEST_F(WfSeite, SeveralClassesAreChosenFromTheListAndTheFirstIsShown)
{
    KlasseAnlegen(1, "Laser");
    KlasseAnlegen(3, "Opti A");
    KlasseAnlegen(5, "Opti B");
    KlasseAnlegen(12, "Pirat");
    // The checks below read just the keys and the number of protocols. The field values are there
    // to fill the page for the screenshot.
    Protokoll("0101G1", {{"WfStart", "10:00"}, {"ZielErster", "11:00"}, {"BahnLaenge", "5"}, {"MGeschw", "5,0"},
                         {"WindStKn", "12"}, {"WindRichtung", "SW"}, {"StartDatum", "12.07.25"}});
    Protokoll("0102A1", {{"WfStart", "12:00"}, {"SegGemeldet", "14"}, {"SegGestartet", "12"}});
    Protokoll("0102G1", {{"WfStart", "12:40"}, {"ZielErster", "13:25"}, {"WindStKn", "14-16"}});
    Protokoll("0302G1");
    SeiteZeigen();
    QTest::mouseDClick(F().EdWfKlNr, Qt::LeftButton);
    TabbedListBox &l = *F().LBoxWfKlNr;
    ASSERT_TRUE(l.isVisible());
    EXPECT_EQ(l.Items(), (QStringList{" M\t>> Mehrere Klassen <<", " 1\tLaser", " 3\tOpti A", " 5\tOpti B", "12\tPirat"}));
    EXPECT_EQ(l.height(), 97);

    MehrereWaehlen({1, 3, 5});
    // The handler for the dialog is already in place, since this click on row 0 opens it. The
    // click goes to the viewport because that is the widget receiving a list's mouse events, and
    // visualItemRect is given in its coordinates.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(0)).center());
    Warten();
    EXPECT_FALSE(l.isVisible());
    EXPECT_EQ(F().EdWfKlNr->text(), "  M");
    EXPECT_EQ(F().EdWfKlName->text(), "1, 3, 5");
    EXPECT_TRUE(WfMehrereKlassen);
    EXPECT_EQ(ProtKlNr, 1);
    for (int k : {1, 3, 5})
        EXPECT_TRUE(tmk::Klasse[size_t(k)].WfWahl) << k;
    EXPECT_FALSE(tmk::Klasse[12].WfWahl);
    EXPECT_EQ(Wf().RecordCount(), 3) << "the first class chosen is shown";
    EXPECT_EQ(KlWfListe, (QStringList{"0101G1", "0102A1", "0102G1"}));
    EXPECT_FALSE(Gesperrt());
    // An abandoned start is made current before the picture is taken, so that the counts of 14 and
    // 12 boats are on show; for a valid race that area is hidden.
    Wf().Locate("KlWf", "0102A1");
    Screenshot(F().TSheetWfProtokoll, "wf_protokoll_mehrere_klassen.png");

    // A single class picked from the list.
    QTest::mouseDClick(F().EdWfKlNr, Qt::LeftButton);
    // Row 0 is the entry for several classes, so row 2 is the second class, number 3. This choice
    // has to replace the earlier one of 1, 3 and 5 completely.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(2)).center());
    Warten();
    EXPECT_EQ(F().EdWfKlNr->text(), "  3");
    EXPECT_EQ(F().EdWfKlName->text(), "Opti A");
    EXPECT_FALSE(WfMehrereKlassen);
    EXPECT_EQ(KlWfListe, QStringList{"0302G1"});
}

TEST_F(WfSeite, SeveralClassesCancelledOrNoneTickedIsNoChoice)
{
    KlasseAnlegen(1, "Laser");
    KlasseAnlegen(3, "Opti A");
    Protokoll("0101G1");
    Protokoll("0301G1");
    SeiteZeigen();
    struct Fall {
        const char *was;
        std::function<void(QWidget *)> dialog;
    } faelle[] = {
        {"Abbrechen", [](QWidget *) { QTest::mouseClick(DlgMehrKl->CancelBtn, Qt::LeftButton); }},
        {"Esc", [](QWidget *m) { QTest::keyClick(m, Qt::Key_Escape); }},
        {"nichts angekreuzt",
         [](QWidget *) {
             for (int n = 1; n <= 15; ++n)
                 DlgMehrKl->CheckBox(n)->setChecked(false);
             QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
         }},
    };
    // Set beforehand so that the last check of the test means something: without a mark to begin
    // with, it would pass even if OK left the marks alone.
    tmk::Klasse[3].WfWahl = true;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        // Each round goes back to a class with one protocol on show. The empty page expected
        // afterwards must then come from this round's dialog and cannot be left over from the
        // round before.
        KlasseTippen("3");
        ASSERT_EQ(Wf().RecordCount(), 1);
        BeimDialog(f.dialog);
        KlasseTippen("m");
        EXPECT_EQ(F().EdWfKlNr->text(), "");
        EXPECT_EQ(F().EdWfKlName->text(), "");
        EXPECT_EQ(ProtKlNr, 0);
        EXPECT_FALSE(WfMehrereKlassen);
        EXPECT_EQ(Wf().RecordCount(), 0) << "no protocol is shown under class 0";
        EXPECT_TRUE(Gesperrt());
        EXPECT_TRUE(F().EdWfKlNr->hasFocus());
    }
    EXPECT_FALSE(tmk::Klasse[3].WfWahl) << "OK with nothing ticked cleared the marks";
}

TEST_F(WfSeite, OnlyTheFieldsOfTheChosenUnitsAndClassAreShown)
{
    KlasseAnlegen(3, "Opti A");
    KlasseAnlegen(8, "Folkeboot", "S");
    SeiteZeigen();
    TOption &o = *Option;
    struct Fall {
        QRadioButton *wind, *bahn;
        DbEdit *windEdit;
        const char *windSpalte;
        DbEdit *bahnEdit;
        const char *bahnSpalte;
    } faelle[] = {
        {o.RBtnWind1, o.RBtnBahn1, F().EdWfWnd, "WindSt", F().EdWfBhn, "BahnL"},
        {o.RBtnWind2, o.RBtnBahn2, F().EdWfWind, "WindStaerke", F().EdWfBahn, "BahnLaenge"},
        {o.RBtnWind3, o.RBtnBahn2, F().EdWfWindKn, "WindStKn", F().EdWfBahn, "BahnLaenge"},
    };
    KlasseTippen("3");
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.windSpalte);
        Einheiten(f.wind, f.bahn);
        for (DbEdit *e : {F().EdWfWnd, F().EdWfWind, F().EdWfWindKn, F().EdWfBhn, F().EdWfBahn})
            EXPECT_EQ(e->isVisible(), e == f.windEdit || e == f.bahnEdit) << e->objectName().toStdString();
        // The names are compared through QByteArray because == on two const char pointers compares
        // addresses, not texts.
        for (const char *spalte : {"WindSt", "WindStaerke", "WindStKn", "BahnL", "BahnLaenge"})
            EXPECT_EQ(F().cxGridWf->ColumnByField(spalte)->Visible(),
                      QByteArray(spalte) == f.windSpalte || QByteArray(spalte) == f.bahnSpalte)
                << spalte;
        EXPECT_TRUE(F().LaWfWindKn->isVisible() == (f.windEdit == F().EdWfWindKn));
    }
    // The current and its factor belong to yardstick scoring with current.
    EXPECT_FALSE(F().EdWfStrom->isVisible());
    EXPECT_FALSE(F().EdWfStromFaktor->isVisible());
    EXPECT_FALSE(F().cxGridWf->ColumnByField("StromG")->Visible());
    KlasseTippen("8");
    EXPECT_TRUE(F().EdWfStrom->isVisible());
    EXPECT_TRUE(F().LaWfStromFaktor->isVisible());
    EXPECT_TRUE(F().cxGridWf->ColumnByField("StromG")->Visible());
}

TEST_F(WfSeite, RaceNumberAndStatusOfANewAndOfARenumberedProtocol)
{
    KlasseAnlegen(3, "Opti A");
    SeiteZeigen();
    KlasseTippen("3");
    Einfuegen();
    EXPECT_TRUE(F().EdWfNr->hasFocus()) << "a new protocol starts in its race number";
    Dlg().ExpectBox("\"16\"  ist eine ungültige WettFahrt-Nummer!\nGültige Wettfahrt-Nummern sind  1  bis  15!");
    // The check runs with each key: "1" passes as a valid number, then the 6 makes it 16, which is
    // above 15. The whole entry is dropped, not just the last digit, and the focus stays so that
    // typing can go on.
    QTest::keyClicks(F().EdWfNr, "16");
    Warten();
    EXPECT_EQ(F().EdWfNr->Text(), "");
    EXPECT_EQ(Wf().FieldByName("WfNr").AsString(), "");
    EXPECT_TRUE(F().EdWfNr->hasFocus());
    QTest::keyClicks(F().EdWfNr, "2");
    EXPECT_EQ(Wf().FieldByName("WfNr").AsString(), "2") << "written at once";
    Verlassen();
    // Leaving the number fills in the status of a protocol that has none yet, which is why the key
    // built at Post gets a G. The next part shows that a status already chosen is not overwritten
    // by this.
    EXPECT_EQ(Wf().FieldByName("WfArt").AsString(), "Gültige Wf");
    EXPECT_EQ(Wf().FieldByName("KlNr").AsString(), "3");
    Buchen();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "0302G1");

    // The status chosen first stays when the number follows.
    Einfuegen();
    Status("Abgebrochen");
    Tippen(F().EdWfNr, "2");
    Verlassen();
    EXPECT_EQ(Wf().FieldByName("WfArt").AsString(), "Abgebrochen");
    Buchen();
    EXPECT_EQ(Wf().FieldByName("KlWf").AsString(), "0302A1");
    // Renumbering an abandoned start keeps its status.
    Tippen(F().EdWfNr, QString());
    F().EdWfNr->selectAll();
    QTest::keyClicks(F().EdWfNr, "4");
    ASSERT_EQ(Wf().State(), DataSetState::Edit);
    Verlassen();
    EXPECT_EQ(Wf().FieldByName("WfArt").AsString(), "Abgebrochen");
    Buchen();
    // The renumbered record gets a new key instead of a second record: 0302A1 has become 0304A1,
    // and the valid race 2 beside it is untouched.
    EXPECT_EQ(Schluessel(3), (QStringList{"0302G1", "0304A1"}));
    // The one box is the refusal of 16, so none of the later steps raised a message.
    EXPECT_EQ(Dlg().Shown().size(), 1u);
}

TEST_F(WfSeite, TheCountsBelongToAbandonedRacesAndTakeDigitsOnly)
{
    KlasseAnlegen(3, "Opti A");
    Protokoll("0301G1");
    Protokoll("0302A1");
    SeiteZeigen();
    KlasseTippen("3");
    ASSERT_TRUE(Wf().Locate("KlWf", "0301G1"));
    EXPECT_FALSE(F().EdWfGemeld->isVisible());
    EXPECT_FALSE(F().LaWfGestart->isVisible());
    ASSERT_TRUE(Wf().Locate("KlWf", "0302A1"));
    EXPECT_TRUE(F().EdWfGemeld->isVisible());
    EXPECT_TRUE(F().EdWfGestart->isVisible());
    Status("Gültige Wf");
    EXPECT_FALSE(F().EdWfGemeld->isVisible()) << "the area follows the status chosen";
    // Goes back to the stored status as well as showing the counts again: posted as a valid race,
    // the record would get another key and the lookups of "0302A1" below would miss it.
    Status("Abgebrochen");
    EXPECT_TRUE(F().EdWfGemeld->isVisible());

    Dlg().ExpectBox("Der eingegebene Wert  \"1a\"  ist ungültig! \nBitte nur numerische Werte eingeben!");
    // The "1" is accepted and the "a" brings the box, which quotes the whole text. Edit and field
    // are then both emptied, so "14" can be typed straight into the edit that still has the focus.
    Tippen(F().EdWfGemeld, "1a");
    Warten();
    EXPECT_EQ(F().EdWfGemeld->Text(), "");
    EXPECT_EQ(Wf().FieldByName("SegGemeldet").AsString(), "");
    EXPECT_TRUE(F().EdWfGemeld->hasFocus());
    QTest::keyClicks(F().EdWfGemeld, "14");
    Tippen(F().EdWfGestart, "12");
    Buchen();
    EXPECT_EQ(WfWert("0302A1", "SegGemeldet"), "14");
    EXPECT_EQ(WfWert("0302A1", "SegGestartet"), "12");
}

TEST_F(WfSeite, TheRemarkWarnsAtEveryChangeThatLeavesItFullButNotWhenShown)
{
    KlasseAnlegen(3, "Opti A");
    Protokoll("0301G1", {{"WfBemerkung", QString(250, QLatin1Char('v'))}});
    Protokoll("0302G1");
    SeiteZeigen();
    KlasseTippen("3"); // shows the full remark of race 1: no warning
    ASSERT_TRUE(Wf().Locate("KlWf", "0302G1"));
    ASSERT_TRUE(Wf().Locate("KlWf", "0301G1"));
    EXPECT_TRUE(Dlg().Shown().empty());
    ASSERT_TRUE(Wf().Locate("KlWf", "0302G1"));
    const QString warnung = QStringLiteral("Sie haben für diese Bemerkung 250 Zeichen eingegeben.\n"
                                           "Dies ist leider die maximal mögliche Anzahl!");
    F().MemoWfBemerk->setFocus();
    QTest::keyClicks(F().MemoWfBemerk, QString(249, QLatin1Char('x')));
    // Two warnings for two keys: "y" is the 250th character and is kept, "z" finds the remark full
    // and is dropped but warns again. The 249 characters before them must pass silently.
    Dlg().ExpectBox(warnung).ExpectBox(warnung);
    QTest::keyClicks(F().MemoWfBemerk, "yz"); // the 250th, and one too many
    EXPECT_EQ(F().MemoWfBemerk->Text().size(), 250);
    EXPECT_EQ(Dlg().Shown().back().Kind, MsgKind::Warning);
    Buchen();
    EXPECT_EQ(WfWert("0302G1", "WfBemerkung"), QString(249, QLatin1Char('x')) + QLatin1Char('y'));
}

TEST_F(WfSeite, LeavingTheCurrentFactorGivesItToTheOptionsAndTheProgramIni)
{
    KlasseAnlegen(8, "Folkeboot", "S");
    SeiteZeigen();
    KlasseTippen("8");
    SpinEdit *s = F().EdWfStromFaktor;
    s->SetText("0,90");
    s->setFocus();
    // One step down takes 0,05 off, from 0,90 to 0,85. The key press changes the value as a user
    // would, and the options must still be without it until the edit is left.
    QTest::keyClick(s, Qt::Key_Down);
    EXPECT_EQ(Option->EdOptStromFaktor->Text(), "") << "not before it is left";
    Verlassen();
    EXPECT_EQ(s->Text(), "0,85");
    EXPECT_EQ(Option->EdOptStromFaktor->Text(), "0,85");
    // The default "?" makes a missing entry show up in the failure message as different from an
    // empty one.
    EXPECT_EQ(IniFile(ProgrammIniDatei).ReadString("Daten", "StromFaktor", "?"), "0,85");
    EXPECT_FALSE(s->Modified());
}

TEST_F(WfSeite, LeavingAUnitEditStoresTheOtherUnits)
{
    KlasseAnlegen(3, "Opti A");
    SeiteZeigen();
    KlasseTippen("3");
    TOption &o = *Option;
    struct Fall {
        QRadioButton *wind, *bahn;
        DbEdit *edit;
        const char *text, *gezeigt;
        ProtokollFelder erwartet;
    } faelle[] = {
        {o.RBtnWind2, o.RBtnBahn2, F().EdWfWind, "3-4", "3-4", {{"WindSt", "4-7"}, {"WindStKn", "8-13"}}},
        {o.RBtnWind2, o.RBtnBahn2, F().EdWfWind, "4", "4", {{"WindSt", "7"}, {"WindStKn", "13"}}},
        {o.RBtnWind3, o.RBtnBahn2, F().EdWfWindKn, "16", "16", {{"WindStaerke", "5"}, {"WindSt", "8"}}},
        {o.RBtnWind1, o.RBtnBahn2, F().EdWfWnd, "10", "10", {{"WindStaerke", "5"}, {"WindStKn", "19"}}},
        {o.RBtnWind2, o.RBtnBahn2, F().EdWfBahn, "3,5", "3,50", {{"BahnLaenge", "3,50"}, {"BahnL", "6,48"}}},
        {o.RBtnWind2, o.RBtnBahn1, F().EdWfBhn, "6,48", "6,48", {{"BahnL", "6,48"}, {"BahnLaenge", "3,50"}}},
    };
    int nr = 0;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        // The units must be switched before the edit is used, since the edits of the other units
        // are hidden and a hidden edit cannot take the focus.
        Einheiten(f.wind, f.bahn);
        Einfuegen();
        // Counting up gives each case its own race number and so its own key, 0301G1 to 0306G1.
        QTest::keyClicks(F().EdWfNr, QString::number(++nr));
        Tippen(f.edit, QString::fromUtf8(f.text));
        Verlassen();
        EXPECT_EQ(f.edit->Text(), QString::fromUtf8(f.gezeigt));
        for (const auto &[feld, wert] : f.erwartet)
            EXPECT_EQ(Wf().FieldByName(feld).AsString(), wert.toString()) << feld;
        Buchen();
        ASSERT_EQ(Wf().State(), DataSetState::Browse);
    }
    // Emptied, the other units go too; a course that is no number is refused and emptied.
    Einheiten(o.RBtnWind2, o.RBtnBahn2);
    F().EdWfBahn->setFocus();
    F().EdWfBahn->selectAll();
    QTest::keyClick(F().EdWfBahn, Qt::Key_Delete);
    Verlassen();
    EXPECT_EQ(Wf().FieldByName("BahnL").AsString(), "");
    // The part of the message expected here is enough to tell this refusal from the others. Both
    // course fields have to be empty afterwards, so no converted value may remain beside a refused
    // one.
    Dlg().ExpectBoxContaining("Beispiel:  8,50  ist das Format");
    Tippen(F().EdWfBahn, "weit");
    Verlassen();
    EXPECT_EQ(F().EdWfBahn->Text(), "");
    EXPECT_EQ(Wf().FieldByName("BahnLaenge").AsString(), "");
    EXPECT_EQ(Wf().FieldByName("BahnL").AsString(), "");
    EXPECT_TRUE(F().EdWfBahn->hasFocus());
}

TEST_F(WfSeite, APostFromTheNavigatorConvertsWhatAUnitEditStillHolds)
{
    KlasseAnlegen(3, "Opti A");
    SeiteZeigen();
    Einheiten(Option->RBtnWind2, Option->RBtnBahn2);
    KlasseTippen("3");
    Einfuegen();
    QTest::keyClicks(F().EdWfNr, "1");
    Tippen(F().EdWfWind, "5");
    // Posting through the data set leaves the focus in the wind edit, so its conversion on leaving
    // has not run. The post itself has to fetch the typed 5 and store 9 and 18 for the other two
    // units.
    Wf().Post(); // the edit was never left
    EXPECT_EQ(Wf().FieldByName("WindStaerke").AsString(), "5");
    EXPECT_EQ(Wf().FieldByName("WindSt").AsString(), "9");
    EXPECT_EQ(Wf().FieldByName("WindStKn").AsString(), "18");
}

TEST_F(WfSeite, WithSeveralClassesAChangeReachesTheSameRaceOfTheOthers)
{
    KlasseAnlegen(1, "Laser");
    KlasseAnlegen(3, "Opti A");
    KlasseAnlegen(5, "Opti B");
    KlasseAnlegen(7, "Pirat");
    // The selection sets up each limit of the copying: race 2 is missing for class 5, exists for
    // class 7 which is not chosen, and exists as an abandoned start beside the valid one for
    // classes 1 and 3.
    for (const char *k : {"0102G1", "0102A1", "0302G1", "0302A1", "0702G1"})
        Protokoll(QLatin1String(k));
    SeiteZeigen();
    Einheiten(Option->RBtnWind2, Option->RBtnBahn2);
    MehrereWaehlen({1, 3, 5});
    KlasseTippen("M");
    ASSERT_EQ(ProtKlNr, 1);
    ASSERT_TRUE(Wf().Locate("KlWf", "0102G1"));
    Zeit(F().EdWfStart, "1015");
    Verlassen();
    // Read before Buchen: the copy reaches class 3 when the edit is left, while the change in
    // class 1 has not yet been posted by the navigator.
    EXPECT_EQ(WfWert("0302G1", "WfStart"), "10:15");
    Tippen(F().EdWfWind, "4");
    Verlassen();
    EXPECT_EQ(WfWert("0302G1", "WindStaerke"), "4");
    // The converted units travel with the typed one, so the other class does not keep old values
    // in the units that are not on show.
    EXPECT_EQ(WfWert("0302G1", "WindSt"), "7");
    EXPECT_EQ(WfWert("0302G1", "WindStKn"), "13");
    Tippen(F().EdWfWdRicht, "NW");
    Verlassen();
    EXPECT_EQ(WfWert("0302G1", "WindRichtung"), "NW");
    Buchen();
    EXPECT_EQ(WfWert("0102G1", "WfStart"), "10:15");
    EXPECT_FALSE(WfVorhanden("0502G1")) << "class 5 has no protocol of race 2";
    EXPECT_EQ(WfWert("0702G1", "WfStart"), "") << "class 7 was not chosen";
    // Race and class fit here, but the status differs: a change in a valid race goes to the valid
    // race of the others and leaves their abandoned start alone.
    EXPECT_EQ(WfWert("0302A1", "WfStart"), "");

    // Nothing goes anywhere from an abandoned start.
    ASSERT_TRUE(Wf().Locate("KlWf", "0102A1"));
    // A time different from 10:15 is typed so that a copy landing by mistake in the valid race of
    // class 3 would be noticed. The abandoned start of class 3 has to stay empty too, although its
    // race and status match.
    Zeit(F().EdWfStart, "1120");
    Verlassen();
    Buchen();
    EXPECT_EQ(WfWert("0102A1", "WfStart"), "11:20");
    EXPECT_EQ(WfWert("0302A1", "WfStart"), "");
    EXPECT_EQ(WfWert("0302G1", "WfStart"), "10:15");
}

TEST_F(WfSeite, TheUnitsFollowTheOptionsWhenThePageIsEnteredAndWhenTheOptionsAreConfirmed)
{
    KlasseAnlegen(3, "Opti A");
    SeiteZeigen();
    KlasseTippen("3");
    // Set directly on the options form, without its OK and without WindFelderEinrichten, so that
    // entering the page is the one thing left to bring the new units in.
    Option->RBtnWind1->setChecked(true);
    Option->RBtnBahn1->setChecked(true);
    EXPECT_FALSE(F().EdWfWnd->isVisible()) << "not before the page is entered again";
    F().PageControl1->SetActivePage(F().TSheetKlassen);
    SeiteZeigen();
    EXPECT_TRUE(F().EdWfWnd->isVisible());
    EXPECT_TRUE(F().EdWfBhn->isVisible());
    EXPECT_FALSE(F().EdWfWindKn->isVisible());
    // The options dialog's OK.
    BeimDialog([](QWidget *m) {
        ASSERT_EQ(m, Option);
        Option->RBtnWind2->setChecked(true);
        Option->RBtnBahn2->setChecked(true);
        QTest::mouseClick(Option->BtnOptionOK, Qt::LeftButton);
    });
    Option->exec();
    Warten();
    EXPECT_TRUE(F().EdWfWind->isVisible());
    EXPECT_TRUE(F().EdWfBahn->isVisible());
    EXPECT_FALSE(F().EdWfWnd->isVisible());
    EXPECT_FALSE(F().cxGridWf->ColumnByField("BahnL")->Visible());
}
