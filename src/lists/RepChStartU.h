// The report form TRepChStartForm ("Check-Liste Start"): the start check list and the mark sheet with sail numbers (list kinds 21, 23). Created once at start-up and reached through
// RepChStartForm; its page header carries the office stamp, its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepChStartForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepChStartForm(QWidget *parent = nullptr);
};

extern TRepChStartForm *RepChStartForm;

} // namespace tmk
