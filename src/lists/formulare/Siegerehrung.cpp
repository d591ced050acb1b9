/*
 * Prints the overall result as a list for the prize giving or the press, built on the columns and
 * handlers of TMehrWfForm. The constructor sets the columns for the fullest layout; before each
 * run Einrichten switches groups of them off and lets the club name grow into the free room.
 * QuickRep1NeedData then counts the boats, and the header and detail handlers fill the captions
 * that are not bound to a field. The hourglass in sanduhr_ is shared by the handlers: it starts
 * before the set-up and is given back at the first page end or when a handler fails.
 */
#include "lists/formulare/Siegerehrung.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/MitFehlerNr.h"
#include "store/Stammdaten.h"

#include <algorithm>

namespace tmk {

TRepSiegEhrForm *RepSiegEhrForm = nullptr;

namespace {
TErgebnisVariante RepSiegEhrVariante()
{
    TErgebnisVariante v;
    v.Kurz = 16;
    v.Lang = 21;
    v.Hinweis = false;
    v.Dank = false;
    return v;
}

// These measures belong to the columns placed in the constructor and must be changed together with
// them. The sail number without a nation starts at 30 instead of 65 and is wider by the same 35,
// so its right edge stays: head 65 + 74 = 30 + 109 = 139, cell 65 + 79 = 30 + 114 = 144.
TMehrWfMasse RepSiegEhrMasse()
{
    TMehrWfMasse m;
    m.Rennen = 0;
    m.KopfZeile2 = 14;
    m.NatKopfOben = 14;
    m.SNrKopfLinks = 65;
    m.SNrKopfBreite = 74;
    m.SNrLinks = 65;
    m.SNrBreite = 79;
    m.SNrOhneNatLinks = 30;
    m.SNrOhneNatKopfBreite = 109;
    m.SNrOhneNatBreite = 114;
    m.PlatzOhneNat = 34;
    m.Punkte = 9;
    return m;
}

// For texts that may be longer than their column: they break into further lines and grow in height
// instead of being cut at the column's edge.
void Umbruch(ReportText *t)
{
    t->WordWrap = true;
    t->AutoStretch = true;
}
} // namespace

// The base constructor has already made the controls that are only moved here, such as dtLaStm,
// dtLaVsch and the crew cells; the others are created below.
TRepSiegEhrForm::TRepSiegEhrForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("RepSiegEhrForm"), QStringLiteral("Siegerehrung"), RepSiegEhrVariante(),
                  RepSiegEhrMasse())
{
    QuickRep1.Font = ListenSchrift(QStringLiteral("Arial"), 9);
    QuickRep1.Description = {
        QStringLiteral("Ergebnisliste für die Siegerehrrung."),
        QString(),
        QStringLiteral("Format:  DIN A4 hoch, mehrzeilig je nach der Mannschaftsstärke."),
        QStringLiteral("Schrift: Arial, 9 Punkt."),
        QString(),
        QStringLiteral("Die Liste enthält keine Ergebnisse der einzelnen Wettfahrten,  sondern nur den Gesamtrang "
                       "und die Gesamtpunkte."),
        QString(),
        QStringLiteral("Dafür steht aber dem Wettfahrtleiter für die Siegerehrung der volle Clubname des "
                       "Steuermannes/der Steuerfrau zur Verfügung."),
        QString(),
        QStringLiteral("Der Clubname kann nur gedruckt werden, wenn für die Steuerleute die Club-Abkürzung und die "
                       "DSV-Nr. eingegeben wurden.")};

    // Page header: the list kind over the class and its boats; the organiser block on every page.
    tiLaRegName->SetFont(ListenSchrift(QStringLiteral("Times New Roman"), 12, true));
    KopfPlaetzeSetzen(523, 195, 250);

    const auto mitte = Qt::AlignHCenter;
    const auto links = Qt::AlignLeft;
    ColHeaderBand->Height = 35;
    chLaGes = Kopf("chLaGes", 0, 0, 25, 101, QStringLiteral("Ges"), mitte);
    chLaPl = Kopf("chLaPl", 0, 14, 25, 102, QStringLiteral("Pl"), mitte, true);
    chLaNat = Kopf("chLaNat", 30, 14, 29, 103, QStringLiteral("Land"), links, true);
    chLaSNr = Kopf("chLaSNr", 65, 14, 74, 104, QStringLiteral("Segel-Nr."), links, true);
    // Spans 30 to 139, the room of nation and sail number together.
    chLaYachtN = Kopf("chLaYachtN", 30, 14, 109, 106, QStringLiteral("Yachtname"), links, true);
    chLaStm = Kopf("chLaStm", 146, 0, 145, 107, QStringLiteral("Steuermann/frau"));
    chLaVsch = Kopf("chLaVsch", 146, 14, 135, 109, QStringLiteral("Vorschoter"), links, true);
    chLaJG = Kopf("chLaJG", 286, 14, 18, 111, QStringLiteral("JG"), mitte, true);
    chLaClub = Kopf("chLaClub", 308, 14, 62, 0, QStringLiteral(" Club"), links, true);
    chLaDSV = Kopf("chLaDSV", 375, 0, 40, 0, QStringLiteral(" DSV-"));
    chLaNr = Kopf("chLaNr", 375, 14, 40, 0, QStringLiteral(" Nr"), links, true);
    // Lies over birth year, club abbreviation and federation number: it runs from 288 to 288 + 135
    // = 423, they from 286 to 415. Einrichten therefore shows either the home town or those
    // columns.
    chLaOrt = Kopf("chLaOrt", 288, 14, 135, 208, QStringLiteral("Heimatort"), links, true);
    chLaClubName = Kopf("chLaClubName", 420, 14, 249, 192, QStringLiteral("Segel-Club"), links, true);
    chLaGesPkt = Kopf("chLaGesPkt", 674, 14, 42, 207, QStringLiteral("Punkte"), mitte, true);

    // Line 1 of a boat.
    dtDBGes = DBZelle(DetailBand, "dtDBGes", 0, 22, "GesamtRg", mitte);
    dtDBNat = DBZelle(DetailBand, "dtDBNat", 30, 31, "Nat");
    dtDBSNr = DBZelle(DetailBand, "dtDBSNr", 65, 79, "SNr");
    dtDBYachtN2 = DBZelle(DetailBand, "dtDBYachtN2", 30, 114, "YachtName");
    Umbruch(dtDBYachtN2);
    dtLaStm->SetFont(ListenSchrift(QStringLiteral("Arial"), 9));
    dtLaStm->Left = 146;
    dtLaStm->Width = 135;
    Umbruch(dtLaStm);
    dtDBStmJG = DBZelle(DetailBand, "dtDBStmJG", 286, 18, "StmJG", mitte);
    dtDBStmClub = DBZelle(DetailBand, "dtDBStmClub", 308, 62, "StmClub");
    Umbruch(dtDBStmClub);
    dtDBStmDSV = DBZelle(DetailBand, "dtDBStmDSV", 375, 40, "StmDSV");
    // This cell and the next are not bound to a field: their texts have to be worked out for each
    // boat, which DetailBandBeforePrint does.
    dtLaStmOrt = Zelle(DetailBand, "dtLaStmOrt", 288, 135);
    dtLaClubName = Zelle(DetailBand, "dtLaClubName", 420, 255);
    dtDBGesPk = DBZelle(DetailBand, "dtDBGesPk", 676, 36, "GesamtPk", Qt::AlignRight);

    // Line 2: the first crew member, or the yacht name under the sail number.
    dtDBYachtN = DBZelle(ChildVorsch, "dtDBYachtN", 30, 114, "YachtName");
    Umbruch(dtDBYachtN);
    Umbruch(dtLaVsch);
    auto platz = [](ReportText *t, double left, double width) {
        t->SetFont(ListenSchrift(QStringLiteral("Arial"), 9));
        t->Left = left;
        t->Width = width;
    };
    platz(dtLaVsch, 146, 135);
    platz(dtDBVschJG, 286, 18);
    dtDBVschJG->Alignment = mitte;
    platz(dtDBVschClub, 308, 62);
    platz(dtDBVschDSV, 375, 40);
    // The crew rows: names in Arial 8.
    dtLaCrewN->Left = 146;
    dtLaCrewN->Width = 135;
    platz(dtLaCrewJG, 286, 18);
    dtLaCrewJG->Alignment = mitte;
    platz(dtLaCrewClub, 308, 62);
    platz(dtLaCrewDSV, 375, 40);

    // Comes at the end of each page, but only the first has a cursor to give back; resetting the
    // empty optional afterwards does nothing.
    QuickRep1.OnEndPage = [this](int) { sanduhr_.reset(); };
}

