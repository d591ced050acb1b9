// The boat key of the sailors page and what hangs on it: building and uniqueness, the results
// and the crew record that follow a changed key, the running numbers, the birth-year keys, and
// the look-ups in the club and boat-type databases with their search lists.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/SeglerSeite.h"
#include "entry/segler/SeglerSuche.h"
#include "entry/segler/StammSuche.h"
#include "platform/ui/Tags.h"
#include "store/Filter.h"
#include "store/SeglerNachschlagen.h"
#include "store/SeglerSchluessel.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>

using namespace tmk;
using namespace tmtest;

namespace {

// Fixture for the key tests. Its static helpers work on the shared tables of DataModule2 and the
// real page FormA, so cursor, filter and edit state left by one helper are what the next line of a
// test meets. Neu goes through the page's own posting, Geladen past it with a ready key.
class Schluessel : public LaufTest {
protected:
    // Class 2 gets its own Wert_Art and Erg_Art because the yardstick tests need a class that
    // differs from 1 and 5. The classes are created before KlassenLaden, and the page starts on
    // "A", where a boat can be entered without a class. If the assertion on the crew table fails,
    // the test body is not run.
    void SetUp() override
    {
        LaufTest::SetUp();
        ASSERT_TRUE(DataModule2->Crew.Active());
        KlasseAnlegen(1);
        KlasseAnlegen(5);
        KlasseAnlegen(2, {{"Wert_Art", "Y"}, {"Erg_Art", "Z"}});
        KlassenLaden();
        Anzeigen("A");
    }
    static Table &S() { return DataModule2->Segler; }
    static Table &E() { return DataModule2->Ergeb; }
    static Table &C() { return DataModule2->Crew; }
    // Gives numbers as text too, so the tests compare "1" and not 1, and an empty field gives "".
    static QString Wert(Table &t, const char *feld) { return t.FieldByName(QLatin1String(feld)).AsString(); }
    // The class of the page, as typed into Ed2KlNr and left.
    static void Anzeigen(const QString &klasse)
    {
        FormA->Ed2KlNr->setText(klasse);
        // setText clears the modified mark of a Qt line edit, so the mark has to be set after the
        // text; only then does the exit handler see the same state as after typing.
        FormA->Ed2KlNr->setModified(true);
        Ed2KlNrExit();
    }
    // A new boat as the user enters it in the edit panel and posts it.
    static void Neu(const QString &snr, const QString &nat, const QString &pkl = {}, Felder felder = {})
    {
        S().Append();
        Setzen(S(), {{"SNr", snr}, {"Nat", nat}, {"PKl", pkl}});
        Setzen(S(), felder);
        S().Post();
    }
    // A boat stored with its key as an import stores it.
    static void Geladen(const QString &ssnr, Felder felder = {})
    {
        QScopedValueRollback<bool> laden(ImportLaeuft, true);
        S().Append();
        Setzen(S(), {{"SSNr", ssnr}});
        Setzen(S(), felder);
        S().Post();
    }
    // SNr and Nat are left empty on purpose: a result that was not moved reads "1/2//" in
    // RennenVon, a moved one "1/2/124/GER". The filter goes off first, and it stays off.
    static void ErgebnisVon(const QString &ssnr, int w, const QString &rang)
    {
        E().SetFiltered(false);
        E().Append();
        Setzen(E(), {{"SSNr", ssnr}, {"Wfx", w}, {"Wf", w}, {"GesegRang", rang}});
        E().Post();
    }
    // The races of the results of a key, in race order.
    static QStringList RennenVon(const QString &ssnr)
    {
        QStringList rennen;
        E().SetFiltered(false);
        for (E().First(); !E().Eof(); E().Next())
            if (Wert(E(), "SSNr") == ssnr)
                rennen << Wert(E(), "Wf") + QLatin1Char('/') + Wert(E(), "GesegRang") + QLatin1Char('/') +
                              Wert(E(), "SNr") + QLatin1Char('/') + Wert(E(), "Nat");
        return rennen;
    }
    // The crew table normally follows the current boat. The guard lifts that link until the
    // function returns, so a crew record can be found whichever boat is current. The name is
    // written only when the record was found.
    static bool CrewVon(const QString &ssnr, QString *name = nullptr)
    {
        OhneMasterLink alle(C());
        if (!C().Locate("SSNr", ssnr))
            return false;
        if (name)
            *name = Wert(C(), "Crew4Name");
        return true;
    }
    // Stores the boats in the order given, with nothing but their keys.
    static void Kette(std::initializer_list<const char *> schluessel)
    {
        for (const char *k : schluessel)
            Geladen(QLatin1String(k));
    }
};

const QString kDoppelt = "Diese Segel-Nummer ist unter diesem Nationalitäts-Kennzeichen\n"
                         "in dieser Klasse bereits vorhanden! \n"
                         "Gleiche Segel-Nummern sind nur mit unterschiedlichen\n"
                         "Nationalitäts-Kennzeichen oder in unterschiedlichen Klassen erlaubt.";
const QString kFrage = "Sie haben die Segel-Nr. oder das Landeskennzeichen geändert!\n"
                       "Soll die geänderte Segel-Nr. Übernommen werden?";

} // namespace

