// The report form TRep1Wf1zForm ("Ergebnisliste einer Wettfahrt"): the result of a single race (list kind 131). Created once at start-up and reached through
// Rep1Wf1zForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRep1Wf1zForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRep1Wf1zForm(QWidget *parent = nullptr);
};

extern TRep1Wf1zForm *Rep1Wf1zForm;

} // namespace tmk
