// The club and boat-type databases: new, open with the structure check, the automatic open,
// save as, close with their primary index, export, the filters and the club-name look-up; the
// samples the program ships; files of other kinds refused and left as they were.
#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/dialoge/MeldeImport.h"
#include "store/Dateigruppe.h"
#include "store/GruppenSicherung.h"
#include "store/IniOrdner.h"
#include "entry/LaufTestHilfe.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/PageControl.h"
#include "store/SeglerNachschlagen.h"
#include "support/TestSupport.h"
#include "test_stamm_hilfe.h"

#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>

using namespace tmk;

namespace {

// The last line of the automatic open's messages. The same refusals after the open dialog are
// expected without it.
const QString kDialogZeileCl = "Bitte öffnen Sie die gewünschte Clubsdatei mit dem Öffnen-Dialog.";

// The fixture for both databases. Boxes and file names are queued before the call that needs them,
// and a box nobody queued fails the test, so a step without an expectation also claims that the
// program stays silent.
class Datenbanken : public tmtest::StammTest {
protected:
    Table &C() { return DataModule2->Clubs; }
    Table &Cl() { return DataModule2->Cl; }
    Table &B() { return DataModule2->Boote; }
    QString KopfCl() const { return FormA->LaCl1->text(); }
    QString KopfBo() const { return FormA->LaBo1->text(); }
    // Without records it makes an empty club table of the right structure, which is enough for the
    // tests that look at opening and closing.
    void ClubsAnlegen(const QString &datei, const QList<QStringList> &saetze = {})
    {
        Anlegen(datei, ClubsFelder(), saetze);
    }
    // Builds the six-line error text. The number fills %1; the other four are put in together in
    // one pass, so a percent sign in a path is not taken for a placeholder. With 522 and "Beim
    // Öffnen der" the text begins "Fehler-Nr.:  522", then "Beim Öffnen der Clubsdatei". "wort"
    // appears twice, in the second and the last line. "wortFormat" is separate because the
    // automatic open spells it "ClubsDatei" in the fifth line.
    static QString SechsZeilen(const QString &beim, int nr, const QString &datei, const QString &wort,
                               const QString &wortFormat)
    {
        return QStringLiteral("Fehler-Nr.:  %1\n%2 %3\n\"%4\"\nist ein Fehler aufgetreten!\nMöglicherweise hat diese "
                              "Datei  n i c h t  das Format einer %5.\nBitte öffnen Sie die gewünschte %3 mit dem "
                              "Öffnen-Dialog.")
            .arg(nr)
            .arg(beim, wort, datei, wortFormat);
    }
    // Expects an error box by part of its text, for messages that end in a detail the test does
    // not spell out. The kind is checked as well, so the same words in a warning would not do.
    void ErwarteBeginn(const QString &anfang)
    {
        ExpectedBox box;
        box.Contains = anfang;
        box.Kind = MsgKind::Error;
        Dlg().Expect(box);
    }
};

TEST_F(Datenbanken, NewAsksForTheNameFirstAndCreatesTheFiveFields)
{
    Dlg().QueueFile(D("Neu.db"));
    ClNeu();
    // The last thing shown is the file dialog, so no message box followed it.
    EXPECT_EQ(Dlg().Shown().last().File.Title, "Neue Clubsdatei speichern unter...");
    ASSERT_TRUE(C().Active());
    EXPECT_TRUE(Cl().Active());
    EXPECT_EQ(ClubsDatei, D("Neu.db"));
    EXPECT_EQ(KopfCl(), "   Club-Datenbank  -  [" + D("Neu.db") + "]");
    // Read from the file itself rather than from the open table, so it shows what was really
    // written.
    const FieldDefs f = TableFile::ReadFieldDefs(D("Neu.db"));
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].Name, "ClubIndex");
    EXPECT_EQ(f[0].Size, 10);
    EXPECT_EQ(f[4].Name, "Bemerkung");
    EXPECT_TRUE(HatPrimaerindex(D("Neu.db"))) << "the primary index while the file is open";
    EXPECT_EQ(FehlerNr, 0);

    // An existing file needs the question; No leaves it and the open database alone.
    ClubsAnlegen(D("Da.db"), {{"X       01", "X", "B 001", "Club X", ""}});
    // The same question is answered twice. After No the one record of "Da.db" is still there and
    // "Neu.db" remains the current database; after Yes the file is made anew and therefore empty.
    Dlg().QueueFile(D("Da.db")).ExpectBox("Die Datei  \"" + D("Da.db") + "\"  existiert bereits!  \nÜberschreiben?", MrNo);
    ClNeu();
    EXPECT_EQ(ClubsDatei, D("Neu.db"));
    EXPECT_EQ(Saetze(D("Da.db"), 1).size(), 1);
    Dlg().QueueFile(D("Da.db")).ExpectBox("Die Datei  \"" + D("Da.db") + "\"  existiert bereits!  \nÜberschreiben?", MrYes);
    ClNeu();
    EXPECT_EQ(ClubsDatei, D("Da.db"));
    EXPECT_TRUE(C().IsEmpty());
    // The index was there while "Neu.db" was open, as checked above. Switching to another database
    // has to take it out again.
    EXPECT_FALSE(HatPrimaerindex(D("Neu.db"))) << "the closed database lost its index";
}

TEST_F(Datenbanken, NewOntoAFileAnotherComponentHoldsFailsAndLeavesItWhole)
{
    StammAnlegen(D("Stamm.db"), {"1", "2"});
    Dlg().QueueFile(D("Stamm.db"));
    StaOeffnen();
    // The sailor master table must really hold the file open, otherwise the Yes below would simply
    // replace it.
    ASSERT_TRUE(DataModule2->Stamm.Active());
    // The question is answered with Yes, and creating still fails: one box with the number 515,
    // then one that names the file.
    Dlg().QueueFile(D("Stamm.db"))
        .ExpectBox("Die Datei  \"" + D("Stamm.db") + "\"  existiert bereits!  \nÜberschreiben?", MrYes)
        .ExpectBoxContaining("Fehler-Nr.:  515")
        .ExpectBoxContaining("Beim Erzeugen einer neuen Clubsdatei\n\"" + D("Stamm.db") + "\"\nist ein Fehler aufgetreten!\n\n");
    ClNeu();
    EXPECT_TRUE(QFileInfo::exists(D("Stamm.db"))) << "a file new did not make is never deleted";
    // Both records are still there, so the attempt neither emptied nor cut the file the other
    // table is using.
    EXPECT_EQ(DataModule2->Stamm.RecordCount(), 2);
    EXPECT_FALSE(C().Active());
    EXPECT_EQ(KopfCl(), "   Club-Datenbank");
}

