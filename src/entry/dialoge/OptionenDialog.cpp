// The options dialog: its pages, the enabled states that follow the check boxes, the page tab
// highlight, OK and Cancel. The graphics handlers are in OptionsGrafik.cpp, the ini side in
// Optionen.cpp.
#include "entry/dialoge/OptionenDialog.h"

#include "entry/segler/SeglerSeite.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/ergebnisse/ZielSuche.h"
#include "store/Sprachtexte.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "entry/finale/FinalSeite.h"
#include "scoring/WertungSeite.h"
#include "store/DataMod.h"
#include "entry/formular/Fenster.h"
#include "store/IniNamen.h"
#include "store/Globals.h"
#include "entry/dialoge/OptionenAnzeige.h"

#include <QEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

namespace tmk {

TOption *Option = nullptr;

namespace {

// Creates the label and, with a buddy, lets the letter after "&" in the caption move the focus to
// that control: "&Strasse:" reacts to Alt+S. The caption is decoded as UTF-8 because of its
// umlauts, the object name as Latin-1.
QLabel *Beschriftung(QWidget *parent, const char *name, const char *caption, QWidget *buddy = nullptr)
{
    auto *l = Ctl<QLabel>(parent, QString::fromLatin1(name));
    l->setText(QString::fromUtf8(caption));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QRadioButton *Knopf(QWidget *parent, const char *name, const char *caption)
{
    auto *r = Ctl<QRadioButton>(parent, QString::fromLatin1(name));
    r->setText(QString::fromUtf8(caption));
    return r;
}

// A check box shown below the one it depends on.
QWidget *Eingerueckt(QWidget *w)
{
    // The holder's layout becomes responsible for w and makes the holder its parent, so w is no
    // longer a direct child of the page. Searches with findChildren still reach it, since they go
    // through all depths.
    auto *halter = new QWidget(w->parentWidget());
    auto *l = new QHBoxLayout(halter);
    l->setContentsMargins(20, 0, 0, 0);
    l->addWidget(w);
    return halter;
}

// The placeholder that Image1 shows until a logo is loaded.
QPixmap Platzhalter()
{
    QPixmap p(74, 74);
    p.fill(QColor(0xe8, 0xe8, 0xe8));
    QPainter g(&p);
    g.setPen(QColor(0x80, 0x80, 0x80));
    // An outline of width 73 starting at 0 covers the pixels 0 to 73, the full 74 of the picture.
    g.drawRect(0, 0, 73, 73);
    g.drawLine(0, 0, 73, 73);
    g.drawLine(0, 73, 73, 0);
    return p;
}

// Unchecking a box that a list-only box depends on clears that box's field too.
void ListenFeldLoeschen(const DbCheckBox *box, const char *field)
{
    Table &r = DataModule2->Regatta;
    // The function acts only when the box has just been cleared and a regatta is open.
    if (box->isChecked() || !r.Active())
        return;
    // The click on the bound box may already have put the record into edit mode; Edit is called
    // only if it has not.
    if (r.State() == DataSetState::Browse)
        r.Edit();
    // Only sets the field. The record stays in edit mode until something posts it, as
    // BtnOptionOKClick does.
    r.FieldByName(field).SetAsBoolean(false);
}

} // namespace

// The position of the checked button, counted from 1, or 0 when none is checked. The code
// therefore depends on the order in the list: rearranging the buttons would change the meaning of
// stored values.
int KnopfCode(const QList<QRadioButton *> &knoepfe)
{
    for (qsizetype i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->isChecked())
            return int(i) + 1;
    return 0;
}

// Counterpart of KnopfCode. A code outside the list is replaced by sonst, which is then tested as
// well, so an unusable sonst leaves the buttons alone. With three buttons, code 7 and sonst 1
// checks the first, while code 7 and sonst 0 changes nothing. Checking a button that was off also
// runs its toggled handler.
void KnopfWaehlen(const QList<QRadioButton *> &knoepfe, int code, int sonst)
{
    if (code < 1 || code > knoepfe.size())
        code = sonst;
    if (code >= 1 && code <= knoepfe.size())
        knoepfe[code - 1]->setChecked(true);
}

// ---------------------------------------------------------------- creation

TOption::TOption(QWidget *parent) : QDialog(parent)
{
    // The create handler's routines reach the dialog through Option, as every other part does.
    Option = this;
    setObjectName("Option");
    setWindowTitle(QStringLiteral("Optionen..."));

    auto *haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize); // a dialog border: moved, never resized
    PageControl1 = Ctl<PageControl>(this, "PageControl1");
    TabSheet1 = PageControl1->AddPage("TabSheet1", QStringLiteral("Veranstaltender Club"));
    TabSheet3 = PageControl1->AddPage("TabSheet3", QStringLiteral("Daten-Konfiguration"));
    TabSheet2 = PageControl1->AddPage("TabSheet2", QStringLiteral("Listen-Druck/Text-Datei"));
    TabSheet4 = PageControl1->AddPage("TabSheet4", QStringLiteral("HTML-Datei"));
    haupt->addWidget(PageControl1);
    // These four create the controls behind the member pointers. The data binding, the handlers
    // and the start values below use those pointers, so they can only follow.
    VeranstalterSeiteAufbauen();
    DatenSeiteAufbauen();
    ListenSeiteAufbauen();
    HTMLSeiteAufbauen();

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    BtnOptionOK = Ctl<QPushButton>(this, "BtnOptionOK");
    BtnOptionOK->setText(QStringLiteral("&OK"));
    BtnOptionAbbr = Ctl<QPushButton>(this, "BtnOptionAbbr");
    BtnOptionAbbr->setText(QStringLiteral("&Abbrechen"));
    for (QPushButton *b : {BtnOptionOK, BtnOptionAbbr}) {
        b->setAutoDefault(false); // Enter moves on; it never presses a button
        b->setMinimumWidth(90);
        knoepfe->addWidget(b);
    }
    haupt->addLayout(knoepfe);

