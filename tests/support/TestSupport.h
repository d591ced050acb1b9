// Small helpers shared by the tests: temporary folders and file reading.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>
#include <QTemporaryDir>
#include <memory>

namespace tmtest {

// A fresh temporary folder that lives as long as the object.
class TempDir {
public:
    TempDir();
    QString path() const;
    QString file(const QString &name) const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QByteArray ReadAll(const QString &fileName);
void WriteAll(const QString &fileName, const QByteArray &data);

} // namespace tmtest

// Readable gtest output for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toHex(' ').toStdString() << '"'; }
inline void PrintTo(const QVariant &v, std::ostream *os) { *os << v.toString().toStdString(); }
QT_END_NAMESPACE
