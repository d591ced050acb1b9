// The column choosers of the master-data page's two grids.
#include "entry/WfTestHilfe.h"

#include "entry/stamm/SeglerSpaltendialog.h"
#include "entry/stamm/StammSpaltendialog.h"

using namespace tmk;
using namespace tmtest;

namespace {

// Checks two check-list dialogs against the grids whose columns they show and hide. One test
// compares fixed facts such as titles, item texts and sizes; the other two each play a session
// with one dialog. A session sets column visibility in the grid, hands BeimDialog a callback, and
// only then calls the function that shows the dialog. The callback clicks in the open dialog and
// closes it by its button, after which the test looks at the grid again. Items are found by their
// German text but columns by field name, so a renamed item or field has to be followed up here.
class SpaltenWahl : public WfTest {
protected:
    // Clicks the item's text, away from its check box.
    static void Klick(CheckListBox &l, int i)
    {
        // The rectangle below is in viewport coordinates, so a row outside the visible part has to
        // be scrolled in before a click can hit it.
        l.scrollToItem(l.item(i));
        const QRect r = l.visualItemRect(l.item(i));
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 80, r.center().y()));
    }
    static int Index(const TSpaltenDialog &d, const QString &text)
    {
        for (int i = 0; i < d.Liste()->Count(); ++i)
            if (d.Liste()->ItemText(i) == text)
                return i;
        // A non-fatal failure, because the fatal gtest macros need a function returning void. The
        // caller goes on with -1.
        ADD_FAILURE() << "no item " << text.toStdString();
        return -1;
    }
};

} // namespace

TEST_F(SpaltenWahl, TheItemsAreTheGridColumnsInTheirOrder)
{
    struct Fall {
        TSpaltenDialog *dialog;
        const char *titel;
        int anzahl, maxHoehe;
        // Compared from item 0 without gaps. An empty list skips the text check, as for the second
        // dialog.
        std::vector<const char *> stichproben; // item i, its text
    } faelle[] = {
        {DlgStaCol, "Stamm-Datenbank...", 33, 630,
         {"Land", "Segel-Nr.", "Name der Yacht", "Stm Geburtsjahr", "Stm Geburtsdatum", "Stm Club", "Stm DSV-Nr.",
          "Stm Strasse", "Stm PLZ/Ort", "Stm Telefon", "Stm eMail", "Stm Sonstiges", "Bootstyp", "Yardstick",
          "Yardstick-Korrektur", "Grund für Yardstick-Korrektur", "ILC für ORC-Club-Wertung",
          "GPH für ORC-Club-Wertung", "Regatta-Veranstaltung", "Regatta-Datum", "Wertungsklasse", "2. Crew Name",
          "2. Crew Vorname", "2. Crew Geburtsjahr", "2. Crew Geburtsdatum", "2. Crew Club", "2. Crew DSV-Nr.",
          "3. Crew Name", "3. Crew Vorname", "3. Crew Geburtsjahr", "3. Crew Geburtsdatum", "3. Crew Club",
          "3. Crew DSV-Nr."}},
        {DlgStaSeCol, "Aktuelle Segler-Datei", 30, 585, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        TSpaltenDialog &d = *f.dialog;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(f.titel));
        // Fatal, since the text loop below reads items by index and relies on the count.
        ASSERT_EQ(d.Liste()->Count(), f.anzahl);
        ASSERT_EQ(int(d.Eintraege().size()), f.anzahl);
        for (size_t i = 0; i < f.stichproben.size(); ++i)
            EXPECT_EQ(d.Liste()->ItemText(int(i)), QString::fromUtf8(f.stichproben[i])) << i;
        // Every item has its column in the grid.
        for (const SpaltenEintrag &e : d.Eintraege())
            EXPECT_NE(d.Gitter()->ColumnByField(QLatin1String(e.field)), nullptr) << e.field;
        EXPECT_EQ(d.Schliessen()->text(), QString::fromUtf8("Schießen"));
        // Equal limits fix the width, while the height may vary between 210 and maxHoehe.
        EXPECT_EQ(d.minimumWidth(), 200);
        EXPECT_EQ(d.maximumWidth(), 200);
        EXPECT_EQ(d.minimumHeight(), 210);
        EXPECT_EQ(d.maximumHeight(), f.maxHoehe);
    }
    // The regatta's sailors have no event, date or scoring class of their own.
    const QStringList ohne{"Regatta-Veranstaltung", "Regatta-Datum", "Wertungsklasse"};
    for (int i = 0; i < DlgStaSeCol->Liste()->Count(); ++i)
        EXPECT_FALSE(ohne.contains(DlgStaSeCol->Liste()->ItemText(i)));
    // In the other chooser this text is item 21; without the three regatta items it moves up to 21
    // - 3 = 18.
    EXPECT_EQ(DlgStaSeCol->Liste()->ItemText(18), "2. Crew Name");
    EXPECT_EQ(DlgStaCol->Liste()->objectName(), "StaCheckList");
    EXPECT_EQ(DlgStaSeCol->Liste()->objectName(), "StaSeCheckList");
}

