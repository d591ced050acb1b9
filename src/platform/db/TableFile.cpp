#include "platform/db/TableFile.h"

#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "platform/text/SystemFehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <set>
#include <sqlite3.h>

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

// SQLite's text of the last failure, in a German sentence.
QString Sqlite3Error(sqlite3 *db) { return db ? SystemFehlerText(QString::fromUtf8(sqlite3_errmsg(db))) : QString(); }

struct Db {
    sqlite3 *h = nullptr;
    explicit Db(const QString &path, bool create)
    {
        int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, flags, nullptr) != SQLITE_OK) {
            QString msg = Sqlite3Error(h);
            sqlite3_close(h);
            h = nullptr;
            throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht geöffnet werden: %2")
                                     .arg(QDir::toNativeSeparators(path), msg));
        }
        sqlite3_busy_timeout(h, 2000);
        Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
    }
    ~Db() { sqlite3_close(h); }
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
    const void *p = sqlite3_column_text16(st, col);
    int n = sqlite3_column_bytes16(st, col);
    return p ? QString(reinterpret_cast<const QChar *>(p), n / 2) : QString();
}

FieldDefs ReadFields(sqlite3 *db, const QString &path)
{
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

void BindText(sqlite3_stmt *st, int col, const QString &s)
{
    sqlite3_bind_text16(st, col, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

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
    if (inBatch_) {
        try {
            Commit();
        } catch (...) {
        }
        WriteBatch::Leave(this);
    }
    sqlite3_finalize(insertSt_);
    sqlite3_finalize(updateSt_);
    sqlite3_finalize(deleteSt_);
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

void TableFile::Load()
{
    if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &db_, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        QString msg = Sqlite3Error(db_);
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht geöffnet werden: %2")
                                 .arg(QDir::toNativeSeparators(path_), msg));
    }
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=DELETE");
    Exec("PRAGMA synchronous=FULL");
    fields_ = ReadFields(db_, path_);
    indexes_ = ReadIndexes(db_, path_);

    QString cols, params, sets;
    for (size_t i = 0; i < fields_.size(); ++i) {
        cols += QStringLiteral(", f%1").arg(i + 1);
        params += QStringLiteral(", ?");
        sets += QStringLiteral("%1f%2 = ?%3").arg(i ? ", " : "").arg(i + 1).arg(i + 1);
    }
    QByteArray sel = ("SELECT id" + cols + " FROM tm_data ORDER BY id").toUtf8();
    sqlite3_stmt *st = nullptr;
    CheckOk(db_, sqlite3_prepare_v2(db_, sel.constData(), -1, &st, nullptr), path_);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto r = std::make_unique<Record>();
        r->Id = sqlite3_column_int64(st, 0);
        r->Values.resize(fields_.size());
        for (size_t i = 0; i < fields_.size(); ++i) {
            int c = int(i) + 1;
            if (sqlite3_column_type(st, c) == SQLITE_NULL)
                continue;
            switch (fields_[i].Type) {
            case FieldType::String: r->Values[i] = Text(st, c); break;
            case FieldType::Smallint:
            case FieldType::Integer: r->Values[i] = sqlite3_column_int(st, c); break;
            case FieldType::Float: r->Values[i] = sqlite3_column_double(st, c); break;
            case FieldType::Boolean: r->Values[i] = sqlite3_column_int(st, c) != 0; break;
            }
        }
        records_.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    CheckOk(db_, rc, path_);

    QByteArray ins = ("INSERT INTO tm_data (id" + cols + ") VALUES (?" + params + ")").toUtf8();
    QByteArray upd = ("UPDATE tm_data SET " + sets + " WHERE id = ?" +
                      QString::number(fields_.size() + 1))
                         .toUtf8();
    if (fields_.empty())
        upd = "SELECT 1 WHERE ?1 IS NULL";
    CheckOk(db_, sqlite3_prepare_v2(db_, ins.constData(), -1, &insertSt_, nullptr), path_);
    CheckOk(db_, sqlite3_prepare_v2(db_, upd.constData(), -1, &updateSt_, nullptr), path_);
    CheckOk(db_, sqlite3_prepare_v2(db_, "DELETE FROM tm_data WHERE id = ?", -1, &deleteSt_, nullptr),
            path_);
    RebuildKeyMap();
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
                               [](const std::unique_ptr<Record> &r, qint64 b) { return r->Id < b; });
    return it != records_.end() && (*it)->Id == id ? it->get() : nullptr;
}

