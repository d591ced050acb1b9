// The page "Gruppen": set up by the kind of groups, its grid's cells checked as they are typed,
// the end of a manual assignment, the random qualification ranks, the reset and the sort by key.
#include "GruppenTestHilfe.h"

#include <QHeaderView>

#include <set>

using namespace tmk;
using namespace tmtest;

namespace {

// Dlg().Expect is given these texts whole, with \r as the line break, so a message reworded in the
// program has to be reworded here too.
const QString kUngueltigeGruppe = QStringLiteral("Ungültige Eingabe!\rGültige Gruppenbezeichnugen sind B, G, R, und Y.");
const QString kUngueltigeKlasse =
    QStringLiteral("Ungültige Eingabe!\rBitte die Klassennummer einer gültigen Primärklasse eingeben!");
// Used for both kinds of split: the question is the same whether a group letter or a primary class
// is changed after the split was ended.
const QString kAendern = QStringLiteral("Die Gruppeneinteilung für alle Boote ist bereits abgeschlossen!\r\rMöchten "
                                        "Sie trotzdem noch die Gruppenzuordnung dieses Bootes ändern?");

// The helpers reach the form and the wizard through the fixture's accessors. A test sets the group
// classes and the boats first, then shows the page, because ZelleTippen needs a visible grid that
// can take the focus.
class GruppenSeite : public GruppenLauf {
protected:
    static DbGrid &G() { return *F().cxGridSeGr; }
    // Finds the row by the text shown in SNr, so the answer follows the present sorting and must
    // not be kept across a sort.
    static int ZeileVon(const QString &snr)
    {
        for (int i = 0; i < G().RowCount(); ++i)
            if (G().CellText(i, GrupSpalte("SNr")) == snr)
                return i;
        // ADD_FAILURE marks the test as failed but goes on, since the ASSERT macros cannot be used
        // in a function that returns a value. The caller then works on row 0.
        ADD_FAILURE() << "no row " << snr.toStdString();
        return 0;
    }
    // Types into the boat's cell as a user does: a click on the cell, the keys, then Enter.
    static void ZelleTippen(const QString &snr, const char *feld, const QString &text)
    {
        DbGrid &g = G();
        const QModelIndex i = g.model()->index(ZeileVon(snr), GrupSpalte(feld)->LogicalIndex());
        // A cell outside the visible part has no usable rectangle, so it is scrolled into view
        // before its centre is clicked.
        g.scrollTo(i);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(i).center());
        // Lets the click take effect first, so that the focus is in the grid or its editor when
        // the keys are sent.
        QApplication::processEvents();
        // The focused widget is asked for again at each key, because the focus can pass to an
        // editor while typing. A digit typed alone may be a wrong value on the way to a right one.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor commits and closes once the event in progress is done.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // A manual split begun in the wizard: meander (colours false) or colours with pairing 1.
    void ManuellBeginnen(bool farben)
    {
        // The lambda holds the user's way through the wizard. Its steps must follow the page
        // order, because each Weiter leaves the page whose button was just clicked.
        MitAssistent(F().BtnAnfang, [&] {
            Klick(farben ? D().RBtn2Dlg1 : D().RBtn1Dlg1);
            // The meander way has one page more than the colours before the question that is
            // answered below.
            if (!farben)
                Weiter();
            // The answer is queued before the step that opens the box, as the box is met while
            // Weiter is still running.
            Dlg().Answer(MrOk);
            Weiter();
            // The second button of either page picks the manual way; the first one stands for the
            // finished or automatic split, as the later tests check.
            Klick(farben ? D().RBtn2Dlg12 : D().RBtn2Dlg11);
            Weiter();
            // Only colours have to be paired with classes, so only they pass the pairing page.
            if (farben) {
                Klick(D().RBtn1Dlg13);
                Weiter();
            }
            Weiter();
        });
        // 4 is the manual meander and 5 the manual colours; ending them gives 1 and 2. A failed
        // ASSERT leaves only this helper, and the calling test continues.
        ASSERT_EQ(GrupParameter.GrupArt, farben ? 5 : 4);
    }
};

TEST_F(GruppenSeite, TypedGroupsTakeTheirPairsClassAndOthersEmptyTheBoat)
{
    Gruppenklassen({3, 4});
    const QStringList boote = BooteMitQuali({1, 2, 3});
    SeiteZeigen();
    ManuellBeginnen(true);
    // Pairing 1: B and G sail in class 3 (slot 1), R and Y in class 4.
    struct Fall {
        const char *tippen;
        const char *gruppe, *pkl, *sk1;
        bool fehler;
    } faelle[] = {{"g", "G", "3", "6", false}, {"Y", "Y", "4", "6", false}, {"x", "", "", "", true},
                  {"r", "R", "4", "6", false}, {"5", "", "", "", true}};
    // The cases run in order on the same boat: "x" finds it at Y in class 4 and has to empty all
    // three fields, then "r" has to fill them again with R and class 4.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.tippen);
        // Queued before typing, since the box opens while the keys are being handled.
        if (f.fehler)
            Dlg().Expect({MrOk, kUngueltigeGruppe, {}, MsgKind::Error, MsgButtons::Ok});
        ZelleTippen("02", "Gruppe", QLatin1String(f.tippen));
        // Nothing left in the queue proves that the expected box really came up.
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_EQ(SegText("02", "Gruppe"), f.gruppe);
        EXPECT_EQ(SegText("02", "PKl"), f.pkl);
        EXPECT_EQ(SegText("02", "SK1"), f.sk1);
        EXPECT_FALSE(DataModule2->SeGr.Editing()) << "posted at once";
    }
    EXPECT_EQ(SegText("01", "Gruppe"), "") << "one boat at a time";
}

