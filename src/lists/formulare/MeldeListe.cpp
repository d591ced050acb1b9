/*
 * Prints the entry list of one class: a detail line per boat, a child line below it and up to four
 * loop rows for crew members 3 to 6. The constructor creates the columns once;
 * QuickRep1BeforePrint places and switches them for each run from the print options and class
 * data. During printing, DetailBandBeforePrint decides whether a boat is listed and leaves the
 * result in bootGedruckt_, CrewDa and AktSSNr, which the child and loop handlers read, so it must
 * run first for each boat. The choice of right-hand columns, teil_, steers both the layout and the
 * filling of the cells.
 */
#include "lists/formulare/MeldeListe.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/formulare/BootsFolge.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Stammdaten.h"

#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace tmk {

TRepMeldeForm *RepMeldeForm = nullptr;

namespace {

// The choices handed to the base form's constructor. Crew and CrewSchleife are off because
// Zeilen() creates this list's own bands for the further crew. FooterHoehe is the same 50 that
// QuickRep1BeforePrint sets when the footer option is on.
TErgebnisVariante RepMeldeVariante()
{
    TErgebnisVariante v;
    v.Links = 10;
    v.Rechts = 8;
    v.FooterHoehe = 50;
    v.Crew = false;
    v.CrewSchleife = false;
    v.Hinweis = false;
    v.Dank = false;
    v.NeedData = false;
    v.Kurz = 16;
    v.Lang = 21;
    return v;
}

// The two lines of the column heads.
constexpr double kKopfZeile2 = 16;

// Switches a mixed group of heads and cells together; null pointers are passed over. A later call
// for the same control wins, which the set-up uses by switching a large group first and correcting
// single columns afterwards.
void An(std::initializer_list<ReportControl *> controls, bool an)
{
    for (ReportControl *c : controls)
        if (c)
            c->Enabled = an;
}

// Sets the horizontal place only; Top and Height stay, so a control moved here keeps its head row
// or its line.
void Platz(ReportControl *c, double left, double width)
{
    c->Left = left;
    c->Width = width;
}

// A head on the top line, or on the second line with the rule under it.
void KopfZeile(ReportLabel *l, int zeile)
{
    l->Top = zeile == 0 ? 0 : kKopfZeile2;
    l->Frame.DrawBottom = zeile == 1;
}

// A figure as the list prints it: empty for zero.
QString Faktor(Table &seg, const char *feld, int stellen, int dezimalen)
{
    // A field missing from the table counts as 0.0 and so prints empty, just like a stored zero.
    const Field *f = seg.FindField(QLatin1String(feld));
    const double v = f ? f->AsFloat() : 0.0;
    return v == 0.0 ? QString() : ZahlText(stellen, dezimalen, float(v));
}

bool FeldWahr(Table &seg, const char *feld)
{
    // A missing field gives false, so a table without the field reads as a boat that is not
    // checked in.
    const Field *f = seg.FindField(QLatin1String(feld));
    return f && f->AsBoolean();
}

// Both views are null while there is no data module, so callers test the pointer and Active()
// before they read. BootZellen() dereferences without a test because DetailBandBeforePrint has
// made it already.
Table *SegDrSicht() { return DataModule2 ? &DataModule2->SegDr : nullptr; }
Table *CrewSicht() { return DataModule2 ? &DataModule2->Crew : nullptr; }

} // namespace

TRepMeldeForm::TRepMeldeForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("RepMeldeForm"), QStringLiteral("Meldeliste"), RepMeldeVariante())
{
    QuickRep1.Description = {
        QStringLiteral("Melde-Liste der gewählten Klasse."),
        QString(),
        QStringLiteral("Format:  DIN A4 hoch, mehrzeilig je nach der Mannschaftsstärke."),
        QString(),
        QStringLiteral("Schrift: Arial, 10 Punkt."),
        QString(),
        QStringLiteral("Die Liste enthält die Melde-Daten der Segler."),
        QString(),
        QStringLiteral("Wahlweise werden "),
        QStringLiteral("- die Namen der Segel-Clubs oder"),
        QStringLiteral("- die Klassen-Zuordnung der Segler und "),
        QStringLiteral("- bei Yardstick- oder ORC Club-Wertung "),
        QStringLiteral("  auch  der Boots-Typ und die"),
        QStringLiteral("  Yardstick-Zahl bzw. die entsprechenden"),
        QStringLiteral("  ORC-Faktoren gedruckt."),
        QString(),
        QStringLiteral("Clubnamen werden nur gedruckt, wenn DSV-Nrn unter Optionen erlaubt wurden."),
    };
    QuickRep1.Font = ListenSchrift(QStringLiteral("Arial"), 10);
    // The report walks the sailors' print view, one detail per boat.
    QuickRep1.DataSet = SegDrSicht();
    // The page number is not needed: the handler only gives the cursor back, and doing that again
    // on later pages has no effect.
    QuickRep1.OnEndPage = [this](int) { QuickRep1EndPage(); };

    // The organiser block: date, points system and scoring on the left (their values move with
    // the logo and the list language), organiser, racing area and race officer on the right.
    for (ReportLabel *l : {tiLaSchiedsr, tiLaSchiedsricht, tiLaSegelClub, tiLaOrt}) {
        l->Tag = 0;
        l->Enabled = false;
    }
    // The right half of the block has its captions at 420 and its values at 515; b - rechtsWert
    // lets each value run to the right edge of the band.
    const double rechts = 420, rechtsWert = 515, b = BandBreite();
    Platz(tiLaVeranst, rechts, 93);
    Platz(tiLaClub, rechtsWert, b - rechtsWert);
    Platz(tiLaRev, rechts, 93);
    Platz(tiLaRevier, rechtsWert, b - rechtsWert);
    Platz(tiLaWfL, rechts, 93);
    Platz(tiLaWfLtr, rechtsWert, b - rechtsWert);
    int zeile = 0;
    // Caption and value of a pair share one Top. Rows 0, 1 and 2 come to 53, 68 and 83, the same
    // heights as the three rows on the right.
    for (auto [links, wert] : {std::pair{tiLaDat, tilaDatum}, std::pair{tiLaPktS, tiLaPktSyst},
                               std::pair{tiLaWertung, tiLaWertArt}}) {
        links->Top = wert->Top = 53 + 15 * zeile;
        links->Width = 105;
        ++zeile;
    }
    tiLaVeranst->Top = tiLaClub->Top = 53;
    tiLaRev->Top = tiLaRevier->Top = 68;
    tiLaWfL->Top = tiLaWfLtr->Top = 83;
    // The compact line of later pages, centred at 343.
    Platz(tiKlein, 0, 686);
    tiKlein->Top = 53;

    SpaltenKoepfe();
    Zeilen();
}

