// The championship final series: its parameters (the page is entry/FinaleSeite.h).
#pragma once
#include "store/Globals.h"

#include <QString>

namespace tmk {

// Reads the final-series inputs of the work form into MOFParameter (through WertungOberflaeche).
void FinalParameterLesen();
// Takes the final-series page's inputs into MOFParameter and the roles of the classes, and
// stores the record in the header table.
void MOFParameterUebernehmen();
// The 20-character stored form of the parameters (field MOF_Parameter).
QString MOFParameterText(const TMOFParameter &m);

} // namespace tmk
