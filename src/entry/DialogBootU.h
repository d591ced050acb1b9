// The form TDialogBoot ("Neuer Bootstyp"), created once at start-up and reached through DialogBoot.
#pragma once
#include <QDialog>

namespace tmk {

class TDialogBoot : public QDialog {
    Q_OBJECT
public:
    explicit TDialogBoot(QWidget *parent = nullptr);
};

extern TDialogBoot *DialogBoot;

} // namespace tmk
