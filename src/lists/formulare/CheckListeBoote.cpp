/*
 * Prints the sheet on which helmsmen sign when they sail out and when they return. The constructor
 * lays out the bands once, in their widest form; QuickRep1BeforePrint then fits captions, columns
 * and class lines to the options of each run and puts SegDr on its first boat. After that
 * QuickRep1NeedData only asks whether a boat is left, while DetailBandBeforePrint fills the row
 * and moves on to the next record. KlassenZeilen and YachtVersatz carry what the start of the run
 * worked out, and HeaderBandBeforePrint relies on the class lines from there.
 */
#include "lists/formulare/CheckListeBoote.h"

#include "lists/DruckWerte.h"
#include "store/DataMod.h"
#include "store/Globals.h"

namespace tmk {

// Starts as null; the constructor does not enter the form here.
TRepChBoatForm *RepChBoatForm = nullptr;

// Positions and captions set here are starting values, as the BeforePrint methods move, rename or
// hide many of these labels again for a run.
TRepChBoatForm::TRepChBoatForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepChBoatForm"), QStringLiteral("Boote Check-Out / Check-In"), 8, true, false,
                 20, 15)
{
    QuickRep1.Description = {
        QStringLiteral("Check-Liste für Auslaufen der Boote (Check-Out) und Rückkehr in den Hafen (Check-IN)."),
        QString(), QStringLiteral("Format: DIN A4 hoch, einzeilig."), QStringLiteral("Schrift: Arial, 11 Punkt."),
        QString(),
        QStringLiteral("Der Steuermann / die Steuerfrau unterschreibt vor dem Auslaufen in der Spalte \"Auslaufen\" "
                       "und nach der Rückkehr in der Spalte \"Rückkehr\"."),
        QString(), QStringLiteral("Es werden nur die Primär-Klassen zur Wahl angeboten."),
        QStringLiteral("Werden mehrere Klassen-Nummern gleichzeitig gewählt, so wird für jede gewählte Klasse ein "
                       "eigenes Blatt gedruckt, die Boote sortiert nach Segelnummern.")};
    QuickRep1.Options.LastPageFooter = true;
    const QString arial = QStringLiteral("Arial");
    const double b = BandBreite();
    HeaderBand->Height = 110;
    tiSysTime->Top = 0;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 150, 0, b - 300, 26,
                                     QStringLiteral("Boote Check-Out / Check-In"));
    // A Tag above 100 names a list text: QuickRep1BeforePrint replaces the caption with text Tag -
    // 100, here 113. Labels without such a Tag, like the two class lines, are left alone by that
    // loop.
    tiLaTitel->Tag = 213;
    tiLaTitel->SetFont(ListenSchrift(QStringLiteral("Times New Roman"), 16, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;
    tiLaKlasse1 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse1"), 54, 28, 610, 22);
    tiLaKlasse2 = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse2"), 54, 52, 610, 22);
    for (ReportLabel *l : {tiLaKlasse1, tiLaKlasse2}) {
        l->SetFont(ListenSchrift(arial, 12, true));
        l->Alignment = Qt::AlignHCenter;
    }
    tiLaDatum = HeaderBand->AddLabel(QStringLiteral("tiLaDatum"), 0, 80, 133, 20, QStringLiteral("Datum: "));
    tiLaDatum->Tag = 113;
    tiLaBahn = HeaderBand->AddLabel(QStringLiteral("tiLaBahn"), 150, 80, 118, 20, QStringLiteral("Bahn:"));
    tiLaBahn->Tag = 212;
    tiLaWettfahrt = HeaderBand->AddLabel(QStringLiteral("tiLaWettfahrt"), 285, 80, 135, 20, QStringLiteral("Wettfahrt:"));
    tiLaWettfahrt->Tag = 214;
    for (ReportLabel *l : {tiLaDatum, tiLaBahn, tiLaWettfahrt}) {
        l->SetFont(ListenSchrift(arial, 11));
        l->Frame.DrawBottom = true;
    }

    ColHeaderBand = QuickRep1.AddBand(BandKind::ColumnHeader, QStringLiteral("ColHeaderBand"), 45);
    // Makes one column head and hands it back so that later steps can shift or hide it; the tag
    // picks its text in the list language.
    auto kopf = [&](const char *name, int tag, double left, double top, double width, const QString &caption) {
        ReportLabel *l = ColHeaderBand->AddLabel(QString::fromLatin1(name), left, top, width, 18, caption);
        l->Tag = tag;
        l->SetFont(ListenSchrift(arial, 11, true));
        return l;
    };
    chLaNat = kopf("chLaNat", 103, -1, 20, 44, QStringLiteral("Land"));
    chLaSNr = kopf("chLaSNr", 104, 43, 20, 86, QStringLiteral("Segel-Nr"));
    chLaYachtN = kopf("chLaYachtN", 106, 130, 20, 125, QStringLiteral("Yacht-Name"));
    chLaStm = kopf("chLaStm", 107, 261, 20, 165, QStringLiteral("Steuermann/frau"));
    chLaAuslaufen = kopf("chLaAuslaufen", 209, 430, 20, 82, QStringLiteral("Auslaufen"));
    chLaRueckkehr = kopf("chLaRueckkehr", 210, 560, 20, 82, QStringLiteral("Rückkehr"));
    // Sits above the other two heads and spans both signature columns, from 435 to 635.
    chLaUnterschrift = kopf("chLaUnterschrift", 211, 435, 0, 200, QStringLiteral("Unterschrift Steuermann/frau"));
    chLaUnterschrift->SetFont(ListenSchrift(arial, 11));
    for (ReportLabel *l : {chLaAuslaufen, chLaRueckkehr, chLaUnterschrift})
        l->Alignment = Qt::AlignHCenter;
    chShRegel = ColHeaderBand->AddShape(QStringLiteral("chShRegel"), 0, 36, 662, 6);
    chShRegel->PenWidth = 3;

    DetailBand = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), 28);
    // The bottom frame of each cell draws the writing line of the row, also where the cell has no
    // text.
    auto zelle = [&](const char *name, double left, double width) {
        ReportLabel *l = DetailBand->AddLabel(QString::fromLatin1(name), left, 7, width, 20);
        l->SetFont(ListenSchrift(arial, 11));
        l->Frame.DrawBottom = true;
        return l;
    };
    dtLaNat = zelle("dtLaNat", 0, 43);
    dtLaSNr = zelle("dtLaSNr", 43, 87);
    dtLaYachtN = zelle("dtLaYachtN", 130, 130);
    dtLaStm = zelle("dtLaStm", 260, 131);
    dtLaStm->SetFont(ListenSchrift(arial, 8));
    // Never gets a caption: this is the space for both signatures. It ends at 391 + 271 = 662,
    // level with the rule under the heads.
    dtLaLeer = zelle("dtLaLeer", 391, 271);

    // The two callbacks share the cursor of SegDr: the first tests it, the second advances it.
    QuickRep1.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
    DetailBand->BeforePrint = [this](bool &d) { DetailBandBeforePrint(d); };
}

