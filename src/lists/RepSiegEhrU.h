// The form TRepSiegEhrForm ("Siegerehrung"), created once at start-up and reached through RepSiegEhrForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepSiegEhrForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepSiegEhrForm(QWidget *parent = nullptr);
};

extern TRepSiegEhrForm *RepSiegEhrForm;

} // namespace tmk
