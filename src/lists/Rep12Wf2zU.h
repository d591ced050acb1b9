// The report form TRep12Wf2zForm ("Ergebnisliste 15 Wettfahrten"): the result list of up to 15 races (list kind 246), A4 landscape. Created once at start-up and reached through
// Rep12Wf2zForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRep12Wf2zForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRep12Wf2zForm(QWidget *parent = nullptr);
};

extern TRep12Wf2zForm *Rep12Wf2zForm;

} // namespace tmk
