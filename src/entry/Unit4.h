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

// The class choice in its mode for print lists and list files; the caller reads the marks
// (DruckWahl) in Klasse afterwards.
void MehrKlDrucklisten();

} // namespace tmk
