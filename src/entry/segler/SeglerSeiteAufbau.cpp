/*
 * Builds the sailors page once, from tables, and rearranges its edit panel afterwards. One table
 * row yields label, edit, binding, width and column, and the controls are registered by name in
 * SeglerFelder, through which later calls find them. The panel is one grid layout: captions in row
 * 0, helmsman and boat in row 1, crew in rows 2 to 6, and a foot line with navigator and tool bar
 * that moves below the last crew row shown. In the compact variant the handicap block leaves row 1
 * for a small layout of its own. Widths and spans depend on what is hidden, so they are set again
 * after each such change.
 */
#include "entry/segler/SeglerSeiteAufbau.h"

#include "entry/formular/Bindungen.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/segler/SeglerSeitenPlan.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace tmk {

namespace {

enum class ZeilenArt { Edit, Combo, Check };

// One column of row 1: caption, label and edit names, field, tag, width in the design's pixels
// (the distance to the next column), kind of control.
struct Zeile1Spalte {
    const char *caption, *label, *edit, *field;
    // Callers switch whole groups by this number: 1 for the helmsman's row, 0 for the primary
    // class, 9 for the office fields, 11 to 15 for the secondary classes. Tags 2 to 6 are taken by
    // the crew rows, so a column tagged that way would vanish with the crew size.
    int tag;
    int breite;
    ZeilenArt art = ZeilenArt::Edit;
};

// The order fixes the layout columns, counted from 0: EdStmName is 3, EdBoot 9, EdStGeld2 27. Crew
// labels need the columns before the helmsman's name, and the compact block starts under the boat
// type, so moving a line here moves those as well.
const Zeile1Spalte kZeile1[] = {
    {"Land", "LaNat", "EdNat", "Nat", 1, 31},
    {"Segel-Nr", "LaSNr", "EdSNr", "SNr", 1, 65},
    {"Name der Yacht", "LaYachtName", "EdYachtName", "YachtName", 1, 99},
    {" St´mann-Name", "LaStmName", "EdStmName", "StmName", 1, 88},
    {" Vorname", "LaStmVName", "EdStmVName", "StmVName", 1, 65},
    {"Geb.-Dat", "LaStmJGL", "EdStmJGL", "StmJGL", 1, 51},
    {"JG", "LaStmJG", "EdStmJG", "StmJG", 1, 24},
    {" Club", "LaStmClub", "EdStmClub", "StmClub", 1, 48},
    {" DSV", "LaStmDSV", "EdStmDSV", "StmDSV", 1, 47},
    {" Boots-Typ", "LaBoot", "EdBoot", "Boot", 1, 87},
    {"Yst", "LaYst", "EdYst", "Ystck", 1, 30},
    {"YK", "LaYstK", "EdYstK", "YstckK", 1, 23},
    {" YK-Grund", "LaYKGrund", "EdYKGrund", "YKGrund", 1, 66},
    {"TMF", "LaILC", "EdILC", "ILC", 1, 40},
    {"GPH", "LaGPH", "EdGPH", "GPH", 1, 40},
    {"PLT", "LaPLT", "EdPLT", "PLT", 1, 40},
    {"PLD", "LaPLD", "EdPLD", "PLD", 1, 40},
    {"Quali", "LaQuali", "EdQuali", "QualRg", 1, 36},
    {"P", "LaPKl", "EdPKl", "PKl", 0, 23},
    {"S1", "LaSK1", "EdSK1", "SK1", 11, 23},
    {"S2", "LaSK2", "EdSK2", "SK2", 12, 23},
    {"S3", "LaSK3", "EdSK3", "SK3", 13, 23},
    {"S4", "LaSK4", "EdSK4", "SK4", 14, 23},
    {"S5", "LaSK5", "EdSK5", "SK5", 15, 23},
    {"Team", "LaTeam", "EdTeam", "Team", 9, 36},
    {"M-geld", "LaStGeld", "EdStGeld", "StGeld", 9, 43},
    {" Z-Art", "LaZA", "ComboZA", "ZArt", 9, 35, ZeilenArt::Combo},
    {"NM-Geld", "LaStGeld2", "EdStGeld2", "StGeld2", 9, 48},
    {"M-Kart", "LaMeldeK", "PaEditMelK", "MeldeKarte", 9, 36, ZeilenArt::Check},
    {"S-Anw", "LaSAnw", "PaEditSAnw", "SegelAnw", 9, 36, ZeilenArt::Check},
    {"Ch-In", "LaChIn", "PaEditChIn", "CheckIn", 9, 36, ZeilenArt::Check},
};

// The check boxes of the office marks sit in small panels of their own.
const char *CheckName(const char *panel)
{
    // Any name other than the first two gives the check-in box.
    const QLatin1String p(panel);
    return p == QLatin1String("PaEditMelK") ? "CheckEditMelK" : p == QLatin1String("PaEditSAnw") ? "CheckEditSAnw" : "CheckEditChIn";
}

// The grid's columns in their fixed order: the look-ups and the search dialogs find a column by
// its index (10 the helmsman's club, 12 the boat type, 21 the primary class, 38 and 44 the clubs
// of crew members 2 and 3).
const Gitterspalte kGitter[] = {
    {"tvGridSeSSNr", "SSNr", "Schlüssel", 60, false},
    {"tvGridSeLNr", "LNr", "Nr", 30},
    {"tvGridSeNat", "Nat", "Land", 35},
    {"tvGridSeSNr", "SNr", "Segel-Nr", 70},
    {"tvGridSeYachtName", "YachtName", "Name der Yacht", 110},
    {"tvGridSeBugNr", "BugNr", "Bug-Nr", 60, false},
    {"tvGridSeStmName", "StmName", "St´mann-Name", 110},
    {"tvGridSeStmVName", "StmVName", "Vorname", 80},
    {"tvGridSeStmJGL", "StmJGL", "Geb.-Dat", 65},
    {"tvGridSeStmJG", "StmJG", "JG", 30},
    {"tvGridSeStmClub", "StmClub", "Club", 55},
    {"tvGridSeStmDSV", "StmDSV", "DSV", 50},
    {"tvGridSeBoot", "Boot", "Boots-Typ", 100},
    {"tvGridSeYstck", "Ystck", "Yst", 35},
    {"tvGridSeYstK", "YstckK", "YK", 30},
    {"tvGridSeYKGrund", "YKGrund", "YK-Grund", 70},
    {"tvGridSeILC", "ILC", "TMF", 50},
    {"tvGridSeGPH", "GPH", "GPH", 50},
    {"tvGridSePLT", "PLT", "PLT", 50},
    {"tvGridSePLD", "PLD", "PLD", 50},
    {"tvGridSeQuali", "QualRg", "Quali", 40},
    {"tvGridSePKl", "PKl", "P", 25},
    {"tvGridSeSK1", "SK1", "S1", 25},
    {"tvGridSeSK2", "SK2", "S2", 25},
    {"tvGridSeSK3", "SK3", "S3", 25},
    {"tvGridSeSK4", "SK4", "S4", 25},
    {"tvGridSeSK5", "SK5", "S5", 25},
    {"tvGridSeTeam", "Team", "Team", 40},
    {"tvGridSeStGeld", "StGeld", "M-geld", 55},
    {"tvGridSeZArt", "ZArt", "Z-Art", 45},
    {"tvGridSeStGeld2", "StGeld2", "NM-Geld", 60},
    {"tvGridSeMeldeKarte", "MeldeKarte", "M-Kart", 45},
    {"tvGridSeSegelAnw", "SegelAnw", "S-Anw", 45},
    {"tvGridSeCheckIn", "CheckIn", "Ch-In", 45},
    {"tvGridSeVschName", "VschName", "Vorschoter", 100},
    {"tvGridSeVschVName", "VschVName", "Vorname", 80},
    {"tvGridSeVschJGL", "VschJGL", "Geb.-Dat", 65},
    {"tvGridSeVschJG", "VschJG", "JG", 30},
    {"tvGridSeVschClub", "VschClub", "Club", 55},
    {"tvGridSeVschDSV", "VschDSV", "DSV", 50},
    {"tvGridSeVsch2Name", "Vsch2Name", "3. Crew", 100},
    {"tvGridSeVsch2VName", "Vsch2VName", "Vorname", 80},
    {"tvGridSeVsch2JGL", "Vsch2JGL", "Geb.-Dat", 65},
    {"tvGridSeVsch2JG", "Vsch2JG", "JG", 30},
    {"tvGridSeVsch2Club", "Vsch2Club", "Club", 55},
    {"tvGridSeVsch2DSV", "Vsch2DSV", "DSV", 50},
    {"tvGridSeSort", "Sort", "Sort", 60, false},
};

// Crew members 2 and 3 live in the sailors table, 4 to 6 in the crew table.
struct Crew {
    const char *caption, *source;
    // Serves three purposes: number of the person, tag of the controls and row in the panel's
    // layout.
    int tag;
};
const Crew kCrew[] = {{"Vorschoter  ==>", "DataSrcSe", 2},
                      {"3. Crew  ==>", "DataSrcSe", 3},
                      {"4. Crew  ==>", "DataSrcCr", 4},
                      {"5. Crew  ==>", "DataSrcCr", 5},
                      {"6. Crew  ==>", "DataSrcCr", 6}};

// The crew edits under the helmsman's columns.
const struct {
    // The suffix follows the crew member's prefix, giving field "VschName" and edit "EdVschName";
    // stmEdit names the helmsman's edit whose column and width are taken over.
    const char *suffix, *stmEdit;
} kCrewFelder[] = {{"Name", "EdStmName"}, {"VName", "EdStmVName"}, {"JGL", "EdStmJGL"},
                   {"JG", "EdStmJG"},     {"Club", "EdStmClub"},   {"DSV", "EdStmDSV"}};

// The design's pixel widths were made for a small font: scaled by the font's character width.
int Breite(const QWidget *w, int designBreite)
{
    // The 3 pixels taken off are the gap contained in the design's distance. A width of 65 gives
    // 62 at an average character width of 5, and 62 * 1.4, rounded to 87, at 7. Smaller fonts do
    // not shrink it, as the factor stays at 1 or more.
    const double faktor = std::max(1.0, w->fontMetrics().averageCharWidth() / 5.0);
    return int(std::lround((designBreite - 3) * faktor));
}

// The scrolling frame of the edit panel: as high as the panel, and the scroll bar's height more
// while the window is narrower than the panel's row.
class PanelRahmen : public QScrollArea {
public:
    explicit PanelRahmen(QWidget *parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // A fixed vertical policy makes the sheet's layout take the height from sizeHint, so spare
        // height goes to the grid above.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), Hoehe()}; }
    // A minimum width of 0 lets the window become narrower than the panel; otherwise the panel
    // would hold it open and the scroll bar would never be needed.
    QSize minimumSizeHint() const override { return {0, Hoehe()}; }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QScrollArea::resizeEvent(e);
        const bool noetig = BalkenNoetig();
        // The new height is requested only when the need for the bar changes. Asking on each
        // resize would start another layout pass every time.
        if (noetig != balken_) {
            balken_ = noetig;
            updateGeometry();
        }
    }

private:
    // Compares what the panel's row needs with the inner width, and does not ask whether the bar
    // is visible at the moment, which can lag behind during a resize.
    bool BalkenNoetig() const { return widget() && widget()->minimumSizeHint().width() > width() - 2 * frameWidth(); }
    int Hoehe() const
    {
        // SePanelHoehe fixes the panel's height, so its minimum height is the real one. Without a
        // widget the panel counts as 0.
        const int panel = widget() ? widget()->minimumHeight() : 0;
        return panel + 2 * frameWidth() + (BalkenNoetig() ? horizontalScrollBar()->sizeHint().height() : 0);
    }
    // The answer at the last resize, kept only to notice a change.
    bool balken_ = false;
};

// The navigator and tool bar ask for no more than their minimum: the columns they span keep the
// widths of their fields (the tool bar folds what does not fit).
class FussZeile : public QHBoxLayout {
public:
    // The stretch behind the tool bar still fills spare width, but the preferred size no longer
    // pushes the spanned columns apart.
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

// The order matters: row 1 comes first because it records the columns and fixed widths the crew
// rows copy; the foot line and compact layout need the column map too. The typed pointers and the
// four layout calls come last, when every control is registered.
void TFormA_Segler::SeglerSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);

