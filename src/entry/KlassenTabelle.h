// The in-memory class table Klasse, its loader and the class checks of the classes and
// sailors pages.
#pragma once
#include <QString>

namespace tmk {

// Loads the class table from the classes file.
void KlassenLaden();
// The class number of a text: "1" to "9" or "10" to "15"; 0 for any other text.
int KlassenNummer(const QString &text);
// Checks EdKlNr for the Klassen record in edit or insert; verdict in KlNrOk.
void KlassenNrPruefen();
// Checks a class number typed for a sailor; verdict in KlNrOk, the number in PruefKlNr.
void KlasseVorhandenPruefen(const QString &text);
// True when the text names a defined class that is not a primary class.
bool SekKlassePruefen(const QString &text);
// Fills and shows the class pick list of the sailors page (its Tag tells the field).
void KlassenAuswahlZeigen();
// Connects the handlers of the classes page.
void KlassenSeiteVerbinden();

} // namespace tmk
