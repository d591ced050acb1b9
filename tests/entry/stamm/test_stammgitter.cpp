// The grids of the pages "Stammdaten", "Clubs" and "Boote": the sail-number header sorting by the
// hidden key, the questions before marked rows are deleted and the delete-marked actions
// following the marks.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/GitterModi.h"
#include "entry/segler/StammSuche.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/PageControl.h"
#include "store/Stammdaten.h"
#include "support/TestSupport.h"
#include "support/Bildpruefung.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

class StammGitter : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ASSERT_TRUE(HauptfensterZeigen());
        KlasseAnlegen(1);
        KlassenLaden();

        StammDatei = dir_.file("x.db");
        Dlg().QueueFile(dir_.file("Stamm.db"));
        StaNeu();
        Table &st = DataModule2->Stamm;
        ASSERT_TRUE(st.Active());
        for (const char *snr : {"12", "7", "100"}) {
            st.Append();
            st.FieldByName("IndName").SetAsString(QStringLiteral("Muster%1").arg(snr));
            st.FieldByName("StmName").SetAsString(QStringLiteral("Muster"));
            st.FieldByName("SSNr").SetAsString(QString::fromLatin1(snr).rightJustified(10));
            st.FieldByName("Nat").SetAsString("GER");
            st.FieldByName("SNr").SetAsString(snr);
            st.Post();
        }
        // The regatta's boats with keys as the page builds them.
        for (const char *snr : {"12", "7", "100"})
            Boot(snr, 1, {{"SSNr", "00" + QString::fromLatin1(snr).rightJustified(10) + "GER&&&0100"}});

        Dlg().QueueFile(dir_.file("Clubs.db"));
        ClNeu();
        for (const char *club : {"AAA", "BBB", "CCC"})
            ClubSpeichern(club, QString(club) + " 1", "", "");
        Dlg().QueueFile(dir_.file("Boote.db"));
        BoNeu();
        for (const char *typ : {"Aboot", "Bboot", "Cboot"})
            BootstypSpeichern(typ, "105", "", "", "", "");
        ASSERT_TRUE(DataModule2->Clubs.Active());
        ASSERT_TRUE(DataModule2->Boote.Active());
    }

    // Clicks the tab of a page, as the user changes pages.
    static void Seite(QWidget *seite)
    {
        PageControl &pc = *FormA->PageControl1;
        QTabBar *bar = pc.tabBar();
        QApplication::processEvents();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(seite)).center());
        ASSERT_EQ(pc.ActivePage(), seite);
    }
    static void KopfKlicken(DbGrid &g, const char *spalte)
    {
        QHeaderView *h = g.horizontalHeader();
        const int l = g.ColumnByName(QLatin1String(spalte))->LogicalIndex();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(l) + h->sectionSize(l) / 2, h->height() / 2));
        QApplication::processEvents();
    }
    static QStringList Spalte(DbGrid &g, const char *spalte)
    {
        QStringList texte;
        DbGridColumn *c = g.ColumnByName(QLatin1String(spalte));
        for (int i = 0; i < g.RowCount(); ++i)
            texte << g.CellText(i, c);
        return texte;
    }
    // Marks the rows whose column shows these texts, as clicks with Ctrl would.
    static void Markieren(DbGrid &g, const char *spalte, QStringList texte)
    {
        DbGridColumn *c = g.ColumnByName(QLatin1String(spalte));
        for (int i = 0; i < g.RowCount(); ++i)
            if (texte.contains(g.CellText(i, c)))
                g.SelectRow(i);
    }

    TempDir dir_;
};

} // namespace

