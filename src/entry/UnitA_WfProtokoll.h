// The work form's page "Wf-Protokoll": the race protocol of a class.
#pragma once
#include "platform/ui/TabbedListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace tmk {

struct TFormA_WfProtokoll {
    TabbedListBox *LBoxWfKlNr = nullptr;
    QLineEdit *EdWfWnd = nullptr, *EdWfWindKn = nullptr, *EdWfBhn = nullptr;
    QLabel *LaWfWnd = nullptr, *LaWfWindKn = nullptr, *LaWfBhn = nullptr;

    void WfProtokollSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