TEST_F(GruppenSeite, AfterTheSplitWasConfirmedAChangedGroupIsAskedFor)
{
    Gruppenklassen({3, 4});
    BooteMitQuali({1, 2});
    SeiteZeigen();
    ManuellBeginnen(true);
    // Both boats need a group before the button is clicked, otherwise the end of the split is
    // refused.
    ZelleTippen("01", "Gruppe", "b");
    ZelleTippen("02", "Gruppe", "r");
    Klick(F().BtnManualDone);
    ASSERT_EQ(GrupParameter.GrupArt, 2);
    // Boat 02 stands at R in class 4. With No neither the typed G nor the old R remains.
    Dlg().Expect({MrNo, kAendern, {}, MsgKind::Warning, MsgButtons::YesNo});
    ZelleTippen("02", "Gruppe", "g");
    EXPECT_EQ(SegText("02", "Gruppe"), "") << "No empties the boat";
    EXPECT_EQ(SegText("02", "PKl"), "");
    // The boat is empty by now and the question still comes, so it depends on the ended split and
    // not on the boat having a group. Yes then stores G with class 3.
    Dlg().Expect({MrYes, kAendern, {}, MsgKind::Warning, MsgButtons::YesNo});
    ZelleTippen("02", "Gruppe", "g");
    EXPECT_EQ(SegText("02", "Gruppe"), "G");
    EXPECT_EQ(SegText("02", "PKl"), "3");
}

TEST_F(GruppenSeite, ATypedPrimaryClassIsCheckedWhenTheCellIsCommitted)
{
    // Group classes 2 and 12: a class of two digits is typed digit by digit.
    Gruppenklassen({2, 12});
    BooteMitQuali({1, 2});
    SeiteZeigen();
    ManuellBeginnen(false);
    struct Fall {
        const char *tippen;
        const char *pkl, *sk1;
        bool fehler;
    } faelle[] = {{"12", "12", "6", false}, {"2", "2", "6", false},  {"7", "", "", true},
                  {"13", "", "", true},     {"a", "", "", false},     {"12", "12", "6", false}};
    // For "12" the first key gives 1, which is not a group class; a check at each key would open a
    // box nobody expects. 7 and 13 are numbers outside the group classes and bring the message,
    // while "a" leaves the cell empty without one.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.tippen);
        if (f.fehler)
            Dlg().Expect({MrOk, kUngueltigeKlasse, {}, MsgKind::Error, MsgButtons::Ok});
        ZelleTippen("01", "PKl", QLatin1String(f.tippen));
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_EQ(SegText("01", "PKl"), f.pkl);
        EXPECT_EQ(SegText("01", "SK1"), f.sk1);
    }
    // Confirmed, a changed class is asked for.
    ZelleTippen("02", "PKl", "2");
    // The last case left boat 01 in class 12 and boat 02 now has class 2, so no boat is missing
    // and the split can end.
    Klick(F().BtnManualDone);
    ASSERT_EQ(GrupParameter.GrupArt, 1);
    Dlg().Expect({MrNo, kAendern, {}, MsgKind::Warning, MsgButtons::YesNo});
    ZelleTippen("02", "PKl", "12");
    EXPECT_EQ(SegText("02", "PKl"), "");
    EXPECT_EQ(SegText("02", "SK1"), "");
}

