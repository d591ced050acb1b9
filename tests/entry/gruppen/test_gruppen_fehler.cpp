// The file group under faults: damaged table files, a save stopped or killed at every step, a
// program killed with its group open, a group open in another program, groups in another
// spelling, unwritable folders, a full disk and names the system refuses. Afterwards nothing
// saved is lost or mixed and the program is still usable.
#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/GruppenSicherung.h"
#include "test_gruppen_hilfe.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <sqlite3.h>
#include <unistd.h>

using namespace tmk;
using tmtest::MarkenAufPlatte;

namespace {

const QString kUeberschreiben = "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?";
const QString kBeenden = "Möchten Sie Tidemark wirklich beenden?";

// Fixture for the fault tests. A test builds a group in the folder Data() with the helpers of the
// base class, brings in one fault, then runs the program's own functions or menu actions while
// Dlg() answers the dialogs from a queue. The outcome is judged twice: by the open tables and by
// the files on disk, since a fault may leave one right and the other wrong.
class GroupFaults : public tmtest::GruppenTest {
protected:
    void TearDown() override
    {
        // The hook is global and a test may put a lambda there that refers to its own local
        // variables. It is cleared here however the test ended, before the base class cleans up,
        // so that no later save calls into variables that are gone.
        SpeicherSchrittHaken = nullptr;
        GruppenTest::TearDown();
    }
    // Every file of the folder and below, by path relative to it.
    static QStringList AlleDateien(const QString &ordner)
    {
        QStringList l;
        // Hidden files are listed too, so a leftover cannot escape by its name. Only files are
        // listed, so an empty subfolder does not show. The sort makes two listings comparable
        // whatever order the system returns the entries in.
        QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            l << QDir(ordner).relativeFilePath(it.next());
        l.sort();
        return l;
    }
    // What a save leaves only while it runs.
    static QStringList Reste(const QString &ordner)
    {
        QStringList l = AlleDateien(ordner);
        // Everything without one of the three endings is dropped, so an empty result means that no
        // step of a save left anything behind. Working files (.db) and journals are not counted
        // here; the tests that care about them look for them separately.
        l.removeIf([](const QString &f) {
            return !f.endsWith(".neu~") && !f.endsWith(".alt~") && !f.endsWith(".umbenennen~");
        });
        return l;
    }
    // QFile::copy refuses to replace an existing file, hence the remove first. The ASSERT leaves
    // only this helper: the calling test is marked as failed but runs on.
    static void Kopieren(const QString &von, const QString &nach)
    {
        QDir().mkpath(QFileInfo(nach).absolutePath());
        QFile::remove(nach);
        ASSERT_TRUE(QFile::copy(von, nach)) << von.toStdString();
    }
    // The names of the classes of the open group.
    static QStringList Klassen()
    {
        // This walks the live table and leaves its cursor at the end. The names come in the order
        // of the table, so a test that expects two classes also fixes their order.
        Table &k = DataModule2->Klassen;
        QStringList l;
        for (k.First(); !k.Eof(); k.Next())
            l << k.FieldByName("KlName").AsString();
        return l;
    }
    // The class names a table file holds, read from the file.
    static QStringList KlassenIn(const QString &datei)
    {
        // A second Table object reads the file, so the tables of the open group and their cursors
        // stay as they are. It works just as well on files that belong to no open group, such as
        // those put aside.
        Table probe("probe");
        probe.SetTableName(datei);
        probe.Open();
        QStringList l;
        for (probe.First(); !probe.Eof(); probe.Next())
            l << probe.FieldByName("KlName").AsString();
        return l;
    }
    // A saved group with data in all six tables, each carrying the mark; no group is open after.
    void Gespeichert(const QString &mark, const QString &datei)
    {
        // No answer is queued for the close. It therefore relies on the save having left nothing
        // unsaved, as otherwise the program would ask.
        NewWithMarks(mark);
        SaveAs(Data() + datei);
        DateigruppeSchliessen();
    }
    // What a program killed with its group open leaves on disk: the folder as it is now, laid
    // back after the group was closed.
    void AbsturzNachahmen()
    {
        // A group must be open when this is called. The bytes are kept in memory, the group is
        // closed in the regular way, which ends its hold on the names, and then the bytes are
        // written back. The result is what a kill leaves: working files on disk and no program
        // that has them open.
        TabellenSchliessen(); // the files as they lie, complete
        QMap<QString, QByteArray> inhalt;
        // This takes the whole top level of the folder, so saved files are written back too, with
        // the bytes they had. Subfolders are left out, so work put aside earlier stays untouched.
        for (const QString &f : QDir(Data()).entryList(QDir::Files))
            inhalt[Data() + f] = tmtest::ReadAll(Data() + f);
        // The tables are opened again because the regular close expects an open group. Its
        // question about unsaved changes comes only if there are some, so the answer No is queued
        // only then; an answer too many would be left in the queue.
        TabellenOeffnen();
        if (!SpeichernStatus(0))
            Dlg().Expect({MrNo, {}, {}, MsgKind::Confirmation, MsgButtons::YesNoCancel});
        DateigruppeSchliessen();
        ASSERT_TRUE(DateiBasis.isEmpty());
        for (auto it = inhalt.cbegin(); it != inhalt.cend(); ++it)
            tmtest::WriteAll(it.key(), it.value());
    }
    // The names of the boats (helmsmen) a sailors file holds.
    static QStringList SeglerIn(const QString &datei)
    {
        Table probe("probe");
        probe.SetTableName(datei);
        probe.Open();
        QStringList l;
        // A helmsman with several rows is listed once, and the names are sorted, so the result
        // depends neither on the number of rows nor on their keys.
        for (probe.First(); !probe.Eof(); probe.Next())
            if (!l.contains(probe.FieldByName("StmName").AsString()))
                l << probe.FieldByName("StmName").AsString();
        l.sort();
        return l;
    }
    // Runs the kill helper; its standard output.
    static QString Helfer(const QStringList &args, bool *getoetet = nullptr)
    {
        // The helper is a separate process because a real kill cannot be played inside the test
        // program. Without a reply it is given up after two minutes. A death by signal is reported
        // as CrashExit and is no failure here; an ordinary end must have exit code 0. A test that
        // needs the kill has to check getoetet itself.
        QProcess p;
        p.start(TM_KILLSAVER, args);
        EXPECT_TRUE(p.waitForFinished(120000)) << args.join(' ').toStdString();
        const QString aus = QString::fromLocal8Bit(p.readAllStandardOutput());
        if (getoetet)
            *getoetet = p.exitStatus() == QProcess::CrashExit;
        EXPECT_TRUE(p.exitStatus() == QProcess::CrashExit || p.exitCode() == 0)
            << "exit " << p.exitCode() << ": " << p.readAllStandardError().toStdString();
        return aus;
    }
    // The one folder the work was put aside into, with a separator; it must hold so many files.
    QString Beiseitegelegt(int anzahl) const
    {
        // The listed paths are relative, so the part before the first slash is the folder made for
        // this work: "X/RegattaK.db" gives "X". The count covers all such folders together, so
        // work put aside a second time would show as too many files. The result is empty if
        // nothing was put aside, which callers check before they build paths from it.
        const QStringList beiseite = AlleDateien(Data() + "Wiederherstellung");
        EXPECT_EQ(beiseite.size(), anzahl) << beiseite.join(',').toStdString();
        return beiseite.isEmpty() ? QString()
                                  : Data() + "Wiederherstellung/" + beiseite.first().section('/', 0, 0) + "/";
    }
    // A saved regatta "Regatta.R47" with the class "Gesichert", opened by a program that posted the
    // class "NieGesichert" and the boat "Ungesichert" and was killed while writing more.
    void GetoetetBeimPosten()
    {
        // The regatta is saved and closed first, so the helper can open it as a second program
        // would. The last argument, "Halb", names what is being written at the moment of the kill;
        // the tests expect it in none of their readings. The journal exists only while SQLite has
        // a write under way, so finding it shows that the kill came at the right moment.
        NewWithData("Gesichert");
        SaveAs(Data() + "Regatta.R47");
        DateigruppeSchliessen();
        bool getoetet = false;
        Helfer({"posten", Data(), Data() + "Regatta.R47", "NieGesichert", "Halb"}, &getoetet);
        ASSERT_TRUE(getoetet);
        ASSERT_TRUE(QFileInfo::exists(Data() + "RegattaS.db-journal")) << "killed while writing";
    }
    bool Beenden()
    {
        Dlg().Expect({MrYes, kBeenden, {}, {}, {}});
        // It starts as false, so a close query that leaves it unset counts as a refusal to quit.
        bool canClose = false;
        FormA->FormCloseQuery(canClose);
        return canClose;
    }
};

// The kinds differ in how far a reader gets: a file that begins well and then ends, one with no
// usable structure, one with no content, and a sound database that holds someone else's table.
enum class Schaden { Gekuerzt, Zufall, Leer, Fremd };

const char *Name(Schaden s)
{
    switch (s) {
    case Schaden::Gekuerzt: return "truncated";
    case Schaden::Zufall: return "random bytes";
    case Schaden::Leer: return "zero bytes";
    case Schaden::Fremd: return "another program's SQLite file";
    }
    return "";
}

// Replaces the file by a damaged one under the same name. It must exist before, since two of the
// kinds are made from its size or content.
void Beschaedigen(const QString &datei, Schaden s)
{
    const QByteArray alt = tmtest::ReadAll(datei);
    switch (s) {
    case Schaden::Gekuerzt:
        // Half the file and 100 bytes are kept, so 8192 bytes become 4196: the beginning is intact
        // and the end is missing. A file of 200 bytes or less would stay whole.
        tmtest::WriteAll(datei, alt.left(alt.size() / 2 + 100));
        break;
    case Schaden::Zufall: {
        QByteArray b(alt.size(), '\0');
        // The fixed seed gives the same bytes in each run, so a failure can be repeated. The size
        // stays that of the original, so the length alone does not reveal the damage.
        QRandomGenerator gen(4711);
        for (char &c : b)
            c = char(gen.bounded(256));
        tmtest::WriteAll(datei, b);
        break;
    }
    case Schaden::Leer:
        // SQLite accepts a file of zero bytes as an empty database, so opening it is not enough to
        // notice this damage; the table has to be looked for.
        tmtest::WriteAll(datei, {});
        break;
    case Schaden::Fremd: {
        // The old file must go first. Otherwise sqlite3_open would open it and the foreign table
        // would be added to it, instead of a new database being made.
        QFile::remove(datei);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(datei).constData(), &db);
        sqlite3_exec(db, "CREATE TABLE kunden (name TEXT); INSERT INTO kunden VALUES ('Meier');", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
        break;
    }
    }
}

} // namespace

