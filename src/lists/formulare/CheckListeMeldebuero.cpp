/*
 * Prints the office's check-in list: a run-start handler fixes the layout, a header handler fills
 * each page head, and a detail handler fills one row at a time. QuickRep1BeforePrint must run
 * first, because it resets the blank-row supply, the running number and the first-page flag that
 * the other handlers read and change. After that each row is asked for through QuickRep1NeedData
 * and filled by DetailBandBeforePrint, which also moves the boat table on. Column positions depend
 * on whether nation, sail number and yacht name or bow number are wanted.
 */
#include "lists/formulare/CheckListeMeldebuero.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/formulare/BootsFolge.h"
#include "platform/text/FormatSettings.h"
#include "store/DataMod.h"
#include "store/Globals.h"

namespace tmk {

TRepCheckInForm *RepCheckInForm = nullptr;

namespace {

// A field the table does not have counts as no, so callers need not check whether the column
// exists.
bool JaFeld(Table &t, const char *feld)
{
    const Field *f = t.FindField(QLatin1String(feld));
    return f && f->AsBoolean();
}

} // namespace

// Builds the bands and labels once with their starting geometry. Whatever depends on the print
// options is set again in QuickRep1BeforePrint, so a changed position here must be changed there
// too if that method also sets it.
TRepCheckInForm::TRepCheckInForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepCheckInForm"), QStringLiteral("Check-Liste Meldebüro"), 6, true, false, 10,
                 8)
{
    QuickRep1.Description = {
        QStringLiteral("Check-In-Liste der gewählten Klasse."), QString(),
        QStringLiteral("Format: DIN A4 hoch, ein- bis dreizeilig je nach der Mannschaftsstärke."), QString(),
        QStringLiteral("Schrift: Arial, 10 Punkt."), QString(),
        QStringLiteral("Die Liste soll den Melde-Prozess der Segler unterstützen."), QString(),
        QStringLiteral("Es werden nur die Primär-Klassen zur Wahl angeboten."),
        QStringLiteral("Werden mehrere Klassen-Nummern gleichzeitig gewählt, so werden die Segler aller gewählten "
                       "Klassen gemischt auf das gleiche Blatt gedruckt.")};
    QuickRep1.Font = ListenSchrift(QStringLiteral("Arial"), 10);
    const QString arial = QStringLiteral("Arial");
    // The title leaves 150 free on both sides (left 150, width b - 300) and so stays centred on
    // the band.
    const double b = BandBreite();
    HeaderBand->Height = 115;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 150, 0, b - 300, 26,
                                     QStringLiteral("Check-Liste fürs Meldebüro"));
    tiLaTitel->SetFont(ListenSchrift(QStringLiteral("Times New Roman"), 16, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;
    tiLaKlasse1 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse1"), 60, 28, 610, 22);
    tiLaKlasse2 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse2"), 60, 52, 610, 22);
    for (ReportLabel *l : {tiLaKlasse1, tiLaKlasse2}) {
        l->SetFont(ListenSchrift(arial, 12, true));
        l->Alignment = Qt::AlignHCenter;
    }
    tiLaDatum = HeaderBand->AddLabel(QStringLiteral("tiLaDatum"), 0, 80, 190, 20);
    tiLaListenfuehrer = HeaderBand->AddLabel(QStringLiteral("tiLaListenfuehrer"), 230, 80, 100, 20,
                                             QStringLiteral("Listenführer:"));
    tiLaStrich = HeaderBand->AddLabel(QStringLiteral("tiLaStrich"), 330, 80, 220, 20, QString(30, QLatin1Char('_')));
    tiLaVeranstalter = HeaderBand->AddLabel(QStringLiteral("tiLaVeranstalter"), b - 170, 80, 170, 20);
    tiLaVeranstalter->Alignment = Qt::AlignRight;
    for (ReportLabel *l : {tiLaDatum, tiLaListenfuehrer, tiLaStrich, tiLaVeranstalter})
        l->SetFont(ListenSchrift(arial, 10));

    ColHeaderBand = QuickRep1.AddBand(BandKind::ColumnHeader, QStringLiteral("ColHeaderBand"), 57);
    auto kopf = [&](const char *name, double left, double top, double width, const QString &caption) {
        ReportLabel *l = ColHeaderBand->AddLabel(QString::fromLatin1(name), left, top, width, 16, caption);
        l->SetFont(ListenSchrift(arial, 9, true));
        return l;
    };
    chLaLfd = kopf("chLaLfd", 0, 17, 28, QStringLiteral("Lfd"));
    chLaNum = kopf("chLaNum", 0, 33, 28, QStringLiteral(" Nr"));
    chLaNat = kopf("chLaNat", 28, 33, 35, QStringLiteral("Nat"));
    chLaSNr = kopf("chLaSNr", 63, 33, 77, QStringLiteral("Segel-Nr"));
    chLaYachtN = kopf("chLaYachtN", 28, 33, 112, QStringLiteral("Yacht-Name"));
    chLaStm = kopf("chLaStm", 145, 33, 150, QStringLiteral("Steuermann / frau"));
    // Top 9 and height 48 add up to 57, the height of the header band, so the bottom line of a box
    // lies on the band's lower edge.
    auto kasten = [&](const char *name, double left, double width, const QString &caption) {
        ReportLabel *l = ColHeaderBand->AddLabel(QString::fromLatin1(name), left, 9, width, 48, caption);
        l->SetFont(ListenSchrift(arial, 9, true));
        l->WordWrap = true;
        l->Alignment = Qt::AlignHCenter;
        l->Frame.DrawLeft = true;
        l->Frame.DrawBottom = true;
        return l;
    };
    // Each box is one unit wider than the step to the next one (300 + 84 = 384, next left 383), so
    // neighbouring frames overlap. The detail cells below repeat the same lefts and widths to keep
    // the columns in line.
    chLaMelKarte = kasten("chLaMelKarte", 300, 84, QStringLiteral("Meldekarte vollständig ausgefüllt"));
    chLaMelGeld = kasten("chLaMelGeld", 383, 84, QStringLiteral("Meldegeld entrichtet (Euro)"));
    chLaSegAnw = kasten("chLaSegAnw", 466, 84, QStringLiteral("Segel-Anweisung ausgegeben"));
    chLaChIn = kasten("chLaChIn", 549, 75, QStringLiteral("Check-In erledigt"));
    chLaBemerk = kasten("chLaBemerk", 623, 102, QStringLiteral("\n\nBemerkung"));

    DetailBand = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), 28);
    // Tag 2 marks the cells whose top and height QuickRep1BeforePrint sets together for one-line
    // or two-line rows. Cells with Tag 0 are placed one by one there.
    auto zelle = [&](const char *name, double left, double width, int tag) {
        ReportLabel *l = DetailBand->AddLabel(QString::fromLatin1(name), left, 5, width, 23);
        l->SetFont(ListenSchrift(arial, 10));
        l->Frame.DrawBottom = true;
        l->Tag = tag;
        return l;
    };
    dtLaLfdNr = zelle("dtLaLfdNr", 0, 28, 2);
    dtLaNat = zelle("dtLaNat", 28, 35, 0);
    dtLaSNr = zelle("dtLaSNr", 63, 83, 0);
    // Covers the same stretch as nation and sail number together, 28 to 146, so it can only
    // replace them or stand on a second line below them.
    dtLaYachtN = zelle("dtLaYachtN", 28, 118, 0);
    dtLaStm = zelle("dtLaStm", 145, 156, 2);
    dtLaMelKarte = zelle("dtLaMelKarte", 300, 84, 2);
    dtLaStGeld = zelle("dtLaStGeld", 383, 84, 2);
    dtLaSegAnw = zelle("dtLaSegAnw", 466, 84, 2);
    dtLaCheckIn = zelle("dtLaCheckIn", 549, 75, 2);
    dtLaBemerk = zelle("dtLaBemerk", 623, 102, 2);
    for (ReportLabel *l : {dtLaMelKarte, dtLaStGeld, dtLaSegAnw, dtLaCheckIn, dtLaBemerk}) {
        l->Alignment = Qt::AlignHCenter;
        l->Frame.DrawLeft = true;
    }

    // The lambdas call virtual methods, so an override in a derived form takes effect without new
    // wiring.
    QuickRep1.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
    DetailBand->BeforePrint = [this](bool &d) { DetailBandBeforePrint(d); };
}

