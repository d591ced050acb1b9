// The finish-order window "Seglerwahl für Zieleinlauf": a list of the boats of the chosen classes
// still without a result in the race (the view SegZE filtered to Count 3000), beside the results
// page; a left click on a boat takes it as the next finisher: the next rank in a rank class and
// the next row number of the entry list, written into Ergeb at once.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QFrame;

namespace tmk {

class DbGrid;

class TSeglerWahlZE : public QDialog {
    Q_OBJECT
public:
    explicit TSeglerWahlZE(QWidget *parent = nullptr);

    QFrame *PanelZE1 = nullptr, *PanelZE2 = nullptr;
    QLabel *LaZE = nullptr;
    DbGrid *cxGridZE = nullptr; // its view tvGridZE
    QPushButton *BtnZEEnde = nullptr;

    // A click on a row of the pick list (only the left button acts).
    void tvGridZECellClick(int row, Qt::MouseButton knopf);
    void tvGridZESNrHeaderClick();
    void tvGridZEYachtNameHeaderClick();
    void BtnZEEndeClick();
    // "Ende" stands in the middle of the bottom panel.
    void EndeZentrieren();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

extern TSeglerWahlZE *SeglerWahlZE;

} // namespace tmk
