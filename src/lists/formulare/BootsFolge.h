// The order in which the lists from the entries walk the boats of the print view SegDr: by
// yacht name, by bow number, or by key, as the options ask.
#pragma once
#include <QString>

namespace tmk {

class Table;
struct TListenOptionen;

// The sort key of a bow number: one that begins with a digit right-aligned with blanks to 12
// characters, so that "3" comes before "12"; any other as it is (after the numbers).
QString BugNrListenSchluessel(const QString &bugNr);

// Puts SegDr, with the filter it has, into the order of the printed lists: with yacht names
// only (YachtName and YachtNameDr) in the German order of the yacht names (SegDrNachYachtName);
// else with bow numbers only (BugNr and BugNrDr) every boat the view shows gets the sort key of
// its bow number in Sort and the view is ordered by Sort; else by key. Then the view stands on
// its first record.
//
// Sort is written as an internal pass: whatever page is set up, the regatta's unsaved state stays
// as it is and result entry stages nothing from these posts.
void SegDrListenFolge(const TListenOptionen &o);

// The boats the view shows in the German order of their yacht names, as a reader looks them up
// ("Äolus" with the A, "alpha" before "Beta"; TextVor, as the club list sorts), boats of one name
// in key order: each boat's place in that order goes into Sort (an internal pass, as above) and
// the view is ordered by Sort. The index on the yacht name compares code units and would put
// "Äolus" after "Wind".
void SegDrNachYachtName(Table &seg);

} // namespace tmk
