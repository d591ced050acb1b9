// The form TDialogStmAdr ("Adresse des Steuermanns"), created once at start-up and reached through DialogStmAdr.
#pragma once
#include <QDialog>

namespace tmk {

class TDialogStmAdr : public QDialog {
    Q_OBJECT
public:
    explicit TDialogStmAdr(QWidget *parent = nullptr);
};

extern TDialogStmAdr *DialogStmAdr;

} // namespace tmk
