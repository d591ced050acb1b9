// What the data-bound controls and the data grid share: the list of everything that follows a
// data source, the data source's Enabled switch, the classic enter/exit of a control, and the
// texts of stored values.
//
// DataSource::Enabled is a plain flag the engine only reads when it dispatches; switching it
// through SetDataSourceEnabled() also tells every control and grid on that source at once, so
// they empty themselves (off) or show the current record again (on).
//
// Enter and exit follow the classic rule: they happen when the focus moves from one control to
// another inside the same window. Focus going to another window (a message box, a dialog), to a
// pop-up (a menu, a combo box's list) or to nothing (the window was deactivated) is no exit, and
// coming back from there is no enter. All exits of one focus change run before its enters.
#pragma once
#include "platform/db/DataSource.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace tmk {

// The case typed letters are turned into (an edit's or a grid column's).
enum class CharCase { Normal, Upper, Lower };

// A follower of a data source that can be told to read everything again.
class SourceFollower : public DataLink {
public:
    SourceFollower();
    ~SourceFollower() override;
    SourceFollower(const SourceFollower &) = delete;
    SourceFollower &operator=(const SourceFollower &) = delete;
    virtual tmk::DataSource *FollowedSource() const = 0;
};

// Sets ds.Enabled and has every control and grid on ds show what that means at once.
void SetDataSourceEnabled(DataSource &ds, bool enabled);

// True while the source is enabled and its table is open: the state in which followers show data.
bool SourceActive(const DataSource *ds);

// The text of a stored value as the field shows it: display (display format applied to numbers,
// as Field::DisplayText) or edit (as Field::AsString).
QString StoredValueText(const Field &f, const QVariant &v, bool display);

// Enter and exit of a widget and everything inside it (see above).
class FocusWatch {
public:
    FocusWatch(QWidget *widget, std::function<void()> onEnter, std::function<void()> onExit);
    ~FocusWatch();
    FocusWatch(const FocusWatch &) = delete;
    FocusWatch &operator=(const FocusWatch &) = delete;

    // The focus is inside the widget (as far as enter and exit went).
    bool Inside() const { return inside_; }

private:
    friend struct FocusDispatch;
    QPointer<QWidget> widget_;
    std::function<void()> onEnter_;
    std::function<void()> onExit_;
    bool inside_ = false;
};

} // namespace tmk
