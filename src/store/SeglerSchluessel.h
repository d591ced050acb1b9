// The bookkeeping of the sailors table: the boat key SSNr and its uniqueness, carrying a changed
// key into the results and the crew table, the running numbers LNr, the two-digit birth year and
// the sort keys of the sailors grid.
//
// Invariants:
//  - The key of a boat changes only through SegelNrPruefen; every change reaches the results
//    and the crew record, or the whole edit of the sailor is cancelled.
//  - No two boats share a key (compared without regard to case). Boats without a primary class
//    that agree in sail number and nation are told apart by the two-digit counter; when 00 to 99
//    are taken, the boat is refused and nothing is written.
//  - The routines that rewrite fields of every sailor (running numbers, sort keys) do so under
//    SeglerNummerierung: the table's events then run no checks and mark nothing modified.
//
// No widget here: what the sailors page shows is handed in as plain values.
#pragma once
#include <QString>
#include <functional>

namespace tmk {

class Table;

// What the sailors page shows of the boat being posted: the texts of EdSNr and EdNat.
struct TSegelNrEingabe {
    QString SNr;
    QString Nat;
};

// The boat key: "00", the sail number right-aligned in 10, the nation filled up with "#" to 3,
// "&&&", the primary class in two digits ("00" without one) and the counter in two digits.
QString SSNrBilden(const QString &snr, const QString &nat, const QString &klasse, int zaehler);
// The two digits of a primary class field ("5" -> "05", empty or unreadable -> "00").
QString KlassenText(const QString &pkl);

// Checks the sail number of the Segler record being posted and gives it its key: true when the
// record may be posted. Refusals show their box; the answer No to a changed sail number cancels
// the whole edit.
bool SegelNrPruefen(const TSegelNrEingabe &eingabe);
// Moves the results of the boat from VorherSSNr to the new key: rows already under the new key
// are deleted first. The rows are picked by their key's value, whatever characters it holds.
void SegelNrInErgebnissen(const QString &neueSSNr);

// Renumbers LNr of the sailors in the order of Segler's current index. Modes 1, 3, 5, 6: from
// the first record; 2 and 4: from the record before the current one, with that record's number.
// The current record stays current.
void SeglerLNrNeu(int modus);

// True when the text is empty or holds digits only; else the box and false.
bool JahrgangPruefen(const QString &text);
// The birth-year sort key of one boat: with long dates "ddmmyy"-dates give "yyyymmdd", else the
// two-digit year gives "yyyy"; years up to 30 are of this century. "" without such a date.
QString JahrgangSortText(bool langesDatum, const QString &stmJGL, const QString &stmJG);
// Writes the sort key that schluessel gives each record of Segler (as the view shows them) to
// its field Sort; the current record stays current. fehlerNr reports an unexpected failure.
void SeglerSortSchreiben(int fehlerNr, const std::function<QString(Table &)> &schluessel);
// The birth-year keys of every boat (JahrgangSortieren without the grid): the form of the date
// comes from the header's JGLang.
void JahrgangSortSchreiben();

} // namespace tmk
