/*
 * Produces the finishing order of the current class in one race, a row per boat. Before a run the
 * set-up walks the results once, turns the matching records into text entries kept in sorted
 * order, and then fits heads and columns to the chosen options. During the run the report asks
 * whether an entry is left, and each detail row takes the next one, splits it at its TABs and
 * looks the boat up in a second table. LeseIndex joins both phases: the set-up starts it, the row
 * code advances it, the data request only compares it.
 */
#include "lists/formulare/ZieleinlaufFolge.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/formulare/CheckListen.h"
#include "platform/db/TableWalk.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/MitFehlerNr.h"

#include <algorithm>

namespace tmk {

TRepZielEinlForm *RepZielEinlForm = nullptr;

namespace {

// The rank of a character in the finishing order's collation (case folded).
int ZeichenRang(QChar c)
{
    if (c == QLatin1Char('\t'))
        return 0;
    if (c == QLatin1Char(' '))
        return 1;
    if (c.isDigit())
        return 0x20000 + c.unicode();
    if (c.isLetter())
        return 0x30000 + c.toUpper().unicode();
    // A QChar is at most 0xFFFF, so steps of 0x10000 keep the groups apart: signs end below
    // 0x20000, where the digits begin, and digits end below 0x30000, where the letters begin.
    return 0x10000 + c.unicode();
}

// A class or race number stored as text; 0 when the text is no whole number.
int Nummer(const QString &text, bool &ok)
{
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// The first character of different rank decides. Ranks 2 and 10 arrive as "  2" and " 10": the
// first blanks agree, then a blank (1) meets the digit 1 (0x20031), so 2 comes first.
bool ZielEinlaufVor(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ra = ZeichenRang(a[i]), rb = ZeichenRang(b[i]);
        if (ra != rb)
            return ra < rb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Reached only by texts of one length that differ at most in case. It is false for identical
    // texts, as the binary search in Eintragen requires of its order.
    return a < b;
}

// Builds the bands and labels once. The column heads and cells all start at Left 0 because
// Einrichten works out their positions anew for every run.
TRepZielEinlForm::TRepZielEinlForm(QWidget *parent)
    : TListenForm(parent, QStringLiteral("RepZielEinlForm"), QStringLiteral("Zieleinlauf"))
{
    QuickRep1.Description = {
        QStringLiteral("Rangfolge des Zieleinlaufs der gewählten Klasse."), QString(),
        QStringLiteral("Format: DIN A4 hoch, einzeilig."), QStringLiteral("Schrift: Arial, 10 Punkt."), QString(),
        QStringLiteral("Es werden die Segel-Nrn. in der Reihenfolge des Zieldurchgangs der gewählten Klasse und "
                       "Wettfahrt aufgeführt. "),
        QString(), QStringLiteral("Es werden nur die Primär-Klassen zur Wahl angeboten. "), QString(),
        QStringLiteral("Diese Liste kann vor der Wertung der Wettfahrt - zur Kontrolle durch die Segler - "
                       "ausgehangen werden.")};
    Report &r = QuickRep1;
    r.Page.LeftMargin = 20;
    r.Page.RightMargin = 20;
    r.Page.TopMargin = 8;
    r.Page.BottomMargin = 8;
    r.Options.FirstPageHeader = true;
    r.Options.LastPageFooter = false;
    r.PrintIfEmpty = true;
    r.Font = ListenSchrift(QStringLiteral("Arial"), 10);
    const QString arial = QStringLiteral("Arial"), times = QStringLiteral("Times New Roman");
    const double b = BandBreite();

    PageHeaderBand = r.AddBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand"), 90);
    tiLaTitel = PageHeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 150, 0, b - 300, 22);
    tiLaTitel->SetFont(ListenSchrift(times, 12, true));
    tiLaKlasse = PageHeaderBand->AddLabel(QStringLiteral("tiLaKlasse"), 100, 24, b - 200, 24);
    tiLaKlasse->SetFont(ListenSchrift(times, 14, true));
    tiLaWettfahrt = PageHeaderBand->AddLabel(QStringLiteral("tiLaWettfahrt"), 237, 48, 168, 22);
    tiLaWettfahrt->SetFont(ListenSchrift(times, 12, true));
    for (ReportLabel *l : {tiLaTitel, tiLaKlasse, tiLaWettfahrt})
        l->Alignment = Qt::AlignHCenter;
    tiSysTime = PageHeaderBand->AddLabel(QStringLiteral("tiSysTime"), b - 150, 0, 150, 15);
    tiSysTime->SetFont(ListenSchrift(arial, 9));
    tiSysTime->Alignment = Qt::AlignRight;
    tiSysSeite = PageHeaderBand->AddSysData(QStringLiteral("tiSysSeite"), b - 150, 15, 150, 18,
                                            ReportSysData::Kind::PageNumber, QStringLiteral("Seite: "));
    tiSysSeite->SetFont(ListenSchrift(arial, 11));
    tiSysSeite->Alignment = Qt::AlignRight;
    PageHeaderBand->BeforePrint = [this](bool &d) { PageHeaderBandBeforePrint(d); };

    ColHeaderBand = r.AddBand(BandKind::ColumnHeader, QStringLiteral("ColHeaderBand"), 26);
    auto kopf = [&](const char *name, int tag, double width, const QString &caption) {
        ReportLabel *l = ColHeaderBand->AddLabel(QString::fromLatin1(name), 0, 4, width, 18, caption);
        // The tag is 100 plus the number of the head's text; Einrichten turns 103 back into
        // Text(3).
        l->Tag = tag;
        l->SetFont(ListenSchrift(arial, 10, true));
        l->Frame.DrawBottom = true;
        return l;
    };
    chLaNat = kopf("chLaNat", 103, 38, QStringLiteral("Land"));
    chLaSNr = kopf("chLaSNr", 104, 82, QStringLiteral("Segel-Nr"));
    chLaYachtN = kopf("chLaYachtN", 106, 125, QStringLiteral("Yacht-Name"));
    chLaStm = kopf("chLaStm", 107, 160, QStringLiteral("Steuermann"));
    chLaRang = kopf("chLaRang", 122, 100, QStringLiteral("Rang"));
    chLaRang->Alignment = Qt::AlignHCenter;

    DetailBand = r.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), 19);
    auto zelle = [&](const char *name, double width, bool dehnen) {
        ReportLabel *l = DetailBand->AddLabel(QString::fromLatin1(name), 0, 1, width, 17);
        l->SetFont(ListenSchrift(arial, 10));
        l->WordWrap = dehnen;
        l->AutoStretch = dehnen;
        return l;
    };
    dtLaNat = zelle("dtLaNat", 43, false);
    dtLaSNr = zelle("dtLaSNr", 87, true);
    dtLaYachtN = zelle("dtLaYachtN", 145, true);
    dtLaStm = zelle("dtLaStm", 160, false);
    dtLaRang = zelle("dtLaRang", 100, false);
    dtLaRang->Alignment = Qt::AlignHCenter;

