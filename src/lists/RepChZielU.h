// The form TRepChZielForm ("Zieleinlauf-Liste"), created once at start-up and reached through RepChZielForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepChZielForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepChZielForm(QWidget *parent = nullptr);
};

extern TRepChZielForm *RepChZielForm;

} // namespace tmk
