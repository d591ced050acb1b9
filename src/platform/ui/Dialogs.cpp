// The dialogs facade and the Qt dialogs behind it.
//
// QtDialogs is the only place that builds a QMessageBox, QFileDialog, QPrintDialog or
// QPrintPreviewDialog. The message boxes' button captions are German and fixed here, so they do
// not depend on Qt's installed translation; the file, printer and preview dialogs take theirs
// from it (QtDeutsch.h). File dialogs are Qt's own (non-native) ones so that they look and
// behave alike on every desktop.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace tmk {

// The last return catches a value outside the enumeration. The list is therefore never empty,
// which ShowMessage() relies on when it calls offered.first().
QList<int> ButtonResults(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return {MrOk};
    case MsgButtons::OkCancel: return {MrOk, MrCancel};
    case MsgButtons::YesNo: return {MrYes, MrNo};
    case MsgButtons::YesNoCancel: return {MrYes, MrNo, MrCancel};
    case MsgButtons::YesCancel: return {MrYes, MrCancel};
    }
    return {MrOk};
}

// Picks the answer that commits to the least: YesNoCancel gives MrCancel, YesNo gives MrNo, and Ok
// gives MrOk because nothing else is offered.
int SafeAnswer(MsgButtons buttons)
{
    const QList<int> offered = ButtonResults(buttons);
    if (offered.contains(MrCancel))
        return MrCancel;
    return offered.contains(MrNo) ? MrNo : MrOk;
}

// Resolves the caption before the virtual call, so an implementation of ShowMessage() need not
// know about DefaultCaption().
int Dialogs::MessageBox(MsgKind kind, const QString &text, MsgButtons buttons,
                        const QString &caption)
{
    return ShowMessage(kind, text, buttons, caption.isEmpty() ? DefaultCaption() : caption);
}

// Closing the box without a choice counts as No, because SafeAnswer() yields MrNo for these
// buttons.
bool Dialogs::AskYesNo(const QString &text)
{
    return MessageBox(MsgKind::Confirmation, text, MsgButtons::YesNo) == MrYes;
}

bool Dialogs::AskOkCancel(const QString &text)
{
    return MessageBox(MsgKind::Confirmation, text, MsgButtons::OkCancel) == MrOk;
}

int Dialogs::AskYesNoCancel(const QString &text)
{
    return MessageBox(MsgKind::Confirmation, text, MsgButtons::YesNoCancel);
}

