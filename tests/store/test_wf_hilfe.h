// The race protocol's table rules with the data layer alone: no page exists, so the rules work
// on the table only, as the page's class and choices leave the globals.
#pragma once
#include "support/StoreFixture.h"
#include "support/WfTestHilfe.h"

namespace tmtest {

using WfTest = WfTestAuf<StoreTest>;

} // namespace tmtest
