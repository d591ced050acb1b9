// The page "Segler": choosing the class, the layout for the options and the class, the crew rows
// and the pick list of the class edit.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/Bereiche.h"
#include "entry/segler/SeglerSeite.h"
#include "entry/segler/SeglerSeitenPlan.h"
#include "platform/ui/Tags.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

// Drives the page through its widgets: a test stores classes and boats, types a class number or
// sets options, then reads back which fields and columns show, where they stand and what globals
// such as SeglerKlNr and AlleKlassen hold. The tests share the application's global objects, so
// SetUp puts the window and the active page into the same state before each one. New classes are
// followed by KlassenLaden, and changed options by SeglerSeiteEinrichten or by taking a primary
// class, before the layout is checked. The SeglerSeitenPlan test near the end needs no window and
// checks the row width and the choice of variant as plain numbers.
class SeglerSeite : public LaufTest {
protected:
    // The base class goes first because MainForm is used right after it. Waiting for the active
    // window matters since hasFocus() is true only inside one; if the wait fails, the ASSERT ends
    // SetUp and the test body is not run.
    void SetUp() override
    {
        LaufTest::SetUp();
        MainForm->resize(1280, 850);
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        FormA->PageControl1->SetActivePage(FormA->TSheetSegler);
    }
    // The classes most cases need: two primary classes, a third with twelve, and a secondary one.
    static void Klassen()
    {
        KlasseAnlegen(1, {{"Msch_St", "2"}, {"KlName", "Pirat"}});
        KlasseAnlegen(5, {{"Msch_St", "1"}, {"KlName", "Opti"}});
        KlasseAnlegen(12, {{"Msch_St", "3"}, {"KlName", "Laser"}});
        // Kl_Art "S" is what makes class 3 secondary; the classes stored without it show up with
        // "(P)" after their name. Only class 3 of these is listed with "(S)".
        KlasseAnlegen(3, {{"Msch_St", "2"}, {"KlName", "Gesamt"}, {"Kl_Art", "S"}});
        KlassenLaden();
    }
    // As the user types the class number and leaves the edit.
    static void Waehlen(const QString &text)
    {
        QLineEdit &e = *FormA->Ed2KlNr;
        e.setFocus();
        // Emptying the edit first keeps the padded number of the last choice, such as "  1", from
        // being joined to the new text.
        e.selectAll();
        QTest::keyClick(&e, Qt::Key_Delete);
        QTest::keyClicks(&e, text);
        // Leaving the edit is what takes or refuses the number; up to here it has merely been
        // typed. A message box expected by the caller therefore has to be announced before Waehlen
        // is called.
        QTest::keyClick(&e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The name must be a key of SeglerFelder: an unknown one yields null, which Zu dereferences at
    // once.
    static QWidget *Feld(const char *name) { return FormA->SeglerFelder.value(QLatin1String(name)); }
    // isHidden() reads the widget's own flag, so a field the layout shows counts as shown even
    // while a parent such as its page is not on screen.
    static bool Zu(const char *name) { return Feld(name)->isHidden(); }
    static DbGridColumn *Spalte(const char *name) { return FormA->cxGridSe->ColumnByName(QLatin1String(name)); }
    static bool SpalteDa(const char *name) { return Spalte(name)->Visible(); }
    // Saves a picture of the main window for looking at, and only when TM_BILDER names a
    // directory; otherwise it returns before anything is drawn or written. Pending events are
    // handled first so that the picture has the finished layout.
    static void Bild(const QString &name)
    {
        const QString ordner = qEnvironmentVariable("TM_BILDER");
        if (ordner.isEmpty())
            return;
        QApplication::processEvents();
        QDir().mkpath(ordner);
        MainForm->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // CBBugNr and CBDSV are left as they are: a tick on the first would put the bow number in
    // place of the yacht name, and a tick on the second would take the federation numbers away
    // instead of adding a column. LandAnzeigen is a global and not a check box, and 5 is the
    // highest number of secondary-class columns.
    static void AlleOptionen(bool an)
    {
        for (DbCheckBox *b : {Option->CBYachtName, Option->CBJGLang, Option->CBNachmeldeGeld, Option->CBYstKorr,
                              Option->CBMeldeKarte, Option->CBSegelAnweisung, Option->CBCheckIn})
            b->setChecked(an);
        Option->CBMeldeKarte->setEnabled(an);
        Option->CBSegelAnweisung->setEnabled(an);
        LandAnzeigen = an;
        Option->SpinSekWert->SetValue(an ? 5 : 0);
    }
    // No two shown controls of the edit panel overlap.
    static void OhneUeberlappung()
    {
        // Geometry is settled only once the pending layout events are handled; read earlier, it
        // could still be that of the layout before.
        QApplication::processEvents();
        QList<QWidget *> da;
        for (QWidget *w : ChildControls(FormA->PaSe2))
            if (w->isVisibleTo(FormA->PaSe2))
                da << w;
        // Starting j at i + 1 compares each pair once and never a control with itself.
        for (qsizetype i = 0; i < da.size(); ++i)
            for (qsizetype j = i + 1; j < da.size(); ++j)
                EXPECT_FALSE(da[i]->geometry().intersects(da[j]->geometry()))
                    << da[i]->objectName().toStdString() << " / " << da[j]->objectName().toStdString();
    }
};

} // namespace

// ---------------------------------------------------------------- the class choice

TEST_F(SeglerSeite, TheClassTypedIsTakenOrRefused)
{
    Klassen();
    const QString ungueltig = "Eine ungültige Klassen-Nr. wurde eingegeben! \n"
                              "Gültige Klassennummern sind 1 bis 15 oder \"A\" für Alle Klassen.";
    // nr is the text expected in the edit afterwards, padded to three characters, and box is null
    // where the number is taken. Blanks are dropped, so "1 2" becomes " 12", but a leading zero is
    // refused although "01" would have the value 1. A malformed or out-of-range entry leaves
    // SeglerKlNr at 0, while the well-formed 7 stays in it even though no such class exists.
    struct Fall {
        const char *getippt, *nr, *name, *box;
        int klasse;
        bool alle;
    } faelle[] = {
        {"a", "  A", "    >>>  Alle Klassen  <<<", nullptr, 0, true},
        {"1 2", " 12", "Laser  (P)", nullptr, 12, false},
        {"1", "  1", "Pirat  (P)", nullptr, 1, false},
        {"16", "", "", "Eine ungültige", 0, false},
        {"0", "", "", "Eine ungültige", 0, false},
        {"01", "", "", "Eine ungültige", 0, false},
        {"1A", "", "", "Eine ungültige", 0, false},
        {"7", "", "", "Die Klassen-Nr. 7 existiert nicht!", 7, false},
    };
    for (const Fall &f : faelle) {
        // A valid class first, so that a refusal can be seen to keep its layout.
        Waehlen("1");
        // Class 1 has a crew of two, so the label of the second row must be there now; without
        // this the check for a kept layout below would prove nothing.
        ASSERT_FALSE(Zu("LaVschN"));
        if (f.box) {
            // The short text in the table stands for the whole two-line message; the message about
            // class 7 is written out in the table and passed on as it is.
            if (QLatin1String(f.box) == QLatin1String("Eine ungültige"))
                Dlg().ExpectBox(ungueltig);
            else
                Dlg().ExpectBox(f.box);
        }
        Waehlen(f.getippt);
        EXPECT_EQ(FormA->Ed2KlNr->text(), f.nr) << f.getippt;
        EXPECT_EQ(FormA->Ed2KlName->text(), f.name) << f.getippt;
        EXPECT_EQ(SeglerKlNr, f.klasse) << f.getippt;
        EXPECT_EQ(AlleKlassen, f.alle) << f.getippt;
        // The tag of PaSe1 is 1 while a class number is still open and 0 once one has been taken,
        // so a refusal leaves it at 1.
        EXPECT_EQ(Tag(FormA->PaSe1), f.box ? 1 : 0) << "a refused number is typed again";
        if (f.box) {
            EXPECT_TRUE(FormA->Ed2KlNr->hasFocus()) << f.getippt;
            // Class numbers end at 15, so no boat has 16 as its primary class and this filter
            // empties the grid.
            EXPECT_TRUE(DataModule2->Segler.Filter().startsWith("PKl = 16 ")) << "the grid shows nothing";
            EXPECT_FALSE(Zu("LaVschN")) << "the layout is kept";
        }
    }
}

// With one class chosen, the primary class of a boat is fixed by that choice, so column and edit
// are locked. With "a" the filter is off and both boats, one each in classes 1 and 5, are listed,
// so the class has to be editable per boat.
TEST_F(SeglerSeite, AllClassesMakeThePrimaryClassEditable)
{
    Klassen();
    Boot("11", 1);
    Boot("51", 5);
    Waehlen("1");
    EXPECT_TRUE(Spalte("tvGridSePKl")->ReadOnly());
    EXPECT_FALSE(FormA->EdPKl->isEnabled());
    EXPECT_EQ(DataModule2->Segler.RecordCount(), 1);
    Waehlen("a");
    EXPECT_FALSE(Spalte("tvGridSePKl")->ReadOnly());
    EXPECT_TRUE(FormA->EdPKl->isEnabled());
    EXPECT_FALSE(DataModule2->Segler.Filtered());
    EXPECT_EQ(DataModule2->Segler.RecordCount(), 2);
    EXPECT_TRUE(FormA->cxGridSe->isEnabled());
    EXPECT_TRUE(MainForm->ActSegEdit->isEnabled()) << "areas 4 and 5 unlocked";
}

TEST_F(SeglerSeite, TypingAClassNumberLocksTheGridUntilItIsTaken)
{
    Klassen();
    Boot("11", 1);
    Waehlen("1");
    ASSERT_TRUE(FormA->cxGridSe->isEnabled());
    QLineEdit &e = *FormA->Ed2KlNr;
    e.setFocus();
    // A single key is enough: changing the text clears the class name, locks the grid and filters
    // the boats away before the edit is left. Otherwise boats of the old class could still be
    // edited under a half-typed number.
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(Tag(FormA->PaSe1), 1);
    EXPECT_FALSE(FormA->cxGridSe->isEnabled());
    EXPECT_TRUE(FormA->Ed2KlName->text().isEmpty());
    EXPECT_EQ(DataModule2->Segler.RecordCount(), 0) << "filtered to class 16";
    QTest::keyClicks(&e, "1");
    QTest::keyClick(&e, Qt::Key_Tab);
    EXPECT_TRUE(FormA->cxGridSe->isEnabled());
    EXPECT_EQ(DataModule2->Segler.RecordCount(), 1);
}

TEST_F(SeglerSeite, ASecondaryClassIsShownForReadingWithoutANewLayout)
{
    Klassen();
    // The boat's primary class is 1 and it names 3 in SK1. That is how it is found again when
    // class 3 is chosen, although no boat has 3 as its primary class.
    Boot("11", 1, {{"SK1", "3"}});
    Waehlen("1");
    ASSERT_TRUE(Zu("EdSK1"));
    Option->SpinSekWert->SetValue(2); // a layout now would show two secondary-class columns
    Dlg().ExpectBox("Die Klassen-Nr  3  kennzeichnet eine sekundäre Wertungsklasse! \n"
                    "Diese Daten werden hier nur angezeigt und sollten nicht geändert werden!\n"
                    "Bitte wählen Sie die entsprechende primäre Klasse um Seglerdaten einzugeben bzw. zu ändern.");
    Waehlen("3");
    EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Information);
    EXPECT_EQ(FormA->Ed2KlName->text(), "Gesamt  (S)");
    EXPECT_TRUE(FormA->TBtnSeSearch->Down());
    EXPECT_TRUE(FormA->cxGridSe->isEnabled()) << "the grid is there to look at";
    EXPECT_FALSE(FormA->EdSNr->isEnabled()) << "the panel is locked";
    EXPECT_TRUE(FormA->cxGridSe->hasFocus());
    EXPECT_EQ(DataModule2->Segler.RecordCount(), 1) << "the boat of class 1 that also sails in 3";
    EXPECT_TRUE(Zu("EdSK1")) << "no new layout";
}

TEST_F(SeglerSeite, ThePickListOffersAllClassesAndTheClassesInUse)
{
    Klassen();
    FormA->Ed2KlNr->setFocus();
    // Calling the handler directly opens the list and empties the edit. The lines are the "A"
    // entry and then the classes by number, right-aligned to two characters, with the secondary
    // class 3 among them.
    Ed2KlNrDblClick();
    TabbedListBox &l = *FormA->LBoxKlNr;
    EXPECT_TRUE(l.isVisibleTo(FormA));
    EXPECT_EQ(l.TabStops(), (QList<int>{1, 6}));
    EXPECT_EQ(l.Items(), (QStringList{" A\t>>>  Alle Klassen  <<<", " 1\tPirat  (P)", " 3\tGesamt  (S)", " 5\tOpti  (P)",
                                      "12\tLaser  (P)"}));
    EXPECT_EQ(l.height(), 110);
    EXPECT_TRUE(FormA->Ed2KlNr->text().isEmpty());
    // A click takes the class and puts the cursor into the sail number.
    QApplication::processEvents();
    // Item 4 is the fifth line, class 12. visualItemRect gives viewport coordinates, so the click
    // goes to the viewport and not to the list itself.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(4)).center());
    EXPECT_FALSE(l.isVisibleTo(FormA));
    EXPECT_EQ(SeglerKlNr, 12);
    EXPECT_EQ(FormA->Ed2KlNr->text(), " 12");
    EXPECT_TRUE(FormA->EdSNr->hasFocus());
    // Eight classes in use make the long list.
    for (int k : {2, 4, 6, 7})
        KlasseAnlegen(k);
    KlassenLaden();
    Ed2KlNrDblClick();
    // Classes 1 to 7 and 12 are eight, and the "A" line makes nine. The list of five lines above
    // was 110 high; this one gets 212.
    EXPECT_EQ(l.Count(), 9);
    EXPECT_EQ(l.height(), 212);
    QApplication::processEvents();
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(0)).center());
    EXPECT_TRUE(AlleKlassen);
    EXPECT_EQ(FormA->Ed2KlNr->text(), "  A");
}

