// The page "Ergebnisse" as a race officer uses it: class and race chosen, a result typed into a
// boat's row and posted as the page posts it (the entry checks, the write into Ergeb, the grid).
#pragma once
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/DataMod.h"
#include "store/Filter.h"

#include <QApplication>

namespace benchfig {

// Chooses class and race on the page as typed: the class and race edits' exits.
inline void RennenLaden(int kl, int wf)
{
    tmk::TFormA &f = *tmk::FormA;
    f.EdEKlNr->setText(QString::number(kl));
    f.EdEKlNr->setModified(true);
    tmk::ErgKlasseWaehlen();
    f.EdEWfNr->setText(QString::number(wf));
    f.EdEWfNr->setModified(true);
    tmk::EdEWfNrExit();
    QApplication::processEvents();
}

// A place typed into the boat's row of the loaded race and posted.
inline void RangEintragen(const QString &ssnr, int rang)
{
    tmk::Table &seg = tmk::DataModule2->Seg;
    seg.Locate("SSNr", ssnr);
    seg.Edit();
    seg.FieldByName("GesegRg").SetAsString(QString::number(rang));
    tmk::FormA->EdERang->SetModified(true);
    tmk::SegPosten();
    QApplication::processEvents();
}

} // namespace benchfig
