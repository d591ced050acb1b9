// The program ini (ProgrammIniDatei): what the program remembers between runs apart from the
// regatta. The general settings are read once when the work form is created and written once at
// a normal end; the small readers and writers below serve the Parts that keep a value of their
// own there. Every routine opens the file, reads or writes its keys and closes it again.
//
// Sections and keys: docs/ini-files.md. The option defaults for new regattas and the organiser's
// data live in the same file but are read and written with the options.
#pragma once
#include <QString>
#include <functional>

namespace tmk {

// [Fenster] "FormA", the file dialogs' folders of [Verzeichnis], the club and boat-type
// databases last used, [HTML] "FontGroesse", [Drucken] "Siegerehrung" and "TeamStreicher".
void EinstellungenLesen();
// The placements of the work form and the 14 dialogs, the same folders and settings, and
// [Daten] "UTF8CSV". A file that cannot be written is reported in the default handler's box and
// the program still ends; the settings of this run are lost then, as with an abnormal end.
void EinstellungenSchreiben();
// The writes of a normal end: the settings above, then the further writes given (the grid
// layouts). Every write is tried; what cannot be written is reported together in one box, and
// the end goes on.
void EinstellungenAmEnde(const std::function<void()> &weitere);

// [Daten] "StromFaktor" <-> the text of the race-protocol page's current factor EdWfStromFaktor;
// reading gives the options' EdOptStromFaktor the same text.
void StromFaktorLesen();
void StromFaktorSchreiben();

} // namespace tmk
