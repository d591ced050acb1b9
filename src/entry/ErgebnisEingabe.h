// The page "Ergebnisse": choosing the class (or, with "M", several through the class choice
// dialog) and the race, loading the race's results from Ergeb into the entry columns of the
// sailors file, numbering and ordering the entry list, laying out the grid's columns and the entry
// line for the chosen classes' result kinds, and setting the entry edits up for the current boat.
// The checks that a post of an entry row runs are in ErgPruefen.h and ZeitPruefen.h; the page
// installs them for the table rules (store/ErgRegeln.h).
#pragma once
#include <QString>

namespace tmk {

// Class edit EdEKlNr and its pick list.
void EdEKlNrEnter();
void EdEKlNrChange();
void EdEKlNrDblClick();
// A line of the class list (" 3\tLaser", " M\t>> Mehrere Klassen <<").
void LBoxEKlNrClick(const QString &zeile);
// Takes the class typed in EdEKlNr (when it was modified).
void ErgKlasseWaehlen();
// Race edit EdEWfNr: posts a pending entry (and undoes a provisional group assignment).
void EdEWfNrEnter();

// Loads the race AktWfNr of the chosen classes into the entry columns and numbers the list.
void ErgebnisseUebernehmen();
// Gives every boat of the chosen classes its sort key and row number, orders the entry list and
// sets the page's buttons; entry is set up afterwards (ErgEingabeAktiv).
void ErgEingabeSortieren();
// Shows the grid's columns and the entry line's edits that the chosen classes' result kinds and
// the options need.
void ErgEingabeSpaltenEinrichten();
// Sets the entry edits up for the current boat's code and class.
void ErgEingabeEinrichten();

// Connects the page's handlers and installs the page for the table rules (once, at start-up).
void ErgebnisSeiteVerbinden();

} // namespace tmk
