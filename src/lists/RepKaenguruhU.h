// The report form TRepKaenguruhForm ("Känguruh-Startliste"): the kangaroo start list. Created once at start-up and reached through
// RepKaenguruhForm; its page header carries the office stamp, its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepKaenguruhForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepKaenguruhForm(QWidget *parent = nullptr);
};

extern TRepKaenguruhForm *RepKaenguruhForm;

} // namespace tmk
