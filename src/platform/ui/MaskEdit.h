// A line edit with a classic edit mask, implemented here rather than with Qt's inputMask so
// that Text() has the classic meaning (empty positions as blanks, literals kept or stripped).
//
// Mask "section;keep;blank": section characters '0' digit, '9' optional digit, '#' optional
// digit or sign, 'L'/'l' letter, 'A'/'a' letter or digit, 'C'/'c' any character (upper case =
// required), '>' upper case from here, '<' lower case, "<>" neither, '!' (parsed, no effect:
// blanks stay where they are), '\' takes the next character as a literal, '_' a blank literal,
// every other character a literal. keep "0" strips the literals from Text(); blank is the
// character shown for an empty position ('_' by default). A display pattern of h/m/s letters
// ("hh:mm") stands for optional digits in their places ("99:99;1;_").
//
// The edit always overwrites; the cursor skips literals; Backspace and Delete clear positions
// (nothing shifts); a character a position does not take is refused with a beep. The buffer
// always has exactly one character per mask position. Focus given by the program selects the
// whole text, as Tab does, so what is typed next starts at the first position (else the cursor
// could stand behind the last one and every digit would be refused).
#pragma once
#include <QLineEdit>
#include <QVector>

namespace tmk {

class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdit(QWidget *parent = nullptr);
    explicit MaskEdit(const QString &mask, QWidget *parent = nullptr);

    // Keeps the current text as far as the new mask takes it. An empty mask: a plain edit.
    void SetEditMask(const QString &mask);
    QString EditMask() const { return mask_; }

    // Literals kept (unless the mask strips them), empty positions as blanks.
    QString Text() const;
    // Filled position by position; a literal in text is taken when it stands where the mask
    // has one; a character a position does not take leaves it empty; the rest is cut. A changed
    // text puts the cursor on the first position; the same text changes nothing.
    void SetText(const QString &text);
    // What is shown: the blank character in empty positions.
    QString EditText() const;

    // Set when the user changes the text, cleared by code only.
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    // No editable position holds anything.
    bool IsEmptyMask() const;
    // Every required position is filled.
    bool IsComplete() const;
    int MaskLength() const { return int(cells_.size()); }

signals:
    // After every change the user makes (typing, deleting, pasting).
    void userEdited();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    struct Cell {
        QChar Literal;     // literal cells
        char Kind = 0;     // '0','9','#','L','l','A','a','C','c'; 0 = literal
        int Case = 0;      // 1 upper, -1 lower
        bool Editable() const { return Kind != 0; }
        bool Required() const { return Kind == '0' || Kind == 'L' || Kind == 'A' || Kind == 'C'; }
    };

    void Parse(const QString &mask);
    // The character as the cell stores it, or a null QChar when it does not take c.
    QChar Accept(int cell, QChar c) const;
    int NextEditable(int from) const;  // first editable >= from, else the length
    int PrevEditable(int from) const;  // last editable <= from, else -1
    void Render(int cursor);
    // What cell stores for c (a blank clears an optional cell); null when refused.
    QChar Stored(int cell, QChar c) const;
    bool Takes(int cell, QChar c) const { return !Stored(cell, c).isNull(); }
    bool TypeChar(QChar c);
    void TypeText(const QString &text, bool skipLiterals);
    void ClearRange(int from, int to); // [from, to)
    bool ClearSelection();
    void NoteUserEdit();
    void OnCursorMoved(int oldPos, int newPos);
    void OnBaseEdited(const QString &text);

    QString mask_;
    QVector<Cell> cells_;
    QString chars_; // one per cell; literal cells hold the literal, empty cells a blank
    bool keepLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
    bool modified_ = false;
    bool rendering_ = false;
};

} // namespace tmk