    // The dialog can also be built without the data module; its controls then stay without a data
    // source.
    if (DataModule2) {
        // Reaches every bound check box on the four pages, so a new one made with Box needs no
        // line here. CBImmerYst is a plain QCheckBox and is passed over.
        for (DbControl *c : findChildren<DbCheckBox *>())
            c->SetDataSource(&DataModule2->DSRegatta);
        // The other bound controls belong to different classes, so the search above misses them
        // and they are listed by hand.
        for (DbControl *c : {static_cast<DbControl *>(SpinSekWert), static_cast<DbControl *>(SpinTopMargin),
                             static_cast<DbControl *>(SpinBottomMargin), static_cast<DbControl *>(ComboSprache)})
            c->SetDataSource(&DataModule2->DSRegatta);
    }

    // Handlers.
    PageControl1->OnChanging = [this] {
        // At this moment the old page is still the active one, so this is where its highlight is
        // taken off; OnChange then marks the new page.
        PageControl1Changing();
        return true;
    };
    PageControl1->OnChange = [this] { PageControl1Change(); };
    Connect(BtnOptionOK, &QPushButton::clicked, this, [this] { BtnOptionOKClick(); });
    Connect(BtnOptionAbbr, &QPushButton::clicked, this, [this] { BtnOptionAbbrClick(); });
    // What only follows the shown value runs for every change; what changes other data or forms
    // runs for the user's click.
    CBLand->OnChange = [this] { CBLandClick(); };
    CBSchiedsrichter->OnChange = [this] { CBSchiedsrichterClick(); };
    CBMargins->OnChange = [this] { CBMarginsClick(); };
    CBYachtName->OnChange = [this] { YachtNameFolgen(); };
    CBYachtName->OnClick = [this] { CBYachtNameClick(); };
    CBBugNr->OnChange = [this] { BugNrFolgen(); };
    CBBugNr->OnClick = [this] { CBBugNrClick(); };
    CBCheckIn->OnChange = [this] { CheckInFolgen(); };
    CBCheckIn->OnClick = [this] { CBCheckInClick(); };
    CBDSV->OnClick = [this] { CBCheckInClick(); };
    CBYstKorr->OnClick = [this] { CBYstKorrClick(); };
    CBGrafik->OnChange = [this] { GrafikFolgen(); };
    CBGrafik->OnClick = [this] { CBGrafikClick(); };
    CBFooter->OnChange = [this] { FooterFolgen(); };
    CBFooter->OnClick = [this] { CBFooterClick(); };
    // A radio button checked from code runs its handler too, as the loaders rely on.
    Connect(RBtnGrafik1, &QRadioButton::toggled, this, [this](bool on) { if (on) RBtnGrafik1Click(); });
    // A switch makes two buttons report: going from the second to the third sends false from
    // RBtnGrafik2 and true from RBtnGrafik3. The test for on lets only the newly checked one place
    // the frame.
    Connect(RBtnGrafik2, &QRadioButton::toggled, this, [this](bool on) { if (on) RBtnGrafik2Click(); });
    Connect(RBtnGrafik3, &QRadioButton::toggled, this, [this](bool on) { if (on) RBtnGrafik3Click(); });
    Connect(RBtnHTMLErweit, &QRadioButton::toggled, this, [this](bool on) { if (on) RBtnHTMLErweitClick(); });
    Connect(RBtnHTMLStand, &QRadioButton::toggled, this, [this](bool on) { if (on) RBtnHTMLStandClick(); });
    Connect(BtnGrafik, &QPushButton::clicked, this, [this] { BtnGrafikClick(); });
    Connect(BtnFooter, &QPushButton::clicked, this, [this] { BtnFooterClick(); });
    EdOptStromFaktor->OnButtonClick = [this] { EdOptStromFaktorButtonClick(); };
    // Lets eventFilter notice when the edit loses the focus, which is when a changed factor is
    // passed on.
    EdOptStromFaktor->installEventFilter(this);

    // The design states.
    RBtnWind3->setChecked(true);
    // Set after the handlers are connected, so that checking a button also brings its
    // consequences, such as the place of the logo frame.
    RBtnBahn2->setChecked(true);
    RBtnGrafik2->setChecked(true);
    RBtnDrOpt1->setChecked(true);
    RBtnHTMLStand->setChecked(true);
    RBtnHTMLStandClick();
    // A box that keeps its first value reports no change, so the states of the dependent controls
    // are set here by direct calls.
    YachtNameFolgen();
    BugNrFolgen();
    CheckInFolgen();
    CBMarginsClick();
    GrafikFolgen();
    FooterFolgen();
    EdOptStromFaktor->SetValue(1.0);
    SchriftEditsSetzen(kStandardSchrift);
    Image1->setPixmap(Platzhalter());

    // FormCreate.
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("Option"), this);
    EnterFilter = new EnterAsTab(this);
    // The stored values come after the start values above, which remain only where the loading
    // sets nothing else.
    VeranstalterLesen();
    OptionenLesen();
    // The first page is already active and no page change announces it, so its tab is marked by
    // hand.
    TabMarkieren(PageControl1->ActivePage(), true);
}

// Makes a check box and names the field it shows. The data source is missing at this point; the
// constructor attaches it for all such boxes in one loop once the pages are built.
DbCheckBox *TOption::Box(QWidget *parent, const char *name, const char *caption, const char *field)
{
    auto *c = Ctl<DbCheckBox>(parent, QString::fromLatin1(name));
    c->setText(QString::fromUtf8(caption));
    c->ValueChecked = QStringLiteral("Wahr");
    c->ValueUnchecked = QStringLiteral("Falsch");
    c->SetDataField(QString::fromLatin1(field));
    return c;
}

