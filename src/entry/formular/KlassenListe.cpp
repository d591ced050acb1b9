/*
 * Places a class pick list under its edit and wires the ways of taking a row or dismissing the
 * list.
 */
#include "entry/formular/KlassenListe.h"

#include "entry/formular/SeitenWaechter.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TabbedListBox.h"

#include <QLineEdit>

namespace tmk {

void KlassenListeZeigen(TabbedListBox &l, QLineEdit &edit)
{
    l.setFixedHeight(l.Count() < 8 ? 97 : 199);
    // mapTo requires the list's parent to be an ancestor of the edit.
    l.move(edit.mapTo(l.parentWidget(), QPoint(0, edit.height())));
    l.show();
    l.raise();
    if (l.Count() > 0)
        l.SetItemIndex(0);
    l.setFocus();
}

void KlassenListeVerbinden(TabbedListBox &liste, SeitenWaechter &waechter,
                           std::function<void(const QString &zeile)> nehmen)
{
    TabbedListBox *l = &liste;
    // Taking a row does not hide the list here; that is left to nehmen or the loss of focus.
    l->OnTake = [nehmen](int, const QString &zeile) { nehmen(zeile); };
    l->OnCancel = [l] { l->hide(); };
    Connect(l, &QListWidget::itemClicked, l, [nehmen](QListWidgetItem *item) {
        if (item)
            nehmen(item->text());
    });
    waechter.Beobachten(l, {}, [l] { l->hide(); });
}

} // namespace tmk
