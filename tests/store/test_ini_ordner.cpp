// The ini folder at start: the first start, the repair from the backup, the prepared ini folder
// ("*"), the drive-letter rules and the read-only program folder.
#include "app/MainUnit.h"
#include "platform/text/IniFile.h"
#include "store/UserPathU.h"
#include "test_ini_hilfe.h"

#include <QTest>

using namespace tmk;

namespace {

class IniOrdnerStart : public tmtest::IniTest {
protected:
    QString Haupt() const { return P() + "IniDateiOrdner.ini"; }
    QString Backup() const { return P() + "IniDateiOrdnerBU.ini"; }
    QString Zwei() const { return P() + "IniDateiOrdner_2.ini"; }
    QString Ini() const { return P() + "test_store.ini"; }
    static QString Gemeinsam(const QString &ordner, const QString &ersterStart)
    {
        return Zeilen({"[Gemeinsamer]", "Ordner=" + ordner, "ErsterStart=" + ersterStart});
    }
};

} // namespace

TEST_F(IniOrdnerStart, TheFirstStartWritesTheFilesAndTakesTheProgramFolder)
{
    Starten();
    EXPECT_EQ(StandardIniOrdner(), P());
    EXPECT_EQ(IniOrdner, P());
    EXPECT_EQ(ProgrammIniName(), "test_store.ini");
    EXPECT_EQ(ProgrammIniDatei, P() + "test_store.ini");
    EXPECT_EQ(BeispielOrdner, P() + "Beisp-Daten/");
    EXPECT_EQ(Lesen(Haupt()), Gemeinsam(P(), "0"));
    EXPECT_EQ(Lesen(Backup()), Lesen(Haupt()));
    EXPECT_EQ(Lesen(Zwei()), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=/", "", "[TidmkIni]",
                                     "IniDatei=" + P() + "test_store.ini"}));
    EXPECT_FALSE(QFileInfo::exists(Ini())) << "reading the settings creates no program ini";

    // The next start finds everything in place and changes nothing.
    const QByteArray haupt = tmtest::ReadAll(Haupt()), backup = tmtest::ReadAll(Backup()),
                     zwei = tmtest::ReadAll(Zwei());
    IniOrdner.clear();
    IniOrdnerBestimmen();
    EXPECT_EQ(IniOrdner, P());
    EXPECT_EQ(tmtest::ReadAll(Haupt()), haupt);
    EXPECT_EQ(tmtest::ReadAll(Backup()), backup);
    EXPECT_EQ(tmtest::ReadAll(Zwei()), zwei);
}

TEST_F(IniOrdnerStart, TheIniFolderComesFromTheFileOrItsBackup)
{
    Starten();
    tmtest::TempDir andererDir;
    const QString A = andererDir.path() + "/";
    const QString fehlt = "<fehlt>";
    struct Fall {
        const char *name;
        QString haupt, backup;                 // before the start ("<fehlt>": no file)
        QString ordner;                        // the ini folder decided
        QString hauptDanach, backupDanach;     // "=" for the backup: a copy of the main file
    } faelle[] = {
        {"first start asked for", Gemeinsam(A, "1"), fehlt, P(), Gemeinsam(P(), "0"), "="},
        {"another folder stays", Gemeinsam(A, "0"), fehlt, A, Gemeinsam(A, "0"), "="},
        {"a first start in the backup", fehlt, Gemeinsam(A, "1"), P(), Gemeinsam(P(), "0"), "="},
        {"the backup names another folder", Zeilen({"[TidmkIni]", "IniDatei=x"}), Gemeinsam(A, "0"), P(),
         Zeilen({"[TidmkIni]", "IniDatei=x"}), Gemeinsam(P(), "0")},
        {"the backup names the program folder", fehlt, Gemeinsam(P(), "0"), P(), fehlt, Gemeinsam(P(), "0")},
        {"an empty entry and no backup", Zeilen({"[Gemeinsamer]", "Ordner="}), fehlt, P(),
         Gemeinsam(P(), "0"), "="},
        {"neither file", fehlt, fehlt, P(), Gemeinsam(P(), "0"), "="},
    };
    for (const Fall &f : faelle) {
        for (const QString &datei : {Haupt(), Backup(), Zwei(), A + "IniDateiOrdner_2.ini"})
            Entfernen(datei);
        if (f.haupt != fehlt)
            Schreiben(Haupt(), f.haupt);
        if (f.backup != fehlt)
            Schreiben(Backup(), f.backup);
        IniOrdner.clear();
        IniOrdnerBestimmen();
        EXPECT_EQ(IniOrdner, f.ordner) << f.name;
        EXPECT_EQ(ProgrammIniDatei, f.ordner + "test_store.ini") << f.name;
        EXPECT_EQ(Lesen(Haupt()), f.hauptDanach) << f.name;
        EXPECT_EQ(Lesen(Backup()), f.backupDanach == "=" ? f.hauptDanach : f.backupDanach) << f.name;
        EXPECT_TRUE(QFileInfo::exists(f.ordner + "IniDateiOrdner_2.ini")) << f.name;
    }
}

