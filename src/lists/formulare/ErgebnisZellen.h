// The texts of a boat's race cells and of the race-data rows, shared by the result lists.
#pragma once
#include "scoring/WertListe.h"

#include <QString>

#include <array>
#include <optional>

namespace tmk {

// Race points with one decimal: "(12,0)" for a discarded score, "7,0 " for a counted one, so that
// the digits of both stand in one right-aligned column.
QString PunkteZelle(float wfPkt);

// The race cell of the lists with points per race: the points for no code and for "RDG", "ZFP",
// "SCP", "DPI"; the code for "DNF" to "DGM" ("(DNF)" when discarded); empty for an unknown code.
QString RennZelle(const TWfErgebnis &e);

// The mark after the points: "w", "s", "d" for "RDG", "SCP", "DPI" with redress points or penalty
// places given, "z" for "ZFP"; empty otherwise.
QString MarkeZelle(const TWfErgebnis &e);

// The place cell of the lists with place and points: the code when there is one, else the
// computed place (empty when none).
QString PlatzZelle(const TWfErgebnis &e);

// A handicap boat's figure by the class's scoring method: "I" the time-on-time factor with four
// decimals, "G" the time-on-distance allowance with one, any other the yardstick number with,
// when corrections are on, a non-zero correction ("112+3", "112-4"). "0" prints as empty.
QString HandicapZelle(const TWertSatz &s, const QString &wertArt, bool ystKorr);

// A time of whole seconds as "h:mm:ss" (no leading zero of the hours); empty for 0 or less.
QString KurzZeitZelle(int sek);

// The values of one race's protocol for the race-data rows: date (day and month), start, first
// finisher, end, wind direction, wind force and course length in the options' units, average
// speed, current, points for DNF-type codes and for "DNA". None when the protocol view is closed
// or holds no record of the race.
enum TProtokollZeile { PzDatum, PzStart, PzZiel1, PzEnde, PzWindRichtung, PzWindStaerke, PzBahn, PzGeschw, PzStrom,
                       PzDnf, PzDna, PzAnzahl };
using TProtokollWerte = std::array<QString, PzAnzahl>;
std::optional<TProtokollWerte> ProtokollWerte(int klNr, int wf, int windEinheit, int bahnEinheit);

// The race-protocol key: class and race number with two digits each, then "G1".
QString ProtokollSchluessel(int klNr, int wf);

// One race's column of a race-data row: the value, blanks up to six characters, then the
// remaining blanks of the column's width (the whole width in blanks for no value).
QString ProtokollSpalte(const QString &wert, int breite);

} // namespace tmk
