// The field handlers of the sailors page's edit panel, typed into as a user types, and the
// exits the sailors table's post runs.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/GitterModi.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/segler/SeglerFelder.h"
#include "entry/segler/SeglerGitter.h"
#include "entry/segler/SeglerSeite.h"
#include "entry/segler/StammSuche.h"
#include "entry/segler/StmAdr.h"
#include "platform/ui/DbControls.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/Tags.h"
#include "store/Filter.h"
#include "support/Bildpruefung.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace tmk;
using namespace tmtest;

namespace {

class Felder_ : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ASSERT_TRUE(HauptfensterZeigen());
        FormA->PageControl1->SetActivePage(FormA->TSheetSegler);
        Option->CBJGLang->setChecked(true);
        Option->SpinSekWert->SetValue(2);
        Option->CBYstKorr->setChecked(true);
        KlasseAnlegen(1, {{"Msch_St", "6"}, {"KlName", "Pirat"}, {"Jahrgang", true}, {"TeamWertung", true}});
        KlasseAnlegen(2, {{"KlName", "Yardstick"}, {"Wert_Art", "Y"}, {"Erg_Art", "Z"}});
        KlasseAnlegen(3, {{"KlName", "Gesamt"}, {"Kl_Art", "S"}});
        KlasseAnlegen(4, {{"KlName", "ORC"}, {"Wert_Art", "G"}, {"Erg_Art", "Z"}});
        KlassenLaden();
        Boot("101", 1, {{"StmName", "Albers"}});
        Ergebnis("101", 1, {{"GesegRang", "2"}});
        FormA->Ed2KlNr->setText("A");
        FormA->Ed2KlNr->setModified(true);
        Ed2KlNrExit();
        ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    }
    static Table &S() { return DataModule2->Segler; }
    static DbEdit *Edit(const QString &name) { return qobject_cast<DbEdit *>(FormA->SeglerFelder.value(name)); }
    // Types the text into the edit as a user does (the record goes into edit).
    static DbEdit *Tippen(const QString &name, const QString &text)
    {
        DbEdit *e = Edit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        return e;
    }
    static QString Wert(Table &t, const char *feld) { return t.FieldByName(QLatin1String(feld)).AsString(); }
    // Clicks the navigator's post button with the mouse: its press takes the focus from the edit.
    static void NavigatorPosten()
    {
        QTest::mouseClick(FormA->DBNavigatSe->Button(NavButton::Post), Qt::LeftButton);
    }
    // Every field of the boat shown, "name=value".
    static QStringList Abbild()
    {
        QStringList felder;
        for (const Field *f : S().Fields())
            felder << f->FieldName() + "=" + f->AsString();
        return felder;
    }
};

} // namespace

TEST_F(Felder_, TheYardstickCorrection)
{
    const QString box = "Als Yardstick-Korrektur bitte Werte zwischen  +1 bis +9  oder  -1 bis -9  eingeben!";
    const struct {
        const char *getippt, *gespeichert;
        bool ok;
    } faelle[] = {{"3", "+3", true},  {"-5", "-5", true}, {"+9", "+9", true}, {" 4", "+4", true},
                  {"-0", "", false},  {"5+", "", false},  {"0", "", false},   {"x", "", false},
                  {"++", "", false}};
    for (const auto &f : faelle) {
        if (!f.ok)
            Dlg().ExpectBox(box);
        DbEdit *e = Tippen("EdYstK", f.getippt);
        EXPECT_EQ(EdYstKExit(), f.ok) << f.getippt;
        EXPECT_EQ(Wert(S(), "YstckK"), QString(f.gespeichert)) << f.getippt;
        EXPECT_FALSE(e->Modified());
        if (!f.ok) {
            EXPECT_TRUE(e->text().isEmpty());
            EXPECT_TRUE(e->hasFocus()) << f.getippt;
        }
        QApplication::processEvents(); // the post is the user's next action
        S().Post();
    }
    // The edit takes two characters: "+10" cannot be typed, it stops at "+1".
    EXPECT_EQ(Edit("EdYstK")->maxLength(), 2);
    // Emptied: nothing checked, nothing said.
    Tippen("EdYstK", "");
    EXPECT_TRUE(EdYstKExit());
}

TEST_F(Felder_, TheTwoDigitYearFollowsTheLongDate)
{
    const struct {
        const char *datum, *vorher, *jahr;
    } faelle[] = {{"12.05.98", "", "98"}, {"01.02.04", "77", "04"}, {"12.05.9", "77", "77"}, {"12.05.9x", "77", ""}};
    for (int person : {1, 2, 4}) {
        Table &t = person == 4 ? DataModule2->Crew : S();
        const QString praefix = person == 1 ? "Stm" : person == 2 ? "Vsch" : "Crew4";
        for (const auto &f : faelle) {
            if (!t.Editing())
                t.Edit();
            t.FieldByName(praefix + "JG").SetAsString(f.vorher);
            DbEdit *e = Tippen("Ed" + praefix + "JGL", f.datum);
            ASSERT_TRUE(t.Editing());
            GeburtsdatumExit(person);
            EXPECT_EQ(t.FieldByName(praefix + "JG").AsString(), f.jahr) << praefix.toStdString() << " " << f.datum;
            EXPECT_FALSE(e->Modified());
            if (person == 4)
                EXPECT_FALSE(t.Editing()) << "the crew record is posted";
            else
                S().Post();
        }
    }
}

// A class typed wrong and posted leaves the boat as it was: in edit, the class emptied and
// focused, its key, further classes and results unchanged.
TEST_F(Felder_, AClassRefusedStopsThePost)
{
    const QString alt = SSNr("101");
    S().Edit();
    S().FieldByName("SK1").SetAsString("3");
    S().Post();
    const struct {
        const char *getippt, *box;
    } faelle[] = {{"7", "Klassen-Nr 7 existiert nicht!"},
                  {"3", "Die Klassen-Nr  3  kennzeichnet eine sekundäre Wertungsklasse! "},
                  {"16", "Eine ungültige Klassen-Nr wurde eingegeben! "}};
    for (const auto &f : faelle) {
        Dlg().ExpectBoxContaining(f.box);
        DbEdit *e = Tippen("EdPKl", f.getippt);
        EXPECT_THROW(S().Post(), EAbort) << f.getippt;
        EXPECT_TRUE(S().Editing()) << f.getippt;
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_TRUE(e->hasFocus());
        S().Cancel();
        ASSERT_TRUE(S().Locate("SSNr", alt)) << "the key stays: " << f.getippt;
        EXPECT_EQ(Wert(S(), "PKl"), "1");
        EXPECT_EQ(Wert(S(), "SK1"), "3") << "further classes stay";
        ErgebEinesBootes boot(alt);
        EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 1) << "the results stay";
    }
    // A secondary class refused the same way.
    Dlg().ExpectBoxContaining("kennzeichnet eine primäre Wertungsklasse!");
    Tippen("EdSK2", "2");
    EXPECT_THROW(S().Post(), EAbort);
    EXPECT_TRUE(S().Editing());
    S().Cancel();
    // A valid class goes through and moves the boat to its new key without a question.
    Tippen("EdPKl", "2");
    S().Post();
    EXPECT_EQ(Wert(S(), "PKl"), "2");
    EXPECT_TRUE(Wert(S(), "SSNr").endsWith("&&&0200"));
}

