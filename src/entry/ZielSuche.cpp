#include "entry/ZielSuche.h"

namespace tmk {

// The finish search and the deletion of results belong to the results page.
void SuchBeschriftungSetzen() {}
void ErgZeileLoeschen() {}
void WfErgebnisseLoeschen() {}

} // namespace tmk
