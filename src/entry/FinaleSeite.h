// The final-series page of the work form: its columns and the values the scoring reads from it.
#pragma once
#include "store/Globals.h"

namespace tmk {

// Shows the further-class columns of the final-series grid that the options ask for and moves
// the splitter to fit them.
void FinalSpaltenEinrichten();
// The page's inputs: its check box, spin edits and "fleet final not sailed" box.
void FinalSeiteLesen(TMOFParameter &werte);

} // namespace tmk
