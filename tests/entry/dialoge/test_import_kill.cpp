// The regatta CSV import, the entry import and a sailor copied from the master file, each killed
// at every call that changes a file: each writes several files of the group (boats, crew records,
// results, classes, race protocols), and whatever moment the program dies at, the working files
// hold what each held before the step or what the step leaves when it runs to its end, all of
// them alike, once SQLite has rolled back what the kill left.
#include "support/DateigruppeTestHilfe.h"
#include "support/ProgramFixture.h"

#include "platform/db/Table.h"
#include "platform/db/TableCheck.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/KlassenTabelle.h"
#include "store/Stammdaten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace tmk;

namespace {

constexpr const char *kBoot = "00     GER1GER&&&0100";

class ImportKilled : public tmtest::DateigruppeTestAuf<tmtest::ProgramTest> {
protected:
    // The tables of a group by the letter of their working file and saved file.
    static constexpr const char *kTabellen = "RKSEWC";

    QString Arbeitsdatei(QChar c) const { return Data() + "Regatta" + c + ".db"; }
    QString Gesichert(QChar c) const { return Data() + "Regatta." + c + "47"; }
    QString Nachher(QChar c) const { return Data() + "nachher/Regatta" + c + ".db"; }

    // Runs the helper, killed before the k-th file call of the step; its output.
    QString Lauf(const char *modus, const QString &datei, int k, bool &getoetet)
    {
        return tmtest::KillHelfer({modus, Data(), Data() + "Regatta.R47", datei, QString::number(k)}, &getoetet);
    }

    // Each working file settled as the program finds a killed program's files.
    void Setzen()
    {
        for (const QChar c : QString(kTabellen))
            if (QFileInfo::exists(Arbeitsdatei(c))) {
                try {
                    SettleTableFile(Arbeitsdatei(c));
                } catch (const std::exception &) {
                }
            }
    }

    // A file that holds no record: missing, no table yet (a table being made when the kill came),
    // or a table without rows.
    static bool OhneSaetze(const QString &datei)
    {
        if (!QFileInfo::exists(datei))
            return true;
        try {
            Table t("t");
            t.SetTableName(datei);
            t.Open();
            return t.IsEmpty();
        } catch (const std::exception &) {
            return true;
        }
    }

    // Which tables hold what the saved group holds ("vorher") and which what the finished step
    // left ("nachher"), as one letter per table ("-" where not).
    std::pair<QString, QString> Staende()
    {
        QString vorher, nachher;
        for (const QChar c : QString(kTabellen)) {
            const bool alt = QFileInfo::exists(Gesichert(c)) ? SameTableContent(Arbeitsdatei(c), Gesichert(c))
                                                               : OhneSaetze(Arbeitsdatei(c));
            vorher += alt ? c : QChar('-');
            nachher += SameTableContent(Arbeitsdatei(c), Nachher(c)) ? c : QChar('-');
        }
        return {vorher, nachher};
    }

    // Everything a program left beside the saved group and the step's input goes.
    void Aufraeumen()
    {
        for (const QString &f : QDir(Data()).entryList(QDir::Files))
            if (!QRegularExpression("^Regatta\\.[RKSEWC]47$|\\.ini$").match(f).hasMatch())
                QFile::remove(Data() + f);
    }

    // The group open in this program, saved as "Regatta" and closed.
    void Sichern()
    {
        SaveAs(Data() + "Regatta.R47");
        ASSERT_TRUE(SpeichernStatus(0));
        DateigruppeSchliessen();
        Aufraeumen();
    }

    // The step run to its end once (what its working files then hold is "nachher"), then killed
    // at every call that changes a file, one after another, until it runs to its end again.
    void JederKill(const char *modus, const QString &datei, const QString &geschrieben)
    {
        bool getoetet = false;
        const QString ganz = Lauf(modus, datei, 1000000, getoetet);
        ASSERT_FALSE(getoetet);
        ASSERT_TRUE(ganz.startsWith("fertig")) << ganz.toStdString();
        ASSERT_TRUE(QDir(Data()).mkpath("nachher"));
        for (const QChar c : QString(kTabellen)) {
            if (QFileInfo::exists(Arbeitsdatei(c))) {
                ASSERT_TRUE(QFile::copy(Arbeitsdatei(c), Nachher(c)));
            }
        }
        Aufraeumen();
        // The step writes these tables: before and after differ in each of them.
        for (const QChar c : geschrieben) {
            EXPECT_FALSE(QFileInfo::exists(Gesichert(c)) ? SameTableContent(Gesichert(c), Nachher(c))
                                                           : OhneSaetze(Nachher(c)))
                << "the step leaves table " << QString(c).toStdString() << " as it was";
        }

        int getoetetBei = 0;
        for (int k = 1; k < 2000; ++k) {
            SCOPED_TRACE("killed at file call " + std::to_string(k));
            const QString aus = Lauf(modus, datei, k, getoetet);
            Setzen();
            EXPECT_EQ(QDir(Data()).entryList({"*-journal", "*-mj*"}, QDir::Files), QStringList())
                << "a journal of the killed step is left";
            const auto [vorher, nachher] = Staende();
            EXPECT_TRUE(vorher == kTabellen || nachher == kTabellen)
                << "as before: " << vorher.toStdString() << ", as after: " << nachher.toStdString();
            Aufraeumen();
            if (!getoetet) {
                EXPECT_TRUE(aus.startsWith("fertig")) << aus.toStdString();
                EXPECT_EQ(nachher, kTabellen) << "the step that ran to its end";
                break;
            }
            ++getoetetBei;
        }
        EXPECT_GE(getoetetBei, 10) << "the step changes its files in several calls";
    }

