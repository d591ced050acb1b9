// Group (fleet) scoring: the group classes, their pairs and the groups page.
#pragma once

namespace tmk {

// Fills the group classes of GrupParameter and sets GrupWfn when one of their races was scored.
void GrupKlassenErmitteln();
// Fills the pair table of the four groups for GrupArt 2 and 5.
void GrupPaareSetzen();
// Sets the groups page up from GrupParameter when it is entered.
void GruppenSeiteEinrichten();

} // namespace tmk
