// The file group under faults as the program shows it: damaged table files and a file holding
// another table, refused on open with the program usable afterwards; the start completing a save a
// kill left in its renames; a save as, backup or save killed at or failing in any file call; the
// work of a killed program offered back or put aside; a group open in another program refused by
// delete and backup; a failed save as keeping the names and title; a name that passes the check
// saved through the menu (store/test_dateigruppe_fehler.cpp: the same faults with the data layer
// alone).
#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/Dateidialoge.h"
#include "store/GruppenSicherung.h"
#include "support/DateigruppeFehlerHilfe.h"
#include "support/ProgramFixture.h"

#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tmk;
using tmtest::kUeberschreiben;
using tmtest::MarkenAufPlatte;

namespace {

const QString kBeenden = "Möchten Sie Tidemark wirklich beenden?";

// What writes a group over the group "Ziel": a save as, a backup, or a save of "Ziel" itself.
enum class Vorgang { SpeichernUnter, Sichern, Speichern };

class GroupFaultsOnScreen : public tmtest::DateigruppeFehlerAuf<tmtest::ProgramTest> {
protected:
    // ---- a save as, a backup or a save stopped at a file call

    // The groups "Quelle" (every table marked "neu") and "Ziel" (marked "alt") in the folder L,
    // where one of the two has no crew file.
    void PaarAnlegen(const QString &L, bool quelleMitCrew)
    {
        if (!QFileInfo::exists(Data() + "Ziel.R47")) {
            Gespeichert("neu", "Quelle.R47");
            Gespeichert("alt", "Ziel.R47");
        }
        for (const QString &f : tmtest::Saved(Data() + "Quelle") + tmtest::Saved(Data() + "Ziel"))
            Kopieren(f, L + QFileInfo(f).fileName());
        ASSERT_TRUE(QFile::remove(L + (quelleMitCrew ? "Ziel.C47" : "Quelle.C47")));
    }
    // The source's files as PaarAnlegen lays them down: a run over the target never touches them.
    void QuelleUnberuehrt(const QString &L) const
    {
        for (const QString &f : QDir(L).entryList({"Quelle.?47"}, QDir::Files))
            EXPECT_EQ(tmtest::ReadAll(L + f), tmtest::ReadAll(Data() + f)) << "the source is never touched: " << f.toStdString();
    }
    // The marks of a group wholly marked so, on disk or open.
    static QStringList Ganz(const QString &mark, bool mitCrew, bool offen = false)
    {
        QStringList l(5, mark);
        l << (mitCrew ? mark : offen ? "<zu>" : "<fehlt>");
        return l;
    }
    // What a user does before the run: the source opened for a save as, the target opened and
    // every table changed for a save, no group open for a backup.
    void Vorbereiten(Vorgang v, const QString &L)
    {
        if (v == Vorgang::SpeichernUnter) {
            Open(L + "Quelle.R47");
        } else if (v == Vorgang::Speichern) {
            Open(L + "Ziel.R47");
            Mark("neu");
        } else {
            MainForm->ActFileClose->trigger();
        }
        ASSERT_EQ(DataModule2->Klassen.Active(), v != Vorgang::Sichern);
    }
    // The run through the control a user takes, onto "Ziel" in L.
    void Ausfuehren(Vorgang v, const QString &L)
    {
        switch (v) {
        case Vorgang::SpeichernUnter:
            Dlg().QueueFile(L + "Ziel.R47");
            Dlg().Expect({MrYes, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
            MainForm->ActFileSaveAs->trigger();
            break;
        case Vorgang::Sichern:
            Dlg().QueueFile(L + "Quelle.R47");
            Dlg().QueueFile(L + "Ziel.R47");
            Dlg().Expect({MrYes, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
            MainForm->DateiBackup->trigger();
            break;
        case Vorgang::Speichern:
            MainForm->ActFileSave->trigger();
            break;
        }
        EXPECT_EQ(Dlg().Queued(), 0);
    }
    // The boxes a run shows besides the question queued for it, each answered with its safe
    // answer (OK): the test reads them instead of expecting them.
    QStringList Boxen(const std::function<void()> &lauf)
    {
        Dlg().ClearShown();
        const auto melden = Dlg().OnFailure;
        Dlg().OnFailure = [](const QString &) {};
        lauf();
        Dlg().OnFailure = melden;
        QStringList l = Dlg().Messages();
        l.removeOne(kUeberschreiben);
        Dlg().ClearShown();
        return l;
    }
    // Opens "Ziel" in L as the next program would, its open dialog starting in that folder, with
    // no box but the question about the work still open in this one: it must be one whole group,
    // the one on disk; closed again, nothing of a save is left. Returns the group's mark.
    QString GanzeGruppeOeffnen(const QString &L, bool quelleMitCrew, bool zielMitCrew)
    {
        Dateidialoge().OpenDialog1.InitialDir = L;
        Dlg().QueueFile(L + "Ziel.R47");
        if (!DateiBasis.isEmpty() && !SpeichernStatus(0))
            Dlg().Expect({MrNo, {}, tmtest::kSichern, MsgKind::Confirmation, MsgButtons::YesNoCancel});
        MainForm->ActFileOpen->trigger();
        EXPECT_EQ(Dlg().Queued(), 0);
        if (!DataModule2->Klassen.Active() || DateiName != L + "Ziel.R47") {
            ADD_FAILURE() << "the group does not open: " << MarkenAufPlatte(L + "Ziel").join(',').toStdString();
            return QString();
        }
        const QStringList offen = OpenMarks();
        const QString mark = offen.first();
        if (offen != Ganz("alt", zielMitCrew, true) && offen != Ganz("neu", quelleMitCrew, true))
            ADD_FAILURE() << "a mixed group: " << offen.join(',').toStdString();
        EXPECT_EQ(MarkenAufPlatte(L + "Ziel"), mark == "alt" ? Ganz("alt", zielMitCrew) : Ganz("neu", quelleMitCrew))
            << "the saved files are the group that opened";
        MainForm->ActFileClose->trigger();
        EXPECT_TRUE(DateiBasis.isEmpty());
        EXPECT_EQ(Reste(L), QStringList{});
        QStringList arbeit = AlleDateien(L);
        arbeit.removeIf([](const QString &f) { return !f.startsWith("Ziel") || !f.endsWith(".db"); });
        EXPECT_EQ(arbeit, QStringList{}) << "no working file of the target is left";
        EXPECT_FALSE(QFileInfo::exists(L + "Wiederherstellung")) << "nothing was put aside";
        return mark;
    }

    bool Beenden()
    {
        Dlg().Expect({MrYes, kBeenden, {}, {}, {}});
        bool canClose = false;
        FormA->FormCloseQuery(canClose);
        return canClose;
    }
};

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

void Beschaedigen(const QString &datei, Schaden s)
{
    const QByteArray alt = tmtest::ReadAll(datei);
    switch (s) {
    case Schaden::Gekuerzt:
        tmtest::WriteAll(datei, alt.left(alt.size() / 2 + 100));
        break;
    case Schaden::Zufall: {
        QByteArray b(alt.size(), '\0');
        QRandomGenerator gen(4711);
        for (char &c : b)
            c = char(gen.bounded(256));
        tmtest::WriteAll(datei, b);
        break;
    }
    case Schaden::Leer:
        tmtest::WriteAll(datei, {});
        break;
    case Schaden::Fremd: {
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

TEST_F(GroupFaultsOnScreen, ADamagedTableFileIsReportedOnceWithItsNameAndTheProgramStaysUsable)
{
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

        Open(Data() + "Heil.R47");
        ASSERT_TRUE(DataModule2->Klassen.Active());
        Dlg().QueueFile(Data() + "Kaputt.R47");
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
TEST_F(GroupFaultsOnScreen, AFileThatHoldsAnotherTableOfTheGroupIsReportedWithItsNameAndNothingOpens)
{
    NewWithMarks("heil");
    SaveAs(Data() + "Heil.R47");
    MainForm->ActFileClose->trigger();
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

TEST_F(GroupFaultsOnScreen, TheStartMakesWholeASaveThatAKillLeftInItsRenames)
{
    Gespeichert("neu", "Quelle.R47");
    Gespeichert("alt", "Ziel.R47");
    // Six copies, the record, then five renames: killed in the middle of the renames.
    bool getoetet = false;
    Helfer({"speichernunter", Data(), Data() + "Quelle.R47", Data() + "Ziel.R47", "12"}, &getoetet);
    ASSERT_TRUE(getoetet);
    ASSERT_TRUE(QFileInfo::exists(Data() + "Ziel.umbenennen~"));
    const QStringList mitten = MarkenAufPlatte(Data() + "Ziel");
    EXPECT_NE(mitten, QStringList(6, "alt"));
    EXPECT_NE(mitten, QStringList(6, "neu"));

    // The next start, before any group is opened.
    FormulareFreigeben();
    GlobalsInitialisieren();
    FormulareErzeugen();
    EXPECT_EQ(MarkenAufPlatte(Data() + "Ziel"), QStringList(6, "neu"));
    EXPECT_EQ(Reste(Data()), QStringList{});
}

// ---------------------------------------------------------------- stopped at any file call

namespace {

// A folder's files as they lie: what a program killed at this moment leaves on disk.
struct Abbild {
    struct Datei {
        QString name;
        QByteArray inhalt;
        QString linkAuf; // a second link of that file
    };
    QList<Datei> dateien;

    // nur: the files whose names begin so (all when empty).
    static Abbild Von(const QString &ordner, const QString &nur = QString())
    {
        Abbild a;
        QMap<QPair<quint64, quint64>, QString> gesehen;
        for (const QString &f : QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (!f.startsWith(nur, Qt::CaseInsensitive))
                continue;
            struct stat st {};
            if (::stat(QFile::encodeName(ordner + f).constData(), &st) != 0) {
                ADD_FAILURE() << f.toStdString();
                continue;
            }
            const QPair<quint64, quint64> id(st.st_dev, st.st_ino);
            if (gesehen.contains(id)) {
                a.dateien << Datei{f, {}, gesehen[id]};
            } else {
                a.dateien << Datei{f, tmtest::ReadAll(ordner + f), {}};
                gesehen[id] = f;
            }
        }
        return a;
    }
    QByteArray Schluessel() const
    {
        QByteArray k;
        for (const Datei &d : dateien)
            k += d.name.toUtf8() + '\0' + d.linkAuf.toUtf8() + '\0' + QByteArray::number(d.inhalt.size()) + '\0' +
                 d.inhalt;
        return k;
    }
    void Hinlegen(const QString &ordner) const
    {
        QDir().mkpath(ordner);
        for (const Datei &d : dateien) {
            if (d.linkAuf.isEmpty()) {
                tmtest::WriteAll(ordner + d.name, d.inhalt);
            } else {
                EXPECT_EQ(::link(QFile::encodeName(ordner + d.linkAuf).constData(),
                                 QFile::encodeName(ordner + d.name).constData()),
                          0);
            }
        }
    }
};

} // namespace

// The runs over a group whose files differ from the new one's.
struct Lauf {
    Vorgang v;
    bool quelleMitCrew; // else the target has the crew file
    bool ohneLinks = false; // on a file system without hard links (FAT): every link is refused
};

std::string LaufName(const Lauf &l)
{
    const char *was[] = {"SaveAs", "Backup", "Save"};
    return std::string(was[int(l.v)]) + (l.quelleMitCrew ? "_SourceWithCrewTargetWithout" : "_SourceWithoutCrewTargetWith") +
           (l.ohneLinks ? "_WithoutHardLinks" : "");
}
void PrintTo(const Lauf &l, std::ostream *os) { *os << LaufName(l); }

class FileCallFaults : public GroupFaultsOnScreen, public ::testing::WithParamInterface<Lauf> {};

// A program killed before any file call of a save as or a backup over a group that has a crew
// file where the new one has none (or the other way round) leaves the target wholly the old or
// wholly the new group once it is opened again, and nothing else; once a kill has left the new
// group, every later one does too. A kill is taken as the folder it leaves, copied at the call
// (each different folder is opened once).
TEST_P(FileCallFaults, AKillAtAnyFileCallLeavesOneWholeGroup)
{
    const Lauf lauf = GetParam();
    tmtest::TempDir ordner(tmtest::TempDir::ImSpeicher);
    const QString L = ordner.path() + "/";
    PaarAnlegen(L, lauf.quelleMitCrew);
    Vorbereiten(lauf.v, L);
    QStringList aufrufe;
    QList<Abbild> abbilder;
    QHash<QByteArray, int> bekannt;
    QList<int> abbildVor; // the folder before each call
    auto festhalten = [&] {
        Abbild a = Abbild::Von(L);
        const QByteArray k = a.Schluessel();
        if (!bekannt.contains(k)) {
            bekannt.insert(k, int(abbilder.size()));
            abbilder << a;
        }
        abbildVor << bekannt[k];
    };
    auto ohneLinks = [&](const char *aufruf) { return lauf.ohneLinks && QLatin1String(aufruf) == "link" ? EPERM : 0; };
    DateiAufrufHaken = [&](const char *aufruf, const QString &datei) {
        aufrufe << QString(aufruf) + " " + QFileInfo(datei).fileName();
        festhalten();
        return ohneLinks(aufruf);
    };
    Ausfuehren(lauf.v, L);
    // The program that opens the group again runs on the same file system.
    DateiAufrufHaken = [&](const char *aufruf, const QString &) { return ohneLinks(aufruf); };
    ASSERT_EQ(Dlg().Messages(), QStringList{kUeberschreiben});
    Dlg().ClearShown();
    festhalten(); // not killed
    aufrufe << "(none)";
    if (!lauf.quelleMitCrew) {
        EXPECT_TRUE(aufrufe.contains("unlink Ziel.C47.alt~")) << "the crew file of the target goes";
    }

    QMap<int, QString> ergebnis;
    QString vorher = "alt";
    for (int k = 0; k < aufrufe.size(); ++k) {
        SCOPED_TRACE("killed before call " + std::to_string(k + 1) + ": " + aufrufe[k].toStdString());
        const int nr = abbildVor[k];
        if (!ergebnis.contains(nr)) {
            tmtest::TempDir hier(tmtest::TempDir::ImSpeicher);
            const QString A = hier.path() + "/";
            abbilder[nr].Hinlegen(A);
            ergebnis[nr] = GanzeGruppeOeffnen(A, lauf.quelleMitCrew, !lauf.quelleMitCrew);
            QuelleUnberuehrt(A);
        }
        if (vorher == "neu") {
            EXPECT_EQ(ergebnis[nr], "neu") << "a later kill turned the group back";
        }
        vorher = ergebnis[nr];
    }
    EXPECT_EQ(vorher, "neu") << "the run ended with the new group";
}

INSTANTIATE_TEST_SUITE_P(Faelle, FileCallFaults,
                         ::testing::Values(Lauf{Vorgang::SpeichernUnter, false}, Lauf{Vorgang::SpeichernUnter, true},
                                           Lauf{Vorgang::Sichern, false}, Lauf{Vorgang::Sichern, true},
                                           Lauf{Vorgang::Sichern, false, true}),
                         [](const ::testing::TestParamInfo<Lauf> &i) { return LaufName(i.param); });

// The same with the program really killed, in a process of its own: a backup of a group without
// a crew file onto one with it, killed before each file call from its first rename on (the
// record is in place, the old crew file goes aside and then away). The target never opens as
// the new group with the old crew file.
TEST_F(GroupFaultsOnScreen, ABackupKilledFromItsRenamesOnNeverBringsBackTheOldCrewFile)
{
    tmtest::TempDir vorlage(tmtest::TempDir::ImSpeicher);
    const QString V = vorlage.path() + "/";
    PaarAnlegen(V, false);
    auto hinlegen = [&](const QString &L) {
        for (const QString &f : QDir(V).entryList(QDir::Files))
            Kopieren(V + f, L + f);
    };
    // Where the renames begin, from a run that nothing stops.
    QStringList aufrufe;
    {
        tmtest::TempDir ordner(tmtest::TempDir::ImSpeicher);
        const QString L = ordner.path() + "/";
        hinlegen(L);
        DateiAufrufHaken = [&](const char *aufruf, const QString &datei) {
            aufrufe << QString(aufruf) + " " + QFileInfo(datei).fileName();
            return 0;
        };
        Ausfuehren(Vorgang::Sichern, L);
        DateiAufrufHaken = nullptr;
        Dlg().ClearShown();
    }
    const qsizetype erste = aufrufe.indexOf("link Ziel.R47");
    ASSERT_GT(erste, 0) << aufrufe.join('\n').toStdString();
    ASSERT_TRUE(aufrufe.mid(erste).contains("unlink Ziel.C47.alt~"));

    QString vorher = "alt";
    for (qsizetype k = erste + 1; k <= aufrufe.size() + 1; ++k) {
        SCOPED_TRACE(k <= aufrufe.size() ? "killed before call " + std::to_string(k) + ": " + aufrufe[k - 1].toStdString()
                                         : std::string("not killed"));
        tmtest::TempDir ordner(tmtest::TempDir::ImSpeicher);
        const QString L = ordner.path() + "/";
        hinlegen(L);
        bool getoetet = false;
        const QString aus = Helfer({"sichern", L, L + "Quelle.R47", L + "Ziel.R47", QString::number(k)}, &getoetet);
        EXPECT_EQ(getoetet, k <= aufrufe.size()) << aus.toStdString();
        const QString mark = GanzeGruppeOeffnen(L, false, true);
        if (vorher == "neu") {
            EXPECT_EQ(mark, "neu") << "a later kill turned the group back";
        }
        vorher = mark;
    }
    EXPECT_EQ(vorher, "neu");
}

// One file call of a save as, a backup or a save fails (an I/O error) while the program goes
// on: the boxes say what is on disk (saved, or the old group unchanged), a failed run leaves no
// file of its own, what a saved one could not tidy away is named and taken away by the next
// open, which finds one whole group.
class FailingFileCalls : public FileCallFaults {};

TEST_P(FailingFileCalls, AFailureIsReportedAsWhatIsOnDisk)
{
    const Lauf f = GetParam();
    const bool zielMitCrew = !f.quelleMitCrew;
    // A save writes the target's own tables, changed: they carry the mark "neu".
    const bool neuMitCrew = f.v == Vorgang::Speichern ? zielMitCrew : f.quelleMitCrew;
    // The calls of a run that nothing stops.
    int aufrufe = 0;
    {
        tmtest::TempDir ordner(tmtest::TempDir::ImSpeicher);
        const QString L = ordner.path() + "/";
        PaarAnlegen(L, f.quelleMitCrew);
        Vorbereiten(f.v, L);
        DateiAufrufHaken = [&](const char *, const QString &) { return ++aufrufe, 0; };
        Ausfuehren(f.v, L);
        DateiAufrufHaken = nullptr;
        Dlg().ClearShown();
    }
    ASSERT_GT(aufrufe, 20);
    QSet<QString> gesehen;
    // The target's files as a run left them, and the group an open found there: where another
    // run left the same files, the open would find the same.
    QHash<QByteArray, QString> geoeffnet;
    for (int k = 1; k <= aufrufe; ++k) {
        tmtest::TempDir ordner(tmtest::TempDir::ImSpeicher);
        const QString L = ordner.path() + "/";
        PaarAnlegen(L, f.quelleMitCrew);
        Vorbereiten(f.v, L);
        int n = 0;
        QString welcher;
        DateiAufrufHaken = [&](const char *aufruf, const QString &datei) {
            if (++n != k)
                return 0;
            welcher = QString(aufruf) + " " + QFileInfo(datei).fileName();
            return EIO;
        };
        const QStringList boxen = Boxen([&] { Ausfuehren(f.v, L); });
        DateiAufrufHaken = nullptr;
        SCOPED_TRACE("call " + std::to_string(k) + " fails: " + welcher.toStdString() + "\nboxes: " +
                     boxen.join("\n---\n").toStdString());

        // What the boxes tell: the old group unchanged, or the new one saved (no box: saved).
        bool unveraendert = false;
        for (const QString &b : boxen)
            unveraendert = unveraendert || b.contains("Die zuletzt gespeicherte Fassung ist unverändert") ||
                           b.contains("Fehler-Nr.:  622");
        if (!boxen.isEmpty()) {
            EXPECT_TRUE(boxen.join('\n').contains(": Beim Lesen oder Schreiben des Datenträgers ist ein Fehler "
                                                   "aufgetreten. (Input/output error)"))
                << "the reason, in German with the system's text";
        }
        if (unveraendert) {
            EXPECT_EQ(MarkenAufPlatte(L + "Ziel"), Ganz("alt", zielMitCrew));
            EXPECT_EQ(Reste(L), QStringList{}) << "a failed run leaves no file of its own";
        } else {
            EXPECT_EQ(MarkenAufPlatte(L + "Ziel"), Ganz("neu", neuMitCrew));
            for (const QString &b : boxen) {
                EXPECT_TRUE(b.startsWith("Die Dateigruppe wurde gespeichert.\n") ||
                            b.startsWith("Die Dateigruppe wurde als \"Ziel.R47\" gespeichert") ||
                            b.startsWith("Die Datei-Gruppe wurde nach \"" + L + "Ziel.R47\" kopiert.\n"));
                EXPECT_FALSE(b.contains("unverändert"));
            }
            for (const QString &rest : Reste(L)) {
                EXPECT_TRUE(boxen.join('\n').contains("\"" + rest + "\"")) << "left and not named: " << rest.toStdString();
            }
        }
        // The program goes on under the name of the group its working files hold.
        if (f.v == Vorgang::SpeichernUnter) {
            const bool unterZiel = !unveraendert && !boxen.join('\n').contains("Fehler-Nr.:  612");
            EXPECT_EQ(DateiName, L + (unterZiel ? "Ziel.R47" : "Quelle.R47"));
            EXPECT_EQ(FormA->windowTitle(), DateiName);
            EXPECT_EQ(SpeichernStatus(0), unterZiel);
            for (const QString &alt : QDir(L).entryList({"Quelle?.db"}, QDir::Files)) {
                EXPECT_TRUE(!unterZiel || boxen.join('\n').contains(alt + "\" kann nicht gelöscht werden"))
                    << "an old working file left and not named: " << alt.toStdString();
            }
        } else if (f.v == Vorgang::Speichern) {
            EXPECT_EQ(SpeichernStatus(0), !unveraendert);
            EXPECT_EQ(OpenMarks(), QStringList(6, "neu")) << "the work is still open";
        }
        QuelleUnberuehrt(L);
        const QByteArray ziel = Abbild::Von(L, "Ziel").Schluessel();
        if (!geoeffnet.contains(ziel)) {
            geoeffnet[ziel] = GanzeGruppeOeffnen(L, neuMitCrew, zielMitCrew);
        } else if (!DateiBasis.isEmpty()) {
            if (!SpeichernStatus(0))
                Dlg().Expect({MrNo, {}, tmtest::kSichern, MsgKind::Confirmation, MsgButtons::YesNoCancel});
            MainForm->ActFileClose->trigger();
            ASSERT_TRUE(DateiBasis.isEmpty());
        }
        const QString mark = geoeffnet[ziel];
        EXPECT_EQ(mark, unveraendert ? "alt" : "neu");
        gesehen.insert(mark);
    }
    EXPECT_EQ(gesehen, (QSet<QString>{"alt", "neu"})) << "failures before and after the point of no return";
}

INSTANTIATE_TEST_SUITE_P(Faelle, FailingFileCalls,
                         ::testing::Values(Lauf{Vorgang::SpeichernUnter, false}, Lauf{Vorgang::SpeichernUnter, true},
                                           Lauf{Vorgang::Sichern, false}, Lauf{Vorgang::Sichern, true},
                                           Lauf{Vorgang::Speichern, false}),
                         [](const ::testing::TestParamInfo<Lauf> &i) { return LaufName(i.param); });

// "Sichern?" Yes on closing saves like Ctrl+S: a failure while tidying up after the renames is
// reported as a save with what was left, and the group closes.
TEST_F(GroupFaultsOnScreen, AClosedGroupSavedOnYesIsReportedSavedWhenTidyingUpFails)
{
    tmtest::TempDir ordner(tmtest::TempDir::ImSpeicher);
    const QString L = ordner.path() + "/";
    PaarAnlegen(L, false);
    Vorbereiten(Vorgang::Speichern, L);
    DateiAufrufHaken = [&](const char *aufruf, const QString &datei) {
        return QLatin1String(aufruf) == "unlink" && datei == L + "Ziel.K47.alt~" ? EIO : 0;
    };
    Dlg().Expect({MrYes, "Daten in  'Ziel.R47" + tmtest::kSichern, {}, MsgKind::Confirmation, MsgButtons::YesNoCancel});
    Dlg().Expect({MrOk,
                  "Die Dateigruppe wurde gespeichert.\nBeim Aufräumen danach ist ein Fehler aufgetreten:\nDie Datei \"" + L +
                      "Ziel.K47.alt~\" kann nicht gelöscht werden: Beim Lesen oder Schreiben des Datenträgers ist ein "
                      "Fehler aufgetreten. (Input/output error)\nÜbrig geblieben: \"Ziel.K47.alt~\", \"Ziel.umbenennen~\". "
                      "Tidemark entfernt das, sobald die Regatta wieder geöffnet oder gesichert wird; die gespeicherte "
                      "Fassung ändert sich dadurch nicht.",
                  {}, MsgKind::Warning, MsgButtons::Ok});
    MainForm->ActFileClose->trigger();
    DateiAufrufHaken = nullptr;
    EXPECT_EQ(Dlg().Queued(), 0);
    EXPECT_TRUE(DateiBasis.isEmpty()) << "the group is closed";
    EXPECT_EQ(MarkenAufPlatte(L + "Ziel"), QStringList(6, "neu"));
    EXPECT_EQ(Reste(L), (QStringList{"Ziel.K47.alt~", "Ziel.umbenennen~"}));
    EXPECT_EQ(GanzeGruppeOeffnen(L, true, true), "neu");
}

TEST_F(GroupFaultsOnScreen, WorkOfAKilledProgramPutAsideAndTheSavedGroupOpensFreshWithoutItsJournal)
{
    GetoetetBeimPosten();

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

TEST_F(GroupFaultsOnScreen, WorkOfAKilledProgramTakenUpOpensMarkedModifiedAndCanBeSaved)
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

TEST_F(GroupFaultsOnScreen, ANewGroupOverTheWorkOfAKilledProgramAsksToTakeItUpOrPutItAside)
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

TEST_F(GroupFaultsOnScreen, AGroupOpenInAnotherRunningProgramIsNeitherDeletedNorCopiedNorCopiedOver)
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
    EXPECT_EQ(MarkenAufPlatte(Data() + "Offen"), QStringList(6, "<fehlt>"));
    EXPECT_EQ(MarkenAufPlatte(Data() + "Hier"), QStringList(6, "hier"));
    EXPECT_TRUE(andere.Nehmen(Data() + "Offen")) << "the lock is given up afterwards";
}

TEST_F(GroupFaultsOnScreen, ASaveAsIntoAnUnwritableFolderKeepsTheNamesTheGroupHad)
{
    tmtest::TempDir gesperrt;
    tmtest::Schreibgeschuetzt schutz(gesperrt.path());
    if (!schutz.Wirksam())
        GTEST_SKIP() << "this system lets the tests write into a folder without write permission";
    for (bool benannt : {true, false}) {
        SCOPED_TRACE(benannt ? "named group" : "unnamed group");
        if (benannt) {
            NewWithMarks("a");
            SaveAs(Data() + "Alt.R47");
            Mark("b");
        } else {
            NewWithData("b");
        }
        const QString name = DateiName, nameAlt = DateiNameAlt, titel = FormA->windowTitle();
        Dlg().QueueFile(gesperrt.file("Neu.R47"));
        Dlg().ExpectBoxContaining("Die Dateigruppe konnte nicht gespeichert werden!\nDie Datei");
        DateigruppeSpeichernUnter();
        ASSERT_EQ(Dlg().Messages().size(), 1) << "one box per failure";
        EXPECT_TRUE(Dlg().Messages().first().contains("Der Zugriff wurde verweigert: keine Berechtigung. (Permission denied)"))
            << Dlg().Messages().first().toStdString();
        EXPECT_TRUE(Dlg().Messages().first().endsWith("Fehler-Nr.:  611"));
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

TEST_F(GroupFaultsOnScreen, ASaveAsOntoAFullDiskKeepsTheNamesAndTheOldGroup)
{
    NewWithMarks("a");
    // Enough boats that the sailors file is the largest of the group by far.
    Table &s = DataModule2->Segler;
    QScopedValueRollback<bool> laden(ImportLaeuft, true); // stored with their keys, as an import does
    for (int i = 0; i < 1000; ++i) {
        s.Append();
        s.FieldByName("SSNr").SetAsString(QString("01%1GER&&&0100").arg(i + 100, 10)); // after the first
        s.FieldByName("StmName").SetAsString(QString(20, QChar('a' + i % 26)));
        s.FieldByName("PKl").SetAsString("1");
        s.Post();
    }
    SaveAs(Data() + "Voll.R47");
    ASSERT_TRUE(SpeichernStatus(0));
    Mark("b");
    const qint64 grenze = QFileInfo(Data() + "VollS.db").size() / 2;
    for (const char *andere : {"VollR.db", "VollK.db", "VollE.db", "VollW.db", "VollC.db"})
        ASSERT_GT(grenze, QFileInfo(Data() + andere).size()) << andere;
    {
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

// The name check counts the longest name a save writes ("<name>.umbenennen~.neu~", the base and
// seventeen characters): a name that passes it is saved, opened and saved again; a longer one is
// refused before anything is written, never failed by the system half-way through the save.
TEST_F(GroupFaultsOnScreen, ANameThatPassesTheCheckCanBeSavedAndOneThatCannotIsRefusedFirst)
{
    if (::pathconf(QFile::encodeName(Data()).constData(), _PC_NAME_MAX) != 255)
        GTEST_SKIP() << "this folder's names are not limited to 255 bytes";
    NewWithMarks("lang");
    const QStringList vorher = AlleDateien(Data());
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
    const QString name = QString(238, 'x') + ".R47";
    Dlg().QueueFile(Data() + name);
    MainForm->ActFileSaveAs->trigger();
    EXPECT_EQ(Dlg().Queued(), 0) << "no box";
    ASSERT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(FormA->windowTitle(), Data() + name);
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