    PaSe1 = Ctl<QFrame>(sheet, "PaSe1");
    auto *kopf = new QHBoxLayout(PaSe1);
    La2KlNr = Label(PaSe1, "La2KlNr", QStringLiteral("&KlNr"));
    Ed2KlNr = KlassenNrEdit(PaSe1, "Ed2KlNr", La2KlNr);
    Ed2KlNr->setToolTip(QStringLiteral("Klassen-Nr. oder \"A\" für alle Klassen.  Doppelklick = Auswahlliste."));
    La2KlName = Label(PaSe1, "La2KlName", QStringLiteral("Klasse"), 1);
    Ed2KlName = KlassenNameFeld(PaSe1, "Ed2KlName");
    LaSegEingabe = Label(PaSe1, "LaSegEingabe", QStringLiteral("Segler-Eingabe"));
    kopf->addWidget(La2KlNr);
    kopf->addWidget(Ed2KlNr);
    kopf->addWidget(La2KlName);
    kopf->addWidget(Ed2KlName, 1);
    kopf->addStretch(1);
    kopf->addWidget(LaSegEingabe);
    layout->addWidget(PaSe1);

    cxGridSe = Ctl<DbGrid>(sheet, "cxGridSe");
    cxGridSe->SetViewName("tvGridSe");
    cxGridSe->SetEditing(false);
    cxGridSe->SetHeaderSorting(true);
    cxGridSe->SetColumnMoving(false);
    for (const Gitterspalte &g : kGitter)
        cxGridSe->AddColumn(QLatin1String(g.name), QLatin1String(g.field), QString::fromUtf8(g.caption), g.width)
            ->SetVisible(g.visible);
    // The grid's secondary-class columns get the tags of their edits, matched by field name, so
    // one limit can show or hide both.
    for (const Zeile1Spalte &s : kZeile1)
        if (s.tag >= 11)
            SetTag(cxGridSe->ColumnByField(QLatin1String(s.field)), s.tag);
    // The primary class is changed in the grid only in the all-classes view.
    cxGridSe->ColumnByName(QStringLiteral("tvGridSePKl"))->SetReadOnly(true);
    Binden(cxGridSe, "DataSrcSe");
    layout->addWidget(cxGridSe, 1);

