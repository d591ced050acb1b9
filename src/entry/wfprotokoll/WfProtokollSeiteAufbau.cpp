/*
 * Builds the race protocol page under a given sheet widget and keeps its controls in the members
 * of the same names. The class line, a grid without editing and the edit panel are stacked from
 * top to bottom, and a tabbed list box is created last. The database controls share the one source
 * DataSrcWf, so the panel is the place to change the record chosen in the grid. Local lambdas
 * create, bind and place the edits and count the layout columns as they go.
 */
#include "entry/wfprotokoll/WfProtokollSeiteAufbau.h"

#include "entry/formular/Bindungen.h"
#include "entry/formular/Steuerelemente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

// Meant to run once per sheet: a widget takes only one layout, and a second run would overwrite
// the member pointers. The members do not own anything; the widgets belong to their Qt parents.
void TFormA_WfProtokoll::WfProtokollSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    PaWf1 = Ctl<QFrame>(sheet, "PaWf1");
    auto *kopf = new QHBoxLayout(PaWf1);
    LaWfKlNr = Label(PaWf1, "LaWfKlNr", "&Kl-Nr");
    EdWfKlNr = KlassenNrEdit(PaWf1, "EdWfKlNr", LaWfKlNr);
    LaWfKlName = Label(PaWf1, "LaWfKlName", "Klassen-Name");
    EdWfKlName = KlassenNameFeld(PaWf1, "EdWfKlName");
    kopf->addWidget(LaWfKlNr);
    kopf->addWidget(EdWfKlNr);
    kopf->addWidget(LaWfKlName);
    // Factor 1 here and in the stretch that follows shares the spare width between the name and
    // the empty space to its right.
    kopf->addWidget(EdWfKlName, 1);
    kopf->addStretch(1);
    layout->addWidget(PaWf1);

    cxGridWf = Ctl<DbGrid>(sheet, "cxGridWf");
    cxGridWf->SetViewName("TvGridWf");
    cxGridWf->SetEditing(false);
    struct Col {
        const char *field, *caption;
        int width;
    } cols[] = {{"KlNr", "KlNr", 40},          {"WfNr", "WfNr", 40},          {"WfArt", "Wf-Status", 95},
                {"StartDatum", "Datum", 75},   {"WfStart", "Start", 50},      {"ZielErster", "Ziel 1.", 50},
                {"WfEnde", "Ende", 50},        {"WindStaerke", "Wind (Bft)", 65}, {"WindSt", "Wind (m/s)", 65},
                {"WindStKn", "Wind (kn)", 65}, {"WindRichtung", "Wd.Richt.", 65}, {"BahnLaenge", "Bahn (sm)", 65},
                {"BahnL", "Bahn (km)", 65},    {"MGeschw", "Geschw.", 55},    {"SegGemeldet", "gemeldet", 60},
                {"SegGestartet", "gestartet", 60}, {"SegGezeitet", "gezeitet", 60}, {"StromG", "Strom", 50}};
    // A column is named by the view name plus the field, for example TvGridWfKlNr. KlNr and
    // SegGezeitet are shown here only; the panel has no edit for them.
    for (const Col &c : cols)
        cxGridWf->AddColumn(QStringLiteral("TvGridWf") + c.field, c.field, QString::fromUtf8(c.caption), c.width);
    Binden(cxGridWf, "DataSrcWf");
    // The grid is the one block with a stretch factor, so it takes the spare height of the page.
    layout->addWidget(cxGridWf, 1);

    PaWf2 = Ctl<QFrame>(sheet, "PaWf2");
    PaWf2->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(PaWf2);
    // The next free layout column. feld advances it through its reference capture, so the order of
    // the feld calls is the order on the screen.
    int col = 0;
    // Puts the label in row 0 and its control in row 1 of the same column. The control must exist
    // by then, because the buddy is what lets the "&" letter of the caption move the focus to it.
    // Nested edit and mask calls meet this, as arguments are evaluated before the body runs.
    auto feld = [&](QLabel *&la, const char *laName, const char *caption, QWidget *ed) {
        la = Label(PaWf2, laName, caption);
        la->setBuddy(ed);
        g->addWidget(la, 0, col);
        g->addWidget(ed, 1, col);
        ++col;
    };
    // Fills the member through the reference and returns the same pointer, so one line can create,
    // bind and place a field.
    auto edit = [&](DbEdit *&e, const char *name, const char *field) {
        e = Ctl<DbEdit>(PaWf2, name);
        Binden(e, "DataSrcWf", field);
        e->SetWriteThrough(true);
        return e;
    };
    // Unlike edit, this does not switch write-through on; the date gets it separately further
    // down, the three time fields do not.
    auto mask = [&](DbMaskEdit *&e, const char *name, const char *field, const char *maskText) {
        e = Ctl<DbMaskEdit>(PaWf2, name);
        e->SetEditMask(QString::fromLatin1(maskText));
        Binden(e, "DataSrcWf", field);
        return e;
    };
    feld(LaWfNr, "LaWfNr", "Wf&Nr", edit(EdWfNr, "EdWfNr", "WfNr"));
    ComboWfArt = Ctl<DbComboBox>(PaWf2, "ComboWfArt");
    ComboWfArt->SetItems({"Gültige Wf", "Abgebrochen"});
    ComboWfArt->SetWriteThrough(true);
    Binden(ComboWfArt, "DataSrcWf", "WfArt");
    feld(LaWfArt, "LaWfArt", "Wf-Stat&us", ComboWfArt);
    feld(LaStartDatum, "LaStartDatum", "Wf-&Datum", mask(EdStartDatum, "EdStartDatum", "StartDatum", "99/99/99;1;_"));
    EdStartDatum->SetWriteThrough(true);
    feld(LaWfStart, "LaWfStart", "&Start", mask(EdWfStart, "EdWfStart", "WfStart", "99:99;1;_"));
    feld(LaWfZiel1, "LaWfZiel1", " &Ziel 1.", mask(EdWfZiel1, "EdWfZiel1", "ZielErster", "99:99;1;_"));
    feld(LaWfEnde, "LaWfEnde", " &Ende", mask(EdWfEnde, "EdWfEnde", "WfEnde", "!99:99;1;_"));
    feld(LaWfWind, "LaWfWind", "&Wind (Bft)", edit(EdWfWind, "EdWfWind", "WindStaerke"));
    feld(LaWfWnd, "LaWfWnd", "&Wind (m/s)", edit(EdWfWnd, "EdWfWnd", "WindSt"));
    feld(LaWfWindKn, "LaWfWindKn", "&Wind (kn)", edit(EdWfWindKn, "EdWfWindKn", "WindStKn"));
    feld(LaWfWdRicht, "LaWfWdRicht", "Wd.&Richt.", edit(EdWfWdRicht, "EdWfWdRicht", "WindRichtung"));
    feld(LaWfBahn, "LaWfBahn", "Ba&hn (sm)", edit(EdWfBahn, "EdWfBahn", "BahnLaenge"));
    feld(LaWfBhn, "LaWfBhn", "Ba&hn (km)", edit(EdWfBhn, "EdWfBhn", "BahnL"));
    feld(LaWfGemeld, "LaWfGemeld", "ge&meldet", edit(EdWfGemeld, "EdWfGemeld", "SegGemeldet"));
    EdWfGemeld->setToolTip(QStringLiteral("nur für abgebrochene Wf"));
    feld(LaWfGestart, "LaWfGestart", "&gestartet", edit(EdWfGestart, "EdWfGestart", "SegGestartet"));
    EdWfGestart->setToolTip(QStringLiteral("nur für abgebrochene Wf"));
    feld(LaWfStrom, "LaWfStrom", "Str&om (km/h)", edit(EdWfStrom, "EdWfStrom", "StromG"));
    // This control gets no Binden call, so its value is not tied to a field of DataSrcWf here.
    // From 0.75 the steps lead over 0.80 to 1.00, which needs the two decimals.
    EdWfStromFaktor = Ctl<SpinEdit>(PaWf2, "EdWfStromFaktor");
    EdWfStromFaktor->SetMinValue(0.75);
    EdWfStromFaktor->SetMaxValue(1.0);
    EdWfStromFaktor->SetIncrement(0.05);
    EdWfStromFaktor->SetDecimals(2);
    EdWfStromFaktor->SetBlankValue(0.75);
    feld(LaWfStromFaktor, "LaWfStromFaktor", "Strom-&Faktor", EdWfStromFaktor);
    MemoWfBemerk = Ctl<DbMemo>(PaWf2, "MemoWfBemerk");
    MemoWfBemerk->SetMaxLength(250);
    MemoWfBemerk->setMaximumHeight(60);
    Binden(MemoWfBemerk, "DataSrcWf", "WfBemerkung");
    LaWfBemerk = Label(PaWf2, "LaWfBemerk", "&Bemerkung zum Ablauf und Ergebnis der Wettfahrt ...");
    LaWfBemerk->setBuddy(MemoWfBemerk);
    // After sixteen feld calls col is 16, so the rows from here on span the whole panel. A field
    // added above widens them by itself, one added below would not.
    g->addWidget(LaWfBemerk, 2, 0, 1, col);
    g->addWidget(MemoWfBemerk, 3, 0, 1, col);
    DBNavWf = Ctl<DbNavigator>(PaWf2, "DBNavWf");
    // There are no buttons for moving between records; that is left to the grid.
    DBNavWf->SetVisibleButtons(NavButton::Insert | NavButton::Delete | NavButton::Post | NavButton::Cancel);
    Binden(DBNavWf, "DataSrcWf");
    g->addWidget(DBNavWf, 4, 0, 1, col);
    layout->addWidget(PaWf2);

    LBoxWfKlNr = Ctl<TabbedListBox>(sheet, "LBoxWfKlNr");
    LBoxWfKlNr->SetTabStops({6});
    LBoxWfKlNr->setFixedWidth(220);
}

} // namespace tmk