// Any value its check refuses stops the post, whether the post runs the check (the focus still
// in the edit) or the navigator's post button was clicked (its press left the edit, whose exit
// refused): one box, the boat in edit with the value emptied and its edit focused, nothing of
// the boat stored, its results where they were.
TEST_F(Felder_, ARefusedValueStopsThePost)
{
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    S().Edit();
    for (const auto &[feld, wert] : {std::pair{"SK1", "3"}, std::pair{"YstckK", "+2"}, std::pair{"Team", "2"},
                                     std::pair{"StmClub", "ZZA"}, std::pair{"StmDSV", "Z 001"}})
        S().FieldByName(feld).SetAsString(wert);
    S().Post();
    const QStringList vorher = Abbild();
    const struct {
        const char *edit, *feld, *getippt, *box;
        bool genau;
    } faelle[] = {
        {"EdPKl", "PKl", "7", "Klassen-Nr 7 existiert nicht!", false},
        {"EdPKl", "PKl", "3", "Die Klassen-Nr  3  kennzeichnet eine sekundäre Wertungsklasse! ", false},
        {"EdSK1", "SK1", "2", "Die Klassen-Nr  2  kennzeichnet eine primäre Wertungsklasse! ", false},
        {"EdYstK", "YstckK", "x", "Als Yardstick-Korrektur bitte Werte zwischen  +1 bis +9  oder  -1 bis -9  eingeben!", true},
        {"EdTeam", "Team", "A", "Zur Kennzeichnung der Teams geben Sie bitte die Ziffern 1 bis 9 ein!", true},
        {"EdStmDSV", "StmDSV", "Q 9", "Die DSV-Nr.  \"Q 9\"  wurde in der Clubs-Datei  n i c h t  gefunden!", true},
    };
    for (bool klick : {false, true})
        for (const auto &f : faelle) {
            const std::string fall = std::string(f.edit) + " " + f.getippt + (klick ? " clicked" : " posted");
            if (f.genau)
                Dlg().ExpectBox(f.box);
            else
                Dlg().ExpectBoxContaining(f.box);
            DbEdit *e = Tippen(f.edit, f.getippt);
            if (klick)
                NavigatorPosten();
            else
                EXPECT_THROW(S().Post(), EAbort) << fall;
            EXPECT_TRUE(S().Editing()) << fall;
            EXPECT_TRUE(e->text().isEmpty()) << fall;
            EXPECT_TRUE(e->hasFocus()) << fall;
            EXPECT_EQ(Wert(S(), f.feld), "") << fall;
            S().Cancel();
            EXPECT_EQ(Abbild(), vorher) << fall;
            ErgebEinesBootes boot(SSNr("101"));
            EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 1) << fall;
            QApplication::processEvents();
        }
}

// The click that ran the refusing exit posts nothing; the user's next click posts what the edit
// shows then: a corrected value, or the emptied one.
TEST_F(Felder_, AfterARefusalTheNextClickPostsWhatTheEditShows)
{
    const QString box = "Zur Kennzeichnung der Teams geben Sie bitte die Ziffern 1 bis 9 ein!";
    S().Edit();
    S().FieldByName("Team").SetAsString("2");
    S().Post();
    Dlg().ExpectBox(box);
    Tippen("EdTeam", "A");
    NavigatorPosten();
    ASSERT_TRUE(S().Editing());
    QApplication::processEvents();
    QTest::keyClicks(Edit("EdTeam"), "4");
    NavigatorPosten();
    EXPECT_FALSE(S().Editing());
    EXPECT_EQ(Wert(S(), "Team"), "4");

    Dlg().ExpectBox(box);
    Tippen("EdTeam", "0");
    NavigatorPosten();
    ASSERT_TRUE(S().Editing());
    QApplication::processEvents();
    NavigatorPosten();
    EXPECT_FALSE(S().Editing());
    EXPECT_EQ(Wert(S(), "Team"), "");
}

// A class change and a refused correction in one post: the refusal comes before the key is
// built, so the results stay with the boat; the corrected post then moves them to the new key.
TEST_F(Felder_, ARefusalBesideAClassChangeLeavesTheResultsWithTheBoat)
{
    const QString alt = SSNr("101");
    Tippen("EdPKl", "2");
    Dlg().ExpectBox("Als Yardstick-Korrektur bitte Werte zwischen  +1 bis +9  oder  -1 bis -9  eingeben!");
    Tippen("EdYstK", "x");
    EXPECT_THROW(S().Post(), EAbort);
    {
        ErgebEinesBootes boot(alt);
        EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 1) << "the results stay under the boat's key";
    }
    Tippen("EdYstK", "3");
    S().Post();
    EXPECT_EQ(Wert(S(), "PKl"), "2");
    EXPECT_EQ(Wert(S(), "YstckK"), "+3");
    const QString neu = Wert(S(), "SSNr");
    EXPECT_TRUE(neu.endsWith("&&&0200"));
    {
        ErgebEinesBootes boot(neu);
        EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 1) << "the results follow the new key";
    }
    ErgebEinesBootes boot(alt);
    EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 0);
}

