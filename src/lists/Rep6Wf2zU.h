// The report form TRep6Wf2zForm ("Ergebnisliste 6 Wettfahrten"): the result list of up to 6 races (list kind 245). Created once at start-up and reached through
// Rep6Wf2zForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRep6Wf2zForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRep6Wf2zForm(QWidget *parent = nullptr);
};

extern TRep6Wf2zForm *Rep6Wf2zForm;

} // namespace tmk
