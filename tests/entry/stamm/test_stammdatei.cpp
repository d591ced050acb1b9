// The sailor master file: new with its unnamed file, save as, open with its structure check,
// delete and the grid export, with their messages and the files they leave.
#include "app/Hauptfenster.h"
#include "store/Dateigruppe.h"
#include "test_stamm_hilfe.h"

#include <QApplication>
#include <QTest>

using namespace tmk;

namespace {

// Runs the master file commands (new, open, save as, delete, export) with scripted dialogs and
// checks what they leave in the table, the globals, the page heading and the folder. The file
// dialog's answers and the expected boxes are queued with Dlg() before the command is called,
// because the command asks for them while it runs. The commands share state through
// DataModule2->Stamm, StammDatei and StammOhneDialog, so a test sets these or opens a file first.
// The export tests build on the same fixture and start with a file of two records already open.
const QString kKopf = "   Segler-Stammdatenbank";
const QString kUeberschreiben = "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?";

class SeglerStamm : public tmtest::StammTest {
protected:
    Table &S() { return DataModule2->Stamm; }
    QString Kopf() const { return FormA->LaSta4->text(); }
    // Queues no box, so it suits files that pass the structure check and open without a message.
    void Oeffnen(const QString &datei)
    {
        Dlg().QueueFile(datei);
        StaOeffnen();
    }
    // The six lines of a file the open could not read, without the system's reason after them.
    static QString SechsZeilen(int nr, const QString &datei)
    {
        // The number is filled in first and the path last, so a percent sign in the path cannot be
        // taken for a place marker.
        return QStringLiteral("Fehler-Nr.:  %1\nBeim Öffnen der Seglerstammdatei\n\"%2\"\nist ein Fehler aufgetreten!\n"
                              "Möglicherweise hat diese Datei  n i c h t  das Format einer Seglerstammdatei.\n"
                              "Bitte öffnen Sie die gewünschte Seglerstammdatei mit dem Öffnen-Dialog.")
            .arg(nr)
            .arg(datei);
    }
};

// StaNeu creates the unnamed file before the dialog asks for a name. Numbers 1 and 2 are taken
// here, so it makes and proposes Unbenannt3.db, and the cancel must remove that file and no other.
TEST_F(SeglerStamm, NewTakesTheFirstFreeUnnamedFileAndCancellingDeletesIt)
{
    StammAnlegen(D("Unbenannt1.db"), {"1"});
    StammAnlegen(D("Unbenannt2.db"), {"2"});
    StammDatei = D("Alt.db"); // only its folder counts
    Dlg().QueueFileCancel();
    StaNeu();
    const ShownDialog &dlg = Dlg().Shown().last();
    EXPECT_EQ(dlg.File.Title, "Segler-Stammdatei Speichern unter...");
    EXPECT_EQ(dlg.File.FileName, D("Unbenannt3.db"));
    EXPECT_EQ(dlg.File.InitialDir, Ordner());
    EXPECT_FALSE(QFileInfo::exists(D("Unbenannt3.db"))) << "the cancel deletes the new file";
    EXPECT_TRUE(QFileInfo::exists(D("Unbenannt1.db")));
    EXPECT_TRUE(QFileInfo::exists(D("Unbenannt2.db")));
    EXPECT_FALSE(S().Active());
    EXPECT_EQ(Kopf(), kKopf);
    EXPECT_FALSE(StammNeuAngelegt);
}

TEST_F(SeglerStamm, KeepingTheProposedNameOpensTheNewFileUnasked)
{
    StammDatei = D("x.db");
    // The chosen name exists on disk by now, since StaNeu has just created it. It must be
    // recognised as the command's own file and not as one to be overwritten.
    Dlg().QueueFile(D("Unbenannt1.db"));
    StaNeu();
    ASSERT_TRUE(S().Active());
    EXPECT_EQ(StammDatei, D("Unbenannt1.db"));
    EXPECT_EQ(Kopf(), kKopf + "  -  [" + D("Unbenannt1.db") + "]");
    const FieldDefs felder = TableFile::ReadFieldDefs(D("Unbenannt1.db"));
    // Fatal, because felder[39] below is the last of exactly 40 fields.
    ASSERT_EQ(felder.size(), 40u);
    EXPECT_EQ(felder[0].Name, "IndName");
    EXPECT_EQ(felder[0].Size, 35);
    EXPECT_EQ(felder[39].Name, "ReserveS");
    EXPECT_TRUE(Dlg().Messages().isEmpty()) << "no overwrite question for the file new has just made";
}

// StammDatei is not set here, so it gives no folder and IniOrdner takes its place. That path ends
// in its separator, as the file name is appended directly.
TEST_F(SeglerStamm, NewWithoutAFileProposesTheIniFolder)
{
    Dlg().QueueFileCancel();
    StaNeu();
    EXPECT_EQ(Dlg().Shown().last().File.FileName, IniOrdner + "Unbenannt1.db");
    EXPECT_FALSE(QFileInfo::exists(IniOrdner + "Unbenannt1.db"));
}

TEST_F(SeglerStamm, NewSavedUnderANameLeavesOnlyThatFile)
{
    StammDatei = D("x.db");
    Dlg().QueueFile(D("Segler2024.db"));
    StaNeu();
    EXPECT_TRUE(S().Active());
    EXPECT_EQ(StammDatei, D("Segler2024.db"));
    // The table's path may be spelt differently from the chosen one, so the files are compared and
    // not the texts.
    EXPECT_TRUE(GleicheDatei(S().FilePath(), D("Segler2024.db")));
    EXPECT_FALSE(QFileInfo::exists(D("Unbenannt1.db")));
    // Listing the whole folder also catches leftovers such as a temporary copy. The name x.db does
    // not appear because it was only a name and no file was made for it.
    EXPECT_EQ(QDir(Ordner()).entryList(QDir::Files), QStringList{"Segler2024.db"});
}

TEST_F(SeglerStamm, AFailedCopyKeepsTheUnnamedFileAndTheTarget)
{
    StammDatei = D("x.db");
    // The copy goes through a temporary file beside the target; a folder in its place makes it fail.
    QDir().mkpath(D("Ziel.db.tmk~"));
    // The target name itself is free, so no overwrite question is queued; the failure comes only
    // with the copying.
    Dlg().QueueFile(D("Ziel.db"))
        .ExpectBoxContaining("Fehler-Nr.:  756")
        .ExpectBoxContaining("Beim Speichern der Segler-Stammdatei unter\n\"" + D("Ziel.db") + "\"\nist ein Fehler aufgetreten!\n\n");
    StaNeu();
    EXPECT_TRUE(QFileInfo::exists(D("Unbenannt1.db"))) << "nothing is deleted after a failed copy";
    EXPECT_FALSE(QFileInfo::exists(D("Ziel.db")));
    EXPECT_FALSE(S().Active());
    EXPECT_EQ(Kopf(), kKopf);
}

// The record counts tell the outcomes apart: 3 means B.db was replaced, 1 would be its old content
// and 4 an appended one.
TEST_F(SeglerStamm, SaveAsOverAnExistingFileReplacesItWhole)
{
    StammAnlegen(D("A.db"), {"1", "2", "3"});
    StammAnlegen(D("B.db"), {"9"});
    Oeffnen(D("A.db"));
    // A copy killed before it ended left its temporary file; the next copy is not disturbed by it.
    tmtest::WriteAll(D("B.db.tmk~"), "halb");
    Dlg().QueueFile(D("B.db")).ExpectBox(kUeberschreiben, MrYes);
    StaSpeichernUnter();
    EXPECT_TRUE(S().Active());
    EXPECT_EQ(StammDatei, D("B.db"));
    EXPECT_EQ(S().RecordCount(), 3);
    EXPECT_FALSE(QFileInfo::exists(D("B.db.tmk~")));
    // Six fields are read because StammAnlegen fills six per record.
    EXPECT_EQ(Saetze(D("A.db"), 6).size(), 3) << "the old file stays as it was";
}

TEST_F(SeglerStamm, SaveAsAnsweredNoKeepsEverything)
{
    StammAnlegen(D("A.db"), {"1"});
    StammAnlegen(D("B.db"), {"9", "8"});
    Oeffnen(D("A.db"));
    Dlg().QueueFile(D("B.db")).ExpectBox(kUeberschreiben, MrNo);
    StaSpeichernUnter();
    EXPECT_TRUE(S().Active());
    EXPECT_EQ(StammDatei, D("A.db"));
    // B.db holds two records and A.db one, so a copy made in spite of the answer would show as 1.
    EXPECT_EQ(Saetze(D("B.db"), 6).size(), 2);
}

// Copying a file onto itself could empty it before it is read. The two spellings, a "./" in the
// path and a link, are different texts for the same file, so comparing names would not notice.
TEST_F(SeglerStamm, SaveAsOntoTheOpenFileUnderAnotherSpellingLeavesItWhole)
{
    StammAnlegen(D("Segler.db"), {"11", "12"});
    ASSERT_TRUE(QFile::link(D("Segler.db"), D("Verweis.db")));
    for (const QString &andereSchreibung : {Ordner() + "./Segler.db", D("Verweis.db")}) {
        Oeffnen(D("Segler.db"));
        // Bytes are compared as well as the record count, so a changed header would also be found.
        const QByteArray vorher = tmtest::ReadAll(D("Segler.db"));
        Dlg().QueueFile(andereSchreibung).ExpectBox(kUeberschreiben, MrYes);
        StaSpeichernUnter();
        EXPECT_EQ(tmtest::ReadAll(D("Segler.db")), vorher) << andereSchreibung.toStdString();
        ASSERT_TRUE(S().Active());
        EXPECT_EQ(S().RecordCount(), 2);
        EXPECT_EQ(StammDatei, andereSchreibung);
        // Closed so that the next round opens Segler.db afresh under its plain name.
        StaSchliessen();
    }
}

// As with a cancelled new file, the table ends up closed and the heading bare, but here the file
// existed before the command and must stay.
TEST_F(SeglerStamm, CancellingSaveAsClosesTheFileButDeletesNothing)
{
    StammAnlegen(D("A.db"), {"1"});
    Oeffnen(D("A.db"));
    Dlg().QueueFileCancel();
    StaSpeichernUnter();
    EXPECT_FALSE(S().Active());
    EXPECT_EQ(Kopf(), kKopf);
    EXPECT_TRUE(QFileInfo::exists(D("A.db")));
}

TEST_F(SeglerStamm, OpenChecksTheStructure)
{
    FieldDefs falsch = StammFelder();
    // One character short of the 35 that IndName has, so a single differing size must be enough
    // for refusal. The file is a real table otherwise, which takes it past the opening and on to
    // the structure check.
    falsch[0].Size = 34;
    Anlegen(D("Falsch.db"), falsch);
    Dlg().QueueFile(D("Falsch.db")).ExpectBox("Das Datei-Format von\n\"" + D("Falsch.db") +
                                              "\"\nentspricht  n i c h t  dem Format einer Seglerstammdatei !");
    StaOeffnen();
    EXPECT_FALSE(S().Active());
    EXPECT_EQ(Kopf(), kKopf);
    EXPECT_EQ(StammDatei, D("Falsch.db")) << "the refused name is kept";

    StammAnlegen(D("Gut.db"), {"5"});
    Oeffnen(D("Gut.db"));
    EXPECT_TRUE(S().Active());
    EXPECT_EQ(Dlg().Shown().last().File.InitialDir, Ordner()) << "the dialog starts in the file's folder";
}

TEST_F(SeglerStamm, FilesThatAreNoTablesAreRefusedAndLeftAsTheyWere)
{
    tmtest::WriteAll(D("Text.db"), "Das ist keine Tabelle.\r\n");
    tmtest::WriteAll(D("Leer.db"), QByteArray());
    for (const QString &datei : {D("Text.db"), D("Leer.db")}) {
        const QByteArray vorher = tmtest::ReadAll(datei);
        // Built by hand because both the text and the kind of box matter. The text is matched as a
        // part, since the system's reason follows after the blank line and differs from case to
        // case.
        ExpectedBox box;
        box.Contains = SechsZeilen(753, datei) + "\n\n";
        box.Kind = MsgKind::Error;
        Dlg().QueueFile(datei).Expect(box);
        StaOeffnen();
        EXPECT_FALSE(S().Active());
        EXPECT_EQ(Kopf(), kKopf);
        EXPECT_EQ(tmtest::ReadAll(datei), vorher);
    }
    // A table file of another kind fails the structure check instead.
    Anlegen(D("Clubs.db"), ClubsFelder());
    Dlg().QueueFile(D("Clubs.db")).ExpectBox("Das Datei-Format von\n\"" + D("Clubs.db") +
                                             "\"\nentspricht  n i c h t  dem Format einer Seglerstammdatei !");
    StaOeffnen();
    EXPECT_FALSE(S().Active());
}

TEST_F(SeglerStamm, AMissingFileIsReportedOnlyOnItsPage)
{
    StammAnlegen(D("A.db"), {"1"});
    Oeffnen(D("A.db"));
    StammDatei = D("Fehlt.db");
    // With this flag StaOeffnen takes the name in StammDatei and shows no file dialog, so none is
    // queued. The flag is down again after a call, which is why it is set anew before the second
    // one.
    StammOhneDialog = true;
    StaOeffnen();
    EXPECT_EQ(StammDatei, D("Fehlt.db"));
    EXPECT_TRUE(S().Active()) << "the open file stays";
    // The same missing file as before, but now its page is in front, so the message is expected.
    Seite(FormA->TSheetStammdaten);
    StammOhneDialog = true;
    Dlg().ExpectBox("Die Seglerstammdatei\n\"" + D("Fehlt.db") + "\"\nwurde  n i c h t  gefunden!");
    StaOeffnen();
    EXPECT_FALSE(StammOhneDialog);
}

TEST_F(SeglerStamm, DeleteAsksAndClosesTheOpenFileFirst)
{
    StammAnlegen(D("A.db"), {"1"});
    Oeffnen(D("A.db"));
    // The question repeats the path as it was chosen, "./" included. After the yes it must still
    // be recognised as the open A.db, which has to be closed before it is deleted.
    const QString frage = "Soll die Segler-Stammdatei\n\"" + Ordner() + "./A.db\"\ngelöscht werden?";
    Dlg().QueueFile(Ordner() + "./A.db").ExpectBox(frage, MrNo);
    StaDateiLoeschen();
    EXPECT_TRUE(S().Active());
    EXPECT_TRUE(QFileInfo::exists(D("A.db")));

    Dlg().QueueFile(Ordner() + "./A.db").ExpectBox(frage, MrYes);
    StaDateiLoeschen();
    EXPECT_FALSE(S().Active());
    EXPECT_EQ(Kopf(), kKopf);
    EXPECT_FALSE(QFileInfo::exists(D("A.db")));
    EXPECT_EQ(StammDatei, D("A.db")) << "it still names the deleted file";

    // The question comes before the check that the file exists, so both boxes are queued in this
    // order. The failed attempt leaves StammDatei alone.
    Dlg().QueueFile(D("Fehlt.db")).ExpectBox("Soll die Segler-Stammdatei\n\"" + D("Fehlt.db") + "\"\ngelöscht werden?", MrYes)
        .ExpectBox("Die zu löschende Segler-Stammdatei\n\"" + D("Fehlt.db") + "\"\nwurde  n i c h t  gefunden!");
    StaDateiLoeschen();
    EXPECT_EQ(StammDatei, D("A.db"));
}

// Closing the sailor table does not help here, because the Clubs table holds the file. The
// deletion must end in error 762 with the file in place and Clubs still open.
TEST_F(SeglerStamm, AFileAnotherComponentHasOpenIsNotDeleted)
{
    Anlegen(D("Clubs.db"), ClubsFelder());
    Dlg().QueueFile(D("Clubs.db"));
    ClOeffnen();
    ASSERT_TRUE(DataModule2->Clubs.Active());
    Dlg().QueueFile(D("Clubs.db"))
        .ExpectBox("Soll die Segler-Stammdatei\n\"" + D("Clubs.db") + "\"\ngelöscht werden?", MrYes)
        .ExpectBoxContaining("Fehler-Nr.:  762")
        .ExpectBoxContaining("Beim Löschen der Seglerstamm-Datei\n\"" + D("Clubs.db") + "\"\nist ein Fehler aufgetreten!\n\n");
    StaDateiLoeschen();
    EXPECT_TRUE(QFileInfo::exists(D("Clubs.db")));
    EXPECT_TRUE(DataModule2->Clubs.Active());
}

// ---------------------------------------------------------------- export

class SeglerStammExport : public SeglerStamm {
protected:
    // Two records let the row choice be counted in a text export: header and one marked row make 2
    // lines, header and all rows make 3.
    void SetUp() override
    {
        SeglerStamm::SetUp();
        StammAnlegen(D("A.db"), {"7", "8"});
        Oeffnen(D("A.db"));
        Seite(FormA->TSheetStammdaten);
    }
    // Yes saves all rows, No only the marked ones, and Cancel writes nothing.
    static constexpr const char *kWahl = "Sie können wählen:\nNur die  m a r k i e r t e n  oder  a l l e  Zeilen des "
                                         "Datengitters speichern!\n\nMöchten Sie  a l l e  Zeilen speichern?";
};

TEST_F(SeglerStammExport, TheExtensionChoosesTheFormatWhateverItsCase)
{
    struct Fall {
        // The name chosen, the name expected on disk and the first bytes of the content. "PK"
        // begins a zip archive, which an .xlsx is. The escape \xb4 ends before the "m", as that is
        // no hex digit. The old spreadsheet suffix gains an x in its own case: f.xls becomes
        // f.xlsx and G.XLS becomes G.XLSX.
        const char *gewaehlt, *geschrieben, *anfang;
    // The text file heads its columns as the grid does (Windows-1252), the key column hidden.
    } faelle[] = {{"a.txt", "a.txt", "St\xb4mann-Name\tVorname\tLand\tSegel-Nr\t"},
                  {"B.TXT", "B.TXT", "St\xb4mann-Name\t"}, {"c.htm", "c.htm", "<"},
                  {"d.Html", "d.Html", "<"},        {"e.xlsx", "e.xlsx", "PK"},         {"f.xls", "f.xlsx", "PK"},
                  {"G.XLS", "G.XLSX", "PK"}};
    for (const Fall &f : faelle) {
        Dlg().QueueFile(D(f.gewaehlt)).ExpectBox(kWahl, MrYes);
        StaExport();
        const QByteArray inhalt = tmtest::ReadAll(D(f.geschrieben));
        EXPECT_TRUE(inhalt.startsWith(f.anfang)) << f.gewaehlt;
    }
    EXPECT_FALSE(QFileInfo::exists(D("f.xls"))) << "a spreadsheet is written as .xlsx";
    EXPECT_FALSE(QFileInfo::exists(D("G.XLS")));
    // The last thing shown is still the row question, so no error box followed it.
    EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Confirmation);
}

