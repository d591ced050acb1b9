// The form TDlgClSuche ("Club suchen"), created once at start-up and reached through DlgClSuche.
#pragma once
#include <QDialog>

namespace tmk {

class TDlgClSuche : public QDialog {
    Q_OBJECT
public:
    explicit TDlgClSuche(QWidget *parent = nullptr);
};

extern TDlgClSuche *DlgClSuche;

} // namespace tmk
