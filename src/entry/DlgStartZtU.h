// The form TDlgStartZt ("Startzeiten"), created once at start-up and reached through DlgStartZt.
#pragma once
#include <QDialog>

namespace tmk {

class TDlgStartZt : public QDialog {
    Q_OBJECT
public:
    explicit TDlgStartZt(QWidget *parent = nullptr);
};

extern TDlgStartZt *DlgStartZt;

} // namespace tmk
