// The form TRep3Wf1zForm ("Ergebnisliste 3 Wettfahrten"), created once at start-up and reached through Rep3Wf1zForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRep3Wf1zForm : public QDialog {
    Q_OBJECT
public:
    explicit TRep3Wf1zForm(QWidget *parent = nullptr);
};

extern TRep3Wf1zForm *Rep3Wf1zForm;

} // namespace tmk