// The post checks the marked edits in a fixed order and stops at the first class refused:
// the primary class before the further ones, all classes before the yardstick correction.
TEST_F(Felder_, ThePostChecksTheEditsInItsOrder)
{
    S().Edit();
    const auto setzen = [](const char *name, const char *text) {
        DbEdit *e = Edit(name);
        e->setText(text);
        e->SetModified(true);
    };
    setzen("EdYstK", "x");
    setzen("EdSK1", "2");
    setzen("EdPKl", "7");
    Dlg().ExpectBoxContaining("Klassen-Nr 7 existiert nicht!");
    EXPECT_THROW(S().Post(), EAbort);
    EXPECT_TRUE(Edit("EdSK1")->Modified()) << "the further class was not checked yet";
    EXPECT_TRUE(Edit("EdYstK")->Modified()) << "the correction was not checked yet";

    setzen("EdPKl", "1");
    Dlg().ExpectBoxContaining("kennzeichnet eine primäre Wertungsklasse!");
    EXPECT_THROW(S().Post(), EAbort);
    EXPECT_TRUE(Edit("EdYstK")->Modified());

    setzen("EdSK1", "");
    setzen("EdYstK", "5");
    S().Post();
    EXPECT_FALSE(S().Editing());
    EXPECT_EQ(Wert(S(), "PKl"), "1");
    EXPECT_EQ(Wert(S(), "YstckK"), "+5");
}

TEST_F(Felder_, TheTeamDigit)
{
    const QString box = "Zur Kennzeichnung der Teams geben Sie bitte die Ziffern 1 bis 9 ein!";
    const struct {
        const char *getippt;
        bool ok;
    } faelle[] = {{"3", true}, {"", true}, {"0", false}, {"A", false}};
    for (const auto &f : faelle) {
        if (!f.ok)
            Dlg().ExpectBox(box);
        Tippen("EdTeam", f.getippt);
        EXPECT_EQ(EdTeamExit(), f.ok) << f.getippt;
        QApplication::processEvents(); // the post is the user's next action
        S().Post();
        EXPECT_EQ(Wert(S(), "Team"), f.ok ? QString(f.getippt) : QString()) << f.getippt;
    }
}

TEST_F(Felder_, TheYardstickOfATypedBoatTypeWhereTheClassNeedsIt)
{
    BootstypSpeichern("Testboot", "105", "", "", "", "");
    const struct {
        const char *klasse;
        bool immer;
        const char *yst;
    } faelle[] = {{"1", false, ""}, {"1", true, "105"}, {"2", false, "105"}, {"4", false, ""}, {"", false, ""},
                  {"", true, "105"}};
    for (const auto &f : faelle) {
        Option->CBImmerYst->setChecked(f.immer);
        S().Edit();
        S().FieldByName("Ystck").SetAsString("77");
        FormA->EdPKl->setText(f.klasse);
        Tippen("EdBoot", "Testboot");
        EdBootExit();
        EXPECT_EQ(Wert(S(), "Ystck"), f.yst) << "class " << f.klasse << " always " << f.immer;
        EXPECT_FALSE(S().Editing()) << "leaving the boat type posts";
        ASSERT_TRUE(S().Locate("SNr", "101"));
    }
}

TEST_F(Felder_, LeavingAClubPostsItsTable)
{
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    DbEdit *e = Tippen("EdStmClub", "ZZA");
    ClubExit(1);
    EXPECT_FALSE(S().Editing()) << "the helmsman's club posts the boat";
    EXPECT_EQ(Wert(S(), "StmDSV"), "Z 001");
    EXPECT_FALSE(e->Modified());

    Table &c = DataModule2->Crew;
    Tippen("EdCrew4Club", "ZZA");
    ASSERT_TRUE(c.Editing());
    ClubExit(4);
    EXPECT_FALSE(c.Editing()) << "crew 4 posts the crew record";
    EXPECT_EQ(Wert(c, "Crew4DSV"), "Z 001");
    EXPECT_FALSE(S().Editing()) << "and not the boat";

    // From the before-post only the flag is cleared: the post goes on by itself.
    Tippen("EdVschClub", "ZZA");
    ClubExitAusPost = true;
    ClubExit(2);
    EXPECT_FALSE(ClubExitAusPost);
    EXPECT_TRUE(S().Editing());
    EXPECT_EQ(Wert(S(), "VschDSV"), "Z 001");
    S().Post();
}

TEST_F(Felder_, AFederationNumberNotFoundEmptiesClubAndNumber)
{
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    S().Edit();
    S().FieldByName("StmClub").SetAsString("ALT");
    DbEdit *dsv = Tippen("EdStmDSV", "Q 9");
    Dlg().ExpectBox("Die DSV-Nr.  \"Q 9\"  wurde in der Clubs-Datei  n i c h t  gefunden!");
    Edit("EdStmClub")->setFocus(); // leaving runs the exit
    QApplication::processEvents();
    EXPECT_EQ(Wert(S(), "StmClub"), "");
    EXPECT_EQ(Wert(S(), "StmDSV"), "");
    EXPECT_TRUE(dsv->hasFocus());
    // Left again, the emptied number is not refused anew: the focus goes where the user went.
    Edit("EdStmClub")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Edit("EdStmClub")->hasFocus());
    S().Cancel();
}

// ---------------------------------------------------------------- multi-selection

namespace {

class Mehrfach : public Felder_ {
protected:
    void SetUp() override
    {
        Felder_::SetUp();
        Boot("102", 1, {{"StmName", "Brandt"}, {"StGeld", "30"}});
        Boot("103", 1, {{"StmName", "Claussen"}, {"Team", "2"}});
        Boot("104", 1, {{"StmName", "Dahl"}});
        FormA->TBtnSeMultiSelect->SetDown(true);
        SeglerMehrfachModus();
    }
    // Marks the boats' rows in the grid, as clicks with Ctrl would: the last one clicked is the
    // current record.
    static void Markieren(std::initializer_list<const char *> snrs)
    {
        DbGrid &g = *FormA->cxGridSe;
        for (const char *snr : snrs)
            for (int i = 0; i < g.RowCount(); ++i)
                if (g.CellText(i, g.ColumnByName("tvGridSeSNr")) == QLatin1String(snr)) {
                    g.SetFocusedRow(i);
                    g.SelectRow(i);
                }
    }
    static QString Von(const char *snr, const char *feld)
    {
        EXPECT_TRUE(S().Locate("SNr", QLatin1String(snr)));
        return Wert(S(), feld);
    }
};

} // namespace

