// The file group under faults, with the data layer alone: a save stopped or killed at every step,
// the working files a killed program left, a group open in another program, groups in another
// spelling, tables whose file cannot be read, and names the system refuses. Afterwards nothing
// saved is lost or mixed and the group can be opened, saved and closed again
// (app/test_dateigruppe_fehler.cpp: the same as the main window shows it).
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/GruppenSicherung.h"
#include "support/DateigruppeFehlerHilfe.h"
#include "support/StoreFixture.h"

#include <QDir>
#include <QFileInfo>

using namespace tmk;
using tmtest::kUeberschreiben;
using tmtest::MarkenAufPlatte;

namespace {

using GroupFaults = tmtest::DateigruppeFehlerAuf<tmtest::StoreTest>;

} // namespace

// The class file is spoiled between TabellenSchliessen and TabellenOeffnen, so the group is half
// open when it is closed: one table has failed and FehlerDatei names its file. Closing must cope
// with that state without throwing, and a new group must open normally afterwards.
TEST_F(GroupFaults, ClosingTablesWhoseFileCannotBeReadNeverFailsNorCostsTheSavedCrew)
{
    Gespeichert("heil", "Crew.R47");
    Open(Data() + "Crew.R47");
    // A working file turns unreadable while the tables are closed (as in the save's reopen).
    TabellenSchliessen();
    // Spoiling the file after the tables are closed makes the reopening the first step to meet the
    // bad header. FehlerDatei is emptied next, so the name checked below can only come from this
    // reopening.
    tmtest::WriteAll(KlassenDatei, "kein Tabellenkopf");
    FehlerDatei.clear();
    TabellenOeffnen();
    ASSERT_EQ(FehlerDatei, KlassenDatei);
    EXPECT_NO_THROW(DateigruppeSchliessen());
    // Even after the failed reopening, closing has to forget the group's base name and delete its
    // working files, while the saved files stay on disk.
    EXPECT_TRUE(DateiBasis.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Data() + "CrewK.db"));
    EXPECT_TRUE(QFileInfo::exists(Data() + "Crew.C47")) << "a crew table that was never read is not taken for empty";
    DateigruppeNeu();
    EXPECT_TRUE(DataModule2->Klassen.Active());
}

