/*
 * Translates between the values a table keeps in its current record and the types callers ask for.
 * Reads go through ValueRef to the owning table and are converted on the way out; null reads as
 * empty text, 0 or false. Writes all meet in SetOwnValue, which brings the value into its stored
 * form, directly or through Coerce, before the table receives it. The field holds no data itself,
 * only its position, type, size and limits, so it must be bound to an open table before either
 * direction works.
 */
#include "platform/db/Field.h"

#include "platform/db/DbError.h"
#include "platform/db/HeldValue.h"
#include "platform/db/Table.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tmk {

namespace {

// Leaves *out untouched on failure. The result is 64 bits wide, so the callers can detect a number
// too large for int instead of losing its upper part.
bool ParseInt(const QString &s, qint64 *out)
{
    bool ok = false;
    qint64 v = s.trimmed().toLongLong(&ok);
    if (ok)
        *out = v;
    return ok;
}

QString NumberText(double v)
{
    return FloatToStr(v);
}

} // namespace

Field::Field(Table *owner, const QString &name) : owner_(owner), name_(name) {}

// A negative index marks the field as unbound, which ValueRef and SetOwnValue answer with an
// error. The size matters for text only, and 0 or less means no limit.
void Field::Bind(int index, FieldType type, int size)
{
    index_ = index;
    type_ = type;
    size_ = size;
}

bool Field::IsNull() const { return !HoldsValue(ValueRef()); }

QVariant Field::Value() const { return ValueRef(); }

// Returns a reference so that the converting readers need no copy of the variant; Value() hands
// out a copy.
const QVariant &Field::ValueRef() const
{
    if (index_ < 0)
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist nicht geöffnet (Feld '%2').")
                                 .arg(owner_->Name(), name_));
    return owner_->CurrentValue(index_);
}

QString Field::AsString() const { return TextOf(ValueRef(), false); }

// Text must be a whole number within int, otherwise this raises; a null value gives 0 without an
// error.
int Field::AsInteger() const
{
    const QVariant &v = ValueRef();
    if (!HoldsValue(v))
        return 0;
    switch (type_) {
    case FieldType::String: {
        qint64 x = 0;
        if (!ParseInt(v.toString(), &x) || x < std::numeric_limits<int>::min() ||
            x > std::numeric_limits<int>::max())
            throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(v.toString()));
        return int(x);
    }
    case FieldType::Float: {
        // Rounds to the nearest whole number, in the default rounding mode with halves going to
        // the even one: 2.5 gives 2 and 3.5 gives 4. The bounds are tested on the rounded value,
        // before the cast, which would be undefined outside them.
        double d = std::nearbyint(v.toDouble());
        if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            throw EDatabaseError(QStringLiteral("Der Wert von '%1' ist zu groß.").arg(name_));
        return int(d);
    }
    case FieldType::Boolean: return v.toBool() ? 1 : 0;
    default: return HeldInt(v);
    }
}

double Field::AsFloat() const
{
    const QVariant &v = ValueRef();
    if (!HoldsValue(v))
        return 0.0;
    if (type_ == FieldType::String) {
        double d = 0;
        if (!TryStrToFloat(v.toString(), &d))
            throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(v.toString()));
        return d;
    }
    if (type_ == FieldType::Boolean)
        return v.toBool() ? 1.0 : 0.0;
    return v.toDouble();
}

bool Field::AsBoolean() const
{
    const QVariant &v = ValueRef();
    if (!HoldsValue(v))
        return false;
    // Only the first letter counts, after trimming and regardless of case: "ja" and "Yes" are
    // true, any other beginning is false and raises nothing.
    if (type_ == FieldType::String) {
        QString s = v.toString().trimmed().toUpper();
        return s.startsWith(QLatin1Char('T')) || s.startsWith(QLatin1Char('Y')) ||
               s.startsWith(QLatin1Char('J'));
    }
    if (type_ == FieldType::Float)
        return v.toDouble() != 0.0;
    return v.toInt() != 0 || (type_ == FieldType::Boolean && v.toBool());
}

QString Field::DisplayText() const { return TextOf(ValueRef(), true); }

