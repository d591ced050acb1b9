// The option settings a scoring run reads. Until the options dialog carries its check box and
// language box they come from the header fields the dialog binds them to.
#pragma once

namespace tmk {

// "Individuelle Yardstick-Korrektur ?": the Regatta field IndYstK (false while it is closed).
bool OptIndYstK();

// Language of the lists: 1 German, 2 English ("Englisch" in the Regatta field Sprache).
int ListenSprache();

} // namespace tmk