    ScrollSe2 = new PanelRahmen(sheet);
    ScrollSe2->setObjectName("ScrollSe2");
    // Created without a parent; setWidget further down hands it to the scrolling frame, which then
    // owns it.
    PaSe2 = Ctl<QFrame>(nullptr, "PaSe2");
    PaSe2->setFrameShape(QFrame::StyledPanel);
    seRaster_ = new QGridLayout(PaSe2);
    seRaster_->setContentsMargins(4, 2, 4, 2);
    // The gaps between the columns are part of each shown column's width: a hidden column, even
    // one that a caption or the tool bar spans, takes no room at all.
    seRaster_->setHorizontalSpacing(0);
    seRaster_->setVerticalSpacing(2);
    int col = 0;
    for (const Zeile1Spalte &s : kZeile1) {
        auto *la = Ctl<QLabel>(PaSe2, s.label, s.tag);
        la->setText(QString::fromUtf8(s.caption));
        QWidget *ed;
        switch (s.art) {
        case ZeilenArt::Combo: {
            auto *c = Ctl<DbComboBox>(PaSe2, s.edit, s.tag);
            c->SetItems({"", "B", "S", "U", "F"});
            Binden(c, "DataSrcSe", s.field);
            ed = c;
            break;
        }
        case ZeilenArt::Check: {
            auto *panel = Ctl<QFrame>(PaSe2, s.edit, s.tag);
            auto *zeile = new QHBoxLayout(panel);
            zeile->setContentsMargins(0, 0, 0, 0);
            auto *c = Ctl<DbCheckBox>(panel, CheckName(s.edit));
            Binden(c, "DataSrcSe", s.field);
            zeile->addWidget(c, 0, Qt::AlignCenter);
            // The box is registered besides its panel, because the panel carries the column's name
            // and tag while the bound control is the box inside.
            SeglerFelder.insert(c->objectName(), c);
            ed = panel;
            break;
        }
        case ZeilenArt::Edit: {
            auto *e = Ctl<DbEdit>(PaSe2, s.edit, s.tag);
            Binden(e, "DataSrcSe", s.field);
            ed = e;
            break;
        }
        }
        // Fixing the width also sets the minimum width, which the crew rows and SeSpaltenBreiten
        // read later.
        ed->setFixedWidth(Breite(ed, s.breite));
        if (QLatin1String(s.edit) == QLatin1String("EdStGeld2")) {
            // The late-entry fee keeps its column but stands on the second line.
            seRaster_->addWidget(la, 2, col);
            seRaster_->addWidget(ed, 3, col);
        } else {
            seRaster_->addWidget(la, 0, col);
            seRaster_->addWidget(ed, 1, col);
        }
        // Remembers the column by the edit's name, so spans can be worked out without counting
        // table lines.
        seSpalte_.insert(s.edit, col);
        SeglerFelder.insert(s.label, la);
        SeglerFelder.insert(s.edit, ed);
        ++col;
    }
    // One past the last field: with 31 fields in columns 0 to 30 this is 31. The empty column
    // takes all spare width and keeps the fields packed to the left.
    seLetzteSpalte_ = col;
    seRaster_->setColumnStretch(seLetzteSpalte_, 1);

