// The filters of the regatta tables and the small routines that walk them: boats of a class,
// a range of entry numbers, the results of a race, the protocols of a class; the boat count per
// class and the crew table's emptiness.
#pragma once
#include "platform/db/Table.h"
#include "platform/db/TableWalk.h"

#include <bitset>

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
// When the boats are counted: the usual count runs only while data are unsaved (a saved regatta
// holds the counts it was saved with); a routine that moves boats into other classes without
// marking the regatta modified (a provisional group split and its end) counts in any case, and a
// saved regatta stays saved, since the counts follow from the split alone.
enum class Zaehlen { NurUngespeichert, AuchGespeichert };
// Recounts the boats of every class (Anz_Segler of Klassen and of the Klasse entries).
void KlassenSeglerZaehlen(Zaehlen wann = Zaehlen::NurUngespeichert);
// The same for the classes marked in nur (by number, 0 to 15) only: a routine that moves boats
// between some classes counts those, and the other classes' records stay as they are.
void KlassenSeglerZaehlen(const std::bitset<16> &nur, Zaehlen wann = Zaehlen::NurUngespeichert);
// True when no crew record holds anything besides its key (also when Crew is closed).
bool CrewLeer();
// Deletes all results of the boat with this key.
void SeglerErgebnisseLoeschen(const QString &ssnr);

// Restricts Ergeb (open) to the result rows of one boat for its lifetime, the key taken as a
// value without regard to case, whatever characters it holds; order, filter text, filter state
// and record filter come back afterwards.
class ErgebEinesBootes {
public:
    explicit ErgebEinesBootes(const QString &ssnr);
    ErgebEinesBootes(const ErgebEinesBootes &) = delete;
    ErgebEinesBootes &operator=(const ErgebEinesBootes &) = delete;

    // The rows of another boat.
    void Wechseln(const QString &ssnr);

private:
    Table &e_;
    TableWalk rund_;
};

// Lifts a detail table's link to its master (the crew table follows the current sailor) so a
// walk sees every record; sets the link again however the walk ends. The bound controls are held
// meanwhile: they show the record of the link set again, once, not every record on the way.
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
