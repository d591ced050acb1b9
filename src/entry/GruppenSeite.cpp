/*
 * Brings the groups page into line with GrupParameter: GrupArt decides which grid columns can be
 * edited, and GrupWfn decides which buttons and rank columns apply. GrupKlassenErmitteln runs
 * before either is looked at. FormA must exist, as it is used unchecked.
 */
#include "entry/GruppenSeite.h"

#include "entry/UnitA.h"
#include "scoring/Gruppen.h"
#include "store/Globals.h"

namespace tmk {

void GruppenSeiteEinrichten()
{
    TFormA &f = *FormA;
    const TGrupParameter &g = GrupParameter;
    GrupKlassenErmitteln();
    DbGridColumn *gruppe = f.cxGridSeGr->ColumnByName("tvGridSeGrGruppe");
    DbGridColumn *pkl = f.cxGridSeGr->ColumnByName("tvGridSeGrPKl");
    switch (g.GrupArt) {
    case 0:
        f.BtnAnfang->setEnabled(true);
        f.BtnGrNeu->setEnabled(false);
        f.BtnFinal->setEnabled(false);
        break;
    // Either the group or the class column is open for entry, not both; kinds 2 and 5 open the
    // group and also need GrupPaareSetzen.
    case 1:
    case 3:
    case 4:
        gruppe->SetReadOnly(true);
        pkl->SetReadOnly(false);
        break;
    case 2:
    case 5:
        gruppe->SetReadOnly(false);
        pkl->SetReadOnly(true);
        GrupPaareSetzen();
        break;
    default: break;
    }
    bool gewertet = g.GrupWfn;
    // The label repeats the caption of the button that GrupWfn leaves enabled.
    f.LaDlgGr2->setText((gewertet ? f.BtnGrNeu : f.BtnAnfang)->text());
    for (QPushButton *b : {f.BtnAnfang, f.BtnRandomizeQuali, f.BtnReset})
        b->setEnabled(!gewertet);
    for (QPushButton *b : {f.BtnGrNeu, f.BtnFinal})
        b->setEnabled(gewertet);
    f.cxGridSeGr->ColumnByName("tvGridSeGrQualRg")->SetVisible(!gewertet);
    f.cxGridSeGr->ColumnByName("tvGridSeGrGesamtRg")->SetVisible(gewertet);
    gruppe->SetVisible(g.GrupArt == 2 || g.GrupArt == 5);
    f.BtnManualDone->setEnabled(g.GrupArt == 4 || g.GrupArt == 5);
}

} // namespace tmk
