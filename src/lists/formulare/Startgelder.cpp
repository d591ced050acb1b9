/*
 * Prints the account of entry fees for all classes, with payments split by kind.
 * QuickRep1BeforePrint reads SegDr once and gathers the boats into klassen_, sorted by class
 * number; from then on the report runs on that vector and not on the table. QuickRep1NeedData
 * picks the next entry, DetailBandBeforePrint prints it and adds it to the totals, and the
 * late-fee and summary bands show only values computed by then. The totals therefore depend on
 * each class passing the detail handler once in a run.
 */
#include "lists/formulare/Startgelder.h"

#include "lists/ListenHilfen.h"
#include "platform/db/TableWalk.h"
#include "platform/text/FormatSettings.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <algorithm>
#include <map>

namespace tmk {

TRepStGeldForm *RepStGeldForm = nullptr;

namespace {

// Null when there is no data module or the table is closed; both users of it test for that.
Table *SegDrOffen() { return DataModule2 && DataModule2->SegDr.Active() ? &DataModule2->SegDr : nullptr; }

// One boat's fee and late fee into its class, by the kind of payment.
void Buchen(TRepStGeldForm::TKlassenGeld &k, Table &seg)
{
    // Counted before the payment is looked at, so the number of boats does not depend on what was
    // paid.
    ++k.Boote;
    const Field &geld = seg.FieldByName(QStringLiteral("StGeld"));
    const double gebuehr = geld.IsNull() ? 0.0 : geld.AsFloat();
    const QString art = FeldText(seg, QStringLiteral("ZArt"));
    if (art == QLatin1String("B"))
        k.Bar += gebuehr;
    else if (art == QLatin1String("S"))
        k.Scheck += gebuehr;
    else if (art == QLatin1String("U"))
        k.Ueberw += gebuehr;
    else if (art == QLatin1String("F") || art.isEmpty()) {
        // An amount outweighs the mark: 20 with "F" or with no kind at all is booked as cash. Only
        // without an amount does the mark decide, an empty kind counting as not paid and "F" as
        // free.
        if (gebuehr > 0)
            k.Bar += gebuehr;
        else if (art.isEmpty())
            ++k.NichtBez;
        else
            ++k.Frei;
    }
    const Field &nach = seg.FieldByName(QStringLiteral("StGeld2"));
    if (!nach.IsNull()) {
        // Set for a late fee of 0 as well: the class then gets its late-fee line although nothing
        // is added.
        k.NmVorhanden = true;
        // Late fees always count as cash.
        if (nach.AsFloat() > 0)
            k.NmBar += nach.AsFloat();
    }
}

// A payment column's amount: empty where it is nothing (the sums always print).
QString Zelle(double wert)
{
    // Compares the formatted texts and not the numbers, so an amount that would merely print as
    // zero, such as 0.004, leaves the cell empty too.
    const QString t = TRepStGeldForm::Betrag(wert);
    return t == TRepStGeldForm::Betrag(0) ? QString() : t;
}

} // namespace

// The one format for all amounts. Zelle compares against its output, so cells and sums have to
// keep using the same function.
QString TRepStGeldForm::Betrag(double wert) { return FormatFloat(QStringLiteral("0.00"), wert); }

// The columns are worked out from the right edge to the left: sum, payment kinds, counts, and the
// class gets what remains. Widths of head texts are measured, so they follow the font.
TRepStGeldForm::TRepStGeldForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepStGeldForm"), QStringLiteral("Startgelder"), 0, true, true, 17, 8)
{
    QuickRep1.Page.TopMargin = 20;
    QuickRep1.Page.BottomMargin = 10;
    QuickRep1.Description = {
        QStringLiteral("Abrechnung der Meldegelder."), QStringLiteral(" "), QStringLiteral("Format: DIN A4 hoch."),
        QStringLiteral("Schrift: Arial, 11 Punkt."), QString(),
        QStringLiteral("Je Klasse die Anzahl der Boote, der Boote ohne Zahlung und der meldegeldfreien Boote, die "
                       "Meldegelder nach Zahlungsart (bar, Scheck, Überweisung) und ihre Summe; Nachmeldegelder in "
                       "einer eigenen Zeile unter der Klasse."),
        QStringLiteral("Am Ende die Gesamtsummen."), QString(), QStringLiteral("Die Liste umfasst immer alle Klassen.")};
    const double b = BandBreite();
    const QString arial = QStringLiteral("Arial");
    // Used both for measuring the heads and for drawing them. With different fonts the amounts
    // would no longer end under their words.
    const QFont fett = ListenSchrift(arial, 11, true);

    HeaderBand->Height = 104;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 0, 72, b, 28, QStringLiteral("Meldegeld - Abrechnung"));
    tiLaTitel->SetFont(ListenSchrift(arial, 16, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;

    // The payment columns stand under the words of their head: each amount ends where its word
    // ends, the sum at the right edge.
    const QString kopfArt = QStringLiteral("    Bar      Scheck     Überw.");
    const double summeLinks = b - 72;
    // Starts the payment head so that its text ends 8 left of the sum column. That is why
    // endeUeberw can be set to that point without measuring.
    const double artLinks = summeLinks - 8 - ReportTextWidth(fett, kopfArt);
    // Measures the head from its start to the end of the word, leading blanks included. The text
    // must stay an exact beginning of kopfArt, or the amounts slip away from their heads.
    const double endeBar = artLinks + ReportTextWidth(fett, QStringLiteral("    Bar"));
    const double endeScheck = artLinks + ReportTextWidth(fett, QStringLiteral("    Bar      Scheck"));
    const double endeUeberw = summeLinks - 8;
    // Cash has its room left of its word, as wide as the others; the three counts left of it,
    // 58 wide each; the class at the left edge.
    const double barLinks = endeBar - 66;
    const double breiteZahl = 58;
    // Each count stands left of the one before, 58 wide with a gap of 4, the first with a gap of
    // 6. If barLinks were 400, frei would be 336, nichtBez 274 and boote 212.
    const double frei = barLinks - 6 - breiteZahl, nichtBez = frei - 4 - breiteZahl, boote = nichtBez - 4 - breiteZahl;
    const QString kopfKlasse = QStringLiteral(" Nr       Name");
    // The same blanks as at the start of kopfKlasse, so class names begin under the word "Name".
    // Both texts have to change together.
    const double nameLinks = ReportTextWidth(fett, QStringLiteral(" Nr       "));

    ColHeaderBand = QuickRep1.AddBand(BandKind::ColumnHeader, QStringLiteral("ColHeaderBand"), 44);
    // A wrapped head is 36 high from top 2, two single lines stand at 2 and 20 with 18 each;
    // either way they end at 38, just above the rule at 39.
    auto kopf = [&](const char *n, double left, double top, double width, const QString &text,
                    Qt::Alignment a = Qt::AlignLeft, bool umbruch = false) {
        ReportLabel *l = ColHeaderBand->AddLabel(QString::fromLatin1(n), left, top, width, umbruch ? 36 : 18, text);
        l->SetFont(fett);
        l->Alignment = a;
        l->WordWrap = umbruch;
        return l;
    };
    kopf("chLaKlasse", 0, 2, boote - 4, QStringLiteral("Wertungs-Klasse"));
    kopf("chLaKlasse2", 0, 20, boote - 4, kopfKlasse);
    kopf("chLaBoote", boote, 2, breiteZahl, QStringLiteral("Anzahl Boote"), Qt::AlignHCenter, true);
    kopf("chLaNichtBez", nichtBez, 2, breiteZahl, QStringLiteral("Nicht Bezahlt"), Qt::AlignHCenter, true);
    kopf("chLaFrei", frei, 2, breiteZahl, QStringLiteral("M-geld frei"), Qt::AlignHCenter, true);
    kopf("chLaArt", barLinks, 2, endeUeberw - barLinks, QStringLiteral("Zahlungs-Art"), Qt::AlignHCenter);
    kopf("chLaArt2", artLinks, 20, endeUeberw - artLinks + 8, kopfArt);
    kopf("chLaSumme", summeLinks, 2, b - summeLinks, QStringLiteral("Summe"), Qt::AlignRight);
    ColHeaderBand->AddShape(QStringLiteral("chShLinie"), 0, 39, b, 2);

    // One row of cells: the counts right-aligned under their heads, the amounts ending under
    // theirs.
    auto zeile = [&](ReportBand *band, const char *praefix, ReportLabel **boo, ReportLabel **nb, ReportLabel **fr,
                     ReportLabel **bar, ReportLabel **sch, ReportLabel **ueb, ReportLabel **sum) {
        auto zelle = [&](const char *n, double left, double width, Qt::Alignment a = Qt::AlignRight) {
            ReportLabel *l = band->AddLabel(QString::fromLatin1(praefix) + QString::fromLatin1(n), left, 2, width, 18);
            l->Alignment = a;
            return l;
        };
        // The three counts go together: the late-fee row passes null for all of them, and testing
        // the first is enough.
        if (boo) {
            *boo = zelle("Boote", boote, breiteZahl - 14);
            *nb = zelle("NichtBez", nichtBez, breiteZahl - 14);
            *fr = zelle("Frei", frei, breiteZahl - 14);
        }
        *bar = zelle("Bar", barLinks, endeBar - barLinks);
        *sch = zelle("Scheck", endeBar + 4, endeScheck - endeBar - 4);
        *ueb = zelle("Ueberw", endeScheck + 4, endeUeberw - endeScheck - 4);
        *sum = zelle("Summe", summeLinks, b - summeLinks);
    };

    DetailBand = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), 28);
    dtLaKlNr = DetailBand->AddLabel(QStringLiteral("dtLaKlNr"), 0, 2, nameLinks - 6, 18);
    dtLaKlNr->Alignment = Qt::AlignRight;
    dtLaKlName = DetailBand->AddLabel(QStringLiteral("dtLaKlName"), nameLinks, 2, boote - 4 - nameLinks, 18);
    zeile(DetailBand, "dtLa", &dtLaBoote, &dtLaNichtBez, &dtLaFrei, &dtLaBar, &dtLaScheck, &dtLaUeberw, &dtLaSumme);
    DetailBand->BeforePrint = [this](bool &d) { DetailBandBeforePrint(d); };

