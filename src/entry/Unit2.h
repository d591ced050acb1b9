// The form TSeglerWahlZE ("Zieleinlauf"), created once at start-up and reached through SeglerWahlZE.
#pragma once
#include <QDialog>

namespace tmk {

class TSeglerWahlZE : public QDialog {
    Q_OBJECT
public:
    explicit TSeglerWahlZE(QWidget *parent = nullptr);
};

extern TSeglerWahlZE *SeglerWahlZE;

} // namespace tmk
