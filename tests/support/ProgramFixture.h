// The whole program, built offscreen in a fresh temporary program folder with scripted dialogs:
// the ground for testing a feature end to end.
//
// The program starts as the program ini had named the sample club and boat-type databases
// (ProgrammOrdnerTest::DatenbankenVorgeben).
#pragma once
#include "support/StoreFixture.h"

namespace tmtest {

class ProgramTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace tmtest
