#include "platform/db/TableFile.h"

#include "platform/db/DbError.h"
#include "platform/db/HeldValue.h"
#include "platform/text/CodePage.h"
#include "platform/text/SystemFehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <sqlite3.h>
#include <unistd.h>

namespace tmk {

namespace {

// Open stores by normalised path; a store lives while some cursor holds it.
std::map<QString, std::weak_ptr<TableFile>> &Registry()
{
    static std::map<QString, std::weak_ptr<TableFile>> r;
    return r;
}

int batchDepth = 0;
std::set<TableFile *> &BatchFiles()
{
    static std::set<TableFile *> s;
    return s;
}

// Indexes declared for a file (by normal path): known to its views, not written into it.
std::map<QString, IndexDefs> &Declared()
{
    static std::map<QString, IndexDefs> d;
    return d;
}

IndexDefs WithDeclared(IndexDefs stored, const QString &key)
{
    auto it = Declared().find(key);
    if (it != Declared().end())
        stored.insert(stored.end(), it->second.begin(), it->second.end());
    return stored;
}

// The files the outermost batch writes in one transaction (see WriteBatch): the first of them
// written leads, the others are attached to its connection.
struct Together {
    std::vector<TableFile *> files;
    TableFile *lead = nullptr;
    bool begun = false; // the lead's transaction is open
    bool Has(const TableFile *f) const { return std::find(files.begin(), files.end(), f) != files.end(); }
};
Together &Zusammen()
{
    static Together z;
    return z;
}

// Files made inside the outermost batch, kept open until it ends.
std::vector<std::shared_ptr<TableFile>> &Gemacht()
{
    static std::vector<std::shared_ptr<TableFile>> g;
    return g;
}

// SQLite's text of the last failure, in a German sentence.
QString Sqlite3Error(sqlite3 *db) { return db ? SystemFehlerText(QString::fromUtf8(sqlite3_errmsg(db))) : QString(); }

// Why a file could not be opened. For a file still to be made SQLite says only "unable to open
// database file", and its last system error is that of its read-only retry ("no such file"): the
// file is made once more here for the system's own reason (no permission, no such folder).
QString OeffnenFehler(sqlite3 *db, const QString &path, bool create)
{
    if (create && !QFileInfo::exists(path)) {
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return SystemFehlerText(errno);
        ::close(fd);
        ::unlink(name.constData());
    }
    return Sqlite3Error(db);
}

struct Db {
    sqlite3 *h = nullptr;
    explicit Db(const QString &path, bool create)
    {
        // A connection is used by one thread only: SQLite need not lock around every call.
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, flags, nullptr) != SQLITE_OK) {
            QString msg = OeffnenFehler(h, path, create);
            sqlite3_close(h);
            h = nullptr;
            throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht geöffnet werden: %2")
                                     .arg(QDir::toNativeSeparators(path), msg));
        }
        sqlite3_busy_timeout(h, 2000);
    }
    ~Db() { sqlite3_close(h); }
    // Before the first write, and only into a file that was read as a table: the settings of
    // a file of another kind stay as they are.
    void WriteSettings()
    {
        Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
    }
    void Exec(const char *sql)
    {
        char *err = nullptr;
        if (sqlite3_exec(h, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            QString msg = SystemFehlerText(QString::fromUtf8(err ? err : ""));
            sqlite3_free(err);
            throw EDatabaseError(QStringLiteral("Datenbankfehler: %1").arg(msg));
        }
    }
};

void CheckOk(sqlite3 *db, int rc, const QString &path)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw EDatabaseError(QStringLiteral("Fehler beim Zugriff auf die Tabelle %1: %2")
                                 .arg(QDir::toNativeSeparators(path), Sqlite3Error(db)));
}

QString Text(sqlite3_stmt *st, int col)
{
    // The files hold UTF-8; reading it as such spares SQLite a conversion of its own.
    const unsigned char *p = sqlite3_column_text(st, col);
    int n = sqlite3_column_bytes(st, col);
    return p ? QString::fromUtf8(reinterpret_cast<const char *>(p), n) : QString();
}

// The listeners of a change, copied so that one may leave while it is told (no allocation for
// the usual handful).
using ListenerList = QVarLengthArray<TableFileListener *, 16>;

// One integer a query gives; raises with the system's text when the file cannot be read.
int QueryInt(sqlite3 *db, const char *sql, const QString &path)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    const int value = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW)
        throw EDatabaseError(QStringLiteral("Die Datei %1 kann nicht als Tabelle gelesen werden: %2")
                                 .arg(QDir::toNativeSeparators(path), Sqlite3Error(db)));
    return value;
}

// Refuses, before anything is written, a file that is no table file of this format: another
// kind of file, a database of another program, a table file of an earlier or a later layout.
void CheckFormat(sqlite3 *db, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const int tables = QueryInt(db,
                                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name IN ('tm_fields', 'tm_indexes', 'tm_data')",
                                path);
    if (tables != 3)
        throw EDatabaseError(QStringLiteral("Die Datei %1 ist keine Tabelle.").arg(shown));
    const int version = QueryInt(db, "PRAGMA user_version", path);
    if (version < TableFileFormat)
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 hat das Format einer früheren Programmversion "
                                            "und kann nicht geöffnet werden.")
                                 .arg(shown));
    if (version > TableFileFormat)
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 wurde von einer neueren Programmversion "
                                            "geschrieben und kann nicht geöffnet werden.")
                                 .arg(shown));
}

// The data table must have the row id and then one column per field, named as the field.
void CheckColumns(sqlite3 *db, const FieldDefs &fields, const QString &path)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('tm_data') ORDER BY cid", -1, &st, nullptr);
    QStringList columns;
    while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    bool fits = columns.size() == qsizetype(fields.size()) + 1 && columns.front() == QLatin1String(RowIdColumn);
    for (size_t i = 0; fits && i < fields.size(); ++i)
        fits = columns[qsizetype(i) + 1] == fields[i].Name;
    if (!fits)
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist beschädigt: ihre Spalten passen nicht zu "
                                            "ihren Feldern.")
                                 .arg(QDir::toNativeSeparators(path)));
}

FieldDefs ReadFields(sqlite3 *db, const QString &path)
{
    CheckFormat(db, path);
    FieldDefs out;
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, type, size FROM tm_fields ORDER BY ord", -1, &st,
                                nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        throw EDatabaseError(QStringLiteral("Die Datei %1 ist keine Tabelle.")
                                 .arg(QDir::toNativeSeparators(path)));
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        FieldDef d;
        d.Name = Text(st, 0);
        if (!FieldTypeFromName(Text(st, 1), &d.Type)) {
            sqlite3_finalize(st);
            throw EDatabaseError(QStringLiteral("Unbekannter Feldtyp in %1")
                                     .arg(QDir::toNativeSeparators(path)));
        }
        d.Size = sqlite3_column_int(st, 2);
        out.push_back(d);
    }
    sqlite3_finalize(st);
    CheckOk(db, rc, path);
    CheckColumns(db, out, path);
    return out;
}

