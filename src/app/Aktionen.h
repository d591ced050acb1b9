// The main window's commands: what each action and menu item runs. The updaters of the
// actions' enabled state are in entry/formular/AktionenSetzen.h.
#pragma once

namespace tmk {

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
