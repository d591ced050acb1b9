/*
 * Ties input widgets to one field of a table's current record. Events of the data source arrive in
 * DataChanged, which redraws through ShowField and the control's ShowValue. User input takes the
 * other way: UserChanged puts the table into edit mode and marks the value pending, and
 * WritePending passes it to WriteValue at once, on leaving the control or when the record is about
 * to be posted. The flags showing_, starting_ and writing_ keep one direction from setting off the
 * other. The control constructors call Sync themselves, because virtual calls made while the base
 * is built would not reach their overrides.
 */
#include "platform/ui/DbControls.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/Guard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

namespace tmk {

// ================================================================ DbControl

DbControl::DbControl(QWidget *self)
    : focus_(std::make_unique<FocusWatch>(self, [this] { Entered(); }, [this] { Exited(); }))
{
}

void DbControl::SetDataSource(tmk::DataSource *src)
{
    if (Follow(src))
        Sync();
}

void DbControl::SetDataField(const QString &fieldName)
{
    dataField_ = fieldName;
    Sync();
}

// Looked up by name on each call and not kept, so no pointer outlives a table that was closed or
// exchanged. Callers must expect null: no active source, no field name, or no such field.
tmk::Field *DbControl::Field() const
{
    if (!SourceActive(DataSource()) || dataField_.isEmpty())
        return nullptr;
    return DataSet()->FindField(dataField_);
}

bool DbControl::CanModify() const
{
    const tmk::Field *f = Field();
    return f && !readOnly_ && !f->ReadOnly;
}

void DbControl::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // Passes on the combined result, not the argument: clearing the flag does not unlock a control
    // whose field is missing or read-only itself.
    ApplyReadOnly(!CanModify());
}

void DbControl::Sync()
{
    ApplyReadOnly(!CanModify());
    ShowField();
}

void DbControl::ShowField()
{
    // Showing the field discards input that was not yet written. showing_ stays set during the
    // update so that the change signals of the widget are not taken for input by UserChanged or
    // CodeChanged.
    pending_ = false;
    modified_ = false;
    showing_ = true;
    try {
        // Both attempts are caught so that showing_ is reset in any case; left set, it would make
        // the control ignore all later input.
        ShowValue(Field());
    } catch (...) {
        // A value the control cannot show (a text in a number control): show nothing.
        try {
            ShowValue(nullptr);
        } catch (...) {
        }
    }
    showing_ = false;
}

void DbControl::Reset() { ShowField(); }

void DbControl::UpdateRecord() { WritePending(true); }

void DbControl::DataChanged(DataEvent e, tmk::Field *f, int, int)
{
    switch (e) {
    case DataEvent::ActiveChanged:
    case DataEvent::DataSetChanged:
        Sync();
        break;
    case DataEvent::StateChanged:
        ApplyReadOnly(!CanModify());
        // Entering Edit changes no value; Insert shows a new record, Browse a posted or
        // cancelled one.
        if (!starting_ && (!DataSet() || DataSet()->State() != DataSetState::Edit))
            ShowField();
        break;
    case DataEvent::RecordScrolled:
        if (!starting_)
            ShowField();
        break;
    case DataEvent::FieldChanged:
        // During a write the event is the echo of this control's own value; redrawing would
        // reformat the text under the user's hands. A null field means that any of them may have
        // changed.
        if (writing_ || starting_)
            break;
        if (!f || f == Field())
            ShowField();
        break;
    case DataEvent::UpdateRecord:
        WritePending(true);
        break;
    case DataEvent::RowInserted:
    case DataEvent::RowRemoved:
    case DataEvent::RowUpdated:
        break;
    }
}

bool DbControl::EnsureEditing()
{
    if (!CanModify())
        return false; // also: no open table
    Table *t = DataSet();
    if (t->Editing())
        return true;
    // starting_ covers the events that Edit() raises. Success needs both the result of the call
    // and a table that really is in an editing state afterwards.
    starting_ = true;
    const bool ok = Guarded([t] { t->Edit(); });
    starting_ = false;
    return ok && t->Editing();
}

