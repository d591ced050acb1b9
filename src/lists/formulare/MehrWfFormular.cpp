/*
 * Builds and fills the result lists that print several races side by side, one cell group per
 * race. The measures in masse_ fix the places when a form is constructed; at each run the base
 * set-up goes first, then the columns are moved and switched to suit the class and the options.
 * While printing, the page header, the line of each boat and the summary read that run's state:
 * WertSatzAkt, GewerteteWf, ErsteSeite and the legend flags. The summary handlers need a fixed
 * order: legend, band height, closing the height, then the race columns.
 */
#include "lists/formulare/MehrWfFormular.h"

#include "lists/DruckWerte.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

namespace tmk {

// Sets the portrait places; what is not named here keeps the default of TMehrWfMasse. The numbers
// interlock: names start at 126, so 127 wide less 17 for the year of birth ends at 236, just
// before JGLinks 238. Change one and the sums in SpaltenEinrichten must still fit.
TMehrWfMasse HochformatMasse()
{
    TMehrWfMasse m;
    m.SNrKopfLinks = 60;
    m.SNrKopfBreite = 61;
    m.SNrLinks = 60;
    m.SNrBreite = 65;
    m.SNrOhneNatLinks = 27;
    m.SNrOhneNatKopfBreite = 98;
    m.SNrOhneNatBreite = 98;
    m.JGBreite = 17;
    m.DSVBreite = 40;
    m.ClubLinks = 258;
    m.JGKopfLinks = 237;
    m.JGLinks = 238;
    m.VschKopfBreite = 124;
    m.NamenBreite = 127;
    return m;
}

// Stretches or squeezes the letter spacing until one character advances by `teilung` pixels. If
// "0" is naturally 8 wide and the pitch is 6, the spacing becomes 75 percent. A pitch of 0 or
// less, or a font without width, leaves the font as it came.
QFont MitTeilung(QFont schrift, double teilung)
{
    // A fixed-pitch font: every character is as wide as this one.
    const double eigen = ReportTextWidth(schrift, QStringLiteral("0"));
    if (teilung > 0 && eigen > 0)
        schrift.setLetterSpacing(QFont::PercentageSpacing, 100 * teilung / eigen);
    return schrift;
}

// The base constructor must have built the skeleton before HochformatKopf runs, because that moves
// labels of the page header and adds two to it.
TMehrWfForm::TMehrWfForm(QWidget *parent, const QString &name, const QString &titel, const TErgebnisVariante &variante,
                         const TMehrWfMasse &masse)
    : TErgebnisForm(parent, name, titel, variante), masse_(masse)
{
    if (masse.Hochformat)
        HochformatKopf();
}

// Adds one column head. `linie` draws the rule under it; HochformatSpalten asks for it on the
// heads of the lower row only, so that the rule closes the two-row head.
ReportLabel *TMehrWfForm::Kopf(const char *name, double left, double top, double width, int tag,
                               const QString &caption, Qt::Alignment a, bool linie)
{
    ReportLabel *l = ColHeaderBand->AddLabel(QString::fromLatin1(name), left, top, width, 15, caption);
    l->SetFont(ListenSchrift(QStringLiteral("Arial"), masse_.Punkte, true));
    l->Tag = tag;
    l->Alignment = a;
    l->Frame.DrawBottom = linie;
    return l;
}

// Adds a cell that the handlers fill by hand. The tag matters on the child band:
// DetailBandBeforePrint empties only labels with a tag above 50 there, so a cell that changes with
// the boat needs such a tag.
ReportLabel *TMehrWfForm::Zelle(ReportBand *band, const char *name, double left, double width, int tag,
                                Qt::Alignment a)
{
    // Line 1 stands 2 pixels below the band's top, the lines under it at the top of theirs.
    ReportLabel *l = band->AddLabel(QString::fromLatin1(name), left, band == DetailBand ? 2 : 0, width, 14);
    l->SetFont(ListenSchrift(QStringLiteral("Arial"), masse_.Punkte));
    l->Tag = tag;
    l->Alignment = a;
    return l;
}

// Adds a cell bound to a field of the print view SegDr. Without DataModule2 it is created with no
// table. The base ties the bound cells to BootDa at each run, so cells added here after the
// skeleton are covered too.
ReportDBText *TMehrWfForm::DBZelle(ReportBand *band, const char *name, double left, double width, const char *feld,
                                   Qt::Alignment a)
{
    ReportDBText *t = band->AddDBText(QString::fromLatin1(name), left, band == DetailBand ? 2 : 0, width, 14,
                                      DataModule2 ? &DataModule2->SegDr : nullptr, QString::fromLatin1(feld));
    t->SetFont(ListenSchrift(QStringLiteral("Arial"), masse_.Punkte));
    t->Alignment = a;
    return t;
}

// Creates the caption and value labels of the summary rows and files them in suKopf and suWert
// under the row's index. A head tag of 0 leaves the row out. The value's tag is the head's plus
// `wertPlus`, e.g. 3 and 50 give 53.
void TMehrWfForm::SummaryZeilen(double kopfLinks, double wertLinks, double wertBreite, bool fett,
                                const std::array<int, PzAnzahl> &kopfTag, int wertPlus)
{
    static const char *const kopfNamen[PzAnzahl] = {"suLaWfDatum",   "suLaWfStart",    "suLaWfZiel1",
                                                     "suLaWfEnde",    "suLaWindRichtung", "suLaWindStaerke",
                                                     "suLaBahnLaenge", "suLaWfGeschwin", "suLaStromG",
                                                     "suLaDnf1",      "suLaDna1"};
    static const char *const wertNamen[PzAnzahl] = {"suLaDatum",    "suLaStart",     "suLaZiel1", "suLaEnde",
                                                     "suLaWindRicht", "suLaWindStaerk", "suLaBahn",  "suLaGeschwin",
                                                     "suLaStrom",    "suLaDnf",       "suLaDna"};
    for (int r = 0; r < PzAnzahl; ++r) {
        if (kopfTag[size_t(r)] == 0)
            continue;
        // The nine-row summaries start at the top; the others leave the top row to the race
        // numbers. Rows that move are placed again by the handlers.
        const double oben = r < PzDnf ? (kopfTag[0] == 1 ? 8 : 24) + 16 * r : 8 + 16 * (r - PzDnf);
        // With a first head tag of 1, row 3 lands at 8 + 48 = 56, otherwise at 72. Rows from PzDnf
        // on count from 8 again. The caption ends 4 pixels before the value.
        ReportLabel *k = SummaryBand->AddLabel(QString::fromLatin1(kopfNamen[r]), kopfLinks,
                                               oben, wertLinks - kopfLinks - 4, 14);
        k->SetFont(ListenSchrift(QStringLiteral("Arial"), 8));
        k->Tag = kopfTag[size_t(r)];
        ReportLabel *v = SummaryBand->AddLabel(QString::fromLatin1(wertNamen[r]), wertLinks, oben, wertBreite, 14);
        // The values of all races stand in one string per row, padded with characters, so only a
        // fixed pitch keeps them under their race columns.
        v->SetFont(MitTeilung(ListenSchrift(QStringLiteral("Courier New"), 8, fett), masse_.Teilung));
        v->Tag = kopfTag[size_t(r)] + wertPlus;
        suKopf[size_t(r)] = k;
        suWert[size_t(r)] = v;
    }
}

void TMehrWfForm::HochformatKopf()
{
    // Two columns of five rows: the organiser on the left, the event and its scoring on the right.
    const double b = BandBreite();
    // Captions start at a and c, values at av and cv. For a band 700 wide, c is 370 and cv 465,
    // which leaves the left values 370 - 169 - 8 = 193 pixels. Rows are 15 apart.
    const double a = 74, av = 169, c = b / 2 + 20, cv = b / 2 + 115;
    tiLaStrasse = HeaderBand->AddLabel(QStringLiteral("tiLaStrasse"), av, 68, c - av - 8, 14);
    tiLaTel = HeaderBand->AddLabel(QStringLiteral("tiLaTel"), av, 98, c - av - 8, 14);
    // Tag 1 makes the two new labels part of the organiser block, so KopfBlockZeigen shows them
    // together with the rest.
    for (ReportLabel *l : {tiLaStrasse, tiLaTel}) {
        l->SetFont(ListenSchrift(QStringLiteral("Arial"), 9));
        l->Tag = 1;
    }
    auto setze = [](ReportLabel *l, double left, double top, double width) {
        l->Left = left;
        l->Top = top;
        l->Width = width;
    };
    setze(tiLaVeranst, a, 53, 95);
    setze(tiLaClub, av, 53, 60);
    // The short club name takes the first 60 pixels of the row; the full name follows 62 further
    // right and ends 8 before the right column.
    setze(tiLaSegelClub, av + 62, 53, c - av - 70);
    setze(tiLaStrasse, av, 68, c - av - 8);
    setze(tiLaOrt, av, 83, c - av - 8);
    setze(tiLaTel, av, 98, c - av - 8);
    setze(tiLaDat, c, 53, 95);
    setze(tilaDatum, cv, 53, b - cv);
    setze(tiLaRev, c, 68, 95);
    setze(tiLaRevier, cv, 68, b - cv);
    setze(tiLaWfL, c, 83, 95);
    setze(tiLaWfLtr, cv, 83, b - cv);
    setze(tiLaPktS, c, 98, 95);
    setze(tiLaPktSyst, cv, 98, b - cv);
    setze(tiLaWertung, c, 113, 95);
    setze(tiLaWertArt, cv, 113, b - cv);
    // The umpire takes the race officer's row here.
    for (ReportLabel *l : {tiLaSchiedsr, tiLaSchiedsricht}) {
        // Without Tag 0 the pair would count as part of the organiser block and be switched on
        // again with it.
        l->Tag = 0;
        l->Enabled = false;
    }
}

// Another placing of the same block for forms that need wider columns: five rows 17 apart on the
// left, the organiser from 432 on the right. HochformatKopf must have run, as it creates
// tiLaStrasse and tiLaTel. `clubLinks` has to exceed 434, or the caption before it gets no width.
void TMehrWfForm::KopfPlaetzeSetzen(double clubLinks, double clubBreite, double adressBreite)
{
    auto setze = [](ReportLabel *l, double left, double top, double width) {
        l->Left = left;
        l->Top = top;
        l->Width = width;
    };
    const std::pair<ReportLabel *, ReportLabel *> zeilen[] = {
        {tiLaDat, tilaDatum}, {tiLaRev, tiLaRevier}, {tiLaWfL, tiLaWfLtr}, {tiLaPktS, tiLaPktSyst}, {tiLaWertung, tiLaWertArt}};
    for (int i = 0; i < 5; ++i) {
        setze(zeilen[i].first, 88, 53 + 17 * i, 110);
        setze(zeilen[i].second, 200, 53 + 17 * i, 230);
    }
    tiLaRevier->Width = 235;
    setze(tiLaVeranst, 432, 53, clubLinks - 434);
    setze(tiLaClub, clubLinks, 53, clubBreite);
    setze(tiLaSegelClub, 460, 70, adressBreite);
    tiLaSegelClub->SetFontSize(10);
    setze(tiLaStrasse, 460, 87, adressBreite);
    setze(tiLaOrt, 460, 104, adressBreite);
    setze(tiLaTel, 460, 121, adressBreite);
}

// Creates the portrait columns and moves the crew cells of the skeleton under them. `z2` is the
// top of the lower head row. The skeleton needs both crew bands with federation numbers, since
// their cells are used untested. Without `mitGesamt` the total and RL cells are not created, so
// users of those must check for null.
void TMehrWfForm::HochformatSpalten(double z2, bool mitGesamt)
{
    const auto mitte = Qt::AlignHCenter;
    const auto rechts = Qt::AlignRight;
    ColHeaderBand->Height = 35;
    chLaGes = Kopf("chLaGes", 0, 0, 25, 101, QStringLiteral("Ges"), mitte);
    chLaPl = Kopf("chLaPl", 0, z2, 25, 102, QStringLiteral("Pl"), mitte, true);
    chLaNat = Kopf("chLaNat", 27, z2, 32, 103, QStringLiteral("Land"), Qt::AlignLeft, true);
    chLaSNr = Kopf("chLaSNr", 60, z2, 61, 104, QStringLiteral("Segel-Nr"), Qt::AlignLeft, true);
    chLaYachtN = Kopf("chLaYachtN", 27, z2, 98, 106, QStringLiteral("Yachtname"), Qt::AlignLeft, true);
    chLaStm = Kopf("chLaStm", 126, 0, 127, 107, QStringLiteral("Steuermann/frau"));
    chLaVsch = Kopf("chLaVsch", 126, z2, 124, 109, QStringLiteral("Vorschoter"), Qt::AlignLeft, true);
    chLaJG = Kopf("chLaJG", 237, z2, 17, 111, QStringLiteral("JG"), mitte, true);
    chLaClub = Kopf("chLaClub", 258, z2, 52, 0, QStringLiteral(" Club   "), Qt::AlignLeft, true);
    chLaDSV = Kopf("chLaDSV", 312, 0, 40, 0, QStringLiteral(" DSV-"));
    chLaNr = Kopf("chLaNr", 312, z2, 40, 0, QStringLiteral(" Nr"), Qt::AlignLeft, true);
    if (mitGesamt) {
        chLaGesPk = Kopf("chLaGesPk", 645, 0, 36, 138, QStringLiteral("Ges"), rechts);
        chLaGesPkt = Kopf("chLaGesPkt", 645, z2, 36, 123, QStringLiteral("Pkt"), rechts, true);
        chLaRL = Kopf("chLaRL", 683, 0, 35, 0, QStringLiteral(" RL-"), rechts);
        chLaRLPkt = Kopf("chLaRLPkt", 683, z2, 35, 123, QStringLiteral("Pkt"), rechts, true);
    }

    dtDBGes = DBZelle(DetailBand, "dtDBGes", 0, 25, "GesamtRg", mitte);
    dtDBNat = DBZelle(DetailBand, "dtDBNat", 27, 32, "Nat");
    dtDBSNr = DBZelle(DetailBand, "dtDBSNr", 60, 65, "SNr");
    dtDBYachtN2 = DBZelle(DetailBand, "dtDBYachtN2", 27, 98, "YachtName");
    dtLaStm->Left = 126;
    dtLaStm->Width = 127;
    dtDBStmJG = DBZelle(DetailBand, "dtDBStmJG", 238, 17, "StmJG", mitte);
    dtDBStmClub = DBZelle(DetailBand, "dtDBStmClub", 258, 52, "StmClub");
    dtDBStmDSV = DBZelle(DetailBand, "dtDBStmDSV", 312, 40, "StmDSV");
    if (mitGesamt) {
        dtDBGesPk = DBZelle(DetailBand, "dtDBGesPk", 645, 36, "GesamtPk", rechts);
        dtDBRLPkt = DBZelle(DetailBand, "dtDBRLPkt", 683, 35, "RLPk", rechts);
    }

    dtDBYachtN = DBZelle(ChildVorsch, "dtDBYachtN", 27, 98, "YachtName");
    // Only the left edge is set for the name cells; their width depends on the year and federation
    // columns and is worked out by SpaltenEinrichten at each run.
    dtLaVsch->Left = 126;
    dtDBVschJG->Left = 238;
    dtDBVschJG->Width = 17;
    dtDBVschJG->Alignment = mitte;
    dtDBVschClub->Left = 258;
    dtDBVschClub->Width = 52;
    dtDBVschDSV->Left = 312;
    dtLaCrewN->Left = 126;
    dtLaCrewJG->Left = 238;
    dtLaCrewJG->Width = 17;
    dtLaCrewJG->Alignment = mitte;
    dtLaCrewClub->Left = 258;
    dtLaCrewClub->Width = 52;
    dtLaCrewDSV->Left = 312;
}

// Decides whether race w is printed. Both the boat cells and the summary columns ask here, which
// keeps a race from being filled in one and blank in the other.
bool TMehrWfForm::WfGefuellt(int w) const
{
    return masse_.NurSerie ? WfSerie(GewerteteWf, w) : WfGewertet(GewerteteWf, w);
}

void TMehrWfForm::QuickRep1BeforePrint(bool &drucken)
{
    // Must precede the column set-up: the base puts the column heads into the list language, and
    // SpaltenEinrichten then replaces some of those captions by crew size and options.
    TErgebnisForm::QuickRep1BeforePrint(drucken);
    SpaltenEinrichten();
}

// Chooses between one and two lines per boat. A crew of one normally needs a single line of height
// Lang; a yacht name or bow number under the sail number forces a second. Larger crews always
// start with a short line. `mitVschDSV` says whether the second person's federation number is
// switched on here or left to the caller.
void TMehrWfForm::CrewKoepfeSetzen(bool mitVschDSV)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const int crew = AktKlasse().MschSt;
    std::vector<ReportControl *> zeile2{dtLaVsch, dtDBVschJG, dtDBVschClub};
    if (crew <= 1) {
        chLaStm->Enabled = false;
        chLaVsch->SetCaption(Text(79));
        if ((o.YachtName || o.BugNr) && !(o.YachtNameDr || o.BugNrDr)) {
            // Line 2 carries the yacht name alone.
            DetailBand->Height = variante_.Kurz;
            // The child band is now the boat's last line, so it gets the taller height that
            // separates boats, while the first line stays short.
            ChildVorsch->Height = variante_.Lang;
            zeile2.push_back(dtDBVschDSV);
            for (ReportControl *c : zeile2)
                c->Enabled = false;
        } else {
            DetailBand->Height = variante_.Lang;
        }
    } else {
        chLaVsch->SetCaption(crew == 2 ? Text(9) : QStringLiteral("Crew"));
        chLaStm->Enabled = true;
        DetailBand->Height = variante_.Kurz;
        if (mitVschDSV)
            zeile2.push_back(dtDBVschDSV);
        for (ReportControl *c : zeile2)
            c->Enabled = true;
    }
}

