// The kangaroo start list through its dialog, opened from the main menu as the user opens it: the
// kangaroo class, the duration field's rules, the start offsets of the boats, the boats left out
// with their warnings, the report's page model, the ini keys, the view SeSta given back and the
// numbered failures.
#include "entry/BueroTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/KaenguruhStartDialog.h"
#include "lists/KaenguruhListe.h"
#include "lists/formulare/KaenguruhStartliste.h"
#include "platform/report/Report.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/Tags.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tmk;
using namespace tmtest;

namespace {

// The letter-spaced word and the \r breaks belong to the expected text, so a change of the
// warning's wording has to be repeated here.
const QString kOhneYst = QStringLiteral("Mindestens ein Boot hat  k e i n e n  Yardstick!\r\r"
                                        "Für Boote ohne eingegebene Yardstick-Zahl kann keine\r"
                                        "Känguruh-Startzeit berechnet werden.");

// Every test creates its boats first, then opens the dialog through Dialog() and works inside the
// callback, because the list and the buttons are only meaningful while the dialog is shown. The
// usual order inside is Dauer, Startliste, then Liste, Ausgaben or Vorschau: without an accepted
// duration BtnStart stays disabled, and without a start list the outputs stay locked.
class Kaenguruh_ : public BueroTest {
protected:
    void SetUp() override
    {
        BueroTest::SetUp();
        // Class 1 is an ordinary class and class 3 the kangaroo class, marked as such by its
        // W_Art. The boats KBoot creates go into class 3; class 1 serves for boats that must not
        // appear in the list.
        KlasseAnlegen(1, {{"KlName", "Laser"}});
        KlasseAnlegen(3, {{"KlName", "Jollen"}, {"W_Art", "Känguruh-Start"}});
        KlassenLaden();
        // Print jobs go to a file in the test's program folder, so no real printer is needed and a
        // test can check the file's size.
        AppPrinter().setOutputFileName(programDir_.file("drucker.pdf"));
    }
    // A boat of the kangaroo class with this yardstick.
    static void KBoot(const QString &snr, const QString &ystck, Felder felder = {})
    {
        // The sail number doubles as the surname, so "101" gives the helm "Hans 101" and a list
        // row can be traced to its boat. Fields given in felder are written afterwards and so
        // replace these defaults.
        Boot(snr, 3, {{"Ystck", ystck}, {"Boot", "Pirat"}, {"StmVName", "Hans"}, {"StmName", snr}});
        if (felder.size())
            BootAendern(snr, felder);
    }

