// The club search list TDlgClSuche ("Segelclub suchen ..."), created once at start-up and reached
// through DlgClSuche. The caller puts the who-code into the Tag of ListBoxClub (and of
// DialogClub), the start kind into the dialog's own Tag (1 from the sailors grid, 2 from a
// double-click on a club edit), fills the list and shows it modally; a pick writes the club and
// its federation number to the target, and the Tag of PaSe2 carries the answer back.
#pragma once
#include "entry/segler/StammSuche.h"
#include "platform/ui/TabbedListBox.h"

#include <QFrame>
#include <QPushButton>

namespace tmk {

class TDlgClSuche : public TSuchListe {
    Q_OBJECT
public:
    explicit TDlgClSuche(QWidget *parent = nullptr);

    TabbedListBox *ListBoxClub = nullptr;
    QFrame *PaDlgClSucheUnten = nullptr;
    QPushButton *BtnDlgClNew = nullptr, *BtnDlgClClose = nullptr;

    void ListBoxClubClick();
    void BtnDlgClCloseClick();
    void BtnDlgClNewClick();
    void FormCreate();
    void FormResize() override;

protected:
    void OhneWahl() override;
};

extern TDlgClSuche *DlgClSuche;

} // namespace tmk
