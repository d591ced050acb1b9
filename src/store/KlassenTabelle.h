// The in-memory class table Klasse, its loader and the class checks of the classes and
// sailors pages. The classes page's number is the work form's edit EdKlNr, read through
// Oberflaeche(); the page's own handlers are in entry/klassen/KlassenSeite.h.
#pragma once
#include "store/Globals.h" // KlassenNummer

#include <QString>

namespace tmk {

// Loads the class table from the classes file; the pages "Gruppen" and "Finale" follow it.
void KlassenLaden();
// Checks EdKlNr for the Klassen record in edit or insert; verdict in KlNrOk.
void KlassenNrPruefen();
// Checks a class number typed for a sailor; verdict in KlNrOk, the number in PruefKlNr.
void KlasseVorhandenPruefen(const QString &text);
// True when the text names a defined class that is not a primary class.
bool SekKlassePruefen(const QString &text);

} // namespace tmk
