// The option settings a scoring run reads: the options dialog's controls, which are the
// program's working copy of the options (through WertungOberflaeche), else the header fields.
#pragma once

namespace tmk {

// "Individuelle Yardstick-Korrektur ?": the options' check box CBYstKorr.
bool OptIndYstK();

// Language of the lists: 1 German, 2 English (the item index of the options' ComboSprache + 1;
// German while no item is chosen).
int ListenSprache();

} // namespace tmk
