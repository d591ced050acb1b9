// The report form TRepStGeldForm ("Startgelder"): the entry-fee list (list kind 14). Created once at start-up and reached through
// RepStGeldForm; its page header carries the office stamp, its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepStGeldForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepStGeldForm(QWidget *parent = nullptr);
};

extern TRepStGeldForm *RepStGeldForm;

} // namespace tmk