void TOption::VeranstalterSeiteAufbauen()
{
    auto *seite = new QVBoxLayout(TabSheet1);
    GBoxVeranstalter = Ctl<QGroupBox>(TabSheet1, "GBoxVeranstalter");
    GBoxVeranstalter->setTitle(QStringLiteral(" Veranstaltender Club "));
    auto *g = new QGridLayout(GBoxVeranstalter);
    struct Zeile {
        // A reference to the dialog's own member, so the assignment to z.edit in the loop below
        // sets EdEinstCl and the other five.
        QLineEdit *&edit;
        const char *name, *label, *caption;
        int breite;
    } zeilen[] = {{EdEinstCl, "EdEinstCl", "LaEinstCl", "&Club-Abkürzung:", 100},
                  {EdEinstClub, "EdEinstClub", "LaEinstClub", "Club-&Name:", 0},
                  {EdEinstStrasse, "EdEinstStrasse", "LaEinstStrasse", "&Strasse:", 0},
                  {EdEinstOrt, "EdEinstOrt", "LaEinstOrt", "PLZ - &Ort:", 0},
                  {EdEinstTel, "EdEinstTel", "LaEinstTel", "&Telefon:", 180},
                  {EdEinstRevier, "EdEinstRevier", "LaEinstRevier", "&Revier:", 0}};
    int row = 0;
    for (Zeile &z : zeilen) {
        z.edit = Ctl<QLineEdit>(GBoxVeranstalter, QString::fromLatin1(z.name));
        // A width of 0 means no limit: such an edit takes the whole stretching column.
        if (z.breite > 0)
            z.edit->setMaximumWidth(z.breite);
        // The label needs the edit as its buddy, so the edit is created first.
        g->addWidget(Beschriftung(GBoxVeranstalter, z.label, z.caption, z.edit), row, 0);
        g->addWidget(z.edit, row, 1);
        ++row;
    }
    g->setColumnStretch(1, 1);
    seite->addWidget(GBoxVeranstalter);
    seite->addStretch();
}

void TOption::DatenSeiteAufbauen()
{
    QWidget *s = TabSheet3;
    auto *seite = new QHBoxLayout(s);
    auto *links = new QVBoxLayout;
    auto *rechts = new QVBoxLayout;
    seite->addLayout(links, 1);
    seite->addSpacing(16);
    seite->addLayout(rechts, 1);

    CBLand = Box(s, "CBLand", "Landes-Kennzeichen gewünscht?", "Land");
    CBYachtName = Box(s, "CBYachtName", "Yacht-Name zusätzlich zur Segel-Nr.?", "YachtNa_SNr");
    CBYachtNameDr = Box(s, "CBYachtNameDr", "Auf Listen nur Yacht-Name (keine S-Nr)?", "YNameListe");
    CBBugNr = Box(s, "CBBugNr", "Bug-Nr. zusätzlich zur Segel-Nr.?", "BugNr_SNr");
    CBBugNrDr = Box(s, "CBBugNrDr", "Auf Listen nur Bug-Nr. (keine S-Nr.)?", "BugNr_Liste");
    // Made without Box because it has no field in the regatta record; VeranstalterLesen and
    // VeranstalterSchreiben keep its value in the ini.
    CBImmerYst = Ctl<QCheckBox>(s, "CBImmerYst");
    CBImmerYst->setText(QStringLiteral("Yardstick immer einsteuern ?"));
    CBYstKorr = Box(s, "CBYstKorr", "Individuelle Yardstick-Korrektur ?", "IndYstK");
    CBDSV = Box(s, "CBDSV", "DSV-Nummer unterdrücken ?", "DSV");
    CBJGLang = Box(s, "CBJGLang", "Langes Geburtsdatum (TTMMJJ) ?", "JGLang");
    CBNachmeldeGeld = Box(s, "CBNachmeldeGeld", "Nachmeldegeld gesondert erfassen?", "NmGeld");
    links->addWidget(CBLand);
    links->addWidget(CBYachtName);
    links->addWidget(Eingerueckt(CBYachtNameDr));
    links->addWidget(CBBugNr);
    links->addWidget(Eingerueckt(CBBugNrDr));
    links->addSpacing(8);
    for (QWidget *w : {static_cast<QWidget *>(CBImmerYst), static_cast<QWidget *>(CBYstKorr),
                       static_cast<QWidget *>(CBDSV), static_cast<QWidget *>(CBJGLang),
                       static_cast<QWidget *>(CBNachmeldeGeld)})
        links->addWidget(w);
    links->addSpacing(8);
    CBCheckIn = Box(s, "CBCheckIn", "Check-In-Kennzeichen verwenden?", "CheckIn");
    CBMeldeKarte = Box(s, "CBMeldeKarte", "Meldekarte registrieren?", "MeldeKarte");
    CBSegelAnweisung = Box(s, "CBSegelAnweisung", "Ausgabe der Segelanweisung registrieren", "SegelAnw");
    links->addWidget(CBCheckIn);
    links->addWidget(Eingerueckt(CBMeldeKarte));
    links->addWidget(Eingerueckt(CBSegelAnweisung));
    links->addStretch();

    SpinSekWert = Ctl<DbSpinEdit>(s, "SpinSekWert");
    SpinSekWert->SetMinValue(0);
    SpinSekWert->SetMaxValue(5);
    SpinSekWert->SetDataField("KombiWert");
    SpinSekWert->setFixedWidth(60);
    LaSekWert = Beschriftung(s, "LaSekWert", "Anzahl Sekundär-Wertungen?", SpinSekWert);
    auto *sek = new QHBoxLayout;
    sek->addWidget(LaSekWert);
    sek->addWidget(SpinSekWert);
    sek->addStretch();
    rechts->addLayout(sek);
    CBSchiedsrichter = Box(s, "CBSchiedsrichter", "Obmann des Schiedsgerichts eingeben?", "Schiedsrichter");
    rechts->addWidget(CBSchiedsrichter);

    GBoxWind = Ctl<QGroupBox>(s, "GBoxWind");
    GBoxWind->setTitle(QStringLiteral(" Windstärke in ... "));
    auto *w = new QVBoxLayout(GBoxWind);
    RBtnWind1 = Knopf(GBoxWind, "RBtnWind1", "Windstärke in Meter/Sekunde (m/s)");
    RBtnWind2 = Knopf(GBoxWind, "RBtnWind2", "Windstärke in Beaufort (Bft)");
    RBtnWind3 = Knopf(GBoxWind, "RBtnWind3", "Windstärke in Knoten (Kn)");
    for (QRadioButton *r : {RBtnWind1, RBtnWind2, RBtnWind3})
        w->addWidget(r);
    rechts->addWidget(GBoxWind);

    GBoxBahn = Ctl<QGroupBox>(s, "GBoxBahn");
    GBoxBahn->setTitle(QStringLiteral(" Bahnlänge in ... "));
    auto *b = new QVBoxLayout(GBoxBahn);
    RBtnBahn1 = Knopf(GBoxBahn, "RBtnBahn1", "Bahnlänge in Kilometer (km)");
    RBtnBahn2 = Knopf(GBoxBahn, "RBtnBahn2", "Bahnlänge in Seemeilen (sm)");
    b->addWidget(RBtnBahn1);
    b->addWidget(RBtnBahn2);
    rechts->addWidget(GBoxBahn);

    EdOptStromFaktor = Ctl<SpinEdit>(s, "EdOptStromFaktor");
    // Steps of 0.05 between 0.75 and 1.00 give six values, and the two decimals are needed to tell
    // 0.75 from 0.80.
    EdOptStromFaktor->SetMinValue(0.75);
    EdOptStromFaktor->SetMaxValue(1.0);
    EdOptStromFaktor->SetIncrement(0.05);
    EdOptStromFaktor->SetDecimals(2);
    EdOptStromFaktor->SetBlankValue(0.75);
    EdOptStromFaktor->setFixedWidth(70);
    LaOptStromFaktor = Beschriftung(s, "LaOptStromFaktor", "Strom-Faktor für Stromwertung", EdOptStromFaktor);
    auto *strom = new QHBoxLayout;
    strom->addWidget(LaOptStromFaktor);
    strom->addWidget(EdOptStromFaktor);
    strom->addStretch();
    rechts->addLayout(strom);
    rechts->addStretch();
}