QString TableFile::KeyOf(const std::vector<QVariant> &values) const
{
    QString key;
    for (int f : keyFields_) {
        const QVariant &v = values[size_t(f)];
        QString s;
        if (v.isValid()) {
            switch (fields_[size_t(f)].Type) {
            case FieldType::Float: s = QString::number(v.toDouble(), 'g', 17); break;
            case FieldType::Boolean: s = v.toBool() ? QStringLiteral("1") : QStringLiteral("0"); break;
            default: s = v.toString(); break;
            }
        }
        if (keyCaseInsensitive_)
            s = UpperCaseCp(s);
        key += s;
        key += QChar(0x1F);
    }
    return key;
}

void TableFile::RebuildKeyMap()
{
    keyFields_.clear();
    keyMap_.clear();
    const IndexDef *pk = PrimaryIndex();
    if (!pk)
        return;
    for (const QString &n : pk->FieldList()) {
        int i = FieldIndex(n);
        if (i >= 0)
            keyFields_.push_back(i);
    }
    keyCaseInsensitive_ = pk->Options.testFlag(IndexOption::CaseInsensitive);
    for (auto &r : records_)
        keyMap_.insert(KeyOf(r->Values), r.get());
}

Record *TableFile::FindPrimaryDuplicate(const std::vector<QVariant> &values, const Record *self) const
{
    if (keyFields_.empty())
        return nullptr;
    auto range = keyMap_.equal_range(KeyOf(values));
    for (auto it = range.first; it != range.second; ++it)
        if (it.value() != self)
            return it.value();
    return nullptr;
}

void TableFile::Bind(sqlite3_stmt *st, int col, const QVariant &v, FieldType t)
{
    if (!v.isValid()) {
        sqlite3_bind_null(st, col);
        return;
    }
    switch (t) {
    case FieldType::String: BindText(st, col, v.toString()); break;
    case FieldType::Smallint:
    case FieldType::Integer: sqlite3_bind_int(st, col, v.toInt()); break;
    case FieldType::Float: sqlite3_bind_double(st, col, v.toDouble()); break;
    case FieldType::Boolean: sqlite3_bind_int(st, col, v.toBool() ? 1 : 0); break;
    }
}

void TableFile::Begin()
{
    if (inBatch_)
        return;
    if (WriteBatch::Active()) {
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
    Exec("COMMIT");
}

Record *TableFile::Insert(std::vector<QVariant> values, TableFileListener *origin)
{
    values.resize(fields_.size());
    qint64 id = records_.empty() ? 1 : records_.back()->Id + 1;
    Begin();
    sqlite3_reset(insertSt_);
    sqlite3_clear_bindings(insertSt_);
    sqlite3_bind_int64(insertSt_, 1, id);
    for (size_t i = 0; i < fields_.size(); ++i)
        Bind(insertSt_, int(i) + 2, values[i], fields_[i].Type);
    if (sqlite3_step(insertSt_) != SQLITE_DONE) {
        QString msg = Sqlite3Error(db_);
        sqlite3_reset(insertSt_);
        Rollback();
        Fail(msg);
    }
    sqlite3_reset(insertSt_);
    Commit();

    auto r = std::make_unique<Record>();
    r->Id = id;
    r->Values = std::move(values);
    Record *p = r.get();
    records_.push_back(std::move(r));
    if (!keyFields_.empty())
        keyMap_.insert(KeyOf(p->Values), p);
    auto ls = listeners_;
    if (origin && std::find(ls.begin(), ls.end(), origin) != ls.end()) {
        // The cursor that posted hears first, so that it can place itself before others react.
        origin->RecordInserted(p);
    }
    for (auto *l : ls)
        if (l != origin)
            l->RecordInserted(p);
    return p;
}

void TableFile::Update(Record *r, std::vector<QVariant> values, TableFileListener *origin)
{
    values.resize(fields_.size());
    Begin();
    sqlite3_reset(updateSt_);
    sqlite3_clear_bindings(updateSt_);
    for (size_t i = 0; i < fields_.size(); ++i)
        Bind(updateSt_, int(i) + 1, values[i], fields_[i].Type);
    sqlite3_bind_int64(updateSt_, int(fields_.size()) + 1, r->Id);
    int rc = sqlite3_step(updateSt_);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        QString msg = Sqlite3Error(db_);
        sqlite3_reset(updateSt_);
        Rollback();
        Fail(msg);
    }
    sqlite3_reset(updateSt_);
    Commit();

    if (!keyFields_.empty()) {
        QString oldKey = KeyOf(r->Values);
        keyMap_.remove(oldKey, r);
    }
    std::vector<QVariant> old = std::move(r->Values);
    r->Values = std::move(values);
    if (!keyFields_.empty())
        keyMap_.insert(KeyOf(r->Values), r);
    auto ls = listeners_;
    if (origin && std::find(ls.begin(), ls.end(), origin) != ls.end())
        origin->RecordUpdated(r, old);
    for (auto *l : ls)
        if (l != origin)
            l->RecordUpdated(r, old);
}

