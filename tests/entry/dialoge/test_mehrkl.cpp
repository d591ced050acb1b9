// The class choice dialog in its three modes: what it shows and offers, what OK writes, what
// Cancel and Esc leave.
#include "entry/WfTestHilfe.h"

#include "entry/dialoge/KlassenwahlDialog.h"

#include <set>

using namespace tmk;
using namespace tmtest;

namespace {

// A test sets the marks in tmk::Klasse, gives BeimDialog() the clicks to make, and then opens the
// dialog with Zeigen(). BeimDialog() has to come first, since its function runs while the dialog
// is open. Once Zeigen() is back, the tests compare the marks, the edit of the mode and the
// globals ProtKlNr and GrupKlasseGewaehlt. The marks are global, so rounds that depend on them set
// them anew.
class MehrKl : public WfTest {
protected:
    void SetUp() override
    {
        WfTest::SetUp();
        // Classes 2 and 12 are secondary ones, which some modes do not offer. The numbers have
        // gaps, so the tests also meet boxes without a class, which cannot be ticked.
        KlasseAnlegen(1, "Laser");
        KlasseAnlegen(2, "Laser Master", "K", "S");
        KlasseAnlegen(3, "Opti A");
        KlasseAnlegen(5, "Opti B");
        KlasseAnlegen(7, "Pirat");
        KlasseAnlegen(12, "Junioren", "K", "S");
    }
    static void Zeigen(int modus)
    {
        switch (modus) {
        case 1: MehrKlErgebnisse(); break;
        case 2: MehrKlDrucklisten(); break;
        default: MehrKlWfProtokoll(); break;
        }
        Warten();
    }
    // Returns a reference, so the tests set and read the mark through the same call. The numbering
    // of the modes must match Zeigen() and Edit().
    static bool &Marke(int k, int modus)
    {
        TKlassenDaten &d = tmk::Klasse[size_t(k)];
        return modus == 1 ? d.ErgWahl : modus == 2 ? d.DruckWahl : d.WfWahl;
    }
    static QLineEdit *Edit(int modus)
    {
        return modus == 1 ? F().EdEKlName : modus == 2 ? F().EdDrKlName : F().EdWfKlName;
    }
    // Clicks near the left edge, on the box itself. A check box reacts only over its indicator and
    // text, so the middle of a wide one with a short name could miss.
    static void Klick(QCheckBox *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
};

} // namespace

TEST_F(MehrKl, EachModeShowsItsCaptionHintMarksAndWhichClassesCanBeTicked)
{
    // Within mode 2 the kind of list decides: 21, 11 and 26 offer the primary classes only, 233
    // and 12 the secondary classes 2 and 12 as well. Mode 3 offers all six.
    struct Fall {
        int modus, listenart;
        const char *titel, *hinweis;
        std::set<int> waehlbar;
    } faelle[] = {
        {1, 0, "Ergebnisse für Klassen . .",
         "Klassen auswählen, für die in dieser Wettfahrt Ergebnisse eingegeben werden sollen.", {1, 3, 5, 7}},
        {2, 21, "Drucklisten / Dateiausgaben für Klassen . .",
         "Klassen auswählen, die gedruckt oder die in Dateien gespeichert werden sollen.", {1, 3, 5, 7}},
        {2, 11, "Drucklisten / Dateiausgaben für Klassen . .",
         "Klassen auswählen, die gedruckt oder die in Dateien gespeichert werden sollen.", {1, 3, 5, 7}},
        {2, 26, "Drucklisten / Dateiausgaben für Klassen . .",
         "Klassen auswählen, die gedruckt oder die in Dateien gespeichert werden sollen.", {1, 3, 5, 7}},
        {2, 233, "Drucklisten / Dateiausgaben für Klassen . .",
         "Klassen auswählen, die gedruckt oder die in Dateien gespeichert werden sollen.", {1, 2, 3, 5, 7, 12}},
        {2, 12, "Drucklisten / Dateiausgaben für Klassen . .",
         "Klassen auswählen, die gedruckt oder die in Dateien gespeichert werden sollen.", {1, 2, 3, 5, 7, 12}},
        {3, 0, "Wf-Protokoll für Klassen . .", "Klassen auswählen, für die ein Wf-Protokoll eingegeben werden sollen.",
         {1, 2, 3, 5, 7, 12}},
    };
    // A different class is marked for each mode, so a dialog that read the marks of another mode
    // would tick the wrong box.
    for (int k = 1; k <= 15; ++k) {
        tmk::Klasse[size_t(k)].ErgWahl = k == 3;
        tmk::Klasse[size_t(k)].DruckWahl = k == 5;
        tmk::Klasse[size_t(k)].WfWahl = k == 12;
    }
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + " " + std::to_string(f.listenart));
        Listenart = f.listenart;
        BeimDialog([&f](QWidget *m) {
            ASSERT_EQ(m, DlgMehrKl);
            TDlgMehrKl &d = *DlgMehrKl;
            EXPECT_EQ(d.windowTitle(), "Auswahl von Klassen");
            EXPECT_EQ(d.LaKlassen->text(), QString::fromUtf8(f.titel));
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(d.CheckBox(n)->toolTip(), QString::fromUtf8(f.hinweis)) << n;
            for (int n = 1; n <= 15; ++n) {
                QCheckBox *b = d.CheckBox(n);
                EXPECT_EQ(b->objectName(), QStringLiteral("CheckBox%1").arg(n));
                EXPECT_EQ(b->text(), QString::number(n) + "  " + tmk::Klasse[size_t(n)].KlName) << n;
                EXPECT_EQ(b->isChecked(), Marke(n, f.modus)) << n;
                EXPECT_EQ(b->isEnabled(), f.waehlbar.count(n) == 1) << n;
            }
            // Three columns of five.
            EXPECT_EQ(d.CheckBox(1)->x(), d.CheckBox(5)->x());
            EXPECT_LT(d.CheckBox(5)->x(), d.CheckBox(6)->x());
            EXPECT_EQ(d.CheckBox(6)->y(), d.CheckBox(1)->y());
            EXPECT_EQ(d.CheckBox(11)->y(), d.CheckBox(1)->y());
            EXPECT_EQ(d.CancelBtn->text(), "Abbrechen");
            // Closing with Cancel writes nothing, so the marks set above still hold for the next
            // case.
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        });
        Zeigen(f.modus);
        EXPECT_FALSE(DlgMehrKl->isVisible());
    }
}

