// The report form TRepMeldeForm ("Meldeliste"): the entry list (list kind 12), walking the print view of the sailors. Created once at start-up and reached through
// RepMeldeForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepMeldeForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRepMeldeForm(QWidget *parent = nullptr);
};

extern TRepMeldeForm *RepMeldeForm;

} // namespace tmk
