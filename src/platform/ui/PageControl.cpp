/*
 * Sorts page changes into those the user makes and those made by code or Qt itself, and runs the
 * change handlers for the user's alone. Code paths raise fromCode_ around the Qt call, so
 * CurrentChanged only moves active_. A tab click is put to OnChanging in the event filter, and
 * approved_ carries the allowed index to CurrentChanged, which then does not ask again. Other user
 * changes reach CurrentChanged after Qt has switched; a refusal is undone from active_, which
 * still names the old page.
 */
#include "platform/ui/PageControl.h"

#include "platform/ui/Guard.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>

namespace tmk {

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, &PageControl::CurrentChanged);
}

QWidget *PageControl::AddPage(const QString &objectName, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(objectName);
    // The first tab becomes current inside addTab, which emits currentChanged at once; the flag
    // keeps that from running handlers.
    const QScopedValueRollback<bool> scope(fromCode_, true);
    addTab(page, caption);
    if (!active_)
        Activate(currentWidget());
    return page;
}

void PageControl::SetActivePage(QWidget *page)
{
    const int index = indexOf(page);
    if (index < 0)
        return;
    const QScopedValueRollback<bool> scope(fromCode_, true);
    setCurrentIndex(index);
    // Qt emits nothing when the index is already current, so active_ is brought up to date here
    // too.
    Activate(currentWidget());
}

void PageControl::SetTabVisible(QWidget *page, bool visible)
{
    const int index = indexOf(page);
    if (index < 0)
        return;
    const QScopedValueRollback<bool> scope(fromCode_, true);
    setTabVisible(index, visible);
    Activate(currentWidget());
}

bool PageControl::TabVisible(QWidget *page) const
{
    const int index = indexOf(page);
    return index >= 0 && isTabVisible(index);
}

void PageControl::Activate(QWidget *page)
{
    if (highlightActive_ && active_ != page)
        SetTabHighlight(active_, false);
    active_ = page;
    if (highlightActive_)
        SetTabHighlight(page, true);
}

void PageControl::SetHighlightActiveTab(bool on)
{
    highlightActive_ = on;
    for (int i = 0; i < count(); ++i)
        SetTabHighlight(widget(i), on && widget(i) == active_);
}

void PageControl::SetTabHighlight(QWidget *page, bool on)
{
    const int i = indexOf(page);
    if (i < 0)
        return;
    tabBar()->setTabTextColor(i, on ? kTabHighlight : QColor());
}

bool PageControl::TabHighlighted(QWidget *page) const
{
    const int i = indexOf(page);
    return i >= 0 && tabBar()->tabTextColor(i) == kTabHighlight;
}

bool PageControl::AskChanging()
{
    if (!OnChanging)
        return true;
    bool allow = false;
    // A handler that throws refuses the change as well.
    Guarded([&] { allow = OnChanging(); });
    return allow;
}

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabBar() && (event->type() == QEvent::MouseButtonPress ||
                                event->type() == QEvent::MouseButtonDblClick)) {
        auto *me = static_cast<QMouseEvent *>(event);
        const int index = tabBar()->tabAt(me->position().toPoint());
        if (me->button() == Qt::LeftButton && index >= 0 && index != currentIndex() &&
            tabBar()->isTabEnabled(index)) {
            if (!AskChanging())
                return true;
            approved_ = index;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void PageControl::CurrentChanged(int index)
{
    // Used up at once, so a later keyboard change to the same tab is asked about again.
    const int approved = approved_;
    approved_ = -1;
    if (fromCode_) {
        Activate(widget(index));
        return;
    }
    if (index != approved && !AskChanging()) {
        // setCurrentIndex re-enters CurrentChanged; with the flag up, the nested call merely
        // activates the old page.
        const QScopedValueRollback<bool> scope(fromCode_, true);
        setCurrentIndex(indexOf(active_));
        return;
    }
    Activate(widget(index));
    RunHandler(OnChange);
}

} // namespace tmk
