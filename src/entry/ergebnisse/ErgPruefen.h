// The checks of result entry that a post of the entry table Seg runs, one for each entry edit the
// user changed, in this order: the code, the redress points, the sailed rank, the individual
// start time, the stopped time (the two time checks are in ZeitEingabe.h). A check runs only when
// its edit is marked as changed and clears the mark. A check that refuses shows its box, repairs
// the row and raises the silent abort, so that the row stays in edit state (the rank check
// cancels the row's edit instead); the later checks then do not run. A check that accepts may
// change other fields of the row and other boats' rows; every row it changes is marked in
// ErgebPuffer, so that the posts write the change into Ergeb.
#pragma once
#include <QString>

namespace tmk {

// The refusal of an entry beside a code that excludes it: the code named, then the reason line.
QString CodeSchonDaText(const QString &code, const QString &zweiteZeile);

// The checks of the entry edits that are marked as changed, in their order (the before-post of
// Seg runs this through the page).
void ErgEintragPruefen();

// The code check: kind 1 from the code edit's exit, 2 from the post. Passes the kind on to
// RaengeVerschieben.
void DNFPruefen(int art);
// The redress-points check; the exit handler of EdEWiedGut. Never cancels the post.
void EdEWiedGutExit();
// The sailed-rank check (kind 2: inside the post).
void GesegRangPruefen(int art);
// Lowers by one every sailed rank above rang among the other boats of the current boat's class;
// kind 1 refreshes Seg afterwards.
void RaengeVerschieben(int rang, int art);

} // namespace tmk
