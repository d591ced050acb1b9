// The form TMeldeImpProt ("Fehlerprotokoll für Meldedaten-Import"), created once at start-up and
// reached through MeldeImpProt: the protocol lines of the last entry import, sorted, with the time
// of that import; "Drucken" prints them or writes them into a rich-text file. Stays on top of the
// other windows and is not modal; "Schließen" hides it, the lines stay until the next import.
#pragma once
#include "platform/ui/Dialogs.h"
#include "platform/ui/TabbedListBox.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace tmk {

class TMeldeImpProt : public QDialog {
    Q_OBJECT
public:
    explicit TMeldeImpProt(QWidget *parent = nullptr);

    QLabel *PaKopf = nullptr;      // "   Segel-Nr      Land      Segler ... Hinweis"
    QLabel *Label1 = nullptr;      // date and time of the last import
    TabbedListBox *lbFehler = nullptr; // sorted without regard to case
    QTextEdit *RichEdFehler = nullptr; // hidden; filled only for printing and saving
    QPushButton *BtnSchliess = nullptr;
    QPushButton *BtnDruck = nullptr;
    FileDialogSetup SaveDlgImpFehler;

    // An import begins: no lines, its time stamp.
    void ProtokollBeginnen(const QString &zeitstempel);
    // A protocol line, in its place among the others (sorted as text without regard to case).
    void ZeileEinfuegen(const QString &zeile);

    void BtnDruckClick();
};

extern TMeldeImpProt *MeldeImpProt;

} // namespace tmk
