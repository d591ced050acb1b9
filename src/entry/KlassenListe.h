// The class pick lists of the scoring and print pages, shown under their class edit.
#pragma once

class QLineEdit;

namespace tmk {

class TabbedListBox;

// Shows the filled list right under the edit, in front, its first row current and with the
// focus; up to 7 rows it is the short list, from 8 rows on the tall one.
void KlassenListeZeigen(TabbedListBox &liste, QLineEdit &edit);

} // namespace tmk
