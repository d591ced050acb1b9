/*
 * Builds the header, tool bar, grids and navigators of three pages in code and leaves the pointers
 * to them in the form's members. StammSeitenAufbauen runs each page through the same local
 * helpers, which create the controls under fixed object names and bind each grid to a data source
 * by name. A column of the two sailor grids is named by its view name followed by its field, and
 * the later lookups in this code rely on that pattern. The layout functions dereference the two
 * sailor grids, so the pages have to be built before a layout is loaded or stored.
 */
#include "entry/stamm/StammSeitenAufbau.h"

#include "entry/formular/Bindungen.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/segler/SeglerSeiteAufbau.h"
#include "platform/ui/GridLayout.h"
#include "store/Globals.h"

#include <QFileInfo>
#include <QVBoxLayout>

namespace tmk {

namespace {

// A page's mode buttons (edit and multi-selection, one always down) in a tool bar.
ToolButtonGroup *Modi(QWidget *page, QToolBar *bar, ToolButton *&edit, ToolButton *&multi, const char *editName,
                      const char *multiName)
{
    // edit and multi are references to the caller's members, so the form's pointers are set here.
    // Both buttons join one group, which is what links the two modes, and the caller keeps the
    // returned group.
    auto *group = new ToolButtonGroup(page);
    edit = new ToolButton(QStringLiteral("Editieren"), bar);
    edit->setObjectName(editName);
    multi = new ToolButton(QStringLiteral("Multi-Auswahl"), bar);
    multi->setObjectName(multiName);
    for (ToolButton *b : {edit, multi}) {
        group->Add(b);
        bar->addWidget(b);
    }
    return group;
}

// The fields of the sailor master file that the sailors grid does not show.
const std::pair<const char *, const char *> kStammTitel[] = {
    {"IndName", "Schlüssel"}, {"StmStrasse", "Strasse"}, {"StmPLZOrt", "PLZ/Ort"},     {"StmTel", "Telefon"},
    {"StmEMail", "eMail"},    {"Sonstiges", "Sonstiges"}, {"RegDatum", "Regatta-Datum"}, {"RegName", "Regatta"},
    {"KlName", "Klasse"}};

// A column headed as the sailors grid heads the same field.
DbGridColumn *Spalte(DbGrid *g, const char *view, const QString &feld)
{
    // The heading and width come from the sailors grid where it knows the field. Otherwise the
    // table above gives the heading and the width stays 70, and a field found in neither keeps its
    // raw name as heading. For instance view "tvGridStamm" with field "IndName" makes the column
    // "tvGridStammIndName", headed "Schlüssel" when only the table knows it.
    QString titel = feld;
    int breite = 70;
    if (const Gitterspalte *s = SeglerGitterSpalte(feld)) {
        titel = QString::fromUtf8(s->caption);
        breite = s->width;
    } else {
        // The loop runs to its end without a break, which is harmless as long as each field stands
        // in the table once; with a duplicate the last title would win.
        for (const auto &[f, t] : kStammTitel)
            if (feld == QLatin1String(f))
                titel = QString::fromUtf8(t);
    }
    return g->AddColumn(QString::fromLatin1(view) + feld, feld, titel, breite);
}

DbGrid *Gitter(QWidget *parent, const char *name, const char *view, const QStringList &fields, const char *source)
{
    // The view name is set and the columns are added in the order of the field list before the
    // grid is bound to its source. The list therefore also fixes the initial order of the columns.
    auto *g = Ctl<DbGrid>(parent, name);
    g->SetViewName(view);
    for (const QString &f : fields)
        Spalte(g, view, f);
    Binden(g, source);
    return g;
}

// Tool buttons after the mode buttons, each later bound to the action of its meaning.
void Knoepfe(QToolBar *bar, std::initializer_list<std::pair<QToolButton **, const char *>> knoepfe)
{
    // Each call starts with its own separator, so one call makes one visual group of buttons. The
    // list holds addresses of the form's members, which are filled as the buttons are created.
    bar->addSeparator();
    for (auto [knopf, name] : knoepfe) {
        *knopf = Ctl<QToolButton>(bar, QString::fromLatin1(name));
        bar->addWidget(*knopf);
    }
}

QFrame *Kopf(QWidget *page, const char *name, QLabel *&label, const QString &caption)
{
    auto *p = Ctl<QFrame>(page, name);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(2, 2, 2, 2);
    // The label takes its name from the frame's by swapping the first two characters for "La":
    // "PaSta4" gives "LaSta4". A frame name passed here therefore needs a two-letter prefix.
    label = Ctl<QLabel>(p, QStringLiteral("La") + QString::fromLatin1(name).mid(2));
    label->setText(caption);
    l->addWidget(label);
    return p;
}

} // namespace

void TFormA_Stamm::StammSeitenAufbauen(QWidget *stamm, QWidget *clubs, QWidget *boote)
{
    {
        auto *layout = new QVBoxLayout(stamm);
        PaSta4 = Kopf(stamm, "PaSta4", LaSta4, QStringLiteral("   Segler-Stammdatenbank"));
        layout->addWidget(PaSta4);
        auto *bar = Ctl<QToolBar>(stamm, "TBarStamm");
        StaModusGruppe = Modi(stamm, bar, TBtnStaEdit, TBtnStaMultSel, "TBtnStaEdit", "TBtnStaMultSel");
        Knoepfe(bar, {{&TBtnStaDelRec, "TBtnStaDelRec"}, {&TBtnStaExport, "TBtnStaExport"}});
        Knoepfe(bar, {{&TBtnStaNew, "TBtnStaNew"},
                      {&TBtnStaOpen, "TBtnStaOpen"},
                      {&TBtnStaSaveAs, "TBtnStaSaveAs"},
                      {&TBtnStaDelete, "TBtnStaDelete"}});
        Knoepfe(bar, {{&TBtnSeToStamm, "TBtnSeToStamm"}, {&TBtnStammToSe, "TBtnStammToSe"}});
        layout->addWidget(bar);
        // The field order is the column order on the page. IndName and SSNr are in the list
        // although they are hidden further down, because a column has to exist before it can be
        // looked up and sorted by.
        cxGridStamm = Gitter(stamm, "cxGridStamm", "tvGridStamm",
                             {"IndName", "StmName", "StmVName", "SSNr", "Nat", "SNr", "YachtName", "StmJG", "StmJGL",
                              "StmClub", "StmDSV", "VschName", "VschVName", "VschJG", "VschJGL", "VschClub", "VschDSV",
                              "Vsch2Name", "Vsch2VName", "Vsch2JG", "Vsch2JGL", "Vsch2Club", "Vsch2DSV", "Boot", "Ystck",
                              "YstckK", "YKGrund", "GPH", "ILC", "StmStrasse", "StmPLZOrt", "StmTel", "StmEMail",
                              "Sonstiges", "RegDatum", "RegName", "KlName"},
                             "DSrcStamm");
        // The stretch factors 3 here and 2 for the grid below divide the spare height of the page
        // between the two grids in that ratio.
        layout->addWidget(cxGridStamm, 3);
        cxGridStaSe = Gitter(stamm, "cxGridStaSe", "tvGridStaSe",
                             {"Nat", "SNr", "YachtName", "StmName", "StmVName", "StmJG", "StmClub", "StmDSV", "Boot",
                              "Ystck", "PKl", "SSNr"},
                             "DSrcSe3");
        // The further fields of a boat, shown through the column chooser.
        for (const char *f : {"StmJGL", "StmStrasse", "StmPLZOrt", "StmTel", "StmEMail", "Sonstiges", "YstckK",
                              "YKGrund", "ILC", "GPH", "PLT", "PLD", "VschName", "VschVName", "VschJG", "VschJGL",
                              "VschClub", "VschDSV", "Vsch2Name", "Vsch2VName", "Vsch2JG", "Vsch2JGL", "Vsch2Club",
                              "Vsch2DSV"})
            Spalte(cxGridStaSe, "tvGridStaSe", QLatin1String(f))->SetVisible(false);
        // The keys are sort columns only.
        cxGridStamm->ColumnByName("tvGridStammIndName")->SetVisible(false);
        // The lookup result is used at once, so the name has to match a column created above
        // exactly, view name and field together. Renaming the view or dropping the field from the
        // list means changing this line too.
        cxGridStamm->ColumnByName("tvGridStammSSNr")->SetVisible(false);
        cxGridStaSe->ColumnByName("tvGridStaSeSSNr")->SetVisible(false);
        // The regatta's sailors are marked for the copy into the master file, several at once
        // (Ctrl- and Shift-click) as in the master grid.
        cxGridStaSe->SetMultiSelect(true);
        layout->addWidget(cxGridStaSe, 2);
    }
    {
        auto *layout = new QVBoxLayout(clubs);
        PaCl1 = Kopf(clubs, "PaCl1", LaCl1, QStringLiteral("   Club-Datenbank"));
        layout->addWidget(PaCl1);
        auto *bar = Ctl<QToolBar>(clubs, "TBarClubs");
        ClModusGruppe = Modi(clubs, bar, TBtnClEdit, TBtnClMultSel, "TBtnClEdit", "TBtnClMultSel");
        Knoepfe(bar, {{&TBtnClDelRec, "TBtnClDelRec"}});
        Knoepfe(bar, {{&TBtnClNew, "TBtnClNew"},
                      {&TBtnClOpen, "TBtnClOpen"},
                      {&TBtnClSave, "TBtnClSave"},
                      {&TBtnClubsExport, "TBtnClubsExport"}});
        layout->addWidget(bar);
        // The clubs grid does not go through Spalte: its column names, fields, headings and widths
        // are all given in the list, independent of the sailors grid.
        cxGridCl = Ctl<DbGrid>(clubs, "cxGridCl");
        cxGridCl->SetViewName("tvGridCl");
        SpaltenAnlegen(cxGridCl, {{"tvGridClClub", "Club", "Club", 80},
                                  {"tvGridClDSVNr", "DSVNr", "DSV-Nr", 70},
                                  {"tvGridClClubName", "ClubName", "Club-Name", 380},
                                  {"tvGridClBemerkung", "Bemerkung", "Bemerkung", 300}});
        Binden(cxGridCl, "DataSrcCl");
        layout->addWidget(cxGridCl, 1);
        DBNavCl = Ctl<DbNavigator>(clubs, "DBNavCl");
        // The navigator is bound to the same source as the grid above it, so both work on the same
        // current record.
        Binden(DBNavCl, "DataSrcCl");
        layout->addWidget(DBNavCl);
    }
    {
        auto *layout = new QVBoxLayout(boote);
        PaBo1 = Kopf(boote, "PaBo1", LaBo1, QStringLiteral("   Boote-Datenbank"));
        layout->addWidget(PaBo1);
        auto *bar = Ctl<QToolBar>(boote, "TBarBoote");
        BoModusGruppe = Modi(boote, bar, TBtnBoEdit, TBtnBoMultSel, "TBtnBoEdit", "TBtnBoMultSel");
        Knoepfe(bar, {{&TBtnBoDelRec, "TBtnBoDelRec"}});
        Knoepfe(bar, {{&TBtnBoNew, "TBtnBoNew"},
                      {&TBtnBoOpen, "TBtnBoOpen"},
                      {&TBtnBoSave, "TBtnBoSave"},
                      {&TBtnBoExport, "TBtnBoExport"}});
        layout->addWidget(bar);
        // The yardstick as text is built from the number when a record is posted: not typed.
        cxGridBo = Ctl<DbGrid>(boote, "cxGridBo");
        cxGridBo->SetViewName("tvGridBo");
        SpaltenAnlegen(cxGridBo, {{"tvGridBoAktiv", "Aktiv", "Aktiv", 45},
                                  {"tvGridBoBoot", "Boot", "Boots-Typ", 220},
                                  {"tvGridBoYstick", "Ystick", "Ystick", 50, false},
                                  {"tvGridBoYst", "Yst", "Yardstick", 70},
                                  {"tvGridBoAB", "AB", "A/B", 40},
                                  {"tvGridBoDef", "Def", "Definition", 90},
                                  {"tvGridBoKategorie", "Kategorie", "Kategorie", 160},
                                  {"tvGridBoBemerkung", "Bemerkung", "Bemerkung", 300}});
        Binden(cxGridBo, "DataSrcBo");
        layout->addWidget(cxGridBo, 1);
        DBNavBo = Ctl<DbNavigator>(boote, "DBNavBo");
        Binden(DBNavBo, "DataSrcBo");
        layout->addWidget(DBNavBo);
    }
}

void TFormA_Stamm::StammLayoutsLaden()
{
    // Folder and file name are joined without a separator, so IniOrdner has to end with one. If
    // the file does not exist yet, the columns stay as StammSeitenAufbauen made them.
    QString datei = IniOrdner + QStringLiteral("GridView.ini");
    if (!QFileInfo::exists(datei))
        return;
    RestoreGridLayout(*cxGridStamm, datei, cxGridStamm->ViewName());
    RestoreGridLayout(*cxGridStaSe, datei, cxGridStaSe->ViewName());
}

void TFormA_Stamm::StammLayoutsSpeichern()
{
    // Both grids share one file and are told apart by their view names. Path and names have to
    // stay the same as in StammLayoutsLaden, or a stored layout is not found again.
    QString datei = IniOrdner + QStringLiteral("GridView.ini");
    StoreGridLayout(*cxGridStamm, datei, cxGridStamm->ViewName());
    StoreGridLayout(*cxGridStaSe, datei, cxGridStaSe->ViewName());
}

} // namespace tmk
