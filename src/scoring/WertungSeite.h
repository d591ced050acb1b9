// The routines of the scoring page that the scoring run and the drivers call: the result grid,
// the reset of the page, the race flags its boxes stand for.
//
// The scoring shows nothing itself: the grid and the page are reached through the scoring's
// interface to the work form (scoring/WertungOberflaeche.h).
#pragma once
#include <QString>

#include <array>

namespace tmk {

struct TKlassenDaten;

// The result grid, through the work form.
void ErgGridLeeren();
void ErgGridFuellen();
// Resets the scoring page (also when the checks of a run cancel it): WertungAbgebrochen set,
// the scoring list freed, then the page's own part.
void WertAnzeigeZuruecksetzen();

// The race flags that the scoring page's boxes stand for at a start (index w = race w): "1"
// scored, "0" not; in a group or final-series class "2" where the fixing box is checked; the
// final race finalWf of a final, fleet or secondary class of the final series "3", "4" or "5".
QString WertFlagsBilden(const std::array<bool, 16> &wertung, const std::array<bool, 16> &fixiert,
                        const TKlassenDaten &k, int finalWf);
// The highest race flagged "1" to "5" (0: none).
int LetzteGewerteteWf(const QString &flags);

} // namespace tmk
