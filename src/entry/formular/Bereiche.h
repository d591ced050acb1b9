// Locking and unlocking the work form's areas (codes 1 to 34): an area is locked while the class
// number it depends on is being typed, when the page changes or when its table closes, and
// unlocked once it holds valid data.
#pragma once

namespace tmk {

void BereichSperren(int bereich);
void BereichFreigeben(int bereich);

} // namespace tmk
