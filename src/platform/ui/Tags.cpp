/*
 * Stores an integer on a QObject as a dynamic property and picks a panel's direct child widgets by
 * it.
 */
#include "platform/ui/Tags.h"

#include <QVariant>
#include <QWidget>

namespace tmk {

namespace {
const char *const kTag = "tag";
}

int Tag(const QObject *o)
{
    return o ? o->property(kTag).toInt() : 0;
}

void SetTag(QObject *o, int tag)
{
    // Null is ignored here and reads as 0 in Tag.
    if (o)
        o->setProperty(kTag, tag);
}

QList<QWidget *> ChildControls(const QWidget *panel)
{
    QList<QWidget *> controls;
    if (!panel)
        return controls;
    for (QObject *child : panel->children()) {
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            controls.append(w);
    }
    return controls;
}

QList<QWidget *> ChildrenByTag(const QWidget *panel, int tag)
{
    QList<QWidget *> found;
    // Asking for 0 also finds widgets that were never tagged.
    for (QWidget *w : ChildControls(panel))
        if (Tag(w) == tag)
            found.append(w);
    return found;
}

} // namespace tmk
