// The filters of the regatta tables and the small routines that walk them: boats of a class,
// a range of entry numbers, the results of a race, the protocols of a class; the boat count per
// class and the crew table's emptiness.
#pragma once
#include "platform/db/Table.h"
#include "platform/db/TableWalk.h"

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
// Deletes all results of the boat with this key.
void SeglerErgebnisseLoeschen(const QString &ssnr);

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
