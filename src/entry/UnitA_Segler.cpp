/*
 * Builds the sailors page from two tables: one describes the helmsman and boat fields, the other
 * the crew members. The first table is walked twice, once for the grid columns and once for the
 * labels and editors below, so both show the same fields in the same order. While the editors are
 * laid out, the column of each field is remembered, and the crew rows use it to line up under the
 * helmsman's fields. SeglerFelder collects the controls by object name, and a few members are
 * finally looked up from it.
 */
#include "entry/UnitA_Segler.h"

#include "entry/Steuerelemente.h"
#include "entry/Bindungen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

namespace {

// One column of row 1: caption, label and edit names, field, grid column name, tag.
struct Spalte {
    // All names are spelled out because they do not follow one pattern: EdYst, for example, shows
    // the field Ystck in the column tvGridSeYstck.
    const char *caption, *label, *edit, *field, *column;
    // Goes to the grid column, the label and the editor alike, so the three can be treated as one
    // unit.
    int tag;
    // Width of the grid column; half of it is the minimum width of the editor.
    int width;
};

// The order of the entries is the order on screen. The fields StmName, StmVName, StmJGL, StmJG,
// StmClub, StmDSV and Boot must stay in the table, because later steps look up their columns.
const Spalte kZeile1[] = {
    {"Land", "LaNat", "EdNat", "Nat", "tvGridSeNat", 1, 35},
    {"Segel-Nr", "LaSNr", "EdSNr", "SNr", "tvGridSeSNr", 1, 70},
    {"Yacht-Name", "LaYachtName", "EdYachtName", "YachtName", "tvGridSeYachtName", 1, 110},
    {" St´mann-Name", "LaStmName", "EdStmName", "StmName", "tvGridSeStmName", 1, 110},
    {" Vorname", "LaStmVName", "EdStmVName", "StmVName", "tvGridSeStmVName", 1, 80},
    {"Geb.-Dat", "LaStmJGL", "EdStmJGL", "StmJGL", "tvGridSeStmJGL", 1, 60},
    {"JG", "LaStmJG", "EdStmJG", "StmJG", "tvGridSeStmJG", 1, 30},
    {" Club", "LaStmClub", "EdStmClub", "StmClub", "tvGridSeStmClub", 1, 55},
    {" DSV", "LaStmDSV", "EdStmDSV", "StmDSV", "tvGridSeStmDSV", 1, 50},
    {" Boots-Typ", "LaBoot", "EdBoot", "Boot", "tvGridSeBoot", 1, 100},
    {"Yst", "LaYst", "EdYst", "Ystck", "tvGridSeYstck", 1, 35},
    {"YK", "LaYstK", "EdYstK", "YstckK", "tvGridSeYstK", 1, 30},
    {" YK-Grund", "LaYKGrund", "EdYKGrund", "YKGrund", "tvGridSeYKGrund", 1, 70},
    {"TMF", "LaILC", "EdILC", "ILC", "tvGridSeILC", 1, 45},
    {"GPH", "LaGPH", "EdGPH", "GPH", "tvGridSeGPH", 1, 45},
    {"PLT", "LaPLT", "EdPLT", "PLT", "tvGridSePLT", 1, 45},
    {"PLD", "LaPLD", "EdPLD", "PLD", "tvGridSePLD", 1, 45},
    {"Quali", "LaQuali", "EdQuali", "QualRg", "tvGridSeQuali", 1, 40},
    {"P", "LaPKl", "EdPKl", "PKl", "tvGridSePKl", 0, 25},
    {"S1", "LaSK1", "EdSK1", "SK1", "tvGridSeSK1", 11, 25},
    {"S2", "LaSK2", "EdSK2", "SK2", "tvGridSeSK2", 12, 25},
    {"S3", "LaSK3", "EdSK3", "SK3", "tvGridSeSK3", 13, 25},
    {"S4", "LaSK4", "EdSK4", "SK4", "tvGridSeSK4", 14, 25},
    {"S5", "LaSK5", "EdSK5", "SK5", "tvGridSeSK5", 15, 25},
    {"Team", "LaTeam", "EdTeam", "Team", "tvGridSeTeam", 9, 40},
    {"M-geld", "LaStGeld", "EdStGeld", "StGeld", "tvGridSeStGeld", 9, 55},
    {" Z-Art", "LaZA", "ComboZA", "ZArt", "tvGridSeZArt", 9, 45},
    {"NM-Geld", "LaStGeld2", "EdStGeld2", "StGeld2", "tvGridSeStGeld2", 9, 55},
};

// Crew members 2 and 3 live in the sailors table, 4 to 6 in the crew table.
struct Crew {
    // The prefix forms both the field names and the control names; the source selects the table
    // the fields are read from.
    const char *caption, *prefix, *source;
    int tag;
};
// The entries are in row order, and each tag equals the number of the crew member.
const Crew kCrew[] = {{"Vorschoter  ==>", "Vsch", "DataSrcSe", 2},
                      {"3. Crew  ==>", "Vsch2", "DataSrcSe", 3},
                      {"4. Crew  ==>", "Crew4", "DataSrcCr", 4},
                      {"5. Crew  ==>", "Crew5", "DataSrcCr", 5},
                      {"6. Crew  ==>", "Crew6", "DataSrcCr", 6}};

} // namespace

