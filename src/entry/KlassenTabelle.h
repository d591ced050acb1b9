// The in-memory class table Klasse and its loader.
#pragma once

namespace tmk {

// Loads the class table from the classes file.
void KlassenLaden();

} // namespace tmk
