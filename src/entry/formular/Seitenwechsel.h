// Leaving and entering the pages of the work form: posting pending edits, rebuilding lists and
// areas, and setting the main window's menus for the new page. Only the user's page changes run
// these; a page set active by the program does not.
#pragma once

namespace tmk {

// The page control's changing event: false keeps the page.
bool PageControl1Changing();
// The page control's change event, after the new page became active.
void PageControl1Change();
// Connects both to the page control.
void SeitenwechselVerbinden();

} // namespace tmk
