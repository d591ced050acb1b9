// The championship final series: its parameters and the final-series page.
#pragma once
#include "store/Globals.h"

#include <QString>

namespace tmk {

// Reads the final-series inputs of the work form into MOFParameter.
void FinalParameterLesen();
// Takes the final-series page's controls into MOFParameter and the roles of the classes, and
// stores the record in the header table.
void MOFParameterUebernehmen();
// The 20-character stored form of the parameters (field MOF_Parameter).
QString MOFParameterText(const TMOFParameter &m);
// Shows the further-class columns of the final-series grid that the options ask for and moves
// the splitter to fit them.
void FinalSpaltenEinrichten();

} // namespace tmk