void TRepSiegEhrForm::QuickRep1BeforePrint(bool &drucken)
{
    sanduhr_.reset();
    sanduhr_.emplace();
    // The last function releases the hourglass when the set-up fails, as no page end would then
    // come to do it.
    MitFehlerNr(
        414, [&] {
            // TErgebnisForm is named on purpose in this call, although TMehrWfForm is the direct
            // base: a handler of TMehrWfForm is passed over, and the columns are arranged by
            // Einrichten afterwards.
            TErgebnisForm::QuickRep1BeforePrint(drucken);
            Einrichten();
        },
        [this] { sanduhr_.reset(); });
}

// Works out the run's layout from the class, the list kind and the page options. Positions are
// computed from fixed base values, never from the current ones, so repeated runs do not make the
// columns drift.
void TRepSiegEhrForm::Einrichten()
{
    const TKlassenDaten &k = AktKlasse();
    const int crew = k.MschSt;
    TDruckSeitenWerte &s = DruckWerte.Seite;
    // The old Bootzahl goes in as the fallback and the new one comes out, which is why the member
    // must not be cleared between runs.
    Bootzahl = SiegerehrungBootzahl(s, AnzWertSaetze, k.Anz_Segler, Bootzahl);

    CrewKoepfeSetzen(true);
    PlatzVersatz = SNrUndYachtSetzen();
    chLaGes->Left = chLaPl->Left = dtDBGes->Left = PlatzVersatz;

    // Each group holds the head of a column together with its cells for helmsman, first crew
    // member and crew rows, so that a column is switched or moved as a whole.
    const std::initializer_list<ReportControl *> jahrgang = {chLaJG, dtDBStmJG, dtDBVschJG, dtLaCrewJG};
    const std::initializer_list<ReportControl *> dsv = {chLaDSV, chLaNr, dtDBStmDSV, dtLaCrewDSV, dtDBVschDSV};
    const std::initializer_list<ReportControl *> club = {chLaClub, dtDBStmClub, dtLaCrewClub, dtDBVschClub};
    auto zeigen = [](std::initializer_list<ReportControl *> l, bool an) {
        for (ReportControl *c : l)
            c->Enabled = an;
    };
    // The option alone is not enough: on the prize-giving list a home town setting left over from
    // the press page has no effect.
    const bool wohnort = Listenart == 250 && s.Wohnort;
    if (wohnort) {
        // The home town takes the room of birth year, club abbreviation and federation number.
        OrtVersatz = 10;
        // The hidden columns give nothing to the club name here, as the home town stands in their
        // room. The name even moves right by OrtVersatz, to 430, to clear the town's end at 423.
        JGLuecke = 0;
        ClubGewinn = 0;
        chLaOrt->Left = dtLaStmOrt->Left = 288;
        chLaOrt->Top = 14;
        dtLaStmOrt->Width = 135;
        chLaOrt->Enabled = dtLaStmOrt->Enabled = true;
        zeigen(jahrgang, false);
        zeigen(dsv, false);
        zeigen(club, false);
    } else {
        OrtVersatz = 0;
        chLaOrt->Enabled = dtLaStmOrt->Enabled = false;
        // 22 is the step from the birth year at 286 to the club at 308, so without birth years the
        // club takes over exactly that column's place.
        JGLuecke = k.Jahrgang ? 0 : 22;
        chLaJG->Enabled = dtDBStmJG->Enabled = dtLaCrewJG->Enabled = k.Jahrgang;
        // Set apart from the other birth year cells: in a one-person class the column may show for
        // the helmsman, but there is no first crew member to fill this cell.
        dtDBVschJG->Enabled = k.Jahrgang && crew > 1;
        const bool ohneClub = Listenart == 249 && s.OhneClub;
        // With 105 gained the club name starts at 420 - 105 = 315, just right of the birth year,
        // which ends at 286 + 18 = 304.
        ClubGewinn = ohneClub ? 105 : 0;
        zeigen(dsv, !ohneClub);
        zeigen(club, !ohneClub);
        // Has to follow the two calls above, which switch the whole groups and would otherwise
        // turn these cells on again for a one-person class.
        dtDBVschDSV->Enabled = dtDBVschClub->Enabled = !ohneClub && crew > 1;
    }
    // The club name takes over the room of the columns left out to its left.
    const int j = JGLuecke, c = ClubGewinn, h = OrtVersatz;
    for (ReportControl *x : club)
        x->Left = 308 - j;
    for (ReportControl *x : dsv)
        x->Left = 375 - j;
    // What the left edge gives up the width gains, so the right edges stay at 669 for the head and
    // 675 for the name, just before the points at 676. Without birth years and club columns the
    // left edge is 420 - 22 - 105 = 293 and the widths are 376 and 382.
    chLaClubName->Left = dtLaClubName->Left = 420 - j - c + h;
    chLaClubName->Width = 249 + j + c - h;
    dtLaClubName->Width = 255 + j + c - h;
}

