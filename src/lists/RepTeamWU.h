// The report form TRepTeamWForm ("Team-Wertung"): the team result (list kind 240). Created once at start-up and reached through
// RepTeamWForm; it has the common bands of the result lists, its own columns come with the list.
#pragma once
#include "lists/ListenFormular.h"

namespace tmk {

class TRepTeamWForm : public TErgebnisForm {
    Q_OBJECT
public:
    explicit TRepTeamWForm(QWidget *parent = nullptr);
};

extern TRepTeamWForm *RepTeamWForm;

} // namespace tmk
