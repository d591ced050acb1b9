// The master-data files: sailor master file, club database and boat-type database.
#pragma once

namespace tmk {

void StaSchliessen();
void BoSchliessen();
void ClSchliessen();

// Open the club and boat-type databases last used, when none is open.
void ClAutoOeffnen();
void BoAutoOeffnen();

// The commands on the master-data files.
void StaNeu();
void StaOeffnen();
void StaSpeichernUnter();
void StaDateiLoeschen();
void StaExport();
void ClNeu();
void ClOeffnen();
void ClSpeichernUnter();
void ClExport();
void BoNeu();
void BoOeffnen();
void BoSpeichernUnter();
void BoExport();

} // namespace tmk
