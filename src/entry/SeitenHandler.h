// Handlers of the results and race-protocol pages that the page change runs.
#pragma once

namespace tmk {

// The results page's class and race edits were left: sets up result entry for them.
void EdEKlNrExit();
void EdEWfNrExit();
// Shows the wind, course and current fields of the race protocol in the chosen units.
void WindFelderEinrichten();

} // namespace tmk
