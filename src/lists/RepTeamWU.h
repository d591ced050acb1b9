// The form TRepTeamWForm ("Team-Wertung"), created once at start-up and reached through RepTeamWForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepTeamWForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepTeamWForm(QWidget *parent = nullptr);
};

extern TRepTeamWForm *RepTeamWForm;

} // namespace tmk