void DbControl::UserChanged(bool fire)
{
    if (showing_)
        return;
    // If the table cannot be edited, the input is taken back by showing the field again. OnChange
    // still runs when asked for, as the text did change.
    if (!EnsureEditing()) {
        ShowField();
        if (fire)
            FireChange();
        return;
    }
    pending_ = true;
    modified_ = true;
    // The write comes before OnChange, so a handler that reads the field already finds the new
    // value if it was accepted. Without writeThrough_ the value waits for the focus to leave or
    // for the UpdateRecord event.
    if (writeThrough_)
        WritePending(false);
    if (fire)
        FireChange();
}

void DbControl::CodeChanged()
{
    if (showing_)
        return;
    // A change by code never starts an edit: outside edit mode it alters the display alone. Unlike
    // UserChanged it leaves modified_ as it was.
    if (Field() && DataSet()->Editing()) {
        pending_ = true;
        if (writeThrough_)
            WritePending(false);
    }
}

// raise: a refusal goes to the caller (a post). Otherwise a refusal while writing through is
// kept quiet (the value may still be half typed); on leaving it is shown.
bool DbControl::WritePending(bool raise)
{
    if (!pending_)
        return true;
    tmk::Field *f = Field();
    // Without a field or an open edit there is nothing to write to, so the pending value is
    // dropped and this counts as success.
    if (!f || !DataSet()->Editing()) {
        pending_ = false;
        return true;
    }
    // The rollback restores writing_ even when WriteValue throws.
    const QScopedValueRollback<bool> writing(writing_, true);
    try {
        WriteValue(*f);
    } catch (...) {
        if (raise)
            throw;
        // pending_ stays set, so the same value is tried again on leaving or posting, this time
        // with the refusal passed on.
        return false;
    }
    pending_ = false;
    return true;
}

void DbControl::Entered() { RunHandler(OnEnter); }

void DbControl::Exited()
{
    if (pending_) {
        // A value refused on leaving is replaced by the field's. This happens before OnExit, so
        // its handler sees either the written value or the restored one.
        bool ok = Guarded([this] { WritePending(true); });
        if (!ok)
            ShowField();
    }
    RunHandler(OnExit);
}

void DbControl::FireChange() { RunHandler(OnChange); }

// ================================================================ DbEdit

DbEdit::DbEdit(QWidget *parent) : DbWidget(parent)
{
    setValidator(new CaseValidator([this] { return charCase_; }, this,
                                   [this] { return static_cast<const tmk::Field *>(Field()); }));
    // textEdited (the user) comes before textChanged (anyone).
    Connect(this, &QLineEdit::textEdited, this, [this](const QString &t) { Edited(t); });
    Connect(this, &QLineEdit::textChanged, this, [this] {
        // Edited sets the flag just before this signal, which uses it up. Without it typed text
        // would be handled as a change by code as well. OnChange runs from here for both kinds,
        // and also when another record is shown, which is why Edited passes false to UserChanged.
        const bool user = userEditing_;
        userEditing_ = false;
        if (!user)
            CodeChanged();
        FireChange();
    });
    Sync();
}

void DbEdit::Edited(const QString &)
{
    userEditing_ = true;
    UserChanged(false);
}

void DbEdit::SetText(const QString &text) { setText(ApplyCharCase(text, charCase_)); }

void DbEdit::SetMaxLength(int n)
{
    maxLength_ = n;
    ApplyMaxLength();
}

void DbEdit::ApplyMaxLength()
{
    // The control's own limit comes first, then the size of a text field, then 32767. With
    // maxLength_ 0 and a String field of size 30 the limit is 30; passing 0 to Qt would allow no
    // text at all.
    int n = maxLength_;
    const tmk::Field *f = Field();
    if (n <= 0 && f && f->DataType() == FieldType::String && f->Size() > 0)
        n = f->Size();
    setMaxLength(n > 0 ? n : 32767);
}

void DbEdit::ShowValue(tmk::Field *f)
{
    // The limit must be set before the text: under the shorter limit of a previous field, setText
    // would cut the new value.
    ApplyMaxLength();
    const QString t = f ? f->AsString() : QString();
    if (t != text())
        setText(t);
    // Shows the beginning of a text that is wider than the control.
    setCursorPosition(0);
}

void DbEdit::WriteValue(tmk::Field &f) { f.SetAsString(text()); }

void DbEdit::ApplyReadOnly(bool readOnly) { setReadOnly(readOnly); }

// ================================================================ DbMemo