TEST_F(GruppenSeite, ATypedQualificationRankIsStoredAtOnce)
{
    Gruppenklassen({1, 2});
    BooteMitQuali({1, 2});
    SeiteZeigen();
    // SpeichernStatus(1) marks the regatta as saved and SpeichernStatus(0) asks for the mark.
    // Creating the boats changed data, so without this line the last check would prove nothing.
    SpeichernStatus(1);
    ZelleTippen("02", "QualRg", "7");
    EXPECT_EQ(SegText("02", "QualRg"), "7");
    EXPECT_FALSE(DataModule2->SeGr.Editing());
    EXPECT_FALSE(SpeichernStatus(0));
}

TEST_F(GruppenSeite, TheManualSplitEndsOnlyWhenEveryBoatHasItsGroup)
{
    const QString fehlt = QStringLiteral("Bei mindestens einem Boote fehlt noch die Gruppenzuordnung!\r\rBitte stellen "
                                         "Sie sicher, dass alle Boote einer Gruppe zugeordnet sind,\rbevor Sie den "
                                         "Schalter \"Ende der Manuellen Gruppenbildung\" anklicken.");
    for (bool farben : {false, true}) {
        SCOPED_TRACE(farben);
        // The framework sets up only once per test, so the fixture is renewed by hand to keep the
        // second kind from inheriting the first one's boats and parameters. The last SetUp is
        // matched by the framework's own TearDown.
        TearDown();
        SetUp();
        Gruppenklassen({1, 2});
        BooteMitQuali({1, 2, 3});
        SeiteZeigen();
        ManuellBeginnen(farben);
        const char *feld = farben ? "Gruppe" : "PKl";
        // Boat 02 in the middle stays open, so a check that looked only at the first or the last
        // boat would not find it.
        ZelleTippen("01", feld, farben ? "b" : "1");
        ZelleTippen("03", feld, farben ? "y" : "2");
        Dlg().Expect({MrOk, fehlt, {}, MsgKind::Error, MsgButtons::Ok});
        Klick(F().BtnManualDone);
        // The refusal changes nothing: the split stays manual and the button can be clicked again
        // once the boat is filled.
        EXPECT_EQ(GrupParameter.GrupArt, farben ? 5 : 4);
        EXPECT_TRUE(F().BtnManualDone->isEnabled());
        ZelleTippen("02", feld, farben ? "r" : "1");
        // Marked as saved just before the click, so that the modified mark afterwards comes from
        // ending the split and not from the typing.
        SpeichernStatus(1);
        Klick(F().BtnManualDone);
        EXPECT_EQ(GrupParameter.GrupArt, farben ? 2 : 1);
        EXPECT_EQ(Regatta("GrupArt"), farben ? "2" : "1");
        EXPECT_FALSE(SpeichernStatus(0));
        EXPECT_FALSE(F().BtnManualDone->isEnabled());
        // The wizard's buttons follow the ended split: the kind stays chosen, but its page now
        // shows the first button instead of the manual one.
        EXPECT_TRUE((farben ? D().RBtn2Dlg1 : D().RBtn1Dlg1)->isChecked());
        EXPECT_TRUE((farben ? D().RBtn1Dlg12 : D().RBtn1Dlg11)->isChecked());
        EXPECT_EQ(G().FocusedRow(), 0);
        if (farben) {
            // Pairing 1 puts the first two groups together and the last two together. The group
            // classes are 1 and 2 here, so slot and class number look the same.
            EXPECT_EQ(GrupPaarKlassen, (std::array<int, 4>{1, 1, 2, 2}));
        }
    }
}

