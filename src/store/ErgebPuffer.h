// Result staging: the staged result of one boat and its way into the results table.
#pragma once
#include <QString>

namespace tmk {

// Clears the change marks and the staged values but the start time, Z-flag count and group class.
void ErgebPufferLeeren();
// Writes the staged result of the boat `ssnr` in `wf` into Ergeb.
void UpdateErgeb(const QString &ssnr, int wf);

} // namespace tmk
