// The page "Ergebnisse": choosing the class (one, several with "M", or refused) and the race,
// loading the race's results into the entry list, its sort keys and row numbers in both entry
// orders, the enabled states that follow, and the columns and edits the result kinds show.
#include "app/Hauptfenster.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "platform/db/TableFile.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/ErgTestHilfe.h"

#include <vector>

using namespace tmk;
using namespace tmtest;

namespace {

// Drives the results page the way a user does and reads back what it left behind. A test first
// stores classes, boats and results, then opens the page, types the class and race, and compares
// the entry rows from Seg(), the stored results and global flags such as ErgEingabeAktiv and
// AktWfNr. That order matters, because the rows come from what is stored when the race is typed.
// Expected message boxes and dialog handlers are set up before the input that brings them up. The
// helpers read the row order, the shown state of edits and columns, and tick classes in the choice
// dialog.
class ErgSeite : public ErgTest {
protected:
    // The keys of the entry list in its order.
    static QStringList Liste()
    {
        // The walk moves the cursor of the very table the page works on, so the place is marked
        // beforehand and taken up again afterwards. A test may therefore call this and still rely
        // on the current row.
        QStringList l;
        Table &s = Seg();
        const Bookmark b = s.GetBookmark();
        for (s.First(); !s.Eof(); s.Next())
            l << s.FieldByName("SSNr").AsString();
        if (b)
            s.GotoBookmark(b);
        return l;
    }
    // isHidden answers for the widget itself; isVisible would also be false while a parent is not
    // on screen.
    static bool Gezeigt(QWidget *w) { return !w->isHidden(); }
    // The column must exist under this name, since the result of the lookup is used without a
    // check.
    static bool Spalte(const char *name) { return F().cxGridE->ColumnByName(QLatin1String(name))->Visible(); }
    // Ticks the classes in the class choice dialog and presses OK.
    static void MehrereWaehlen(std::initializer_list<int> liste)
    {
        // The dialog comes up after this returns: the classes are copied.
        const std::vector<int> klassen(liste);
        // This only prepares the handler, so it has to be called before "M" is typed into the
        // class field.
        BeimDialog([klassen](QWidget *m) {
            ASSERT_EQ(m, DlgMehrKl);
            // The dialog can come up with ticks from an earlier choice, so all fifteen boxes are
            // cleared before the wanted ones are set; otherwise the old classes would be loaded
            // too.
            for (int n = 1; n <= 15; ++n)
                DlgMehrKl->CheckBox(n)->setChecked(false);
            for (int n : klassen)
                DlgMehrKl->CheckBox(n)->setChecked(true);
            QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
        });
    }
};

} // namespace

// Two boats have stored results in different races, so the test can tell that loading picks out
// race 2. It then types a rank for a boat without a result and follows it into the stored results.
TEST_F(ErgSeite, ARankRaceIsLoadedAndARankTypedReachesErgeb)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 4);
    Ergebnis(b[1], 2, {{"GesegRang", "1"}, {"DNF", "ZFP"}, {"AnzZFP", 2}});
    Ergebnis(b[2], 1, {{"GesegRang", "1"}});
    ErgSeiteZeigen();
    // Marks the data as saved, so that the query with 0 after loading answers for the loading
    // alone.
    SpeichernStatus(1);
    Laden("3", "2");
    // Class and race numbers are padded on the left to three characters, so "3" becomes "  3".
    EXPECT_EQ(F().EdEKlNr->text(), "  3");
    EXPECT_EQ(F().EdEKlName->text(), "Opti A");
    EXPECT_EQ(F().EdEWfNr->text(), "  2");
    EXPECT_EQ(AktWfNr, 2);
    EXPECT_TRUE(ErgEingabeAktiv);
    EXPECT_EQ(Seg().RecordCount(), 4);
    // The race's result is in the entry columns; another race's is not.
    EXPECT_EQ(SegWert(b[1], "GesegRg"), "1");
    EXPECT_EQ(SegWert(b[1], "DNF"), "ZFP");
    EXPECT_EQ(SegWert(b[1], "AnzZFP"), "2");
    EXPECT_EQ(SegWert(b[2], "GesegRg"), "");
    EXPECT_TRUE(SpeichernStatus(0)) << "loading changes nothing to save";

    Eintragen(b[0], F().EdERang, "2");
    // This boat had no result in race 2 before, so the record read here, with its race number,
    // comes from the post.
    EXPECT_EQ(ErgWert(b[0], 2, "GesegRang"), "2");
    EXPECT_EQ(ErgWert(b[0], 2, "Wf"), "2");
    EXPECT_EQ(ErgWert(b[0], 2, "PKlGr"), "") << "no group scoring";
    // The post of one row must not touch the neighbour's stored count of 2.
    EXPECT_EQ(ErgWert(b[1], 2, "AnzZFP"), "2");
    EXPECT_FALSE(SpeichernStatus(0)) << "a posted result is unsaved";
}

