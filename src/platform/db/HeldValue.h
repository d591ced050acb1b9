// Reading a stored value in the form its field holds it (text, int, double), without QVariant's
// general conversion, which costs more than the comparison or copy the engine wants it for.
#pragma once
#include <QString>
#include <QVariant>

// Each is forced inline: a call would cost more than what it reads.
#define TM_HELD inline __attribute__((always_inline))

namespace tmk {

// The type interface of a value, read inline (QVariant::metaType() and isValid() are calls into
// the library, each dearer than the rest of a key comparison); nullptr for null.
TM_HELD const QtPrivate::QMetaTypeInterface *HeldType(const QVariant &v) { return v.data_ptr().typeInterface(); }

// Whether v holds a value (an invalid QVariant is the engine's null).
TM_HELD bool HoldsValue(const QVariant &v) { return HeldType(v) != nullptr; }

// v.typeId() without the call: the id the interface holds, registered through the call only
// where it has none yet.
TM_HELD int HeldTypeId(const QVariant &v)
{
    const QtPrivate::QMetaTypeInterface *t = HeldType(v);
    if (!t)
        return QMetaType::UnknownType;
    if (const int id = t->typeId.loadRelaxed())
        return id;
    return v.typeId();
}

// Whether v holds a T (one of Qt's built-in types, whose ids are fixed). The type's interface
// pointer is compared first; the id, read from the interface, decides where a type should have
// more than one interface.
template <class T>
TM_HELD bool Holds(const QVariant &v)
{
    const QtPrivate::QMetaTypeInterface *t = HeldType(v);
    if (t == QMetaType::fromType<T>().iface())
        return true;
    static_assert(QMetaTypeId2<T>::IsBuiltIn);
    return t && t->typeId.loadRelaxed() == QMetaTypeId2<T>::MetaType;
}

// The text a value holds, or nullptr when it holds none.
TM_HELD const QString *HeldText(const QVariant &v)
{
    return Holds<QString>(v) ? static_cast<const QString *>(v.constData()) : nullptr;
}

TM_HELD int HeldInt(const QVariant &v)
{
    return Holds<int>(v) ? *static_cast<const int *>(v.constData()) : v.toInt();
}

TM_HELD double HeldNumber(const QVariant &v)
{
    if (Holds<int>(v))
        return *static_cast<const int *>(v.constData());
    if (Holds<double>(v))
        return *static_cast<const double *>(v.constData());
    return v.toDouble();
}

} // namespace tmk

#undef TM_HELD
