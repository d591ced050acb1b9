/*
 * Checks the program's dialogs from two sides: through a script that answers from a queue, and
 * through Qt's real message and file dialogs. A scripted test fills the queue first, lets the
 * program side call tmk::Dlg(), then compares the results, the record of shown dialogs and the
 * collected failures. Which implementation answers is process-wide state:
 * ScriptedDialogs::Install() puts the script in place and SetDialogs(nullptr) returns to the Qt
 * one. The tests with real widgets arm OnModal before they open a dialog, because a modal call
 * blocks its caller until something closes the dialog.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtDeutsch.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <cstdlib>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

using namespace tmk;
using tmtest::DialogsTest;

// The classic form is one string of caption and pattern pairs split by "|", while Qt wants one
// entry per type with the patterns in parentheses at its end, separated by blanks.
TEST(QtNameFilters, ConvertsClassicFilters)
{
    struct Case {
        const char *classic;
        QStringList qt;
    };
    // "*.*" has to become "*", because Qt's wildcard would otherwise demand a dot in the name. A
    // caption that already ends in its pattern is not given it twice, but "(alt)" is ordinary
    // text, so "Tabellen (alt)|*.db" keeps it and gets "(*.db)" appended.
    const Case cases[] = {
        {"Regatta-Daten (*.r47)|*.r47|Text-Dateien (*.txt)|*.txt",
         {"Regatta-Daten (*.r47)", "Text-Dateien (*.txt)"}},
        {"Alle Dateien (*.*)|*.*", {"Alle Dateien (*)"}},
        {"Tabellen|*.db;*.DB", {"Tabellen (*.db *.DB)"}},
        {"Tabellen (*.db;*.DB)|*.db;*.DB", {"Tabellen (*.db *.DB)"}},
        {"Tabellen (alt)|*.db", {"Tabellen (alt) (*.db)"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.classic)), c.qt) << c.classic;
}

// The extension is added without its own dot in the argument: "/tmp/lauf" with "r47" gives
// "/tmp/lauf.r47". A name that already has any extension keeps it, even if it is a different one.
TEST(WithDefaultExt, AppendsOnlyWithoutExtension)
{
    struct Case {
        const char *name, *ext, *expected;
    };
    // The dot in the folder "v1.0" must not count as an extension of "lauf", so only the part
    // after the last slash decides. An empty name stays empty instead of turning into the bare
    // ".r47".
    const Case cases[] = {
        {"/tmp/lauf", "r47", "/tmp/lauf.r47"},
        {"/tmp/lauf.txt", "r47", "/tmp/lauf.txt"},
        {"/tmp/v1.0/lauf", "r47", "/tmp/v1.0/lauf.r47"},
        {"/tmp/lauf", "", "/tmp/lauf"},
        {"", "r47", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WithDefaultExt(QString::fromUtf8(c.name), QString::fromUtf8(c.ext)),
                  QString::fromUtf8(c.expected))
            << c.name;
}

// Inside this fixture a plain Dlg() is the script, with its queue and records, and tmk::Dlg() is
// the interface the program calls. The tests spell out the second one wherever they play the
// program's part.
TEST_F(DialogsTest, AnswersFromTheQueueInOrderAndRecordsEveryBox)
{
    SetDefaultCaption(QStringLiteral("Tidemark"));
    // ExpectBox also checks the text, whereas Answer only supplies a result and accepts whatever
    // box comes next. The entries are used first in, first out.
    Dlg().ExpectBox(QStringLiteral("Speichern?"), MrNo).Answer(MrCancel);

    EXPECT_EQ(tmk::Dlg().MessageBox(MsgKind::Confirmation, QStringLiteral("Speichern?"),
                                   MsgButtons::YesNoCancel),
              MrNo);
    // A caption passed by the caller wins over the default one, which the box before it had to
    // use.
    EXPECT_EQ(tmk::Dlg().MessageBox(MsgKind::Warning, QStringLiteral("Weiter?"),
                                   MsgButtons::OkCancel, QStringLiteral("Achtung")),
              MrCancel);

    // Stops the test here if a box is missing, since the lines below index both entries.
    ASSERT_EQ(Dlg().Shown().size(), 2);
    const ShownDialog &first = Dlg().Shown()[0];
    EXPECT_EQ(first.Type, DialogType::Message);
    EXPECT_EQ(first.Kind, MsgKind::Confirmation);
    EXPECT_EQ(first.Buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(first.Caption, QStringLiteral("Tidemark"));
    EXPECT_EQ(first.Result, MrNo);
    const ShownDialog &second = Dlg().Shown()[1];
    EXPECT_EQ(second.Kind, MsgKind::Warning);
    EXPECT_EQ(second.Caption, QStringLiteral("Achtung"));
    EXPECT_EQ(Dlg().Messages(), (QStringList{"Speichern?", "Weiter?"}));
    // Drops the default caption again, because the next test expects the application's name to be
    // used when no caption is set.
    SetDefaultCaption(QString());
}

// The last fallback for a caption: none is passed and no default is set, so the display name of
// the application is used.
TEST_F(DialogsTest, CaptionDefaultsToTheApplicationName)
{
    // The display name belongs to the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    const QString old = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ergebnisbüro"));
    Dlg().Answer(MrOk);
    tmk::Dlg().ShowInfo(QStringLiteral("x"));
    EXPECT_EQ(Dlg().Shown().at(0).Caption, QStringLiteral("Ergebnisbüro"));
    QGuiApplication::setApplicationDisplayName(old);
}

// Leading and trailing blanks, the empty line, the "\r\n" and the final line break must all
// survive, so nothing on the way may trim or normalise a message.
TEST_F(DialogsTest, TextsAreKeptExactly)
{
    const QString text = QStringLiteral("  Erste Zeile\n\nDritte Zeile mit Blank \r\nEnde\n");
    // No answer is given here, so ExpectBox has to supply one that an Ok box accepts; otherwise
    // the box would be reported as a failure.
    Dlg().ExpectBox(text);
    tmk::Dlg().ShowWarning(text);
    EXPECT_EQ(Dlg().Shown().at(0).Text, text);
}

// Each wrapper is run against an entry that fixes text, kind and buttons, so a wrapper that opens
// the wrong sort of box shows up as a failure even when its return value happens to be right.
TEST_F(DialogsTest, ConvenienceWrappersUseTheirKindAndButtons)
{
    struct Case {
        const char *name;
        // Brings wrappers with different return types to one signature: those without a result
        // return 0, and the yes/no ones turn their bool into 1 or 0.
        std::function<int()> call;
        MsgKind kind;
        MsgButtons buttons;
        // The button the script presses, as opposed to what the wrapper makes of it: AskYesNo
        // turns MrYes into 1 and MrNo into 0, while AskYesNoCancel hands MrCancel through
        // unchanged.
        int answer;
        int expected;
    };
    Dialogs &d = tmk::Dlg();
    const QString t = QStringLiteral("Text");
    const Case cases[] = {
        {"ShowError", [&] { d.ShowError(t); return 0; }, MsgKind::Error, MsgButtons::Ok, MrOk, 0},
        {"ShowWarning", [&] { d.ShowWarning(t); return 0; }, MsgKind::Warning, MsgButtons::Ok, MrOk, 0},
        {"ShowInfo", [&] { d.ShowInfo(t); return 0; }, MsgKind::Information, MsgButtons::Ok, MrOk, 0},
        {"AskYesNo yes", [&] { return int(d.AskYesNo(t)); }, MsgKind::Confirmation, MsgButtons::YesNo, MrYes, 1},
        {"AskYesNo no", [&] { return int(d.AskYesNo(t)); }, MsgKind::Confirmation, MsgButtons::YesNo, MrNo, 0},
        {"AskOkCancel", [&] { return int(d.AskOkCancel(t)); }, MsgKind::Confirmation, MsgButtons::OkCancel, MrOk, 1},
        {"AskYesNoCancel", [&] { return d.AskYesNoCancel(t); }, MsgKind::Confirmation, MsgButtons::YesNoCancel, MrCancel, MrCancel},
    };
    for (const Case &c : cases) {
        ExpectedBox box;
        box.Answer = c.answer;
        box.Text = t;
        box.Kind = c.kind;
        box.Buttons = c.buttons;
        Dlg().Expect(box);
        EXPECT_EQ(c.call(), c.expected) << c.name;
        // The return value alone would not reveal a wrong kind or wrong buttons; those mismatches
        // end up in this list.
        EXPECT_TRUE(Dlg().Failures().isEmpty()) << c.name;
    }
    // One record per case proves that no wrapper opened a second box or skipped its own.
    EXPECT_EQ(Dlg().Shown().size(), std::size(cases));
}

// The failure reports of these tests are collected instead of failing the test.
class ScriptedFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg = &ScriptedDialogs::Install();
        // Without this handler the script throws on a failure, as ScriptedDialogsDefault shows.
        // With it the call returns an answer and the test can go on to the next box. The lambda
        // writes to the fixture, so it must not be called once the fixture is gone.
        dlg->OnFailure = [this](const QString &m) { reports << m; };
    }
    // Takes the script out again, so that a later test does not run into this queue or its
    // handler.
    void TearDown() override { SetDialogs(nullptr); }
    ScriptedDialogs *dlg = nullptr;
    QStringList reports;
};

// With an empty queue the script picks the answer that commits to the least: Cancel where there is
// such a button, otherwise No, and Ok only when it is the sole choice.
TEST_F(ScriptedFailures, UnqueuedBoxGetsTheSafeAnswer)
{
    struct Case {
        MsgButtons buttons;
        int expected;
    };
    const Case cases[] = {{MsgButtons::Ok, MrOk},          {MsgButtons::OkCancel, MrCancel},
                          {MsgButtons::YesNo, MrNo},       {MsgButtons::YesNoCancel, MrCancel},
                          {MsgButtons::YesCancel, MrCancel}};
    for (const Case &c : cases)
        EXPECT_EQ(Dlg().MessageBox(MsgKind::Confirmation, QStringLiteral("Löschen?"), c.buttons),
                  c.expected);
    // One report per box. The count is asserted because the next line reads the first element.
    ASSERT_EQ(reports.size(), 5);
    EXPECT_EQ(reports[0], QStringLiteral("unexpected message box: Löschen?"));
    EXPECT_EQ(dlg->Shown().size(), 5);
    // The script keeps its own list as well, and it must match what the handler was given, in the
    // same order.
    EXPECT_EQ(dlg->Failures(), reports);
}

// Four entries meet four boxes, and a mismatch still uses up its entry, so each box is compared
// with the entry at its own position. Only the second pair fits, which leaves three reports.
TEST_F(ScriptedFailures, MismatchesAreReportedAndAnsweredSafely)
{
    // This entry sets no text, so the text "C" of the third box is not held against it; only kind
    // and buttons are compared.
    ExpectedBox kind;
    kind.Answer = MrYes;
    kind.Kind = MsgKind::Error;
    kind.Buttons = MsgButtons::YesNo;
    dlg->ExpectBox(QStringLiteral("A"), MrOk)
        .ExpectBoxContaining(QStringLiteral("Datei"), MrYes)
        .Expect(kind)
        .Answer(MrYes); // not a button of an Ok box

    EXPECT_EQ(Dlg().MessageBox(MsgKind::Error, QStringLiteral("B"), MsgButtons::Ok), MrOk);
    EXPECT_EQ(Dlg().MessageBox(MsgKind::Confirmation, QStringLiteral("Die Datei fehlt"),
                               MsgButtons::YesNo),
              MrYes);
    // Both the kind and the buttons differ. They are joined into a single report, and the queued
    // MrYes is dropped in favour of MrCancel, although the box does have a Yes button.
    EXPECT_EQ(Dlg().MessageBox(MsgKind::Warning, QStringLiteral("C"), MsgButtons::YesNoCancel),
              MrCancel);
    // The entry has no expectations to violate, but its answer MrYes, printed as 6 in the report,
    // does not exist on an Ok box. The call therefore returns MrOk.
    EXPECT_EQ(Dlg().MessageBox(MsgKind::Information, QStringLiteral("D"), MsgButtons::Ok), MrOk);

    EXPECT_EQ(reports,
              (QStringList{
                  "message box: text is \"B\", expected \"A\"",
                  "message box: kind is Warning, expected Error; buttons are YesNoCancel, expected YesNo",
                  "message box: answer 6 is not one of the buttons Ok",
              }));
}

// The counterpart to the matching "Datei" entry above: the part is not found, so the queued MrYes
// is withheld and the box gives MrNo.
TEST_F(ScriptedFailures, SubstringThatDoesNotMatchIsReported)
{
    dlg->ExpectBoxContaining(QStringLiteral("Datei"), MrYes);
    EXPECT_EQ(Dlg().MessageBox(MsgKind::Confirmation, QStringLiteral("Ordner fehlt"),
                               MsgButtons::YesNo),
              MrNo);
    EXPECT_EQ(reports,
              QStringList{"message box: text \"Ordner fehlt\" does not contain \"Datei\""});
}

// No failure handler is set here, so an unqueued box throws std::logic_error out of the program's
// own call and carries the text of the box with it.
TEST(ScriptedDialogsDefault, UnexpectedBoxThrowsWithItsText)
{
    ScriptedDialogs &dlg = ScriptedDialogs::Install();
    try {
        Dlg().ShowError(QStringLiteral("Der Lauf ist gesperrt."));
        // Reached only if ShowError returned normally; without this line a missing exception would
        // pass unnoticed.
        ADD_FAILURE() << "no throw";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "unexpected message box: Der Lauf ist gesperrt.");
    }
    // The box is recorded before the exception leaves, so the message can still be looked up
    // afterwards.
    EXPECT_EQ(dlg.Messages(), QStringList{"Der Lauf ist gesperrt."});
    SetDialogs(nullptr);
}

// One of the three queued answers is used. AssertShown looks back at what was shown, while
// ExpectNoMoreQueued looks at what is left over.
TEST_F(ScriptedFailures, QueuedButUnusedAndAssertShown)
{
    dlg->ExpectBox(QStringLiteral("Eins")).QueueFile(QStringLiteral("/tmp/a.txt")).QueueFolderCancel();
    Dlg().ShowInfo(QStringLiteral("Eins"));
    dlg->AssertShown(QStringLiteral("Eins"));
    EXPECT_TRUE(reports.isEmpty());
    dlg->AssertShown(QStringLiteral("Zwei"));
    EXPECT_EQ(dlg->Queued(), 2);
    // Reports all leftovers in one message and also empties the queue, which is why the count of 2
    // has to be read before this call and is 0 after it.
    dlg->ExpectNoMoreQueued();
    EXPECT_EQ(dlg->Queued(), 0);
    EXPECT_EQ(reports, (QStringList{"no message box \"Zwei\" was shown; shown: [Eins]",
                                    "2 queued answer(s) not used: open dialog /tmp/a.txt, folder dialog"}));
}

// A queued file answer cannot serve a message box. The box gets its fallback MrNo, and the entry
// stays in the queue, unlike an entry of the right type whose details do not match.
TEST_F(ScriptedFailures, DialogOfAnotherTypeThanQueuedIsReported)
{
    dlg->QueueFile(QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(Dlg().MessageBox(MsgKind::Confirmation, QStringLiteral("Weiter?"), MsgButtons::YesNo),
              MrNo);
    EXPECT_EQ(reports, QStringList{"message box shown while a open dialog was queued: Weiter?"});
    EXPECT_EQ(dlg->Queued(), 1);
}

TEST_F(DialogsTest, FileDialogsReturnTheQueuedNameWithTheDefaultExtension)
{
    tmtest::TempDir dir;
    // The second argument is the file type the user is supposed to have picked. A queued file
    // answers a save dialog as well as an open dialog.
    Dlg().QueueFile(dir.file(QStringLiteral("Lauf3")), 2).QueueFileCancel();

    FileDialogSetup request;
    request.Title = QStringLiteral("Speichern unter");
    request.Filter = QStringLiteral("Regatta-Daten (*.r47)|*.r47|Text-Dateien (*.txt)|*.txt");
    request.DefaultExt = QStringLiteral("r47");
    request.FileName = QStringLiteral("alt.r47");
    request.OverwritePrompt = true;
    // The request is both input and result: "Lauf3" comes back with the default extension as
    // "Lauf3.r47", and FilterIndex changes to the queued 2.
    EXPECT_TRUE(tmk::Dlg().SaveFile(request));
    EXPECT_EQ(request.FileName, dir.file(QStringLiteral("Lauf3.r47")));
    EXPECT_EQ(request.FilterIndex, 2);

    FileDialogSetup open;
    open.FileName = QStringLiteral("bleibt.r47");
    // A cancelled dialog must leave the request as it was, because the caller goes on using the
    // name and the type index in it.
    EXPECT_FALSE(tmk::Dlg().OpenFile(open));
    EXPECT_EQ(open.FileName, QStringLiteral("bleibt.r47"));
    EXPECT_EQ(open.FilterIndex, 1);

    ASSERT_EQ(Dlg().Shown().size(), 2);
    // The record holds the request as it stood before the answer was written into it, so the old
    // name is still there although request.FileName has changed.
    const ShownDialog &save = Dlg().Shown()[0];
    EXPECT_EQ(save.Type, DialogType::SaveFile);
    EXPECT_EQ(save.File.Title, QStringLiteral("Speichern unter"));
    EXPECT_EQ(save.File.FileName, QStringLiteral("alt.r47")); // as the program passed it
    EXPECT_TRUE(save.File.OverwritePrompt);
    EXPECT_EQ(save.Result, 1);
    EXPECT_EQ(Dlg().Shown()[1].Type, DialogType::OpenFile);
    EXPECT_EQ(Dlg().Shown()[1].Result, 0);
}

// The script applies the same condition a real open dialog would: a queued name that does not
// exist is reported and the call returns false.
TEST_F(ScriptedFailures, OpenDialogRefusesAMissingFileWhenItMustExist)
{
    tmtest::TempDir dir;
    const QString there = dir.file(QStringLiteral("da.txt"));
    tmtest::WriteAll(there, "x");
    dlg->QueueFile(dir.file(QStringLiteral("fehlt.txt"))).QueueFile(there);
    FileDialogSetup request;
    request.FileMustExist = true;
    EXPECT_FALSE(Dlg().OpenFile(request));
    EXPECT_EQ(reports, QStringList{"open dialog requires an existing file, queued " +
                                   dir.file(QStringLiteral("fehlt.txt"))});
    // The refused entry has been used up, so the second call gets the existing file without any
    // new setup.
    EXPECT_TRUE(Dlg().OpenFile(request));
    EXPECT_EQ(request.FileName, there);
}

// The folder variable is input and output at once: accepting replaces "/daten" with "/daten/neu",
// and cancelling the second dialog leaves that value alone.
TEST_F(DialogsTest, FolderAndPrinterDialogs)
{
    Dlg().QueueFolder(QStringLiteral("/daten/neu")).QueueFolderCancel().QueuePrinterSetup(true).QueuePrinterSetup(false);
    QString folder = QStringLiteral("/daten");
    EXPECT_TRUE(tmk::Dlg().SelectFolder(QStringLiteral("Ordner wählen"), folder));
    EXPECT_EQ(folder, QStringLiteral("/daten/neu"));
    EXPECT_FALSE(tmk::Dlg().SelectFolder(QStringLiteral("Noch einmal"), folder));
    EXPECT_EQ(folder, QStringLiteral("/daten/neu"));
    EXPECT_TRUE(tmk::Dlg().PrinterSetup());
    EXPECT_FALSE(tmk::Dlg().PrinterSetup());
    ASSERT_EQ(Dlg().Shown().size(), 4);
    EXPECT_EQ(Dlg().Shown()[0].Text, QStringLiteral("Ordner wählen"));
    // The folder the dialog started from, not the one that was chosen.
    EXPECT_EQ(Dlg().Shown()[0].Folder, QStringLiteral("/daten"));
    EXPECT_EQ(Dlg().Shown()[2].Type, DialogType::PrinterSetup);
}

namespace {

// Runs check on the next modal dialog once it is up (check must close it); polls for at most
// ten seconds.
void OnModal(std::function<void(QWidget *)> check)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(25);
    QObject::connect(timer, &QTimer::timeout, [timer, check, tries = 0]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        // 400 tries at 25 ms make up the ten seconds. The counter only grows while no dialog is
        // up.
        if (modal || ++tries > 400) {
            // The timer must stop before the check runs: a check that processes events itself,
            // such as one calling QTest::qWait, would otherwise be entered a second time after 25
            // ms. It is deleted later because its own signal is still being delivered.
            timer->stop();
            timer->deleteLater();
        }
        if (modal)
            check(modal);
    });
    timer->start();
}

} // namespace

// The Qt implementation, driven through its real widgets.
TEST(QtDialogs, MessageBoxHasGermanButtonsAndReturnsTheClickedOne)
{
    // Selects the Qt implementation, whatever an earlier test has installed.
    SetDialogs(nullptr);
    struct Case {
        MsgButtons buttons;
        // Listed in alphabetical order, because the order of the buttons in the box depends on the
        // platform's style; the captions found are sorted before the comparison.
        QStringList captions;
        const char *click;
        int expected;
    };
    const Case cases[] = {
        {MsgButtons::YesNoCancel, {"Abbrechen", "Ja", "Nein"}, "Nein", MrNo},
        {MsgButtons::OkCancel, {"Abbrechen", "OK"}, "OK", MrOk},
        {MsgButtons::YesCancel, {"Abbrechen", "Ja"}, "Abbrechen", MrCancel},
    };
    for (const Case &c : cases) {
        QStringList captions;
        QString text, title;
        OnModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // Some other dialog is up. It has to be closed all the same, or the modal call would
            // never return and the test would hang instead of failing.
            if (!box)
                return modal->close(), void();
            text = box->text();
            title = box->windowTitle();
            QAbstractButton *target = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                captions << b->text();
                if (b->text() == QLatin1String(c.click))
                    target = b;
            }
            // If the wanted caption is missing, the box is rejected so that the call returns and
            // the comparisons below report the difference.
            if (target)
                QTest::mouseClick(target, Qt::LeftButton);
            else
                box->reject();
        });
        const int result =
            Dlg().MessageBox(MsgKind::Confirmation, QStringLiteral("Zeile 1\nZeile 2"), c.buttons,
                             QStringLiteral("Frage"));
        captions.sort();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(text, QStringLiteral("Zeile 1\nZeile 2"));
        EXPECT_EQ(title, QStringLiteral("Frage"));
        EXPECT_EQ(result, c.expected) << c.click;
    }
}

// FilterIndex counts from 1, so 2 preselects "Alle Dateien (*)". The default extension applies
// under that type too: "Lauf" becomes "Lauf.r47" in the initial folder.
TEST(QtDialogs, SaveDialogAppliesFilterAndDefaultExtension)
{
    SetDialogs(nullptr);
    tmtest::TempDir dir;
    FileDialogSetup request;
    request.Title = QStringLiteral("Speichern");
    request.Filter = QStringLiteral("Regatta-Daten (*.r47)|*.r47|Alle Dateien (*.*)|*.*");
    request.FilterIndex = 2;
    request.DefaultExt = QStringLiteral("r47");
    request.InitialDir = dir.path();
    QStringList filters;
    QString selected, title;
    OnModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return modal->close(), void();
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selected = dialog->selectedNameFilter();
        // The name of the edit inside Qt's own file dialog. A native dialog of the platform has no
        // such child, and then the dialog is rejected and SaveFile fails.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return dialog->reject();
        name->setText(QStringLiteral("Lauf"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(Dlg().SaveFile(request));
    EXPECT_EQ(title, QStringLiteral("Speichern"));
    EXPECT_EQ(filters, (QStringList{"Regatta-Daten (*.r47)", "Alle Dateien (*)"}));
    EXPECT_EQ(selected, QStringLiteral("Alle Dateien (*)"));
    EXPECT_EQ(request.FileName, dir.file(QStringLiteral("Lauf.r47")));
    EXPECT_EQ(request.FilterIndex, 2);
}

// The user picks another file type in the dialog: the program's handler gives the name typed
// without extension the type's extension.
TEST(QtDialogs, APickedFileTypeRunsTheHandlerThatChoosesTheExtension)
{
    SetDialogs(nullptr);
    tmtest::TempDir dir;
    FileDialogSetup request;
    request.Title = QStringLiteral("Exportieren");
    request.Filter = QStringLiteral("Text-Dateien (*.txt)|*.txt|Excel-Tabellen (*.xlsx)|*.xlsx");
    request.DefaultExt = QStringLiteral("txt");
    request.InitialDir = dir.path();
    QList<int> gesehen;
    // The handler reads FilterIndex and writes DefaultExt in the same request. The dialog must
    // therefore store the new index before calling it, and read the extension only after it has
    // returned.
    request.OnTypeChange = [&request, &gesehen] {
        gesehen << request.FilterIndex;
        request.DefaultExt = request.FilterIndex == 2 ? QStringLiteral("xlsx") : QStringLiteral("txt");
    };
    OnModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return modal->close(), void();
        auto *typ = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!typ || !name)
            return dialog->reject();
        typ->setFocus();
        QTest::keyClick(typ, Qt::Key_Down); // the user picks the second type
        name->setFocus();
        // Typed without an extension and after the type was changed: index 2 makes the handler
        // choose "xlsx", and "liste" is returned as "liste.xlsx".
        QTest::keyClicks(name, QStringLiteral("liste"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(Dlg().SaveFile(request));
    // Exactly one call, for the change to the second type; the preselected first type does not
    // trigger the handler.
    EXPECT_EQ(gesehen, QList<int>{2});
    EXPECT_EQ(request.FilterIndex, 2);
    EXPECT_EQ(request.FileName, dir.file(QStringLiteral("liste.xlsx")));
}

// Qt's own dialogs speak German and are wide enough for the name, size, type and date columns.
TEST(QtDialogs, FileDialogsAreGermanAndShowEveryColumn)
{
    SetDialogs(nullptr);
    // The captions compared below come from Qt's translation, so the test stops here with a plain
    // reason instead of a row of differing texts.
    ASSERT_TRUE(QtTexteDeutsch()) << "Qt's German translation (qt6-translations-l10n) is missing";
    tmtest::TempDir dir;
    QFile f(dir.file(QStringLiteral("Kieler Woche.r47")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // Optional folder for pictures of both dialogs; nothing is saved when the variable is not set.
    const char *bild = std::getenv("TM_SCREENSHOTS");
    for (bool speichern : {false, true}) {
        // The starting values are ones the checks below reject, so a dialog that never appeared or
        // has no tree view cannot pass.
        QStringList texte;
        QStringList spalten;
        int breite = 0;
        bool alleSpaltenSichtbar = false;
        OnModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return modal->close(), void();
            // Lets the dialog finish its layout before widths and columns are measured. This runs
            // the event loop within the check.
            QTest::qWait(50);
            breite = dialog->width();
            for (QLabel *l : dialog->findChildren<QLabel *>())
                texte << l->text();
            for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
                if (!b->text().isEmpty())
                    texte << b->text();
            if (auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
                QHeaderView *kopf = tree->header();
                int rechts = 0;
                for (int i = 0; i < kopf->count(); ++i) {
                    spalten << tree->model()->headerData(i, Qt::Horizontal).toString();
                    // The right edge of a column is its position plus its width. The largest one
                    // must fit into the viewport, otherwise the last column could only be reached
                    // by scrolling.
                    rechts = std::max(rechts, kopf->sectionViewportPosition(i) + kopf->sectionSize(i));
                }
                alleSpaltenSichtbar = kopf->count() == 4 && rechts <= tree->viewport()->width();
            }
            if (bild)
                dialog->grab().save(QString::fromLocal8Bit(bild) +
                                    (speichern ? QStringLiteral("/speichern.png") : QStringLiteral("/oeffnen.png")));
            dialog->reject();
        });
        FileDialogSetup request;
        request.Title = speichern ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen");
        request.Filter = QStringLiteral("Regatta-Daten (*.r47)|*.r47");
        request.InitialDir = dir.path();
        // The check always rejects the dialog, so both variants have to report that nothing was
        // chosen.
        EXPECT_FALSE(speichern ? Dlg().SaveFile(request) : Dlg().OpenFile(request));
        EXPECT_GE(breite, 880);
        EXPECT_TRUE(texte.contains(QStringLiteral("Suchen in:"))) << texte.join('|').toStdString();
        // The "&" marks the shortcut letter and is part of the widget's text, so it has to appear
        // in the expected strings.
        EXPECT_TRUE(texte.contains(QStringLiteral("Datei&name:"))) << texte.join('|').toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Abbrechen"))) << texte.join('|').toStdString();
        EXPECT_TRUE(texte.contains(speichern ? QStringLiteral("S&peichern") : QStringLiteral("&Öffnen")))
            << texte.join('|').toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Cancel")));
        EXPECT_EQ(spalten, (QStringList{"Name", "Größe", "Typ", "Änderungsdatum"}));
        EXPECT_TRUE(alleSpaltenSichtbar);
    }
}