QString TRepCheckInForm::GebuehrText(double gebuehr, const QString &zahlArt)
{
    // A zero fee with kind "F" still prints its amount, while zero with another kind or none
    // leaves the cell empty. The comparison is exact, so a lower-case "f" does not count.
    if (zahlArt != QLatin1String("F") && gebuehr == 0)
        return QString();
    return FormatFloat(QStringLiteral("0.00"), gebuehr) + QStringLiteral("  ") + zahlArt;
}

// Sets up one run. The form lives on between runs, so each position, height, frame or visibility
// that one choice of options alters has to be set back here for the others; otherwise a one-line
// list printed after a two-line list would keep the raised sail number.
void TRepCheckInForm::QuickRep1BeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // 1. Empty rows.
    Vorrat.Beginnen(std::max(0, DruckWerte.Seite.LeerZeilen));
    // 2. Margins; order of the boats.
    TBueroForm::QuickRep1BeforePrint(drucken);
    SegDrListenFolge(o);
    // 3.
    LaufNr = 1;
    ErsteSeite = true;
    // 4. One-line rows.
    double kastenHoehe = 23, kastenOben = 5;
    DetailBand->Height = 28;
    for (ReportLabel *l : {dtLaNat, dtLaSNr}) {
        l->Top = 5;
        l->Height = 23;
        l->Frame.DrawBottom = true;
    }
    chLaSNr->Left = 63;
    chLaSNr->Width = 77;
    dtLaSNr->Left = 63;
    dtLaSNr->Width = 83;
    chLaSNr->Enabled = dtLaSNr->Enabled = true;
    // 5. Nation.
    chLaNat->Enabled = dtLaNat->Enabled = LandAnzeigen;
    // The nation column is 35 wide. Without it the running number moves from 0 to 35 and ends at
    // 63, where the sail number begins. With a yacht column n returns to 0, since that column
    // starts at 28.
    double n = LandAnzeigen ? 0 : 35;
    // 6. Yacht name or bow number.
    if (o.YachtName || o.BugNr) {
        // The bow number wins when both options are set.
        chLaYachtN->SetCaption(o.BugNr ? QStringLiteral("Bug-Nr") : QStringLiteral("YachtName"));
        n = 0;
        chLaYachtN->Enabled = dtLaYachtN->Enabled = true;
        if (o.YachtNameDr || o.BugNrDr) {
            // The name in place of nation and sail number.
            chLaNat->Enabled = dtLaNat->Enabled = chLaSNr->Enabled = dtLaSNr->Enabled = false;
            dtLaYachtN->Height = 23;
            dtLaYachtN->Top = 5;
        } else {
            // Two lines: nation and sail number above the name.
            if (!LandAnzeigen) {
                // The sail number takes over the nation's 35 units: it starts at 28 instead of 63
                // and grows from 77 to 112 in the head and from 83 to 118 in the row.
                chLaSNr->Left = 28;
                chLaSNr->Width = 112;
                dtLaSNr->Left = 28;
                dtLaSNr->Width = 118;
            }
            kastenHoehe = 26;
            kastenOben = 9;
            DetailBand->Height = 35;
            chLaNat->Top = chLaSNr->Top = 17;
            chLaNat->Frame.DrawBottom = chLaSNr->Frame.DrawBottom = false;
            for (ReportLabel *l : {dtLaNat, dtLaSNr}) {
                l->Top = 0;
                l->Height = 17;
                l->Frame.DrawBottom = false;
            }
            // The name follows directly on the 17 high upper line and ends at 35, the band height.
            // Only this lower line keeps its rule, as the frames above were switched off.
            dtLaYachtN->Top = 17;
            dtLaYachtN->Height = 18;
            chLaSNr->Enabled = true;
        }
    } else {
        // Undoes the raised column heads of a two-line run.
        chLaNat->Top = chLaSNr->Top = 33;
        chLaNat->Frame.DrawBottom = chLaSNr->Frame.DrawBottom = true;
        chLaYachtN->Enabled = dtLaYachtN->Enabled = false;
    }
    chLaYachtN->Frame.DrawBottom = true;
    chLaStm->Frame.DrawBottom = true;
    // 7. The cells of Tag 2 share the box height and top.
    for (ReportControl *c : DetailBand->ControlsByTag(2)) {
        c->Height = kastenHoehe;
        c->Top = kastenOben;
    }
    // 8. Running number, stamp and date move right when neither nation nor yacht name prints.
    for (ReportControl *c : std::initializer_list<ReportControl *>{tiSysTime, tiLaDatum, chLaLfd, chLaNum, dtLaLfdNr})
        c->Left = n;
    // A long helmsman grows the row.
    name_.Merken(DetailBand, dtLaStm);
}