// ---------------------------------------------------------------- crew rows

TEST_F(SeglerSeite, TheCrewRowsFollowTheCrewSize)
{
    // The second row adds 25 to the height and each further one 28, so three rows need 87 + 25 +
    // 28 = 140. Other tests rely on the same heights.
    const struct {
        int n, hoehe;
    } faelle[] = {{1, 87}, {2, 112}, {3, 140}, {4, 168}, {5, 196}, {6, 224}};
    for (const auto &f : faelle) {
        // Area 5 is locked anew in each round, so that finding the grid enabled afterwards proves
        // that CrewFelderEinrichten unlocked it.
        BereichSperren(5);
        CrewFelderEinrichten(f.n);
        EXPECT_EQ(FormA->PaSe2->height(), f.hoehe) << f.n;
        // The tag of a control is its row. Row 1, the helmsman's, is not looped over since it
        // belongs to every crew size.
        for (int r = 2; r <= 6; ++r)
            for (QWidget *w : ChildrenByTag(FormA->PaSe2, r))
                EXPECT_EQ(!w->isHidden(), r <= f.n) << f.n << " " << w->objectName().toStdString();
        EXPECT_TRUE(FormA->cxGridSe->isEnabled()) << "area 5 unlocked";
        OhneUeberlappung();
    }
    // 0 and 7 lie just outside the valid sizes 1 to 6. The panel still has the six rows of the
    // last round above, which is why 224 and a shown EdCrew6Name mean that nothing changed.
    for (int n : {0, 7}) {
        BereichSperren(5);
        CrewFelderEinrichten(n);
        EXPECT_EQ(FormA->PaSe2->height(), 224) << n << " changes nothing";
        EXPECT_FALSE(Zu("EdCrew6Name"));
        EXPECT_TRUE(FormA->cxGridSe->isEnabled()) << n << ": area 5 unlocked all the same";
    }
}