namespace {

// Hands out a reference to one static string, which SetDefaultCaption() writes and
// DefaultCaption() reads; it is empty until a title is set.
QString &CaptionOverride()
{
    static QString title;
    return title;
}

// Splits the classic filter into (display, patterns) pairs; a trailing display without a
// pattern is taken as its own pattern list, as the classic dialogs did.
QList<QPair<QString, QString>> FilterPairs(const QString &classicFilter)
{
    // "Text|*.txt|*.log" splits into three parts and gives ("Text", "*.txt") and ("*.log",
    // "*.log"). An empty filter splits into one empty part and gives no pair.
    QList<QPair<QString, QString>> pairs;
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        pairs.append({parts[i].trimmed(), parts[i + 1].trimmed()});
    if (parts.size() % 2 == 1 && !parts.last().trimmed().isEmpty())
        pairs.append({parts.last().trimmed(), parts.last().trimmed()});
    return pairs;
}

// Wide enough for the name, size, type and date columns of a file list.
const QSize kDialogGroesse(880, 520);

// The detail view of a file dialog: the name takes the room the size, type and date leave.
void SpaltenEinrichten(QFileDialog &dialog)
{
    // Needs a dialog that already has DontUseNativeDialog set, since a native dialog has no Qt
    // widgets to arrange. If no child named "treeView" is found, the columns stay as they are.
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(kDialogGroesse);
    if (auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *kopf = tree->header();
        kopf->setStretchLastSection(false);
        // This call sets the mode of all columns, so the exception for column 0 has to follow it.
        // The last column's own stretching is off, or it would compete with the name for the spare
        // room.
        kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

// Each dialog lives on the stack of the call that shows it and has the active window as its
// parent. Results go back through the caller's own struct or string.
class QtDialogs final : public Dialogs {
public:
    bool OpenFile(FileDialogSetup &request) override { return RunFileDialog(request, false); }
    bool SaveFile(FileDialogSetup &request) override { return RunFileDialog(request, true); }

    // folder is written only after a choice was accepted; on cancel it still holds the starting
    // folder.
    bool SelectFolder(const QString &caption, QString &folder) override
    {
        QFileDialog dialog(QApplication::activeWindow(), caption, folder);
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.resize(kDialogGroesse);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().first();
        if (chosen.isEmpty())
            return false;
        folder = QDir::toNativeSeparators(chosen);
        return true;
    }

    // The dialog works on the shared printer itself, so what is accepted here also holds for later
    // prints and previews.
    bool PrinterSetup() override
    {
        QPrintDialog dialog(&AppPrinter(), QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }

    bool PrintDialog(PrintDialogSetup &setup) override
    {
        QPrinter &printer = AppPrinter();
        // Clears a file name left from before, so that a name found after the dialog can only come
        // from this run.
        printer.setOutputFileName(QString());
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        QAbstractPrintDialog::PrintDialogOptions optionen = dialog.options();
        // Set or cleared explicitly, so the dialog's own default for this option does not matter.
        optionen.setFlag(QAbstractPrintDialog::PrintToFile, setup.OfferPrintToFile);
        dialog.setOptions(optionen);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        setup.PrintToFile = setup.OfferPrintToFile && !printer.outputFileName().isEmpty();
        // The caller writes the file; the printer goes back to paper for the next print.
        if (setup.PrintToFile)
            printer.setOutputFileName(QString());
        return true;
    }

    void PrintPreview(const PreviewRequest &request) override
    {
        // The program's printer, so that printing from the preview uses the printer set up.
        QPrinter &printer = AppPrinter();
        printer.setFullPage(true);
        // Layout and title go onto the shared printer and stay there after the preview is closed,
        // until something sets them again.
        printer.setPageLayout(request.Layout);
        printer.setDocName(request.Title);
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(request.Title);
        // Capturing request by reference works because exec() below blocks, so the caller's object
        // outlives the dialog. Without a Paint function the pages stay blank.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&request](QPrinter *p) {
            if (request.Paint && p)
                request.Paint(*p);
        });
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
        dialog.exec();
    }

protected:
    int ShowMessage(MsgKind kind, const QString &text, MsgButtons buttons,
                    const QString &caption) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(caption);
        box.setText(text);
        // Keeps Qt from guessing the format: a text containing something like <b> appears
        // literally instead of being rendered as markup.
        box.setTextFormat(Qt::PlainText);
        switch (kind) {
        case MsgKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
        case MsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
        }
        // With buttons added by hand, exec() returns no usable result code, so the clicked button
        // is looked up here to get its MsgResult.
        QHash<QAbstractButton *, int> results;
        const QList<int> offered = ButtonResults(buttons);
        for (int result : offered) {
            QPushButton *button = nullptr;
            switch (result) {
            case MrOk: button = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
            case MrCancel:
                button = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
                // The Escape key then acts like a click on this button and yields MrCancel.
                box.setEscapeButton(button);
                break;
            case MrYes: button = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole); break;
            case MrNo: button = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole); break;
            }
            results.insert(button, result);
            if (result == offered.first())
                box.setDefaultButton(button);
        }
        box.exec();
        // Closing the box by its frame counts as the safe answer.
        if (QAbstractButton *clicked = box.clickedButton(); clicked && results.contains(clicked))
            return results.value(clicked);
        return SafeAnswer(buttons);
    }

private:
    // Sets the dialog up from request, then shows it until a name is accepted or the user cancels.
    // FileName is written only on success, but FilterIndex, and through the handler DefaultExt,
    // can change as soon as another type is picked, even if the user cancels afterwards.
    bool RunFileDialog(FileDialogSetup &request, bool save)
    {
        QFileDialog dialog(QApplication::activeWindow(), request.Title);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        SpaltenEinrichten(dialog);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // FileMustExist counts only for opening; a save dialog takes new names in any case.
        dialog.setFileMode(!save && request.FileMustExist ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
        const QStringList filters = QtNameFilters(request.Filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // Brings a preset outside the list back into it: with 3 filters, 0 becomes 1 and 9
            // becomes 3. The index counts from 1, the list from 0.
            const int index = qBound(1, request.FilterIndex, int(filters.size()));
            dialog.selectNameFilter(filters[index - 1]);
        }
        if (!request.DefaultExt.isEmpty())
            dialog.setDefaultSuffix(request.DefaultExt);
        // A file type picked: the program's handler may choose the extension that goes with it.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
            // An unknown filter gives -1 + 1 = 0 and is ignored below, as is picking the current
            // type again, so the handler runs only for a change.
            const int index = int(filters.indexOf(filter)) + 1;
            if (index < 1 || index == request.FilterIndex)
                return;
            request.FilterIndex = index;
            RunHandler(request.OnTypeChange);
            // Has to follow the handler, which may just have replaced DefaultExt.
            dialog.setDefaultSuffix(request.DefaultExt);
        });
        // InitialDir wins over the folder in FileName: with "/a" and "/b/x.txt", the dialog opens
        // in /a with x.txt as the preset name. If both are empty, the dialog keeps its own
        // starting folder.
        QString dir = request.InitialDir;
        if (dir.isEmpty() && !request.FileName.isEmpty())
            dir = QFileInfo(request.FileName).absolutePath();
        if (!dir.isEmpty())
            dialog.setDirectory(dir);
        if (!request.FileName.isEmpty())
            dialog.selectFile(QFileInfo(request.FileName).fileName());

        // The same dialog object is shown again after a refused path, so the user's folder and
        // filter are kept.
        for (;;) {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return false;
            // An extension the dialog has already added is not doubled, because WithDefaultExt()
            // leaves a name containing a dot alone.
            const QString chosen = WithDefaultExt(dialog.selectedFiles().first(), request.DefaultExt);
            const QString folder = QFileInfo(chosen).absolutePath();
            if (request.PathMustExist && !QDir(folder).exists()) {
                MessageBox(MsgKind::Warning,
                           QStringLiteral("Der Pfad %1 existiert nicht.")
                               .arg(QDir::toNativeSeparators(folder)),
                           MsgButtons::Ok);
                continue;
            }
            request.FileName = QDir::toNativeSeparators(chosen);
            // If two filters have the same text, the first one's index is reported. A filter not
            // in the list gives 0, which the next step raises to 1.
            if (!filters.isEmpty())
                request.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
            if (request.FilterIndex < 1)
                request.FilterIndex = 1;
            return true;
        }
    }
};

