/*
 * Holds a line edit to a mask of fixed positions, where typing overwrites and deleting blanks a
 * position, but nothing shifts. Parse turns the mask into cells_, and chars_ keeps one character
 * per cell; it is the real content, and the text of the QLineEdit is merely its picture, redrawn
 * by Render. Keys, paste and input method text change chars_ through TypeText and ClearRange, and
 * NoteUserEdit reports the edit once if chars_ differs afterwards. Without a mask cells_ is empty
 * and the methods fall back to plain QLineEdit behaviour.
 */
#include "platform/ui/MaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>

namespace tmk {

namespace {
// What chars_ stores for an unfilled position. The mask's own blank_ appears only in the displayed
// text.
const QChar kEmpty = QLatin1Char(' ');

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

MaskEdit::MaskEdit(QWidget *parent) : MaskEdit(QString(), parent) {}

MaskEdit::MaskEdit(const QString &mask, QWidget *parent) : QLineEdit(parent)
{
    // The menu's paste and delete and a drop would edit past the mask.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::cursorPositionChanged, this, &MaskEdit::OnCursorMoved);
    connect(this, &QLineEdit::textEdited, this, &MaskEdit::OnBaseEdited);
    SetEditMask(mask);
}

// Fills cells_ and the two mask options but leaves chars_ alone, so SetEditMask has to rebuild
// that before anything reads it. A time pattern such as hh:mm is first rewritten to "99:99;1;_".
void MaskEdit::Parse(const QString &mask)
{
    cells_.clear();
    keepLiterals_ = true;
    blank_ = QLatin1Char('_');

    QString m = mask;
    static const QRegularExpression displayPattern(QStringLiteral("^[hms]+([:.][hms]+)*$"));
    if (displayPattern.match(m).hasMatch())
        m = m.replace(QRegularExpression(QStringLiteral("[hms]")), QStringLiteral("9")) +
            QStringLiteral(";1;_");

    // Sections are split at unescaped ';'.
    QStringList sections{QString()};
    for (qsizetype i = 0; i < m.size(); ++i) {
        // The backslash is kept along with the character it protects, because the second loop
        // needs it to tell a literal from a mask character. Escapes count only in the first
        // section.
        if (m[i] == QLatin1Char('\\') && i + 1 < m.size() && sections.size() == 1) {
            sections.last() += m[i];
            sections.last() += m[++i];
        } else if (m[i] == QLatin1Char(';') && sections.size() < 3) {
            sections.append(QString());
        } else {
            sections.last() += m[i];
        }
    }
    // Only "0" drops the literals from Text(); any other value, or no second section, keeps them.
    if (sections.size() > 1)
        keepLiterals_ = sections[1].trimmed() != QLatin1String("0");
    if (sections.size() > 2 && !sections[2].isEmpty())
        blank_ = sections[2][0];

    const QString &s = sections[0];
    // Case signs take no cell of their own; the mode holds for the editable cells that follow
    // until another sign changes it.
    int caseMode = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        Cell cell;
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            cell.Literal = s[++i];
        } else if (c == QLatin1Char('!')) {
            continue;
        } else if (c == QLatin1Char('>')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('<')) {
                ++i;
                caseMode = 0;
            } else {
                caseMode = 1;
            }
            continue;
        } else if (c == QLatin1Char('<')) {
            caseMode = -1;
            continue;
        } else if (c == QLatin1Char('_')) {
            cell.Literal = QLatin1Char(' ');
        } else if (QStringLiteral("09#LlAaCc").contains(c)) {
            cell.Kind = char(c.unicode());
            cell.Case = caseMode;
        } else {
            cell.Literal = c;
        }
        cells_.append(cell);
    }
}

void MaskEdit::SetEditMask(const QString &mask)
{
    // Read while the old cells still apply, and before setMaxLength can cut the displayed text.
    const QString old = cells_.isEmpty() ? QLineEdit::text() : Text();
    mask_ = mask;
    Parse(mask);
    chars_.clear();
    // SetText writes into chars_ by cell index and skips the literals, so the string must already
    // have its full length and the literals in place.
    for (const Cell &c : cells_)
        chars_ += c.Editable() ? kEmpty : c.Literal;
    setMaxLength(cells_.isEmpty() ? 32767 : int(cells_.size()));
    SetText(old);
}