DbMemo::DbMemo(QWidget *parent) : DbWidget(parent)
{
    Connect(this, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
    Sync();
}

void DbMemo::Changed()
{
    // textChanged does not tell who made the change, so the flags do: showing a field only runs
    // OnChange, SetText goes through CodeChanged, and what remains is the user.
    if (Showing()) {
        FireChange();
        return;
    }
    if (fromCode_) {
        CodeChanged();
        FireChange();
        return;
    }
    if (maxLength_ > 0 && toPlainText().size() > maxLength_) {
        // Cut what is too long, keeping the cursor where the user typed.
        const int pos = textCursor().position();
        // Signals are blocked so that the removal does not call Changed again. With a limit of 5,
        // an X typed into "Hallo" after "Ha" gives "HaXllo"; the end is cut to "HaXll" and the
        // cursor stays at 3. UserChanged follows below, so the field gets the shortened text.
        QTextCursor c(document());
        c.setPosition(maxLength_);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        fromCode_ = true;
        const QSignalBlocker block(this);
        c.removeSelectedText();
        fromCode_ = false;
        QTextCursor back = textCursor();
        back.setPosition(qMin(pos, maxLength_));
        setTextCursor(back);
    }
    UserChanged(true);
}

void DbMemo::SetText(const QString &text)
{
    if (text == toPlainText())
        return;
    fromCode_ = true;
    setPlainText(maxLength_ > 0 ? text.left(maxLength_) : text);
    fromCode_ = false;
}

void DbMemo::ShowValue(tmk::Field *f)
{
    const QString t = f ? f->AsString() : QString();
    if (t != toPlainText())
        setPlainText(t);
}

void DbMemo::WriteValue(tmk::Field &f) { f.SetAsString(toPlainText()); }

void DbMemo::ApplyReadOnly(bool readOnly) { setReadOnly(readOnly); }

// ================================================================ DbCheckBox

DbCheckBox::DbCheckBox(QWidget *parent) : DbCheckBox(QString(), parent) {}

DbCheckBox::DbCheckBox(const QString &caption, QWidget *parent)
    : DbWidget(caption, parent)
{
    // toggled comes for every change (a user click first toggles, then reports clicked).
    Connect(this, &QCheckBox::toggled, this, [this] {
        // User clicks and SetChecked run OnChange themselves; doing it here for them too would run
        // it twice.
        if (Showing())
            FireChange();
    });
    Connect(this, &QCheckBox::clicked, this, [this] { Clicked(); });
    Sync();
}

void DbCheckBox::nextCheckState()
{
    if (!CanModify())
        return; // read-only: a click leaves the box as it is
    QCheckBox::nextCheckState();
}

void DbCheckBox::Clicked()
{
    // Qt reports clicked even when nextCheckState left the box alone, so the test is needed again
    // here.
    if (!CanModify())
        return;
    UserChanged(true);
    RunHandler(OnClick);
}

void DbCheckBox::SetChecked(bool on)
{
    if (on == isChecked())
        return;
    setChecked(on);
    CodeChanged();
    FireChange();
}

void DbCheckBox::ShowValue(tmk::Field *f)
{
    bool on = false;
    // A null value shows as unchecked. Fields that are not Boolean are compared as text with
    // ValueChecked, and any other text counts as unchecked.
    if (f && !f->IsNull()) {
        if (f->DataType() == FieldType::Boolean)
            on = f->AsBoolean();
        else
            on = SameTextCp(f->AsString(), ValueChecked);
    }
    setChecked(on);
}

void DbCheckBox::WriteValue(tmk::Field &f)
{
    if (f.DataType() == FieldType::Boolean)
        f.SetAsBoolean(isChecked());
    else
        f.SetAsString(isChecked() ? ValueChecked : ValueUnchecked);
}

// Nothing to switch: nextCheckState asks CanModify at each click.
void DbCheckBox::ApplyReadOnly(bool) {}

// ================================================================ DbComboBox

DbComboBox::DbComboBox(QWidget *parent) : DbWidget(parent)
{
    // activated: the user picked an item (mouse or keyboard); code never raises it.
    Connect(this, &QComboBox::activated, this, [this] { Picked(); });
    Sync();
}

void DbComboBox::SetItems(const QStringList &items)
{
    // clear() drops the current text along with the items, so it is put back afterwards, as an
    // item if the new list has it. Neither CodeChanged nor OnChange runs.
    const QString keep = currentText();
    clear();
    addItems(items);
    Show(keep);
}

QStringList DbComboBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void DbComboBox::SetEditable(bool editable)
{
    if (editable == isEditable())
        return;
    setEditable(editable);
    if (editable && lineEdit()) {
        // The line edit is new each time the box becomes editable.
        lineEdit()->setValidator(new CaseValidator([this] { return charCase_; }, lineEdit()));
        Connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) { Typed(t); });
        // A new line edit starts out writable, so the state last set by ApplyReadOnly is carried
        // over.
        lineEdit()->setReadOnly(readOnlyNow_);
    }
}

