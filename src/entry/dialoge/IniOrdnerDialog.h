// The dialog TUserPath "Ordner für Ini-Dateien wählen...": moves the ini files to another folder.
// Created once at start-up and reached through UserPath; the main window shows it modally.
//
// "Übernehmen" writes the new folder into "IniDateiOrdner.ini" first; IniOrdner and
// ProgrammIniDatei change only once that write succeeded, so a failed write (reported by the
// default handler) leaves the old folder in force. Then the backup is refreshed and the ini
// files are copied from the old folder into the new one; the old folder keeps its files.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace tmk {

class TUserPath : public QDialog {
    Q_OBJECT
public:
    explicit TUserPath(QWidget *parent = nullptr);

    void FormShow();
    void ButtonEditButtonClick();
    void ButtonEditChange();
    void BtnUebernehmenClick();
    void BtnCancelClick();

    QPlainTextEdit *Memo1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *ButtonEdit = nullptr;          // the folder field
    QToolButton *ButtonEditButton = nullptr;  // its browse button
    QPushButton *BtnUebernehmen = nullptr, *BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    // Back to the current ini folder after a refusal; the dialog stays open.
    void Zuruecksetzen();
};

extern TUserPath *UserPath;

} // namespace tmk