TEST_F(IniOrdnerStart, DriveLetterRulesChangeOnlyNamesWithDriveLetters)
{
    struct Fall {
        const char *wert, *programm, *ordnerDanach, *angeglichen;
    } faelle[] = {
        {"D:\\Prog\\", "E:\\Prog\\", "E:\\Prog\\", "E:\\Prog\\"},
        {"D:\\Andere\\", "E:\\Prog\\", "D:\\Andere\\", "E:\\Andere\\"},
        {"d:\\Prog\\", "D:\\Prog\\", "D:\\Prog\\", "D:\\Prog\\"},
        {"E:\\Prog\\", "E:\\Prog\\", "E:\\Prog\\", "E:\\Prog\\"},
        // Without drive letters nothing changes, and no separator takes a letter's place.
        {"D:\\Daten\\", "/opt/tidemark/", "D:\\Daten\\", "D:\\Daten\\"},
        {"/home/ute/regatten/", "C:\\Prog\\", "/home/ute/regatten/", "/home/ute/regatten/"},
        {"/opt/tidemark/", "/opt/tidemark/", "/opt/tidemark/", "/opt/tidemark/"},
        {"Xopt/tidemark/", "/opt/tidemark/", "Xopt/tidemark/", "Xopt/tidemark/"},
        {"", "C:\\Prog\\", "", ""},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(OrdnerAufProgrammLaufwerk(f.wert, f.programm), f.ordnerDanach) << f.wert << " / " << f.programm;
        EXPECT_EQ(LaufwerkAngleichen(f.wert, f.programm), f.angeglichen) << f.wert << " / " << f.programm;
    }
    EXPECT_TRUE(HatLaufwerk("c:"));
    EXPECT_FALSE(HatLaufwerk("/c:"));
    EXPECT_FALSE(HatLaufwerk("1:\\"));
}

TEST_F(IniOrdnerStart, APreparedIniFolderGetsTheDefaultFolders)
{
    Schreiben(Zwei(), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=*"}));
    Schreiben(Ini(), Zeilen({"[Verzeichnis]", "DatenLesen=/alt/", "CSVImportDatei=/bleibt/",
                             "ClubLesen=/alt/Clubs.db", "", "[Drucken]", "GrafikDir=/alt/bilder/"}));
    Starten();
    const QString B = P() + "Beisp-Daten/";
    EXPECT_EQ(Lesen(Ini()),
              Zeilen({"[Verzeichnis]", "DatenLesen=" + B, "CSVImportDatei=/bleibt/",
                      "ClubLesen=" + P() + "Clubs-4_2014.db", "DatenSpeichern=" + B, "TextDatei=" + B,
                      "HtmlDatei=" + B, "MeldeCSVDatei=" + B + "Meldedaten-Import/",
                      "StammLesen=" + B + "SegStamm/", "StammSpeichern=" + B + "SegStamm/",
                      "StammLoeschen=" + B + "SegStamm/", "StammExport=" + B + "SegStamm/",
                      "BackupInput=" + B, "BackupOutput=" + B, "BootLesen=" + P() + "Boote-4_2014.db", "",
                      "[Drucken]", "GrafikDir=" + P()}));
    EXPECT_EQ(Lesen(Zwei()), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=/", "", "[TidmkIni]",
                                     "IniDatei=" + P() + "test_store.ini"}));
    // The settings are read after the folders were set, so the dialogs start there at once.
    EXPECT_EQ(MainForm->OpenDialog1.InitialDir, B);
    EXPECT_EQ(MainForm->OpenDlgMeldeDaten.InitialDir, B + "Meldedaten-Import/");
    EXPECT_EQ(MainForm->OpenDlgCSVDatei.InitialDir, "/bleibt/");
    EXPECT_EQ(ClubsDatei, P() + "Clubs-4_2014.db");
    EXPECT_EQ(MainForm->OpenDlgClub.InitialDir, P());
    EXPECT_FALSE(QFileInfo::exists(B)) << "no folder is created";
}

