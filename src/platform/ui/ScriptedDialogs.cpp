// The scripted answerer. Failures are collected and reported only after the dialog is
// recorded, so that a test that catches the throw can still see what was shown.
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Guard.h"

#include <QFileInfo>
#include <stdexcept>

namespace tmk {

namespace {

QString KindName(MsgKind k)
{
    switch (k) {
    case MsgKind::Error: return QStringLiteral("Error");
    case MsgKind::Warning: return QStringLiteral("Warning");
    case MsgKind::Information: return QStringLiteral("Information");
    case MsgKind::Confirmation: return QStringLiteral("Confirmation");
    }
    return {};
}

QString ButtonsName(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QStringLiteral("Ok");
    case MsgButtons::OkCancel: return QStringLiteral("OkCancel");
    case MsgButtons::YesNo: return QStringLiteral("YesNo");
    case MsgButtons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case MsgButtons::YesCancel: return QStringLiteral("YesCancel");
    }
    return {};
}

// ShowMessage uses this to treat a queued answer that the box has no button for as a mismatch, so
// a script cannot return a result the user could not have chosen.
bool Offers(MsgButtons b, int result) { return ButtonResults(b).contains(result); }

} // namespace

QString DialogTypeName(DialogType t)
{
    switch (t) {
    case DialogType::Message: return QStringLiteral("message box");
    case DialogType::OpenFile: return QStringLiteral("open dialog");
    case DialogType::SaveFile: return QStringLiteral("save dialog");
    case DialogType::Folder: return QStringLiteral("folder dialog");
    case DialogType::PrinterSetup: return QStringLiteral("printer set-up");
    case DialogType::Preview: return QStringLiteral("print preview");
    case DialogType::Print: return QStringLiteral("print dialog");
    }
    return {};
}

ScriptedDialogs &ScriptedDialogs::Install()
{
    // The reference is taken before ownership moves into the facade. Moving the unique_ptr does
    // not move the object, so the reference holds for as long as the facade keeps this instance.
    auto owned = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs &d = *owned;
    SetDialogs(std::move(owned));
    return d;
}

ScriptedDialogs &ScriptedDialogs::Expect(const ExpectedBox &box)
{
    Entry e;
    e.Type = DialogType::Message;
    e.Box = box;
    queue_.push_back(e);
    return *this;
}

// Leaves the optional expectations empty, so text, kind and buttons go unchecked; the result must
// still belong to one of the buttons shown.
ScriptedDialogs &ScriptedDialogs::Answer(int result)
{
    ExpectedBox b;
    b.Answer = result;
    return Expect(b);
}

ScriptedDialogs &ScriptedDialogs::ExpectBox(const QString &text, int result)
{
    ExpectedBox b;
    b.Answer = result;
    b.Text = text;
    return Expect(b);
}

ScriptedDialogs &ScriptedDialogs::ExpectBoxContaining(const QString &part, int result)
{
    ExpectedBox b;
    b.Answer = result;
    b.Contains = part;
    return Expect(b);
}

// Common to the dialogs other than message boxes. Fields a dialog has no use for keep their
// defaults, and callers that need more, such as QueuePrint, fill in the entry at the back of the
// queue afterwards.
ScriptedDialogs &ScriptedDialogs::Queue(DialogType type, bool accept, const QString &value,
                                        int filterIndex)
{
    Entry e;
    e.Type = type;
    e.Accept = accept;
    e.Value = value;
    e.FilterIndex = filterIndex;
    queue_.push_back(e);
    return *this;
}

// An OpenFile entry serves an open or a save dialog.
ScriptedDialogs &ScriptedDialogs::QueueFile(const QString &fileName, int filterIndex)
{
    return Queue(DialogType::OpenFile, true, fileName, filterIndex);
}

// Also cancels a save dialog, since Next looks for an OpenFile entry in both cases.
ScriptedDialogs &ScriptedDialogs::QueueFileCancel() { return Queue(DialogType::OpenFile, false); }