IndexDefs ReadIndexes(sqlite3 *db, const QString &path)
{
    IndexDefs out;
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, fields, options FROM tm_indexes ORDER BY rowid",
                                -1, &st, nullptr);
    CheckOk(db, rc, path);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        IndexDef d;
        d.Name = Text(st, 0);
        d.Fields = Text(st, 1);
        d.Options = IndexOptions::fromInt(sqlite3_column_int(st, 2));
        out.push_back(d);
    }
    sqlite3_finalize(st);
    CheckOk(db, rc, path);
    return out;
}

// The declared type of a field's column, so that other tools show what it holds.
const char *ColumnType(FieldType t)
{
    switch (t) {
    case FieldType::String: return "TEXT";
    case FieldType::Float: return "REAL";
    default: return "INTEGER";
    }
}

void BindText(sqlite3_stmt *st, int col, const QString &s)
{
    sqlite3_bind_text16(st, col, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

// Puts a value where a null one stands: a null QVariant holds nothing, so it need not be
// destroyed first (an assignment would, through a call into Qt per value).
template <class T>
void PutIntoNull(QVariant &place, T &&value)
{
    new (&place) QVariant(std::forward<T>(value));
}

} // namespace

Record *Record::Allocate(size_t n)
{
    // The values follow the record, aligned for a QVariant.
    constexpr size_t head = (sizeof(Record) + alignof(QVariant) - 1) / alignof(QVariant) * alignof(QVariant);
    void *mem = ::operator new(head + n * sizeof(QVariant));
    auto *r = new (mem) Record;
    r->Values = {reinterpret_cast<QVariant *>(static_cast<char *>(mem) + head), n};
    return r;
}

Record::Ptr Record::Make(size_t n)
{
    Record *r = Allocate(n);
    std::uninitialized_value_construct(r->Values.begin(), r->Values.end());
    return Ptr(r);
}

Record::Ptr Record::Make(std::vector<QVariant> &from)
{
    Record *r = Allocate(from.size());
    // A QVariant may be moved by its bytes (Qt relocates it so): the record takes them over and
    // each place in `from` is made a new null value, with no moved-from value left to destroy.
    static_assert(QTypeInfo<QVariant>::isRelocatable);
    std::memcpy(static_cast<void *>(r->Values.data()), static_cast<const void *>(from.data()),
                from.size() * sizeof(QVariant));
    for (QVariant &v : from)
        new (&v) QVariant();
    return Ptr(r);
}

void Record::Free::operator()(Record *r) const
{
    // A null value holds nothing to free: most fields of a result are null.
    for (QVariant &v : r->Values)
        if (HoldsValue(v))
            v.~QVariant();
    r->~Record();
    ::operator delete(r);
}

QString QuotedName(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString TableFile::NormalPath(const QString &path)
{
    QFileInfo fi(path);
    return QDir::cleanPath(fi.absoluteFilePath());
}

bool TableFile::IsInUse(const QString &path)
{
    auto it = Registry().find(NormalPath(path));
    return it != Registry().end() && !it->second.expired();
}

std::shared_ptr<TableFile> TableFile::Acquire(const QString &path)
{
    QString key = NormalPath(path);
    auto &reg = Registry();
    auto it = reg.find(key);
    if (it != reg.end())
        if (auto sp = it->second.lock())
            return sp;
    if (!QFileInfo::exists(key))
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.")
                                 .arg(QDir::toNativeSeparators(key)));
    std::shared_ptr<TableFile> f(new TableFile(key));
    f->Load();
    reg[key] = f;
    return f;
}

TableFile::TableFile(const QString &path) : path_(path) {}

TableFile::~TableFile()
{
    WriteBatch::LeaveTogether(this);
    if (inBatch_) {
        // Closing ends the batch for this file: what was posted to it is committed now (closing
        // the connection with the transaction open would roll it back).
        try {
            CommitBatchTransaction();
        } catch (const EDatabaseError &e) {
            qWarning("%s", qPrintable(e.Message()));
        }
        WriteBatch::Leave(this);
    }
    ForgetWriteStatements();
    sqlite3_close(db_);
    auto &reg = Registry();
    auto it = reg.find(path_);
    if (it != reg.end() && it->second.expired())
        reg.erase(it);
}

void TableFile::Fail(const QString &what) const
{
    throw EDatabaseError(QStringLiteral("Fehler beim Schreiben der Tabelle %1: %2")
                             .arg(QDir::toNativeSeparators(path_), what));
}

void TableFile::Exec(const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        QString msg = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        Fail(msg);
    }
}

void TableFile::ExecWrite(const QString &sql)
{
    char *err = nullptr;
    if (sqlite3_exec(writeDb_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        QString msg = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        Fail(msg);
    }
}

void TableFile::ForgetWriteStatements()
{
    for (WriteSt &w : writeSts_)
        sqlite3_finalize(w.st);
    writeSts_.clear();
    sqlite3_finalize(deleteSt_);
    deleteSt_ = nullptr;
}

void TableFile::WriteThrough(sqlite3 *db, const QString &schema)
{
    // The kept statements belong to the connection they were made on.
    ForgetWriteStatements();
    writeDb_ = db ? db : db_;
    writeTable_ = db ? QuotedName(schema) + QStringLiteral(".tm_data") : QStringLiteral("tm_data");
}

void TableFile::Load()
{
    // A connection is used by one thread only: SQLite need not lock around every call.
    if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        QString msg = Sqlite3Error(db_);
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht geöffnet werden: %2")
                                 .arg(QDir::toNativeSeparators(path_), msg));
    }
    sqlite3_busy_timeout(db_, 2000);
    fields_ = ReadFields(db_, path_); // refuses what is no table of this format
    indexes_ = WithDeclared(ReadIndexes(db_, path_), path_);
    Exec("PRAGMA journal_mode=DELETE");
    Exec("PRAGMA synchronous=FULL");

    ReadRecords();
    writeDb_ = db_;
    RebuildKeyMap();
    // A primary index declared while the file was closed holds only for records it tells apart.
    if (auto dec = Declared().find(path_); dec != Declared().end())
        for (const IndexDef &d : dec->second)
            if (d.IsPrimary())
                for (const Record::Ptr &r : records_)
                    if (FindPrimaryDuplicate(r->Values, r.get()))
                        throw EDatabaseError(QStringLiteral("Schlüsselverletzung: der Primärindex kann nicht "
                                                            "angelegt werden."));
}

