// The championship final series: its parameters and the final-series page.
#pragma once

namespace tmk {

// Reads the final-series inputs of the work form into MOFParameter.
void FinalParameterLesen();

} // namespace tmk
