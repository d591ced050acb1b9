/*
 * Prints a blank sheet to be filled in by hand: the finishing list or, for list kind 24, the check
 * at a course mark. The constructor places the fields once; a run then starts in
 * QuickRep1BeforePrint, which builds the class lines, sets the number of rows, picks one to three
 * page columns and fits the column heads to them. QuickRep1NeedData counts the rows down while
 * DetailBandBeforePrint prints their running number. HeaderBandBeforePrint arranges the header per
 * page and uses ErsteSeite, set at the start of the run, to show the race data on the first page
 * only.
 */
#include "lists/formulare/ZieleinlaufBogen.h"

#include "lists/DruckWerte.h"
#include "store/Globals.h"

namespace tmk {

TRepChZielForm *RepChZielForm = nullptr;

namespace {

// A field to fill in by hand: its caption with a rule under it.
ReportLabel *Feld(ReportBand *band, const char *name, int tag, double left, double top, double width,
                  const QString &caption = {})
{
    ReportLabel *l = band->AddLabel(QString::fromLatin1(name), left, top, width, 20, caption);
    // The tag steers the page header: fields with a tag above 0 move with the class lines, and
    // those with tag 2 are also hidden when the race-data block is not wanted.
    l->Tag = tag;
    l->Frame.DrawBottom = true;
    return l;
}

} // namespace

TRepChZielForm::TRepChZielForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepChZielForm"), QStringLiteral("Zieleinlauf-Liste"), 8, true, false, 15, 8)
{
    QuickRep1.Description = {
        QStringLiteral("Liste für den Zieleinlauf der gewählten Klasse(n)."), QString(),
        QStringLiteral("Format: DIN A4 hoch, einzeilig."), QStringLiteral("Schrift: Arial, 11 Punkt."), QString(),
        QStringLiteral("Es werden die Segel-Nrn. in der Reihenfolge des Zieldurchgangs notiert, bei "
                       "Yardstick-Wertung zusätzlich die gestoppte Zeit."),
        QString(),
        QStringLiteral("Im Listenkopf sollten die Segel-Nrn. notiert werden, die nicht durchs Ziel gegangen sind, "
                       "sowie WF-Zeit, Wind- und Bahndaten"),
        QString(), QStringLiteral("Es werden nur die Primär-Klassen zur Wahl angeboten. ")};
    // The page adds no gap of its own; the row rules leave the space between columns by being
    // narrower than a column (334 for two, 220 for three).
    QuickRep1.Page.ColumnSpace = 0;
    const QString arial = QStringLiteral("Arial");
    const double b = BandBreite();
    HeaderBand->Height = 340;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 150, 0, b - 300, 26);
    tiLaTitel->SetFont(ListenSchrift(QStringLiteral("Times New Roman"), 16, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;
    tiLaKlasse1 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse1"), 48, 28, 610, 22);
    tiLaKlasse2 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse2"), 48, 52, 610, 22);
    for (ReportLabel *l : {tiLaKlasse1, tiLaKlasse2}) {
        l->SetFont(ListenSchrift(arial, 12, true));
        l->Alignment = Qt::AlignHCenter;
    }
    // Designed for two class lines; the page header moves them up under one.
    tiLaDatum = Feld(HeaderBand, "tiLaDatum", 1, 0, 80, 161, QStringLiteral("Datum:"));
    // These places are starting values: Runde and Bahnmarke overlap their neighbours here until
    // HeaderBandBeforePrint hides them or sets the narrower layout of kind 24.
    tiLaWettfahrt = Feld(HeaderBand, "tiLaWettfahrt", 1, 178, 80, 161);
    tiLaRunde = Feld(HeaderBand, "tiLaRunde", 1, 224, 80, 88, QStringLiteral("Runde:"));
    tiLaBahnM = Feld(HeaderBand, "tiLaBahnM", 1, 329, 80, 133, QStringLiteral("Bahnmarke:"));
    tiLaListenfuehrer = Feld(HeaderBand, "tiLaListenfuehrer", 1, 356, 80, 339, QStringLiteral("Listenführer:"));
    tiLaKurs = Feld(HeaderBand, "tiLaKurs", 2, 0, 105, 161, QStringLiteral("Kurs zur 1:"));
    tiLaBahn = Feld(HeaderBand, "tiLaBahn", 2, 178, 105, 161, QStringLiteral("Bahnlänge:"));
    tiLaBahnSch = Feld(HeaderBand, "tiLaBahnSch", 2, 356, 105, 339, QStringLiteral("Bahnschema:"));
    tiLaBahnAbk = Feld(HeaderBand, "tiLaBahnAbk", 2, 0, 130, 695, QStringLiteral("Bahnabkürzung, Bahnänderung:"));
    tiLaWindR = Feld(HeaderBand, "tiLaWindR", 2, 0, 155, 339, QStringLiteral("Windrichtung:"));
    tiLaWindSt = Feld(HeaderBand, "tiLaWindSt", 2, 356, 155, 339, QStringLiteral("Windstärke:"));
    tiLaDNC = Feld(HeaderBand, "tiLaDNC", 2, 0, 180, 695, QStringLiteral("Nicht erschienen (DNC):"));
    tiLaDNS = Feld(HeaderBand, "tiLaDNS", 2, 0, 205, 695, QStringLiteral("Nicht gestartet (DNS):"));
    tiLaOCS = Feld(HeaderBand, "tiLaOCS", 2, 0, 230, 695, QStringLiteral("Frühstarter (OCS):"));
    tiLaZFP = Feld(HeaderBand, "tiLaZFP", 2, 0, 255, 695, QStringLiteral("Z-Flagge (ZFP):"));
    tiLaDNF = Feld(HeaderBand, "tiLaDNF", 2, 0, 280, 695, QStringLiteral("Nicht durchs Ziel gegangen (DNF):"));
    tiLaStart = Feld(HeaderBand, "tiLaStart", 2, 0, 305, 220,
                     QStringLiteral("Start der Wettfahrt:") + Leerzeichen(17) + QStringLiteral("Uhr"));
    tiLa1Boot = Feld(HeaderBand, "tiLa1Boot", 2, 237, 305, 220,
                     QStringLiteral("Zieleinlauf 1. Boot:") + Leerzeichen(18) + QStringLiteral("Uhr"));
    tiLaLeBoot = Feld(HeaderBand, "tiLaLeBoot", 2, 474, 305, 221,
                      QStringLiteral("Ende der Wettfahrt:") + Leerzeichen(16) + QStringLiteral("Uhr"));

    ColumnHeaderBand1 = QuickRep1.AddBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 26);
    // Left edges and widths from here on are only a start; QuickRep1BeforePrint recomputes them
    // for each run, apart from the place number's.
    chLaPlatz = ColumnHeaderBand1->AddLabel(QStringLiteral("chLaPlatz"), 0, 2, 19, 20, QStringLiteral("Pl."));
    chLaNat = ColumnHeaderBand1->AddLabel(QStringLiteral("chLaNat"), 25, 2, 38, 20, QStringLiteral("Land"));
    chLaSNr = ColumnHeaderBand1->AddLabel(QStringLiteral("chLaSNr"), 68, 2, 77, 20, QStringLiteral("Segel-Nr"));
    chLaYachtN = ColumnHeaderBand1->AddLabel(QStringLiteral("chLaYachtN"), 150, 2, 120, 20);
    chLaBemerk = ColumnHeaderBand1->AddLabel(QStringLiteral("chLaBemerk"), 175, 2, 520, 20);
    for (ReportLabel *l : {chLaPlatz, chLaNat, chLaSNr, chLaYachtN, chLaBemerk}) {
        l->SetFont(ListenSchrift(arial, 11, true));
        l->Alignment = l == chLaBemerk ? Qt::AlignLeft : Qt::AlignHCenter;
        l->Frame.DrawBottom = true;
    }

    DetailBand = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), 28);
    // The label spans the whole row although it shows only a number, because its bottom frame is
    // the line to write on.
    dtLaPlatz = DetailBand->AddLabel(QStringLiteral("dtLaPlatz"), 0, 7, 695, 20);
    dtLaPlatz->SetFont(ListenSchrift(arial, 11));
    dtLaPlatz->Frame.DrawBottom = true;

    QuickRep1.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
    DetailBand->BeforePrint = [this](bool &d) { DetailBandBeforePrint(d); };
}