// Deleting marked boats asks first; No or no row marked deletes nothing; afterwards the running
// numbers are dense again and a deleted boat's results are gone.
TEST_F(Mehrfach, DeletingMarkedBoats)
{
    const QString frage = "Möchten Sie die markierten Datensätze löschen ?";
    Ergebnis("103", 1, {{"GesegRang", "1"}});
    const QString ssnr103 = SSNr("103");
    Markieren({"102", "103"});
    Dlg().ExpectBox(frage, MrNo);
    SeglerMarkierteLoeschen();
    EXPECT_EQ(S().RecordCount(), 4);

    FormA->cxGridSe->ClearSelection();
    Dlg().ExpectBox(frage, MrYes);
    SeglerMarkierteLoeschen();
    EXPECT_EQ(S().RecordCount(), 4);
    EXPECT_FALSE(MainForm->ActMultSegDelete->isEnabled());

    Markieren({"102", "103"});
    EXPECT_TRUE(MainForm->ActMultSegDelete->isEnabled());
    Dlg().ExpectBox(frage, MrYes);
    SeglerMarkierteLoeschen();
    EXPECT_EQ(S().RecordCount(), 2);
    QStringList nummern;
    for (S().First(); !S().Eof(); S().Next())
        nummern << Wert(S(), "SNr") + "=" + Wert(S(), "LNr");
    EXPECT_EQ(nummern, QStringList({"101=1", "104=2"}));
    ErgebEinesBootes boot(ssnr103);
    EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 0) << "the deleted boat's results are gone";
    EXPECT_TRUE(FormA->TBtnSeMultiSelect->Down());
    EXPECT_FALSE(FormA->EdPKl->isEnabled());
}

TEST_F(Mehrfach, AFeeChangedOnceIsWrittenToTheMarkedBoatsAndNothingElse)
{
    Markieren({"101", "102", "103"});
    EXPECT_TRUE(SeglerMehrfachAuswahl());
    EXPECT_TRUE(Edit("EdStGeld")->isEnabled()) << "the shared fields are enabled";
    EXPECT_TRUE(Edit("EdPKl")->isEnabled()) << "in the all-classes view the class too";
    Tippen("EdStGeld", "45");
    SeglerFeldMerken(7);
    EXPECT_TRUE(SeglerMehrfachSchreiben().isEmpty());
    for (const char *snr : {"101", "102", "103"})
        EXPECT_EQ(Von(snr, "StGeld"), "45") << snr;
    EXPECT_EQ(Von("104", "StGeld"), "");
    EXPECT_EQ(Von("103", "Team"), "2") << "nothing else is written";
    EXPECT_EQ(Von("101", "StmName"), "Albers");
    EXPECT_EQ(FormA->cxGridSe->SelectedRowCount(), 0);
    EXPECT_FALSE(SeglerFeldGeaendert[0]);
    EXPECT_FALSE(SeglerFeldGeaendert[7]);
    EXPECT_TRUE(SeglerFeldWert[7].isEmpty());
    EXPECT_FALSE(MehrfachUebernahme);
    EXPECT_FALSE(Edit("EdStGeld")->isEnabled());

    // A later write of the team alone does not write the fee again.
    Markieren({"104"});
    Tippen("EdTeam", "5");
    SeglerFeldMerken(12);
    EXPECT_TRUE(SeglerMehrfachSchreiben().isEmpty());
    EXPECT_EQ(Von("104", "Team"), "5");
    EXPECT_EQ(Von("104", "StGeld"), "");
}

// Outside multi-selection a mark clicked goes to the boat shown and is not noted.
TEST_F(Felder_, AnOfficeMarkClickedGoesToTheBoatShown)
{
    auto *chin = FormA->findChild<DbCheckBox *>("CheckEditChIn");
    ASSERT_TRUE(chin && chin->isEnabled());
    chin->click();
    EXPECT_TRUE(S().Editing());
    EXPECT_TRUE(S().FieldByName("CheckIn").AsBoolean());
    EXPECT_FALSE(SeglerFeldGeaendert[11]);
    S().Post();
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_TRUE(S().FieldByName("CheckIn").AsBoolean());
}

TEST_F(Mehrfach, PaymentKindAndOfficeMarksAreNotedAndWrittenToTheMarkedBoats)
{
    Markieren({"101", "102"});
    auto *za = FormA->findChild<DbComboBox *>("ComboZA");
    auto *melk = FormA->findChild<DbCheckBox *>("CheckEditMelK");
    ASSERT_TRUE(za && melk);
    ASSERT_TRUE(za->isEnabled() && melk->isEnabled());
    za->setFocus();
    QTest::keyClick(za, Qt::Key_Down); // "" -> "B"
    QTest::keyClick(za, Qt::Key_Down); // "B" -> "S"
    EXPECT_TRUE(SeglerFeldGeaendert[8]);
    EXPECT_EQ(SeglerFeldWert[8], "S");
    melk->click();
    EXPECT_TRUE(SeglerFeldGeaendert[9]);
    EXPECT_EQ(SeglerFeldWert[9], "1");
    EXPECT_FALSE(SeglerFeldGeaendert[10]) << "an untouched mark is not noted";
    EXPECT_TRUE(SeglerMehrfachSchreiben().isEmpty());
    for (const char *snr : {"101", "102"}) {
        EXPECT_EQ(Von(snr, "ZArt"), "S") << snr;
        EXPECT_TRUE(S().FieldByName("MeldeKarte").AsBoolean()) << snr;
        EXPECT_FALSE(S().FieldByName("SegelAnw").AsBoolean()) << snr;
    }
    EXPECT_EQ(Von("103", "ZArt"), "");
    EXPECT_FALSE(S().FieldByName("MeldeKarte").AsBoolean());
    EXPECT_FALSE(SeglerFeldGeaendert[8]);
}

// A boat the post refuses keeps its values; the others are written and the refused one listed.
TEST_F(Mehrfach, ABoatRefusedInTheMiddleIsListedAndTheOthersAreWritten)
{
    // 102/GER already stands in class 2: moving the other 102 there is a duplicate.
    Boot("X", 2, {{"SSNr", "00       102GER&&&0200"}, {"SNr", "102"}, {"StmName", "Zweiter"}});
    Markieren({"101", "102", "103"});
    Tippen("EdPKl", "2");
    Dlg().ExpectBoxContaining("Diese Segel-Nummer ist unter diesem Nationalitäts-Kennzeichen");
    Dlg().ExpectBox("Die Änderungen konnten bei diesen Booten nicht übernommen werden:\n\n"
                    "102 GER Brandt\n\nDie übrigen markierten Boote wurden geändert.");
    SeglerFeldMerken(1);
    EXPECT_EQ(SeglerMehrfachSchreiben(), QStringList{"102 GER Brandt"});
    ASSERT_TRUE(S().Locate("StmName", "Brandt"));
    EXPECT_EQ(Wert(S(), "PKl"), "1") << "the refused boat keeps its class";
    EXPECT_EQ(Wert(S(), "SSNr"), SSNr("102"));
    ASSERT_TRUE(S().Locate("StmName", "Albers"));
    EXPECT_EQ(Wert(S(), "PKl"), "2");
    EXPECT_EQ(Wert(S(), "SSNr"), "00       101GER&&&0200");
    ASSERT_TRUE(S().Locate("StmName", "Claussen"));
    EXPECT_EQ(Wert(S(), "PKl"), "2");
    EXPECT_FALSE(MehrfachUebernahme);
    EXPECT_FALSE(S().Editing());
}

