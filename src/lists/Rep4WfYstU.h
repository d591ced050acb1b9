// The report form TRep4WfYstForm ("Ergebnisliste Yardstick"): the handicap result list of up to 4 races (list kind 238), A4 landscape. Created once at start-up and reached through
// Rep4WfYstForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRep4WfYstForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRep4WfYstForm(QWidget *parent = nullptr);
};

extern TRep4WfYstForm *Rep4WfYstForm;

} // namespace tmk