void TableFile::ReadRecords()
{
    QString cols;
    for (size_t i = 0; i < fields_.size(); ++i)
        cols += QStringLiteral(", ") + ColumnSql(i);
    const QString id = QuotedName(QLatin1String(RowIdColumn));
    QByteArray sel = ("SELECT " + id + cols + " FROM tm_data ORDER BY " + id).toUtf8();
    sqlite3_stmt *st = nullptr;
    CheckOk(db_, sqlite3_prepare_v2(db_, sel.constData(), -1, &st, nullptr), path_);
    int rc;
    // A column often holds the same text row after row (nation, class, flags): such a text is
    // shared with the record before instead of being converted and stored again.
    std::vector<std::string> lastUtf8(fields_.size());
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Record::Ptr r = Record::Make(fields_.size());
        r->Id = sqlite3_column_int64(st, 0);
        const Record *before = records_.empty() ? nullptr : records_.back().get();
        for (size_t i = 0; i < fields_.size(); ++i) {
            int c = int(i) + 1;
            if (fields_[i].Type == FieldType::String) {
                const char *p = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
                if (!p)
                    continue; // null
                const std::string_view utf8(p, size_t(sqlite3_column_bytes(st, c)));
                if (before && HoldsValue(before->Values[i]) && std::string_view(lastUtf8[i]) == utf8) {
                    PutIntoNull(r->Values[i], before->Values[i]);
                    continue;
                }
                lastUtf8[i].assign(utf8);
                PutIntoNull(r->Values[i], QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
                continue;
            }
            if (sqlite3_column_type(st, c) == SQLITE_NULL)
                continue;
            switch (fields_[i].Type) {
            case FieldType::String: break;
            case FieldType::Smallint:
            case FieldType::Integer: PutIntoNull(r->Values[i], sqlite3_column_int(st, c)); break;
            case FieldType::Float: PutIntoNull(r->Values[i], sqlite3_column_double(st, c)); break;
            case FieldType::Boolean: PutIntoNull(r->Values[i], sqlite3_column_int(st, c) != 0); break;
            }
        }
        records_.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    CheckOk(db_, rc, path_);
}

const IndexDef *TableFile::PrimaryIndex() const
{
    for (const IndexDef &d : indexes_)
        if (d.IsPrimary())
            return &d;
    return nullptr;
}

int TableFile::FieldIndex(const QString &name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const Record *TableFile::RecordById(qint64 id) const
{
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const Record::Ptr &r, qint64 b) { return r->Id < b; });
    return it != records_.end() && (*it)->Id == id ? it->get() : nullptr;
}

namespace {

// An empty text and null are the same key, as they were when keys were compared as texts.
bool BlankKeyPart(const QVariant &v, FieldType t)
{
    if (!HoldsValue(v))
        return true;
    if (t != FieldType::String)
        return false;
    const QString *s = HeldText(v);
    return s ? s->isEmpty() : v.toString().isEmpty();
}

size_t HashMix(size_t h, size_t v) { return (h ^ v) * 1099511628211ull; }

// The code page's upper case, ASCII without a call.
inline char16_t KeyUpper(char16_t c)
{
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
    return UpperCharCp(c);
}

// A key text's share of the hash, four characters to a word (one multiply for four). Without
// regard to case every character is folded alike, so equal keys hash alike; folding ASCII by
// setting bit 5 lets a few other characters collide ('@' and '`'), which SameKey sorts out.
size_t HashText(size_t h, const QString &s, bool ci)
{
    const auto fold = [ci](char16_t c) -> quint64 {
        if (!ci)
            return c;
        const char16_t u = KeyUpper(c);
        return u < 0x80 ? (u | 0x20) : u;
    };
    const auto *d = reinterpret_cast<const char16_t *>(s.constData());
    const qsizetype n = s.size();
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, d + i, sizeof w);
        if (ci) {
            if ((w & 0xFF80FF80FF80FF80ull) == 0)
                w |= 0x0020002000200020ull;
            else
                w = fold(d[i]) | fold(d[i + 1]) << 16 | fold(d[i + 2]) << 32 | fold(d[i + 3]) << 48;
        }
        h = HashMix(h, size_t(w));
    }
    if (i < n) {
        quint64 w = 0;
        for (int k = 0; i < n; ++i, ++k)
            w |= fold(d[i]) << (16 * k);
        h = HashMix(h, size_t(w));
    }
    return h;
}

} // namespace

size_t TableFile::KeyHash(ValueSpan values) const
{
    size_t h = 14695981039346656037ull;
    for (int f : keyFields_) {
        const QVariant &v = values[size_t(f)];
        const FieldType t = fields_[size_t(f)].Type;
        if (BlankKeyPart(v, t)) {
            h = HashMix(h, 0x9e37);
            continue;
        }
        switch (t) {
        case FieldType::Float: {
            const double d = v.toDouble();
            quint64 bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            h = HashMix(h, size_t(bits));
            break;
        }
        case FieldType::Boolean: h = HashMix(h, v.toBool() ? 1 : 2); break;
        case FieldType::String: {
            const QString *p = HeldText(v);
            const QString text = p ? QString() : v.toString();
            const QString &s = p ? *p : text;
            h = HashText(h, s, keyCaseInsensitive_);
            break;
        }
        default:
            h = HashMix(h, size_t(qint64(HeldNumber(v))));
            break;
        }
        h = HashMix(h, 0x1F);
    }
    return h;
}

bool TableFile::SameKey(ValueSpan a, ValueSpan b) const
{
    for (int f : keyFields_) {
        const QVariant &x = a[size_t(f)];
        const QVariant &y = b[size_t(f)];
        const FieldType t = fields_[size_t(f)].Type;
        const QString *hx = HeldText(x), *hy = HeldText(y);
        if (hx && hy && hx->constData() == hy->constData() && hx->size() == hy->size())
            continue; // the same text (a copy of the record's own value)
        const bool xb = BlankKeyPart(x, t), yb = BlankKeyPart(y, t);
        if (xb || yb) {
            if (xb != yb)
                return false;
            continue;
        }
        switch (t) {
        case FieldType::Float: {
            const double dx = x.toDouble(), dy = y.toDouble();
            if (dx != dy || std::signbit(dx) != std::signbit(dy))
                return false;
            break;
        }
        case FieldType::Boolean:
            if (x.toBool() != y.toBool())
                return false;
            break;
        case FieldType::String: {
            const QString *px = HeldText(x), *py = HeldText(y);
            const QString tx = px ? QString() : x.toString(), ty = py ? QString() : y.toString();
            const QString &sx = px ? *px : tx, &sy = py ? *py : ty;
            if (sx.size() != sy.size())
                return false;
            if (!keyCaseInsensitive_) {
                if (sx != sy)
                    return false;
                break;
            }
            for (qsizetype i = 0; i < sx.size(); ++i)
                if (sx[i] != sy[i] && KeyUpper(sx[i].unicode()) != KeyUpper(sy[i].unicode()))
                    return false;
            break;
        }
        default:
            if (HeldNumber(x) != HeldNumber(y))
                return false;
            break;
        }
    }
    return true;
}

void TableFile::RebuildKeyMap()
{
    keyFields_.clear();
    isKeyField_.assign(fields_.size(), 0);
    keyMap_.Clear();
    const IndexDef *pk = PrimaryIndex();
    if (!pk)
        return;
    for (const QString &n : pk->FieldList()) {
        int i = FieldIndex(n);
        if (i >= 0) {
            keyFields_.push_back(i);
            isKeyField_[size_t(i)] = 1;
        }
    }
    keyCaseInsensitive_ = pk->Options.testFlag(IndexOption::CaseInsensitive);
    keyMap_.Reserve(records_.size());
    for (auto &r : records_)
        keyMap_.Insert(KeyHash(r->Values), r.get());
}

Record *TableFile::FindPrimaryDuplicate(ValueSpan values, const Record *self,
                                        size_t *keyHash) const
{
    if (keyFields_.empty())
        return nullptr;
    const size_t hash = KeyHash(values);
    if (keyHash)
        *keyHash = hash;
    return keyMap_.Find(hash, [&](const Record *r) { return r != self && SameKey(r->Values, values); });
}

