// The updaters of the main window's actions and menus: they follow the active page of the work
// form and the state of the tables behind it.
#pragma once

namespace tmk {

void BearbeitenMenueFiltern(int tag);
void SeglerAktionenSetzen();
void StammAktionenSetzen();
void ClubsAktionenSetzen();
void BooteAktionenSetzen();

} // namespace tmk
