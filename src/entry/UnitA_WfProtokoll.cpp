/*
 * Builds the race protocol page: a lambda makes each caption and edit, puts them into one grid row
 * and stores both pointers through its reference parameters.
 */
#include "entry/UnitA_WfProtokoll.h"

#include <QGridLayout>

namespace tmk {

void TFormA_WfProtokoll::WfProtokollSeiteAufbauen(QWidget *sheet)
{
    auto *grid = new QGridLayout(sheet);
    auto pair = [&](QLabel *&la, QLineEdit *&ed, const char *laName, const char *edName,
                    const char *caption, int row) {
        la = new QLabel(QString::fromUtf8(caption), sheet);
        la->setObjectName(laName);
        ed = new QLineEdit(sheet);
        ed->setObjectName(edName);
        grid->addWidget(la, row, 0);
        grid->addWidget(ed, row, 1);
    };
    pair(LaWfWnd, EdWfWnd, "LaWfWnd", "EdWfWnd", "Windstärke", 0);
    pair(LaWfWindKn, EdWfWindKn, "LaWfWindKn", "EdWfWindKn", "Windstärke in Kn", 1);
    pair(LaWfBhn, EdWfBhn, "LaWfBhn", "EdWfBhn", "Bahnlänge", 2);
    // Row 3 stays empty and takes the spare height, which keeps the three rows above together.
    grid->setRowStretch(3, 1);
    LBoxWfKlNr = new TabbedListBox(sheet);
    LBoxWfKlNr->setObjectName("LBoxWfKlNr");
}

} // namespace tmk