void TRepSiegEhrForm::QuickRep1NeedData(bool &mehr)
{
    // Never more passes than the scoring list has boats: a pass without a boat would print the
    // data-bound texts of whatever boat the view stands on.
    mehr = SatzZaehler <= std::min(Bootzahl, AnzWertSaetze);
    // Raised after the comparison, so counting from 1 the list gets exactly the smaller number of
    // passes: with 5 boats chosen and 3 in the scoring list, passes 1 to 3 print and the fourth
    // ends the report.
    ++SatzZaehler;
}

// The wording follows BooteWahl, not the boats really printed. A choice other than 1 to 3 gives an
// empty text, and the title then ends after the class name.
QString TRepSiegEhrForm::BootAuswahl() const
{
    const bool englisch = SprachNr == 2;
    const TDruckSeitenWerte &s = DruckWerte.Seite;
    switch (s.BooteWahl) {
    case 1: return englisch ? QStringLiteral("all boats") : QStringLiteral("alle Boote");
    case 2: return englisch ? QStringLiteral("one third of the boats") : QStringLiteral("das erste Drittel der Boote");
    case 3: {
        // The page's number as the set-up left it (no more than the class's boats).
        const int n = s.AnzahlBooteGekappt >= 0 ? s.AnzahlBooteGekappt : s.AnzahlBoote;
        // The first arg fills %1, the second %2, so 5 of 12 boats gives "die ersten 5 von 12
        // Booten". Both language versions need the two markers in this meaning.
        return (englisch ? QStringLiteral("the first %1 of %2 boats") : QStringLiteral("die ersten %1 von %2 Booten"))
            .arg(n)
            .arg(AnzWertSaetze);
    }
    default: return {};
    }
}

