// Result staging: the staged result of one boat and its way into the results table.
#pragma once
#include <QString>

namespace tmk {

class Table;
struct Record;

// Clears the change marks and the staged values but the start time, Z-flag count and group class.
void ErgebPufferLeeren();
// Writes the staged result of the boat `ssnr` in `wf` into Ergeb.
void UpdateErgeb(const QString &ssnr, int wf);
// The record of boat ssnr in race wf in the file of e (the boat compared without regard to
// case): the one with the key (boat, wf) when its race is wf, else the first by row id.
const Record *ErgebDatensatz(const Table &e, const QString &ssnr, int wf);

} // namespace tmk
