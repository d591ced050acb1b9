// The form TRepQuittungForm ("Quittung"), created once at start-up and reached through RepQuittungForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepQuittungForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepQuittungForm(QWidget *parent = nullptr);
};

extern TRepQuittungForm *RepQuittungForm;

} // namespace tmk
