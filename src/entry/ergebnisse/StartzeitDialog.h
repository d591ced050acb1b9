// The start-time dialog " Startzeit": for each timed primary class (result kind "Z" or "U") the
// start of the current race as a time of day, or the offset of the stop watch. On OK the times are
// checked, stored in the class's StartZeit slot of the race and given to every boat of the entry
// list, whose elapsed times are computed again and written into Ergeb.
#pragma once
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace tmk {

class EnterAsTab;
class MaskEdit;

class TDlgStartZt : public QDialog {
    Q_OBJECT
public:
    explicit TDlgStartZt(QWidget *parent = nullptr);

    QLabel *LaTitel = nullptr, *LaTitelWf = nullptr;
    // Row k of class k (index 0 unused): MaskEdit1 .. MaskEdit15 and Label1 .. Label15.
    std::array<tmk::MaskEdit *, 16> MaskEdits{};
    std::array<QLabel *, 16> Labels{};
    QPushButton *OkBtn = nullptr, *CancelBtn = nullptr;

    // Checks the typed times and stores them; false (after a box, with the focus on the
    // offending edit) when one is not a valid time: nothing is stored.
    bool OkBtnClick();

private:
    EnterAsTab *enterAlsTab_ = nullptr;
};

extern TDlgStartZt *DlgStartZt;

} // namespace tmk
