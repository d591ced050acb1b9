// Result entry: ordering the entry list.
#pragma once

namespace tmk {

void ErgEingabeSortieren();

} // namespace tmk
