// The regatta CSV exchange: a whole regatta as one ";"-separated file.
#pragma once

namespace tmk {

void RegattaCSVImport();
void RegattaCSVExport();

} // namespace tmk
