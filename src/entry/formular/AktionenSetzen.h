// The updaters of the main window's actions and menus (entry/formular/Hauptaktionen.h): each sets the
// enabled state from the active page of the work form and the state of its tables, and runs on
// every page change and after each operation that opens, closes or changes those tables.
#pragma once

namespace tmk {

// Shows only the items of the menu "Bearbeiten" that carry this page number (1 classes, 2
// sailors, 3 results) and enables it while a file group is open; 0 disables it.
void BearbeitenMenueFiltern(int tag);
void SeglerAktionenSetzen();
void StammAktionenSetzen();
void ClubsAktionenSetzen();
void BooteAktionenSetzen();

} // namespace tmk
