/*
 * Lays out and fills a landscape result list with place, elapsed and corrected time, points and
 * mark for up to four races, plus the boat's handicap figure. The constructor hands a variant and
 * a set of measures to TMehrWfForm, moves cells the base classes created and adds its own. Before
 * the first page the captions and columns are adapted to the class and the list options; after
 * that the cells are filled boat by boat. The place of the base call inside a handler matters,
 * because TErgebnisForm moves the current score record WertSatzAkt on while it prints a boat.
 */
#include "lists/formulare/ErgebnisListeYardstick.h"

#include "lists/DruckWerte.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

#include <algorithm>

namespace tmk {

TRep4WfYstForm *Rep4WfYstForm = nullptr;

namespace {
TErgebnisVariante Rep4WfYstVariante()
{
    TErgebnisVariante v;
    v.Quer = true;
    v.Links = 10;
    v.Rechts = 13;
    v.FooterHoehe = 72;
    // The second line of a boat prints even without crew, because it carries the handicap figure
    // dtLaYst.
    v.KindImmer = true;
    // With this off TErgebnisForm creates no dtLaCrewDSV, so that pointer stays unset and has to
    // be tested before use.
    v.CrewDSV = false;
    // DankBeforePrint starts the rule 50 pixels left of the program line and makes it 100 wider,
    // so it stands out by 50 on both sides.
    v.RegelLinks = 50;
    v.RegelBreiter = 100;
    return v;
}

TMehrWfMasse Rep4WfYstMasse()
{
    TMehrWfMasse m;
    m.Rennen = 4;
    m.NurSerie = true;
    m.PlatzUndPunkte = true;
    m.Hochformat = false;
    m.NatKopfOben = 28;
    m.NatKopfObenMitYacht = 14;
    // The sail number's heading takes 60 and 61 here, the same left edge and width the constructor
    // gives chLaSNr; change both together.
    m.SNrKopfLinks = 60;
    m.SNrKopfBreite = 61;
    m.SNrLinks = 60;
    m.SNrBreite = 65;
    m.SNrOhneNatLinks = 27;
    m.SNrOhneNatKopfBreite = 98;
    m.SNrOhneNatBreite = 98;
    // Race blocks 145 or 146 pixels apart, 20 or 21 characters each: 7 pixels keep every race
    // within 4 pixels of its block.
    m.Teilung = 7;
    return m;
}

// Left edges of race w's cells: place, elapsed time, corrected time, points, mark. The points of
// races 3 and 4 end where their mark begins, as those of races 1 and 2 do (at 820 and 965 they
// ran 8 pixels into the mark).
struct YstLinks {
    double Pl, Ges, Ber, Pk, WZ;
};
// Entry 0 is filler so that the race number is the index. The points are 30 wide and end where the
// mark begins: 522 + 30 = 552 in race 1, 957 + 30 = 987 in race 4.
constexpr YstLinks YstSpalten[5] = {
    {0, 0, 0, 0, 0}, {420, 443, 486, 522, 552}, {566, 589, 630, 667, 697}, {711, 734, 775, 812, 842},
    {856, 879, 920, 957, 987}};
// The times are 37 wide, a corrected time no wider than the room before the points.
constexpr double kZeitBreite = 37;
// Race 1 has only 522 - 486 = 36 pixels before its points, so its corrected time is 36 wide; the
// other races have 37 and get the full width.
double BerBreite(const YstLinks &x) { return std::min(kZeitBreite, x.Pk - x.Ber); }
} // namespace

TRep4WfYstForm::TRep4WfYstForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("Rep4WfYstForm"), QStringLiteral("Ergebnisliste Yardstick"),
                  Rep4WfYstVariante(), Rep4WfYstMasse())
{
    QuickRep1.Description = {QStringLiteral("Ergebnisliste für Yardstick- und ORC Club-Wertung, bis zu 4 Wettfahrten."),
                             QString(), QStringLiteral("Format: DIN A4 quer, mehrzeilig je nach Mannschaftsstärke."),
                             QStringLiteral("Schrift: Arial, 8-Punkt."), QString(),
                             QStringLiteral("Je Wettfahrt Platz, gesegelte und berechnete Zeit und Punkte."),
                             QStringLiteral("Je Boot Bootstyp und Yardstick-Zahl bzw. ORC-Faktor.")};
    const auto mitte = Qt::AlignHCenter;
    const auto rechts = Qt::AlignRight;
    ColHeaderBand->Height = 49;
    // The numbers from 101 to 219 among the arguments are caption tags: TErgebnisForm replaces
    // such a caption by Text(tag - 100) before a run, so 101 takes text 1. A heading with 0 keeps
    // its caption until this form sets it.
    chLaGes = Kopf("chLaGes", 0, 14, 25, 101, QStringLiteral("Ges"), mitte);
    chLaPl = Kopf("chLaPl", 0, 28, 25, 102, QStringLiteral("Pl"), mitte, true);
    chLaNat = Kopf("chLaNat", 27, 28, 30, 103, QStringLiteral("Land"), Qt::AlignLeft, true);
    chLaSNr = Kopf("chLaSNr", 60, 28, 61, 104, QStringLiteral("Segel-Nr"), Qt::AlignLeft, true);
    chLaYachtN = Kopf("chLaYachtN", 27, 28, 98, 106, QStringLiteral("Yachtname"), Qt::AlignLeft, true);
    chLaStmann = Kopf("chLaStmann", 126, 14, 110, 107, QStringLiteral("Steuermann/frau"));
    chLaVsch = Kopf("chLaVsch", 126, 28, 107, 109, QStringLiteral("Vorschoter"), Qt::AlignLeft, true);
    chLaJG = Kopf("chLaJG", 237, 28, 18, 111, QStringLiteral("JG"), mitte, true);
    chLaStm = Kopf("chLaStm", 258, 14, 52, 180, QStringLiteral("Stm-Club"));
    chLaDSV = Kopf("chLaDSV", 258, 28, 52, 0, QStringLiteral(" DSV-Nr"), Qt::AlignLeft, true);
    chLaBootTyp = Kopf("chLaBootTyp", 313, 14, 102, 158, QStringLiteral("Bootstyp"), mitte);
    chLaYst = Kopf("chLaYst", 313, 28, 102, 0, QStringLiteral("Yardstick"), mitte, true);
    for (int w = 1; w <= 4; ++w) {
        const YstLinks &x = YstSpalten[w];
        // Builds a control name such as "chLaWf3". The returned byte array lives until the end of
        // the calling statement, so constData() is valid for that one call.
        const auto name = [w](const char *n) { return QStringLiteral("%1%2").arg(QLatin1String(n)).arg(w).toLatin1(); };
        Kopf(name("chLaWf").constData(), x.Pl + 14, 0, 116, 180 + w, QStringLiteral("%1. Wettfahrt").arg(w), mitte);
        Kopf(name("chLaGes").constData(), x.Ges, 14, 37, 186, QStringLiteral("Ges."), mitte);
        Kopf(name("chLaBer").constData(), x.Ber, 14, 37, 187, QStringLiteral("Ber."), mitte);
        Kopf(name("chLaPlW").constData(), x.Pl, 28, 23, 0, QStringLiteral(" Pl."), Qt::AlignLeft, true);
        Kopf(name("chLaGZeit").constData(), x.Ges, 28, kZeitBreite, 185, QStringLiteral("Zeit"), mitte, true);
        Kopf(name("chLaBZeit").constData(), x.Ber, 28, BerBreite(x), 185, QStringLiteral("Zeit"), mitte, true);
        Kopf(name("chLaPk").constData(), x.Pk, 28, 30, 123, QStringLiteral(" Pkt."), rechts, true);
    }
    chLaGesPk = Kopf("chLaGesPk", 1001, 14, 34, 138, QStringLiteral("Ges"), rechts);
    chLaGesPkt = Kopf("chLaGesPkt", 1001, 28, 34, 123, QStringLiteral("Pkt"), rechts, true);

    dtDBGes = DBZelle(DetailBand, "dtDBGes", 0, 25, "GesamtRg", mitte);
    dtDBNat = DBZelle(DetailBand, "dtDBNat", 27, 30, "Nat");
    dtDBSNr = DBZelle(DetailBand, "dtDBSNr", 57, 65, "SNr");
    dtDBYachtN2 = DBZelle(DetailBand, "dtDBYachtN2", 27, 98, "YachtName");
    // TErgebnisForm made this label at 133 with width 150. Here it gets this form's name column,
    // 126 to 236, which ends just before the year of birth at 238.
    dtLaStm->Left = 126;
    dtLaStm->Width = 110;
    dtDBStmJG = DBZelle(DetailBand, "dtDBStmJG", 238, 18, "StmJG", mitte);
    dtDBStmClub = DBZelle(DetailBand, "dtDBStmClub", 260, 50, "StmClub");
    dtDBBootTyp = DBZelle(DetailBand, "dtDBBootTyp", 313, 105, "Boot", mitte);
    for (int w = 1; w <= 4; ++w) {
        const YstLinks &x = YstSpalten[w];
        const auto name = [w](const char *n) { return QStringLiteral("%1%2").arg(QLatin1String(n)).arg(w).toLatin1(); };
        dtLaPl[size_t(w)] = Zelle(DetailBand, name("dtLaPl").constData(), x.Pl, 21, 30 + w, mitte);
        dtLaGesZt[size_t(w)] = Zelle(DetailBand, name("dtLaGesZt").constData(), x.Ges, kZeitBreite, 40 + w, rechts);
        dtLaBerZt[size_t(w)] = Zelle(DetailBand, name("dtLaBerZt").constData(), x.Ber, BerBreite(x), 50 + w, rechts);
        dtLaPk[size_t(w)] = Zelle(DetailBand, name("dtLaPk").constData(), x.Pk, 30, 60 + w, rechts);
        dtLaWZ[size_t(w)] = Zelle(DetailBand, name("dtLaWZ").constData(), x.WZ, 11, 70 + w);
    }
    dtDBGesPk = DBZelle(DetailBand, "dtDBGesPk", 1001, 34, "GesamtPk", rechts);

    dtDBYachtN = DBZelle(ChildVorsch, "dtDBYachtN", 27, 98, "YachtName");
    dtLaVsch->Left = 126;
    dtLaVsch->Width = 110;
    dtDBVschJG->Left = 238;
    dtDBVschJG->Alignment = mitte;
    dtDBStmDSV = DBZelle(ChildVorsch, "dtDBStmDSV", 260, 50, "StmDSV");
    dtDBVschClub->Left = 280;
    dtDBVschClub->Width = 50;
    dtLaYst = Zelle(ChildVorsch, "dtLaYst", 313, 105, 0, mitte);
    // No federation number of the crew in this form.
    dtDBVschDSV->Enabled = false;
    dtLaCrewN->Left = 126;
    dtLaCrewN->Width = 110;
    dtLaCrewJG->Left = 238;
    dtLaCrewJG->Alignment = mitte;
    dtLaCrewClub->Left = 260;
    dtLaCrewClub->Width = 50;

    // The footnote wraps inside 153 pixels and stretches downwards, so a long text makes it taller
    // and not wider.
    suLaFootNote = SummaryBand->AddLabel(QStringLiteral("suLaFootNote"), 35, 8, 153, 14);
    suLaFootNote->WordWrap = true;
    suLaFootNote->AutoStretch = true;
    SummaryZeilen(320, 470, 520, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}, 10);
}

