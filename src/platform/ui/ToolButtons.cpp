#include "platform/ui/ToolButtons.h"

#include "platform/ui/Guard.h"

namespace tmk {

ToolButton::ToolButton(QWidget *parent) : ToolButton(QString(), parent) {}

ToolButton::ToolButton(const QString &caption, QWidget *parent) : QToolButton(parent)
{
    setText(caption);
    setCheckable(true);
    // clicked() comes from the user only; setChecked() does not emit it.
    connect(this, &QAbstractButton::clicked, this, &ToolButton::UserClicked);
}

void ToolButton::SetDown(bool down)
{
    if (group_)
        down = group_->Settle(this, down, isChecked());
    setChecked(down);
}

void ToolButton::UserClicked()
{
    // Qt has toggled the state already; the group may keep the button down.
    if (group_)
        setChecked(group_->Settle(this, isChecked(), !isChecked()));
    RunHandler(OnClick);
}

ToolButtonGroup::ToolButtonGroup(QObject *parent) : QObject(parent) {}

void ToolButtonGroup::Add(ToolButton *button)
{
    if (!button || buttons_.contains(button))
        return;
    buttons_.append(button);
    button->group_ = this;
    // A button joining down raises the others; without all-up the first one stays down.
    if (button->isChecked())
        Settle(button, true, true);
}

QList<ToolButton *> ToolButtonGroup::Buttons() const
{
    QList<ToolButton *> list;
    for (const QPointer<ToolButton> &b : buttons_)
        if (b)
            list.append(b);
    return list;
}

ToolButton *ToolButtonGroup::DownButton() const
{
    for (ToolButton *b : Buttons())
        if (b->isChecked())
            return b;
    return nullptr;
}

void ToolButtonGroup::SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

bool ToolButtonGroup::Settle(ToolButton *button, bool down, bool wasDown)
{
    if (down) {
        for (ToolButton *b : Buttons())
            if (b != button)
                b->setChecked(false);
        return true;
    }
    if (allowAllUp_)
        return false;
    // The one button down may only go up when the group allows all up.
    for (ToolButton *b : Buttons())
        if (b != button && b->isChecked())
            return false;
    return wasDown;
}

} // namespace tmk
