// The boat-type search list TDlgBoSuche ("Bootstyp suchen ..."), created once at start-up and
// reached through DlgBoSuche. The caller puts the who-code (107 the boat-type edit, 202 a cell
// of the sailors grid) into the Tag of ListBoxBoot, the start kind into the dialog's own Tag,
// fills the list and shows it modally; a pick writes the type and its yardstick to the target
// and, with "Gewählte Boote automatisch aktivieren (x)?" ticked, activates the type.
#pragma once
#include "entry/segler/StammSuche.h"
#include "platform/ui/TabbedListBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace tmk {

class Table;

class TDlgBoSuche : public TSuchListe {
    Q_OBJECT
public:
    explicit TDlgBoSuche(QWidget *parent = nullptr);

    TabbedListBox *ListBoxBoot = nullptr;
    QFrame *PaDlgBoSucheUnten = nullptr;
    QCheckBox *ChBoxDlgBo1 = nullptr, *ChBoxDlgBo2 = nullptr;
    QPushButton *BtnDlgBoNew = nullptr, *BtnDlgBoClose = nullptr;

    void ListBoxBootClick();
    void BtnDlgBoCloseClick();
    void BtnDlgBoNewClick();
    void ChBoxDlgBo1Click();
    void FormCreate();
    void FormResize() override;

    // Fills the list from Bo: from the entry nearest to the search text (in lower case; the first
    // entry when it is empty) to the end, the active types only unless all are asked for.
    void ListeFuellen(const QString &suchText);
    // One line of the list: type, yardstick, quality mark, keel form, category, remark.
    static QString BootZeile(Table &bo);

protected:
    void OhneWahl() override;
};

extern TDlgBoSuche *DlgBoSuche;

} // namespace tmk