void TableFile::Remove(Record *r, TableFileListener *origin)
{
    Begin();
    sqlite3_reset(deleteSt_);
    sqlite3_bind_int64(deleteSt_, 1, r->Id);
    if (sqlite3_step(deleteSt_) != SQLITE_DONE) {
        QString msg = Sqlite3Error(db_);
        sqlite3_reset(deleteSt_);
        Rollback();
        Fail(msg);
    }
    sqlite3_reset(deleteSt_);
    Commit();

    auto ls = listeners_;
    if (origin && std::find(ls.begin(), ls.end(), origin) != ls.end())
        origin->RecordDeleting(r);
    for (auto *l : ls)
        if (l != origin)
            l->RecordDeleting(r);
    if (!keyFields_.empty())
        keyMap_.remove(KeyOf(r->Values), r);
    auto it = std::find_if(records_.begin(), records_.end(),
                           [r](const std::unique_ptr<Record> &p) { return p.get() == r; });
    if (it != records_.end())
        records_.erase(it);
}

void TableFile::RemoveAll()
{
    Begin();
    Exec("DELETE FROM tm_data");
    Commit();
    records_.clear();
    keyMap_.clear();
    auto ls = listeners_;
    for (auto *l : ls)
        l->FileReset();
}

void TableFile::AddListener(TableFileListener *l) { listeners_.push_back(l); }

void TableFile::RemoveListener(TableFileListener *l)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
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
        if (d.Name.isEmpty() || !seen.insert(d.Name.toUpper()).second)
            throw EDatabaseError(QStringLiteral("Ungültiger oder doppelter Feldname \"%1\".").arg(d.Name));
        if (d.Type == FieldType::String && d.Size <= 0)
            throw EDatabaseError(QStringLiteral("Das Textfeld \"%1\" braucht eine Größe.").arg(d.Name));
    }
    if (QFileInfo::exists(key) && !QFile::remove(key))
        throw EDatabaseError(QStringLiteral("Die Tabelle %1 kann nicht ersetzt werden.")
                                 .arg(QDir::toNativeSeparators(key)));
    QFile::remove(key + QStringLiteral("-journal"));
    try {
        Db db(key, true);
        db.Exec("BEGIN");
        db.Exec("CREATE TABLE tm_fields (ord INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                "type TEXT NOT NULL, size INTEGER NOT NULL)");
        db.Exec("CREATE TABLE tm_indexes (name TEXT PRIMARY KEY, fields TEXT NOT NULL, "
                "options INTEGER NOT NULL)");
        QString cols;
        for (size_t i = 0; i < fields.size(); ++i)
            cols += QStringLiteral(", f%1").arg(i + 1);
        QByteArray create = ("CREATE TABLE tm_data (id INTEGER PRIMARY KEY" + cols + ")").toUtf8();
        db.Exec(create.constData());
        sqlite3_stmt *st = nullptr;
        CheckOk(db.h, sqlite3_prepare_v2(db.h, "INSERT INTO tm_fields VALUES (?, ?, ?, ?)", -1, &st,
                                         nullptr), key);
        for (size_t i = 0; i < fields.size(); ++i) {
            sqlite3_reset(st);
            sqlite3_bind_int(st, 1, int(i) + 1);
            BindText(st, 2, fields[i].Name);
            BindText(st, 3, FieldTypeName(fields[i].Type));
            sqlite3_bind_int(st, 4, fields[i].Type == FieldType::String ? fields[i].Size : 0);
            if (sqlite3_step(st) != SQLITE_DONE) {
                sqlite3_finalize(st);
                CheckOk(db.h, SQLITE_ERROR, key);
            }
        }
        sqlite3_finalize(st);
        db.Exec("COMMIT");
    } catch (...) {
        QFile::remove(key);
        throw;
    }
    for (const IndexDef &d : indexes)
        AddIndex(key, d);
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
    return ReadIndexes(db.h, key);
}