TEST_F(ErgSeite, ClassNumbersAreTakenRightAlignedOrRefused)
{
    Klasse(12, "Pirat");
    Klasse(2, "Laser Master", "R", "S");
    Boote(12, 2);
    ErgSeiteZeigen();
    // An accepted class sets its ErgWahl flag, enables the race field and moves the focus there,
    // so the race can be typed straight away.
    ErgKlasseTippen("12");
    EXPECT_EQ(F().EdEKlNr->text(), " 12");
    EXPECT_EQ(F().EdEKlName->text(), "Pirat");
    EXPECT_TRUE(tmk::Klasse[12].ErgWahl);
    EXPECT_TRUE(F().EdEWfNr->isEnabled());
    EXPECT_TRUE(F().EdEWfNr->hasFocus());

    const QString ungueltig = QStringLiteral("Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15! ");
    // A null box stands for the common message about the range 1 to 15. "01" is refused although
    // its value is 1, so the typed text counts and not just its number. 4 lies in the range, but
    // no such class was created, and it gets a message of its own.
    struct Fall {
        const char *text, *box;
    } faelle[] = {{"16", nullptr}, {"0", nullptr}, {"01", nullptr}, {"A", nullptr}, {"4", "Die Klassen-Nr. 4 existiert nicht!"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        Dlg().Expect({MrOk, f.box ? QString::fromUtf8(f.box) : ungueltig, {}, MsgKind::Error, MsgButtons::Ok});
        ErgKlasseTippen(QString::fromLatin1(f.text));
        EXPECT_EQ(F().EdEKlNr->text(), "");
        EXPECT_EQ(F().EdEKlName->text(), "");
        EXPECT_FALSE(F().LaEWfNr->isEnabled());
        // Class 12 may keep its flag from the earlier choice, but then entry must not be active.
        EXPECT_FALSE(tmk::Klasse[12].ErgWahl && ErgEingabeAktiv);
        Warten();
        EXPECT_TRUE(F().EdEKlNr->hasFocus());
    }

    // A secondary class is shown with its mark while the box explains the refusal.
    QString hinterDerBox;
    // The class name has to be caught while the box is up, since both fields are empty again once
    // it is closed.
    Dlg().OnShown = [&](const ShownDialog &) { hinterDerBox = F().EdEKlName->text(); };
    Dlg().ExpectBox(QStringLiteral("Die ausgewählte Klasse ist eine Sekundär-Klasse (S) !\n"
                                   "Ergebnisse können aber nur für Primär-Klassen (P) eingegeben werden."));
    ErgKlasseTippen("2");
    // The handler refers to a local string, so it is removed before that string goes out of scope.
    Dlg().OnShown = nullptr;
    EXPECT_EQ(hinterDerBox, "Laser Master  (S)");
    EXPECT_EQ(F().EdEKlNr->text(), "");
    EXPECT_EQ(F().EdEKlName->text(), "");
}

TEST_F(ErgSeite, MOpensTheClassChoiceAndLoadsTheTickedClasses)
{
    Klasse(1, "Laser");
    // The start times are one string with eight characters for each race, so fifteen repetitions
    // give races 1 to 15 the same start.
    Klasse(3, "Opti A", "Z", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    Klasse(5, "Pirat");
    const QStringList laser = Boote(1, 2, 10);
    const QStringList opti = Boote(3, 2, 20);
    Boote(5, 2, 30);
    ErgSeiteZeigen();
    MehrereWaehlen({1, 3});
    ErgKlasseTippen("m");
    EXPECT_EQ(F().EdEKlNr->text(), "  M");
    EXPECT_EQ(F().EdEKlName->text(), "1, 3");
    EXPECT_TRUE(MehrereKlassen);
    WfTippen("1");
    // Two boats each come from classes 1 and 3; the two of class 5, which was not ticked, stay
    // out.
    EXPECT_EQ(Seg().RecordCount(), 4);
    // Time classes come before rank classes (sort keys "3..." before "5...").
    EXPECT_EQ(ErgSortSpalte, "Segel-Nr");
    QStringList erwartet = laser + opti;
    // Under "Segel-Nr" the boat key decides, so the rank class stands first here although its
    // "Sort" values would put it behind the time class.
    EXPECT_EQ(Liste(), erwartet) << "ordered by the boat key";

    // Back from another page with entry set up, "M" keeps the chosen classes without asking.
    QTabBar *bar = F().PageControl1->tabBar();
    // The page is left by a real click on another tab, so the page change runs as it does for a
    // user. On return the four rows are there without the race being typed again.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(F().PageControl1->indexOf(F().TSheetKlassen)).center());
    ErgSeiteZeigen();
    EXPECT_EQ(F().EdEKlNr->text(), "  M");
    EXPECT_EQ(Seg().RecordCount(), 4);

    // Cancelled with no class ticked: nothing is chosen.
    ErgKlasseTippen("1");
    // With entry active, "M" kept the earlier classes without asking. The flag is cleared to bring
    // the dialog up, and the ticks are cleared so that Cancel leaves no class chosen.
    ErgEingabeAktiv = false;
    for (int k = 1; k <= 15; ++k)
        tmk::Klasse[size_t(k)].ErgWahl = false;
    BeimDialog([](QWidget *) { QTest::mouseClick(DlgMehrKl->CancelBtn, Qt::LeftButton); });
    ErgKlasseTippen("M");
    EXPECT_EQ(F().EdEKlNr->text(), "");
    EXPECT_FALSE(F().LaEWfNr->isEnabled());
}

// 16 and 0 lie just outside the range and "X" is no number; 15 is the highest race accepted. A
// refusal empties the race field but keeps the class, so the loop and the final load need no new
// class entry.
TEST_F(ErgSeite, RaceNumbersOutsideOneToFifteenAreRefused)
{
    Klasse(3, "Opti A");
    Boote(3, 2);
    ErgSeiteZeigen();
    ErgKlasseTippen("3");
    for (const char *t : {"16", "0", "X"}) {
        SCOPED_TRACE(t);
        Dlg().ExpectBox(QStringLiteral("Eine ungültige Wettfahrt-Nr. wurde eingegeben! \nGültige Wettfahrt-Nrn. sind 1 bis 15 !"));
        WfTippen(QLatin1String(t));
        EXPECT_EQ(F().EdEWfNr->text(), "");
        EXPECT_FALSE(ErgEingabeAktiv);
        // A refused race must not leave rows in the list, or results could be typed without a
        // valid race.
        EXPECT_EQ(Seg().RecordCount(), 0);
    }
    WfTippen("15");
    EXPECT_EQ(F().EdEWfNr->text(), " 15");
    EXPECT_EQ(Seg().RecordCount(), 2);
}

// Race 1 is loaded first so that the grid holds rows when race 2 is refused. Only then can the
// test show that the refusal leaves them alone.
TEST_F(ErgSeite, AFixedRaceOfAFinalSeriesClassLoadsNothing)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 2);
    Ergebnis(b[0], 2, {{"GesegRang", "1"}});
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 3));
    k.Edit();
    // Gewert_Wf has one character per race: "1" for race 1, "2" for race 2 and "0" for the rest.
    // With MOF set, race 1 loads without a message and race 2 brings up the box.
    k.FieldByName("Gewert_Wf").SetAsString(QStringLiteral("120000000000000"));
    k.Post();
    ErgSeiteZeigen();
    tmk::Klasse[3].MOF = true;
    Laden("3", "1");
    ASSERT_EQ(Seg().RecordCount(), 2);
    EXPECT_EQ(SegWert(b[0], "GesegRg"), "");

    Dlg().Expect({MrOk, QStringLiteral("Die Wettfahrt  2  gehört zu einer MO-F Wertungsklasse und ist fixiert!\n\n"
                                       "Die Ergenisse dieser Wettfahrt können  n i c h t  mehr geändert werden.\n"
                                       "Wenn eine Änderung zwingend erforderlich ist, so muß auf die Sicherungskopie,\n"
                                       "die nach Abschluß der Qualifikationswettfahrten erstellt wurde, zurückgegriffen werden.\n"
                                       "Auf der Basis der Sicherungskopie müssen die Parameter und Ergebnisse des Finales\n"
                                       "erneut eingegeben werden und der Wertungslauf der Finalwettfahrt durchgeführt werden."),
                  {}, MsgKind::Information, MsgButtons::Ok});
    WfTippen("2");
    // The current race moves on to 2 although the rows still stem from race 1, so AktWfNr alone
    // does not tell what the list holds.
    EXPECT_EQ(AktWfNr, 2);
    EXPECT_EQ(SegWert(b[0], "GesegRg"), "") << "race 2 was not loaded";
    EXPECT_EQ(Seg().RecordCount(), 2) << "the grid stays as it was";
}

