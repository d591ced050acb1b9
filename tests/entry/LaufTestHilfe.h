// Scoring runs through the tables with the whole program: the pages and the options dialog give
// the run their values and show what it did.
#pragma once
#include "entry/UnitA.h"
#include "support/LaufTestHilfe.h"
#include "support/ProgramFixture.h"

namespace tmtest {

using LaufTest = LaufTestAuf<ProgramTest>;

} // namespace tmtest
