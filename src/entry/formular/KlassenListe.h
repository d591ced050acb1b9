// The class pick lists of the pages, shown under their class edit.
#pragma once
#include <QString>

#include <functional>

class QLineEdit;

namespace tmk {

class SeitenWaechter;
class TabbedListBox;

// The pick list of a page that takes a row by its text (results and race-protocol pages): Enter or
// a click on a row takes it, Escape and leaving the list hide it.
void KlassenListeVerbinden(TabbedListBox &liste, SeitenWaechter &waechter,
                           std::function<void(const QString &zeile)> nehmen);

// Shows the filled list right under the edit, in front, its first row current and with the
// focus; up to 7 rows it is the short list, from 8 rows on the tall one.
void KlassenListeZeigen(TabbedListBox &liste, QLineEdit &edit);

} // namespace tmk