// The same race is typed twice, answered first with No and then with Yes. No has to leave nothing
// behind, or the second round would not start from the same state.
TEST_F(ErgSeite, ARaceOfAnotherGroupSplitAsksBeforeItIsLoaded)
{
    Klasse(3, "Gruppe Gelb", "R", "P", "LPS", QString(), true);
    const QStringList b = Boote(3, 2);
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 3));
    k.Edit();
    // The first character belongs to race 1, the race typed below; its value "2" together with
    // GR_Wert leads to the question.
    k.FieldByName("Gewert_Wf").SetAsString(QStringLiteral("200000000000000"));
    k.Post();
    ErgSeiteZeigen();
    tmk::Klasse[3].GR_Wert = true;
    ErgKlasseTippen("3");
    EXPECT_TRUE(GrupKlasseGewaehlt);
    const QString frage = QStringLiteral("Die Wettfahrt  1  wurde in einer anderen Gruppeneinteilung gesegelt!\n"
                                         "Möchten Sie trotzdem die Ergebnisse dieser Wettfahrt ändern? \n\n"
                                         "Beim Verlassen der Funktion \"Ergebnisse\" erfolgt dann eine automatische Wertung,\n"
                                         "die die Ergebnisse neu berechnet!");
    Dlg().Expect({MrNo, frage, {}, MsgKind::Confirmation, MsgButtons::YesNo});
    WfTippen("1");
    // After No, no later scoring is due, the race field is empty and no rows are loaded.
    EXPECT_FALSE(GrupNachwertungFaellig);
    EXPECT_EQ(F().EdEWfNr->text(), "");
    EXPECT_EQ(Seg().RecordCount(), 0);
    EXPECT_FALSE(ErgEingabeAktiv);

    // Yes brings two boxes one after the other, the question and then the notice, so they are
    // expected in that order.
    Dlg().Expect({MrYes, frage, {}, MsgKind::Confirmation, MsgButtons::YesNo});
    Dlg().ExpectBox(QStringLiteral("Die Gruppeneinteilung entspricht jetzt wieder der, in der die Wettfahrt  1  gesegelt "
                                   "wurde.\n\nSie können nun die Ergebnisse dieser Wettfahrt ändern!"));
    WfTippen("1");
    // The flag records that the scoring announced in the question is now due.
    EXPECT_TRUE(GrupNachwertungFaellig);
    EXPECT_TRUE(ErgEingabeAktiv);
}