// Sorts out the columns for nation, sail number and yacht name or bow number; with both options
// set the bow number wins. Returns how far the rank columns move right to close the gap of a
// missing nation column.
int TMehrWfForm::SNrUndYachtSetzen()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const TMehrWfMasse &m = masse_;
    if (o.YachtName || o.BugNr) {
        chLaYachtN->SetCaption(o.BugNr ? QStringLiteral("Bug-Nr") : QString::fromLatin1(m.YachtKopf));
        dtDBYachtN->DataField = dtDBYachtN2->DataField = o.BugNr ? QStringLiteral("BugNr") : QStringLiteral("YachtName");
    }
    // The form lives through many runs, so places changed by an earlier run's options are put back
    // before this run decides.
    chLaSNr->Left = m.SNrKopfLinks;
    chLaSNr->Width = m.SNrKopfBreite;
    dtDBSNr->Left = m.SNrLinks;
    dtDBSNr->Width = m.SNrBreite;
    chLaSNr->Enabled = dtDBSNr->Enabled = true;

    int versatz = LandAnzeigen ? 0 : m.PlatzOhneNat;
    chLaNat->Enabled = dtDBNat->Enabled = LandAnzeigen;
    if (o.YachtName || o.BugNr) {
        // The yacht column starts where the nation would stand, so there is no gap to close and
        // the rank columns stay at the left edge.
        versatz = 0;
        chLaYachtN->Enabled = true;
        if (o.YachtNameDr || o.BugNrDr) {
            // The name or number stands in line 1 where nation and sail number stood.
            for (ReportControl *c : std::initializer_list<ReportControl *>{dtDBNat, chLaNat, dtDBSNr, chLaSNr, dtDBYachtN})
                c->Enabled = false;
            dtDBYachtN2->Enabled = true;
        } else {
            // Without a nation the sail number takes over its place too and, in portrait, becomes
            // 98 wide like the yacht name below it.
            if (!LandAnzeigen) {
                chLaSNr->Left = m.SNrOhneNatLinks;
                chLaSNr->Width = m.SNrOhneNatKopfBreite;
                dtDBSNr->Left = m.SNrOhneNatLinks;
                dtDBSNr->Width = m.SNrOhneNatBreite;
            }
            // These heads move up to leave the lower row to the yacht head, which carries the
            // rule; a second rule would cut through the head.
            for (ReportLabel *l : {chLaNat, chLaSNr}) {
                l->Top = m.NatKopfObenMitYacht;
                l->Frame.DrawBottom = false;
            }
            dtDBYachtN2->Enabled = false;
            dtDBYachtN->Enabled = true;
        }
    } else {
        // Undoes the raised heads of an earlier run that printed yacht names.
        for (ReportLabel *l : {chLaNat, chLaSNr}) {
            l->Top = m.NatKopfOben;
            l->Frame.DrawBottom = true;
        }
        chLaYachtN->Enabled = dtDBYachtN->Enabled = dtDBYachtN2->Enabled = false;
    }
    return versatz;
}

