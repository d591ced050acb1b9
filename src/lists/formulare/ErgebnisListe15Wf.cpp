/*
 * Lays out and prints a landscape result list in which each boat has the points of up to 15 races,
 * 12 in its first line and the rest in the child band below. The constructor sets up the cells,
 * partly by moving those the base form brings along. QuickRep1BeforePrint decides once per run in
 * ZweiteWfZeile whether races 13 to 15 are needed and arranges the heads for it;
 * ChildVorschBeforePrint relies on that flag for each boat. SummaryBandBeforePrint closes the list
 * with the legend and a table of race times and wind data.
 */
#include "lists/formulare/ErgebnisListe15Wf.h"

#include "lists/DruckWerte.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

namespace tmk {

TRep12Wf2zForm *Rep12Wf2zForm = nullptr;

namespace {
TErgebnisVariante Rep12Wf2zVariante()
{
    TErgebnisVariante v;
    v.Quer = true;
    v.Links = 13;
    v.Rechts = 12;
    v.FooterHoehe = 72;
    v.FinalKopf = true;
    v.HinweisBand = QStringLiteral("SuChildBand1");
    v.DankBand = QStringLiteral("suChildBand2");
    v.RegelLinks = 50;
    v.RegelBreiter = 100;
    return v;
}

TMehrWfMasse Rep12Wf2zMasse()
{
    TMehrWfMasse m;
    m.Rennen = 15;
    m.Hochformat = false;
    return m;
}

// Left edge of race w's head and of its points cell (races 13 to 15 under races 1 to 3).
double Rep12KopfLinks(int w) { return 387 + 47 * ((w - 1) % 12); }
// The remainder wraps the columns: race 12 starts at 383 + 47 * 11 = 900, race 13 again at 383
// like race 1. The step of 47 is the 36 of the points cell plus the 11 of the narrow cell next to
// it.
double Rep12ZelleLinks(int w) { return 383 + 47 * ((w - 1) % 12); }
} // namespace

TRep12Wf2zForm::TRep12Wf2zForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("Rep12Wf2zForm"), QStringLiteral("Ergebnisliste 15 Wettfahrten"),
                  Rep12Wf2zVariante(), Rep12Wf2zMasse())
{
    QuickRep1.Description = {QStringLiteral("Ergebnisliste für bis zu 15 Wettfahrten."), QString(),
                             QStringLiteral("Format: DIN A4 quer, mehrzeilig je nach Mannschaftsstärke."),
                             QStringLiteral("Schrift: Arial, 8-Punkt."), QString(),
                             QStringLiteral("Je Wettfahrt die Punkte mit Kennzeichen, die Wettfahrten 13 bis 15 "
                                            "in der zweiten Zeile.")};
    const auto mitte = Qt::AlignHCenter;
    const auto rechts = Qt::AlignRight;
    ColHeaderBand->Height = 35;
    chLaGes = Kopf("chLaGes", 0, 0, 27, 101, QStringLiteral("Ges"), mitte);
    chLaPl = Kopf("chLaPl", 0, 15, 27, 102, QStringLiteral("Pl"), mitte, true);
    chLaNat = Kopf("chLaNat", 30, 15, 32, 103, QStringLiteral("Land"), Qt::AlignLeft, true);
    chLaSNr = Kopf("chLaSNr", 63, 15, 65, 104, QStringLiteral("Segel-Nr"), Qt::AlignLeft, true);
    // Covers the same 30 to 128 as the country and sail number heads together, so the yacht name
    // and those two exclude each other on this line; the cell dtDBYachtN2 lies over its neighbours
    // in the same way.
    chLaYachtN = Kopf("chLaYachtN", 30, 15, 98, 106, QStringLiteral("Yachtname"), Qt::AlignLeft, true);
    chLaStm = Kopf("chLaStm", 133, 0, 137, 107, QStringLiteral("Steuermann/frau"));
    chLaVsch = Kopf("chLaVsch", 133, 15, 133, 109, QStringLiteral("Vorschoter"), Qt::AlignLeft, true);
    chLaJG = Kopf("chLaJG", 254, 15, 18, 111, QStringLiteral("JG"), mitte, true);
    chLaClub = Kopf("chLaClub", 275, 15, 52, 0, QStringLiteral(" Club   "), Qt::AlignLeft, true);
    chLaDSV = Kopf("chLaDSV", 330, 0, 42, 0, QStringLiteral(" DSV-"));
    chLaNr = Kopf("chLaNr", 330, 15, 42, 0, QStringLiteral(" Nr"), Qt::AlignLeft, true);
    chLaWFn = Kopf("chLaWFn", 528, 0, 267, 163, QStringLiteral("Punkte  pro  Wettfahrt"), mitte);
    for (int w = 1; w <= 15; ++w)
        chLaWf[size_t(w)] = Kopf(QStringLiteral("chLaWf%1").arg(w).toLatin1().constData(), Rep12KopfLinks(w), 15, 35,
                                 w <= 12 ? 163 + w : 0, QStringLiteral("W %1").arg(w), mitte, true);
    chLaGesPk = Kopf("chLaGesPk", 954, 0, 35, 138, QStringLiteral("Ges"), rechts);
    chLaGesPkt = Kopf("chLaGesPkt", 954, 15, 35, 123, QStringLiteral("Pkt"), rechts, true);
    chLaRL = Kopf("chLaRL", 991, 0, 37, 0, QStringLiteral(" RL-"), rechts);
    chLaRLPkt = Kopf("chLaRLPkt", 991, 15, 37, 123, QStringLiteral("Pkt"), rechts, true);

    dtDBGes = DBZelle(DetailBand, "dtDBGes", 0, 27, "GesamtRg", mitte);
    dtDBNat = DBZelle(DetailBand, "dtDBNat", 30, 32, "Nat");
    dtDBSNr = DBZelle(DetailBand, "dtDBSNr", 63, 69, "SNr");
    dtDBYachtN2 = DBZelle(DetailBand, "dtDBYachtN2", 30, 102, "YachtName");
    dtLaStm->Left = 133;
    dtLaStm->Width = 137;
    dtDBStmJG = DBZelle(DetailBand, "dtDBStmJG", 254, 18, "StmJG", mitte);
    dtDBStmClub = DBZelle(DetailBand, "dtDBStmClub", 275, 52, "StmClub");
    dtDBStmDSV = DBZelle(DetailBand, "dtDBStmDSV", 330, 42, "StmDSV");
    for (int w = 1; w <= 15; ++w) {
        // Index w is the race number. From race 13 on the cells belong to the child band and print
        // only if that band does.
        ReportBand *band = w <= 12 ? DetailBand : ChildVorsch;
        dtLaPk[size_t(w)] = Zelle(band, QStringLiteral("dtLaPk%1").arg(w).toLatin1().constData(), Rep12ZelleLinks(w),
                                  36, 50 + w, rechts);
        dtLaWZ[size_t(w)] = Zelle(band, QStringLiteral("dtLaWZ%1").arg(w).toLatin1().constData(),
                                  Rep12ZelleLinks(w) + 36, 11, 70 + w);
    }
    dtDBGesPk = DBZelle(DetailBand, "dtDBGesPk", 952, 36, "GesamtPk", rechts);
    dtDBRLPkt = DBZelle(DetailBand, "dtDBRLPkt", 990, 36, "RLPk", rechts);

    dtDBYachtN = DBZelle(ChildVorsch, "dtDBYachtN", 30, 102, "YachtName");
    // The crew cells take the left edges of the helmsman's cells (133, 254, 275, 330), so that
    // names, birth years, clubs and numbers stand in straight columns over the lines of a boat.
    dtLaVsch->Left = 133;
    dtDBVschJG->Left = 254;
    dtDBVschJG->Alignment = mitte;
    dtDBVschClub->Left = 275;
    dtDBVschClub->Width = 52;
    dtDBVschDSV->Left = 330;
    dtDBVschDSV->Width = 42;
    dtLaCrewN->Left = 133;
    dtLaCrewJG->Left = 254;
    dtLaCrewJG->Alignment = mitte;
    dtLaCrewClub->Left = 275;
    dtLaCrewClub->Width = 52;
    dtLaCrewDSV->Left = 330;
    dtLaCrewDSV->Width = 42;

    suLaFootNote = SummaryBand->AddLabel(QStringLiteral("suLaFootNote"), 0, 8, 153, 14);
    suLaFootNote->WordWrap = true;
    suLaFootNote->AutoStretch = true;
    suLaWf = SummaryBand->AddLabel(QStringLiteral("suLaWf"), 160, 8, 130, 14);
    suLaWf->SetBold(true);
    suLaWfn = SummaryBand->AddLabel(QStringLiteral("suLaWfn"), 295, 8, BandBreite() - 295, 14);
    suLaWfn->SetFont(ListenSchrift(QStringLiteral("Courier New"), 8, true));
    SummaryZeilen(160, 295, BandBreite() - 295, false, {3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0}, 20);
}

