// The program's clock: the time that date stamps on lists and the creation date of PDF files
// show. It runs with the system clock unless it is set to a fixed moment (tests, and anything
// that must give the same bytes twice).
#pragma once
#include <QDateTime>

namespace tmk {

// The current moment: the fixed one when set, else the system's local time.
QDateTime ProgramNow();
// Fixes the clock at this moment; an invalid QDateTime lets it run with the system clock again.
void SetProgramNow(const QDateTime &fixed);

} // namespace tmk