    // The handlers call virtual methods through this, so an override in a derived form takes
    // effect when the report runs.
    r.BeforePrint = [this](bool &d) { QuickRep1BeforePrint(d); };
    r.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
    DetailBand->BeforePrint = [this](bool &d) { DetailBandBeforePrint(d); };
}

// The list must already be in ZielEinlaufVor order, so entries may not simply be appended while
// collecting. The boat's key is part of the entry, which puts boats with the same rank or code in
// the order of their keys.
void TRepZielEinlForm::Eintragen(const QString &eintrag)
{
    Eintraege.insert(std::upper_bound(Eintraege.begin(), Eintraege.end(), eintrag, ZielEinlaufVor), eintrag);
}

// Refills the list from scratch. A result code takes precedence over rank and time; as letters
// sort after blanks and digits, a code such as "DNF" falls behind the ranked boats.
void TRepZielEinlForm::EintraegeSammeln()
{
    Table &erg = DataModule2->ErgDr;
    Eintraege.clear();
    bool ok = false;
    WfNr = Nummer(DruckWerte.Seite.WfNr, ok);
    // The clamp only keeps the array index within 0 to 15; the records below are compared with
    // AktKlNr as it is.
    const TKlassenDaten &k = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    const bool gruppen = k.GR_Wert;
    const bool raenge = k.Erg_Art == QLatin1String("R");
    // Every result of the file, whatever order or filter the view had.
    TableWalk rund(erg, TableWalk::KeepOrderAndFilter | TableWalk::KeepPosition);
    rund.PrimaryUnfiltered();
    for (erg.First(); !erg.Eof(); erg.Next()) {
        // The class the boat sailed in: its group class, or the class part of its key. A record
        // whose class is no number belongs to no class and is passed over.
        const QString ssnr = FeldText(erg, "SSNr");
        // The class part is the two characters before the last two, so a shorter key has none: a
        // key ending in "0712" yields "07", class 7. Group classes read PKlGr instead and need no
        // minimum length.
        if (!gruppen && ssnr.size() < 4)
            continue;
        const int kl = Nummer(gruppen ? FeldText(erg, "PKlGr") : ssnr.mid(ssnr.size() - 4, 2), ok);
        if (!ok || kl != AktKlNr)
            continue;
        // Compared as numbers, so "3" and "03" mean the same race.
        if (Nummer(FeldText(erg, "Wf"), ok) != WfNr)
            continue;
        const QString code = FeldText(erg, "DNF").trimmed();
        QString schluessel, anzeige;
        bool mitAnzeige = true;
        if (!code.isEmpty()) {
            schluessel = anzeige = code;
        } else if (raenge) {
            const QString rang = FeldText(erg, "GesegRang").trimmed();
            // toInt also gives 0 for text that is no number, which therefore counts as no rank.
            // The key becomes a single blank, and since TAB sorts before the second blank of "
            // 1", unranked boats open the list.
            if (rang.isEmpty() || rang.toInt() == 0) {
                schluessel = QStringLiteral(" ");
                mitAnzeige = false;
            } else {
                schluessel = rang.rightJustified(3, QLatin1Char(' '));
                anzeige = rang;
            }
        } else {
            // The time is its own key and is compared as text. An empty one makes the entry begin
            // with a TAB, which sorts to the front and leaves the rank cell empty.
            schluessel = anzeige = FeldText(erg, "GesegZeit");
        }
        const QString tab = QStringLiteral("\t");
        // An unranked boat's entry has one TAB instead of two; Zeile then takes everything after
        // it as the boat's key.
        Eintragen(mitAnzeige ? schluessel + tab + anzeige + tab + ssnr : schluessel + tab + ssnr);
    }
}