    // The menu item clicked; `was` runs in the dialog, which is closed afterwards with "Schließen".
    static void Dialog(std::function<void(TKaenguruh &)> was)
    {
        bool gezeigt = false;
        // The callback has to be registered before the menu item is triggered: the dialog is open
        // only during trigger(), and gezeigt is checked as soon as that call returns.
        BeimDialog([&](QWidget *m) {
            gezeigt = true;
            ASSERT_EQ(m, Kaenguruh);
            QApplication::setActiveWindow(m);
            EXPECT_TRUE(QTest::qWaitForWindowActive(m));
            was(*Kaenguruh);
            // The callback may have closed the dialog itself; the button is clicked only if it is
            // still open.
            if (Kaenguruh->isVisible())
                QTest::mouseClick(Kaenguruh->BtnCancel, Qt::LeftButton);
        });
        MainForm->KaenguruhStart->trigger();
        EXPECT_TRUE(gezeigt);
        EXPECT_FALSE(Kaenguruh->isVisible());
    }
    // The duration typed as the user types it: tabbed into unless it has the focus (its text
    // selected either way), typed, tabbed out of.
    static void Dauer(TKaenguruh &d, const QString &ziffern)
    {
        QApplication::processEvents();
        // Focus gained with the tab reason makes a line edit select its whole text, so the digits
        // typed next replace the old duration instead of being inserted into it.
        d.EdUWfDauer->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(d.EdUWfDauer->selectedText(), d.EdUWfDauer->EditText()) << "all selected";
        QTest::keyClicks(d.EdUWfDauer, ziffern);
        // Leaving the field is what gets the entry judged: the tests read the tag, the text and
        // BtnStart only after this Tab.
        QTest::keyClick(d.EdUWfDauer, Qt::Key_Tab);

        QApplication::processEvents();
    }
    // The rows with their tabs turned into bars. Each row begins with a bar, so section 0 is
    // empty, 1 is the yardstick, 2 the start time, 3 the sail number, 4 the yacht name, 5 the boat
    // type and 6 the helm.
    static QStringList Liste(TKaenguruh &d)
    {
        QStringList z;
        for (const QString &s : d.lbKaenguruh->Items())
            z << QString(s).replace('\t', '|');
        return z;
    }
    // Expected warnings or error boxes must be announced before this call, since they appear
    // during the click. The ASSERT leaves only this helper; the calling test goes on.
    static void Startliste(TKaenguruh &d)
    {
        ASSERT_TRUE(d.BtnStart->isEnabled());
        QTest::mouseClick(d.BtnStart, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Preview, print and PDF must be enabled or disabled together, so one button's state can be
    // returned for all three.
    static bool Ausgaben(TKaenguruh &d)
    {
        EXPECT_EQ(d.BtnVorschau->isEnabled(), d.BtnDruck->isEnabled());
        EXPECT_EQ(d.BtnPdf->isEnabled(), d.BtnDruck->isEnabled());
        return d.BtnDruck->isEnabled();
    }
    // The preview clicked: the page model of the run.
    PageModel Vorschau(TKaenguruh &d)
    {
        // Stays empty if no preview comes up, which the callers notice by the page count. The
        // callback copies the model while the preview is requested, so the result no longer
        // depends on the report, which may run again.
        PageModel m;
        Dlg().QueuePreview([&](const PreviewRequest &) { m = RepKaenguruhForm->QuickRep1.Model(); });
        QTest::mouseClick(d.BtnVorschau, Qt::LeftButton);
        return m;
    }
};

TEST_F(Kaenguruh_, WithoutAKangarooClassAWarningAndNoDialog)
{
    // Takes the kangaroo mark from the only class that had it; the classes must be reloaded for
    // the program to notice.
    KlasseAendern(3, {{"W_Art", ""}});
    KlassenLaden();
    Dlg().Expect({MrOk,
                  QStringLiteral("Es wurde keine Klasse mit der Wertungsart \"Känguruh-Start\" gefunden!\r"
                                 "In der Funktion \"Klassen\" definieren Sie bitte eine Klasse mit \"Känguruh-Start."),
                  {}, MsgKind::Warning, MsgButtons::Ok});
    // Were the dialog shown after all, this would close it.
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog was shown";
            m->close();
        }
    });
    // With a delay of 0 the timer fires in the next event loop to run: that of a wrongly opened
    // modal dialog, or else the processEvents() after the trigger.
    wache.start(0);
    ASSERT_TRUE(MainForm->KaenguruhStart->isEnabled());
    MainForm->KaenguruhStart->trigger();
    QApplication::processEvents();
    // An expired timer proves that the check for a modal dialog really ran.
    EXPECT_FALSE(wache.isActive());
    EXPECT_FALSE(Kaenguruh->isVisible());
}