    // Crew rows 2 to 6 under the helmsman's name, first name, birth, club and federation columns.
    for (const Crew &c : kCrew) {
        // Rows 2 and 3 also hold the late-entry fee, without a clash: the crew uses the columns
        // from EdStmName to EdStmDSV, the fee stands far to the right.
        const int r = c.tag;
        const QString praefix = CrewPraefix(r);
        auto *la = Ctl<QLabel>(PaSe2, QStringLiteral("La%1N").arg(praefix), r);
        la->setText(QString::fromUtf8(c.caption));
        // Kept in crew order, so the label of person r is found at r - 2.
        seCrewLabels_.push_back(la);
        SeglerFelder.insert(la->objectName(), la);
        if (r == 2)
            LaVschN = la;
        for (const auto &f : kCrewFelder) {
            const QString field = praefix + QLatin1String(f.suffix);
            auto *e = Ctl<DbEdit>(PaSe2, QStringLiteral("Ed") + field, r);
            Binden(e, QLatin1String(c.source), field);
            // Takes the width from the helmsman's edit above, so both stay flush in the shared
            // column.
            e->setFixedWidth(SeglerFelder.value(QLatin1String(f.stmEdit))->minimumWidth());
            seRaster_->addWidget(e, r, seSpalte_[QLatin1String(f.stmEdit)]);
            SeglerFelder.insert(e->objectName(), e);
        }
    }
    // Tag 1 keeps the navigator out of both groups: the crew size hides tags 2 to 8, and the
    // shared fields start above 8.
    DBNavigatSe = Ctl<DbNavigator>(PaSe2, "DBNavigatSe", 1);
    // Insert and delete are not among the buttons; the navigator only moves, posts and cancels.
    DBNavigatSe->SetVisibleButtons(NavButton::First | NavButton::Prior | NavButton::Next | NavButton::Last |
                                   NavButton::Post | NavButton::Cancel);
    Binden(DBNavigatSe, "DataSrcSe");
    TBarSegler = Ctl<QToolBar>(PaSe2, "TBarSegler");
    TBarSegler->setIconSize(QSize(16, 16));
    SeModusGruppe = new ToolButtonGroup(sheet);
    // Stores the button through the reference, so the form's member is set in the same step; plain
    // below works the same way for buttons that are not modes.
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
    TBarSegler->addSeparator();
    auto plain = [&](QToolButton *&b, const char *name) {
        b = Ctl<QToolButton>(TBarSegler, name);
        TBarSegler->addWidget(b);
    };
    plain(TBtnSeMultiDelete, "TBtnSeMultiDelete");
    plain(TBtnSegAlleDelete, "TBtnSegAlleDelete");
    plain(TBtnSegQuittung, "TBtnSegQuittung");
    // Not placed in the panel yet: SeFussSetzen does that at the end and again whenever the row or
    // the span changes.
    seFuss_ = new FussZeile;
    seFuss_->setSpacing(6);
    seFuss_->addWidget(DBNavigatSe);
    seFuss_->addWidget(TBarSegler);
    seFuss_->addStretch();
    // Spare height goes below everything.
    seRaster_->setRowStretch(8, 1);
    // The second line of the compact variant: empty (and so without size) in the normal one.
    seKompakt_ = new QGridLayout;
    seKompakt_->setContentsMargins(0, 0, 0, 0);
    seKompakt_->setHorizontalSpacing(3);
    seKompakt_->setVerticalSpacing(2);
    // Covers rows 2 and 3 from the boat type's column to the empty one: 31 - 9 + 1 = 23 columns.
    seRaster_->addLayout(seKompakt_, 2, seSpalte_["EdBoot"], 2, seLetzteSpalte_ - seSpalte_["EdBoot"] + 1,
                         Qt::AlignLeft | Qt::AlignTop);
    ScrollSe2->setWidget(PaSe2);
    layout->addWidget(ScrollSe2);

