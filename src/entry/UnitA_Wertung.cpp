#include "entry/UnitA_Wertung.h"

#include <QVBoxLayout>

namespace tmk {

void TFormA_Wertung::WertungSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    StrGridE = new StringGrid(sheet);
    StrGridE->setObjectName("StrGridE");
    layout->addWidget(StrGridE);
    lbxWeKlNr = new TabbedListBox(sheet);
    lbxWeKlNr->setObjectName("lbxWeKlNr");
}

} // namespace tmk