void TMehrWfForm::SpaltenEinrichten()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = AktKlasse();
    const int crew = k.MschSt;
    const TMehrWfMasse &m = masse_;
    CrewKoepfeSetzen(true);
    NatVersatz = SNrUndYachtSetzen();
    chLaGes->Left = chLaPl->Left = dtDBGes->Left = NatVersatz;

    JGBreite = k.Jahrgang ? m.JGBreite : 0;
    chLaJG->Enabled = dtDBStmJG->Enabled = k.Jahrgang;
    dtDBVschJG->Enabled = dtLaCrewJG->Enabled = k.Jahrgang && crew > 1;

    // The option DSV set means the federation numbers are left out. Their width then goes to the
    // names, and the columns between move right by it.
    DSVBreite = o.DSV ? m.DSVBreite : 0;
    chLaDSV->Enabled = chLaNr->Enabled = dtDBStmDSV->Enabled = !o.DSV;
    dtDBVschDSV->Enabled = !o.DSV && crew > 1;
    // Exists only in forms whose crew loop band prints federation numbers.
    if (dtLaCrewDSV)
        dtLaCrewDSV->Enabled = !o.DSV && crew > 1;

    // In portrait with the numbers hidden, the club moves from 258 to 298 and ends at 350, inside
    // the room the numbers had up to 352.
    for (ReportControl *c : std::initializer_list<ReportControl *>{chLaClub, dtDBStmClub, dtDBVschClub, dtLaCrewClub})
        c->Left = m.ClubLinks + DSVBreite;
    chLaJG->Left = m.JGKopfLinks + DSVBreite;
    for (ReportControl *c : std::initializer_list<ReportControl *>{dtDBStmJG, dtDBVschJG, dtLaCrewJG})
        c->Left = m.JGLinks + DSVBreite;
    chLaVsch->Width = m.VschKopfBreite - JGBreite + DSVBreite;
    // Portrait with year and numbers: 127 - 17 = 110, ending at 236 before the year at 238. With
    // the numbers hidden: 150, ending at 276 before the year at 278.
    for (ReportControl *c : std::initializer_list<ReportControl *>{dtLaStm, dtLaVsch, dtLaCrewN})
        c->Width = m.NamenBreite - JGBreite + DSVBreite;
}

