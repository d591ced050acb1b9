// The form TKaenguruh ("Känguruh-Startliste"), created once at start-up and reached through Kaenguruh.
#pragma once
#include <QDialog>

namespace tmk {

class TKaenguruh : public QDialog {
    Q_OBJECT
public:
    explicit TKaenguruh(QWidget *parent = nullptr);
};

extern TKaenguruh *Kaenguruh;

} // namespace tmk