TEST_F(Kaenguruh_, TheBoatWithTheHighestYardstickStartsFirst)
{
    KBoot("101", "100");
    KBoot("102", "120");
    KBoot("103", "110");
    // Not of the list: a boat of another class, and one whose kangaroo class is only a further one.
    Boot("201", 1, {{"Ystck", "130"}});
    // Both boats have a higher yardstick than any in the list. If either counted, 102 would lose
    // its place as first starter and every offset would shift.
    Boot("202", 1, {{"Ystck", "125"}, {"SK1", "3"}});
    Dialog([this](TKaenguruh &d) {
        EXPECT_EQ(d.windowTitle(), "Känguruh-Start");
        EXPECT_EQ(d.EdUKlNr->text(), "3");
        EXPECT_EQ(d.EdUKlName->text(), "Jollen");
        EXPECT_FALSE(d.BtnStart->isEnabled()) << "no duration yet";
        EXPECT_FALSE(Ausgaben(d));
        EXPECT_FALSE(d.LaUNullboot->isVisible());
        Dauer(d, "0130");
        // The field's tag tells whether it holds an accepted duration: 1 for yes, 0 for none. It
        // is also saved in the ini file.
        EXPECT_EQ(Tag(d.EdUWfDauer), 1);
        Startliste(d);
        // The offset is the duration times the distance to the highest yardstick, divided by that
        // highest yardstick. 01:30 is 5400 s, so 110 gives 5400 * 10 / 120 = 450 s = 00:07:30, and
        // 100 gives 5400 * 20 / 120 = 900 s = 00:15:00.
        EXPECT_EQ(Liste(d), (QStringList{"|120|00:00:00|       102||Pirat|Hans 102",
                                        "|110|00:07:30|       103||Pirat|Hans 103",
                                        "|100|00:15:00|       101||Pirat|Hans 101"}));
        EXPECT_EQ(KaenguruhMaxYst, 120);
        QStringList schluessel;
        for (const QString &e : KaenguruhListe)
            schluessel << e.left(4);
        // The entries are sorted as text, lowest first, so the key counts down from 200: 200 - 120
        // = 080 puts the highest yardstick on top. The leading zero keeps 080 ahead of 100.
        EXPECT_EQ(schluessel, (QStringList{"080;", "090;", "100;"}));
        // Both names must refer to one and the same list object, not to two equal lists.
        EXPECT_EQ(&FormA->KaenguruhListe, &KaenguruhListe);
        EXPECT_TRUE(Ausgaben(d));
        EXPECT_TRUE(d.LaUNullboot->isVisible());
        EXPECT_EQ(d.LaUKopf->text(), "  Ystick     Startzeit          Segel-Nr.      Yachtname            Bootstyp     "
                                     "                     Steuermann/frau");
    });
    EXPECT_TRUE(KaenguruhListe.isEmpty()) << "the list lives while the dialog is shown";
}

TEST_F(Kaenguruh_, TheOffsetsAreRoundedToTheEvenSecond)
{
    // The yardsticks differ by 1, so the offset is simply the duration in seconds divided by 112.
    // That makes exact halves easy to reach: 7.5 goes up to 8 and 22.5 down to 22, both to the
    // even neighbour.
    KBoot("101", "112");
    KBoot("102", "111");
    struct Fall {
        const char *dauer, *zweiter;
    } const faelle[] = {{"0014", "00:00:08"}, {"0042", "00:00:22"}, {"0100", "00:00:32"}, {"9959", "00:53:34"}};
    // 840 / 112 = 7.5 -> 8; 2520 / 112 = 22.5 -> 22; 3600 / 112 = 32.14; 359940 / 112 = 3213.75 -> 3214.
    Dialog([&](TKaenguruh &d) {
        for (const Fall &f : faelle) {
            SCOPED_TRACE(f.dauer);
            // A new duration clears the list, so each pass reads rows calculated afresh in the
            // same open dialog.
            Dauer(d, f.dauer);
            Startliste(d);
            const QStringList z = Liste(d);
            ASSERT_EQ(z.size(), 2);
            EXPECT_EQ(z[0].section('|', 2, 2), "00:00:00");
            EXPECT_EQ(z[1].section('|', 2, 2), f.zweiter);
        }
    });
}

TEST_F(Kaenguruh_, TheIndividualCorrectionCountsWithItsOption)
{
    // The corrections reverse the order: 95 + 2 = 97 comes before 100 - 5 = 95, while without them
    // 100 comes before 95.
    KBoot("101", "95", {{"YstckK", "+2"}});
    KBoot("102", "100", {{"YstckK", "-5"}});
    for (const bool korr : {true, false}) {
        SCOPED_TRACE(korr);
        Option->CBYstKorr->setChecked(korr);
        Dialog([&](TKaenguruh &d) {
            Dauer(d, "0100");
            Startliste(d);
            QStringList yst;
            for (const QString &z : Liste(d))
                yst << z.section('|', 1, 1);
            EXPECT_EQ(yst, korr ? QStringList({"097", "095"}) : QStringList({"100", "095"}));
            // The key follows the yardstick actually used: 200 - 97 = 103 with the correction, 200
            // - 100 = 100 without it.
            EXPECT_EQ(KaenguruhListe.value(0).left(4), korr ? "103;" : "100;");
        });
    }
}

