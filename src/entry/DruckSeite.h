// The print page: the chosen kind of list and its options.
#pragma once

namespace tmk {

// Sets Listenart from the checked group and list buttons and lays the page out for the kind.
void DruckSeiteEinrichten();

} // namespace tmk
