// The interactive part of the results page: the finish search (a sail or bow number typed, the
// boat found and, in finishing order, taken as the next finisher), its search list, the code pick
// list, sorting by a column head, "DNC"/"DNA" for every boat without a result, and the deletion
// of the last finisher or of all results of the race. Every row changed is posted, which runs the
// entry checks and writes the result into Ergeb.
#pragma once
#include <QString>
#include <QStringList>

namespace tmk {

class DbGrid;
class Table;

// Sets the search to sail or bow numbers by the option "Bugnummern".
void SuchBeschriftungSetzen();

// Takes the current row of the pick list SegZE as the next finisher: in a rank class the next
// rank (HoechsterRang + 1), and the next row number of the entry list; the row is written into
// Ergeb. False when no number is left (a box said so): nothing changed.
bool ZielUebernehmen();

// The sort key of a bow number: one of 1 to 6 characters that begins with a digit right-aligned
// in six ("7" is "     7"), any other unchanged, so that 7 sorts before 12.
QString BugNrSortText(const QString &bugNr);
// Gives every row of a chosen class of the view that bow-number sort key.
void BugNrSortieren(Table &t);

// The finish search of the text in EdESNr (when it was changed).
void ZielEinlaufSuchen();
// A line of the search list taken (Enter or a left click).
void SuchListeWahl(int zeile);
// Shows the code pick list beside the code edit.
void KennungenZeigen();
// A line of the code pick list taken: its code into the row, which is posted.
void KennungWahl(const QString &zeile);
// The lines of the code pick list: code, tab, meaning.
const QStringList &KennungsZeilen();

// Re-sorts the results by a column head: 2 sail number, 5 rank, 6 stopped time, 7 elapsed time,
// 8 code, 9 points.
void ErgEingabeSpalteSortieren(int spalte);
// A click on the yacht-name or bow-number head of a grid on the view t: with yacht names the
// column sorts itself; with bow numbers the rows get the bow-number sort key (error number
// fehlerNr meanwhile) and the grid sorts by its hidden sort column, the other way at each click.
void YachtKopfKlick(DbGrid *g, const char *yachtSpalte, const char *sortSpalte, Table &t, int fehlerNr);
// The bow-number column's head of the results grid.
void tvGridEYachtNameHeaderClick();

// Gives "DNC" (nr 231) or "DNA" (nr 230) to every boat of the entry list without rank, stopped
// time and code (list order only).
void DNCDNASetzen(int nr);
// Deletes the last result entered in finishing order.
void ErgZeileLoeschen();
// Deletes every result of the race for the classes shown (after asking).
void WfErgebnisseLoeschen();

// Connects the handlers of the entry edits, the search field, the pick lists, the column heads
// and the buttons (once, at start-up).
void ZielSucheVerbinden();

} // namespace tmk