// The file type chosen in the dialog gives a name typed without extension its suffix, and the
// suffix the format: "liste" with "Excel-Tabellen (*.xlsx)" becomes the workbook "liste.xlsx".
TEST_F(SeglerStammExport, TheFileTypeChosenDecidesSuffixAndFormat)
{
    struct Fall {
        int typ; // 1 text, 2 Excel, 3 HTML
        const char *getippt, *geschrieben, *anfang;
    } faelle[] = {{2, "liste", "liste.xlsx", "PK"}, {3, "seite", "seite.htm", "<"}, {1, "text", "text.txt", "St\xb4mann-Name\t"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt);
        Dlg().QueueFile(D(f.getippt), f.typ).ExpectBox(kWahl, MrYes);
        // Goes through the button and not straight to StaExport, so its connection is tested too.
        // The events are then processed so that work posted by the click is done before the file
        // is read.
        QTest::mouseClick(FormA->TBtnStaExport, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(tmtest::ReadAll(D(f.geschrieben)).startsWith(f.anfang));
        EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Confirmation);
    }
    // A text suffix must not be given when another type was chosen.
    EXPECT_FALSE(QFileInfo::exists(D("liste.txt")));
    EXPECT_FALSE(QFileInfo::exists(D("seite.txt")));
}

TEST_F(SeglerStammExport, AnUnknownExtensionIsReportedAndWritesNothing)
{
    // The row question is not queued: the extension is refused before it is asked.
    Dlg().QueueFile(D("liste.csv"))
        .ExpectBox("Die Segler-Stammdaten können nur als Text-Datei (.txt), Excel-Tabelle (.xlsx) oder HTML-Datei (.htm) "
                   "exportiert werden.\nDie Datei\n\"" + D("liste.csv") + "\"\nwurde  n i c h t  geschrieben.");
    StaExport();
    EXPECT_FALSE(QFileInfo::exists(D("liste.csv")));
}

