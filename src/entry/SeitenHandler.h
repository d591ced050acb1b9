// Handlers of the sailors and results pages that the page change runs.
#pragma once
#include "entry/ErgebnisEingabe.h" // ErgEingabeSpaltenEinrichten
#include "entry/WfProtokoll.h"    // WindFelderEinrichten

namespace tmk {

// The sailors page's class edit was left: re-applies the class choice of the page.
void Ed2KlNrExit();
// The results page's class and race edits were left: sets up result entry for them.
void EdEKlNrExit();
void EdEWfNrExit();

} // namespace tmk