// A picture of the page in multi-selection with rows marked and a fee typed (TM_BILDER names the
// folder): the shared fields are open, the others closed, and the navigator's post is ready once
// a change was noted.
TEST_F(Mehrfach, Bild)
{
    for (QCheckBox *c : {Option->CBNachmeldeGeld, Option->CBCheckIn, Option->CBMeldeKarte, Option->CBSegelAnweisung})
        c->setChecked(true);
    SeglerSeiteEinrichten(1280);
    Markieren({"101", "103"});
    EXPECT_TRUE(Edit("EdStGeld")->isEnabled());
    EXPECT_FALSE(Edit("EdStmName")->isEnabled());
    EXPECT_FALSE(FormA->DBNavigatSe->Button(NavButton::Post)->isEnabled()) << "nothing noted yet";
    Tippen("EdStGeld", "45");
    QTest::keyClick(Edit("EdStGeld"), Qt::Key_Tab);
    EXPECT_TRUE(SeglerFeldGeaendert[7]);
    EXPECT_TRUE(FormA->DBNavigatSe->Button(NavButton::Post)->isEnabled());
    const QString ordner = qEnvironmentVariable("TM_BILDER");
    if (ordner.isEmpty())
        return;
    QApplication::processEvents();
    MainForm->grab().save(ordner + "/mehrfach.png");
}

// Each mode routine sets the grid options of its mode (-1: left as it was) and holds its button down.
TEST_F(Felder_, TheGridModesSetTheirOptions)
{
    using Modus = void (*)();
    const struct {
        const char *name;
        Modus modus;
        DbGrid *grid;
        ToolButton *knopf;
        int incSearch, deleting, editing, inserting, cellSel, invertSel, multiSel;
    } faelle[] = {
        {"SeglerSuchModus", SeglerSuchModus, FormA->cxGridSe, FormA->TBtnSeSearch, 1, 0, 0, 0, 1, 1, 0},
        {"SeglerEditModus", SeglerEditModus, FormA->cxGridSe, FormA->TBtnSeEdit, 0, 0, 1, 1, 1, 0, 0},
        {"SeglerEinzelModus", SeglerEinzelModus, FormA->cxGridSe, FormA->TBtnSeSingleSelect, 0, 0, 0, 1, 0, 0, 0},
        {"SeglerMehrfachModus", SeglerMehrfachModus, FormA->cxGridSe, FormA->TBtnSeMultiSelect, 0, 0, 0, 0, 0, 0, 1},
        {"StammEditModus", StammEditModus, FormA->cxGridStamm, FormA->TBtnStaEdit, 0, 0, 1, -1, -1, 0, 0},
        {"StammMehrfachModus", StammMehrfachModus, FormA->cxGridStamm, FormA->TBtnStaMultSel, 1, 1, 0, -1, -1, 1, 1},
        {"ClubEditModus", ClubEditModus, FormA->cxGridCl, FormA->TBtnClEdit, 0, 0, 1, 1, -1, 0, 0},
        {"ClubMehrfachModus", ClubMehrfachModus, FormA->cxGridCl, FormA->TBtnClMultSel, 1, 1, 0, 0, -1, 1, 1},
        {"BootEditModus", BootEditModus, FormA->cxGridBo, FormA->TBtnBoEdit, 0, 0, 1, 1, -1, 0, 0},
        {"BootMehrfachModus", BootMehrfachModus, FormA->cxGridBo, FormA->TBtnBoMultSel, 1, 1, 0, 0, -1, 1, 1},
    };
    for (const auto &f : faelle) {
        f.modus();
        const DbGrid &g = *f.grid;
        const auto pruefen = [&f](int soll, bool ist, const char *option) {
            if (soll >= 0) {
                EXPECT_EQ(ist, soll == 1) << f.name << " " << option;
            }
        };
        pruefen(f.incSearch, g.IncSearch(), "incremental search");
        pruefen(f.deleting, g.Deleting(), "deleting");
        pruefen(f.editing, g.Editing(), "editing");
        pruefen(f.inserting, g.Inserting(), "inserting");
        pruefen(f.cellSel, g.CellSelect(), "cell selection");
        pruefen(f.invertSel, g.InvertSelect(), "inverted selection");
        pruefen(f.multiSel, g.MultiSelect(), "multi-selection");
        EXPECT_TRUE(f.knopf->Down()) << f.name;
        if (f.grid == FormA->cxGridSe) {
            EXPECT_FALSE(g.ImmediateEditor()) << f.name;
        }
    }
}

// ---------------------------------------------------------------- typing into the grid

