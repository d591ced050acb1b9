// The whole program with a new file group, shown and active, for tests of the race protocol:
// classes and protocol records written into the tables, the page "Wf-Protokoll" used with the
// keyboard and the mouse as a race officer uses it.
#pragma once
#include "app/Hauptfenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "support/Bildpruefung.h"
#include "support/ProgramFixture.h"
#include "support/WfTestHilfe.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace tmtest {

class WfTest : public WfTestAuf<ProgramTest> {
protected:
    void Anzeigen() override
    {
        tmk::MainForm->resize(1280, 850);
        tmk::MainForm->show();
        QApplication::setActiveWindow(tmk::MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tmk::MainForm));
    }

    static tmk::TFormA &F() { return *tmk::FormA; }

    // Lets the deferred focus changes happen. A modal dialog that closed leaves the main window
    // inactive on the offscreen platform; a window manager would activate it again.
    static void Warten()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        if (!tmk::MainForm->isActiveWindow()) {
            QApplication::setActiveWindow(tmk::MainForm);
            (void)QTest::qWaitForWindowActive(tmk::MainForm);
            QApplication::processEvents();
        }
    }

    static void SeiteZeigen()
    {
        tmk::PageControl &pc = *F().PageControl1;
        QTabBar *bar = pc.tabBar();
        QApplication::processEvents();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(F().TSheetWfProtokoll)).center());
        ASSERT_EQ(pc.ActivePage(), F().TSheetWfProtokoll);
    }

    // Types into a control that takes the focus first.
    static void Tippen(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    // Leaves the control that has the focus with Tab.
    static void Verlassen()
    {
        QWidget *w = QApplication::focusWidget();
        if (w)
            QTest::keyClick(w, Qt::Key_Tab);
        Warten();
    }
    // Types a class number into EdWfKlNr and leaves it.
    static void KlasseTippen(const QString &text)
    {
        F().EdWfKlNr->setFocus();
        F().EdWfKlNr->selectAll();
        QTest::keyClick(F().EdWfKlNr, Qt::Key_Delete);
        QTest::keyClicks(F().EdWfKlNr, text);
        Verlassen();
    }

};

} // namespace tmtest