TEST_F(Datenbanken, OpenChecksTheStructureAndARefusedFileIsClosedWithoutIndex)
{
    FieldDefs falsch = ClubsFelder();
    // A single field of another width, the second one, is enough for the refusal; names and number
    // of fields are right.
    falsch[1].Size = 12;
    Anlegen(D("Falsch.db"), falsch);
    Dlg().QueueFile(D("Falsch.db"))
        .ExpectBox("Das Dateiformat von\n\"" + D("Falsch.db") + "\"\nentspricht  n i c h t  dem Format einer Clubsdatei !");
    ClOeffnen();
    EXPECT_FALSE(C().Active());
    EXPECT_FALSE(Cl().Active());
    EXPECT_EQ(KopfCl(), "   Club-Datenbank");
    EXPECT_EQ(ClubsDatei, D("Falsch.db")) << "the refused name is kept";
    EXPECT_FALSE(HatPrimaerindex(D("Falsch.db")));

    ClubsAnlegen(D("Gut.db"));
    Dlg().QueueFile(D("Gut.db"));
    ClOeffnen();
    EXPECT_TRUE(C().Active());
    // A successful open sets the start folder of the save dialog as well as that of the open
    // dialog.
    EXPECT_EQ(MainForm->OpenDlgClub.InitialDir, Ordner());
    EXPECT_EQ(MainForm->SaveDlgClub.InitialDir, Ordner());
    ClSchliessen();
    EXPECT_FALSE(C().Active());
    EXPECT_FALSE(HatPrimaerindex(D("Gut.db"))) << "a closed database holds no index definition";
}

TEST_F(Datenbanken, ATypedMissingFileKeepsTheOpenDatabase)
{
    // "A.db" is the database that must survive a missing file and a cancelled dialog below.
    ClubsAnlegen(D("A.db"));
    Dlg().QueueFile(D("A.db"));
    ClOeffnen();
    Dlg().QueueFile(D("Fehlt.db"));
    ClOeffnen(); // another page is active: no word
    // The same missing file is reported now that the club page is in front. Before this switch the
    // identical call was silent.
    Seite(FormA->TSheetClubs);
    Dlg().QueueFile(D("Fehlt.db")).ExpectBox("Die Clubsdatei\n\"" + D("Fehlt.db") + "\"\nwurde  n i c h t  gefunden!");
    ClOeffnen();
    // Name and table still belong together: a missing file changes neither. A file that exists but
    // is refused closes the database instead, as the boat-type test shows.
    EXPECT_EQ(ClubsDatei, D("A.db"));
    EXPECT_TRUE(C().Active());
    EXPECT_TRUE(GleicheDatei(C().FilePath(), D("A.db")));
    Dlg().QueueFileCancel();
    ClOeffnen();
    EXPECT_TRUE(C().Active());
}

TEST_F(Datenbanken, FilesOfOtherKindsAreRefusedAndLeftAsTheyWere)
{
    tmtest::WriteAll(D("Text.db"), "keine Tabelle\r\n");
    tmtest::WriteAll(D("Leer.db"), QByteArray());
    StammAnlegen(D("Stamm.db"), {"1"});
    // Needed as another database of the program itself: a mix-up of the two kinds must be refused
    // and not opened.
    Anlegen(D("Boote.db"), BooteFelder());
    // A table of the regatta: its own primary index must survive the attempt.
    Anlegen(D("Klassen.db"), KlassenFelder());
    TableFile::AddIndex(D("Klassen.db"), IndexDef{"", "KlNr", IndexOption::Primary});
    // The flag picks the message. A sailor master or boat-type file takes the error route with
    // 522, just as plain text and an empty file do; the class table can be read as a table and is
    // refused for its structure.
    struct Fall {
        QString datei;
        bool tabelleAnderenFormats; // our table format, refused by its structure
    } faelle[] = {{D("Text.db"), false},
                  {D("Leer.db"), false},
                  {D("Stamm.db"), false},
                  {D("Boote.db"), false},
                  {D("Klassen.db"), true}};
    for (const Fall &f : faelle) {
        // The bytes are taken before the attempt, so that even a small change in a header or an
        // index would show.
        const QByteArray vorher = tmtest::ReadAll(f.datei);
        Dlg().QueueFile(f.datei);
        if (f.tabelleAnderenFormats)
            Dlg().ExpectBox("Das Dateiformat von\n\"" + f.datei + "\"\nentspricht  n i c h t  dem Format einer Clubsdatei !");
        else
            ErwarteBeginn(SechsZeilen("Beim Öffnen der", 522, f.datei, "Clubsdatei", "Clubsdatei") + "\n\n");
        ClOeffnen();
        EXPECT_FALSE(C().Active()) << f.datei.toStdString();
        EXPECT_EQ(KopfCl(), "   Club-Datenbank");
        EXPECT_EQ(tmtest::ReadAll(f.datei), vorher) << f.datei.toStdString();
        // The error number is back at 0 once the box has been answered, so one case cannot colour
        // the next.
        EXPECT_EQ(FehlerNr, 0);
    }
    // The byte comparison covers this already; here the failure would say plainly that the class
    // table lost its index "KlNr".
    ASSERT_EQ(TableFile::ReadIndexDefs(D("Klassen.db")).size(), 1u);
    EXPECT_EQ(TableFile::ReadIndexDefs(D("Klassen.db"))[0].Fields, "KlNr");
}

