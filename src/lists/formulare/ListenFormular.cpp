/*
 * Holds the common base of the printed lists: page set-up and texts for all forms, a stamped
 * header for the office lists, and the full band structure of the result lists. A result list
 * walks the linked score records from WertListeKopf; for each boat DetailBandBeforePrint looks up
 * names and crew, and the child and loop bands then print from what it left in BootDa, AktSSNr,
 * CrewDa and Vsch2Text. The forms live across runs, so QuickRep1BeforePrint resets counters,
 * margins and captions every time. Searches move the record position of the shared print views.
 */
#include "lists/formulare/ListenFormular.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "platform/text/Version.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Sprachtexte.h"

#include <QFont>

#include <algorithm>

namespace tmk {

TDruckWerte DruckWerte;
QString ProgrammBezeichnung = ProgramTitle();

namespace {

QFont Schrift(const QString &familie, double punkte, bool fett = false)
{
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// A class number outside 0 to 15 reads the nearest end of the table, so the reference returned is
// valid for any AktKlNr.
const TKlassenDaten &KlasseAkt() { return Klasse[size_t(std::clamp(AktKlNr, 0, 15))]; }

// Tells only whether the data module exists; whether the view is open has to be asked separately.
Table *Sicht(Table TDataModule2::*t) { return DataModule2 ? &(DataModule2->*t) : nullptr; }

// Positions a print view on a record by one field, without regard to case; false when it is
// closed or holds no such record.
bool Finden(Table *t, const char *feld, const QVariant &wert)
{
    return t != nullptr && t->Active() && t->Locate(QString::fromLatin1(feld), wert, LocateOption::CaseInsensitive);
}

} // namespace

// ---------------------------------------------------------------- every form

TListenForm::TListenForm(QWidget *parent, const QString &name, const QString &titel)
    : QDialog(parent), QuickRep1(QStringLiteral("QuickRep1"))
{
    setObjectName(name);
    setWindowTitle(titel);
    QuickRep1.Title = titel;
    QuickRep1.Font = Schrift(QStringLiteral("Arial"), 8);
}

double TListenForm::BandBreite() const
{
    // Works from the page settings of the moment, so orientation and margins have to be set before
    // a layout asks for the width. Landscape with margins of 10 and 13 mm leaves 297 - 23 = 274
    // mm.
    const bool quer = QuickRep1.Page.Orientation == PageOrientation::Landscape;
    return ((quer ? 297.0 : 210.0) - QuickRep1.Page.LeftMargin - QuickRep1.Page.RightMargin) * kPxJeMm;
}

QString TListenForm::Text(int n) const
{
    // Without a list language the texts are the German ones, never a look-up out of range.
    const int sprache = SprachNr == 2 ? 2 : 1;
    // Numbers outside 1 to 119 give an empty text, which lets callers pass a computed number.
    return n >= 1 && n <= 119 ? Sprachtexte[sprache][n] : QString();
}

void TListenForm::RaenderSetzen(double unten)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // The user's margins are added to the fixed ones: a top margin of 5 gives 13 mm, and a bottom
    // margin of 5 with unten 6 gives 11 mm. With the option off the fixed values are restored.
    QuickRep1.Page.TopMargin = o.Margins ? o.TopMargin + 8.0 : 8.0;
    QuickRep1.Page.BottomMargin = o.Margins ? o.BottomMargin + unten : unten;
}

QFont TListenForm::ListenSchrift(const QString &familie, double punkte, bool fett)
{
    return Schrift(familie, punkte, fett);
}

Table *TListenForm::RegattaSatz()
{
    Table *regatta = Sicht(&TDataModule2::Regatta);
    if (!regatta || !regatta->Active() || regatta->IsEmpty())
        return nullptr;
    // Moves the shared view to its first record, so the caller can read fields from the table
    // returned without positioning it again.
    regatta->First();
    return regatta;
}

QString TListenForm::FeldText(Table &t, const char *feld) { return tmk::FeldText(t, QLatin1String(feld)); }

// ---------------------------------------------------------------- office and sheet lists

TBueroForm::TBueroForm(QWidget *parent, const QString &name, const QString &titel, double unten, bool mitStempel,
                       bool mitVeranstaltung, double links, double rechts)
    : TListenForm(parent, name, titel), unten_(unten)
{
    QuickRep1.Font = Schrift(QStringLiteral("Arial"), 11);
    QuickRep1.Page.LeftMargin = links;
    QuickRep1.Page.RightMargin = rechts;
    QuickRep1.Page.TopMargin = 8;
    // An unten of 0 stands for a fixed bottom margin of 10 mm. Such a form also ignores the user's
    // margins, because QuickRep1BeforePrint then skips RaenderSetzen.
    QuickRep1.Page.BottomMargin = unten > 0 ? unten : 10;
    QuickRep1.Options.FirstPageHeader = true;
    QuickRep1.PrintIfEmpty = true;
    // The call goes through the virtual method when the report runs, by which time a derived
    // form's override is in place.
    QuickRep1.BeforePrint = [this](bool &d) { QuickRep1BeforePrint(d); };
    // Without the stamp there is no header band from this class, and its labels are not created
    // either.
    if (!mitStempel)
        return;
    const double b = BandBreite();
    HeaderBand = QuickRep1.AddBand(BandKind::PageHeader, QStringLiteral("HeaderBand"), mitVeranstaltung ? 70 : 24);
    tiSysTime = HeaderBand->AddLabel(QStringLiteral("tiSysTime"), 0, 2, 300, 16);
    tiSysTime->SetFont(Schrift(QStringLiteral("Arial"), 9));
    tiSysSeite = HeaderBand->AddSysData(QStringLiteral("tiSysSeite"), b - 150, 2, 150, 16,
                                        ReportSysData::Kind::PageNumber, QStringLiteral("Seite: "));
    tiSysSeite->SetFont(Schrift(QStringLiteral("Arial"), 9));
    tiSysSeite->Alignment = Qt::AlignRight;
    if (mitVeranstaltung) {
        tiLaVeranstaltung = HeaderBand->AddLabel(QStringLiteral("tiLaVeranstaltung"), 0, 22, b, 22);
        tiLaVeranstaltung->SetFont(Schrift(QStringLiteral("Arial"), 13, true));
        tiLaVeranstaltung->Alignment = Qt::AlignHCenter;
        tiLaVeranstDatum = HeaderBand->AddLabel(QStringLiteral("tiLaVeranstDatum"), 0, 46, b / 2, 18);
        tiLaVeranstalter = HeaderBand->AddLabel(QStringLiteral("tiLaVeranstalter"), b / 2, 46, b / 2, 18);
        tiLaVeranstalter->Alignment = Qt::AlignRight;
    }
    HeaderBand->BeforePrint = [this](bool &d) { HeaderBandBeforePrint(d); };
}

void TBueroForm::QuickRep1BeforePrint(bool &)
{
    // Set before the header prints, because Text() chooses the language by it.
    SprachNr = DruckWerte.Optionen.Sprache;
    if (unten_ > 0)
        RaenderSetzen(unten_);
}

void TBueroForm::HeaderBandBeforePrint(bool &)
{
    tiSysTime->SetCaption(QStringLiteral("Gedruckt:  ") + DatumZeitText());
    // A form without the event block has no such label, so only the time of printing is filled in.
    if (!tiLaVeranstaltung)
        return;
    Table *regatta = Sicht(&TDataModule2::Regatta);
    if (regatta && regatta->Active() && !regatta->IsEmpty()) {
        regatta->First();
        tiLaVeranstaltung->SetCaption(tmk::FeldText(*regatta, "RegName"));
        tiLaVeranstDatum->SetCaption(QStringLiteral("Veranstaltungs-Datum: ") + tmk::FeldText(*regatta, "RegDatum"));
        tiLaVeranstalter->SetCaption(DruckWerte.Optionen.EinstCl);
    }
}

// ---------------------------------------------------------------- result lists

TErgebnisForm::TErgebnisForm(QWidget *parent, const QString &name, const QString &titel,
                             const TErgebnisVariante &v)
    : TListenForm(parent, name, titel), variante_(v)
{
    Report &r = QuickRep1;
    r.Page.Orientation = v.Quer ? PageOrientation::Landscape : PageOrientation::Portrait;
    r.Page.LeftMargin = v.Links;
    r.Page.RightMargin = v.Rechts;
    r.Page.TopMargin = 8;
    r.Page.BottomMargin = 6;
    r.Options.FirstPageHeader = true;
    r.Options.LastPageFooter = true;
    r.PrintIfEmpty = true;
    // The binding waits until the run starts because derived constructors add further data fields
    // after this one has finished.
    r.BeforePrint = [this](bool &d) {
        DatenfelderAnDieZeileBinden();
        QuickRep1BeforePrint(d);
    };
    if (v.NeedData)
        r.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
    // Read only now, after orientation and margins are set; every position measured from the right
    // or the centre depends on it.
    const double b = BandBreite();
    const QString arial = QStringLiteral("Arial");

    // Page header: regatta and title centred, stamp and page number top right, the compact line
    // of later pages or the organiser block of a final result's first page below.
    HeaderBand = r.AddBand(BandKind::PageHeader, QStringLiteral("HeaderBand"), 77);
    tiLogo = HeaderBand->AddImage(QStringLiteral("tiLogo"), 0, 0, 74, 74);
    tiLogo->Stretch = true;
    tiLaRegName = HeaderBand->AddLabel(QStringLiteral("tiLaRegName"), 100, 0, b - 200, 22);
    tiLaRegName->SetFont(Schrift(QStringLiteral("Times New Roman"), 14, true));
    tiLaRegName->Alignment = Qt::AlignHCenter;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 100, 24, b - 200, 22);
    tiLaTitel->SetFont(Schrift(QStringLiteral("Times New Roman"), 14, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;
    tiSysTime = HeaderBand->AddLabel(QStringLiteral("tiSysTime"), b - 150, 0, 150, 14);
    tiSysTime->SetFont(Schrift(arial, 9));
    tiSysTime->Alignment = Qt::AlignRight;
    tiSysSeite = HeaderBand->AddSysData(QStringLiteral("tiSysSeite"), b - 150, 15, 150, 14,
                                        ReportSysData::Kind::PageNumber, QStringLiteral("Seite: "));
    tiSysSeite->SetFont(Schrift(arial, 9));
    tiSysSeite->Alignment = Qt::AlignRight;
    tiKlein = HeaderBand->AddLabel(QStringLiteral("tiKlein"), 0, 53, b, 16);
    tiKlein->SetFont(Schrift(arial, 9));
    tiKlein->Alignment = Qt::AlignHCenter;
    auto block = [&](const char *n, double left, double top, double width, const QString &caption = {}) {
        ReportLabel *l = HeaderBand->AddLabel(QString::fromLatin1(n), left, top, width, 14, caption);
        l->SetFont(Schrift(arial, 9));
        // Tag 1 marks the labels of the organiser block, which KopfBlockZeigen and KopfKleinZeigen
        // switch on and off together. A label without it would stay visible beside the compact
        // line.
        l->Tag = 1;
        return l;
    };
    // Left: the organiser and the event; right: how the class is scored and by whom.
    const double a = 80, av = 175, c = b / 2 + 40, cv = b / 2 + 135;
    tiLaVeranst = block("tiLaVeranst", a, 53, 95, QStringLiteral("Veranstalter:"));
    tiLaClub = block("tiLaClub", av, 53, 60);
    // Starts 62 pixels after the short club name and ends 8 before the right-hand column: av + 62
    // + (c - av - 70) = c - 8.
    tiLaSegelClub = block("tiLaSegelClub", av + 62, 53, c - av - 70);
    tiLaOrt = block("tiLaOrt", av, 68, c - av - 8);
    tiLaDat = block("tiLaDat", a, 83, 95, QStringLiteral("Datum: "));
    tilaDatum = block("tilaDatum", av, 83, c - av - 8);
    tiLaRev = block("tiLaRev", a, 98, 95, QStringLiteral("Revier:"));
    tiLaRevier = block("tiLaRevier", av, 98, c - av - 8);
    tiLaPktS = block("tiLaPktS", c, 53, 95, QStringLiteral("Punktsystem: "));
    tiLaPktSyst = block("tiLaPktSyst", cv, 53, b - cv);
    tiLaWertung = block("tiLaWertung", c, 68, 95, QStringLiteral("Wertung: "));
    tiLaWertArt = block("tiLaWertArt", cv, 68, b - cv);
    tiLaWfL = block("tiLaWfL", c, 83, 95, QStringLiteral("Wf-Ltr: "));
    tiLaWfLtr = block("tiLaWfLtr", cv, 83, b - cv);
    tiLaSchiedsr = block("tiLaSchiedsr", c, 98, 95, QStringLiteral("Schiedsr: "));
    tiLaSchiedsricht = block("tiLaSchiedsricht", cv, 98, b - cv);
    HeaderBand->BeforePrint = [this](bool &d) { HeaderBandBeforePrint(d); };

    ColHeaderBand = r.AddBand(BandKind::ColumnHeader, QStringLiteral("ColHeaderBand"), 35);

    DetailBand = r.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), v.Lang);
    dtLaStm = DetailBand->AddLabel(QStringLiteral("dtLaStm"), 133, 2, 150, 14);
    DetailBand->BeforePrint = [this](bool &d) { DetailBandBeforePrint(d); };
    Table *segDr = Sicht(&TDataModule2::SegDr);
    // The bands of one boat form a chain through LinkBand: detail, then crew, then loop. If the
    // variant has no crew band the loop hangs directly on the detail band.
    if (v.Crew) {
        ChildVorsch = r.AddBand(BandKind::Child, QStringLiteral("ChildVorsch"), v.Lang, DetailBand);
        dtLaVsch = ChildVorsch->AddLabel(QStringLiteral("dtLaVsch"), 133, 0, 150, 14);
        dtDBVschJG = ChildVorsch->AddDBText(QStringLiteral("dtDBVschJG"), 287, 0, 18, 14, segDr, QStringLiteral("VschJG"));
        dtDBVschClub = ChildVorsch->AddDBText(QStringLiteral("dtDBVschClub"), 308, 0, 55, 14, segDr,
                                              QStringLiteral("VschClub"));
        dtDBVschDSV = ChildVorsch->AddDBText(QStringLiteral("dtDBVschDSV"), 366, 0, 40, 14, segDr,
                                             QStringLiteral("VschDSV"));
        ChildVorsch->BeforePrint = [this](bool &d) { ChildVorschBeforePrint(d); };
        DetailBand->LinkBand = ChildVorsch;
    }
    if (v.CrewSchleife) {
        LoopCrew = r.AddBand(BandKind::Loop, QStringLiteral("LoopCrew"), v.Lang);
        dtLaCrewN = LoopCrew->AddLabel(QStringLiteral("dtLaCrewN"), 133, 0, 150, 14);
        dtLaCrewJG = LoopCrew->AddLabel(QStringLiteral("dtLaCrewJG"), 287, 0, 18, 14);
        dtLaCrewClub = LoopCrew->AddLabel(QStringLiteral("dtLaCrewClub"), 308, 0, 55, 14);
        // Created only on request, so the loop handlers test this pointer before they use it.
        if (v.CrewDSV)
            dtLaCrewDSV = LoopCrew->AddLabel(QStringLiteral("dtLaCrewDSV"), 366, 0, 40, 14);
        LoopCrew->BeforePrint = [this](bool &d) { LoopCrewBeforePrint(d); };
        (ChildVorsch ? ChildVorsch : DetailBand)->LinkBand = LoopCrew;
    }

