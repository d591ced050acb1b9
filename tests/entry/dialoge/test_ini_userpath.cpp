// The ini-folder dialog TUserPath, used as the user does: shown, typed into, clicked.
#include "app/Hauptfenster.h"
#include "entry/dialoge/IniOrdnerDialog.h"
#include "entry/test_ini_hilfe.h"
#include "platform/text/SystemFehler.h"

#include <cerrno>
#include <QDateTime>
#include <cstring>
#include <QTest>

using namespace tmk;

namespace {

// The tail of the refusal box. It begins with a line break because the test puts the ini folder in
// front of it.
const QString kUnveraendert = "\nwurde nicht geändert!\nBitte ein anderes Verzeichnis wählen oder abbrechen!";

// Each test types a folder with Eingeben() and clicks with Uebernehmen(). A message box opens
// during the click, so its text and answer are handed to Dlg() beforehand. What counts afterwards
// is whether the dialog is still open, which folder IniOrdner names, and what the entry file, its
// backup and the new folder hold.
class UserPathDialog : public tmtest::IniTest {
protected:
    void SetUp() override
    {
        // The start comes first: showing the dialog fills the field with the ini folder that the
        // start settled on, here P().
        Starten();
        UserPath->show();
    }
    QString Haupt() const { return P() + "IniDateiOrdner.ini"; }
    QString Backup() const { return P() + "IniDateiOrdnerBU.ini"; }
    // Showing the dialog leaves the current folder in the field, so it is cleared first or the
    // keys would be added to that text. An empty text leaves the field empty, which the test of
    // missing folders uses.
    void Eingeben(const QString &text)
    {
        UserPath->ButtonEdit->clear();
        QTest::keyClicks(UserPath->ButtonEdit, text);
    }
    void Uebernehmen() { QTest::mouseClick(UserPath->BtnUebernehmen, Qt::LeftButton); }
    // The ini files of the program folder, as the start and the test left them.
    void IniDateienAnlegen()
    {
        Schreiben(P() + "test_store.ini", Zeilen({"[HTML]", "FontGroesse=123412341"}));
        Schreiben(P() + "MeldeDaten.ini", Zeilen({"[MeldeDatenfelder in der CSV-Datei]", "Segel-Nr=3"}));
        Schreiben(P() + "GridView.ini", Zeilen({"[tvGridStamm]", "Spalten=1"}));
        Schreiben(P() + "MeldeDatenEntryport.ini", Zeilen({"[MeldeDatenfelder in der CSV-Datei]", "Name=2"}));
        // The date is set after the content, since writing would replace it. A day long past tells
        // a copy that keeps the date from one that gets the time of copying.
        QFile f(P() + "MeldeDatenEntryport.ini");
        // ReadWrite keeps the content, where WriteOnly alone would empty the file; setFileTime
        // needs the file open.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 5, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
};

} // namespace

TEST_F(UserPathDialog, ShowsTheCurrentFolderAndEnablesTakingOnAChange)
{
    EXPECT_EQ(UserPath->windowTitle(), "Ordner für Ini-Dateien wählen...");
    // Equal minimum and maximum fix the height, so only the width can be changed, between 500 and
    // 1000.
    EXPECT_EQ(UserPath->minimumHeight(), 335);
    EXPECT_EQ(UserPath->maximumHeight(), 335);
    EXPECT_EQ(UserPath->minimumWidth(), 500);
    EXPECT_EQ(UserPath->maximumWidth(), 1000);
    EXPECT_EQ(UserPath->Label1->text(), "Ordner für Ini-Dateien");
    EXPECT_TRUE(UserPath->Memo1->isReadOnly());
    EXPECT_TRUE(UserPath->Memo1->toPlainText().contains("\"IniDateiOrdner.ini\""));
    EXPECT_EQ(UserPath->BtnUebernehmen->text(), "Übernehmen");
    EXPECT_TRUE(UserPath->BtnUebernehmen->isDefault());
    EXPECT_EQ(UserPath->BtnCancel->text(), "Abbrechen");

    EXPECT_EQ(UserPath->ButtonEdit->text(), P());
    EXPECT_EQ(MainForm->BrowserDialogOrdner, P());
    EXPECT_FALSE(UserPath->BtnUebernehmen->isEnabled());
    QTest::keyClicks(UserPath->ButtonEdit, "x");
    EXPECT_TRUE(UserPath->BtnUebernehmen->isEnabled());

    // Shown again: the field and the button start over.
    UserPath->hide();
    UserPath->show();
    EXPECT_EQ(UserPath->ButtonEdit->text(), P());
    EXPECT_FALSE(UserPath->BtnUebernehmen->isEnabled());
}

TEST_F(UserPathDialog, TheBrowseButtonFillsTheFieldWithAFinalSeparator)
{
    tmtest::TempDir a;
    // A chosen folder gets a separator if it has none and no second one if it has. A cancelled
    // choice leaves P() in the field.
    struct Fall {
        bool gewaehlt;
        QString ordner, feld;
    } faelle[] = {{true, a.path(), a.path() + "/"}, {true, a.path() + "/", a.path() + "/"}, {false, {}, P()}};
    for (const Fall &f : faelle) {
        // Showing the dialog anew puts P() back and disables the button; otherwise the cancelled
        // case would find the folder and the enabled button of the case before.
        UserPath->hide();
        UserPath->show();
        if (f.gewaehlt)
            Dlg().QueueFolder(f.ordner);
        else
            Dlg().QueueFolderCancel();
        QTest::mouseClick(UserPath->ButtonEditButton, Qt::LeftButton);
        EXPECT_EQ(UserPath->ButtonEdit->text(), f.feld);
        EXPECT_EQ(UserPath->BtnUebernehmen->isEnabled(), f.gewaehlt);
        ASSERT_FALSE(Dlg().Shown().isEmpty());
        const ShownDialog &d = Dlg().Shown().last();
        EXPECT_EQ(d.Type, DialogType::Folder);
        EXPECT_EQ(d.Text, "Ordner für Ini-Dateien wählen...");
        EXPECT_EQ(d.Folder, P()) << "the folder dialog starts at the ini folder";
    }
    EXPECT_EQ(IniOrdner, P()) << "choosing alone changes nothing";
}

TEST_F(UserPathDialog, CancelClosesAndChangesNothing)
{
    const QString haupt = Lesen(Haupt());
    tmtest::TempDir a;
    Eingeben(a.path());
    QTest::mouseClick(UserPath->BtnCancel, Qt::LeftButton);
    EXPECT_FALSE(UserPath->isVisible());
    EXPECT_EQ(UserPath->result(), QDialog::Rejected);
    EXPECT_EQ(IniOrdner, P());
    EXPECT_EQ(Lesen(Haupt()), haupt);
    EXPECT_EQ(QDir(a.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(UserPathDialog, TheCurrentFolderUnderAnySpellingIsRefusedAndNothingIsCopied)
{
    IniDateienAnlegen();
    tmtest::TempDir links;
    const QString verweis = links.path() + "/ini";
    // A link gives the program folder a second path that shares no text with P(), so comparing the
    // names alone would not recognise it.
    ASSERT_TRUE(QFile::link(programDir_.path(), verweis));
    const QString haupt = Lesen(Haupt()), ini = Lesen(P() + "test_store.ini");
    // With and without the final separator, with a "./" step, and through the link in both forms.
    for (const QString &eingabe : {P(), programDir_.path(), P() + "./", verweis, verweis + "/"}) {
        Eingeben(eingabe);
        Dlg().Expect({MrOk, "Das ursprüngliche Verzeichnisses\n" + P() + kUnveraendert, {}, MsgKind::Error,
                      MsgButtons::Ok});
        Uebernehmen();
        EXPECT_TRUE(UserPath->isVisible()) << eingabe.toStdString();
        // The refusal disables the button. The next round can click it only because Eingeben()
        // changes the field, which enables it again.
        EXPECT_FALSE(UserPath->BtnUebernehmen->isEnabled()) << eingabe.toStdString();
        EXPECT_EQ(IniOrdner, P()) << eingabe.toStdString();
        EXPECT_EQ(Lesen(Haupt()), haupt) << eingabe.toStdString();
        EXPECT_EQ(Lesen(P() + "test_store.ini"), ini) << eingabe.toStdString();
    }
}

TEST_F(UserPathDialog, ANewFolderTakesTheIniFilesWithItsFinalSeparator)
{
    IniDateienAnlegen();
    for (bool mitTrenner : {false, true}) {
        tmtest::TempDir neu;
        const QString N = neu.path() + "/";
        // Taking the folder closed the dialog in the first round, so the second has to show it
        // again.
        UserPath->show();
        Eingeben(mitTrenner ? N : neu.path());
        Uebernehmen();
        EXPECT_FALSE(UserPath->isVisible()) << mitTrenner;
        EXPECT_EQ(UserPath->result(), QDialog::Accepted);
        EXPECT_EQ(UserPath->ButtonEdit->text(), N);
        EXPECT_EQ(IniOrdner, N);
        EXPECT_EQ(ProgrammIniDatei, N + "test_store.ini");
        // The entry file stays in the program folder and only points to N; the settings themselves
        // are copied there.
        EXPECT_EQ(Lesen(Haupt()), Zeilen({"[Gemeinsamer]", "Ordner=" + N, "ErsterStart=0", "", "[TidmkIni]",
                                          "IniDatei=" + N + "test_store.ini"}));
        EXPECT_EQ(Lesen(Backup()), Lesen(Haupt()));
        EXPECT_EQ(Lesen(N + "IniDateiOrdner_2.ini"), Zeilen({"[Gemeinsamer]", "Ordner=" + N, "LetztesLW=/", "",
                                                             "[TidmkIni]", "IniDatei=" + N + "test_store.ini"}));
        for (const char *name : {"test_store.ini", "MeldeDaten.ini", "GridView.ini", "MeldeDatenEntryport.ini"})
            EXPECT_EQ(Lesen(N + name), Lesen(P() + name)) << name;
        EXPECT_EQ(QFileInfo(N + "MeldeDatenEntryport.ini").lastModified(),
                  QDateTime(QDate(2020, 5, 1), QTime(12, 0)))
            << "the entry service's map keeps its date";
        EXPECT_FALSE(QFileInfo::exists(N + "MeldeDatenEntryportBU.ini")) << "only files that exist are copied";
        EXPECT_TRUE(QFileInfo::exists(P() + "test_store.ini")) << "the old folder keeps its files";
        // Back to the program folder for the next round.
        ASSERT_NO_FATAL_FAILURE(Schreiben(Haupt(), Zeilen({"[Gemeinsamer]", "Ordner=" + P(), "ErsterStart=0"})));
        // The globals still name N once the dialog has taken it. Without this reset the second
        // round would not begin at P(), whose files it compares with the copies.
        IniOrdner = P();
        ProgrammIniDatei = P() + "test_store.ini";
    }
}

TEST_F(UserPathDialog, AFolderOfAnEarlierUseKeepsItsSecondFile)
{
    tmtest::TempDir neu;
    const QString N = neu.path() + "/";
    // Each value differs from what the dialog writes into a new folder, such as LetztesLW=C
    // instead of '/', so any rewriting shows up in the comparison.
    const QString frueher = Zeilen({"[Gemeinsamer]", "Ordner=/frueher/", "LetztesLW=C", "", "[TidmkIni]",
                                    "IniDatei=/frueher/tidemark.ini"});
    Schreiben(N + "IniDateiOrdner_2.ini", frueher);
    Eingeben(N);
    Uebernehmen();
    EXPECT_EQ(IniOrdner, N);
    EXPECT_EQ(Lesen(N + "IniDateiOrdner_2.ini"), frueher);
}

TEST_F(UserPathDialog, AMissingFolderIsCreatedOnlyWhenTheUserSaysYes)
{
    tmtest::TempDir basis;
    const QString B = basis.path() + "/";
    struct Fall {
        const char *name;
        // Typed as it stands and repeated unchanged in both boxes, so the empty field leaves an
        // empty line in their text.
        QString eingabe;
        int antwort;
        bool fehler;      // the creation fails
        bool uebernommen; // the dialog takes the folder
    } faelle[] = {
        {"yes", B + "Ini", MrYes, false, true},
        {"no", B + "Nein", MrNo, false, false},
        {"parent missing", B + "fehlt/Ini", MrYes, true, false},
        {"empty field", "", MrYes, true, false},
    };
    for (const Fall &f : faelle) {
        // The "yes" case leaves IniOrdner at the folder it created. The later cases expect P() in
        // the field and in IniOrdner, so each starts from there.
        IniOrdner = P();
        UserPath->show();
        Eingeben(f.eingabe);
        Dlg().Expect({f.antwort,
                      "Das Verzeichnis\n" + f.eingabe + "\nexistiert nicht!\nSoll das Verzeichnis erzeugt werden?",
                      {}, MsgKind::Confirmation, MsgButtons::YesNo});
        // This second box follows the question only when the user said yes and the creation
        // failed. "fehlt/Ini" fails because its parent is missing: only the last folder of a path
        // is created.
        if (f.fehler)
            Dlg().Expect({MrOk,
                          "Beim erzeugen des Verzeichnisses\n" + f.eingabe +
                              "\nist ein Fehler aufgetreten!\nBitte überprüfen Sie, ob die Eingabe evtl. "
                              "ungültige Zeichen enthält!",
                          {}, MsgKind::Error, MsgButtons::Ok});
        Uebernehmen();
        // For the empty input isDir() is false, which matches the expected failure.
        EXPECT_EQ(QFileInfo(f.eingabe).isDir(), f.uebernommen) << f.name;
        EXPECT_EQ(UserPath->isVisible(), !f.uebernommen) << f.name;
        // The folder taken gains its separator: B + "Ini" becomes B + "Ini/".
        EXPECT_EQ(IniOrdner, f.uebernommen ? f.eingabe + "/" : P()) << f.name;
        if (!f.uebernommen) {
            // After a no or a failure the dialog stays open but drops the input, so the button is
            // disabled until something is typed again.
            EXPECT_EQ(UserPath->ButtonEdit->text(), P()) << f.name;
            EXPECT_FALSE(UserPath->BtnUebernehmen->isEnabled()) << f.name;
        }
    }
}

TEST_F(UserPathDialog, AFailedWriteOfTheFolderEntryKeepsTheOldFolder)
{
    IniDateienAnlegen();
    // A folder where the entry file should be: no write can replace it, not even as root.
    Entfernen(Haupt());
    // The file has to be removed first, as mkdir fails where the name is already in use.
    ASSERT_TRUE(QDir().mkdir(Haupt()));
    // Read before the click, to show that the backup is not touched when the entry itself cannot
    // be written.
    const QString backup = Lesen(Backup());
    tmtest::TempDir neu;
    Eingeben(neu.path());
    // The system's part of the message is fetched at run time, because its wording depends on the
    // platform and its language.
    Dlg().Expect({MrOk, "Die Datei " + Haupt() + " kann nicht geschrieben werden. Unter diesem Namen steht ein Ordner. (" +
                               QString::fromLocal8Bit(std::strerror(EISDIR)) + ")", {}, MsgKind::Error,
                  MsgButtons::Ok});
    Uebernehmen();
    EXPECT_EQ(IniOrdner, P());
    EXPECT_EQ(ProgrammIniDatei, P() + "test_store.ini");
    EXPECT_TRUE(UserPath->isVisible());
    EXPECT_EQ(Lesen(Backup()), backup);
    EXPECT_EQ(QDir(neu.path()).entryList(QDir::Files), QStringList{}) << "nothing is copied";
}

TEST_F(UserPathDialog, ARelativeNameIsStoredAsAFullPath)
{
    tmtest::TempDir basis;
    const QString vorher = QDir::currentPath();
    // The typed "Ini" is resolved against the current folder, so that is moved into the temporary
    // one.
    ASSERT_TRUE(QDir::setCurrent(basis.path()));
    Eingeben("Ini");
    Dlg().ExpectBox("Das Verzeichnis\nIni\nexistiert nicht!\nSoll das Verzeichnis erzeugt werden?", MrYes);
    Uebernehmen();
    // The current folder belongs to the whole process. It is put back before the checks, so that a
    // failing one cannot leave later tests in the wrong place.
    QDir::setCurrent(vorher);
    const QString N = QDir(basis.path()).absoluteFilePath("Ini") + "/";
    EXPECT_EQ(IniOrdner, N);
    // The entry must hold the full path: a stored "Ini" would mean another folder whenever the
    // program is started from elsewhere.
    EXPECT_EQ(Lesen(Haupt()), Zeilen({"[Gemeinsamer]", "Ordner=" + N, "ErsterStart=0", "", "[TidmkIni]",
                                      "IniDatei=" + N + "test_store.ini"}));
}