// ---------------------------------------------------------------- the key

TEST_F(Schluessel, TheKeyOfANewBoat)
{
    // The 22 places are "00", the sail number set to the right in ten places, the nation filled up
    // to three with "#", "&&&", two digits of class and two of counter. "123", "GER", "05", 0 thus
    // gives seven blanks before 123 and ends in 0500; an empty nation becomes "###".
    EXPECT_EQ(SSNrBilden("123", "GER", "05", 0), "00       123GER&&&0500");
    EXPECT_EQ(SSNrBilden("123", "NL", "00", 3), "00       123NL#&&&0003");
    EXPECT_EQ(SSNrBilden("7", "", "12", 0), "00         7###&&&1200");
    EXPECT_EQ(SSNrBilden("7", "", "12", 0).size(), 22);
    EXPECT_EQ(KlassenText("5"), "05");
    EXPECT_EQ(KlassenText(""), "00");
    // The page is part of each case: on "A" the boat keeps the class typed, or none, while on page
    // "5" an empty class becomes 5. The nation is stored as typed; the filling with "#" belongs to
    // the key alone.
    const struct {
        const char *snr, *nat, *pkl, *seite, *schluessel;
    } faelle[] = {{"123", "GER", "5", "A", "00       123GER&&&0500"},
                  {"124", "NL", "", "A", "00       124NL#&&&0000"},
                  {"125", "", "", "A", "00       125###&&&0000"},
                  // Entered under a class, a boat belongs to it.
                  {"126", "GER", "", "5", "00       126GER&&&0500"}};
    for (const auto &f : faelle) {
        Anzeigen(f.seite);
        Neu(f.snr, f.nat, f.pkl);
        EXPECT_EQ(Wert(S(), "SSNr"), f.schluessel) << f.snr;
        EXPECT_TRUE(CrewVon(f.schluessel)) << "a new boat gets its crew record: " << f.snr;
    }
    // The table still stands on the last case, boat 126, whose class was left empty. The field
    // holds "5" without the leading zero that the key has.
    EXPECT_EQ(Wert(S(), "PKl"), "5");
}

TEST_F(Schluessel, BoatsWithTheSameDataAreToldApartOnlyWithoutAClass)
{
    // Without a class the key ends in 00 plus the counter, so three equal boats get 0000, 0001 and
    // 0002.
    for (const char *z : {"00", "01", "02"}) {
        Neu("123", "GER");
        EXPECT_EQ(Wert(S(), "SSNr"), QStringLiteral("00       123GER&&&00") + z);
    }
    // The lowest free counter is taken again.
    ASSERT_TRUE(S().Locate("SSNr", "00       123GER&&&0001"));
    // Leaves the counters 00 and 02 in use. The next boat takes 01 and not 03. Were "ger" and
    // "GER" different keys, it would get 00.
    S().Delete();
    Neu("123", "ger"); // the key compares without regard to case
    EXPECT_EQ(Wert(S(), "SSNr"), "00       123ger&&&0001");

    // With a class the second one is refused and stays as typed.
    Neu("123", "GER", "5");
    // Counted after the first boat of class 5 is in, so the refused second one must leave the
    // number as it is.
    const int vorher = S().RecordCount();
    Dlg().ExpectBox(kDoppelt);
    S().Append();
    Setzen(S(), {{"SNr", "123"}, {"Nat", "GER"}, {"PKl", "5"}, {"StmName", "Zweiter"}});
    EXPECT_THROW(S().Post(), EAbort);
    EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Error);
    // Post throws EAbort but keeps the record in insert state, so the typed data can be corrected
    // and posted again. The test has to cancel it before the next Append.
    EXPECT_EQ(S().State(), DataSetState::Insert);
    EXPECT_EQ(Wert(S(), "StmName"), "Zweiter");
    S().Cancel();
    EXPECT_EQ(S().RecordCount(), vorher);
    // Another nation or another class is another boat.
    Neu("123", "DEN", "5");
    // The last two boats share the sail number with the ones above and still post without a box,
    // since nation or class makes the key differ. A refusal would throw out of Neu and fail the
    // test.
    Neu("123", "GER", "1");
    EXPECT_EQ(Wert(S(), "SSNr"), "00       123GER&&&0100");
}