void TableFile::AddIndex(const QString &path, const IndexDef &def)
{
    QString key = NormalPath(path);
    IndexDef d = def;
    if (d.IsPrimary()) {
        d.Name.clear();
        d.Options |= IndexOption::Unique;
    } else if (d.Name.isEmpty()) {
        throw EDatabaseError(QStringLiteral("Ein Sekundärindex braucht einen Namen."));
    }
    auto apply = [&](sqlite3 *h, const FieldDefs &fields) {
        for (const QString &n : d.FieldList()) {
            bool found = std::any_of(fields.begin(), fields.end(), [&](const FieldDef &f) {
                return f.Name.compare(n, Qt::CaseInsensitive) == 0;
            });
            if (!found)
                throw EDatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(n));
        }
        for (const IndexDef &e : ReadIndexes(h, key))
            if (e.Name.compare(d.Name, Qt::CaseInsensitive) == 0)
                throw EDatabaseError(QStringLiteral("Der Index \"%1\" existiert schon.").arg(d.Name));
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
        apply(open->db_, open->fields_);
        open->indexes_ = ReadIndexes(open->db_, key);
        open->RebuildKeyMap();
        return;
    }
    if (d.IsPrimary()) {
        std::unique_ptr<TableFile> tmp(new TableFile(key));
        tmp->Load();
        if (tmp->HasDuplicateKeys(d))
            throw EDatabaseError(QStringLiteral("Schlüsselverletzung: der Primärindex kann nicht "
                                                "angelegt werden."));
    }
    Db db(key, false);
    apply(db.h, ReadFields(db.h, key));
}

bool TableFile::HasDuplicateKeys(const IndexDef &pk)
{
    IndexDefs saved = indexes_;
    indexes_.erase(std::remove_if(indexes_.begin(), indexes_.end(),
                                  [](const IndexDef &x) { return x.IsPrimary(); }),
                   indexes_.end());
    indexes_.push_back(pk);
    RebuildKeyMap();
    QSet<QString> keys;
    bool dup = false;
    for (auto &r : records_) {
        QString k = KeyOf(r->Values);
        if (keys.contains(k)) {
            dup = true;
            break;
        }
        keys.insert(k);
    }
    indexes_ = saved;
    RebuildKeyMap();
    return dup;
}

void TableFile::DeleteIndex(const QString &path, const QString &name)
{
    QString key = NormalPath(path);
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
    auto it = Registry().find(key);
    std::shared_ptr<TableFile> open = it != Registry().end() ? it->second.lock() : nullptr;
    if (open) {
        drop(open->db_);
        open->indexes_ = ReadIndexes(open->db_, key);
        open->RebuildKeyMap();
        return;
    }
    Db db(key, false);
    ReadFields(db.h, key);
    drop(db.h);
}

// ---- WriteBatch

WriteBatch::WriteBatch() { ++batchDepth; }

WriteBatch::~WriteBatch()
{
    if (--batchDepth > 0)
        return;
    try {
        CommitAll();
    } catch (const EDatabaseError &e) {
        // A destructor cannot raise; callers that must know call Commit() first.
        qWarning("%s", qPrintable(e.Message()));
    }
}

void WriteBatch::Commit()
{
    if (batchDepth == 1)
        CommitAll();
}

void WriteBatch::CommitAll()
{
    auto files = BatchFiles();
    BatchFiles().clear();
    QString firstError;
    for (TableFile *f : files) {
        try {
            f->CommitBatchTransaction();
        } catch (const EDatabaseError &e) {
            if (firstError.isEmpty())
                firstError = e.Message();
        }
    }
    if (!firstError.isEmpty())
        throw EDatabaseError(firstError);
}

bool WriteBatch::Active() { return batchDepth > 0; }
void WriteBatch::Join(TableFile *f) { BatchFiles().insert(f); }
void WriteBatch::Leave(TableFile *f) { BatchFiles().erase(f); }

} // namespace tmk
