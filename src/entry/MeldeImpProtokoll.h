// The form TMeldeImpProt ("Import-Protokoll"), created once at start-up and reached through MeldeImpProt.
#pragma once
#include <QDialog>

namespace tmk {

class TMeldeImpProt : public QDialog {
    Q_OBJECT
public:
    explicit TMeldeImpProt(QWidget *parent = nullptr);
};

extern TMeldeImpProt *MeldeImpProt;

} // namespace tmk
