// The form TUserPath ("Ordner für Ini-Dateien"), created once at start-up and reached through UserPath.
#pragma once
#include <QDialog>

namespace tmk {

class TUserPath : public QDialog {
    Q_OBJECT
public:
    explicit TUserPath(QWidget *parent = nullptr);
};

extern TUserPath *UserPath;

} // namespace tmk
