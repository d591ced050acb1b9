// Loading one class from the regatta tables into the scoring list.
#pragma once
#include <QString>

namespace tmk {

// The loaded class is a secondary class whose boats all share the primary class SekPrimKlNr.
extern bool SekAusPrimMoeglich;
extern int SekPrimKlNr;

// Frees the scoring list and builds it anew for the class AktKlNr from Seg, Ergeb, Klassen and
// Wf; sets AnzWertSaetze, AnzErgWf, MaxErgWfx, BahnLaengen, WfStrom and the two marks above.
// A table failure is reported with its number (260 to 263) and passed on.
void WertKlasseLaden();

// Elapsed seconds of a stopped time less a start time; a negative difference counts 0 and is
// reported while NegZeitMelden is set (which it then clears). Either text empty: 0.
int GesegZeitSekunden(const QString &startZeit, const QString &stopZeit);

} // namespace tmk
