/*
 * Makes a plain Enter inside a form move the focus on as Tab does, using an event filter on the
 * whole application. For a press within the form, eventFilter() asks RuleFor() how the widget is
 * to be treated and NextControl() where the focus goes. A press that is let through is remembered
 * in passedEvent_ and passedFrom_, so that it does not move the focus while it travels up the
 * parents.
 */
#include "platform/ui/EnterAsTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tmk {

EnterAsTab::EnterAsTab(QWidget *form) : QObject(form), form_(form)
{
    qApp->installEventFilter(this);
}

EnterAsTab::~EnterAsTab()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void EnterAsTab::Except(QWidget *w)
{
    except_.insert(w);
    // A destroyed widget's address may come back for a new one.
    connect(w, &QObject::destroyed, this, [this, w] { except_.remove(w); });
}

void EnterAsTab::PassThrough(QWidget *w)
{
    pass_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] { pass_.remove(w); });
}

bool EnterAsTab::Matches(QWidget *w, const QSet<QWidget *> &widgets,
                         const QList<QByteArray> &classes) const
{
    if (widgets.contains(w))
        return true;
    for (const QByteArray &c : classes)
        if (w->inherits(c.constData()))
            return true;
    return false;
}

EnterAsTab::Rule EnterAsTab::RuleFor(QWidget *w) const
{
    // The nearest registered ancestor decides, and on the same widget Pass beats Excepted. The
    // form itself is not looked at.
    for (QWidget *p = w; p && p != form_; p = p->parentWidget()) {
        if (Matches(p, pass_, passClasses_))
            return Rule::Pass;
        if (Matches(p, except_, exceptClasses_))
            return Rule::Excepted;
    }
    return Rule::Tab;
}

QWidget *EnterAsTab::NextControl(QWidget *w) const
{
    if (!form_ || !w)
        return nullptr;
    QWidget *window = form_->window();
    QWidget *test = w;
    // The chain is a ring; one round at most.
    for (int guard = 0; guard < 10000; ++guard) {
        test = test->nextInFocusChain();
        if (!test || test == w)
            return nullptr;
        // The focus chain spans the whole window, so widgets outside the form are skipped.
        if (test != form_ && !form_->isAncestorOf(test))
            continue;
        // Visibility is tested relative to the window, so a control counts even while the window
        // itself is hidden.
        if ((test->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !test->focusProxy() &&
            test->isEnabled() && test->isVisibleTo(window))
            return test;
    }
    return nullptr;
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !active_ || !form_ || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the number pad carries KeypadModifier, which is masked out; Shift+Enter or
    // Ctrl+Enter is left alone.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w != form_ && !form_->isAncestorOf(w))
        return false;
    // Qt hands an ignored key on to the parents with the same event object.
    if (event == passedEvent_ && passedFrom_ && w != passedFrom_ && w->isAncestorOf(passedFrom_))
        return false;
    // Forgets the previous press, as a later event object may get the same address.
    passedEvent_ = nullptr;
    passedFrom_ = nullptr;

    switch (RuleFor(w)) {
    case Rule::Pass:
        passedEvent_ = event;
        passedFrom_ = w;
        return false;
    case Rule::Excepted:
        if (exceptedConsume_)
            return true;
        passedEvent_ = event;
        passedFrom_ = w;
        return false;
    case Rule::Tab:
        break;
    }
    if (QWidget *next = NextControl(w))
        next->setFocus(Qt::TabFocusReason);
    // The key is swallowed even when no next control was found.
    return true;
}

} // namespace tmk