TEST_F(ErgSeite, SortKeysOfRanksTimesAndCodes)
{
    Klasse(3, "Opti A");
    Klasse(4, "Yardstick", "Z");
    const QStringList r = Boote(3, 4);
    const QStringList z = Boote(4, 2, 50);
    Ergebnis(r[0], 1, {{"DNF", "DNF"}});
    Ergebnis(r[1], 1, {{"GesegRang", "3"}});
    // The leading zero tests that ranks are brought to one form: "3" and "03" must give the same
    // key.
    Ergebnis(r[2], 1, {{"GesegRang", "03"}});
    Ergebnis(z[0], 1, {{"GestopZeit", "01:02:03"}});
    Ergebnis(z[1], 1, {{"DNF", "OCS"}});
    ErgSeiteZeigen();
    MehrereWaehlen({3, 4});
    Laden("M", "1");
    // The index counts through both classes: 0 to 3 are the rank boats, 4 and 5 the time boats. A
    // rank key is "5" and the rank padded to three characters, a time key "3000" and the time, a
    // code key "7" and the code. Boat 3 has no result at all.
    struct Fall {
        int boot;
        const char *sort;
    } faelle[] = {{0, "7DNF"}, {1, "5  3"}, {2, "5  3"}, {3, "5"}, {4, "300001:02:03"}, {5, "7OCS"}};
    const QStringList alle = r + z;
    // "5   " of a boat without rank is stored as "5": a text field keeps no trailing blanks.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.sort);
        EXPECT_EQ(SegWert(alle[f.boot], "Sort"), QLatin1String(f.sort));
    }
    // Ordered by the sort keys: times, then ranks (no rank first), then codes by code.
    ErgSortSpalte = QStringLiteral("Rangplatz");
    ErgEingabeSortieren();
    // The bare "5" of r[3] is the beginning of "5  3" and so sorts before it. r[1] and r[2] have
    // equal keys and stand in boat order. "7DNF" comes before "7OCS" although the boats belong to
    // different classes.
    EXPECT_EQ(Liste(), (QStringList{z[0], r[3], r[1], r[2], r[0], z[1]}));
}

