/*
 * A modeless window turns left clicks on boats into finishers, one after another. A click posts
 * the pending row of Seg, goes to the clicked boat in SegZE and lets ZielUebernehmen take it,
 * after which the results are reread and their last row is made current. The button and the close
 * box both post first, clear ZieleinlaufModus and then call ErgebnisseUebernehmen, and hiding the
 * window releases area 11 of the form. The views Seg and SegZE in DataModule2 and the flags
 * ZeitEingabeFehler and ZieleinlaufModus are shared with the rest of the program.
 */
#include "entry/ergebnisse/ZieleinlaufFenster.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/ZielSuche.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/db/DbError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "store/ErgRegeln.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include "entry/formular/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TSeglerWahlZE *SeglerWahlZE = nullptr;

namespace {

// The panel's own resize places "Ende": the window's layout sizes the panel after the window.
class ZeEndeMitte : public QObject {
public:
    explicit ZeEndeMitte(TSeglerWahlZE *w) : QObject(w), w_(w) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            w_->EndeZentrieren();
        // The base class answers false, so the panel still handles its own resize after the button
        // has been moved.
        return QObject::eventFilter(o, e);
    }

private:
    TSeglerWahlZE *w_;
};

// The next sort order of a column clicked twice: ascending unless it was ascending.
SortOrder ZeUmschalten(DbGridColumn *c)
{
    // Any state other than ascending leads to ascending, so the first click on an unsorted column
    // sorts upwards.
    return c->SortOrder() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
}

} // namespace

TSeglerWahlZE::TSeglerWahlZE(QWidget *parent) : QDialog(parent)
{
    setObjectName("SeglerWahlZE");
    setWindowTitle(QStringLiteral("Seglerwahl für Zieleinlauf"));
    // The results page has to stay usable while boats are being picked.
    setModal(false);
    setMaximumWidth(380);
    setMinimumHeight(200);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PanelZE1 = Ctl<QFrame>(this, "PanelZE1");
    auto *oben = new QVBoxLayout(PanelZE1);
    LaZE = Label(PanelZE1, "LaZE",
                 QStringLiteral("Segler in Reihenfolge des Ziel- Durchgangs anklicken. Rang wird dann automatisch "
                                "zugeordnet."));
    LaZE->setWordWrap(true);
    oben->addWidget(LaZE);
    layout->addWidget(PanelZE1);

    cxGridZE = Ctl<DbGrid>(this, "cxGridZE");
    cxGridZE->SetViewName("tvGridZE");
    cxGridZE->SetEditing(false);
    cxGridZE->SetInserting(false);
    cxGridZE->SetDeleting(false);
    // The columns of width 0 are hidden. Two of them still carry the sorting: SSNr is the key
    // behind the sail-number head, and Sort is handed to YachtKopfKlick.
    SpaltenAnlegen(cxGridZE, {{"tvGridZENat", "Nat", "Nat", 35},
                              {"tvGridZESNr", "SNr", "Segel-Nr", 70},
                              {"tvGridZEYachtName", "YachtName", "  Yachtname", 90},
                              {"tvGridZEPKl", "PKl", "Kl-Nr", 40},
                              {"tvGridZEStmName", "StmName", "St´mann-Name", 100},
                              {"tvGridZEStmVName", "StmVName", "Vorname", 80},
                              {"tvGridZESSNr", "SSNr", "SSNr", 0, false},
                              {"tvGridZECount", "Count", "Count", 0, false},
                              {"tvGridZEGesegRg", "GesegRg", "Rang", 0, false},
                              {"tvGridZEStartZt", "StartZt", "Startzeit", 0, false},
                              {"tvGridZEGestopZt", "GestopZt", "Ziel Zeit", 0, false},
                              {"tvGridZEGesegZt", "GesegZt", "Geseg-Zeit", 0, false},
                              {"tvGridZEDNF", "DNF", "DNF", 0, false},
                              {"tvGridZEWiedGutPk", "WiedGutPk", "W´GutPkt", 0, false},
                              {"tvGridZESort", "Sort", "Sort", 0, false}});
    for (DbGridColumn *c : cxGridZE->ColumnsInViewOrder())
        c->SetReadOnly(true);
    if (DataModule2)
        cxGridZE->SetDataSource(&DataModule2->DataSrcE2);
    cxGridZE->OnCellClick = [this](DbGridColumn *, int row, Qt::MouseButton knopf, Qt::KeyboardModifiers,
                                   bool &handled) {
        // Set for every mouse button, also for those that tvGridZECellClick then ignores.
        handled = true;
        tvGridZECellClick(row, knopf);
    };
    // The sail number sorts by the key, whose characters 3 to 12 hold it right-aligned.
    DbGridColumn *snr = cxGridZE->ColumnByName(QStringLiteral("tvGridZESNr"));
    // The column's own sorting is off so that a click on its head runs only the handler, which
    // sorts by the hidden SSNr.
    snr->SetSortingEnabled(false);
    snr->OnHeaderClick = [this] { tvGridZESNrHeaderClick(); };
    cxGridZE->ColumnByName(QStringLiteral("tvGridZEYachtName"))->OnHeaderClick = [this] {
        tvGridZEYachtNameHeaderClick();
    };
    layout->addWidget(cxGridZE, 1);
    // The list can be clicked whenever it holds a boat, whatever changed its rows: a pick, a
    // finish search, a finisher deleted, the next race loaded.
    auto klickbar = [this] { cxGridZE->setEnabled(cxGridZE->RowCount() > 0); };
    QAbstractItemModel *zeilen = cxGridZE->model();
    connect(zeilen, &QAbstractItemModel::rowsInserted, this, klickbar);
    connect(zeilen, &QAbstractItemModel::rowsRemoved, this, klickbar);
    connect(zeilen, &QAbstractItemModel::modelReset, this, klickbar);
    // The signals report later changes only, so the state at the start is set by hand.
    klickbar();

    PanelZE2 = Ctl<QFrame>(this, "PanelZE2");
    PanelZE2->setFixedHeight(40);
    BtnZEEnde = Captioned<QPushButton>(PanelZE2, "BtnZEEnde", QStringLiteral("Ende"));
    BtnZEEnde->setFixedWidth(70);
    BtnZEEnde->setFocusPolicy(Qt::NoFocus); // not a tab stop
    // Push buttons in a QDialog are auto-default, and Enter would otherwise end the finishing
    // order.
    BtnZEEnde->setAutoDefault(false);
    BtnZEEnde->setToolTip(QStringLiteral("Beendet die Eingabe nach Ziel-Einlauf und kehrt zur Eingabe nach "
                                         "Segler-Liste zurück."));
    // Only the height of 8 lasts: EndeZentrieren replaces the x position and keeps y.
    BtnZEEnde->move(0, 8);
    Connect(BtnZEEnde, &QPushButton::clicked, this, [this] { BtnZEEndeClick(); });
    PanelZE2->installEventFilter(new ZeEndeMitte(this));
    layout->addWidget(PanelZE2);

    resize(375, 420);
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("SeglerWahlZE"), this);
}