// The counter has two digits; the hundredth boat of the same data is refused, not numbered "100".
TEST_F(Schluessel, AHundredBoatsOfTheSameDataRefuseTheNext)
{
    // Uses up the counters 00 to 99 through the import path, each boat with a finished key, so
    // that the next one entered by hand finds none free.
    for (int z = 0; z < 100; ++z)
        Geladen(SSNrBilden("9", "GER", "00", z), {{"SNr", "9"}, {"Nat", "GER"}});
    // The lambda keeps the guard short: the link between boat and crew is back before the next
    // boat is appended, and the count covers the crew records of all boats.
    const int crew = [] {
        OhneMasterLink alle(C());
        return C().RecordCount();
    }();
    Dlg().ExpectBox("Unter dieser Segel-Nummer und diesem Nationalitäts-Kennzeichen sind bereits\n"
                    "100 Boote ohne Klasse vorhanden! Ein weiteres kann nicht unterschieden werden.\n"
                    "Bitte ordnen Sie das Boot einer Klasse zu oder ändern Sie die Segel-Nummer.");
    S().Append();
    Setzen(S(), {{"SNr", "9"}, {"Nat", "GER"}});
    EXPECT_THROW(S().Post(), EAbort);
    EXPECT_EQ(S().State(), DataSetState::Insert) << "the boat stays as typed";
    // The key stays empty because no counter was found, so a refused boat carries no half-built
    // key.
    EXPECT_EQ(Wert(S(), "SSNr"), "");
    S().Cancel();
    EXPECT_EQ(S().RecordCount(), 100);
    OhneMasterLink alle(C());
    EXPECT_EQ(C().RecordCount(), crew) << "no crew record written";
}

TEST_F(Schluessel, AnEmptySailNumberIsRefused)
{
    Dlg().ExpectBox("Bitte eine Segel-Nummer eingeben! Dies Feld darf nicht leer bleiben!\n\n"
                    "Zum Löschen dieses Seglers in der Navigationsleiste (links unten)\n"
                    "auf \"x\" oder \"-\" klicken.");
    S().Append();
    Setzen(S(), {{"Nat", "GER"}, {"StmName", "Ohne Nummer"}});
    EXPECT_THROW(S().Post(), EAbort);
    EXPECT_EQ(S().State(), DataSetState::Insert);
    // A widget that is not shown cannot take the focus, so the focus is checked only if the edit
    // is visible.
    EXPECT_TRUE(FormA->EdSNr->hasFocus() || !FormA->EdSNr->isVisible());
    S().Cancel();
    EXPECT_TRUE(S().IsEmpty());
}

// ---------------------------------------------------------------- a changed key

TEST_F(Schluessel, AChangedClassAloneMovesResultsAndCrewWithoutAQuestion)
{
    Neu("123", "GER", "5");
    const QString alt = "00       123GER&&&0500", neu = "00       123GER&&&0100";
    ASSERT_EQ(Wert(S(), "SSNr"), alt);
    // After Neu the crew table stands on the record made for this boat, so it can be edited
    // without a search. The name is there to show that the record itself moves to the new key and
    // is not replaced by an empty one.
    C().Edit();
    C().FieldByName("Crew4Name").SetAsString("Vierte");
    C().Post();
    ErgebnisVon(alt, 1, "3");
    ErgebnisVon(alt, 2, "1");
    // It is of race 2, like one of the results to be moved. After the move race 2 has to show rank
    // 1 from the old key; rank 9 must be gone, or the boat would have two results in that race.
    ErgebnisVon(neu, 2, "9"); // a left-over under the new key
    ASSERT_TRUE(S().Locate("SSNr", alt));
    S().Edit();
    S().FieldByName("PKl").SetAsString("1");
    PKlGeaendert = true; // as the class edit's exit marks a changed class
    S().Post();
    EXPECT_EQ(Wert(S(), "SSNr"), neu);
    EXPECT_EQ(RennenVon(neu), (QStringList{"1/3/123/GER", "2/1/123/GER"})) << "the left-over went first";
    EXPECT_TRUE(RennenVon(alt).isEmpty());
    QString name;
    EXPECT_TRUE(CrewVon(neu, &name));
    EXPECT_EQ(name, "Vierte");
    EXPECT_FALSE(CrewVon(alt));
}