void TRepChBoatForm::QuickRep1BeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // 1. Margins.
    TBueroForm::QuickRep1BeforePrint(drucken);
    // 2. Language: without one the heads are German, not those of the run before.
    SprachNr = o.Sprache == 1 || o.Sprache == 2 ? o.Sprache : -1;
    // The cast passes over controls that are no labels, such as the rule in ColHeaderBand.
    for (ReportBand *band : {ColHeaderBand, HeaderBand})
        for (ReportControl *c : band->Controls())
            if (auto *l = dynamic_cast<ReportLabel *>(c); l && l->Tag > 100)
                l->SetCaption(Text(l->Tag - 100));
    tiSysSeite->Prefix = Text(39);
    // 3. Class lines.
    KlassenZeilen = KlassenZeilenBilden();
    // 4.
    for (ReportLabel *l : {chLaNat, dtLaNat, chLaSNr, dtLaSNr, chLaStm, dtLaStm, dtLaLeer})
        l->Enabled = true;
    // Switched off first because the form may have shown the column in the run before; step 5
    // turns it on again when an option asks for it.
    chLaYachtN->Enabled = false;
    dtLaYachtN->Enabled = false;
    QuickRep1.Page.LeftMargin = 20;
    QuickRep1.Page.RightMargin = 15;
    // 5. Yacht name or bow number.
    if (o.YachtName || o.BugNr) {
        // Has to follow the language loop, which has just written text 6 into this label. With
        // both options set the head reads "Bug-Nr".
        chLaYachtN->SetCaption(o.BugNr ? QStringLiteral("Bug-Nr") : QStringLiteral("YachtName"));
        chLaYachtN->Enabled = true;
        dtLaYachtN->Enabled = true;
        YachtVersatz = 0;
    } else {
        YachtVersatz = 130;
    }
    // 6. The signature cell grows to the left when the yacht column is missing.
    chLaStm->Left = 260 - YachtVersatz;
    dtLaStm->Left = 260 - YachtVersatz;
    // The right edge stays at 662 in both layouts: 391 + 271 with the yacht column, 261 + 401
    // without it.
    dtLaLeer->Left = 391 - YachtVersatz;
    dtLaLeer->Width = 271 + YachtVersatz;
    name_.Merken(DetailBand, dtLaStm);
    // 7. The boats in key order from the first.
    if (Table *seg = SegDrOffen())
        seg->First();
}

