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

// A fresh temporary folder that lives as long as the object. ImSpeicher: in memory where the
// system offers such a folder (/dev/shm), for tests that check which files lie where over
// hundreds of runs and need not wait for the disk's syncs; otherwise where the others are.
class TempDir {
public:
    enum Ort { Platte, ImSpeicher };
    explicit TempDir(Ort ort = Platte);
    QString path() const;
    QString file(const QString &name) const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QByteArray ReadAll(const QString &fileName);
void WriteAll(const QString &fileName, const QByteArray &data);
// Every row of a query on a table file, read with plain SQLite past the engine, its columns
// joined by "|".
QStringList SqliteZeilen(const QString &file, const char *sql);

// A folder nobody in this thread may write to while the object lives: its write permission is
// taken away, and where the tests run as root (whom permissions do not stop) the thread also
// gives up the capability that overrides them. Wirksam() tells whether a write is refused now.
class Schreibgeschuetzt {
public:
    explicit Schreibgeschuetzt(const QString &folder);
    ~Schreibgeschuetzt();
    Schreibgeschuetzt(const Schreibgeschuetzt &) = delete;
    Schreibgeschuetzt &operator=(const Schreibgeschuetzt &) = delete;
    bool Wirksam() const;

private:
    QString folder_;
    bool capDropped_ = false;
};

// As on a full disk: while the object lives no file the process writes can grow beyond the
// given size; a write beyond it fails with the system's "File too large".
class Dateigrenze {
public:
    explicit Dateigrenze(long long bytes);
    ~Dateigrenze();
    Dateigrenze(const Dateigrenze &) = delete;
    Dateigrenze &operator=(const Dateigrenze &) = delete;

private:
    long long oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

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