// Three of five boats have ranks, 1, 2 and 4, stored out of boat order and with a gap, so that
// position, rank and boat order can be told apart.
TEST_F(ErgSeite, FinishingOrderNumbersTheFinishersAndLeavesTheOthersToThePickList)
{
    Klasse(3, "Opti A");
    const QStringList b = Boote(3, 5);
    Ergebnis(b[0], 1, {{"GesegRang", "2"}});
    Ergebnis(b[1], 1, {{"GesegRang", "1"}});
    Ergebnis(b[3], 1, {{"GesegRang", "4"}});
    ErgSeiteZeigen();
    // The entry order is switched before loading, because the load decides which boats are listed
    // and how they are numbered.
    F().TBtnErgZE->SetDown(true);
    Laden("3", "1");
    EXPECT_TRUE(ZieleinlaufModus);
    // This is the highest rank found, 4, and not the number of ranked boats, 3.
    EXPECT_EQ(tmk::Klasse[3].HoechsterRang, 4);
    EXPECT_EQ(Liste(), (QStringList{b[1], b[0], b[3]})) << "in finishing order";
    EXPECT_EQ(SegWert(b[1], "Count"), "1");
    EXPECT_EQ(SegWert(b[0], "Count"), "2");
    // Count follows the position and not the rank: the boat with rank 4 is the third finisher.
    // Boats without a result get 3000, which puts them behind the finishers.
    EXPECT_EQ(SegWert(b[3], "Count"), "3");
    EXPECT_EQ(SegWert(b[2], "Count"), "3000");
    EXPECT_EQ(SegWert(b[4], "Count"), "3000");
    // The counter holds the next free number, one more than the three finishers.
    EXPECT_EQ(ErgZeilenZaehler, 4);
    EXPECT_EQ(DataModule2->SegZE.RecordCount(), 2) << "the boats without result wait in the pick list";
    EXPECT_EQ(Seg().FieldByName("SSNr").AsString(), b[3]) << "on the last finisher";
    EXPECT_TRUE(MainForm->ActErgLeDelete->isEnabled());
    EXPECT_TRUE(MainForm->ActErgAllDelete->isEnabled());

    // The next boat picked gets the next row number.
    EXPECT_EQ(ZielNrVergeben(), 1004);
    EXPECT_EQ(ErgZeilenZaehler, 5);
    // The pick list is a window of its own and is hidden if it exists, so it does not stand over
    // later tests.
    if (SeglerWahlZE)
        SeglerWahlZE->hide();
}

