// A tabbed page control: pages ("tab sheets") that can be hidden, and the classic pair of
// change handlers.
//
// OnChanging and OnChange run only for a change the user makes (tab click, keyboard, wheel);
// SetActivePage() and a change Qt makes itself (hiding the current page) run neither. A click
// OnChanging refuses never reaches the tab bar; any other refused change is undone at once, so
// either way the current page stays. During OnChanging ActivePage() is still the old page.
#pragma once
#include <QPointer>
#include <QColor>
#include <QTabWidget>
#include <functional>

namespace tmk {

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    // Adds a new empty page with this object name and caption.
    QWidget *AddPage(const QString &objectName, const QString &caption);
    int PageCount() const { return count(); }
    QWidget *Pages(int index) const { return widget(index); }

    QWidget *ActivePage() const { return active_; }
    void SetActivePage(QWidget *page);
    int ActivePageIndex() const { return indexOf(active_); }

    void SetTabVisible(QWidget *page, bool visible);
    bool TabVisible(QWidget *page) const;

    // The highlight of a tab (its text in kTabHighlight). With SetHighlightActiveTab the
    // highlight follows the active page, whether the user or the code changes it.
    static constexpr QRgb kTabHighlight = 0xff0000c0;
    void SetHighlightActiveTab(bool on);
    void SetTabHighlight(QWidget *page, bool on);
    bool TabHighlighted(QWidget *page) const;

    // Return false to refuse the change.
    std::function<bool()> OnChanging;
    std::function<void()> OnChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CurrentChanged(int index);
    void Activate(QWidget *page);
    bool AskChanging();

    QPointer<QWidget> active_;
    bool fromCode_ = false;
    int approved_ = -1; // a tab click OnChanging has already allowed
    bool highlightActive_ = false;
};

} // namespace tmk
