// Shared by the ui tests: scripted dialogs as a gtest fixture, and showing a window for real.
#pragma once
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tmtest {

// Installs scripted dialogs for the test; an unexpected box is a test failure, and so is an
// answer queued but never used.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg_ = &tmk::ScriptedDialogs::Install();
        dlg_->OnFailure = [](const QString &m) { ADD_FAILURE() << m.toStdString(); };
    }
    void TearDown() override
    {
        dlg_->ExpectNoMoreQueued();
        tmk::SetDialogs(nullptr);
    }
    tmk::ScriptedDialogs &Dlg() { return *dlg_; }

private:
    tmk::ScriptedDialogs *dlg_ = nullptr;
};

// Shows w as an active window, so that focus and key handling behave as on a desktop.
inline bool ShowActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

} // namespace tmtest
