// A saved regatta read with plain SQLite, as a results office would with any SQLite tool: the
// records stand in columns named after the fields.
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "support/StoreFixture.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QScopedValueRollback>
#include <gtest/gtest.h>

using namespace tmk;
using tmtest::SqliteZeilen;

namespace {

class GroupFileSqlite : public tmtest::StoreTest {};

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
    QScopedValueRollback<bool> laden(ImportLaeuft, true); // stored with their keys, as an import does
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

    EXPECT_EQ(SqliteZeilen(ProgramFolder() + "Kieler.S47", "SELECT \"SSNr\", \"StmName\" FROM tm_data ORDER BY \"SSNr\""),
              (QStringList{"00     GER1GER&&&0100|Müller", "00     GER2GER&&&0100|O'Neil"}));
    EXPECT_EQ(SqliteZeilen(ProgramFolder() + "Kieler.K47", "SELECT KlNr, KlName FROM tm_data"), QStringList{"1|Opti A"});
    EXPECT_EQ(SqliteZeilen(ProgramFolder() + "Kieler.S47", "PRAGMA user_version"), QStringList{"2"});
}