// Six crew members and birth years bring up every crew row and the year column, so all five
// helmsman's columns can be compared with all five rows below.
TEST_F(SeglerSeite, CrewEditsSitInTheHelmsmansColumns)
{
    Klassen();
    KlasseAnlegen(2, {{"Msch_St", "6"}, {"Jahrgang", true}});
    KlassenLaden();
    Waehlen("2");
    QApplication::processEvents();
    for (const char *stm : {"EdStmName", "EdStmVName", "EdStmJG", "EdStmClub", "EdStmDSV"}) {
        // Cutting off the five letters of "EdStm" leaves the column: "EdStmName" gives "Name", and
        // with "Crew4" that makes "EdCrew4Name".
        const QString teil = QLatin1String(stm).mid(5);
        for (const char *crew : {"Vsch", "Vsch2", "Crew4", "Crew5", "Crew6"}) {
            QWidget *c = Feld(QString(QStringLiteral("Ed") + crew + teil).toLatin1());
            EXPECT_EQ(c->x(), Feld(stm)->x()) << crew << teil.toStdString();
            EXPECT_EQ(c->width(), Feld(stm)->width()) << crew << teil.toStdString();
        }
    }
    OhneUeberlappung();
}

// ---------------------------------------------------------------- the layout

TEST_F(SeglerSeite, TheRowFollowsTheOptionsAndTheClass)
{
    Klassen();
    // Each class brings its own fields: with TeamWertung class 2 shows EdTeam, with GR_Wert class
    // 4 shows EdQuali, and W_Art alone gives class 6 the boat and yardstick fields.
    KlasseAnlegen(2, {{"Msch_St", "3"}, {"Wert_Art", "Y"}, {"Erg_Art", "Z"}, {"Jahrgang", true}, {"TeamWertung", true}});
    KlasseAnlegen(4, {{"Msch_St", "2"}, {"Wert_Art", "I"}, {"Erg_Art", "U"}, {"GR_Wert", true}});
    KlasseAnlegen(6, {{"Msch_St", "2"}, {"W_Art", "Känguruh-Start"}});
    KlassenLaden();
    // A field in neither da nor weg is not checked for that case. The "a" case expects what the
    // single classes need put together: EdYst as in class 2 and EdILC as in class 4, but no EdGPH,
    // since no class here is scored that way.
    struct Fall {
        const char *klasse;
        const char *optionen; // L land, Y yacht name, B bow number, D no DSV, J long dates, K yardstick correction,
                              // N late-entry fee, M entry card, S sailing instructions, C check-in
        int sek;
        QStringList da, weg;
    } faelle[] = {
        {"1", "", 0, {"EdSNr", "EdStmName", "EdStmClub", "EdStmDSV", "EdPKl", "EdStGeld", "ComboZA"},
         {"EdNat", "EdYachtName", "EdStmJGL", "EdStmJG", "EdBoot", "EdYst", "EdQuali", "EdSK1", "EdTeam", "EdStGeld2",
          "PaEditMelK", "PaEditChIn"}},
        {"1", "LYDNMSC", 2, {"EdNat", "EdYachtName", "EdSK1", "EdSK2", "EdStGeld2", "PaEditMelK", "PaEditSAnw", "PaEditChIn"},
         {"EdStmDSV", "EdSK3", "EdBoot"}},
        {"2", "K", 0, {"EdStmJG", "EdBoot", "EdYst", "EdYstK", "EdYKGrund", "EdTeam"},
         {"EdStmJGL", "EdILC", "EdGPH", "EdQuali"}},
        {"2", "J", 0, {"EdStmJGL", "EdBoot", "EdYst"}, {"EdStmJG", "EdYstK", "EdYKGrund"}},
        {"4", "K", 0, {"EdBoot", "EdILC", "EdQuali"}, {"EdYst", "EdYstK", "EdGPH", "EdTeam", "EdStmJG"}},
        {"6", "", 0, {"EdBoot", "EdYst"}, {"EdILC"}},
        {"a", "K", 3, {"EdStmJG", "EdBoot", "EdYst", "EdYstK", "EdILC", "EdQuali", "EdTeam", "EdSK3"},
         {"EdGPH", "EdPLT", "EdPLD", "EdSK4"}},
    };
    for (const Fall &f : faelle) {
        const QString o = QLatin1String(f.optionen);
        LandAnzeigen = o.contains('L');
        Option->CBYachtName->setChecked(o.contains('Y'));
        Option->CBBugNr->setChecked(o.contains('B'));
        Option->CBDSV->setChecked(o.contains('D'));
        Option->CBJGLang->setChecked(o.contains('J'));
        Option->CBYstKorr->setChecked(o.contains('K'));
        Option->CBNachmeldeGeld->setChecked(o.contains('N'));
        Option->CBMeldeKarte->setEnabled(true);
        Option->CBMeldeKarte->setChecked(o.contains('M'));
        Option->CBSegelAnweisung->setEnabled(true);
        Option->CBSegelAnweisung->setChecked(o.contains('S'));
        Option->CBCheckIn->setChecked(o.contains('C'));
        Option->SpinSekWert->SetValue(f.sek);
        Waehlen(f.klasse);
        // The width is given outright so that the row stays in its full variant. In the compact
        // one EdBoot is shown while its grid column is not, and the pairs compared below would no
        // longer agree.
        SeglerSeiteEinrichten(1280);
        const std::string fall = std::string(f.klasse) + " " + f.optionen;
        for (const QString &e : f.da)
            EXPECT_FALSE(Zu(e.toLatin1())) << fall << ": " << e.toStdString();
        for (const QString &e : f.weg)
            EXPECT_TRUE(Zu(e.toLatin1())) << fall << ": " << e.toStdString();
        // Each label with its edit, each grid column with its edit.
        for (const char *paar : {"LaNat/EdNat/tvGridSeNat", "LaStmDSV/EdStmDSV/tvGridSeStmDSV",
                                 "LaBoot/EdBoot/tvGridSeBoot", "LaYstK/EdYstK/tvGridSeYstK", "LaILC/EdILC/tvGridSeILC",
                                 "LaQuali/EdQuali/tvGridSeQuali", "LaSK2/EdSK2/tvGridSeSK2", "LaTeam/EdTeam/tvGridSeTeam",
                                 "LaStGeld2/EdStGeld2/tvGridSeStGeld2", "LaChIn/PaEditChIn/tvGridSeCheckIn"}) {
            const QStringList t = QString::fromLatin1(paar).split('/');
            // Label, edit and column are compared with each other and not with the lists, so the
            // rule is checked both for fields that are on and for those that are off.
            EXPECT_EQ(Zu(t[0].toLatin1()), Zu(t[1].toLatin1())) << fall << ": " << paar;
            EXPECT_EQ(SpalteDa(t[2].toLatin1()), !Zu(t[1].toLatin1())) << fall << ": " << paar;
        }
        OhneUeberlappung();
    }
}

