// The championship final series: its parameters and the final-series page.
#pragma once

namespace tmk {

// Reads the final-series inputs of the work form into MOFParameter.
void FinalParameterLesen();
// Shows the further-class columns of the final-series grid that the options ask for and moves
// the splitter to fit them.
void FinalSpaltenEinrichten();

} // namespace tmk