// Runs for each page head. Without a regatta record the class lines come from a
// default-constructed TKlassenZeilen.
void TRepCheckInForm::HeaderBandBeforePrint(bool &drucken)
{
    TBueroForm::HeaderBandBeforePrint(drucken);
    TKlassenZeilen zeilen;
    if (Table *regatta = RegattaSatz()) {
        tiLaDatum->SetCaption(FeldText(*regatta, "RegDatum"));
        tiLaVeranstalter->SetCaption(DruckWerte.Optionen.EinstCl);
        zeilen = KlassenZeilenBilden();
    }
    tiLaKlasse1->SetCaption(zeilen.Zeile1);
    tiLaKlasse2->SetCaption(zeilen.Zeile2);
    tiLaKlasse2->Enabled = zeilen.Zwei();
    // Without a second class line the band loses 25 units and the row of labels moves up by the
    // same 25, from 80 to 55.
    HeaderBand->Height = zeilen.Zwei() ? 115 : 90;
    for (ReportLabel *l : {tiLaDatum, tiLaListenfuehrer, tiLaStrich, tiLaVeranstalter})
        l->Top = zeilen.Zwei() ? 80 : 55;
    // The office signs the list once, on its first page.
    tiLaListenfuehrer->Enabled = tiLaStrich->Enabled = ErsteSeite;
    // Cleared only after the two labels have read it; QuickRep1BeforePrint sets it again for the
    // next run.
    ErsteSeite = false;
}