    ChildNm = QuickRep1.AddBand(BandKind::Child, QStringLiteral("ChildNm"), 26, DetailBand);
    // Without this link the late-fee line would not follow its class.
    DetailBand->LinkBand = ChildNm;
    nmLaText = ChildNm->AddLabel(QStringLiteral("nmLaText"), nameLinks, 2, boote - 4 - nameLinks, 18,
                                 QStringLiteral("Nachmeldegeld"));
    zeile(ChildNm, "nmLa", nullptr, nullptr, nullptr, &nmLaBar, &nmLaScheck, &nmLaUeberw, &nmLaSumme);
    ChildNm->BeforePrint = [this](bool &d) { ChildNmBeforePrint(d); };

    SummaryBand1 = QuickRep1.AddBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 34);
    auto *regel = SummaryBand1->AddShape(QStringLiteral("suShDoppel"), 0, 2, b, 4, ReportShape::Kind::DoubleHorLine);
    (void)regel;
    suLaText = SummaryBand1->AddLabel(QStringLiteral("suLaText"), nameLinks, 10, boote - 4 - nameLinks, 18,
                                      QStringLiteral("Gesamtsumme"));
    suLaText->SetFont(fett);
    zeile(SummaryBand1, "suLa", &suLaBoote, &suLaNichtBez, &suLaFrei, &suLaBar, &suLaScheck, &suLaUeberw, &suLaSumme);
    // zeile puts its cells at top 2, where the double rule is. They move down to 10 here, so this
    // must come after the call, and the rule itself is skipped.
    for (ReportControl *c : SummaryBand1->Controls())
        if (c != regel)
            c->Top = 10;
    for (ReportLabel *l : {suLaBoote, suLaNichtBez, suLaFrei, suLaBar, suLaScheck, suLaUeberw, suLaSumme})
        l->SetFont(fett);
    SummaryBand1->BeforePrint = [this](bool &d) { SummaryBand1BeforePrint(d); };

    QuickRep1.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
    QuickRep1.AfterPrint = [this] { QuickRep1AfterPrint(); };
    // Preview and print end through different events, and the clean-up is needed after both. It
    // can run twice without harm, as it only resets and closes.
    QuickRep1.AfterPreview = [this] { QuickRep1AfterPrint(); };
}