void TRep12Wf2zForm::QuickRep1BeforePrint(bool &drucken)
{
    ZweiteWfZeile = false;
    // One scored race from 13 to 15 is enough to switch the second row on; the flag starts from
    // false because the form is used for run after run.
    for (int w = 13; w <= 15; ++w)
        ZweiteWfZeile = ZweiteWfZeile || WfGewertet(GewerteteWf, w);
    TMehrWfForm::QuickRep1BeforePrint(drucken);
    // This heading stands at the top of the band, where the race heads move in the two-row layout,
    // and would be overprinted.
    chLaWFn->Enabled = !ZweiteWfZeile;
    // With a second row the heads of races 1 to 3 stand over those of 13 to 15 and the heads of
    // races 4 to 12 span both rows.
    for (int w = 1; w <= 12; ++w) {
        ReportLabel *l = chLaWf[size_t(w)];
        l->Top = ZweiteWfZeile ? 0 : 15;
        // Races 4 to 12 keep their lower edge: 0 + 30 or 15 + 15. Races 1 to 3 give up their rule,
        // as the heads of 13 to 15 below now end the column.
        if (w >= 4)
            l->Height = ZweiteWfZeile ? 30 : 15;
        else
            l->Frame.DrawBottom = !ZweiteWfZeile;
    }
    for (int w = 13; w <= 15; ++w) {
        chLaWf[size_t(w)]->SetCaption((SprachNr == 2 ? QStringLiteral("R %1") : QStringLiteral("W %1")).arg(w));
        chLaWf[size_t(w)]->Enabled = ZweiteWfZeile;
    }
}