// ---------------------------------------------------------------- damaged files

TEST_F(GroupFaults, ADamagedTableFileIsReportedOnceWithItsNameAndTheProgramStaysUsable)
{
    // The sound group is made once and stays the source of all copies. Each case copies it to
    // "Kaputt" and damages one file there, so no case inherits the damage of the one before. The
    // classes file goes through all four kinds of damage, the other five files through one each.
    Gespeichert("heil", "Heil.R47");
    struct Fall {
        const char *ext;
        Schaden schaden;
    } faelle[] = {{".K47", Schaden::Gekuerzt}, {".K47", Schaden::Zufall}, {".K47", Schaden::Leer},
                  {".K47", Schaden::Fremd},    {".R47", Schaden::Zufall}, {".S47", Schaden::Gekuerzt},
                  {".E47", Schaden::Leer},     {".W47", Schaden::Fremd},  {".C47", Schaden::Zufall}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.ext) + " " + Name(f.schaden));
        for (const QString &d : tmtest::Saved(Data() + "Heil"))
            Kopieren(d, QString(d).replace("Heil", "Kaputt"));
        const QString kaputt = Data() + "Kaputt" + f.ext;
        Beschaedigen(kaputt, f.schaden);
        const QByteArray vorher = tmtest::ReadAll(kaputt);

        // A sound group is open when the damaged one is chosen. The failed open must therefore end
        // with no group at all: neither the old tables nor the old title nor an enabled Close may
        // remain.
        Open(Data() + "Heil.R47");
        ASSERT_TRUE(DataModule2->Klassen.Active());
        Dlg().QueueFile(Data() + "Kaputt.R47");
        // The box must name the one damaged file and not the ".R47" that was chosen, so the user
        // learns which of the six to replace.
        Dlg().ExpectBoxContaining("Beim Öffnen der Datei \"" + kaputt + "\"\nist ein Fehler aufgetreten!\n");
        DateigruppeOeffnen();
        EXPECT_TRUE(DateiBasis.isEmpty());
        EXPECT_FALSE(DataModule2->Klassen.Active());
        EXPECT_EQ(FormA->windowTitle(), "");
        EXPECT_FALSE(MainForm->ActFileClose->isEnabled());
        for (const QString &d : Files())
            EXPECT_FALSE(d.endsWith(".db")) << "working file left: " << d.toStdString();
        EXPECT_EQ(tmtest::ReadAll(kaputt), vorher) << "nothing is written into a file that cannot be read";
        for (const QString &d : tmtest::Saved(Data() + "Kaputt"))
            EXPECT_TRUE(QFileInfo::exists(d)) << "no saved file goes: " << d.toStdString();

        // The program goes on as before: new, open, close.
        DateigruppeNeu();
        EXPECT_TRUE(DataModule2->Klassen.Active());
        DateigruppeSchliessen();
        Open(Data() + "Heil.R47");
        EXPECT_EQ(OpenMarks(), QStringList(6, "heil"));
        DateigruppeSchliessen();
    }
    EXPECT_TRUE(Beenden());
}

