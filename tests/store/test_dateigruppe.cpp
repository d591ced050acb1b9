// The file group's life cycle with the data layer alone: new, open, save, save as, close,
// delete, backup, and the failure-safe save (entry/test_dateigruppe_formular.cpp: what the work
// form and the main window show of it).
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/WfRegeln.h"
#include "support/DateigruppeTestHilfe.h"
#include "support/StoreFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace tmk;

namespace {

using tmtest::kSichern;
using tmtest::Saved;
using FileGroup = tmtest::DateigruppeTestAuf<tmtest::StoreTest>;

} // namespace

// DateiKopieren must recognise its own source as the target. Opening the same file for writing
// would empty it before it was read.
TEST_F(FileGroup, SaveCopiesTheWorkingFilesByteForByte)
{
    tmtest::TempDir other;
    QString a = other.file("a.bin"), b = other.file("b.bin");
    QByteArray data;
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values before it
    // repeats, zero and line-end bytes included. A copy in text mode would show up.
    for (int i = 0; i < 200000; ++i)
        data.append(char(i * 7));
    tmtest::WriteAll(a, data);
    DateiKopieren(a, b);
    EXPECT_EQ(tmtest::ReadAll(b), data);
    DateiKopieren(a, a);
    EXPECT_EQ(tmtest::ReadAll(a), data) << "a file copied onto itself stays whole";
    // The extra "./" makes the two path strings differ although they name one file, so comparing
    // the strings alone is not enough.
    DateiKopieren(a, other.path() + "/./a.bin");
    EXPECT_EQ(tmtest::ReadAll(a), data);
    EXPECT_THROW(DateiKopieren(other.file("fehlt.bin"), b), std::exception);
}

TEST_F(FileGroup, PlainSaveWritesToTheOldNameAndSaveAsLeavesTheOldGroupUntouched)
{
    NewWithData();
    SaveAs(Data() + "A.R47");
    // Taken after the first save, so it holds the class name from before the rename to Laser.
    QByteArray oldK = tmtest::ReadAll(Data() + "A.K47");
    RenameClass("Laser");
    SaveAs(Data() + "B.R47");
    EXPECT_EQ(tmtest::ReadAll(Data() + "A.K47"), oldK) << "the old saved group is untouched";
    // The working files follow the group's name. After saving as B the working classes file is no
    // longer AK.db, so none may stay behind under the old name.
    EXPECT_FALSE(QFileInfo::exists(Data() + "AK.db"));
    // A plain save now goes to B.
    RenameClass("470er");
    DateigruppeSpeichern();
    // True means there is nothing unsaved, which is why the close that follows asks no question.
    EXPECT_TRUE(SpeichernStatus(0));
    DateigruppeSchliessen();
    Open(Data() + "B.R47");
    EXPECT_EQ(ClassName(), "470er");
    Open(Data() + "A.R47");
    EXPECT_EQ(ClassName(), "Opti A");
}

TEST_F(FileGroup, OpenWithAMissingFileClosesFirstAndOpensNothing)
{
    NewWithData();
    SaveAs(Data() + "Voll.R47");
    DateigruppeSchliessen();
    // Copies four files and leaves out .W47, the one the message names. .C47 is missing too, but a
    // group may lack its crew file and still open.
    for (const char *e : {".R47", ".K47", ".S47", ".E47"})
        QFile::copy(Data() + "Voll" + e, Data() + "Halb" + e);
    // A complete group is opened first, so that the failing open has something to close.
    Open(Data() + "Voll.R47");
    ASSERT_TRUE(DataModule2->Klassen.Active());
    Dlg().QueueFile(Data() + "Halb.R47");
    Dlg().ExpectBox("Die Datei  \"" + Data() + "Halb.W47\"\nwurde nicht gefunden!");
    // The open group is closed although the new one cannot be opened. Afterwards no group is open
    // and DateiBasis is empty, so a caller must not count on the former group still being there.
    DateigruppeOeffnen();
    EXPECT_FALSE(DataModule2->Klassen.Active());
    EXPECT_EQ(DateiBasis, "");
    EXPECT_FALSE(QFileInfo::exists(Data() + "VollK.db")) << "the group open before was closed";
    // A new group after that is made without a message.
    DateigruppeNeu();
    EXPECT_TRUE(DataModule2->Klassen.Active());
}