// Returns the character in the form to be stored, or a null QChar when the cell refuses it. A
// literal cell matches no kind and so refuses everything. Digit positions take just 0 to 9, while
// the letter kinds follow Unicode.
QChar MaskEdit::Accept(int cell, QChar c) const
{
    const Cell &k = cells_[cell];
    bool ok = false;
    switch (k.Kind) {
    case '0':
    case '9': ok = IsAsciiDigit(c); break;
    case '#': ok = IsAsciiDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-'); break;
    case 'L':
    case 'l': ok = c.isLetter(); break;
    case 'A':
    case 'a': ok = c.isLetterOrNumber(); break;
    case 'C':
    case 'c': ok = c.isPrint(); break;
    default: break;
    }
    if (!ok)
        return {};
    if (k.Case > 0)
        return c.toUpper();
    if (k.Case < 0)
        return c.toLower();
    return c;
}

// Returns the number of cells when no editable one follows, which is also the cursor position
// behind the last cell. Callers that index with the result must check for it.
int MaskEdit::NextEditable(int from) const
{
    for (int i = qMax(from, 0); i < cells_.size(); ++i)
        if (cells_[i].Editable())
            return i;
    return int(cells_.size());
}

int MaskEdit::PrevEditable(int from) const
{
    for (int i = qMin(from, int(cells_.size()) - 1); i >= 0; --i)
        if (cells_[i].Editable())
            return i;
    return -1;
}

// Unfilled positions come out as blanks, not as the mask's placeholder. With "99:99" and only the
// hour 12 filled this gives "12:" and two blanks, or "12" and two blanks when literals are
// dropped.
QString MaskEdit::Text() const
{
    if (cells_.isEmpty())
        return QLineEdit::text();
    if (keepLiterals_)
        return chars_;
    QString t;
    for (int i = 0; i < cells_.size(); ++i)
        if (cells_[i].Editable())
            t += chars_[i];
    return t;
}

QString MaskEdit::EditText() const
{
    if (cells_.isEmpty())
        return QLineEdit::text();
    QString t = chars_;
    for (int i = 0; i < cells_.size(); ++i)
        if (cells_[i].Editable() && t[i] == kEmpty)
            t[i] = blank_;
    return t;
}

// Takes text with or without literals, since a literal is skipped only where it matches: "12:30"
// and "1230" both fill "99:99" alike. A character the cell refuses still uses up its position and
// leaves it empty, and a text that is too short empties the rest. The edit is not reported as the
// user's.
void MaskEdit::SetText(const QString &text)
{
    if (cells_.isEmpty()) {
        QLineEdit::setText(text);
        return;
    }
    const QString vorher = chars_;
    qsizetype j = 0;
    for (int i = 0; i < cells_.size(); ++i) {
        const Cell &c = cells_[i];
        if (!c.Editable()) {
            if (j < text.size() && text[j] == c.Literal)
                ++j;
            continue;
        }
        QChar stored = kEmpty;
        if (j < text.size()) {
            const QChar t = text[j++];
            if (t != blank_ && t != kEmpty)
                if (const QChar a = Accept(i, t); !a.isNull())
                    stored = a;
        }
        chars_[i] = stored;
    }
    // Shown anew only when it changed, so that the same text set again (the record shown once
    // more) leaves a selection and the cursor alone. A new text puts the cursor on the first
    // position, as a classic edit does when code sets its text: what is typed next starts there.
    if (chars_ != vorher || QLineEdit::text() != EditText())
        Render(NextEditable(0));
}

bool MaskEdit::IsEmptyMask() const
{
    if (cells_.isEmpty())
        return QLineEdit::text().isEmpty();
    for (int i = 0; i < cells_.size(); ++i)
        if (cells_[i].Editable() && chars_[i] != kEmpty)
            return false;
    return true;
}