TEST_F(ErgSeite, TheNinehundredNinetyNinthFinisherIsRefused)
{
    // Setting the counter directly replaces entering 997 boats. 998 still gives 1998 and moves the
    // counter to 999, where the next call warns and returns 0.
    ErgZeilenZaehler = 998;
    EXPECT_EQ(ZielNrVergeben(), 1998) << "the last number in the entry list";
    // The second value would be the whole message; it is left empty, and the third names a part
    // that must occur in it.
    Dlg().Expect({MrOk, {}, QStringLiteral("höchstens 998 Boote"), MsgKind::Warning, MsgButtons::Ok});
    EXPECT_EQ(ZielNrVergeben(), 0);
    EXPECT_EQ(ErgZeilenZaehler, 999) << "the counter stays";
}

TEST_F(ErgSeite, ALoadOfMoreBoatsThanTheListHoldsSaysSo)
{
    Klasse(3, "Opti A");
    {
        // The batch ends with the inner block, so the boats are written before the page is opened.
        WriteBatch stapel;
        Boote(3, ErgZeilenMax + 2);
    }
    ErgSeiteZeigen();
    ErgKlasseTippen("3");
    // The message counts the boats left out: 2000 stored less 1998 shown gives 2.
    Dlg().Expect({MrOk, QStringLiteral("In der Ergebnis-Eingabe können höchstens 1998 Boote auf einmal angezeigt werden!\n"
                                       "2 Boote der gewählten Klassen fehlen deshalb in der Liste. Bitte wählen Sie "
                                       "weniger Klassen auf einmal."),
                  {}, MsgKind::Warning, MsgButtons::Ok});
    WfTippen("1");
    EXPECT_EQ(Seg().RecordCount(), ErgZeilenMax);
}

// Loads a class with boats and then one without, so the second half also proves that controls
// enabled before are switched off again.
TEST_F(ErgSeite, EnabledStatesFollowTheRowsAndTheEntryOrder)
{
    Klasse(3, "Opti A");
    Klasse(4, "Leer");
    Boote(3, 2);
    ErgSeiteZeigen();
    Laden("3", "1");
    TMainForm &m = *MainForm;
    EXPECT_TRUE(F().cxGridE->isEnabled());
    EXPECT_TRUE(m.ActErgAllDelete->isEnabled());
    // This action stays off in the normal entry order even with rows; with ZieleinlaufModus set it
    // is on.
    EXPECT_FALSE(m.ActErgLeDelete->isEnabled());
    EXPECT_TRUE(F().BtnDNA->isEnabled());
    EXPECT_TRUE(F().BtnDNC->isEnabled());

    Laden("4", "1");
    EXPECT_EQ(Seg().RecordCount(), 0);
    EXPECT_FALSE(F().cxGridE->isEnabled());
    EXPECT_FALSE(m.ActErgAllDelete->isEnabled());
    EXPECT_FALSE(m.ActErgLeDelete->isEnabled());
    EXPECT_FALSE(F().BtnDNA->isEnabled());
    EXPECT_FALSE(F().BtnDNC->isEnabled());
}

