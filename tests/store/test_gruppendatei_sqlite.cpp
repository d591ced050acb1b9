// A saved regatta read with plain SQLite, as a results office would with any SQLite tool: the
// records stand in columns named after the fields.
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "support/StoreFixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tmk;

namespace {

class GroupFileSqlite : public tmtest::StoreTest {};

// Every row of a query, its columns joined by "|".
QStringList Rows(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    QStringList out;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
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

} // namespace

TEST_F(GroupFileSqlite, TheSailorsOfASavedGroupAreReadByTheirFieldNames)
{
    DateigruppeNeu();
    Table &k = DataModule2->Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(1);
    k.FieldByName("KlName").SetAsString("Opti A");
    k.Post();
    Table &s = DataModule2->Segler;
    s.SetFiltered(false);
    for (const auto &[ssnr, name] : {std::pair{"00     GER1GER&&&0100", "Müller"}, {"00     GER2GER&&&0100", "O'Neil"}}) {
        s.Append();
        s.FieldByName("SSNr").SetAsString(ssnr);
        s.FieldByName("StmName").SetAsString(name);
        s.FieldByName("PKl").SetAsString("1");
        s.Post();
    }
    SpeichernStatus(2);
    Dlg().QueueFile(ProgramFolder() + "Kieler");
    DateigruppeSpeichernUnter();
    ASSERT_TRUE(SpeichernStatus(0));

    EXPECT_EQ(Rows(ProgramFolder() + "Kieler.S47", "SELECT \"SSNr\", \"StmName\" FROM tm_data ORDER BY \"SSNr\""),
              (QStringList{"00     GER1GER&&&0100|Müller", "00     GER2GER&&&0100|O'Neil"}));
    EXPECT_EQ(Rows(ProgramFolder() + "Kieler.K47", "SELECT KlNr, KlName FROM tm_data"), QStringList{"1|Opti A"});
    EXPECT_EQ(Rows(ProgramFolder() + "Kieler.S47", "PRAGMA user_version"), QStringList{"2"});
}