TEST_F(Schluessel, AChangedSailNumberAsksAndNoRestoresTheWholeBoat)
{
    Neu("123", "GER", "5", {{"StmName", "Meier"}});
    const QString alt = "00       123GER&&&0500";
    ErgebnisVon(alt, 1, "2");
    // No comes first because it has to leave boat and result as they were; the second round then
    // starts from the same key and answers Yes.
    for (int antwort : {MrNo, MrYes}) {
        ASSERT_TRUE(S().Locate("SSNr", alt));
        S().Edit();
        S().FieldByName("SNr").SetAsString("124");
        S().FieldByName("StmName").SetAsString("Müller");
        Dlg().ExpectBox(kFrage, antwort);
        if (antwort == MrNo) {
            EXPECT_THROW(S().Post(), EAbort);
            // Unlike a refused new boat, which stays open in insert state, a declined change ends
            // the edit and the table is back in browse state.
            EXPECT_EQ(S().State(), DataSetState::Browse);
            EXPECT_EQ(Wert(S(), "SNr"), "123");
            EXPECT_EQ(Wert(S(), "StmName"), "Meier") << "the whole edit is undone";
            EXPECT_EQ(Wert(S(), "SSNr"), alt);
            // Sail number and nation of the result are still empty, as ErgebnisVon left them, so
            // the results were not touched before the question was answered.
            EXPECT_EQ(RennenVon(alt), QStringList{"1/2//"});
        } else {
            S().Post();
            EXPECT_EQ(Wert(S(), "SSNr"), "00       124GER&&&0500");
            EXPECT_EQ(RennenVon("00       124GER&&&0500"), QStringList{"1/2/124/GER"});
            EXPECT_TRUE(CrewVon("00       124GER&&&0500"));
            EXPECT_FALSE(CrewVon(alt));
        }
    }
}

// A sail number with a quote moves its results like any other: the rows are picked by value.
TEST_F(Schluessel, ResultsOfASailNumberWithAQuoteMove)
{
    // Inside a quoted filter text the quote would end the value early. The sail number has three
    // characters, so it gets seven blanks in front like "123".
    Neu("1'2", "GER", "5");
    const QString alt = Wert(S(), "SSNr");
    ASSERT_EQ(alt, "00       1'2GER&&&0500");
    ErgebnisVon(alt, 1, "4");
    ErgebnisVon(alt, 3, "1");
    S().Edit();
    S().FieldByName("PKl").SetAsString("1");
    PKlGeaendert = true;
    S().Post();
    EXPECT_EQ(RennenVon("00       1'2GER&&&0100"), (QStringList{"1/4/1'2/GER", "3/1/1'2/GER"}));
    EXPECT_TRUE(RennenVon(alt).isEmpty());
}

// Calls the move directly, with no boat in the table: VorherSSNr holds the old key and the
// argument is the new one. The X and NED in the results can therefore come only from the new key
// itself.
TEST_F(Schluessel, ResultsMoveByKeyWithoutRegardToCaseAndLeaveOtherBoatsAlone)
{
    ErgebnisVon("00         Aabc&&&0000", 1, "1");
    ErgebnisVon("00         AABC&&&0000", 2, "2");
    ErgebnisVon("00         BABC&&&0000", 1, "3");
    // This filter hides the result of race 2. Both results must move all the same, so the move may
    // not work on the filtered view alone.
    E().SetFilter("Wf = 1");
    E().SetFiltered(true);
    VorherSSNr = "00         aabc&&&0000";
    SegelNrInErgebnissen("00         XNED&&&0000");
    EXPECT_EQ(RennenVon("00         XNED&&&0000"), (QStringList{"1/1/X/NED", "2/2/X/NED"}));
    EXPECT_EQ(RennenVon("00         BABC&&&0000"), QStringList{"1/3//"});
    // RennenVon has switched the filter off by now, so what is checked is the filter text, which
    // the move must not leave changed.
    E().SetFiltered(false);
    EXPECT_EQ(E().Filter(), "Wf = 1") << "the view's filter is given back";
    // The same key in another spelling is no move: nothing is deleted as a left-over.
    VorherSSNr = "00         XNED&&&0000";
    // Old and new key are equal without regard to case. Treated as a move, the rows found under
    // the new key would be the boat's own results and would go as left-overs. RennenVon compares
    // exactly, so the count of 2 also shows the old spelling is kept.
    SegelNrInErgebnissen("00         xned&&&0000");
    EXPECT_EQ(RennenVon("00         XNED&&&0000").size(), 2);
}

// ---------------------------------------------------------------- running numbers