void TOption::ListenSeiteAufbauen()
{
    QWidget *s = TabSheet2;
    auto *seite = new QHBoxLayout(s);
    auto *links = new QVBoxLayout;
    seite->addLayout(links, 1);
    seite->addSpacing(12);

    CBMargins = Box(s, "CBMargins", "Seiten-Ränder vergrössern  (oben und/oder unten)", "MarginsErweit");
    links->addWidget(CBMargins);
    auto *raender = new QGridLayout;
    raender->setContentsMargins(20, 0, 0, 0);
    // Builds one margin row with its label. The two pointers are taken by reference, so the call
    // itself fills the members SpinTopMargin and LaTopMargin; both margins share the range from 0
    // to 60 with one decimal.
    auto rand = [&](DbSpinEdit *&spin, QLabel *&label, const char *name, const char *laName, const char *caption,
                    const char *field, int row) {
        spin = Ctl<DbSpinEdit>(s, QString::fromLatin1(name));
        spin->SetMinValue(0);
        spin->SetMaxValue(60);
        spin->SetDecimals(1);
        spin->SetDataField(QString::fromLatin1(field));
        spin->setFixedWidth(70);
        label = Beschriftung(s, laName, caption, spin);
        raender->addWidget(label, row, 0);
        raender->addWidget(spin, row, 1);
    };
    rand(SpinTopMargin, LaTopMargin, "SpinTopMargin", "LaTopMargin", "Oberer Rand um . . .  mm  vergrössern",
         "TopMargin", 0);
    rand(SpinBottomMargin, LaBottomMargin, "SpinBottomMargin", "LaBottomMargin",
         "Unterer Rand um . . .  mm  vergrössern", "BottomMargin", 1);
    // The empty third column takes the spare width, which keeps the labels and edits together at
    // the left.
    raender->setColumnStretch(2, 1);
    links->addLayout(raender);
    links->addSpacing(10);

    ComboSprache = Ctl<DbComboBox>(s, "ComboSprache");
    // The order matters: the places where the unit texts are set test for index 0 and 1.
    ComboSprache->SetItems({QStringLiteral("Deutsch"), QStringLiteral("Englisch")});
    ComboSprache->SetDataField("Sprache");
    LaSprache = Beschriftung(s, "LaSprache", "Listenkopf in ...", ComboSprache);
    auto *sprache = new QHBoxLayout;
    sprache->addWidget(LaSprache);
    sprache->addWidget(ComboSprache);
    sprache->addStretch();
    links->addLayout(sprache);
    links->addSpacing(6);

    GBoxNamen = Ctl<QGroupBox>(s, "GBoxNamen");
    GBoxNamen->setTitle(QStringLiteral(" Struktur der Segler-Name "));
    auto *n = new QVBoxLayout(GBoxNamen);
    RBtnDrOpt1 = Knopf(GBoxNamen, "RBtnDrOpt1", "Hans Mustermann");
    RBtnDrOpt2 = Knopf(GBoxNamen, "RBtnDrOpt2", "Mustermann Hans");
    RBtnDrOpt3 = Knopf(GBoxNamen, "RBtnDrOpt3", "Mustermann, Hans");
    for (QRadioButton *r : {RBtnDrOpt1, RBtnDrOpt2, RBtnDrOpt3})
        n->addWidget(r);
    links->addWidget(GBoxNamen);
    CBTextDatei = Box(s, "CBTextDatei", "Mannschaft nebeneinander in einem Datensatz", "NamenNeben");
    links->addWidget(CBTextDatei);
    links->addStretch();

    // The graphics. PaGrafik takes the pixel place and size of the chosen shape, so this area
    // is laid out by position; the file rows above it use a layout of their own.
    GrafikFlaeche = Ctl<QWidget>(s, "GrafikFlaeche");
    GrafikFlaeche->setFixedSize(330, 265);
    auto *oben = Ctl<QWidget>(GrafikFlaeche, "GrafikDateien");
    oben->setGeometry(0, 0, 330, 150);
    auto *g = new QGridLayout(oben);
    g->setContentsMargins(0, 0, 0, 0);
    CBGrafik = Box(oben, "CBGrafik", "Grafik oben links auf Ergebnislisten?", "Grafik");
    EdGrafikName = Ctl<QLineEdit>(oben, "EdGrafikName");
    EdGrafikName->setReadOnly(true);
    LaGrafikName = Beschriftung(oben, "LaGrafikName", "Grafik-Datei", EdGrafikName);
    BtnGrafik = Ctl<QPushButton>(oben, "BtnGrafik");
    BtnGrafik->setText(QStringLiteral("Durchsuchen..."));
    CBFooter = Box(oben, "CBFooter", "Werbegrafik am unteren Seitenrand ?", "WerbeGraf");
    EdFooterFile = Ctl<QLineEdit>(oben, "EdFooterFile");
    EdFooterFile->setReadOnly(true);
    LaFooterName = Beschriftung(oben, "LaFooterName", "Grafik-Datei", EdFooterFile);
    BtnFooter = Ctl<QPushButton>(oben, "BtnFooter");
    BtnFooter->setText(QStringLiteral("Durchsuchen..."));
    for (QPushButton *btn : {BtnGrafik, BtnFooter})
        btn->setAutoDefault(false);
    g->addWidget(CBGrafik, 0, 0, 1, 3);
    g->addWidget(LaGrafikName, 1, 0);
    g->addWidget(EdGrafikName, 1, 1);
    g->addWidget(BtnGrafik, 1, 2);
    g->setRowMinimumHeight(2, 8);
    g->addWidget(CBFooter, 3, 0, 1, 3);
    g->addWidget(LaFooterName, 4, 0);
    g->addWidget(EdFooterFile, 4, 1);
    g->addWidget(BtnFooter, 4, 2);
    g->setRowStretch(5, 1);

    GBoxGrafikForm = Ctl<QGroupBox>(GrafikFlaeche, "GBoxGrafikForm");
    GBoxGrafikForm->setTitle(QStringLiteral(" Darstellung der Grafik "));
    GBoxGrafikForm->setGeometry(0, 160, 205, 100);
    auto *f = new QVBoxLayout(GBoxGrafikForm);
    RBtnGrafik1 = Knopf(GBoxGrafikForm, "RBtnGrafik1", "Quadrad / Kreis");
    RBtnGrafik2 = Knopf(GBoxGrafikForm, "RBtnGrafik2", "Rechteck horizontal");
    RBtnGrafik3 = Knopf(GBoxGrafikForm, "RBtnGrafik3", "Rechteck vertikal");
    for (QRadioButton *r : {RBtnGrafik1, RBtnGrafik2, RBtnGrafik3})
        f->addWidget(r);

    PaGrafik = Ctl<QFrame>(GrafikFlaeche, "PaGrafik");
    PaGrafik->setFrameShape(QFrame::Box);
    auto *pg = new QGridLayout(PaGrafik);
    pg->setContentsMargins(1, 1, 1, 1);
    auto *titel = Beschriftung(PaGrafik, "LaPaGrafik", "Grafik");
    titel->setAlignment(Qt::AlignCenter);
    Image1 = Ctl<QLabel>(PaGrafik, "Image1");
    Image1->setScaledContents(true); // the logo is stretched to the panel
    // A label with a picture asks for at least the picture's size, and the grid would then hold
    // the frame larger than the geometry that the shape buttons give it. An explicit minimum of 1
    // by 1 overrides that.
    Image1->setMinimumSize(1, 1);
    // Title and picture share one cell, and Image1, created later, lies on top. Hiding it uncovers
    // the word "Grafik".
    pg->addWidget(titel, 0, 0);
    pg->addWidget(Image1, 0, 0);
    // The same geometry as in RBtnGrafik2Click, the shape that is checked at the start.
    PaGrafik->setGeometry(218, 186, 90, 55);

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(GrafikFlaeche);
    rechts->addStretch();
    seite->addLayout(rechts);
}