void TRepSiegEhrForm::HeaderBandBeforePrint(bool &)
{
    MitFehlerNr(
        416,
        [this] {
            const TListenOptionen &o = DruckWerte.Optionen;
            const TKlassenDaten &k = AktKlasse();
            tiSysTime->SetCaption(DatumZeitText());
            tiSysSeite->Prefix = Text(39);
            tiKlein->SetFontSize(LogoSetzen() ? 10 : 11);
            const QString wertung = HochformatWertung();
            // The cut applies to the class name and the dash, before the boat choice is added, so
            // the choice is never shortened. A name of 28 characters keeps two blanks and loses
            // the dash.
            tiLaTitel->SetCaption((k.KlName + QStringLiteral("  -  ")).left(30) + BootAuswahl());
            if (Table *regatta = RegattaSatz()) {
                const bool englisch = SprachNr == 2;
                tiLaRegName->SetCaption(Listenart == 249 ? (englisch ? QStringLiteral("Results for Prize Giving")
                                                                     : QStringLiteral("Ergebnisliste für Siegerehrung"))
                                                         : (englisch ? QStringLiteral("Results for the Press")
                                                                     : QStringLiteral("Ergebnisliste für die Presse")));
                tilaDatum->SetCaption(FeldText(*regatta, "RegDatum"));
                // There are two captions for three facts: with a referee the race officer moves
                // into the first and the sailing area is left out.
                if (o.Schiedsrichter) {
                    tiLaRevier->SetCaption(FeldText(*regatta, "WfLeiter"));
                    tiLaWfLtr->SetCaption(FeldText(*regatta, "SchiedsrName"));
                } else {
                    tiLaRevier->SetCaption(o.EinstRevier);
                    tiLaWfLtr->SetCaption(FeldText(*regatta, "WfLeiter"));
                }
            }
            VeranstalterSetzen();
            BlockZeigen(wertung);
            // Cleared after the header is filled, so the calls above still find the first page
            // marked as such.
            ErsteSeite = false;
        },
        [this] { sanduhr_.reset(); });
}

