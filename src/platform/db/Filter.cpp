/*
 * Turns filter text into a tree by recursive descent and evaluates that tree against one record's
 * values at a time. Parser reads one token ahead and builds Compare leaves joined by Logic nodes.
 * Field names become positions while parsing, so evaluation looks up no names, but the row passed
 * to Eval must follow the order of the definitions given to Parse. Compare resolves both operands
 * to a Val and then compares them as booleans, numbers or text, tried in that order. Mistakes in
 * the text raise EDatabaseError while parsing.
 */
#include "platform/db/Filter.h"

#include "platform/db/DbError.h"
#include "platform/db/HeldValue.h"
#include "platform/text/CodePage.h"

#include <cmath>

namespace tmk {

namespace {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

// One side of a comparison as parsed. field is a position in the field definitions and stays -1
// for anything but a field. The parser leaves prefix alone; Compare's constructor sets it.
struct Operand {
    enum Kind { FieldRef, String, Number, Null, Bool } kind = Null;
    int field = -1;
    FieldType type = FieldType::String;
    QString text;
    double number = 0;
    bool boolean = false;
    bool prefix = false; // a text literal ending in '*'
};

// Leaves *out untouched on failure. Comma and point both serve as the decimal sign: "3,5" gives
// 3.5, while "1.234,5" becomes "1.234.5" and is refused, so thousands separators are not accepted.
bool ParseNumber(const QString &s, double *out)
{
    // Whole numbers (class numbers, places) are the usual case: read without the general
    // conversion, which a filter over every record would pay for each of them.
    if (s.size() > 0 && s.size() <= 9) {
        // Nine digits reach at most 999999999, which an int holds; longer texts must take the
        // general path below.
        int v = 0;
        bool ziffern = true;
        for (QChar c : s) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                ziffern = false;
                break;
            }
            v = v * 10 + (c.unicode() - u'0');
        }
        if (ziffern) {
            *out = v;
            return true;
        }
    }
    QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = t.toDouble(&ok);
    if (ok)
        *out = v;
    return ok;
}