void TOption::HTMLSeiteAufbauen()
{
    QWidget *s = TabSheet4;
    auto *seite = new QVBoxLayout(s);
    RBtnHTMLStand = Knopf(s, "RBtnHTMLStand", "Standard Kopf für HTML-Liste");
    RBtnHTMLErweit = Knopf(s, "RBtnHTMLErweit", "Erweiterter Kopf für HTML-Liste");
    seite->addWidget(RBtnHTMLStand);
    seite->addWidget(RBtnHTMLErweit);

    GBoxHTMLOpt = Ctl<QGroupBox>(s, "GBoxHTMLOpt");
    auto *g = new QGridLayout(GBoxHTMLOpt);
    auto *kopf = Beschriftung(GBoxHTMLOpt, "LaSchriftGroesse", "Schriftgröße");
    g->addWidget(kopf, 0, 1);
    struct Zeile {
        // References to the members again, so each pass of the loop fills one ChBoxOpt and one
        // SpinEdOpt pointer of the dialog.
        DbCheckBox *&box;
        SpinEdit *&spin;
        const char *boxName, *spinName, *caption, *field;
    } zeilen[] = {
        {ChBoxOptClub, SpinEdOptClub, "ChBoxOptClub", "SpinEdOptClub", "Mame des veranstaltenden Clubs", "HTM_Club"},
        {ChBoxOptVeranst, SpinEdOptVeranst, "ChBoxOptVeranst", "SpinEdOptVeranst", "Name der Veranstaltung",
         "HTM_Veranst"},
        {ChBoxOptKlasse, SpinEdOptKlasse, "ChBoxOptKlasse", "SpinEdOptKlasse", "Name der Wertungsklasse", "HTM_ErgKl"},
        {ChBoxOptDatum, SpinEdOptDatum, "ChBoxOptDatum", "SpinEdOptDatum", "Datum der Veranstaltung", "HTM_Datum"},
        {ChBoxOptPktSyst, SpinEdOptPktSyst, "ChBoxOptPktSyst", "SpinEdOptPktSyst", "Punktsystem", "HTM_PktSyst"},
        {ChBoxOptWertArt, SpinEdOptWertArt, "ChBoxOptWertArt", "SpinEdOptWertArt", "Art der Wertung", "HTM_WertArt"},
        {ChBoxOptWFL, SpinEdOptWFL, "ChBoxOptWFL", "SpinEdOptWFL", "Wettfahrtleiter", "HTM_WFLTR"},
        {ChBoxOptJury, SpinEdOptJury, "ChBoxOptJury", "SpinEdOptJury", "Obmann des Schiedsgerichts", "HTM_Jury"},
        {ChBoxOptRevier, SpinEdOptRevier, "ChBoxOptRevier", "SpinEdOptRevier", "Revier, auf dem die Regatta gesegelt wurde",
         "HTM_Revier"}};
    // Counts 1 to 9 and serves twice, as the grid row below the heading in row 0 and as the spin
    // edit's tag, which is its position in the text of font sizes. Reordering the rows would
    // therefore assign the stored sizes to other lines.
    int tag = 1;
    for (Zeile &z : zeilen) {
        z.box = Box(GBoxHTMLOpt, z.boxName, z.caption, z.field);
        // Any tag above 0 makes RBtnHTMLErweitClick enable and disable the box; 21 stays clear of
        // the numbers 1 to 9 that mark the spin edits.
        SetTag(z.box, 21);
        z.spin = Ctl<SpinEdit>(GBoxHTMLOpt, QString::fromLatin1(z.spinName));
        z.spin->SetMinValue(1);
        z.spin->SetMaxValue(4);
        z.spin->setFixedWidth(60);
        SetTag(z.spin, tag);
        g->addWidget(z.box, tag, 0);
        g->addWidget(z.spin, tag, 1);
        ++tag;
    }
    g->setColumnStretch(0, 1);
    seite->addWidget(GBoxHTMLOpt);
    seite->addStretch();
}

