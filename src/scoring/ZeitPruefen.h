// Times of result entry: the elapsed time from a start and a stopped time, and what is wrong with
// a typed time; shared by scoring, result entry and the start-time dialog.
#pragma once
#include <QString>

namespace tmk {

// The stopped time less the start time as "hh:mm:ss"; empty when either text is empty. There is
// no wrap past midnight: a negative difference gives "00:00:00", and while NegZeitMelden is set
// an error box reports it (once: the flag is cleared).
QString GesegZeitBerechnen(const QString &startZeit, const QString &stopZeit);

// What is wrong with a typed time "hh:mm:ss".
enum class ZeitFehler {
    Keiner,
    Format,  // not two digits for each of hours, minutes and seconds
    Stunden, // a time of day (uhrzeit) past 23 hours
    MinSek,  // minutes or seconds past 59
};
ZeitFehler ZeitTextPruefen(const QString &zeit, bool uhrzeit);

} // namespace tmk