namespace {

class Zellen : public Felder_ {
protected:
    void SetUp() override
    {
        Felder_::SetUp();
        FormA->TBtnSeEdit->SetDown(true);
        SeglerEditModus();
        ClubSpeichern("ZZA", "Z 001", "Allein", "");
    }
    static DbGrid &G() { return *FormA->cxGridSe; }
    // Types into the cell of boat 101 in the column as a user does (F2, the text), and leaves the
    // editor open.
    static void Tippen(const char *spalte, const QString &text)
    {
        DbGrid &g = G();
        g.setFocus();
        for (int i = 0; i < g.RowCount(); ++i)
            if (g.CellText(i, g.ColumnByName("tvGridSeSNr")) == QLatin1String("101"))
                g.SetFocusedRow(i);
        g.SetFocusedColumn(g.ColumnByName(QLatin1String(spalte)));
        QTest::keyClick(&g, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, &g) << "no editor opened";
        QTest::keyClicks(editor, text);
    }
    // Leaves the cell for another column.
    static void Verlassen()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

} // namespace

// The running number is never typed: switching to grid editing with the cursor on it moves the
// cursor to the nation column, or to the sail number when nations are not shown.
TEST_F(Zellen, EditingStartsBesideTheRunningNumber)
{
    for (bool land : {true, false}) {
        Option->CBLand->setChecked(land);
        SeglerEinzelModus();
        G().SetFocusedColumn(G().ColumnByField("LNr"));
        SeglerEditModus();
        ASSERT_NE(G().FocusedColumn(), nullptr);
        EXPECT_EQ(G().FocusedColumn()->FieldName(), land ? "Nat" : "SNr") << land;
    }
    // A cursor elsewhere stays where it is.
    G().SetFocusedColumn(G().ColumnByField("StmName"));
    SeglerEditModus();
    EXPECT_EQ(G().FocusedColumn(), G().ColumnByField("StmName"));
}

// Enter in a cell's editor: the value goes into the boat and the boat is posted; the focus stays
// in the grid.
TEST_F(Zellen, EnterInACellPostsTheBoatAndStaysInTheGrid)
{
    Tippen("tvGridSeYachtName", "Seeadler");
    ASSERT_TRUE(S().Editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(S().Editing()) << "the boat is posted";
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_EQ(Wert(S(), "YachtName"), "Seeadler");
    EXPECT_EQ(QApplication::focusWidget(), &G());
}

TEST_F(Zellen, AChangedClubCellBringsItsNumberWhenLeft)
{
    Tippen("tvGridSeStmClub", "ZZA");
    EXPECT_TRUE(SeGridWertGeaendert);
    EXPECT_EQ(SeGridWert, "ZZA");
    EXPECT_EQ(SeGridSpalte, 10);
    Verlassen();
    EXPECT_FALSE(SeGridWertGeaendert) << "the look-up runs once";
    EXPECT_EQ(SeGridSpalte, -1);
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_EQ(Wert(S(), "StmClub"), "ZZA");
    EXPECT_EQ(Wert(S(), "StmDSV"), "Z 001");
    EXPECT_FALSE(S().Editing()) << "the boat is posted";
}

// After a look-up on Tab the editor opens where the look-up put the cursor, and what the user
// types on lands there: a club's number fills the federation column and the boat type is typed
// beside it; a boat type's yardstick fills its column and the correction is typed beside it.
TEST_F(Zellen, TypingOnAfterALookUpGoesToTheColumnTheLookUpChose)
{
    struct Fall {
        const char *name;
        const char *spalte, *getippt; // the cell of the look-up and what is typed into it
        const char *dann;             // typed on after Tab
        const char *gefunden, *gefundenWert; // the field the look-up fills
        const char *weiter, *weiterWert;     // the field what is typed on goes to
    };
    const Fall faelle[] = {
        {"club", "tvGridSeStmClub", "ZZA", "Optimist", "StmDSV", "Z 001", "Boot", "Optimist"},
        {"boat type", "tvGridSeBoot", "Testboot", "+2", "Ystck", "105", "YstckK", "+2"},
    };
    BootstypSpeichern("Testboot", "105", "", "", "", "");
    Option->CBImmerYst->setChecked(true); // every class takes a yardstick
    for (const char *spalte : {"tvGridSeBoot", "tvGridSeYstck", "tvGridSeYstK"})
        G().ColumnByName(QLatin1String(spalte))->SetVisible(true); // shown where the options ask for them
    QApplication::processEvents();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Tippen(f.spalte, QLatin1String(f.getippt));
        Verlassen();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, &G()) << "an editor is open";
        QTest::keyClicks(editor, QLatin1String(f.dann));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        if (S().Editing())
            S().Post();
        ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
        EXPECT_EQ(Wert(S(), f.gefunden), QLatin1String(f.gefundenWert));
        EXPECT_EQ(Wert(S(), f.weiter), QLatin1String(f.weiterWert));
        // The grid after the club's look-up and the boat type typed beside it.
        if (&f == faelle) {
            QApplication::processEvents();
            EXPECT_EQ(Darstellungsfehler(FormA->TSheetSegler), QStringList{});
            BildSpeichern(MainForm, "seglergitter_nachschlagen");
        }
    }
}

TEST_F(Zellen, OtherCellsAndClubsWithoutNumbersStartNoLookUp)
{
    Option->CBDSV->setChecked(true);
    Tippen("tvGridSeStmClub", "ZZA");
    EXPECT_FALSE(SeGridWertGeaendert) << "federation numbers suppressed";
    Verlassen();
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_EQ(Wert(S(), "StmDSV"), "");

    Option->CBDSV->setChecked(false);
    Tippen("tvGridSeStmName", "Berg");
    EXPECT_FALSE(SeGridWertGeaendert) << "a name notes nothing";
    Verlassen();
    if (S().Editing())
        S().Post();
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_EQ(Wert(S(), "StmName"), "Berg");
}

// ---------------------------------------------------------------- double-clicks

namespace {

// Runs what a modal dialog should do once it is up; closes it if nothing did.
void WennOffen(QDialog *dlg, std::function<void()> was)
{
    QTimer::singleShot(0, dlg, [dlg, was] {
        if (dlg->isVisible())
            was();
    });
    QTimer::singleShot(3000, dlg, [dlg] {
        if (dlg->isVisible())
            dlg->reject();
    });
}

void Doppelklick(QWidget *w, QPoint wo = {})
{
    QTest::mouseDClick(w, Qt::LeftButton, {}, wo.isNull() ? w->rect().center() : wo);
    QApplication::processEvents();
}

QPoint ZellenMitte(DbGrid &g, int zeile, DbGridColumn *c)
{
    return g.visualRect(g.model()->index(zeile, c->LogicalIndex())).center();
}

int ZeileVon(DbGrid &g, const char *snr)
{
    for (int i = 0; i < g.RowCount(); ++i)
        if (g.CellText(i, g.ColumnByName("tvGridSeSNr")) == QLatin1String(snr))
            return i;
    return -1;
}

} // namespace

TEST_F(Zellen, ANameCellPostsBeforeTheAddressDialogOpens)
{
    DbGrid &g = G();
    DbGridColumn *name = g.ColumnByName("tvGridSeStmName");
    const int zeile = ZeileVon(g, "101");
    ASSERT_GE(zeile, 0);
    g.scrollTo(g.model()->index(zeile, name->LogicalIndex()));
    S().Edit();
    S().FieldByName("StmName").SetAsString("Berg");
    bool offen = false, warGepostet = false;
    WennOffen(DialogStmAdr, [&] {
        offen = true;
        warGepostet = !S().Editing();
        DialogStmAdr->reject();
    });
    Doppelklick(g.viewport(), ZellenMitte(g, zeile, name));
    EXPECT_TRUE(offen);
    EXPECT_TRUE(warGepostet) << "the change is posted first";
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_EQ(Wert(S(), "StmName"), "Berg");

    // Outside edit mode a double-click does nothing.
    FormA->TBtnSeSearch->SetDown(true);
    SeglerSuchModus();
    offen = false;
    WennOffen(DialogStmAdr, [&] {
        offen = true;
        DialogStmAdr->reject();
    });
    Doppelklick(g.viewport(), ZellenMitte(g, ZeileVon(g, "101"), name));
    QApplication::processEvents();
    EXPECT_FALSE(offen);
}

