// The form TRepCheckInForm ("Check-Liste Meldebüro"), created once at start-up and reached through RepCheckInForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepCheckInForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepCheckInForm(QWidget *parent = nullptr);
};

extern TRepCheckInForm *RepCheckInForm;

} // namespace tmk
