// A Dialogs answerer for tests: every box and dialog is answered from a queue and recorded.
//
// The queue is strict: boxes and dialogs must come in the order they were queued, each matching
// what its entry expects (kind of dialog, text, message kind, buttons). A box nobody queued, or
// one that does not match, is reported to OnFailure and answered with the safe answer (Cancel,
// else No, else Ok; a file or folder dialog is cancelled). OnFailure defaults to throwing a
// std::logic_error with the box's text; a gtest wrapper sets it to ADD_FAILURE instead. Every
// report is also kept in Failures(), so a swallowed throw is still seen.
//
// No gtest dependency here, so that any program-level harness can use it too.
#pragma once
#include "platform/ui/Dialogs.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

namespace tmk {

enum class DialogType { Message, OpenFile, SaveFile, Folder, PrinterSetup, Preview, Print };

// One box or dialog as it was shown.
struct ShownDialog {
    DialogType Type = DialogType::Message;
    MsgKind Kind = MsgKind::Information; // messages
    QString Text;                        // message text; folder dialog: its caption
    MsgButtons Buttons = MsgButtons::Ok; // messages
    QString Caption;                     // messages: resolved caption
    FileDialogSetup File;                 // file dialogs: the request as the program passed it
    QString Folder;                      // folder dialog: the folder it started in
    PreviewRequest Preview;              // preview: the request (title, pages, painter)
    PrintDialogSetup Print;              // print dialog: the request and the answer
    int Result = 0;                      // messages: the answer given; dialogs: 1 chosen, 0 cancel
};

// One queued answer and what the box must look like.
struct ExpectedBox {
    int Answer = MrOk;
    std::optional<QString> Text;     // exact text
    std::optional<QString> Contains; // substring of the text
    std::optional<MsgKind> Kind;
    std::optional<MsgButtons> Buttons;
};

class ScriptedDialogs : public Dialogs {
public:
    // Installs a fresh instance as Dlg() and returns it (owned by the facade).
    static ScriptedDialogs &Install();

    // Queue a message box answer.
    ScriptedDialogs &Expect(const ExpectedBox &box);
    ScriptedDialogs &Answer(int result);                                     // any box
    ScriptedDialogs &ExpectBox(const QString &text, int result = MrOk);      // exact text
    ScriptedDialogs &ExpectBoxContaining(const QString &part, int result = MrOk);

    // Queue what the next file dialog returns: the file name the user "typed" (DefaultExt is
    // applied as the real dialog does), optionally the file type he picked (0: the one offered;
    // another one runs the request's OnTypeChange first, as the real dialog does).
    ScriptedDialogs &QueueFile(const QString &fileName, int filterIndex = 0);
    ScriptedDialogs &QueueFileCancel();
    ScriptedDialogs &QueueFolder(const QString &folder);
    ScriptedDialogs &QueueFolderCancel();
    ScriptedDialogs &QueuePrinterSetup(bool accepted);
    // The next print dialog: chosen or cancelled, and whether "print to a file" was ticked.
    ScriptedDialogs &QueuePrint(bool accepted, bool toFile = false);
    // The next preview: "shown" and closed at once; while it is shown, during runs (a test may
    // paint the request or check what the program holds while its preview is open).
    ScriptedDialogs &QueuePreview(std::function<void(const PreviewRequest &)> during = {});

    bool OpenFile(FileDialogSetup &request) override;
    bool SaveFile(FileDialogSetup &request) override;
    bool SelectFolder(const QString &caption, QString &folder) override;
    bool PrinterSetup() override;
    void PrintPreview(const PreviewRequest &request) override;
    bool PrintDialog(PrintDialogSetup &setup) override;
    // The previews shown, in order.
    QList<PreviewRequest> Previews() const;

    const QList<ShownDialog> &Shown() const { return shown_; }
    // The texts of the message boxes shown, in order.
    QStringList Messages() const;
    bool WasShown(const QString &text) const;
    // Reports a failure unless a box with exactly this text was shown.
    void AssertShown(const QString &text);
    // Reports a failure for every queued answer that was not used, and drops them.
    void ExpectNoMoreQueued();
    int Queued() const { return int(queue_.size()); }
    const QStringList &Failures() const { return failures_; }
    void ClearShown() { shown_.clear(); }

    std::function<void(const QString &)> OnFailure;
    // Runs as a message box comes up, before it is answered: a test looks at what the program
    // shows behind the box.
    std::function<void(const ShownDialog &)> OnShown;

protected:
    int ShowMessage(MsgKind kind, const QString &text, MsgButtons buttons,
                    const QString &caption) override;

private:
    struct Entry {
        DialogType Type = DialogType::Message;
        ExpectedBox Box;
        bool Accept = true;     // dialogs: false = cancel
        QString Value;          // file name or folder
        int FilterIndex = 0;
        bool ToFile = false; // print dialog: "print to a file" ticked
        std::function<void(const PreviewRequest &)> During;
    };
    ScriptedDialogs &Queue(DialogType type, bool accept, const QString &value = {}, int filterIndex = 0);
    // Takes the next entry if it is of this type; else adds to failures and returns nothing.
    std::optional<Entry> Next(DialogType type, const QString &what, QStringList &failures);
    void Report(const QStringList &failures);
    bool FileDialog(FileDialogSetup &request, DialogType type);
    void Fail(const QString &message);

    std::deque<Entry> queue_;
    QList<ShownDialog> shown_;
    QStringList failures_;
};

QString DialogTypeName(DialogType t);

} // namespace tmk