// Picks the columns by how many numbered rows fit the first page. For kind 22 with one class line,
// 25 rows give one column, 26 to 50 two, 51 to 999 three. A second class line makes the header 25
// higher and costs one row per column.
int TRepChZielForm::AutoSpalten(int art, bool zweiZeilen, int n)
{
    // The first threshold is what one column of the first page holds under that kind's header.
    const int eine = art == 22 ? (zweiZeilen ? 24 : 25) : (zweiZeilen ? 32 : 33);
    if (n >= 1 && n <= eine)
        return 1;
    if (n > eine && n <= 2 * eine)
        return 2;
    if (n > 2 * eine && n <= 999)
        return 3;
    // Reached for no rows at all (0 or less) and for more than 999.
    return 1;
}

void TRepChZielForm::QuickRep1BeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const TDruckSeitenWerte &s = DruckWerte.Seite;
    // 1. and 2.
    ErsteSeite = true;
    ZeilenNr = 0;
    ZeilenOffen = 0;
    TBueroForm::QuickRep1BeforePrint(drucken);
    // 3. and 4.
    KlassenZeilen = KlassenZeilenBilden();
    // A negative boat count becomes 0 and prints no rows. The count and the class lines must both
    // be set before the columns are chosen, since AutoSpalten works from them.
    ZeilenOffen = std::max(0, s.MaxBoote);
    // 5. Page columns.
    const int art = Listenart == 24 ? 24 : 22;
    // A yacht name or bow number column needs the full width, so it overrides the chosen number of
    // columns.
    const bool yacht = o.YachtName || o.BugNr;
    if (yacht)
        Spalten = 1;
    else if (s.Spalten == QLatin1String("Auto"))
        Spalten = AutoSpalten(art, KlassenZeilen.Zwei(), ZeilenOffen);
    else
        Spalten = std::clamp(s.Spalten.toInt(), 1, 3);
    QuickRep1.Page.Columns = Spalten;
    // 6. Column heads and their offsets.
    double o25 = Spalten == 1 || (Spalten == 2 && !LandAnzeigen) ? 25 : 0;
    chLaNat->Enabled = LandAnzeigen;
    // Switched on again for each run, because the branch below may have switched it off in an
    // earlier one.
    chLaSNr->Enabled = true;
    double nat = LandAnzeigen ? 0 : 43, name = 0, yachtOff = 0;
    if (yacht) {
        chLaYachtN->SetCaption(o.BugNr ? QStringLiteral("Bug-Nr") : QStringLiteral("YachtName"));
        chLaYachtN->Enabled = true;
        // Here the name or bow number replaces country and sail number: it moves to 150 - 125 = 25
        // and the remark to 275 - 125 = 150.
        if (o.YachtNameDr || o.BugNrDr) {
            nat = 0;
            name = 125;
            o25 = 0;
            chLaNat->Enabled = false;
            chLaSNr->Enabled = false;
        }
    } else {
        chLaYachtN->Enabled = false;
        yachtOff = 125;
    }
    chLaSNr->Left = 68 - nat;
    chLaSNr->Width = 77 + o25;
    chLaYachtN->Left = 150 - nat - name + o25;
    chLaBemerk->Left = 275 - nat - name - yachtOff + o25;
    // The width takes back what the left edge gained, so the right edge stays put. One column with
    // country and no yacht name: left 275 - 125 + 25 = 175, width 420 + 125 - 25 = 520, together
    // 695. Two columns end at 333, three at 220.
    chLaBemerk->Width = Spalten == 1   ? 420 + nat + name + yachtOff - o25
                        : Spalten == 2 ? 183 + nat - o25
                                       : 70 + nat - o25;
    // 7. The remark head and the row's rule by the columns, the kind and the results of the classes
    // printed: the head without the time only when every class of the sheet is ranked.
    bool raenge = false;
    for (int k = 1; k <= 15; ++k)
        if (KlasseInListe(k)) {
            // One class that is not ranked settles it and ends the search; with no class in the
            // list the value stays false and the time is kept in the head.
            raenge = Klasse[size_t(k)].Erg_Art == QLatin1String("R");
            if (!raenge)
                break;
        }
    QString kopf;
    switch (Spalten) {
    case 1:
        kopf = art == 22 && raenge ? QStringLiteral("       Bemerkung") : QStringLiteral("  Uhrzeit    /    Bemerkung");
        break;
    case 2:
        kopf = art == 22 && raenge ? QStringLiteral("     Bemerkung") : QStringLiteral("   Uhrzeit   /   Bemerkung");
        break;
    default:
        if (art == 22)
            kopf = !raenge ? QStringLiteral(" Uhrzeit")
                   : LandAnzeigen ? QStringLiteral(" Bemerk.")
                                  : QStringLiteral(" Bemerkung");
        else
            kopf = raenge ? QStringLiteral(" Uhrzeit  ") : QStringLiteral("  Uhrzeit");
        break;
    }
    chLaBemerk->SetCaption(kopf);
    dtLaPlatz->Width = Spalten == 1 ? 695 : Spalten == 2 ? 334 : 220;
}

