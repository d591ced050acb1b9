// The options dialog's side of the regatta options (store/Optionen.h): what the dialog and the
// work form show once the options are read or an opened regatta's options are loaded, the
// options' keys written from the dialog, and the organiser's data.
#pragma once

namespace tmk {

struct TOptionsKnoepfe;

// After OptionenLesen: the radio buttons, graphics names and font-size edits of the dialog, and
// the current factor of the race-protocol page and the dialog.
void OptionenZeigen(const TOptionsKnoepfe &knoepfe);
// After RegattaOptionenLaden: the dialog, the list texts of the units, the final-series and
// groups pages, areas 34 and 10 and the race protocol's units; then the options' keys of the
// program ini from the dialog.
void RegattaOptionenZeigen();
// The dialog's controls -> the option keys of the program ini.
void OptionenSchreiben();
// [Club] and [Daten] "ImmerYstick" <-> the organiser's edits and CBImmerYst.
void VeranstalterLesen();
void VeranstalterSchreiben();
// "DSV-Nummer unterdrücken ?": the federation numbers are left out of the lists.
bool OptionDSVUnterdrueckt();

} // namespace tmk
