#include "entry/UnitA_Ergebnisse.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

void TFormA_Ergebnisse::ErgebnisSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    DBNavE = new QWidget(sheet);
    DBNavE->setObjectName("DBNavE");
    TBarErgebnis = new QToolBar(sheet);
    TBarErgebnis->setObjectName("TBarErgebnis");
    ErgModusGruppe = new ToolButtonGroup(sheet);
    TBtnErgSegListe = new ToolButton("Nach Seglerliste", TBarErgebnis);
    TBtnErgSegListe->setObjectName("TBtnErgSegListe");
    TBtnErgZE = new ToolButton("Nach Zieleinlauf", TBarErgebnis);
    TBtnErgZE->setObjectName("TBtnErgZE");
    for (ToolButton *b : {TBtnErgSegListe, TBtnErgZE}) {
        ErgModusGruppe->Add(b);
        TBarErgebnis->addWidget(b);
    }
    layout->addWidget(DBNavE);
    layout->addWidget(TBarErgebnis);

    auto *line = new QWidget(sheet);
    auto *row = new QHBoxLayout(line);
    auto pair = [&](QLabel *&la, QLineEdit *&ed, const char *laName, const char *edName, const char *caption) {
        la = new QLabel(QString::fromUtf8(caption), line);
        la->setObjectName(laName);
        ed = new QLineEdit(line);
        ed->setObjectName(edName);
        row->addWidget(la);
        row->addWidget(ed);
    };
    pair(LaEGestZt, EdEGestZt, "LaEGestZt", "EdEGestZt", "Gestoppte Zeit");
    pair(LaEDNF, EdEDNF, "LaEDNF", "EdEDNF", "Kürzel");
    pair(LaEWiedGut, EdEWiedGut, "LaEWiedGut", "EdEWiedGut", "Wiedergutm.");
    layout->addWidget(line);
    layout->addStretch();

    LBoxEKlNr = new TabbedListBox(sheet);
    LBoxEKlNr->setObjectName("LBoxEKlNr");
    LBoxSuchSNr = new TabbedListBox(sheet);
    LBoxSuchSNr->setObjectName("LBoxSuchSNr");
    LBoxEDNF = new TabbedListBox(sheet);
    LBoxEDNF->setObjectName("LBoxEDNF");
}

} // namespace tmk
