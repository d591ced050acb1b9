// Integer tags on widgets and walking a panel's controls.
//
// A tag is a free integer a form attaches to a control (stored as the dynamic property "tag", 0
// when never set), used to pick controls of one kind off a panel. The walk covers a panel's
// direct child widgets only, in the order of the panel's child list: creation order, as long as
// nobody raises or lowers a child (QWidget::raise() moves it to the end).
#pragma once
#include <QList>

class QObject;
class QWidget;

namespace tmk {

int Tag(const QObject *o);
void SetTag(QObject *o, int tag);

// The panel's direct child widgets (no windows parented to it), in creation order.
QList<QWidget *> ChildControls(const QWidget *panel);
QList<QWidget *> ChildrenByTag(const QWidget *panel, int tag);

} // namespace tmk