// Sorts the spin edits by tag, so entry 0 is the one with tag 1, whatever order the children come
// in. The list has nine entries in any case, and one without an edit stays null.
QList<SpinEdit *> TOption::SchriftEdits() const
{
    QList<SpinEdit *> edits(9, nullptr);
    for (QWidget *w : ChildControls(GBoxHTMLOpt))
        if (auto *s = qobject_cast<SpinEdit *>(w); s && Tag(s) >= 1 && Tag(s) <= 9)
            edits[Tag(s) - 1] = s;
    return edits;
}

// Gives the character at position n to the edit with tag n. The text "3x2" passes 3 to the first,
// 0 to the second because "x" is no digit, and 2 to the third; the edits beyond the end of the
// text keep their values.
void TOption::SchriftEditsSetzen(const QString &text)
{
    const QList<SpinEdit *> edits = SchriftEdits();
    for (int n = 1; n <= 9; ++n) {
        if (!edits[n - 1] || n > text.size())
            continue;
        const QChar c = text[n - 1];
        edits[n - 1]->SetValue(c.isDigit() ? c.digitValue() : 0);
    }
}

// ---------------------------------------------------------------- pages and their tabs

void TOption::TabMarkieren(QWidget *page, bool on) { PageControl1->SetTabHighlight(page, on); }

bool TOption::TabHervorgehoben(QWidget *page) const { return PageControl1->TabHighlighted(page); }

// Changes the page from code. An index outside the pages or the page already shown does nothing.
// The highlight moves here in the same order as on a user's click: off while the old page is
// active, on once the new one is.
void TOption::ZeigeSeite(int seite)
{
    if (seite < 0 || seite >= PageControl1->PageCount())
        return;
    QWidget *page = PageControl1->Pages(seite);
    if (page == PageControl1->ActivePage())
        return;
    TabMarkieren(PageControl1->ActivePage(), false);
    PageControl1->SetActivePage(page);
    TabMarkieren(page, true);
}

void TOption::PageControl1Changing() { TabMarkieren(PageControl1->ActivePage(), false); }

void TOption::PageControl1Change()
{
    TabMarkieren(PageControl1->ActivePage(), true);
    // Brings the controls of the HTML page into line with the radio button. Despite its name, the
    // method called only refreshes enabled states and selects nothing.
    if (PageControl1->ActivePage() == TabSheet4)
        RBtnHTMLErweitClick();
}

// ---------------------------------------------------------------- show

void TOption::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return; // the window system showed it again (restored), the dialog was not opened
    // Taken before FormShow and FormActivate, so the remembered state is the one from before this
    // showing and before the preview is loaded again.
    GrafikStandMerken();
    // An exception must not escape from a Qt event handler. The two steps are wrapped separately,
    // so trouble in the first does not keep the second from running.
    Guarded([this] { FormShow(); });
    Guarded([this] { FormActivate(); });
}

// Sets the dependent controls again, since the options may have been changed while the dialog was
// hidden, and then looks for the picture files. Each of the two messages appears only if its box
// is checked and the search returns an empty path.
void TOption::FormShow()
{
    RBtnHTMLErweitClick();
    YachtNameFolgen();
    BugNrFolgen();
    CheckInFolgen();
    CBMarginsClick();
    for (QWidget *w : {static_cast<QWidget *>(LaGrafikName), static_cast<QWidget *>(EdGrafikName),
                       static_cast<QWidget *>(RBtnGrafik1), static_cast<QWidget *>(RBtnGrafik2),
                       static_cast<QWidget *>(RBtnGrafik3)})
        w->setEnabled(CBGrafik->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(LaFooterName), static_cast<QWidget *>(EdFooterFile),
                       static_cast<QWidget *>(BtnFooter)})
        w->setEnabled(CBFooter->isChecked());
    // The common end of both messages; the path comes in front of it, hence the line break at the
    // start.
    const QString hinweis = QStringLiteral("\nwurde nicht gefunden!\nBitte wählen Sie unter \"Optionen > Listendruck\" "
                                           "eine Grafikdatei.");
    if (CBGrafik->isChecked() && GrafikDateiSuchen(LogoGrafikDatei).isEmpty())
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Die Grafik für das Logo oben links\n") + LogoGrafikDatei + hinweis,
                         MsgButtons::Ok);
    if (CBFooter->isChecked() && GrafikDateiSuchen(FooterGrafikDatei).isEmpty())
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Die Werbegrafik für den unteren Seitenrand\n") + FooterGrafikDatei + hinweis,
                         MsgButtons::Ok);
}

