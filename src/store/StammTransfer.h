// Copying marked sailors between the regatta and the sailor master file.
#pragma once

namespace tmk {

void MarkierteInStamm();
void MarkierteInSegler();

} // namespace tmk
