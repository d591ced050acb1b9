// The classes page's handlers and the class pick list of the sailors page.
#pragma once

namespace tmk {

// Fills and shows the class pick list of the sailors page (its Tag tells the field).
void KlassenAuswahlZeigen();
// Connects the handlers of the classes page.
void KlassenSeiteVerbinden();

} // namespace tmk