TEST_F(Datenbanken, TheAutomaticOpen)
{
    // No name at all has a message of its own, different from that for a named file that is
    // missing.
    ClubsDatei.clear();
    Dlg().ExpectBox("Das automatische Öffnen der Clubsdatei ist fehlgeschlagen!\n" + kDialogZeileCl);
    ClAutoOeffnen();
    EXPECT_FALSE(C().Active());

    ClubsDatei = D("Fehlt.db");
    Dlg().ExpectBox("Die Clubsdatei\n\"" + D("Fehlt.db") + "\"\nwurde  n i c h t  gefunden!\n" + kDialogZeileCl);
    ClAutoOeffnen();
    EXPECT_FALSE(C().Active());

    ClubsAnlegen(D("A.db"));
    ClubsDatei = D("A.db");
    ClAutoOeffnen();
    ASSERT_TRUE(C().Active());
    EXPECT_EQ(KopfCl(), "   Club-Datenbank  -  [" + D("A.db") + "]");
    // The same file again stays open as it is.
    C().Insert();
    C().FieldByName("Club").SetAsString("NEU");
    C().FieldByName("DSVNr").SetAsString("N 001");
    // The path is spelled differently on purpose. Compared as plain text it would look like
    // another database, and the open one would be closed and opened again.
    ClubsDatei = Ordner() + "./A.db";
    ClAutoOeffnen();
    EXPECT_TRUE(C().Active());
    // The file was made without records, so the one counted is the insert that was still pending
    // when the automatic open was called.
    EXPECT_EQ(C().RecordCount(), 1) << "the pending insert was posted";

    FieldDefs falsch = ClubsFelder();
    // The key field is 10 wide in a correct file; 11 must be refused although the rest agrees.
    falsch[0].Size = 11;
    Anlegen(D("Falsch.db"), falsch);
    ClubsDatei = D("Falsch.db");
    // The text is that of the refusal after the open dialog, followed by the line that sends the
    // user to this dialog.
    Dlg().ExpectBox("Das Dateiformat von\n\"" + D("Falsch.db") + "\"\nentspricht  n i c h t  dem Format einer Clubsdatei !\n" +
                    kDialogZeileCl);
    ClAutoOeffnen();
    EXPECT_FALSE(C().Active());

    tmtest::WriteAll(D("Text.db"), "x");
    ClubsDatei = D("Text.db");
    // The automatic open has its own number, 526 instead of 522, and its own wording in the second
    // line.
    ErwarteBeginn(SechsZeilen("Beim automatischen Öffnen der", 526, D("Text.db"), "Clubsdatei", "ClubsDatei") + "\n\n");
    ClAutoOeffnen();
    EXPECT_FALSE(C().Active());
    EXPECT_EQ(FehlerNr, 0);
}

// Databases deleted by the user: the automatic open says so once, not on every new regatta or
// page of the session; a database opened again and lost again is reported again.
TEST_F(Datenbanken, AMissingDatabaseIsReportedOncePerSession)
{
    // Both files have to exist at first: remove() returns false for a missing file, and the test
    // would stop here.
    for (const QString &datei : {ClubsDatei, BooteDatei})
        ASSERT_TRUE(QFile::remove(datei));
    const QString fehltCl = "Die Clubsdatei\n\"" + ClubsDatei + "\"\nwurde  n i c h t  gefunden!\n" + kDialogZeileCl;
    const QString fehltBo = "Die Bootedatei\n\"" + BooteDatei +
                            "\"\nwurde  n i c h t  gefunden!\nBitte öffnen Sie die gewünschte Bootedatei mit dem "
                            "Öffnen-Dialog.";
    // The order counts: clubs are reported before boats, both during the one "Neu" below.
    Dlg().ExpectBox(fehltCl).ExpectBox(fehltBo);
    MainForm->ActFileNew->trigger();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_FALSE(C().Active());
    MainForm->ActFileClose->trigger();
    MainForm->ActFileNew->trigger(); // no box queued: one shown fails the test
    // Going through the pages gives each database another occasion to open and to complain;
    // nothing is queued, so both must be silent.
    FormA->PageControl1->SetActivePage(FormA->TSheetClubs);
    FormA->PageControl1->SetActivePage(FormA->TSheetBoote);
    FormA->PageControl1->SetActivePage(FormA->TSheetKlassen);
    EXPECT_FALSE(C().Active());
    EXPECT_FALSE(B().Active());

    // Opened through the dialog, then lost again: said again, once.
    ClubsAnlegen(D("Neu.db"));
    Dlg().QueueFile(D("Neu.db"));
    ClOeffnen();
    ASSERT_TRUE(C().Active());
    MainForm->ActFileClose->trigger();
    // Both club tables are closed by hand, because the file is deleted next and the following
    // "Neu" must find no database already open.
    C().Close();
    Cl().Close();
    ASSERT_TRUE(QFile::remove(D("Neu.db")));
    // The successful open in between makes the loss worth a word again. Of the two "Neu" that
    // follow, the first shows this box and the second shows none.
    Dlg().ExpectBox("Die Clubsdatei\n\"" + D("Neu.db") + "\"\nwurde  n i c h t  gefunden!\n" + kDialogZeileCl);
    MainForm->ActFileNew->trigger();
    MainForm->ActFileClose->trigger();
    MainForm->ActFileNew->trigger();

    // No database named at all: the same.
    MainForm->ActFileClose->trigger();
    // An empty name is a different reason with a different text, so the report on "Neu.db" just
    // before must not suppress it.
    ClubsDatei.clear();
    Dlg().ExpectBox("Das automatische Öffnen der Clubsdatei ist fehlgeschlagen!\n" + kDialogZeileCl);
    MainForm->ActFileNew->trigger();
    MainForm->ActFileClose->trigger();
    MainForm->ActFileNew->trigger();
}