void TRepMeldeForm::SpaltenKoepfe()
{
    ColHeaderBand->Height = 39;
    // Creates a head on row 0 or row 1. The Tag ties it to the list language: QuickRep1BeforePrint
    // replaces the caption of a head with a Tag from 101 to 219 by Text(Tag - 100), so Tag 107
    // takes Text(7), while a head with Tag 0 keeps the caption given here.
    auto kopf = [this](const char *name, double left, int zeile, double width, int tag, const QString &caption,
                       Qt::Alignment a = Qt::AlignLeft) {
        ReportLabel *l = ColHeaderBand->AddLabel(QString::fromLatin1(name), left, 0, width, 16, caption);
        l->SetFont(ListenSchrift(QStringLiteral("Arial"), 9, true));
        l->Tag = tag;
        l->Alignment = a;
        KopfZeile(l, zeile);
        return l;
    };
    const auto mitte = Qt::AlignHCenter;
    chLaLfd = kopf("chLaLfd", 0, 0, 22, 194, QStringLiteral("Lfd "), mitte);
    chLaNum = kopf("chLaNum", 0, 1, 22, 195, QStringLiteral("Nr"), mitte);
    chLaNat = kopf("chLaNat", 30, 1, 33, 103, QStringLiteral("Land"));
    chLaSNr = kopf("chLaSNr", 65, 1, 74, 104, QStringLiteral("Segel-Nr."));
    chLaYachtN = kopf("chLaYachtN", 30, 1, 109, 106, QStringLiteral("Yachtname"));
    chLaStm = kopf("chLaStm", 148, 0, 190, 107, QStringLiteral("Steuermann/frau"));
    chLaVsch = kopf("chLaVsch", 148, 1, 118, 109, QStringLiteral("Vorschoter"));
    chLaVName = kopf("chLaVName", 269, 1, 70, 110, QStringLiteral("Vorname"));
    chLaJG = kopf("chLaJG", 344, 1, 20, 111, QStringLiteral("JG"), mitte);
    // The birth-date heads start at 344 like the birth-year head. The two are alternatives, and
    // step 14 of QuickRep1BeforePrint shows at most one of them.
    chLaGeb = kopf("chLaGeb", 344, 0, 62, 190, QStringLiteral("Geburts-"));
    chLaGebDat = kopf("chLaGebDat", 344, 1, 62, 191, QStringLiteral("Datum"));
    chLaClub = kopf("chLaClub", 365, 1, 57, 0, QStringLiteral("Club"));
    chLaDSV = kopf("chLaDSV", 425, 0, 44, 0, QStringLiteral("DSV-"));
    chLaNr = kopf("chLaNr", 425, 1, 44, 0, QStringLiteral("Nr"));
    // From here on several heads claim the same space, such as club name and boat type at 471.
    // RechterTeilEinrichten() switches them all off and then shows those of one variant, so these
    // places are just starting values for much of the right-hand part.
    chLaClubName = kopf("chLaClubName", 471, 1, 250, 192, QStringLiteral("Segel-Club"));
    chLaGruppe = kopf("chLaGruppe", 475, 1, 45, 189, QStringLiteral("Gruppe"), mitte);
    chLaBoot = kopf("chLaBoot", 471, 1, 88, 158, QStringLiteral("Bootstyp"));
    chLaYStick = kopf("chLaYStick", 563, 1, 24, 0, QStringLiteral("Yst"), mitte);
    chLaPLT = kopf("chLaPLT", 635, 1, 35, 0, QStringLiteral("P L T"), mitte);
    chLaPLD = kopf("chLaPLD", 677, 1, 35, 0, QStringLiteral("P L D"), mitte);
    chLaKl = kopf("chLaKl", 610, 0, 60, 193, QStringLiteral("Klassen"));
    chLaP = kopf("chLaP", 595, 1, 22, 0, QStringLiteral("  P"));
    chLaS1 = kopf("chLaS1", 624, 1, 22, 0, QStringLiteral(" S1"));
    chLaS2 = kopf("chLaS2", 653, 1, 22, 0, QStringLiteral(" S2"));
    chLaS3 = kopf("chLaS3", 624, 1, 22, 0, QStringLiteral(" S3"));
    chLaS4 = kopf("chLaS4", 653, 1, 22, 0, QStringLiteral(" S4"));
    chLaS5 = kopf("chLaS5", 653, 1, 22, 0, QStringLiteral(" S5"));
    chLaCheck = kopf("chLaCheck", 681, 0, 41, 0, QStringLiteral("Check-"), mitte);
    chLaIn = kopf("chLaIn", 681, 1, 41, 0, QStringLiteral("In"), mitte);
    chLaYK = kopf("chLaYK", 595, 1, 22, 0, QStringLiteral("YK"), mitte);
    chLaYKGrund = kopf("chLaYKGrund", 623, 1, 98, 0, QStringLiteral("YK-Grund"));
}

