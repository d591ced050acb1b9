// The report form TRepQuittungForm ("Quittung"): the receipt of a sailor. Created once at start-up and reached through
// RepQuittungForm; its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepQuittungForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepQuittungForm(QWidget *parent = nullptr);
};

extern TRepQuittungForm *RepQuittungForm;

} // namespace tmk
