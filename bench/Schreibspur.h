// Every SQLite statement a step of the program runs, recorded once and played again by plain
// SQLite: the yardstick of the step's reads and writes, without writing one by hand for each
// step. While a recording runs, every connection of the process reports each statement it starts
// (sqlite3_trace_v2, installed on every connection by an auto extension): its text with "?" for
// the bound values, the values read back from SQLite's expanded text, and the connection. Each
// file a statement touches is copied aside before the step's first statement on it, so that the
// replay starts from the files as the step found them.
//
// The replay is what a program without the table engine would do: one connection per connection
// of the step (on copies of the files), each statement prepared once and bound again, every row
// of a query fetched column by column, the same transactions. Files are mapped from the program's
// folder into the replay's folder, also in the file names an ATTACH binds.
#pragma once
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spur {

struct Wert {
    int Typ = SQLITE_NULL; // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB
    sqlite3_int64 I = 0;
    double D = 0;
    std::string T; // text; blob bytes
};

struct Anweisung {
    int Verbindung = 0;
    std::string Sql; // as prepared, "?" for each bound value
    std::vector<Wert> Werte;
};

// What one step ran.
struct Spur {
    std::vector<std::string> Dateien; // by connection: its main file
    std::vector<Anweisung> Anweisungen;
    // Each file the step touched: where its copy from before the step lies ("" when it did not
    // exist then).
    std::map<std::string, std::string> Vorher;
    int AnzahlSchreibend() const
    {
        int n = 0;
        for (const Anweisung &a : Anweisungen)
            if (a.Sql.rfind("SELECT", 0) != 0 && a.Sql.rfind("PRAGMA", 0) != 0)
                ++n;
        return n;
    }
};

namespace detail {

struct Aufnahme {
    Spur *Ziel = nullptr;
    std::string Kopien; // folder of the copies from before
    std::map<sqlite3 *, int> Nummern; // the connections of the recording, by their number in it
};

inline Aufnahme &Lauf()
{
    static Aufnahme a;
    return a;
}

inline void Sichern(const std::string &datei)
{
    Aufnahme &a = Lauf();
    if (datei.empty() || a.Ziel->Vorher.count(datei))
        return;
    const QString quelle = QString::fromStdString(datei);
    std::string kopie;
    if (QFileInfo::exists(quelle)) {
        kopie = a.Kopien + "/" + std::to_string(a.Ziel->Vorher.size()) + ".db";
        QFile::remove(QString::fromStdString(kopie));
        if (!QFile::copy(quelle, QString::fromStdString(kopie))) {
            std::fprintf(stderr, "cannot copy %s\n", datei.c_str());
            std::exit(3);
        }
    }
    a.Ziel->Vorher[datei] = kopie;
}

// The value that stands for a "?" at text[j] of the expanded statement.
inline Wert Literal(const char *e, size_t &j)
{
    Wert w;
    if (std::strncmp(e + j, "NULL", 4) == 0) {
        j += 4;
        return w;
    }
    if (e[j] == '\'') {
        w.Typ = SQLITE_TEXT;
        for (++j; e[j]; ++j) {
            if (e[j] == '\'') {
                if (e[j + 1] != '\'') {
                    ++j;
                    break;
                }
                ++j;
            }
            w.T += e[j];
        }
        return w;
    }
    if ((e[j] == 'x' || e[j] == 'X') && e[j + 1] == '\'') {
        w.Typ = SQLITE_BLOB;
        for (j += 2; e[j] && e[j] != '\''; j += 2)
            w.T += char(std::stoi(std::string(e + j, 2), nullptr, 16));
        ++j;
        return w;
    }
    const size_t anfang = j;
    bool gleitend = false;
    while (e[j] && (std::isdigit(static_cast<unsigned char>(e[j])) || std::strchr("+-.eE", e[j]))) {
        gleitend = gleitend || std::strchr(".eE", e[j]);
        ++j;
    }
    const std::string zahl(e + anfang, j - anfang);
    if (gleitend) {
        w.Typ = SQLITE_FLOAT;
        w.D = std::stod(zahl);
    } else {
        w.Typ = SQLITE_INTEGER;
        w.I = std::stoll(zahl);
    }
    return w;
}

// The bound values: the statement's text and its expanded text walked side by side.
inline bool Werte(const char *u, const char *e, std::vector<Wert> &werte)
{
    size_t i = 0, j = 0;
    char quote = 0;
    for (; u[i]; ++i) {
        const char c = u[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            werte.push_back(Literal(e, j));
            continue;
        }
        if (e[j] != c)
            return false;
        ++j;
    }
    return e[j] == 0;
}

inline int Verfolgen(unsigned art, void *, void *p, void *x)
{
    Aufnahme &a = Lauf();
    if (art == SQLITE_TRACE_CLOSE) {
        a.Nummern.erase(static_cast<sqlite3 *>(p)); // its address may come again for another file
        return 0;
    }
    if (!a.Ziel)
        return 0;
    auto *st = static_cast<sqlite3_stmt *>(p);
    const char *text = static_cast<const char *>(x);
    if (!text || std::strncmp(text, "--", 2) == 0)
        return 0; // a trigger's statement
    sqlite3 *db = sqlite3_db_handle(st);
    auto n = a.Nummern.find(db);
    if (n == a.Nummern.end()) {
        n = a.Nummern.emplace(db, int(a.Ziel->Dateien.size())).first;
        const char *datei = sqlite3_db_filename(db, "main");
        a.Ziel->Dateien.emplace_back(datei ? datei : "");
    }
    Sichern(a.Ziel->Dateien[size_t(n->second)]);
    Anweisung an;
    an.Verbindung = n->second;
    const char *sql = sqlite3_sql(st);
    an.Sql = sql;
    if (sqlite3_bind_parameter_count(st) > 0) {
        char *voll = sqlite3_expanded_sql(st);
        const bool ok = voll && Werte(sql, voll, an.Werte);
        sqlite3_free(voll);
        if (!ok) {
            std::fprintf(stderr, "cannot read the values of: %s\n", sql);
            std::exit(3);
        }
    }
    if (an.Sql.rfind("ATTACH", 0) == 0 && !an.Werte.empty())
        Sichern(an.Werte.front().T);
    a.Ziel->Anweisungen.push_back(std::move(an));
    return 0;
}

inline int Anmelden(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, &Verfolgen, nullptr);
    return SQLITE_OK;
}

} // namespace detail