void TRepMeldeForm::Zeilen()
{
    Table *seg = SegDrSicht();
    const QFont arial9 = ListenSchrift(QStringLiteral("Arial"), 9);
    // Wrapping and stretching go together: a cell with umbrechen may break a long text and grow
    // with it, while the others keep to one line.
    auto setzen = [&](ReportText *t, Qt::Alignment a, bool umbrechen) {
        t->SetFont(arial9);
        t->Alignment = a;
        t->WordWrap = umbrechen;
        t->AutoStretch = umbrechen;
    };
    // Cells made by db read their field from the print view themselves; cells made by la stay
    // empty until a BeforePrint handler sets their caption. Use la for a value that is computed or
    // looked up, or that comes from another table.
    auto db = [&](ReportBand *band, const char *name, double left, double width, const char *feld,
                  Qt::Alignment a = Qt::AlignLeft, bool umbrechen = false) {
        ReportDBText *t = band->AddDBText(QString::fromLatin1(name), left, 0, width, 15, seg, QString::fromLatin1(feld));
        setzen(t, a, umbrechen);
        return t;
    };
    auto la = [&](ReportBand *band, const char *name, double left, double width, Qt::Alignment a = Qt::AlignLeft,
                  bool umbrechen = false) {
        ReportLabel *l = band->AddLabel(QString::fromLatin1(name), left, 0, width, 15);
        setzen(l, a, umbrechen);
        return l;
    };
    const auto mitte = Qt::AlignHCenter;

    // Line 1: the boat and its helmsman. The skeleton's name cell is not used here.
    dtLaStm->Enabled = false;
    DetailBand->Height = 21;
    dtLaLfdNr = la(DetailBand, "dtLaLfdNr", 0, 22, mitte);
    dtDBNat = db(DetailBand, "dtDBNat", 30, 33, "Nat");
    dtDBSNr = db(DetailBand, "dtDBSNr", 65, 79, "SNr");
    dtDBYachtN2 = db(DetailBand, "dtDBYachtN2", 30, 114, "YachtName", Qt::AlignLeft, true);
    dtDBStmName = db(DetailBand, "dtDBStmName", 148, 118, "StmName", Qt::AlignLeft, true);
    dtDBStmVName = db(DetailBand, "dtDBStmVName", 269, 75, "StmVName", Qt::AlignLeft, true);
    dtDBStmJG = db(DetailBand, "dtDBStmJG", 344, 20, "StmJG", mitte);
    dtDBStmGeb = db(DetailBand, "dtDBStmGeb", 344, 62, "StmJGL");
    dtDBStmClub = db(DetailBand, "dtDBStmClub", 365, 57, "StmClub", Qt::AlignLeft, true);
    dtDBStmDSV = db(DetailBand, "dtDBStmDSV", 425, 44, "StmDSV");
    dtLaStmClubName = la(DetailBand, "dtLaStmClubName", 471, 250);
    dtDBGruppe = db(DetailBand, "dtDBGruppe", 475, 45, "Gruppe", mitte);
    dtDBBoot = db(DetailBand, "dtDBBoot", 471, 90, "Boot", Qt::AlignLeft, true);
    dtLaYst = la(DetailBand, "dtLaYst", 565, 24, mitte);
    dtLaPLT = la(DetailBand, "dtLaPLT", 633, 40, mitte);
    dtLaPLD = la(DetailBand, "dtLaPLD", 675, 40, mitte);
    dtDBP = db(DetailBand, "dtDBP", 595, 22, "PKl", mitte);
    dtDBS1 = db(DetailBand, "dtDBS1", 624, 22, "SK1", mitte);
    dtDBS2 = db(DetailBand, "dtDBS2", 653, 22, "SK2", mitte);
    dtDBS3 = db(DetailBand, "dtDBS3", 577, 22, "SK3", mitte);
    dtDBS4 = db(DetailBand, "dtDBS4", 606, 22, "SK4", mitte);
    dtDBS5 = db(DetailBand, "dtDBS5", 635, 22, "SK5", mitte);
    dtLaCheckIn = la(DetailBand, "dtLaCheckIn", 681, 41, mitte);
    dtDBYK = db(DetailBand, "dtDBYK", 595, 22, "YstckK", mitte);
    dtDBYKGrund = db(DetailBand, "dtDBYKGrund", 623, 98, "YKGrund");

    // Line 2: the second crew member, or the yacht name, or further classes 3 to 5.
    ChildVsch = QuickRep1.AddBand(BandKind::Child, QStringLiteral("ChildVsch"), 21, DetailBand);
    dtDBYachtN = db(ChildVsch, "dtDBYachtN", 30, 114, "YachtName", Qt::AlignLeft, true);
    dtDBVschName = db(ChildVsch, "dtDBVschName", 148, 118, "VschName", Qt::AlignLeft, true);
    dtDBVschVName = db(ChildVsch, "dtDBVschVName", 269, 75, "VschVName", Qt::AlignLeft, true);
    dtDBVschJG = db(ChildVsch, "dtDBVschJG", 344, 20, "VschJG", mitte);
    dtDBVschGeb = db(ChildVsch, "dtDBVschGeb", 344, 62, "VschJGL");
    dtDBVschClub = db(ChildVsch, "dtDBVschClub", 365, 57, "VschClub");
    dtDBVschDSV = db(ChildVsch, "dtDBVschDSV", 425, 44, "VschDSV");
    dtLaVschClubName = la(ChildVsch, "dtLaVschClubName", 471, 250);
    dtDBS3V = db(ChildVsch, "dtDBS3V", 624, 22, "SK3", mitte);
    dtDBS4V = db(ChildVsch, "dtDBS4V", 653, 22, "SK4", mitte);
    dtDBS5V = db(ChildVsch, "dtDBS5V", 653, 22, "SK5", mitte);
    ChildVsch->BeforePrint = [this](bool &d) { ChildVschBeforePrint(d); };
    // Links the child line to the detail line; LoopCrew is linked to the child line below. This
    // gives the order helmsman, second member, further crew for each boat.
    DetailBand->LinkBand = ChildVsch;

    // One row for each of crew members 3 to 6.
    LoopCrew = QuickRep1.AddBand(BandKind::Loop, QStringLiteral("LoopCrew"), 21);
    // Labels instead of database cells, because the same row takes member 3 from the print view
    // and members 4 to 6 from the crew table.
    dtLaCrewN = la(LoopCrew, "dtLaCrewN", 148, 118, Qt::AlignLeft, true);
    dtLaCrewVN = la(LoopCrew, "dtLaCrewVN", 269, 75, Qt::AlignLeft, true);
    dtLaCrewJG = la(LoopCrew, "dtLaCrewJG", 344, 20, mitte);
    dtLaCrewJGL = la(LoopCrew, "dtLaCrewJGL", 344, 62);
    dtLaCrewClub = la(LoopCrew, "dtLaCrewClub", 365, 57);
    dtLaCrewDSV = la(LoopCrew, "dtLaCrewDSV", 425, 44);
    dtLaCrewClubN = la(LoopCrew, "dtLaCrewClubN", 471, 250);
    LoopCrew->BeforePrint = [this](bool &d) { LoopCrewBeforePrint(d); };
    ChildVsch->LinkBand = LoopCrew;

    // No summary: the list ends with its last boat.
    SummaryBand->Height = 0;
}

