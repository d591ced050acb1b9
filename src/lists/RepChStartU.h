// The form TRepChStartForm ("Check-Liste Start"), created once at start-up and reached through RepChStartForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepChStartForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepChStartForm(QWidget *parent = nullptr);
};

extern TRepChStartForm *RepChStartForm;

} // namespace tmk
