// Scoring runs through the tables with the whole program: the pages and the options dialog give
// the run their values and show what it did.
#pragma once
#include "app/Hauptfenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "support/LaufTestHilfe.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tmtest {

using LaufTest = LaufTestAuf<ProgramTest>;

// The main window shown at 1280 x 850 and active, so that focus and clicks work as for a user.
inline bool HauptfensterZeigen()
{
    tmk::MainForm->resize(1280, 850);
    tmk::MainForm->show();
    QApplication::setActiveWindow(tmk::MainForm);
    return QTest::qWaitForWindowActive(tmk::MainForm);
}

// The user tabs into the field: its text is selected, so what is typed next replaces it. In a
// field that has the focus already the user goes to its end and deletes what it holds.
inline void HineinTabben(QWidget *w)
{
    if (!w->hasFocus()) {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return;
    }
    auto *e = qobject_cast<QLineEdit *>(w);
    if (!e)
        e = w->findChild<QLineEdit *>();
    if (!e || (e->hasSelectedText() && e->selectedText() == e->text()))
        return; // tabbed into just now: all of it is selected
    QTest::keyClick(e, Qt::Key_End);
    for (qsizetype n = e->text().size(); n > 0; --n)
        QTest::keyClick(e, Qt::Key_Backspace);
}

} // namespace tmtest