TEST_F(SpaltenWahl, TheMasterFileChooserShowsAndAppliesTheGridsColumnsAtOnce)
{
    DbGrid &g = *F().cxGridStamm;
    // Two columns that have an item (KlName, StmTel) and two that have none (StmName, IndName),
    // each pair with one shown and one hidden, so a wrong change in either direction is noticed.
    g.ColumnByField("KlName")->SetVisible(true);
    g.ColumnByField("StmTel")->SetVisible(false);
    g.ColumnByField("StmName")->SetVisible(true);
    g.ColumnByField("IndName")->SetVisible(false);
    BeimDialog([&g](QWidget *m) {
        ASSERT_EQ(m, DlgStaCol);
        TDlgStaCol &d = *DlgStaCol;
        CheckListBox &l = *d.StaCheckList;
        const int kl = Index(d, "Wertungsklasse");
        const int tel = Index(d, "Stm Telefon");
        EXPECT_TRUE(l.Checked(kl));
        EXPECT_FALSE(l.Checked(tel));
        Klick(l, kl);
        EXPECT_FALSE(l.Checked(kl));
        EXPECT_FALSE(g.ColumnByField("KlName")->Visible()) << "hidden at once";
        // The space key toggles the current row, so the row is set first. This covers the keyboard
        // beside the mouse.
        l.setCurrentRow(tel);
        QTest::keyClick(&l, Qt::Key_Space);
        EXPECT_TRUE(g.ColumnByField("StmTel")->Visible());
        Screenshot(&d, "dlg_stacol.png");
        QTest::mouseClick(d.BtnDlgStaClose, Qt::LeftButton);
    });
    StammSpaltenDialog();
    EXPECT_FALSE(DlgStaCol->isVisible());
    EXPECT_EQ(DlgStaCol->result(), QDialog::Accepted);
    EXPECT_FALSE(g.ColumnByField("KlName")->Visible());
    // Columns without an item keep what they had.
    EXPECT_TRUE(g.ColumnByField("StmName")->Visible());
    EXPECT_FALSE(g.ColumnByField("IndName")->Visible());
    EXPECT_FALSE(g.ColumnByField("SSNr")->Visible());
}

TEST_F(SpaltenWahl, TheRegattaSailorsChooserLeavesTheKeyNamesClassAndHandicapColumns)
{
    DbGrid &g = *F().cxGridStaSe;
    // Mixed states on purpose: a dialog that showed or hid all columns without an item would fail
    // on at least one of them.
    g.ColumnByField("PLT")->SetVisible(true);
    g.ColumnByField("PLD")->SetVisible(false);
    g.ColumnByField("PKl")->SetVisible(true);
    BeimDialog([&g](QWidget *) {
        TDlgStaSeCol &d = *DlgStaSeCol;
        CheckListBox &l = *d.StaSeCheckList;
        const int boot = Index(d, "Bootstyp");
        const int crew = Index(d, "3. Crew Club");
        EXPECT_TRUE(l.Checked(boot));
        EXPECT_FALSE(l.Checked(crew));
        Klick(l, boot);
        Klick(l, crew);
        EXPECT_FALSE(g.ColumnByField("Boot")->Visible());
        // The item "3. Crew Club" belongs to the field Vsch2Club, so the item's number is one
        // higher than the field's.
        EXPECT_TRUE(g.ColumnByField("Vsch2Club")->Visible());
        Screenshot(&d, "dlg_staseccol.png");
        QTest::keyClick(d.BtnDlgStaSeClose, Qt::Key_Space);
    });
    StaSeSpaltenDialog();
    EXPECT_FALSE(DlgStaSeCol->isVisible());
    EXPECT_TRUE(g.ColumnByField("PLT")->Visible());
    EXPECT_FALSE(g.ColumnByField("PLD")->Visible());
    EXPECT_TRUE(g.ColumnByField("PKl")->Visible());
    EXPECT_TRUE(g.ColumnByField("StmName")->Visible());
    EXPECT_FALSE(g.ColumnByField("SSNr")->Visible());
}
