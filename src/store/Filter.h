// The filters of the regatta tables and the small routines that walk them: boats of a class,
// a range of entry numbers, the results of a race, the protocols of a class; the boat count per
// class and the crew table's emptiness.
#pragma once
#include "platform/db/Table.h"

namespace tmk {

void FilterSegKlasse(int n);
void FilterSeglerKlasse(int n);
void FilterSegDrKlasse(int n);
void FilterSegKlBereich(int a, int b);
void FilterSegCount(int a, int b);
void FilterSegZECount(int a, int b);
void FilterErgebWf(int n);
void FilterWfKlasse(int n);

// True when some boat has class n as primary or further class (false while Seg is closed).
bool KlasseHatSegler(int n);
// Posts a pending edit of Seg so that its result is written.
void SegPosten();
// Recounts the boats of every class while data are unsaved.
void KlassenSeglerZaehlen();
// True when no crew record holds anything besides its key (also when Crew is closed).
bool CrewLeer();

// Holds a table still for a walk of its own: freezes its bound controls, notes index, filter
// text and filter state, and gives all of them back, however the walk ends. Only what the walk
// changed is set back (each change re-sorts the view), and the controls are released once, so
// that a walk inside another leaves them frozen for the outer one.
class TabellenRundgang {
public:
    explicit TabellenRundgang(Table &t);
    ~TabellenRundgang();
    TabellenRundgang(const TabellenRundgang &) = delete;
    TabellenRundgang &operator=(const TabellenRundgang &) = delete;

    // The primary order and no filter, each set only when the view has another.
    void PrimaerUngefiltert();

private:
    Table &t_;
    QString index_;
    QString indexFelder_;
    QString filter_;
    bool filtered_;
};

// Freezes a table's bound controls for its lifetime and releases them once.
class Angehalten {
public:
    explicit Angehalten(Table &t) : t_(t) { t_.DisableControls(); }
    ~Angehalten() { t_.EnableControls(); }
    Angehalten(const Angehalten &) = delete;
    Angehalten &operator=(const Angehalten &) = delete;

private:
    Table &t_;
};

// Freezes a table's bound controls for its lifetime and at its end releases them until none is
// left frozen, those of an outer freeze too: the controls show the table again in any case.
class AngehaltenBisFrei {
public:
    explicit AngehaltenBisFrei(Table &t) : t_(t) { t_.DisableControls(); }
    ~AngehaltenBisFrei()
    {
        while (t_.ControlsDisabled())
            t_.EnableControls();
    }
    AngehaltenBisFrei(const AngehaltenBisFrei &) = delete;
    AngehaltenBisFrei &operator=(const AngehaltenBisFrei &) = delete;

private:
    Table &t_;
};

// Restricts Ergeb (open) to the result rows of one boat for its lifetime, the key taken as a
// value without regard to case, whatever characters it holds; order, filter text, filter state
// and record filter come back afterwards.
class ErgebEinesBootes {
public:
    explicit ErgebEinesBootes(const QString &ssnr);
    ~ErgebEinesBootes();
    ErgebEinesBootes(const ErgebEinesBootes &) = delete;
    ErgebEinesBootes &operator=(const ErgebEinesBootes &) = delete;

    // The rows of another boat.
    void Wechseln(const QString &ssnr);

private:
    Table &e_;
    TabellenRundgang rund_;
    std::function<bool(Table &)> alterFilter_;
};

// Lifts a detail table's link to its master (the crew table follows the current sailor) so a
// walk sees every record; sets the link again however the walk ends.
class OhneMasterLink {
public:
    explicit OhneMasterLink(Table &t);
    ~OhneMasterLink();
    OhneMasterLink(const OhneMasterLink &) = delete;
    OhneMasterLink &operator=(const OhneMasterLink &) = delete;

private:
    Table &t_;
    QString link_;
};

} // namespace tmk
