// The handlers of the page "Wf-Protokoll": choosing the class (or, with "M", several through the
// class choice dialog), the wind, course and current fields of the chosen units, race number and
// status, the counts of abandoned races, the exits that convert wind force and course length
// into the other units and copy values into the protocols of the other chosen classes; and the
// page's side of the race protocol's table rules (store/WfRegeln.h).
#pragma once
#include <QString>

namespace tmk {

// Takes the class typed in EdWfKlNr (when it was modified); unlocks or locks the page's areas.
void WfKlasseWaehlen();
// Shows the wind, course and current edits and grid columns of the units chosen in the options
// and of the class ProtKlNr (the current only for yardstick scoring with current).
void WindFelderEinrichten();
// Empties the class edits and shows the class list with " M" for several classes.
void EdWfKlNrDblClick();
// Takes a line of the class list (" 3\tLaser", " M\t>> Mehrere Klassen <<").
void LBoxWfKlNrClick(const QString &zeile);

// Connects the page's handlers (once, at start-up).
void WfProtokollSeiteVerbinden();

// The page's side of the rules of Wf (store/WfRegeln.h), reached through the work form's
// interface (entry/formular/FormAOberflaeche.h). Each does nothing without the work form.
void WfNrFokussieren();
void WfVorDemBuchen();
void WfVorDemBlaettern();
void WfNachDemBlaettern();
void WfNachDemSchliessen();

} // namespace tmk
