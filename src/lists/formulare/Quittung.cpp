/*
 * Fills one receipt in a single detail pass. The constructor places the labels once, and
 * QuickRep1BeforePrint decides for each run whether sail number, nation or yacht name show and
 * where. DetailBand1BeforePrint then sets the captions of the whole receipt, those of the bands
 * below it included, so it has to run before them. The child bands read no table: they judge by
 * the captions and by the class number left in QuittKlNr. The key QuittSSNr ties the tables
 * together: taken from Segler, it is looked up in SegDr and, for larger crews, in Crew.
 */
#include "lists/formulare/Quittung.h"

#include "lists/DruckWerte.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <algorithm>

namespace tmk {

TRepQuittungForm *RepQuittungForm = nullptr;

namespace {

// The pointer to member lets one helper serve Segler, SegDr and Crew. The result is null when
// there is no data module or the table is closed, so test it before reading a field.
Table *Offen(Table TDataModule2::*t) { return DataModule2 && (DataModule2->*t).Active() ? &(DataModule2->*t) : nullptr; }

// The clamp keeps the index within 0 to 15 whatever number a record holds: 0 reads entry 0, and 23
// would read entry 15.
const TKlassenDaten &QuittKlasse(int nr) { return Klasse[size_t(std::clamp(nr, 0, 15))]; }

// Organiser block, place and date, signature: its tops without and with the late-fee line.
constexpr double kVeranstOben = 240, kOrtOben = 305, kUnterschriftOben = 321, kNmVersatz = 30;

} // namespace

// The end is trimmed first, then the start, and what stands between two letters stays. "24103 Kiel
// 1" becomes "Kiel", while "Neustadt i. H." loses just its last full stop.
QString QuittungsOrt(const QString &ort)
{
    qsizetype von = 0, bis = ort.size();
    while (bis > 0 && !ort[bis - 1].isLetter())
        --bis;
    // Without a letter the first loop has already brought bis down to 0, so this one does not run
    // and mid(0, 0) gives the empty string.
    while (von < bis && !ort[von].isLetter())
        ++von;
    return ort.mid(von, bis - von);
}

TRepQuittungForm::TRepQuittungForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepQuittungForm"), QStringLiteral("Quittung"), 0, false, false, 10, 10)
{
    QuickRep1.Page.TopMargin = 10;
    QuickRep1.Page.BottomMargin = 10;
    QuickRep1.Font = ListenSchrift(QStringLiteral("Arial"), 12);
    // Without the boat there is nothing to confirm.
    QuickRep1.PrintIfEmpty = false;
    const double b = BandBreite();
    const double links = 56;

    DetailBand1 = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand1"), 112);
    dtLaTitel = DetailBand1->AddLabel(QStringLiteral("dtLaTitel"), 0, 20, b, 34, QStringLiteral("Bestätigung  /  Quittung"));
    dtLaTitel->SetFont(ListenSchrift(QStringLiteral("Arial"), 18, true));
    dtLaTitel->Alignment = Qt::AlignHCenter;
    // The index is the person's number, not the band's: persons 2 to 6 sit in ChildBand1 to
    // ChildBand5. The name ends at 56 + 360 = 416, which leaves a gap before the club at 430.
    auto person = [&](ReportBand *band, int n, double oben) {
        dtLaPerson[size_t(n)] = band->AddLabel(QStringLiteral("dtLaPerson%1").arg(n), links, oben, 360, 20);
        dtLaClub[size_t(n)] = band->AddLabel(QStringLiteral("dtLaClub%1").arg(n), 430, oben, 120, 20);
    };
    person(DetailBand1, 1, 90);
    DetailBand1->BeforePrint = [this](bool &d) { DetailBand1BeforePrint(d); };

    // Bands print in the order of their LinkBand chain, so vorher holds the last link and each new
    // band is hung onto it. A band left out of the chain would lose its place behind the detail
    // band.
    ReportBand *vorher = DetailBand1;
    for (int n = 2; n <= 6; ++n) {
        ReportBand *kind = QuickRep1.AddBand(BandKind::Child, QStringLiteral("ChildBand%1").arg(n - 1), 22, DetailBand1);
        person(kind, n, 0);
        // n is captured by value because the handler runs long after the loop variable is gone.
        kind->BeforePrint = [this, n](bool &d) { ChildBandBeforePrint(n, d); };
        vorher->LinkBand = kind;
        vorher = kind;
        ChildBand[size_t(n - 1)] = kind;
    }

    ReportBand *s = ChildBandSchluss = QuickRep1.AddBand(BandKind::Child, QStringLiteral("ChildBandSchluss"), 380, DetailBand1);
    // Linked last, so it follows the crew lines. It gets no BeforePrint handler here, so it does
    // not depend on how many persons print.
    vorher->LinkBand = s;
    auto text = [&](const char *n, double left, double top, double width, const QString &caption = {}) {
        return s->AddLabel(QString::fromLatin1(n), left, top, width, 20, caption);
    };
    dtLaSNrText = text("dtLaSNrText", links, 16, 200, QStringLiteral("mit der Segel-Nr."));
    dtLaNat = text("dtLaNat", 265, 16, 36);
    dtLaSNr = text("dtLaSNr", 305, 16, 110);
    dtLaYachtText = text("dtLaYachtText", 420, 16, 88, QStringLiteral("Yachtname:"));
    dtLaYacht = text("dtLaYacht", 510, 16, b - 510);
    dtLaHatAm = text("dtLaHatAm", links, 50, 60, QStringLiteral("hat am"));
    dtLaDatum = text("dtLaDatum", 120, 50, 110);
    dtLaAnDer = text("dtLaAnDer", 240, 50, 110, QStringLiteral("an der Regatta"));
    dtLaRegatta = text("dtLaRegatta", 355, 50, b - 355);
    dtLaInDer = text("dtLaInDer", links, 78, 180, QStringLiteral("in der Wertungsklasse"));
    dtLaKlasse = text("dtLaKlasse", 240, 78, b - 240);
    dtLaTeilgenommen = text("dtLaTeilgenommen", links, 106, 200, QStringLiteral("teilgenommen."));
    dtLaGeldText = text("dtLaGeldText", links, 160, 190, QStringLiteral("An Meldegeld wurden"));
    dtLaGeld = text("dtLaGeld", 246, 160, 60);
    dtLaGeld->Alignment = Qt::AlignRight;
    dtLaGeldEuro = text("dtLaGeldEuro", 314, 160, 150, QStringLiteral("Euro  bezahlt."));
    dtLaNmText = text("dtLaNmText", links, 190, 190, QStringLiteral("An Nachmeldegeld wurden"));
    dtLaNm = text("dtLaNm", 246, 190, 60);
    dtLaNm->Alignment = Qt::AlignRight;
    dtLaNmEuro = text("dtLaNmEuro", 314, 190, 150, QStringLiteral("Euro bezahlt"));
    dtLaVeranstText = text("dtLaVeranstText", links, kVeranstOben, 110, QStringLiteral("Veranstalter :"));
    dtLaVeranst = text("dtLaVeranst", 170, kVeranstOben, b - 170);
    dtLaOrtDatum = text("dtLaOrtDatum", links, kOrtOben, 330);
    dtLaPunkte = text("dtLaPunkte", 420, kOrtOben, 260, QString(44, QLatin1Char('.')));
    dtLaUnterschrift = text("dtLaUnterschrift", 420, kUnterschriftOben, 260, QStringLiteral("Unterschrift  /  Stempel"));
    dtLaUnterschrift->SetFontSize(9);
    dtLaUnterschrift->Alignment = Qt::AlignHCenter;
}

void TRepQuittungForm::QuickRep1BeforePrint(bool &drucken)
{
    TBueroForm::QuickRep1BeforePrint(drucken);
    // Looked up at each run, since the table can be open for one receipt and closed for the next.
    QuickRep1.DataSet = Offen(&TDataModule2::SegDr);
    const TListenOptionen &o = DruckWerte.Optionen;
    // Both options are needed. With YachtName alone the sail number stays and the yacht name
    // stands to its right; without YachtName the sail number prints by itself.
    const bool nurYacht = o.YachtName && o.YachtNameDr;
    dtLaSNrText->Enabled = dtLaSNr->Enabled = !nurYacht;
    dtLaNat->Enabled = LandAnzeigen && !nurYacht;
    // Without the nation the sail number moves into the nation's place at 265, so no hole is left
    // after the text before it.
    dtLaSNr->Left = LandAnzeigen ? 305 : 265;
    dtLaYacht->Enabled = dtLaYachtText->Enabled = o.YachtName;
    if (nurYacht) {
        // The yacht's name takes the place of the sail number.
        dtLaYachtText->SetCaption(QStringLiteral("mit der Yacht"));
        dtLaYachtText->Left = 56;
        dtLaYachtText->Width = 200;
        dtLaYacht->Left = 264;
    } else {
        // The form is kept between runs, so this case has to put back caption, position and width;
        // otherwise a receipt after a yacht-only run would still carry that layout.
        dtLaYachtText->SetCaption(QStringLiteral("Yachtname:"));
        dtLaYachtText->Left = 420;
        dtLaYachtText->Width = 88;
        dtLaYacht->Left = 510;
    }
    // Derived from Left, which both cases have just set, so the name ends at the band's right edge
    // whether it starts at 264 or at 510.
    dtLaYacht->Width = BandBreite() - dtLaYacht->Left;
}

// Reads the boat's key and class from Segler, clears the old captions, then fills them from SegDr
// and Crew. When the boat is not found the cleared captions stay, and with them empty the child
// bands of persons 2 to 6 do not print.
void TRepQuittungForm::DetailBand1BeforePrint(bool &)
{
    Table *segler = Offen(&TDataModule2::Segler);
    QuittSSNr = segler ? FeldText(*segler, "SSNr") : QString();
    const QString pkl = segler ? FeldText(*segler, "PKl").trimmed() : QString();
    // No class and a negative number both become 0, so QuittKlNr is never below 0.
    QuittKlNr = pkl.isEmpty() ? 0 : std::max(0, TextZahl(pkl));
    const int crew = QuittKlasse(QuittKlNr).MschSt;
    // Nothing of the receipt before stays: persons 4 to 6 come from the crew table or not at all.
    for (int n = 1; n <= 6; ++n) {
        dtLaPerson[size_t(n)]->SetCaption(QString());
        dtLaClub[size_t(n)]->SetCaption(QString());
    }
    for (ReportLabel *l : {dtLaNat, dtLaSNr, dtLaYacht, dtLaNm})
        l->SetCaption(QString());
    // Unlike the other captions the fee starts as a formatted zero, so the sentence about the
    // entry fee has an amount even when no boat is found.
    dtLaGeld->SetCaption(FormatFloat(QStringLiteral("0.00"), 0.0));
    bool nm = false;
    Table *seg = Offen(&TDataModule2::SegDr);
    if (seg) {
        FilterSegDrKlasse(0);
        if (seg->Locate(QStringLiteral("SSNr"), QuittSSNr)) {
            // One row for each person: first name, surname, club. The names are read from SegDr,
            // the clubs from Segler, so the third column has to name fields of the other table.
            const char *const namen[3][3] = {{"StmVName", "StmName", "StmClub"},
                                             {"VschVName", "VschName", "VschClub"},
                                             {"Vsch2VName", "Vsch2Name", "Vsch2Club"}};
            for (int n = 1; n <= 3; ++n) {
                // The blank is added even when both names are empty, so a missing person leaves a
                // caption of one blank. ChildBandBeforePrint trims for that reason.
                dtLaPerson[size_t(n)]->SetCaption(FeldText(*seg, namen[n - 1][0]) + QLatin1Char(' ') +
                                                  FeldText(*seg, namen[n - 1][1]));
                dtLaClub[size_t(n)]->SetCaption(segler ? FeldText(*segler, namen[n - 1][2]) : QString());
            }
            Table *crewTab = Offen(&TDataModule2::Crew);
            // SegDr supplies three persons, so the crew table is searched only for classes with a
            // crew of four or more.
            if (crew > 3 && crewTab) {
                // A named guard, so it lasts through the search and the reads after it. A
                // temporary would be gone before Locate runs.
                const OhneMasterLink frei(*crewTab);
                if (crewTab->Locate(QStringLiteral("SSNr"), QuittSSNr, LocateOption::CaseInsensitive))
                    for (int n = 4; n <= 6; ++n) {
                        // Gives the field prefix, "Crew4" for n = 4, so the fields read are
                        // Crew4VName, Crew4Name and Crew4Club. The joined byte arrays live to the
                        // end of their statement, long enough for constData().
                        const QByteArray p = QStringLiteral("Crew%1").arg(n).toLatin1();
                        dtLaPerson[size_t(n)]->SetCaption(FeldText(*crewTab, (p + "VName").constData()) +
                                                          QLatin1Char(' ') + FeldText(*crewTab, (p + "Name").constData()));
                        dtLaClub[size_t(n)]->SetCaption(FeldText(*crewTab, (p + "Club").constData()));
                    }
            }
            dtLaNat->SetCaption(FeldText(*seg, "Nat"));
            dtLaSNr->SetCaption(FeldText(*seg, "SNr"));
            dtLaYacht->SetCaption(FeldText(*seg, "YachtName"));
            const Field &geld = seg->FieldByName(QStringLiteral("StGeld"));
            dtLaGeld->SetCaption(FormatFloat(QStringLiteral("0.00"), geld.IsNull() ? 0.0 : geld.AsFloat()));
            const Field &nach = seg->FieldByName(QStringLiteral("StGeld2"));
            // Null and zero differ here: a late fee entered as 0 prints its line with a zero
            // amount, and only a null field hides the line.
            nm = !nach.IsNull();
            dtLaNm->SetCaption(nm ? FormatFloat(QStringLiteral("0.00"), nach.AsFloat()) : QString());
        }
        // One run, one receipt: the walk ends after this pass whether the boat was found or not.
        seg->Last();
        // Last alone would leave a current record; the step past it brings the view to its end.
        // Everything needed from SegDr must have been read by now.
        seg->Next();
    }
    // With a late fee its line shows and the organiser's block moves down.
    for (ReportLabel *l : {dtLaNmText, dtLaNm, dtLaNmEuro})
        l->Enabled = nm;
    // With a late fee the tops become 270, 335 and 351. The signature then ends at 351 + 20 = 371,
    // still inside the closing band of 380; a larger shift needs a higher band.
    const double versatz = nm ? kNmVersatz : 0;
    dtLaVeranstText->Top = dtLaVeranst->Top = kVeranstOben + versatz;
    dtLaOrtDatum->Top = dtLaPunkte->Top = kOrtOben + versatz;
    dtLaUnterschrift->Top = kUnterschriftOben + versatz;
    if (Table *regatta = RegattaSatz()) {
        dtLaDatum->SetCaption(FeldText(*regatta, "RegDatum"));
        dtLaRegatta->SetCaption(FeldText(*regatta, "RegName"));
        dtLaKlasse->SetCaption(QuittKlasse(QuittKlNr).KlName);
    }
    const TListenOptionen &o = DruckWerte.Optionen;
    dtLaVeranst->SetCaption(o.EinstClub.left(40) + QStringLiteral(" / ") + o.EinstCl);
    QuittOrt = QuittungsOrt(o.EinstOrt);
    // The message does not stop the print: after it is closed, the line for place and date is
    // built with an empty town.
    if (QuittOrt.isEmpty())
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Der Ort des Veranstalters fehlt!\rBitte geben Sie unter \"Optionen - "
                                        "Veranstalter\" den Ort des veranstaltenden Clubs ein."),
                         MsgButtons::Ok);
    dtLaOrtDatum->SetCaption(QuittOrt + QStringLiteral(", den ") + ProgramNow().date().toString(Fmt().ShortDateFormat));
}

// Person n needs a crew of at least n: for n = 3 a crew of 3 passes (3 > 2), a crew of 2 does not.
// The crew test also drops a second or third name that SegDr holds for a class with fewer persons.
void TRepQuittungForm::ChildBandBeforePrint(int n, bool &drucken)
{
    const int crew = QuittKlasse(QuittKlNr).MschSt;
    drucken = !dtLaPerson[size_t(n)]->Caption().trimmed().isEmpty() && crew > n - 1;
}

} // namespace tmk
