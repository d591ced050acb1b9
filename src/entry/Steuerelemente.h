// Building the work form's controls: every control gets the name bindings and handlers find it by.
#pragma once
#include "platform/ui/Tags.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace tmk {

template <class T>
T *Ctl(QWidget *parent, const QString &name, int tag = 0)
{
    auto *c = new T(parent);
    c->setObjectName(name);
    SetTag(c, tag);
    return c;
}

template <class T>
T *Captioned(QWidget *parent, const QString &name, const QString &caption, int tag = 0)
{
    auto *c = Ctl<T>(parent, name, tag);
    c->setText(caption);
    return c;
}

inline QLabel *Label(QWidget *parent, const QString &name, const QString &caption, int tag = 0)
{
    return Captioned<QLabel>(parent, name, caption, tag);
}

} // namespace tmk
