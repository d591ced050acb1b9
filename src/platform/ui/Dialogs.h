// One way for the whole program to show message boxes and the file, folder and printer dialogs.
//
// Everything goes through Dlg(): the program gets the Qt dialogs, a test installs ScriptedDialogs
// (ScriptedDialogs.h) and answers every box from a queue. Nothing but Dialogs.cpp may construct
// a QMessageBox, QFileDialog, QPrintDialog or QPrintPreviewDialog, or a test could hang on a
// modal box.
//
// Filters are written in the classic form "Regatta-Daten (*.r47)|*.r47|Text (*.txt)|*.txt":
// display text and pattern(s) alternate, separated by '|'; several patterns are joined by ';'.
#pragma once
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;

namespace tmk {

enum class MsgKind { Error, Warning, Information, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, YesCancel };

// What a message box returns; the values are the classic modal results so they can be stored.
enum MsgResult : int { MrOk = 1, MrCancel = 2, MrYes = 6, MrNo = 7 };

// The answers a box with these buttons offers, in the order shown (the first is the default).
QList<int> ButtonResults(MsgButtons buttons);
// What such a box answers when it is closed without a choice: Cancel, else No, else Ok.
int SafeAnswer(MsgButtons buttons);

struct FileDialogSetup {
    QString Title;
    QString Filter;      // classic form, see above
    int FilterIndex = 1; // 1-based; in: preselected filter, out: the filter the user ended with
    QString DefaultExt;  // without dot; appended when the chosen name has no extension
    QString InitialDir;
    QString FileName;    // in: preset name, out: the full name chosen
    bool FileMustExist = false;
    bool OverwritePrompt = false;
    bool PathMustExist = false;
    // Runs when the user picks another file type, FilterIndex holding it already; it may set
    // DefaultExt, which the dialog then gives a name typed without extension.
    std::function<void()> OnTypeChange;
};

// The print dialog of AppPrinter(). With OfferPrintToFile the user may choose to print into a
// file; PrintToFile then tells the caller to write the file itself (the printer is left printing
// on paper).
struct PrintDialogSetup {
    bool OfferPrintToFile = false;
    bool PrintToFile = false; // out
};

// A print preview: the pages come from Paint, which paints them onto the printer it is given (for
// the screen, and again when the user prints from the preview).
struct PreviewRequest {
    QString Title;
    int PageCount = 0;
    QPageLayout Layout;
    std::function<void(QPrinter &)> Paint;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An empty caption stands for the program's title (DefaultCaption()).
    int MessageBox(MsgKind kind, const QString &text, MsgButtons buttons,
                   const QString &caption = {});

    void ShowError(const QString &text) { MessageBox(MsgKind::Error, text, MsgButtons::Ok); }
    void ShowWarning(const QString &text) { MessageBox(MsgKind::Warning, text, MsgButtons::Ok); }
    void ShowInfo(const QString &text) { MessageBox(MsgKind::Information, text, MsgButtons::Ok); }
    bool AskYesNo(const QString &text);
    bool AskOkCancel(const QString &text);
    // MrYes, MrNo or MrCancel.
    int AskYesNoCancel(const QString &text);

    // True when the user chose a file; FileName and FilterIndex then hold the choice.
    virtual bool OpenFile(FileDialogSetup &request) = 0;
    virtual bool SaveFile(FileDialogSetup &request) = 0;
    // folder: in the folder to start in, out the chosen one.
    virtual bool SelectFolder(const QString &caption, QString &folder) = 0;
    // The set-up dialog for AppPrinter().
    virtual bool PrinterSetup() = 0;
    // Shows the preview modally until the user closes it.
    virtual void PrintPreview(const PreviewRequest &request) = 0;
    // True when the user chose to print; a set of dialogs without one cancels.
    virtual bool PrintDialog(PrintDialogSetup &setup)
    {
        (void)setup;
        return false;
    }

protected:
    // caption is already resolved; returns one of MsgResult.
    virtual int ShowMessage(MsgKind kind, const QString &text, MsgButtons buttons,
                            const QString &caption) = 0;
};

// The instance in use; the Qt dialogs unless something else was installed.
Dialogs &Dlg();
// Installs d (nullptr: back to the Qt dialogs).
void SetDialogs(std::unique_ptr<Dialogs> d);

// Caption of boxes shown without one: the title set here, else the application's display name.
void SetDefaultCaption(const QString &title);
QString DefaultCaption();

// The printer that PrinterSetup() configures and the report layer prints on.
QPrinter &AppPrinter();

// Classic filter "Text (*.txt)|*.txt|Alle (*.*)|*.*" -> Qt name filters
// {"Text (*.txt)", "Alle (*)"}; "*.*" becomes "*" because on Linux names need not have a dot.
QStringList QtNameFilters(const QString &classicFilter);
// Appends "." + defaultExt when fileName has no extension (and defaultExt is not empty).
QString WithDefaultExt(const QString &fileName, const QString &defaultExt);

} // namespace tmk
