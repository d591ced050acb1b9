// The report form TRepCheckInForm ("Check-Liste Meldebüro"): the check-in list of the entry office (list kind 11). Created once at start-up and reached through
// RepCheckInForm; its page header carries the office stamp, its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepCheckInForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepCheckInForm(QWidget *parent = nullptr);
};

extern TRepCheckInForm *RepCheckInForm;

} // namespace tmk