TEST_F(MehrKl, OkWritesTheMarksOfTheBoxesAndListsTheChosenClasses)
{
    // Only class 3 uses group scoring, and every round ticks it; GrupKlasseGewaehlt must still
    // become true in mode 1 alone.
    tmk::Klasse[3].GR_Wert = true;
    for (int modus : {1, 2, 3}) {
        SCOPED_TRACE(modus);
        Listenart = 21;
        for (int k = 1; k <= 15; ++k)
            Marke(k, modus) = k == 7 || k == 2; // 2 cannot be ticked in modes 1 and 2
        // Both globals are cleared in each round, or a value set by one mode would pass for the
        // result of the next.
        ProtKlNr = 0;
        GrupKlasseGewaehlt = false;
        BeimDialog([](QWidget *) {
            // From the marks 2 and 7 these clicks make 1, 2, 3 and 5: three are ticked, 7 is
            // unticked and 2 is left alone.
            for (int n : {1, 3, 5, 7})
                Klick(DlgMehrKl->CheckBox(n)); // 7 was ticked: unticked now
            QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
        });
        Zeigen(modus);
        const bool zweiWaehlbar = modus == 3;
        // In modes 1 and 2 the box of class 2 is disabled: it keeps its mark but is missing from
        // the list, which names only classes that can be chosen.
        EXPECT_EQ(Edit(modus)->text(), zweiWaehlbar ? "1, 2, 3, 5" : "1, 3, 5");
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(Marke(k, modus), k == 1 || k == 2 || k == 3 || k == 5) << k;
        EXPECT_EQ(GrupKlasseGewaehlt, modus == 1) << "class 3 uses group scoring";
        // Mode 3 takes the lowest ticked number, here 1, as the class of the protocol.
        EXPECT_EQ(ProtKlNr, modus == 3 ? 1 : 0);
    }
}

