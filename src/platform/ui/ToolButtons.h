// Check-style tool buttons that work in groups: at most one button of a group is down (exactly
// one unless the group allows all up).
//
// A user click runs the button's OnClick (through the guard); SetDown() from code changes the
// state of the button and the others of its group and runs no handler.
#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QToolButton>
#include <functional>

namespace tmk {

class ToolButtonGroup;

class ToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButton(QWidget *parent = nullptr);
    ToolButton(const QString &caption, QWidget *parent = nullptr);

    bool Down() const { return isChecked(); }
    void SetDown(bool down);
    ToolButtonGroup *Group() const { return group_; }

    std::function<void()> OnClick;

private:
    friend class ToolButtonGroup;
    void UserClicked();

    QPointer<ToolButtonGroup> group_;
};

class ToolButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit ToolButtonGroup(QObject *parent = nullptr);

    void Add(ToolButton *button);
    QList<ToolButton *> Buttons() const;
    // The button that is down, or nullptr.
    ToolButton *DownButton() const;

    void SetAllowAllUp(bool allow);
    bool AllowAllUp() const { return allowAllUp_; }

private:
    friend class ToolButton;
    // Applies "button goes down/up" to the group; returns the state the button must have.
    bool Settle(ToolButton *button, bool down, bool wasDown);

    QList<QPointer<ToolButton>> buttons_;
    bool allowAllUp_ = false;
};

} // namespace tmk
