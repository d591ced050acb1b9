// The form TDlgMehrKl ("Klassen wählen"), created once at start-up and reached through DlgMehrKl.
#pragma once
#include <QDialog>

namespace tmk {

class TDlgMehrKl : public QDialog {
    Q_OBJECT
public:
    explicit TDlgMehrKl(QWidget *parent = nullptr);
};

extern TDlgMehrKl *DlgMehrKl;

} // namespace tmk