// Looks at required positions alone, so a field with optional positions may be complete while
// empty, and without a mask the answer is true.
bool MaskEdit::IsComplete() const
{
    for (int i = 0; i < cells_.size(); ++i)
        if (cells_[i].Required() && chars_[i] == kEmpty)
            return false;
    return true;
}

// Setting text and cursor makes the base class emit cursorPositionChanged at once; rendering_
// keeps OnCursorMoved from shifting the cursor in between. Setting the text also drops any
// selection.
void MaskEdit::Render(int cursor)
{
    rendering_ = true;
    QLineEdit::setText(EditText());
    setCursorPosition(cursor);
    rendering_ = false;
}

void MaskEdit::NoteUserEdit()
{
    modified_ = true;
    emit userEdited();
}

// Clears the half-open range from..to, cut to the mask, and leaves literals standing. It does not
// redraw; the caller follows with Render.
void MaskEdit::ClearRange(int from, int to)
{
    for (int i = qMax(from, 0); i < qMin(to, int(cells_.size())); ++i)
        if (cells_[i].Editable())
            chars_[i] = kEmpty;
}

// The result says whether there was a selection, not whether a character changed. The start is
// read first because Render removes the selection.
bool MaskEdit::ClearSelection()
{
    if (!hasSelectedText())
        return false;
    const int from = selectionStart();
    ClearRange(from, from + int(selectedText().size()));
    Render(NextEditable(from));
    return true;
}

// Three outcomes: a null QChar means refused, kEmpty means the position is cleared, anything else
// is stored. The range check lets TypeChar pass the end position from NextEditable without a test
// of its own.
QChar MaskEdit::Stored(int cell, QChar c) const
{
    if (cell < 0 || cell >= cells_.size())
        return {};
    const QChar stored = Accept(cell, c);
    // A blank clears an optional position.
    if (stored.isNull() && c == kEmpty && !cells_[cell].Required())
        return kEmpty;
    return stored;
}

// Overwrites the next editable position and moves on past literals: in "99:99" a digit typed at 1
// puts the cursor at 3, behind the colon. A refusal changes neither text nor cursor.
bool MaskEdit::TypeChar(QChar c)
{
    const int pos = NextEditable(cursorPosition());
    const QChar stored = Stored(pos, c);
    if (stored.isNull())
        return false;
    chars_[pos] = stored;
    Render(NextEditable(pos + 1));
    return true;
}

void MaskEdit::TypeText(const QString &text, bool skipLiterals)
{
    for (const QChar c : text) {
        if (TypeChar(c))
            continue;
        // A pasted "12:30" brings its own literals, which the cursor has already passed.
        const int p = cursorPosition();
        // After "12" is pasted into "99:99" the cursor stands at 3, so the colon is refused there
        // but equals the literal in cell 2 and is passed over.
        if (skipLiterals && p > 0 && !cells_[p - 1].Editable() && cells_[p - 1].Literal == c)
            continue;
        QApplication::beep();
        // A paste stops at the first misfit and keeps what went in before it; typed text goes on
        // with its next character.
        if (skipLiterals)
            return;
    }
}

void MaskEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // QLineEdit selects its text by itself on Tab, but not when code calls setFocus() without a
    // reason.
    if (!cells_.isEmpty() && e->reason() == Qt::OtherFocusReason && !hasSelectedText())
        selectAll();
}

