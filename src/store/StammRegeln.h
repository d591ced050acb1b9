// The rules of the master-data tables: the keys of the club and boat-type databases and of the
// sailor master file are built by the program from the typed values, never typed. None of these
// rules marks the regatta modified: the master data are no part of it.
#pragma once
#include <QString>

namespace tmk {

// Values before the edit (module state of the rules): the club abbreviation in upper case
// ("XXXX" for a new record), its federation number, the boat type in upper case ("xxxxxx" for a
// new record) and its yardstick.
extern QString AlterClub, AlteDSVNr, AlterBoot;
extern int AlterYst;

// Binds the events of Clubs, Boote and Stamm (once, when the data module is made).
void StammRegelnBinden();

} // namespace tmk
