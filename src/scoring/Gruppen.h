// Group (fleet) scoring: the group classes and their pairs (the page is entry/GruppenSeite.h).
#pragma once

namespace tmk {

// Fills the group classes of GrupParameter and sets GrupWfn when one of their races was scored.
void GrupKlassenErmitteln();
// Fills the pair table of the four groups for GrupArt 2 and 5.
void GrupPaareSetzen();

} // namespace tmk