// Call once before the first connection is opened.
inline void Einrichten()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&detail::Anmelden));
}

// Records what runs between its construction and its end into `ziel`; the copies from before go
// into the folder `kopien`.
class Aufnehmen {
public:
    Aufnehmen(Spur &ziel, const QString &kopien)
    {
        ziel = Spur();
        QDir().mkpath(kopien);
        detail::Lauf().Ziel = &ziel;
        detail::Lauf().Kopien = kopien.toStdString();
        detail::Lauf().Nummern.clear(); // numbered anew in each recording
    }
    ~Aufnehmen() { detail::Lauf().Ziel = nullptr; }
    // A file the yardstick needs that no statement of the step touches (one it reads by other
    // means), copied as it is now.
    void Sichern(const QString &datei) { detail::Sichern(QDir::cleanPath(datei).toStdString()); }
    Aufnehmen(const Aufnehmen &) = delete;
    Aufnehmen &operator=(const Aufnehmen &) = delete;
};

// Plays a recording again in the folder `ziel`, for files that lay under `quelle`.
class Wiedergabe {
public:
    // nurLesen: only the queries are played (what a step that should write nothing must read).
    Wiedergabe(const Spur &spur, const QString &quelle, const QString &ziel, bool nurLesen = false)
        : spur_(spur), quelle_(QDir::cleanPath(quelle).toStdString()), ziel_(QDir::cleanPath(ziel).toStdString()),
          nurLesen_(nurLesen)
    {
    }
    ~Wiedergabe() { Schliessen(); }