TEST_F(SeglerStammExport, AllOrTheMarkedRowsAndTheOverwriteQuestion)
{
    DbGrid &g = *FormA->cxGridStamm;
    g.SetMultiSelect(true);
    g.ClearSelection();
    // Rows count from 0, so this marks the second record, sail number 8, which is the row looked
    // for below.
    g.SelectRow(1);
    Dlg().QueueFile(D("markiert.txt")).ExpectBox(kWahl, MrNo);
    StaExport();
    // The file's last line break would leave an empty piece at the end; skipping empty parts keeps
    // the count to real lines.
    const QStringList zeilen = QString::fromLatin1(tmtest::ReadAll(D("markiert.txt"))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2) << "the header and the marked row";
    EXPECT_TRUE(zeilen[1].startsWith("Muster\tHans\tGER\t8\t")) << zeilen[1].toStdString();

    // The file exists from the first export, so the overwrite question comes first and the row
    // question after it.
    Dlg().QueueFile(D("markiert.txt")).ExpectBox(kUeberschreiben, MrYes).ExpectBox(kWahl, MrYes);
    StaExport();
    EXPECT_EQ(QString::fromLatin1(tmtest::ReadAll(D("markiert.txt"))).split("\r\n", Qt::SkipEmptyParts).size(), 3);

    const QByteArray vorher = tmtest::ReadAll(D("markiert.txt"));
    Dlg().QueueFile(D("markiert.txt")).ExpectBox(kUeberschreiben, MrNo);
    StaExport();
    // Cancelling comes after overwriting was already agreed to, so the old file must not be
    // emptied or removed before the row question is answered.
    Dlg().QueueFile(D("markiert.txt")).ExpectBox(kUeberschreiben, MrYes).ExpectBox(kWahl, MrCancel);
    StaExport();
    EXPECT_EQ(tmtest::ReadAll(D("markiert.txt")), vorher);
    EXPECT_EQ(MainForm->ExportDlgStFile.InitialDir, Ordner());
}

} // namespace
