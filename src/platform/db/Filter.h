// Filter expressions of the table components, parsed once into a tree.
//
// Grammar: or-expressions of and-expressions of (not) comparisons, with parentheses.
// A comparison is operand op operand, op one of = <> < > <= >=; an operand is a field name
// (letters, digits, '_' and '-'; or [any name]), a number, a quoted string ('O''Neil'), null,
// true or false. A string literal ending in '*' compared with = or <> matches a prefix.
// A String field compared with a number compares numerically; a blank or non-numeric text
// matches no number, whatever the operator. In a text comparison a blank field is ''; a logical
// field never set counts as false.
#pragma once
#include "platform/db/FieldDef.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace tmk {

class FilterExpr {
public:
    virtual ~FilterExpr() = default;
    virtual bool Eval(ValueSpan values, bool caseInsensitive,
                      bool partial) const = 0;
    // Adds the fields the expression reads: a change of no other field changes its verdict.
    virtual void AddFields(std::vector<int> &fields) const = 0;

    // Raises EDatabaseError on a syntax error or an unknown field.
    static std::unique_ptr<FilterExpr> Parse(const QString &text, const FieldDefs &fields);
};

} // namespace tmk