bool TableFile::ForEachWithKey(ValueSpan values, const std::function<void(const Record *)> &each) const
{
    if (keyFields_.empty())
        return false;
    keyMap_.Find(KeyHash(values), [&](const Record *r) {
        if (SameKey(r->Values, values))
            each(r);
        return false; // on to every record of the key
    });
    return true;
}

QString TableFile::ColumnSql(size_t i) const { return QuotedName(fields_[i].Name); }

sqlite3_stmt *TableFile::WriteStatement(char kind, const std::vector<int> &fields)
{
    for (size_t i = writeSts_.size(); i-- > 0;)
        if (writeSts_[i].kind == kind && writeSts_[i].fields == fields) {
            if (i + 1 != writeSts_.size())
                std::rotate(writeSts_.begin() + std::ptrdiff_t(i), writeSts_.begin() + std::ptrdiff_t(i) + 1,
                            writeSts_.end());
            return writeSts_.back().st;
        }
    QString sql;
    if (kind == 'I') {
        QString cols, params;
        for (int f : fields) {
            cols += QStringLiteral(", ") + ColumnSql(size_t(f));
            params += QStringLiteral(", ?");
        }
        sql = QStringLiteral("INSERT INTO ") + writeTable_ + QStringLiteral(" (") + QuotedName(QLatin1String(RowIdColumn)) + cols +
              QStringLiteral(") VALUES (?") + params + QLatin1Char(')');
    } else {
        QString sets;
        for (size_t i = 0; i < fields.size(); ++i)
            sets += (i ? QStringLiteral(", ") : QString()) + ColumnSql(size_t(fields[i])) + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE ") + writeTable_ + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE ") +
              QuotedName(QLatin1String(RowIdColumn)) + QStringLiteral(" = ?");
    }
    sqlite3_stmt *st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(writeDb_, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
        const QString msg = Sqlite3Error(writeDb_);
        sqlite3_finalize(st);
        Fail(msg);
    }
    constexpr size_t kKept = 16;
    if (writeSts_.size() >= kKept) {
        sqlite3_finalize(writeSts_.front().st);
        writeSts_.erase(writeSts_.begin());
    }
    writeSts_.push_back(WriteSt{kind, fields, st});
    return st;
}

void TableFile::BindValues(sqlite3_stmt *st, int first, ValueSpan values,
                           const std::vector<int> &fields)
{
    BindValuesBy(st, first, fields, [&](size_t k) -> const QVariant & { return values[size_t(fields[k])]; });
}

template <class Value>
void TableFile::BindValuesBy(sqlite3_stmt *st, int first, const std::vector<int> &fields, const Value &value)
{
    // Room for every text first, so that the buffer does not move while SQLite holds pointers
    // into it (bound as static: they stay valid until the statement is reset). A UTF-16 unit
    // takes at most three bytes in UTF-8.
    size_t room = 0;
    for (size_t k = 0; k < fields.size(); ++k)
        if (const QVariant &v = value(k); fields_[size_t(fields[k])].Type == FieldType::String && HoldsValue(v)) {
            const QString *p = HeldText(v);
            room += 3 * size_t(p ? p->size() : v.toString().size());
        }
    if (utf8_.size() < room)
        utf8_.resize(room);
    char *out = utf8_.data();
    int col = first;
    for (size_t k = 0; k < fields.size(); ++k) {
        const size_t i = size_t(fields[k]);
        const QVariant &v = value(k);
        if (!HoldsValue(v)) {
            sqlite3_bind_null(st, col++);
            continue;
        }
        switch (fields_[i].Type) {
        case FieldType::String: {
            const QString *p = HeldText(v);
            const QString text = p ? QString() : v.toString();
            const QStringView s = p ? QStringView(*p) : QStringView(text);
            // Most texts are ASCII: copied byte for byte; the encoder takes the others.
            char *end = out;
            const char16_t *c = s.utf16();
            qsizetype k = 0;
            for (; k < s.size() && c[k] < 0x80; ++k)
                *end++ = char(c[k]);
            if (k < s.size()) {
                static QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
                end = encoder.appendToBuffer(out, s);
            }
            sqlite3_bind_text(st, col, out, int(end - out), SQLITE_STATIC);
            out = end;
            break;
        }
        case FieldType::Smallint:
        case FieldType::Integer:
            sqlite3_bind_int(st, col, HeldInt(v));
            break;
        case FieldType::Float:
            sqlite3_bind_double(st, col, HeldNumber(v));
            break;
        case FieldType::Boolean: sqlite3_bind_int(st, col, v.toBool() ? 1 : 0); break;
        }
        ++col;
    }
}

bool SameStored(const QVariant &a, const QVariant &b, FieldType t)
{
    if (HoldsValue(a) != HoldsValue(b))
        return false;
    if (!HoldsValue(a))
        return true;
    if (HeldTypeId(a) != HeldTypeId(b))
        return false;
    switch (t) {
    case FieldType::String: {
        const QString *x = HeldText(a), *y = HeldText(b);
        if (x && y) // values copied from the record share their data with it
            return (x->constData() == y->constData() && x->size() == y->size()) || *x == *y;
        return a.toString() == b.toString();
    }
    case FieldType::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default:
        if (HeldTypeId(a) == QMetaType::Int) // the types are equal here
            return *static_cast<const int *>(a.constData()) == *static_cast<const int *>(b.constData());
        return a == b;
    }
}


const std::vector<Record *> *TableFile::SortedOrder(const OrderKey &key) const
{
    for (const Sorted &s : sorted_)
        if (s.key == key)
            return &s.rows;
    return nullptr;
}

const std::vector<Record *> &TableFile::KeepSortedOrder(const OrderKey &key, std::vector<Record *> &&rows)
{
    constexpr size_t kKept = 4;
    if (sorted_.size() >= kKept)
        sorted_.erase(sorted_.begin());
    sorted_.push_back(Sorted{key, std::move(rows)});
    return sorted_.back().rows;
}

void TableFile::ForgetOrders(const std::vector<int> *changedFields)
{
    placesUsed_ = 0; // they belong to the telling of one insert
    // An insert or delete changes every order; an update only those it changed a field of.
    if (!changedFields) {
        sorted_.clear();
        return;
    }
    sorted_.erase(std::remove_if(sorted_.begin(), sorted_.end(),
                                 [&](const Sorted &s) {
                                     return std::any_of(s.key.begin(), s.key.end(), [&](const OrderPart &p) {
                                         return std::find(changedFields->begin(), changedFields->end(), p.Field) !=
                                                changedFields->end();
                                     });
                                 }),
                  sorted_.end());
}

bool TableFile::InsertPlace(const Record *r, const OrderKey &key, size_t *place) const
{
    for (size_t i = 0; i < placesUsed_; ++i)
        if (const Place &p = places_[i]; p.record == r && p.key == key) {
            *place = p.place;
            return true;
        }
    return false;
}

void TableFile::NoteInsertPlace(const Record *r, const OrderKey &key, size_t place)
{
    // The entries are reused from insert to insert: no key is allocated again.
    if (placesUsed_ == places_.size())
        places_.emplace_back();
    Place &p = places_[placesUsed_++];
    p.record = r;
    p.key = key;
    p.place = place;
}

