// The form TMeldeImp ("Meldedaten importieren"), created once at start-up and reached through MeldeImp.
#pragma once
#include <QDialog>

namespace tmk {

class TMeldeImp : public QDialog {
    Q_OBJECT
public:
    explicit TMeldeImp(QWidget *parent = nullptr);
};

extern TMeldeImp *MeldeImp;

} // namespace tmk
