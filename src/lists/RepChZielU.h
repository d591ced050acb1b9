// The report form TRepChZielForm ("Zieleinlauf-Liste"): the finishing sheet and the mark sheet without sail numbers (list kinds 22, 24). Created once at start-up and reached through
// RepChZielForm; its page header carries the office stamp, its own bands come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepChZielForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepChZielForm(QWidget *parent = nullptr);
};

extern TRepChZielForm *RepChZielForm;

} // namespace tmk
