// The print page as the user works it: a kind of list chosen by its buttons, the class and race
// fields typed and left.
#pragma once
#include "app/Hauptfenster.h"
#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/formular/Arbeitsformular.h"
#include "platform/report/Report.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tmtest {

// The list button of a kind (its group chosen first), clicked as the user does.
inline void DruckArt(int art)
{
    tmk::TFormA &f = *tmk::FormA;
    for (auto it = f.ListenKnoepfe.cbegin(); it != f.ListenKnoepfe.cend(); ++it) {
        if (tmk::Tag(it.value()) != art)
            continue;
        const int gruppe = it.key().mid(7, 1).toInt(); // "RBtnRep3_2": group 3
        QRadioButton *gruppen[] = {f.RBtnRep1, f.RBtnRep2, f.RBtnRep3, f.RBtnRep4};
        gruppen[gruppe - 1]->click();
        it.value()->click();
        QApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "no button of kind " << art;
}

// The pages the page's last preview showed.
inline const tmk::PageModel &DruckVorschau() { return tmk::FormA->DruckReport->Model(); }

// The main window active again, as after a dialog the user closed.
inline void HauptfensterAktiv()
{
    if (QApplication::activeWindow() != tmk::MainForm) {
        QApplication::setActiveWindow(tmk::MainForm);
        QApplication::processEvents();
    }
}

// The focus leaves the field it is in (for a control that is always enabled).
inline void FokusWeg()
{
    tmk::FormA->Description->setFocus();
    QApplication::processEvents();
}

// Typed into a field and left, as the user does.
inline void DruckFeld(QLineEdit &e, const QString &text)
{
    HauptfensterAktiv();
    e.setFocus();
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(&e, text);
    FokusWeg();
}
inline void DruckKlasse(const QString &text) { DruckFeld(*tmk::FormA->EdDrKlNr, text); }
// "M" typed and these classes ticked in the class choice dialog; beimDialog is the fixture's
// BeimDialog (it answers the dialog once it is up).
template <class BeimDialog>
void DruckMehrere(BeimDialog beimDialog, std::initializer_list<int> klassen)
{
    beimDialog([klassen](QWidget *m) {
        ASSERT_EQ(m, tmk::DlgMehrKl);
        for (int n = 1; n <= 15; ++n)
            tmk::DlgMehrKl->CheckBox(n)->setChecked(false);
        for (const int n : klassen)
            tmk::DlgMehrKl->CheckBox(n)->setChecked(true);
        QTest::mouseClick(tmk::DlgMehrKl->OKBtn, Qt::LeftButton);
    });
    DruckKlasse(QStringLiteral("M"));
    HauptfensterAktiv();
}
inline void DruckRennen(const QString &text) { DruckFeld(*tmk::FormA->EdDrWfNr, text); }

// Lines joined with CR LF after each, in Latin-1 (which is Windows-1252 for every letter used here).
inline QByteArray CrLfZeilen(const QStringList &zeilen)
{
    QByteArray b;
    for (const QString &z : zeilen)
        b += z.toLatin1() + "\r\n";
    return b;
}

// The lines of a list file, each ended by CR LF.
inline QStringList DateiZeilen(const QByteArray &b)
{
    QStringList l = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The print view of the sailors and the crew table as every list output leaves them.
inline void ListenAnsichtenZurueck()
{
    tmk::Table &seg = tmk::DataModule2->SegDr;
    EXPECT_TRUE(seg.Active());
    EXPECT_EQ(seg.IndexName(), "");
    EXPECT_FALSE(seg.Filtered());
    EXPECT_EQ(tmk::DataModule2->Crew.MasterFields(), "SSNr");
}

} // namespace tmtest
