// The column choosers of the two grids on the master-data page: one item per column of the
// grid, ticked = shown. Every change applies to the grid at once; columns without an item (the
// keys and names) are never touched.
#pragma once
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DbGrid.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace tmk {

// An item of a chooser: its text and the field of its grid column.
struct SpaltenEintrag {
    const char *text;
    const char *field;
};

// The items of the master-file grid tvGridStamm (33) and of the regatta sailors grid tvGridStaSe
// (30), in their order.
const std::vector<SpaltenEintrag> &StammSpalten();
const std::vector<SpaltenEintrag> &StaSeSpalten();

// What both choosers are: a bold hint, the check list and the close button "Schießen".
class TSpaltenDialog : public QDialog {
    Q_OBJECT
public:
    // The grid the chooser works on (the work form's, once it stands).
    virtual DbGrid *Gitter() const = 0;
    const std::vector<SpaltenEintrag> &Eintraege() const { return eintraege_; }
    CheckListBox *Liste() const { return liste_; }
    QPushButton *Schliessen() const { return schliessen_; }

    // Ticks the items from the grid's column visibility and shows the chooser modally.
    void Zeigen();
    // Sets the visibility of every listed column from its item.
    void SpaltenSetzen();

protected:
    TSpaltenDialog(QWidget *parent, const QString &name, const QString &titel, const QString &listName,
                   const QString &closeName, int maxHoehe, const std::vector<SpaltenEintrag> &eintraege);

private:
    std::vector<SpaltenEintrag> eintraege_;
    QLabel *hinweis_ = nullptr;
    CheckListBox *liste_ = nullptr;
    QPushButton *schliessen_ = nullptr;
};

// The actions "Spaltenanzeige ändern" of the two grids.
void StammSpaltenDialog();
void StaSeSpaltenDialog();

} // namespace tmk