// ---------------------------------------------------------------- set-up

void TRepMeldeForm::QuickRep1BeforePrint(bool &)
{
    // The controls outlive a run, so the steps below also undo what an earlier run with other
    // options may have left: places, widths, head rows and Enabled flags. A new option that
    // changes a control needs its opposite case here too.
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = AktKlasse();
    // A class with crew size 0 is treated as single-handed. sek_, the number of further classes,
    // is held to 0 to 5 because there are cells for no more than five.
    crew_ = std::max<int>(1, k.MschSt);
    sek_ = std::clamp(o.SekWert, 0, 5);

    // 1. Footer and the hourglass until the first page stands.
    FooterBand->Height = o.Footer ? 50 : 0;
    SponsorImage->Height = FooterBand->Height;
    sanduhr_.reset();
    sanduhr_.emplace();
    // Should the run fail before its first page ends, the next turn of the event loop (the
    // preview, or the message) still gives the cursor back.
    QTimer::singleShot(0, this, [this] { sanduhr_.reset(); });
    // 2. No group column unless the class assignment asks for it.
    An({chLaGruppe, dtDBGruppe}, false);
    // 3. Margins.
    RaenderSetzen(6);
    // 4. The heads in the list language; without one in German (Text() then gives German), so a
    // run after an English one does not keep English heads.
    SprachNr = o.Sprache == 1 || o.Sprache == 2 ? o.Sprache : -1;
    // Controls that are not labels are skipped by the cast. This loop must come before the later
    // steps that choose a caption by option or crew size, such as that of chLaVsch, or it would
    // overwrite them.
    for (ReportControl *c : ColHeaderBand->Controls())
        if (auto *l = dynamic_cast<ReportLabel *>(c); l && l->Tag > 100 && l->Tag <= 219)
            l->SetCaption(Text(l->Tag - 100));
    // A small shift of the header values for a run with a list language; HeaderBandBeforePrint
    // adds it to 182, giving 187 instead of 182.
    h_ = SprachNr > -1 ? 5 : 0;
    // 5. State of the run.
    laufNr_ = 1;
    ErsteSeite = true;
    bootGedruckt_ = false;
    // Cleared together with AktSSNr so that no crew flags or key of the previous run's last boat
    // remain when the new run starts.
    CrewDa.fill(false);
    AktSSNr.clear();
    // 6. The boats of the class.
    QuickRep1.DataSet = SegDrSicht();
    Table *seg = SegDrSicht();
    if (seg && seg->Active())
        FilterSegDrKlasse(AktKlNr);
    // 7. Yacht name or bow number.
    const bool yacht = o.YachtName || o.BugNr;
    const bool nurYacht = o.YachtNameDr || o.BugNrDr;
    // With both options on, the bow number wins over the yacht name. The two cells are pointed at
    // the same field, since which of them shows is decided in step 12.
    const QString nameFeld = yacht && o.BugNr ? QStringLiteral("BugNr") : QStringLiteral("YachtName");
    dtDBYachtN->DataField = nameFeld;
    dtDBYachtN2->DataField = nameFeld;
    chLaYachtN->SetCaption(yacht && o.BugNr ? QStringLiteral("Bug-Nr") : QStringLiteral("Yachtname"));
    yachtZeile_ = (o.YachtName && !o.YachtNameDr) || (o.BugNr && !o.BugNrDr);
    // 8. Order of the boats.
    SegDrListenFolge(o);

    // 9. Crew heads; the line heights are starting values, every boat sets its own.
    const std::initializer_list<ReportControl *> crew2 = {dtDBVschName, dtDBVschVName, dtDBVschJG, dtDBVschGeb,
                                                          dtDBVschClub, dtDBVschDSV};
    // A single-hander needs one head for the name columns: the upper one goes, and the lower one,
    // beside the first-name head, takes Text(79). From three members on, the lower head stands for
    // several people and reads "Crew".
    if (crew_ == 1) {
        chLaStm->Enabled = false;
        chLaVsch->SetCaption(Text(79));
        DetailBand->Height = yacht && !nurYacht ? 16 : 21;
        ChildVsch->Height = 21;
    } else {
        chLaVsch->SetCaption(crew_ == 2 ? Text(9) : QStringLiteral("Crew"));
        chLaStm->Enabled = true;
        DetailBand->Height = 16;
    }
    An({dtDBVschName, dtDBVschVName, dtDBVschClub}, crew_ > 1);

    // 10. Sail number.
    Platz(chLaSNr, 65, 74);
    // Back to the normal place, because step 12 may have moved the sail number to 30 in an earlier
    // run without nation column.
    Platz(dtDBSNr, 65, 79);
    An({chLaSNr, dtDBSNr}, true);
    // 11. Nation.
    An({chLaNat, dtDBNat}, LandAnzeigen);
    // Left edge of the running number. Without nation column it moves to 34 and ends at 56, close
    // to the sail number at 65. With a yacht name it returns to 0, because the name column starts
    // at 30 and would be overprinted.
    double n = LandAnzeigen ? 0 : 34;
    // 12. Yacht name or bow number.
    if (yacht) {
        n = 0;
        chLaYachtN->Enabled = true;
        if (nurYacht) {
            An({chLaNat, dtDBNat, chLaSNr, dtDBSNr, dtDBYachtN}, false);
            dtDBYachtN2->Enabled = true;
        } else {
            if (!LandAnzeigen) {
                // Without nation column the sail number takes that space too. From 30 with width
                // 109 the head covers the same span as the yacht head under it.
                Platz(chLaSNr, 30, 109);
                Platz(dtDBSNr, 30, 114);
            }
            // The yacht head occupies the lower row over the same span, so nation and sail number
            // move to the upper row and give up their rule. The branch without yacht name puts
            // them back on the lower row.
            KopfZeile(chLaNat, 0);
            KopfZeile(chLaSNr, 0);
            dtDBYachtN2->Enabled = false;
            dtDBYachtN->Enabled = true;
        }
    } else {
        KopfZeile(chLaNat, 1);
        KopfZeile(chLaSNr, 1);
        An({chLaYachtN, dtDBYachtN, dtDBYachtN2}, false);
    }
    // 13. Running number.
    for (ReportControl *c : {static_cast<ReportControl *>(chLaLfd), static_cast<ReportControl *>(chLaNum),
                             static_cast<ReportControl *>(dtLaLfdNr)})
        Platz(c, n, 22);

    // 14. Birth year, birth date, federation number.
    const std::initializer_list<ReportControl *> dsv = {chLaDSV, chLaNr, dtDBStmDSV, dtDBVschDSV, dtLaCrewDSV};
    // Birth year and birth date share the place at 344, so these two groups must not both be on.
    // Each group holds heads and cells of all crew lines, which keeps the lines in step.
    const std::initializer_list<ReportControl *> jg = {chLaJG, dtDBStmJG, dtDBVschJG, dtLaCrewJG};
    const std::initializer_list<ReportControl *> geb = {chLaGeb, chLaGebDat, dtDBStmGeb, dtDBVschGeb, dtLaCrewJGL};
    // Shift of the club column. The birth date is 62 wide and ends at 406, so the club moves by 43
    // from 365 to 408 and ends at 465, just before the right-hand part at 471.
    double kOff = 0;
    An(geb, false);
    // The option works the other way round from its name: o.DSV set means that the federation
    // numbers are left out.
    An(dsv, !o.DSV);
    // The long date counts only for a class that records birth years at all; otherwise the option
    // has no effect.
    const bool langesDatum = k.Jahrgang && o.JGLang;
    if (k.Jahrgang) {
        An(jg, true);
        chLaVName->Width = 70;
        for (ReportControl *c : {dtDBStmVName, dtDBVschVName})
            c->Width = 75;
        dtLaCrewVN->Width = 75;
        if (langesDatum) {
            kOff = 43;
            An(jg, false);
            for (ReportControl *c : geb)
                c->Left = 344;
            An(geb, true);
            // The shifted club column covers 408 to 465 and so the place of the federation numbers
            // at 425. They go off whatever the option says, which is why this follows the general
            // switch above.
            An(dsv, false);
        }
    } else {
        An(jg, false);
        // Without birth year the first names may use its space: a cell from 269 with width 96 ends
        // at 365, exactly where the club begins.
        chLaVName->Width = 94;
        for (ReportControl *c : {dtDBStmVName, dtDBVschVName})
            c->Width = 96;
        dtLaCrewVN->Width = 96;
    }
    // A single-hander has no second member, whatever the record holds.
    if (crew_ == 1)
        An(crew2, false);
    // 15. Club.
    for (ReportControl *c : {static_cast<ReportControl *>(chLaClub), static_cast<ReportControl *>(dtDBStmClub),
                             static_cast<ReportControl *>(dtDBVschClub), static_cast<ReportControl *>(dtLaCrewClub)})
        c->Left = 365 + kOff;
    // 16. The right-hand part.
    RechterTeilEinrichten();
    // 17. Crew rows.
    LoopCrew->PrintCount = crew_ > 2 ? crew_ - 2 : 0;
}

