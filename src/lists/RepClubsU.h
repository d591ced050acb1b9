// The report form TRepClubsForm ("Clubliste"): the club list (list kind 13). Created once at start-up and reached through
// RepClubsForm; its page header carries the office stamp, its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepClubsForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepClubsForm(QWidget *parent = nullptr);
};

extern TRepClubsForm *RepClubsForm;

} // namespace tmk
