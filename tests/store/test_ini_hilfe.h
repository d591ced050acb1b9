// The ini tests of the data layer: it starts alone, as the program's start sets it up.
#pragma once
#include "support/IniTestHilfe.h"
#include "support/StoreFixture.h"

namespace tmtest {

class IniTest : public IniTestAuf<StoreTest> {
protected:
    IniTest() { MitDatenbanken = false; }
};

} // namespace tmtest