TEST_F(Schluessel, RunningNumbersByMode)
{
    Kette({"K1", "K2", "K3", "K4", "K5"});
    auto nummern = [] {
        QStringList n;
        for (S().First(); !S().Eof(); S().Next())
            n << Wert(S(), "LNr");
        return n;
    };
    auto aufDen = [](const char *k) { ASSERT_TRUE(S().Locate("SSNr", QLatin1String(k))); };
    // Each case starts from 20, 7, 22, 23, 24. Modes 2 and 4 number from the current boat on and
    // continue from the one before it: from K3 this gives 8, 9, 10 after the 7 of K2, and the 20
    // of K1 stays. From K1 there is none before, so mode 2 starts at 1. The other cases give 1 to
    // 5 throughout.
    const struct {
        int modus;
        const char *aktuell;
        QStringList erwartet;
    } faelle[] = {{1, "K3", {"1", "2", "3", "4", "5"}}, {2, "K3", {"20", "7", "8", "9", "10"}},
                  {4, "K3", {"20", "7", "8", "9", "10"}}, {3, "K3", {"1", "2", "3", "4", "5"}},
                  {5, "K5", {"1", "2", "3", "4", "5"}},  {6, "K1", {"1", "2", "3", "4", "5"}},
                  {2, "K1", {"1", "2", "3", "4", "5"}}};
    for (const auto &f : faelle) {
        // Numbers out of order, K2 with 7.
        {
            // The flag is raised while the test writes its numbers and is back to false at the end
            // of the block, before SeglerLNrNeu runs. The check further down thus shows that the
            // numbering clears it itself.
            QScopedValueRollback<bool> laden(SeglerNummerierung, true);
            int i = 0;
            for (S().First(); !S().Eof(); S().Next(), ++i) {
                S().Edit();
                S().FieldByName("LNr").SetAsInteger(i == 1 ? 7 : 20 + i);
                S().Post();
            }
        }
        // An assertion in a lambda leaves only the lambda. If the key is not found, the failure is
        // recorded but the loop goes on.
        aufDen(f.aktuell);
        // Set to saved after the starting numbers are written, so that the later question with 0
        // judges SeglerLNrNeu alone.
        SpeichernStatus(1);
        SeglerLNrNeu(f.modus);
        // Has to come before nummern, which walks through the table and leaves the cursor at its
        // end.
        EXPECT_EQ(Wert(S(), "SSNr"), f.aktuell) << "the current record stays: mode " << f.modus;
        EXPECT_FALSE(SeglerNummerierung);
        EXPECT_TRUE(SpeichernStatus(0)) << "numbering is no change of the regatta";
        const QStringList n = nummern();
        EXPECT_EQ(n, f.erwartet) << "mode " << f.modus << " from " << f.aktuell;
    }
}

TEST_F(Schluessel, ANewBoatIsNumberedAfterTheOneBeforeIt)
{
    Neu("10", "GER");
    Neu("30", "GER");
    // The table runs by sail number, so 20 lands between 10 and 30. It takes number 2, one after
    // boat 10, and boat 30, which had 2, moves up to 3.
    Neu("20", "GER");
    QStringList n;
    for (S().First(); !S().Eof(); S().Next())
        n << Wert(S(), "SNr") + QLatin1Char('=') + Wert(S(), "LNr");
    EXPECT_EQ(n, (QStringList{"10=1", "20=2", "30=3"}));
}

// ---------------------------------------------------------------- birth years

TEST_F(Schluessel, BirthYearChecksAndSortKeys)
{
    EXPECT_TRUE(JahrgangPruefen(""));
    EXPECT_TRUE(JahrgangPruefen("98"));
    Dlg().ExpectBox("Bitte die letzten beiden Stellen des Geburtsjahrganges als Ziffern eingeben!");
    EXPECT_FALSE(JahrgangPruefen("9a"));
    // Two digits up to 30 count as 20xx and from 31 on as 19xx; a single digit gives no key. With
    // the long form the date is turned round, 12/05/98 into 19980512, and the short year is
    // ignored: an empty date mask gives no key even with "98" beside it.
    const struct {
        bool lang;
        const char *jgl, *jg, *schluessel;
    } faelle[] = {{false, "", "98", "1998"},          {false, "", "04", "2004"},
                  {false, "", "30", "2030"},          {false, "", "31", "1931"},
                  {false, "", "", ""},                {false, "", "9", ""},
                  {true, "12/05/98", "", "19980512"}, {true, "01/02/04", "99", "20040201"},
                  {true, "  /  /  ", "98", ""},       {true, "1/2/3", "", ""}};
    for (const auto &f : faelle)
        EXPECT_EQ(JahrgangSortText(f.lang, f.jgl, f.jg), f.schluessel) << f.jgl << " " << f.jg;
}

TEST_F(Schluessel, TheFirstClickOnTheBirthYearsPutsTheYoungestFirst)
{
    // The years read 1998, 2004, none and 1931. Sorted downwards that is boats 2, 1, 4, 3. Upwards
    // the empty key stands before 1931, so the boat without a year comes first. The third click is
    // back at the first order.
    Geladen("K1", {{"SNr", "1"}, {"StmJG", "98"}});
    Geladen("K2", {{"SNr", "2"}, {"StmJG", "04"}});
    Geladen("K3", {{"SNr", "3"}, {"StmJG", ""}});
    Geladen("K4", {{"SNr", "4"}, {"StmJG", "31"}});
    Anzeigen("A");
    SpeichernStatus(1);
    DbGrid &g = *FormA->cxGridSe;
    // Reads the rows from the grid, since the order shown is what the click changes.
    auto reihe = [&g] {
        QStringList r;
        for (int i = 0; i < g.RowCount(); ++i)
            r << g.CellText(i, g.ColumnByName("tvGridSeSNr"));
        return r;
    };
    JahrgangSortieren();
    EXPECT_EQ(reihe(), (QStringList{"2", "1", "4", "3"}));
    JahrgangSortieren();
    EXPECT_EQ(reihe(), (QStringList{"3", "4", "1", "2"})) << "boats without a year first";
    JahrgangSortieren();
    EXPECT_EQ(reihe(), (QStringList{"2", "1", "4", "3"}));
    EXPECT_TRUE(SpeichernStatus(0)) << "a sort changes nothing of the regatta";
}

