// The form TRep6Wf2zForm ("Ergebnisliste 6 Wettfahrten"), created once at start-up and reached through Rep6Wf2zForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRep6Wf2zForm : public QDialog {
    Q_OBJECT
public:
    explicit TRep6Wf2zForm(QWidget *parent = nullptr);
};

extern TRep6Wf2zForm *Rep6Wf2zForm;

} // namespace tmk
