// The form TDlgStaCol ("Spalten der Stammdaten"), created once at start-up and reached through DlgStaCol.
#pragma once
#include <QDialog>

namespace tmk {

class TDlgStaCol : public QDialog {
    Q_OBJECT
public:
    explicit TDlgStaCol(QWidget *parent = nullptr);
};

extern TDlgStaCol *DlgStaCol;

} // namespace tmk
