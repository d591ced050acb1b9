// The form TRep4WfYstForm ("Ergebnisliste Yardstick"), created once at start-up and reached through Rep4WfYstForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRep4WfYstForm : public QDialog {
    Q_OBJECT
public:
    explicit TRep4WfYstForm(QWidget *parent = nullptr);
};

extern TRep4WfYstForm *Rep4WfYstForm;

} // namespace tmk
