// A program folder the program may not write to, as an installed program's folder is: the first
// start keeps its settings in the user's configuration folder, and a new regatta is made where the
// program may write. Where it may write nowhere, the box says why.
#include "app/Hauptfenster.h"
#include "entry/test_ini_hilfe.h"
#include "store/Dateigruppe.h"
#include "store/DataMod.h"

#include <QTest>

using namespace tmk;

namespace {

class SchreibgeschuetzterProgrammOrdner : public tmtest::IniTest {
protected:
    // The program folder protected as the system protects it (not only its test stand-in), the
    // configuration folder in a temporary folder; then the first start.
    bool GeschuetztStarten()
    {
        // The samples an installation lays down beside the program; the first start copies the
        // club and boat-type databases into the ini folder and opens them from there.
        QDir().mkpath(P() + "Beisp-Daten");
        for (const char *name : {"Clubs-4_2014.db", "Boote-4_2014.db"})
            QFile::copy(BeispielDatei(name), P() + "Beisp-Daten/" + name);
        SetKonfigurationsOrdnerVorgabe(konfig_.path() + "/tidemark");
        schutz_ = std::make_unique<tmtest::Schreibgeschuetzt>(P());
        if (!schutz_->Wirksam())
            return false;
        Starten();
        return true;
    }
    QString K() const { return konfig_.path() + "/tidemark/"; }
    static QStringList Arbeitsdateien(const QString &ordner)
    {
        return QDir(ordner).entryList({"Unbenannt*"}, QDir::Files, QDir::Name);
    }

    tmtest::TempDir konfig_;
    std::unique_ptr<tmtest::Schreibgeschuetzt> schutz_;
};

const QStringList kArbeitsdateien{"UnbenanntC.db", "UnbenanntE.db", "UnbenanntK.db",
                                  "UnbenanntR.db", "UnbenanntS.db", "UnbenanntW.db"};

} // namespace

TEST_F(SchreibgeschuetzterProgrammOrdner, NewMakesTheWorkingFilesWhereTheProgramMayWrite)
{
    if (!GeschuetztStarten())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    ASSERT_EQ(IniOrdner, K());
    MainForm->ActFileNew->trigger();
    EXPECT_TRUE(DataModule2->Klassen.Active()) << "a new regatta is open";
    EXPECT_EQ(DateiBasis, K() + "Unbenannt");
    EXPECT_EQ(Arbeitsdateien(K()), kArbeitsdateien);
    EXPECT_EQ(QDir(P()).entryList(QDir::Files), QStringList{}) << "nothing in the program folder";
}

TEST_F(SchreibgeschuetzterProgrammOrdner, TheDataFolderOfTheSettingsTakesTheNewRegatta)
{
    tmtest::TempDir daten;
    const QString D = daten.path() + "/";
    // The settings of an earlier run name a folder for the file groups and the databases.
    QDir().mkpath(K());
    for (const char *name : {"Clubs-4_2014.db", "Boote-4_2014.db"})
        QFile::copy(BeispielDatei(name), K() + name);
    Schreiben(K() + "test_store.ini", Zeilen({"[Verzeichnis]", "DatenSpeichern=" + D, "ClubLesen=" + K() + "Clubs-4_2014.db",
                                              "BootLesen=" + K() + "Boote-4_2014.db"}));
    if (!GeschuetztStarten())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    MainForm->ActFileNew->trigger();
    EXPECT_EQ(DateiBasis, D + "Unbenannt");
    EXPECT_EQ(Arbeitsdateien(D), kArbeitsdateien);
}

TEST_F(SchreibgeschuetzterProgrammOrdner, WhereNothingMayBeWrittenTheBoxSaysWhy)
{
    if (!GeschuetztStarten())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    // The databases elsewhere: opening them is not what this test is about.
    tmtest::TempDir datenbanken;
    for (QString *datei : {&ClubsDatei, &BooteDatei}) {
        const QString kopie = datenbanken.file(QFileInfo(*datei).fileName());
        ASSERT_TRUE(QFile::copy(*datei, kopie));
        *datei = kopie;
    }
    tmtest::Schreibgeschuetzt auchKonfig(K());
    Dlg().ExpectBoxContaining("ist ein Fehler aufgetreten!");
    MainForm->ActFileNew->trigger();
    ASSERT_EQ(Dlg().Messages().size(), 1);
    const QString box = Dlg().Messages().first();
    EXPECT_TRUE(box.startsWith("Beim Erzeugen der neuen Datei \"" + P() + "UnbenanntR.db\"\nist ein Fehler aufgetreten!\n"))
        << box.toStdString();
    EXPECT_TRUE(box.endsWith("Der Zugriff wurde verweigert: keine Berechtigung. (Permission denied)")) << box.toStdString();
    EXPECT_FALSE(DataModule2->Klassen.Active());
}
