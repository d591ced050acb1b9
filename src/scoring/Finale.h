// The championship final series: its parameters, the roles of its classes, the assignment of
// the boats to the final and the fleet groups, and the race flags of the final classes (the
// page is entry/finale/FinalSeite.h).
#pragma once
#include "platform/db/Table.h"
#include "store/Globals.h"

#include <QString>

#include <functional>
#include <vector>

namespace tmk {

// Reads the final-series inputs of the work form into MOFParameter (through WertungOberflaeche).
void FinalParameterLesen();
// Takes the final-series page's inputs into MOFParameter and the roles of the classes, and
// stores the record in the header table.
void MOFParameterUebernehmen();
// The 20-character stored form of the parameters (field MOF_Parameter).
QString MOFParameterText(const TMOFParameter &m);

// The race flags that the classes of roles 3 to 5 receive when the boats are assigned; kept
// for the program run.
extern QString FinalWfVorgabe;
// FinalWfVorgabe from the qualification class's flags (empty: no such record) and the final
// race: every "1" becomes "2" (the qualification races keep their stored points); without 15
// flags, "2" for each race before the final race and "0" from it on.
QString FinalWfVorgabeBilden(const QString &qualiWf, int finalWf);

// The class-number fields of the final-series page and the role a class gets from each.
enum class FinalFeld { Finale = 3, Flotte = 4, Sekundaer = 5 };
// The first refusal of class number n for the field, as its error box says it; empty when the
// class may take the field's role (n of 0 or less is never refused).
QString FinalKlasseFehler(FinalFeld feld, int n);
// The class gets the role (classes 1 to 15 only).
void FinalRolleSetzen(int kl, int rolle);
// Roles 3, 4 and 5 become 0.
void FinalRollenLoeschen();

// Whether class n can be the qualification class of a final series: a class in use, primary,
// with the final-series flag, and neither the final class nor a fleet class (roles 3 and 4).
bool QualiKlasseMoeglich(int n);
// The boats of the final-series view SeMei whose primary class passes the test, as the
// assignment takes them: ranked boats by their overall rank, then the boats without a rank (0
// or empty); equal ranks and the unranked boats in the view's own order.
std::vector<Bookmark> FinalReihenfolge(const std::function<bool(int pkl)> &klasse);
// The qualification class a planning starts from: the class of the best-ranked boat of the
// classes that can be one; 0 when no such class holds a boat. The other classes of the regatta
// do not count, however their boats are ranked.
int QualiKlasseErmitteln();
// Assigns the boats of the qualification class QualiPKl to the final class or a fleet group
// (PKl, SK1, SK2) by that order, then FinalWfSetzen; no other boat is touched (none at all when
// QualiPKl cannot be a qualification class). The final takes at most FinalBoote ranked boats;
// the others go to the fleet groups by the meander rule.
void FinalPlaetzeUebernehmen();
// Gives the classes of roles 3 to 5 the flags FinalWfVorgabe and the qualification class's
// discard count, in the classes file and in their Klasse entries.
void FinalWfSetzen();
// The table part of undoing the assignment of the plan given (the parameters as they were
// before the page was reset): the boats of its final and fleet classes go back to the
// qualification class (PKl; empty when there is none) with SK1 (and SK2 after several fleet
// groups) emptied; no other boat is touched. FlottMehrere, FinalParam and FinalWfGewertet
// cleared.
void FinalZuordnungLoeschen(const TMOFParameter &plan);

} // namespace tmk