// Only looks and never moves the record. A closed view counts as having no boats, which ends the
// list at once.
void TRepChBoatForm::QuickRep1NeedData(bool &mehr)
{
    Table *seg = SegDrOffen();
    mehr = seg && !seg->Eof();
}

// Handles exactly one record per call, whether or not its row is printed.
void TRepChBoatForm::DetailBandBeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // Clears the row before anything else, so that no text of the previous boat stays in it.
    LabelsLeeren(DetailBand);
    name_.Setzen(QString());
    Table *seg = SegDrOffen();
    if (!seg)
        return;
    // A boat that does not belong in the list suppresses its row but still uses up this call.
    drucken = BootInListe(*seg);
    if (drucken) {
        dtLaNat->SetCaption(FeldText(*seg, "Nat"));
        dtLaSNr->SetCaption(FeldText(*seg, "SNr"));
        dtLaYachtN->SetCaption(YachtSpalte(*seg, o));
        // Surname first: the helmsman is looked for by it on the sheet.
        name_.Setzen(FeldText(*seg, "StmName") + QLatin1Char(' ') + FeldText(*seg, "StmVName"));
    }
    // Must also run for a boat that was left out; otherwise QuickRep1NeedData would report the
    // same record again and again and the report would not end.
    seg->Next();
}

// The base class runs first, so the positions and widths assigned here are the ones that hold.
void TRepChBoatForm::HeaderBandBeforePrint(bool &drucken)
{
    TBueroForm::HeaderBandBeforePrint(drucken);
    tiLaDatum->Width = 133;
    tiLaBahn->Left = 150;
    tiLaBahn->Width = 118;
    tiLaBahn->Enabled = true;
    tiLaWettfahrt->Left = 285;
    tiLaWettfahrt->Width = 135;
    tiLaKlasse1->SetCaption(KlassenZeilen.Zeile1);
    tiLaKlasse2->SetCaption(KlassenZeilen.Zeile2);
    const bool zwei = KlassenZeilen.Zwei();
    // With a single class line the band and the labels below it both move up by 25: height 110 to
    // 85, top 80 to 55. The gap under the 20 high labels stays at 10.
    HeaderBand->Height = zwei ? 110 : 85;
    for (ReportLabel *l : {tiLaDatum, tiLaBahn, tiLaWettfahrt})
        l->Top = zwei ? 80 : 55;
    // Hidden for a single line, because its place from 52 to 74 would overlap the labels now
    // standing at 55.
    tiLaKlasse2->Enabled = zwei;
}

} // namespace tmk
