// The form TAboutBox ("Info"), created once at start-up and reached through AboutBox.
#pragma once
#include <QDialog>

namespace tmk {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
};

extern TAboutBox *AboutBox;

} // namespace tmk
