// The form TDlgStaSeCol ("Aktuelle Segler-Datei"): the column chooser of the regatta sailors
// grid tvGridStaSe on the master-data page, created once at start-up and reached through
// DlgStaSeCol.
#pragma once
#include "entry/stamm/Spaltendialoge.h"

namespace tmk {

class TDlgStaSeCol : public TSpaltenDialog {
    Q_OBJECT
public:
    explicit TDlgStaSeCol(QWidget *parent = nullptr);
    DbGrid *Gitter() const override;

    void StaSeCheckListChange() { SpaltenSetzen(); }
    void BtnDlgStaSeCloseClick() { accept(); }

    CheckListBox *StaSeCheckList = nullptr;
    QPushButton *BtnDlgStaSeClose = nullptr;
};

extern TDlgStaSeCol *DlgStaSeCol;

} // namespace tmk