// Fills the cells of races `von` to `bis` for the current boat; WertSatzAkt must be set. Cells are
// indexed by race number, from 1. Races not printed are skipped and rely on the caller having
// emptied their cells. Without PlatzUndPunkte the one cell per race is dtLaPk, and dtLaPl is not
// touched.
void TMehrWfForm::RennZellenSetzen(int von, int bis)
{
    for (int w = von; w <= bis; ++w) {
        if (!WfGefuellt(w))
            continue;
        const TWfErgebnis &e = WertSatzAkt->WfErg[size_t(w)];
        if (masse_.PlatzUndPunkte) {
            dtLaPl[size_t(w)]->SetCaption(PlatzZelle(e));
            dtLaPk[size_t(w)]->SetCaption(PunkteZelle(e.WfPkt));
        } else {
            dtLaPk[size_t(w)]->SetCaption(RennZelle(e));
        }
        dtLaWZ[size_t(w)]->SetCaption(MarkeZelle(e));
    }
}

void TMehrWfForm::DetailBandBeforePrint(bool &drucken)
{
    // Labels keep their text from boat to boat, so a race skipped for this boat would otherwise
    // show the previous boat's result.
    for (ReportControl *c : DetailBand->Controls())
        if (auto *l = dynamic_cast<ReportLabel *>(c))
            l->SetCaption(QString());
    if (ChildVorsch)
        for (ReportControl *c : ChildVorsch->Controls())
            if (auto *l = dynamic_cast<ReportLabel *>(c); l && l->Tag > 50)
                l->SetCaption(QString());
    if (WertSatzAkt) {
        // Ranking points are shown only on a final result (status 2).
        if (dtDBRLPkt)
            dtDBRLPkt->Enabled = DruckWerte.Seite.ErgStatus == 2;
        // The first line holds at most 12 races, so with 9 it fills 1 to 9; races 13 to 15 need
        // the second line.
        RennZellenSetzen(1, std::min(masse_.Rennen, 12));
        if (ZweiteWfZeile)
            RennZellenSetzen(13, 15);
    }
    // The base runs last here, unlike in the other handlers: the emptying above would wipe any
    // label text it sets.
    TErgebnisForm::DetailBandBeforePrint(drucken);
}