const std::vector<QVariant> &OldValues::Get() const
{
    if (!built_) {
        whole_.assign(record_.Values.begin(), record_.Values.end());
        for (const auto &[field, value] : changed_)
            whole_[size_t(field)] = value;
        built_ = true;
    }
    return whole_;
}

TableFile::Telling::Telling(TableFile &f) : f_(f), outer_(f.toldChange_)
{
    if (f_.telling_++ > 0)
        f_.nestedChange_ = true;
    f_.toldChange_ = ++f_.lastChange_;
}

TableFile::Telling::~Telling()
{
    f_.toldChange_ = outer_;
    if (--f_.telling_ == 0)
        f_.nestedChange_ = false;
}

template <class Tell>
void TableFile::TellListeners(TableFileListener *origin, const Tell &tell)
{
    Telling telling(*this);
    ListenerList ls(listeners_.begin(), listeners_.end());
    const quint64 removals = removals_;
    std::exception_ptr failed;
    const auto one = [&](TableFileListener *l) {
        if (removals_ != removals && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end())
            return; // closed meanwhile
        try {
            tell(l);
        } catch (...) {
            if (!failed)
                failed = std::current_exception();
        }
    };
    // The cursor that posted hears first, so that it can place itself before others react.
    if (origin && std::find(ls.begin(), ls.end(), origin) != ls.end())
        one(origin);
    for (auto *l : ls)
        if (l != origin)
            one(l);
    if (failed)
        std::rethrow_exception(failed);
}

void TableFile::Begin()
{
    if (inBatch_)
        return;
    if (WriteBatch::Active()) {
        together_ = WriteBatch::BeginTogether(this);
        if (!together_)
            Exec("BEGIN IMMEDIATE");
        inBatch_ = true;
        WriteBatch::Join(this);
        return;
    }
    Exec("BEGIN IMMEDIATE");
}

void TableFile::Commit()
{
    if (inBatch_)
        return; // the batch commits
    Exec("COMMIT");
}

void TableFile::Rollback()
{
    if (inBatch_)
        return; // earlier posts of the batch stay; the failed statement changed nothing
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void TableFile::CommitBatchTransaction()
{
    if (!inBatch_)
        return;
    inBatch_ = false;
    if (std::exchange(together_, false))
        return; // committed with the others it was written with
    Exec("COMMIT");
}

void TableFile::RollbackBatchTransaction()
{
    inBatch_ = false;
    together_ = false; // the transaction it shared was rolled back first
    // A failed commit may have ended the transaction already.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The records as the file holds them again. The old ones live until every cursor has heard
    // of the reset, so that each can find its current record again by its row id.
    std::vector<Record::Ptr> alt;
    alt.swap(records_);
    ForgetOrders(nullptr);
    keyMap_.Clear();
    auto erzaehlen = qScopeGuard([this] { TellReset(); });
    ReadRecords();
    RebuildKeyMap();
}

void TableFile::AttachTogether(const std::vector<TableFile *> &others)
{
    std::vector<TableFile *> attached;
    try {
        for (TableFile *f : others) {
            const QString schema = QStringLiteral("tm_mit%1").arg(attached.size() + 1);
            sqlite3_stmt *st = nullptr;
            CheckOk(db_, sqlite3_prepare_v2(db_, "ATTACH DATABASE ? AS ?", -1, &st, nullptr), path_);
            const QByteArray pfad = f->path_.toUtf8(), name = schema.toUtf8();
            sqlite3_bind_text(st, 1, pfad.constData(), int(pfad.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            const int rc = sqlite3_step(st);
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE)
                Fail(Sqlite3Error(db_));
            attached.push_back(f);
            // Each file keeps a rollback journal synced at every commit, as it does alone: SQLite
            // then commits the files together through a journal that names them all.
            Exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(QuotedName(schema)).toUtf8().constData());
            Exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(QuotedName(schema)).toUtf8().constData());
            f->WriteThrough(db_, schema);
        }
    } catch (...) {
        DetachTogether(attached);
        throw;
    }
}