TEST_F(SeglerSeite, TheYachtColumnShowsTheBowNumberOrTheName)
{
    Klassen();
    Waehlen("1");
    // One edit and one label serve both fields, and the layout rebinds them. With both boxes
    // ticked the bow number wins; with neither, the edit is hidden but bound to YachtName.
    struct Fall {
        bool name, bug;
        const char *feld, *text;
        bool edit, spalteName, spalteBug;
    } faelle[] = {{true, false, "YachtName", "Name der Yacht", true, true, false},
                  {false, true, "BugNr", "        Bug-Nr", true, false, true},
                  {true, true, "BugNr", "        Bug-Nr", true, false, true},
                  {false, false, "YachtName", "Name der Yacht", false, false, false}};
    for (const Fall &f : faelle) {
        Option->CBYachtName->setChecked(f.name);
        Option->CBBugNr->setChecked(f.bug);
        SeglerSeiteEinrichten(1280);
        EXPECT_EQ(FormA->EdYachtName->DataField(), f.feld);
        EXPECT_EQ(FormA->LaYachtName->text(), f.text);
        EXPECT_EQ(!Zu("EdYachtName"), f.edit);
        EXPECT_EQ(SpalteDa("tvGridSeYachtName"), f.spalteName);
        EXPECT_EQ(SpalteDa("tvGridSeBugNr"), f.spalteBug);
    }
    // The edit shows the field it is bound to.
    Boot("11", 1, {{"BugNr", "17"}, {"YachtName", "Seeteufel"}});
    // The last case of the table left both boxes off, so the edit is hidden here and yet reads the
    // yacht name through its binding.
    EXPECT_EQ(FormA->EdYachtName->Text(), "Seeteufel");
    Option->CBBugNr->setChecked(true);
    SeglerSeiteEinrichten(1280);
    EXPECT_EQ(FormA->EdYachtName->Text(), "17");
}

