// The main window: the MDI frame with its menus, tool bar, status bar and the action list
// whose actions are the program's commands (declared in entry/formular/Hauptaktionen.h, where the pages
// reach them).
#pragma once
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "entry/formular/Hauptaktionen.h"
#include "platform/ui/Dialogs.h"

namespace tmk {

class TMainForm : public QMainWindow, public THauptaktionen {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    void FormCreate();
    // The application's hint handler: the long part of a hint goes to the status pane.
    void StatusHinweis(const QString &hint);

    QAction *Action(const QString &name) const { return actions_.value(name); }
    QList<QAction *> ActionListFile() const { return actionList_; }
    // The long part of a "short|long" hint, or the whole hint.
    static QString LongHint(const QString &hint);
    static QString ShortHint(const QString &hint);

    QMdiArea *MdiArea = nullptr;

    QToolBar *StandardToolBar;
    // The file dialogs with the settings they keep between uses (store/Dateidialoge.h): the file
    // group, master data, entry import, regatta CSV, list files and graphics.
    FileDialogSetup &OpenDialog1, &SaveDialog1, &LoeschenDialog, &BackupOpenDialog, &BackupSaveDialog;
    FileDialogSetup &OpenDlgStFile, &SaveDlgStFile, &DeleteDlgStFile, &ExportDlgStFile, &OpenDlgClub, &SaveDlgClub,
        &OpenDlgBoot, &SaveDlgBoot, &OpenDlgMeldeDaten, &OpenDlgCSVDatei, &SaveDlgCSVDatei, &SaveDlgTextDatei,
        &SaveDlgHtmlDatei, &OpenDlgGrafik, &OpenDlgFooter;
    // The folder dialog of the ini-folder choice keeps its folder here.
    QString &BrowserDialogOrdner;

    QStatusBar *StatusBar;
    QLabel *StatusLine, *StatusClock;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    QAction *MakeAction(const QString &name, const QString &category, const QString &caption,
                        const QKeySequence &shortcut, const QString &hint, int tag = 0);
    QAction *MenuItem(QMenu *menu, const QString &name, const QString &caption, const QString &hint,
                      const QKeySequence &shortcut = {});
    QToolButton *ToolButtonFor(const QString &name, QAction *action);
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();

    QMap<QString, QAction *> actions_;
    QList<QAction *> actionList_;
};

extern TMainForm *MainForm;

} // namespace tmk