void TableFile::DetachTogether(const std::vector<TableFile *> &others)
{
    for (size_t i = 0; i < others.size(); ++i) {
        others[i]->WriteThrough(nullptr, QString());
        const QString schema = QStringLiteral("tm_mit%1").arg(i + 1);
        sqlite3_exec(db_, QStringLiteral("DETACH DATABASE %1").arg(QuotedName(schema)).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
    }
}

void TableFile::StepAndCommit(sqlite3_stmt *st)
{
    if (sqlite3_step(st) != SQLITE_DONE) {
        QString msg = Sqlite3Error(writeDb_);
        sqlite3_reset(st);
        Rollback();
        Fail(msg);
    }
    sqlite3_reset(st);
    Commit();
}

Record *TableFile::Insert(std::vector<QVariant> &&given, TableFileListener *origin, const size_t *keyHash)
{
    if (given.size() != fields_.size())
        given.resize(fields_.size());
    qint64 id = records_.empty() ? 1 : records_.back()->Id + 1;
    // The columns left out are null.
    writeFields_.clear();
    for (size_t i = 0; i < fields_.size(); ++i)
        if (HoldsValue(given[i]))
            writeFields_.push_back(int(i));
    sqlite3_stmt *st = WriteStatement('I', writeFields_);
    Begin();
    sqlite3_reset(st);
    sqlite3_bind_int64(st, 1, id);
    BindValues(st, 2, given, writeFields_);
    StepAndCommit(st);

    // Written: only now are the values taken over, so that a failed write leaves them with the caller.
    Record::Ptr r = Record::Make(given);
    r->Id = id;
    Record *p = r.get();
    ForgetOrders(nullptr);
    records_.push_back(std::move(r));
    if (!keyFields_.empty())
        keyMap_.Insert(keyHash ? *keyHash : KeyHash(p->Values), p);
    TellListeners(origin, [p](TableFileListener *l) { l->RecordInserted(p); });
    return p;
}

void TableFile::Update(Record *r, const std::vector<QVariant> &given, TableFileListener *origin)
{
    std::vector<QVariant> padded;
    if (given.size() != fields_.size()) {
        padded = given;
        padded.resize(fields_.size());
    }
    const std::vector<QVariant> &values = given.size() == fields_.size() ? given : padded;
    // Only the changed columns are written; the others hold what memory holds.
    writeFields_.clear();
    for (size_t i = 0; i < fields_.size(); ++i)
        if (!SameStored(r->Values[i], values[i], fields_[i].Type))
            writeFields_.push_back(int(i));
    WriteUpdate(r, [&](size_t k) -> const QVariant & { return values[size_t(writeFields_[k])]; }, origin);
}

void TableFile::UpdateFields(Record *r, const EditedValues &changes, TableFileListener *origin)
{
    // The set fields in the order of the columns (a statement is kept per set of fields), each
    // only where it changes what the record holds.
    QVarLengthArray<const FieldValue *, 8> changed;
    for (const FieldValue &c : changes)
        if (!SameStored(r->Values[size_t(c.Field)], c.Value, fields_[size_t(c.Field)].Type))
            changed.append(&c);
    std::sort(changed.begin(), changed.end(), [](const FieldValue *a, const FieldValue *b) { return a->Field < b->Field; });
    writeFields_.clear();
    for (const FieldValue *c : changed)
        writeFields_.push_back(c->Field);
    WriteUpdate(r, [&](size_t k) -> const QVariant & { return changed[qsizetype(k)]->Value; }, origin);
}

template <class Value>
void TableFile::WriteUpdate(Record *r, const Value &value, TableFileListener *origin)
{
    if (writeFields_.empty()) {
        // A post that changes nothing writes nothing, and only the cursor that posted hears of
        // it (its edit ends); no other view has anything to show anew.
        placesUsed_ = 0;
        if (origin && std::find(listeners_.begin(), listeners_.end(), origin) != listeners_.end()) {
            Telling telling(*this);
            const OldValues old(*r);
            origin->RecordUpdated(r, old);
        }
        return;
    }
    {
        sqlite3_stmt *st = WriteStatement('U', writeFields_);
        Begin();
        sqlite3_reset(st);
        BindValuesBy(st, 1, writeFields_, value);
        sqlite3_bind_int64(st, int(writeFields_.size()) + 1, r->Id);
        StepAndCommit(st);
    }

    // Only the changed fields take their new value; their old one stays for the listeners.
    ForgetOrders(&writeFields_);
    OldValues old(*r);
    bool keyTouched = false;
    for (size_t k = 0; k < writeFields_.size(); ++k) {
        const int f = writeFields_[k];
        old.changed_.append({f, std::move(r->Values[size_t(f)])});
        r->Values[size_t(f)] = value(k);
        keyTouched = keyTouched || IsKeyField(f);
    }
    if (keyTouched && !SameKey(old.Get(), r->Values)) {
        keyMap_.Remove(KeyHash(old.Get()), r);
        keyMap_.Insert(KeyHash(r->Values), r);
    }
    TellListeners(origin, [r, &old](TableFileListener *l) { l->RecordUpdated(r, old); });
}

void TableFile::Remove(Record *r, TableFileListener *origin)
{
    Begin();
    if (!deleteSt_) {
        const QByteArray del = ("DELETE FROM " + writeTable_ + " WHERE " + QuotedName(QLatin1String(RowIdColumn)) + " = ?").toUtf8();
        if (sqlite3_prepare_v2(writeDb_, del.constData(), -1, &deleteSt_, nullptr) != SQLITE_OK) {
            const QString msg = Sqlite3Error(writeDb_);
            sqlite3_finalize(deleteSt_);
            deleteSt_ = nullptr;
            Rollback();
            Fail(msg);
        }
    }
    sqlite3_reset(deleteSt_);
    sqlite3_bind_int64(deleteSt_, 1, r->Id);
    StepAndCommit(deleteSt_);

    // The record leaves the file before anyone hears of it: a view that is built anew while the
    // delete is told (a detail following its master), and the order it keeps for the others,
    // must not hold it. It is freed when every view has let go of it.
    Record::Ptr gone;
    auto it = std::lower_bound(records_.begin(), records_.end(), r->Id,
                               [](const Record::Ptr &p, qint64 id) { return p->Id < id; }); // row-id order
    if (it != records_.end() && it->get() == r) {
        gone = std::move(*it);
        records_.erase(it);
    }
    if (!keyFields_.empty())
        keyMap_.Remove(KeyHash(r->Values), r);
    ForgetOrders(nullptr);
    TellListeners(origin, [r](TableFileListener *l) { l->RecordDeleting(r); });
}

void TableFile::RemoveAll()
{
    Begin();
    ExecWrite(QStringLiteral("DELETE FROM ") + writeTable_);
    Commit();
    std::vector<Record::Ptr> alt; // freed when every view has let go of them
    alt.swap(records_);
    ForgetOrders(nullptr);
    keyMap_.Clear();
    TellReset();
}

void TableFile::TellReset()
{
    TellListeners(nullptr, [](TableFileListener *l) { l->FileReset(); });
}

void TableFile::AddListener(TableFileListener *l) { listeners_.push_back(l); }

void TableFile::RemoveListener(TableFileListener *l)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
    ++removals_;
}

// ---- Definitions on closed files

void TableFile::Create(const QString &path, const FieldDefs &fields, const IndexDefs &indexes)
{
    QString key = NormalPath(path);
    if (IsInUse(key))
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 ist in Gebrauch.")
                                 .arg(QDir::toNativeSeparators(key)));
    std::set<QString> seen;
    for (const FieldDef &d : fields) {
        if (d.Name.isEmpty() || d.Name.contains(QChar(0)) || !seen.insert(d.Name.toUpper()).second)
            throw EDatabaseError(QStringLiteral("Ungültiger oder doppelter Feldname \"%1\".").arg(d.Name));
        if (d.Name.compare(QLatin1String(RowIdColumn), Qt::CaseInsensitive) == 0)
            throw EDatabaseError(QStringLiteral("Der Feldname \"%1\" ist der Satznummer der Tabelle vorbehalten.")
                                     .arg(d.Name));
        if (d.Type == FieldType::String && d.Size <= 0)
            throw EDatabaseError(QStringLiteral("Das Textfeld \"%1\" braucht eine Größe.").arg(d.Name));
    }
    Declared().erase(key); // a new file: the indexes declared for the old one are gone with it
    if (QFileInfo::exists(key) && !QFile::remove(key))
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht ersetzt werden.")
                                 .arg(QDir::toNativeSeparators(key)));
    QFile::remove(key + QStringLiteral("-journal"));
    if (WriteBatch::Active()) {
        CreateInBatch(key, fields);
        for (const IndexDef &d : indexes)
            AddIndex(key, d);
        return;
    }
    try {
        Db db(key, true);
        db.WriteSettings();
        db.Exec("BEGIN");
        MakeTables(db.h, key, fields);
        db.Exec("COMMIT");
    } catch (...) {
        QFile::remove(key);
        throw;
    }
    for (const IndexDef &d : indexes)
        AddIndex(key, d);
}

void TableFile::MakeTables(sqlite3 *h, const QString &key, const FieldDefs &fields)
{
    const auto exec = [&](const char *sql) {
        char *err = nullptr;
        if (sqlite3_exec(h, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            QString msg = SystemFehlerText(QString::fromUtf8(err ? err : ""));
            sqlite3_free(err);
            throw EDatabaseError(QStringLiteral("Datenbankfehler: %1").arg(msg));
        }
    };
    exec("CREATE TABLE tm_fields (ord INTEGER PRIMARY KEY, name TEXT NOT NULL, "
         "type TEXT NOT NULL, size INTEGER NOT NULL)");
    exec("CREATE TABLE tm_indexes (name TEXT PRIMARY KEY, fields TEXT NOT NULL, "
         "options INTEGER NOT NULL)");
    // The columns are named after the fields, so that any SQLite tool shows the records.
    QString cols;
    for (const FieldDef &d : fields)
        cols += QStringLiteral(", ") + QuotedName(d.Name) + QLatin1Char(' ') + QLatin1String(ColumnType(d.Type));
    QByteArray create = ("CREATE TABLE tm_data (" + QuotedName(QLatin1String(RowIdColumn)) +
                         " INTEGER PRIMARY KEY" + cols + ")")
                            .toUtf8();
    exec(create.constData());
    exec(QByteArray("PRAGMA user_version = " + QByteArray::number(TableFileFormat)).constData());
    sqlite3_stmt *st = nullptr;
    CheckOk(h, sqlite3_prepare_v2(h, "INSERT INTO tm_fields VALUES (?, ?, ?, ?)", -1, &st, nullptr), key);
    for (size_t i = 0; i < fields.size(); ++i) {
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, int(i) + 1);
        BindText(st, 2, fields[i].Name);
        BindText(st, 3, FieldTypeName(fields[i].Type));
        sqlite3_bind_int(st, 4, fields[i].Type == FieldType::String ? fields[i].Size : 0);
        if (sqlite3_step(st) != SQLITE_DONE) {
            sqlite3_finalize(st);
            CheckOk(h, SQLITE_ERROR, key);
        }
    }
    sqlite3_finalize(st);
}