void TRepMeldeForm::RechterTeilEinrichten()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    TDruckSeitenWerte &seite = DruckWerte.Seite;
    const TKlassenDaten &k = AktKlasse();
    const QString &art = k.Wert_Art;
    // Room gained on the left when the federation numbers are off: 471 - 46 = 425, the start of
    // their column. With the long birth date the club has already moved into that space, so d
    // stays 0.
    const double d = o.DSV && !(k.Jahrgang && o.JGLang) ? 46 : 0;
    const int von = seite.DruckenVon;

    // The order of the tests matters. Variant 4 holds only for method "G"; with another method it
    // falls through to the tests below. Club names come before the test for "K", so a "K" class
    // can print them, whereas selection 3 gives such a class KlassenZuordnung unless
    // KaenguruhKlasse is set.
    if (von == 4 && art == QLatin1String("G"))
        teil_ = Teil::ORC;
    else if (von == 1)
        teil_ = Teil::ClubNamen;
    else if (art == QLatin1String("K") && !k.KaenguruhKlasse)
        teil_ = Teil::KlassenZuordnung;
    else if (von == 3)
        teil_ = Teil::YstKorrektur;
    else
        teil_ = Teil::BootKlassen;

    // Every control of the right-hand part is switched off first, and each case switches on its
    // own. A new column must be added to this list, or it stays visible when the next run uses
    // another variant.
    const std::initializer_list<ReportControl *> alle = {
        chLaClubName, chLaGruppe, chLaBoot, chLaYStick, chLaPLT, chLaPLD, chLaKl, chLaP, chLaS1, chLaS2,
        chLaS3, chLaS4, chLaS5, chLaCheck, chLaIn, chLaYK, chLaYKGrund, dtLaStmClubName, dtDBGruppe, dtDBBoot,
        dtLaYst, dtLaPLT, dtLaPLD, dtDBP, dtDBS1, dtDBS2, dtDBS3, dtDBS4, dtDBS5, dtLaCheckIn, dtDBYK,
        dtDBYKGrund, dtLaVschClubName, dtDBS3V, dtDBS4V, dtDBS5V, dtLaCrewClubN};
    An(alle, false);
    // The ORC case sets these three heads to 8 points, so the 9-point font is restored before a
    // variant is laid out. The cell dtLaYst and the head rows below are reset for the same reason.
    const QFont fett9 = ListenSchrift(QStringLiteral("Arial"), 9, true);
    for (ReportLabel *l : {chLaYStick, chLaPLT, chLaPLD})
        l->SetFont(fett9);
    const QFont arial8 = ListenSchrift(QStringLiteral("Arial"), 8), arial9 = ListenSchrift(QStringLiteral("Arial"), 9);
    dtLaYst->SetFont(arial9);
    dtLaYst->Top = 0;
    for (ReportLabel *l : {chLaP, chLaS1, chLaS2, chLaS3, chLaS4, chLaS5})
        KopfZeile(l, 1);

    // The yardstick head: "GPH" and "TMF" for the ORC methods, else "Yst".
    auto ystKopf = [&] {
        chLaYStick->Enabled = true;
        if (art == QLatin1String("G") || art == QLatin1String("I")) {
            chLaYStick->SetCaption(art == QLatin1String("G") ? QStringLiteral("GPH") : QStringLiteral("TMF"));
            Platz(chLaYStick, 564, 26);
        } else {
            chLaYStick->SetCaption(QStringLiteral("Yst"));
            Platz(chLaYStick, 563, 24);
        }
    };
    // The boat type starts further left by d and grows by d, so its right edge stays: a head of 88
    // ends at 559 in both cases.
    auto boot = [&](double kopfBreite, double zellBreite) {
        Platz(chLaBoot, 471 - d, kopfBreite + d);
        Platz(dtDBBoot, 471 - d, zellBreite + d);
        An({chLaBoot, dtDBBoot}, true);
    };
    // The cell of further class k only for k up to the number of further classes in use.
    auto sekZelle = [&](ReportControl *c, int kl) { c->Enabled = kl <= sek_; };
    // The check-in cell: with "Bootstyp, Klassen-Zuordnung" only when check-in marks are kept.
    auto checkIn = [&] {
        // Both heads stand in either case; just the cell depends on the option.
        An({chLaCheck, chLaIn}, true);
        Platz(dtLaCheckIn, 681, 41);
        dtLaCheckIn->Enabled = von != 2 || o.CheckIn;
    };

    switch (teil_) {
    case Teil::ORC:
        boot(115, 118);
        chLaYStick->SetCaption(QStringLiteral("G P H"));
        Platz(chLaYStick, 593, 35);
        chLaPLT->SetCaption(QStringLiteral("P L T"));
        Platz(chLaPLT, 635, 35);
        chLaPLD->SetCaption(QStringLiteral("P L D"));
        Platz(chLaPLD, 677, 35);
        for (ReportLabel *l : {chLaYStick, chLaPLT, chLaPLD})
            l->SetFont(ListenSchrift(QStringLiteral("Arial"), 8, true));
        Platz(dtLaYst, 591, 40);
        Platz(dtLaPLT, 633, 40);
        Platz(dtLaPLD, 675, 40);
        for (ReportLabel *l : {dtLaYst, dtLaPLT, dtLaPLD}) {
            l->SetFont(arial8);
            l->Top = 1; // on the line of the 9-point cells
        }
        An({chLaYStick, chLaPLT, chLaPLD, dtLaYst, dtLaPLT, dtLaPLD}, true);
        break;
    case Teil::ClubNamen:
        for (ReportControl *c : {static_cast<ReportControl *>(chLaClubName), static_cast<ReportControl *>(dtLaStmClubName),
                                 static_cast<ReportControl *>(dtLaVschClubName),
                                 static_cast<ReportControl *>(dtLaCrewClubN)}) {
            // Start and width change by the same d, so the club name ends at 721 with or without
            // federation numbers.
            Platz(c, 471 - d, 250 + d);
            c->Enabled = true;
        }
        // This list always holds every boat: the page's selection goes back to "Alle".
        seite.SeglerWahl = 0;
        // seite refers to the shared page settings, so this outlasts the run.
        // DetailBandBeforePrint reads SeglerWahl from there and with 0 lists each boat.
        seite.SeglerWahlGesetzt = 0;
        break;
    case Teil::KlassenZuordnung: {
        double g = 0;
        // The group column needs group scoring in the class and group kind 2 in the regatta
        // record. Without a regatta record it is left out.
        const bool mitGruppe = [&] {
            Table *r = RegattaSatz();
            return k.GR_Wert && r && FeldText(*r, "GrupArt").toInt() == 2;
        }();
        if (mitGruppe) {
            // Moves the class columns to make room for the group. With federation numbers d is 0
            // and g is 42: the group covers 475 to 520, the classes start at 532. Without them d
            // is 46 and g is -4: the group covers 429 to 474, the classes start at 486.
            g = 42 - d;
            chLaGruppe->Left = 475 - d;
            Platz(dtDBGruppe, 475 - d, 45);
            An({chLaGruppe, dtDBGruppe}, true);
        }
        KopfZeile(chLaKl, 0);
        chLaKl->Left = 547 + g;
        chLaKl->Enabled = true;
        ReportLabel *koepfe[] = {chLaP, chLaS1, chLaS2, chLaS3, chLaS4, chLaS5};
        ReportDBText *zellen[] = {dtDBP, dtDBS1, dtDBS2, dtDBS3, dtDBS4, dtDBS5};
        for (int i = 0; i < 6; ++i) {
            // Steps of 29 from the first class column. Without group S5 stands at 490 + 145 = 635
            // and ends at 657, clear of the check-in column at 681; with g = 42 it would reach
            // from 677 to 699, hence the exception after the loop. All heads are shown, while the
            // cells follow sek_.
            const double left = 490 + g + 29 * i;
            koepfe[i]->Left = left;
            koepfe[i]->Enabled = true;
            Platz(zellen[i], left, 22);
            sekZelle(zellen[i], i);
        }
        // With a group column S5 has room only where the federation numbers give theirs.
        if (mitGruppe && !o.DSV)
            An({chLaS5, dtDBS5}, false);
        checkIn();
        break;
    }
    case Teil::YstKorrektur:
        boot(88, 90);
        ystKopf();
        Platz(chLaYK, 595, 22);
        Platz(chLaYKGrund, 623, 98);
        Platz(dtLaYst, 565, 24);
        Platz(dtDBYK, 595, 22);
        Platz(dtDBYKGrund, 623, 98);
        An({chLaYK, chLaYKGrund, dtLaYst, dtDBYK, dtDBYKGrund}, true);
        break;
    case Teil::BootKlassen: {
        boot(88, 90);
        ystKopf();
        if (art == QLatin1String("G") || art == QLatin1String("I")) {
            // ORC figures have more digits, so the cell is wider and its font smaller; Top 1
            // brings it onto the line of the 9-point cells. The next branch does the same for a
            // yardstick number with its correction appended.
            Platz(dtLaYst, 559, 40);
            dtLaYst->SetFont(arial8);
            dtLaYst->Top = 1;
        } else if (o.YstKorr) {
            Platz(dtLaYst, 562, 33);
            dtLaYst->SetFont(arial8);
            dtLaYst->Top = 1;
        } else {
            Platz(dtLaYst, 565, 24);
        }
        dtLaYst->Enabled = true;
        // With three or more further classes the heads need both rows: P, S1 and S2 move up to
        // make room for S3 to S5 below. The common head "Klassen" uses the upper row and therefore
        // goes off.
        const int zeile = sek_ < 3 ? 1 : 0;
        chLaKl->Left = 610;
        KopfZeile(chLaKl, 0);
        chLaKl->Enabled = sek_ < 3;
        ReportLabel *koepfe[] = {chLaP, chLaS1, chLaS2};
        ReportDBText *zellen[] = {dtDBP, dtDBS1, dtDBS2};
        for (int i = 0; i < 3; ++i) {
            koepfe[i]->Left = 595 + 29 * i;
            KopfZeile(koepfe[i], zeile);
            koepfe[i]->Enabled = true;
            Platz(zellen[i], 595 + 29 * i, 22);
            sekZelle(zellen[i], i);
        }
        // With five further classes S3, S4 and S5 stand at 595, 624 and 653, under P, S1 and S2.
        // With three or four, S3 and S4 stand at 624 and 653, and S5, which has the same place as
        // S4, is off.
        const double s3 = sek_ == 5 ? 595 : 624;
        chLaS3->Left = s3;
        chLaS4->Left = s3 + 29;
        chLaS5->Left = 653;
        An({chLaS3, chLaS4}, sek_ >= 3);
        chLaS5->Enabled = sek_ == 5;
        Platz(dtDBS3V, s3, 22);
        Platz(dtDBS4V, s3 + 29, 22);
        Platz(dtDBS5V, 653, 22);
        sekZelle(dtDBS3V, 3);
        sekZelle(dtDBS4V, 4);
        sekZelle(dtDBS5V, 5);
        checkIn();
        break;
    }
    }
    // Further classes 3 to 5 in line 2 need that line even for a boat without crew member 2.
    zeile2Klassen_ = teil_ == Teil::BootKlassen && sek_ > 2;
}

