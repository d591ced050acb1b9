/*
 * Gives tests direct access to files and makes writes fail on demand. Reading a table goes through
 * plain SQLite, so a test sees what is on disk. The two guard classes change state in the
 * constructor and put it back in the destructor: one acts on a folder's permissions and the
 * calling thread's capability, the other on the file size limit and signal handling of the whole
 * process.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <csignal>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tmtest {

// A NULL column becomes an empty string, so it looks the same as empty text. Failures to open or
// prepare are reported to gtest and give an empty list.
QStringList SqliteZeilen(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    QStringList out;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
        // SQLite hands out a handle even when opening fails, so it is closed here, after its
        // message was read.
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        QStringList cols;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            cols << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
        out << cols.join('|');
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}


TempDir::TempDir(Ort ort)
    : dir_(ort == ImSpeicher && QFileInfo(QStringLiteral("/dev/shm")).isDir() &&
                   QFileInfo(QStringLiteral("/dev/shm")).isWritable()
               ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tidemark-XXXXXX"))
               : std::make_unique<QTemporaryDir>())
{
    if (!dir_->isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::path() const { return dir_->path(); }

QString TempDir::file(const QString &name) const { return QDir(dir_->path()).filePath(name); }

QByteArray ReadAll(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteAll(const QString &fileName, const QByteArray &data)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + fileName.toStdString());
    f.write(data);
}

namespace {

// Sets or clears the capability in this thread's effective set; false when the system refuses.
bool EffectiveCapability(int cap, bool on)
{
    // Pid 0 means the calling thread. Version 3 spreads the 64 capability bits over two 32-bit
    // words, hence the array; capability 33 would be bit 1 of data[1].
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (on)
        data[cap / 32].effective |= 1u << (cap % 32);
    else
        data[cap / 32].effective &= ~(1u << (cap % 32));
    // Only the effective bit differs from what was read; the permitted set stays, which is what
    // lets the thread raise the capability again later.
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

Schreibgeschuetzt::Schreibgeschuetzt(const QString &folder) : folder_(folder)
{
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::ExeOther);
    if (::geteuid() == 0)
        capDropped_ = EffectiveCapability(CAP_DAC_OVERRIDE, false);
}

Schreibgeschuetzt::~Schreibgeschuetzt()
{
    if (capDropped_)
        EffectiveCapability(CAP_DAC_OVERRIDE, true);
    // Sets fixed permissions (0755), not those the folder had before.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

bool Schreibgeschuetzt::Wirksam() const
{
    QTemporaryFile probe(QDir(folder_).filePath("probe_XXXXXX"));
    return !probe.open();
}

Dateigrenze::Dateigrenze(long long bytes)
{
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    // An unlimited value becomes -1 here and turns back into the same value when cast to rlim_t.
    oldSoft_ = (long long)r.rlim_cur;
    r.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &r);
    // Without a handler the signal would end the process; ignored, the write fails instead.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
}

Dateigrenze::~Dateigrenze()
{
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(oldSoft_);
    // The limit is lifted before the old handler returns, so no write meets the low limit with the
    // signal active.
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, oldHandler_);
}

} // namespace tmtest