void TRepZielEinlForm::Einrichten()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    // 1. and 2. The entries, when the results are open.
    LeseIndex = 0;
    // While the results are closed LeseIndex stays 0, so QuickRep1NeedData refuses the first row
    // and entries left from an earlier run are not printed.
    if (DataModule2 && DataModule2->ErgDr.Active()) {
        EintraegeSammeln();
        LeseIndex = 1;
        // The message stands in the display part and the boat's key after the last TAB is empty;
        // by that combination Zeile knows the row.
        if (Eintraege.isEmpty())
            Eintraege << QStringLiteral(" \tFür die Wettfahrt ") + QString::number(WfNr) +
                             QStringLiteral(" keine Ergebnisse gefunden!\t");
    }
    // 3. Margins.
    RaenderSetzen(8);
    // 4. Language; without one the heads are German, not those of the run before.
    const int l = o.Sprache;
    SprachNr = l == 1 || l == 2 ? l : -1;
    // Has to run before the rank and yacht captions are set below, since it would overwrite them
    // with the standard texts.
    for (ReportControl *c : ColHeaderBand->Controls())
        if (auto *lab = dynamic_cast<ReportLabel *>(c); lab && lab->Tag > 100)
            lab->SetCaption(Text(lab->Tag - 100));
    // 5. Title, class, race; the rank head of a time class.
    tiLaTitel->SetCaption(l == 1 ? QStringLiteral("Zieleinlauf") : QStringLiteral("Finishing Position"));
    const TKlassenDaten &k = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    tiLaKlasse->SetCaption(k.KlName);
    tiLaWettfahrt->SetCaption(Text(5) + QStringLiteral(":  ") + DruckWerte.Seite.WfNr);
    chLaRang->SetCaption(Text(k.Erg_Art != QLatin1String("R") ? 99 : 22));
    // 6.
    QuickRep1.Page.Columns = 1;
    // The form is reused from run to run, and the branch for yacht name or bow number alone
    // switches these columns off; without this reset they would stay off.
    chLaNat->Enabled = chLaSNr->Enabled = dtLaSNr->Enabled = true;
    chLaYachtN->Enabled = dtLaYachtN->Enabled = false;
    // 7. Layout.
    double natV = LandAnzeigen ? 0 : 60, yachtV = 0, shift = 0;
    dtLaNat->Enabled = LandAnzeigen;
    chLaNat->Enabled = LandAnzeigen;
    if (o.YachtName || o.BugNr) {
        chLaYachtN->SetCaption(o.BugNr ? QStringLiteral("Bug-Nr") : QStringLiteral("YachtName"));
        const bool nur = o.YachtNameDr || o.BugNrDr;
        shift = nur ? 80 : LandAnzeigen ? 25 : 55;
        chLaYachtN->Enabled = dtLaYachtN->Enabled = true;
        if (nur) {
            // More than the 60 of a missing country column, because the sail number goes too: the
            // yacht column lands at 165 - 130 + 80 = 115.
            natV = 130;
            chLaNat->Enabled = dtLaNat->Enabled = chLaSNr->Enabled = dtLaSNr->Enabled = false;
        }
    } else {
        shift = LandAnzeigen ? 100 : 130;
        yachtV = 152;
    }
    for (ReportLabel *x : {chLaNat, dtLaNat})
        x->Left = shift;
    for (ReportLabel *x : {chLaSNr, dtLaSNr})
        x->Left = 60 - natV + shift;
    for (ReportLabel *x : {chLaYachtN, dtLaYachtN})
        x->Left = 165 - natV + shift;
    for (ReportLabel *x : {chLaStm, dtLaStm})
        x->Left = 317 - natV - yachtV + shift;
    for (ReportLabel *x : {chLaRang, dtLaRang})
        x->Left = 500 - natV - yachtV + shift;
    // Kept because the no-results row moves the rank cell to the left edge; Zeile restores it from
    // here for each row.
    rangLinks_ = dtLaRang->Left;
}