    LBoxKlNr = Ctl<TabbedListBox>(sheet, "LBoxKlNr");
    LBoxKlNr->SetTabStops({1, 6});
    LBoxKlNr->setFixedWidth(260);
    LBoxKlNr->hide();
    LBoxPSKl = Ctl<TabbedListBox>(sheet, "LBoxPSKl", 24);
    LBoxPSKl->hide();

    // The casts rely on the table: these entries are of kind Edit, so they were created as DbEdit.
    // Changing the kind of one of them would make its cast wrong without a compiler error.
    EdSNr = static_cast<DbEdit *>(SeglerFelder.value("EdSNr"));
    EdPKl = static_cast<DbEdit *>(SeglerFelder.value("EdPKl"));
    EdStGeld2 = static_cast<DbEdit *>(SeglerFelder.value("EdStGeld2"));
    EdYachtName = static_cast<DbEdit *>(SeglerFelder.value("EdYachtName"));
    LaYachtName = static_cast<QLabel *>(SeglerFelder.value("LaYachtName"));
    LaStGeld2 = static_cast<QLabel *>(SeglerFelder.value("LaStGeld2"));
    SeCrewLabelsSetzen();
    // Starts out laid out for the full crew: the foot line in row 7, below person 6, with the
    // panel height CrewFelderEinrichten uses for size 6.
    SeFussSetzen(7);
    SeSpaltenBreiten();
    SePanelHoehe(224);
}

