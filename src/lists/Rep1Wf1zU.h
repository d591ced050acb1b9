// The form TRep1Wf1zForm ("Ergebnisliste einer Wettfahrt"), created once at start-up and reached through Rep1Wf1zForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRep1Wf1zForm : public QDialog {
    Q_OBJECT
public:
    explicit TRep1Wf1zForm(QWidget *parent = nullptr);
};

extern TRep1Wf1zForm *Rep1Wf1zForm;

} // namespace tmk