// Shows the legend of the result marks and sizes the band for its first line. The room for further
// lines, 15 each, is returned and remembered but not yet added: three flags give height 33 and a
// return of 30. SummaryHoeheAbschliessen adds it once the caller has settled the height.
int TMehrWfForm::LegendeSetzen(double)
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += LegendenKennz[size_t(i)] ? 1 : 0;
    if (n == 0) {
        suLaFootNote->SetCaption(QString());
        suLaFootNote->Enabled = false;
        SummaryBand->Height = 7;
        legendenZusatz_ = 0;
        return 0;
    }
    suLaFootNote->SetCaption(LegendenText);
    suLaFootNote->Enabled = true;
    SummaryBand->Height = 33;
    legendenZusatz_ = (n - 1) * 15;
    return legendenZusatz_;
}

// Call once, after the last change to the band height. SummaryHoehe keeps the height without the
// extra legend lines; a second call would add these again and spoil it.
void TMehrWfForm::SummaryHoeheAbschliessen()
{
    SummaryHoehe = SummaryBand->Height;
    SummaryBand->Height += legendenZusatz_;
}

// Appends one race's column to each summary row, so captions must be empty before the first race
// and races must come in order. `mitPunkten` adds the rows from PzDnf on.
void TMehrWfForm::ProtokollAnhaengen(int w, int breite, bool mitPunkten)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    std::optional<TProtokollWerte> werte;
    if (WfGefuellt(w))
        werte = ProtokollWerte(AktKlNr, w, o.WindEinheit, o.BahnEinheit);
    for (int r = 0; r < PzAnzahl; ++r) {
        ReportLabel *v = suWert[size_t(r)];
        if (!v || (r >= PzDnf && !mitPunkten))
            continue;
        // A race without data still adds an empty column of the same width; otherwise the
        // following races would slide left under the wrong number.
        v->SetCaption(v->Caption() + ProtokollSpalte(werte ? (*werte)[size_t(r)] : QString(), breite));
    }
}

