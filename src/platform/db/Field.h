// A field of a table component: reads and writes the component's current record.
//
// Field objects belong to one component (cursor). Rules set on them (range, display format,
// edit mask, read-only, change event) are kept across close and open, so the data module sets
// them once at creation, as persistent fields are. Assignment applies the field's own rules
// before anything else, then marks the record modified and runs OnChange.
#pragma once
#include "platform/db/FieldDef.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace tmk {

class Table;

class Field {
public:
    Field(Table *owner, const QString &name);

    const QString &FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Index() const { return index_; } // position in the file's field list; -1 when unbound
    Table *DataSet() const { return owner_; }

    // Reading: a null field reads as "", 0, 0.0, false.
    bool IsNull() const;
    QVariant Value() const; // invalid QVariant when null
    const QVariant &ValueRef() const; // the same without a copy; valid until the record changes
    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    // The text a control shows: the display format applied to numbers, else AsString.
    QString DisplayText() const;
    // The text of a value of this field that is not the current one (a grid's other rows):
    // as DisplayText (display) or as AsString reads it.
    QString TextOf(const QVariant &v, bool display) const;

    // Writing (component must be in Edit or Insert state).
    void SetValue(const QVariant &v); // invalid QVariant = null
    void SetAsString(const QString &s);
    void SetAsInteger(int v);
    void SetAsFloat(double v);
    void SetAsBoolean(bool v);
    void Clear();
    // Whether setting v would leave the value as it stands (a routine writing many records
    // edits only those whose values change). False for a value the field would refuse.
    bool AlreadyHolds(const QVariant &v) const;

    // Rules.
    void SetRange(double minValue, double maxValue) { min_ = minValue; max_ = maxValue; }
    bool HasRange() const { return min_ != 0.0 || max_ != 0.0; }
    // A number the range lets through (any number when the field has none).
    bool InRange(double v) const { return !HasRange() || (v >= min_ && v <= max_); }
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    QString DisplayFormat;
    QString EditMask;
    QString DisplayLabel;
    bool ReadOnly = false;
    bool Visible = true;
    std::function<void(Field &)> OnChange;

    // Engine use.
    void Bind(int index, FieldType type, int size);
    void Unbind() { index_ = -1; }
    // Converts v to the field's storage form, applying its size and range rules; raises.
    QVariant Coerce(const QVariant &v) const;
    void SetOwnValue(QVariant &&v); // SetValue with a value of its own, stored without a copy

private:
    [[noreturn]] void RangeError(const QString &shown) const;
    bool StoredAsGiven(const QVariant &v) const; // a value Coerce keeps as it is

    Table *owner_;
    QString name_;
    FieldType type_ = FieldType::String;
    int size_ = 0;
    int index_ = -1;
    double min_ = 0.0;
    double max_ = 0.0;
};

} // namespace tmk
