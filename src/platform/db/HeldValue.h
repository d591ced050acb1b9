// Reading a stored value in the form its field holds it (text, int, double), without QVariant's
// general conversion, which costs more than the comparison or copy the engine wants it for.
#pragma once
#include <QString>
#include <QVariant>

namespace tmk {

// Whether v holds a T. The type's interface pointer is compared first (a few instructions;
// QVariant::typeId() costs more than a whole comparison of two keys); the id decides where a
// type should have more than one interface.
template <class T>
inline bool Holds(const QVariant &v)
{
    const QtPrivate::QMetaTypeInterface *t = v.metaType().iface();
    if (t == QMetaType::fromType<T>().iface())
        return true;
    return t && v.typeId() == qMetaTypeId<T>();
}

// The text a value holds, or nullptr when it holds none.
inline const QString *HeldText(const QVariant &v)
{
    return Holds<QString>(v) ? static_cast<const QString *>(v.constData()) : nullptr;
}

inline int HeldInt(const QVariant &v)
{
    return Holds<int>(v) ? *static_cast<const int *>(v.constData()) : v.toInt();
}

inline double HeldNumber(const QVariant &v)
{
    if (Holds<int>(v))
        return *static_cast<const int *>(v.constData());
    if (Holds<double>(v))
        return *static_cast<const double *>(v.constData());
    return v.toDouble();
}

} // namespace tmk