TEST_F(SeglerSeite, CrewFieldsFollowBirthDatesAndFederationNumbers)
{
    KlasseAnlegen(2, {{"Msch_St", "4"}, {"Jahrgang", true}});
    KlasseAnlegen(8, {{"Msch_St", "3"}});
    KlassenLaden();
    Waehlen("2");
    Option->CBJGLang->setChecked(true);
    SeglerSeiteEinrichten(1280);
    for (const char *e : {"EdVschJGL", "EdVsch2JGL", "EdCrew4JGL"})
        EXPECT_FALSE(Zu(e)) << e;
    for (const char *e : {"EdVschJG", "EdVsch2JG", "EdCrew4JG", "EdStmJG"})
        EXPECT_TRUE(Zu(e)) << e;
    EXPECT_TRUE(SpalteDa("tvGridSeVschJGL"));
    EXPECT_FALSE(SpalteDa("tvGridSeVschJG"));
    EXPECT_TRUE(SpalteDa("tvGridSeVsch2Name"));
    for (const char *e : {"EdVschDSV", "EdCrew4DSV"})
        EXPECT_FALSE(Zu(e)) << "a shown member's number: " << e;
    EXPECT_TRUE(Zu("EdCrew5DSV")) << "member 5 is not in the crew";

    // A tick on CBDSV takes the federation numbers out, for helmsman and crew, in panel and grid.
    // Without long dates the year fields come back in place of the date fields.
    Option->CBDSV->setChecked(true);
    Option->CBJGLang->setChecked(false);
    SeglerSeiteEinrichten(1280);
    for (const char *e : {"EdStmDSV", "LaStmDSV", "EdVschDSV", "EdVsch2DSV", "EdCrew4DSV"})
        EXPECT_TRUE(Zu(e)) << e;
    for (const char *s : {"tvGridSeStmDSV", "tvGridSeVschDSV", "tvGridSeVsch2DSV"})
        EXPECT_FALSE(SpalteDa(s)) << s;
    EXPECT_FALSE(Zu("EdVschJG"));
    EXPECT_TRUE(Zu("EdVschJGL"));

    // Without birth years none of them; without a third member no grid columns for it.
    Option->CBDSV->setChecked(false);
    // Taking a primary class lays the page out by itself, so the cleared CBDSV needs no call of
    // SeglerSeiteEinrichten here; the DSV column checked at the end is back because of it.
    Waehlen("8");
    for (const char *e : {"EdStmJG", "EdStmJGL", "EdVschJG", "EdVschJGL"})
        EXPECT_TRUE(Zu(e)) << e;
    EXPECT_TRUE(SpalteDa("tvGridSeVsch2Club"));
    KlasseAnlegen(9, {{"Msch_St", "2"}});
    KlassenLaden();
    Waehlen("9");
    for (const char *s : {"tvGridSeVsch2Name", "tvGridSeVsch2VName", "tvGridSeVsch2Club", "tvGridSeVsch2DSV"})
        EXPECT_FALSE(SpalteDa(s)) << s;
    EXPECT_TRUE(SpalteDa("tvGridSeVschDSV"));
}