void TRepSiegEhrForm::DetailBandBeforePrint(bool &drucken)
{
    MitFehlerNr(
        415,
        [&] {
            // Runs first, because BootDa, tested below, tells whether this pass has a boat;
            // without one the captions are left alone.
            TMehrWfForm::DetailBandBeforePrint(drucken);
            Table *seg = DataModule2 ? &DataModule2->SegDr : nullptr;
            if (!BootDa || !seg)
                return;
            const QString club = FeldText(*seg, "StmClub");
            if (!club.isEmpty())
                dtLaClubName->SetCaption(ClubNameSuchen(club, FeldText(*seg, "StmDSV")));
            // Set for both list kinds; whether it is visible was settled in Einrichten.
            dtLaStmOrt->SetCaption(Heimatort(FeldText(*seg, "StmPLZOrt")));
        },
        [this] { sanduhr_.reset(); });
}

// Suppresses the closing band, so this list ends with its last boat.
void TRepSiegEhrForm::SummaryBandBeforePrint(bool &drucken) { drucken = false; }

// Like the two handlers after it, this adds nothing to the inherited work but the release of the
// hourglass: an exception passes on to the caller, yet the cursor does not stay behind.
void TRepSiegEhrForm::ChildVorschBeforePrint(bool &drucken)
{
    OhneSanduhrBeiFehler([&] { TMehrWfForm::ChildVorschBeforePrint(drucken); });
}

void TRepSiegEhrForm::LoopCrewBeforePrint(bool &drucken)
{
    OhneSanduhrBeiFehler([&] { TMehrWfForm::LoopCrewBeforePrint(drucken); });
}

void TRepSiegEhrForm::FooterBandBeforePrint(bool &drucken)
{
    OhneSanduhrBeiFehler([&] { TMehrWfForm::FooterBandBeforePrint(drucken); });
}

} // namespace tmk