// Vorrat decides from the boat table whether another row follows, and its LeerModus tells the
// detail handler that the row is a blank one.
void TRepCheckInForm::QuickRep1NeedData(bool &mehr) { mehr = Vorrat.Mehr(SegDrOffen()); }

void TRepCheckInForm::DetailBandBeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // The same labels serve all rows, so a "Ja" or a name from the previous boat would show up
    // again if they were not emptied first.
    LabelsLeeren(DetailBand);
    name_.Setzen(QString());
    if (Vorrat.LeerModus) {
        // Blank rows go on with the same counter: after 12 printed boats the first one gets 13.
        // They return before the table is touched.
        dtLaLfdNr->SetCaption(QString::number(LaufNr++));
        return;
    }
    Table *seg = SegDrOffen();
    if (!seg) {
        drucken = false;
        return;
    }
    drucken = BootInListe(*seg);
    // 1. Which boats: with check-in marks in use the page may leave out those (not) checked in.
    const bool eingecheckt = JaFeld(*seg, "CheckIn");
    // SeglerWahl 1 keeps the boats checked in, 2 those not checked in, and other values keep both.
    // Without the CheckIn option the choice has no effect.
    if (drucken && o.CheckIn && DruckWerte.Seite.SeglerWahl == 1)
        drucken = eingecheckt;
    else if (drucken && o.CheckIn && DruckWerte.Seite.SeglerWahl == 2)
        drucken = !eingecheckt;
    if (drucken) {
        // 2.
        dtLaLfdNr->SetCaption(QString::number(LaufNr++));
        // The counter rises only inside this branch, so boats left out leave no gap in the
        // numbers.
        dtLaNat->SetCaption(FeldText(*seg, "Nat"));
        dtLaSNr->SetCaption(FeldText(*seg, "SNr"));
        dtLaYachtN->SetCaption(YachtSpalte(*seg, o));
        name_.Setzen(NameFormatieren(o.NamensFolge, FeldText(*seg, "StmVName"), FeldText(*seg, "StmName")));
        // 3. The ticks the office already has.
        if (o.CheckIn) {
            const QString ja = QStringLiteral("Ja");
            if (eingecheckt)
                dtLaCheckIn->SetCaption(ja);
            // Entry card and sailing instructions need their own option as well as CheckIn before
            // a tick appears.
            if (DruckWerte.Optionen.MeldeKarte && JaFeld(*seg, "MeldeKarte"))
                dtLaMelKarte->SetCaption(ja);
            if (DruckWerte.Optionen.SegelAnweisung && JaFeld(*seg, "SegelAnw"))
                dtLaSegAnw->SetCaption(ja);
        }
        // 4. Entry fee.
        const Field *geld = seg->FindField(QStringLiteral("StGeld"));
        // The fee does not depend on the CheckIn option. A missing StGeld field counts as 0.
        dtLaStGeld->SetCaption(GebuehrText(geld ? geld->AsFloat() : 0, FeldText(*seg, "ZArt")));
    }
    // Moves on for boats left out as well; otherwise the next call would meet the same boat again.
    seg->Next();
}

} // namespace tmk