// Fills the summary with times and wind. Needs all nine rows from SummaryZeilen, as some are used
// without a test. `breiten` holds one column width per race, race 1 at index 0; `einzelWf` above 0
// prints that race alone, without padding.
void TMehrWfForm::SummaryNeunZeilen(const std::vector<int> &breiten, int einzelWf)
{
    const TDruckSeitenWerte &s = DruckWerte.Seite;
    for (int r = 0; r < PzDnf; ++r) {
        if (suKopf[size_t(r)]) {
            suKopf[size_t(r)]->SetCaption(Text(40 + r));
            suKopf[size_t(r)]->Enabled = suWert[size_t(r)]->Enabled = r <= PzEnde ? s.WfZeit : s.Wind;
        }
        if (suWert[size_t(r)])
            suWert[size_t(r)]->SetCaption(QString());
    }
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += LegendenKennz[size_t(i)] ? 1 : 0;
    // The legend's extra is taken off each height below and added back at the end, so the total
    // stays put: two flags give 83 - 15 = 68, then 83 again.
    const int h = LegendeSetzen(0);
    int t = 0;
    if (s.WfZeit) {
        t = 64;
        SummaryBand->Height = 83 - h;
    }
    // Three flags need 33 + 30 = 63 and fit into 67. Four need 78, so the height set by the legend
    // is kept.
    if (s.Wind && n < 4)
        SummaryBand->Height = 67 - h;
    // Speed and current appear only when times and wind are both printed, the current also only
    // for scoring kind "S".
    for (int r : {PzGeschw, PzStrom})
        suKopf[size_t(r)]->Enabled = suWert[size_t(r)]->Enabled = false;
    if (s.WfZeit && s.Wind) {
        SummaryBand->Height = 147 - h;
        suKopf[PzGeschw]->Enabled = suWert[PzGeschw]->Enabled = true;
        if (AktKlasse().Wert_Art == QLatin1String("S")) {
            SummaryBand->Height = 163 - h;
            suKopf[PzStrom]->Enabled = suWert[PzStrom]->Enabled = true;
        }
    }
    const int oben[] = {8, 24, 40};
    // Wind rows close up to the top when no times are printed: 8, 24, 40. Below the four time rows
    // they stand at 72, 88, 104.
    for (int i = 0; i < 3; ++i)
        suKopf[size_t(PzWindRichtung + i)]->Top = suWert[size_t(PzWindRichtung + i)]->Top = t + oben[i];
    // Done before the early return, so the band has its full height even when the race table is
    // closed and the values stay blank.
    SummaryHoeheAbschliessen();
    if (!DataModule2 || !DataModule2->WfDr.Active())
        return;
    if (einzelWf > 0) {
        const TListenOptionen &o = DruckWerte.Optionen;
        if (const auto werte = ProtokollWerte(AktKlNr, einzelWf, o.WindEinheit, o.BahnEinheit))
            for (int r = 0; r < PzDnf; ++r)
                suWert[size_t(r)]->SetCaption((*werte)[size_t(r)]);
        return;
    }
    for (int w = 1; w <= int(breiten.size()); ++w)
        ProtokollAnhaengen(w, breiten[size_t(w - 1)], false);
}