ScriptedDialogs &ScriptedDialogs::QueueFolder(const QString &folder)
{
    return Queue(DialogType::Folder, true, folder);
}

ScriptedDialogs &ScriptedDialogs::QueueFolderCancel() { return Queue(DialogType::Folder, false); }

ScriptedDialogs &ScriptedDialogs::QueuePrinterSetup(bool accepted)
{
    return Queue(DialogType::PrinterSetup, accepted);
}

ScriptedDialogs &ScriptedDialogs::QueuePrint(bool accepted, bool toFile)
{
    Queue(DialogType::Print, accepted);
    queue_.back().ToFile = toFile;
    return *this;
}

ScriptedDialogs &ScriptedDialogs::QueuePreview(std::function<void(const PreviewRequest &)> during)
{
    // The accept value has no effect here: PrintPreview asks only whether an entry was there.
    Queue(DialogType::Preview, true);
    queue_.back().During = std::move(during);
    return *this;
}

// Looks at the front entry only and never searches further back. An entry of another type stays
// queued: with a folder answer in front, an unexpected message box is reported, and the folder
// dialog that follows still finds its answer. What was left over in the end shows up in
// ExpectNoMoreQueued.
std::optional<ScriptedDialogs::Entry> ScriptedDialogs::Next(DialogType type, const QString &what,
                                                             QStringList &failures)
{
    // Open and save dialogs share their queue entries.
    const DialogType wanted = type == DialogType::SaveFile ? DialogType::OpenFile : type;
    if (queue_.empty()) {
        failures << QStringLiteral("unexpected %1: %2").arg(DialogTypeName(type), what);
        return std::nullopt;
    }
    if (queue_.front().Type != wanted) {
        failures << QStringLiteral("%1 shown while a %2 was queued: %3")
                        .arg(DialogTypeName(type), DialogTypeName(queue_.front().Type), what);
        return std::nullopt;
    }
    // GCC at -O3 takes the moved optional texts of the entry for uninitialised; they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    std::optional<Entry> e(std::move(queue_.front()));
#pragma GCC diagnostic pop
    queue_.pop_front();
    return e;
}

int ScriptedDialogs::ShowMessage(MsgKind kind, const QString &text, MsgButtons buttons,
                                 const QString &caption)
{
    ShownDialog shown;
    shown.Type = DialogType::Message;
    shown.Kind = kind;
    shown.Text = text;
    shown.Buttons = buttons;
    shown.Caption = caption;
    // Runs before the queue is looked at, so the callback may still queue the answer for this very
    // box. Result is not filled in yet at this point.
    if (OnShown)
        OnShown(shown);

    QStringList failures;
    QStringList mismatches;
    // This answer stands unless an entry is found and matches in full. A box that differs in text,
    // kind or buttons has still used up its entry, unlike a dialog of the wrong type, so the boxes
    // after it stay in step with the script.
    int answer = SafeAnswer(buttons);
    if (std::optional<Entry> e = Next(DialogType::Message, text, failures)) {
        const ExpectedBox &want = e->Box;
        // An expectation left unset is skipped. The checks do not stop at the first difference: a
        // box with both the wrong text and the wrong kind gives one failure naming the two, joined
        // by "; ".
        if (want.Text && *want.Text != text)
            mismatches << QStringLiteral("text is \"%1\", expected \"%2\"").arg(text, *want.Text);
        if (want.Contains && !text.contains(*want.Contains))
            mismatches << QStringLiteral("text \"%1\" does not contain \"%2\"")
                              .arg(text, *want.Contains);
        if (want.Kind && *want.Kind != kind)
            mismatches << QStringLiteral("kind is %1, expected %2")
                              .arg(KindName(kind), KindName(*want.Kind));
        if (want.Buttons && *want.Buttons != buttons)
            mismatches << QStringLiteral("buttons are %1, expected %2")
                              .arg(ButtonsName(buttons), ButtonsName(*want.Buttons));
        if (!Offers(buttons, want.Answer))
            mismatches << QStringLiteral("answer %1 is not one of the buttons %2")
                              .arg(want.Answer)
                              .arg(ButtonsName(buttons));
        if (mismatches.isEmpty())
            answer = want.Answer;
    }
    shown.Result = answer;
    shown_.append(shown);
    if (!mismatches.isEmpty())
        failures << QStringLiteral("message box: ") + mismatches.join(QStringLiteral("; "));
    Report(failures);
    return answer;
}