    // A class the entry import takes as primary.
    static void Klasse(int nr)
    {
        Table &k = DataModule2->Klassen;
        k.Append();
        k.FieldByName("KlNr").SetAsInteger(nr);
        k.FieldByName("KlName").SetAsString(QStringLiteral("Klasse %1").arg(nr));
        k.FieldByName("Kl_Art").SetAsString("P");
        k.FieldByName("Gewert_Wf").SetAsString(QString(15, '0'));
        k.Post();
    }

    // The boat of NewWithData (helmsman "Müller"), with a first name, two results and a crew record.
    static void BootMitErgebnissenUndCrew(const QString &vorname)
    {
        TDataModule2 &dm = *DataModule2;
        dm.Segler.SetFiltered(false);
        ASSERT_TRUE(dm.Segler.Locate("SSNr", kBoot));
        dm.Segler.Edit();
        dm.Segler.FieldByName("StmVName").SetAsString(vorname);
        dm.Segler.Post();
        for (int wf = 1; wf <= 2; ++wf) {
            dm.Ergeb.Append();
            dm.Ergeb.FieldByName("SSNr").SetAsString(kBoot);
            dm.Ergeb.FieldByName("Wfx").SetAsInteger(wf);
            dm.Ergeb.FieldByName("Wf").SetAsInteger(wf);
            dm.Ergeb.FieldByName("GesegRang").SetAsString(QString::number(wf + 2));
            dm.Ergeb.Post();
        }
        OhneMasterLink alle(dm.Crew);
        dm.Crew.Append();
        dm.Crew.FieldByName("SSNr").SetAsString(kBoot);
        dm.Crew.FieldByName("Crew4Name").SetAsString("Alt");
        dm.Crew.Post();
        SpeichernStatus(2);
    }
};

} // namespace

// Into a group without crew table: the import makes it, and writes every table of the group.
TEST_F(ImportKilled, EveryKillOfTheRegattaCSVImportLeavesEveryTableAsBeforeOrAllImported)
{
    DateigruppeNeu();
    Sichern();
    ASSERT_FALSE(QFileInfo::exists(Gesichert('C'))) << "a group saved with an empty crew table has no crew file";
    const QString csv = Data() + "ein/kiel_V4.7.csv";
    ASSERT_TRUE(QDir(Data()).mkpath("ein"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TM_FIXTURES_DIR) + "/regatta-csv/kiel_V4.7.csv", csv));
    JederKill("csvimport", csv, "RKSEWC");
}

// A boat found again moves into another class (its key, results and crew record follow), a new
// boat gets a crew record.
TEST_F(ImportKilled, EveryKillOfTheEntryImportLeavesTheBoatsCrewAndResultsAsBeforeOrAllImported)
{
    NewWithData();
    Klasse(2);
    {
        Table &k = DataModule2->Klassen;
        ASSERT_TRUE(k.Locate("KlNr", 1));
        k.Edit();
        k.FieldByName("Kl_Art").SetAsString("P");
        k.Post();
    }
    KlassenLaden();
    BootMitErgebnissenUndCrew("Hans");
    Sichern();
    const QString csv = Data() + "ein/meldungen.csv";
    ASSERT_TRUE(QDir(Data()).mkpath("ein"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2;GER;GER1;M\xFCller;Hans;Neu\r\n1;GER;7;Schulz;Eva;Vier\r\n");
    f.close();
    JederKill("meldeimport", csv, "SEC");
}

// The helmsman sails already: his boat gets a new key, its results and crew record follow.
TEST_F(ImportKilled, EveryKillOfACopyFromTheMasterFileLeavesTheBoatItsCrewAndResultsAsBeforeOrAllCopied)
{
    NewWithData();
    BootMitErgebnissenUndCrew("Hans");
    Sichern();
    const QString stamm = Data() + "ein/Stamm.db";
    ASSERT_TRUE(QDir(Data()).mkpath("ein"));
    StammDatei = Data() + "ein/x.db";
    Dlg().QueueFile(stamm);
    StaNeu();
    ASSERT_TRUE(DataModule2->Stamm.Active());
    Table &st = DataModule2->Stamm;
    st.Append();
    st.FieldByName("IndName").SetAsString("MüllerHans");
    st.FieldByName("StmName").SetAsString("Müller");
    st.FieldByName("StmVName").SetAsString("Hans");
    st.FieldByName("Nat").SetAsString("GER");
    st.FieldByName("SNr").SetAsString("GER1");
    st.FieldByName("SSNr").SetAsString("      GER1");
    st.FieldByName("YachtName").SetAsString("Möwe");
    st.Post();
    StaSchliessen();
    JederKill("transfer", stamm, "SEC");
}
