// The form TDlgStaCol ("Stamm-Datenbank..."): the column chooser of the master-file grid
// tvGridStamm, created once at start-up and reached through DlgStaCol.
#pragma once
#include "entry/stamm/Spaltendialoge.h"

namespace tmk {

class TDlgStaCol : public TSpaltenDialog {
    Q_OBJECT
public:
    explicit TDlgStaCol(QWidget *parent = nullptr);
    DbGrid *Gitter() const override;

    void StaCheckListChange() { SpaltenSetzen(); }
    void BtnDlgStaCloseClick() { accept(); }

    CheckListBox *StaCheckList = nullptr;
    QPushButton *BtnDlgStaClose = nullptr;
};

extern TDlgStaCol *DlgStaCol;

} // namespace tmk