    SummaryBand = r.AddBand(BandKind::Summary, QStringLiteral("SummaryBand"), 20);
    SummaryBand->BeforePrint = [this](bool &d) { SummaryBandBeforePrint(d); };
    // letztes is the end of the chain behind the summary. With both extras it runs summary,
    // remark, program line; without the remark the program line follows the summary directly.
    ReportBand *letztes = SummaryBand;
    if (v.Hinweis) {
        HinweisBand = r.AddBand(BandKind::Child, v.HinweisBand, 22, SummaryBand);
        su1LaDrHinw = HinweisBand->AddLabel(QStringLiteral("su1LaDrHinw"), 0, 6, 60, 14, QStringLiteral("Hinweis:"));
        su1LaDrHinw->SetBold(true);
        su1LaDrHinweis = HinweisBand->AddLabel(QStringLiteral("su1LaDrHinweis"), 62, 6, b - 62, 14);
        su1LaDrHinweis->WordWrap = true;
        su1LaDrHinweis->AutoStretch = true;
        HinweisBand->BeforePrint = [this](bool &d) { HinweisBeforePrint(d); };
        letztes->LinkBand = HinweisBand;
        letztes = HinweisBand;
    }
    if (v.Dank) {
        // After the remark, but a child of the summary: it prints also when the remark does not.
        DankBand = r.AddBand(BandKind::Child, v.DankBand, 21, SummaryBand);
        suShRegel = DankBand->AddShape(QStringLiteral("suShRegel"), b / 2 - 100, 4, 200, 2);
        suShRegel->PenWidth = 2;
        suLaProgramm = DankBand->AddLabel(QStringLiteral("suLaProgramm"), b / 2 - 100, 7, 200, 12);
        suLaProgramm->SetFont(Schrift(arial, 7));
        suLaProgramm->Alignment = Qt::AlignHCenter;
        suLaProgramm->SetAutoSize(true);
        DankBand->BeforePrint = [this](bool &d) { DankBeforePrint(d); };
        letztes->LinkBand = DankBand;
    }