TEST_F(IniOrdnerStart, ANewSecondFileOrAnotherLastDriveLeavesTheStoredFolders)
{
    const QString ini = Zeilen({"[Verzeichnis]", "DatenLesen=D:\\Regatten\\", "TextDatei=/home/ute/listen/",
                                "ClubLesen=D:\\Ini\\Clubs-4_2014.db", "", "[Drucken]", "GrafikDir=d:\\bilder\\"});
    Schreiben(Ini(), ini);
    Starten(); // no "IniDateiOrdner_2.ini" yet: it is created, the program ini is left alone
    EXPECT_EQ(Lesen(Ini()), ini);
    ASSERT_EQ(Lesen(Zwei()), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=/", "", "[TidmkIni]",
                                     "IniDatei=" + P() + "test_store.ini"}));

    // A last drive letter from Windows, an empty one or the same one: the program folder here
    // has no drive letter to give, so every stored name keeps its text.
    for (const char *letztes : {"D", "", "c", "/"}) {
        Schreiben(Zwei(), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), QString("LetztesLW=") + letztes}));
        IniOrdnerBestimmen();
        EXPECT_EQ(Lesen(Ini()), ini) << letztes;
        EXPECT_EQ(Lesen(Zwei()), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=/", "", "[TidmkIni]",
                                         "IniDatei=" + P() + "test_store.ini"}))
            << letztes;
    }
}

TEST_F(IniOrdnerStart, AReadOnlyProgramFolderKeepsTheIniFilesInTheConfigurationFolder)
{
    tmtest::TempDir konfig;
    const QString K = konfig.path() + "/tidemark/"; // created by the start
    ProgrammOrdnerBeschreibbar = [](const QString &) { return false; };
    SetKonfigurationsOrdnerVorgabe(konfig.path() + "/tidemark");
    Starten();
    EXPECT_EQ(StandardIniOrdner(), K);
    EXPECT_EQ(IniOrdner, K);
    EXPECT_EQ(ProgrammIniDatei, K + "test_store.ini");
    EXPECT_EQ(BeispielOrdner, P() + "Beisp-Daten/") << "the sample data stay with the program";
    EXPECT_EQ(Lesen(K + "IniDateiOrdner.ini"), Gemeinsam(K, "0"));
    EXPECT_EQ(Lesen(K + "IniDateiOrdnerBU.ini"), Gemeinsam(K, "0"));
    EXPECT_EQ(Lesen(K + "IniDateiOrdner_2.ini"), Zeilen({"[Gemeinsamer]", "Ordner=" + K, "LetztesLW=/", "",
                                                         "[TidmkIni]", "IniDatei=" + K + "test_store.ini"}));
    EXPECT_EQ(QDir(P()).entryList(QDir::Files), QStringList{}) << "nothing is written into the program folder";

    // A folder entry left in the program folder by a writable install is not read.
    Schreiben(Haupt(), Gemeinsam("/anderswo/", "0"));
    IniOrdnerBestimmen();
    EXPECT_EQ(IniOrdner, K);

    // The ini-folder dialog keeps its entry there too.
    tmtest::TempDir neuDir;
    const QString N = neuDir.path() + "/";
    Schreiben(K + "test_store.ini", Zeilen({"[HTML]", "FontGroesse=123412341"}));
    UserPath->show();
    UserPath->ButtonEdit->setText(N);
    QTest::mouseClick(UserPath->BtnUebernehmen, Qt::LeftButton);
    EXPECT_EQ(IniOrdner, N);
    EXPECT_EQ(Lesen(K + "IniDateiOrdner.ini"), Zeilen({"[Gemeinsamer]", "Ordner=" + N, "ErsterStart=0", "",
                                                       "[TidmkIni]", "IniDatei=" + N + "test_store.ini"}));
    EXPECT_EQ(Lesen(K + "IniDateiOrdnerBU.ini"), Lesen(K + "IniDateiOrdner.ini"));
    EXPECT_EQ(Lesen(N + "test_store.ini"), Zeilen({"[HTML]", "FontGroesse=123412341"}));
    EXPECT_EQ(QDir(P()).entryList(QDir::Files), QStringList{"IniDateiOrdner.ini"});
    EXPECT_EQ(Lesen(Haupt()), Gemeinsam("/anderswo/", "0"));
}