// Landscape forms use the base header. Portrait fills its own: the organiser block on the first
// page of a final result, one compact line otherwise. The labels are filled before the compact
// line is put together, because that line is built from their captions.
void TMehrWfForm::HeaderBandBeforePrint(bool &drucken)
{
    if (!masse_.Hochformat) {
        TErgebnisForm::HeaderBandBeforePrint(drucken);
        return;
    }
    const TListenOptionen &o = DruckWerte.Optionen;
    const int status = DruckWerte.Seite.ErgStatus;
    const TKlassenDaten &k = AktKlasse();
    tiSysTime->SetCaption(DatumZeitText());
    tiSysSeite->Prefix = Text(39);
    // LogoSetzen also sets up the picture, which the width check below relies on. The font has to
    // be fixed before the line is measured with it.
    tiKlein->SetFontSize(LogoSetzen() ? 10 : 11);
    const QString wertung = HochformatWertung();
    if (ErsteSeite)
        tiLaTitel->SetCaption(Text(status == 2 ? 30 : status == 1 ? 29 : 28) + k.KlName);
    if (Table *regatta = RegattaSatz()) {
        tiLaRegName->SetCaption(FeldText(*regatta, "RegName"));
        tilaDatum->SetCaption(FeldText(*regatta, "RegDatum"));
        // With the umpire option the rows shift: the racing area's row takes the race officer and
        // the race officer's row the umpire. BlockZeigen swaps the captions to match.
        if (o.Schiedsrichter && status == 2) {
            tiLaRevier->SetCaption(FeldText(*regatta, "WfLeiter"));
            tiLaWfLtr->SetCaption(FeldText(*regatta, "SchiedsrName"));
        } else {
            tiLaWfLtr->SetCaption(FeldText(*regatta, "WfLeiter"));
        }
    }
    if (!o.Schiedsrichter)
        tiLaRevier->SetCaption(o.EinstRevier);
    VeranstalterSetzen();

    const bool block = status == 2 && ErsteSeite;
    if (block) {
        BlockZeigen(wertung);
    } else if (ErsteSeite) {
        QString zeile = tilaDatum->Caption() + Leerzeichen(8) + wertung + Leerzeichen(9) + Text(25) +
                        (masse_.LeerNachWfLtr ? QStringLiteral(" ") : QString()) + tiLaWfLtr->Caption() +
                        Leerzeichen(7) + tiLaClub->Caption();
        const double breite = ReportTextWidth(tiKlein->Font(), zeile);
        // Beside a logo the centred line moves right until it clears the picture.
        if (tiLogo->Enabled && breite > 540)
            zeile = Leerzeichen(qRound((breite - 540) / 4)) + zeile;
        tiKlein->SetCaption(zeile);
    } else {
        tiKlein->SetCaption(tilaDatum->Caption() + Leerzeichen(13) + tiLaClub->Caption());
    }
    if (!block)
        KopfKleinZeigen();
    // Last, since the choices above depend on it; the set-up of the next run makes it true again.
    ErsteSeite = false;
}

