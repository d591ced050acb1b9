// Plain SQLite as a program without the table engine would write a table file: one connection,
// the engine's journal and sync settings, one transaction, prepared statements. Its time is the
// physical limit of the machine for a write, the yardstick of the engine's figures.
#pragma once
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace roh {

[[noreturn]] inline void Abbruch(sqlite3 *db, const char *was)
{
    std::fprintf(stderr, "%s: %s\n", was, db ? sqlite3_errmsg(db) : "-");
    std::exit(3);
}

class Datei {
public:
    explicit Datei(const std::string &pfad)
    {
        if (sqlite3_open_v2(pfad.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Abbruch(db_, "open");
        // The same settings as the engine: a rollback journal and a full sync at each commit.
        Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
    }
    ~Datei()
    {
        for (sqlite3_stmt *st : statements_)
            sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    Datei(const Datei &) = delete;
    Datei &operator=(const Datei &) = delete;

    sqlite3 *Db() const { return db_; }

    void Exec(const char *sql)
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            Abbruch(db_, sql);
    }

    sqlite3_stmt *Prepare(const std::string &sql)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            Abbruch(db_, sql.c_str());
        statements_.push_back(st);
        return st;
    }

    // The column of the data table that holds field i (0-based; -1: the row id), quoted for SQL;
    // read from the file, so that the yardstick writes what the engine writes.
    std::string Spalte(int feld)
    {
        if (spalten_.empty()) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db_, "PRAGMA table_info(tm_data)", -1, &st, nullptr) != SQLITE_OK)
                Abbruch(db_, "table_info");
            while (sqlite3_step(st) == SQLITE_ROW)
                spalten_.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
            sqlite3_finalize(st);
        }
        std::string q = "\"";
        for (char c : spalten_.at(size_t(feld) + 1)) // column 0 is the row id
            q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    }

    static void Schritt(sqlite3 *db, sqlite3_stmt *st)
    {
        if (sqlite3_step(st) != SQLITE_DONE)
            Abbruch(db, "step");
        sqlite3_reset(st);
    }

private:
    sqlite3 *db_ = nullptr;
    std::vector<sqlite3_stmt *> statements_;
    std::vector<std::string> spalten_;
};

} // namespace roh
