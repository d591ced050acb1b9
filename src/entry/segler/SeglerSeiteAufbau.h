// The work form's page "Segler": the class choice, the sailors grid and the edit panel of one
// boat (row 1 boat and helmsman, rows 2 to 6 the crew members).
//
// The edit panel PaSe2 is one grid layout: a column per column of row 1 (label over edit), the
// crew members' edits in the helmsman's columns, the navigator and tool bar under the last crew
// row. A hidden column takes no room. Every control is a direct child of PaSe2 and carries its
// row in its Tag (1 boat and helmsman, 2 to 6 the crew members, 9 fees and office marks, 11 to
// 15 the secondary classes), so that the walks over the panel's children find them.
#pragma once
#include "entry/segler/SeglerSeitenPlan.h"
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/ToolButtons.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QToolBar>
#include <QWidget>

#include <optional>
#include <vector>

namespace tmk {

struct TFormA_Segler {
    // Class selection; the Tag of PaSe1 is 1 while a class number is being typed.
    QFrame *PaSe1 = nullptr;
    QLabel *La2KlNr = nullptr, *La2KlName = nullptr, *LaSegEingabe = nullptr;
    QLineEdit *Ed2KlNr = nullptr, *Ed2KlName = nullptr;
    // The pick list of Ed2KlNr: all classes and each class in use.
    TabbedListBox *LBoxKlNr = nullptr;

    // Class pick list beside the class edits; its Tag is its offset from EdPKl (24: primary).
    TabbedListBox *LBoxPSKl = nullptr;

    // Sailors grid; its columns stand in a fixed order (see SeGridSpalte).
    DbGrid *cxGridSe = nullptr; // its view tvGridSe

    // Edit panel in a frame that scrolls sideways when the window is narrower than its row;
    // every control is also found by name in SeglerFelder.
    QScrollArea *ScrollSe2 = nullptr;
    QFrame *PaSe2 = nullptr;
    QMap<QString, QWidget *> SeglerFelder;
    QLabel *LaYachtName = nullptr, *LaStGeld2 = nullptr;
    DbEdit *EdSNr = nullptr, *EdPKl = nullptr, *EdStGeld2 = nullptr, *EdYachtName = nullptr;
    QLabel *LaVschN = nullptr;
    DbNavigator *DBNavigatSe = nullptr;
    QToolBar *TBarSegler = nullptr;
    ToolButtonGroup *SeModusGruppe = nullptr;
    ToolButton *TBtnSeSearch = nullptr, *TBtnSeEdit = nullptr, *TBtnSeSingleSelect = nullptr,
               *TBtnSeMultiSelect = nullptr;
    QToolButton *TBtnSeMultiDelete = nullptr, *TBtnSegAlleDelete = nullptr, *TBtnSegQuittung = nullptr;

    void SeglerSeiteAufbauen(QWidget *sheet);

    // The layout last applied (CrewFelderEinrichten keeps its single fields of the crew rows).
    std::optional<TSeglerSeitenPlan> SeLetzterPlan;

    // ---- Where the panel's controls sit (SeglerSeiteEinrichten and CrewFelderEinrichten).
    // The navigator and tool bar in grid row `zeile` (the row after the last crew row shown),
    // as wide as the fields beside them on the second line leave room.
    void SeFussSetzen(int zeile);
    int SeFussZeile() const { return seFussZeile_; }
    // The crew rows' captions over the shown columns left of the helmsman's name.
    void SeCrewLabelsSetzen();
    // Each shown column of row 1 as wide as its edit or caption and a gap; a hidden one none.
    void SeSpaltenBreiten();
    // The handicap block in row 1 at its columns, or on the second line of the panel; the
    // second line also takes the late-entry fee then, which else stands under its own column.
    void SeBlockSetzen(bool kompakt);
    // The panel's fixed height; the scrolling frame around it follows.
    void SePanelHoehe(int hoehe);
    // The edits of row 1 in their order, and showing or hiding one column's edit with its label.
    QStringList SeZeile1Edits() const;
    void SeSpalteZeigen(const QString &edit, bool sichtbar);

private:
    QGridLayout *seRaster_ = nullptr;  // PaSe2's layout
    QGridLayout *seKompakt_ = nullptr; // the second line of the compact variant
    QHBoxLayout *seFuss_ = nullptr;    // navigator and tool bar
    QMap<QString, int> seSpalte_;      // grid-layout column of each column of row 1, by edit name
    int seLetzteSpalte_ = 0;           // the column that takes the spare width
    int seFussZeile_ = 7;
    std::vector<QLabel *> seCrewLabels_;
    bool seKompaktGesetzt_ = false;
};

struct Gitterspalte;

// The sailors grid's column of this field (its caption and width), nullptr when it has none: the
// grids of the same fields on other pages head their columns alike.
const Gitterspalte *SeglerGitterSpalte(const QString &feld);

} // namespace tmk