TEST_F(ErgSeite, ColumnsAndEditsFollowTheResultKindsInTheirOrder)
{
    Klasse(1, "Laser");
    Klasse(2, "Yardstick", "Z");
    Klasse(3, "Einzelstart", "S");
    Boote(1, 1, 10);
    Boote(2, 1, 20);
    Boote(3, 1, 30);
    ErgSeiteZeigen();
    // The last case combines a rank class with an individual-start class and expects the columns
    // and edits of both at once.
    struct Fall {
        const char *klasse;
        std::initializer_list<int> mehrere;
        bool rang, zeit, start;
    } faelle[] = {{"1", {}, true, false, false},
                  {"2", {}, false, true, false},
                  {"3", {}, false, true, true},
                  {"M", {1, 3}, true, true, true}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.klasse);
        if (f.mehrere.size() > 0) {
            // With entry still active from the case before, "M" would keep the old class and not
            // open the dialog.
            ErgEingabeAktiv = false;
            MehrereWaehlen(f.mehrere);
        }
        Laden(QLatin1String(f.klasse), "1");
        EXPECT_EQ(Spalte("tvGridEGesegRg"), f.rang);
        EXPECT_EQ(Gezeigt(F().EdERang), f.rang);
        EXPECT_EQ(Gezeigt(F().LaERang), f.rang);
        EXPECT_EQ(Spalte("tvGridEGestopZt"), f.zeit);
        EXPECT_EQ(Spalte("tvGridEGesegZt"), f.zeit);
        EXPECT_EQ(Gezeigt(F().EdEGestZt), f.zeit);
        EXPECT_EQ(Spalte("tvGridEStartZt"), f.start);
        EXPECT_EQ(Gezeigt(F().EdEIndStartZt), f.start);
        EXPECT_TRUE(Gezeigt(F().EdEDNF));
        EXPECT_TRUE(Gezeigt(F().LaEDNF));
        EXPECT_TRUE(Gezeigt(F().LaEWiedGut));
        Warten();
        // The edits stand in their order, each shown one right of the one before.
        int links = -1;
        // Hidden edits are skipped. For the others, links holds the right edge of the one before,
        // so an overlap fails as well as a wrong order. It starts at -1 to allow an edit at
        // position 0.
        for (QWidget *w : {static_cast<QWidget *>(F().EdESNr), static_cast<QWidget *>(F().EdERang),
                           static_cast<QWidget *>(F().EdEIndStartZt), static_cast<QWidget *>(F().EdEGestZt),
                           static_cast<QWidget *>(F().EdEDNF), static_cast<QWidget *>(F().EdEWiedGut)}) {
            if (!Gezeigt(w))
                continue;
            EXPECT_GT(w->x(), links) << w->objectName().toStdString();
            links = w->x() + w->width();
        }
    }
    // A hidden edit takes no room: in a rank class the code edit follows the rank edit closely.
    Laden("1", "1");
    Warten();
    EXPECT_LT(F().EdEDNF->x() - (F().EdERang->x() + F().EdERang->width()), 30);

    // Nation and yacht columns follow the options.
    LandAnzeigen = false;
    Option->CBYachtName->setChecked(false);
    Option->CBBugNr->setChecked(true);
    // The options do not reach the grid by themselves here; this call applies them to the columns.
    ErgEingabeSpaltenEinrichten();
    EXPECT_FALSE(Spalte("tvGridENat"));
    DbGridColumn *yacht = F().cxGridE->ColumnByName(QStringLiteral("tvGridEYachtName"));
    EXPECT_TRUE(yacht->Visible());
    // One column serves both options: it is bound to the field the options select, takes a caption
    // to match, and disappears when both are off.
    EXPECT_EQ(yacht->FieldName(), "BugNr");
    EXPECT_EQ(yacht->Caption(), "   Bug-Nr");
    Option->CBBugNr->setChecked(false);
    ErgEingabeSpaltenEinrichten();
    EXPECT_FALSE(yacht->Visible());
}