void DbComboBox::Show(const QString &text)
{
    // An exact match is preferred, then one that ignores case: with items "Laser" and "laser",
    // "laser" picks the second and "LASER" the first. A text in neither form clears the selection,
    // and only an editable box can still show it.
    int i = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0 && !text.isEmpty())
        i = findText(text, Qt::MatchFixedString);
    setCurrentIndex(i);
    if (i < 0 && isEditable())
        setEditText(text);
}

void DbComboBox::SetText(const QString &text)
{
    const QString before = currentText();
    Show(ApplyCharCase(text, charCase_));
    // The comparison uses what the box shows after Show, not the argument, so a text it could not
    // take over reports no change. Changes by code do not raise activated, hence the two calls by
    // hand.
    if (currentText() != before) {
        CodeChanged();
        FireChange();
    }
}

void DbComboBox::SetItemIndex(int index)
{
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    CodeChanged();
    FireChange();
}

void DbComboBox::Picked() { UserChanged(true); }

void DbComboBox::Typed(const QString &) { UserChanged(true); }

void DbComboBox::ShowValue(tmk::Field *f)
{
    const QString before = currentText();
    Show(f ? f->AsString() : QString());
    if (currentText() != before)
        FireChange();
}

void DbComboBox::WriteValue(tmk::Field &f) { f.SetAsString(currentText()); }

void DbComboBox::ApplyReadOnly(bool readOnly)
{
    // A combo box has no read-only mode of its own. This flag makes the popup, the keys and the
    // wheel refuse; the line edit, if there is one, is locked directly.
    readOnlyNow_ = readOnly;
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
}

void DbComboBox::showPopup()
{
    if (readOnlyNow_)
        return;
    QComboBox::showPopup();
}

void DbComboBox::keyPressEvent(QKeyEvent *e)
{
    if (readOnlyNow_) {
        // These keys would change the selection or open the list. Others, such as Tab, still reach
        // the base class so that the user can move on.
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
        case Qt::Key_Space:
            e->accept();
            return;
        default:
            if (!isEditable() && !e->text().isEmpty() && e->text()[0].isPrint()) {
                e->accept(); // no pick by first letter either
                return;
            }
            break;
        }
    }
    QComboBox::keyPressEvent(e);
}

void DbComboBox::wheelEvent(QWheelEvent *e)
{
    if (readOnlyNow_) {
        // An ignored wheel event goes on to the parent, so a surrounding scroll area still
        // scrolls.
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

// ================================================================ SpinEdit

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    setAccelerated(true);
    // textEdited comes for typing only, so texts set by code leave modified_ and userEdited alone.
    Connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        modified_ = true;
        emit userEdited();
    });
}

