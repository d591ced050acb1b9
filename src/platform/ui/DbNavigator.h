// A data navigator: a row of buttons that move through a table component and edit it.
//
// Only the buttons asked for are shown; each is enabled when its command makes sense for the
// table's state (no Post while browsing, no Prior on the first record ...). A click runs the
// command through the guard, so a refused post shows its message and leaves the record.
#pragma once
#include "platform/db/DataSource.h"
#include "platform/ui/DbLink.h"

#include <QFlags>
#include <QHBoxLayout>
#include <QMap>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace tmk {

enum class NavButton {
    First = 0x1, Prior = 0x2, Next = 0x4, Last = 0x8, Insert = 0x10, Delete = 0x20, Edit = 0x40,
    Post = 0x80, Cancel = 0x100, Refresh = 0x200
};
Q_DECLARE_FLAGS(NavButtons, NavButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(NavButtons)

class DbNavigator : public QWidget, public SourceFollower {
    Q_OBJECT
public:
    explicit DbNavigator(QWidget *parent = nullptr);

    void SetDataSource(tmk::DataSource *src);
    void SetVisibleButtons(NavButtons buttons);
    NavButtons VisibleButtons() const { return visible_; }
    QToolButton *Button(NavButton b) const { return buttons_.value(b); }
    // Runs after a button's action has succeeded (the form's own work after a post, say).
    std::function<void(NavButton)> OnClick;
    // Asked before a delete; empty = no question.
    QString DeleteQuestion = QStringLiteral("Datensatz löschen?");

    void DataChanged(DataEvent e, Field *f, int pos, int pos2) override;

private:
    void Click(NavButton b);
    void UpdateButtons();

    NavButtons visible_;
    QMap<NavButton, QToolButton *> buttons_;
};

} // namespace tmk