void TOption::FormActivate()
{
    if (!CBGrafik->isChecked())
        Image1->hide();
    else
        GrafikVorschauZeigen();
}

// Only listens: the event goes on to the base class, so the edit still handles the loss of focus
// itself. Focus is also lost when another window comes to the front, and EdOptStromFaktorExit then
// does nothing unless the factor was changed.
bool TOption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdOptStromFaktor && event->type() == QEvent::FocusOut)
        Guarded([this] { EdOptStromFaktorExit(); });
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- check boxes

void TOption::CBLandClick() { LandAnzeigen = CBLand->isChecked(); }

// Yacht name and bow number exclude each other: while one is checked, this method or BugNrFolgen
// disables the other, and clearing it frees both. The list-only box can be used only with its own
// box checked.
void TOption::YachtNameFolgen()
{
    CBYachtNameDr->setEnabled(CBYachtName->isChecked());
    CBBugNr->setEnabled(!CBYachtName->isChecked());
}

void TOption::BugNrFolgen()
{
    CBBugNrDr->setEnabled(CBBugNr->isChecked());
    CBYachtName->setEnabled(!CBBugNr->isChecked());
}

// The two registrations belong to the check-in and are disabled without it; their check marks are
// not touched.
void TOption::CheckInFolgen()
{
    CBMeldeKarte->setEnabled(CBCheckIn->isChecked());
    CBSegelAnweisung->setEnabled(CBCheckIn->isChecked());
}

// Only enables or disables. It runs for every change of the box, also when another record is
// shown, whereas the preview belongs to CBGrafikClick.
void TOption::GrafikFolgen()
{
    for (QWidget *w : {static_cast<QWidget *>(LaGrafikName), static_cast<QWidget *>(EdGrafikName),
                       static_cast<QWidget *>(BtnGrafik), static_cast<QWidget *>(RBtnGrafik1),
                       static_cast<QWidget *>(RBtnGrafik2), static_cast<QWidget *>(RBtnGrafik3)})
        w->setEnabled(CBGrafik->isChecked());
}

void TOption::FooterFolgen()
{
    for (QWidget *w : {static_cast<QWidget *>(LaFooterName), static_cast<QWidget *>(EdFooterFile),
                       static_cast<QWidget *>(BtnFooter)})
        w->setEnabled(CBFooter->isChecked());
}

// The field has to be cleared as well, because YachtNameFolgen disables the list-only box and the
// user could then no longer uncheck it.
void TOption::CBYachtNameClick()
{
    ListenFeldLoeschen(CBYachtName, "YNameListe");
    YachtNameFolgen();
}

void TOption::CBBugNrClick()
{
    ListenFeldLoeschen(CBBugNr, "BugNr_Liste");
    BugNrFolgen();
}

void TOption::CBCheckInClick()
{
    CheckInFolgen();
    // Without check-in marks the work form's combo box goes back to its first entry.
    if (!CBCheckIn->isChecked() && FormA)
        FormA->CbDrSeg->setCurrentIndex(0);
}

void TOption::CBYstKorrClick()
{
    if (!FormA)
        return;
    if (CBYstKorr->isChecked()) {
        FormA->RbDrYstK->setEnabled(true);
    } else {
        // The choice moves to RbDrBoot before the button is disabled; otherwise a disabled button
        // would stay checked.
        if (FormA->RbDrYstK->isChecked())
            FormA->RbDrBoot->setChecked(true);
        FormA->RbDrYstK->setEnabled(false);
    }
}

// Shows or hides the edit for the chairman together with its label. Before the work form exists
// there is nothing to adjust.
void TOption::CBSchiedsrichterClick()
{
    if (!FormA)
        return;
    FormA->EdSchRichter->setVisible(CBSchiedsrichter->isChecked());
    FormA->LaSchRichter->setVisible(CBSchiedsrichter->isChecked());
}

void TOption::CBMarginsClick()
{
    for (QWidget *w : {static_cast<QWidget *>(SpinTopMargin), static_cast<QWidget *>(LaTopMargin),
                       static_cast<QWidget *>(SpinBottomMargin), static_cast<QWidget *>(LaBottomMargin)})
        w->setEnabled(CBMargins->isChecked());
}

// Runs for the user's click only: after the enabled states it also hides the preview or loads it
// again.
void TOption::CBGrafikClick()
{
    GrafikFolgen();
    if (!CBGrafik->isChecked())
        Image1->hide();
    else
        GrafikVorschauZeigen();
}

void TOption::CBFooterClick()
{
    FooterFolgen();
    // The name is shown only if the file can be found; clearing the box leaves the name standing.
    if (CBFooter->isChecked() && !GrafikDateiSuchen(FooterGrafikDatei).isEmpty())
        FooterNameZeigen();
}

// ---------------------------------------------------------------- radio buttons, spin edits

void TOption::RBtnGrafik1Click() { PaGrafik->setGeometry(226, 175, 74, 74); }
// The three frames share one centre, so the logo does not jump when the shape changes: 218 + 90/2
// and 226 + 74/2 are both 263, and the vertical centres lie within two pixels of 212. A new size
// needs a new position to match.
void TOption::RBtnGrafik2Click() { PaGrafik->setGeometry(218, 186, 90, 55); }
void TOption::RBtnGrafik3Click() { PaGrafik->setGeometry(226, 167, 74, 90); }

// Covers the children of the group box that carry a tag, which are the boxes and spin edits set up
// in HTMLSeiteAufbauen. It reads the state of RBtnHTMLErweit, so it is right for either radio
// button.
void TOption::RBtnHTMLErweitClick()
{
    for (QWidget *w : ChildControls(GBoxHTMLOpt))
        if (Tag(w) > 0)
            w->setEnabled(RBtnHTMLErweit->isChecked());
}

void TOption::RBtnHTMLStandClick() { RBtnHTMLErweitClick(); }

