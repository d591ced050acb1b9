// Controls that show and edit one field of a data source's current record.
//
// Each control follows a DataSource and a field name (DataField) and shows that field of the
// current record. What the user types goes back through the table component, so that the field's
// rules and the table's events and checks run as for any other change:
//  - the first change the user makes puts the table into Edit (on an empty table Edit appends);
//    when the table refuses, the control shows the field again;
//  - the typed value stays pending in the control and reaches the field when the control is left,
//    when the table is about to post (UpdateRecord) and, with WriteThrough set, at every change
//    (so a grid on the same table follows the typing);
//  - a value the field refuses on leaving is shown in an error box and the control shows the
//    field again; a refusal while the table posts stops the post (its caller shows the box) and
//    the control keeps what was typed; the silent abort shows nothing anywhere.
// Leaving writes first and then runs OnExit, so an exit handler sees the field already written.
//
// Modified() is the control's "changed by the user" mark: set by typing, never by showing a record
// or by code setting the text; cleared when another record (or the same one, posted or cancelled)
// is shown, and by SetModified(false). Exit handlers test it and clear it when they accept.
//
// While the data source is disabled or its table closed, a control shows nothing and takes no
// input. Handlers (OnChange, OnEnter, OnExit, OnDblClick, OnClick) run through the default
// handler: an exception shows its box, the silent abort nothing.
#pragma once
#include "platform/db/DataSource.h"
#include "platform/ui/DbLink.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MaskEdit.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>
#include <memory>

namespace tmk {

// The link of one control to its field, and everything all bound controls do alike.
class DbControl : public SourceFollower {
public:
    void SetDataSource(tmk::DataSource *src);
    const QString &DataField() const { return dataField_; }
    void SetDataField(const QString &fieldName);
    // The field shown, or nullptr while the source is disabled, its table closed or the field
    // unknown.
    tmk::Field *Field() const;

    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Write every change to the field at once (a refused intermediate value stays pending).
    bool WriteThrough() const { return writeThrough_; }
    void SetWriteThrough(bool on) { writeThrough_ = on; }
    // The control holds a value the field does not have yet.
    bool Pending() const { return pending_; }
    // Whether the user could change the field now (field known and not read-only).
    bool CanModify() const;

    // Writes a pending value to the field now; raises what the field raises.
    void UpdateRecord();
    // Shows the field's value again, dropping what is pending.
    void Reset();

    std::function<void()> OnChange;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnDblClick;

    // DataLink
    void DataChanged(DataEvent e, tmk::Field *f, int pos, int pos2) override;

protected:
    explicit DbControl(QWidget *self);

    // Shows f's value of the current record (f is nullptr: show nothing). Must not mark anything.
    virtual void ShowValue(tmk::Field *f) = 0;
    // Writes the control's value to f; raises what the field raises.
    virtual void WriteValue(tmk::Field &f) = 0;
    // Makes the widget take input or not.
    virtual void ApplyReadOnly(bool readOnly) = 0;

    // The control calls these.
    void UserChanged(bool fire); // after the user changed the value (fire: run OnChange)
    void CodeChanged();        // after code changed the shown value (pending while editing)
    void FireChange();         // OnChange
    bool Showing() const { return showing_; }
    void ShowField();
    // Shows the field (or nothing) and takes input only when the field can be changed.
    void Sync();

private:
    bool EnsureEditing();
    bool WritePending(bool raise);
    void Entered();
    void Exited();

    QString dataField_;
    bool readOnly_ = false;
    bool writeThrough_ = false;
    bool modified_ = false;
    bool pending_ = false;
    bool showing_ = false;   // the control is showing the field: its change is no user change
    bool writing_ = false;   // the control is writing the field: the echo is its own
    bool starting_ = false;  // the control is putting the table into Edit
    std::unique_ptr<FocusWatch> focus_;
};

// A widget of kind W bound to a field: what every bound control adds to its widget alike.
// Each control's constructor ends with Sync(), once its overrides are in place.
template <class W>
class DbWidget : public W, public DbControl {
public:
    explicit DbWidget(QWidget *parent) : W(parent), DbControl(this) {}
    // A check box's caption, a mask edit's mask.
    DbWidget(const QString &text, QWidget *parent) : W(text, parent), DbControl(this) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        W::mouseDoubleClickEvent(e);
        RunHandler(OnDblClick);
    }
};

// ---------------------------------------------------------------- edit

class DbEdit : public DbWidget<QLineEdit> {
    Q_OBJECT
public:
    explicit DbEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    // Shows text from code: no modified mark; pending when the table is being edited.
    void SetText(const QString &text);
    tmk::CharCase CharCase() const { return charCase_; }
    void SetCharCase(tmk::CharCase c) { charCase_ = c; }
    // 0: the field's size (String fields), else this many characters.
    void SetMaxLength(int n);

protected:
    void ShowValue(tmk::Field *f) override;
    void WriteValue(tmk::Field &f) override;
    void ApplyReadOnly(bool readOnly) override;

private:
    void Edited(const QString &text);
    void ApplyMaxLength();

    tmk::CharCase charCase_ = tmk::CharCase::Normal;
    int maxLength_ = 0;
    bool userEditing_ = false;
};

// ---------------------------------------------------------------- memo

class DbMemo : public DbWidget<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit DbMemo(QWidget *parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString &text);
    // Longer text is cut (0: no limit).
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }

protected:
    void ShowValue(tmk::Field *f) override;
    void WriteValue(tmk::Field &f) override;
    void ApplyReadOnly(bool readOnly) override;

private:
    void Changed();

    int maxLength_ = 0;
    bool fromCode_ = false;
};