void TableFile::CreateInBatch(const QString &key, const FieldDefs &fields)
{
    // The file is made by the connection its cursors will use, in the transaction the batch
    // commits: a new file and the first records posted into it are one transaction. The batch
    // keeps it open until it ends, for the cursors that open it meanwhile.
    std::shared_ptr<TableFile> f(new TableFile(key));
    try {
        if (sqlite3_open_v2(QFile::encodeName(key).constData(), &f->db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht geöffnet werden: %2")
                                     .arg(QDir::toNativeSeparators(key), OeffnenFehler(f->db_, key, true)));
        sqlite3_busy_timeout(f->db_, 2000);
        f->Exec("PRAGMA journal_mode=DELETE");
        f->Exec("PRAGMA synchronous=FULL");
        f->Exec("BEGIN IMMEDIATE");
        MakeTables(f->db_, key, fields);
        f->fields_ = ReadFields(f->db_, key);
        f->indexes_ = WithDeclared(ReadIndexes(f->db_, key), key);
        f->writeDb_ = f->db_;
        f->RebuildKeyMap();
    } catch (...) {
        // Nothing of it stays: not committed, and the file goes.
        if (f->db_ && !sqlite3_get_autocommit(f->db_))
            sqlite3_exec(f->db_, "ROLLBACK", nullptr, nullptr, nullptr);
        f.reset();
        QFile::remove(key);
        throw;
    }
    f->inBatch_ = true;
    WriteBatch::Join(f.get());
    Registry()[key] = f;
    WriteBatch::Keep(std::move(f));
}

FieldDefs TableFile::ReadFieldDefs(const QString &path)
{
    QString key = NormalPath(path);
    auto it = Registry().find(key);
    if (it != Registry().end())
        if (auto sp = it->second.lock())
            return sp->fields_;
    if (!QFileInfo::exists(key))
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.")
                                 .arg(QDir::toNativeSeparators(key)));
    Db db(key, false);
    return ReadFields(db.h, key);
}

IndexDefs TableFile::ReadIndexDefs(const QString &path)
{
    QString key = NormalPath(path);
    auto it = Registry().find(key);
    if (it != Registry().end())
        if (auto sp = it->second.lock())
            return sp->indexes_;
    if (!QFileInfo::exists(key))
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.")
                                 .arg(QDir::toNativeSeparators(key)));
    Db db(key, false);
    ReadFields(db.h, key); // refuses files that are no tables
    return WithDeclared(ReadIndexes(db.h, key), key);
}

void TableFile::AddIndex(const QString &path, const IndexDef &def) { AddIndexTo(path, def, false); }

void TableFile::DeclareIndex(const QString &path, const IndexDef &def) { AddIndexTo(path, def, true); }

void TableFile::AddIndexTo(const QString &path, const IndexDef &def, bool declared)
{
    QString key = NormalPath(path);
    IndexDef d = def;
    if (d.IsPrimary()) {
        d.Name.clear();
        d.Options |= IndexOption::Unique;
    } else if (d.Name.isEmpty()) {
        throw EDatabaseError(QStringLiteral("Ein Sekundärindex braucht einen Namen."));
    }
    auto check = [&](const FieldDefs &fields, const IndexDefs &existing) {
        for (const QString &n : d.FieldList()) {
            bool found = std::any_of(fields.begin(), fields.end(), [&](const FieldDef &f) {
                return f.Name.compare(n, Qt::CaseInsensitive) == 0;
            });
            if (!found)
                throw EDatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(n));
        }
        for (const IndexDef &e : existing)
            if (e.Name.compare(d.Name, Qt::CaseInsensitive) == 0)
                throw EDatabaseError(QStringLiteral("Der Index \"%1\" existiert schon.").arg(d.Name));
    };
    auto insert = [&](sqlite3 *h) {
        sqlite3_stmt *st = nullptr;
        CheckOk(h, sqlite3_prepare_v2(h, "INSERT INTO tm_indexes VALUES (?, ?, ?)", -1, &st, nullptr),
                key);
        BindText(st, 1, d.Name);
        BindText(st, 2, d.Fields);
        sqlite3_bind_int(st, 3, int(d.Options.toInt()));
        int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        CheckOk(h, rc, key);
    };
    auto it = Registry().find(key);
    std::shared_ptr<TableFile> open = it != Registry().end() ? it->second.lock() : nullptr;
    if (open) {
        if (d.IsPrimary() && open->HasDuplicateKeys(d))
            throw EDatabaseError(QStringLiteral("Schlüsselverletzung: der Primärindex kann nicht "
                                                "angelegt werden."));
        check(open->fields_, WithDeclared(ReadIndexes(open->db_, key), key));
        if (declared)
            Declared()[key].push_back(d);
        else
            insert(open->db_);
        open->indexes_ = WithDeclared(ReadIndexes(open->db_, key), key);
        open->RebuildKeyMap();
        return;
    }
    // A declared primary index of a closed file is checked when the file loads its records.
    if (d.IsPrimary() && !declared) {
        std::unique_ptr<TableFile> tmp(new TableFile(key));
        tmp->Load();
        if (tmp->HasDuplicateKeys(d))
            throw EDatabaseError(QStringLiteral("Schlüsselverletzung: der Primärindex kann nicht "
                                                "angelegt werden."));
    }
    Db db(key, false);
    const FieldDefs fields = ReadFields(db.h, key);
    check(fields, WithDeclared(ReadIndexes(db.h, key), key));
    if (declared) {
        Declared()[key].push_back(d); // nothing is written, not even the journal settings
        return;
    }
    db.WriteSettings();
    insert(db.h);
}

QString TableFile::WriteObstacle(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return SystemFehlerText(errno);
    ::close(fd);
    QByteArray probe = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.tmk_probe_XXXXXX"));
    const int pfd = ::mkstemp(probe.data());
    if (pfd < 0)
        return SystemFehlerText(errno);
    ::close(pfd);
    ::unlink(probe.constData());
    return QString();
}

bool TableFile::HasDuplicateKeys(const IndexDef &pk)
{
    IndexDefs saved = indexes_;
    indexes_.erase(std::remove_if(indexes_.begin(), indexes_.end(),
                                  [](const IndexDef &x) { return x.IsPrimary(); }),
                   indexes_.end());
    indexes_.push_back(pk);
    RebuildKeyMap();
    bool dup = false;
    for (auto &r : records_)
        if (FindPrimaryDuplicate(r->Values, r.get())) {
            dup = true;
            break;
        }
    indexes_ = saved;
    RebuildKeyMap();
    return dup;
}