TEST_F(FileGroup, SiblingFilesAreFoundWhateverTheCaseOfTheirExtension)
{
    NewWithData();
    SaveAs(Data() + "Fremd.R47");
    DateigruppeSchliessen();
    // Only the siblings are renamed, to .k47 and so on. The .R47 file keeps its name because it is
    // the one passed to Open. This matters on file systems that tell case apart.
    for (const char *e : {".K47", ".S47", ".E47", ".W47"})
        QFile::rename(Data() + "Fremd" + e, Data() + "Fremd" + QString(e).toLower());
    Open(Data() + "Fremd.R47");
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_EQ(ClassName(), "Opti A");
}

// The three answers run one after another on the same group, so each step starts from the state
// the last one left.
TEST_F(FileGroup, CloseAsksAndEachAnswerDoesWhatItSays)
{
    // Cancel: the group stays open, unchanged.
    NewWithData();
    SaveAs(Data() + "C.R47");
    Table &k = DataModule2->Klassen;
    RenameClass("Geändert");
    Dlg().Expect({MrCancel, "Daten in  'C.R47" + kSichern, {}, MsgKind::Confirmation, MsgButtons::YesNoCancel});
    DateigruppeSchliessen();
    EXPECT_TRUE(k.Active());
    // This flag tells the caller of the close that the user backed out. The table is still active
    // and the change still counts as unsaved.
    EXPECT_TRUE(SchliessenAbgebrochen);
    EXPECT_FALSE(SpeichernStatus(0));
    // No: closed, changes dropped, working files gone.
    Dlg().Expect({MrNo, "Daten in  'C.R47" + kSichern, {}, {}, {}});
    DateigruppeSchliessen();
    EXPECT_FALSE(k.Active());
    // CK.db is the working copy, which goes on closing. The saved C.K47 never received the rename,
    // so reopening shows Opti A again.
    EXPECT_FALSE(QFileInfo::exists(Data() + "CK.db"));
    Open(Data() + "C.R47");
    EXPECT_EQ(ClassName(), "Opti A");
    // Yes: saved, then closed.
    RenameClass("Gesichert");
    Dlg().Expect({MrYes, "Daten in  'C.R47" + kSichern, {}, {}, {}});
    DateigruppeSchliessen();
    EXPECT_FALSE(k.Active());
    Open(Data() + "C.R47");
    EXPECT_EQ(ClassName(), "Gesichert");
}

TEST_F(FileGroup, AnUnnamedGroupClosedWithNoLeavesNoFiles)
{
    NewWithData();
    // The group has never been saved, so the question uses the placeholder name Unbenannt.R47.
    Dlg().Expect({MrNo, "Daten in  'Unbenannt.R47" + kSichern, {}, {}, {}});
    DateigruppeSchliessen();
    EXPECT_EQ(Files(), QStringList{});
}

TEST_F(FileGroup, BackingOutOfNamingKeepsTheUnnamedGroupOpen)
{
    NewWithData();
    // Answering Yes for an unnamed group leads on to the file dialog, which is cancelled here.
    // That must stop the close as well, or the data would be lost without ever being saved.
    Dlg().Expect({MrYes, "Daten in  'Unbenannt.R47" + kSichern, {}, {}, {}});
    Dlg().QueueFileCancel();
    DateigruppeSchliessen();
    EXPECT_TRUE(DataModule2->Klassen.Active());
    EXPECT_FALSE(SpeichernStatus(0));
    EXPECT_EQ(ClassName(), "Opti A");
    EXPECT_TRUE(SchliessenErlaubt);
}

TEST_F(FileGroup, NewAgainAndAgainNeverAsksToSaveAnUntouchedGroup)
{
    // Any question box here would fail the test: none is expected.
    for (int i = 0; i < 3; ++i) {
        // From the second pass on, a group is already open and DateigruppeNeu has to close it
        // first. Creating the tables must therefore not mark the group as changed.
        DateigruppeNeu();
        EXPECT_TRUE(SpeichernStatus(0)) << "new group " << i + 1;
    }
}