TEST_F(Datenbanken, TheBoatTypeDatabaseSpeaksOfBootedatei)
{
    BooteDatei.clear();
    Dlg().ExpectBox("Das automatische Öffnen der Bootedatei ist fehlgeschlagen!\nBitte öffnen Sie die gewünschte "
                    "Bootedatei mit dem Öffnen-Dialog.");
    BoAutoOeffnen();
    // The file does not exist yet, so no question about overwriting is expected.
    Dlg().QueueFile(D("Boote.db"));
    BoNeu();
    EXPECT_EQ(Dlg().Shown().last().File.Title, "Neue Bootedatei speichern unter...");
    ASSERT_TRUE(B().Active());
    EXPECT_EQ(KopfBo(), "   Boote-Datenbank  -  [" + D("Boote.db") + "]");
    EXPECT_EQ(TableFile::ReadFieldDefs(D("Boote.db")).size(), 9u);
    ClubsAnlegen(D("Clubs.db"));
    Dlg().QueueFile(D("Clubs.db"));
    // The boat-type side has its own number, 572. "Boote.db" is open at this moment.
    ErwarteBeginn(SechsZeilen("Beim Öffnen der", 572, D("Clubs.db"), "Bootedatei", "Bootedatei"));
    BoOeffnen();
    // The refused file has cost the open database its place: the table is closed and the heading
    // is back to its bare form.
    EXPECT_FALSE(B().Active());
    EXPECT_EQ(KopfBo(), "   Boote-Datenbank");
    FieldDefs falsch = BooteFelder();
    // The second field again, this time narrowed to 2, in a table that is a boat-type file in
    // every other respect.
    falsch[1].Size = 2;
    Anlegen(D("Falsch.db"), falsch);
    Dlg().QueueFile(D("Falsch.db"))
        .ExpectBox("Das Dateiformat von\n\"" + D("Falsch.db") + "\"\nentspricht  n i c h t  dem Format einer Bootedatei !");
    BoOeffnen();
    // The refusal must come before an index is written, or must take the index out again.
    EXPECT_FALSE(HatPrimaerindex(D("Falsch.db")));
}

TEST_F(Datenbanken, SaveAsCopiesTheFileAndOpensTheCopy)
{
    ClubsAnlegen(D("A.db"), {{"ABC     01", "ABC", "B 001", "Club", ""}});
    Dlg().QueueFile(D("A.db"));
    ClOeffnen();
    Dlg().QueueFile(D("B.db"));
    // Afterwards the copy is the current database, and the original is closed without its index
    // like any other closed one.
    ClSpeichernUnter();
    EXPECT_EQ(Dlg().Shown().last().File.Title, "Clubsdatei speichern unter...");
    EXPECT_EQ(ClubsDatei, D("B.db"));
    ASSERT_TRUE(C().Active());
    EXPECT_EQ(C().RecordCount(), 1);
    EXPECT_FALSE(HatPrimaerindex(D("A.db")));
    EXPECT_EQ(KopfCl(), "   Club-Datenbank  -  [" + D("B.db") + "]");

    // Onto itself under another spelling: nothing is copied, the file stays whole.
    C().Close();
    Cl().Close();
    ClIndexLoeschen();
    ClAutoOeffnen();
    // The question still comes, since the file exists under this spelling too. After Yes, source
    // and target are one file; copying would empty it before it was read, and the count of 1 below
    // would fail.
    Dlg().QueueFile(Ordner() + "./B.db").ExpectBox("Die Datei  \"" + Ordner() + "./B.db\"  existiert bereits!  \nÜberschreiben?", MrYes);
    ClSpeichernUnter();
    ASSERT_TRUE(C().Active());
    EXPECT_EQ(C().RecordCount(), 1);

    // A failed copy: the message, the database closed, the target as it was.
    ClubsAnlegen(D("C.db"), {{"X       01", "X", "N 001", "Alt", ""}, {"Y       01", "Y", "N 002", "Alt", ""}});
    // A folder of this name stands where the copy would write its temporary file, so the write
    // fails before "C.db" itself is reached.
    QDir().mkpath(D("C.db.tmk~"));
    Dlg().QueueFile(D("C.db"))
        .ExpectBox("Die Datei  \"" + D("C.db") + "\"  existiert bereits!  \nÜberschreiben?", MrYes)
        .ExpectBoxContaining("Fehler-Nr.:  532")
        .ExpectBoxContaining("Beim Speichern unter.. der Clubsdatei\nist ein Fehler aufgetreten!\n\n");
    ClSpeichernUnter();
    EXPECT_FALSE(C().Active());
    // The target keeps its two old records and the source its one, so the failure damaged neither
    // side.
    EXPECT_EQ(Saetze(D("C.db"), 2).size(), 2);
    EXPECT_EQ(Saetze(D("B.db"), 2).size(), 1);
}

TEST_F(Datenbanken, ExportWritesAWorkbookBesideTheDatabase)
{
    ClubsAnlegen(D("Clubs-4_2014.db"), {{"ABC     01", "ABC", "B 001", "Club", ""}});
    Dlg().QueueFile(D("Clubs-4_2014.db"));
    ClOeffnen();
    // The workbook takes folder and name from the database; the ending alone changes from .db to
    // .xlsx.
    const QString ziel = D("Clubs-4_2014.xlsx");
    const QString erfolg = "Die Clubdaten wurden erfolgreich als Excel-Tabelle unter \n\"" + ziel + "\" gespeichert.";
    Dlg().ExpectBox(erfolg);
    ClExport();
    // A workbook is a ZIP archive, and those begin with "PK".
    EXPECT_TRUE(tmtest::ReadAll(ziel).startsWith("PK"));
    EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Information);
    const QString frage = "Eine Datei mit dem Namen \n\"" + ziel + "\" existiert bereits!\nÜberschreiben?";
    // A known short content makes the two answers distinguishable: after No it is still "alt",
    // after Yes a workbook again.
    tmtest::WriteAll(ziel, "alt");
    Dlg().ExpectBox(frage, MrNo);
    ClExport();
    EXPECT_EQ(tmtest::ReadAll(ziel), "alt");
    // The question comes first, the success message after the writing.
    Dlg().ExpectBox(frage, MrYes).ExpectBox(erfolg);
    ClExport();
    EXPECT_TRUE(tmtest::ReadAll(ziel).startsWith("PK"));

    Dlg().QueueFile(D("Boote.db"));
    // "Boote.db" is new and has no records, so this also covers the export of an empty table.
    BoNeu();
    Dlg().ExpectBox("Die Bootedaten wurden erfolgreich als Excel-Tabelle unter \n\"" + D("Boote.xlsx") + "\" gespeichert.");
    BoExport();
    EXPECT_TRUE(QFileInfo::exists(D("Boote.xlsx")));
}

