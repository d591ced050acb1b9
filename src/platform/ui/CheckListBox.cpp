/*
 * Keeps the check state in the list items themselves and changes it in one place for the user,
 * Toggle, which both the click signal and the Space key reach. SetChecked bypasses Toggle, so code
 * can set checks without running the handler.
 */
#include "platform/ui/CheckListBox.h"

#include "platform/ui/Guard.h"

#include <QKeyEvent>

namespace tmk {

CheckListBox::CheckListBox(QWidget *parent) : QListWidget(parent)
{
    // The items are not user-checkable for Qt: the indicator would toggle once more on top of
    // the click on the item.
    Connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { Toggle(item); });
}

void CheckListBox::SetItems(const QStringList &items)
{
    clear();
    for (const QString &t : items) {
        auto *item = new QListWidgetItem(t, this);
        // Leaving out ItemIsUserCheckable stops Qt from handling the check itself; the box is
        // still drawn because the item has a check state.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

QString CheckListBox::ItemText(int i) const
{
    const QListWidgetItem *it = item(i);
    return it ? it->text() : QString();
}

bool CheckListBox::Checked(int i) const
{
    const QListWidgetItem *it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::SetChecked(int i, bool on)
{
    if (QListWidgetItem *it = item(i))
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::Toggle(QListWidgetItem *item)
{
    if (!item)
        return;
    // The state changes before the handler runs, so OnClickCheck reads the new one through
    // Checked.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    RunHandler(OnClickCheck);
}

void CheckListBox::keyPressEvent(QKeyEvent *e)
{
    // Space with a modifier goes on to the list's own key handling.
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        Toggle(currentItem());
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

} // namespace tmk