// Tags 11 to 15 belong to SK1 to SK5. With k = 3 the controls tagged 11 to 13 are shown and 14 and
// 15 hidden, and the grid column's number is the tag less 10.
TEST_F(SeglerSeite, TheSecondaryClassColumnsAreFoundByTheirTag)
{
    Klassen();
    Waehlen("1");
    for (int k : {0, 3, 5}) {
        Option->SpinSekWert->SetValue(k);
        SeglerSeiteEinrichten(1280);
        for (int t = 11; t <= 15; ++t) {
            for (QWidget *w : ChildrenByTag(FormA->PaSe2, t))
                EXPECT_EQ(!w->isHidden(), t <= 10 + k) << k << " " << w->objectName().toStdString();
            EXPECT_EQ(SpalteDa(QStringLiteral("tvGridSeSK%1").arg(t - 10).toLatin1()), t <= 10 + k) << k;
        }
    }
}

// The trigger of the compact variant by the freed widths of the original row.
TEST(SeglerSeitenPlan, TheCompactVariantByRowWidthAndScreen)
{
    // There is no fixture here to set up the globals, and the planning below reads them.
    GlobalsInitialisieren();
    // The row may be up to 670 wide on an 800 screen and up to 860 on a 1024 one; one more makes
    // it compact. For the other widths tried, even 2000 does not.
    const struct {
        int t, breite;
        bool kompakt;
    } schwellen[] = {{671, 800, true}, {670, 800, false}, {861, 1024, true}, {860, 1024, false},
                     {2000, 1280, false}, {2000, 640, false}, {906, 1366, false}};
    for (const auto &s : schwellen)
        EXPECT_EQ(KompaktVariante(s.t, s.breite), s.kompakt) << s.t << " " << s.breite;

    // A time-on-distance class with birth years, no group scoring, long dates, two secondary
    // classes and every other column shown: T = 1095 - 24 - 89 - 40 - 36 = 906.
    Klasse[4] = TKlassenDaten{};
    Klasse[4].Belegt = true;
    Klasse[4].Wert_Art = "G";
    Klasse[4].Erg_Art = "Z";
    Klasse[4].Jahrgang = true;
    Klasse[4].MschSt = 2;
    // SeglerSeitePlanen is handed no class; it takes the one these two globals name, so they must
    // be set before the first call.
    SeglerKlNr = 4;
    AlleKlassen = false;
    TSeglerOptionen o;
    o.Land = o.YachtName = o.JGLang = o.NachmeldeGeld = o.YstKorr = o.MeldeKarte = o.SegelAnweisung = o.CheckIn = true;
    o.SekWert = 2;
    // T is the same 906 at each width, and only the limit differs: 906 is above 670 and above 860,
    // while 1280 has no compact variant.
    const struct {
        int breite;
        bool kompakt;
    } bildschirme906[] = {{800, true}, {1024, true}, {1280, false}};
    for (const auto &b : bildschirme906) {
        const TSeglerSeitenPlan p = SeglerSeitePlanen(o, b.breite);
        EXPECT_EQ(p.T, 906);
        EXPECT_EQ(p.Kompakt, b.kompakt) << b.breite;
        for (const char *s : {"tvGridSeBoot", "tvGridSeGPH", "tvGridSePLT", "tvGridSePLD"})
            EXPECT_EQ(p.Spalten.contains(QLatin1String(s)), !b.kompakt) << b.breite << " " << s;
        EXPECT_TRUE(p.Felder.contains("EdBoot")) << "the block itself is shown in either variant";
    }
    // The same without birth years and with "Ch-In" hidden: T = 987 - 75 - 89 - 40 - 36 = 747.
    Klasse[4].Jahrgang = false;
    o.CheckIn = false;
    // 747 is still above the 670 for 800 but within the 860 for 1024, so this narrower row goes
    // compact on the smallest screen alone.
    const struct {
        int breite;
        bool kompakt;
    } bildschirme747[] = {{800, true}, {1024, false}, {1280, false}};
    for (const auto &b : bildschirme747) {
        const TSeglerSeitenPlan p = SeglerSeitePlanen(o, b.breite);
        EXPECT_EQ(p.T, 747);
        EXPECT_EQ(p.Kompakt, b.kompakt) << b.breite;
    }
    // Three secondary classes add a column; a rank class has no block and no compact variant.
    o.SekWert = 3;
    EXPECT_EQ(SeglerSeitePlanen(o, 1280).T, 747 + 23);
    // Planned at 800, the width at which the class went compact as long as it had the block.
    Klasse[4].Erg_Art = "R";
    Klasse[4].Wert_Art = "K";
    const TSeglerSeitenPlan rang = SeglerSeitePlanen(o, 800);
    EXPECT_FALSE(rang.Block);
    EXPECT_FALSE(rang.Kompakt);
    EXPECT_FALSE(rang.Felder.contains("EdBoot"));
}