    FooterBand = r.AddBand(BandKind::PageFooter, QStringLiteral("FooterBand"), v.FooterHoehe);
    SponsorImage = FooterBand->AddImage(QStringLiteral("SponsorImage"), 0, 0, b, v.FooterHoehe);
    SponsorImage->Stretch = true;
    FooterBand->BeforePrint = [this](bool &d) { FooterBandBeforePrint(d); };
}

void TErgebnisForm::QuickRep1BeforePrint(bool &)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = KlasseAkt();
    // Without a footer the band shrinks to 0 and takes no room on the page. The full height has to
    // be put back here, since an earlier run may have removed it.
    FooterBand->Height = o.Footer ? variante_.FooterHoehe : 0;
    SponsorImage->Height = FooterBand->Height;
    RaenderSetzen(6);
    // Counter, first-page flag and record pointer belong together: they all have to stand at the
    // start of the list, or lines and boats would no longer match.
    SatzZaehler = 1;
    ErsteSeite = true;
    WertSatzAkt = WertListeKopf;
    // Any other language number becomes -1. Text() then answers in German, while the column
    // headings go back to the captions they were designed with.
    SprachNr = o.Sprache == 1 || o.Sprache == 2 ? o.Sprache : -1;
    // The designed captions are saved once, on the first run, before any translation overwrites
    // them. Tags 101 to 219 correspond to the text numbers 1 to 119.
    if (entwurf_.empty())
        for (ReportControl *c : ColHeaderBand->Controls())
            if (auto *l = dynamic_cast<ReportLabel *>(c); l && l->Tag > 100 && l->Tag <= 219)
                entwurf_.emplace_back(l, l->Caption());
    if (SprachNr == -1) {
        // Not the captions an English run left behind: the designed (German) ones.
        for (const auto &[l, caption] : entwurf_)
            l->SetCaption(caption);
    } else {
        for (ReportControl *c : ColHeaderBand->Controls())
            if (auto *l = dynamic_cast<ReportLabel *>(c); l && l->Tag > 100 && l->Tag <= 219)
                l->SetCaption(Text(l->Tag - 100));
        // The final race's heading gets text 106 instead of its own. With FinalWf 3 that is the
        // label tagged 166, which the loop above had just given text 66, so this has to come
        // second.
        if (variante_.FinalKopf && k.MOF)
            for (ReportControl *c : ColHeaderBand->ControlsByTag(163 + MOFParameter.FinalWf))
                if (auto *l = dynamic_cast<ReportLabel *>(c))
                    l->SetCaption(Text(106));
    }
    // Helmsman and first crew member have their own bands, so a crew of five needs 5 - 2 = 3
    // passes. Crews of up to two get none.
    if (LoopCrew)
        LoopCrew->PrintCount = k.MschSt > 2 ? k.MschSt - 2 : 0;
    if (suLaProgramm)
        suLaProgramm->SetCaption((SprachNr == 2 ? QStringLiteral("Created with ") : QStringLiteral("Erstellt mit ")) +
                                 ProgrammBezeichnung);
}

