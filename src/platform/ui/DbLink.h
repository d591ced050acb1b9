// What the data-bound controls and the data grid share: the list of everything that follows a
// data source, the data source's Enabled switch, the classic enter/exit of a control, and the
// case of typed letters.
//
// DataSource::Enabled is a plain flag the engine only reads when it dispatches; switching it
// through SetDataSourceEnabled() also tells every control and grid on that source at once, so
// they empty themselves (off) or show the current record again (on).
//
// Enter and exit follow the classic rule: they happen when the focus moves from one control to
// another inside the same window. Focus going to another window (a message box, a dialog), to a
// pop-up (a menu, a combo box's list) or to nothing (the window was deactivated) is no exit, and
// coming back from there is no enter. All exits of one focus change run before its enters.
// While they run, FocusChangeReason() tells how the focus moved (Tab, Enter, a click, the
// program), so that a handler can leave a click where it was aimed.
#pragma once
#include "platform/db/DataSource.h"

#include <QPointer>
#include <QString>
#include <QValidator>
#include <functional>

class QWidget;

namespace tmk {

// The case typed letters are turned into (an edit's or a grid column's).
enum class CharCase { Normal, Upper, Lower };

// The text in that case, by the code page's rules.
QString ApplyCharCase(const QString &text, CharCase c);

// Turns letters into the case as they are typed; with a number field given, refuses characters
// no number has.
class CaseValidator : public QValidator {
public:
    CaseValidator(std::function<CharCase()> mode, QObject *parent,
                  std::function<const Field *()> field = {});
    State validate(QString &input, int &pos) const override;

private:
    std::function<CharCase()> mode_;
    std::function<const Field *()> field_;
};

// A follower of a data source: a bound control, a grid model, a navigator. It is linked to the
// source it follows and can be told to read everything again.
class SourceFollower : public DataLink {
public:
    SourceFollower();
    ~SourceFollower() override;
    SourceFollower(const SourceFollower &) = delete;
    SourceFollower &operator=(const SourceFollower &) = delete;

    tmk::DataSource *DataSource() const { return source_; }
    Table *DataSet() const { return source_ ? source_->DataSet() : nullptr; }

protected:
    // Links to src instead of the source followed so far; false when src is that one already.
    bool Follow(tmk::DataSource *src);

private:
    tmk::DataSource *source_ = nullptr;
};

// Sets ds.Enabled and has every control and grid on ds show what that means at once.
void SetDataSourceEnabled(DataSource &ds, bool enabled);

// True while the source is enabled and its table is open: the state in which followers show data.
bool SourceActive(const DataSource *ds);

// While the enter and exit handlers of a focus change run: how the focus moved there
// (Qt::TabFocusReason for Tab and for an Enter that moves on like Tab, Qt::BacktabFocusReason,
// Qt::MouseFocusReason for a click, Qt::ShortcutFocusReason, Qt::OtherFocusReason when the
// program set it). Outside them Qt::NoFocusReason.
Qt::FocusReason FocusChangeReason();
// True outside the handlers of a focus change, and inside them when the focus moved by Tab,
// Shift+Tab or Enter: the moves after which a handler may hand the focus on itself.
bool FocusMovedByKeys();

// Enter and exit of a widget and everything inside it (see above).
class FocusWatch {
public:
    FocusWatch(QWidget *widget, std::function<void()> onEnter, std::function<void()> onExit);
    ~FocusWatch();
    FocusWatch(const FocusWatch &) = delete;
    FocusWatch &operator=(const FocusWatch &) = delete;

private:
    friend struct FocusDispatch;
    QPointer<QWidget> widget_;
    std::function<void()> onEnter_;
    std::function<void()> onExit_;
    bool inside_ = false;
};

} // namespace tmk