// Class and options match the plan of T = 906 above, so 1024 must give the compact variant and
// 1280 the full row. AlleOptionen sets five secondary classes, hence the value 2 has to come after
// it.
TEST_F(SeglerSeite, TheCompactVariantPutsTheBlockOnASecondLine)
{
    KlasseAnlegen(4, {{"Msch_St", "2"}, {"Wert_Art", "G"}, {"Erg_Art", "Z"}, {"Jahrgang", true}});
    KlassenLaden();
    AlleOptionen(true);
    Option->SpinSekWert->SetValue(2);
    Waehlen("4");
    SeglerSeiteEinrichten(1024);
    QApplication::processEvents();
    const int zeile1 = Feld("EdStmName")->y();
    for (const char *e : {"EdBoot", "EdGPH", "EdPLT", "EdPLD", "EdStGeld2"}) {
        EXPECT_GT(Feld(e)->y(), zeile1) << e << " stands on the second line";
        EXPECT_GT(Feld(e)->x(), Feld("EdStmDSV")->x()) << e << " beside the crew fields";
    }
    EXPECT_EQ(Feld("EdBoot")->y(), Feld("EdGPH")->y());
    // EdPKl is measured instead where EdQuali is hidden. The + 1 allows both to start at the same
    // x.
    EXPECT_LT(Feld("EdQuali")->isHidden() ? Feld("EdPKl")->x() : Feld("EdQuali")->x(), Feld("EdBoot")->x() + 1)
        << "row 1 goes on where the block stood";
    for (const char *s : {"tvGridSeBoot", "tvGridSeGPH"})
        EXPECT_FALSE(SpalteDa(s)) << s;
    // Tag 1 keeps the moved controls apart from rows 2 to 6, whose controls come and go with the
    // crew size.
    EXPECT_EQ(Tag(Feld("EdBoot")), 1) << "still a control of the panel's first row";
    EXPECT_TRUE(ChildControls(FormA->PaSe2).contains(Feld("EdBoot")));
    OhneUeberlappung();
    Bild("kompakt1024");

    SeglerSeiteEinrichten(1280);
    QApplication::processEvents();
    EXPECT_EQ(Feld("EdBoot")->y(), zeile1);
    EXPECT_GT(Feld("EdStGeld2")->y(), zeile1) << "the late-entry fee keeps its own line";
    EXPECT_TRUE(SpalteDa("tvGridSeBoot"));
    OhneUeberlappung();
}

