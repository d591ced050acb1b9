// The field handlers of the sailors page's edit panel: what happens when a field of the boat,
// the helmsman or a crew member is changed, left or double-clicked. Each exit works only while
// its edit carries the user's change mark, and clears it.
#pragma once
#include <QString>

namespace tmk {

// Multi-selection mode: the multi-selection tool button is down and rows are marked.
bool SeglerMehrfachAuswahl();
// Notes field index (1 PKl, 2..6 SK1..SK5, 7 StGeld, 8 ZArt, 9 MeldeKarte, 10 SegelAnw,
// 11 CheckIn, 12 Team, 13 StGeld2) with the value its control shows, for the write to every
// marked boat; enables the navigator.
void SeglerFeldMerken(int index);

// Exits that the sailors table's before-post runs too. Those that check a value return false
// when they refused it: the value is emptied and its edit has the focus again.
void GeburtsdatumExit(int person); // 1 helmsman, 2 to 6 crew members
bool EdPKlExit();
bool EdSKExit(int k); // 1 to 5
void ClubExit(int person);
// From the before-post (ausPost) the record is not posted here: the post goes on.
void EdBootExit(bool ausPost = false);
bool EdYstKExit();
bool EdTeamExit();
// A federation number not found empties the person's club and number (1 helmsman, 2 to 6 crew).
bool DSVExit(int person);

// Asked by the sailors table's post: true while the input event during which an exit refused a
// value is still being handled. A click on the grid or the navigator leaves the edit on its press
// (its exit refuses and empties the value) and then posts: that post must not store the emptied
// value. The user's next action posts as usual.
bool SeglerAbweisungHaelt();
// The post that ran the refusing exit itself stops for it: nothing left to hold.
void SeglerAbweisungVergessen();

// The class pick list: a picked line's class number goes into the edit the list's Tag names
// (24 primary class, 47 to 139 the further classes), the focus on; the list hides.
void LBoxPSKlClick();
// Left without a pick: the focus back to the edit.
void LBoxPSKlExit();

// Connects the handlers to the panel's edits (once, at start-up).
void SeglerFelderVerbinden();

} // namespace tmk
