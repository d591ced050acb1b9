// The main window's commands: what each action and menu item runs, and the updaters that set
// the enabled state of the actions and menus from the active page of the work form and the
// state of the tables behind it.
#pragma once

namespace tmk {

void BearbeitenMenueFiltern(int tag);
void SeglerAktionenSetzen();
void StammAktionenSetzen();
void ClubsAktionenSetzen();
void BooteAktionenSetzen();

// Algorithms of the commands.
void SpeichernAusfuehren();
void SpeichernUnterAusfuehren();
void DruckenAusfuehren();
void MeldeImportAusfuehren();
void EntryportImportAusfuehren();
void ErgebnisReihenfolge(bool zieleinlauf);
void HilfeZeigen();
// Opens the options dialog on one of its pages (0 .. 3) or, with -1, on the page it last had.
void OptionenZeigen(int seite);
// The master-data export dialog's file type changed: name cleared, default extension by type.
void ExportDlgStFileTypeChange();

// Connects every action and menu item to its command (after all forms exist).
void AktionenVerbinden();

} // namespace tmk