void TRep12Wf2zForm::ChildVorschBeforePrint(bool &drucken)
{
    TMehrWfForm::ChildVorschBeforePrint(drucken);
    // The second line also carries races 13 to 15.
    drucken = drucken || ZweiteWfZeile;
}

void TRep12Wf2zForm::SummaryBandBeforePrint(bool &)
{
    const TDruckSeitenWerte &s = DruckWerte.Seite;
    for (int r = 0; r < PzDnf; ++r) {
        suKopf[size_t(r)]->SetCaption(Text(40 + r));
        suWert[size_t(r)]->SetCaption(QString());
        suKopf[size_t(r)]->Enabled = suWert[size_t(r)]->Enabled = r <= PzEnde ? s.WfZeit : s.Wind;
    }
    suLaWfn->SetCaption(QString());
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += LegendenKennz[size_t(i)] ? 1 : 0;
    // A lone discard legend moves right with the place column.
    suLaFootNote->Left = n == 1 && LegendenKennz[0] && NatVersatz > 0 ? 35 : 0;
    const int h = LegendeSetzen(0);
    int t = 0;
    // The last height that applies wins: 92 for times alone, 76 for wind alone, 156 for both, 172
    // with Wert_Art "S", each less the h that the legend returned.
    if (s.WfZeit) {
        t = 64;
        SummaryBand->Height = 92 - h;
    }
    if (s.Wind)
        SummaryBand->Height = 76 - h;
    // These two rows come back only when times and wind are both printed, PzStrom only for
    // Wert_Art "S" as well.
    for (int r : {PzGeschw, PzStrom})
        suKopf[size_t(r)]->Enabled = suWert[size_t(r)]->Enabled = false;
    if (s.WfZeit && s.Wind) {
        SummaryBand->Height = 156 - h;
        suKopf[PzGeschw]->Enabled = suWert[PzGeschw]->Enabled = true;
        if (AktKlasse().Wert_Art == QLatin1String("S")) {
            SummaryBand->Height = 172 - h;
            suKopf[PzStrom]->Enabled = suWert[PzStrom]->Enabled = true;
        }
    }
    suLaWf->Enabled = suLaWfn->Enabled = s.WfZeit || s.Wind;
    // The first wind row stands at 24, or at 88 below the time rows; each next one follows 16
    // lower.
    for (int r = PzWindRichtung; r <= PzStrom; ++r)
        suKopf[size_t(r)]->Top = suWert[size_t(r)]->Top = t + 24 + 16 * (r - PzWindRichtung);
    SummaryHoeheAbschliessen();
    if (!DataModule2 || !DataModule2->WfDr.Active())
        return;
    QString nummern;
    // "W9" plus 5 blanks and "W10" plus 4 are both 7 characters, the width also handed to
    // ProtokollAnhaengen; the fixed-pitch font keeps these columns even.
    for (int w = 1; w <= 15; ++w)
        nummern += (SprachNr == 2 ? QStringLiteral("R") : QStringLiteral("W")) + QString::number(w) +
                   Leerzeichen(w < 10 ? 5 : 4);
    suLaWfn->SetCaption(nummern);
    suLaWf->SetCaption(Text(5));
    for (int w = 1; w <= 15; ++w)
        ProtokollAnhaengen(w, 7, false);
}

} // namespace tmk
