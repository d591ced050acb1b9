// The page "Finale" of the work form: the four phases of a championship with a final
// (qualification, planning, final set, final scored), the checks of its fields and the
// assignment of the boats. Boxes follow the rule of the scoring page (WertSeite.h): handlers run
// on the user's click only, code sets boxes without running them, no tag marks a change by code.
#pragma once

namespace tmk {

class SpinEdit;
struct TMOFParameter;

// The parameter fields to their defaults: race 0, one fleet group, 10 boats, classes 0,
// multiplier 2.0.
void FinalFelderVorgeben();
// The fields to their defaults and roles 3 to 5 cleared (FlottMehrere keeps whether the plan
// undone had several fleet groups).
void FinalParamHilfe();
// Undoes the assignment of the boats of the plan given and the phase flags; locks the page's
// fields.
void FinalVorschau(const TMOFParameter &plan);

// "Soll die nächste Wettfahrt als Finale gesegelt werden?" was clicked (checked or unchecked).
void CbFinalParamClick();
// "Übernehmen": checks the fields, takes the parameters over and assigns the boats.
void BtnFinalUebernehmenClick();
// "Zurücksetzen": as unchecking the planning box.
void BtnFinalAbbrClick();
void BtnFinalHilfeClick();
// "Das Flottenfinale wurde  n i c h t  durchgeführt !" was clicked.
void ChBoxFinalFlotteClick();
// A class-number field, the race field or the boats field was left.
void FinalFeldVerlassen(SpinEdit *feld);

// Connects the page's handlers.
void FinalSeiteVerbinden();

// Shows the further-class columns of the final-series grid that the options ask for and moves
// the splitter to fit them.
void FinalSpaltenEinrichten();
// The page's inputs, as the scoring reads them: its check box, spin edits and "fleet final not
// sailed" box.
void FinalSeiteLesen(TMOFParameter &werte);

} // namespace tmk