void TRepChZielForm::QuickRep1NeedData(bool &mehr)
{
    // The number is raised before the row prints, so a count of 30 gives rows 1 to 30.
    mehr = ZeilenOffen > 0;
    if (mehr) {
        --ZeilenOffen;
        ++ZeilenNr;
    }
}

void TRepChZielForm::DetailBandBeforePrint(bool &) { dtLaPlatz->SetCaption(QString::number(ZeilenNr)); }

void TRepChZielForm::HeaderBandBeforePrint(bool &drucken)
{
    // 1. Stamp and page number.
    TBueroForm::HeaderBandBeforePrint(drucken);
    // 2. Title and fill-in row by the kind.
    const bool ziel = Listenart != 24;
    // Both branches set every place they share, as the labels keep the values of the previous run.
    // Any kind other than 24 counts as a finishing list, as in the set-up.
    if (ziel) {
        tiLaTitel->SetCaption(QStringLiteral("Liste für Zieleinlauf"));
        tiLaDatum->Width = 161;
        tiLaWettfahrt->SetCaption(QStringLiteral("Wettfahrt-Nr:"));
        tiLaWettfahrt->Left = 178;
        tiLaWettfahrt->Width = 161;
        tiLaListenfuehrer->Left = 356;
        tiLaListenfuehrer->Width = 339;
    } else {
        tiLaTitel->SetCaption(QStringLiteral("Bahnmarken-Kontrolle"));
        tiLaDatum->Width = 120;
        tiLaWettfahrt->SetCaption(QStringLiteral("WF:"));
        tiLaWettfahrt->Left = 137;
        tiLaWettfahrt->Width = 70;
        tiLaRunde->Left = 224;
        tiLaBahnM->Left = 329;
        tiLaListenfuehrer->Left = 479;
        tiLaListenfuehrer->Width = 215;
    }
    tiLaRunde->Enabled = !ziel;
    tiLaBahnM->Enabled = !ziel;
    tiLaKlasse1->SetCaption(KlassenZeilen.Zeile1);
    tiLaKlasse2->SetCaption(KlassenZeilen.Zeile2);
    // 3. The fill-in row under one or two class lines: moved relative to where it stands.
    const bool block = ziel && ErsteSeite;
    double verschieben = 0;
    if (KlassenZeilen.Zwei()) {
        // The row stands at 80 or 55, and 70 tells the two apart. With one class line the first
        // page moves it from 80 to 55 and later pages leave it there; a later run with two lines
        // moves it back by 25. Without this test it would drift on each page.
        verschieben = tiLaDatum->Top < 70 ? 25 : 0;
        HeaderBand->Height = block ? 340 : 115;
    } else {
        verschieben = tiLaDatum->Top >= 70 ? -25 : 0;
        HeaderBand->Height = block ? 315 : 90;
    }
    tiLaKlasse2->Enabled = KlassenZeilen.Zwei();
    for (ReportControl *c : HeaderBand->Controls())
        if (c->Tag > 0)
            c->Top += verschieben;
    // 4. The race-data block on the finishing sheet's first page only.
    for (ReportControl *c : HeaderBand->ControlsByTag(2))
        c->Enabled = block;
    // 5.
    ErsteSeite = false;
}

} // namespace tmk
