// What the scoring needs of the work form's pages, and the routines of the scoring page that
// the scoring run and the drivers call: the result grid, the reset of the page.
//
// The scoring shows nothing itself. The work form implements WertungOberflaeche and installs it
// at start-up; without it (a program part tested alone) the grid and page routines do nothing
// and the questions get the answers of a work form that was never touched.
#pragma once
#include <QString>

#include <array>

namespace tmk {

struct TKlassenDaten;

class WertungOberflaeche {
public:
    virtual ~WertungOberflaeche() = default;

    // The scoring page "Wertung" is the work form's active page.
    virtual bool WertungSeiteAktiv() const { return false; }
    // The scoring page's choice "Wertung von Primärklasse übernehmen" (RBtnWe2) is checked.
    virtual bool SekVonPrimaerGewaehlt() const { return true; }
    // The race number typed in the print page's race edit (EdDrWfNr); -1 when none.
    virtual int DruckWfNr() const { return -1; }
    // Gives the print page's class edit the focus.
    virtual void DruckKlasseFokussieren() {}

    // Fills the result grid from the scoring list.
    virtual void ErgGridFuellen() {}
    // Empties every cell of the result grid and sets it to 4 columns and 3 rows.
    virtual void ErgGridLeeren() {}
    // The page part of the reset: grid and both class edits emptied, area 12 locked, area 13
    // unlocked, the focus in the class edit.
    virtual void WertSeiteZuruecksetzen() {}
};

// Installs the work form's implementation (nullptr: none).
void SetWertungOberflaeche(WertungOberflaeche *o);
WertungOberflaeche &WertOberflaeche();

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