TEST_F(MehrKl, TheRaceProtocolTakesTheFirstTickedClassOnlyWhenItHasNone)
{
    KlasseAnlegen(4, "Conger");
    // With 0 the protocol has no class yet and takes 4. With 7 it keeps 7, although 4 is ticked
    // too and comes first.
    for (int vorher : {0, 7}) {
        ProtKlNr = vorher;
        for (int k = 1; k <= 15; ++k)
            tmk::Klasse[size_t(k)].WfWahl = false;
        BeimDialog([](QWidget *) {
            // 7 is clicked before 4, so the results show that the class number decides and not the
            // order of the clicks.
            Klick(DlgMehrKl->CheckBox(7));
            Klick(DlgMehrKl->CheckBox(4));
            QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
        });
        Zeigen(3);
        EXPECT_EQ(ProtKlNr, vorher == 0 ? 4 : 7);
        EXPECT_EQ(F().EdWfKlName->text(), "4, 7");
    }
}

TEST_F(MehrKl, NoBoxTickedKeepsTheEditButClearsTheMarks)
{
    F().EdEKlName->setText("Laser");
    tmk::Klasse[1].ErgWahl = tmk::Klasse[3].ErgWahl = true;
    tmk::Klasse[2].ErgWahl = true; // a secondary class: its box cannot be changed
    BeimDialog([](QWidget *) {
        Klick(DlgMehrKl->CheckBox(1));
        Klick(DlgMehrKl->CheckBox(3));
        // Has no effect, as the box is disabled in this mode.
        Klick(DlgMehrKl->CheckBox(2));
        EXPECT_TRUE(DlgMehrKl->CheckBox(2)->isChecked());
        QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
    });
    Zeigen(1);
    // Class 2 is still ticked, but a disabled box does not count as a choice, so the edit keeps
    // its text.
    EXPECT_EQ(F().EdEKlName->text(), "Laser");
    EXPECT_FALSE(tmk::Klasse[1].ErgWahl);
    EXPECT_FALSE(tmk::Klasse[3].ErgWahl);
    EXPECT_TRUE(tmk::Klasse[2].ErgWahl) << "a disabled box keeps the mark it showed";
}

TEST_F(MehrKl, CancelAndEscChangeNothing)
{
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        F().EdWfKlName->setText(" >> Mehrere Klassen <<");
        ProtKlNr = 0;
        // Set in each round, so that one click below ticks an unmarked class and the other unticks
        // a marked one. Both must be lost, since the marks are written only on OK.
        tmk::Klasse[5].WfWahl = true;
        BeimDialog([esc](QWidget *m) {
            Klick(DlgMehrKl->CheckBox(1));
            Klick(DlgMehrKl->CheckBox(5));
            if (esc)
                QTest::keyClick(m, Qt::Key_Escape);
            else
                QTest::mouseClick(DlgMehrKl->CancelBtn, Qt::LeftButton);
        });
        Zeigen(3);
        EXPECT_FALSE(DlgMehrKl->isVisible());
        EXPECT_EQ(F().EdWfKlName->text(), " >> Mehrere Klassen <<");
        EXPECT_EQ(ProtKlNr, 0);
        EXPECT_FALSE(tmk::Klasse[1].WfWahl);
        EXPECT_TRUE(tmk::Klasse[5].WfWahl);
    }
}

TEST_F(MehrKl, EnterMovesOnAndDoesNotPressOk)
{
    BeimDialog([](QWidget *) {
        TDlgMehrKl &d = *DlgMehrKl;
        d.CheckBox(1)->setFocus();
        QTest::keyClick(d.CheckBox(1), Qt::Key_Return);
        // Had Return pressed OK, the dialog would be closed by now.
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.CheckBox(1)->hasFocus()) << "the focus moved on";
        Screenshot(&d, "dlg_mehrkl.png");
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    });
    Zeigen(3);
    EXPECT_FALSE(DlgMehrKl->isVisible());
}
