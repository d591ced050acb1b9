// Start-up and shutdown of the program's objects: every form and the data module are created
// once, in a fixed order, and live until the program ends.
#pragma once

namespace tmk {

// Creates the 38 objects in their order (main window, work form, data module, the dialogs and
// report forms).
void FormulareErzeugen();
// Destroys them again in reverse order (program end, tests).
void FormulareFreigeben();

} // namespace tmk
