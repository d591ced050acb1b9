// The ini folder: where the program ini and the other ini files live.
#pragma once

namespace tmk {

// Finds (or on a first start sets up) the ini folder and names the program ini in it.
void IniOrdnerBestimmen();

} // namespace tmk
