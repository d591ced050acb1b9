/*
 * Prints a sign-on sheet for the start or, for list kind 23, a control sheet for a course mark.
 * QuickRep1BeforePrint comes first: it collects the class lines, looks for a handicap class, picks
 * one to three page columns and then lays out the labels, handing the one-column case to
 * BreitesLayout. The header handler reads the class lines and the list kind, and the detail
 * handler fills one boat per call and steps the table. Both layouts work on the same labels, so
 * each has to set back what the other may have changed.
 */
#include "lists/formulare/CheckListeStart.h"

#include "lists/DruckWerte.h"
#include "lists/formulare/BootsFolge.h"
#include "store/DataMod.h"
#include "store/Globals.h"

namespace tmk {

TRepChStartForm *RepChStartForm = nullptr;

namespace {

void Schalten(std::initializer_list<ReportLabel *> ls, bool an)
{
    for (ReportLabel *l : ls)
        l->Enabled = an;
}

} // namespace

// Most column labels start at left 0 because their places depend on the run; QuickRep1BeforePrint
// and BreitesLayout move them before printing.
TRepChStartForm::TRepChStartForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepChStartForm"), QStringLiteral("Check-Liste Start"), 8, true, false, 20, 15)
{
    QuickRep1.Description = {
        QStringLiteral("Check-Liste für den Start der gewählten Klasse(n)."), QString(),
        QStringLiteral("Format: DIN A4 hoch, einzeilig."), QStringLiteral("Schrift: Arial, 11 Punkt."),
        QStringLiteral("1 bis 3 Spalten je nach Anzahl Segler."), QString(),
        QStringLiteral("Die Liste soll den WF-Start unterstützen."),
        QStringLiteral("Die Anmeldungen der Segler beim Startschiff und andere Vorkommnisse in der Startphase, wie "
                       "z.B. Frühstarts, können hier notiert werden. "),
        QString(), QStringLiteral("Es werden nur die Primär-Klassen zur Wahl angeboten."),
        QStringLiteral("Werden mehrere Klassen-Nummern gleichzeitig gewählt, so werden die Segler aller gewählten "
                       "Klassen gemischt auf das gleiche Blatt gedruckt.")};
    QuickRep1.Page.ColumnSpace = 5;
    const QString arial = QStringLiteral("Arial");
    HeaderBand->Height = 115;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 150, 0, 400, 26);
    tiLaTitel->SetFont(ListenSchrift(QStringLiteral("Times New Roman"), 16, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;
    tiLaKlasse1 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse1"), 54, 28, 610, 22);
    tiLaKlasse2 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse2"), 54, 52, 610, 22);
    for (ReportLabel *l : {tiLaKlasse1, tiLaKlasse2}) {
        l->SetFont(ListenSchrift(arial, 12, true));
        l->Alignment = Qt::AlignHCenter;
    }
    // Tag 1 lets HeaderBandBeforePrint move the whole fill-in row up or down with the number of
    // class lines.
    auto feld = [&](const char *name, double left, double width, const QString &caption) {
        ReportLabel *l = HeaderBand->AddLabel(QString::fromLatin1(name), left, 80, width, 20, caption);
        l->Tag = 1;
        l->SetFont(ListenSchrift(arial, 11));
        l->Frame.DrawBottom = true;
        return l;
    };
    tiLaDatum = feld("tiLaDatum", 0, 133, QStringLiteral("Datum:"));
    tiLaBahn = feld("tiLaBahn", 150, 118, QStringLiteral("Bahn:"));
    // This label shares its row with fields that belong to one list kind only; caption, left and
    // width are set for the kind in HeaderBandBeforePrint.
    tiLaWettfahrt = feld("tiLaWettfahrt", 285, 135, QString());
    tiLaRunde = feld("tiLaRunde", 224, 88, QStringLiteral("Runde:"));
    tiLaBahnM = feld("tiLaBahnM", 329, 133, QStringLiteral("Bahnmarke:"));
    tiLaListenfuehrer = feld("tiLaListenfuehrer", 437, 200, QStringLiteral("Listenführer:"));

    ColumnHeaderBand1 = QuickRep1.AddBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 40);
    auto kopf = [&](const char *name, double width, const QString &caption) {
        ReportLabel *l = ColumnHeaderBand1->AddLabel(QString::fromLatin1(name), 0, 20, width, 18, caption);
        l->SetFont(ListenSchrift(arial, 10, true));
        l->Frame.DrawBottom = true;
        l->Frame.Width = 2;
        return l;
    };
    chLaNat = kopf("chLaNat", 40, QStringLiteral("Land"));
    chLaSNr = kopf("chLaSNr", 82, QStringLiteral("Segel-Nr"));
    chLaYachtN = kopf("chLaYachtN", 109, QStringLiteral("Yacht-Name"));
    chLaBoot = kopf("chLaBoot", 109, QStringLiteral("Bootstyp"));
    chLaStm = kopf("chLaStm", 126, QStringLiteral("Steuermann"));
    chLaCheckIn = kopf("chLaCheckIn", 75, QStringLiteral("Check-In"));
    chLaAmStart = kopf("chLaAmStart", 75, QStringLiteral("am Start"));
    chLaImZiel = kopf("chLaImZiel", 75, QStringLiteral("im Ziel"));
    chLaDNF = kopf("chLaDNF", 80, QString());
    chLaBemerk = kopf("chLaBemerk", 200, QString());

    DetailBand = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), 28);
    // With dehnen the cell wraps its text and may grow in height, as sail number, yacht name and
    // boat type do. The helmsman cell stays fixed here, since name_ looks after it.
    auto zelle = [&](const char *name, double width, double punkte, bool dehnen) {
        ReportLabel *l = DetailBand->AddLabel(QString::fromLatin1(name), 0, 7, width, 20);
        l->SetFont(ListenSchrift(arial, punkte));
        l->Frame.DrawBottom = true;
        l->WordWrap = dehnen;
        l->AutoStretch = dehnen;
        return l;
    };
    dtLaNat = zelle("dtLaNat", 40, 11, false);
    dtLaSNr = zelle("dtLaSNr", 82, 11, true);
    dtLaYachtN = zelle("dtLaYachtN", 109, 11, true);
    dtLaBoot = zelle("dtLaBoot", 109, 11, true);
    dtLaStm = zelle("dtLaStm", 126, 8, false);
    dtLaCheckIn = zelle("dtLaCheckIn", 75, 10, false);
    dtLaAmStart = zelle("dtLaAmStart", 75, 10, false);
    dtLaImZiel = zelle("dtLaImZiel", 75, 10, false);
    dtLaDNF = zelle("dtLaDNF", 80, 10, false);
    dtLaBemerk = zelle("dtLaBemerk", 200, 10, false);
    dtLaCheckIn->Alignment = Qt::AlignHCenter;

    QuickRep1.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
    DetailBand->BeforePrint = [this](bool &d) { DetailBandBeforePrint(d); };
}