TEST_F(FileGroup, NewAfterCancelledCloseKeepsTheOldGroup)
{
    NewWithData();
    Dlg().Expect({MrCancel, "Daten in  'Unbenannt.R47" + kSichern, {}, {}, {}});
    // DateigruppeNeu closes the open group first, and a cancelled close must stop it before it
    // creates any file.
    DateigruppeNeu();
    EXPECT_EQ(ClassName(), "Opti A");
}

TEST_F(FileGroup, DeleteRefusesTheOpenGroupAndDeletesAnother)
{
    NewWithData();
    SaveAs(Data() + "Weg.R47");
    DateigruppeSchliessen();
    NewWithData();
    // Weg is closed and Offen stays open, which gives one group for each outcome below.
    SaveAs(Data() + "Offen.R47");
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().ExpectBox("Die zu löschende Regatta-Datei ist geöffnet!\n"
                    "Bitte schliessen Sie die Datei und wiederholen Sie dann den Löschvorgang.");
    // The open group is refused outright, with no confirmation asked first. .K47 stands in for the
    // set when checking that nothing was deleted.
    DateigruppeLoeschen();
    EXPECT_TRUE(QFileInfo::exists(Data() + "Offen.K47"));
    Dlg().QueueFile(Data() + "Weg.R47");
    Dlg().Expect({MrYes, "Wollen Sie die Datei \"" + Data() + "Weg.R47\" wirklich löschen?", {}, MsgKind::Warning,
                  MsgButtons::YesNo});
    DateigruppeLoeschen();
    for (const QString &f : Saved(Data() + "Weg"))
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
}

TEST_F(FileGroup, BackupKeepsFileDatesAndRefusesCopyingOntoItself)
{
    NewWithData();
    SaveAs(Data() + "Quelle.R47");
    DateigruppeSchliessen();
    // Three days back, so a copy that simply got the current time cannot pass by chance.
    QDateTime alt = QDateTime::currentDateTime().addDays(-3);
    for (const QString &f : Saved(Data() + "Quelle")) {
        // setFileTime needs an open file. ReadWrite opens it without truncating, so the contents
        // stay whole.
        QFile h(f);
        if (h.open(QIODevice::ReadWrite))
            h.setFileTime(alt, QFileDevice::FileModificationTime);
    }
    Dlg().QueueFile(Data() + "Quelle.R47");
    Dlg().QueueFile(Data() + "Kopie.R47");
    DateigruppeBackup();
    for (const char *e : {".R47", ".K47", ".S47", ".E47", ".W47", ".C47"}) {
        QFileInfo k(Data() + "Kopie" + e);
        ASSERT_TRUE(k.exists()) << e;
        // Compared in whole seconds, because file systems differ in how finely they store times.
        EXPECT_EQ(k.lastModified().toSecsSinceEpoch(), alt.toSecsSinceEpoch()) << e;
        EXPECT_EQ(tmtest::ReadAll(k.filePath()), tmtest::ReadAll(Data() + "Quelle" + e)) << e;
    }
    EXPECT_EQ(FehlerNr, 0);
    // Onto itself, in another spelling of the same file.
    QByteArray before = tmtest::ReadAll(Data() + "Quelle.R47");
    Dlg().QueueFile(Data() + "Quelle.R47");
    // Goes up one folder and back in by name, and spells the file in lower case. Both the path and
    // the letter case must be evened out before source and target are compared.
    Dlg().QueueFile(Data() + "./../" + QFileInfo(Data()).dir().dirName() + "/quelle.r47");
    Dlg().ExpectBoxContaining("Quell-Datei und Ziel-Datei sind gleich!");
    DateigruppeBackup();
    EXPECT_EQ(tmtest::ReadAll(Data() + "Quelle.R47"), before);
}