// ---------------------------------------------------------------- club and boat-type look-ups

TEST_F(Schluessel, AClubByItsAbbreviation)
{
    // The fourth value decides between clubs of the same abbreviation. Of the two ZZB the one
    // marked with "#" is taken, although it was stored second. Two marks, as with ZZC, or none, as
    // with ZZD, leave the choice to the list.
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    ClubSpeichern("ZZB", "Z 011", "Zweig", "");
    ClubSpeichern("ZZB", "Z 012", "Haupt", "#Hauptverein");
    ClubSpeichern("ZZC", "Z 021", "Eins", "#a");
    ClubSpeichern("ZZC", "Z 022", "Zwei", "#b");
    ClubSpeichern("ZZD", "Z 031", "Eins", "");
    ClubSpeichern("ZZD", "Z 032", "Zwei", "");
    Table &cl = DataModule2->Cl;
    // SuchErgebnis carries the answer beside the return value: the number of the club found,
    // "LBox" when several are left to choose from, "Nil" when there is none.
    const struct {
        const char *club;
        bool gefunden;
        const char *ergebnis;
    } faelle[] = {{"ZZA", true, "Z 001"}, {"zza", true, "Z 001"},  {"ZZB", true, "Z 012"},
                  {"ZZC", false, "LBox"}, {"ZZD", false, "LBox"}, {"ZZX", false, "Nil"}};
    for (const auto &f : faelle) {
        EXPECT_EQ(ClubDSVNrSuchen(f.club), f.gefunden) << f.club;
        EXPECT_EQ(SuchErgebnis, f.ergebnis) << f.club;
        EXPECT_TRUE(cl.Filtered()) << "the filter is left for the list: " << f.club;
        if (QLatin1String(f.ergebnis) == QLatin1String("LBox")) {
            EXPECT_EQ(cl.RecordCount(), 2);
        }
        // The look-up leaves its filter on after a hit as well as after a miss, so each round has
        // to drop it before the next.
        cl.SetFiltered(false);
    }
}

TEST_F(Schluessel, AClubByItsFederationNumber)
{
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    Neu("1", "GER");
    // The second argument picks the field that gets the club: 101 fills StmClub of the boat, 104
    // Crew4Club of the crew record. They lie in different tables, hence a Post on each. The number
    // is found without regard to case.
    EXPECT_TRUE(ClubDSVNrPruefen("z 001", 101));
    EXPECT_EQ(Wert(S(), "StmClub"), "ZZA");
    S().Post();
    EXPECT_TRUE(ClubDSVNrPruefen("Z 001", 104));
    EXPECT_EQ(Wert(C(), "Crew4Club"), "ZZA");
    C().Post();
    EXPECT_FALSE(ClubDSVNrPruefen("", 101)) << "an empty number says nothing";
    Dlg().ExpectBox("Die DSV-Nr.  \"Q 999\"  wurde in der Clubs-Datei  n i c h t  gefunden!");
    EXPECT_FALSE(ClubDSVNrPruefen("Q 999", 102));
    EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Warning);
}

TEST_F(Schluessel, ABoatTypeWithItsYardstick)
{
    Table &boote = DataModule2->Boote;
    // Refreshed before each reading, so that a change just written by the look-up shows up in this
    // table.
    auto aktiv = [&boote](const char *typ) {
        boote.Refresh();
        boote.Locate("Boot", QLatin1String(typ));
        return Wert(boote, "Aktiv");
    };
    // The test relies on Zugvogel being in the boat database from the start, inactive and with
    // yardstick 116.
    ASSERT_EQ(aktiv("Zugvogel"), "");
    // Asked and refused: the yardstick all the same, the type stays inactive.
    Dlg().ExpectBox("Der Boots-Typ   \"Zugvogel\"  wurde in der Boote-Datei\n"
                    "als  i n a k t i v e r  Eintrag gefunden!\n"
                    "Soll dieser Bootstyp in den  a k t i v e n  Bestand übernommen werden ?",
                    MrNo);
    // With false the user is asked before an inactive type is activated, with true it is done at
    // once. The type counts as found either way, so even the answer No returns true and the
    // yardstick.
    EXPECT_TRUE(BootstypPruefen("Zugvogel", false));
    EXPECT_EQ(SuchErgebnis, "116");
    EXPECT_EQ(aktiv("Zugvogel"), "");
    EXPECT_FALSE(DataModule2->Bo.Filtered());
    // Activated without a question.
    EXPECT_TRUE(BootstypPruefen("Zugvogel", true));
    EXPECT_EQ(SuchErgebnis, "116");
    EXPECT_EQ(aktiv("Zugvogel"), "x");
    // Twice in the database: the list with all of them; never: none.
    BootstypSpeichern("Zweier", "101", "", "", "", "");
    BootstypSpeichern("Zweier", "102", "", "", "", "");
    EXPECT_FALSE(BootstypPruefen("Zweier", true));
    EXPECT_EQ(SuchErgebnis, "LBox");
    EXPECT_TRUE(BooteAlleZeigen);
    // After "LBox" the filter and BooteAlleZeigen stay set for the list that should follow. No
    // list is opened here, so the test clears both before the next look-up.
    DataModule2->Bo.SetFiltered(false);
    BooteAlleZeigen = false;
    EXPECT_FALSE(BootstypPruefen("Gibtesnicht", true));
    EXPECT_EQ(SuchErgebnis, "Nil");
    DataModule2->Bo.SetFiltered(false);
}

