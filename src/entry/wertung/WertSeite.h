// The page "Wertung" of the work form: choosing the class, the race boxes and their couplings,
// the start of a scoring run with the drivers it needs, the detail boxes, the class remark and
// the result grid. The page reads its controls and hands the values down to the scoring.
//
// One rule for every box of the page: its handler is connected to the user's click (clicked),
// which Qt never emits for a change made by code. Code sets boxes with setChecked and so never
// runs a handler; no tag is set to mark a change by code, and none is left behind to swallow the
// user's next click.
#pragma once

class QCheckBox;

namespace tmk {

// The race boxes react to clicks; false only while code sets them.
extern bool WfBoxenBereit;
// The highest race flagged "1" to "5" when the run was started (0: none): the grid shows races
// 1 to LetzteWertWf.
extern int LetzteWertWf;

// Evaluates the class edit and loads the class (leaving the edit, picking from the list).
void WertKlasseWaehlen();
// Sets both rows of race boxes from GewerteteWf for the class AktKlNr.
void WertWfBoxenSetzen();
// A click on a race box: couples the two rows, asks before a fixed race is dropped, keeps the
// final race number.
void WfWertungUmschalten(QCheckBox *box);
// Sets the four detail boxes from the class's WeDetails.
void WeDetailsLesen();
// Builds the race flags from the boxes and starts the scoring.
void WeStartClick();

// The page's pick list of classes: fills and shows it / takes the entry of a row.
void EdWeKlNrDblClick();
void lbxWeKlNrClick(int row);

// Connects the page's handlers and installs the work form's side of the scoring
// (WertungOberflaeche) for as long as the work form exists.
void WertSeiteVerbinden();

} // namespace tmk
