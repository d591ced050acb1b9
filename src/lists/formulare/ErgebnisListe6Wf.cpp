/*
 * Lays out a portrait result list showing only the points of up to six races, and arranges its own
 * summary. The constructor builds the columns and the summary rows once. SummaryBandBeforePrint
 * then decides for each printing which rows show, stacks them below the legend rows for DNF and
 * DNA, and sets the band height to fit. Race protocol lines are appended last.
 */
#include "lists/formulare/ErgebnisListe6Wf.h"

#include "lists/DruckWerte.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

#include <algorithm>

namespace tmk {

TRep6Wf2zForm *Rep6Wf2zForm = nullptr;

namespace {
TErgebnisVariante Rep6Wf2zVariante()
{
    TErgebnisVariante v;
    v.FinalKopf = true;
    v.HinweisBand = QStringLiteral("SuChildBand1");
    v.DankBand = QStringLiteral("suChildBand2");
    return v;
}

TMehrWfMasse Rep6Wf2zMasse()
{
    TMehrWfMasse m = HochformatMasse();
    m.Rennen = 6;
    m.Teilung = 47.0 / 7; // races 47 pixels apart, seven characters each
    return m;
}
} // namespace

TRep6Wf2zForm::TRep6Wf2zForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("Rep6Wf2zForm"), QStringLiteral("Ergebnisliste 6 Wettfahrten"),
                  Rep6Wf2zVariante(), Rep6Wf2zMasse())
{
    QuickRep1.Description = {QStringLiteral("Ergebnisliste für bis zu 6 Wettfahrten."), QString(),
                             QStringLiteral("Format: DIN A4 hoch, mehrzeilig je nach Mannschaftsstärke."),
                             QStringLiteral("Schrift: Arial, 8-Punkt."), QString(),
                             QStringLiteral("Je Wettfahrt die Punkte mit Kennzeichen.")};
    HochformatSpalten(15);
    chLaWFn = Kopf("chLaWFn", 361, 0, 269, 163, QStringLiteral("Punkte  pro  Wettfahrt"), Qt::AlignHCenter);
    // Points and code take 36 + 11 = 47 pixels, the full step, so the cells adjoin without a gap.
    // The last head ends at 596 + 34 = 630, as does the common head above.
    for (int w = 1; w <= 6; ++w) {
        Kopf(QStringLiteral("chLaWf%1").arg(w).toLatin1().constData(), 361 + 47 * (w - 1), 15, 34, 163 + w,
             QStringLiteral("W %1").arg(w), Qt::AlignHCenter, true);
        dtLaPk[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaPk%1").arg(w).toLatin1().constData(),
                                  358 + 47 * (w - 1), 36, 50 + w, Qt::AlignRight);
        dtLaWZ[size_t(w)] = Zelle(DetailBand, QStringLiteral("dtLaWZ%1").arg(w).toLatin1().constData(),
                                  394 + 47 * (w - 1), 11, 70 + w);
    }
    suLaFootNote = SummaryBand->AddLabel(QStringLiteral("suLaFootNote"), 22, 8, 153, 14);
    suLaFootNote->WordWrap = true;
    suLaFootNote->AutoStretch = true;
    SummaryZeilen(220, 360, BandBreite() - 360, true, {3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2}, 20);
    // These two heads start further left than the others and end at 356, short of the values at
    // 360.
    suKopf[PzDnf]->Left = suKopf[PzDna]->Left = 180;
    suKopf[PzDnf]->Width = suKopf[PzDna]->Width = 176;
}

// The height is assigned several times and the last matching case wins, so the order of the steps
// matters. Captions, visibility and positions are set anew because the form keeps its labels
// between runs.
void TRep6Wf2zForm::SummaryBandBeforePrint(bool &)
{
    const TDruckSeitenWerte &s = DruckWerte.Seite;
    for (int r = 0; r < PzAnzahl; ++r) {
        suKopf[size_t(r)]->SetCaption(Text(r == PzDnf ? 76 : r == PzDna ? 77 : 40 + r));
        suWert[size_t(r)]->SetCaption(QString());
    }
    const bool dnf = LegendenKennz[4];
    const bool dna = LegendenKennz[5];
    suKopf[PzDnf]->Enabled = suWert[PzDnf]->Enabled = dnf;
    suKopf[PzDna]->Enabled = suWert[PzDna]->Enabled = dna;
    suKopf[PzDnf]->Top = suWert[PzDnf]->Top = 8;
    // DNA moves up into the first row when the DNF row is absent.
    suKopf[PzDna]->Top = suWert[PzDna]->Top = dnf ? 24 : 8;
    for (int r = 0; r < PzDnf; ++r)
        suKopf[size_t(r)]->Enabled = suWert[size_t(r)]->Enabled = r <= PzEnde ? s.WfZeit : s.Wind;
    // Counts the first four legend flags; all four without DNF make the band 13 pixels higher in
    // the case with wind only.
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += LegendenKennz[size_t(i)] ? 1 : 0;
    const int h = LegendeSetzen(0);
    // The rows of points for DNF-type codes and for "DNA" push the race data down.
    int e = 0;
    // One row of codes pushes the rest down by 20, both rows by 36, that is 16 more for the
    // second.
    if (dnf || dna) {
        e = 20;
        SummaryBand->Height = std::max(SummaryBand->Height, 28.0);
    }
    if (dnf && dna) {
        e = 36;
        SummaryBand->Height = std::max(SummaryBand->Height, 44.0);
    }
    int t = 0;
    if (s.WfZeit) {
        // Reserves four rows of 16 pixels for the time data, so the wind rows start below them.
        // With one code row and times, the first wind row is at 20 + 64 + 8 = 92; without times it
        // is at 28.
        t = 64;
        SummaryBand->Height = e + 78 - h;
    }
    if (s.Wind)
        SummaryBand->Height = n == 4 && !dnf ? e + 75 - h : e + 62 - h;
    // The loop above switched these rows on with the wind data. They return only when times are
    // printed too, and PzStrom only for scoring kind "S", which adds another 16 pixels of height.
    for (int r : {PzGeschw, PzStrom})
        suKopf[size_t(r)]->Enabled = suWert[size_t(r)]->Enabled = false;
    if (s.WfZeit && s.Wind) {
        SummaryBand->Height = e + 142 - h;
        suKopf[PzGeschw]->Enabled = suWert[PzGeschw]->Enabled = true;
        if (AktKlasse().Wert_Art == QLatin1String("S")) {
            SummaryBand->Height = e + 158 - h;
            suKopf[PzStrom]->Enabled = suWert[PzStrom]->Enabled = true;
        }
    }
    for (int r = PzDatum; r <= PzEnde; ++r)
        suKopf[size_t(r)]->Top = suWert[size_t(r)]->Top = e + 8 + 16 * r;
    for (int r = PzWindRichtung; r <= PzStrom; ++r)
        suKopf[size_t(r)]->Top = suWert[size_t(r)]->Top = e + t + 8 + 16 * (r - PzWindRichtung);
    // Runs after the heights and row positions are settled and before protocol lines are added.
    SummaryHoeheAbschliessen();
    if (!DataModule2 || !DataModule2->WfDr.Active())
        return;
    // Seven characters per race, the same figure as in Teilung.
    for (int w = 1; w <= 6; ++w)
        ProtokollAnhaengen(w, 7, true);
}

} // namespace tmk