void MaskEdit::keyPressEvent(QKeyEvent *e)
{
    if (cells_.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool editing = e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) ||
                         e->matches(QKeySequence::DeleteStartOfWord) ||
                         e->matches(QKeySequence::DeleteEndOfWord) ||
                         e->matches(QKeySequence::DeleteEndOfLine) ||
                         e->matches(QKeySequence::DeleteCompleteLine) ||
                         e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
    const QString text = e->text();
    const bool typing = !text.isEmpty() && text[0].isPrint() &&
                        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // The undo history of QLineEdit knows nothing of chars_, so these keys are swallowed before
    // they reach it.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
        e->key() == Qt::Key_Insert) {
        e->accept();
        return;
    }
    // Cursor movement, copying and keys such as Enter go to the base class, also when the field is
    // read-only.
    if (!editing && !typing) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    if (isReadOnly()) {
        if (e->matches(QKeySequence::Cut))
            copy();
        return;
    }

    // Both are taken before any change, since Render moves the cursor and the comparison at the
    // end needs the old content. Typing the same character over itself thus counts as no edit.
    const int before = cursorPosition();
    const QString old = chars_;
    if (e->matches(QKeySequence::Paste)) {
        ClearSelection();
        TypeText(QGuiApplication::clipboard()->text(), true);
    } else if (e->matches(QKeySequence::Cut)) {
        copy();
        ClearSelection();
    } else if (typing) {
        // A refused character leaves a selection as it is.
        if (hasSelectedText()) {
            if (!Takes(NextEditable(selectionStart()), text[0])) {
                QApplication::beep();
                return;
            }
            ClearSelection();
        }
        TypeText(text, false);
    } else if (ClearSelection()) {
        // Any deleting key clears just the selection.
    } else if (e->matches(QKeySequence::DeleteStartOfWord)) {
        // Works up to the start of the field, not of a word. The key combinations are tested
        // before plain Backspace and Delete because they can share the same key code.
        ClearRange(0, before);
        Render(NextEditable(0));
    } else if (e->matches(QKeySequence::DeleteEndOfWord) ||
               e->matches(QKeySequence::DeleteEndOfLine)) {
        ClearRange(before, int(cells_.size()));
        Render(NextEditable(before));
    } else if (e->matches(QKeySequence::DeleteCompleteLine)) {
        ClearRange(0, int(cells_.size()));
        Render(NextEditable(0));
    } else if (e->key() == Qt::Key_Backspace) {
        // In "12:30" with the cursor at 3 the colon is stepped over: the 2 is blanked and the
        // cursor lands at 1.
        const int pos = PrevEditable(before - 1);
        if (pos >= 0) {
            chars_[pos] = kEmpty;
            Render(pos);
        }
    } else if (e->key() == Qt::Key_Delete) {
        const int pos = NextEditable(before);
        if (pos < cells_.size()) {
            chars_[pos] = kEmpty;
            Render(pos);
        }
    }
    if (chars_ != old)
        NoteUserEdit();
}

void MaskEdit::inputMethodEvent(QInputMethodEvent *e)
{
    if (cells_.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    const QString old = chars_;
    // An event that merely updates the composition commits nothing and must leave the selection
    // alone.
    if (!e->commitString().isEmpty())
        ClearSelection();
    TypeText(e->commitString(), false);
    if (chars_ != old)
        NoteUserEdit();
    e->accept();
}

// Keeps the cursor off literals, going on in the direction it was moving: in "99:99" a step right
// from 1 ends at 3, a step left from 3 at 1. Before a leading literal it turns to the first
// editable position instead. A selection is left alone, because setting the cursor would drop it.
void MaskEdit::OnCursorMoved(int oldPos, int newPos)
{
    if (rendering_ || cells_.isEmpty() || hasSelectedText())
        return;
    if (newPos >= cells_.size() || cells_[newPos].Editable())
        return;
    int target;
    if (newPos < oldPos) {
        target = PrevEditable(newPos);
        if (target < 0)
            target = NextEditable(newPos);
    } else {
        target = NextEditable(newPos);
    }
    rendering_ = true;
    setCursorPosition(target);
    rendering_ = false;
}

void MaskEdit::OnBaseEdited(const QString &text)
{
    // Only reached by an edit the key handling above did not see; bring it back to the mask.
    if (rendering_ || cells_.isEmpty())
        return;
    // Saved first because SetText may redraw and put the cursor on the first position; the second
    // Render puts it back, limited to the length of the mask.
    const int cursor = cursorPosition();
    const QString old = chars_;
    SetText(text);
    Render(qMin(cursor, int(cells_.size())));
    if (chars_ != old)
        NoteUserEdit();
}

} // namespace tmk