// "Segel-Nr" sorts by the right-aligned key, so 7 comes before 12 and 100: ascending, descending,
// ascending again; the sail number itself is never the sort column.
TEST_F(StammGitter, TheSailNumberHeaderSortsByTheKey)
{
    Seite(FormA->TSheetStammdaten);
    const QStringList auf = {"7", "12", "100"}, ab = {"100", "12", "7"};
    for (const auto &[grid, snr, schluessel] :
         {std::tuple{FormA->cxGridStamm, "tvGridStammSNr", "tvGridStammSSNr"},
          std::tuple{FormA->cxGridStaSe, "tvGridStaSeSNr", "tvGridStaSeSSNr"}}) {
        DbGrid &g = *grid;
        ASSERT_EQ(g.RowCount(), 3) << snr;
        QList<QStringList> folgen;
        for (int i = 0; i < 3; ++i) {
            KopfKlicken(g, snr);
            folgen << Spalte(g, snr);
            EXPECT_EQ(g.SortedColumns(), QList<DbGridColumn *>{g.ColumnByName(QLatin1String(schluessel))}) << snr;
        }
        EXPECT_EQ(folgen, (QList<QStringList>{auf, ab, auf})) << snr;
    }
}

// What the user reads over the columns of the two grids of the page "Stammdaten", left to right:
// the captions of the sailors grid, no field names, and no key column.
TEST_F(StammGitter, TheMasterDataGridsHeadTheirColumnsAsTheSailorsGridDoes)
{
    Seite(FormA->TSheetStammdaten);
    auto koepfe = [](DbGrid &g) {
        QHeaderView *h = g.horizontalHeader();
        QStringList l;
        for (int v = 0; v < h->count(); ++v) {
            const int logisch = h->logicalIndex(v);
            if (!h->isSectionHidden(logisch))
                l << g.model()->headerData(logisch, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        return l;
    };
    EXPECT_EQ(koepfe(*FormA->cxGridStamm),
              (QStringList{"St´mann-Name", "Vorname", "Land",     "Segel-Nr", "Name der Yacht", "JG",       "Geb.-Dat",
                           "Club",         "DSV",     "Vorschoter", "Vorname", "JG",            "Geb.-Dat", "Club",
                           "DSV",          "3. Crew", "Vorname",  "JG",       "Geb.-Dat",       "Club",     "DSV",
                           "Boots-Typ",    "Yst",     "YK",       "YK-Grund", "GPH",            "TMF",      "Strasse",
                           "PLZ/Ort",      "Telefon", "eMail",    "Sonstiges", "Regatta-Datum", "Regatta",  "Klasse"}));
    EXPECT_EQ(koepfe(*FormA->cxGridStaSe), (QStringList{"Land", "Segel-Nr", "Name der Yacht", "St´mann-Name", "Vorname",
                                                        "JG", "Club", "DSV", "Boots-Typ", "Yst", "P"}));
    // The key still orders the rows, unseen.
    for (const char *schluessel : {"tvGridStammIndName", "tvGridStammSSNr"})
        EXPECT_FALSE(FormA->cxGridStamm->ColumnByName(QLatin1String(schluessel))->Visible()) << schluessel;
    EXPECT_FALSE(FormA->cxGridStaSe->ColumnByName("tvGridStaSeSSNr")->Visible());
    QApplication::processEvents();
    EXPECT_EQ(Darstellungsfehler(FormA->TSheetStammdaten), QStringList{});
    BildSpeichern(MainForm, "stammdaten");
}

// Each grid in multi-selection: nothing marked, its delete-marked action is disabled and the
// routine deletes nothing after its question; with two rows marked the action is enabled, No
// keeps every row, Yes deletes just the marked ones and disables the action again.
TEST_F(StammGitter, DeletingMarkedRowsAsksFirst)
{
    const struct {
        const char *name;
        QWidget *seite;
        void (*modus)();
        void (*loeschen)();
        DbGrid *grid;
        QAction *aktion;
        Table *tabelle;
        const char *spalte, *frage;
        QStringList markiert, bleibt;
    } faelle[] = {
        {"Stamm", FormA->TSheetStammdaten, StammMehrfachModus, StammMarkierteLoeschen, FormA->cxGridStamm,
         MainForm->ActMultStDelete, &DataModule2->Stamm, "tvGridStammSNr",
         "Möchten Sie die markierten Datensätze löschen ?", {"12", "100"}, {"7"}},
        {"Clubs", FormA->TSheetClubs, ClubMehrfachModus, ClubsMarkierteLoeschen, FormA->cxGridCl,
         MainForm->ActClMultDelete, &DataModule2->Clubs, "tvGridClClub", "Möchten Sie die markierten Clubs löschen ?",
         {"AAA", "CCC"}, {"BBB"}},
        {"Boote", FormA->TSheetBoote, BootMehrfachModus, BooteMarkierteLoeschen, FormA->cxGridBo,
         MainForm->ActBoMultDelete, &DataModule2->Boote, "tvGridBoBoot", "Möchten Sie die markierten Boote löschen ?",
         {"Aboot", "Bboot"}, {"Cboot"}},
    };
    for (const auto &f : faelle) {
        Seite(f.seite);
        f.modus();
        DbGrid &g = *f.grid;
        ASSERT_NE(g.ColumnByName(QLatin1String(f.spalte)), nullptr) << f.name;
        ASSERT_EQ(g.RowCount(), 3) << f.name;
        g.ClearSelection();
        EXPECT_FALSE(f.aktion->isEnabled()) << f.name;
        Dlg().ExpectBox(f.frage, MrYes);
        f.loeschen();
        EXPECT_EQ(f.tabelle->RecordCount(), 3) << f.name;
        EXPECT_FALSE(f.aktion->isEnabled()) << f.name;

        Markieren(g, f.spalte, f.markiert);
        ASSERT_EQ(g.SelectedRowCount(), 2) << f.name;
        EXPECT_TRUE(f.aktion->isEnabled()) << f.name;
        Dlg().ExpectBox(f.frage, MrNo);
        f.aktion->trigger();
        EXPECT_EQ(f.tabelle->RecordCount(), 3) << f.name;

        Dlg().ExpectBox(f.frage, MrYes);
        f.aktion->trigger();
        EXPECT_EQ(Spalte(g, f.spalte), f.bleibt) << f.name;
        EXPECT_EQ(f.tabelle->RecordCount(), 1) << f.name;
        EXPECT_FALSE(f.aktion->isEnabled()) << f.name;
    }
}

// Enter in an editable grid does what a grid does with it: the cell's editor gives its value to
// the record and the record is posted; the focus stays in the grid.
TEST_F(StammGitter, EnterInACellPostsTheRecordAndStaysInTheGrid)
{
    struct Fall {
        QWidget *seite;
        DbGrid *gitter;
        QToolButton *editieren;
        Table *tabelle;
        const char *spalte;
        const char *feld;
    };
    const Fall faelle[] = {
        {FormA->TSheetStammdaten, FormA->cxGridStamm, FormA->TBtnStaEdit, &DataModule2->Stamm, "tvGridStammYachtName",
         "YachtName"},
        {FormA->TSheetClubs, FormA->cxGridCl, FormA->TBtnClEdit, &DataModule2->Clubs, "tvGridClClubName", "ClubName"},
        {FormA->TSheetBoote, FormA->cxGridBo, FormA->TBtnBoEdit, &DataModule2->Boote, "tvGridBoBemerkung", "Bemerkung"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.gitter->objectName().toStdString());
        Seite(f.seite);
        if (!f.editieren->isChecked())
            QTest::mouseClick(f.editieren, Qt::LeftButton);
        ASSERT_TRUE(f.gitter->Editing());
        DbGrid &g = *f.gitter;
        const QModelIndex zelle = g.GridModel()->index(1, g.ColumnByName(QLatin1String(f.spalte))->LogicalIndex());
        g.scrollTo(zelle);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(zelle).center());
        QApplication::processEvents();
        for (QChar c : QStringLiteral("Neu"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        ASSERT_TRUE(f.tabelle->Editing()) << "typing put the record into edit";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_FALSE(f.tabelle->Editing()) << "Enter posted the record";
        EXPECT_EQ(f.tabelle->FieldByName(QLatin1String(f.feld)).AsString(), "Neu");
        EXPECT_EQ(QApplication::focusWidget(), &g) << "the focus stays in the grid";
    }
}