// The name is queued in small letters and without an extension, yet it has to be recognised as the
// group already on disk. The first pass answers No and must change nothing. The second answers Yes
// and must replace all six files.
TEST_F(GroupFaults, SaveAsOverAGroupInAnotherSpellingAsksAndLeavesOneWholeGroup)
{
    NewWithMarks("gross");
    SaveAs(Data() + "KW2025.r47");
    DateigruppeSchliessen();
    const QStringList gross = AlleDateien(Data());
    NewWithMarks("klein");

    Dlg().QueueFile(Data() + "kw2025");
    Dlg().Expect({MrNo, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
    DateigruppeSpeichernUnter();
    EXPECT_TRUE(GruppeUnbenannt);
    // A group has six files, each carrying one mark, so six equal marks mean that no file comes
    // from another save.
    EXPECT_EQ(MarkenAufPlatte(Data() + "KW2025"), QStringList(6, "gross"));

    Dlg().QueueFile(Data() + "kw2025");
    Dlg().Expect({MrYes, kUeberschreiben, {}, MsgKind::Warning, MsgButtons::YesNo});
    DateigruppeSpeichernUnter();
    ASSERT_TRUE(SpeichernStatus(0));
    DateigruppeSchliessen();
    QStringList gruppe = Files();
    // Comparing without regard to case keeps a file left under the old spelling in the list, where
    // it makes the comparison below fail. A case-sensitive filter would hide exactly that
    // leftover.
    gruppe.removeIf([](const QString &f) { return !f.startsWith("kw2025", Qt::CaseInsensitive); });
    EXPECT_EQ(gruppe, (QStringList{"kw2025.C47", "kw2025.E47", "kw2025.K47", "kw2025.S47", "kw2025.W47", "kw2025.r47"}));
    EXPECT_EQ(MarkenAufPlatte(Data() + "kw2025"), QStringList(6, "klein"));
    EXPECT_EQ(Reste(Data()), QStringList{});
    Open(Data() + "kw2025.r47");
    EXPECT_EQ(OpenMarks(), QStringList(6, "klein"));
}

// One group serves all twelve rounds: the disk holds "alt" and the open tables hold "neu". Since
// each stopped save must restore the disk and keep the open work, every round starts from the same
// state as the one before.
TEST_F(GroupFaults, ASaveStoppedAfterAnyOfItsRenamesGoesBackToTheOldGroupAndCanBeRepeated)
{
    NewWithMarks("alt");
    SaveAs(Data() + "Ziel.R47");
    Mark("neu");
    // Six files, each moved aside and replaced: twelve renames.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE("stopped after rename " + std::to_string(n));
        int umbenannt = 0;
        // The save calls this hook with the name of each step. Only "umbenannt" steps are counted,
        // because the right side of && runs only when the name matches. With n = 3, two renames
        // pass and the third call throws; the exception's text then appears in the message box.
        SpeicherSchrittHaken = [&](const char *schritt) {
            if (QString(schritt) == "umbenannt" && ++umbenannt == n)
                throw std::runtime_error("Angehalten");
        };
        Dlg().ExpectBoxContaining("Die Dateigruppe konnte nicht gespeichert werden!\nAngehalten\n");
        DateigruppeSpeichern();
        // The hook refers to umbenannt and n, which end with this round, so it has to be removed
        // before then. The repeated save after the loop also needs to run without it.
        SpeicherSchrittHaken = nullptr;
        EXPECT_EQ(MarkenAufPlatte(Data() + "Ziel"), QStringList(6, "alt"));
        EXPECT_EQ(Reste(Data()), QStringList{});
        // SpeichernStatus(0) returns true when nothing is unsaved, so a stopped save must leave it
        // false.
        EXPECT_FALSE(SpeichernStatus(0));
        EXPECT_EQ(OpenMarks(), QStringList(6, "neu")) << "the work is still open";
    }
    DateigruppeSpeichern();
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(MarkenAufPlatte(Data() + "Ziel"), QStringList(6, "neu"));
}

// A helper process performs the save and is killed at step k, with k rising by one per round until
// a run reaches its end. After each round the target is opened here and its six marks must be
// alike, all old or all new.
TEST_F(GroupFaults, AKillAtEveryStepOfASaveAsLeavesTheTargetWhollyOldOrWhollyNew)
{
    Gespeichert("neu", "Quelle.R47");
    Gespeichert("alt", "Ziel.R47");
    const QStringList vorlage = AlleDateien(Data());

    QSet<QString> gesehen;
    bool fertig = false;
    // The number of steps is not fixed anywhere in the test. The limit of 80 only stops the loop
    // if the helper never finishes, and the check on fertig after the loop then fails.
    for (int k = 1; k < 80 && !fertig; ++k) {
        SCOPED_TRACE("killed at step " + std::to_string(k));
        tmtest::TempDir lauf;
        const QString L = lauf.path() + "/";
        // Each round works on a fresh copy of both groups in its own folder, so what one kill
        // leaves behind cannot influence the next.
        for (const QString &f : vorlage)
            Kopieren(Data() + f, L + f);
        bool getoetet = false;
        const QString aus = Helfer({"speichernunter", L, L + "Quelle.R47", L + "Ziel.R47", QString::number(k)}, &getoetet);
        fertig = !getoetet && aus.startsWith("fertig");
        // Only two outcomes count: the helper finished, or it reported the kill. Any other output,
        // for instance from a helper that failed to start, ends the test instead of passing as a
        // kill.
        ASSERT_TRUE(fertig || aus.startsWith("getoetet")) << aus.toStdString();

        // What lies on disk now is whole once the group is opened again.
        Open(L + "Ziel.R47");
        ASSERT_TRUE(DataModule2->Klassen.Active()) << aus.toStdString();
        const QStringList marken = OpenMarks();
        EXPECT_TRUE(marken == QStringList(6, "alt") || marken == QStringList(6, "neu"))
            << aus.toStdString() << ": " << marken.join(',').toStdString();
        // The open tables and the saved files must agree, and by now opening must have cleared
        // whatever the interrupted save left in the folder.
        EXPECT_EQ(MarkenAufPlatte(L + "Ziel"), marken) << aus.toStdString();
        EXPECT_EQ(Reste(L), QStringList{}) << aus.toStdString();
        EXPECT_EQ(MarkenAufPlatte(L + "Quelle"), QStringList(6, "neu")) << "the source is never touched";
        // One mark stands for the whole group, since all six were compared above. A finished run
        // must give "neu", so "alt" in this set can only come from a killed one.
        gesehen.insert(marken.first());
        DateigruppeSchliessen();
        if (fertig) {
            EXPECT_EQ(marken, QStringList(6, "neu"));
        }
    }
    EXPECT_TRUE(fertig) << "the save ran to its end";
    EXPECT_EQ(gesehen, (QSet<QString>{"alt", "neu"})) << "kills before and after the point of no return";
}

TEST_F(GroupFaults, WorkingFilesThatHoldOnlyTheSavedGroupGoWithoutAQuestion)
{
    NewWithData("Gesichert");
    SaveAs(Data() + "Gleich.R47");
    AbsturzNachahmen();
    // Proves that the imitated crash really left a working file; without one, the opening below
    // would be silent for the wrong reason.
    ASSERT_TRUE(QFileInfo::exists(Data() + "GleichK.db"));
    Open(Data() + "Gleich.R47"); // any box would fail the test
    EXPECT_EQ(Klassen(), QStringList{"Gesichert"});
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_FALSE(QFileInfo::exists(Data() + "Wiederherstellung"));
}

// The target's working files hold a class name that was never saved. Two boxes are expected in
// this order: the question about overwriting, then the notice naming the folder that received the
// left work.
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
    // Finding "Ziel ungesichert" and not "Ziel alt" shows that the working file was kept, not a
    // copy of the saved group.
    EXPECT_EQ(KlassenIn(w + "ZielK.db"), QStringList{"Ziel ungesichert"});
}

