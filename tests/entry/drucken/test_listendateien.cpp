// The text and HTML list files through the whole program: the print page's buttons, the save
// dialog with the proposed name, the overwrite question, the files as written (bytes, code page,
// line ends, cells), the refusals and the write faults with their German messages.
#include "entry/drucken/DruckListenTest.h"

#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckAusgabe.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Seitenwechsel.h"
#include "lists/DruckWerte.h"
#include "lists/dateien/ListenDateien.h"
#include "platform/text/ProgramClock.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertListe.h"
#include "store/Filter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

using namespace tmk;
using namespace tmtest;

namespace {

// The overwrite question, word for word, shared by the text and the HTML tests. The comparison is
// with the whole message, so the two blanks after the first exclamation mark count too.
const QString kUeberschreiben = QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?");

// Fixture with one regatta and one small class, small enough that every total can be worked out by
// hand. Text() and Html() go through the page's buttons and give back the raw bytes of the file.
// Tests that need the lines alone use Neu() further down, which skips the dialog and the file.
class Listendateien : public DruckListenTest {
protected:
    // The order matters: the tables are filled first, then the classes are counted and loaded from
    // them, and the form is shown last, with the print page in front. A test that afterwards
    // changes the name or scoring fields in the Klassen table calls KlassenLaden() again before it
    // prints.
    void SetUp() override
    {
        // The base is named outright, so a SetUp of DruckListenTest's own would be passed over
        // here. TearDown names the same class, and the two must stay a pair.
        LaufTest::SetUp();
        // A fixed clock, because the HTML header prints the moment of output; the expected pages
        // carry "Stand:  15.06.2024  10:00". With the real time no page could be compared as a
        // whole.
        SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // NamenNeben set to true puts helmsman and crew side by side in the text file. Tests for
        // the layout with one name below the other switch it off themselves.
        RegattaSetzen({{"RegName", "Kieler Woche"}, {"RegDatum", "20.06.2024"}, {"WfLeiter", "Max Wind"},
                      {"SchiedsrName", "Jan Jury"}, {"Sprache", "Deutsch"}, {"NamenNeben", true}, {"DSV", false}});
        LandAnzeigen = true;
        // Pirat: two-man boats, two races, one discard, the final result.
        KlasseAnlegen(1, {{"KlName", "Pirat"}, {"Msch_St", "2"}, {"Anz_Strei", 1},
                          {"Gewert_Wf", "110000000000000"}, {"Erg_Status", 2}});
        Boot("4711", 1, {{"StmVName", "Hans"}, {"StmName", "Muster"}, {"StmClub", "KYC"}, {"StmDSV", "12345"},
                         {"VschVName", "Eva"}, {"VschName", "Meier"}, {"VschClub", "SVB"}, {"VschDSV", "23456"}});
        Boot("4712", 1, {{"StmVName", "Otto"}, {"StmName", "Weiß"}, {"StmClub", "SCW"}, {"StmDSV", "34567"},
                         {"VschVName", "Jörg"}, {"VschName", "Groß"}, {"VschClub", "SCW"}, {"VschDSV", "45678"}});
        // No crew, club or DSV number: this boat shows what empty values look like, that is empty
        // cells in the text file, an empty TD in the HTML page and no line for a member without a
        // name.
        Boot("4713", 1, {{"StmVName", "Ina"}, {"StmName", "Kurz"}});
        // Places in races 1 and 2: 4711 has 1 and 3, 4712 has 2 and 1, 4713 has 3 and 2. With one
        // discard the totals are 1,0, 1,0 and 2,0. The two leaders are level, and the lists expect
        // 4712, the winner of the last race, in first place.
        Rang("4711", 1, 1);
        Rang("4712", 1, 2);
        Rang("4713", 1, 3);
        Rang("4712", 2, 1);
        Rang("4713", 2, 2);
        Rang("4711", 2, 3);
        KlassenSeglerZaehlen();
        KlassenLaden();
        Option->RBtnDrOpt1->setChecked(true);
        MainForm->resize(1280, 850);
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        // A fatal assertion inside SetUp ends it at once, and GoogleTest then does not run the
        // test body. So no test presses buttons on a window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        PageControl1Change();
    }
    void TearDown() override
    {
        // An empty date-time takes the fixed clock back, so that a later test in the same process
        // does not inherit June 2024.
        SetProgramNow({});
        LaufTest::TearDown();
    }


    // All output goes into the test's own program folder. That is what lets the tests list this
    // folder afterwards and conclude that no file, or no temporary file, was left.
    QString Pfad(const QString &name) const { return programDir_.file(name); }

    // The organiser "Segel-Club München e.V.", the wind in Beaufort as the options dialog's OK
    // takes them, and class 1 with every race-data row and this remark.
    static void OrganisatorUndHinweis(const QString &hinweis)
    {
        Option->EdEinstClub->setText("Segel-Club München e.V.");
        Option->RBtnWind2->setChecked(true);
        Option->BtnOptionOK->click();
        Table &k = DataModule2->Klassen;
        // In a void helper ASSERT_TRUE leaves the helper alone; the calling test goes on with the
        // failure recorded. The same holds for the other static helper steps, so do not count on
        // it to stop a test.
        ASSERT_TRUE(k.Locate("KlNr", 1));
        k.Edit();
        Setzen(k, {{"DrProtokoll", 7}, {"KlHinweis", hinweis}});
        k.Post();
    }

    // The kind and class chosen on the page, the file named in the save dialog, the button.
    void Schreiben(QPushButton *knopf, int art, const QString &klasse, const QString &datei)
    {
        DruckArt(art);
        DruckKlasse(klasse);
        // The answer has to be queued before the click, because the save dialog opens and is
        // answered inside click(). The file is given with its full path. A file of that name that
        // exists already also brings up the overwrite question, which the caller must have
        // expected.
        Dlg().QueueFile(datei);
        knopf->click();
        HauptfensterAktiv();
    }
    // Returns the bytes as they lie on disk, undecoded, so that line ends and code page can be
    // checked. A second call in the same test needs another name; with the default one the file
    // would exist and the overwrite question would come up.
    QByteArray Text(int art, const QString &name = QStringLiteral("liste.txt"))
    {
        Schreiben(FormA->BtnDrDatei, art, QStringLiteral("1"), Pfad(name));
        return ReadAll(Pfad(name));
    }
    QByteArray Html(int art, const QString &name = QStringLiteral("liste.htm"))
    {
        Schreiben(FormA->BtnDrHTML, art, QStringLiteral("1"), Pfad(name));
        return ReadAll(Pfad(name));
    }
    // The state every file output leaves.
    static void Aufgeraeumt()
    {
        ListenAnsichtenZurueck();
        // Both print tables must be closed again after a written file, and equally after a refused
        // race number or a folder that could not be written. The tests call this on those paths
        // too.
        EXPECT_FALSE(DataModule2->KlassDr.Active());
        EXPECT_FALSE(DataModule2->WfDr.Active());
    }
};

} // namespace

// ---------------------------------------------------------------- the text file

TEST_F(Listendateien, TheResultListAsTextCrewSideBySide)
{
    const QByteArray datei = Text(235);
    // The whole file is compared, so any extra blank, tab or line shows. For 4712 the places are 2
    // and 1; the 2 is the discard and stands in brackets, leaving 1,0 as the total. Every cell is
    // closed by a tab, also the last one, which is why head and boat lines end with a tab.
    EXPECT_EQ(datei, CrLfZeilen({
                         "E N D G Ü L T I G E S   E R G E B N I S",
                         "Veranstaltung: Kieler Woche",
                         "Klasse: Pirat",
                         "Datum: 20.06.2024",
                         "Wf-Ltr: Max Wind",
                         "Punktsystem: Low-Point-System",
                         "Wertung: Klassen-Wertung",
                         "",
                         "",
                         "Rang\tLand\tSegel_Nr\tSteuermann/frau\tClub\tDSV-Nr\tVorschoter\tClub\tDSV-Nr\t"
                         "W1 Pl\tW1 Pkt\tW2 Pl\tW2 Pkt\tGes.Pkt\t",
                         "",
                         "1\tGER\t4712\tOtto Weiß\tSCW\t34567\tJörg Groß\tSCW\t45678\t2\t(2,0)\t1\t1,0\t1,0\t",
                         "2\tGER\t4711\tHans Muster\tKYC\t12345\tEva Meier\tSVB\t23456\t1\t1,0\t3\t(3,0)\t1,0\t",
                         "3\tGER\t4713\tIna Kurz\t\t\t\t\t\t3\t(3,0)\t2\t2,0\t2,0\t",
                         "Erstellt mit Tidemark Pro Version 4.7b",
                     }));
    Aufgeraeumt();
    Dlg().ExpectNoMoreQueued();
}