// Turns the number of rows, blank ones included, into page columns: 33 rows give one, 34 give two
// and 67 give three. Counts outside 1 to 999, such as an empty list, give two.
int TRepChStartForm::AutoSpalten(int zeilen)
{
    if (zeilen >= 1 && zeilen <= 33)
        return 1;
    if (zeilen >= 34 && zeilen <= 66)
        return 2;
    if (zeilen >= 67 && zeilen <= 999)
        return 3;
    return 2;
}

// Sets up one run; the order of steps matters, since the layout needs the column count and that
// needs the classes. A yacht column or a handicap class forces one page column. Otherwise "Auto"
// counts boats plus blank rows, so 28 boats and 10 blank rows make 38 and give two columns. A
// fixed choice is held to 1 to 3, and text that is no number converts to 0 and ends as 1.
void TRepChStartForm::QuickRep1BeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const TDruckSeitenWerte &s = DruckWerte.Seite;
    // 1.
    ErsteSeite = true;
    Spalten = 2;
    Vorrat.Beginnen(std::max(0, s.LeerZeilen));
    // 2. Title and remark word by the kind.
    const bool start = Listenart != 23;
    tiLaTitel->SetCaption(start ? QStringLiteral("Check-Liste für den Start") : QStringLiteral("Bahnmarken-Kontrolle"));
    bemerkWort_ = start ? QStringLiteral(" Anmeldung ") : QStringLiteral(" Abhaken ");
    // 3.
    const bool yacht = o.YachtName || o.BugNr;
    // Only has an effect together with yacht: the name or bow number then replaces nation and sail
    // number instead of joining them.
    const bool nurYacht = o.YachtNameDr || o.BugNrDr;
    if (yacht)
        chLaYachtN->SetCaption(o.BugNr ? QStringLiteral("Bug-Nr") : QStringLiteral("YachtName"));
    // 4. Order of the boats; top and bottom margins.
    SegDrListenFolge(o);
    TBueroForm::QuickRep1BeforePrint(drucken);
    // 5. Class lines and whether a handicap class is on the list.
    KlassenZeilen = KlassenZeilenBilden();
    // Cleared for each run and then set by the first listed class whose Wert_Art is not "K"; one
    // such class is enough to change the layout for the whole list.
    Handicap = false;
    // Adds up Anz_Segler of the listed classes, as a base for the automatic column count.
    int boote = 0;
    for (int k = 1; k <= 15; ++k)
        if (KlasseInListe(k)) {
            const TKlassenDaten &kl = Klasse[size_t(k)];
            Handicap = Handicap || kl.Wert_Art != QLatin1String("K");
            boote += kl.Anz_Segler;
        }
    // 6. Page columns: a yacht column or a handicap class needs the whole width.
    if (yacht || Handicap)
        Spalten = 1;
    else if (s.Spalten == QLatin1String("Auto"))
        Spalten = AutoSpalten(boote + Vorrat.Leerzeilen);
    else
        Spalten = std::clamp(s.Spalten.toInt(), 1, 3);
    // 7. Nation.
    Schalten({chLaNat, dtLaNat}, LandAnzeigen);
    // The nation takes 44 units, its width of 40 and a gap of 4. Without it n is subtracted from
    // the positions further right, so the sail number moves from 44 to 0.
    const double n = LandAnzeigen ? 0 : 44;
    // 9. Page columns, margins and the layout.
    QuickRep1.Page.Columns = Spalten;
    // The margins must be set before BreitesLayout runs, because it fits its last columns to
    // BandBreite().
    QuickRep1.Page.LeftMargin = Spalten == 1 ? 20 : Spalten == 2 ? 15 : 10;
    QuickRep1.Page.RightMargin = Spalten == 1 ? 15 : 10;
    if (Spalten == 1) {
        // The wide layout is complete after this call, and name_ takes up the helmsman cell only
        // once its place is final. The return keeps the narrow settings below from overwriting it.
        BreitesLayout(n, yacht, nurYacht);
        name_.Merken(DetailBand, dtLaStm);
        return;
    }
    // 8. The narrow layout: nation, sail number and the remark box.
    for (ReportLabel *l : {chLaNat, chLaSNr, chLaBemerk})
        l->Top = 20;
    // Tops, frames and band height are set back here because a wide two-line run leaves cells at
    // 28, rules switched off and a band 50 high.
    for (ReportLabel *l : {dtLaNat, dtLaSNr, dtLaBemerk})
        l->Top = 7;
    for (ReportLabel *l : {chLaNat, chLaSNr, dtLaNat, dtLaSNr})
        l->Frame.DrawBottom = true;
    Schalten({chLaSNr, dtLaSNr, chLaBemerk, dtLaBemerk}, true);
    Schalten({chLaYachtN, dtLaYachtN, chLaBoot, dtLaBoot, chLaStm, dtLaStm, chLaCheckIn, dtLaCheckIn, chLaAmStart,
            dtLaAmStart, chLaImZiel, dtLaImZiel, chLaDNF, dtLaDNF},
           false);
    DetailBand->Height = 28;
    for (ReportLabel *l : {chLaNat, dtLaNat})
        l->Left = 0;
    for (ReportLabel *l : {chLaSNr, dtLaSNr})
        l->Left = 44 - n;
    for (ReportLabel *l : {chLaBemerk, dtLaBemerk})
        l->Left = 132 - n;
    // Without the nation the remark box starts at 88 instead of 132 and is widened to use the room
    // gained.
    if (Spalten == 2) {
        chLaBemerk->Width = LandAnzeigen ? 209 : 247;
        dtLaBemerk->Width = LandAnzeigen ? 207 : 247;
        chLaBemerk->SetCaption(bemerkWort_ + QStringLiteral(" / Bemerkung"));
    } else {
        chLaBemerk->Width = dtLaBemerk->Width = LandAnzeigen ? 94 : 139;
        // With three columns the box carries a single word, and bemerkWort_ is not used.
        chLaBemerk->SetCaption(start ? QStringLiteral("Anmeldung") : QStringLiteral("Bemerkung"));
    }
    name_.Merken(DetailBand, dtLaStm);
}