// Serves both AsString and DisplayText. DisplayFormat applies only to numeric fields and only when
// display is set, so AsString stays independent of how a number is shown. Null is handled first
// and never reaches the format.
QString Field::TextOf(const QVariant &v, bool display) const
{
    if (!HoldsValue(v) || v.isNull())
        return QString();
    if (display && !DisplayFormat.isEmpty() && IsNumericType(type_))
        return FormatFloat(DisplayFormat, v.toDouble());
    switch (type_) {
    case FieldType::String: {
        const QString *s = HeldText(v);
        return s ? *s : v.toString();
    }
    case FieldType::Smallint:
    case FieldType::Integer: return QString::number(HeldInt(v));
    case FieldType::Float: return NumberText(v.toDouble());
    case FieldType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return QString();
}

// Never returns; Coerce relies on that and goes on as if the value were good. The texts are filled
// in by one arg call, so a "%3" inside the rejected value is not itself replaced.
void Field::RangeError(const QString &shown) const
{
    if (HasRange())
        throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Wert für das Feld '%2'. "
                                            "Der erlaubte Bereich ist %3 bis %4.")
                                 .arg(shown, name_, NumberText(min_), NumberText(max_)));
    throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Wert für das Feld '%2'.")
                             .arg(shown, name_));
}

// True promises that Coerce would hand back the same value, so the two must be changed together.
// With size 5, "ABC" passes, while "ABC " and a text of six characters do not. Empty text fails as
// well, because Coerce has to turn it into null.
bool Field::StoredAsGiven(const QVariant &v) const
{
    switch (type_) {
    case FieldType::String: {
        // A text that fits and ends without a blank needs no cutting.
        const QString *held = HeldText(v);
        const qsizetype n = held ? held->size() : 0;
        return n > 0 && (size_ <= 0 || n <= size_) && held->at(n - 1) != QLatin1Char(' ');
    }
    case FieldType::Smallint:
    case FieldType::Integer: {
        // A number within the type's bounds, for a field without a range of its own.
        if (!Holds<int>(v) || HasRange())
            return false;
        const int x = *static_cast<const int *>(v.constData());
        return type_ == FieldType::Integer || (x >= -32768 && x <= 32767);
    }
    default: return false;
    }
}