void TErgebnisForm::DatenfelderAnDieZeileBinden()
{
    // Makes the SegDr fields print only while BootDa is true. A failed search leaves the view on
    // some other record, and without the test that boat's data would appear. Setting it again on
    // each run changes nothing.
    Table *seg = Sicht(&TDataModule2::SegDr);
    for (ReportBand *b : QuickRep1.Bands())
        for (ReportControl *c : b->Controls())
            if (auto *t = dynamic_cast<ReportDBText *>(c); t && t->DataSet == seg)
                t->RecordTest = [this] { return BootDa; };
}

void TErgebnisForm::QuickRep1NeedData(bool &mehr)
{
    // SatzZaehler starts at 1, so three boats give three lines and the fourth call ends the list.
    // No boats give none.
    mehr = AnzWertSaetze >= SatzZaehler;
    ++SatzZaehler;
}

QString TErgebnisForm::WertungsText() const
{
    const int nr = WertungsTextNr(KlasseAkt());
    return nr ? Text(nr) : QString();
}

bool TErgebnisForm::LogoSetzen()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // The image is shown only if graphics are switched on and a logo was loaded. The result also
    // tells the caller whether to leave room for it.
    tiLogo->Enabled = o.Grafik && o.LogoGeladen;
    if (tiLogo->Enabled) {
        tiLogo->Width = o.LogoForm == 2 ? 90 : 74;
        // Form 1 is square with 74 by 74, form 2 is wide with 90 by 55, and any other form is
        // upright with 74 by 90.
        tiLogo->Height = o.LogoForm == 1 ? 74 : o.LogoForm == 2 ? 55 : 90;
        tiLogo->Picture = o.Logo;
    }
    return tiLogo->Enabled;
}

