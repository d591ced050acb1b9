// The form TKaenguruh ("Känguruh-Startliste"), created once at start-up and reached through Kaenguruh.
#pragma once
#include "platform/ui/MaskEdit.h"

#include <QDialog>
#include <QSpinBox>

namespace tmk {

class TKaenguruh : public QDialog {
    Q_OBJECT
public:
    explicit TKaenguruh(QWidget *parent = nullptr);

    // The planned race duration ("hh:mm"); its Tag is 1 while it holds a valid duration.
    MaskEdit *EdUWfDauer = nullptr;
    QSpinBox *SpinUWfNr = nullptr; // race number, 1 to 15
};

extern TKaenguruh *Kaenguruh;

// The program ini's section [Kaenguruh]: "WfDauer" <-> EdUWfDauer's text, "WfNr" <-> SpinUWfNr,
// "TagWfDauer" <-> EdUWfDauer's Tag. Read when the dialog is shown, written when it is closed.
void KaenguruhLesen();
void KaenguruhSchreiben();

} // namespace tmk
