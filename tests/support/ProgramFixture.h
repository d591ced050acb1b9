// The whole program, built offscreen in a fresh temporary program folder with scripted dialogs:
// the ground for testing a feature end to end.
#pragma once
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace tmtest {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    tmk::ScriptedDialogs &Dlg() { return *dlg_; }
    // The temporary program folder (with a trailing separator, as the program keeps it).
    QString ProgramFolder() const;

    TempDir programDir_;

private:
    tmk::ScriptedDialogs *dlg_ = nullptr;
};

} // namespace tmtest