void TRepStGeldForm::QuickRep1BeforePrint(bool &drucken)
{
    TBueroForm::QuickRep1BeforePrint(drucken);
    // The form outlives the run and the totals grow while printing, so without this a second print
    // would show double sums.
    BooteGes = FreiGes = NichtBezGes = 0;
    BarGes = ScheckGes = UeberwGes = SummeGes = 0;
    klassen_.clear();
    naechste_ = aktuell_ = 0;
    // The passes are driven by QuickRep1NeedData, so no data set may be attached that would add
    // its own walk.
    QuickRep1.DataSet = nullptr;
    // With the table closed the list of classes stays empty: the first call of QuickRep1NeedData
    // ends the detail lines, and the totals remain 0.
    Table *seg = SegDrOffen();
    if (!seg)
        return;
    // All classes, whatever the view was filtered to; gathered by the class as the boats hold it.
    seg->SetFiltered(false);
    seg->SetIndexName(QString());
    // Keyed by the text as stored, so "3" and " 3" are gathered separately even though both mean
    // class 3.
    std::map<QString, TKlassenGeld> gesammelt;
    {
        // The inner block ends this guard as soon as the walk is over, before the classes are
        // filtered and sorted.
        const TableWalk halt(*seg, TableWalk::FreezeOnly);
        for (seg->First(); !seg->Eof(); seg->Next()) {
            const QString klasse = FeldText(*seg, "PKl");
            // The first boat of a class creates its entry, with counts and sums at zero.
            TKlassenGeld &k = gesammelt[klasse];
            k.Klasse = klasse;
            Buchen(k, *seg);
        }
    }
    // A class that is no number of at least 1 (no class at all) gets no line.
    for (auto &[text, k] : gesammelt)
        if (!text.trimmed().isEmpty() && TextZahl(text.trimmed()) >= 1)
            klassen_.push_back(std::move(k));
    // The map is ordered by text, where "10" comes before "2", so the classes are sorted again by
    // number. The stable sort leaves entries of equal number in the order of their texts.
    std::stable_sort(klassen_.begin(), klassen_.end(), [](const TKlassenGeld &a, const TKlassenGeld &b) {
        return TextZahl(a.Klasse.trimmed()) < TextZahl(b.Klasse.trimmed());
    });
}

