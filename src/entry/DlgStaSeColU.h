// The form TDlgStaSeCol ("Spalten der Seglerdaten"), created once at start-up and reached through DlgStaSeCol.
#pragma once
#include <QDialog>

namespace tmk {

class TDlgStaSeCol : public QDialog {
    Q_OBJECT
public:
    explicit TDlgStaSeCol(QWidget *parent = nullptr);
};

extern TDlgStaSeCol *DlgStaSeCol;

} // namespace tmk
