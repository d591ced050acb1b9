// The grounds of the tests above the platform: a fresh temporary program folder with scripted
// dialogs (ProgrammOrdnerTest), the data layer alone started in it (StoreTest), and the whole
// program (ProgramTest, ProgramFixture.h).
#pragma once
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace tmtest {

// The program-wide state at its start, a temporary program folder and scripted dialogs: a box
// nobody expected fails the test, and so does an answer queued but never used.
class ProgrammOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    tmk::ScriptedDialogs &Dlg() { return *dlg_; }
    // The temporary program folder (with a trailing separator, as the program keeps it).
    QString ProgramFolder() const;
    // A sample database as the build made it ("Clubs-4_2014.db", "Boote-4_2014.db").
    static QString BeispielDatei(const QString &name);
    // As the program ini had named a club and a boat-type database: copies of the samples in the
    // folder "Datenbanken" of the program folder, named in ClubsDatei and BooteDatei, so that a new
    // or opened file group opens them without a word. Only with MitDatenbanken and while the
    // start named none.
    void DatenbankenVorgeben();

    TempDir programDir_;
    // A fixture that lays down its own ini files turns this off before SetUp.
    bool MitDatenbanken = true;

private:
    tmk::ScriptedDialogs *dlg_ = nullptr;
};

// The data layer alone, started as the program starts it: the ini folder, the list texts, the
// data module with its dataset rules. No form exists; the data layer's interface to the work
// form is the one that does nothing, or the stand-in a test installs. The ground for the tests
// that need only store (and scoring). The sample databases are named as for the whole program.
class StoreTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace tmtest