void TFormA_Segler::SeFussSetzen(int zeile)
{
    // Remembered so that a layout change can place the foot line again in the same row with a new
    // span.
    seFussZeile_ = zeile;
    // The second line (rows 2 and 3) holds the late-entry fee and the compact handicap block.
    int ende = seLetzteSpalte_;
    // From row 4 on the line may span everything. Above that it has to stop before its neighbours:
    // in the compact variant at column 8, before EdBoot, otherwise at 26 if the late-entry fee is
    // shown. A call made before the fee's visibility is settled gives the wrong span.
    if (zeile <= 3) {
        if (seKompaktGesetzt_)
            ende = seSpalte_["EdBoot"] - 1;
        else if (!SeglerFelder.value(QStringLiteral("EdStGeld2"))->isHidden())
            ende = seSpalte_["EdStGeld2"] - 1;
    }
    seRaster_->removeItem(seFuss_);
    seFuss_->setParent(nullptr); // a layout with a parent is not taken again
    // Row and column start are followed by the spans; an end column of 8 makes 9 columns, 0 to 8.
    seRaster_->addLayout(seFuss_, zeile, 0, 1, ende + 1);
}

void TFormA_Segler::SeBlockSetzen(bool kompakt)
{
    // The controls already stand in the right layout, so nothing is moved or measured.
    if (kompakt == seKompaktGesetzt_)
        return;
    seKompaktGesetzt_ = kompakt;
    QStringList edits = BlockEdits();
    edits << QStringLiteral("EdStGeld2");
    // Counts places in the small layout on its own, so the moved fields stand side by side without
    // the gaps of their old columns.
    int platz = 0;
    for (const Zeile1Spalte &s : kZeile1) {
        if (!edits.contains(QLatin1String(s.edit)))
            continue;
        QWidget *la = SeglerFelder.value(QLatin1String(s.label));
        QWidget *ed = SeglerFelder.value(QLatin1String(s.edit));
        for (QWidget *w : {la, ed}) {
            // Taken out of both layouts, because either may hold the widget; removing it from the
            // one that does not has no effect.
            seRaster_->removeWidget(w);
            seKompakt_->removeWidget(w);
        }
        // Going back to the normal variant uses the recorded column, so each field returns to its
        // old place.
        const int col = seSpalte_[QLatin1String(s.edit)];
        if (kompakt) {
            seKompakt_->addWidget(la, 0, platz);
            seKompakt_->addWidget(ed, 1, platz);
            ++platz;
        } else if (QLatin1String(s.edit) == QLatin1String("EdStGeld2")) {
            seRaster_->addWidget(la, 2, col);
            seRaster_->addWidget(ed, 3, col);
        } else {
            seRaster_->addWidget(la, 0, col);
            seRaster_->addWidget(ed, 1, col);
        }
    }
    // Same row as before, but the span depends on the variant just changed; the widths follow
    // because the moved fields no longer count in row 1.
    SeFussSetzen(seFussZeile_);
    SeSpaltenBreiten();
}

