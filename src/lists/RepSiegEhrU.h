// The report form TRepSiegEhrForm ("Siegerehrung"): the prize-giving and press lists (list kinds 249, 250). Created once at start-up and reached through
// RepSiegEhrForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepSiegEhrForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRepSiegEhrForm(QWidget *parent = nullptr);
};

extern TRepSiegEhrForm *RepSiegEhrForm;

} // namespace tmk
