// Group (fleet) scoring: the group classes, the assignment of the boats to them (the meander
// system, the colour groups B, G, R, Y paired for each race, the gold and silver finals), fixing
// the races sailed in a split, re-scoring the overall class and storing GrupParameter. The wizard
// that drives them is entry/gruppen/GruppenAssistent.h, the page "Gruppen" entry/gruppen/GruppenSeite.h.
//
// A boat's group for the next race is its primary class (PKl), its overall class the first
// further class (SK1), which is group-class slot 5. The assignments walk the boats of SeGr in
// the order the groups page's grid lists them (the page hands it down as bookmarks of SeGr;
// empty: the view's own order) and post each changed record.
#pragma once
#include "platform/db/Table.h"

#include <QString>

#include <array>
#include <vector>

namespace tmk {

// The results of the checks; the wizard turns each into its message.
enum TGrupFehler : int {
    GrupOhneFehler = 0,
    GrupKeineSekundaerklasse = 1,
    GrupZuWenigGruppenklassen = 2,
    GrupZuWenigFarbklassen = 3,
    GrupQualiLueckenhaft = 4,
    GrupFinalKlasseFehlt = 5,
    GrupFinalKlasseFalsch = 6,
    GrupSK1Lueckenhaft = 7,
    // The overall class's scoring was cancelled; its checks have said why.
    GrupGesamtwertungAbgebrochen = 8,
};

// The class of each colour B, G, R, Y (in the order of GrupFarben); 0 none.
extern std::array<int, 4> GrupPaarKlassen;
// The group classes in use as the meander information names them: "1, 2 und 3".
extern QString GrupKlassenAnzeige;

// SeGr, the table of the groups page, while it is open; else nullptr.
Table *GrupTabelle();

// Fills the group-class slots of GrupParameter (slots 1 to 4: the first four primary classes
// with group scoring, 5 and 6: the first two such secondary classes) and sets GrupWfn when a
// race of a primary group class was scored.
void GrupKlassenErmitteln();

struct TGrupKlassenPruefung {
    int Ergebnis = GrupOhneFehler; // 0 to 3
    int Primaerklassen = 0;        // primary group classes found (for the message of 2)
    int InfoArt = 0;               // the information the wizard shows: 1 colours, 2 meander
};
// Checks the group classes for the kind chosen (meander with geplant groups, else colours).
// For the meander the slots beyond geplant are cleared and GrupKlassenAnzeige is built.
TGrupKlassenPruefung GrupKlassenText(bool meander, int geplant);

// Fills GrupPaarKlassen from the pairing 1 to 3 chosen in the wizard: paareAuto for GrupArt 2,
// paareManuell for GrupArt 5; other kinds leave it alone. The two colours of a pair share a class.
void GrupPaareSetzen(int paareAuto, int paareManuell);

// Empties Gruppe, PKl and SK1 of every boat while no group race is scored.
void GrupZuordnungLeeren();
// GrupQualiLueckenhaft when a boat has no qualification rank, else 0.
int GrupQualRgPruefen();

// PKl by the meander over slots 1 to GrupZahl, SK1 := slot 5; the boats by GesamtRg once races
// were scored (GrupWfn), else by QualRg.
void GrupMeanderZuordnen(const std::vector<Bookmark> &gitterFolge);
// With farbenNeu the colours are split anew by the meander over B, G, R, Y (order as above),
// else the boats keep theirs; then PKl from the colour's pair class, SK1 := slot 5.
void GrupFarbenZuordnen(const std::vector<Bookmark> &gitterFolge, bool farbenNeu, int paareAuto,
                        int paareManuell);
// The first GrupGoldZahl boats (by GesamtRg once races were scored) get the gold class (slot 1),
// all others the silver class (slot 2); SK1 stays.
void GrupFinaleZuordnen(const std::vector<Bookmark> &gitterFolge);

// Every race flagged "1" of the primary group classes (slots 1 to 4) becomes "2".
void GrupWfFixieren();
// Scores the overall class (slot 5) with its group classes on the current split, which brings
// the boats' GesamtRg up to date; only once races were scored. GrupSK1Lueckenhaft, scoring
// nothing, when a boat's SK1 is not slot 5; GrupGesamtwertungAbgebrochen when the overall
// class's run was cancelled (its ranks are not those of the races sailed).
int GrupNeuWerten();

// Stores GrupParameter into Regatta (the gold and silver classes only with GrupArt 3).
void GrupParameterSpeichern();
// Stores GrupArt alone (the confirmation of a manual assignment).
void GrupArtSpeichern();

} // namespace tmk
