#include "entry/UnitA_Segler.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

void TFormA_Segler::SeglerSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    DBNavigatSe = new QWidget(sheet);
    DBNavigatSe->setObjectName("DBNavigatSe");
    TBarSegler = new QToolBar(sheet);
    TBarSegler->setObjectName("TBarSegler");
    SeModusGruppe = new ToolButtonGroup(sheet);
    auto mode = [&](ToolButton *&b, const char *name, const char *caption) {
        b = new ToolButton(QString::fromUtf8(caption), TBarSegler);
        b->setObjectName(name);
        SeModusGruppe->Add(b);
        TBarSegler->addWidget(b);
    };
    mode(TBtnSeSearch, "TBtnSeSearch", "Suchen");
    mode(TBtnSeEdit, "TBtnSeEdit", "Editieren");
    mode(TBtnSeSingleSelect, "TBtnSeSingleSelect", "Einzel-Auswahl");
    mode(TBtnSeMultiSelect, "TBtnSeMultiSelect", "Multi-Auswahl");
    layout->addWidget(DBNavigatSe);
    layout->addWidget(TBarSegler);

    PaSe1 = new QFrame(sheet);
    PaSe1->setObjectName("PaSe1");
    PaSe2 = new QFrame(sheet);
    PaSe2->setObjectName("PaSe2");
    auto *row = new QHBoxLayout(PaSe2);
    LaYachtName = new QLabel("Yacht-Name", PaSe2);
    LaYachtName->setObjectName("LaYachtName");
    LaStGeld2 = new QLabel("Startgeld 2", PaSe2);
    LaStGeld2->setObjectName("LaStGeld2");
    EdStGeld2 = new QLineEdit(PaSe2);
    EdStGeld2->setObjectName("EdStGeld2");
    row->addWidget(LaYachtName);
    row->addWidget(LaStGeld2);
    row->addWidget(EdStGeld2);
    layout->addWidget(PaSe1);
    layout->addWidget(PaSe2);
    layout->addStretch();
}

} // namespace tmk
