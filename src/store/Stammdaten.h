// The master-data files: sailor master file, club database and boat-type database.
#pragma once

namespace tmk {

void StaSchliessen();
void BoSchliessen();
void ClSchliessen();

} // namespace tmk
