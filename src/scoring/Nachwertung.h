// The re-scoring drivers: secondary classes, the provisional group assignment of result entry,
// group re-scoring, the final series and the scoring of a class for a list.
#pragma once

namespace tmk {

// Undoes a provisional group assignment of result entry (callers test GrupNachwertungFaellig).
void GruppenWfNachwerten();

} // namespace tmk
