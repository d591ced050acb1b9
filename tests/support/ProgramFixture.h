// The whole program, built offscreen in a fresh temporary program folder with scripted dialogs:
// the ground for testing a feature end to end.
//
// The program starts as the program ini had named a club and a boat-type database: copies of the
// samples the build made lie in the folder "Datenbanken" of the program folder and are named in
// ClubsDatei and BooteDatei, so that a new or opened file group opens them without a word. A
// fixture that lays down its own ini files turns this off (MitDatenbanken = false) before SetUp.
#pragma once
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

class QWidget;

namespace tmtest {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    tmk::ScriptedDialogs &Dlg() { return *dlg_; }
    // The temporary program folder (with a trailing separator, as the program keeps it).
    QString ProgramFolder() const;
    // Runs what on the next modal dialog once it is up (what must close it); waits for it at
    // most five seconds.
    static void BeimDialog(std::function<void(QWidget *)> was);
    // A sample database as the build made it ("Clubs-4_2014.db", "Boote-4_2014.db").
    static QString BeispielDatei(const QString &name);

    TempDir programDir_;
    bool MitDatenbanken = true;

private:
    tmk::ScriptedDialogs *dlg_ = nullptr;
};

} // namespace tmtest
