// The scoring run of the class AktKlNr on the loaded scoring list: inputs from the class table,
// the options and the work form, the check messages, the run itself, the class's markers and
// the write-back of its results into Segler, Ergeb, Klassen and Wf.
#pragma once
#include "scoring/Wertung.h"
#include "store/WfRegeln.h" // KlWfSchluessel

namespace tmk {

// Set when a run is cancelled (by its checks or the reset of the scoring page).
extern bool WertungAbgebrochen;
// A secondary class is being scored through its primary class: the primary class is loaded,
// SekKlNrGemerkt is the secondary class, and the primary class's own discards, ranking-list flag
// and factor are kept here while its Klasse entry carries the secondary class's.
extern bool SekAusPrimWertung;
extern int SekKlNrGemerkt;
extern int StreicherGemerkt;
extern float QFaktGemerkt;
extern bool RLWertGemerkt;
// What the last completed run left besides the list (per-race counts, legend, markers).
extern TWertungErgebnis LetzteWertung;

// The run's inputs for the class AktKlNr: Klasse, GewerteteWf, BahnLaengen, WfStrom, the
// options, the work form's controls, MOFParameter and GrupParameter.
TWertungEingaben WertungEingabenLesen();

// Shows the checks' boxes in their order; false when the run is to be cancelled.
bool PruefMeldungenZeigen(const TPruefErgebnis &p);

// The run: checks with their boxes, WertungRechnen, the time warnings, the final-series state,
// the class's markers, a secondary class through its primary class, and unless the scoring is
// for the single-race list the write-back. A run the user started (not NachwertungAktiv) marks
// the regatta as modified.
void Wertungslauf();

// Write-back of a completed run (the list, AktKlNr, GewerteteWf and r's per-race counts).
void WertErgebnisseSpeichern(const TWertungErgebnis &r);

// The marker after a race's points: "w", "s", "d" for redress or penalty given with "RDG",
// "SCP", "DPI"; "z" for "ZFP"; else a blank.
QChar PunkteMarker(const TWfErgebnis &erg);
// The Ergeb text of a race's points: "3,0 ", "8,0z", " (12,0)w" (a discarded score).
// marker: the character after the points (PunkteMarker, or a blank).
QString WfPktText(float punkte, QChar marker);
// The Segler text of a total: one decimal, or, when that does not fit the five characters of
// GesamtPk (1000 points and more), the whole number.
QString GesamtPkText(float gesamt);

} // namespace tmk