TEST_F(Kaenguruh_, TheDurationField)
{
    KBoot("101", "100");
    KBoot("102", "110");
    Dialog([this](TKaenguruh &d) {
        // 00:00 is no duration: the field is emptied.
        Dauer(d, "0000");
        // The emptied field still shows its mask, hence the question for an empty mask rather than
        // for an empty text.
        EXPECT_TRUE(d.EdUWfDauer->IsEmptyMask());
        EXPECT_EQ(Tag(d.EdUWfDauer), 0);
        EXPECT_FALSE(d.BtnStart->isEnabled());
        // Minutes from 60 on: the error, the field emptied, the focus back in it.
        Dlg().Expect({MrOk, QStringLiteral("Ungültige Eingabe!\rDer Minutenwert darf 59 nicht übersteigen!"), {},
                      MsgKind::Error, MsgButtons::Ok});
        // 75 minutes are refused, not carried over into 01:15.
        Dauer(d, "0075");
        EXPECT_TRUE(d.EdUWfDauer->IsEmptyMask());
        EXPECT_EQ(Tag(d.EdUWfDauer), 0);
        EXPECT_FALSE(d.BtnStart->isEnabled());
        EXPECT_TRUE(d.EdUWfDauer->hasFocus());
        // The hours have no limit.
        Dauer(d, "9900");
        EXPECT_EQ(d.EdUWfDauer->Text(), "99:00");
        EXPECT_EQ(Tag(d.EdUWfDauer), 1);
        EXPECT_TRUE(d.BtnStart->isEnabled());

        // Every change of duration or race clears the list and locks the outputs.
        Startliste(d);
        ASSERT_EQ(d.lbKaenguruh->Count(), 2);
        ASSERT_TRUE(Ausgaben(d));
        d.EdUWfDauer->setFocus(Qt::TabFocusReason);
        // A single digit is enough: the list must go at the first change, not only when the field
        // is left.
        QTest::keyClick(d.EdUWfDauer, Qt::Key_1);
        EXPECT_EQ(d.lbKaenguruh->Count(), 0);
        EXPECT_FALSE(Ausgaben(d));
        EXPECT_FALSE(d.LaUNullboot->isVisible());
        QTest::keyClick(d.EdUWfDauer, Qt::Key_Tab);
        // Startliste requires an enabled BtnStart, so this also shows that the one digit typed was
        // accepted as a duration on leaving the field.
        Startliste(d);
        ASSERT_EQ(d.lbKaenguruh->Count(), 2);
        d.SpinUWfNr->setFocus(Qt::TabFocusReason);
        // The race number does not enter into the offsets but is printed on the list, so a list
        // made for another race must not stay printable.
        QTest::keyClick(d.SpinUWfNr, Qt::Key_Up);
        EXPECT_EQ(d.lbKaenguruh->Count(), 0);
        EXPECT_FALSE(Ausgaben(d));
    });
}

TEST_F(Kaenguruh_, ABoatWithoutYardstickIsLeftOutAndTheListIsNotPrinted)
{
    KBoot("101", "100");
    KBoot("102", "");
    Dialog([this](TKaenguruh &d) {
        Dauer(d, "0100");
        Dlg().Expect({MrOk, kOhneYst, {}, MsgKind::Warning, MsgButtons::Ok});
        Startliste(d);
        // The remaining boat is calculated as usual and, having the highest yardstick left, starts
        // at 00:00:00.
        EXPECT_EQ(Liste(d), QStringList{"|100|00:00:00|       101||Pirat|Hans 101"});
        // The outputs stay locked although the list has a row, because a printed list would lack
        // boat 102.
        EXPECT_FALSE(Ausgaben(d));
        EXPECT_FALSE(d.LaUNullboot->isVisible());
    });
}

