// Regatta options: the defaults for a new regatta and the loading of an opened regatta's options.
#pragma once

namespace tmk {

// Fills the header record of a new regatta with the option defaults of the program ini.
void OptionenLesen();
// Brings the options of an opened regatta into the program's state and the work form.
void RegattaOptionenLaden();
// "DSV-Nummer unterdrücken ?": the federation numbers are left out of the lists.
bool OptionDSVUnterdrueckt();

} // namespace tmk