// ---------------------------------------------------------------- page header

void TRepMeldeForm::HeaderBandBeforePrint(bool &)
{
    const TKlassenDaten &k = AktKlasse();
    // The scoring: group scoring, the final series or the method, with the ranking-list factor.
    QString wertung;
    // The scoring text is built for the first page only; on later pages BlockKopf gets an empty
    // text. Group scoring goes before the final series, and that before the method's own name.
    if (ErsteSeite) {
        wertung = k.GR_Wert ? Text(36) : k.MOF ? QStringLiteral("MO-Finale") : WertungsText();
        if (k.RL_Wert)
            wertung += QStringLiteral(" / ") + ZahlText(5, 2, k.Q_Fakt);
    }
    BlockKopf(Text(88) + k.KlName, 182 + h_, wertung, k.RL_Wert ? 37 : 27);
    // Done after BlockKopf, which may have moved the values. Each ends at 412 whatever its left
    // edge, so a long text stays clear of the right-hand captions at 420.
    for (ReportLabel *l : {tilaDatum, tiLaPktSyst, tiLaWertArt})
        l->Width = 412 - l->Left;
}

// Ends the hourglass with the first finished page. If the queued call from the set-up has been
// there before, the reset finds nothing to do.
void TRepMeldeForm::QuickRep1EndPage() { sanduhr_.reset(); }