TEST_F(Datenbanken, FilterClubFindsExactlyThatClub)
{
    // The abbreviations are chosen to trip a careless filter: an apostrophe inside the value, a
    // longer one with the same beginning, the same letters without the apostrophe, and a star that
    // would match "ABC" as well if read as a wildcard.
    ClubsAnlegen(D("A.db"), {{"O'NEIL  01", "O'Neil", "B 001", "Club O", ""},
                             {"O'NEILX 01", "O'NeilX", "B 002", "Club X", ""},
                             {"ONEIL   01", "ONeil", "B 003", "Club N", ""},
                             {"AB*     01", "AB*", "B 004", "Stern", ""},
                             {"ABC     01", "ABC", "B 005", "Abc", ""}});
    Dlg().QueueFile(D("A.db"));
    ClOeffnen();
    FilterClub("O'Neil");
    EXPECT_TRUE(Cl().Filtered());
    // One record out of five: neither "O'NeilX" nor "ONeil" may come along.
    ASSERT_EQ(Cl().RecordCount(), 1);
    EXPECT_EQ(Cl().FieldByName("ClubName").AsString(), "Club O");
    FilterClub("o'neil");
    EXPECT_EQ(Cl().RecordCount(), 1) << "without regard to case";
    FilterClub("AB*");
    ASSERT_EQ(Cl().RecordCount(), 1) << "a star is no wildcard here";
    EXPECT_EQ(Cl().FieldByName("ClubName").AsString(), "Stern");
    // The empty abbreviation does not look for clubs without one; it takes the filter off and
    // shows all five records.
    FilterClub("");
    EXPECT_FALSE(Cl().Filtered());
    EXPECT_EQ(Cl().RecordCount(), 5);
    EXPECT_EQ(Cl().IndexName(), "");
    // "AB*" was stored fourth. It comes first because the star sorts before the C of "ABC", and
    // "A" before "O".
    Cl().First();
    EXPECT_EQ(Cl().FieldByName("Club").AsString(), "AB*") << "in the primary order";
}

TEST_F(Datenbanken, ClubNameLooksForAbbreviationAndNumber)
{
    EXPECT_EQ(ClubNameSuchen("KYC", "B 001"), "") << "no database open";
    // Neither column is enough alone: "KYC" stands for two clubs, and "B 001" belongs to two. Only
    // the pair names one.
    ClubsAnlegen(D("A.db"), {{"KYC     01", "KYC", "B 001", "Kieler Yacht-Club", ""},
                             {"KYC     02", "KYC", "NED", "Koninklijke YC", ""},
                             {"LYC     01", "LYC", "B 001", "Anderer", ""}});
    Dlg().QueueFile(D("A.db"));
    ClOeffnen();
    // "KYC" with "B 002" gives an empty name although the abbreviation is known; the look-up does
    // not fall back to a near match.
    struct Fall {
        const char *club, *nr, *name;
    } faelle[] = {{"KYC", "B 001", "Kieler Yacht-Club"}, {"KYC", "NED", "Koninklijke YC"}, {"KYC", "B 002", ""},
                  {"LYC", "B 001", "Anderer"},           {"XYZ", "B 001", ""},
                  // As typed on the sailors page: in capitals and without the blanks around them.
                  {"kyc", "b 001", "Kieler Yacht-Club"}, {" Kyc ", "ned ", "Koninklijke YC"}};
    for (const Fall &f : faelle)
        EXPECT_EQ(ClubNameSuchen(f.club, f.nr), f.name) << f.club << " " << f.nr;
    // After the look-ups the table's controls must be enabled, or the club grid would stop
    // following its data.
    EXPECT_FALSE(C().ControlsDisabled());
    ClSchliessen();
    // The closed database gives an empty name again, so no name is kept from the earlier look-ups.
    EXPECT_EQ(ClubNameSuchen("KYC", "B 001"), "");
}

TEST_F(Datenbanken, ANewOrOpenedFileGroupOpensTheDatabasesNamedInTheIni)
{
    DateigruppeNeu();
    ASSERT_TRUE(C().Active());
    ASSERT_TRUE(B().Active());
    EXPECT_TRUE(GleicheDatei(C().FilePath(), ClubsDatei));
    // More than ten records shows that the filled databases were opened and not empty new ones.
    EXPECT_GT(C().RecordCount(), 10);
    EXPECT_GT(B().RecordCount(), 10);
    EXPECT_TRUE(Dlg().Messages().isEmpty());
}

// ---------------------------------------------------------------- the samples

// The program starts in each test only once the files a start finds are laid down.
class Beispiele : public Datenbanken {
protected:
    // The flag is set in the constructor because it must stand before any set-up runs. With it
    // off, the databases on disk are those a test puts there itself.
    Beispiele() { MitDatenbanken = false; }
    // Empty on purpose: a test of this class has to start the program itself, after its files are
    // in place. Without that call the forms and tables it uses would not be there.
    void SetUp() override {}
    // The sample databases beside the program, as the build makes them.
    void BeispieleAblegen()
    {
        const QString beisp = ProgramFolder() + "Beisp-Daten/";
        QDir().mkpath(beisp);
        // QFile::copy does not replace an existing file and returns false instead, so this may run
        // once per program folder.
        for (const char *n : {"Clubs-4_2014.db", "Boote-4_2014.db", "MeldeDatenEntryport.ini"})
            EXPECT_TRUE(QFile::copy(BeispielDatei(n), beisp + n));
    }
};

TEST_F(Beispiele, APreparedIniFolderGetsTheSamplesAndANewGroupOpensThem)
{
    const QString beisp = ProgramFolder() + "Beisp-Daten/";
    BeispieleAblegen();
    // Prepared: the folder names itself, "LetztesLW" is "*"; an own club file lies there already.
    tmtest::WriteAll(ProgramFolder() + "IniDateiOrdner_2.ini",
                     ("[Gemeinsamer]\r\nOrdner=" + ProgramFolder() + "\r\nLetztesLW=*\r\n").toLatin1());
    // It bears the sample's own file name, so copying the samples without a look would overwrite
    // it.
    ClubsAnlegen(ProgramFolder() + "Clubs-4_2014.db", {{"EIG     01", "EIG", "N 001", "Eigener Club", ""}});
    ProgramTest::SetUp();
    EXPECT_EQ(ClubsDatei, ProgramFolder() + "Clubs-4_2014.db");
    EXPECT_EQ(BooteDatei, ProgramFolder() + "Boote-4_2014.db");
    // The boat-type file did not exist before, so it has to be the sample byte for byte.
    EXPECT_EQ(tmtest::ReadAll(BooteDatei), tmtest::ReadAll(beisp + "Boote-4_2014.db"));
    for (const char *n : {"MeldeDatenEntryport.ini", "MeldeDatenEntryportBU.ini"})
        EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + n)) << n;
    DateigruppeNeu();
    ASSERT_TRUE(C().Active());
    ASSERT_TRUE(B().Active());
    // One record is the test's own club; the sample holds at least ten.
    EXPECT_EQ(C().RecordCount(), 1) << "an existing file is never replaced by the sample";
    EXPECT_EQ(KopfBo(), "   Boote-Datenbank  -  [" + BooteDatei + "]");
    EXPECT_TRUE(Dlg().Messages().isEmpty());
}