// ---------------------------------------------------------------- a changed cell of the grid

namespace {

// Adds the leaving of a grid cell and the handling of modal search lists to the fixture above,
// with the same classes and page.
class Zelle : public Schluessel {
protected:
    // The look-up of a changed cell, as the grid runs it when the cell is left.
    static void Verlassen(const char *spalte, const QString &wert)
    {
        DbGrid &g = *FormA->cxGridSe;
        S().Edit();
        DbGridColumn *c = g.ColumnByName(QLatin1String(spalte));
        S().FieldByName(c->FieldName()).SetAsString(wert);
        SeGridSpalte = c->Index();
        SeGridWert = wert;
        SeGridZeile = g.FocusedRow();
        SeglerZelleVerlassen(SeGridSpalte);
    }
    // Runs what a modal search list should do once it is up.
    static void WennOffen(QDialog *dlg, std::function<void()> was)
    {
        QTimer::singleShot(0, dlg, [dlg, was] {
            if (dlg->isVisible())
                was();
        });
        QTimer::singleShot(5000, dlg, [dlg] { dlg->reject(); });
    }
};

} // namespace

TEST_F(Zelle, TheGridColumnsStandWhereTheLookUpsFindThem)
{
    DbGrid &g = *FormA->cxGridSe;
    // The look-up is told the column by its index, so a column added or moved in the grid breaks
    // it without a compile error. The list ties each index to its field.
    const struct {
        int index;
        const char *feld;
    } spalten[] = {{6, "StmName"}, {7, "StmVName"}, {10, "StmClub"}, {11, "StmDSV"}, {12, "Boot"},
                   {13, "Ystck"},  {14, "YstckK"},  {21, "PKl"},     {22, "SK1"},    {26, "SK5"},
                   {38, "VschClub"}, {39, "VschDSV"}, {44, "Vsch2Club"}, {45, "Vsch2DSV"}};
    for (const auto &s : spalten)
        EXPECT_EQ(g.Columns(s.index)->FieldName(), s.feld) << s.index;
    // With moving switched off the user cannot shift the columns either, so the indexes hold while
    // the program runs.
    EXPECT_FALSE(g.ColumnMoving());
}

TEST_F(Zelle, AYardstickCorrectionOrAClassOnlyPosts)
{
    Neu("1", "GER", "2", {{"Boot", "Pirat"}, {"Ystck", "99"}});
    for (const char *spalte : {"tvGridSeYstK", "tvGridSePKl"}) {
        // The class typed is the one the boat already has, so its key does not change and no
        // question comes up. The correction is entered first and must outlast the second round.
        Verlassen(spalte, spalte == QLatin1String("tvGridSeYstK") ? "+3" : "2");
        EXPECT_EQ(S().State(), DataSetState::Browse) << spalte;
        EXPECT_EQ(Wert(S(), "Ystck"), "99") << "no look-up: " << spalte;
    }
    EXPECT_EQ(Wert(S(), "YstckK"), "+3");
}

TEST_F(Zelle, ABoatTypeBringsItsYardstickWhereTheClassNeedsIt)
{
    BootstypSpeichern("Testboot", "105", "", "", "", "");
    // Class 2 was set up with Wert_Art Y and Erg_Art Z, the combination for which the yardstick is
    // fetched.
    Neu("1", "GER", "2");
    Verlassen("tvGridSeBoot", "Testboot");
    EXPECT_EQ(Wert(S(), "Ystck"), "105") << "a yardstick class with times";
    EXPECT_EQ(S().State(), DataSetState::Browse);
    // The look-up resets the noted column to -1 and empties the noted value, so the same change is
    // not handled twice.
    EXPECT_EQ(SeGridSpalte, -1);
    EXPECT_TRUE(SeGridWert.isEmpty());
    EXPECT_FALSE(DataModule2->Bo.Filtered());

    // A class of ranks needs none, unless "Yardstick immer einsteuern ?" says so.
    Neu("2", "GER", "1", {{"Ystck", "77"}});
    Verlassen("tvGridSeBoot", "Testboot");
    EXPECT_EQ(Wert(S(), "Ystck"), "");
    Option->CBImmerYst->setChecked(true);
    Verlassen("tvGridSeBoot", "Testboot");
    EXPECT_EQ(Wert(S(), "Ystck"), "105");
    // An emptied cell empties the yardstick.
    Verlassen("tvGridSeBoot", "");
    EXPECT_EQ(Wert(S(), "Ystck"), "");
}