QString TMehrWfForm::HochformatWertung() const
{
    const TKlassenDaten &k = AktKlasse();
    // Group scoring goes before the MO final, which counts only in forms that allow it; the rest
    // is left to the base.
    return k.GR_Wert ? Text(36) : k.MOF && masse_.MOFinale ? QStringLiteral("MO-Finale") : WertungsText();
}

void TMehrWfForm::VeranstalterSetzen()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    tiLaClub->SetCaption(o.EinstCl);
    tiLaSegelClub->SetCaption(o.EinstClub.left(40));
    tiLaStrasse->SetCaption(o.EinstStrasse);
    tiLaOrt->SetCaption(o.EinstOrt);
    tiLaTel->SetCaption(o.EinstTel);
}

void TMehrWfForm::BlockZeigen(const QString &wertung)
{
    const bool schiedsrichter = DruckWerte.Optionen.Schiedsrichter;
    const TKlassenDaten &k = AktKlasse();
    // Shows the block's labels and makes the band 146 high, enough for the lowest row of either
    // placing (113 or 121).
    KopfBlockZeigen(146);
    tiLaVeranst->SetCaption(Text(78));
    tiLaDat->SetCaption(Text(13));
    tiLaRev->SetCaption(Text(schiedsrichter ? 25 : 50));
    tiLaWfL->SetCaption(Text(schiedsrichter ? 103 : 25));
    tiLaPktS->SetCaption(Text(26));
    tiLaWertArt->SetCaption(wertung);
    tiLaPktSyst->SetCaption(k.Pkt_System == QLatin1String("BPS") ? QStringLiteral("Bonuspunkt-System")
                                                                 : QStringLiteral("Low-Point-System"));
    // Ranking classes add their factor to the scoring text set above and use another caption for
    // the row.
    if (k.RL_Wert) {
        tiLaWertArt->SetCaption(wertung + QStringLiteral(" / ") + ZahlText(5, 2, k.Q_Fakt));
        tiLaWertung->SetCaption(Text(37));
    } else {
        tiLaWertung->SetCaption(Text(27));
    }
}

} // namespace tmk