TEST_F(Zellen, ABoatTypeCellOpensTheListForThatCell)
{
    BootstypSpeichern("Testboot", "105", "", "", "", "");
    S().Edit();
    S().FieldByName("Boot").SetAsString("Testboot");
    S().Post();
    DbGrid &g = G();
    DbGridColumn *boot = g.ColumnByName("tvGridSeBoot");
    boot->SetVisible(true); // shown where the options ask for boat types
    QApplication::processEvents();
    const int zeile = ZeileVon(g, "101");
    g.scrollTo(g.model()->index(zeile, boot->LogicalIndex()));
    int wer = 0;
    WennOffen(DlgBoSuche, [&] {
        wer = Tag(DlgBoSuche->ListBoxBoot);
        DlgBoSuche->BtnDlgBoCloseClick();
    });
    Doppelklick(g.viewport(), ZellenMitte(g, zeile, boot));
    EXPECT_EQ(wer, 202);
    EXPECT_EQ(SeGridWert, "Testboot");
    EXPECT_EQ(SeGridSpalte, 12);
    EXPECT_EQ(SeGridZeile, zeile);
}

TEST_F(Felder_, TheClassPickListWritesIntoTheEditItWasOpenedFor)
{
    DbEdit *pkl = Edit("EdPKl");
    TabbedListBox *l = FormA->LBoxPSKl;
    Doppelklick(pkl);
    EXPECT_EQ(Tag(l), 24);
    ASSERT_TRUE(l->isVisible());
    QStringList zeilen = l->Items();
    EXPECT_EQ(zeilen, (QStringList{"\t1\tPirat", "\t2\tYardstick", "\t4\tORC"})) << "primary classes only";
    if (const QString ordner = qEnvironmentVariable("TM_BILDER"); !ordner.isEmpty())
        MainForm->grab().save(ordner + "/klassenliste.png");
    l->SetItemIndex(1);
    LBoxPSKlClick();
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(pkl->text(), "2");
    EXPECT_FALSE(pkl->hasFocus()) << "the focus moves on";
    S().Cancel();

    Doppelklick(Edit("EdSK1"));
    EXPECT_EQ(Tag(l), 47);
    EXPECT_EQ(l->Items(), QStringList{"\t3\tGesamt"});
    // Left without a pick: back to the edit, nothing written.
    l->SetItemIndex(-1);
    LBoxPSKlExit();
    EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(Edit("EdSK1")->hasFocus());
    EXPECT_EQ(Edit("EdSK1")->text(), "");
}

TEST_F(Felder_, AClubPickedByDoubleClickIsPostedForTheHelmsman)
{
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    ClubSpeichern("ZZB", "Z 002", "Beide", "");
    QStringList zeilen;
    WennOffen(DlgClSuche, [&] {
        zeilen = DlgClSuche->ListBoxClub->Items();
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].startsWith("ZZB\t"))
                DlgClSuche->ListBoxClub->SetItemIndex(i);
        DlgClSuche->ListBoxClubClick();
    });
    Doppelklick(Edit("EdStmClub"));
    EXPECT_FALSE(zeilen.isEmpty());
    EXPECT_FALSE(S().Editing()) << "the helmsman's club is posted";
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_EQ(Wert(S(), "StmClub"), "ZZB");
    EXPECT_EQ(Wert(S(), "StmDSV"), "Z 002");
    EXPECT_EQ(Tag(DlgClSuche), 0);
    EXPECT_EQ(Tag(DlgClSuche->ListBoxClub), 0);
}


// A click on another boat in the grid leaves the refused edit on its press: the boat typed into
// stays current and in edit, with the class emptied, and nothing is stored.
TEST_F(Felder_, AClickOnAnotherBoatAfterARefusalKeepsTheBoatInEdit)
{
    Boot("102", 1, {{"StmName", "Brandt"}});
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    DbGrid &g = *FormA->cxGridSe;
    const int zeile = ZeileVon(g, "102");
    ASSERT_GE(zeile, 0);
    Dlg().ExpectBoxContaining("Klassen-Nr 7 existiert nicht!");
    DbEdit *e = Tippen("EdPKl", "7");
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, ZellenMitte(g, zeile, g.ColumnByName("tvGridSeStmName")));
    QApplication::processEvents();
    EXPECT_TRUE(S().Editing());
    EXPECT_EQ(Wert(S(), "SNr"), "101");
    EXPECT_EQ(Wert(S(), "PKl"), "");
    EXPECT_TRUE(e->hasFocus());
    S().Cancel();
    ASSERT_TRUE(S().Locate("SSNr", SSNr("101")));
    EXPECT_EQ(Wert(S(), "PKl"), "1");
    ASSERT_TRUE(S().Locate("SSNr", SSNr("102")));
    EXPECT_EQ(Wert(S(), "PKl"), "1");
}

// In multi-selection a refused class is not noted: the click that ran the check writes nothing,
// and the marked boats keep their class until a valid one is typed and posted.
TEST_F(Mehrfach, AClassRefusedIsNotWrittenToTheMarkedBoats)
{
    Markieren({"101", "102", "103"});
    Dlg().ExpectBoxContaining("Klassen-Nr 7 existiert nicht!");
    Tippen("EdPKl", "7");
    NavigatorPosten();
    EXPECT_FALSE(SeglerFeldGeaendert[1]) << "a refused class is not noted";
    EXPECT_TRUE(S().Editing());
    EXPECT_EQ(FormA->cxGridSe->SelectedRowCount(), 3) << "the marks stay for the next try";
    QApplication::processEvents();
    QTest::keyClicks(Edit("EdPKl"), "2");
    NavigatorPosten();
    EXPECT_FALSE(S().Editing());
    for (const char *snr : {"101", "102", "103"})
        EXPECT_EQ(Von(snr, "PKl"), "2") << snr;
    EXPECT_EQ(Von("104", "PKl"), "1");
}