TEST_F(SeglerSeite, ANarrowWindowScrollsThePanelSideways)
{
    Klassen();
    AlleOptionen(true);
    Waehlen("a");
    SeglerSeiteEinrichten(1280);
    // The page was laid out for 1280, and shrinking the window must not squeeze it: the panel
    // stays wider than the viewport and a scroll bar appears.
    MainForm->resize(900, 700);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(FormA->PaSe2->width(), FormA->ScrollSe2->viewport()->width());
    EXPECT_TRUE(FormA->ScrollSe2->horizontalScrollBar()->isVisible());
    EXPECT_EQ(FormA->EdSNr->width(), FormA->EdSNr->minimumWidth()) << "edits keep their widths";
    OhneUeberlappung();
    MainForm->resize(1280, 850);
}

// ---------------------------------------------------------------- where the layout is made again

TEST_F(SeglerSeite, OptionsConfirmedAndTheClassesPageLeftLayThePageOutAgain)
{
    Klassen();
    Waehlen("1");
    ASSERT_TRUE(Zu("EdNat"));
    // The nation codes ticked in the options dialog (its boxes show the header's fields).
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("Land").SetAsBoolean(true);
    r.Post();
    ASSERT_TRUE(Option->CBLand->isChecked());
    Option->BtnOptionOKClick();
    EXPECT_FALSE(Zu("EdNat")) << "the options' OK lays the page out";

    // The classes page changes the crew size of the class shown; leaving it shows the rows.
    ASSERT_TRUE(Zu("EdVsch2Name"));
    FormA->PageControl1->SetActivePage(FormA->TSheetKlassen);
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    k.FieldByName("Msch_St").SetAsString("3");
    k.Post();
    QTabBar *bar = FormA->PageControl1->tabBar();
    // Neither KlassenLaden nor SeglerSeiteEinrichten is called after the change of Msch_St, so the
    // third crew row and the height of 140 can come only from the change of page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(FormA->PageControl1->indexOf(FormA->TSheetSegler)).center());
    EXPECT_EQ(FormA->PageControl1->ActivePage(), FormA->TSheetSegler);
    EXPECT_FALSE(Zu("EdVsch2Name"));
    EXPECT_EQ(FormA->PaSe2->height(), 140);
}

// The height and overlap checks run even where no pictures are saved. For all classes the panel
// has the six rows, 224 high, that the largest crew needs, here that of class 2.
TEST_F(SeglerSeite, Bilder)
{
    KlasseAnlegen(1, {{"Msch_St", "2"}, {"KlName", "Pirat"}});
    KlasseAnlegen(2, {{"Msch_St", "6"}, {"KlName", "Drachen"}, {"Wert_Art", "Y"}, {"Erg_Art", "Z"}, {"Jahrgang", true},
                      {"TeamWertung", true}, {"GR_Wert", true}});
    KlasseAnlegen(3, {{"Msch_St", "3"}, {"KlName", "ORC"}, {"Wert_Art", "G"}, {"Erg_Art", "Z"}});
    KlassenLaden();
    Boot("GER 101", 1, {{"StmName", "Albers"}, {"StmVName", "Jan"}, {"StmClub", "KYC"}, {"VschName", "Brandt"}});
    Boot("GER 202", 2, {{"StmName", "Claussen"}, {"StmVName", "Maike"}, {"Boot", "Drachen"}, {"Ystck", "90"}});
    Boot("DEN 7", 3, {{"StmName", "Dahl"}, {"StmVName", "Sören"}, {"Boot", "X-332"}, {"GPH", "620"}});
    Waehlen("1");
    EXPECT_EQ(FormA->PaSe2->height(), 112);
    Bild("klasse1");
    AlleOptionen(true);
    Waehlen("a");
    SeglerSeiteEinrichten(1280);
    EXPECT_EQ(FormA->PaSe2->height(), 224);
    OhneUeberlappung();
    Bild("alle");
    // Only the width handed to the layout is 800; the window keeps its size, so the picture shows
    // the narrow arrangement in a wide window.
    SeglerSeiteEinrichten(800);
    OhneUeberlappung();
    Bild("kompakt");
}
