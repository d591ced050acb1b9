// The report form TRep3Wf1zForm ("Ergebnisliste 3 Wettfahrten"): the one-line result list of up to 3 races (list kind 233). Created once at start-up and reached through
// Rep3Wf1zForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRep3Wf1zForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRep3Wf1zForm(QWidget *parent = nullptr);
};

extern TRep3Wf1zForm *Rep3Wf1zForm;

} // namespace tmk
