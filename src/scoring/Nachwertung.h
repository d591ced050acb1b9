// The re-scoring drivers: a class whose result depends on other classes has those scored first,
// each loaded with the race flags it needs, and is then loaded again itself. A secondary class of
// group scoring depends on its group classes, the overall class of a final series on the final
// and fleet classes; a class is scored for a result list by KlasseFuerListeWerten, which chooses
// the drivers it needs.
//
// While a driver runs, NachwertungAktiv is set (for its scope; a driver inside another leaves it
// as the outer one had it): the scoring run then neither marks the regatta as modified nor fills
// the result grid, and the tables' events leave the unsaved-data state alone.
#pragma once
#include <QString>

namespace tmk {

// Secondary class k of group scoring, its scoring list loaded: scores every group (primary)
// class of its boats in number order with that class's stored flags, then makes k current again
// with its flags and loads it.
void SekKlassenWerten(int k);

// The overall class k of a final series: scores the final class, then the fleet classes 1 to
// FlottGrup; for the single-race list (Listenart 131) each only in the list's race and without
// discards. Then makes k current again with its flags and loads it.
void MOFinaleWerten(int k);

// Scores class k for a result list (Listenart): loads it with its stored flags (for the
// single-race list only the print page's race, without discards), runs the drivers a secondary
// class needs and the scoring run. Nothing is marked as modified; the single-race list writes
// nothing and leaves the class's discards and flags as they were.
void KlasseFuerListeWerten(int k);

// Secondary class sek, whose boats all share the primary class SekPrimKlNr, is to be scored
// through that class: SekAusPrimWertung set, the primary class current and loaded, its Klasse
// entry carrying sek's discards, ranking-list flag and factor (its own kept for the run to give
// back).
void SekUeberPrimaerLaden(int sek);

// Ends a provisional group split of result entry (callers test GrupNachwertungFaellig): the race
// of result entry's race edit is scored again, alone and without discards or ranking-list points,
// in every class chosen for result entry, in the split it was sailed in; then every boat gets its
// own group class back (SavePKl), result entry loses its class and race, and a box says so.
void GruppenWfNachwerten();

// SavePKl of a boat that result entry put into the group it sailed an earlier race in while it
// had no class of its own (the groups were reset since): the split's end leaves it without one.
inline const QString OhneEigeneKlasse = QStringLiteral("0");
// Whether a boat's SavePKl holds the class result entry put aside for the split's end to give
// back: a class with group scoring, or none (OhneEigeneKlasse).
bool KlasseBeiseite(const QString &savePkl);

} // namespace tmk
