/*
 * Turns clicks on a row of tool buttons into calls on the table behind the followed data source. A
 * new source, a data event and an executed click all end in UpdateButtons(), which works out each
 * enabled state afresh from the table, so nothing has to be remembered between calls. Visibility
 * is separate: hidden buttons exist too and are kept up to date. The constructor has to fill
 * buttons_ before the first UpdateButtons(), because that method uses the entries without checking
 * them.
 */
#include "platform/ui/DbNavigator.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace tmk {

DbNavigator::DbNavigator(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    struct Def {
        NavButton b;
        const char *text, *tip;
    } defs[] = {{NavButton::First, "|<", "Erster Datensatz"},  {NavButton::Prior, "<", "Voriger Datensatz"},
                {NavButton::Next, ">", "Nächster Datensatz"},  {NavButton::Last, ">|", "Letzter Datensatz"},
                {NavButton::Insert, "+", "Datensatz einfügen"}, {NavButton::Delete, "-", "Datensatz löschen"},
                {NavButton::Edit, "▲", "Datensatz bearbeiten"}, {NavButton::Post, "✓", "Datensatz speichern"},
                {NavButton::Cancel, "✗", "Bearbeitung abbrechen"}, {NavButton::Refresh, "↻", "Daten aktualisieren"}};
    for (const Def &d : defs) {
        auto *btn = new QToolButton(this);
        btn->setText(QString::fromUtf8(d.text));
        btn->setToolTip(QString::fromUtf8(d.tip));
        btn->setObjectName(QStringLiteral("NavBtn") + QString::number(int(d.b)));
        // The lambda needs its own copy of the value: d refers into defs, a local array that is
        // gone once the constructor returns.
        NavButton b = d.b;
        connect(btn, &QToolButton::clicked, this, [this, b] { Click(b); });
        row->addWidget(btn);
        buttons_.insert(b, btn);
    }
    row->addStretch();
    SetVisibleButtons(NavButton::First | NavButton::Prior | NavButton::Next | NavButton::Last |
                      NavButton::Insert | NavButton::Delete | NavButton::Edit | NavButton::Post |
                      NavButton::Cancel | NavButton::Refresh);
}

void DbNavigator::SetDataSource(tmk::DataSource *src)
{
    Follow(src);
    UpdateButtons();
}

void DbNavigator::SetVisibleButtons(NavButtons buttons)
{
    visible_ = buttons;
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it)
        it.value()->setVisible(visible_.testFlag(it.key()));
    UpdateButtons();
}

void DbNavigator::DataChanged(DataEvent, Field *, int, int) { UpdateButtons(); }

void DbNavigator::UpdateButtons()
{
    // t is null while no table is attached, so every call on it below stands behind active.
    Table *t = DataSet();
    bool active = SourceActive(DataSource());
    bool editing = active && t->Editing();
    bool empty = !active || t->IsEmpty();
    // Records count from 1: of 5 records, record 1 turns off First and Prior, record 5 turns off
    // Next and Last. If RecNo() and RecordCount() are both 0, all four are off, since 0 <= 1 and 0
    // >= 0.
    bool atFirst = active && t->RecNo() <= 1;
    bool atLast = active && t->RecNo() >= t->RecordCount();
    buttons_[NavButton::First]->setEnabled(active && !atFirst);
    buttons_[NavButton::Prior]->setEnabled(active && !atFirst);
    buttons_[NavButton::Next]->setEnabled(active && !atLast);
    buttons_[NavButton::Last]->setEnabled(active && !atLast);
    buttons_[NavButton::Insert]->setEnabled(active);
    buttons_[NavButton::Delete]->setEnabled(active && !empty);
    buttons_[NavButton::Edit]->setEnabled(active && !editing && !empty);
    buttons_[NavButton::Post]->setEnabled(editing);
    buttons_[NavButton::Cancel]->setEnabled(editing);
    buttons_[NavButton::Refresh]->setEnabled(active);
}

void DbNavigator::Click(NavButton b)
{
    Table *t = DataSet();
    if (!t || !t->Active())
        return;
    // A command that throws leaves the lambda at once, so OnClick is not reached for it.
    Guarded([&] {
        switch (b) {
        case NavButton::First: t->First(); break;
        case NavButton::Prior: t->Prior(); break;
        case NavButton::Next: t->Next(); break;
        case NavButton::Last: t->Last(); break;
        case NavButton::Insert: t->Insert(); break;
        case NavButton::Delete:
            if (DeleteQuestion.isEmpty() || Dlg().AskOkCancel(DeleteQuestion))
                t->Delete();
            break;
        case NavButton::Edit: t->Edit(); break;
        case NavButton::Post: t->Post(); break;
        case NavButton::Cancel: t->Cancel(); break;
        case NavButton::Refresh: t->Refresh(); break;
        }
        if (OnClick)
            OnClick(b);
    });
    UpdateButtons();
}

} // namespace tmk