// Another table of the group under a file's name (a header that is the classes file, say) is
// damage like any other: the open refuses the group with the saved file's name and the reason,
// before anything is copied or read into the program.
TEST_F(GroupFaults, AFileThatHoldsAnotherTableOfTheGroupIsReportedWithItsNameAndNothingOpens)
{
    NewWithMarks("heil");
    SaveAs(Data() + "Heil.R47");
    MainForm->ActFileClose->trigger();
    // Each row gives the file to replace, the file put in its place, the words the message uses
    // for the expected table, and the field whose absence gives the wrong table away. With the
    // classes in ".R47", for example, "RegName" is missing. These files are sound in themselves,
    // so only a look at their fields can tell.
    struct Fall {
        const char *ext, *von, *was, *feld;
    } faelle[] = {{".R47", ".K47", "die Daten", "RegName"},
                  {".K47", ".R47", "die Klassen", "KlNr"},
                  {".K47", ".S47", "die Klassen", "KlNr"},
                  {".S47", ".K47", "die Segler", "SSNr"},
                  {".E47", ".W47", "die Ergebnisse", "SSNr"},
                  {".W47", ".E47", "das Wettfahrt-Protokoll", "KlWf"},
                  {".C47", ".S47", "die Crews", "Crew4Name"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.von) + " as " + f.ext);
        for (const QString &d : tmtest::Saved(Data() + "Heil"))
            Kopieren(d, QString(d).replace("Heil", "Falsch"));
        const QString falsch = Data() + "Falsch" + f.ext;
        Kopieren(Data() + "Heil" + f.von, falsch);
        // The listing is taken after the wrong file is in place, so a difference later can only
        // come from the attempt to open.
        const QStringList vorher = AlleDateien(Data());

        Dlg().QueueFile(Data() + "Falsch.R47");
        Dlg().ExpectBox("Beim Öffnen der Datei \"" + falsch + "\"\nist ein Fehler aufgetreten!\nDie Datei enthält nicht " +
                        f.was + " der Regatta (das Feld \"" + f.feld + "\" fehlt).");
        MainForm->ActFileOpen->trigger();
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_TRUE(DateiBasis.isEmpty());
        EXPECT_FALSE(DataModule2->Regatta.Active());
        EXPECT_EQ(FormA->windowTitle(), "");
        EXPECT_FALSE(MainForm->ActFileClose->isEnabled());
        EXPECT_EQ(AlleDateien(Data()), vorher) << "no working file made, no saved file touched";
    }
    // The sound group opens as before.
    Dlg().QueueFile(Data() + "Heil.R47");
    MainForm->ActFileOpen->trigger();
    EXPECT_EQ(OpenMarks(), QStringList(6, "heil"));
}

TEST_F(GroupFaults, ClosingTablesWhoseFileCannotBeReadNeverFailsNorCostsTheSavedCrew)
{
    // The group has crew data, so a file "Crew.C47" exists. A group without crews has no such
    // file, which is why a close must tell an empty crew table from one that was not opened.
    Gespeichert("heil", "Crew.R47");
    Open(Data() + "Crew.R47");
    // A working file turns unreadable while the tables are closed (as in the save's reopen).
    TabellenSchliessen();
    tmtest::WriteAll(KlassenDatei, "kein Tabellenkopf");
    // The name is cleared so that the check below shows a failure of this reopening and not an
    // earlier one. The assertion also makes sure that the tables really are in the half-open state
    // the close has to cope with.
    FehlerDatei.clear();
    TabellenOeffnen();
    ASSERT_EQ(FehlerDatei, KlassenDatei);
    EXPECT_NO_THROW(DateigruppeSchliessen());
    EXPECT_TRUE(DateiBasis.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Data() + "CrewK.db"));
    EXPECT_TRUE(QFileInfo::exists(Data() + "Crew.C47")) << "a crew table that was never read is not taken for empty";
    DateigruppeNeu();
    EXPECT_TRUE(DataModule2->Klassen.Active());
}

// ---------------------------------------------------------------- another spelling

