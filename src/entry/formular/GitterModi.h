// The working modes of the sailors, master-file, club and boat-type grids (held in which tool
// button of the page is down) and the deletion of marked rows.
#pragma once

namespace tmk {

void SeglerSuchModus();
void SeglerEditModus();
void SeglerEinzelModus();
void SeglerMehrfachModus();
void SeglerMarkierteLoeschen();
void SeglerKlasseLoeschen();
void StammEditModus();
void StammMehrfachModus();
void StammMarkierteLoeschen();
void ClubEditModus();
// Edit mode for the club the rules have just refused as a duplicate: the record stays as typed
// (a refresh would post it again).
void ClubEditModusNachDoppel();
void ClubMehrfachModus();
void ClubsMarkierteLoeschen();
void BootEditModus();
void BootMehrfachModus();
void BooteMarkierteLoeschen();
// Selection changes of the master-data grids.
void StammAuswahlGeaendert();
void StaSeAuswahlGeaendert();
void ClubsAuswahlGeaendert();
void BooteAuswahlGeaendert();
// Sorts a grid by its hidden key column: ascending, or descending when it was ascending.
class DbGrid;
void NachSchluesselSortieren(DbGrid &grid, const char *schluesselSpalte);
// Connects the grids' handlers of these pages.
void GitterModiVerbinden();

} // namespace tmk
