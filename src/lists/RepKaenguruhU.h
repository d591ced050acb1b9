// The form TRepKaenguruhForm ("Känguruh-Startliste"), created once at start-up and reached through RepKaenguruhForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepKaenguruhForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepKaenguruhForm(QWidget *parent = nullptr);
};

extern TRepKaenguruhForm *RepKaenguruhForm;

} // namespace tmk
