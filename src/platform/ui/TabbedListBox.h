// A pick list that pops up beside an edit, its items TAB-joined texts shown in columns.
//
// Tab stops are given in characters (the font's average character width each); part n of an
// item starts at stop n, or at the next stop when the part before runs past it. The list lives
// on the edit's parent at the pixel offset the caller gives and takes the focus while shown.
// Up/Down and a click highlight an entry; Enter or a double click takes it (the list hides, the
// focus goes back to the edit, OnTake runs); Escape hides it and runs OnCancel.
//
// SetPopup(false) makes it a list that stays where a dialog lays it out: it is shown, never hides
// itself, and leaves Escape to the dialog. Each item is as wide as its parts at their stops; a
// list whose items differ in width turns SetUniformItemSizes off, so that it scrolls to the end
// of its longest line, not only of its first. OnClick runs for every click on the list, with the
// clicked entry highlighted, or with none when the click hit no entry.
#pragma once
#include <QListWidget>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

namespace tmk {

class TabbedListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TabbedListBox(QWidget *parent = nullptr);

    void SetTabStops(const QList<int> &chars);
    QList<int> TabStops() const { return tabStops_; }
    // Where each TAB-separated part of item starts, in pixels from the text's left edge.
    QList<int> PartPositions(const QString &item) const;

    void SetItems(const QStringList &items);
    QStringList Items() const;
    void AddItem(const QString &item);
    QString Item(int row) const;
    int Count() const { return count(); }
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int row) { setCurrentRow(row); }

    // Shows the list on edit's parent at edit's position + offset, in front, with the focus.
    void ShowBeside(QWidget *edit, QPoint offset);
    // Hides it again and gives the focus back to the edit it was shown beside.
    void Close();
    QWidget *Edit() const { return edit_; }

    // A pop-up list (the default) or one laid out in a dialog.
    void SetPopup(bool popup);
    bool Popup() const { return popup_; }

    std::function<void(int row, const QString &item)> OnTake;
    std::function<void()> OnCancel;
    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Take(int row);

    QList<int> tabStops_;
    QPointer<QWidget> edit_;
    bool popup_ = true;
};

// Paints an item's TAB-separated parts at the list's tab stops.
class TabbedItemDelegate : public QStyledItemDelegate {
public:
    explicit TabbedItemDelegate(TabbedListBox *list);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // As wide as the parts stand at their stops, so that a list can scroll to a line's end.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TabbedListBox *list_;
};

} // namespace tmk
