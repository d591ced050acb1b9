// The group-scoring wizard TDlgGrup ("Gruppen bilden für Gruppenwertung"), created once at start-up and
// reached through DlgGrup.
#pragma once
#include <QDialog>

namespace tmk {

class TDlgGrup : public QDialog {
    Q_OBJECT
public:
    explicit TDlgGrup(QWidget *parent = nullptr);
};

extern TDlgGrup *DlgGrup;

} // namespace tmk