void TFormA_Segler::SeSpaltenBreiten()
{
    QStringList zweiteZeile;
    if (seKompaktGesetzt_)
        zweiteZeile << BlockEdits() << QStringLiteral("EdStGeld2");
    for (const Zeile1Spalte &s : kZeile1) {
        QWidget *ed = SeglerFelder.value(QLatin1String(s.edit));
        QWidget *la = SeglerFelder.value(QLatin1String(s.label));
        // Fields moved to the compact line do not count here: their old columns shrink to 0
        // although the edits are visible.
        const bool da = !ed->isHidden() && !zweiteZeile.contains(QLatin1String(s.edit));
        // The wider of edit and caption decides, plus a gap of 4: an edit of 21 under a caption of
        // 18 gives 25.
        seRaster_->setColumnMinimumWidth(seSpalte_[QLatin1String(s.edit)],
                                         da ? std::max(ed->minimumWidth(), la->sizeHint().width()) + 4 : 0);
    }
    // The panel is as wide as its row needs: narrower windows scroll it sideways.
    seRaster_->invalidate();
    // The layout caches its size, so it is invalidated before being asked. The frame is told
    // afterwards, since a changed row width can decide whether it needs the scroll bar and its
    // height.
    PaSe2->setMinimumWidth(seRaster_->minimumSize().width());
    ScrollSe2->updateGeometry();
}

void TFormA_Segler::SeCrewLabelsSetzen()
{
    // Over the shown columns before the helmsman's name only: a hidden column takes no room.
    const int start = SeglerFelder.value(QStringLiteral("EdNat"))->isHidden() ? seSpalte_["EdSNr"] : 0;
    // With the nation shown the label spans columns 0 to 2, without it columns 1 and 2, and so
    // ends right before the helmsman's name.
    const int breite = seSpalte_["EdStmName"] - start;
    for (int r = 2; r <= 6; ++r) {
        QLabel *la = seCrewLabels_[size_t(r - 2)];
        seRaster_->removeWidget(la);
        seRaster_->addWidget(la, r, start, 1, breite, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// In table order, which is the order of the columns from left to right.
QStringList TFormA_Segler::SeZeile1Edits() const
{
    QStringList edits;
    for (const Zeile1Spalte &s : kZeile1)
        edits << QLatin1String(s.edit);
    return edits;
}

// Caption and edit go together. For the check columns the edit is the panel, and hiding it hides
// the box inside. An unknown name changes nothing.
void TFormA_Segler::SeSpalteZeigen(const QString &edit, bool sichtbar)
{
    for (const Zeile1Spalte &s : kZeile1)
        if (edit == QLatin1String(s.edit)) {
            SeglerFelder.value(QLatin1String(s.label))->setVisible(sichtbar);
            SeglerFelder.value(edit)->setVisible(sichtbar);
        }
}

void TFormA_Segler::SePanelHoehe(int hoehe)
{
    PaSe2->setFixedHeight(hoehe);
    // The frame works out its own height from the panel's, so it has to announce the change;
    // otherwise the sheet would keep the old height.
    ScrollSe2->updateGeometry();
}

// Matches the field name exactly, including case. The result points into the constant table, so it
// stays valid and is not to be freed; it is null for an unknown field.
const Gitterspalte *SeglerGitterSpalte(const QString &feld)
{
    for (const Gitterspalte &g : kGitter)
        if (feld == QLatin1String(g.field))
            return &g;
    return nullptr;
}

} // namespace tmk
