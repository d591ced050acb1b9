// A result post killed at every call that changes a file: the place typed is stored in the
// sailors file (the entry column) and as a record of the results file, and whatever moment the
// program dies at, the files hold both or neither once SQLite has rolled back what a kill left.
#include "support/DateigruppeTestHilfe.h"
#include "support/ProgramFixture.h"

#include "platform/db/Table.h"
#include "platform/db/TableCheck.h"
#include "store/Dateigruppe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace tmk;

namespace {

class ResultPostKilled : public tmtest::DateigruppeTestAuf<tmtest::ProgramTest> {
protected:
    static constexpr const char *kBoot = "00     GER1GER&&&0100";

    // Runs the helper, killed before the k-th file call of the post; its output.
    QString Posten(int k, bool &getoetet)
    {
        return tmtest::KillHelfer({"ergebnis", Data(), Data() + "Regatta.R47", QString::number(k)}, &getoetet);
    }

    // The place the working files hold for the boat: in the sailors file's entry column and in the
    // results file's record of race 1 ("-" where there is none).
    std::pair<QString, QString> Gespeichert()
    {
        // As the program finds a killed program's working files: each settled first.
        for (const char *f : {"RegattaS.db", "RegattaE.db"})
            SettleTableFile(Data() + f);
        Table s("s"), e("e");
        s.SetTableName(Data() + "RegattaS.db");
        e.SetTableName(Data() + "RegattaE.db");
        s.Open();
        e.Open();
        const QVariant rang = s.Lookup("SSNr", kBoot, "GesegRg");
        const QVariant erg = e.Lookup("SSNr;Wfx", QVariantList{kBoot, 1}, "GesegRang");
        return {rang.toString(), e.Locate("SSNr;Wfx", QVariantList{kBoot, 1}) ? erg.toString() : QStringLiteral("-")};
    }

    // Everything a killed program left beside the saved group goes.
    void Aufraeumen()
    {
        for (const QString &f : QDir(Data()).entryList(QDir::Files))
            if (!QRegularExpression("^Regatta\\.[RKSEWC]47$").match(f).hasMatch())
                QFile::remove(Data() + f);
    }
};

} // namespace

TEST_F(ResultPostKilled, EveryKillLeavesThePlaceInBothFilesOrInNeither)
{
    NewWithData();
    SaveAs(Data() + "Regatta.R47");
    DateigruppeSchliessen();
    int getoetet = 0;
    for (int k = 1; k < 200; ++k) {
        SCOPED_TRACE("killed at file call " + std::to_string(k));
        bool tot = false;
        const QString aus = Posten(k, tot);
        const auto [segler, ergebnis] = Gespeichert();
        // Settled: no journal of the killed commit is left.
        EXPECT_EQ(QDir(Data()).entryList({"*-journal", "*-mj*"}, QDir::Files), QStringList());
        if (segler.isEmpty())
            EXPECT_EQ(ergebnis, "-") << "a result without the place in the sailors file";
        else
            EXPECT_EQ(std::make_pair(segler, ergebnis), std::make_pair(QString("1"), QString("1")))
                << "the place in the sailors file without its result";
        Aufraeumen();
        if (!tot) {
            EXPECT_TRUE(aus.startsWith("fertig")) << aus.toStdString();
            EXPECT_EQ(segler, "1") << "the post that ran to its end stored the place";
            break;
        }
        ++getoetet;
    }
    EXPECT_GE(getoetet, 6) << "the post changes files in several calls";
}