TEST_F(GroupFaults, SaveAsOverAGroupInAnotherSpellingAsksAndLeavesOneWholeGroup)
{
    NewWithMarks("gross");
    SaveAs(Data() + "KW2025.r47");
    DateigruppeSchliessen();
    const QStringList gross = AlleDateien(Data());
    NewWithMarks("klein");

    // The name differs only in case and carries no extension. The question must come all the same,
    // on file systems that tell the two spellings apart as well as on those that do not. After No
    // the new group stays unnamed and the old files keep their marks.
    Dlg().QueueFile(Data() + "kw2025");
    Dlg().Expect({MrNo, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
    DateigruppeSpeichernUnter();
    EXPECT_TRUE(GruppeUnbenannt);
    EXPECT_EQ(MarkenAufPlatte(Data() + "KW2025"), QStringList(6, "gross"));

    Dlg().QueueFile(Data() + "kw2025");
    Dlg().Expect({MrYes, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
    DateigruppeSpeichernUnter();
    ASSERT_TRUE(SpeichernStatus(0));
    DateigruppeSchliessen();
    QStringList gruppe = Files();
    // Filtering without regard to case catches both spellings. Exactly six names in the new
    // spelling means that no file of the old group lies beside the new one and that none kept its
    // old name.
    gruppe.removeIf([](const QString &f) { return !f.startsWith("kw2025", Qt::CaseInsensitive); });
    EXPECT_EQ(gruppe, (QStringList{"kw2025.C47", "kw2025.E47", "kw2025.K47", "kw2025.S47", "kw2025.W47", "kw2025.r47"}));
    EXPECT_EQ(MarkenAufPlatte(Data() + "kw2025"), QStringList(6, "klein"));
    EXPECT_EQ(Reste(Data()), QStringList{});
    Open(Data() + "kw2025.r47");
    EXPECT_EQ(OpenMarks(), QStringList(6, "klein"));
}

// ---------------------------------------------------------------- the rename phase

TEST_F(GroupFaults, ASaveStoppedAfterAnyOfItsRenamesGoesBackToTheOldGroupAndCanBeRepeated)
{
    NewWithMarks("alt");
    SaveAs(Data() + "Ziel.R47");
    Mark("neu");
    // Six files, each moved aside and replaced: twelve renames.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE("stopped after rename " + std::to_string(n));
        // The counter starts anew in each round, and the hook throws only when it equals n. With n
        // = 3 two renames pass and the third is followed by the exception. Renames made while
        // going back can no longer match, so the way back is not disturbed.
        int umbenannt = 0;
        SpeicherSchrittHaken = [&](const char *schritt) {
            if (QString(schritt) == "umbenannt" && ++umbenannt == n)
                throw std::runtime_error("Angehalten");
        };
        Dlg().ExpectBoxContaining("Die Dateigruppe konnte nicht gespeichert werden!\nAngehalten\n");
        DateigruppeSpeichern();
        SpeicherSchrittHaken = nullptr;
        // Even after the twelfth rename, when all new files are in place, a save that fails in a
        // running program goes back to the old group. This differs from a killed save, which the
        // next start carries on to the new group once the record of the renames is written.
        EXPECT_EQ(MarkenAufPlatte(Data() + "Ziel"), QStringList(6, "alt"));
        EXPECT_EQ(Reste(Data()), QStringList{});
        EXPECT_FALSE(SpeichernStatus(0));
        EXPECT_EQ(OpenMarks(), QStringList(6, "neu")) << "the work is still open";
    }
    DateigruppeSpeichern();
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(MarkenAufPlatte(Data() + "Ziel"), QStringList(6, "neu"));
}

// The helper saves "Quelle" over "Ziel" and is killed at step k, with k growing by one each round
// until a save gets through. If a save has N steps, rounds 1 to N are killed and round N + 1 ends
// the loop. No list of steps has to be kept here, so a new step in the save is covered by itself.
TEST_F(GroupFaults, AKillAtEveryStepOfASaveAsLeavesTheTargetWhollyOldOrWhollyNew)
{
    Gespeichert("neu", "Quelle.R47");
    Gespeichert("alt", "Ziel.R47");
    const QStringList vorlage = AlleDateien(Data());

    QSet<QString> gesehen;
    bool fertig = false;
    // The limit of 79 rounds only keeps the loop from running for ever if the helper never reports
    // its end; the check after the loop then fails.
    for (int k = 1; k < 80 && !fertig; ++k) {
        SCOPED_TRACE("killed at step " + std::to_string(k));
        // Each round works in a fresh folder with copies of both groups, as the leftovers of one
        // kill must not influence the next.
        tmtest::TempDir lauf;
        const QString L = lauf.path() + "/";
        for (const QString &f : vorlage)
            Kopieren(Data() + f, L + f);
        bool getoetet = false;
        const QString aus = Helfer({"speichernunter", L, L + "Quelle.R47", L + "Ziel.R47", QString::number(k)}, &getoetet);
        // Surviving is not enough: the helper must also have reported the end of its work. Any
        // other output, such as none at all, stops the test at the assertion below.
        fertig = !getoetet && aus.startsWith("fertig");
        ASSERT_TRUE(fertig || aus.startsWith("getoetet")) << aus.toStdString();

        // What lies on disk now is whole once the group is opened again.
        Open(L + "Ziel.R47");
        ASSERT_TRUE(DataModule2->Klassen.Active()) << aus.toStdString();
        const QStringList marken = OpenMarks();
        EXPECT_TRUE(marken == QStringList(6, "alt") || marken == QStringList(6, "neu"))
            << aus.toStdString() << ": " << marken.join(',').toStdString();
        // Opening is what repairs the folder, so the files are compared only afterwards. Disk and
        // open tables must agree, otherwise the user would see one group and keep another.
        EXPECT_EQ(MarkenAufPlatte(L + "Ziel"), marken) << aus.toStdString();
        EXPECT_EQ(Reste(L), QStringList{}) << aus.toStdString();
        EXPECT_EQ(MarkenAufPlatte(L + "Quelle"), QStringList(6, "neu")) << "the source is never touched";
        gesehen.insert(marken.first());
        // The group must be closed before the round ends, because its temporary folder goes away
        // with it.
        DateigruppeSchliessen();
        if (fertig) {
            EXPECT_EQ(marken, QStringList(6, "neu"));
        }
    }
    EXPECT_TRUE(fertig) << "the save ran to its end";
    EXPECT_EQ(gesehen, (QSet<QString>{"alt", "neu"})) << "kills before and after the point of no return";
}

// Here nobody opens the group after the kill; the repair has to come from the start of the program
// alone. Step 12 is the fifth rename, as 6 + 1 + 5 = 12. If the save gains or loses a step before
// that, this number must follow.
TEST_F(GroupFaults, TheStartMakesWholeASaveThatAKillLeftInItsRenames)
{
    Gespeichert("neu", "Quelle.R47");
    Gespeichert("alt", "Ziel.R47");
    // Six copies, the record, then five renames: killed in the middle of the renames.
    bool getoetet = false;
    Helfer({"speichernunter", Data(), Data() + "Quelle.R47", Data() + "Ziel.R47", "12"}, &getoetet);
    ASSERT_TRUE(getoetet);
    ASSERT_TRUE(QFileInfo::exists(Data() + "Ziel.umbenennen~"));
    // At this moment the six files must be a mixture. If they were all old or all new, the kill
    // would have missed the renames and the repair below would prove nothing.
    const QStringList mitten = MarkenAufPlatte(Data() + "Ziel");
    EXPECT_NE(mitten, QStringList(6, "alt"));
    EXPECT_NE(mitten, QStringList(6, "neu"));

    // The next start, before any group is opened.
    FormulareFreigeben();
    // The order is that of a restart: the forms go, the globals return to their initial values,
    // the forms are made again. No group is opened before the checks, so an open cannot have done
    // the repair.
    GlobalsInitialisieren();
    FormulareErzeugen();
    EXPECT_EQ(MarkenAufPlatte(Data() + "Ziel"), QStringList(6, "neu"));
    EXPECT_EQ(Reste(Data()), QStringList{});
}

// ---------------------------------------------------------------- a program killed with its group open

TEST_F(GroupFaults, WorkOfAKilledProgramPutAsideAndTheSavedGroupOpensFreshWithoutItsJournal)
{
    GetoetetBeimPosten();

    // The answer is No: the saved regatta is wanted, not the work left behind. The old journal
    // matters here, because SQLite plays a journal lying beside a database of the matching name
    // back into it. It has to be gone from there before the fresh working file is used.
    Dlg().QueueFile(Data() + "Regatta.R47");
    Dlg().Expect({MrNo, {}, "liegen noch die Arbeitsdateien der Regatta \"Regatta.R47\"", MsgKind::Confirmation,
                  MsgButtons::YesNo});
    DateigruppeOeffnen();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_EQ(Klassen(), QStringList{"Gesichert"}) << "nothing unsaved comes into the saved regatta";
    EXPECT_EQ(SeglerIn(SeglerDatei), QStringList{"Müller"}) << "no journal of the earlier run is rolled in";
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_FALSE(MainForm->ActFileSave->isEnabled());
    for (const QString &f : Files())
        EXPECT_FALSE(f.endsWith("-journal")) << f.toStdString();

    // Put aside, never deleted: the work is there with what its program had posted.
    const QString w = Beiseitegelegt(5); // the group has no crew file
    ASSERT_FALSE(w.isEmpty());
    EXPECT_EQ(KlassenIn(w + "RegattaK.db"), (QStringList{"Gesichert", "NieGesichert"}));
    EXPECT_EQ(SeglerIn(w + "RegattaS.db"), (QStringList{"Müller", "Ungesichert"})) << "the unfinished write is rolled back";

    // Saving now keeps the saved regatta as it was.
    DateigruppeSchliessen();
    Open(Data() + "Regatta.R47");
    EXPECT_EQ(Klassen(), QStringList{"Gesichert"});
}

// The counterpart with the answer Yes. The posted class and boat are there, but only in the
// working files, so the group must count as modified; shown as saved, it could be closed without a
// question and the work would be lost. Saving and reopening then proves that the changes reached
// the saved files.
TEST_F(GroupFaults, WorkOfAKilledProgramTakenUpOpensMarkedModifiedAndCanBeSaved)
{
    GetoetetBeimPosten();

    Dlg().QueueFile(Data() + "Regatta.R47");
    Dlg().Expect({MrYes, {}, "Ja:  Die Regatta wird mit den nicht gesicherten Änderungen geöffnet",
                  MsgKind::Confirmation, MsgButtons::YesNo});
    DateigruppeOeffnen();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_EQ(Klassen(), (QStringList{"Gesichert", "NieGesichert"}));
    EXPECT_EQ(SeglerIn(SeglerDatei), (QStringList{"Müller", "Ungesichert"}));
    EXPECT_FALSE(SpeichernStatus(0)) << "taken up, not saved";
    EXPECT_EQ(FormA->windowTitle(), Data() + "Regatta.R47");
    EXPECT_FALSE(QFileInfo::exists(Data() + "Wiederherstellung"));
    MainForm->ActFileSave->trigger();
    EXPECT_TRUE(SpeichernStatus(0));
    DateigruppeSchliessen();
    Open(Data() + "Regatta.R47");
    EXPECT_EQ(Klassen(), (QStringList{"Gesichert", "NieGesichert"}));
}

// An unnamed group has no saved file to return to, so its working files are the only copy. Both
// answers are tried in turn: Yes brings the work back, still unnamed and unsaved; No starts an
// empty group. As Yes puts nothing aside, the six files counted at the end come from the second
// round alone.
TEST_F(GroupFaults, ANewGroupOverTheWorkOfAKilledProgramAsksToTakeItUpOrPutItAside)
{
    NewWithData("Ungesichert");
    AbsturzNachahmen();
    const QString frage = "einer neuen Regatta, die noch nie gesichert wurde";

    Dlg().Expect({MrYes, {}, frage, MsgKind::Confirmation, MsgButtons::YesNo});
    DateigruppeNeu();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_EQ(Klassen(), QStringList{"Ungesichert"});
    EXPECT_TRUE(GruppeUnbenannt);
    EXPECT_EQ(FormA->windowTitle(), "Unbenannt.r47");
    EXPECT_FALSE(SpeichernStatus(0));

    AbsturzNachahmen();
    Dlg().Expect({MrNo, {}, frage, MsgKind::Confirmation, MsgButtons::YesNo});
    DateigruppeNeu();
    ASSERT_TRUE(DataModule2->Klassen.Active());
    EXPECT_EQ(Klassen(), QStringList{});
    EXPECT_TRUE(SpeichernStatus(0));
    const QString w = Beiseitegelegt(6);
    ASSERT_FALSE(w.isEmpty());
    EXPECT_EQ(KlassenIn(w + "UnbenanntK.db"), QStringList{"Ungesichert"});
}

// The kill came when nothing was unsaved, so the working files hold no more than the saved group.
// Dropping them loses nothing, and a question would only confuse the user. That is why no answer
// is queued and no folder for work put aside may appear.
TEST_F(GroupFaults, WorkingFilesThatHoldOnlyTheSavedGroupGoWithoutAQuestion)
{
    NewWithData("Gesichert");
    SaveAs(Data() + "Gleich.R47");
    AbsturzNachahmen();
    ASSERT_TRUE(QFileInfo::exists(Data() + "GleichK.db"));
    Open(Data() + "Gleich.R47"); // any box would fail the test
    EXPECT_EQ(Klassen(), QStringList{"Gesichert"});
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_FALSE(QFileInfo::exists(Data() + "Wiederherstellung"));
}

// The target holds two states: the saved "Ziel alt" and the unsaved "Ziel ungesichert". Yes to
// overwriting covers only the saved one. The new group needs the same names for its own working
// files, so the left ones are moved away first and a box tells the user where to.
TEST_F(GroupFaults, SaveAsPutsTheTargetsLeftWorkAsideInsteadOfOverwritingIt)
{
    NewWithData("Ziel alt");
    SaveAs(Data() + "Ziel.R47");
    RenameClass("Ziel ungesichert");
    AbsturzNachahmen();
    NewWithData("Andere");
    Dlg().QueueFile(Data() + "Ziel.R47");
    Dlg().Expect({MrYes, kUeberschreiben, {}, {}, {}});
    Dlg().ExpectBoxContaining("Sie wurden in den Ordner\n\"" + Data() + "Wiederherstellung/");
    DateigruppeSpeichernUnter();
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(ClassName(), "Andere");
    const QString w = Beiseitegelegt(6);
    ASSERT_FALSE(w.isEmpty());
    EXPECT_EQ(KlassenIn(w + "ZielK.db"), QStringList{"Ziel ungesichert"});
}

// A second lock object plays the other program. This works because the lock also shuts out another
// holder in the same process, as the last check shows. It is taken on the path without extension
// and so covers all files of the group.
TEST_F(GroupFaults, AGroupOpenInAnotherRunningProgramIsNeitherOpenedNorOverwritten)
{
    NewWithData("Dort");
    SaveAs(Data() + "Offen.R47");
    DateigruppeSchliessen();
    Gruppensperre andere; // the other program
    ASSERT_TRUE(andere.Nehmen(Data() + "Offen"));

    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().ExpectBox("Die Regatta \"Offen.R47\" ist bereits in einem anderen laufenden Tidemark geöffnet.\n"
                    "Eine Regatta kann nur in einem Programm zur Zeit bearbeitet werden.");
    DateigruppeOeffnen();
    EXPECT_TRUE(DateiBasis.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Data() + "OffenK.db"));

    NewWithData("Hier");
    // The bytes are kept to show that the refusal comes before any writing. No overwrite question
    // is queued, so the program must refuse without asking.
    const QByteArray k = tmtest::ReadAll(Data() + "Offen.K47");
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().ExpectBox("Die Regatta \"Offen.R47\" ist in einem anderen laufenden Tidemark geöffnet und kann nicht "
                    "überschrieben werden.");
    DateigruppeSpeichernUnter();
    EXPECT_TRUE(GruppeUnbenannt);
    EXPECT_EQ(tmtest::ReadAll(Data() + "Offen.K47"), k);

    // Two programs may not make a new group in the same folder either.
    Dlg().Expect({MrNo, {}, tmtest::kSichern, {}, {}});
    // The own unnamed group has to be closed first. It holds the lock on "Unbenannt" itself, and
    // the second object could not take it otherwise.
    DateigruppeSchliessen();
    Gruppensperre neueDort;
    ASSERT_TRUE(neueDort.Nehmen(Data() + "Unbenannt"));
    Dlg().ExpectBoxContaining("legt bereits ein anderes laufendes Tidemark eine neue Regatta an");
    DateigruppeNeu();
    EXPECT_TRUE(DateiBasis.isEmpty());

    andere.Freigeben();
    Open(Data() + "Offen.R47");
    EXPECT_EQ(ClassName(), "Dort");
    EXPECT_FALSE(andere.Nehmen(Data() + "Offen")) << "held while open";
}

// Deleting and copying do not open the group, so they have to ask for the lock on their own. First
// each of them is refused while the lock is held elsewhere, then the same actions are repeated
// with the lock free.
TEST_F(GroupFaults, AGroupOpenInAnotherRunningProgramIsNeitherDeletedNorCopiedNorCopiedOver)
{
    Gespeichert("dort", "Offen.R47");
    Gespeichert("hier", "Hier.R47");
    Gruppensperre andere; // the other program, which has the group open
    ASSERT_TRUE(andere.Nehmen(Data() + "Offen"));
    const QStringList vorher = AlleDateien(Data());
    const QString offen = "Die Regatta \"%1\" ist in einem anderen laufenden Tidemark geöffnet und kann nicht %2 werden.";

    // "Löschen": refused before the question.
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().ExpectBox(offen.arg("Offen.R47", "gelöscht"));
    MainForm->DateiDelete->trigger();
    // "Kopieren/Sichern" of it, and over it.
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().QueueFile(Data() + "Kopie.R47");
    Dlg().ExpectBox(offen.arg("Offen.R47", "kopiert"));
    MainForm->DateiBackup->trigger();
    Dlg().QueueFile(Data() + "Hier.R47");
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().ExpectBox(offen.arg("Offen.R47", "überschrieben"));
    MainForm->DateiBackup->trigger();
    EXPECT_EQ(Dlg().Queued(), 0);
    EXPECT_EQ(AlleDateien(Data()), vorher) << "nothing written, nothing deleted";
    EXPECT_EQ(MarkenAufPlatte(Data() + "Offen"), QStringList(6, "dort"));

    // Once the other program has closed it: each asks, holds the group meanwhile, and does it.
    andere.Freigeben();
    // This runs while a dialog is on the screen and tries to take the lock as a third program
    // would. Failing is right: if the lock were taken only after the answer, another program could
    // open the group while the question waits. An object that did get the lock would end with the
    // lambda.
    auto gesperrt = [this](const ShownDialog &) {
        Gruppensperre dritte;
        EXPECT_FALSE(dritte.Nehmen(Data() + "Offen")) << "no other program opens the group meanwhile";
    };
    Dlg().OnShown = gesperrt;
    Dlg().QueueFile(Data() + "Hier.R47");
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().Expect({MrYes, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
    MainForm->DateiBackup->trigger();
    EXPECT_EQ(MarkenAufPlatte(Data() + "Offen"), QStringList(6, "hier"));
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().Expect({MrYes, "Wollen Sie die Datei \"" + Data() + "Offen.R47\" wirklich löschen?", {}, {}, {}});
    MainForm->DateiDelete->trigger();
    Dlg().OnShown = nullptr;
    EXPECT_EQ(Dlg().Queued(), 0);
    // The mark "<fehlt>" stands for a file that is not there, so six of them mean that the whole
    // group is gone and not only the chosen file.
    EXPECT_EQ(MarkenAufPlatte(Data() + "Offen"), QStringList(6, "<fehlt>"));
    EXPECT_EQ(MarkenAufPlatte(Data() + "Hier"), QStringList(6, "hier"));
    EXPECT_TRUE(andere.Nehmen(Data() + "Offen")) << "the lock is given up afterwards";
}

// ---------------------------------------------------------------- a failed save as

TEST_F(GroupFaults, ASaveAsIntoAnUnwritableFolderKeepsTheNamesTheGroupHad)
{
    tmtest::TempDir gesperrt;
    tmtest::Schreibgeschuetzt schutz(gesperrt.path());
    // Write protection does not stop every user, root for one. The test would then fail without a
    // fault in the program, so it is skipped.
    if (!schutz.Wirksam())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    for (bool benannt : {true, false}) {
        SCOPED_TRACE(benannt ? "named group" : "unnamed group");
        if (benannt) {
            NewWithMarks("a");
            SaveAs(Data() + "Alt.R47");
            // The saved files carry "a" and the open group "b". Which of the two is found on disk
            // later tells whether a save got through.
            Mark("b");
        } else {
            NewWithData("b");
        }
        // A save under a new name changes these before it knows whether it will succeed or must
        // put them back when it fails. They are noted here to compare them with the state after
        // the failure.
        const QString name = DateiName, nameAlt = DateiNameAlt, titel = FormA->windowTitle();
        Dlg().QueueFile(gesperrt.file("Neu.R47"));
        Dlg().ExpectBoxContaining("Die Dateigruppe konnte nicht gespeichert werden!\nDie Datei");
        DateigruppeSpeichernUnter();
        ASSERT_EQ(Dlg().Messages().size(), 1) << "one box per failure";
        EXPECT_TRUE(Dlg().Messages().first().contains("Der Zugriff wurde verweigert: keine Berechtigung. (Permission denied)"))
            << Dlg().Messages().first().toStdString();
        EXPECT_TRUE(Dlg().Messages().first().endsWith("Fehler-Nr.:  611"));
        // The messages of this round are dropped so that the check for exactly one box also holds
        // in the second.
        Dlg().ClearShown();
        EXPECT_EQ(DateiName, name);
        EXPECT_EQ(DateiNameAlt, nameAlt);
        EXPECT_EQ(GruppeUnbenannt, !benannt);
        EXPECT_EQ(FormA->windowTitle(), titel);
        EXPECT_FALSE(SpeichernStatus(0));
        EXPECT_EQ(DataModule2->Klassen.FilePath(), DateiBasis + "K.db");
        EXPECT_EQ(AlleDateien(gesperrt.path()), QStringList{});
        if (benannt) {
            MainForm->ActFileSave->trigger(); // Ctrl+S: to the old name
            EXPECT_TRUE(SpeichernStatus(0));
            EXPECT_EQ(MarkenAufPlatte(Data() + "Alt"), QStringList(6, "b"));
            DateigruppeSchliessen();
        } else {
            Dlg().Expect({MrNo, "Daten in  'Unbenannt.R47" + tmtest::kSichern, {}, {}, {}});
            DateigruppeSchliessen();
        }
    }
}

// A limit on the size of a single file plays the full disk. It has to hit in the middle of the
// save, after some files went through, so one file is made much larger than the others and the
// limit is set between them.
TEST_F(GroupFaults, ASaveAsOntoAFullDiskKeepsTheNamesAndTheOldGroup)
{
    NewWithMarks("a");
    // Enough boats that the sailors file is the largest of the group by far.
    Table &s = DataModule2->Segler;
    QScopedValueRollback<bool> laden(ImportLaeuft, true); // stored with their keys, as an import does
    for (int i = 0; i < 1000; ++i) {
        s.Append();
        // The number is padded to ten places, so all keys have equal length and sort by number:
        // 999 comes before 1000. Starting at 100 gives the keys 100 to 1099, each used once.
        s.FieldByName("SSNr").SetAsString(QString("01%1GER&&&0100").arg(i + 100, 10)); // after the first
        s.FieldByName("StmName").SetAsString(QString(20, QChar('a' + i % 26)));
        s.FieldByName("PKl").SetAsString("1");
        s.Post();
    }
    SaveAs(Data() + "Voll.R47");
    ASSERT_TRUE(SpeichernStatus(0));
    Mark("b");
    // Half the sailors file is the limit. If it has 200000 bytes, writing stops at 100000, while
    // the five others fit, which the loop below makes sure of. Without that, the save could fail
    // at its first file and there would be nothing half-finished to clear away.
    const qint64 grenze = QFileInfo(Data() + "VollS.db").size() / 2;
    for (const char *andere : {"VollR.db", "VollK.db", "VollE.db", "VollW.db", "VollC.db"})
        ASSERT_GT(grenze, QFileInfo(Data() + andere).size()) << andere;
    {
        // The limit applies only inside this block. It must be gone before the close question is
        // answered with Yes, because that save writes the large sailors file again.
        tmtest::Dateigrenze voll(grenze);
        Dlg().QueueFile(Data() + "Neu.R47");
        Dlg().ExpectBoxContaining("Die Dateigruppe konnte nicht gespeichert werden!\nDie Datei");
        DateigruppeSpeichernUnter();
    }
    ASSERT_EQ(Dlg().Messages().size(), 1);
    EXPECT_TRUE(Dlg().Messages().first().contains("Auf dem Datenträger ist kein Platz mehr frei. (File too large)"))
        << Dlg().Messages().first().toStdString();
    EXPECT_EQ(DateiName, Data() + "Voll.R47");
    EXPECT_EQ(DateiNameAlt, Data() + "Voll.R47");
    EXPECT_EQ(FormA->windowTitle(), Data() + "Voll.R47");
    EXPECT_EQ(Files().filter("Neu"), QStringList{}) << "nothing of the failed target is left";
    EXPECT_EQ(MarkenAufPlatte(Data() + "Voll"), QStringList(6, "a"));
    // The close question names the old group, and Yes saves there.
    Dlg().Expect({MrYes, "Daten in  'Voll.R47" + tmtest::kSichern, {}, {}, {}});
    DateigruppeSchliessen();
    EXPECT_EQ(MarkenAufPlatte(Data() + "Voll"), QStringList(6, "b"));
}

// ---------------------------------------------------------------- names the system refuses

TEST_F(GroupFaults, NamesAndPathsTheSystemRefusesAreCheckedBeforeAnythingIsWritten)
{
    NewWithData();
    const QStringList vorher = Files();
    // Both names are ones a file system with a limit of 255 would accept, as 251 and 255 count the
    // whole name with ".R47". The longer names used during a save would not fit: 247 characters
    // before the extension and 17 after them make 264.
    for (int laenge : {251, 255}) {
        const QString name = QString(laenge - 4, 'x') + ".R47";
        Dlg().QueueFile(Data() + name);
        Dlg().ExpectBox("Der Dateiname \"" + name + "\" ist zu lang.\nBitte wählen Sie einen kürzeren Namen.");
        DateigruppeSpeichernUnter();
        EXPECT_TRUE(GruppeUnbenannt) << laenge;
        EXPECT_EQ(Files(), vorher) << laenge;
    }
    QString tief = Data();
    // Each folder name has 60 characters, so it is allowed by itself and only the whole path gets
    // too long. From 30 characters the loop goes in steps of 61 over 518 to 579. The folder
    // exists, so the refusal is due to the length and not to a missing folder.
    while (tief.size() < 520)
        tief += QString(60, 'o') + "/";
    ASSERT_TRUE(QDir().mkpath(tief));
    Dlg().QueueFile(tief + "Lang.R47");
    Dlg().ExpectBox("Der Pfad \"" + tief + "Lang.R47\" ist zu lang.\nBitte wählen Sie einen Ordner mit einem "
                    "kürzeren Pfad oder einen kürzeren Namen.");
    DateigruppeSpeichernUnter();
    EXPECT_TRUE(GruppeUnbenannt);
    EXPECT_EQ(AlleDateien(tief), QStringList{});

    // A group that lies there anyway is refused on open with the same message, and nothing sticks.
    SaveAs(Data() + "Kurz.R47");
    DateigruppeSchliessen();
    for (const QString &d : tmtest::Saved(Data() + "Kurz", false))
        Kopieren(d, tief + QFileInfo(d).fileName().replace("Kurz", "Lang"));
    Dlg().QueueFile(tief + "Lang.R47");
    Dlg().ExpectBoxContaining("\" ist zu lang.");
    DateigruppeOeffnen();
    EXPECT_TRUE(DateiBasis.isEmpty());
    Open(Data() + "Kurz.R47");
    EXPECT_EQ(ClassName(), "Opti A");
}

// The name check counts the longest name a save writes ("<name>.umbenennen~.neu~", the base and
// seventeen characters): a name that passes it is saved, opened and saved again; a longer one is
// refused before anything is written, never failed by the system half-way through the save.
TEST_F(GroupFaults, ANameThatPassesTheCheckCanBeSavedAndOneThatCannotIsRefusedFirst)
{
    // The lengths below are worked out for a limit of 255 bytes. With another limit they would not
    // lie on the edge, so the test is skipped.
    if (::pathconf(QFile::encodeName(Data()).constData(), _PC_NAME_MAX) != 255)
        GTEST_SKIP() << "this folder's names are not limited to 255 bytes";
    NewWithMarks("lang");
    const QStringList vorher = AlleDateien(Data());
    // Without ".R47" these names have 243 and 239 characters. With the 17 of the longest temporary
    // name that makes 260 and 256, so the second is over the limit by a single byte.
    for (int laenge : {247, 243}) {
        SCOPED_TRACE(laenge);
        const QString name = QString(laenge - 4, 'x') + ".R47";
        Dlg().QueueFile(Data() + name);
        Dlg().ExpectBox("Der Dateiname \"" + name + "\" ist zu lang.\nBitte wählen Sie einen kürzeren Namen.");
        MainForm->ActFileSaveAs->trigger();
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_TRUE(GruppeUnbenannt);
        EXPECT_EQ(AlleDateien(Data()), vorher);
    }
    // The longest name that passes: 238 + 17 = 255. All characters are ASCII, so characters and
    // bytes are the same number here.
    const QString name = QString(238, 'x') + ".R47";
    Dlg().QueueFile(Data() + name);
    MainForm->ActFileSaveAs->trigger();
    EXPECT_EQ(Dlg().Queued(), 0) << "no box";
    ASSERT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(FormA->windowTitle(), Data() + name);
    // The first save had no old files to move aside. The second one replaces a saved group and so
    // needs the long temporary names that the first may not have used.
    Mark("wieder");
    MainForm->ActFileSave->trigger(); // over the saved group: every name of the save is written
    ASSERT_TRUE(SpeichernStatus(0));
    MainForm->ActFileClose->trigger();
    EXPECT_EQ(Reste(Data()), QStringList{});
    EXPECT_EQ(MarkenAufPlatte(Data() + QString(238, 'x')), QStringList(6, "wieder"));
    Dlg().QueueFile(Data() + name);
    MainForm->ActFileOpen->trigger();
    EXPECT_EQ(OpenMarks(), QStringList(6, "wieder"));
}
