// The groups page of the work form.
#pragma once

namespace tmk {

// Sets the groups page up from GrupParameter when it is entered.
void GruppenSeiteEinrichten();

} // namespace tmk