    // The files as the step found them (not timed).
    void Vorbereiten()
    {
        Schliessen();
        for (const auto &[datei, kopie] : spur_.Vorher) {
            const QString hier = QString::fromStdString(Abgebildet(datei));
            QDir().mkpath(QFileInfo(hier).absolutePath());
            QFile::remove(hier);
            QFile::remove(hier + "-journal");
            if (!kopie.empty() && !QFile::copy(QString::fromStdString(kopie), hier)) {
                std::fprintf(stderr, "cannot restore %s\n", datei.c_str());
                std::exit(3);
            }
        }
    }

    // Every statement again; every row of a query is fetched. Returns the rows read.
    [[gnu::noinline]] long Abspielen()
    {
        long zeilen = 0;
        verbindungen_.resize(spur_.Dateien.size());
        for (const Anweisung &a : spur_.Anweisungen) {
            if (nurLesen_ && a.Sql.rfind("SELECT", 0) != 0)
                continue;
            Verbindung &v = verbindungen_[size_t(a.Verbindung)];
            if (!v.db && sqlite3_open_v2(Abgebildet(spur_.Dateien[size_t(a.Verbindung)]).c_str(), &v.db,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
                Fehler(v.db, a.Sql);
            sqlite3_stmt *&st = v.statements[a.Sql];
            if (!st && sqlite3_prepare_v2(v.db, a.Sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
                Fehler(v.db, a.Sql);
            int p = 1;
            const bool attach = a.Sql.rfind("ATTACH", 0) == 0;
            for (const Wert &w : a.Werte) {
                switch (w.Typ) {
                case SQLITE_NULL: sqlite3_bind_null(st, p); break;
                case SQLITE_INTEGER: sqlite3_bind_int64(st, p, w.I); break;
                case SQLITE_FLOAT: sqlite3_bind_double(st, p, w.D); break;
                case SQLITE_TEXT:
                    if (attach && p == 1) {
                        const std::string datei = Abgebildet(w.T);
                        sqlite3_bind_text(st, p, datei.c_str(), int(datei.size()), SQLITE_TRANSIENT);
                    } else {
                        sqlite3_bind_text(st, p, w.T.data(), int(w.T.size()), SQLITE_STATIC);
                    }
                    break;
                default: sqlite3_bind_blob(st, p, w.T.data(), int(w.T.size()), SQLITE_STATIC); break;
                }
                ++p;
            }
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                ++zeilen;
                for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
                    switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER: gelesen_ += sqlite3_column_int64(st, c); break;
                    case SQLITE_FLOAT: gelesen_ += sqlite3_int64(sqlite3_column_double(st, c)); break;
                    case SQLITE_NULL: break;
                    default: gelesen_ += sqlite3_column_bytes(st, c); break;
                    }
                }
            }
            if (rc != SQLITE_DONE)
                ++fehler_; // as the step's own statement may have failed (a refused write)
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        Schliessen();
        return zeilen;
    }

    int Fehlgeschlagen() const { return fehler_; }

private:
    struct Verbindung {
        sqlite3 *db = nullptr;
        std::map<std::string, sqlite3_stmt *> statements;
    };

    std::string Abgebildet(const std::string &datei) const
    {
        const std::string d = QDir::cleanPath(QString::fromStdString(datei)).toStdString();
        if (d.rfind(quelle_ + "/", 0) != 0) {
            std::fprintf(stderr, "a file outside the program folder: %s\n", datei.c_str());
            std::exit(3);
        }
        return ziel_ + d.substr(quelle_.size());
    }

    [[noreturn]] static void Fehler(sqlite3 *db, const std::string &sql)
    {
        std::fprintf(stderr, "replay: %s: %s\n", sql.c_str(), db ? sqlite3_errmsg(db) : "-");
        std::exit(3);
    }

    void Schliessen()
    {
        for (Verbindung &v : verbindungen_) {
            for (auto &[sql, st] : v.statements)
                sqlite3_finalize(st);
            v.statements.clear();
            if (v.db && !sqlite3_get_autocommit(v.db))
                sqlite3_exec(v.db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(v.db);
            v.db = nullptr;
        }
    }

    const Spur &spur_;
    std::string quelle_, ziel_;
    std::vector<Verbindung> verbindungen_;
    bool nurLesen_;
    sqlite3_int64 gelesen_ = 0;
    int fehler_ = 0;
};

} // namespace spur