// ---------------------------------------------------------------- the boats

void TRepMeldeForm::DetailBandBeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    Table *seg = SegDrSicht();
    // Cleared before any early return, because the child and loop bands test these values: a boat
    // that is left out must not print crew rows with the flags of the boat before it.
    bootGedruckt_ = false;
    CrewDa.fill(false);
    BootDa = false;
    if (!seg || !seg->Active() || seg->IsEmpty()) {
        drucken = false;
        return;
    }
    // The report walks the print view itself: the view stands on the boat of this line.
    BootDa = true;
    // 1. Which boats: with check-in marks in use the print page may leave out those (not)
    // checked in; a boat left out gets no line and no number.
    const bool eingecheckt = FeldWahr(*seg, "CheckIn");
    switch (DruckWerte.Seite.SeglerWahl) {
    // Without check-in marks in use, selections 1 and 2 both let each boat through, as the marks
    // would say nothing.
    case 1: bootGedruckt_ = !o.CheckIn || eingecheckt; break;
    case 2: bootGedruckt_ = !o.CheckIn || !eingecheckt; break;
    default: bootGedruckt_ = true; break;
    }
    if (!bootGedruckt_) {
        drucken = false;
        return;
    }
    // 2. and 3.
    dtLaCheckIn->SetCaption(eingecheckt ? QStringLiteral("Ja") : QString());
    dtLaLfdNr->SetCaption(QString::number(laufNr_++));
    // 4. The cells the list computes.
    BootZellen();
    // 5. Who of the crew has a name.
    AktSSNr = FeldText(*seg, "SSNr");
    // A family name or a first name alone is enough to count as a crew member. The prefix selects
    // the person, for instance "Vsch2" reads Vsch2Name and Vsch2VName.
    auto hatName = [](Table &t, const QString &p) {
        return !tmk::FeldText(t, p + QStringLiteral("Name")).isEmpty() || !tmk::FeldText(t, p + QStringLiteral("VName")).isEmpty();
    };
    // The index is the place in the boat, so 2 is the second person aboard. A name in the record
    // counts only if the class sails with that many, which keeps leftover entries off the list.
    CrewDa[2] = crew_ > 1 && hatName(*seg, QStringLiteral("Vsch"));
    CrewDa[3] = crew_ > 2 && hatName(*seg, QStringLiteral("Vsch2"));
    Table *crewTab = CrewSicht();
    if (crew_ > 3 && crewTab && crewTab->Active()) {
        // frei lives to the end of this block, so the search and the name tests below both run
        // within its lifetime. If no crew record matches the key, flags 4 to 6 stay false.
        const OhneMasterLink frei(*crewTab);
        // For a crew of 5 the test crew_ > n - 1 admits members 4 and 5 and leaves out 6.
        if (crewTab->Locate(QStringLiteral("SSNr"), AktSSNr, LocateOption::CaseInsensitive))
            for (int n = 4; n <= 6; ++n)
                CrewDa[size_t(n)] = crew_ > n - 1 && hatName(*crewTab, QStringLiteral("Crew%1").arg(n));
    }
    // 6. 16 high when another line of this boat follows, 21 for its last line.
    const bool weiter = yachtZeile_ || zeile2Klassen_ || CrewDa[2] || CrewDa[3] || CrewDa[4] || CrewDa[5] ||
                        CrewDa[6];
    // The choice must cover each reason for which a later line prints. A new kind of second line
    // has to be added to weiter as well as to ChildVschBeforePrint.
    DetailBand->Height = weiter ? 16 : 21;
}

