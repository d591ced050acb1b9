// The file group under faults as the program shows it: damaged table files and a file holding
// another table, refused on open with the program usable afterwards; the start completing a save a
// kill left in its renames; the work of a killed program offered back or put aside; a group open in
// another program refused by delete and backup; a failed save as keeping the names and title; a
// name that passes the check saved through the menu (store/test_dateigruppe_fehler.cpp: the same
// faults with the data layer alone).
#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/GruppenSicherung.h"
#include "support/DateigruppeFehlerHilfe.h"
#include "support/ProgramFixture.h"

#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <sqlite3.h>
#include <unistd.h>

using namespace tmk;
using tmtest::kUeberschreiben;
using tmtest::MarkenAufPlatte;

namespace {

const QString kBeenden = "Möchten Sie Tidemark wirklich beenden?";

class GroupFaultsOnScreen : public tmtest::DateigruppeFehlerAuf<tmtest::ProgramTest> {
protected:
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