// ---------------------------------------------------------------- check box

// Checked means the field is True. A field of another type holds ValueChecked or ValueUnchecked.
class DbCheckBox : public DbWidget<QCheckBox> {
    Q_OBJECT
public:
    explicit DbCheckBox(QWidget *parent = nullptr);
    DbCheckBox(const QString &caption, QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    // From code: no modified mark; pending when the table is being edited.
    void SetChecked(bool on);
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");

    // After a user click has changed the state (after OnChange).
    std::function<void()> OnClick;

protected:
    void ShowValue(tmk::Field *f) override;
    void WriteValue(tmk::Field &f) override;
    void ApplyReadOnly(bool readOnly) override;
    void nextCheckState() override;

private:
    void Clicked();
};

// ---------------------------------------------------------------- combo box

// A fixed list of items; the field holds the item's text. With SetEditable(true) any text may
// be typed as well.
class DbComboBox : public DbWidget<QComboBox> {
    Q_OBJECT
public:
    explicit DbComboBox(QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    QStringList Items() const;
    QString Text() const { return currentText(); }
    // Shows the item with this text (none when the list has no such item and the box is not
    // editable); from code: no modified mark.
    void SetText(const QString &text);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    void SetEditable(bool editable);
    tmk::CharCase CharCase() const { return charCase_; }
    void SetCharCase(tmk::CharCase c) { charCase_ = c; }

protected:
    void ShowValue(tmk::Field *f) override;
    void WriteValue(tmk::Field &f) override;
    void ApplyReadOnly(bool readOnly) override;
    void showPopup() override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void Show(const QString &text);
    void Picked();
    void Typed(const QString &text);

    tmk::CharCase charCase_ = tmk::CharCase::Normal;
    bool readOnlyNow_ = false;
};

// ---------------------------------------------------------------- spin edit

// A number edit with spin buttons: minimum, maximum (both 0: no limits), increment, decimals,
// and a value that a blank text stands for. Numbers are shown and typed with the program's
// decimal separator. A step (button, arrow key, wheel) runs OnButtonClick and counts as a change
// by the user.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    double MinValue() const { return min_; }
    void SetMinValue(double v);
    double MaxValue() const { return max_; }
    void SetMaxValue(double v);
    double Increment() const { return increment_; }
    void SetIncrement(double v) { increment_ = v; }
    int Decimals() const { return decimals_; }
    void SetDecimals(int n);
    // The value of a blank text; without one a blank text is "no value" (0 where a number is
    // needed).
    void SetBlankValue(double v) { blankValue_ = v; hasBlankValue_ = true; }
    void ClearBlankValue() { hasBlankValue_ = false; }
    bool HasBlankValue() const { return hasBlankValue_; }
    double BlankValue() const { return blankValue_; }

    QString Text() const { return text(); }
    // The text as it is (from code: no modified mark).
    void SetText(const QString &text);
    bool IsBlank() const { return text().trimmed().isEmpty(); }
    // The number shown; a blank or unreadable text gives the blank value (or 0).
    double Value() const;
    // Shows v, limited to the range, with Decimals() decimals.
    void SetValue(double v);
    // Limits v to the range (when there is one).
    double Limited(double v) const;
    QString FormatValue(double v) const;

    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    std::function<void()> OnButtonClick;

    void stepBy(int steps) override;
    // Room for the widest value of the range, as a spin box of numbers gives.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After every change the user makes (typing or stepping).
    void userEdited();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *e) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    QSize Groesse(bool minimal) const;

    double min_ = 0.0;
    double max_ = 0.0;
    double increment_ = 1.0;
    int decimals_ = 0;
    double blankValue_ = 0.0;
    bool hasBlankValue_ = false;
    bool modified_ = false;
};

class DbSpinEdit : public DbWidget<SpinEdit> {
    Q_OBJECT
public:
    explicit DbSpinEdit(QWidget *parent = nullptr);

    bool Modified() const { return DbControl::Modified(); }
    void SetModified(bool modified);
    // From code: no modified mark; pending when the table is being edited.
    void SetText(const QString &text);
    void SetValue(double v);

protected:
    void ShowValue(tmk::Field *f) override;
    void WriteValue(tmk::Field &f) override;
    void ApplyReadOnly(bool readOnly) override;

private:
    void Edited();
};

// ---------------------------------------------------------------- label

// Shows the field's display text; takes no input.
class DbText : public DbWidget<QLabel> {
    Q_OBJECT
public:
    explicit DbText(QWidget *parent = nullptr);

protected:
    void ShowValue(tmk::Field *f) override;
    void WriteValue(tmk::Field &) override {}
    void ApplyReadOnly(bool) override {}
};

// ---------------------------------------------------------------- mask edit

// A MaskEdit on a field. The mask is the control's own, else the field's EditMask. The field
// gets Text(): the literals kept and blanks for empty positions, so an emptied "99:99:99;1;_"
// writes "  :  :  " (which a String field keeps as "  :  :").
class DbMaskEdit : public DbWidget<MaskEdit> {
    Q_OBJECT
public:
    explicit DbMaskEdit(QWidget *parent = nullptr);
    explicit DbMaskEdit(const QString &mask, QWidget *parent = nullptr);

    bool Modified() const { return DbControl::Modified(); }
    void SetModified(bool modified);
    // From code: no modified mark; pending when the table is being edited.
    void SetText(const QString &text);

protected:
    void ShowValue(tmk::Field *f) override;
    void WriteValue(tmk::Field &f) override;
    void ApplyReadOnly(bool readOnly) override;

private:
    void Edited();
};

} // namespace tmk