// Places the columns for a full-width page. The parameter n is a working copy: branches that put
// the yacht name in front set it to 0, because that name needs its room whether or not the nation
// is shown.
void TRepChStartForm::BreitesLayout(double n, bool yacht, bool nurYacht)
{
    const bool start = Listenart != 23;
    const double breite = BandBreite();
    // Room to take away for a missing yacht (y), boat type (b) or check-in (c) column. Each starts
    // as missing and is set to 0 once its column takes a place of its own.
    double y = 115, b = 115, c = 80;
    // 1.
    DetailBand->Height = 28;
    Schalten({chLaSNr, dtLaSNr, chLaStm, dtLaStm}, true);
    for (ReportLabel *l : {chLaNat, chLaSNr, chLaYachtN, chLaBoot, chLaStm, chLaCheckIn, chLaAmStart, chLaImZiel,
                           chLaDNF, chLaBemerk})
        l->Top = 20;
    for (ReportLabel *l : {dtLaNat, dtLaSNr, dtLaYachtN, dtLaBoot, dtLaCheckIn, dtLaAmStart, dtLaImZiel, dtLaDNF,
                           dtLaBemerk})
        l->Top = 7;
    for (ReportLabel *l : {chLaNat, chLaSNr, dtLaNat, dtLaSNr})
        l->Frame.DrawBottom = true;
    // Takes back the width of 126 that nameVorn may have set in an earlier run.
    for (ReportLabel *l : {chLaYachtN, dtLaYachtN})
        l->Width = 109;
    dtLaStm->Top = 10;
    // 2. Kind 21: the four boxes; the mark sheet: one remark box.
    Schalten({chLaCheckIn, dtLaCheckIn, chLaAmStart, dtLaAmStart, chLaImZiel, dtLaImZiel, chLaDNF, dtLaDNF}, start);
    Schalten({chLaBemerk, dtLaBemerk}, !start);
    for (ReportLabel *l : {chLaSNr, dtLaSNr})
        l->Left = 44 - n;
    // The name fills 0 to 126, which leaves a gap of 6 before the next column at 132.
    auto nameVorn = [&] {
        for (ReportLabel *l : {chLaYachtN, dtLaYachtN}) {
            l->Left = 0;
            l->Width = 126;
        }
    };
    if (Handicap) {
        // 3. Boat type shown.
        b = 0;
        // The boat type now has its own column, so b no longer shifts what follows. y stays at
        // 115, because in this branch a yacht name stands at the left edge and not in a column of
        // its own.
        Schalten({chLaBoot, dtLaBoot}, true);
        Schalten({chLaYachtN, dtLaYachtN}, yacht);
        if (yacht && nurYacht) {
            n = 0;
            Schalten({chLaNat, dtLaNat, chLaSNr, dtLaSNr}, false);
            nameVorn();
        } else if (yacht) {
            // Two lines: nation and sail number above, the name and the boxes below.
            DetailBand->Height = 50;
            for (ReportLabel *l : {chLaNat, chLaSNr})
                l->Top = 0;
            // The rule belongs under the lower line only, so the upper cells lose theirs.
            for (ReportLabel *l : {chLaNat, chLaSNr, dtLaNat, dtLaSNr})
                l->Frame.DrawBottom = false;
            for (ReportLabel *l : {dtLaNat, dtLaSNr})
                l->Top = 7;
            nameVorn();
            // The upper cells end at 27 (7 + 20) and the lower ones start at 28, within the band
            // height of 50.
            for (ReportLabel *l : {dtLaYachtN, dtLaBoot, dtLaCheckIn, dtLaAmStart, dtLaImZiel, dtLaDNF, dtLaBemerk})
                l->Top = 28;
            dtLaStm->Top = 30;
            if (!LandAnzeigen) {
                for (ReportLabel *l : {chLaSNr, dtLaSNr})
                    l->Left = 0;
                // The name below still reaches to 126, so the columns behind it must not move left
                // by the nation's 44.
                n = 0;
            }
        }
    } else {
        // 4. Without a handicap class no boat type; the name, when asked for, in its place.
        Schalten({chLaYachtN, dtLaYachtN, chLaBoot, dtLaBoot}, false);
        for (ReportLabel *l : {chLaNat, chLaSNr})
            l->Top = 20;
        for (ReportLabel *l : {dtLaNat, dtLaSNr})
            l->Top = 7;
        if (yacht) {
            Schalten({chLaYachtN, dtLaYachtN}, true);
            if (nurYacht) {
                n = 0;
                Schalten({chLaNat, dtLaNat, chLaSNr, dtLaSNr}, false);
                nameVorn();
            } else {
                // The name stands in the place of the boat type, at 132 - n. Its width of 109 and
                // a gap of 6 make the 115 that y would otherwise take away.
                y = 0;
                for (ReportLabel *l : {chLaYachtN, dtLaYachtN}) {
                    l->Left = 132 - n;
                    l->Width = 109;
                }
                Schalten({chLaNat, dtLaNat}, LandAnzeigen);
                Schalten({chLaSNr, dtLaSNr}, true);
            }
        }
    }
    // 5. Check-in column.
    if (DruckWerte.Optionen.CheckIn && start) {
        // The check-in column keeps its place; otherwise the columns behind it move 80 to the
        // left. This step has the last word on the column, whatever step 2 switched on.
        c = 0;
        Schalten({chLaCheckIn, dtLaCheckIn}, true);
    } else {
        Schalten({chLaCheckIn, dtLaCheckIn}, false);
    }
    // 6. The columns from the left; DNF and the remark box reach the right edge.
    for (ReportLabel *l : {chLaBoot, dtLaBoot})
        l->Left = 132 - n;
    // 362 is 132 + 115 + 115, the place behind both a yacht and a boat type column. At least one
    // of the two is always taken off: a handicap list with nation puts the helmsman at 362 - 115 =
    // 247.
    for (ReportLabel *l : {chLaStm, dtLaStm})
        l->Left = 362 - n - y - b;
    // Check-in and remark box can share this place because the first is shown only on the start
    // list and the second only on the mark sheet.
    for (ReportLabel *l : {chLaCheckIn, dtLaCheckIn, chLaBemerk, dtLaBemerk})
        l->Left = 494 - n - y - b;
    for (ReportLabel *l : {chLaAmStart, dtLaAmStart})
        l->Left = 575 - n - y - b - c;
    for (ReportLabel *l : {chLaImZiel, dtLaImZiel})
        l->Left = 656 - n - y - b - c;
    // Must follow the placing of chLaImZiel, from which both labels take their left edge. On a
    // handicap list with nation and check-in that label stands at 541, so DNF begins at 541 + 75 +
    // 6 = 622 and the longer caption needs a band at least 702 wide.
    for (ReportLabel *l : {chLaDNF, dtLaDNF}) {
        l->Left = chLaImZiel->Left + chLaImZiel->Width + 6;
        l->Width = breite - l->Left;
    }
    chLaDNF->SetCaption(chLaDNF->Width < 80 ? QStringLiteral("DNF...") : QStringLiteral("DNF, OCS..."));
    // The width is whatever remains up to the right edge, so the left position has to be set
    // beforehand.
    for (ReportLabel *l : {chLaBemerk, dtLaBemerk})
        l->Width = breite - l->Left;
    chLaBemerk->SetCaption(bemerkWort_ + QStringLiteral(" / Bemerkung"));
}

