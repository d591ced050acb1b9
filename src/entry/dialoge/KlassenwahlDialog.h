// The form TDlgMehrKl ("Auswahl von Klassen"): several classes chosen at once for result entry
// (mode 1), for a print list or list file (mode 2) or for the race protocol (mode 3). It starts
// from the marks of its mode in Klasse, writes them back on OK and lists the chosen numbers in
// the page's class-name edit. Created once at start-up and reached through DlgMehrKl.
#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace tmk {

class EnterAsTab;

class TDlgMehrKl : public QDialog {
    Q_OBJECT
public:
    explicit TDlgMehrKl(QWidget *parent = nullptr);

    // Box of class n (1 to 15).
    QCheckBox *CheckBox(int n) const { return boxes_.at(size_t(n - 1)); }
    // Sets the dialog up for mode 1, 2 or 3 and shows it modally.
    void Zeigen(int modus);
    void OKBtnClick();

    QLabel *LaKlassen = nullptr;
    QFrame *PaChBox = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;

private:
    std::array<QCheckBox *, 15> boxes_{};
    EnterAsTab *enter_ = nullptr;
};

extern TDlgMehrKl *DlgMehrKl;

// The three set-ups: results page, print page, race-protocol page. The callers read the marks
// in Klasse afterwards.
void MehrKlErgebnisse();
void MehrKlDrucklisten();
void MehrKlWfProtokoll();

} // namespace tmk