TEST_F(Listendateien, CrewOneBelowTheOtherAndTheProposedName)
{
    // With the names below each other a crew member gets a line of its own, and the three crew
    // columns disappear from the head. The head shrinks from fourteen columns to eleven.
    RegattaSetzen({{"NamenNeben", false}});
    const QByteArray datei = Text(235);
    // Splitting at the line feed leaves the carriage return at the end of each piece. The expected
    // lines therefore end in \r, which checks the line ends along the way.
    const QList<QByteArray> zeilen = datei.split('\n');
    ASSERT_GE(zeilen.size(), 16);
    EXPECT_EQ(zeilen[9], "Rang\tLand\tSegel_Nr\tSteuermann/Crew\tClub\tDSV-Nr\tW1 Pl\tW1 Pkt\tW2 Pl\tW2 Pkt\tGes.Pkt\t\r");
    // \xDF and \xF6 are ß and ö in Windows-1252. A hex escape in C++ swallows all hex digits that
    // follow it, so the character after it must not be one; here a tab or an r follows.
    EXPECT_EQ(zeilen[11], "1\tGER\t4712\tOtto Wei\xDF\tSCW\t34567\t2\t(2,0)\t1\t1,0\t1,0\t\r");
    // Three empty cells for rank, nation and sail number bring the member under the helmsman. The
    // line stops after the DSV number, since the race cells belong to the boat and stand in its
    // first line.
    EXPECT_EQ(zeilen[12], "\t\t\tJ\xF6rg Gro\xDF\tSCW\t45678\t\r") << "the member in the helmsman's column";
    EXPECT_EQ(zeilen[13], "2\tGER\t4711\tHans Muster\tKYC\t12345\t1\t1,0\t3\t(3,0)\t1,0\t\r");
    EXPECT_EQ(zeilen[14], "\t\t\tEva Meier\tSVB\t23456\t\r");
    EXPECT_EQ(zeilen[15], "3\tGER\t4713\tIna Kurz\t\t\t3\t(3,0)\t2\t2,0\t2,0\t\r") << "no line for a member without name";
    EXPECT_EQ(zeilen[16], "Erstellt mit Tidemark Pro Version 4.7b\r");

    // The first dialog shown is the save dialog. Its proposed name comes from the kind of list and
    // the class name, "Erg_" and "Pirat", and not from the name the test then answers with.
    const ShownDialog &anfrage = Dlg().Shown().first();
    EXPECT_EQ(anfrage.Type, DialogType::SaveFile);
    EXPECT_EQ(anfrage.File.Title, "Text-Datei Speichern unter...");
    EXPECT_EQ(anfrage.File.Filter, "Text-Datei (*.txt)|*.txt");
    EXPECT_EQ(anfrage.File.DefaultExt, "txt");
    EXPECT_EQ(anfrage.File.FileName, "Erg_Pirat.txt");
    EXPECT_EQ(MainForm->SaveDlgTextDatei.InitialDir, programDir_.path()) << "the next file starts there";
    EXPECT_EQ(ListenDatei, Pfad("liste.txt"));
}

TEST_F(Listendateien, TheProposedNamesAndTheDialogsPerClass)
{
    // Each character that a file name may not hold becomes one blank, one for one. "J/70: Open?"
    // gives "J 70  Open ": the colon turns into a blank beside the one already there, and the
    // question mark into the blank before the extension. A null html entry means that no HTML
    // button is tried for that kind.
    struct Fall {
        int art;
        const char *klasse, *text, *html;
    } const faelle[] = {
        {235, "J/70: Open?", "Erg_J 70  Open .txt", "Erg_J 70  Open .htm"},
        {235, "A\"B*C<D>E\\F|G", "Erg_A B C D E F G.txt", "Erg_A B C D E F G.htm"},
        {12, "Pirat", "Mel_Pirat.txt", "Mel_Pirat.htm"},
        {248, "Pirat", "Urk_Pirat.txt", nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.klasse);
        Table &k = DataModule2->Klassen;
        ASSERT_TRUE(k.Locate("KlNr", 1));
        k.Edit();
        k.FieldByName("KlName").SetAsString(QString::fromUtf8(f.klasse));
        k.Post();
        // The class name was changed in the table, so the classes are loaded again, and kind and
        // class are chosen anew on the page before the button is pressed.
        KlassenLaden();
        DruckArt(f.art);
        DruckKlasse("1");
        // Cancelling is enough here, because the proposal can be read from the dialog shown. It
        // also lets the check after the loop demand that the folder holds no list file at all.
        Dlg().QueueFileCancel();
        FormA->BtnDrDatei->click();
        // Shown() keeps the dialogs of the whole test, so from the second one on the latest must
        // be read with last() and not with first().
        EXPECT_EQ(Dlg().Shown().last().File.FileName, QString::fromUtf8(f.text));
        if (f.html) {
            Dlg().QueueFileCancel();
            FormA->BtnDrHTML->click();
            EXPECT_EQ(Dlg().Shown().last().File.FileName, QString::fromUtf8(f.html));
            EXPECT_EQ(Dlg().Shown().last().File.Title, "HTML-Datei Speichern unter...");
            EXPECT_EQ(Dlg().Shown().last().File.Filter, "HTML-Datei (*.htm)|*.htm");
        }
    }
    EXPECT_EQ(QDir(programDir_.path()).entryList({"*.txt", "*.htm"}, QDir::Files), QStringList())
        << "a cancelled dialog writes nothing";

    // Two classes marked: a dialog and a file for each, cancelling one skips only that class.
    KlasseAnlegen(2, {{"KlName", "Finn"}, {"Gewert_Wf", "100000000000000"}});
    Boot("F1", 2);
    Rang("F1", 1, 1);
    KlassenLaden();
    DruckArt(235);
    HauptfensterAktiv();
    // This has to be registered before DruckKlasse("M") below, as choosing several classes opens
    // the dialog at once and waits for it. The handler sets each box that exists, so a tick left
    // from an earlier choice cannot slip in, and then confirms with a real mouse click.
    BeimDialog([](QWidget *) {
        for (int n = 1; n <= 15; ++n)
            if (DlgMehrKl->CheckBox(n))
                DlgMehrKl->CheckBox(n)->setChecked(n == 1 || n == 2);
        QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
    });
    DruckKlasse("M");
    // The answers are used up in class order: the first dialog, for Pirat, is cancelled, and the
    // second, for Finn, gets a file. If cancelling stopped the whole run, finn.htm would not exist
    // and the second answer would stay in the queue.
    Dlg().QueueFileCancel().QueueFile(Pfad("finn.htm"));
    FormA->BtnDrHTML->click();
    EXPECT_FALSE(QFileInfo::exists(Pfad("pirat.htm")));
    EXPECT_TRUE(ReadAll(Pfad("finn.htm")).contains("Finn"));
    EXPECT_EQ(Dlg().Shown().last().File.FileName, "Erg_Finn.htm");
    EXPECT_EQ(ListenHTMLDatei, Pfad("finn.htm"));
    Aufgeraeumt();
}

