// The form TAboutBox ("Info"), created once at start-up and reached through AboutBox.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace tmk {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *ProductName = nullptr; // "Tidemark Pro"
    QLabel *Version = nullptr;     // "Version 4.7b"
    QLabel *Comments = nullptr;    // what the program does
    QLabel *Libraries = nullptr;   // the libraries it uses, with their licences
    QPushButton *OKButton = nullptr;
};

extern TAboutBox *AboutBox;

} // namespace tmk
