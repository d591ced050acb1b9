#include "store/RegattaCSV.h"

namespace tmk {

// Entry points of the regatta CSV exchange; their work comes with it.
void RegattaCSVImport() {}
void RegattaCSVExport() {}

} // namespace tmk
