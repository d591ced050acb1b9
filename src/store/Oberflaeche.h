// What the data layer hands over to the program above it. The dataset rules read what the user
// typed on the work form and hand over to the pages' checks; the file group sets up the work
// form, the options and the main window's actions after new, open and close, and drops the
// scoring state of the regatta it closes. This layer knows no widget: it names controls by their
// names and asks through this interface, which the work form implements (entry/formular/FormAOberflaeche)
// and start-up installs. Without one (the data layer alone, its tests) every call does nothing:
// no edit exists (a data-bound one stands for the field it shows), nothing was typed, no button
// is down, no check of a page refuses.
//
// The convention for new code: a routine of store that needs a form calls Oberflaeche().X(); X is
// declared here with a do-nothing default, named after the routine or control of the work form it
// stands for, and implemented in entry/formular/FormAOberflaeche.cpp. Values are handed down as plain
// types, never as widgets.
#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace tmk {

struct TOptionsKnoepfe;

// The three master-data files and their pages ("Stammdaten", "Clubs", "Boote").
enum class StammArt { Segler, Clubs, Boote };
enum class ExportFormat { Text, Excel, Html };

// The work form's class and race choices that a save notes and gives back as typed input: the
// sailors page's class, result entry's class and race, the scoring page's and the race-protocol
// page's class (empty: nothing to give back).
struct TSeitenAuswahl {
    QString SegKlNr, SegKlName, ErgKlNr, ErgWfNr, WeKlNr, WfKlNr;
};

class TOberflaeche {
public:
    virtual ~TOberflaeche() = default;

    // ---- The work form's areas (codes 1 to 34) and the main window's actions.
    virtual void BereichSperren(int) {}
    virtual void BereichFreigeben(int) {}
    virtual void BearbeitenMenueFiltern(int) {}
    virtual void SeglerAktionenSetzen() {}
    virtual void StammAktionenSetzen() {}
    virtual void ClubsAktionenSetzen() {}
    virtual void BooteAktionenSetzen() {}
    // The unsaved-data state as the save action shows it (enabled while data are unsaved).
    virtual void SpeichernStatusZeigen(bool) {}

    // ---- The work form's controls by their names ("EdKlNr", "TBtnSeEdit", "cxGridSe").
    // The text of an edit; nothing without the form (a rule then takes the field the edit shows).
    virtual std::optional<QString> Text(const QString &) const { return std::nullopt; }
    // The mark "changed by the user" of a data-bound control, and clearing it.
    virtual bool Geaendert(const QString &) const { return false; }
    virtual void Unveraendert(const QString &) {}
    virtual void Leeren(const QString &) {}
    // Gives the control the focus when it can take it, selecting an edit's text when asked;
    // true when it took the focus.
    virtual bool Fokussieren(const QString &, bool markieren = false)
    {
        (void)markieren;
        return false;
    }
    virtual bool Gedrueckt(const QString &) const { return false; }
    // The grid's column of this field becomes the focused one, and the grid takes the focus.
    virtual void GitterSpalteFokussieren(const QString &, const QString &) {}

    // ---- Checks and handlers of the sailors and scoring pages the dataset rules hand over to.
    // The exit handler of a sailors page's edit; false when it refused the value (the post stops).
    virtual bool SeglerFeldPruefen(const QString &) { return true; }
    // An exit refused a value when the focus left its edit for the control that now posts, within
    // the same click (the grid, the navigator): that post must not store the emptied value.
    virtual bool SeglerAbweisungHaelt() { return false; }
    virtual void ErgGridLeeren() {}
    // The pages "Gruppen" and "Finale" after the class table was loaded.
    virtual void GruppenUndFinaleZeigen(bool, bool) {}

    // ---- The master-data pages ("Stammdaten", "Clubs", "Boote").
    // The caption of the panel above the page's grid (PaSta4, PaCl1, PaBo1).
    virtual void KopfSetzen(StammArt, const QString &) {}
    // Whether the page is the work form's active page.
    virtual bool SeiteAktiv(StammArt) const { return false; }
    // Writes the page's grid to a file, all rows or only the marked ones; false without the grid.
    virtual bool GitterExportieren(StammArt, ExportFormat, const QString &, bool) { return false; }
    // A new record of the clubs or boat-type grid: the grid takes the focus on its second column.
    virtual void NeueZeileFokussieren(StammArt) {}
    // A club refused as a duplicate while the clubs grid is in multi-selection: back to edit mode.
    virtual void ClubsEditModusNachDoppel() {}
    // The marked rows of a grid of the page "Stammdaten" ("cxGridStaSe", the regatta's sailors;
    // "cxGridStamm", the master file) in the order they were marked, as bookmarks of its table;
    // and clearing the marks.
    virtual std::vector<qint64> MarkierteZeilen(const QString &) const { return {}; }
    virtual void MarkierungAufheben(const QString &) {}

    // ---- The race-protocol page ("Wf-Protokoll") for the rules of Wf.
    // A post was refused with a box: the race number takes the focus.
    virtual void WfNrFokussieren() {}
    // A post goes on: what the unit edits still hold unconverted is converted now.
    virtual void WfVorDemBuchen() {}
    // Another record is about to become current.
    virtual void WfVorDemBlaettern() {}
    // Another record became current (also after Insert, Delete, a filter change).
    virtual void WfNachDemBlaettern() {}
    // Wf was closed: the page's areas are locked.
    virtual void WfNachDemSchliessen() {}

    // ---- The results page for the rules of the entry views (store/ErgRegeln).
    // A post of Seg that no routine makes: the page's checks of the entry edits the user changed,
    // in their fixed order; a refusal shows its box, repairs the row and raises the silent abort.
    virtual void ErgEintragPruefen() {}
    // Seg became current on another boat while entry is set up and its controls follow it: the
    // entry edits are set up for that boat's code and class.
    virtual void ErgZeileEinrichten() {}
    // Seg (ergeb false) or Ergeb (ergeb true) was closed: the page's class and race are emptied
    // and its areas locked.
    virtual void ErgSeiteGeschlossen(bool) {}

    // ---- The file group's moments.
    virtual void Titel(const QString &) {}
    virtual void SeitenAuswahlZurueck(const TSeitenAuswahl &) {}
    // The options dialog (the program's working copy of the options) and what follows it: the
    // defaults just read into the header record; an opened regatta's options (OptionenLesen,
    // RegattaOptionenLaden).
    virtual void OptionenZeigen(const TOptionsKnoepfe &) {}
    virtual void RegattaOptionenZeigen() {}
    // The work form after new or open, and once no group is open any more.
    virtual void NachOeffnen() {}
    virtual void OhneGruppe() {}
    virtual void ZieleinlaufVerbergen() {}
    // The scoring list is freed and its blank templates are cleared: they belong to the regatta.
    virtual void WertListeFreigeben() {}
};

// The installed implementation, else the one that does nothing.
TOberflaeche &Oberflaeche();
// Installed by start-up; nullptr goes back to the one that does nothing.
void OberflaecheSetzen(TOberflaeche *oberflaeche);

} // namespace tmk
