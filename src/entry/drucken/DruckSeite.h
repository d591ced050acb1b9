// The print page "Drucken": the group and kind of list (Listenart), the class or classes
// (ListenWahl, kept in Klasse as DruckWahl), the kind's options and the five outputs: preview,
// print, text file, HTML file and PDF file. The page reads its controls and the options dialog
// into DruckWerte right before each output and hands the chosen report to the work form.
#pragma once
#include <QString>

namespace tmk {

class Report;

// "M" was typed: the classes come from the class choice dialog.
extern bool DruckMehrereKlassen;

// Sets Listenart from the checked group and list buttons, lays the page out for the kind and
// hands the kind's report to the work form.
void DruckSeiteEinrichten();
// Checks the class field against the kind and marks the classes of the list.
void DruckKlasseWaehlen();
// CbDrErg and the three end-of-list boxes from the class record of AktKlNr.
void ErgStatusLesen();
void DrProtokollLesen();
// True when the chosen result list has room for the class's scored races, or the user wants it
// anyway. The class is the one the scoring for the list left in GewerteteWf.
bool ListentypPruefen(int klasse);
// The team count of the team list for AktKlNr (TeamBootZahl, TeamsVorhanden); false after a
// message (a team no larger than the team discards, a team number that is none).
bool TeamsZaehlen();

// The report of a list kind (nullptr: the kind has none).
Report *ListenReport(int listenart);
// The options dialog's and the print page's values the lists read, into DruckWerte.
void DruckWerteLesen();

// The pick list of classes under the class field: fills and shows it / takes a row.
void EdDrKlNrDblClick();
void LBoxDrKlNrClick(int row);

// Connects the page's handlers (once, when the work form exists); the five output buttons are
// connected by DruckAusgabeVerbinden (entry/drucken/DruckAusgabe.h).
void DruckSeiteVerbinden();

} // namespace tmk