QString SpinEdit::FormatValue(double v) const
{
    if (v == 0.0)
        v = 0.0; // no "-0"
    QString s = QString::number(v, 'f', qMax(0, decimals_));
    // -0,001 shown with two decimals is "0,00", not "-0,00".
    if (s.startsWith(QLatin1Char('-')) &&
        std::none_of(s.begin(), s.end(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        s.remove(0, 1);
    // QString::number writes a point whatever the locale, so the separator is exchanged last.
    s.replace(QLatin1Char('.'), Fmt().DecimalSeparator);
    return s;
}

void SpinEdit::SetMinValue(double v)
{
    min_ = v;
    updateGeometry();
}

void SpinEdit::SetMaxValue(double v)
{
    max_ = v;
    updateGeometry();
}

void SpinEdit::SetDecimals(int n)
{
    decimals_ = n;
    updateGeometry();
}

QSize SpinEdit::Groesse(bool minimal) const
{
    ensurePolished();
    const QFontMetrics fm(fontMetrics());
    // The base class knows no values: without this the field has room for a blank only.
    QStringList texte{FormatValue(max_ > min_ ? min_ : 0.0)};
    if (max_ > min_)
        texte << FormatValue(max_);
    int w = 0;
    for (const QString &t : texte)
        w = qMax(w, fm.horizontalAdvance(t + QLatin1Char(' ')));
    w += 2; // the cursor
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    const int h = minimal ? lineEdit()->minimumSizeHint().height() : lineEdit()->sizeHint().height();
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, QSize(w, h), this);
}

QSize SpinEdit::sizeHint() const { return Groesse(false); }

QSize SpinEdit::minimumSizeHint() const { return Groesse(true); }

double SpinEdit::Limited(double v) const
{
    // A range exists only when max_ is greater than min_; equal limits, such as 0 and 0, mean no
    // limit. With 0 to 10 a 12 becomes 10.
    if (max_ > min_)
        return qBound(min_, v, max_);
    return v;
}

double SpinEdit::Value() const
{
    // Reads the text as it stands, without limiting it: with a range of 0 to 100 a typed 500 is
    // returned as 500 until the focus leaves. Blank or unreadable text gives the blank value, or 0
    // if none is set.
    const QString s = text().trimmed();
    double d = 0.0;
    if (!s.isEmpty() && TryStrToFloat(s, &d))
        return d;
    return hasBlankValue_ ? blankValue_ : 0.0;
}

void SpinEdit::SetText(const QString &text) { lineEdit()->setText(text); }

void SpinEdit::SetValue(double v) { lineEdit()->setText(FormatValue(Limited(v))); }

void SpinEdit::stepBy(int steps)
{
    if (isReadOnly())
        return;
    double v = Value();
    // A blank field counts from the minimum: with a range of 5 to 20 and an increment of 1, the
    // first step up shows 6.
    if (IsBlank() && !hasBlankValue_ && max_ > min_)
        v = min_;
    lineEdit()->setText(FormatValue(Limited(v + steps * increment_)));
    modified_ = true;
    // Comes before OnButtonClick so that a database control has taken over the new value when the
    // handler runs.
    emit userEdited();
    RunHandler(OnButtonClick);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // Without a range, or while blank, both directions stay open; otherwise a button is disabled
    // once its limit is reached.
    if (max_ <= min_ || IsBlank())
        return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    const double v = Value();
    if (v < max_)
        e |= StepUpEnabled;
    if (v > min_)
        e |= StepDownEnabled;
    return e;
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    const QString s = input.trimmed();
    if (s.isEmpty())
        return QValidator::Acceptable;
    const QString dec = QRegularExpression::escape(QString(Fmt().DecimalSeparator));
    const QString pattern = decimals_ > 0 ? QStringLiteral("^[+-]?[0-9]*(%1[0-9]*)?$").arg(dec)
                                          : QStringLiteral("^[+-]?[0-9]*$");
    if (!QRegularExpression(pattern).match(s).hasMatch())
        return QValidator::Invalid;
    double d = 0.0;
    // Text that fits the pattern but is no number yet may stand while typing goes on. The range is
    // not tested here: with 10 to 99 the "4" of "42" would be refused.
    return TryStrToFloat(s, &d) ? QValidator::Acceptable : QValidator::Intermediate;
}

// Leaves unfinished text alone when Qt asks for a correction; focusOutEvent settles it.
void SpinEdit::fixup(QString &) const {}

void SpinEdit::focusOutEvent(QFocusEvent *e)
{
    QAbstractSpinBox::focusOutEvent(e);
    // On leaving, a typed number is shown limited and formatted, as the classic spin edit does.
    const QString s = text().trimmed();
    if (s.isEmpty())
        return;
    double d = 0.0;
    QString shown;
    // Unreadable text becomes the blank value or, without one, an empty field. Setting the text
    // here raises no userEdited.
    if (TryStrToFloat(s, &d))
        shown = FormatValue(Limited(d));
    else if (hasBlankValue_)
        shown = FormatValue(blankValue_);
    if (shown != text())
        lineEdit()->setText(shown);
}

// ================================================================ DbSpinEdit

DbSpinEdit::DbSpinEdit(QWidget *parent) : DbWidget(parent)
{
    Connect(this, &SpinEdit::userEdited, this, [this] { Edited(); });
    Sync();
}

void DbSpinEdit::SetModified(bool modified)
{
    // Both base classes keep a flag of their own, and the two must agree.
    DbControl::SetModified(modified);
    SpinEdit::SetModified(modified);
}

void DbSpinEdit::Edited() { UserChanged(true); }

void DbSpinEdit::SetText(const QString &text)
{
    if (text == Text())
        return;
    SpinEdit::SetText(text);
    CodeChanged();
    FireChange();
}

// Goes through this class's SetText, not the base's SetValue, so that the field and OnChange learn
// of the change.
void DbSpinEdit::SetValue(double v) { SetText(FormatValue(Limited(v))); }

void DbSpinEdit::ShowValue(tmk::Field *f)
{
    QString t;
    if (f && !f->IsNull()) {
        double d = 0.0;
        if (f->DataType() == FieldType::String) {
            // Text fields may hold something that is no number; it is shown as stored instead of
            // being hidden. Stored values are not limited for display, and null shows as blank.
            t = f->AsString();
            if (TryStrToFloat(t, &d))
                t = FormatValue(d);
        } else {
            t = FormatValue(f->AsFloat());
        }
    }
    SpinEdit::SetModified(false);
    if (t != Text()) {
        SpinEdit::SetText(t);
        FireChange();
    }
}

void DbSpinEdit::WriteValue(tmk::Field &f)
{
    double v = 0.0;
    // A blank field writes null unless a blank value is set. Unreadable text throws, which stays
    // quiet while typing and is reported on leaving or posting.
    if (IsBlank()) {
        if (!HasBlankValue()) {
            f.Clear();
            return;
        }
        v = BlankValue();
    } else if (!TryStrToFloat(Text(), &v)) {
        throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(Text()));
    }
    v = Limited(v);
    switch (f.DataType()) {
    case FieldType::Float: f.SetAsFloat(v); break;
    case FieldType::Smallint:
    // llround takes halves away from zero: 2.5 is stored as 3 and -2.5 as -3.
    case FieldType::Integer: f.SetValue(QVariant(double(std::llround(v)))); break;
    case FieldType::Boolean: f.SetAsBoolean(v != 0.0); break;
    case FieldType::String: f.SetAsString(FormatValue(v)); break;
    }
}

void DbSpinEdit::ApplyReadOnly(bool readOnly) { setReadOnly(readOnly); }

// ================================================================ DbText

DbText::DbText(QWidget *parent) : DbWidget(parent) { Sync(); }

void DbText::ShowValue(tmk::Field *f)
{
    const QString t = f ? f->DisplayText() : QString();
    // OnChange runs only when the displayed text differs, not for each record passed.
    if (t != text()) {
        setText(t);
        FireChange();
    }
}

// ================================================================ DbMaskEdit

DbMaskEdit::DbMaskEdit(QWidget *parent) : DbMaskEdit(QString(), parent) {}

DbMaskEdit::DbMaskEdit(const QString &mask, QWidget *parent) : DbWidget(mask, parent)
{
    Connect(this, &MaskEdit::userEdited, this, [this] { Edited(); });
    Sync();
}

void DbMaskEdit::SetModified(bool modified)
{
    DbControl::SetModified(modified);
    MaskEdit::SetModified(modified);
}

void DbMaskEdit::Edited() { UserChanged(true); }

void DbMaskEdit::SetText(const QString &text)
{
    // Compares what the mask edit holds before and after, since that, not the argument, is what
    // WriteValue stores.
    const QString before = Text();
    MaskEdit::SetText(text);
    if (Text() != before) {
        CodeChanged();
        FireChange();
    }
}

void DbMaskEdit::ShowValue(tmk::Field *f)
{
    // A mask set on the control has priority over the field's. It must be in place before the text
    // is set, so that the text is laid out by it.
    if (EditMask().isEmpty() && f && !f->EditMask.isEmpty())
        SetEditMask(f->EditMask);
    const QString before = Text();
    MaskEdit::SetText(f ? f->AsString() : QString());
    MaskEdit::SetModified(false);
    if (Text() != before)
        FireChange();
}

void DbMaskEdit::WriteValue(tmk::Field &f) { f.SetAsString(Text()); }

void DbMaskEdit::ApplyReadOnly(bool readOnly) { setReadOnly(readOnly); }

} // namespace tmk
