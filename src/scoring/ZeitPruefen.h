// Times of result entry: the elapsed time from a start and a stopped time.
#pragma once
#include <QString>

namespace tmk {

// The stopped time less the start time as "hh:mm:ss"; empty when either text is empty. There is
// no wrap past midnight: a negative difference gives "00:00:00", and while NegZeitMelden is set
// an error box reports it (once: the flag is cleared).
QString GesegZeitBerechnen(const QString &startZeit, const QString &stopZeit);

} // namespace tmk