// Sets the page head for the list kind and for one or two class lines. It relies on KlassenZeilen
// from QuickRep1BeforePrint.
void TRepChStartForm::HeaderBandBeforePrint(bool &drucken)
{
    // 1.
    TBueroForm::HeaderBandBeforePrint(drucken);
    // 2. The fill-in row by the kind. The page header spans the page whatever its columns: the
    // band is as wide as the room between this run's margins.
    const double breite = BandBreite();
    tiSysSeite->Left = breite - tiSysSeite->Width;
    tiLaTitel->Left = 150;
    tiLaTitel->Width = breite - 300;
    // Both kinds keep gaps of 17 between the fields. On the start list the date ends at 133 and
    // the course starts at 150; on the mark sheet the date ends at 120 and the race number starts
    // at 137.
    if (Listenart != 23) {
        tiLaDatum->Width = 133;
        tiLaBahn->Left = 150;
        tiLaBahn->Width = 118;
        tiLaWettfahrt->Left = 285;
        tiLaWettfahrt->Width = 135;
        tiLaWettfahrt->SetCaption(QStringLiteral("Wettfahrt-Nr:"));
        tiLaListenfuehrer->Left = 437;
    } else {
        tiLaDatum->Width = 120;
        tiLaWettfahrt->Left = 137;
        tiLaWettfahrt->Width = 70;
        tiLaWettfahrt->SetCaption(QStringLiteral("WF:"));
        tiLaListenfuehrer->Left = 479;
    }
    tiLaBahn->Enabled = Listenart != 23;
    // Round and mark overlap the start list's fields, so they are shown only for kind 23, when the
    // course field is off.
    tiLaRunde->Enabled = tiLaBahnM->Enabled = Listenart == 23;
    // 3. Class lines.
    tiLaKlasse1->SetCaption(KlassenZeilen.Zeile1);
    tiLaKlasse2->SetCaption(KlassenZeilen.Zeile2);
    tiLaKlasse2->Enabled = KlassenZeilen.Zwei();
    // One class line makes the band 25 lower, and the Tag 1 fields move up by the same amount.
    HeaderBand->Height = KlassenZeilen.Zwei() ? 115 : 90;
    for (ReportControl *c : HeaderBand->ControlsByTag(1))
        c->Top = KlassenZeilen.Zwei() ? 80 : 55;
    // 4.
    tiLaListenfuehrer->Width = breite - 3 - tiLaListenfuehrer->Left;
    ErsteSeite = false;
}