// Serves open and save dialogs alike. FileName is written only when the answer is accepted and
// passes the path checks; otherwise the caller gets false, as for a cancel. A changed FilterIndex
// and whatever OnTypeChange did remain even if the name is then refused.
bool ScriptedDialogs::FileDialog(FileDialogSetup &request, DialogType type)
{
    ShownDialog shown;
    shown.Type = type;
    shown.File = request;
    shown.Text = request.Title;
    QStringList failures;
    std::optional<Entry> e = Next(type, request.Title, failures);
    const bool accept = e && e->Accept;
    QString failure;
    if (accept) {
        // A file type other than the one offered was picked: its handler runs before the name
        // gets the default extension, as in the real dialog.
        if (e->FilterIndex > 0 && e->FilterIndex != request.FilterIndex) {
            request.FilterIndex = e->FilterIndex;
            RunHandler(request.OnTypeChange);
        }
        // DefaultExt is read after the handler has run, so an OnTypeChange that sets a new
        // extension decides it. With type 1 offered and 2 queued, FilterIndex becomes 2, the
        // handler runs, and only then is the name completed.
        const QString name = WithDefaultExt(e->Value, request.DefaultExt);
        // The real dialog would not have let the user choose this name.
        if (type == DialogType::OpenFile && request.FileMustExist && !QFileInfo::exists(name))
            failure = QStringLiteral("open dialog requires an existing file, queued %1").arg(name);
        else if (request.PathMustExist && !QFileInfo(QFileInfo(name).absolutePath()).isDir())
            failure = QStringLiteral("file dialog requires an existing path, queued %1").arg(name);
        if (failure.isEmpty())
            request.FileName = name;
    }
    shown.Result = accept && failure.isEmpty() ? 1 : 0;
    shown_.append(shown);
    if (!failure.isEmpty())
        failures << failure;
    Report(failures);
    return shown.Result == 1;
}

bool ScriptedDialogs::OpenFile(FileDialogSetup &request) { return FileDialog(request, DialogType::OpenFile); }

bool ScriptedDialogs::SaveFile(FileDialogSetup &request) { return FileDialog(request, DialogType::SaveFile); }

bool ScriptedDialogs::SelectFolder(const QString &caption, QString &folder)
{
    ShownDialog shown;
    shown.Type = DialogType::Folder;
    shown.Text = caption;
    shown.Folder = folder;
    QStringList failures;
    std::optional<Entry> e = Next(DialogType::Folder, caption, failures);
    const bool accept = e && e->Accept;
    // On a cancel or a failure the caller's folder stays untouched. A queued folder is passed on
    // without a check that it exists.
    if (accept)
        folder = e->Value;
    shown.Result = accept ? 1 : 0;
    shown_.append(shown);
    Report(failures);
    return accept;
}

bool ScriptedDialogs::PrinterSetup()
{
    ShownDialog shown;
    shown.Type = DialogType::PrinterSetup;
    QStringList failures;
    std::optional<Entry> e = Next(DialogType::PrinterSetup, QString(), failures);
    const bool accept = e && e->Accept;
    shown.Result = accept ? 1 : 0;
    shown_.append(shown);
    Report(failures);
    return accept;
}