TEST_F(Kaenguruh_, AYardstickThatIsNoWholeNumberAboveNaughtIsNamedAndLeftOut)
{
    KBoot("101", "0");
    KBoot("102", "1a");
    // Both parts are whole numbers, but 3 - 3 = 0 and so the sum is refused.
    KBoot("103", "3", {{"YstckK", "-3"}});
    KBoot("104", "90", {{"YstckK", "x"}});
    // Without this option the corrections would not count, and boat 103 would pass with its plain
    // 3.
    Option->CBYstKorr->setChecked(true);
    Dialog([this](TKaenguruh &d) {
        Dauer(d, "0100");
        Dlg().Expect({MrOk,
                      QStringLiteral("Der Yardstick dieser Boote ist keine ganze Zahl über 0:\r"
                                     "Segel-Nr. \"101\":  Yardstick \"0\"\r"
                                     "Segel-Nr. \"102\":  Yardstick \"1a\"\r"
                                     "Segel-Nr. \"103\":  Yardstick \"3\", Korrektur \"-3\"\r"
                                     "Segel-Nr. \"104\":  Yardstick \"90\", Korrektur \"x\"\r\r"
                                     "Sie stehen nicht in der Liste; für sie kann keine\r"
                                     "Känguruh-Startzeit berechnet werden."),
                      {}, MsgKind::Warning, MsgButtons::Ok});
        Startliste(d);
        EXPECT_TRUE(Liste(d).isEmpty()) << "no division by a highest yardstick of 0";
        // With every boat left out there is no highest yardstick, and the offset formula would
        // have to divide by this 0.
        EXPECT_EQ(KaenguruhMaxYst, 0);
        EXPECT_FALSE(Ausgaben(d));
    });
}

// Above 200 the plain difference turns negative: 200 - 210 = -10 and 200 - 250 = -50, which as
// text would put 210 ahead of 250. The order by size must hold here too.
TEST_F(Kaenguruh_, YardsticksAboveTwoHundredSortByTheirSize)
{
    KBoot("101", "120");
    KBoot("102", "210");
    KBoot("103", "250");
    Dialog([this](TKaenguruh &d) {
        Dauer(d, "0100");
        Startliste(d);
        QStringList yst;
        for (const QString &z : Liste(d))
            yst << z.section('|', 1, 2);
        // One hour is 3600 s: 3600 * 40 / 250 = 576 s = 00:09:36 and 3600 * 130 / 250 = 1872 s =
        // 00:31:12.
        EXPECT_EQ(yst, (QStringList{"250|00:00:00", "210|00:09:36", "120|00:31:12"}));
        EXPECT_TRUE(Ausgaben(d));
    });
}