// Whether a text holds nothing but white space (as trimmed() would leave it empty), read
// without making the trimmed copy: a filter tests this for every record.
bool Blank(const QString &s)
{
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

// c is a three-way result of which only the sign counts: negative when the left operand is the
// smaller, 0 when both are equal.
bool Apply(Op op, int c)
{
    switch (op) {
    case Op::Eq: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Gt: return c > 0;
    case Op::Le: return c <= 0;
    case Op::Ge: return c >= 0;
    }
    return false;
}

// A resolved value: null, text, number or boolean.
struct Val {
    enum Kind { Null, Text, Num, Bool } kind = Null;
    QString text;
    double num = 0;
    bool b = false;
    bool numericSource = false; // came from a numeric field or a number literal
    bool literalPrefix = false; // string literal ending in '*'
    bool isBoolField = false;
};

class Compare : public FilterExpr {
public:
    Compare(Operand l, Op op, Operand r) : l_(std::move(l)), op_(op), r_(std::move(r))
    {
        // Looked at once here, since the literal is the same for every record Eval sees.
        for (Operand *o : {&l_, &r_})
            o->prefix = o->kind == Operand::String && o->text.endsWith(QLatin1Char('*'));
    }

    // A field named on both sides is added twice; the list is not freed of duplicates.
    void AddFields(std::vector<int> &fields) const override
    {
        for (const Operand *o : {&l_, &r_})
            if (o->field >= 0)
                fields.push_back(o->field);
    }

    // The operand types, not the operator, choose the kind of comparison. One boolean side is
    // enough to compare as booleans, otherwise one numeric side is enough to compare as numbers,
    // and only what is left is compared as text.
    bool Eval(ValueSpan values, bool ci, bool partial) const override
    {
        Val a = Resolve(l_, values), b = Resolve(r_, values);
        if (a.isBoolField || b.isBoolField || a.kind == Val::Bool || b.kind == Val::Bool) {
            // A logical field never set counts as false.
            bool x = AsBool(a), y = AsBool(b);
            // false sorts before true: an unset logical field tested with < true gives 0 - 1 = -1,
            // which Lt accepts.
            return Apply(op_, int(x) - int(y));
        }
        bool aBlank = a.kind == Val::Null || (a.kind == Val::Text && Blank(a.text));
        bool bBlank = b.kind == Val::Null || (b.kind == Val::Text && Blank(b.text));
        // A null number field also comes here, because Resolve marks the source as numeric before
        // it looks at the value. It then fails <> as well as =, yet a "not" around the comparison
        // turns that false into true.
        if (a.numericSource || b.numericSource) {
            double x, y;
            if (aBlank || bBlank || !AsNumber(a, &x) || !AsNumber(b, &y))
                return false; // a blank or non-numeric text matches no number
            return Apply(op_, x < y ? -1 : (x > y ? 1 : 0));
        }
        // A null has an empty text, so a null String field equals both null and ''. A field of
        // spaces does not, as nothing is trimmed here.
        QString x = a.text, y = b.text;
        if (ci) {
            x = UpperCaseCp(x);
            y = UpperCaseCp(y);
        }
        // With partial off, or with an ordering operator, the '*' is compared as an ordinary
        // character. With it on, 'Mei*' is cut to "Mei" and matches "Meier". If both sides are
        // such literals, the right one is the pattern.
        if (partial && (op_ == Op::Eq || op_ == Op::Ne)) {
            if (b.literalPrefix)
                return (op_ == Op::Eq) == x.startsWith(y.left(y.size() - 1));
            if (a.literalPrefix)
                return (op_ == Op::Eq) == y.startsWith(x.left(x.size() - 1));
        }
        // Digits in two texts are compared as characters, so "10" sorts before "9".
        return Apply(op_, x.compare(y));
    }

private:
    static bool AsBool(const Val &v)
    {
        if (v.kind == Val::Bool)
            return v.b;
        if (v.kind == Val::Num)
            return v.num != 0;
        if (v.kind == Val::Null)
            return false;
        // Text counts as true only as TRUE, T or J, in any case and with outer spaces ignored; "1"
        // is therefore false, although the number 1 is true.
        QString t = v.text.trimmed().toUpper();
        return t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("J");
    }
    static bool AsNumber(const Val &v, double *out)
    {
        if (v.kind == Val::Num) {
            *out = v.num;
            return true;
        }
        if (v.kind == Val::Bool) {
            *out = v.b ? 1 : 0;
            return true;
        }
        // A String field is read by the same rules as a number literal, so "3,5" in it equals 3.5.
        return ParseNumber(v.text, out);
    }
    static Val Resolve(const Operand &o, ValueSpan values)
    {
        Val v;
        switch (o.kind) {
        case Operand::Null: break;
        case Operand::String:
            v.kind = Val::Text;
            v.text = o.text;
            v.literalPrefix = o.prefix;
            break;
        case Operand::Number:
            v.kind = Val::Num;
            v.num = o.number;
            v.numericSource = true;
            break;
        case Operand::Bool:
            v.kind = Val::Bool;
            v.b = o.boolean;
            break;
        case Operand::FieldRef: {
            // The position is not checked here: the row needs a value for every field the
            // expression names.
            const QVariant &x = values[size_t(o.field)];
            // Both marks are set before the null test, so that an empty field still selects the
            // comparison of its type; set later, a null number would be compared as text.
            v.isBoolField = o.type == FieldType::Boolean;
            v.numericSource = o.type != FieldType::String && o.type != FieldType::Boolean;
            if (!x.isValid())
                break;
            switch (o.type) {
            case FieldType::String:
                v.kind = Val::Text;
                // Takes the stored text directly when the value holds one, and converts only a
                // value of another type.
                if (const QString *held = HeldText(x))
                    v.text = *held;
                else
                    v.text = x.toString();
                break;
            case FieldType::Boolean:
                v.kind = Val::Bool;
                v.b = x.toBool();
                break;
            default:
                v.kind = Val::Num;
                v.num = x.toDouble();
                v.numericSource = true;
                break;
            }
            break;
        }
        }
        return v;
    }

    Operand l_;
    Op op_;
    Operand r_;
};

// Joins conditions; b_ is null for Not and must be set for And and Or, whose evaluation does not
// test it.
class Logic : public FilterExpr {
public:
    enum Kind { And, Or, Not };
    Logic(Kind k, std::unique_ptr<FilterExpr> a, std::unique_ptr<FilterExpr> b = nullptr)
        : k_(k), a_(std::move(a)), b_(std::move(b)) {}
    void AddFields(std::vector<int> &fields) const override
    {
        // Collects from both branches, even though Eval may stop after the first: which branch
        // decides can differ from record to record.
        a_->AddFields(fields);
        if (b_)
            b_->AddFields(fields);
    }
    bool Eval(ValueSpan v, bool ci, bool p) const override
    {
        switch (k_) {
        case And: return a_->Eval(v, ci, p) && b_->Eval(v, ci, p);
        case Or: return a_->Eval(v, ci, p) || b_->Eval(v, ci, p);
        case Not: return !a_->Eval(v, ci, p);
        }
        return false;
    }

private:
    Kind k_;
    std::unique_ptr<FilterExpr> a_, b_;
};

struct Token {
    enum Kind { End, Ident, String, Number, Op, LParen, RParen } kind = End;
    QString text;
    int pos = 0;
    bool quoted = false; // came in double quotes: a field name if one matches, else a string
};

// Each Parse method expects tok_ to be the first token of its part and leaves it on the first
// token after it. The call order gives the precedence: ParseOr calls ParseAnd, which calls
// ParseNot, so "a or b and c" groups as a or (b and c).
class Parser {
public:
    Parser(const QString &text, const FieldDefs &fields) : s_(text), fields_(fields) { Advance(); }

    std::unique_ptr<FilterExpr> ParseAll()
    {
        auto e = ParseOr();
        // The expression must use up the text: in "A = 1 B = 2" parsing stops at B, which is
        // reported here. An empty text fails earlier, in ParseOperand.
        if (tok_.kind != Token::End)
            Error(QStringLiteral("unerwartetes \"%1\"").arg(tok_.text));
        return e;
    }

private:
    [[noreturn]] void Error(const QString &what) const
    {
        throw EDatabaseError(QStringLiteral("Fehler im Filter \"%1\": %2").arg(s_, what));
    }

    static bool IsIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
    // '-' counts as part of a name, so MO-F is one token, and so is A-1; there is no subtraction.
    static bool IsIdentChar(QChar c)
    {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
    }

    // Replaces tok_ with the next token and moves i_ behind it. At the end of the text the token
    // stays End however often this is called.
    void Advance()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
        tok_ = Token();
        tok_.pos = int(i_);
        if (i_ >= s_.size())
            return;
        QChar c = s_[i_];
        if (c == QLatin1Char('(')) { tok_.kind = Token::LParen; tok_.text = c; ++i_; return; }
        if (c == QLatin1Char(')')) { tok_.kind = Token::RParen; tok_.text = c; ++i_; return; }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QChar q = c;
            ++i_;
            QString out;
            for (;;) {
                if (i_ >= s_.size())
                    Error(QStringLiteral("Zeichenkette nicht beendet"));
                if (s_[i_] == q) {
                    // A doubled quote stands for one: in 'O''Neil' the pair adds a single ' and
                    // skips both characters, while a lone quote ends the string.
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == q) {
                        out += q;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                out += s_[i_++];
            }
            // A double-quoted token names a field, as in "MO-F" = true.
            tok_.kind = q == QLatin1Char('"') ? Token::Ident : Token::String;
            tok_.quoted = q == QLatin1Char('"');
            tok_.text = out;
            return;
        }
        if (c == QLatin1Char('[')) {
            // The name is taken as written up to the first ']', spaces included, so it cannot
            // contain that character itself.
            qsizetype j = s_.indexOf(QLatin1Char(']'), i_ + 1);
            if (j < 0)
                Error(QStringLiteral("\"]\" fehlt"));
            tok_.kind = Token::Ident;
            tok_.text = s_.mid(i_ + 1, j - i_ - 1);
            i_ = j + 1;
            return;
        }
        // A sign belongs to a number only when a digit follows directly: "-5" is one token, "- 5"
        // is an unexpected character.
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i_ + 1 < s_.size() &&
                            s_[i_ + 1].isDigit())) {
            // Takes any run of digits, points and commas; "1,2,3" becomes one token, which
            // ParseNumber later refuses.
            qsizetype j = i_ + 1;
            while (j < s_.size() && (s_[j].isDigit() || s_[j] == QLatin1Char('.') ||
                                     s_[j] == QLatin1Char(',')))
                ++j;
            tok_.kind = Token::Number;
            tok_.text = s_.mid(i_, j - i_);
            i_ = j;
            return;
        }
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')) {
            // Takes two characters where possible, so "<=" is not split into "<" and "=". "=="
            // also passes as a token, and ParseNot rejects it.
            QString op = c;
            if (i_ + 1 < s_.size() && (s_[i_ + 1] == QLatin1Char('=') ||
                                      (c == QLatin1Char('<') && s_[i_ + 1] == QLatin1Char('>'))))
                op += s_[i_ + 1];
            tok_.kind = Token::Op;
            tok_.text = op;
            i_ += op.size();
            return;
        }
        if (IsIdentStart(c)) {
            qsizetype j = i_ + 1;
            while (j < s_.size() && IsIdentChar(s_[j]))
                ++j;
            tok_.kind = Token::Ident;
            tok_.text = s_.mid(i_, j - i_);
            i_ = j;
            return;
        }
        Error(QStringLiteral("unerwartetes Zeichen \"%1\"").arg(c));
    }

    // Quoted tokens are no keywords, so a field called "or" can be named in double quotes.
    bool IsWord(const char *w) const
    {
        return tok_.kind == Token::Ident && !tok_.quoted && tok_.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }

    std::unique_ptr<FilterExpr> ParseOr()
    {
        auto l = ParseAnd();
        while (IsWord("or")) {
            Advance();
            // The tree so far becomes the left branch, so a chain groups and is evaluated from
            // left to right.
            l = std::make_unique<Logic>(Logic::Or, std::move(l), ParseAnd());
        }
        return l;
    }
    std::unique_ptr<FilterExpr> ParseAnd()
    {
        auto l = ParseNot();
        while (IsWord("and")) {
            Advance();
            l = std::make_unique<Logic>(Logic::And, std::move(l), ParseNot());
        }
        return l;
    }
    // "not" takes just the next comparison or parenthesis: "not A = 1 and B = 2" means (not A = 1)
    // and B = 2. Parentheses hold whole conditions, not operands, so "(A) = 1" is an error.
    std::unique_ptr<FilterExpr> ParseNot()
    {
        if (IsWord("not")) {
            Advance();
            return std::make_unique<Logic>(Logic::Not, ParseNot());
        }
        if (tok_.kind == Token::LParen) {
            Advance();
            auto e = ParseOr();
            if (tok_.kind != Token::RParen)
                Error(QStringLiteral("\")\" fehlt"));
            Advance();
            return e;
        }
        Operand l = ParseOperand();
        if (tok_.kind != Token::Op)
            Error(QStringLiteral("Vergleichsoperator erwartet"));
        Op op = Op::Eq;
        // Refers to the current token's text, so the operator must be settled before Advance
        // replaces that token.
        const QString &t = tok_.text;
        if (t == QLatin1String("=")) op = Op::Eq;
        else if (t == QLatin1String("<>")) op = Op::Ne;
        else if (t == QLatin1String("<")) op = Op::Lt;
        else if (t == QLatin1String(">")) op = Op::Gt;
        else if (t == QLatin1String("<=")) op = Op::Le;
        else if (t == QLatin1String(">=")) op = Op::Ge;
        else Error(QStringLiteral("unbekannter Operator \"%1\"").arg(t));
        Advance();
        Operand r = ParseOperand();
        return std::make_unique<Compare>(std::move(l), op, std::move(r));
    }
    Operand ParseOperand()
    {
        Operand o;
        switch (tok_.kind) {
        case Token::String:
            o.kind = Operand::String;
            o.text = tok_.text;
            break;
        case Token::Number:
            o.kind = Operand::Number;
            if (!ParseNumber(tok_.text, &o.number))
                Error(QStringLiteral("ungültige Zahl \"%1\"").arg(tok_.text));
            break;
        case Token::Ident:
            // The bare words null, true and false win over fields of the same name; double quotes
            // reach such a field.
            if (!tok_.quoted && IsWord("null")) {
                o.kind = Operand::Null;
            } else if (!tok_.quoted && (IsWord("true") || IsWord("false"))) {
                o.kind = Operand::Bool;
                o.boolean = IsWord("true");
            } else {
                o.kind = Operand::FieldRef;
                // Case is ignored, and the first of several matching definitions is taken.
                for (size_t i = 0; i < fields_.size(); ++i) {
                    if (fields_[i].Name.compare(tok_.text, Qt::CaseInsensitive) == 0) {
                        o.field = int(i);
                        o.type = fields_[i].Type;
                        break;
                    }
                }
                // A double-quoted text that names no field becomes a string, so Name = "Meier"
                // works. A misspelt field name in double quotes therefore raises nothing and is
                // compared as text.
                if (o.field < 0 && tok_.quoted) {
                    o.kind = Operand::String;
                    o.text = tok_.text;
                    break;
                }
                // Stops an unknown name here, so no field operand reaches Eval with position -1.
                if (o.field < 0)
                    throw EDatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(tok_.text));
            }
            break;
        default:
            Error(tok_.kind == Token::End ? QStringLiteral("Ausdruck unvollständig")
                                          : QStringLiteral("unerwartetes \"%1\"").arg(tok_.text));
        }
        Advance();
        return o;
    }

    QString s_;
    // Held by reference, so the definitions must outlive the parser; the finished tree keeps only
    // positions and types.
    const FieldDefs &fields_;
    qsizetype i_ = 0;
    Token tok_;
};

} // namespace

// The parser lives only for this call and the caller owns the tree. After a change in the order or
// types of the fields the text must be parsed again, since the positions in the tree would no
// longer fit.
std::unique_ptr<FilterExpr> FilterExpr::Parse(const QString &text, const FieldDefs &fields)
{
    return Parser(text, fields).ParseAll();
}

} // namespace tmk