TEST_F(Zelle, ABoatTypeFoundTwiceShowsTheListOfAllOfThem)
{
    BootstypSpeichern("Zweier", "101", "", "", "", "");
    BootstypSpeichern("Zweier", "102", "", "", "", "");
    Neu("1", "GER", "2");
    QStringList zeilen;
    // Runs while Verlassen waits in the open list. Index 1 is the second row, so 102 in the boat
    // proves that the pick counted and not the first hit.
    WennOffen(DlgBoSuche, [&zeilen] {
        zeilen = DlgBoSuche->ListBoxBoot->Items();
        DlgBoSuche->ListBoxBoot->SetItemIndex(1);
        DlgBoSuche->ListBoxBootClick();
    });
    Verlassen("tvGridSeBoot", "Zweier");
    // Fatal on purpose, since the next lines read the first two rows.
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith("Zweier\t101"));
    EXPECT_TRUE(zeilen[1].startsWith("Zweier\t102"));
    EXPECT_EQ(Wert(S(), "Ystck"), "102");
    // Used through the grid, the look-up clears flag and filter itself once the list is closed;
    // after BootstypPruefen alone both are still set.
    EXPECT_FALSE(BooteAlleZeigen);
    EXPECT_FALSE(DataModule2->Bo.Filtered());
    EXPECT_EQ(Tag(DlgBoSuche->ListBoxBoot), 202);
}

TEST_F(Zelle, AClubBringsItsNumberOrTheListOfTheClubsOfThatName)
{
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    ClubSpeichern("ZZD", "Z 031", "Eins", "");
    ClubSpeichern("ZZD", "Z 032", "Zwei", "");
    Neu("1", "GER", "1");
    Verlassen("tvGridSeStmClub", "ZZA");
    EXPECT_EQ(Wert(S(), "StmDSV"), "Z 001");
    EXPECT_EQ(S().State(), DataSetState::Browse);
    EXPECT_EQ(Tag(DialogClub), 201);

    QStringList zeilen;
    // Keeps the rows for the check below and closes the list without choosing. The club typed is
    // then taken out of the cell again, as the name alone does not say which of the two is meant.
    WennOffen(DlgClSuche, [&zeilen] {
        zeilen = DlgClSuche->ListBoxClub->Items();
        DlgClSuche->BtnDlgClCloseClick();
    });
    Verlassen("tvGridSeStmClub", "ZZD");
    EXPECT_EQ(zeilen, (QStringList{"ZZD\tZ 031\tEins\t", "ZZD\tZ 032\tZwei\t"})) << "just the matching clubs";
    EXPECT_EQ(DialogAntwort(), 1);
    EXPECT_EQ(Wert(S(), "StmClub"), "") << "closed without a pick";
    EXPECT_FALSE(DataModule2->Cl.Filtered());

    // With the numbers suppressed the number's cell is only emptied.
    S().Edit();
    // Puts a number in first, so that the empty field at the end shows it was removed. ZZA has
    // exactly one number, which would be entered here if the option were off.
    S().FieldByName("StmDSV").SetAsString("Z 001");
    S().Post();
    Option->CBDSV->setChecked(true);
    Verlassen("tvGridSeStmClub", "ZZA");
    EXPECT_EQ(Wert(S(), "StmDSV"), "");
}

TEST_F(Zelle, TheClubListStartsAtTheClubTyped)
{
    ClubSpeichern("ZZA", "Z 001", "Allein", "");
    ClubSpeichern("ZZD", "Z 031", "Eins", "");
    // ZZB is not in the database. The list starts at the next entry after it, ZZD, and ZZA, which
    // lies before it, is left out.
    Neu("1", "GER", "1", {{"StmClub", "ZZB"}});
    // 101 is the code under which ClubDSVNrPruefen fills StmClub, the field this boat has its club
    // in.
    SetTag(DlgClSuche->ListBoxClub, 101);
    QStringList zeilen;
    WennOffen(DlgClSuche, [&zeilen] {
        zeilen = DlgClSuche->ListBoxClub->Items();
        DlgClSuche->BtnDlgClCloseClick();
    });
    // Returns once the lambda above has closed the list, so the rows are filled in by the time
    // they are checked.
    ClubListeFuellen();
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen.first(), "ZZD\tZ 031\tEins\t") << "from the nearest entry on";
    EXPECT_FALSE(zeilen.join('\n').contains("ZZA"));
    S().Cancel();
}
