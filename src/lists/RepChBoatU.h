// The report form TRepChBoatForm ("Boote Check-Out / Check-In"): the boat check-out and check-in list (list kind 26). Created once at start-up and reached through
// RepChBoatForm; its page header carries the office stamp, its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepChBoatForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepChBoatForm(QWidget *parent = nullptr);
};

extern TRepChBoatForm *RepChBoatForm;

} // namespace tmk