bool ScriptedDialogs::PrintDialog(PrintDialogSetup &setup)
{
    ShownDialog shown;
    shown.Type = DialogType::Print;
    QStringList failures;
    std::optional<Entry> e = Next(DialogType::Print, QString(), failures);
    const bool accept = e && e->Accept;
    // Reported even when the entry cancels the dialog, because the script ticks a box the user
    // would not have had.
    if (e && e->ToFile && !setup.OfferPrintToFile)
        failures << QStringLiteral("print dialog: printing to a file chosen where it is not offered");
    // Written on a cancel too, which resets it to false. Testing accept first also guarantees that
    // e holds an entry. If the file option was not offered, an accepted dialog stays accepted,
    // with PrintToFile false. The setup is recorded after this, so it includes the answer.
    setup.PrintToFile = accept && e->ToFile && setup.OfferPrintToFile;
    shown.Print = setup;
    shown.Result = accept ? 1 : 0;
    shown_.append(shown);
    Report(failures);
    return accept;
}

void ScriptedDialogs::PrintPreview(const PreviewRequest &request)
{
    ShownDialog shown;
    shown.Type = DialogType::Preview;
    shown.Text = request.Title;
    shown.Preview = request;
    QStringList failures;
    std::optional<Entry> e = Next(DialogType::Preview, request.Title, failures);
    shown.Result = e ? 1 : 0;
    shown_.append(shown);
    Report(failures);
    // Comes last, when the preview is already recorded and its entry is off the queue. The
    // callback can therefore show or queue further dialogs; those are recorded after the preview.
    // Without an entry, the default Report has thrown before this line.
    if (e && e->During)
        e->During(request);
}

QList<PreviewRequest> ScriptedDialogs::Previews() const
{
    QList<PreviewRequest> v;
    for (const ShownDialog &s : shown_)
        if (s.Type == DialogType::Preview)
            v.append(s.Preview);
    return v;
}

// Built from the record, so ClearShown empties this list as well, and with it what WasShown and
// AssertShown can find.
QStringList ScriptedDialogs::Messages() const
{
    QStringList texts;
    for (const ShownDialog &s : shown_)
        if (s.Type == DialogType::Message)
            texts.append(s.Text);
    return texts;
}

bool ScriptedDialogs::WasShown(const QString &text) const { return Messages().contains(text); }

void ScriptedDialogs::AssertShown(const QString &text)
{
    if (!WasShown(text))
        Fail(QStringLiteral("no message box \"%1\" was shown; shown: [%2]")
                 .arg(text, Messages().join(QStringLiteral("] ["))));
}

// Puts the leftovers into a single failure, for example: 2 queued answer(s) not used: message box
// "Saved", folder dialog out. A box queued through Answer has no text to show and appears just as
// its type.
void ScriptedDialogs::ExpectNoMoreQueued()
{
    if (queue_.empty())
        return;
    QStringList left;
    for (const Entry &e : queue_) {
        QString what = DialogTypeName(e.Type);
        if (e.Box.Text)
            what += QStringLiteral(" \"%1\"").arg(*e.Box.Text);
        else if (e.Box.Contains)
            what += QStringLiteral(" containing \"%1\"").arg(*e.Box.Contains);
        else if (!e.Value.isEmpty())
            what += QLatin1Char(' ') + e.Value;
        left << what;
    }
    // Must come before Fail, which may throw; otherwise the same leftovers would stay queued,
    // answer later dialogs and be reported again.
    queue_.clear();
    Fail(QStringLiteral("%1 queued answer(s) not used: %2")
             .arg(left.size())
             .arg(left.join(QStringLiteral(", "))));
}

void ScriptedDialogs::Report(const QStringList &failures)
{
    if (failures.isEmpty())
        return;
    // Kept before anything is thrown or called, so the list is complete even if the exception is
    // swallowed. Without OnFailure the messages travel in one exception; with it, the callback
    // runs once per message. Since this may not return, callers record the dialog before they
    // report.
    failures_ += failures;
    if (!OnFailure)
        throw std::logic_error(failures.join(QStringLiteral("; ")).toStdString());
    for (const QString &f : failures)
        OnFailure(f);
}

void ScriptedDialogs::Fail(const QString &message) { Report({message}); }

} // namespace tmk