TEST_F(Kaenguruh_, ThePrintedListWithItsStartGroups)
{
    KBoot("101", "100");
    KBoot("102", "110", {{"YachtName", "Flink"}});
    KBoot("103", "110");
    KBoot("104", "120");
    Option->CBYachtName->setChecked(true);
    Dialog([this](TKaenguruh &d) {
        Dauer(d, "0130");
        d.SpinUWfNr->setValue(2);
        Startliste(d);
        d.SpinUKopie->setValue(3);
        int kopien = 0;
        // The number of copies has to be caught during the run, because both the report and the
        // spin box are back at 1 once it is over.
        RepKaenguruhForm->QuickRep1.AfterPreview = [&] { kopien = RepKaenguruhForm->QuickRep1.Copies; };
        const PageModel m = Vorschau(d);
        // The handler refers to the local kopien and must be removed before that variable goes out
        // of scope.
        RepKaenguruhForm->QuickRep1.AfterPreview = nullptr;
        EXPECT_EQ(kopien, 3);
        EXPECT_EQ(d.SpinUKopie->value(), 1);
        EXPECT_EQ(RepKaenguruhForm->QuickRep1.Copies, 1);
        EXPECT_EQ(FormA->DruckReport, &RepKaenguruhForm->QuickRep1);
        ASSERT_EQ(m.PageCount(), 1);
        const ModelPage &p = m.Pages[0];
        EXPECT_EQ(p.Find("tiLaTitel")->Text, "Känguruh-Startliste");
        EXPECT_EQ(p.Find("tiLaTitel")->Font.pointSizeF(), 16);
        EXPECT_EQ(p.Find("tiSysTime")->Text, "Gedruckt:  15.06.2024  10:00");
        EXPECT_EQ(p.Find("tiSysSeite")->Text, "Seite: 1");
        EXPECT_EQ(p.Find("tiLaDatum")->Text, "Regatta-Datum:  15.06.2024");
        EXPECT_EQ(p.Find("tiLaVeranstalter")->Text, "SVH");
        EXPECT_EQ(p.Find("tiLaKlasse")->Text, "Wertungsklasse:  3 - Jollen");
        EXPECT_TRUE(p.Find("tiLaKlasse")->Font.bold());
        EXPECT_EQ(p.Find("tiLaWf")->Text, "Wettfahrt:  2");
        EXPECT_EQ(p.Find("tiLaNullboot")->Text, "Yardstick des Nullbootes:  120");
        EXPECT_EQ(p.Find("tiLaDauer")->Text, "Geplante Wettfahrtlänge (hh:mm):  01:30");
        QStringList koepfe;
        for (const char *k : {"chLaYst", "chLaStart", "chLaSNr", "chLaYacht", "chLaBoot", "chLaName"}) {
            koepfe << p.Find(k)->Text;
            EXPECT_TRUE(p.Find(k)->Font.bold()) << k;
        }
        EXPECT_EQ(koepfe, (QStringList{"Ystick", "Startzeit", "Segel-Nr", "Yachtname", "Bootstyp", "Steuermann/frau"}));
        // One line per boat; the first of each yardstick in bold.
        const auto yst = p.FindAll("dtLaYst"), start = p.FindAll("dtLaStart");
        ASSERT_EQ(yst.size(), 4u);
        QStringList zeilen;
        for (size_t i = 0; i < 4; ++i)
            zeilen << yst[i]->Text + " " + start[i]->Text + (yst[i]->Font.bold() ? " fett" : "") +
                          (start[i]->Font.bold() ? " fett" : "");
        // Two boats share yardstick 110 and so start together at 5400 * 10 / 120 = 450 s; only the
        // first of them is bold, which marks the beginning of a start group.
        EXPECT_EQ(zeilen, (QStringList{"120 00:00:00 fett fett", "110 00:07:30 fett fett", "110 00:07:30",
                                       "100 00:15:00 fett fett"}));
        // Index 1 is the second line, boat 102: of the two boats with 110 it is listed before 103.
        EXPECT_EQ(p.FindAll("dtLaYacht")[1]->Text, "Flink");
        EXPECT_EQ(p.FindAll("dtLaSNr")[1]->Text, "       102");
        EXPECT_EQ(p.FindAll("dtLaName")[1]->Text, "Hans 102");
        EXPECT_EQ(p.FindAll("dtLaBoot")[1]->Text, "Pirat");

        // Printed and written to a PDF file as well.
        QTest::mouseClick(d.BtnDruck, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo(programDir_.file("drucker.pdf")).size() > 0);
        const QString pdf = programDir_.file("start.pdf");
        // The answer for the file dialog must be queued before the click that opens it.
        Dlg().QueueFile(pdf);
        QTest::mouseClick(d.BtnPdf, Qt::LeftButton);
        EXPECT_EQ(Dlg().Shown().last().File.FileName, "Kaenguruh_Jollen.pdf") << "the name proposed";
        EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
    });
}