void TRepMeldeForm::BootZellen()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = AktKlasse();
    // Called only after DetailBandBeforePrint has found the view present, active and not empty, so
    // the reference is valid.
    Table &seg = *SegDrSicht();
    const QString &art = k.Wert_Art;
    if (teil_ == Teil::ORC) {
        dtLaYst->SetCaption(Faktor(seg, "GPH", 5, 1));
        dtLaPLT->SetCaption(Faktor(seg, "PLT", 5, 3));
        dtLaPLD->SetCaption(Faktor(seg, "PLD", 5, 1));
        return;
    }
    // Emptied for each boat; otherwise a helmsman without club would print the club name of the
    // boat before.
    dtLaStmClubName->SetCaption(QString());
    if (teil_ == Teil::ClubNamen) {
        const QString club = FeldText(seg, "StmClub").trimmed();
        if (!club.isEmpty())
            dtLaStmClubName->SetCaption(ClubNameSuchen(club, FeldText(seg, "StmDSV").trimmed()));
    }
    // The class assignment shows no yardstick cell, so nothing more is to be computed for these
    // classes.
    if (art == QLatin1String("K") && !k.KaenguruhKlasse)
        return;
    if (art == QLatin1String("G")) {
        dtLaYst->SetCaption(Faktor(seg, "GPH", 5, 1));
    } else if (art == QLatin1String("I")) {
        dtLaYst->SetCaption(Faktor(seg, "ILC", 6, 4));
    } else {
        QString y = FeldText(seg, "Ystck");
        const QString korr = FeldText(seg, "YstckK");
        // The correction is joined to the number without a separator, and only with selection 2.
        // An empty correction leaves the plain number.
        if (o.YstKorr && DruckWerte.Seite.DruckenVon == 2 && !korr.isEmpty())
            y += korr;
        dtLaYst->SetCaption(y);
    }
}

void TRepMeldeForm::ChildVschBeforePrint(bool &drucken)
{
    // Emptied first, so that a boat without second member or club does not keep the name found for
    // an earlier one.
    dtLaVschClubName->SetCaption(QString());
    Table *seg = SegDrSicht();
    if (crew_ > 1 && bootGedruckt_ && teil_ == Teil::ClubNamen && seg && seg->Active()) {
        const QString club = FeldText(*seg, "VschClub").trimmed();
        if (!club.isEmpty())
            dtLaVschClubName->SetCaption(ClubNameSuchen(club, FeldText(*seg, "VschDSV").trimmed()));
    }
    // 16 high if a row for one of members 3 to 6 follows, else 21 as the boat's last line, the
    // same rule as for the detail line.
    ChildVsch->Height = CrewDa[3] || CrewDa[4] || CrewDa[5] || CrewDa[6] ? 16 : 21;
    // The line prints if it has something to show: a name or bow number, a second member, or
    // further classes from 3 on. A boat left out suppresses it in any case.
    drucken = bootGedruckt_ && (yachtZeile_ || CrewDa[2] || zeile2Klassen_);
}

void TRepMeldeForm::CrewLeeren()
{
    for (ReportLabel *l : {dtLaCrewN, dtLaCrewVN, dtLaCrewJG, dtLaCrewJGL, dtLaCrewClub, dtLaCrewDSV, dtLaCrewClubN})
        l->SetCaption(QString());
}

void TRepMeldeForm::LoopCrewBeforePrint(bool &drucken)
{
    // Emptied before the early returns, since the labels keep their captions from row to row and
    // from boat to boat.
    CrewLeeren();
    dtLaCrewClubN->Enabled = teil_ == Teil::ClubNamen;
    const int n = LoopCrew->Iteration() + 3; // crew member 3 to 6
    // Looks for a named member after m. A gap does not end the search: with 4 unnamed and 5 named,
    // row 3 still counts as followed by another.
    auto spaeter = [this](int m) {
        for (int i = m + 1; i <= 6; ++i)
            if (CrewDa[size_t(i)])
                return true;
        return false;
    };
    // Builds the field names from the person's prefix, so "Crew4" and "VName" give Crew4VName.
    // Birth year and birth date are both filled; the set-up has decided which of the two labels
    // shows.
    auto fuellen = [this](Table &t, const QString &p) {
        auto f = [&](const char *feld) { return tmk::FeldText(t, p + QLatin1String(feld)); };
        dtLaCrewN->SetCaption(f("Name"));
        dtLaCrewVN->SetCaption(f("VName"));
        dtLaCrewJGL->SetCaption(f("JGL"));
        dtLaCrewJG->SetCaption(f("JG"));
        dtLaCrewClub->SetCaption(f("Club"));
        dtLaCrewDSV->SetCaption(f("DSV"));
        const QString club = f("Club").trimmed();
        if (teil_ == Teil::ClubNamen && !club.isEmpty())
            dtLaCrewClubN->SetCaption(ClubNameSuchen(club, f("DSV").trimmed()));
    };
    // Rows are off until proved otherwise, so each return below skips its row. An unnamed member
    // leaves no blank row, and the next one moves up.
    drucken = false;
    if (!bootGedruckt_ || n > 6 || !CrewDa[size_t(n)])
        return;
    // Member 3 is stored with the boat in the print view, under the prefix "Vsch2"; members 4 to 6
    // come from the crew table, found by the boat's key AktSSNr.
    if (n == 3) {
        Table *seg = SegDrSicht();
        if (!seg || !seg->Active())
            return;
        fuellen(*seg, QStringLiteral("Vsch2"));
    } else {
        Table *crewTab = CrewSicht();
        if (crew_ <= 3 || !crewTab || !crewTab->Active())
            return;
        // The record is searched anew for each row, so a row does not rely on where the crew table
        // was left by the detail line or the row before.
        const OhneMasterLink frei(*crewTab);
        if (!crewTab->Locate(QStringLiteral("SSNr"), AktSSNr, LocateOption::CaseInsensitive))
            return;
        fuellen(*crewTab, QStringLiteral("Crew%1").arg(n));
    }
    LoopCrew->Height = spaeter(n) ? 16 : 21;
    drucken = true;
}

void TRepMeldeForm::SummaryBandBeforePrint(bool &drucken) { drucken = false; }

} // namespace tmk
