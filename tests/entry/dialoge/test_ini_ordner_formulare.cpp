// The ini folder at start as the forms meet it: the file dialogs of a prepared ini folder, and the
// ini-folder dialog of a read-only program folder.
#include "app/Hauptfenster.h"
#include "entry/dialoge/IniOrdnerDialog.h"
#include "entry/test_ini_hilfe.h"

#include <QTest>

using namespace tmk;

namespace {

// The tests prepare ini files and folder hooks before calling Starten(), because the start reads
// them only then. Afterwards they compare three things: the globals holding the chosen folders,
// the start folders of the main form's dialogs, and the full text of the ini files on disk. The
// second test goes on to the ini-folder dialog, whose entry must land where the start put its own.
class IniOrdnerStart : public tmtest::IniTest {};

} // namespace

TEST_F(IniOrdnerStart, APreparedIniFolderGetsTheDefaultFolders)
{
    // The '*' in LetztesLW comes out of the start as '/', and the start adds the [TidmkIni]
    // section.
    Schreiben(Zwei(), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "LetztesLW=*"}));
    // The three /alt/ values must be replaced by the start, while CSVImportDatei must survive it.
    Schreiben(Ini(), Zeilen({"[Verzeichnis]", "DatenLesen=/alt/", "CSVImportDatei=/bleibt/",
                             "ClubLesen=/alt/Clubs.db", "", "[Drucken]", "GrafikDir=/alt/bilder/"}));
    Starten();
    const QString B = P() + "Beisp-Daten/";
    // The whole text is compared, so order counts too: keys already present keep their line, as
    // DatenLesen does, and missing ones follow at the end of their section, before the blank line.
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


TEST_F(IniOrdnerStart, AReadOnlyProgramFolderKeepsTheIniFilesInTheConfigurationFolder)
{
    tmtest::TempDir konfig;
    const QString K = konfig.path() + "/tidemark/"; // created by the start
    // Only the answer is faked. The temporary folder itself stays writable, which lets the test
    // put a file there further down.
    ProgrammOrdnerBeschreibbar = [](const QString &) { return false; };
    // Given without a final separator; K shows that the program adds one.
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
    // Determines the folder again without a whole start. Had it read the entry just written,
    // IniOrdner would be /anderswo/.
    IniOrdnerBestimmen();
    EXPECT_EQ(IniOrdner, K);

    // The ini-folder dialog keeps its entry there too.
    tmtest::TempDir neuDir;
    const QString N = neuDir.path() + "/";
    // A recognisable value, so that the file found in N later is known to be the copy of this one.
    Schreiben(K + "test_store.ini", Zeilen({"[HTML]", "FontGroesse=123412341"}));
    UserPath->show();
    UserPath->ButtonEdit->setText(N);
    QTest::mouseClick(UserPath->BtnUebernehmen, Qt::LeftButton);
    EXPECT_EQ(IniOrdner, N);
    EXPECT_EQ(Lesen(K + "IniDateiOrdner.ini"), Zeilen({"[Gemeinsamer]", "Ordner=" + N, "ErsterStart=0", "",
                                                       "[TidmkIni]", "IniDatei=" + N + "test_store.ini"}));
    EXPECT_EQ(Lesen(K + "IniDateiOrdnerBU.ini"), Lesen(K + "IniDateiOrdner.ini"));
    EXPECT_EQ(Lesen(N + "test_store.ini"), Zeilen({"[HTML]", "FontGroesse=123412341"}));
    // The one file here is the entry the test wrote itself, and its text must be unchanged.
    EXPECT_EQ(QDir(P()).entryList(QDir::Files), QStringList{"IniDateiOrdner.ini"});
    EXPECT_EQ(Lesen(Haupt()), Gemeinsam("/anderswo/", "0"));
}
