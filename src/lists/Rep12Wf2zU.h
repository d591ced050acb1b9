// The form TRep12Wf2zForm ("Ergebnisliste 15 Wettfahrten"), created once at start-up and reached through Rep12Wf2zForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRep12Wf2zForm : public QDialog {
    Q_OBJECT
public:
    explicit TRep12Wf2zForm(QWidget *parent = nullptr);
};

extern TRep12Wf2zForm *Rep12Wf2zForm;

} // namespace tmk