TEST_F(Kaenguruh_, TheDialogsSettingsSurviveInTheProgramIni)
{
    KBoot("101", "100");
    Dialog([this](TKaenguruh &d) {
        Dauer(d, "0145");
        d.SpinUWfNr->setValue(4);
    });
    // Read only after Dialog() has returned, as the settings are looked for once the dialog is
    // closed.
    const IniFile ini(ProgrammIniDatei);
    EXPECT_EQ(ini.ReadString(kKaenguruh, "WfDauer", ""), "01:45");
    EXPECT_EQ(ini.ReadInteger(kKaenguruh, "WfNr", 0), 4);
    EXPECT_EQ(ini.ReadInteger(kKaenguruh, "TagWfDauer", 0), 1);
    // The form object outlives its closing and would still hold the old values. Emptying the field
    // and clearing its tag makes sure that the second opening has to take both from the ini file.
    Kaenguruh->EdUWfDauer->SetText("");
    SetTag(Kaenguruh->EdUWfDauer, 0);
    Dialog([this](TKaenguruh &d) {
        EXPECT_EQ(d.EdUWfDauer->Text(), "01:45");
        EXPECT_EQ(d.SpinUWfNr->value(), 4);
        // The duration is not typed again, so the button depends on the restored tag alone.
        EXPECT_TRUE(d.BtnStart->isEnabled()) << "a valid duration was kept";
        Startliste(d);
        EXPECT_EQ(d.lbKaenguruh->Count(), 1);
    });
}

TEST_F(Kaenguruh_, TheViewSeStaIsGivenBackAlsoAfterAFailure)
{
    KBoot("101", "100");
    KBoot("102", "110");
    Table &s = DataModule2->SeSta;
    s.SetIndexName("YACHTNAME");
    // This filter shows class 1 only and hides both kangaroo boats, so a list of two proves that
    // the boats were not read through the current view.
    s.SetFilter("PKl = '1'");
    s.SetFiltered(true);
    Dialog([&](TKaenguruh &d) {
        Dauer(d, "0100");
        Startliste(d);
        EXPECT_EQ(d.lbKaenguruh->Count(), 2) << "all boats of the class, whatever the view showed";
        EXPECT_EQ(s.IndexName(), "YACHTNAME");
        EXPECT_EQ(s.Filter(), "PKl = '1'");
        EXPECT_TRUE(s.Filtered());
        // Controls left disabled would keep the grids on this table from following it.
        EXPECT_FALSE(s.ControlsDisabled());

        // A failure while the boats are read: its number, the view as it was, nothing to print.
        s.AfterScroll = [](Table &) { throw std::runtime_error("Lesefehler"); };
        Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  822\n"));
        Startliste(d);
        // Removed at once, so that later movements in the table do not throw as well.
        s.AfterScroll = nullptr;
        EXPECT_EQ(d.lbKaenguruh->Count(), 0);
        EXPECT_FALSE(Ausgaben(d));
        EXPECT_EQ(s.IndexName(), "YACHTNAME");
        EXPECT_EQ(s.Filter(), "PKl = '1'");
        EXPECT_TRUE(s.Filtered());
        EXPECT_FALSE(s.ControlsDisabled());
    });
}

// The report form with a handler that fails, put in the program's place for one test.
class KaputterBericht : public TRepKaenguruhForm {
public:
    // The starting value 0 matches no call of Scheitern, so the report then runs like the real
    // one.
    int Stelle = 0; // 1 set-up, 2 page header, 3 line
protected:
    // The overrides throw before calling the base handler, so nothing of the failing step has been
    // done when the error arises.
    void QuickRep1BeforePrint(bool &d) override
    {
        Scheitern(1);
        TRepKaenguruhForm::QuickRep1BeforePrint(d);
    }
    void HeaderBandBeforePrint(bool &d) override
    {
        Scheitern(2);
        TRepKaenguruhForm::HeaderBandBeforePrint(d);
    }
    void DetailBandBeforePrint(bool &d) override
    {
        Scheitern(3);
        TRepKaenguruhForm::DetailBandBeforePrint(d);
    }

private:
    void Scheitern(int s) const
    {
        if (s == Stelle)
            throw std::runtime_error("kaputt");
    }
};

