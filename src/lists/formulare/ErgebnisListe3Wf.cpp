/*
 * Lays out and fills a portrait result list with one line per boat and three race blocks. The
 * constructor hands a variant and a set of measures to the base form, then places heads and cells
 * at fixed pixel positions. At the start of a run QuickRep1BeforePrint shifts the name columns to
 * suit the nation and DSV options. For a detail line the base fills the races first, and the two
 * names follow from the boat's record in SegDr. The summary is left to SummaryNeunZeilen.
 */
#include "lists/formulare/ErgebnisListe3Wf.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

namespace tmk {

TRep3Wf1zForm *Rep3Wf1zForm = nullptr;

namespace {
// Crew and CrewSchleife are off because DetailBandBeforePrint puts the first crew member into its
// own cell beside the helmsman.
TErgebnisVariante Rep3Wf1zVariante()
{
    TErgebnisVariante v;
    v.Links = 6;
    v.Rechts = 8;
    v.Crew = false;
    v.CrewSchleife = false;
    v.Kurz = 14;
    v.Lang = 14;
    v.HinweisBand = QStringLiteral("suChildBand1");
    v.DankBand = QStringLiteral("suChildBand2");
    return v;
}

TMehrWfMasse Rep3Wf1zMasse()
{
    TMehrWfMasse m;
    m.Rennen = 3;
    m.NurSerie = true;
    m.PlatzUndPunkte = true;
    m.MOFinale = false;
    m.LeerNachWfLtr = false;
    m.DSVBreite = 21;
    // The pitch of 6.9 pixels per character has to agree with the step of 69 in the constructor's
    // loop; change both together.
    m.Teilung = 69.0 / 10; // races 69 pixels apart, ten characters each
    return m;
}
} // namespace

TRep3Wf1zForm::TRep3Wf1zForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("Rep3Wf1zForm"), QStringLiteral("Ergebnisliste 3 Wettfahrten"),
                  Rep3Wf1zVariante(), Rep3Wf1zMasse())
{
    QuickRep1.Description = {QStringLiteral("Ergebnisliste für bis zu 3 Wettfahrten."), QString(),
                             QStringLiteral("Format: DIN A4 hoch, einzeilig, für 2 Mann-Boote."),
                             QStringLiteral("Schrift: Arial, 8-Punkt."), QString(),
                             QStringLiteral("Je Wettfahrt Platz und Punkte mit Kennzeichen.")};
    const auto mitte = Qt::AlignHCenter;
    const auto rechts = Qt::AlignRight;
    // Leaves room for two rows of heads, at 0 and at 15.
    ColHeaderBand->Height = 35;
    chLaGes = Kopf("chLaGes", 0, 0, 25, 101, QStringLiteral("Ges"), mitte);
    chLaPl = Kopf("chLaPl", 0, 15, 25, 102, QStringLiteral("Pl"), mitte, true);
    chLaNat = Kopf("chLaNat", 27, 15, 32, 103, QStringLiteral("Land"), Qt::AlignLeft, true);
    chLaSNr = Kopf("chLaSNr", 60, 15, 60, 104, QStringLiteral("Segel-Nr"), Qt::AlignLeft, true);
    chLaStm = Kopf("chLaStm", 124, 15, 111, 107, QStringLiteral("Steuermann/frau"), Qt::AlignLeft, true);
    chLaVsch = Kopf("chLaVsch", 242, 15, 117, 109, QStringLiteral("Vorschoter"), Qt::AlignLeft, true);
    chLaStmCl = Kopf("chLaStmCl", 364, 0, 48, 204, QStringLiteral("Stm-"));
    chLaClub = Kopf("chLaClub", 364, 15, 48, 0, QStringLiteral("Club"), Qt::AlignLeft, true);
    chLaDSV = Kopf("chLaDSV", 414, 0, 40, 0, QStringLiteral(" DSV-"));
    chLaNr = Kopf("chLaNr", 414, 15, 40, 0, QStringLiteral(" Nr"), Qt::AlignLeft, true);
    chLaGesPk = Kopf("chLaGesPk", 669, 0, 36, 138, QStringLiteral("Ges"), rechts);
    chLaGesPkt = Kopf("chLaGesPkt", 669, 15, 36, 123, QStringLiteral("Pkt"), rechts, true);
    chLaRL = Kopf("chLaRL", 708, 0, 32, 0, QStringLiteral(" RL-"), rechts);
    chLaRLPkt = Kopf("chLaRLPkt", 708, 15, 32, 123, QStringLiteral("Pkt"), rechts, true);

    dtDBGes = DBZelle(DetailBand, "dtDBGes", 0, 25, "GesamtRg", mitte);
    dtDBNat = DBZelle(DetailBand, "dtDBNat", 27, 32, "Nat");
    dtDBSNr = DBZelle(DetailBand, "dtDBSNr", 60, 62, "SNr");
    // The base has already created this cell, so it is only placed here.
    dtLaStm->Left = 124;
    dtLaStm->Width = 114;
    dtLaVsch = Zelle(DetailBand, "dtLaVsch", 242, 120);
    dtDBStmClub = DBZelle(DetailBand, "dtDBStmClub", 364, 48, "StmClub");
    dtDBStmDSV = DBZelle(DetailBand, "dtDBStmDSV", 414, 40, "StmDSV");
    // A block is 24 for the place, 36 for the points and 11 for the code. For race 3, x is 138:
    // place from 597, points from 622, code from 658 to 669, exactly where the total begins. The
    // cell arrays are indexed by race number, so index 0 is not filled here.
    for (int w = 1; w <= 3; ++w) {
        const double x = 69 * (w - 1);
        Kopf(QStringLiteral("chLaWf%1").arg(w).toLatin1().constData(), 466 + x, 0, 65, 113 + w,
             QStringLiteral("%1. Wettf.").arg(w), mitte);
        Kopf(QStringLiteral("chLaPl%1").arg(w).toLatin1().constData(), 459 + x, 15, 24, 0, QStringLiteral("Pl"), rechts,
             true);
        Kopf(QStringLiteral("chLaPk%1").arg(w).toLatin1().constData(), 484 + x, 15, 36, 123, QStringLiteral("Pkt"),
             rechts, true);
        dtLaPl[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaPl%1").arg(w).toLatin1().constData(), 459 + x, 24,
                                  30 + w, rechts);
        dtLaPk[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaPk%1").arg(w).toLatin1().constData(), 484 + x, 36,
                                  50 + w, rechts);
        dtLaWZ[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaWZ%1").arg(w).toLatin1().constData(), 520 + x, 11,
                                  70 + w);
    }
    dtDBGesPk = DBZelle(DetailBand, "dtDBGesPk", 669, 36, "GesamtPk", rechts);
    dtDBRLPkt = DBZelle(DetailBand, "dtDBRLPkt", 708, 32, "RLPk", rechts);

    // Long notes wrap within the 153 pixels and make the label grow downwards.
    suLaFootNote = SummaryBand->AddLabel(QStringLiteral("suLaFootNote"), 35, 8, 153, 14);
    suLaFootNote->WordWrap = true;
    suLaFootNote->AutoStretch = true;
    SummaryZeilen(305, 473, BandBreite() - 473, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}, 10);
}