TEST_F(GruppenSeite, RandomQualificationRanksGiveEveryNumberOnce)
{
    Gruppenklassen({1, 2});
    // The old ranks run from 100 to 124 and cannot overlap with 1 to 25, so a boat the fill left
    // out would show up as a largest number above 25.
    std::vector<int> alt(25, 0);
    for (int i = 0; i < 25; ++i)
        alt[size_t(i)] = 100 + i;
    const QStringList boote = BooteMitQuali(alt);
    SeiteZeigen();
    const QString frage = QStringLiteral(
        "Hier können Sie die \"Quali\"-Spalte mit Zufallszahlen füllen.\rDies ist sinnvoll, wenn keine "
        "Qualifikationsränge aus einer Rangliste vorliegen,\rund die \"Quali\"-Spalte auch nicht manuell gefüllt "
        "werden soll.\r\rMöchten Sie jetzt den Zufallsgenerator starten?");
    Dlg().Expect({MrNo, frage, {}, MsgKind::Warning, MsgButtons::YesNo});
    Klick(F().BtnRandomizeQuali);
    EXPECT_EQ(SegText("01", "QualRg"), "100");

    // The grid sorted by the column being filled: the fill clears the sorting first.
    GrupSpalte("QualRg")->SetSortOrder(SortOrder::Descending);
    std::vector<QStringList> folgen;
    // The seed 7 comes twice in a row to compare equal runs, and 8 follows to show that another
    // seed gives another order.
    for (quint32 saat : {5u, 7u, 7u, 8u}) {
        GrupZufallSaat = saat;
        Dlg().Expect({MrYes, frage, {}, MsgKind::Warning, MsgButtons::YesNo});
        Klick(F().BtnRandomizeQuali);
        const QStringList quali = Spalte(boote, "QualRg");
        // 25 different numbers with 1 as the smallest and 25 as the largest can only be 1 to 25,
        // each used once.
        std::set<int> zahlen;
        for (const QString &q : quali)
            zahlen.insert(q.toInt());
        EXPECT_EQ(zahlen.size(), 25u);
        EXPECT_EQ(*zahlen.begin(), 1);
        EXPECT_EQ(*zahlen.rbegin(), 25);
        // The sorting was set once before the loop, so it is the first round that shows it being
        // cleared.
        EXPECT_TRUE(G().SortedColumns().isEmpty()) << "the grid's sorting is cleared";
        EXPECT_EQ(G().FocusedRow(), 0);
        folgen.push_back(quali);
    }
    // The seed is shared by the whole program; it is taken back so that later tests do not run
    // with a fixed order.
    GrupZufallSaat.reset();
    EXPECT_EQ(folgen[1], folgen[2]) << "the same seed, the same order";
    EXPECT_NE(folgen[1], folgen[3]);
}

