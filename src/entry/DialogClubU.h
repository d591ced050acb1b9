// The form TDialogClub ("Neuer Club"), created once at start-up and reached through DialogClub.
#pragma once
#include <QDialog>

namespace tmk {

class TDialogClub : public QDialog {
    Q_OBJECT
public:
    explicit TDialogClub(QWidget *parent = nullptr);
};

extern TDialogClub *DialogClub;

} // namespace tmk
