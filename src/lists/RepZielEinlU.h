// The report form TRepZielEinlForm ("Zieleinlauf"): the finishing order of a race (list kind 25). Created once at start-up and reached through
// RepZielEinlForm; its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepZielEinlForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepZielEinlForm(QWidget *parent = nullptr);
};

extern TRepZielEinlForm *RepZielEinlForm;

} // namespace tmk
