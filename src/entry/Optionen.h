// Regatta options: the option defaults for new regattas in the program ini, the organiser's data,
// and the loading of an opened regatta's options into the options dialog, the list texts, the
// final-series and group-scoring parameters and the work form.
//
// The program ini keeps one set of options: those of the regatta last opened or last confirmed
// in the options dialog. A new regatta starts with it and the dialog's Cancel returns to it.
// An empty unit or shape field means one thing everywhere: knots, nautical miles, "Rechteck
// horizontal", "Hans Mustermann". Keys and sections: docs/options.md.
#pragma once

namespace tmk {

// Option keys of the program ini -> the header record, the dialog's radio buttons, the graphics
// names and the font-size edits; posts the record. Nothing happens while Regatta is closed.
void OptionenLesen();
// The dialog's controls -> the option keys of the program ini.
void OptionenSchreiben();
// [Club] and [Daten] "ImmerYstick" <-> the organiser's edits and CBImmerYst.
void VeranstalterLesen();
void VeranstalterSchreiben();
// The header record of a just-opened regatta -> the dialog, the list texts 45 and 46,
// MOFParameter, GrupParameter and the work form; then the option keys of the program ini.
void RegattaOptionenLaden();
// "DSV-Nummer unterdrücken ?": the federation numbers are left out of the lists.
bool OptionDSVUnterdrueckt();
// The header record into insert when the table is empty, else into edit (an edit or insert in
// progress stays).
void RegattaBearbeiten();

} // namespace tmk
