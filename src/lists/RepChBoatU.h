// The form TRepChBoatForm ("Boote Check-Out / Check-In"), created once at start-up and reached through RepChBoatForm.
#pragma once
#include <QDialog>

namespace tmk {

class TRepChBoatForm : public QDialog {
    Q_OBJECT
public:
    explicit TRepChBoatForm(QWidget *parent = nullptr);
};

extern TRepChBoatForm *RepChBoatForm;

} // namespace tmk
