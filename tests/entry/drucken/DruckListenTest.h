// The ground of the tests of printed lists through the whole program: the regatta's header and
// the office, a class changed and loaded again, the texts of a page model by control, and a
// check of what its pages show (support/Bildpruefung.h).
#pragma once
#include "entry/LaufTestHilfe.h"
#include "entry/drucken/DruckTestHilfe.h"

#include "entry/dialoge/OptionenDialog.h"
#include "platform/report/PageModel.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Dialogs.h"
#include "store/KlassenTabelle.h"
#include "support/Bildpruefung.h"


namespace tmtest {

class DruckListenTest : public LaufTest {
protected:
    void TearDown() override
    {
        tmk::SetProgramNow({});
        LaufTest::TearDown();
    }
    // The clock at 15 June 2024, 10:00; the regatta "Kieler Woche" of 20.06.2024 with race
    // officer "Max Wind" and umpire "Jan Jury", German lists, nations shown; the organiser "KYC",
    // "Kieler Yacht-Club".
    static void ListenKopfSetzen()
    {
        tmk::SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        RegattaSetzen({{"RegName", "Kieler Woche"}, {"RegDatum", "20.06.2024"}, {"WfLeiter", "Max Wind"},
                       {"SchiedsrName", "Jan Jury"}, {"Sprache", "Deutsch"}});
        tmk::LandAnzeigen = true;
        tmk::Option->EdEinstCl->setText("KYC");
        tmk::Option->EdEinstClub->setText("Kieler Yacht-Club");
    }
    // A class record's fields changed and the class table loaded again.
    static void KlasseSetzen(int kl, Felder felder)
    {
        KlasseAendern(kl, felder);
        tmk::KlassenLaden();
    }
    // The texts a control printed, page by page in print order.
    static QStringList Texte(const tmk::PageModel &m, const QString &control)
    {
        QStringList l;
        for (const tmk::ModelPage &p : m.Pages)
            for (const tmk::PageItem *it : p.FindAll(control))
                if (it->Type == tmk::PageItem::Kind::Text)
                    l << it->Text;
        return l;
    }
};

} // namespace tmtest
