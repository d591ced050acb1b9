// The form TDlgBoSuche ("Bootstyp suchen"), created once at start-up and reached through DlgBoSuche.
#pragma once
#include <QDialog>

namespace tmk {

class TDlgBoSuche : public QDialog {
    Q_OBJECT
public:
    explicit TDlgBoSuche(QWidget *parent = nullptr);
};

extern TDlgBoSuche *DlgBoSuche;

} // namespace tmk
