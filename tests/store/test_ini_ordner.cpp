// The ini folder at start: the first start, the repair from the backup, the drive-letter rules and
// a folder that cannot be written (entry/test_ini_ordner_formulare.cpp: what the forms show of it).
#include "platform/text/SystemFehler.h"
#include "platform/text/IniFile.h"
#include "test_ini_hilfe.h"

using namespace tmk;

namespace {

// Checks how the start decides on the ini folder and what it leaves on disk. IniOrdnerBestimmen
// reads the main file, consults the backup when that gives no folder, and otherwise takes the
// program folder; it then sets IniOrdner and ProgrammIniDatei and writes the second file into the
// folder chosen. The tests prepare these files, run the decision and compare both the globals and
// the file contents. Calling it again after Starten() plays the part of a later program start.
class IniOrdnerStart : public tmtest::IniTest {};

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
    // The second file records the folder, the last drive and the full name of the program ini.
    // LetztesLW is "/" because the program folder here has no drive letter.
    EXPECT_EQ(Lesen(Zwei()), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=/", "", "[TidmkIni]",
                                     "IniDatei=" + P() + "test_store.ini"}));
    EXPECT_FALSE(QFileInfo::exists(Ini())) << "reading the settings creates no program ini";

    // The next start finds everything in place and changes nothing.
    const QByteArray haupt = tmtest::ReadAll(Haupt()), backup = tmtest::ReadAll(Backup()),
                     zwei = tmtest::ReadAll(Zwei());
    // Emptied so that the value checked next must come from the files and not from the first run.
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
    // A marker for a file that does not exist, which is a different case from an existing file
    // with nothing in it.
    const QString fehlt = "<fehlt>";
    // With "1" as the second value of Gemeinsam, the folder named is ignored and the program
    // folder is taken. In the fourth case the main file exists without a folder entry and the
    // backup names A: A is not adopted, the main file keeps its text and the backup is rewritten
    // to the program folder. When the backup names the program folder, a missing main file stays
    // missing.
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
        // The second file in A goes too; one left by an earlier case would satisfy the existence
        // check at the end of the loop.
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
    // A drive is a letter in first place followed by a colon; small letters count, a digit does
    // not.
    EXPECT_TRUE(HatLaufwerk("c:"));
    EXPECT_FALSE(HatLaufwerk("/c:"));
    EXPECT_FALSE(HatLaufwerk("1:\\"));
}

TEST_F(IniOrdnerStart, ANewSecondFileOrAnotherLastDriveLeavesTheStoredFolders)
{
    // Mixes names with and without a drive letter, one of them in lower case, so a change to any
    // kind would show in the text comparison.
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
        // The second file is rewritten with "/" whatever it held before, so the next start
        // compares with the present system.
        EXPECT_EQ(Lesen(Zwei()), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=/", "", "[TidmkIni]",
                                         "IniDatei=" + P() + "test_store.ini"}))
            << letztes;
    }
}

TEST_F(IniOrdnerStart, TheProgramFolderProbeWritesAndLeavesNothing)
{
    Starten();
    // Hidden files are listed as well, so a leftover probe file with a dot name would be noticed.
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
    // Declared after gesperrtDir and therefore destroyed before it, so the write protection object
    // is gone by the time the temporary folder object ends.
    tmtest::Schreibgeschuetzt schutz(gesperrt);
    // A user such as root may write in spite of the permissions; the error expected below would
    // then not occur.
    if (!schutz.Wirksam())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    Schreiben(Haupt(), Gemeinsam(gesperrt, "0"));
    // Has to be queued before the decision runs. The text ends with the system's own words for
    // EACCES, so they are fetched and not written out.
    Dlg().Expect({MrOk, "Die Datei " + gesperrt + "IniDateiOrdner_2.ini kann nicht geschrieben werden. " +
                             tmk::SystemFehlerText(EACCES),
                  {},
                  MsgKind::Error, MsgButtons::Ok});
    IniOrdnerBestimmen();
    EXPECT_EQ(IniOrdner, gesperrt) << "the folder the file names is kept, as the user chose it";
    EXPECT_EQ(ProgrammIniDatei, gesperrt + "test_store.ini");
    EXPECT_EQ(BeispielOrdner, P() + "Beisp-Daten/");
    // The backup lies in the program folder, which is still writable, so it is brought up to date
    // although the second file failed.
    EXPECT_EQ(Lesen(Backup()), Gemeinsam(gesperrt, "0"));
}

TEST_F(IniOrdnerStart, AnEntryThatIsNoExistingFolderIsRefusedLikeAMissingOne)
{
    Starten();
    tmtest::TempDir andererDir;
    // Has no final separator, so the cases can leave it out too. If names were simply appended, A
    // + "/inis" would lead to a file "inisIniDateiOrdner_2.ini" beside the folder; the listing
    // after the loop rules that out.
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
        // Without this, the backup or second file of the case before could decide the next one.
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
    // The entry named this file as a folder, so its content must have survived the attempt.
    EXPECT_EQ(tmtest::ReadAll(A + "/datei"), "keine Ordner");
}

TEST_F(IniOrdnerStart, AFolderNameTheCodePageCannotHoldReadsBackAsTheSameFolder)
{
    Starten();
    tmtest::TempDir andererDir;
    // The first name has characters outside the code page. The second fits, but its last two
    // characters look like the UTF-8 bytes of one letter and must not be merged on reading. "Köln"
    // has to come last, because the check after the loop looks for its single byte F6 in the main
    // file as the final round left it.
    for (const QString &name : {QString("Ergebnisse 日本 Ω"), QString("Müller Ã¤"), QString("Köln")}) {
        const QString ordner = andererDir.path() + "/" + name + "/";
        ASSERT_TRUE(QDir().mkpath(ordner));
        IniOrdnerEintragen(ordner); // as the ini-folder dialog stores it
        ZweiteIniSchreiben();
        // Forgotten on purpose: the folder has to come back from the stored text.
        IniOrdner.clear();
        IniOrdnerBestimmen(); // the next start
        EXPECT_EQ(IniOrdner, ordner) << name.toStdString();
        EXPECT_EQ(ProgrammIniDatei, ordner + "test_store.ini") << name.toStdString();
        // The second file stores the folder as well, so its entry must read back to the same name.
        EXPECT_EQ(IniFile(ordner + "IniDateiOrdner_2.ini").ReadPath("Gemeinsamer", "Ordner", ""), ordner);
    }
    // A name the code page holds is stored in it, as always.
    EXPECT_TRUE(tmtest::ReadAll(Haupt()).contains("/K\xF6ln/"));
}