TEST_F(IniOrdnerStart, TheProgramFolderProbeWritesAndLeavesNothing)
{
    Starten();
    const QStringList vorher = QDir(P()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(ProgrammOrdnerBeschreibbar(P()));
    EXPECT_EQ(QDir(P()).entryList(QDir::Files | QDir::Hidden), vorher);
    EXPECT_FALSE(ProgrammOrdnerBeschreibbar(P() + "fehlt/"));
    EXPECT_FALSE(ProgrammOrdnerBeschreibbar(Haupt())) << "a file is no folder";
}

TEST_F(IniOrdnerStart, AnIniFolderThatCannotBeWrittenIsReportedAndTheStartGoesOn)
{
    Starten();
    tmtest::TempDir gesperrtDir;
    const QString gesperrt = gesperrtDir.path() + "/";
    tmtest::Schreibgeschuetzt schutz(gesperrt);
    if (!schutz.Wirksam())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    Schreiben(Haupt(), Gemeinsam(gesperrt, "0"));
    Dlg().Expect({MrOk, "Die Datei " + gesperrt + "IniDateiOrdner_2.ini kann nicht geschrieben werden.", {},
                  MsgKind::Error, MsgButtons::Ok});
    IniOrdnerBestimmen();
    EXPECT_EQ(IniOrdner, gesperrt) << "the folder the file names is kept, as the user chose it";
    EXPECT_EQ(ProgrammIniDatei, gesperrt + "test_store.ini");
    EXPECT_EQ(BeispielOrdner, P() + "Beisp-Daten/");
    EXPECT_EQ(Lesen(Backup()), Gemeinsam(gesperrt, "0"));
}

TEST_F(IniOrdnerStart, AnEntryThatIsNoExistingFolderIsRefusedLikeAMissingOne)
{
    Starten();
    tmtest::TempDir andererDir;
    const QString A = andererDir.path();
    ASSERT_TRUE(QDir().mkdir(A + "/inis"));
    tmtest::WriteAll(A + "/datei", "keine Ordner");
    struct Fall {
        const char *name;
        QString eintrag, ordner;
    } faelle[] = {
        {"a folder without its final separator", A + "/inis", A + "/inis/"},
        {"a file", A + "/datei", P()},
        {"a folder that is gone", A + "/weg/", P()},
    };
    for (const Fall &f : faelle) {
        for (const QString &datei : {Haupt(), Backup(), Zwei()})
            Entfernen(datei);
        Schreiben(Haupt(), Gemeinsam(f.eintrag, "0"));
        IniOrdner.clear();
        IniOrdnerBestimmen(); // no box: refused as if the entry were missing
        EXPECT_EQ(IniOrdner, f.ordner) << f.name;
        EXPECT_EQ(ProgrammIniDatei, f.ordner + "test_store.ini") << f.name;
        EXPECT_TRUE(QFileInfo::exists(f.ordner + "IniDateiOrdner_2.ini")) << f.name;
    }
    // Names are joined as paths: nothing was written beside the folder or after the file's name.
    EXPECT_EQ(QDir(A).entryList(QDir::Files), QStringList{"datei"});
    EXPECT_EQ(tmtest::ReadAll(A + "/datei"), "keine Ordner");
}

TEST_F(IniOrdnerStart, AFolderNameTheCodePageCannotHoldReadsBackAsTheSameFolder)
{
    Starten();
    tmtest::TempDir andererDir;
    for (const QString name : {QString("Ergebnisse 日本 Ω"), QString("Müller Ã¤"), QString("Köln")}) {
        const QString ordner = andererDir.path() + "/" + name + "/";
        ASSERT_TRUE(QDir().mkpath(ordner));
        IniOrdnerEintragen(ordner); // as the ini-folder dialog stores it
        ZweiteIniSchreiben();
        IniOrdner.clear();
        IniOrdnerBestimmen(); // the next start
        EXPECT_EQ(IniOrdner, ordner) << name.toStdString();
        EXPECT_EQ(ProgrammIniDatei, ordner + "test_store.ini") << name.toStdString();
        EXPECT_EQ(IniFile(ordner + "IniDateiOrdner_2.ini").ReadPath("Gemeinsamer", "Ordner", ""), ordner);
    }
    // A name the code page holds is stored in it, as always.
    EXPECT_TRUE(tmtest::ReadAll(Haupt()).contains("/K\xF6ln/"));
}