// Has to run before SeglerFelder or the control members are used. Later parts depend on earlier
// ones: the crew rows and the column stretch need the positions recorded while row 1 is built.
void TFormA_Segler::SeglerSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);

    PaSe1 = Ctl<QFrame>(sheet, "PaSe1");
    auto *kopf = new QHBoxLayout(PaSe1);
    La2KlNr = Label(PaSe1, "La2KlNr", QStringLiteral("&KlNr"));
    Ed2KlNr = KlassenNrEdit(PaSe1, "Ed2KlNr", La2KlNr);
    Ed2KlNr->setStatusTip(QStringLiteral("Klassen-Nr. oder \"A\" für alle Klassen.  Doppelklick = Auswahlliste."));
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
    // The grid is for viewing and choosing; changes go through the bound editors below it.
    cxGridSe->SetEditing(false);
    cxGridSe->SetHeaderSorting(true);
    // Some captions begin with a blank, which is trimmed for the grid heading but kept for the
    // label in the entry panel.
    for (const Spalte &s : kZeile1)
        SetTag(cxGridSe->AddColumn(s.column, s.field, QString::fromUtf8(s.caption).trimmed(), s.width), s.tag);
    Binden(cxGridSe, "DataSrcSe");
    layout->addWidget(cxGridSe, 1);

    PaSe2 = Ctl<QFrame>(sheet, "PaSe2");
    PaSe2->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(PaSe2);
    grid->setHorizontalSpacing(2);
    // Column 0 stays free for the crew captions.
    int col = 1;
    QMap<QString, int> spalteVon;
    for (const Spalte &s : kZeile1) {
        auto *la = Ctl<QLabel>(PaSe2, s.label, s.tag);
        la->setText(QString::fromUtf8(s.caption));
        QWidget *ed;
        // The payment kind is the one field edited through a list; its first item is empty, so the
        // field can be left blank.
        if (QString(s.edit) == "ComboZA") {
            auto *c = Ctl<DbComboBox>(PaSe2, s.edit, s.tag);
            c->SetItems({"", "B", "S", "U", "F"});
            Binden(c, "DataSrcSe", s.field);
            ed = c;
        } else {
            auto *e = Ctl<DbEdit>(PaSe2, s.edit, s.tag);
            // Half the column width, so 110 becomes 55 and 35 becomes 17. This keeps the long row
            // narrow, and the editors may still grow.
            e->setMinimumWidth(s.width / 2);
            Binden(e, "DataSrcSe", s.field);
            ed = e;
        }
        grid->addWidget(la, 0, col);
        grid->addWidget(ed, 1, col);
        // Remembers the column by field name: StmName is the fourth entry and gets 4, Boot the
        // tenth and gets 10.
        spalteVon.insert(s.field, col);
        SeglerFelder.insert(s.label, la);
        SeglerFelder.insert(s.edit, ed);
        ++col;
    }
    // Office marks of the boat.
    for (auto [caption, la, ed, field] : {std::tuple{"M-Kart", "LaMeldeK", "ChBoxMeldeK", "MeldeKarte"},
                                          std::tuple{"S-Anw", "LaSAnw", "ChBoxSAnw", "SegelAnw"},
                                          std::tuple{"Ch-In", "LaChIn", "ChBoxChIn", "CheckIn"}}) {
        // These marks continue the same row: the 28 table entries fill columns 1 to 28, the marks
        // 29 to 31.
        auto *l = Ctl<QLabel>(PaSe2, la, 9);
        l->setText(QString::fromUtf8(caption));
        auto *c = Ctl<DbCheckBox>(PaSe2, ed, 9);
        Binden(c, "DataSrcSe", field);
        grid->addWidget(l, 0, col);
        grid->addWidget(c, 1, col);
        SeglerFelder.insert(la, l);
        SeglerFelder.insert(ed, c);
        ++col;
    }
    // Crew rows 2 to 6 under the helmsman's name, first name, birth, club and federation columns.
    int row = 2;
    // Rows 0 and 1 hold the helmsman's labels and editors, so the five crew members take rows 2 to
    // 6.
    for (const Crew &c : kCrew) {
        auto *la = Ctl<QLabel>(PaSe2, QStringLiteral("La%1N").arg(c.prefix), c.tag);
        la->setText(QString::fromUtf8(c.caption));
        // Spans from column 0 up to the column before the helmsman's name: with StmName in column
        // 4 that is four columns, 0 to 3. Right alignment puts the caption directly beside the
        // first crew editor.
        grid->addWidget(la, row, 0, 1, spalteVon["StmName"], Qt::AlignRight);
        if (c.tag == 2)
            LaVschN = la;
        for (auto [suffix, stmField] : {std::pair{"Name", "StmName"}, std::pair{"VName", "StmVName"},
                                        std::pair{"JGL", "StmJGL"}, std::pair{"JG", "StmJG"},
                                        std::pair{"Club", "StmClub"}, std::pair{"DSV", "StmDSV"}}) {
            // Prefix and suffix form the field name, and with Ed in front the control name: Vsch2
            // and JG give Vsch2JG and EdVsch2JG.
            QString field = QString::fromLatin1(c.prefix) + suffix;
            auto *e = Ctl<DbEdit>(PaSe2, QStringLiteral("Ed") + field, c.tag);
            Binden(e, c.source, field);
            // Every stmField must be a field of kZeile1; for an unknown key the map returns 0, and
            // the editor would land in the caption column.
            grid->addWidget(e, row, spalteVon[stmField]);
            SeglerFelder.insert(e->objectName(), e);
        }
        ++row;
    }
    DBNavigatSe = Ctl<DbNavigator>(PaSe2, "DBNavigatSe", 1);
    DBNavigatSe->SetVisibleButtons(NavButton::First | NavButton::Prior | NavButton::Next | NavButton::Last |
                                   NavButton::Post | NavButton::Cancel);
    Binden(DBNavigatSe, "DataSrcSe");
    TBarSegler = Ctl<QToolBar>(PaSe2, "TBarSegler");
    SeModusGruppe = new ToolButtonGroup(sheet);
    // Creates a mode button, stores it in the member and adds it to the group as well as the bar.
    // The buttons made by plain are left out of the group, because they trigger actions and are
    // not modes.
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
    auto *fuss = new QHBoxLayout;
    fuss->addWidget(DBNavigatSe);
    fuss->addWidget(TBarSegler);
    fuss->addStretch();
    // After the crew loop row is 7, the first free one. With col at 32 the footer covers columns 0
    // to 31, the full width of the fields.
    grid->addLayout(fuss, row, 0, 1, col);
    // The name and boat type columns share the spare width equally; the stretch applies to the
    // crew names as well, since they lie in the same column.
    grid->setColumnStretch(spalteVon["StmName"], 2);
    grid->setColumnStretch(spalteVon["Boot"], 2);
    layout->addWidget(PaSe2);

    // Stays outside the layout and hidden until other code places and shows it.
    LBoxPSKl = Ctl<TabbedListBox>(sheet, "LBoxPSKl", 24);
    LBoxPSKl->hide();

    // The lookups have to follow the loop that fills the map. A name missing there gives a null
    // pointer, and static_cast does not check the type, so turning one of these fields into
    // another kind of control means changing its line here too.
    EdSNr = static_cast<DbEdit *>(SeglerFelder.value("EdSNr"));
    EdPKl = static_cast<DbEdit *>(SeglerFelder.value("EdPKl"));
    EdStGeld2 = static_cast<DbEdit *>(SeglerFelder.value("EdStGeld2"));
    LaYachtName = static_cast<QLabel *>(SeglerFelder.value("LaYachtName"));
    LaStGeld2 = static_cast<QLabel *>(SeglerFelder.value("LaStGeld2"));
}

} // namespace tmk
