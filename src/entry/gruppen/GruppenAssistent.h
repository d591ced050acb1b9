// The group-scoring wizard TDlgGrup ("Gruppen bilden für Gruppenwertung"), created once at
// start-up and reached through DlgGrup. It asks one step at a time on one of its fifteen panels
// and carries each step out with the routines of scoring/Gruppen.h:
//   before the first start: 1, then meander 2, 11 and 3 (automatic) or 15 (manual), colour
//   groups 12, then 4 and 5 (automatic) or 13 and 14 (manual);
//   after scored races: 10 (the warning, unless suppressed), then meander 6, colours 7 and 5;
//   for the final races: 10, 8, 9.
// The current step is the tag of BtnWeiter; "Zurück" follows GrupSchrittVorher. The wizard keeps
// its choices between runs (it is never re-created).
#pragma once
#include "platform/ui/DbControls.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace tmk {

class TDlgGrup : public QDialog {
    Q_OBJECT
public:
    explicit TDlgGrup(QWidget *parent = nullptr);

    QLabel *LaHeader = nullptr;
    QPushButton *BtnZurueck = nullptr, *BtnWeiter = nullptr, *BtnAbbrech = nullptr;
    // Step 1: the kind of groups.
    QRadioButton *RBtn1Dlg1 = nullptr, *RBtn2Dlg1 = nullptr;
    // Step 2: the number of planned groups.
    SpinEdit *SpinDlg2 = nullptr;
    // Step 5: the pairing of the colour groups for the next race (automatic).
    QRadioButton *RBtn1Dlg5 = nullptr, *RBtn2Dlg5 = nullptr, *RBtn3Dlg5 = nullptr;
    // Step 7: new pairs or a new split of the colours.
    QRadioButton *RBtn1Dlg7 = nullptr, *RBtn2Dlg7 = nullptr;
    // Step 9: gold class, silver class, boats of the gold group.
    QGroupBox *GrBoxDlg9 = nullptr;
    SpinEdit *Spin1Dlg9 = nullptr, *Spin2Dlg9 = nullptr, *Spin3Dlg9 = nullptr;
    // Step 10: the warning suppressed for the rest of the run.
    QCheckBox *ChBoxDlg10 = nullptr;
    // Steps 11 and 12: automatic or manual (meander, colours).
    QRadioButton *RBtn1Dlg11 = nullptr, *RBtn2Dlg11 = nullptr;
    QRadioButton *RBtn1Dlg12 = nullptr, *RBtn2Dlg12 = nullptr;
    // Step 13: the pairing of a manual colour assignment.
    QRadioButton *RBtn1Dlg13 = nullptr, *RBtn2Dlg13 = nullptr, *RBtn3Dlg13 = nullptr;

    // PaDlgGrup1 to PaDlgGrup15; panel n carries the tag n.
    QFrame *Panel(int n) const;
    // The step shown (the tag of BtnWeiter; 0 none).
    int Schritt() const;

    // For each step, the step from which it was reached (0 none).
    std::array<int, 16> GrupSchrittVorher{};
    // The information shown after the click: 0 none, 1 colour groups, 2 meander.
    int GrupInfoArt = 0;
    // The colour groups are to be split anew.
    bool GrupFarbenNeu = false;

    void BtnWeiterClick();
    void BtnZurueckClick();
    void BtnAbbrechClick();

private:
    // The step carried out; returns the error code and sets next.
    int SchrittAusfuehren(int schritt, int &naechster);
    // Step 9; klasse: the class that failed its check.
    int FinalklassenUebernehmen(int &klasse);
    void ManuellBeginnen();

    std::array<QFrame *, 15> panels_{};
};

extern TDlgGrup *DlgGrup;

// Shows step n (the wizard sized, panel n in place, its header, button caption and grid
// columns); opens the wizard modally when it is not shown yet and returns when it closes.
void DlgGrupSchritt(int n);
// Closes the wizard (modal result 1).
void DlgGrupBeenden();
// The pairing chosen in the automatic (step 5) and the manual (step 13) pairing step, 1 to 3.
int DlgGrupPaareAuto();
int DlgGrupPaareManuell();
// GrupPaareSetzen with the pairings the wizard shows.
void DlgGrupPaareSetzen();

} // namespace tmk
