// The form TRepZielEinlForm ("Zieleinlauf"), created once at start-up and reached through RepZielEinlForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepZielEinlForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepZielEinlForm(QWidget *parent = nullptr);
};

extern TRepZielEinlForm *RepZielEinlForm;

} // namespace tmk