// A first start: no ini file anywhere, the samples beside the program as the build leaves them.
// The ini folder is set up with copies of the samples; "Neu" and "Öffnen" open them without a box.
TEST_F(Beispiele, AFirstStartSetsUpItsIniFolderWithTheSamples)
{
    BeispieleAblegen();
    ProgramTest::SetUp();
    // The files are compared inside EXPECT_TRUE, so a failure prints the name and not the bytes of
    // two databases.
    for (const char *n : {"Clubs-4_2014.db", "Boote-4_2014.db"})
        EXPECT_TRUE(tmtest::ReadAll(ProgramFolder() + n) == tmtest::ReadAll(BeispielDatei(n))) << "a copy of " << n;
    EXPECT_EQ(ClubsDatei, ProgramFolder() + "Clubs-4_2014.db");
    EXPECT_EQ(BooteDatei, ProgramFolder() + "Boote-4_2014.db");
    // The entry service's column map and its backup, from which a lost map is restored.
    for (const char *n : {"MeldeDatenEntryport.ini", "MeldeDatenEntryportBU.ini"})
        EXPECT_TRUE(tmtest::ReadAll(ProgramFolder() + n) == tmtest::ReadAll(BeispielDatei("MeldeDatenEntryport.ini")))
            << "a copy of the service's map as " << n;
    MainForm->ActFileNew->trigger();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_TRUE(C().Active());
    EXPECT_TRUE(B().Active());
    EXPECT_GT(B().RecordCount(), 10) << "the yardsticks are there";
    // The service's import lists its columns, without a box about a missing map.
    BeimDialog([](QWidget *m) {
        ASSERT_EQ(m, MeldeImp);
        EXPECT_EQ(MeldeImp->lbMeldeImp->count(), 16);
        // An entry is a tab, a two-digit number, a tab and the column's title; the number starts
        // at 01, not 00.
        EXPECT_EQ(MeldeImp->lbMeldeImp->Item(0), "\t01\tSegel-Nr");
        MeldeImp->BtnMeldeImpCancel->click();
    });
    ASSERT_TRUE(MainForm->ActEntryportImport->isEnabled());
    MainForm->ActEntryportImport->trigger();
    // The flag still says that the import was the entry service's, even though the dialog was
    // cancelled.
    EXPECT_TRUE(EntryportImport);
    EXPECT_FALSE(MeldeImp->isVisible());
    // The name is given without an ending; the file opened below is "Regatta.r47", so saving has
    // added it.
    Dlg().QueueFile(D("Regatta"));
    MainForm->ActFileSaveAs->trigger();
    MainForm->ActFileClose->trigger();
    EXPECT_FALSE(C().Active() && DataModule2->Klassen.Active());
    Dlg().QueueFile(D("Regatta.r47"));
    MainForm->ActFileOpen->trigger();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_TRUE(C().Active());
    EXPECT_TRUE(B().Active());
    EXPECT_TRUE(Dlg().Messages().isEmpty()) << Dlg().Messages().join(" | ").toStdString();
}

TEST_F(Beispiele, AnInstalledProgramSetsUpTheConfigurationFolderWithTheSamples)
{
    BeispieleAblegen();
    tmtest::TempDir konfig;
    const QString K = konfig.path() + "/tidemark/";
    // The check of the program folder is a replaceable global function. The old one is kept and
    // put back by the guard, also when an ASSERT leaves the test early; otherwise later tests
    // would find their folder read-only.
    const auto beschreibbar = ProgrammOrdnerBeschreibbar;
    const auto zurueck = qScopeGuard([beschreibbar] {
        ProgrammOrdnerBeschreibbar = beschreibbar;
        SetKonfigurationsOrdnerVorgabe(QString());
    });
    // Claims that the folder cannot be written, without touching real permissions. It has to be in
    // place before the start, which is when the ini folder is chosen.
    ProgrammOrdnerBeschreibbar = [](const QString &) { return false; };
    SetKonfigurationsOrdnerVorgabe(konfig.path() + "/tidemark");
    ProgramTest::SetUp();
    // The default was set without a slash at the end and comes back with one, so file names can be
    // appended directly.
    EXPECT_EQ(IniOrdner, K);
    EXPECT_EQ(ClubsDatei, K + "Clubs-4_2014.db");
    EXPECT_EQ(BooteDatei, K + "Boote-4_2014.db");
    EXPECT_TRUE(QFileInfo::exists(BooteDatei));
    MainForm->ActFileNew->trigger();
    EXPECT_TRUE(C().Active());
    EXPECT_TRUE(B().Active());
    EXPECT_TRUE(Dlg().Messages().isEmpty());
}

// A full disk while the entry service's map is copied at a first start is named with the
// system's reason and leaves no cut map behind (the program does not set it up again; a cut one
// would be read as the service's columns).
TEST_F(Beispiele, AMapCopyThatFailsLeavesNoCutMap)
{
    BeispieleAblegen();
    // The hook is global, so the guard clears it on every way out of the test.
    const auto zurueck = qScopeGuard([] { DateiAufrufHaken = nullptr; });
    // Returning an error number makes the call fail with it, 0 lets it pass. The name is matched
    // in part, so the temporary file with the added ".tmk~" and the backup map are caught too,
    // while the databases can be copied.
    DateiAufrufHaken = [](const char *aufruf, const QString &datei) {
        return QString(aufruf) == "write" && datei.contains("MeldeDatenEntryport") ? ENOSPC : 0;
    };
    // The start, its box expected once the scripted dialogs are there.
    ProgrammOrdnerTest::SetUp();
    Dlg().ExpectBox("Die Datei \"" + ProgramFolder() + "MeldeDatenEntryport.ini.tmk~\" kann nicht geschrieben werden: "
                    "Auf dem Datenträger ist kein Platz mehr frei. (No space left on device)");
    tmk::FormulareErzeugen();
    DateiAufrufHaken = nullptr;
    for (const char *n : {"MeldeDatenEntryport.ini", "MeldeDatenEntryportBU.ini"})
        EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + n)) << n;
    // Neither a finished map nor its temporary file may remain. Hidden files are listed too, so a
    // leftover cannot escape by its attribute.
    EXPECT_EQ(QDir(ProgramFolder()).entryList({"*.tmk~"}, QDir::Files | QDir::Hidden), QStringList());
}