// aktuell_ keeps the entry to print while naechste_ is already one ahead. With two classes the
// calls give 0, then 1, and the third ends the list without touching aktuell_.
void TRepStGeldForm::QuickRep1NeedData(bool &mehr)
{
    mehr = naechste_ < klassen_.size();
    if (mehr)
        aktuell_ = naechste_++;
}

void TRepStGeldForm::DetailBandBeforePrint(bool &drucken)
{
    // With no classes aktuell_ is 0 and the size is 0 as well, so nothing is read from the empty
    // vector.
    drucken = aktuell_ < klassen_.size();
    if (!drucken)
        return;
    const TKlassenGeld &k = klassen_[aktuell_];
    const QString &klasse = k.Klasse;
    BooteKl = k.Boote;
    FreiKl = k.Frei;
    NichtBezKl = k.NichtBez;
    BarKl = k.Bar;
    ScheckKl = k.Scheck;
    UeberwKl = k.Ueberw;
    NmBarKl = k.NmBar;
    // Late fees are gathered as cash only, so these two are zero; they are kept so that the
    // late-fee row can go through the same sums and cells as the fees.
    NmScheckKl = NmUeberwKl = 0;
    NmVorhanden = k.NmVorhanden;
    const int nr = TextZahl(klasse.trimmed());
    dtLaKlNr->SetCaption(klasse);
    // The lower bound is assured, since only classes from 1 up reach klassen_. A number above 15
    // has no entry in Klasse, so its line prints with the name left empty.
    dtLaKlName->SetCaption(nr <= 15 ? Klasse[size_t(nr)].KlName : QString());
    dtLaBoote->SetCaption(QString::number(BooteKl));
    dtLaNichtBez->SetCaption(QString::number(NichtBezKl));
    dtLaFrei->SetCaption(QString::number(FreiKl));
    // The totals are built while printing, not while gathering, so a second call for the same
    // class would count it twice.
    BooteGes += BooteKl;
    NichtBezGes += NichtBezKl;
    FreiGes += FreiKl;
    // The class's fees and its late fees, each by kind into the list's sums: the class total.
    auto aufGesamt = [this](double bar, double scheck, double ueberw) {
        BarGes += bar;
        ScheckGes += scheck;
        UeberwGes += ueberw;
        SummeGes += bar + scheck + ueberw;
        return bar + scheck + ueberw;
    };
    dtLaBar->SetCaption(Zelle(BarKl));
    dtLaScheck->SetCaption(Zelle(ScheckKl));
    dtLaUeberw->SetCaption(Zelle(UeberwKl));
    SummeKl = aufGesamt(BarKl, ScheckKl, UeberwKl);
    dtLaSumme->SetCaption(Betrag(SummeKl));
    // Added here and not in the late-fee band, so the grand total does not hang on that band
    // printing. Fees of 60 and late fees of 10 show 60 in the class line and 10 below it, and
    // raise SummeGes by 70.
    NmSummeKl = aufGesamt(NmBarKl, NmScheckKl, NmUeberwKl);
    // 20 is just enough for the cells (2 + 18), so the late-fee line sits close under its class;
    // without one the 28 keeps the classes apart.
    DetailBand->Height = NmVorhanden ? 20 : 28;
    drucken = true;
}

