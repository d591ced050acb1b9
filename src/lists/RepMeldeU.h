// The form TRepMeldeForm ("Meldeliste"), created once at start-up and reached through RepMeldeForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepMeldeForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepMeldeForm(QWidget *parent = nullptr);
};

extern TRepMeldeForm *RepMeldeForm;

} // namespace tmk