TEST_F(ErgSeite, AStopWatchClassWithAShortStartFieldKeepsItsStoredSlots)
{
    // Two stored slots: race 2 starts its watch at 00:10:00, race 3 has none.
    Klasse(4, "Yardstick", "Z", "P", "LPS", QStringLiteral("00:00:0000:10:00"));
    const QStringList b = Boote(4, 1);
    Ergebnis(b[0], 2, {{"GestopZeit", "01:00:00"}});
    Ergebnis(b[0], 3, {{"GestopZeit", "01:00:00"}});
    ErgSeiteZeigen();
    Laden("4", "3");
    EXPECT_EQ(SegWert(b[0], "StartZt"), "00:00:00");
    EXPECT_EQ(SegWert(b[0], "GesegZt"), "01:00:00") << "the elapsed time equals the stopped time";
    EXPECT_EQ(F().LaEStartZt->text(), "Zeitversatz");
    EXPECT_EQ(F().EdEStartZt->Text(), "00:00:00");
    WfTippen("2");
    EXPECT_EQ(SegWert(b[0], "StartZt"), "00:10:00");
    // The start offset is taken off the stopped time: 01:00:00 less 00:10:00 gives 00:50:00.
    EXPECT_EQ(SegWert(b[0], "GesegZt"), "00:50:00");
    EXPECT_EQ(F().EdEStartZt->Text(), "00:10:00") << "the start the boats were given";
    EXPECT_EQ(F().EdEKl->Text(), "4");
}

// The page with a rank class, a stop-watch class and both at once: every control inside the page
// and apart, captions and field texts whole (support/Bildpruefung.h); pictures go into the folder
// TM_SCREENSHOTS names.
TEST_F(ErgSeite, EachKindOfRaceShowsThePageWholeAndApart)
{
    Klasse(1, "Laser");
    Klasse(2, "Yardstick", "Z", "P", "LPS", QStringLiteral("10:00:00").repeated(15));
    const QStringList laser = Boote(1, 6, 100);
    const QStringList yst = Boote(2, 5, 200);
    // An empty text means that no rank is stored; laser[2] gets a code instead, and laser[1] comes
    // first with rank 1.
    const char *raenge[] = {"3", "1", "", "2", "4", ""};
    for (int i = 0; i < 6; ++i)
        if (*raenge[i])
            Ergebnis(laser[i], 1, {{"GesegRang", raenge[i]}});
    Ergebnis(laser[2], 1, {{"DNF", "DNF"}});
    Ergebnis(laser[5], 1, {{"DNF", "RDG"}, {"WiedgutPkt", "3,0"}, {"GesegRang", "5"}});
    const char *zeiten[] = {"11:02:13", "11:05:40", "", "10:58:02", ""};
    for (int i = 0; i < 5; ++i)
        if (*zeiten[i])
            Ergebnis(yst[i], 1, {{"GestopZeit", zeiten[i]}});
    Ergebnis(yst[4], 1, {{"DNF", "DNS"}});
    ErgSeiteZeigen();
    Laden("1", "1");
    // A row is selected before the picture so that the edits show a boat's values.
    Zeile(laser[0]);
    Screenshot(MainForm, "ergebnisse_rang.png");
    Laden("2", "1");
    Zeile(yst[1]);
    Screenshot(MainForm, "ergebnisse_zeit.png");
    ErgEingabeAktiv = false;
    MehrereWaehlen({1, 2});
    Laden("M", "1");
    Screenshot(MainForm, "ergebnisse_mehrere.png");
    // Six boats of the rank class and five of the stop-watch class share the list.
    EXPECT_EQ(Seg().RecordCount(), 11);
}