void TRep4WfYstForm::QuickRep1BeforePrint(bool &drucken)
{
    // Has to run first: it sets SprachNr, which Text() depends on, and resets the tagged captions,
    // which would otherwise overwrite those chosen below.
    TErgebnisForm::QuickRep1BeforePrint(drucken);
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = AktKlasse();
    const int crew = k.MschSt;
    // A one-person crew has one line of names, so the upper heading goes and the lower one takes
    // text 79. With two the lower heading is text 9, with more it is "Crew".
    if (crew == 1) {
        chLaStmann->Enabled = false;
        chLaVsch->SetCaption(Text(79));
        chLaStm->Enabled = false;
    } else {
        chLaVsch->SetCaption(crew == 2 ? Text(9) : QStringLiteral("Crew"));
        chLaStmann->Enabled = chLaStm->Enabled = true;
    }
    // The overall place moves by the offset returned here. Heading and cell get the same left
    // edge, otherwise they would no longer stand above one another.
    NatVersatz = SNrUndYachtSetzen();
    chLaGes->Left = chLaPl->Left = dtDBGes->Left = NatVersatz;
    chLaJG->Enabled = dtDBStmJG->Enabled = dtDBVschJG->Enabled = dtLaCrewJG->Enabled = k.Jahrgang;
    // Without the year of birth the names may use its column: 126 + 127 = 253 still ends before
    // the club column at 258. Both widths are set on every run because the form is reused for
    // other classes.
    chLaVsch->Width = k.Jahrgang ? 107 : 127;
    for (ReportControl *c : std::initializer_list<ReportControl *>{dtLaStm, dtLaVsch, dtLaCrewN})
        c->Width = k.Jahrgang ? 110 : 127;
    // Suppressed federation numbers give their column to the clubs of the crew.
    if (o.DSV) {
        chLaStm->Enabled = false;
        chLaDSV->SetCaption(QStringLiteral(" Club"));
        dtDBStmDSV->Enabled = false;
        // 260 is the left edge of dtDBStmDSV, which has just been switched off, so the crew's club
        // stands below the helmsman's.
        dtDBVschClub->Left = 260;
        dtDBVschClub->Enabled = crew != 1;
        dtLaCrewClub->Enabled = true;
    } else {
        chLaStm->Enabled = true;
        chLaDSV->SetCaption(QStringLiteral(" DSV-Nr"));
        dtDBStmDSV->Enabled = true;
        dtDBVschClub->Enabled = dtLaCrewClub->Enabled = false;
    }
    // The letters have to match those in HandicapZelle, otherwise the heading would name another
    // figure than the one printed below it.
    const QString &art = k.Wert_Art;
    chLaYst->SetCaption(art == QLatin1String("I")   ? QStringLiteral("T M F")
                        : art == QLatin1String("G") ? QStringLiteral("G P H")
                                                    : QStringLiteral("Yardstick"));
}

