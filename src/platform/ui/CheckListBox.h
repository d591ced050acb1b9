// A list of items with a check box each, where a click anywhere on an item, or Space on the
// current one, toggles its check (the classic check list box).
//
// Checks set from code run nothing; a toggle by the user runs OnClickCheck once it is made.
#pragma once
#include <QListWidget>
#include <QStringList>
#include <functional>

namespace tmk {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget *parent = nullptr);

    // Replaces the items, all unchecked.
    void SetItems(const QStringList &items);
    int Count() const { return count(); }
    QString ItemText(int i) const;
    bool Checked(int i) const;
    void SetChecked(int i, bool on);

    // After the user toggled an item.
    std::function<void()> OnClickCheck;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Toggle(QListWidgetItem *item);
};

} // namespace tmk