void TableFile::DeleteIndex(const QString &path, const QString &name)
{
    QString key = NormalPath(path);
    auto it = Registry().find(key);
    std::shared_ptr<TableFile> open = it != Registry().end() ? it->second.lock() : nullptr;
    // A declared index goes from memory: the file never held it.
    if (auto dec = Declared().find(key); dec != Declared().end()) {
        IndexDefs &defs = dec->second;
        auto d = std::find_if(defs.begin(), defs.end(),
                              [&](const IndexDef &x) { return x.Name.compare(name, Qt::CaseInsensitive) == 0; });
        if (d != defs.end()) {
            defs.erase(d);
            if (defs.empty())
                Declared().erase(dec);
            if (open) {
                open->indexes_ = WithDeclared(ReadIndexes(open->db_, key), key);
                open->RebuildKeyMap();
            }
            return;
        }
    }
    auto drop = [&](sqlite3 *h) {
        sqlite3_stmt *st = nullptr;
        CheckOk(h, sqlite3_prepare_v2(h, "DELETE FROM tm_indexes WHERE upper(name) = upper(?)", -1,
                                      &st, nullptr), key);
        BindText(st, 1, name);
        int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        CheckOk(h, rc, key);
        if (sqlite3_changes(h) == 0)
            throw EDatabaseError(QStringLiteral("Der Index \"%1\" existiert nicht.").arg(name));
    };
    if (open) {
        drop(open->db_);
        open->indexes_ = WithDeclared(ReadIndexes(open->db_, key), key);
        open->RebuildKeyMap();
        return;
    }
    Db db(key, false);
    ReadFields(db.h, key);
    db.WriteSettings();
    drop(db.h);
}

// ---- WriteBatch

WriteBatch::WriteBatch(Mode mode)
    : mode_(mode), unwinding_(std::uncaught_exceptions())
{
    ++batchDepth;
}

WriteBatch::WriteBatch(Mode mode, std::vector<TableFile *> together) : WriteBatch(mode)
{
    if (batchDepth != 1)
        return; // inside another batch its files commit as that batch commits them
    together.erase(std::remove(together.begin(), together.end(), nullptr), together.end());
    std::sort(together.begin(), together.end());
    together.erase(std::unique(together.begin(), together.end()), together.end());
    if (together.size() > 1)
        Zusammen().files = std::move(together);
}

WriteBatch::~WriteBatch()
{
    --batchDepth;
    if (mode_ == AllOrNothing && std::uncaught_exceptions() > unwinding_) {
        RollbackAll();
        if (batchDepth == 0)
            Ended();
        return;
    }
    if (batchDepth > 0)
        return;
    try {
        CommitAll();
    } catch (const EDatabaseError &e) {
        // A destructor cannot raise; callers that must know call Commit() first.
        qWarning("%s", qPrintable(e.Message()));
    }
    Ended();
}

void WriteBatch::Commit()
{
    if (batchDepth != 1)
        return;
    std::vector<TableFile *> failed;
    try {
        CommitAll(mode_ == AllOrNothing ? &failed : nullptr);
    } catch (...) {
        // A file whose commit failed holds in memory only what its disk holds.
        RollbackAll(failed);
        throw;
    }
}

void WriteBatch::CommitAll(std::vector<TableFile *> *failed)
{
    auto files = BatchFiles();
    BatchFiles().clear();
    QString firstError;
    Together &z = Zusammen();
    if (z.begun) {
        // One commit for the files written together: SQLite makes it whole across them.
        z.begun = false;
        try {
            z.lead->Exec("COMMIT");
        } catch (const EDatabaseError &e) {
            firstError = e.Message();
            if (failed)
                for (TableFile *f : files)
                    if (z.Has(f))
                        failed->push_back(f);
        }
    }
    for (TableFile *f : files) {
        try {
            f->CommitBatchTransaction();
        } catch (const EDatabaseError &e) {
            if (firstError.isEmpty())
                firstError = e.Message();
            if (failed)
                failed->push_back(f);
        }
    }
    if (!firstError.isEmpty())
        throw EDatabaseError(firstError);
}

bool WriteBatch::BeginTogether(TableFile *f)
{
    Together &z = Zusammen();
    if (!z.Has(f))
        return false;
    if (!z.begun) {
        if (!z.lead) {
            // The first file written takes the others into its connection (no transaction is
            // open on any of them yet: SQLite attaches files only outside one).
            std::vector<TableFile *> others;
            for (TableFile *o : z.files)
                if (o != f)
                    others.push_back(o);
            f->AttachTogether(others);
            z.lead = f;
        }
        z.lead->Exec("BEGIN IMMEDIATE");
        z.begun = true;
    }
    return true;
}

void WriteBatch::LeaveTogether(TableFile *f)
{
    Together &z = Zusammen();
    if (!z.Has(f))
        return;
    // A file closing inside the batch commits what was written together with it now, and the
    // others write alone from here on.
    if (z.begun) {
        z.begun = false;
        try {
            z.lead->Exec("COMMIT");
        } catch (const EDatabaseError &e) {
            qWarning("%s", qPrintable(e.Message()));
        }
        for (TableFile *o : z.files)
            if (o->together_) {
                o->together_ = false;
                o->inBatch_ = false;
                BatchFiles().erase(o);
            }
    }
    Dissolve();
}

void WriteBatch::Keep(std::shared_ptr<TableFile> f) { Gemacht().push_back(std::move(f)); }

void WriteBatch::Dissolve()
{
    Together &z = Zusammen();
    if (z.lead) {
        std::vector<TableFile *> others;
        for (TableFile *o : z.files)
            if (o != z.lead)
                others.push_back(o);
        z.lead->DetachTogether(others);
    }
    z = Together();
}

void WriteBatch::Ended()
{
    Dissolve();
    // The files made in the batch are committed: they close when no cursor holds them.
    std::vector<std::shared_ptr<TableFile>> gemacht;
    gemacht.swap(Gemacht());
}

void WriteBatch::RollbackAll()
{
    auto files = BatchFiles();
    BatchFiles().clear();
    RollbackAll(std::vector<TableFile *>(files.begin(), files.end()));
}

void WriteBatch::RollbackAll(const std::vector<TableFile *> &files)
{
    // The transaction the files wrote together goes back first: each file is read again
    // through its own connection afterwards.
    Together &z = Zusammen();
    if (z.lead && !sqlite3_get_autocommit(z.lead->db_))
        sqlite3_exec(z.lead->db_, "ROLLBACK", nullptr, nullptr, nullptr);
    z.begun = false;
    for (TableFile *f : files) {
        try {
            f->RollbackBatchTransaction();
        } catch (const std::exception &e) {
            // Called while an exception unwinds: the first failure is the one to report.
            qWarning("%s", qPrintable(ExceptionText(e)));
        }
    }
}

bool WriteBatch::Active() { return batchDepth > 0; }
void WriteBatch::Join(TableFile *f) { BatchFiles().insert(f); }
void WriteBatch::Leave(TableFile *f) { BatchFiles().erase(f); }

} // namespace tmk