void TErgebnisForm::HeaderBandBeforePrint(bool &)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const int status = DruckWerte.Seite.ErgStatus;
    const TKlassenDaten &k = KlasseAkt();
    tiSysTime->SetCaption(DatumZeitText());
    tiSysSeite->Prefix = Text(39);

    if (!LogoSetzen())
        tiKlein->SetFontSize(11);
    const QString wertung = WertungsText();
    // Written on the first page only; the label keeps its text for the pages that follow.
    if (ErsteSeite)
        tiLaTitel->SetCaption(Text(status == 2 ? 30 : status == 1 ? 29 : 28) + k.KlName);

    Table *regatta = Sicht(&TDataModule2::Regatta);
    if (regatta && regatta->Active() && !regatta->IsEmpty()) {
        // These captions are filled even when the block stays hidden, because the compact line
        // below is put together from tilaDatum and tiLaWfLtr.
        regatta->First();
        tiLaRegName->SetCaption(tmk::FeldText(*regatta, "RegName"));
        tilaDatum->SetCaption(tmk::FeldText(*regatta, "RegDatum"));
        tiLaWfLtr->SetCaption(tmk::FeldText(*regatta, "WfLeiter"));
        tiLaSchiedsricht->SetCaption(tmk::FeldText(*regatta, "SchiedsrName"));
    }
    tiLaClub->SetCaption(o.EinstCl);
    tiLaSegelClub->SetCaption(o.EinstClub.left(50));
    tiLaOrt->SetCaption(o.EinstStrasse.isEmpty() ? o.EinstOrt : o.EinstStrasse + QStringLiteral(", ") + o.EinstOrt);
    tiLaRevier->SetCaption(o.EinstRevier);

    // The organiser block appears on the first page of a list with status 2. Later pages, and
    // lists of another status, get the compact line.
    const bool block = status == 2 && ErsteSeite;
    if (block) {
        KopfBlockZeigen(112);
        tiLaVeranst->SetCaption(Text(78));
        tiLaDat->SetCaption(Text(13));
        tiLaRev->SetCaption(Text(50));
        tiLaWfL->SetCaption(Text(25));
        tiLaSchiedsr->SetCaption(Text(103));
        tiLaPktS->SetCaption(Text(26));
        tiLaWertung->SetCaption(Text(27));
        tiLaWertArt->SetCaption(wertung);
        tiLaPktSyst->SetCaption(k.Pkt_System == QLatin1String("BPS") ? QStringLiteral("Bonuspunkt-System")
                                                                     : QStringLiteral("Low-Point-System"));
    } else if (ErsteSeite) {
        // The first page's compact line also names the scoring method and the race officer; later
        // pages carry just date and club.
        tiKlein->SetCaption(tilaDatum->Caption() + Leerzeichen(8) + wertung + Leerzeichen(9) + Text(25) +
                            QLatin1Char(' ') + tiLaWfLtr->Caption() + Leerzeichen(7) + tiLaClub->Caption());
    } else {
        tiKlein->SetCaption(tilaDatum->Caption() + Leerzeichen(13) + tiLaClub->Caption());
    }
    if (!block)
        KopfKleinZeigen();
    // Cleared last, since title, block and compact line above all depend on it.
    ErsteSeite = false;
}