TEST_F(GruppenSeite, TheResetEmptiesTheGroupsAndKeepsThePlannedNumber)
{
    Gruppenklassen({1, 2, 3});
    const QStringList boote = BooteMitQuali({3, 1, 2});
    SeiteZeigen();
    MitAssistent(F().BtnAnfang, [&] {
        Klick(D().RBtn1Dlg1);
        Weiter();
        Tippen(D().SpinDlg2, 3);
        Dlg().Answer(MrOk);
        Weiter();
        Weiter();
        Weiter();
    });
    // Three boats in three groups give one boat to each, so the class equals the rank: boat 01
    // with rank 3 goes to class 3.
    ASSERT_EQ(Spalte(boote, "PKl"), (QStringList{"3", "1", "2"}));
    const QString frage = QStringLiteral(
        "Vor dem ersten Start können Sie hier bisherige Gruppeneinteilungen \rlöschen und so wieder eine "
        "Grundstellung vornehmen.\rDie Spalten \"Gruppe\" und \"P-Kl\" werden dabei gelöscht.\r\rSoll die "
        "Grundstellung jetzt durchführt werden?");
    Dlg().Expect({MrNo, frage, {}, MsgKind::Warning, MsgButtons::YesNo});
    Klick(F().BtnReset);
    // No leaves both the boats and the stored kind of groups as they were.
    EXPECT_EQ(Spalte(boote, "PKl"), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(Regatta("GrupArt"), "1");

    // The meander split works with classes and shows no group letters, so one is written directly
    // to give the reset something to empty in that column.
    SeglerSetzen("01", {{"Gruppe", "B"}});
    Dlg().Expect({MrYes, frage, {}, MsgKind::Warning, MsgButtons::YesNo});
    Klick(F().BtnReset);
    for (const char *feld : {"PKl", "SK1", "Gruppe"})
        EXPECT_EQ(Spalte(boote, feld), QStringList(3, QString())) << feld;
    // The ranks are input for the next split and must outlast the reset.
    EXPECT_EQ(Spalte(boote, "QualRg"), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(Regatta("GrupArt"), "0");
    EXPECT_EQ(Regatta("GrupZahl"), "3") << "the planned number stays";
    EXPECT_EQ(Regatta("GrupPaare"), "0");
    EXPECT_EQ(Regatta("GrupGoldZahl"), "0");
    EXPECT_FALSE(DataModule2->Regatta.FieldByName("GrupWfn").AsBoolean());
    EXPECT_EQ(GrupParameter.GrupZahl, 3);
    EXPECT_FALSE(F().BtnManualDone->isEnabled());
}

TEST_F(GruppenSeite, TheSailNumberHeaderSortsByTheKeyBothWays)
{
    Gruppenklassen({1, 2});
    BooteMitQuali({1, 2, 3});
    SeiteZeigen();
    QHeaderView *kopf = G().horizontalHeader();
    auto klick = [&] {
        // The section's position in the viewport already allows for horizontal scrolling; 5 pixels
        // further right lies inside the header cell.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(GrupSpalte("SNr")->LogicalIndex()) + 5, 5));
    };
    auto zeilen = [] {
        QStringList l;
        for (int i = 0; i < G().RowCount(); ++i)
            l << G().CellText(i, GrupSpalte("SNr"));
        return l;
    };
    // Ranks 1, 2, 3 sorted downwards show 03, 02, 01. The first click must replace this sorting,
    // not add to it, to give 01, 02, 03.
    GrupSpalte("QualRg")->SetSortOrder(SortOrder::Descending);
    klick();
    EXPECT_EQ(zeilen(), (QStringList{"01", "02", "03"}));
    // The click is on SNr, but the sorted column is the key SSNr, and it is the only one left.
    EXPECT_EQ(G().SortedColumns(), QList<DbGridColumn *>{GrupSpalte("SSNr")});
    klick();
    EXPECT_EQ(zeilen(), (QStringList{"03", "02", "01"}));
    klick();
    EXPECT_EQ(zeilen(), (QStringList{"01", "02", "03"}));
}

TEST_F(GruppenSeite, EnteringThePageSetsItUpByTheKindOfGroups)
{
    Gruppenklassen({1, 2});
    BooteMitQuali({1, 2});
    struct Fall {
        int art, paare, zahl;
        // Functions instead of pointers, so each button is fetched from the wizard when the check
        // runs and not when the table is built.
        QRadioButton *(*art1)(), *(*art2)();
        bool gruppeSichtbar, gruppeEdit, pklEdit, fertig;
    };
    auto rb = [](QRadioButton *TDlgGrup::*b) { return b; };
    (void)rb;
    const Fall faelle[] = {
        {1, 0, 3, [] { return D().RBtn1Dlg1; }, [] { return D().RBtn1Dlg11; }, false, false, true, false},
        {2, 2, 2, [] { return D().RBtn2Dlg1; }, [] { return D().RBtn1Dlg12; }, true, true, false, false},
        {4, 0, 4, [] { return D().RBtn1Dlg1; }, [] { return D().RBtn2Dlg11; }, false, false, true, true},
        {5, 3, 2, [] { return D().RBtn2Dlg1; }, [] { return D().RBtn2Dlg12; }, true, true, false, true},
    };
    // Kinds 1 and 4 open the class column for typing, 2 and 5 the group column. Only the manual
    // kinds 4 and 5 enable the button that ends the split.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        // The set-up runs on entering the page, so another page is made active first; otherwise
        // the next round would find it already shown.
        F().PageControl1->SetActivePage(F().TSheetDrucken);
        // The parameters are written straight into the global record, without the wizard, so the
        // page has only these values to go by.
        GrupParameter.GrupArt = int16_t(f.art);
        GrupParameter.GrupPaare = int16_t(f.paare);
        GrupParameter.GrupZahl = int16_t(f.zahl);
        SeiteZeigen();
        EXPECT_TRUE(f.art1()->isChecked());
        EXPECT_TRUE(f.art2()->isChecked());
        EXPECT_EQ(D().SpinDlg2->Value(), f.zahl);
        if (f.paare == 2) {
            EXPECT_TRUE(D().RBtn2Dlg5->isChecked() && D().RBtn2Dlg13->isChecked());
        }
        if (f.paare == 3) {
            EXPECT_TRUE(D().RBtn3Dlg5->isChecked() && D().RBtn3Dlg13->isChecked());
        }
        // Without a pairing the array is not checked, as it means nothing for kinds 1 and 4.
        // Pairing 2 gives 2, 1, 2, 1 and pairing 3 gives 2, 1, 1, 2.
        if (f.paare > 0) {
            EXPECT_EQ(GrupPaarKlassen, f.paare == 2 ? (std::array<int, 4>{2, 1, 2, 1}) : (std::array<int, 4>{2, 1, 1, 2}));
        }
        EXPECT_EQ(GrupSpalte("Gruppe")->Visible(), f.gruppeSichtbar);
        EXPECT_EQ(!GrupSpalte("Gruppe")->ReadOnly(), f.gruppeEdit);
        EXPECT_EQ(!GrupSpalte("PKl")->ReadOnly(), f.pklEdit);
        EXPECT_EQ(F().BtnManualDone->isEnabled(), f.fertig);
        // From here on the checks are the same for all four kinds.
        EXPECT_TRUE(GrupSpalte("QualRg")->Visible());
        EXPECT_FALSE(GrupSpalte("GesamtRg")->Visible());
        EXPECT_TRUE(F().BtnRandomizeQuali->isEnabled());
        EXPECT_TRUE(F().BtnReset->isEnabled());
        EXPECT_EQ(F().LaDlgGr2->text(), "Gruppenbildung vor dem ersten Start");
    }
}

} // namespace