// Hands the question of another row to Vorrat, whose LeerModus the detail handler reads next.
void TRepChStartForm::QuickRep1NeedData(bool &mehr) { mehr = Vorrat.Mehr(SegDrOffen()); }

void TRepChStartForm::DetailBandBeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // Emptied before the check for a blank row, which would otherwise repeat the last boat's
    // entries.
    LabelsLeeren(DetailBand);
    name_.Setzen(QString());
    if (Vorrat.LeerModus)
        return;
    Table *seg = SegDrOffen();
    if (!seg) {
        drucken = false;
        return;
    }
    // A boat outside the list is not printed, but the method still runs on to the table step at
    // its end.
    drucken = BootInListe(*seg);
    if (drucken) {
        dtLaNat->SetCaption(FeldText(*seg, "Nat"));
        dtLaSNr->SetCaption(FeldText(*seg, "SNr"));
        // Cells are filled without regard to the layout; whether they appear depends on the labels
        // enabled at the start of the run.
        dtLaYachtN->SetCaption(YachtSpalte(*seg, o));
        dtLaBoot->SetCaption(FeldText(*seg, "Boot"));
        // Family name first, without consulting the NamensFolge option.
        name_.Setzen(FeldText(*seg, "StmName") + QLatin1Char(' ') + FeldText(*seg, "StmVName"));
        // A missing CheckIn field leaves the cell empty, just like a boat not yet checked in.
        const Field *ein = seg->FindField(QStringLiteral("CheckIn"));
        if (ein && ein->AsBoolean())
            dtLaCheckIn->SetCaption(QStringLiteral("Ja"));
    }
    // Without this step for skipped boats too, the next row would read the same record again.
    seg->Next();
}

} // namespace tmk