// Birth dates and the look-ups refuse nothing: an incomplete long date empties the two-digit year,
// a club or boat type not found opens its list, and the post goes on once the list is closed (a
// list closed without a pick empties the club or boat type with its number).
TEST_F(Felder_, DatesAndLookUpsRefuseNothing)
{
    BootstypSpeichern("Testboot", "105", "", "", "", "");
    Option->CBImmerYst->setChecked(true);
    S().Edit();
    for (const auto &[feld, wert] : {std::pair{"StmJG", "77"}, std::pair{"StmDSV", "Z 009"}, std::pair{"Ystck", "99"}})
        S().FieldByName(feld).SetAsString(wert);
    S().Post();

    Tippen("EdStmJGL", "12.05.9x");
    S().Post();
    EXPECT_FALSE(S().Editing());
    EXPECT_EQ(Wert(S(), "StmJGL"), "12.05.9x");
    EXPECT_EQ(Wert(S(), "StmJG"), "");

    // A name not found opens its list; closed without a pick, the post goes on.
    const struct {
        QDialog *liste;
        std::function<void()> schliessen;
        const char *edit, *feld, *nummer;
    } faelle[] = {{DlgClSuche, [] { DlgClSuche->BtnDlgClCloseClick(); }, "EdStmClub", "StmClub", "StmDSV"},
                  {DlgBoSuche, [] { DlgBoSuche->BtnDlgBoCloseClick(); }, "EdBoot", "Boot", "Ystck"}};
    for (const auto &f : faelle) {
        bool offen = false;
        WennOffen(f.liste, [&] {
            offen = true;
            f.schliessen();
        });
        Tippen(f.edit, "Unbekannt");
        S().Post();
        EXPECT_TRUE(offen) << f.edit;
        EXPECT_FALSE(S().Editing()) << f.edit;
        EXPECT_EQ(Wert(S(), f.feld), "") << f.edit;
        EXPECT_EQ(Wert(S(), f.nummer), "") << f.edit;
    }
}

// "Alle Segler löschen" asks with a warning; No keeps every boat; Yes deletes the boats of the
// class chosen (with their results) and nothing of another class, and leaves single selection.
TEST_F(Felder_, DeletingAllSailorsOfTheChosenClass)
{
    Boot("102", 1, {{"StmName", "Brandt"}});
    Boot("201", 2, {{"StmName", "Zweiter"}});
    Ergebnis("201", 1, {{"GesegRang", "1"}});
    FormA->Ed2KlNr->setText("1");
    FormA->Ed2KlNr->setModified(true);
    Ed2KlNrExit();
    FormA->TBtnSeMultiSelect->SetDown(true);
    SeglerMehrfachModus();
    ASSERT_EQ(FormA->cxGridSe->RowCount(), 2);
    ASSERT_TRUE(MainForm->ActAllSegDelete->isEnabled());
    ExpectedBox frage;
    frage.Text = "Wollen Sie wirklich alle Segler der ausgewählten Klasse(n) löschen ? ";
    frage.Kind = MsgKind::Warning;
    frage.Buttons = MsgButtons::YesNo;
    frage.Answer = MrNo;
    Dlg().Expect(frage);
    MainForm->ActAllSegDelete->trigger();
    EXPECT_EQ(FormA->cxGridSe->RowCount(), 2);
    EXPECT_TRUE(FormA->TBtnSeMultiSelect->Down()) << "No changes nothing";

    frage.Answer = MrYes;
    Dlg().Expect(frage);
    MainForm->ActAllSegDelete->trigger();
    EXPECT_EQ(FormA->cxGridSe->RowCount(), 0);
    EXPECT_TRUE(FormA->TBtnSeSingleSelect->Down());
    {
        ErgebEinesBootes boot(SSNr("101"));
        EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 0) << "the deleted boat's results are gone";
    }
    S().SetFiltered(false);
    QStringList uebrig;
    for (S().First(); !S().Eof(); S().Next())
        uebrig << Wert(S(), "SNr");
    EXPECT_EQ(uebrig, QStringList{"201"});
    ErgebEinesBootes boot(SSNr("201"));
    EXPECT_EQ(DataModule2->Ergeb.RecordCount(), 1) << "another class's results stay";
}

// Which fields of the panel each mode lets the user change: search and multi-selection without
// marks none; single selection all, the primary class only in the all-classes view; marked rows
// in multi-selection the shared ones (classes, fees, payment kind, office marks, team).
TEST_F(Felder_, TheModesEnableTheirPanelFields)
{
    Boot("102", 1, {{"StmName", "Brandt"}});
    const char *const zeile1[] = {"EdSNr", "EdStmName", "EdStmClub", "EdBoot", "EdYstK", "EdVschName"};
    const char *const gemeinsam[] = {"EdSK1", "EdSK2", "EdTeam", "EdStGeld", "EdStGeld2", "ComboZA",
                                     "CheckEditMelK", "CheckEditSAnw", "CheckEditChIn"};
    const auto an = [](const char *name) {
        auto *w = FormA->findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w && w->isEnabled();
    };
    const struct {
        const char *name;
        bool alle;           // the all-classes view ("A") or class 1
        void (*modus)();
        bool markieren;
        bool zeile, geteilt, pkl;
    } faelle[] = {
        {"search", true, SeglerSuchModus, false, false, false, false},
        {"single, class 1", false, SeglerEinzelModus, false, true, true, false},
        {"single, all classes", true, SeglerEinzelModus, false, true, true, true},
        {"edit, class 1", false, SeglerEditModus, false, true, true, false},
        {"multi, nothing marked", true, SeglerMehrfachModus, false, false, false, false},
        {"multi, marked, class 1", false, SeglerMehrfachModus, true, false, true, false},
        {"multi, marked, all classes", true, SeglerMehrfachModus, true, false, true, true},
    };
    for (const auto &f : faelle) {
        FormA->Ed2KlNr->setText(f.alle ? "A" : "1");
        FormA->Ed2KlNr->setModified(true);
        Ed2KlNrExit();
        f.modus();
        if (f.markieren) {
            FormA->cxGridSe->SelectRow(0);
            FormA->cxGridSe->SelectRow(1);
        }
        for (const char *n : zeile1)
            EXPECT_EQ(an(n), f.zeile) << f.name << " " << n;
        for (const char *n : gemeinsam)
            EXPECT_EQ(an(n), f.geteilt) << f.name << " " << n;
        EXPECT_EQ(an("EdPKl"), f.pkl) << f.name;
    }
}
