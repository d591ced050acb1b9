// The form TRepClubsForm ("Clubliste"), created once at start-up and reached through RepClubsForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepClubsForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepClubsForm(QWidget *parent = nullptr);
};

extern TRepClubsForm *RepClubsForm;

} // namespace tmk