void TErgebnisForm::KopfBlockZeigen(double hoehe)
{
    for (ReportControl *c : HeaderBand->ControlsByTag(1))
        c->Enabled = true;
    tiKlein->Enabled = false;
    HeaderBand->Height = hoehe;
}

void TErgebnisForm::KopfKleinZeigen()
{
    for (ReportControl *c : HeaderBand->ControlsByTag(1))
        c->Enabled = false;
    tiKlein->Enabled = true;
    // An upright logo is 90 high and needs the taller band; the others fit into 77.
    HeaderBand->Height = tiLogo->Enabled && DruckWerte.Optionen.LogoForm == 3 ? 90 : 77;
}

// Fills the header of forms that show the block on their first page whatever the status. It
// returns the 10 pixels by which the labels moved to make room for the logo, or 0, so that the
// caller can shift its own labels alike.
double TErgebnisForm::BlockKopf(const QString &titel, double wertLinks, const QString &wertArt, int wertungText)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = KlasseAkt();
    tiSysTime->SetCaption(DatumZeitText());
    tiSysSeite->Prefix = Text(39);
    const double logo = LogoSetzen() ? 10 : 0;
    tiKlein->SetFontSize(logo > 0 ? 10 : 11);
    for (ReportLabel *l : {tiLaDat, tiLaPktS, tiLaWertung})
        l->Left = 74 + logo;
    for (ReportLabel *l : {tilaDatum, tiLaPktSyst, tiLaWertArt})
        l->Left = wertLinks + logo;
    tiLaVeranst->SetCaption(Text(78));
    tiLaDat->SetCaption(Text(13));
    tiLaPktS->SetCaption(Text(26));
    // With the umpire option on, the two rows change their meaning: the row for the sailing area
    // shows the race officer, and the row of the race officer shows the umpire. Captions here and
    // values below have to be switched together.
    tiLaRev->SetCaption(Text(o.Schiedsrichter ? 25 : 50));
    tiLaWfL->SetCaption(Text(o.Schiedsrichter ? 103 : 25));
    if (Table *regatta = RegattaSatz()) {
        tiLaTitel->SetCaption(titel);
        tiLaRegName->SetCaption(tmk::FeldText(*regatta, "RegName"));
        tilaDatum->SetCaption(tmk::FeldText(*regatta, "RegDatum"));
        if (o.Schiedsrichter) {
            tiLaRevier->SetCaption(tmk::FeldText(*regatta, "WfLeiter"));
            tiLaWfLtr->SetCaption(tmk::FeldText(*regatta, "SchiedsrName"));
        } else {
            tiLaRevier->SetCaption(o.EinstRevier);
            tiLaWfLtr->SetCaption(tmk::FeldText(*regatta, "WfLeiter"));
        }
    }
    tiLaClub->SetCaption(o.EinstCl);

    if (ErsteSeite) {
        KopfBlockZeigen(112);
        tiLaWertArt->SetCaption(wertArt);
        tiLaPktSyst->SetCaption(k.Pkt_System == QLatin1String("BPS") ? QStringLiteral("Bonuspunkt-System")
                                                                     : QStringLiteral("Low-Point-System"));
        tiLaWertung->SetCaption(Text(wertungText));
    } else {
        // Uses the date and club captions set above, so it cannot move in front of them.
        tiKlein->SetCaption(tilaDatum->Caption() + Leerzeichen(13) + tiLaClub->Caption());
        KopfKleinZeigen();
    }
    ErsteSeite = false;
    return logo;
}

const TKlassenDaten &TErgebnisForm::AktKlasse() { return KlasseAkt(); }