// Only shows what DetailBandBeforePrint stored for the same class, so it relies on running
// directly after it. It adds nothing to the totals.
void TRepStGeldForm::ChildNmBeforePrint(bool &drucken)
{
    drucken = NmVorhanden;
    if (!drucken)
        return;
    nmLaBar->SetCaption(Zelle(NmBarKl));
    nmLaScheck->SetCaption(Zelle(NmScheckKl));
    nmLaUeberw->SetCaption(Zelle(NmUeberwKl));
    nmLaSumme->SetCaption(Betrag(NmSummeKl));
}

// Runs after the last class, when the totals are complete. They include the late fees, so the cash
// column is the sum of the class lines and the late-fee lines.
void TRepStGeldForm::SummaryBand1BeforePrint(bool &)
{
    suLaBoote->SetCaption(QString::number(BooteGes));
    suLaNichtBez->SetCaption(QString::number(NichtBezGes));
    suLaFrei->SetCaption(QString::number(FreiGes));
    suLaBar->SetCaption(Betrag(BarGes));
    suLaScheck->SetCaption(Betrag(ScheckGes));
    suLaUeberw->SetCaption(Betrag(UeberwGes));
    suLaSumme->SetCaption(Betrag(SummeGes));
}

void TRepStGeldForm::QuickRep1AfterPrint()
{
    // Asked for again rather than remembered, since the table may have been closed while a preview
    // was open.
    if (Table *seg = SegDrOffen())
        seg->SetIndexName(QString());
    if (DataModule2) {
        DataModule2->KlassDr.Close();
        DataModule2->WfDr.Close();
    }
}

} // namespace tmk