void TSeglerWahlZE::EndeZentrieren()
{
    // Half the width to the nearest whole number, an exact half to the even one.
    const long mitte = std::lrint(PanelZE2->width() / 2.0);
    // 35 is half the button's fixed width of 70, so both numbers must change together. A panel 375
    // wide gives 187.5, rounded to 188, and x = 153; one 373 wide gives 186.5, rounded to 186, and
    // x = 151.
    BtnZEEnde->move(int(mitte) - 35, BtnZEEnde->y());
}

void TSeglerWahlZE::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    EndeZentrieren();
}

// Both ways of ending pass through here, because closing a dialog hides it as well, so the area is
// released in one place.
void TSeglerWahlZE::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    if (FormA)
        BereichFreigeben(11);
}

void TSeglerWahlZE::closeEvent(QCloseEvent *e)
{
    // The close box ends finishing order without switching the grid's column sorting back on.
    Guarded([] {
        SegPosten();
        if (FormA)
            FormA->TBtnErgSegListe->SetDown(true);
        // The mode is cleared before ErgebnisseUebernehmen, which therefore runs with finishing
        // order already off.
        ZieleinlaufModus = false;
        ErgebnisseUebernehmen();
    });
    QDialog::closeEvent(e);
}

void TSeglerWahlZE::BtnZEEndeClick()
{
    // A refused entry can leave SegPosten as EAbort. Nothing below has run then, so the window
    // stays open and the mode stays on.
    SegPosten();
    if (FormA)
        FormA->TBtnErgSegListe->SetDown(true);
    // With Seg closed, the mode, the header sorting and the window stay as they are, and only
    // ErgebnisseUebernehmen follows.
    if (DataModule2->Seg.Active()) {
        if (FormA)
            FormA->cxGridE->SetHeaderSorting(true);
        ZieleinlaufModus = false;
        hide();
    }
    ErgebnisseUebernehmen();
}

void TSeglerWahlZE::tvGridZECellClick(int row, Qt::MouseButton knopf)
{
    if (knopf != Qt::LeftButton)
        return;
    // Cleared first, so that the test after posting sees only an error raised by this click.
    ZeitEingabeFehler = false;
    Table &seg = DataModule2->Seg;
    Table &ze = DataModule2->SegZE;
    if (!ze.Active() || row < 0)
        return;
    // The boat is remembered by bookmark and not by row number, since posting may change the rows
    // of the list before the boat is taken.
    const Bookmark geklickt = cxGridZE->RecordAt(row);
    if (seg.Editing()) {
        // The pending entry is posted first; a refused one leaves the boat where it is.
        try {
            SegPosten();
        } catch (const EAbort &) {
            return;
        }
    }
    // Posting can report a wrong time through the flag without throwing, and the view is tested
    // again because posting ran in between.
    if (ZeitEingabeFehler || !ze.Active())
        return;
    // ZielUebernehmen works on the current row of SegZE, so the clicked boat must be made current
    // right before it.
    ze.GotoBookmark(geklickt);
    if (!ZielUebernehmen())
        return;
    seg.Refresh();
    seg.Last();
    ErgListeZustand();
}

void TSeglerWahlZE::tvGridZESNrHeaderClick()
{
    DbGridColumn *ssnr = cxGridZE->ColumnByName(QStringLiteral("tvGridZESSNr"));
    // The direction is read from the hidden key column, the one actually sorted. Repeated clicks
    // thus give ascending, descending, ascending.
    const SortOrder neu = ZeUmschalten(ssnr);
    cxGridZE->SortBy(ssnr, neu);
}

void TSeglerWahlZE::tvGridZEYachtNameHeaderClick()
{
    YachtKopfKlick(cxGridZE, "tvGridZEYachtName", "tvGridZESort", DataModule2->SegZE, 226);
}

} // namespace tmk