// Gathers everything the lines of one boat need while WertSatzAkt still points to it. CrewDa is
// indexed by the person's number on board: 3 is the second crew member from SegDr, 4 to 6 come
// from the crew table.
void TErgebnisForm::CrewSuchen()
{
    const TKlassenDaten &k = KlasseAkt();
    const int crew = k.MschSt;
    const int folge = DruckWerte.Optionen.NamensFolge;
    AktSSNr = WertSatzAkt ? WertSatzAkt->SSNr : QString();
    Table *seg = Sicht(&TDataModule2::SegDr);
    // An empty sail number is not searched for and counts as a boat that was not found.
    BootDa = !AktSSNr.isEmpty() && Finden(seg, "SSNr", AktSSNr);
    if (BootDa) {
        dtLaStm->SetCaption(NameFormatieren(folge, tmk::FeldText(*seg, "StmVName"), tmk::FeldText(*seg, "StmName")));
        if (dtLaVsch)
            dtLaVsch->SetCaption(crew > 1 ? NameFormatieren(folge, tmk::FeldText(*seg, "VschVName"), tmk::FeldText(*seg, "VschName"))
                                          : QString());
        // Kept in a member because the loop band prints it later, in its first pass.
        Vsch2Text = crew > 2 ? NameFormatieren(folge, tmk::FeldText(*seg, "Vsch2VName"), tmk::FeldText(*seg, "Vsch2Name")) : QString();
    } else {
        // A boat the view does not hold prints no names rather than those of the boat before it.
        dtLaStm->SetCaption(QString());
        if (dtLaVsch)
            dtLaVsch->SetCaption(QString());
        Vsch2Text.clear();
    }
    CrewDa.fill(false);
    for (ReportLabel *l : {dtLaCrewN, dtLaCrewJG, dtLaCrewClub, dtLaCrewDSV})
        if (l)
            l->SetCaption(QString());
    CrewDa[3] = !Vsch2Text.isEmpty();
    Table *crewTab = Sicht(&TDataModule2::Crew);
    if (crew > 3 && crewTab && crewTab->Active() && !AktSSNr.isEmpty()) {
        // frei lives to the end of this block, so the search and the field reads that follow both
        // run under it.
        const OhneMasterLink frei(*crewTab);
        if (Finden(crewTab, "SSNr", AktSSNr)) {
            auto da = [&](int n) {
                const QString p = QStringLiteral("Crew%1").arg(n);
                return !tmk::FeldText(*crewTab, p + QStringLiteral("Name")).isEmpty() ||
                       !tmk::FeldText(*crewTab, p + QStringLiteral("VName")).isEmpty();
            };
            // A name counts only if the class's crew is large enough: with a crew of five, persons
            // 4 and 5 may print, but an entry for person 6 is ignored. Either a first name or a
            // surname is enough.
            CrewDa[4] = da(4) && crew > 3;
            CrewDa[5] = da(5) && crew > 4;
            CrewDa[6] = da(6) && crew > 5;
        }
    }
}

void TErgebnisForm::DetailBandBeforePrint(bool &drucken)
{
    BootDa = false;
    // A pass beyond the boats of the list (a list a cancelled scoring emptied) prints no line.
    if (!WertSatzAkt) {
        drucken = false;
        return;
    }
    if (variante_.Crew) {
        // Has to come before the height is chosen and before ChildVorschBeforePrint is asked,
        // because both read CrewDa and the crew caption.
        CrewSuchen();
        bool weiter = CrewDa[3] || CrewDa[4] || CrewDa[5] || CrewDa[6];
        if (ChildVorsch) {
            bool kind = true;
            ChildVorschBeforePrint(kind); // only the question whether a second line follows
            weiter = weiter || kind;
        }
        // Lines followed by another line of the same boat are Kurz high and its last line is Lang,
        // so the difference sets the boats apart.
        DetailBand->Height = weiter ? variante_.Kurz : variante_.Lang;
    } else {
        AktSSNr = WertSatzAkt->SSNr;
        BootDa = Finden(Sicht(&TDataModule2::SegDr), "SSNr", AktSSNr);
    }
    // Moves on to the next boat. The child and loop bands of this boat print afterwards, so they
    // must use AktSSNr, BootDa and CrewDa and not WertSatzAkt.
    WertSatzAkt = WertSatzAkt->Nachf;
}

void TErgebnisForm::ChildVorschBeforePrint(bool &drucken)
{
    const TListenOptionen &o = DruckWerte.Optionen;
    const int crew = KlasseAkt().MschSt;
    ChildVorsch->Height = CrewDa[3] || CrewDa[4] || CrewDa[5] || CrewDa[6] ? variante_.Kurz : variante_.Lang;
    // The line is needed if the variant insists on it, if CrewSuchen found a first crew member, or
    // if one of the two option pairs asks for an entry in this place.
    drucken = variante_.KindImmer || (dtLaVsch && !dtLaVsch->Caption().isEmpty() && crew > 1) ||
              (o.YachtName && !o.YachtNameDr) || (o.BugNr && !o.BugNrDr);
}

