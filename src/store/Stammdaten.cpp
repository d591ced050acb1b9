#include "store/Stammdaten.h"

#include "store/DataMod.h"

namespace tmk {

void StaSchliessen()
{
    if (DataModule2)
        DataModule2->Stamm.Close();
}

void BoSchliessen()
{
    if (!DataModule2)
        return;
    DataModule2->Boote.Close();
    DataModule2->Bo.Close();
}

void ClSchliessen()
{
    if (!DataModule2)
        return;
    DataModule2->Clubs.Close();
    DataModule2->Cl.Close();
}

// The databases are reopened from the names the program ini keeps, with the master-data files.
void ClAutoOeffnen() {}
void BoAutoOeffnen() {}

// Entry points of the master-data files; their work comes with them.
void StaNeu() {}
void StaOeffnen() {}
void StaSpeichernUnter() {}
void StaDateiLoeschen() {}
void StaExport() {}
void ClNeu() {}
void ClOeffnen() {}
void ClSpeichernUnter() {}
void ClExport() {}
void BoNeu() {}
void BoOeffnen() {}
void BoSpeichernUnter() {}
void BoExport() {}

} // namespace tmk
