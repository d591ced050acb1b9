/*
 * Places a filled class list under its edit and hands it the focus.
 */
#include "entry/KlassenListe.h"

#include "platform/ui/TabbedListBox.h"

#include <QLineEdit>

namespace tmk {

void KlassenListeZeigen(TabbedListBox &l, QLineEdit &edit)
{
    l.setFixedHeight(l.Count() < 8 ? 97 : 199);
    // mapTo needs the list's parent to be an ancestor of the edit.
    l.move(edit.mapTo(l.parentWidget(), QPoint(0, edit.height())));
    l.show();
    l.raise();
    if (l.Count() > 0)
        l.SetItemIndex(0);
    l.setFocus();
}

} // namespace tmk