// An ini folder that holds its program ini is in use: what it says of the databases stands, and
// nothing is copied into it.
TEST_F(Beispiele, AnIniFolderInUseIsNotSetUpAgain)
{
    BeispieleAblegen();
    // An ini with one setting that has nothing to do with databases is enough to mark the folder
    // as in use. Both names stay empty, although the samples lie ready beside the program.
    tmtest::WriteAll(ProgramFolder() + ProgrammIniName(), "[HTML]\r\nFontGroesse=111111111\r\n");
    ProgramTest::SetUp();
    EXPECT_EQ(ClubsDatei, "");
    EXPECT_EQ(BooteDatei, "");
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "Clubs-4_2014.db"));
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "Boote-4_2014.db"));
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "MeldeDatenEntryport.ini"));
}

TEST_F(Beispiele, TheSamplesHaveTheStructureAndTheKeysTheProgramBuilds)
{
    ProgramTest::SetUp();
    for (const char *n : {"Clubs-4_2014.db", "Boote-4_2014.db"})
        EXPECT_FALSE(HatPrimaerindex(BeispielDatei(n))) << "shipped closed, without index";
    // Read and opened as copies: the build's samples are shared by the tests running beside this
    // one, which compare their own copies with them byte for byte.
    const auto kopie = [&](const char *n) {
        const QString z = ProgramFolder() + n;
        if (!QFileInfo::exists(z)) {
            EXPECT_TRUE(QFile::copy(BeispielDatei(n), z));
        }
        return z;
    };
    const QList<QStringList> clubs = Saetze(kopie("Clubs-4_2014.db"), 3);
    ASSERT_GE(clubs.size(), 10);
    // A set drops duplicates, so its size equals the number of records only if no pair of
    // abbreviation and number occurs twice.
    QSet<QString> kennungen;
    for (const QStringList &c : clubs) {
        // The first eight characters of the key are the abbreviation padded with blanks: "SVH
        // 02" gives "SVH". A sample with another padding would not fit the keys the program
        // builds.
        EXPECT_EQ(c[0].left(8).trimmed(), c[1]);
        // A number the entry import looks up, or a foreign club's nation code.
        EXPECT_TRUE(DSVNrForm(c[2]) || QRegularExpression("^[A-Z]{3}$").match(c[2]).hasMatch()) << c[2].toStdString();
        kennungen.insert(c[1] + ";" + c[2]);
    }
    EXPECT_EQ(kennungen.size(), clubs.size()) << "no club twice";
    // Three letters, five blanks and the two-digit number make ten characters, the width of the
    // key field. The 02 sets this club apart from another with the same abbreviation.
    EXPECT_EQ(ClubSchluessel("SVH", 2), "SVH     02");
    EXPECT_TRUE(clubs.contains(QStringList{"SVH     02", "SVH", "B217"})) << "one abbreviation, two clubs";
    const QList<QStringList> boote = Saetze(kopie("Boote-4_2014.db"), 5);
    ASSERT_GE(boote.size(), 10);
    for (const QStringList &b : boote) {
        // Thirty characters for the boat type and two for the number, 32 in all; the next line
        // checks the first part against the type's own field.
        EXPECT_EQ(b[0].size(), 32);
        EXPECT_EQ(b[0].left(30).trimmed(), b[2]);
        // The text must be the plain number: "113" passes, while "0113" or "113 " would differ
        // from what the conversion gives back.
        EXPECT_EQ(b[3], QString::number(b[4].toInt()));
        EXPECT_GE(b[4].toInt(), 10);
        EXPECT_LE(b[4].toInt(), 999);
    }
    // Both open as what they are.
    Dlg().QueueFile(kopie("Clubs-4_2014.db"));
    ClOeffnen();
    EXPECT_TRUE(C().Active());
    Dlg().QueueFile(kopie("Boote-4_2014.db"));
    BoOeffnen();
    EXPECT_TRUE(B().Active());
    ClSchliessen();
    BoSchliessen();
}

