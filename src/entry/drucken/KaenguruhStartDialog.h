// The dialog TKaenguruh ("Känguruh-Start"), created once at start-up and reached through Kaenguruh:
// the kangaroo start list of the kangaroo class for one race from the planned race duration,
// shown in the dialog's list and previewed, printed or written to a PDF file through
// TRepKaenguruhForm. Opened by the main menu's "Känguruh-Startliste erstellen...".
#pragma once
#include "platform/ui/MaskEdit.h"

#include <QDialog>
#include <QSpinBox>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tmk {

class FocusWatch;
class TabbedListBox;

class TKaenguruh : public QDialog {
    Q_OBJECT
public:
    explicit TKaenguruh(QWidget *parent = nullptr);
    ~TKaenguruh() override;

    QLabel *LaUKlNr = nullptr, *LaUWfDauer = nullptr, *LaUWfNr = nullptr, *LaUKopie = nullptr;
    // The kangaroo class (filled by the program).
    QLineEdit *EdUKlNr = nullptr, *EdUKlName = nullptr;
    // The planned race duration ("hh:mm"); its Tag is 1 while it holds a valid duration.
    MaskEdit *EdUWfDauer = nullptr;
    QSpinBox *SpinUWfNr = nullptr;  // race number, 1 to 15
    QSpinBox *SpinUKopie = nullptr; // copies, 1 to 99
    QLabel *LaUKopf = nullptr;      // the list's heading
    TabbedListBox *lbKaenguruh = nullptr;
    QLabel *LaUNullboot = nullptr;  // the note on the boat that starts first
    // "Startliste"; its Tag carries the output for KaenguruhListeDrucken: 1 preview, 2 print, 3 PDF file.
    QPushButton *BtnStart = nullptr;
    QPushButton *BtnVorschau = nullptr, *BtnDruck = nullptr, *BtnPdf = nullptr, *BtnCancel = nullptr;

    void EdUWfDauerChange();
    void EdUWfDauerExit();
    void SpinUWfNrChange();
    // The outputs, each unusable until a list without faults was built.
    void AusgabenSetzen(bool an);

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    // The duration field takes the focus with its text selected (once the event in progress is done).
    void DauerWaehlen();
    std::unique_ptr<FocusWatch> dauerWache_;
};

extern TKaenguruh *Kaenguruh;

// Shows the dialog for the first class in use that has the kangaroo start; without one, a warning.
void KaenguruhDialogZeigen();
// Builds the list of the class in the dialog ("Startliste").
void KaenguruhListeErstellen();
// Previews, prints or writes the list to a PDF file, as BtnStart's Tag says.
void KaenguruhListeDrucken();

// The program ini's section [Kaenguruh]: "WfDauer" <-> EdUWfDauer's text, "WfNr" <-> SpinUWfNr,
// "TagWfDauer" <-> EdUWfDauer's Tag. Read when the dialog is shown, written when it is closed.
void KaenguruhLesen();
void KaenguruhSchreiben();

} // namespace tmk
