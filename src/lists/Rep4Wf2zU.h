// The report form TRep4Wf2zForm ("Ergebnisliste 4 Wettfahrten"): the result list of up to 4 races with place and points (list kind 235). Created once at start-up and reached through
// Rep4Wf2zForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRep4Wf2zForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRep4Wf2zForm(QWidget *parent = nullptr);
};

extern TRep4Wf2zForm *Rep4Wf2zForm;

} // namespace tmk
