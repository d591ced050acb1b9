// The groups page "Gruppen" of the work form: its grid over SeGr (one row per boat with the data
// that decide its group) and its six buttons: the wizard's three entry points (before the first
// start, after scored races, for the final races), the end of a manual assignment, the random
// qualification ranks and the reset.
#pragma once
#include "platform/ui/DbGrid.h"

#include <QRandomGenerator>

#include <optional>
#include <vector>

namespace tmk {

// Sets the page up from GrupParameter when it is entered: the wizard's kind, pairing and count,
// the buttons, which grid columns show and which take typing.
void GruppenSeiteEinrichten();
// Connects the page's buttons and its grid's handlers.
void GruppenSeiteVerbinden();

// The grid's rows as bookmarks of SeGr, in the order shown.
std::vector<Bookmark> GrupGitterFolge();
// A column of the groups grid by its field ("Gruppe", "PKl", "GesamtRg", "QualRg", "SK1").
DbGridColumn *GrupSpalte(const char *feld);
// Which of the columns "Gruppe" and "PKl" take typing.
void GrupSpaltenEditierbar(bool gruppe, bool pkl);

void BtnAnfangClick();
// BtnGrNeu (final false) and BtnFinal (final true).
void BtnGrNeuClick(bool final);
void BtnManualDoneClick();
void BtnRandomizeQualiClick();
void BtnResetClick();
// A cell's value reached its field: checks and completes a typed group or primary class, then
// posts the boat.
void tvGridSeGrEditValueChanged(DbGridColumn *spalte);
// A keystroke in the "Gruppe" cell takes effect at once.
void tvGridSeGrEditChanged(DbGridColumn *spalte);

// The seed of the random qualification ranks; none: from the clock.
extern std::optional<quint32> GrupZufallSaat;

} // namespace tmk
