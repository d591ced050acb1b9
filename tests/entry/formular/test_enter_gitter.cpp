// Enter in the grids of the work form other than those of the pages "Segler", "Stammdaten",
// "Clubs", "Boote" and "Gruppen" (which keep it): the focus moves on to the next control as Tab
// does; it was swallowed.
#include "entry/ErgTestHilfe.h"

#include "platform/ui/DbGrid.h"

using namespace tmk;
using namespace tmtest;

namespace {

class EnterGitter : public ErgTest {
protected:
    // Classes 3 and the championship class 4 with their boats, a protocol of class 3, race 1 of
    // class 3 chosen on "Ergebnisse" and class 3 on "Wf-Protokoll".
    void Aufbauen()
    {
        Klasse(3, "Opti A");
        Klasse(4, "Meisterschaft");
        Table &k = DataModule2->Klassen;
        ASSERT_TRUE(k.Locate("KlNr", 4));
        k.Edit();
        k.FieldByName("MO-F").SetAsBoolean(true);
        k.Post();
        KlassenLaden();
        Boote(3, 4);
        Boote(4, 3, 10);
        Protokoll("0301");
        ErgSeiteZeigen();
        Laden("3", "1");
        Seite(F().TSheetWfProtokoll);
        KlasseTippen("3");
    }
    static void Seite(QWidget *seite)
    {
        PageControl &pc = *F().PageControl1;
        QTabBar *bar = pc.tabBar();
        QApplication::processEvents();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(seite)).center());
        ASSERT_EQ(pc.ActivePage(), seite);
        Warten();
    }
};

} // namespace

TEST_F(EnterGitter, EnterInTheOtherGridsMovesOnAsTabDoes)
{
    Aufbauen();
    struct Fall {
        QWidget *seite;
        DbGrid *gitter;
        QWidget *weiter; // where Enter takes the focus
    };
    TFormA &f = F();
    const Fall faelle[] = {
        {f.TSheetKlassen, f.cxGridKl, f.EdKlNr},
        {f.TSheetErgebnisse, f.cxGridE, f.EdESNr},
        {f.TSheetWfProtokoll, f.cxGridWf, f.EdWfNr},
        {f.TSheetMO_F, f.cxGridSeMei, f.CbFinalParam},
    };
    for (const Fall &fall : faelle) {
        DbGrid &g = *fall.gitter;
        SCOPED_TRACE(g.objectName().toStdString());
        Seite(fall.seite);
        ASSERT_GT(g.RowCount(), 0);
        const QModelIndex zelle = g.GridModel()->index(0, g.VisibleColumns().at(1)->LogicalIndex());
        g.scrollTo(zelle);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(zelle).center());
        Warten();
        ASSERT_EQ(QApplication::focusWidget(), &g);
        QTest::keyClick(&g, Qt::Key_Return);
        Warten();
        EXPECT_EQ(QApplication::focusWidget(), fall.weiter)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(g.FocusedRow(), 0) << "the row stays current";
    }
}