// Master data kept where the program may not write (a read-only share, an installed program's
// folder, a write-protected file) open for reading, in their key order and without a word; a
// change typed into their grids is refused with the file and the system's reason, and nothing is
// ever written to them, opened, edited or closed.
TEST_F(Datenbanken, MasterFilesThatMayNotBeWrittenOpenForReading)
{
    // The test clicks tabs, buttons and cells with the mouse, which needs a window that is really
    // shown and laid out.
    ASSERT_TRUE(tmtest::HauptfensterZeigen());
    struct Fall {
        const char *name;
        bool ordnerGeschuetzt; // else the files themselves are write-protected
        bool altIndex;         // the primary index an earlier session left in the file
    };
    const Fall faelle[] = {{"read-only folder", true, false},
                           {"read-only folder, an index left in the files", true, true},
                           {"write-protected files", false, false}};
    int n = 0;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // A folder of its own for each case, so neither the files nor the protection of one case
        // reach the next.
        const QString ordner = D(QStringLiteral("nurlesen%1").arg(++n));
        QDir().mkpath(ordner);
        const QString clubs = ordner + "/Clubs.db", boote = ordner + "/Boote.db", stamm = ordner + "/Stamm.db";
        // Stored out of key order: the grids show them in it all the same.
        ClubsAnlegen(clubs, {{ClubSchluessel("ZYC", 1), "ZYC", "B 002", "Zeuthener YC", ""},
                             {ClubSchluessel("ABC", 1), "ABC", "B 001", "Club ABC", ""}});
        Anlegen(boote, BooteFelder(),
                {{BootSchluessel("Pirat", 1), "x", "Pirat", "113", "113", "", "", "", ""},
                 {BootSchluessel("Laser", 1), "x", "Laser", "114", "114", "", "", "", ""}});
        StammAnlegen(stamm, {"7", "3"});
        // An index left in the file cannot be removed here, so opening and closing must both cope
        // with it being there already.
        if (f.altIndex) {
            TableFile::AddIndex(clubs, IndexDef{"", "ClubIndex", IndexOption::Primary | IndexOption::CaseInsensitive});
            TableFile::AddIndex(boote, IndexDef{"", "BootIndex", IndexOption::Primary | IndexOption::CaseInsensitive});
        }
        // Taken after the old index was added and before the protection, so this is the state that
        // has to come back at the end.
        QMap<QString, QByteArray> vorher;
        for (const QString &datei : {clubs, boote, stamm})
            vorher[datei] = tmtest::ReadAll(datei);
        // True takes the write permission from all three files, false gives it back to the owner.
        const auto dateienSchuetzen = [&](bool an) {
            for (const QString &datei : {clubs, boote, stamm})
                QFile::setPermissions(datei, an ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                      QFile::ReadOther);
        };
        if (!f.ordnerGeschuetzt) {
            dateienSchuetzen(true);
        }
        // Where the tests run as root, only a protected folder takes root's override away.
        QDir().mkpath(D("sperre"));
        // Lives until the end of the pass, so opening, editing and closing all happen under the
        // protection.
        tmtest::Schreibgeschuetzt schutz(f.ordnerGeschuetzt ? ordner : D("sperre"));
        ASSERT_TRUE(schutz.Wirksam());
        if (!f.ordnerGeschuetzt) {
            // Opening for reading and writing changes nothing in the file by itself. If it worked,
            // the case would prove nothing, hence the ASSERT.
            QFile probe(clubs);
            ASSERT_FALSE(probe.open(QIODevice::ReadWrite)) << "the files may not be written";
        }

        ClubsDatei = clubs;
        BooteDatei = boote;
        MainForm->ActFileNew->trigger(); // opens both databases named in the settings; a box fails
        ASSERT_TRUE(C().Active());
        ASSERT_TRUE(Cl().Active());
        ASSERT_TRUE(B().Active());
        EXPECT_EQ(KopfCl(), "   Club-Datenbank  -  [" + clubs + "]");
        // The look-up has to work although no new index could be written into the file.
        EXPECT_EQ(ClubNameSuchen("ZYC", "B 002"), "Zeuthener YC");
        Dlg().QueueFile(stamm);
        StaOeffnen();
        ASSERT_TRUE(DataModule2->Stamm.Active());
        EXPECT_EQ(DataModule2->Stamm.RecordCount(), 2);

        struct Gitter {
            QWidget *seite;
            DbGrid *gitter;
            QToolButton *editieren;
            const char *spalte;
            QString datei;
            const char *wort;
            const char *erster; // the first row's value in that column, in key order
        };
        // The club and boat files were stored in the opposite order, so "Club ABC" and "Laser" in
        // the first row prove the sorting: ABC comes before ZYC, Laser before Pirat. The null
        // pointer leaves this check out for the sailors.
        const Gitter gitter[] = {
            {FormA->TSheetClubs, FormA->cxGridCl, FormA->TBtnClEdit, "tvGridClClubName", clubs, "Clubsdatei", "Club ABC"},
            {FormA->TSheetBoote, FormA->cxGridBo, FormA->TBtnBoEdit, "tvGridBoBoot", boote, "Bootedatei", "Laser"},
            {FormA->TSheetStammdaten, FormA->cxGridStamm, FormA->TBtnStaEdit, "tvGridStammSNr", stamm,
             "Seglerstammdatei", nullptr},
        };
        for (const Gitter &g : gitter) {
            SCOPED_TRACE(g.wort);
            PageControl &pc = *FormA->PageControl1;
            QApplication::processEvents();
            QTest::mouseClick(pc.tabBar(), Qt::LeftButton, {}, pc.tabBar()->tabRect(pc.indexOf(g.seite)).center());
            ASSERT_EQ(pc.ActivePage(), g.seite);
            // The button toggles, so it is pressed only when it is not down already; a press too
            // many would switch editing off.
            if (!g.editieren->isChecked())
                QTest::mouseClick(g.editieren, Qt::LeftButton);
            DbGrid &grid = *g.gitter;
            ASSERT_TRUE(grid.Editing());
            DbGridColumn *spalte = grid.ColumnByName(QLatin1String(g.spalte));
            if (g.erster) {
                EXPECT_EQ(grid.CellText(0, spalte), g.erster);
            }
            const QModelIndex zelle = grid.GridModel()->index(0, spalte->LogicalIndex());
            // Scrolled to first, because the rectangle of a cell outside the visible part lies
            // outside the viewport and the click would miss it.
            grid.scrollTo(zelle);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(zelle).center());
            QApplication::processEvents();
            ExpectedBox box;
            box.Text = "Die " + QString::fromLatin1(g.wort) + "\n\"" + g.datei +
                       "\"\nkann nur gelesen werden; Änderungen sind nicht möglich.\n\n" +
                       "Der Zugriff wurde verweigert: keine Berechtigung. (Permission denied)";
            box.Kind = MsgKind::Warning;
            // Queued before the key press, since the refusal comes during the press and not when
            // the record is posted.
            Dlg().Expect(box);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
            QApplication::processEvents();
            // An empty queue proves that the box appeared; without this line a change that was
            // silently ignored would pass as well.
            EXPECT_EQ(Dlg().Queued(), 0) << "the change was refused with the box";
            // The dataset must not be left in an edit state, as a later close or page change would
            // then try to post to a file that cannot be written.
            EXPECT_FALSE(grid.DataSet()->Editing());
        }

        // Closed as the program's end closes them, and never written.
        MainForm->ActFileClose->trigger();
        StaSchliessen();
        BoSchliessen();
        ClSchliessen();
        EXPECT_FALSE(C().Active());
        for (const QString &datei : {clubs, boote, stamm})
            EXPECT_EQ(tmtest::ReadAll(datei), vorher[datei]) << datei.toStdString();
        // The list of names is complete, so a temporary or helper file left beside the databases
        // would show up here as well.
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList({"Boote.db", "Clubs.db", "Stamm.db"}));
        if (!f.ordnerGeschuetzt) {
            // The write permission is given back so that the files can be dealt with normally when
            // the test folder is cleared.
            dateienSchuetzen(false);
        }
    }
}

} // namespace