// Marks the edit as changed after a press on its buttons, so that EdOptStromFaktorExit passes the
// new factor on when the focus leaves.
void TOption::EdOptStromFaktorButtonClick() { EdOptStromFaktor->SetModified(true); }

// Copies the factor to the work form only after a change, so merely passing through the edit does
// not overwrite a factor entered there. Resetting the mark keeps the same change from being copied
// twice.
void TOption::EdOptStromFaktorExit()
{
    if (!EdOptStromFaktor->Modified())
        return;
    if (FormA)
        FormA->EdWfStromFaktor->SetText(EdOptStromFaktor->Text());
    EdOptStromFaktor->SetModified(false);
}

// ---------------------------------------------------------------- OK and Cancel

void TOption::BtnOptionOKClick()
{
    Table &r = DataModule2->Regatta;
    // The record's part is left out when no regatta is open; the ini and the work form are still
    // updated below.
    if (r.Active()) {
        // Comes first, because the fields below can be set only while the record is being edited.
        RegattaBearbeiten();
        const int wind = KnopfCode(WindKnoepfe());
        const int bahn = KnopfCode(BahnKnoepfe());
        // The codes are stored as text: knots gives "3", and "0" would mean that no button is
        // checked.
        r.FieldByName("Wind").SetAsString(QString::number(wind));
        r.FieldByName("Bahn").SetAsString(QString::number(bahn));
        if (ComboSprache->currentIndex() == 0 || ComboSprache->currentIndex() == 1)
            EinheitenTexteSetzen(wind, bahn);
        r.FieldByName("GrafikForm").SetAsString(QString::number(KnopfCode(GrafikKnoepfe())));
        r.FieldByName("GrafikName").SetAsString(GrafikNamen);
        r.FieldByName("NamenStrukt").SetAsString(QString::number(KnopfCode(NamenKnoepfe())));
        if (FormA) {
            TFormA &f = *FormA;
            if (CBDSV->isChecked()) {
                // As with the yardstick button, the selection moves away before its button is
                // disabled.
                if (f.RbDrClubName->isChecked())
                    f.RbDrBoot->setChecked(true);
                f.RbDrClubName->setEnabled(false);
                f.RBtnRep1_3->setEnabled(false);
            } else {
                f.RbDrClubName->setEnabled(true);
                f.RBtnRep1_3->setEnabled(true);
            }
        }
        r.FieldByName("HTM_KopfErweit").SetAsBoolean(RBtnHTMLErweit->isChecked());
        // With the standard head the spin edits are disabled, and the sizes stored before stay as
        // they are.
        if (RBtnHTMLErweit->isChecked()) {
            const QList<SpinEdit *> edits = SchriftEdits();
            for (int n = 1; n <= 9; ++n) {
                const long wert = std::lround(edits[n - 1]->Value());
                // One character per edit: a 3 in the second edit turns "111111111" into
                // "131111111". The length is tested because position 9 must exist, and the range
                // because a value above 9 would not fit into one digit.
                if (HTMLSchriftGroessen.size() == 9 && wert >= 0 && wert <= 9)
                    HTMLSchriftGroessen[n - 1] = QChar(u'0' + int(wert));
            }
            r.FieldByName("FontHTMKopf").SetAsString(HTMLSchriftGroessen);
        }
        RegattaAenderungOffen = true;
        r.Post();
    }
    FinalSpaltenEinrichten();
    // accept hides the dialog but keeps its controls, so the two writers that follow can still
    // read them.
    accept();
    VeranstalterSchreiben();
    OptionenSchreiben();
    // From here on the pages of the work form are set up again, after the new options have been
    // stored.
    SuchBeschriftungSetzen();
    ErgGridLeeren();
    SeglerSeiteEinrichten();
    ErgEingabeSpaltenEinrichten();
    WindFelderEinrichten();
}

void TOption::BtnOptionAbbrClick()
{
    // The language has no ini key and stays as chosen; its post must count as a change, or the
    // regatta could be closed without being asked to save it.
    if (ComboSprache->Modified())
        RegattaAenderungOffen = true;
    // Cancel keeps no copy of most controls: it loads the stored values again, and the handlers of
    // the controls restore what depends on them.
    VeranstalterLesen();
    OptionenLesen();
    // Has to follow OptionenLesen, so that the picture names and the preview remembered at opening
    // win over what that loading has just set.
    GrafikStandZurueck();
    SuchBeschriftungSetzen();
    RegattaAenderungOffen = true;
    // Calls the base class by name. A plain reject() would reach the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// The Escape key and the window's close button arrive here, so they undo the changes just as
// "Abbrechen" does.
void TOption::reject() { Guarded([this] { BtnOptionAbbrClick(); }); }

// Remembers what the ini cannot give back: the names and paths of both pictures, the texts shown
// for them, and the preview with its visibility.
void TOption::GrafikStandMerken()
{
    // The values are assigned by position, so their order must match the members of GrafikStand;
    // the closing true sets Gemerkt. isHidden asks only for an explicit hiding, while isVisible
    // would also be false whenever another page covers the picture.
    grafikStand_ = {GrafikNamen,
                    LogoName,
                    LogoGrafikDatei,
                    FooterName,
                    FooterGrafikDatei,
                    EdGrafikName->text(),
                    EdFooterFile->text(),
                    Image1->pixmap(),
                    Image1->isHidden(),
                    true};
}

void TOption::GrafikStandZurueck()
{
    // Before the first showing nothing has been remembered, and restoring would wipe the names
    // with empty ones.
    if (!grafikStand_.Gemerkt)
        return;
    const GrafikStand &g = grafikStand_;
    // The shared names and paths are put back along with the controls, because other parts read
    // them without asking the dialog.
    GrafikNamen = g.Namen;
    LogoName = g.Logo;
    LogoGrafikDatei = g.LogoDatei;
    FooterName = g.Footer;
    FooterGrafikDatei = g.FooterDatei;
    EdGrafikName->setText(g.LogoFeld);
    EdFooterFile->setText(g.FooterFeld);
    Image1->setPixmap(g.Bild);
    Image1->setHidden(g.BildVersteckt);
}

} // namespace tmk
