// Copying sailors between the regatta (the view SeSta of the sailors file) and the sailor master
// file (Stamm), the two grids of the page "Stammdaten".
//
// The master file holds one record per helmsman, found by IndName (surname and first name, without
// leading blanks); the regatta one per boat, found by its key SSNr. A copy into the master file
// updates the helmsman's record or adds one; a copy into the regatta updates the boat of a
// helmsman already sailing (it gets a new key and loses its classes) or adds a boat with a new key.
//
// Invariants:
//  - A boat whose key changes keeps its results and its crew record: they move to the new key
//    with it, in one transaction with the boat, so the three never disagree.
//  - A record whose copy fails is reported with its number (757 to 759, 765 to 767) and left as
//    it was; the copies of the other marked rows go on.
#pragma once
#include <QString>

namespace tmk {

// The marked rows of the regatta's grid into the master file, and of the master file's grid
// into the regatta; the marks are cleared afterwards and the page's actions set again.
void MarkierteInStamm();
void MarkierteInSegler();
// The current record of SeSta into the master file; the current master record into the regatta.
void SeglerInStamm();
void StammInSegler();
// The first key of the form "00", sail number right-aligned in 10, nation filled with "#" to 3
// ("###" when empty), "&&&", "00", counter, that no boat of SeSta holds; after 99 the counter
// 100, which no key can hold (the post then fails as a duplicate).
QString StammSSNrBilden(const QString &snr, const QString &nat);

} // namespace tmk
