// The page "Ergebnisse": choosing the class (or, with "M", several through the class choice
// dialog) and the race, loading the race's results from Ergeb into the entry columns of the
// sailors file, numbering and ordering the entry list, laying out the grid's columns and the entry
// line for the chosen classes' result kinds, and setting the entry edits up for the current boat.
// The checks that a post of an entry row runs are in ErgPruefen.h and ZeitEingabe.h; the table
// rules (store/ErgRegeln.h) reach them through the work form's Oberflaeche.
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
// The enabled state of the results grid, the delete commands and "DNC"/"DNA" for the rows the
// entry list has and the entry order.
void ErgListeZustand();
// Sets the entry edits up for the current boat's code and class.
void ErgEingabeEinrichten();

// Seg (ergeb false) or Ergeb (ergeb true) was closed: the class and race are emptied and the
// areas locked.
void ErgSeiteGeschlossen(bool ergeb);

// Connects the page's handlers (once, at start-up).
void ErgebnisSeiteVerbinden();

} // namespace tmk
