// The look-ups of the sailors page that show the club and boat-type search lists, the look-up
// that finishes a changed cell of the sailors grid, and the sort by birth year.
#pragma once

namespace tmk {

// Fills the club search list from the club database (from the entry nearest to the searched
// abbreviation on; a filter left by ClubDSVNrSuchen limits it to the matching clubs), switches
// the filter off and shows the list modally. The who-code in the Tag of ListBoxClub names the
// search text: the club edit of the person (101 to 106) or the changed grid cell (201).
void ClubListeFuellen();
// The same for boat types (107 the boat-type edit, 202 the grid cell): the active types only,
// unless all are asked for (BooteAlleZeigen or "Nur aktivierte (x) Boote zeigen?" cleared).
void BooteListeFuellen();
// Finishes the look-up of the grid cell changed in column `spalte` (SeGridSpalte): a boat type
// brings its yardstick, a club its federation number, a class or yardstick correction only
// posts the boat.
void SeglerZelleVerlassen(int spalte);
// Whether a boat type of a boat in class p (0: none) needs its yardstick: "Yardstick immer
// einsteuern ?" ticked, or a class with times (not ORC) or a kangaroo start.
bool YardstickNoetig(int p);
// Sorts the sailors grid by the helmsmen's birth years: youngest first, then oldest first.
void JahrgangSortieren();

} // namespace tmk
