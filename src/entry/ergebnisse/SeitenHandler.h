// Handlers of the results page that the page change runs.
#pragma once
#include "entry/ergebnisse/ErgebnisEingabe.h" // ErgEingabeSpaltenEinrichten
#include "entry/wfprotokoll/WfProtokoll.h"    // WindFelderEinrichten

namespace tmk {

// The results page's class and race edits were left: sets up result entry for them.
void EdEKlNrExit();
void EdEWfNrExit();

} // namespace tmk