// Owns the instance in use; null means that the next Dlg() creates the Qt dialogs.
std::unique_ptr<Dialogs> &Installed()
{
    static std::unique_ptr<Dialogs> instance;
    return instance;
}

} // namespace

Dialogs &Dlg()
{
    std::unique_ptr<Dialogs> &d = Installed();
    if (!d)
        d = std::make_unique<QtDialogs>();
    return *d;
}

// Destroys the previous instance, so a reference obtained from Dlg() must not be kept across this
// call.
void SetDialogs(std::unique_ptr<Dialogs> d) { Installed() = std::move(d); }

void SetDefaultCaption(const QString &title) { CaptionOverride() = title; }

// Looked up at each call, so a changed title applies to the next box; setting an empty title
// brings the application's name back.
QString DefaultCaption()
{
    if (!CaptionOverride().isEmpty())
        return CaptionOverride();
    return QGuiApplication::applicationDisplayName();
}

// Created at the first call, which must come after the application object exists, as QPrinter
// depends on it.
QPrinter &AppPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QStringList QtNameFilters(const QString &classicFilter)
{
    QStringList result;
    for (const auto &[display, patterns] : FilterPairs(classicFilter)) {
        QStringList qtPatterns;
        for (const QString &p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            qtPatterns.append(t == QLatin1String("*.*") ? QStringLiteral("*") : t);
        }
        // A display text with an empty pattern, as in "Alle|", matches every file and becomes
        // "Alle (*)".
        if (qtPatterns.isEmpty())
            qtPatterns.append(QStringLiteral("*"));
        // The display text usually repeats the pattern in brackets; Qt reads the patterns from
        // the last bracket, so that bracket is replaced by the converted patterns.
        QString text = display;
        const QString classicBracket = QLatin1Char('(') + patterns + QLatin1Char(')');
        const QString spacedBracket =
            QLatin1Char('(') + QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
            QLatin1Char(')');
        // Only a bracket that repeats the patterns is removed: "Bilder (alle)|*.png" keeps its own
        // and becomes "Bilder (alle) (*.png)".
        for (const QString &bracket : {classicBracket, spacedBracket}) {
            if (text.endsWith(bracket)) {
                text.chop(bracket.size());
                text = text.trimmed();
                break;
            }
        }
        const QString joined = qtPatterns.join(QLatin1Char(' '));
        // A display that was nothing but the bracket leaves no text, so the bare patterns serve as
        // the filter.
        result.append(text.isEmpty() ? joined
                                     : text + QStringLiteral(" (") + joined + QLatin1Char(')'));
    }
    return result;
}

QString WithDefaultExt(const QString &fileName, const QString &defaultExt)
{
    if (fileName.isEmpty() || defaultExt.isEmpty())
        return fileName;
    // Only the last part of the path is tested, so a dot in a folder name does not count:
    // "/data.d/liste" with "txt" becomes "/data.d/liste.txt". Any dot in the name itself, even a
    // leading one, leaves it unchanged.
    const QString name = QFileInfo(fileName).fileName();
    if (name.contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + defaultExt;
}

} // namespace tmk