void TRepZielEinlForm::QuickRep1BeforePrint(bool &)
{
    MitFehlerNr(417, [this] { Einrichten(); });
}

void TRepZielEinlForm::QuickRep1NeedData(bool &mehr)
{
    // LeseIndex counts from 1, so with three entries it grants rows at 1, 2 and 3 and stops at 4.
    // Nothing is advanced here.
    mehr = LeseIndex >= 1 && Eintraege.size() >= LeseIndex;
}

void TRepZielEinlForm::PageHeaderBandBeforePrint(bool &)
{
    tiSysTime->SetCaption(DatumZeitText());
    // Replaces the prefix given in the constructor, so that the page number follows the language
    // of the run.
    tiSysSeite->Prefix = Text(39);
}

void TRepZielEinlForm::Zeile()
{
    LabelsLeeren(DetailBand);
    // Every row stands where the set-up put it; the no-results row takes the whole line.
    dtLaRang->Left = rangLinks_;
    dtLaRang->Width = 100;
    Table *seg = DataModule2 && DataModule2->SegDr.Active() ? &DataModule2->SegDr : nullptr;
    if (!seg)
        return;
    // 1. The next entry: key, display text, boat.
    const QString eintrag = Eintraege.value(LeseIndex - 1);
    // Advanced ahead of the returns below, so an entry whose boat cannot be found is still used up
    // and the run moves on.
    ++LeseIndex;
    const qsizetype tab1 = eintrag.indexOf(QLatin1Char('\t'));
    const QString rest = tab1 < 0 ? QString() : eintrag.mid(tab1 + 1);
    const qsizetype tab2 = rest.indexOf(QLatin1Char('\t'));
    const QString anzeige = tab2 < 0 ? QString() : rest.left(tab2);
    const QString ssnr = tab2 < 0 ? rest : rest.mid(tab2 + 1);
    // 2.
    dtLaRang->SetCaption(anzeige);
    // A display text without a boat is the no-results message; the rank cell is widened to the
    // whole band to hold it.
    if (ssnr.isEmpty() && !anzeige.isEmpty()) {
        dtLaRang->Left = 0;
        dtLaRang->Width = BandBreite();
        return;
    }
    // 3. The boat.
    if (ssnr.isEmpty() || !seg->Locate(QStringLiteral("SSNr"), ssnr, LocateOption::CaseInsensitive))
        return;
    const TListenOptionen &o = DruckWerte.Optionen;
    dtLaNat->SetCaption(FeldText(*seg, "Nat"));
    dtLaSNr->SetCaption(FeldText(*seg, "SNr"));
    dtLaYachtN->SetCaption(YachtSpalte(*seg, o));
    dtLaStm->SetCaption(NameFormatieren(o.NamensFolge, FeldText(*seg, "StmVName"), FeldText(*seg, "StmName")));
}

// Preparing the band consumes an entry, so this must happen once for each row that
// QuickRep1NeedData has granted.
void TRepZielEinlForm::DetailBandBeforePrint(bool &)
{
    MitFehlerNr(418, [this] { Zeile(); });
}

} // namespace tmk
