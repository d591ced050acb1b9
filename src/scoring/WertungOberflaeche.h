// What the scoring hands over to the program above it: the values a run reads from the work
// form's pages and the options dialog, and what the scoring page, the final-series page and the
// race-protocol list show of a run. The scoring shows and hides nothing itself; it calls through
// this interface, which the work form implements (entry/wertung/WertSeite.cpp) and installs for as long
// as it exists.
// Without one (the scoring alone, its tests) the pages' values keep the defaults of
// TWertungEingaben, the options are read from the header record, and nothing is shown.
//
// The convention for new code: what a run needs from a page is read by the page into a plain
// struct (TWertungEingaben, TMOFParameter) through a method declared here; what a run makes
// visible is one method here with a do-nothing default, implemented in entry/wertung/WertSeite.cpp.
#pragma once
#include "scoring/Wertung.h"
#include "store/Globals.h"

#include <QString>
#include <optional>

namespace tmk {

class TWertungOberflaeche {
public:
    virtual ~TWertungOberflaeche() = default;

    // ---- Values of the pages and the options dialog.
    // The current factor of the race-protocol page, the race of the single-race list on the print
    // page and the final-series page's "fleet final not sailed" box, into the run's inputs.
    virtual void SeitenWerteLesen(TWertungEingaben &) const {}
    // The final-series page's inputs (the fields of TMOFParameter the page has); false without
    // the page.
    virtual bool FinalSeiteLesen(TMOFParameter &) const { return false; }
    // The options dialog's "Individuelle Yardstick-Korrektur ?" and list language (1 German,
    // 2 English), which are the program's working copy of the options; nothing without the dialog.
    virtual std::optional<bool> OptIndYstK() const { return std::nullopt; }
    virtual std::optional<int> ListenSprache() const { return std::nullopt; }
    // The scoring page "Wertung" is the work form's active page.
    virtual bool WertungSeiteAktiv() const { return false; }
    // The scoring page's choice "Wertung von Primärklasse übernehmen" (RBtnWe2) is checked.
    virtual bool SekVonPrimaerGewaehlt() const { return true; }
    // The race number typed in the print page's race edit (EdDrWfNr); -1 when none.
    virtual int DruckWfNr() const { return -1; }

    // ---- The scoring page and the print page.
    // Empties every cell of the result grid and sets it to 4 columns and 3 rows.
    virtual void ErgGridLeeren() {}
    // Fills the result grid from the scoring list.
    virtual void ErgGridFuellen() {}
    // The page part of WertAnzeigeZuruecksetzen: grid and both class edits emptied, area 12
    // locked, area 13 unlocked, the focus in the class edit.
    virtual void WertSeiteZuruecksetzen() {}
    // Gives the print page's class edit the focus.
    virtual void DruckKlasseFokussieren() {}
    // The length of the longest sail number loaded so far (the result grid keeps it).
    virtual void LaengsteSegelNr(int) {}
    // Whether a secondary class can be scored through its primary class, and which way it last was.
    virtual void SekAusPrimAnzeigen(bool, bool) {}
    // The run is over: its cancel button goes off.
    virtual void WertungBeendet() {}

    // ---- The final series and the race-protocol keys the work form keeps.
    // The final race of the final class was scored.
    virtual void FinalWfGewertetZeigen() {}
    // A key of the class's races changed into its scored form, or a key was added.
    virtual void KlWfSchluesselErsetzen(const QString &, const QString &) {}
    virtual void KlWfSchluesselDazu(const QString &) {}
};

// The installed implementation, else the one that does nothing.
TWertungOberflaeche &WertungOberflaeche();
// Installed by start-up; nullptr goes back to the one that does nothing.
void WertungOberflaecheSetzen(TWertungOberflaeche *oberflaeche);

} // namespace tmk
