// Installs the forms' side of the master-data routines (store/StammOberflaeche.h): the main
// window's file dialogs, the captions and grids of the pages "Stammdaten", "Clubs" and "Boote"
// and their action updaters.
#pragma once

namespace tmk {

// After the main window and the work form exist.
void StammOberflaecheAnbinden();
// Before they go.
void StammOberflaecheLoesen();

} // namespace tmk
