// The form TDialogStmAdr ("Steuerman/frau Adressen-Eingabe"): name and address of the helmsman
// of the current sailor record, edited in place in Segler. OK posts the record; Cancel gives
// back only the dialog's seven fields as they were at opening, so that what else the record
// holds pending stays. Created once at start-up and reached through DialogStmAdr.
#pragma once
#include "platform/ui/DbControls.h"

#include <QDialog>
#include <QPushButton>

#include <array>

namespace tmk {

class EnterAsTab;

class TDialogStmAdr : public QDialog {
    Q_OBJECT
public:
    explicit TDialogStmAdr(QWidget *parent = nullptr);

    void BtnOkClick();
    void BtnAbrClick();
    // Esc and the window's close button act as "Abbrechen".
    void reject() override;

    DbEdit *EdName = nullptr, *EdVorName = nullptr, *EdStrasse = nullptr, *EdPLZOrt = nullptr, *EdTel = nullptr,
           *EdEMail = nullptr, *EdSonstiges = nullptr;
    QPushButton *BtnOk = nullptr, *BtnAbr = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::array<DbEdit *, 7> Edits() const
    {
        return {EdName, EdVorName, EdStrasse, EdPLZOrt, EdTel, EdEMail, EdSonstiges};
    }

    EnterAsTab *enter_ = nullptr;
    // The seven fields at opening, and whether the record was being edited or inserted then.
    std::array<QVariant, 7> vorher_;
    bool warBearbeitet_ = false;
};

extern TDialogStmAdr *DialogStmAdr;

} // namespace tmk
