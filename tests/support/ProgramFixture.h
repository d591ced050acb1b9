// The whole program, built offscreen in a fresh temporary program folder with scripted dialogs:
// the ground for testing a feature end to end.
//
// The program starts as the program ini had named the sample club and boat-type databases
// (ProgrammOrdnerTest::DatenbankenVorgeben).
#pragma once
#include "support/StoreFixture.h"

#include <functional>

class QWidget;

namespace tmtest {

class ProgramTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs what on the next modal dialog once it is up (what must close it); waits for it at
    // most five seconds.
    static void BeimDialog(std::function<void(QWidget *)> was);
};

} // namespace tmtest
