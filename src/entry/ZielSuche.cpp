#include "entry/ZielSuche.h"

namespace tmk {

// The captions belong to the results page's finish search.
void SuchBeschriftungSetzen() {}

} // namespace tmk
