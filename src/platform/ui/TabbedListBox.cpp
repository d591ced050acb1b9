/*
 * Lays out TAB-joined texts in columns and reports the user's choice through callbacks.
 * PartPositions computes where the parts start for both the delegate's painting and its width, so
 * the two agree. As a pop-up the list goes from ShowBeside through a pick or Escape to Close, and
 * the callback runs after the focus has gone back. The edit is held by a QPointer, so it may be
 * deleted while the list is open.
 */
#include "platform/ui/TabbedListBox.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tmk {

TabbedListBox::TabbedListBox(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new TabbedItemDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The view then measures one item and uses its size for all.
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Take(row(item)); });
    // An explicit hide keeps the list from appearing when its parent is shown.
    hide();
}

void TabbedListBox::SetTabStops(const QList<int> &chars)
{
    // Kept in characters and converted at each use, so the stops follow a changed font.
    tabStops_ = chars;
    viewport()->update();
}

// The stops must ascend, as the first one past the text is taken. With characters 6 pixels wide
// and stops 10 and 20, the stops lie at 60 and 120. Four parts of 12 pixels each start at 0, 60,
// 120 and 168: the third ends at 132, past the last stop, so the fourth goes one step of 48 beyond
// 120. The result has one entry per part and is never empty, even for an empty text.
QList<int> TabbedListBox::PartPositions(const QString &item) const
{
    const QFontMetrics fm(font());
    const int charWidth = fm.averageCharWidth();
    QList<int> stops;
    for (int s : tabStops_)
        stops.append(s * charWidth);
    // Past the last stop the parts go on at eight characters each, as an unset stop would.
    const int step = 8 * charWidth;

    QList<int> positions;
    int x = 0;
    int end = 0; // where the text so far ends
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            int next = -1;
            // A text that ends exactly on a stop moves on to the next one, so two parts never
            // touch.
            for (int s : stops)
                if (s > end) {
                    next = s;
                    break;
                }
            if (next < 0) {
                const int last = stops.isEmpty() ? 0 : stops.last();
                // Rounds up to the next whole step after the last stop. Without stops, a text
                // ending at 50 with a step of 48 continues at 96.
                next = last + ((qMax(end - last, 0) / step) + 1) * step;
            }
            x = next;
        }
        positions.append(x);
        // An empty part ends where it starts, so the next TAB still moves on and empty columns
        // keep their place.
        end = x + fm.horizontalAdvance(parts[i]);
    }
    return positions;
}

void TabbedListBox::SetItems(const QStringList &items)
{
    // This also drops the current row, so ShowBeside starts at the first entry unless one is set
    // in between.
    clear();
    addItems(items);
}

QStringList TabbedListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(item(i)->text());
    return items;
}

void TabbedListBox::AddItem(const QString &text) { addItem(text); }

QString TabbedListBox::Item(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->text() : QString();
}

void TabbedListBox::ShowBeside(QWidget *edit, QPoint offset)
{
    edit_ = edit;
    // Reparenting hides a widget and resets its position, so it has to come before the move and
    // the show.
    if (edit && edit->parentWidget() && parentWidget() != edit->parentWidget())
        setParent(edit->parentWidget());
    // Both widgets now have the same parent, so the edit's position can be used directly. Without
    // an edit the offset counts from the list's own parent.
    move(edit ? edit->pos() + offset : offset);
    raise();
    show();
    // A row chosen beforehand is kept.
    if (currentRow() < 0 && count() > 0)
        setCurrentRow(0);
    setFocus(Qt::OtherFocusReason);
}

void TabbedListBox::SetPopup(bool popup)
{
    popup_ = popup;
    setVisible(!popup);
}

void TabbedListBox::Close()
{
    if (!popup_)
        return;
    hide();
    // After hiding, because Qt moves the focus elsewhere when the focused widget disappears. A
    // deleted edit reads as null here.
    if (edit_)
        edit_->setFocus(Qt::OtherFocusReason);
}

void TabbedListBox::Take(int row)
{
    // Enter without a current row arrives as -1; the list then stays open and OnTake does not run.
    if (row < 0 || row >= count())
        return;
    // Copied first, since the handler may refill the list. Closing before the call lets the
    // handler move the focus or open the list again without that being undone.
    const QString text = Item(row);
    Close();
    if (OnTake)
        Guarded([&] { OnTake(row, text); });
}

void TabbedListBox::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepted even when no row is taken, so that Enter does not go on to the dialog's default
        // button.
        e->accept();
        Take(currentRow());
        return;
    case Qt::Key_Escape:
        if (!popup_) {
            e->ignore(); // the dialog's Escape
            return;
        }
        e->accept();
        Close();
        RunHandler(OnCancel);
        return;
    default:
        QListWidget::keyPressEvent(e);
    }
}

void TabbedListBox::mouseReleaseEvent(QMouseEvent *e)
{
    // The base goes first, so the selection is settled before the handler runs.
    QListWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton || !OnClick)
        return;
    // Qt can leave the current row in place after a click on empty space; clearing it makes
    // ItemIndex() give -1 to the handler.
    if (!indexAt(e->position().toPoint()).isValid()) {
        setCurrentRow(-1);
        clearSelection();
    }
    RunHandler(OnClick);
}

TabbedItemDelegate::TabbedItemDelegate(TabbedListBox *list) : QStyledItemDelegate(list), list_(list)
{
}

void TabbedItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style draws background, selection and focus; the parts are drawn here.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QStringList parts = text.split(QLatin1Char('\t'));
    // Splits at the same TABs as above, so both lists have the same length.
    const QList<int> positions = list_->PartPositions(text);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                       : QPalette::Text));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const int left = textRect.left() + positions[i];
        // A part may use the space up to the next part's start, the last one up to the edge of the
        // text area. With the text at 3 and starts at 0 and 60, the first cell runs from 3 to 63.
        const int right = i + 1 < parts.size() ? textRect.left() + positions[i + 1] : textRect.right();
        // In a list narrower than the last start, right lies before left; the width is then 0
        // instead of negative.
        const QRect cell(left, textRect.top(), qMax(right - left, 0), textRect.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    }
    painter->restore();
}

QSize TabbedItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The style's height; the width is where the last part ends, with the text's margins on
    // both sides as the style keeps them (SE_ItemViewItemText, where paint() draws).
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int rand = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, widget) + 1;
    const QString text = opt.text;
    const QString letzter = text.section(QLatin1Char('\t'), -1);
    // A last part starting at 168 and 12 wide, with rand at 3, gives 168 + 12 + 6 = 186.
    size.setWidth(list_->PartPositions(text).last() + QFontMetrics(opt.font).horizontalAdvance(letzter) + 2 * rand);
    return size;
}

} // namespace tmk