void TErgebnisForm::LoopCrewBeforePrint(bool &drucken)
{
    const int crew = KlasseAkt().MschSt;
    if (crew <= 2)
        return;
    drucken = true;
    for (ReportLabel *l : {dtLaCrewN, dtLaCrewJG, dtLaCrewClub, dtLaCrewDSV})
        if (l)
            l->SetCaption(QString());
    // Pass 0 is the second crew member, whose data stand in SegDr. Pass 1 and later map to persons
    // 4 and up in the crew table.
    const int i = LoopCrew->Iteration();
    const int kurz = variante_.Kurz, lang = variante_.Lang;
    if (i == 0) {
        // A missing person suppresses just this pass; the loop goes on, so person 4 can still
        // print when 3 is empty.
        if (!CrewDa[3]) {
            drucken = false;
            return;
        }
        Table *seg = Sicht(&TDataModule2::SegDr);
        if (seg && seg->Active()) {
            dtLaCrewN->SetCaption(Vsch2Text);
            dtLaCrewJG->SetCaption(tmk::FeldText(*seg, "Vsch2JG"));
            dtLaCrewClub->SetCaption(tmk::FeldText(*seg, "Vsch2Club"));
            if (dtLaCrewDSV)
                dtLaCrewDSV->SetCaption(tmk::FeldText(*seg, "Vsch2DSV"));
        }
        LoopCrew->Height = CrewDa[4] || CrewDa[5] || CrewDa[6] ? kurz : lang;
        return;
    }
    // Pass 1 is person 4 and pass 3 is person 6. A larger crew brings further passes, which print
    // nothing.
    const int n = i + 3;
    Table *crewTab = Sicht(&TDataModule2::Crew);
    if (n > 6 || crew <= 3 || !crewTab || !crewTab->Active()) {
        drucken = false;
        return;
    }
    const OhneMasterLink frei(*crewTab);
    // The crew table is searched again for each pass, so the handler does not rely on the position
    // CrewSuchen left behind.
    if (!Finden(crewTab, "SSNr", AktSSNr) || !CrewDa[size_t(n)]) {
        drucken = false;
        return;
    }
    const QString p = QStringLiteral("Crew%1").arg(n);
    dtLaCrewN->SetCaption(NameFormatieren(DruckWerte.Optionen.NamensFolge, tmk::FeldText(*crewTab, p + QStringLiteral("VName")),
                                          tmk::FeldText(*crewTab, p + QStringLiteral("Name"))));
    dtLaCrewJG->SetCaption(tmk::FeldText(*crewTab, p + QStringLiteral("JG")));
    dtLaCrewClub->SetCaption(tmk::FeldText(*crewTab, p + QStringLiteral("Club")));
    if (dtLaCrewDSV)
        dtLaCrewDSV->SetCaption(tmk::FeldText(*crewTab, p + QStringLiteral("DSV")));
    // Looks past gaps: if person 5 is missing but 6 is there, the line of person 4 is still Kurz,
    // because another one follows.
    const bool spaeter = n == 4 ? CrewDa[5] || CrewDa[6] : n == 5 ? CrewDa[6] : false;
    LoopCrew->Height = spaeter ? kurz : lang;
}

// Empty on purpose of the class design: the band prints as it is unless a derived form fills it.
void TErgebnisForm::SummaryBandBeforePrint(bool &) {}

void TErgebnisForm::HinweisBeforePrint(bool &drucken)
{
    // The remark band prints only when the page settings ask for it; the program line does not
    // depend on this.
    drucken = DruckWerte.Seite.RegHinweis;
    if (!drucken)
        return;
    su1LaDrHinw->SetCaption(Text(49));
    Table *klass = Sicht(&TDataModule2::Klass);
    if (Finden(klass, "KlNr", AktKlNr))
        su1LaDrHinweis->SetCaption(tmk::FeldText(*klass, "KlHinweis"));
}

void TErgebnisForm::DankBeforePrint(bool &)
{
    // The program line sizes itself to its text, so the rule can be fitted only now. With the
    // label at 400 and 180 wide, values of 50 and 100 give a rule from 350 to 630.
    suShRegel->Left = suLaProgramm->Left - variante_.RegelLinks;
    suShRegel->Width = suLaProgramm->Width + variante_.RegelBreiter;
}

void TErgebnisForm::FooterBandBeforePrint(bool &drucken)
{
    if (!DruckWerte.Optionen.Footer) {
        drucken = false;
        return;
    }
    // Stays null both when the check finds no graphic and when loading fails, so one test below
    // covers both cases and leaves the footer out.
    QImage footerBild;
    if (WerbegrafikPruefen())
        footerBild.load(SuchErgebnis);
    if (footerBild.isNull()) {
        drucken = false;
        return;
    }
    SponsorImage->Picture = footerBild;
    // The picture is stretched over the whole band, whose width and height may have changed with
    // this run's margins and options.
    SponsorImage->Width = BandBreite();
    SponsorImage->Height = FooterBand->Height;
}

} // namespace tmk
