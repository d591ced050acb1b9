// The file-group tests of the whole program: the work form and the main window show what the
// file group did, and the program is still usable after a fault.
#pragma once
#include "support/DateigruppeTestHilfe.h"
#include "support/ProgramFixture.h"

namespace tmtest {

class GruppenTest : public DateigruppeTestAuf<ProgramTest> {};

} // namespace tmtest
