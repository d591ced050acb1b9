/*
 * Maps field types to names and back through one switch, so both directions agree on the spelling.
 */
#include "platform/db/FieldDef.h"

namespace tmk {

QString FieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::Smallint: return QStringLiteral("Smallint");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    }
    return QString();
}

bool FieldTypeFromName(const QString &name, FieldType *out)
{
    // A new type must be listed here too, or its name is not found. Names match exactly, case
    // included; a miss leaves *out untouched.
    static const FieldType all[] = {FieldType::String, FieldType::Smallint, FieldType::Integer,
                                    FieldType::Float, FieldType::Boolean};
    for (FieldType t : all) {
        if (FieldTypeName(t) == name) {
            *out = t;
            return true;
        }
    }
    return false;
}

} // namespace tmk