// Gives the form in which a value is stored, or raises if the field cannot take it. An invalid
// variant as the result means null; blank text becomes null for every field type.
QVariant Field::Coerce(const QVariant &in) const
{
    if (!HoldsValue(in) || in.isNull())
        return QVariant();
    if (StoredAsGiven(in))
        return in;
    switch (type_) {
    case FieldType::String: {
        if (const QString *held = HeldText(in)) {
            // Cut to the field's size, then without trailing blanks, as the table format stores
            // text: the kept part is copied once (a points text ends in a blank marker).
            qsizetype n = size_ > 0 ? std::min(held->size(), qsizetype(size_)) : held->size();
            // Cutting has to come first: with size 5, "AB   CD" is cut to "AB   " and then trimmed
            // to "AB". In the other order the cut would leave trailing blanks behind.
            while (n > 0 && held->at(n - 1) == QLatin1Char(' '))
                --n;
            if (n == 0)
                return QVariant();
            return QString(held->constData(), n);
        }
        QString s;
        // Numbers and truth values are spelled as TextOf spells them, so a value reads the same
        // whether it was converted here or there.
        if (HeldTypeId(in) == QMetaType::Double)
            s = NumberText(in.toDouble());
        else if (HeldTypeId(in) == QMetaType::Bool)
            s = in.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else
            s = in.toString();
        if (size_ > 0 && s.size() > size_)
            s.truncate(size_);
        // Stored text keeps no trailing blanks, as the table format does.
        qsizetype n = s.size();
        while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) // at(): reading must not copy the text
            --n;
        s.truncate(n);
        if (s.isEmpty())
            return QVariant();
        return s;
    }
    case FieldType::Smallint:
    case FieldType::Integer: {
        qint64 x = 0;
        int id = HeldTypeId(in);
        if (id == QMetaType::QString) {
            QString s = in.toString();
            if (s.trimmed().isEmpty())
                return QVariant();
            if (!ParseInt(s, &x))
                throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(s));
        } else if (id == QMetaType::Double || id == QMetaType::Float) {
            double d = in.toDouble();
            // A fraction is refused, not rounded as in AsInteger: 2.5 raises. NaN already fails
            // the first test, since it equals nothing; infinity equals its own floor and is caught
            // by the limit, which also keeps the cast to qint64 within range.
            if (d != std::floor(d) || std::isnan(d) || std::fabs(d) > 9.0e15)
                RangeError(NumberText(d));
            x = qint64(d);
        } else if (id == QMetaType::Bool) {
            x = in.toBool() ? 1 : 0;
        } else if (id == QMetaType::Int) {
            x = *static_cast<const int *>(in.constData());
        } else {
            x = in.toLongLong();
        }
        qint64 lo = type_ == FieldType::Smallint ? -32768 : std::numeric_limits<int>::min();
        qint64 hi = type_ == FieldType::Smallint ? 32767 : std::numeric_limits<int>::max();
        // Checked in 64 bits before narrowing, so 32768 for a Smallint raises instead of wrapping
        // round. The field's own range, if it has one, is a further limit on top.
        if (x < lo || x > hi)
            RangeError(QString::number(x));
        if (!InRange(double(x)))
            RangeError(QString::number(x));
        return int(x);
    }
    case FieldType::Float: {
        double d = 0;
        if (HeldTypeId(in) == QMetaType::QString) {
            QString s = in.toString();
            if (s.trimmed().isEmpty())
                return QVariant();
            if (!TryStrToFloat(s, &d))
                throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(s));
        } else {
            d = in.toDouble();
        }
        // Tested apart from the range, because comparisons with NaN are false and a field without
        // limits would otherwise have nothing to stop it.
        if (std::isnan(d) || std::isinf(d))
            RangeError(NumberText(d));
        if (!InRange(d))
            RangeError(NumberText(d));
        return d;
    }
    case FieldType::Boolean: {
        if (HeldTypeId(in) == QMetaType::QString) {
            QString s = in.toString().trimmed().toUpper();
            if (s.isEmpty())
                return QVariant();
            // Here the whole word must match, unlike the first-letter test in AsBoolean: "j" is
            // stored as true, but "ja" raises.
            if (s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("J") ||
                s == QLatin1String("Y") || s == QLatin1String("1"))
                return true;
            if (s == QLatin1String("FALSE") || s == QLatin1String("F") || s == QLatin1String("N") ||
                s == QLatin1String("0"))
                return false;
            throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger boolescher Wert.").arg(in.toString()));
        }
        return in.toBool();
    }
    }
    return QVariant();
}

void Field::SetValue(const QVariant &v) { SetOwnValue(QVariant(v)); }

// Both checks and the conversion come before the table is called, so a refused value leaves the
// record as it was.
void Field::SetOwnValue(QVariant &&v)
{
    if (index_ < 0)
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist nicht geöffnet (Feld '%2').")
                                 .arg(owner_->Name(), name_));
    if (ReadOnly)
        throw EDatabaseError(QStringLiteral("Das Feld '%1' kann nicht geändert werden.").arg(name_));
    // The usual text or number goes into the record buffer as it is, moved instead of copied.
    owner_->SetCurrentValue(*this, StoredAsGiven(v) ? std::move(v) : Coerce(v));
}

// Compares in stored form: with "ABC" in the record, "ABC  " counts as already held. A value that
// cannot be stored gives false, so a caller that then sets it still gets the error.
bool Field::AlreadyHolds(const QVariant &v) const
{
    if (index_ < 0 || ReadOnly)
        return false; // setting it raises, as it would have
    try {
        return SameStored(StoredAsGiven(v) ? v : Coerce(v), ValueRef(), type_);
    } catch (const EDatabaseError &) {
        return false; // setting it raises, as it would have
    }
}

void Field::SetAsString(const QString &s) { SetOwnValue(QVariant(s)); }
void Field::SetAsInteger(int v) { SetOwnValue(QVariant(v)); }
void Field::SetAsFloat(double v) { SetOwnValue(QVariant(v)); }
void Field::SetAsBoolean(bool v) { SetOwnValue(QVariant(v)); }
// The invalid variant passes through Coerce as null; a read-only or unbound field raises here too.
void Field::Clear() { SetOwnValue(QVariant()); }

} // namespace tmk
