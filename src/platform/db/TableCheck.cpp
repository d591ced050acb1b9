#include "platform/db/TableCheck.h"

#include "platform/db/DbError.h"
#include "platform/db/TableFile.h"
#include "platform/text/SystemFehler.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <cerrno>
#include <sqlite3.h>

namespace tmk {

namespace {

// A read-only connection that takes the file as it lies: no journal is read or rolled back, no
// lock taken, nothing written.
struct NurLesen {
    sqlite3 *h = nullptr;
    QString fehler;
    explicit NurLesen(const QString &path)
    {
        const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        const QByteArray uri = "file:" + name.toPercentEncoding("/") + "?immutable=1";
        if (sqlite3_open_v2(uri.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            fehler = QString::fromUtf8(h ? sqlite3_errmsg(h) : "out of memory");
            sqlite3_close(h);
            h = nullptr;
        }
    }
    ~NurLesen() { sqlite3_close(h); }
    NurLesen(const NurLesen &) = delete;
    NurLesen &operator=(const NurLesen &) = delete;
};

// Runs a statement and hands each row to f; false (with the text in fehler) when it fails.
template <class F>
bool Zeilen(sqlite3 *h, const QByteArray &sql, QString &fehler, F &&f)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (!f(st))
                break;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && rc != SQLITE_OK)
        fehler = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_finalize(st);
    return fehler.isEmpty();
}

QByteArray Spalte(sqlite3_stmt *st, int i)
{
    const void *p = sqlite3_column_blob(st, i);
    return QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(st, i));
}

// One row as comparable bytes: each column's type and value.
QByteArray Zeile(sqlite3_stmt *st)
{
    QByteArray z;
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        const int typ = sqlite3_column_type(st, i);
        z += char('0' + typ);
        switch (typ) {
        case SQLITE_INTEGER: z += QByteArray::number(sqlite3_column_int64(st, i)); break;
        case SQLITE_FLOAT: z += QByteArray::number(sqlite3_column_double(st, i), 'g', 17); break;
        case SQLITE_NULL: break;
        default: z += Spalte(st, i).toHex(); break;
        }
        z += '|';
    }
    return z;
}

// The tables of the file with their definitions, indexes of the engine aside.
bool Tabellen(sqlite3 *h, QStringList &namen, QByteArray &schema, QString &fehler)
{
    return Zeilen(h, "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name <> 'tm_indexes' ORDER BY name",
                  fehler, [&](sqlite3_stmt *st) {
                      namen << QString::fromUtf8(Spalte(st, 0));
                      schema += Spalte(st, 0) + '\n' + Spalte(st, 1) + '\n';
                      return true;
                  });
}

QByteArray Inhalt(sqlite3 *h, const QString &tabelle, QString &fehler)
{
    QByteArray alles;
    QString name = tabelle;
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    Zeilen(h, ("SELECT * FROM \"" + name + "\" ORDER BY rowid").toUtf8(), fehler, [&](sqlite3_stmt *st) {
        alles += Zeile(st);
        alles += '\n';
        return true;
    });
    return alles;
}

} // namespace

QString TableFileFault(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return SystemFehlerText(ENOENT);
    {
        NurLesen db(path);
        if (!db.h)
            return SystemFehlerText(db.fehler);
        QStringList befund;
        QString fehler;
        Zeilen(db.h, "PRAGMA quick_check", fehler, [&](sqlite3_stmt *st) {
            befund << QString::fromUtf8(Spalte(st, 0));
            return befund.size() < 3;
        });
        if (!fehler.isEmpty())
            return SystemFehlerText(fehler);
        if (befund != QStringList{QStringLiteral("ok")})
            return QStringLiteral("Die Datei ist beschädigt. (") + befund.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    try {
        TableFile::ReadFieldDefs(path); // the engine's own test: a table file of this program
        TableFile::ReadIndexDefs(path);
    } catch (const EDatabaseError &e) {
        return e.Message();
    }
    return QString();
}

bool SameTableContent(const QString &a, const QString &b)
{
    NurLesen da(a), db(b);
    if (!da.h || !db.h)
        return false;
    QString fehler;
    QStringList namenA, namenB;
    QByteArray schemaA, schemaB;
    if (!Tabellen(da.h, namenA, schemaA, fehler) || !Tabellen(db.h, namenB, schemaB, fehler) || schemaA != schemaB)
        return false;
    for (const QString &t : namenA) {
        const QByteArray ia = Inhalt(da.h, t, fehler);
        const QByteArray ib = Inhalt(db.h, t, fehler);
        if (!fehler.isEmpty() || ia != ib)
            return false;
    }
    return true;
}

QStringList CompanionFiles(const QString &path)
{
    return {path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

namespace {

// A commit over several files (a write batch's files written together) keeps a super-journal
// beside the first of them, "<file>-mj" and eight hex digits, listing each file's journal. A
// killed commit can leave one that no journal refers to any more: it goes once none of the
// journals it lists is left, which is when no file can need it for its rollback.
void VerwaisteSuperJournale(const QString &ordner)
{
    const QDir dir(ordner);
    for (const QString &name : dir.entryList({QStringLiteral("*-mj*")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024)
            continue;
        bool gebraucht = false;
        for (const QByteArray &journal : f.readAll().split('\0'))
            gebraucht = gebraucht || (!journal.isEmpty() && QFileInfo::exists(QFile::decodeName(journal)));
        f.close();
        if (!gebraucht)
            QFile::remove(dir.filePath(name));
    }
}

} // namespace

void SettleTableFile(const QString &path)
{
    const auto aufraeumen = qScopeGuard([&] { VerwaisteSuperJournale(QFileInfo(path).absolutePath()); });
    if (!QFileInfo::exists(path + QStringLiteral("-journal")) && !QFileInfo::exists(path + QStringLiteral("-wal")))
        return;
    sqlite3 *h = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const QString text = SystemFehlerText(QString::fromUtf8(h ? sqlite3_errmsg(h) : "out of memory"));
    sqlite3_close(h); // the last connection folds a write-ahead log in and removes it
    if (rc != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht geöffnet werden: %2")
                                 .arg(QDir::toNativeSeparators(path), text));
    // A journal still there now was never made valid (killed before its first sync): SQLite
    // ignores it, and it holds nothing the file needs.
    QFile::remove(path + QStringLiteral("-journal"));
}

int MaxTablePathBytes()
{
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    const int max = vfs ? vfs->mxPathname : 512;
    // The journal's name is the file's with "-journal" after it.
    return max - 1 - int(sizeof("-journal") - 1);
}

} // namespace tmk