TEST_F(FileGroup, BackupOfAnIncompleteGroupWritesNothing)
{
    NewWithData();
    SaveAs(Data() + "Teil.R47");
    DateigruppeSchliessen();
    // The results file comes fourth in the group. None of the files ahead of it may appear at the
    // target either, so a gap in the source must not leave a partial copy.
    QFile::remove(Data() + "Teil.E47");
    Dlg().QueueFile(Data() + "Teil.R47");
    Dlg().QueueFile(Data() + "Ziel.R47");
    Dlg().ExpectBox("Die zu kopierende Datei \n" + Data() + "Teil.E47\nwurde nicht gefunden!");
    DateigruppeBackup();
    for (const QString &f : Saved(Data() + "Ziel"))
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
}

// A backup onto an existing group that cannot be made whole (an incomplete source, or the third
// file failing to copy) leaves the target group exactly as it was, and the program goes on.
TEST_F(FileGroup, ABackupThatCannotFinishLeavesTheTargetGroupAsItWas)
{
    // The target holds the class Alt and the source Neu, so any file replaced by mistake shows up
    // as a difference in bytes.
    NewWithData("Alt");
    SaveAs(Data() + "Ziel.R47");
    NewWithData("Neu");
    SaveAs(Data() + "Quelle.R47");
    DateigruppeSchliessen();
    QMap<QString, QByteArray> vorher;
    for (const QString &f : Saved(Data() + "Ziel"))
        vorher[f] = tmtest::ReadAll(f);
    ASSERT_EQ(vorher.size(), 6);
    // stoeren sets up the fault and heilen undoes it, so both cases can use the same two groups.
    // In the second case a folder takes the temporary name Ziel.S47.neu~. The registration and
    // class files come before it, so the copy has already started when it fails.
    struct Fall {
        const char *name;
        std::function<void()> stoeren, heilen;
        QString box; // the box the user reads
    } faelle[] = {
        {"incomplete source", [&] { ASSERT_TRUE(QFile::rename(Data() + "Quelle.E47", Data() + "Quelle.E47.weg")); },
         [&] { ASSERT_TRUE(QFile::rename(Data() + "Quelle.E47.weg", Data() + "Quelle.E47")); },
         "Die zu kopierende Datei \n" + Data() + "Quelle.E47\nwurde nicht gefunden!"},
        {"third file fails", [&] { ASSERT_TRUE(QDir(Data()).mkdir("Ziel.S47.neu~")); },
         [&] { ASSERT_TRUE(QDir(Data() + "Ziel.S47.neu~").removeRecursively()); }, "Fehler-Nr.:  622"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        f.stoeren();
        // Clears the messages recorded in the previous case.
        Dlg().ClearShown();
        Dlg().QueueFile(Data() + "Quelle.R47");
        Dlg().QueueFile(Data() + "Ziel.R47");
        Dlg().Expect({MrYes, "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?", {}, {}, {}});
        Dlg().ExpectBoxContaining(f.box);
        try {
            DateigruppeBackup();
        } catch (const std::exception &) {
            // the copy's own reason goes on to the program's handler
        }
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            EXPECT_EQ(tmtest::ReadAll(it.key()), it.value()) << "unchanged: " << it.key().toStdString();
        // The fault is undone before the search for leftovers, because the folder from the second
        // case would itself match the pattern.
        f.heilen();
        for (const QString &rest : QDir(Data()).entryList({"Ziel*~", "Ziel*~*"}))
            ADD_FAILURE() << "left behind: " << rest.toStdString();
        // The error number is global and would otherwise carry over into the next case and the
        // final backup.
        FehlerNr = 0;
    }
    // Once the fault is gone the same backup replaces the target with the source, file by file.
    Dlg().QueueFile(Data() + "Quelle.R47");
    Dlg().QueueFile(Data() + "Ziel.R47");
    Dlg().Expect({MrYes, "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?", {}, {}, {}});
    DateigruppeBackup();
    for (const char *e : {".R47", ".K47", ".S47", ".E47", ".W47", ".C47"}) {
        EXPECT_EQ(tmtest::ReadAll(Data() + "Ziel" + e), tmtest::ReadAll(Data() + "Quelle" + e)) << e;
    }
    // And the program still makes a new group.
    NewWithData("Danach");
    EXPECT_TRUE(DataModule2->Klassen.Active());
}

TEST_F(FileGroup, ASaveThatFailsOnTheThirdFileKeepsThePreviousGroupAndTheProgramUsable)
{
    NewWithData("Erste");
    SaveAs(Data() + "Sicher.R47");
    // The snapshot is taken before the rename, so it holds the group as last saved, with the class
    // Erste.
    QMap<QString, QByteArray> vorher;
    for (const QString &f : Saved(Data() + "Sicher"))
        vorher[f] = tmtest::ReadAll(f);
    RenameClass("Zweite");
    Table &k = DataModule2->Klassen;
    // The sailors file (the third) cannot be written: its temporary name is taken by a folder.
    ASSERT_TRUE(QDir(Data()).mkdir("Sicher.S47.neu~"));
    Dlg().ExpectBoxContaining("Die Dateigruppe konnte nicht gespeichert werden!");
    DateigruppeSpeichern();
    ASSERT_EQ(Dlg().Messages().size(), 1) << "the reason and the error number in one box";
    EXPECT_TRUE(Dlg().Messages().last().endsWith("Fehler-Nr.:  611"));
    // The number is shown in the box and then reset, so a later operation does not start with an
    // old error.
    EXPECT_EQ(FehlerNr, 0);
    for (const QString &f : Saved(Data() + "Sicher"))
        EXPECT_EQ(tmtest::ReadAll(f), vorher[f]) << "unchanged: " << f.toStdString();
    // The group's first file, written under a temporary name before the sailors file fails. Saved
    // files are replaced only once the whole set can be written, so a failure leaves just
    // temporaries to clear away.
    EXPECT_FALSE(QFileInfo::exists(Data() + "Sicher.R47.neu~")) << "no temporary file is left";
    // The running flag, the open tables, the enabled controls and the working paths must all be
    // restored on failure. Otherwise the user could neither go on working nor try the save again.
    EXPECT_FALSE(SpeichernLaeuft);
    EXPECT_FALSE(SpeichernStatus(0)) << "the regatta stays unsaved";
    EXPECT_TRUE(k.Active());
    EXPECT_FALSE(k.ControlsDisabled());
    EXPECT_EQ(k.FilePath(), Data() + "SicherK.db");
    EXPECT_EQ(DateiBasis, Data() + "Sicher");
    EXPECT_EQ(ClassName(), "Zweite") << "the work is still there";
    // Once the obstacle is gone, saving works.
    QDir(Data()).rmdir("Sicher.S47.neu~");
    DateigruppeSpeichern();
    EXPECT_TRUE(SpeichernStatus(0));
    DateigruppeSchliessen();
    Open(Data() + "Sicher.R47");
    EXPECT_EQ(ClassName(), "Zweite");
}

TEST_F(FileGroup, AStaleCrewFileNeverReachesAnotherGroup)
{
    // Group "Mit" has a crew file with data; a group without crew table is saved over it.
    NewWithData();
    // The crew record takes its key from the current sailor, so a sailor must be selected before
    // Append.
    DataModule2->Segler.First();
    DataModule2->Crew.Append();
    DataModule2->Crew.FieldByName("Crew4Name").SetAsString("Vierte");
    DataModule2->Crew.Post();
    SaveAs(Data() + "Mit.R47");
    DateigruppeSchliessen();
    ASSERT_TRUE(QFileInfo::exists(Data() + "Mit.C47"));
    NewWithData("Ohne");
    // The table is closed before its file is deleted, so that it does not hold the file open.
    DataModule2->Crew.Close();
    QFile::remove(CrewDatei); // this regatta has no crew table
    Dlg().QueueFile(Data() + "Mit.R47");
    Dlg().Expect({MrYes, "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?", {}, MsgKind::Warning,
                  MsgButtons::YesNo});
    // The new group has no crew file to write over Mit.C47. Unless the save removes the old one,
    // the next open would attach the crew of the former group to these sailors.
    DateigruppeSpeichernUnter();
    EXPECT_FALSE(QFileInfo::exists(Data() + "Mit.C47")) << "the target's old crew file is removed";
    EXPECT_FALSE(DataModule2->Crew.Active());
    DateigruppeSchliessen();
    Open(Data() + "Mit.R47");
    EXPECT_EQ(ClassName(), "Ohne");
    EXPECT_FALSE(DataModule2->Crew.Active()) << "no crew file came in";
}

TEST_F(FileGroup, ClosingWithNoKeepsTheSavedCrewFile)
{
    NewWithData();
    SaveAs(Data() + "Crew.R47");
    ASSERT_TRUE(QFileInfo::exists(Data() + "Crew.C47"));
    // The rename makes the group modified, so closing asks. After No, the saved set must stay
    // complete, even though the crew table is empty.
    RenameClass("weg");
    Dlg().Expect({MrNo, "Daten in  'Crew.R47" + kSichern, {}, {}, {}});
    DateigruppeSchliessen();
    EXPECT_TRUE(QFileInfo::exists(Data() + "Crew.C47")) << "changes thrown away do not delete the saved crew";
    // Unmodified and empty crew with small boats: the saved crew file goes.
    Open(Data() + "Crew.R47");
    // This time nothing was changed, so no question comes. The close still tidies up and removes
    // the empty crew file from the saved set.
    DateigruppeSchliessen();
    EXPECT_FALSE(QFileInfo::exists(Data() + "Crew.C47"));
}

namespace {

// The count of transactions that changed an SQLite file (its header's change counter).
quint32 Aenderungen(const QString &datei)
{
    // The counter sits at offset 24 of the SQLite header, four bytes with the highest first, so 28
    // bytes are enough. Bytes 00 00 01 02 give 258.
    const QByteArray kopf = tmtest::ReadAll(datei).left(28);
    // A file too short to hold the counter, an empty one included, counts as 0.
    if (kopf.size() < 28)
        return 0;
    // The cast through quint8 matters where char is signed: a byte of 0x80 or more would otherwise
    // widen to a negative number and set all the higher bits.
    return quint32(quint8(kopf[24])) << 24 | quint32(quint8(kopf[25])) << 16 | quint32(quint8(kopf[26])) << 8 |
           quint32(quint8(kopf[27]));
}

} // namespace

TEST_F(FileGroup, OpeningASavedGroupWritesNothingIntoItsWorkingFiles)
{
    NewWithMarks("Ruhe");
    SaveAs(Data() + "Ruhig.R47");
    DateigruppeSchliessen();
    Open(Data() + "Ruhig.R47");
    ASSERT_TRUE(DataModule2->Segler.Active());
    const QStringList gesichert = Saved(Data() + "Ruhig");
    const char *arbeit[] = {"R", "K", "S", "E", "W", "C"};
    // The letters in arbeit and the list from Saved are paired by position, so both must keep the
    // same order: RuhigR.db against the saved .R47, RuhigK.db against .K47, and so on.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(QFileInfo::exists(gesichert[i])) << gesichert[i].toStdString();
        // Equal bytes mean that opening wrote nothing at all. Even adding an index again would
        // change the header.
        EXPECT_EQ(tmtest::ReadAll(Data() + "Ruhig" + arbeit[i] + ".db"), tmtest::ReadAll(gesichert[i])) << arbeit[i];
    }
    // The views have their indexes all the same.
    EXPECT_EQ(DataModule2->Segler.GetIndexNames(), (QStringList{"PKl", "YACHTNAME", "BugNr", "COUNT", "GESEGRG", "SORT"}));
    // The list is global, so it is emptied here to keep its entries out of later tests.
    KlWfListe.clear(); // the race-protocol page's list of the marks' group
}

TEST_F(FileGroup, ANewGroupMakesEachOfItsFilesInOneTransaction)
{
    DateigruppeNeu();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    // A new database starts at 0 and each changing transaction adds one. Table and indexes must
    // therefore be created together: a separate transaction for the indexes would give 2.
    for (const char *e : {"R", "K", "S", "E", "W", "C"})
        EXPECT_LE(Aenderungen(Data() + "Unbenannt" + e + ".db"), 1u) << e;
}