// The form is reused for later runs, so positions and widths are set from constants and not added
// to their last value, and both states of an option are written. The call names TErgebnisForm
// directly, so the column moves for this layout are made here.
void TRep3Wf1zForm::QuickRep1BeforePrint(bool &drucken)
{
    TErgebnisForm::QuickRep1BeforePrint(drucken);
    const TListenOptionen &o = DruckWerte.Optionen;
    // Shifted to 30, the place column ends at 55, just before the sail number at 60.
    NatVersatz = LandAnzeigen ? 0 : 30;
    // Without nations the place column stands where "Land" stood: the head goes with its column.
    chLaNat->Enabled = dtDBNat->Enabled = LandAnzeigen;
    chLaGes->Left = chLaPl->Left = dtDBGes->Left = NatVersatz;
    // With the DSV number hidden, its space is shared by the two name columns at 21 pixels each.
    // The club moves by both shares, from 364 to 406, and ends at 454, where the DSV column ended.
    // The crew cell then runs from 263 to 404 and stays clear of it.
    DSVBreite = o.DSV ? 21 : 0;
    chLaDSV->Enabled = chLaNr->Enabled = dtDBStmDSV->Enabled = !o.DSV;
    chLaStmCl->Left = chLaClub->Left = dtDBStmClub->Left = 364 + 2 * DSVBreite;
    chLaStm->Width = 111 + DSVBreite;
    dtLaStm->Width = 114 + DSVBreite;
    chLaVsch->Left = dtLaVsch->Left = 242 + DSVBreite;
    chLaVsch->Width = 117 + DSVBreite;
    dtLaVsch->Width = 120 + DSVBreite;
}

void TRep3Wf1zForm::DetailBandBeforePrint(bool &drucken)
{
    // Taken before the base call, because that call moves on and WertSatzAkt would no longer stand
    // for the boat being printed.
    const TWertSatz *satz = WertSatzAkt;
    // Clears the line, fills the races, positions SegDr on the boat and moves on.
    TMehrWfForm::DetailBandBeforePrint(drucken);
    if (!satz || !DataModule2)
        return;
    // The names are read from the record on which SegDr stands. If the table is closed or the boat
    // is not found, the names are not set here, so a wrong boat's names cannot appear.
    Table &seg = DataModule2->SegDr;
    if (!seg.Active() || !seg.Locate(QStringLiteral("SSNr"), satz->SSNr, LocateOption::CaseInsensitive))
        return;
    // Helmsman and first crew member side by side, whatever the crew size.
    const int folge = DruckWerte.Optionen.NamensFolge;
    dtLaStm->SetCaption(NameFormatieren(folge, FeldText(seg, "StmVName"), FeldText(seg, "StmName")));
    dtLaVsch->SetCaption(NameFormatieren(folge, FeldText(seg, "VschVName"), FeldText(seg, "VschName")));
}

// Three entries for three races, ten characters each as in Teilung.
void TRep3Wf1zForm::SummaryBandBeforePrint(bool &) { SummaryNeunZeilen({10, 10, 10}); }

} // namespace tmk