TEST_F(Kaenguruh_, AFailingOutputShowsItsNumberAndPrintsNothing)
{
    KBoot("101", "100");
    KaputterBericht kaputt;
    TRepKaenguruhForm *eigenes = RepKaenguruhForm;
    // The dialog reaches its report through this global pointer, so swapping it is enough to bring
    // in the failing one. It has to be put back before kaputt goes out of scope, or the pointer
    // would dangle.
    RepKaenguruhForm = &kaputt;
    Dialog([&](TKaenguruh &d) {
        Dauer(d, "0100");
        Startliste(d);
        struct Fall {
            int stelle, nummer;
        } const faelle[] = {{1, 825}, {2, 824}, {3, 826}};
        for (const Fall &f : faelle) {
            SCOPED_TRACE(f.nummer);
            kaputt.Stelle = f.stelle;
            Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  %1\n").arg(f.nummer));
            QTest::mouseClick(d.BtnVorschau, Qt::LeftButton);
            // The page header and line handlers fail when the run is already under way; pages
            // begun until then must be dropped too.
            EXPECT_TRUE(kaputt.QuickRep1.Model().Pages.empty()) << "no preview of a run that failed";
            EXPECT_EQ(d.SpinUKopie->value(), 1);
        }
        // A printer that cannot start.
        kaputt.Stelle = 0;
        // The folder "fehlt" is never created, so the output file cannot be opened. SetUp gives
        // the next test a usable path again.
        AppPrinter().setOutputFileName(programDir_.file("fehlt/drucker.pdf"));
        // A value other than 1, so that the two checks below show a real reset after the failure.
        d.SpinUKopie->setValue(2);
        Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  820\n"));
        QTest::mouseClick(d.BtnDruck, Qt::LeftButton);
        EXPECT_EQ(d.SpinUKopie->value(), 1);
        EXPECT_EQ(kaputt.QuickRep1.Copies, 1);
    });
    RepKaenguruhForm = eigenes;
}

// The dialog with a start list of four boats, long names among them, and its printed page: the
// dialog's controls inside it and apart, no text of the page beyond the paper or over another.
// Pictures go into the folder TM_SCREENSHOTS names.
TEST_F(Kaenguruh_, TheDialogAndItsListShowEveryTextWholeAndApart)
{
    Option->CBYachtName->setChecked(true);
    // The boats cover different text lengths: sail numbers of one to six characters, a missing
    // yacht name on boat 8, a long boat type and a long double surname with umlauts.
    KBoot("G 1234", "100", {{"YachtName", "Seeschwalbe"}, {"Boot", "Folkeboot"}});
    KBoot("GER 77", "110", {{"YachtName", "Flink"}, {"Boot", "Pirat"}, {"StmVName", "Eva"}, {"StmName", "Meier"}});
    KBoot("8", "110", {{"Boot", "Kielzugvogel"}, {"StmVName", "Jörg"}, {"StmName", "Müller-Lüdenscheidt"}});
    KBoot("4711", "120", {{"YachtName", "Nullboot"}, {"Boot", "Drachen (klassisch, Holz)"}});
    Dialog([&](TKaenguruh &d) {
        // The layout is judged at the size the dialog itself asks for, where its controls have the
        // least room to spare.
        d.resize(d.sizeHint());
        Dauer(d, "0130");
        d.SpinUWfNr->setValue(2);
        Startliste(d);
        QApplication::processEvents();
        // The helper returns a list of the faults found; comparing it with an empty list prints
        // them when the test fails.
        EXPECT_EQ(Darstellungsfehler(&d), QStringList{});
        BildSpeichern(&d, "kaenguruh_dialog");
        // Vorschau returns a temporary; binding it to a const reference keeps it alive until the
        // end of the callback.
        const PageModel &m = Vorschau(d);
        ASSERT_EQ(m.PageCount(), 1);
        EXPECT_TRUE(m.Pages[0].Texts().join('|').contains("Müller-Lüdenscheidt")) << "the longest name is printed";
        EXPECT_EQ(Seitenfehler(m), QStringList{});
        SeitenAlsBild(m, "kaenguruh_liste");
    });
}

} // namespace