TEST_F(Listendateien, AnExistingFileIsReplacedOnlyAfterYes)
{
    // Both buttons go through the same two rounds, first No and then Yes, on the same file. The
    // content "alt" tells an untouched file from a replaced one.
    for (QPushButton *knopf : {FormA->BtnDrDatei, FormA->BtnDrHTML}) {
        const QString datei = Pfad(knopf == FormA->BtnDrDatei ? "alt.txt" : "alt.htm");
        WriteAll(datei, "alt");
        DruckArt(235);
        DruckKlasse("1");
        Dlg().QueueFile(datei).Expect({MrNo, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
        knopf->click();
        EXPECT_EQ(ReadAll(datei), "alt") << "No: nothing touched";
        if (knopf == FormA->BtnDrHTML) {
            EXPECT_EQ(ListenHTMLDatei, "") << "the kept name is cleared";
        }
        Dlg().QueueFile(datei).Expect({MrYes, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
        knopf->click();
        // The start of the content is enough to show that the file now holds a list of the right
        // sort: the spaced German title for text, the opening tag for HTML. The full content is
        // compared in other tests.
        EXPECT_TRUE(ReadAll(datei).startsWith(knopf == FormA->BtnDrDatei ? "E N D" : "<HTML>"));
        if (knopf == FormA->BtnDrHTML) {
            EXPECT_EQ(ListenHTMLDatei, datei);
        }
    }
    // The pattern takes in every name that begins like the target, so a temporary file named after
    // it would be found. The list comes sorted by name, hence htm before txt.
    EXPECT_EQ(QDir(programDir_.path()).entryList({"alt*"}, QDir::Files), QStringList({"alt.htm", "alt.txt"}))
        << "no temporary file is left";
}

TEST_F(Listendateien, AKindWithoutAWriterGivesAnEmptyFile)
{
    // Pairs of list kind and output form for which an empty file is expected. The same kind can
    // appear twice, as 11 does, once for each form.
    struct Fall {
        int art;
        bool html;
    } const faelle[] = {{11, false}, {11, true}, {21, true}, {14, false}, {26, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        const QString datei = Pfad(QStringLiteral("leer%1.%2").arg(f.art).arg(f.html ? "htm" : "txt"));
        // The old content makes the size of 0 meaningful: the file must have been replaced by an
        // empty one. Had nothing been written, the three old bytes would still be there.
        WriteAll(datei, "alt");
        // Kind and class are put straight into the globals and the writers are called directly,
        // without the page. The save dialog and the overwrite question still come, so both answers
        // are queued.
        Listenart = f.art;
        AktKlNr = 1;
        Dlg().QueueFile(datei).Expect({MrYes, kUeberschreiben, {}, {}, {}});
        f.html ? ListeAlsHTMLDatei() : ListeAlsTextDatei();
        EXPECT_TRUE(QFileInfo::exists(datei));
        EXPECT_EQ(QFileInfo(datei).size(), 0);
    }
}

TEST_F(Listendateien, AFolderThatCannotBeWrittenGivesTheMessageWithTheReason)
{
    const QString ordner = Pfad("gesperrt");
    ASSERT_TRUE(QDir().mkpath(ordner));
    {
        // The write protection lasts as long as this object, so the inner block must end before
        // the folder is looked at below and before the test's folder can be cleared away.
        Schreibgeschuetzt gesperrt(ordner);
        // For a user whom file permissions do not bind, such as root in a container, the folder
        // stays writable. The test is then skipped, since the expected error could not occur.
        if (!gesperrt.Wirksam())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        for (QPushButton *knopf : {FormA->BtnDrDatei, FormA->BtnDrHTML}) {
            const bool text = knopf == FormA->BtnDrDatei;
            DruckArt(235);
            DruckKlasse("1");
            Dlg().QueueFile(ordner + (text ? "/liste.txt" : "/liste.htm"));
            // The third field takes a part of the message in place of the whole. It stops at the
            // opening bracket, because the text behind it comes from the system and may differ
            // from one machine to another. No overwrite question is expected, as neither file
            // exists.
            Dlg().Expect({MrOk,
                          {},
                          QStringLiteral("Fehler beim Öffnen der %1-Datei! Der Zugriff wurde verweigert: keine "
                                         "Berechtigung. (")
                              .arg(text ? "Text" : "HTML"),
                          MsgKind::Error, MsgButtons::Ok});
            knopf->click();
            HauptfensterAktiv();
        }
    }
    // Hidden files are listed as well, so a temporary file with a leading dot would also be
    // noticed.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList());
    Aufgeraeumt();
}

TEST_F(Listendateien, AReadOnlyFileIsNotReplaced)
{
    const QString datei = Pfad("fest.txt");
    WriteAll(datei, "alt");
    ASSERT_TRUE(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Permissions do not hold back a privileged user; there the file would be replaced and the
    // test would fail for no fault of the program. GTEST_SKIP leaves the test body here.
    if (QFileInfo(datei).isWritable())
        GTEST_SKIP() << "permissions do not stop this user";
    DruckArt(235);
    DruckKlasse("1");
    // The order of the two expectations is the order of the dialogs: the question is answered with
    // Yes first, and the error comes after it. Even after that Yes the old content must survive.
    Dlg().QueueFile(datei).Expect({MrYes, kUeberschreiben, {}, {}, {}});
    Dlg().Expect({MrOk, {}, QStringLiteral("Fehler beim Öffnen der Text-Datei! "), MsgKind::Error, MsgButtons::Ok});
    FormA->BtnDrDatei->click();
    EXPECT_EQ(ReadAll(datei), "alt");
}

TEST_F(Listendateien, AFullDiskLeavesTheOldFileAndTheProgramGoesOn)
{
    // The class scored and written once through the page; then the frames alone under the limit
    // (the scoring's own table writes would meet the limit first).
    ASSERT_TRUE(Text(235).startsWith("E N D"));
    // From here on the writers are called without the page, so the test does what they rely on: it
    // reads the print values and opens SegDr. The list kind is still 235 from the call of Text()
    // above.
    DruckWerteLesen();
    DataModule2->SegDr.Open();
    for (const bool text : {true, false}) {
        SCOPED_TRACE(text);
        const QString datei = Pfad(text ? "voll.txt" : "voll.htm");
        WriteAll(datei, "alte Liste");
        Dlg().QueueFile(datei).Expect({MrYes, kUeberschreiben, {}, {}, {}});
        QString fehler;
        {
            // The limit holds for this block alone. It must be gone before the file is read back,
            // and before the second, successful attempt in the same round of the loop.
            Dateigrenze grenze(200);
            // Called directly, the writers pass the write fault on as an exception. The text is
            // kept and compared outside the block, once the limit has been lifted.
            try {
                text ? ListeAlsTextDatei() : ListeAlsHTMLDatei();
            } catch (const std::exception &e) {
                fehler = QString::fromStdString(e.what());
            }
        }
        // Both values go into a single arg() call. It fills %1 and %2 in one pass, so a percent
        // sign followed by a digit in the path could not be taken for a place-holder.
        EXPECT_EQ(fehler, QStringLiteral("Die %1-Datei \"%2\" kann nicht geschrieben werden. Auf dem Datenträger ist "
                                         "kein Platz mehr frei. (File too large)")
                              .arg(text ? "Text" : "HTML", datei));
        EXPECT_EQ(ReadAll(datei), "alte Liste") << "the old file is as it was";
        // In the first round voll.txt is the sole match; in the second the finished voll.txt
        // stands beside voll.htm, hence 1 and then 2. A leftover half file, hidden or not, would
        // raise the count.
        EXPECT_EQ(QDir(programDir_.path()).entryList({"voll*"}, QDir::Files | QDir::Hidden).size(), text ? 1 : 2)
            << "no half file is left";
        // The exception leaves the writer in the middle of its work, and the tables must still be
        // back in their normal state: SegDr without an index, and Crew linked to the boats by
        // SSNr. Otherwise the next list would run in the wrong order or without its crews.
        EXPECT_EQ(DataModule2->SegDr.IndexName(), "");
        EXPECT_EQ(DataModule2->Crew.MasterFields(), "SSNr");
        // Without the limit the same file is written.
        Dlg().QueueFile(datei).Expect({MrYes, kUeberschreiben, {}, {}, {}});
        text ? ListeAlsTextDatei() : ListeAlsHTMLDatei();
        EXPECT_TRUE(ReadAll(datei).contains("Pirat"));
    }
}

TEST_F(Listendateien, TheSingleRaceListChecksItsRaceBeforeAnyFile)
{
    KlasseAnlegen(2, {{"KlName", "Finn"}, {"Gewert_Wf", "110000000000000"}});
    Boot("F1", 2);
    Rang("F1", 1, 1);
    KlassenLaden();
    DruckArt(131);
    DruckKlasse("1");
    // A race typed but not yet checked by leaving the field.
    FormA->EdDrWfNr->setText("99");
    for (QPushButton *knopf : {FormA->BtnDrDatei, FormA->BtnDrHTML}) {
        // The error message is the one answer in the queue and no file name is given. The race is
        // thus refused before a save dialog, and the check after the loop finds no file.
        Dlg().Expect({MrOk,
                      QStringLiteral("Eine ungültige Wettfahrt-Nr. wurde eingegeben! \rGültige Wettfahrt-Nrn. sind 1 bis 15 !"),
                      {}, MsgKind::Error, {}});
        knopf->click();
        HauptfensterAktiv();
        Dlg().ExpectNoMoreQueued();
        Aufgeraeumt();
    }
    EXPECT_EQ(QDir(programDir_.path()).entryList({"*.txt", "*.htm"}, QDir::Files), QStringList());
}

// ---------------------------------------------------------------- the text file's lines and cells

namespace {

// The lines a writer gives for the list the page scored last, with the page's values of now.
QStringList Neu(void (*schreiber)(QStringList &))
{
    // Reads the page's settings again on each call, so a test may change a button, Listenart,
    // Klasse[1] or LegendenKennz and see the effect at once. Nothing is scored again: the list
    // must have been scored before, mostly by Text(235) or Html(235), and values a test puts into
    // it stay as they are.
    DruckWerteLesen();
    // SegDr is left open for the next call, which is why the state is asked first.
    if (!DataModule2->SegDr.Active())
        DataModule2->SegDr.Open();
    QStringList z;
    schreiber(z);
    return z;
}

// Walks the linked scoring list from its head and returns the boat's own record by reference, so
// that a test can write into it. The list must have been filled by an earlier output.
TWertSatz &ImListe(const QString &snr)
{
    for (TWertSatz *s = WertListeKopf; s != nullptr; s = s->Nachf)
        if (s->SNr == snr)
            return *s;
    // A function with a return value cannot use a fatal assertion. The failure is noted, and an
    // empty static record keeps the reference valid, so the test fails with a message and does not
    // crash.
    ADD_FAILURE() << "no boat " << snr.toStdString();
    static TWertSatz leer;
    return leer;
}

// Race 2 of boat 4711 in the scoring list.
void Rennen2Setzen(const char *code, float wiedGut, float pkt, int rang)
{
    // WfErg is indexed by race number, so index 2 is race 2. Points below zero mark a discarded
    // race: -3 is printed as "(3,0)". In the cases that follow, wiedGut is -1 where there are no
    // redress or penalty points.
    TWfErgebnis &e = ImListe("4711").WfErg[2];
    e.Kuerzel = QString::fromLatin1(code);
    e.WiedGutPkt = wiedGut;
    e.WfPkt = pkt;
    e.BerechRang = std::int16_t(rang);
}

QString ZeileMit(const QStringList &zeilen, const QString &teil)
{
    for (const QString &z : zeilen)
        if (z.contains(teil))
            return z;
    // Returns a readable text in place of an empty one, so that the failed comparison names the
    // line that was looked for.
    return QStringLiteral("<keine Zeile mit %1>").arg(teil);
}

} // namespace

TEST_F(Listendateien, TitlesByStateAndLanguage)
{
    // One run through the page scores the class. The loop then changes language and state alone
    // and has the lines written again.
    ASSERT_FALSE(Text(235).isEmpty());
    struct Fall {
        int status;
        const char *sprache;
        const char *titel;
    } const faelle[] = {
        {2, "Deutsch", "E N D G Ü L T I G E S   E R G E B N I S"},
        {1, "Deutsch", "Z W I S C H E N - E R G E B N I S"},
        {0, "Deutsch", "V O R L Ä U F I G E S   Z W I S C H E N - E R G E B N I S"},
        {2, "Englisch", "R E S U L T S"},
        {1, "Englisch", "P R E L I M I N A R Y   R E S U L T S"},
        {0, "Englisch", "P R E L I M I N A R Y   R E S U L T S"},
        // No language chosen: German, never a failed look-up.
        {2, "", "E N D G Ü L T I G E S   E R G E B N I S"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.sprache);
        RegattaSetzen({{"Sprache", f.sprache}});
        FormA->CbDrErg->setCurrentIndex(f.status);
        // The lines have fixed places: 0 title, 1 event, 2 class, 3 date, 4 race officer, 5
        // scoring system, 6 scoring, 7 and 8 empty, 9 column head, 10 empty, and the boats from 11
        // on.
        const QStringList z = Neu(ErgListeText);
        ASSERT_GE(z.size(), 10);
        EXPECT_EQ(z[0], QString::fromUtf8(f.titel));
        // English wording is expected for "Englisch" alone. The last case, with no language set,
        // must give the German texts throughout and not just in the title.
        const bool en = QLatin1String(f.sprache) == QLatin1String("Englisch");
        EXPECT_EQ(z[1], en ? "Event: Kieler Woche" : "Veranstaltung: Kieler Woche");
        EXPECT_TRUE(z[9].startsWith(en ? "Pos\tCtry\tSail_No\t" : "Rang\tLand\tSegel_Nr\t")) << z[9].toStdString();
        EXPECT_EQ(z.last(), en ? "Created with Tidemark Pro Version 4.7b" : "Erstellt mit Tidemark Pro Version 4.7b");
    }
}

TEST_F(Listendateien, TheUmpireRankingListAndTheLegend)
{
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    Setzen(k, {{"RL_Wert", true}, {"Q_Fakt", 1.2}});
    k.Post();
    KlassenLaden();
    RegattaSetzen({{"Schiedsrichter", true}});
    // The umpire adds a line at index 5 and pushes the rest down by one: scoring to 7, column head
    // to 10 and the first boat to 12.
    const QList<QByteArray> datei = Text(235).split('\n');
    ASSERT_GE(datei.size(), 14);
    EXPECT_EQ(datei[5], "Schiedsr: Jan Jury\r");
    EXPECT_EQ(datei[7], "Wertung / RL-F: Klassen-Wertung / 1,20\r");
    EXPECT_TRUE(datei[10].endsWith("Ges.Pkt\tRL-Pkt\t\r")) << datei[10].toStdString();
    // The ranking points are read from the boat's record and not written out here, so this checks
    // that the stored value reaches its column. That it is not empty is checked first, since an
    // empty text would also fit an empty cell.
    const QString rl = SegText("4712", "RLPk");
    EXPECT_FALSE(rl.isEmpty());
    EXPECT_TRUE(datei[12].endsWith(("\t1,0\t" + rl + "\t\r").toLatin1())) << datei[12].toStdString();

    // Each set of flags with the lines it must give. Flag 6 changes the wording of flag 2 from the
    // scoring penalty to the discretionary one and has no line of its own; set alone it leaves
    // just two empty lines.
    struct Fall {
        std::initializer_list<int> kennz;
        QStringList zeilen; // after the last boat, before the credit line
    } const faelle[] = {
        {{}, {}},
        {{6}, {"", ""}},
        {{1}, {"", "\tw = Wiedergutmachung (RDG)", ""}},
        {{2}, {"", "\ts = Wertungsstrafe (SCP)", ""}},
        {{2, 6}, {"", "\td = Discretionary Penalty (DPI)", ""}},
        {{1, 2, 3}, {"", "\tw = Wiedergutmachung (RDG)", "\ts = Wertungsstrafe (SCP)", "\tz = Z-Flaggenstrafe (ZFP)", ""}},
    };
    for (const Fall &f : faelle) {
        // The flags are global and left over from the scoring or from the case before, so all are
        // cleared first.
        LegendenKennz.fill(false);
        for (const int n : f.kennz)
            LegendenKennz[size_t(n)] = true;
        QStringList z = Neu(ErgListeText);
        z.removeLast();
        const int boote = 3;
        // With the umpire's line the column head ends the first eleven lines (index 10). One empty
        // line and three boats follow, so the legend begins at index 15. The credit line has been
        // taken off already.
        EXPECT_EQ(z.mid(11 + 1 + boote), f.zeilen);
    }
}

TEST_F(Listendateien, RaceCellsOfTheTextFile)
{
    ASSERT_FALSE(Text(235).isEmpty());
    // Kind 235 gives place and points in two cells, kind 245 one cell for both. There DNF replaces
    // the points, while RDG, ZFP, SCP and DPI keep them with their letter. SCP gets its "s" when
    // wiedGut is above zero, as the two SCP cases show. An unknown code leaves the cell of kind
    // 245 empty.
    struct Fall {
        const char *code;
        float wiedGut, pkt;
        int rang;
        const char *pl235, *pkt235, *pkt245;
    } const faelle[] = {
        {"", -1, -3, 3, "3", "(3,0)", "(3,0)"},
        {"DNF", -1, -4, 0, "DNF", "(4,0)", "(DNF)"},
        {"DNF", -1, 4, 0, "DNF", "4,0", "DNF"},
        {"RDG", 12, -12, 0, "RDG", "(12,0)w", "(12,0)w"},
        {"RDG", 12, 12, 0, "RDG", "12,0w", "12,0w"},
        {"ZFP", -1, 4, 3, "ZFP", "4,0z", "4,0z"},
        {"SCP", -1, 4, 3, "SCP", "4,0", "4,0"},
        {"SCP", 1, 4, 3, "SCP", "4,0s", "4,0s"},
        {"DPI", 2, 5, 3, "DPI", "5,0d", "5,0d"},
        // Redress points beside no code of their own: the cell is closed all the same.
        {"", 2, 5, 3, "3", "5,0", "5,0"},
        {"XYZ", -1, 4, 0, "XYZ", "4,0", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.code) + " " + std::to_string(f.pkt));
        Rennen2Setzen(f.code, f.wiedGut, f.pkt, f.rang);
        Listenart = 235;
        // The tabs around the sail number make sure that a whole cell matches and not a piece of
        // some longer value.
        QStringList zellen = ZeileMit(Neu(ErgListeText), "\t4711\t").split('\t');
        // Nine fixed cells, two for each of the two races and the total make 14, and the tab at
        // the end adds an empty one: 15. Kind 245 has one cell per race and so comes to 13. A cell
        // not closed would lower the count and shift the total.
        ASSERT_EQ(zellen.size(), 15) << "every cell closed, none shifted";
        EXPECT_EQ(zellen[11], f.pl235);
        EXPECT_EQ(zellen[12], f.pkt235);
        EXPECT_EQ(zellen[13], "1,0") << "the total stays in its column";
        Listenart = 245;
        zellen = ZeileMit(Neu(ErgListeText), "\t4711\t").split('\t');
        ASSERT_EQ(zellen.size(), 13);
        EXPECT_EQ(zellen[10], f.pkt245);
        EXPECT_EQ(zellen[11], "1,0");
    }
}

TEST_F(Listendateien, TheFinalRaceOfAFinalSeriesClass)
{
    ASSERT_FALSE(Text(235).isEmpty());
    // Set in memory after the scoring, so places and points stay those of the normal series and
    // just the head and the layout of race 2 change.
    Klasse[1].MOF = true;
    MOFParameter.FinalWf = 2;
    // In the two short kinds race 1 has one column, but the final race gets its place as well as
    // its points. 4711 was third there with the race discarded, so each line ends in 3, (3,0) and
    // the total 1,0.
    struct Fall {
        int art;
        const char *kopf, *zeile;
    } const faelle[] = {
        {235, "W1 Pl\tW1 Pkt\tFin.Pl\tFin.Pkt\tGes.Pkt\t", "\t1\t1,0\t3\t(3,0)\t1,0\t"},
        // Kind 240 has the place of the final race in its head and in its lines.
        {240, "W1 Pkt\tFin.Pl\tFin.Pkt\tGes.Pkt\t", "\t1,0\t3\t(3,0)\t1,0\t"},
        {245, "W1 Pkt\tFin.Pl\tFin.Pkt\tGes.Pkt\t", "\t1,0\t3\t(3,0)\t1,0\t"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        Listenart = f.art;
        const QStringList z = Neu(ErgListeText);
        EXPECT_EQ(z[6], "Wertung: MO-Finale");
        EXPECT_TRUE(z[9].endsWith(QLatin1String(f.kopf))) << z[9].toStdString();
        EXPECT_TRUE(ZeileMit(z, "\t4711\t").endsWith(QLatin1String(f.zeile))) << ZeileMit(z, "\t4711\t").toStdString();
    }
}

TEST_F(Listendateien, TheSingleRaceListAsText)
{
    DruckArt(131);
    DruckKlasse("1");
    DruckRennen("2");
    Dlg().QueueFile(Pfad("wf2.txt"));
    FormA->BtnDrDatei->click();
    HauptfensterAktiv();
    const QList<QByteArray> z = ReadAll(Pfad("wf2.txt")).split('\n');
    ASSERT_GE(z.size(), 15);
    // The order of this list is that of race 2 itself: 4712 first, 4713 second, 4711 third. 4711
    // therefore stands at index 13 with rank 3, though it is second in the overall list.
    EXPECT_EQ(z[0], "Ergebnis Wettfahrt 2\r");
    EXPECT_EQ(z[6], "Wertung: Klassen-Wertung\r");
    EXPECT_EQ(z[9], "Rang\tLand\tSegel_Nr\tSteuermann/frau\tClub\tDSV-Nr\tVorschoter\tClub\tDSV-Nr\tW2 Pkt\t\r");
    EXPECT_EQ(z[11], "1\tGER\t4712\tOtto Wei\xDF\tSCW\t34567\tJ\xF6rg Gro\xDF\tSCW\t45678\t1,0\t\r");
    EXPECT_EQ(z[13], "3\tGER\t4711\tHans Muster\tKYC\t12345\tEva Meier\tSVB\t23456\t3,0\t\r")
        << "the place in the race first, no total";

    // Time on distance: the course length of the race, the factors, the times.
    Klasse[1].Wert_Art = QStringLiteral("G");
    Klasse[1].Erg_Art = QStringLiteral("Z");
    Protokoll("0102G1", {{"BahnLaenge", "5,2"}});
    // Neu() opens SegDr but not this table, so the test opens it itself after entering the course
    // length that the scoring line is to show.
    DataModule2->WfDr.Open();
    Table &s = DataModule2->Segler;
    ASSERT_TRUE(s.Locate("SSNr", SSNr("4711")));
    s.Edit();
    Setzen(s, {{"Boot", "Dehler 34"}, {"GPH", 612.5}, {"PLT", 1.123}, {"PLD", 598.4}});
    s.Post();
    TWfErgebnis &e = ImListe("4711").WfErg[2];
    // Both times are in seconds: 3723 is 1 x 3600 + 2 x 60 + 3 and prints as 01:02:03, and 3600
    // prints as 01:00:00.
    e.GesegZeit = 3723;
    e.BerechZeit = 3600;
    const QStringList g = Neu(ErgListeText);
    EXPECT_EQ(g[6], "Wertung: ORC Club  Zeit/Distanz / 5,2 sm");
    EXPECT_EQ(g[9], "Rang\tLand\tSegel_Nr\tSteuermann/frau\tClub\tDSV-Nr\tVorschoter\tClub\tDSV-Nr\tBootstyp\tGPH\tPLT\tPLD\t"
                    "Gesegelt\tBerechnet\tW2 Pkt\t");
    EXPECT_EQ(ZeileMit(g, "\t4711\t"),
              "3\tGER\t4711\tHans Muster\tKYC\t12345\tEva Meier\tSVB\t23456\tDehler 34\t612,5\t1,123\t598,4\t01:02:03\t"
              "01:00:00\t3,0\t");
}

TEST_F(Listendateien, ValuesThatWouldBreakTheFileAndTheCodePage)
{
    Table &s = DataModule2->Segler;
    ASSERT_TRUE(s.Locate("SSNr", SSNr("4713")));
    s.Edit();
    // Ł has no place in Windows-1252 and becomes a question mark. The tab, the carriage return and
    // the line feed each become one blank, so "Ta\tb\r\nx" ends up as "Ta b  x". Left as they are,
    // they would open a new cell or a new line in the file.
    Setzen(s, {{"StmVName", "Łukasz"}, {"StmName", "Ta\tb\r\nx"}, {"StmClub", "Ü&<>"}});
    s.Post();
    const QByteArray datei = Text(235);
    EXPECT_TRUE(datei.contains("3\tGER\t4713\t?ukasz Ta b  x\t\xDC&<>\t\t\t\t\t3\t")) << datei.toStdString();
    // Equal counts mean that no line feed stands without its carriage return, including one that
    // might have come from the data.
    EXPECT_EQ(datei.count("\r\n"), datei.count('\n')) << "every line ends with CR LF";
    EXPECT_FALSE(datei.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
}

// ---------------------------------------------------------------- the HTML file

namespace {

// The cells of the rows of a page as Python's HTML parser reads them: one list per row, the text
// of each TD cell ("<BR>" as "|"); the rows of the list table only.
QList<QStringList> HtmlZellen(const QString &datei)
{
    // A real parser is used because some rows and cells of these pages have no end tag; a TD that
    // is still open is closed when the next one starts. Rows of TH cells alone come out empty and
    // are dropped. The no-break space is removed, so an empty cell reads as empty text.
    QProcess py;
    py.start("python3", {"-c", R"(
import sys, html.parser
class P(html.parser.HTMLParser):
    def __init__(s):
        super().__init__(convert_charrefs=True); s.rows=[]; s.cell=None
    def handle_starttag(s, tag, attrs):
        if tag == 'tr': s.rows.append([])
        elif tag == 'td':
            if s.cell is not None: s.rows[-1].append(s.cell)
            s.cell = ''
        elif tag == 'br' and s.cell is not None: s.cell += '|'
    def handle_endtag(s, tag):
        if tag == 'td' and s.cell is not None: s.rows[-1].append(s.cell); s.cell = None
        if tag == 'tr' and s.cell is not None: s.rows[-1].append(s.cell); s.cell = None
    def handle_data(s, d):
        if s.cell is not None: s.cell += d
p = P(); p.feed(open(sys.argv[1], encoding='cp1252').read())
for r in p.rows:
    if r: print('\t'.join(c.replace('\xa0', '') for c in r))
)", datei});
    // Needs python3 in the search path. If it is absent, runs longer than 30 seconds or ends with
    // an error, the failure carries what it wrote, and the empty list is caught by the size check
    // of the caller.
    if (!py.waitForFinished(30000) || py.exitCode() != 0) {
        ADD_FAILURE() << "python3: " << py.readAllStandardError().toStdString();
        return {};
    }
    QList<QStringList> zeilen;
    for (const QString &z : QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        zeilen << z.split('\t');
    return zeilen;
}


} // namespace

TEST_F(Listendateien, TheResultListAsHtmlPage)
{
    OrganisatorUndHinweis("Start 2 verschoben");
    Protokoll("0101G1", {{"StartDatum", "20.06.24"}, {"WfStart", "10:00"}, {"WindRichtung", "SW"}, {"WindStaerke", "4"},
                         {"BahnLaenge", "3,5"}, {"MGeschw", "5,2"}, {"ZielErster", "11:02"}, {"WfEnde", "11:30"}});
    // Race 2 has a date and a start time alone, so its other cells in the race table must come out
    // empty while the rows themselves stay.
    Protokoll("0102G1", {{"StartDatum", "21.06.24"}, {"WfStart", "14:00"}});
    const QByteArray datei = Html(235);
    EXPECT_EQ(Dlg().Shown().last().File.FileName, "Erg_Pirat.htm");
    // The page byte for byte. Each boat has six fixed columns, two for each of two races and the
    // total: eleven, the colspan of the footer. Letters beyond ASCII appear as entities such as
    // &uuml;. The race table prints the date without its year, "20.06." from "20.06.24".
    EXPECT_EQ(datei, CrLfZeilen({
        "<HTML><HEAD><TITLE>Segel-Club M&uuml;nchen e.V.</TITLE>",
        "<STYLE type=text/css>",
        "<!--",
        "H3 {FONT-SIZE: 16pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm; MARGIN-BOTTOM: 0mm;}",
        "H4 {FONT-SIZE: 14pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 4mm; MARGIN-BOTTOM: 0mm;}",
        "H5 {FONT-SIZE: 8pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 0mm; MARGIN-BOTTOM: 0mm;}",
        "H6 {FONT-SIZE: 8pt; Font-Family: Arial, Helvetica; Font-Weight:Lighter; MARGIN-TOP: 0mm; MARGIN-BOTTOM: 0mm;}",
        "TD {FONT-SIZE: 10pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm;}",
        "TH {FONT-SIZE: 10pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm;}",
        "-->",
        "</STYLE>",
        "</HEAD>",
        "<BODY>",
        "<TABLE align=center border=0 cellpadding=3 width=100%>",
        "<TR>",
        "  <TH><H3>Kieler Woche</H3></TH></TR>",
        "<TR>",
        "  <TH><font size=2>20.06.2024</font></TH></TR>",
        "<TR>",
        "  <TH><H3>Ergebnis:  Pirat</H3></TH></TR>",
        "<TR>",
        "  <TH><font size=2>Stand:  15.06.2024  10:00</font></TH></TR>",
        "<TABLE align=center border=0 cellspacing=1 cellpadding=2 width=100%>",
        "<TR valign=Bottom align=left>",
        "  <TH width=30 align=center RowSpan=2>Rang</TH>",
        "  <TH width=27 RowSpan=2>Land</TH>",
        "  <TH width=80 RowSpan=2>Segel_Nr</TH>",
        "  <TH width=160 RowSpan=2>Steuermann/Vorsch.</TH>",
        "  <TH width=60 RowSpan=2>Club</TH>",
        "  <TH width=50 RowSpan=2>DSVNr</TH>",
        "  <TH align=center colspan=2>1.Wettf</TH>",
        "  <TH align=center colspan=2>2.Wettf</TH>",
        "  <TH width=45 align=center RowSpan=2>Ges Pk</TH>",
        "</TR>",
        "<TR valign=Bottom>",
        "  <TH width=37 align=center>Pl</TH>",
        "  <TH width=37 align=center>Pkt</TH>",
        "  <TH width=37 align=center>Pl</TH>",
        "  <TH width=37 align=center>Pkt</TH>",
        "</TR>",
        "<TR valign=Top>",
        "  <TD align=center>1</TD>",
        "  <TD>GER</TD>",
        "  <TD>4712</TD>",
        "  <TD>Otto Wei&szlig;<BR>J&ouml;rg Gro&szlig;</TD>",
        "  <TD>SCW<BR>SCW</TD>",
        "  <TD>34567<BR>45678</TD>",
        "  <TD align=center>2</TD>",
        "  <TD align=center>(2,0)</TD>",
        "  <TD align=center>1</TD>",
        "  <TD align=center>1,0</TD>",
        "  <TD align=center>1,0</TD>",
        "</TR>",
        "<TR valign=Top>",
        "  <TD align=center>2</TD>",
        "  <TD>GER</TD>",
        "  <TD>4711</TD>",
        "  <TD>Hans Muster<BR>Eva Meier</TD>",
        "  <TD>KYC<BR>SVB</TD>",
        "  <TD>12345<BR>23456</TD>",
        "  <TD align=center>1</TD>",
        "  <TD align=center>1,0</TD>",
        "  <TD align=center>3</TD>",
        "  <TD align=center>(3,0)</TD>",
        "  <TD align=center>1,0</TD>",
        "</TR>",
        "<TR valign=Top>",
        "  <TD align=center>3</TD>",
        "  <TD>GER</TD>",
        "  <TD>4713</TD>",
        "  <TD>Ina Kurz</TD>",
        "  <TD></TD>",
        "  <TD></TD>",
        "  <TD align=center>3</TD>",
        "  <TD align=center>(3,0)</TD>",
        "  <TD align=center>2</TD>",
        "  <TD align=center>2,0</TD>",
        "  <TD align=center>2,0</TD>",
        "</TR>",
        "</Table>",
        "<HR>",
        "<TABLE align=center border=0 cellspacing=1 cellpadding=1 width=50%>",
        "<TR align=center>",
        "  <TH width=100 align=left><H5>Wettfahrt</H5></TH>",
        "  <TH><H5>W 1</H5></TH>",
        "  <TH><H5>W 2</H5></TH>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Wettfahrtdatum</H6></TD>",
        "  <TD><H6>20.06.</H6></TD>",
        "  <TD><H6>21.06.</H6></TD>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Wettfahrtstart</H6></TD>",
        "  <TD><H6>10:00</H6></TD>",
        "  <TD><H6>14:00</H6></TD>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Zieleinlauf des Ersten</H6></TD>",
        "  <TD><H6>11:02</H6></TD>",
        "  <TD><H6></H6></TD>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Wettfahrtende</H6></TD>",
        "  <TD><H6>11:30</H6></TD>",
        "  <TD><H6></H6></TD>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Windrichtung</H6></TD>",
        "  <TD><H6>SW</H6></TD>",
        "  <TD><H6></H6></TD>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Windst&auml;rke (Bft)</H6></TD>",
        "  <TD><H6>4</H6></TD>",
        "  <TD><H6></H6></TD>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Bahnl&auml;nge (sm)</H6></TD>",
        "  <TD><H6>3,5</H6></TD>",
        "  <TD><H6></H6></TD>",
        "</TR>",
        "<TR align=center>",
        "  <TD align=left><H6>Mittl. Geschwindigkeit (kn)</H6></TD>",
        "  <TD><H6>5,2</H6></TD>",
        "  <TD><H6></H6></TD>",
        "</TR>",
        "</TABLE>",
        "<TABLE align=center border=0 width=80%>",
        "<TR align=center>",
        "<TD align=left><font size=2>Start 2 verschoben</font></TD></TR>",
        "</TABLE>",
        "<TR>",
        "  <TD align=left colspan=11><font size=1>Erstellt mit Tidemark Pro Version 4.7b</font></TD></TR>",
        "</TD></TR></TABLE></TBODY></BODY></HTML>",
    }));
    Aufgeraeumt();
    // For a look in a browser: TM_SCREENSHOTS names a folder for the page.
    if (const QString ziel = qEnvironmentVariable("TM_SCREENSHOTS"); !ziel.isEmpty())
        QFile::copy(Pfad("liste.htm"), ziel + "/Erg_Pirat.htm");
    // What a browser reads: the cells of each boat's row.
    const QList<QStringList> zellen = HtmlZellen(Pfad("liste.htm"));
    // The rows of the race table and the footer follow those of the boats, so a lower bound is all
    // that is asked. Index 0 is the winner, because the rows before it hold TH cells and no TD.
    ASSERT_GE(zellen.size(), 3);
    EXPECT_EQ(zellen[0], QStringList({"1", "GER", "4712", "Otto Weiß|Jörg Groß", "SCW|SCW", "34567|45678", "2", "(2,0)", "1",
                                      "1,0", "1,0"}));
    EXPECT_EQ(zellen[2], QStringList({"3", "GER", "4713", "Ina Kurz", "", "", "3", "(3,0)", "2", "2,0", "2,0"}));
}

namespace {

// Every text of a page as a browser reads it when it takes the bytes for UTF-8 (what it does with
// a page that names no encoding): the entities resolved, the texts joined by "|". A byte that is
// no UTF-8 stops the reading.
QString HtmlTextAlsUtf8(const QString &datei)
{
    // Strict decoding makes Python stop with an error at a byte that is no UTF-8, which arrives
    // here as an exit code other than 0. The result is written as bytes, so the locale of the test
    // machine plays no part.
    QProcess py;
    py.start("python3", {"-c", R"(
import sys, html.parser
class P(html.parser.HTMLParser):
    def __init__(s):
        super().__init__(convert_charrefs=True); s.t=[]
    def handle_data(s, d):
        if d.strip(): s.t.append(d.strip())
p = P(); p.feed(open(sys.argv[1], encoding='utf-8', errors='strict').read())
sys.stdout.buffer.write('|'.join(p.t).encode('utf-8'))
)", datei});
    if (!py.waitForFinished(30000) || py.exitCode() != 0) {
        ADD_FAILURE() << "python3: " << py.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(py.readAllStandardOutput());
}

} // namespace

TEST_F(Listendateien, EveryLetterBeyondAsciiIsAnEntityOnEveryPage)
{
    // The remark holds umlauts, a dash and a fraction sign. The dash lies outside Latin-1, so a
    // table of Latin-1 letters alone would not cover this text.
    OrganisatorUndHinweis("Bahnlänge geändert – Start ½ h später");
    Table &s = DataModule2->Segler;
    ASSERT_TRUE(s.Locate("SSNr", SSNr("4713")));
    s.Edit();
    Setzen(s, {{"StmVName", "Zoë"}, {"StmName", "Séverin"}, {"StmClub", "ÅSS"}});
    s.Post();
    Protokoll("0101G1", {{"StartDatum", "20.06.24"}, {"WindStaerke", "4"}, {"BahnLaenge", "3,5"}});
    struct Fall {
        int art;
        const char *name;
        QStringList texte; // what the reader must find
    } const faelle[] = {
        {235, "erg.htm",
         {"Segel-Club München e.V.", "Windstärke (Bft)", "Bahnlänge (sm)",
          "Bahnlänge geändert – Start ½ h später", "Zoë Séverin", "ÅSS", "Otto Weiß"}},
        {245, "erg6.htm", {"Windstärke (Bft)", "Bahnlänge (sm)", "Zoë Séverin"}},
        {12, "mel.htm", {"Segel-Club München e.V.", "Zoë Séverin", "Jörg Groß"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        const QByteArray datei = Html(f.art, QString::fromLatin1(f.name));
        ASSERT_FALSE(datei.isEmpty());
        // Index of the first byte above 127, or -1 if there is none; the loop ends at the first
        // find. The cast is needed because char may be signed, and such a byte would then be
        // negative and not be noticed.
        qsizetype fremd = -1;
        for (qsizetype i = 0; i < datei.size() && fremd < 0; ++i)
            if (static_cast<unsigned char>(datei[i]) > 0x7f)
                fremd = i;
        // Shows the 60 bytes around the find, beginning 30 before it. The max keeps the start from
        // going below zero when the byte lies near the top of the page.
        EXPECT_EQ(fremd, -1) << "a byte beyond ASCII in: " << datei.mid(std::max<qsizetype>(0, fremd - 30), 60).toStdString();
        // The byte check alone would also accept a letter that was dropped or turned into the
        // wrong entity. Reading the page back shows that the entities stand for the right letters.
        const QString text = HtmlTextAlsUtf8(Pfad(QString::fromLatin1(f.name)));
        for (const QString &t : f.texte)
            EXPECT_TRUE(text.contains(t)) << t.toStdString() << " not in " << text.toStdString();
    }
    Aufgeraeumt();
}

TEST_F(Listendateien, TheExtendedHeader)
{
    Option->EdEinstClub->setText("Segel-Club München e.V.");
    Option->EdEinstRevier->setText("Kieler Förde");
    Option->RBtnHTMLErweit->setChecked(true);
    RegattaSetzen({{"HTM_Club", true}, {"HTM_Veranst", true}, {"HTM_ErgKl", true}, {"HTM_Datum", true}, {"HTM_PktSyst", true},
             {"HTM_WertArt", true}, {"HTM_WFLTR", true}, {"HTM_Jury", true}, {"HTM_Revier", true}});
    SpinEdit *spins[] = {Option->SpinEdOptClub,    Option->SpinEdOptVeranst, Option->SpinEdOptKlasse,
                         Option->SpinEdOptDatum,   Option->SpinEdOptPktSyst, Option->SpinEdOptWertArt,
                         Option->SpinEdOptWFL,     Option->SpinEdOptJury,    Option->SpinEdOptRevier};
    // In the same order as the spin boxes above, so both arrays must be changed together. Size 1
    // gives a line in H5, the sizes 2 to 4 a font tag with that number; the expected header below
    // shows all four.
    const int groessen[] = {1, 3, 2, 4, 1, 1, 2, 3, 4};
    for (int i = 0; i < 9; ++i)
        spins[i]->SetValue(groessen[i]);
    QStringList z = DateiZeilen(Html(235));
    // indexOf gives -1 when the tag is absent, and with the 1 added that is 0. This is why the
    // next check asks for more than 0.
    const qsizetype anfang = z.indexOf("<BODY>") + 1;
    ASSERT_GT(anfang, 0);
    EXPECT_EQ(z[3], "H3 {FONT-SIZE: 14pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm; MARGIN-BOTTOM: 0mm;}");
    EXPECT_EQ(z[4], "H4 {FONT-SIZE: 12pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm; MARGIN-BOTTOM: 0mm;}");
    // 22 lines: the opening table, ten header entries of two lines each, the last being the time
    // stamp, and the table of the list itself.
    EXPECT_EQ(z.mid(anfang, 22), QStringList({
                                     "<TABLE align=center border=0 cellpadding=0 width=100%>",
                                     "<TR>",
                                     "  <TH><H5  align=left>Segel-Club M&uuml;nchen e.V.</H5></TH></TR>",
                                     "<TR>",
                                     "  <TH  align=left><font size=3>Kieler Woche</Font></TH></TR>",
                                     "<TR>",
                                     "  <TH  align=left><font size=2>Ergebnis:  Pirat</Font></TH></TR>",
                                     "<TR>",
                                     "  <TH  align=left><font size=4>Datum: 20.06.2024</Font></TH></TR>",
                                     "<TR>",
                                     "  <TH><H5  align=left>Punktsystem: Low-Point-System</H5></TH></TR>",
                                     "<TR>",
                                     "  <TH><H5  align=left>Wertung: Klassen-Wertung</H5></TH></TR>",
                                     "<TR>",
                                     "  <TH  align=left><font size=2>Wf-Ltr:  Max Wind</Font></TH></TR>",
                                     "<TR>",
                                     "  <TH  align=left><font size=3>Jury:  Jan Jury</Font></TH></TR>",
                                     "<TR>",
                                     "  <TH  align=left><font size=4>Revier: Kieler F&ouml;rde</Font></TH></TR>",
                                     "<TR>",
                                     "  <TH><H5  align=left>Stand:  15.06.2024  10:00</H5></TH></TR>",
                                     "<TABLE align=center border=0 cellspacing=1 cellpadding=2 width=100%>",
                                 }));
    // Every line switched off: the table line and the stamp.
    RegattaSetzen({{"HTM_Club", false}, {"HTM_Veranst", false}, {"HTM_ErgKl", false}, {"HTM_Datum", false},
             {"HTM_PktSyst", false}, {"HTM_WertArt", false}, {"HTM_WFLTR", false}, {"HTM_Jury", false},
             {"HTM_Revier", false}});
    // Written under another name, since the default file exists from the first call and would
    // bring up the overwrite question.
    z = DateiZeilen(Html(235, "aus.htm"));
    EXPECT_EQ(z.mid(z.indexOf("<BODY>") + 1, 4),
              QStringList({"<TABLE align=center border=0 cellpadding=0 width=100%>", "<TR>",
                           "  <TH><H5  align=left>Stand:  15.06.2024  10:00</H5></TH></TR>",
                           "<TABLE align=center border=0 cellspacing=1 cellpadding=2 width=100%>"}));
}

TEST_F(Listendateien, FontSizeScoringLineAndColumnCount)
{
    ASSERT_FALSE(Html(235).isEmpty());
    auto seite = [] { return Neu(ListeHTML); };
    auto td = [](const QStringList &z) { return z[7].mid(15, 4); };
    // The count of scored races, the ones in the string, decides: with six the font stays at 10pt,
    // with seven it drops to 8pt. Kind 249 keeps 10pt even with all fifteen.
    struct Fall {
        int art;
        const char *wf;
        const char *groesse;
    } const faelle[] = {
        {235, "111111000000000", "10pt"}, {235, "111111100000000", "8pt;"}, {249, "111111111111111", "10pt"},
        // The entry list is not scored: the races of the class scored before do not count.
        {12, "111111111111111", "10pt"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        Listenart = f.art;
        GewerteteWf = QString::fromLatin1(f.wf);
        const QStringList z = seite();
        EXPECT_EQ(td(z), QLatin1String(f.groesse));
        EXPECT_EQ(z[8].mid(15, 4), QLatin1String(f.groesse));
    }

    // The scoring line with the ranking-list factor, the handicap columns, the column count.
    Listenart = 235;
    // Back to two scored races, because the cases above changed this global and the column counts
    // below depend on it.
    GewerteteWf = QStringLiteral("110000000000000");
    TKlassenDaten &k = Klasse[1];
    k.Wert_Art = QStringLiteral("Y");
    k.Erg_Art = QStringLiteral("Z");
    k.RL_Wert = true;
    k.Q_Fakt = 1.2f;
    FormA->CbDrErg->setCurrentIndex(2);
    QStringList z = seite();
    EXPECT_TRUE(z.contains("  <TH><font size=2>Wertung / RL-F: Yardstick / 1,20</font></TH></TR>"));
    EXPECT_TRUE(z.contains("  <TH width=110 RowSpan=2>Bootstyp</TH>"));
    EXPECT_TRUE(z.contains("  <TH width=30 align=center RowSpan=2>Yst</TH>"));
    EXPECT_TRUE(z.contains("  <TH width=50 align=center RowSpan=2>RL-Pkt</TH>"));
    // Boat type, yardstick and ranking points add three columns to the eleven. The 32 characters
    // compared reach just past the colspan value.
    EXPECT_EQ(z[z.size() - 2].left(32), "  <TD align=left colspan=14><fon") << "11, boat type and yardstick, RL-Pkt";
    k.Wert_Art = QStringLiteral("K");
    k.Erg_Art = QStringLiteral("R");
    k.RL_Wert = false;
    // Kind 235 has six fixed columns, two per race and the total, 11. Kind 245 has one per race,
    // 9, and the single race has its one column and no total, 7. A wrong count would leave the
    // footer narrower or wider than the table.
    struct Spalten {
        int art;
        const char *colspan;
    } const spalten[] = {{235, "11"}, {131, "7"}, {12, "7"}, {245, "9"}};
    FormA->EdDrWfNr->setText("2");
    for (const Spalten &s : spalten) {
        SCOPED_TRACE(s.art);
        Listenart = s.art;
        z = seite();
        EXPECT_EQ(z[z.size() - 2], QStringLiteral("  <TD align=left colspan=%1><font size=1>Erstellt mit Tidemark Pro "
                                                  "Version 4.7b</font></TD></TR>")
                                       .arg(QLatin1String(s.colspan)));
    }
}

TEST_F(Listendateien, PrizeGivingListCountsItsBoats)
{
    ASSERT_FALSE(Html(235).isEmpty());
    auto zeilen = [](const QStringList &z) { return z.count("<TR valign=Top>"); };
    Listenart = 249;
    FormA->RBtnDrErsteBoote->setChecked(true);
    // The maximum is raised before the value is set, so that a lower limit from the page cannot
    // cut the 12 down.
    FormA->SpinEdDrAnzahl->SetMaxValue(500);
    FormA->SpinEdDrAnzahl->SetValue(12);
    QStringList z = Neu(ListeHTML);
    EXPECT_TRUE(z.contains("  <TH><H3>Ergebnisliste f&uuml;r Siegerehrung: Pirat - die ersten 12 von 3 Booten</H3></TH></TR>"));
    // The title repeats the number asked for, 12, while the rows stop at the three boats of the
    // class. The capped number is kept apart in AnzahlBooteGekappt, for the page to take over.
    EXPECT_EQ(zeilen(z), 3) << "no more boats than the class has";
    EXPECT_EQ(DruckWerte.Seite.AnzahlBooteGekappt, 3);
    FormA->RBtnDrErstesDrittel->setChecked(true);
    z = Neu(ListeHTML);
    EXPECT_TRUE(z.contains("  <TH><H3>Ergebnisliste f&uuml;r Siegerehrung: Pirat - das erste Drittel der Boote</H3></TH></TR>"));
    // A third of three boats is one.
    EXPECT_EQ(zeilen(z), 1);
    EXPECT_TRUE(z.contains("  <TH width=350>Segel-Club</TH>"));
    EXPECT_FALSE(z.contains("<HR>")) << "no race data on the prize-giving list";

    // Through the page: the count it was given back.
    FormA->RBtnDrErsteBoote->setChecked(true);
    FormA->SpinEdDrAnzahl->SetValue(12);
    Listenart = 249;
    Klasse[1].DruckWahl = true;
    Dlg().QueueFile(Pfad("sieg.htm"));
    BtnDrHTMLClick();
    // After the output through the page the field shows the capped number, and its maximum has
    // come down to 3 as well. The title of the file still names the 12 that was entered.
    EXPECT_EQ(FormA->SpinEdDrAnzahl->Value(), 3);
    EXPECT_EQ(FormA->SpinEdDrAnzahl->MaxValue(), 3);
    EXPECT_TRUE(ReadAll(Pfad("sieg.htm")).contains("die ersten 12 von 3 Booten"));
}

TEST_F(Listendateien, PressListWithTheHomeTownOfTheHelmsman)
{
    ASSERT_FALSE(Html(235).isEmpty());
    // The town is what follows the postcode, with blanks before and after the code skipped,
    // however many there are. A value of digits alone has no town, and its cell holds a no-break
    // space.
    struct Fall {
        const char *snr, *plzOrt, *zelle;
    } const faelle[] = {{"4711", "24103 Kiel", "  <TD>Kiel</TD>"},
                        {"4712", "  24103  Bad Segeberg", "  <TD>Bad Segeberg</TD>"},
                        {"4713", "12345", "  <TD>&nbsp;</TD>"}};
    Table &s = DataModule2->Segler;
    for (const Fall &f : faelle) {
        ASSERT_TRUE(s.Locate("SSNr", SSNr(f.snr)));
        s.Edit();
        Setzen(s, {{"StmPLZOrt", f.plzOrt}});
        s.Post();
    }
    Listenart = 250;
    FormA->RBtnDrAlleBoote->setChecked(true);
    FormA->CbDrPresse->setChecked(true);
    const QStringList z = Neu(ListeHTML);
    EXPECT_TRUE(z.contains("  <TH width=110>Heimatort</TH>"));
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.snr);
        // The town stands after the names, without the blank the printed list keeps.
        const int zeile = int(z.indexOf(QStringLiteral("  <TD>%1</TD>").arg(QLatin1String(f.snr))));
        ASSERT_GE(zeile, 0);
        ASSERT_LT(zeile + 2, z.size());
        EXPECT_EQ(z[zeile + 2], QLatin1String(f.zelle));
    }
}

TEST_F(Listendateien, NamesAndClubsFromTheDataComeBackAsText)
{
    Table &s = DataModule2->Segler;
    ASSERT_TRUE(s.Locate("SSNr", SSNr("4713")));
    s.Edit();
    Setzen(s, {{"StmVName", "& Co"}, {"StmName", "<script>x</script>"}, {"StmClub", "A&B"}, {"StmDSV", "<i>"}});
    s.Post();
    // This option puts the surname before the first name. "& Co" is entered as the first name and
    // therefore stands after the script text.
    Option->RBtnDrOpt2->setChecked(true);
    Option->EdEinstClub->setText("<b>Club</b> & Co");
    ASSERT_TRUE(DataModule2->Regatta.Active());
    RegattaSetzen({{"RegName", "Woche <hr>"}, {"RegDatum", "1.<2>"}});
    const QByteArray datei = Html(235);
    EXPECT_FALSE(datei.contains("<script>")) << "no markup from the data";
    EXPECT_FALSE(datei.contains("<b>"));
    EXPECT_FALSE(datei.contains("<hr>"));
    // The three cells are searched for as one piece with their line ends, so each escaped value
    // must also stand in its own column.
    EXPECT_TRUE(datei.contains("  <TD>&lt;script&gt;x&lt;/script&gt; &amp; Co</TD>\r\n  <TD>A&amp;B</TD>\r\n  <TD>&lt;i&gt;</TD>"));
    EXPECT_TRUE(datei.contains("<TITLE>&lt;b&gt;Club&lt;/b&gt; &amp; Co</TITLE>"));
    if (const QString ziel = qEnvironmentVariable("TM_SCREENSHOTS"); !ziel.isEmpty())
        QFile::copy(Pfad("liste.htm"), ziel + "/Erg_Pirat_Zeichen.htm");
    const QList<QStringList> zellen = HtmlZellen(Pfad("liste.htm"));
    ASSERT_EQ(zellen.size(), 4) << "three boats and the footer";
    // After parsing, the cells hold exactly what was entered. That rules out a value escaped twice
    // as well as one not escaped at all. Index 2 is the third boat, and the three cells from index
    // 3 on are names, club and DSV number.
    EXPECT_EQ(zellen[2].mid(3, 3), QStringList({"<script>x</script> & Co", "A&B", "<i>"}));

    // The same values in the text file stay as they are.
    EXPECT_TRUE(Text(235).contains("\t4713\t<script>x</script> & Co\tA&B\t<i>\t"));
}

TEST_F(Listendateien, RaceCellsOfTheHtmlPage)
{
    ASSERT_FALSE(Html(235).isEmpty());
    LegendenKennz.fill(false);
    // Unlike the text file, kind 245 shows the place here for a race without a code, "(3)" and not
    // "(3,0)". Penalties and redress still show points with their letter. The last case has
    // neither place nor code nor points: the place cell gets a no-break space, the points cell
    // still "0,0".
    struct Fall {
        const char *code;
        float wiedGut, pkt;
        int rang;
        QStringList zellen235; // place and points
        const char *zelle245;
    } const faelle[] = {
        {"", -1, -3, 3, {"3", "(3,0)"}, "(3)"},
        {"DNF", -1, -4, 0, {"DNF", "(4,0)"}, "(DNF)"},
        {"RDG", 12, -12, 0, {"RDG", "(12,0)w"}, "(12,0)w"},
        {"ZFP", -1, 4, 3, {"ZFP", "4,0z"}, "4,0z"},
        {"SCP", -1, 4, 3, {"SCP", "4,0"}, "4,0"},
        {"DPI", 2, 5, 3, {"DPI", "5,0d"}, "5,0d"},
        {"", -1, 0, 0, {"&nbsp;", "0,0"}, "&nbsp;"},
    };
    auto zellen = [](const QStringList &seite) {
        const qsizetype i = seite.indexOf("  <TD>4711</TD>");
        QStringList z;
        // Names, club and DSV number follow the sail number, so the race cells begin four lines
        // after it and run to the end of the row. Each is stripped up to its first ">" and of the
        // five characters of "</TD>".
        for (qsizetype n = i + 4; n < seite.size() && seite[n] != "</TR>"; ++n)
            z << seite[n].mid(seite[n].indexOf('>') + 1).chopped(5);
        return z;
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.code) + " " + std::to_string(f.pkt));
        Rennen2Setzen(f.code, f.wiedGut, f.pkt, f.rang);
        Listenart = 235;
        // Race 1 and the total frame the cells of race 2 and must stay the same in each case; a
        // changed number of cells would show here at once.
        EXPECT_EQ(zellen(Neu(ListeHTML)), QStringList({"1", "1,0"}) + f.zellen235 + QStringList{"1,0"});
        Listenart = 245;
        EXPECT_EQ(zellen(Neu(ListeHTML)), QStringList({"1", QString::fromLatin1(f.zelle245), "1,0"}));
    }

    // The legend row spans the table.
    struct Legende {
        std::initializer_list<int> kennz;
        const char *zeile;
    } const legenden[] = {
        {{}, nullptr},
        {{6}, nullptr},
        {{1}, "  <TD align=left colspan=11>w = Wiedergutmachung</TD></TR>"},
        {{2, 6}, "  <TD align=left colspan=11>d = Discretionary Penalty (DPI)</TD></TR>"},
        {{1, 2, 3},
         "  <TD align=left colspan=11>w = Wiedergutmachung<BR>s = Wertungsstrafe (SCP)<BR>z = Z-Flaggenstrafe (ZFP)</TD></TR>"},
    };
    Listenart = 235;
    for (const Legende &l : legenden) {
        LegendenKennz.fill(false);
        for (const int n : l.kennz)
            LegendenKennz[size_t(n)] = true;
        const QStringList z = Neu(ListeHTML);
        // The legend, if there is one, is the last row before the end of the table: its TR two
        // lines above, its cell one line above. Without a legend the last boat's closing tag
        // stands there.
        const qsizetype ende = z.indexOf("</Table>");
        if (l.zeile) {
            EXPECT_EQ(z[ende - 2], "<TR>");
            EXPECT_EQ(z[ende - 1], QLatin1String(l.zeile));
        } else {
            EXPECT_EQ(z[ende - 1], "</TR>") << "no legend row";
        }
    }
}

TEST_F(Listendateien, TheSingleRaceListAsHtml)
{
    DruckArt(131);
    DruckKlasse("1");
    DruckRennen("2");
    // The lambda is called on the spot, so dialog, click and reading are done before the lines are
    // split.
    const QStringList z = DateiZeilen([this] {
        Dlg().QueueFile(Pfad("wf2.htm"));
        FormA->BtnDrHTML->click();
        HauptfensterAktiv();
        return ReadAll(Pfad("wf2.htm"));
    }());
    EXPECT_TRUE(z.contains("  <TH><H3>Ergebnis Wettfahrt 2:  Pirat</H3></TH></TR>"));
    const qsizetype kopf = z.indexOf("<TR valign=Bottom align=left>");
    ASSERT_GT(kopf, 0);
    // Six fixed heads follow the opening of the head row, so the race column is the seventh line
    // after it. It has no colspan, as there is just one column, the points, beneath it.
    EXPECT_EQ(z.mid(kopf + 7, 6), QStringList({"  <TH align=center>2.Wettf</TH>", "</TR>", "<TR valign=Bottom>",
                                               "  <TH width=37 align=center>Pkt</TH>", "</TR>", "<TR valign=Top>"}));
    // Rows of the single race are not closed; the place in the race first, no total.
    const qsizetype boot = z.indexOf("  <TD>4711</TD>");
    // The slice begins with the last cell of the boat before, 2,0 for the second in the race. That
    // shows the next row starting directly after it, and the table ending directly after the last
    // cell.
    EXPECT_EQ(z.mid(boot - 4, 10), QStringList({"  <TD align=center>2,0</TD>", "<TR valign=Top>",
                                                "  <TD align=center>3</TD>", "  <TD>GER</TD>", "  <TD>4711</TD>",
                                                "  <TD>Hans Muster<BR>Eva Meier</TD>", "  <TD>KYC<BR>SVB</TD>",
                                                "  <TD>12345<BR>23456</TD>", "  <TD align=center>3,0</TD>",
                                                "</Table>"}));
    EXPECT_EQ(z[z.size() - 2].left(32), "  <TD align=left colspan=7><font");
}

TEST_F(Listendateien, TheEntryListAsHtml)
{
    RegattaSetzen({{"NamenNeben", false}, {"IndYstK", true}});
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    Setzen(k, {{"Msch_St", "5"}, {"Wert_Art", "Y"}, {"Erg_Art", "Z"}});
    k.Post();
    KlassenLaden();
    Table &s = DataModule2->Segler;
    ASSERT_TRUE(s.Locate("SSNr", SSNr("4711")));
    s.Edit();
    // The first crew member loses the surname and must be left out although a first name is still
    // there. Club and number are given once in small and once in capital letters, and both have to
    // find the same club name.
    Setzen(s, {{"StmClub", "scmw"}, {"StmDSV", "n101"}, {"VschName", ""}, {"Vsch2VName", "Uwe"}, {"Vsch2Name", "Dritt"},
               {"Vsch2Club", "SCMW"}, {"Vsch2DSV", "N101"}, {"Boot", "Pirat"}, {"Ystck", "112"}, {"YstckK", "+2"},
               {"YKGrund", "Segel älter"}});
    s.Post();
    Table &c = DataModule2->Crew;
    {
        // Crew normally follows the current boat through SSNr. The link is taken off for the new
        // record, which gets its SSNr by hand, and it comes back at the end of the block, before
        // the list is written.
        const OhneMasterLink frei(c);
        c.Append();
        Setzen(c, {{"SSNr", SSNr("4711")}, {"Crew4VName", "Vera"}, {"Crew4Name", "Vier"}, {"Crew4Club", "KYC"},
                   {"Crew5Name", "Fünf"}});
        c.Post();
    }
    DruckArt(12);
    DruckKlasse("1");
    FormA->RbDrClubName->setChecked(true);
    Dlg().QueueFile(Pfad("mel.htm"));
    FormA->BtnDrHTML->click();
    HauptfensterAktiv();
    QStringList z = DateiZeilen(ReadAll(Pfad("mel.htm")));
    EXPECT_TRUE(z.contains("  <TH><H3>Meldeliste:  Pirat</H3></TH></TR>"));
    EXPECT_TRUE(z.contains("  <TH width=130>Steuermann/Crew</TH>"));
    qsizetype i = z.indexOf("  <TD>4711</TD>");
    ASSERT_GT(i, 0);
    // The slice runs from the opening of the row to that of the next. A member without a first
    // name keeps the blank in front of the surname. KYC and the missing club have no name on
    // record, and their places stay empty between the breaks so that the lines remain beside their
    // persons.
    EXPECT_EQ(z.mid(i - 3, 9),
              QStringList({"<TR valign=Top>", "  <TD align=center>1</TD>", "  <TD>GER</TD>", "  <TD>4711</TD>",
                           "  <TD>Hans Muster<BR>Uwe Dritt<BR>Vera Vier<BR> F&uuml;nf</TD>",
                           "  <TD>scmw<BR>SCMW<BR>KYC<BR></TD>", "  <TD>n101<BR>N101<BR><BR></TD>",
                           "  <TD>Segel-Club M&ouml;wenwerder e.V.<BR>Segel-Club M&ouml;wenwerder e.V.<BR><BR></TD>",
                           "<TR valign=Top>"}))
        << "a row without </TR>, the crew joined by <BR>, the club names";
    Aufgeraeumt();

    // Boat type, yardstick with its correction and the reason for it.
    FormA->RbDrYstK->setChecked(true);
    Dlg().QueueFile(Pfad("mel2.htm"));
    FormA->BtnDrHTML->click();
    HauptfensterAktiv();
    z = DateiZeilen(ReadAll(Pfad("mel2.htm")));
    EXPECT_TRUE(z.contains("  <TH width=85 align=center>Ystick</TH>"));
    EXPECT_TRUE(z.contains("  <TH width=110>YK-Grund</TH>"));
    i = z.indexOf("  <TD>4711</TD>");
    EXPECT_EQ(z.mid(i + 4, 5), QStringList({"  <TD>Pirat</TD>", "  <TD align=center>112</TD>",
                                            "  <TD align=center>+2</TD>", "  <TD>Segel &auml;lter</TD>",
                                            "<TR valign=Top>"}));
    // With this choice the yardstick and its correction share one cell, "112+2", where the choice
    // before gave each a column of its own and added the reason.
    FormA->RbDrBoot->setChecked(true);
    z = Neu(ListeHTML);
    i = z.indexOf("  <TD>4711</TD>");
    EXPECT_EQ(z.mid(i + 4, 3), QStringList({"  <TD>Pirat</TD>", "  <TD align=center>112+2</TD>", "<TR valign=Top>"}));
    EXPECT_EQ(z[z.size() - 2].left(32), "  <TD align=left colspan=8><font") << "3, nation, sail number, DSV, boat type, yardstick";

    // Factors of time on distance; a factor 0 is the empty cell.
    Klasse[1].Wert_Art = QStringLiteral("G");
    // There is no new Locate here: the edit relies on Segler still standing on boat 4711 from
    // above.
    s.Edit();
    Setzen(s, {{"GPH", 612.5}, {"PLT", 1.123}, {"PLD", 0.0}});
    s.Post();
    FormA->RbDrORC->setChecked(true);
    z = Neu(ListeHTML);
    i = z.indexOf("  <TD>4711</TD>");
    EXPECT_EQ(z.mid(i + 4, 5), QStringList({"  <TD>Pirat</TD>", "  <TD align=center>612,5", "  <TD align=center>1,123",
                                            "  <TD>&nbsp;</TD>", "<TR valign=Top>"}));
    Aufgeraeumt();
}
