// The work form's page "Wertung": choosing a class, starting the scoring run, the result grid.
#pragma once
#include "platform/ui/StringGrid.h"
#include "platform/ui/TabbedListBox.h"

#include <QWidget>

namespace tmk {

struct TFormA_Wertung {
    TabbedListBox *lbxWeKlNr = nullptr;
    StringGrid *StrGridE = nullptr; // the result grid

    void WertungSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
