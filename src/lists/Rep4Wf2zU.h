// The form TRep4Wf2zForm ("Ergebnisliste 4 Wettfahrten"), created once at start-up and reached through Rep4Wf2zForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRep4Wf2zForm : public QDialog {
    Q_OBJECT
public:
    explicit TRep4Wf2zForm(QWidget *parent = nullptr);
};

extern TRep4Wf2zForm *Rep4Wf2zForm;

} // namespace tmk