void TRep4WfYstForm::DetailBandBeforePrint(bool &drucken)
{
    // Emptied first, so that a pass without a score record does not repeat the figure of the boat
    // before.
    dtLaYst->SetCaption(QString());
    if (WertSatzAkt) {
        const TWertSatz &s = *WertSatzAkt;
        // The label stands in the child band, which prints after this one, but it has to be filled
        // here: by then WertSatzAkt already points to the next boat.
        dtLaYst->SetCaption(HandicapZelle(s, AktKlasse().Wert_Art, DruckWerte.Optionen.YstKorr));
    }
    // The family clears line 1 and fills place, points and mark; the times here.
    const TWertSatz *satz = WertSatzAkt;
    TMehrWfForm::DetailBandBeforePrint(drucken);
    if (!satz)
        return;
    for (int w = 1; w <= 4; ++w) {
        // A race that is not filled is skipped, and its time cells stay as the base handler left
        // them.
        if (!WfGefuellt(w))
            continue;
        const TWfErgebnis &e = satz->WfErg[size_t(w)];
        dtLaGesZt[size_t(w)]->SetCaption(KurzZeitZelle(e.GesegZeit));
        dtLaBerZt[size_t(w)]->SetCaption(KurzZeitZelle(e.BerechZeit));
    }
}

// TErgebnisForm::DetailBandBeforePrint also calls this, merely to ask whether a second line
// follows. It therefore may run twice for one boat and must not count or advance anything.
void TRep4WfYstForm::ChildVorschBeforePrint(bool &drucken)
{
    TMehrWfForm::ChildVorschBeforePrint(drucken);
    const TKlassenDaten &k = AktKlasse();
    dtLaVsch->Enabled = k.MschSt != 1;
    dtDBVschJG->Enabled = k.MschSt != 1 && k.Jahrgang;
}

// The column widths in characters follow the race blocks at 7 pixels a character. Races 2, 3 and 4
// begin 146, 291 and 436 pixels after race 1; the text columns begin after 21, 41 and 62
// characters, at 147, 287 and 434. Moving a block in YstSpalten means working these out again.
void TRep4WfYstForm::SummaryBandBeforePrint(bool &) { SummaryNeunZeilen({21, 20, 21, 21}); }

} // namespace tmk
