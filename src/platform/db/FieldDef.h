// Field and index definitions of a table file: what a creator lists and what a file keeps.
#pragma once
#include <QFlags>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>
#include <vector>

namespace tmk {

enum class FieldType { String, Smallint, Integer, Float, Boolean };

// A record's values in a row, one per field; an invalid QVariant is null.
using ValueSpan = std::span<const QVariant>;

// Smallint, Integer and Float: the types a display format applies to and grids align right.
inline bool IsNumericType(FieldType t)
{
    return t == FieldType::Smallint || t == FieldType::Integer || t == FieldType::Float;
}

struct FieldDef {
    QString Name;
    FieldType Type = FieldType::String;
    int Size = 0; // characters, String only
};

enum class IndexOption {
    Primary = 0x1,         // the unnamed primary index; implies unique
    Unique = 0x2,
    CaseInsensitive = 0x4, // text keys compared without regard to case (umlauts too)
    Descending = 0x8,
};
Q_DECLARE_FLAGS(IndexOptions, IndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(IndexOptions)

struct IndexDef {
    QString Name;   // "" for the primary index
    QString Fields; // "SSNr;Wfx"
    IndexOptions Options;

    QStringList FieldList() const { return Fields.split(QLatin1Char(';'), Qt::SkipEmptyParts); }
    bool IsPrimary() const { return Options.testFlag(IndexOption::Primary); }
};

using FieldDefs = std::vector<FieldDef>;
using IndexDefs = std::vector<IndexDef>;

QString FieldTypeName(FieldType t);
bool FieldTypeFromName(const QString &name, FieldType *out);

} // namespace tmk