TEST_F(GroupFaults, AGroupOpenInAnotherRunningProgramIsNeitherOpenedNorOverwritten)
{
    NewWithData("Dort");
    SaveAs(Data() + "Offen.R47");
    // An open group holds its own lock, as the last check of this test shows, so it has to be
    // closed before the second lock object can take the name.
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
    // The saved class file is read beforehand, so a refused save that had still touched it would
    // be noticed byte for byte.
    const QByteArray k = tmtest::ReadAll(Data() + "Offen.K47");
    Dlg().QueueFile(Data() + "Offen.R47");
    Dlg().ExpectBox("Die Regatta \"Offen.R47\" ist in einem anderen laufenden Tidemark geöffnet und kann nicht "
                    "überschrieben werden.");
    DateigruppeSpeichernUnter();
    EXPECT_TRUE(GruppeUnbenannt);
    EXPECT_EQ(tmtest::ReadAll(Data() + "Offen.K47"), k);

    // Two programs may not make a new group in the same folder either.
    Dlg().Expect({MrNo, {}, tmtest::kSichern, {}, {}});
    DateigruppeSchliessen();
    Gruppensperre neueDort;
    // A new group is locked under the name "Unbenannt" in its folder, so holding that name is
    // enough to make DateigruppeNeu refuse.
    ASSERT_TRUE(neueDort.Nehmen(Data() + "Unbenannt"));
    Dlg().ExpectBoxContaining("legt bereits ein anderes laufendes Tidemark eine neue Regatta an");
    DateigruppeNeu();
    EXPECT_TRUE(DateiBasis.isEmpty());

    // Only the lock on "Offen" is released. The one on "Unbenannt" is still held, and it must not
    // hinder opening a group of another name.
    andere.Freigeben();
    Open(Data() + "Offen.R47");
    EXPECT_EQ(ClassName(), "Dort");
    EXPECT_FALSE(andere.Nehmen(Data() + "Offen")) << "held while open";
}

TEST_F(GroupFaults, NamesAndPathsTheSystemRefusesAreCheckedBeforeAnythingIsWritten)
{
    NewWithData();
    const QStringList vorher = Files();
    // The length counts the extension: 251 gives 247 letters and ".R47". Both lengths must be
    // refused with the folder's file list unchanged.
    for (int laenge : {251, 255}) {
        const QString name = QString(laenge - 4, 'x') + ".R47";
        Dlg().QueueFile(Data() + name);
        Dlg().ExpectBox("Der Dateiname \"" + name + "\" ist zu lang.\nBitte wählen Sie einen kürzeren Namen.");
        DateigruppeSpeichernUnter();
        EXPECT_TRUE(GruppeUnbenannt) << laenge;
        EXPECT_EQ(Files(), vorher) << laenge;
    }
    QString tief = Data();
    // Each folder name has only 60 characters, so no single name is too long and only the whole
    // path can be refused. The loop adds 61 characters at a time and ends between 520 and 580.
    while (tief.size() < 520)
        tief += QString(60, 'o') + "/";
    // The folder has to exist, otherwise the save could fail because it is missing and not because
    // of the path's length.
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
    // Saving into this folder is refused, so the group is placed there by copying the files of a
    // normal save under the new name.
    for (const QString &d : tmtest::Saved(Data() + "Kurz", false))
        Kopieren(d, tief + QFileInfo(d).fileName().replace("Kurz", "Lang"));
    Dlg().QueueFile(tief + "Lang.R47");
    Dlg().ExpectBoxContaining("\" ist zu lang.");
    DateigruppeOeffnen();
    EXPECT_TRUE(DateiBasis.isEmpty());
    Open(Data() + "Kurz.R47");
    EXPECT_EQ(ClassName(), "Opti A");
}
