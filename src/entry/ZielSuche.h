// The finish search of the results page: finding boats by sail or bow number.
#pragma once
#include <QString>

namespace tmk {

// Sets the captions of the finish search for sail or bow numbers.
void SuchBeschriftungSetzen();
// Deletes the last result entered in finishing order.
void ErgZeileLoeschen();
// Deletes every result of the race.
void WfErgebnisseLoeschen();

} // namespace tmk
