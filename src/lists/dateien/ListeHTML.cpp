// The HTML page of a list (the entry list, kind 12, and the result lists, kinds above 99): the
// head with its style sheet, the page header (standard or extended), the list table, for result
// lists the race-data table and the class remark, and the footer with the credit line.
//
// Every value from the data or the options passes through Html() before it is written: "&", "<"
// and ">" become entities, so a name or club of an imported entry file shows as text and cannot
// put markup or a script into a published page. German letters become named entities where the
// page has always had them (U()); at the end every other letter beyond ASCII becomes a numeric
// one, so the page (which names no encoding) reads the same in every browser.
#include "lists/dateien/ListenDateien.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/dateien/ListenSchreiber.h"
#include "scoring/WertListe.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Stammdaten.h"


namespace tmk {

namespace {

using namespace listendatei;

// "&", "<" and ">" as entities, so that a value from the data is text on the page.
QString HTMLEscape(const QString &text)
{
    QString r;
    r.reserve(text.size() + 8);
    // One pass over the characters, so an "&" just written as part of an entity is not escaped
    // again: "<" becomes "&lt;" and not "&amp;lt;". Quotes stay as they are, so the result belongs
    // between tags and not inside an attribute.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': r += QStringLiteral("&amp;"); break;
        case '<': r += QStringLiteral("&lt;"); break;
        case '>': r += QStringLiteral("&gt;"); break;
        default: r += c; break;
        }
    }
    return r;
}

// A value from the data as text of the page, without and with the German letters as entities.
QString Html(const QString &wert) { return HTMLEscape(wert); }
// The escape has to come first. The other way round, the "&" of an umlaut entity would itself be
// escaped and show as text.
QString U(const QString &wert) { return UmlauteHTML(HTMLEscape(wert)); }

// The non-breaking space keeps a cell without a value from being empty.
const QString kLeerZelle = QStringLiteral("  <TD>&nbsp;</TD>");

// Zelle() and MitteZelle() write inhalt as markup, so callers pass data through Html() or U()
// first.
QString Zelle(const QString &inhalt) { return QStringLiteral("  <TD>") + inhalt + QStringLiteral("</TD>"); }
QString MitteZelle(const QString &inhalt) { return QStringLiteral("  <TD align=center>") + inhalt + QStringLiteral("</TD>"); }

// The place of a race as the lists show it: the code, else the computed place above 0.
QString PlatzText(const TWfErgebnis &e)
{
    // A code beats the computed place. Without a code, a place of 0 gives an empty string.
    if (!e.Kuerzel.isEmpty())
        return Html(e.Kuerzel);
    return e.BerechRang > 0 ? QString::number(e.BerechRang) : QString();
}

QString PunkteText(float p) { return ZahlText(5, 1, p); }
// Discarded points are stored negative; the brackets replace the sign, so -7 shows as 7 in
// brackets.
QString StreichForm(float p) { return QLatin1Char('(') + PunkteText(std::fabs(p)) + QLatin1Char(')'); }

QString Zeichen(const TWfErgebnis &e)
{
    // Anything not above -1 counts as no redress points: "DPI" with -1 gets no sign, "DPI" with 0
    // gets "d". "ZFP" passes in either case.
    if (e.Kuerzel != QLatin1String("ZFP") && !(e.WiedGutPkt > -1.0f))
        return {};
    QString m;
    if (e.Kuerzel == QLatin1String("RDG"))
        m += QLatin1Char('w');
    if (e.Kuerzel == QLatin1String("DPI"))
        m += QLatin1Char('d');
    else if (e.Kuerzel == QLatin1String("SCP"))
        m += QLatin1Char('s');
    if (e.Kuerzel == QLatin1String("ZFP"))
        m += QLatin1Char('z');
    return m;
}

// Writes one page and is then discarded. Einstellungen() has to run first, because it derives the
// flags and counts from which heads and rows choose their columns. Head and row methods decide
// separately, so a column added to one needs the same condition in the other and in SpaltenZahl().
class THtmlSeite {
public:
    explicit THtmlSeite(QStringList &datei) : aus(datei) {}
    void Schreiben();

private:
    QStringList &aus;
    const TKlassenDaten &k = AktKlasse();
    const TListenOptionen &o = DruckWerte.Optionen;
    TDruckSeitenWerte &seite = DruckWerte.Seite;
    int art = Listenart;
    TKennSpalten ks = KennSpalten();
    // Initialised from k, and members are initialised in the order of declaration, so k must stay
    // declared above this line.
    int crew = std::max<int>(1, k.MschSt);
    bool sieg = false, presse = false, ohneClub = false, wohnort = false, finalKl = false, orc = false,
         zeiten = false, handicap = false;
    int wfNr = 0, rennen = 0, boote = 0, spalten = 0;
    QString bootSuffix;
    QString zeile; // the line text HTMLParameterKopf sets

    bool IstArt(const char *a) const { return k.Wert_Art == QLatin1String(a); }
    bool KR() const { return IstArt("K") && k.Erg_Art == QLatin1String("R"); }
    bool Englisch() const { return Sprache() == 2; }
    bool Gewertet(int w) const { return WfGewertet(GewerteteWf, w); }
    // Never true for the prize-giving and press lists, because finalKl is off there.
    bool FinalRennen(int w) const { return finalKl && w == MOFParameter.FinalWf; }

    void Einstellungen();
    QString ListenTitel() const;
    void HTMLParameterKopf();
    void StandardKopf(Table &r);
    void ErweiterterKopf(Table &r);
    void KopfZeile(int nr, const QString &text);
    int SpaltenZahl() const;

    // Shared cells.
    struct TCrew {
        TBootPersonen p;
        std::array<bool, 7> da{}; // members 2 to 6 present
    };
    TCrew CrewLesen() const;
    void KennZellen(Table &seg);
    QString Verbunden(const TCrew &c, const std::function<QString(const TPerson &)> &teil, bool umlaute) const;
    void PersonZellen(const TCrew &c, bool jahrgang, bool clubUndDsv);
    void FaktorZelle(Table &seg, const char *feld, int praezision, int stellen);
    void YstZelle(Table &seg, bool ohneKorrektur);

    // Result list.
    void ErgKopf();
    void ErgZeilen();
    void ErgZeile(const TWertSatz &s);
    void RennZellen(const TWertSatz &s);
    void Legende();
    void WfDaten();
    void KlHinweisTabelle();

    // Entry list.
    void MeldeKopf();
    void MeldeZeilen();
};

// Turns list kind, class and page options into flags. The order matters: finalKl, orc, zeiten and
// handicap build on sieg and presse, and SpaltenZahl() at the end reads them all.
void THtmlSeite::Einstellungen()
{
    sieg = art == 249;
    presse = art == 250;
    // The club can be dropped only in the prize-giving list and the town shown only in the press
    // list, so ohneClub and wohnort are never both set.
    ohneClub = sieg && seite.OhneClub;
    wohnort = presse && seite.Wohnort;
    finalKl = k.MOF && !sieg && !presse;
    // Switches the PLT and PLD columns on, for "G" classes only: in the single-race list and in
    // the entry list with DruckenVon 4.
    orc = !sieg && !presse && ((seite.DruckenVon == 4 && art == 12) || art == 131) && IstArt("G");
    // Time columns appear in kinds 238 and 131, unless the class is "K" with Erg_Art "R".
    zeiten = !sieg && !presse && (art == 238 || art == 131) && !KR();
    // False for the entry list, whose head and rows work out the same class condition for
    // themselves as hc.
    handicap = art > 99 && (!IstArt("K") || k.KaenguruhKlasse || (IstArt("K") && k.Erg_Art != QLatin1String("R")));
    if (art == 131) {
        wfNr = TextZahl(seite.WfNr.trimmed());
        // The single-race list shows its race whether or not it is among the scored ones. For the
        // entry list rennen stays 0.
        rennen = 1;
    } else if (art > 99) {
        // The entry list is not scored: the races of a class scored before do not count for it.
        for (int w = 1; w <= MaxWettfahrten; ++w)
            rennen += Gewertet(w) ? 1 : 0;
    }
    if (sieg || presse) {
        switch (seite.BooteWahl) {
        case 1: bootSuffix = QStringLiteral(" - alle Boote"); break;
        case 2: bootSuffix = QStringLiteral(" - das erste Drittel der Boote"); break;
        case 3:
            // With 5 boats chosen out of 23 the title ends in " - die ersten 5 von 23 Booten".
            bootSuffix = QStringLiteral(" - die ersten %1 von %2 Booten").arg(seite.AnzahlBoote).arg(AnzWertSaetze);
            break;
        default: break;
        }
        // The limit at which ErgZeilen() stops; it is used for these two lists only.
        boote = SiegerehrungBootzahl(seite, AnzWertSaetze, k.Anz_Segler, 0);
    }
    spalten = SpaltenZahl();
}

// Gives the colspan of the legend and the credit line, so it has to follow the columns that the
// head methods write.
int THtmlSeite::SpaltenZahl() const
{
    // Birth year and DSV number are counted on top of the identification columns.
    const int id = ks.Anzahl() + (k.Jahrgang ? 1 : 0) + (ks.D ? 1 : 0);
    if (art == 12) {
        int n = 3 + id;
        // The entry list with club names has one wide column instead of the boat and factor
        // columns, hence the early return.
        if (seite.DruckenVon == 1)
            return n + 1;
        if (!IstArt("K") || k.KaenguruhKlasse)
            n += 2;
        if (seite.DruckenVon == 3)
            n += 2;
        return n;
    }
    // The 4 stands for place, crew, club and total; kind 131 has no total. Kind 233 with three
    // races, Anzahl() 2 and no options gives 4 + 2 + 2 * 3 = 12.
    int n = (art == 131 ? 3 : 4) + id + (orc ? 2 : 0) + (wohnort ? 1 : 0);
    if (ohneClub)
        n -= ks.D ? 2 : 1;
    // The final takes one column more than the other races, for its points beside the place.
    n += (finalKl ? 1 : 0) + (handicap ? 2 : 0);
    if (zeiten)
        n += art == 131 ? (IstArt("K") ? 2 : 3) : 3 * rennen;
    else
        n += (art > 240 || art == 131) ? rennen : 2 * rennen;
    if (seite.ErgStatus == 2 && k.RL_Wert && art != 131)
        ++n;
    return n;
}

// Returns plain text; both page headers escape it through U().
QString THtmlSeite::ListenTitel() const
{
    QString t;
    if (art == 12)
        t = ST(88);
    else if (sieg)
        t = QStringLiteral("Ergebnisliste für Siegerehrung: ");
    else if (presse)
        t = QStringLiteral("Ergebnisliste für Presse: ");
    else
        t = seite.ErgStatus == 2 ? ST(30) : ST(29);
    // Replaces the title chosen above, so a single race never says whether the result is final.
    if (art == 131)
        t = ST(61) + seite.WfNr + QStringLiteral(":  ");
    t += k.KlName;
    if (sieg || presse)
        t += bootSuffix;
    return t;
}

// Fills zeile with the scoring method. It must run before a header uses zeile, and the value read
// from the race record is already escaped, so zeile must not pass through Html() or U() again.
void THtmlSeite::HTMLParameterKopf()
{
    // The ranking prefix and factor belong to whole series and are left out for a single race.
    const bool rl = k.RL_Wert && art != 131;
    const QString faktor = rl ? QStringLiteral(" / ") + ZahlText(5, 2, k.Q_Fakt) : QString();
    const QString praefix = rl ? ST(37) : ST(27);
    QString methode;
    // The first match wins: GR_Wert hides MOF, and MOF hides the scoring type. An unknown type
    // leaves the method empty.
    if (k.GR_Wert)
        methode = ST(36);
    else if (k.MOF)
        methode = QStringLiteral("MO-Finale");
    else if (IstArt("K"))
        methode = ST(k.KaenguruhKlasse ? 105 : 31);
    else if (IstArt("Y"))
        methode = QStringLiteral("Yardstick");
    else if (IstArt("S"))
        methode = QStringLiteral("Yardstick/Strom");
    else if (IstArt("I"))
        methode = ST(34);
    else if (IstArt("G")) {
        methode = ST(35);
        // BahnLaenge is read from the row that WfDrFinden() has just found, so the call must come
        // first.
        if (art == 131 && WfDrFinden(AktKlNr, wfNr))
            methode += QStringLiteral(" / ") + Html(FeldText(DataModule2->WfDr, QStringLiteral("BahnLaenge"))) + ST(62);
    }
    zeile = praefix + methode + faktor;
}

void THtmlSeite::StandardKopf(Table &r)
{
    aus << QStringLiteral("<TABLE align=center border=0 cellpadding=3 width=100%>");
    // Writes one header row; inhalt is taken as markup and must be escaped already.
    auto th = [this](const QString &inhalt) {
        aus << QStringLiteral("<TR>") << QStringLiteral("  <TH>") + inhalt + QStringLiteral("</TH></TR>");
    };
    th(QStringLiteral("<H3>") + U(FeldText(r, QStringLiteral("RegName"))) + QStringLiteral("</H3>"));
    th(QStringLiteral("<font size=2>") + Html(FeldText(r, QStringLiteral("RegDatum"))) + QStringLiteral("</font>"));
    th(QStringLiteral("<H3>") + U(ListenTitel()) + QStringLiteral("</H3>"));
    HTMLParameterKopf();
    // An ordinary "K" class gets no method line in the standard header.
    if (!IstArt("K") || k.GR_Wert || k.KaenguruhKlasse || finalKl)
        th(QStringLiteral("<font size=2>") + zeile + QStringLiteral("</font>"));
    th(QStringLiteral("<font size=2>") + ST(55) + DatumZeitText() + QStringLiteral("</font>"));
}

// Writes one line of the extended header. It escapes text itself, so callers hand over the raw
// value.
void THtmlSeite::KopfZeile(int nr, const QString &text)
{
    aus << QStringLiteral("<TR>");
    const int groesse = o.HTMLGroesse[size_t(nr)];
    // Size 1 is written as an H5 heading, whose size comes from the style sheet; other sizes go
    // into a font tag.
    if (groesse == 1)
        aus << QStringLiteral("  <TH><H5  align=left>") + U(text) + QStringLiteral("</H5></TH></TR>");
    else
        aus << QStringLiteral("  <TH  align=left><font size=%1>").arg(groesse) + U(text) +
                   QStringLiteral("</Font></TH></TR>");
}

void THtmlSeite::ErweiterterKopf(Table &r)
{
    aus << QStringLiteral("<TABLE align=center border=0 cellpadding=0 width=100%>");
    // Slots 1 to 9 switch the lines on, and the same number selects the font size in HTMLGroesse.
    // The time line at the end has no switch.
    const auto &an = o.HTMLZeile;
    if (an[1])
        KopfZeile(1, o.EinstClub);
    if (an[2])
        KopfZeile(2, FeldText(r, QStringLiteral("RegName")));
    if (an[3])
        KopfZeile(3, ListenTitel());
    if (an[4])
        KopfZeile(4, ST(13) + FeldText(r, QStringLiteral("RegDatum")));
    if (an[5])
        KopfZeile(5, ST(26) + PunktSystemText());
    if (an[6]) {
        // Refreshes zeile right before it is used below.
        HTMLParameterKopf();
        // The method text holds escaped protocol values already; U() must not escape them again.
        aus << QStringLiteral("<TR>");
        const int groesse = o.HTMLGroesse[6];
        const QString t = UmlauteHTML(zeile);
        aus << (groesse == 1 ? QStringLiteral("  <TH><H5  align=left>") + t + QStringLiteral("</H5></TH></TR>")
                             : QStringLiteral("  <TH  align=left><font size=%1>").arg(groesse) + t +
                                   QStringLiteral("</Font></TH></TR>"));
    }
    if (an[7])
        KopfZeile(7, ST(25) + QLatin1Char(' ') + FeldText(r, QStringLiteral("WfLeiter")));
    if (an[8])
        KopfZeile(8, QStringLiteral("Jury:  ") + FeldText(r, QStringLiteral("SchiedsrName")));
    if (an[9])
        KopfZeile(9, ST(50) + QLatin1Char(' ') + o.EinstRevier);
    aus << QStringLiteral("<TR>")
        << QStringLiteral("  <TH><H5  align=left>") + ST(55) + DatumZeitText() + QStringLiteral("</H5></TH></TR>");
}

// ---------------------------------------------------------------- shared cells

THtmlSeite::TCrew THtmlSeite::CrewLesen() const
{
    TCrew c;
    c.p = PersonenLesen(crew);
    // A member is present when the surname is filled. Each one is tested alone, so an empty member
    // 3 does not hide member 4, and slots beyond the crew size stay false.
    for (int n = 2; n <= std::min(crew, 6); ++n)
        c.da[size_t(n)] = !c.p.P[size_t(n)].Name.isEmpty();
    return c;
}

// Each column that is switched on gets a cell even when its value is empty; otherwise the rest of
// the row would slide to the left under the wrong heads.
void THtmlSeite::KennZellen(Table &seg)
{
    if (ks.N) {
        const QString nat = FeldText(seg, QStringLiteral("Nat"));
        aus << (nat.isEmpty() ? kLeerZelle : Zelle(Html(nat)));
    }
    if (ks.S)
        aus << Zelle(U(FeldText(seg, QStringLiteral("SNr"))));
    if (ks.Y) {
        // Head and cell test the same YachtName option, so yacht name and bow number are never
        // mixed up.
        const QString name = FeldText(seg, o.YachtName ? QStringLiteral("YachtName") : QStringLiteral("BugNr"));
        aus << (name.isEmpty() ? kLeerZelle : Zelle(U(name)));
    }
}

QString THtmlSeite::Verbunden(const TCrew &c, const std::function<QString(const TPerson &)> &teil, bool umlaute) const
{
    auto wert = [&](const TPerson &p) { return umlaute ? U(teil(p)) : Html(teil(p)); };
    QString t = wert(c.p.P[1]);
    for (int n = 2; n <= 6; ++n)
        if (c.da[size_t(n)])
            t += QStringLiteral("<BR>") + wert(c.p.P[size_t(n)]);
    return t;
}

// ErgZeile() passes false for clubUndDsv because it chooses between town, club and neither itself;
// the entry list passes true.
void THtmlSeite::PersonZellen(const TCrew &c, bool jahrgang, bool clubUndDsv)
{
    const int folge = o.NamensFolge;
    aus << Zelle(Verbunden(c, [folge](const TPerson &p) { return NameFormatieren(folge, p.VName, p.Name); }, true));
    if (jahrgang)
        aus << Zelle(Verbunden(c, [](const TPerson &p) { return p.JG; }, false));
    if (!clubUndDsv)
        return;
    aus << Zelle(Verbunden(c, [](const TPerson &p) { return p.Club; }, true));
    if (ks.D)
        aus << Zelle(Verbunden(c, [](const TPerson &p) { return p.DSV; }, false));
}

void THtmlSeite::FaktorZelle(Table &seg, const char *feld, int praezision, int stellen)
{
    const double wert = FeldZahl(seg, QLatin1String(feld));
    // A factor of exactly 0 counts as not entered.
    if (wert == 0.0)
        aus << kLeerZelle;
    else
        aus << QStringLiteral("  <TD align=center>") + ZahlText(praezision, stellen, float(wert));
}

void THtmlSeite::YstZelle(Table &seg, bool ohneKorrektur)
{
    const QString y = FeldText(seg, QStringLiteral("Ystck"));
    // Without a yardstick number the correction is not shown either.
    if (y.isEmpty()) {
        aus << kLeerZelle;
        return;
    }
    QString t = y;
    const QString korr = FeldText(seg, QStringLiteral("YstckK"));
    // The correction is appended as text: "104" with "+2" reads "104+2". The entry list suppresses
    // it when the correction has its own column.
    if (o.YstKorr && !ohneKorrektur && !korr.isEmpty())
        t += korr;
    aus << MitteZelle(Html(t));
}

// ---------------------------------------------------------------- result list

void THtmlSeite::ErgKopf()
{
    // Heads that are not split by race span two rows when a second head row follows. This
    // condition must agree with the one that ends ErgKopf() early further down; kind 131 writes
    // its second row itself.
    const bool rs = (art == 131 || (art >= 233 && art <= 238)) || zeiten || finalKl;
    const QString RS = rs ? QStringLiteral(" RowSpan=2") : QString();
    // anfang is a start tag without its closing bracket, so that the row span can still be added.
    auto th = [&](const QString &anfang, const QString &inhalt) { aus << anfang + RS + QLatin1Char('>') + inhalt + QStringLiteral("</TH>"); };
    aus << QStringLiteral("<TR valign=Bottom align=left>");
    th(QStringLiteral("  <TH width=30 align=center"), ST(22));
    if (ks.N)
        th(QStringLiteral("  <TH width=27"), ST(3));
    if (ks.S)
        th(QStringLiteral("  <TH width=80"), ST(60));
    if (ks.Y) {
        if (o.YachtName)
            th(QStringLiteral("  <TH width=110"), ST(6));
        else
            th(QStringLiteral("  <TH width=70"), QStringLiteral("Bug-Nr"));
    }
    th(QStringLiteral("  <TH width=160"), crew == 1 ? ST(79) : crew == 2 ? ST(56) : ST(57));
    if (k.Jahrgang)
        th(QStringLiteral("  <TH width=25"), ST(11));
    if (wohnort)
        th(QStringLiteral("  <TH width=110"), QStringLiteral("Heimatort"));
    if (!wohnort && !ohneClub) {
        th(QStringLiteral("  <TH width=60"), QStringLiteral("Club"));
        if (ks.D)
            th(QStringLiteral("  <TH width=50"), QStringLiteral("DSVNr"));
    }
    // The prize-giving and press lists have the full club name instead of boat and factor, as
    // ErgZeile() does.
    if (handicap && !sieg && !presse) {
        th(QStringLiteral("  <TH width=110"), ST(58));
        if (IstArt("I")) {
            th(QStringLiteral("  <TH width=50 align=center"), QStringLiteral("TMF"));
        } else if (IstArt("G")) {
            th(QStringLiteral("  <TH width=50 align=center"), QStringLiteral("GPH"));
            if (art == 131) {
                th(QStringLiteral("  <TH width=50 align=center"), QStringLiteral("PLT"));
                th(QStringLiteral("  <TH width=50 align=center"), QStringLiteral("PLD"));
            }
        } else {
            th(QStringLiteral("  <TH width=30 align=center"), QStringLiteral("Yst"));
        }
    }
    // Spans the three time columns of a race: in kind 238 these are place, measured time and
    // computed time.
    auto zeitKopf = [&](int w) {
        aus << (Englisch() ? QStringLiteral("  <TH align=center colspan=3>Race %1</TH>").arg(w)
                           : QStringLiteral("  <TH align=center colspan=3>%1.Wettf</TH>").arg(w));
    };
    const QString pkt = QStringLiteral("  <TH width=37 align=center>") + ST(23) + QStringLiteral("</TH>");
    const QString pl = QStringLiteral("  <TH width=37 align=center>Pl</TH>");
    const QString geseg = QStringLiteral("  <TH width=50 align=center>") + ST(19) + QStringLiteral("</TH>");
    const QString berech = QStringLiteral("  <TH width=50 align=center>") + ST(20) + QStringLiteral("</TH>");
    if (art == 131) {
        // Kind 131 finishes both head rows here and returns, because it has neither further races
        // nor a total.
        if (zeiten)
            zeitKopf(wfNr);
        else
            aus << (Englisch() ? QStringLiteral("  <TH align=center>Race %1</TH>").arg(wfNr)
                               : QStringLiteral("  <TH align=center>%1.Wettf</TH>").arg(wfNr));
        aus << QStringLiteral("</TR>") << QStringLiteral("<TR valign=Bottom>");
        if (zeiten) {
            aus << geseg;
            if (!IstArt("K"))
                aus << berech;
        }
        aus << pkt << QStringLiteral("</TR>");
        return;
    }
    if (sieg || presse) {
        aus << QStringLiteral("  <TH width=350>") + ST(92) + QStringLiteral("</TH>");
    } else {
        for (int w = 1; w <= MaxWettfahrten; ++w) {
            if (!Gewertet(w))
                continue;
            // The order decides the width: times take three columns, a final or a race of kinds
            // 233 to 238 two, and any other race one.
            if (zeiten)
                zeitKopf(w);
            else if (FinalRennen(w))
                aus << QStringLiteral("  <TH align=center colspan=2>") + ST(106) + QStringLiteral("</TH>");
            else if (art >= 233 && art <= 238)
                aus << (Englisch() ? QStringLiteral("  <TH align=center colspan=2>Race %1</TH>").arg(w)
                                   : QStringLiteral("  <TH align=center colspan=2>%1.Wettf</TH>").arg(w));
            else if (Englisch())
                aus << QStringLiteral("  <TH width=37 align=center>R %1</TH>").arg(w);
            else if (finalKl)
                aus << QStringLiteral("  <TH width=37 align=center>W %1</TH>").arg(w);
            else
                aus << QStringLiteral("  <TH width=37 align=center>%1.W</TH>").arg(w);
        }
    }
    th(QStringLiteral("  <TH width=45 align=center"), ST(24));
    // ErgZeile() and SpaltenZahl() use the same test for the ranking points; all three have to
    // change together.
    if (seite.ErgStatus == 2 && k.RL_Wert)
        th(QStringLiteral("  <TH width=50 align=center"), ST(59));
    aus << QStringLiteral("</TR>");
    if (!((art >= 233 && art <= 238) || zeiten || finalKl))
        return;
    aus << QStringLiteral("<TR valign=Bottom>");
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        if (!Gewertet(w))
            continue;
        if (finalKl) {
            aus << pl;
            // An ordinary race of a final class has points only in kinds 233 to 238; elsewhere its
            // place is the single column.
            if (FinalRennen(w) || (art >= 233 && art <= 238))
                aus << pkt;
        } else {
            aus << pl;
            if (zeiten)
                aus << geseg << berech;
            else
                aus << pkt;
        }
    }
    aus << QStringLiteral("</TR>");
}

void THtmlSeite::RennZellen(const TWertSatz &s)
{
    if (art == 131) {
        const TWfErgebnis &e = s.WfErg[size_t(wfNr)];
        if (zeiten) {
            // The time cell falls back on the race code, and without either it stays blank.
            if (e.GesegZeit > 0)
                aus << MitteZelle(SekInZeitText(e.GesegZeit));
            else if (!e.Kuerzel.isEmpty())
                aus << MitteZelle(Html(e.Kuerzel));
            else
                aus << kLeerZelle;
            if (!IstArt("K"))
                aus << (e.BerechZeit > 0 ? MitteZelle(SekInZeitText(e.BerechZeit)) : kLeerZelle);
        }
        // The single-race list shows a discarded result as plain points, without brackets.
        aus << MitteZelle(PunkteText(std::fabs(e.WfPkt)) + Zeichen(e));
        return;
    }
    // These lists have no race columns in the head.
    if (sieg || presse)
        return;
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        if (!Gewertet(w))
            continue;
        const TWfErgebnis &e = s.WfErg[size_t(w)];
        // Two cells for each race: rank 3 with points of -3 gives "3" and then the 3 points in
        // brackets. Kind 238 comes here only when it shows no times.
        if (art >= 233 && art <= 238 && !zeiten) {
            const QString platz = PlatzText(e);
            aus << (platz.isEmpty() ? kLeerZelle : MitteZelle(platz));
            aus << MitteZelle((e.WfPkt < 0 ? StreichForm(e.WfPkt) : PunkteText(e.WfPkt)) + Zeichen(e));
            continue;
        }
        // The final always gets a place cell and a points cell, to fit its two-column head.
        if (FinalRennen(w)) {
            const QString platz = PlatzText(e);
            aus << (platz.isEmpty() ? kLeerZelle : MitteZelle(platz));
            aus << MitteZelle(PunkteText(e.WfPkt) + Zeichen(e));
        } else {
            // One cell has to carry the whole result: the place without a code, the points with a
            // finishing code, and otherwise the code itself.
            const bool ziel = IstZielKuerzel(e.Kuerzel);
            QString t;
            if (e.Kuerzel.isEmpty())
                t = e.BerechRang > 0 ? QString::number(e.BerechRang) : QString();
            else if (ziel)
                t = e.WfPkt < 0 ? StreichForm(e.WfPkt) : PunkteText(e.WfPkt);
            else
                t = Html(e.Kuerzel);
            // Rank 7 with points of -7 becomes "(7)". Finishing codes are left out because
            // StreichForm() has already set the brackets.
            if (!t.isEmpty() && e.WfPkt < 0 && !ziel)
                t = QLatin1Char('(') + t + QLatin1Char(')');
            t += Zeichen(e);
            aus << (t.isEmpty() ? kLeerZelle : MitteZelle(t));
        }
        if (zeiten) {
            aus << (e.GesegZeit > 0 ? MitteZelle(SekInZeitText(e.GesegZeit)) : kLeerZelle);
            aus << (e.BerechZeit > 0 ? MitteZelle(SekInZeitText(e.BerechZeit)) : kLeerZelle);
        }
    }
}

// Needs SegDr to stand on the boat of s; ErgZeilen() calls it only after BootFinden() has
// succeeded.
void THtmlSeite::ErgZeile(const TWertSatz &s)
{
    Table &seg = *SegDr();
    const TCrew c = CrewLesen();
    aus << QStringLiteral("<TR valign=Top>");
    if (art == 131) {
        const TWfErgebnis &e = s.WfErg[size_t(wfNr)];
        // With a finishing code the computed place is shown and not the code, unlike PlatzText().
        aus << MitteZelle(IstZielKuerzel(e.Kuerzel) ? QString::number(e.BerechRang) : PlatzText(e));
    } else {
        aus << MitteZelle(Html(FeldText(seg, QStringLiteral("GesamtRg"))));
    }
    KennZellen(seg);
    PersonZellen(c, k.Jahrgang, false);
    if (wohnort) {
        // The town without the blank the printed list keeps after it.
        const QString t = Heimatort(FeldText(seg, QStringLiteral("StmPLZOrt")));
        // chopped() needs at least one character, which the test for an empty town guarantees.
        aus << (t.isEmpty() ? kLeerZelle : Zelle(Html(t.chopped(1))));
    } else if (!ohneClub) {
        aus << Zelle(Verbunden(c, [](const TPerson &p) { return p.Club; }, true));
        if (ks.D)
            aus << Zelle(Verbunden(c, [](const TPerson &p) { return p.DSV; }, false));
    }
    if (sieg || presse) {
        const QString name = ClubNameSuchen(FeldText(seg, QStringLiteral("StmClub")), FeldText(seg, QStringLiteral("StmDSV")));
        aus << (name.isEmpty() ? kLeerZelle : Zelle(U(name)));
    } else if (handicap) {
        const QString boot = FeldText(seg, QStringLiteral("Boot"));
        aus << (boot.isEmpty() ? kLeerZelle : Zelle(U(boot)));
        // The number format follows the factor's type, and all types other than "I" and "G" use
        // the yardstick cell.
        if (IstArt("I"))
            FaktorZelle(seg, "ILC", 6, 4);
        else if (IstArt("G"))
            FaktorZelle(seg, "GPH", 5, 1);
        else
            YstZelle(seg, false);
    }
    // Comes right after the GPH cell, in the order of the head.
    if (art == 131 && IstArt("G")) {
        FaktorZelle(seg, "PLT", 5, 3);
        FaktorZelle(seg, "PLD", 5, 1);
    }
    RennZellen(s);
    if (art != 131) {
        aus << MitteZelle(Html(FeldText(seg, QStringLiteral("GesamtPk"))));
        if (seite.ErgStatus == 2 && k.RL_Wert)
            aus << MitteZelle(Html(FeldText(seg, QStringLiteral("RLPk"))));
        aus << QStringLiteral("</TR>");
    }
}

void THtmlSeite::ErgZeilen()
{
    Table *seg = SegDr();
    if (!seg || !seg->Active())
        return;
    int nr = 0;
    for (const TWertSatz *s = WertListeKopf; s != nullptr; s = s->Nachf) {
        // nr counts list entries before the boat is looked up, so one that is not found still uses
        // up a place. With boote 3 the fourth entry ends the loop.
        if ((sieg || presse) && ++nr > boote)
            break;
        if (BootFinden(s->SSNr))
            ErgZeile(*s);
    }
}

// Collects the explanations in one cell across the whole table, separated by line breaks. With no
// marker in the list, no row is written.
void THtmlSeite::Legende()
{
    const TLegendenKennz &l = LegendenKennz;
    QString t;
    if (l[1])
        t += ST(52);
    if (l[2]) {
        if (!t.isEmpty())
            t += QStringLiteral("<BR>");
        // Slot 2 is shared by two penalties, and slot 6 selects the text for DPI.
        t += l[6] ? QStringLiteral("d = Discretionary Penalty (DPI)") : ST(53);
    }
    if (l[3]) {
        if (!t.isEmpty())
            t += QStringLiteral("<BR>");
        t += ST(54);
    }
    if (!t.isEmpty())
        aus << QStringLiteral("<TR>") << QStringLiteral("  <TD align=left colspan=%1>").arg(spalten) + t + QStringLiteral("</TD></TR>");
}

void THtmlSeite::WfDaten()
{
    if (!seite.WfZeit && !seite.Wind)
        return;
    // The races that form the columns; the head and every data row walk this same list.
    QList<int> wfn;
    if (art == 131)
        wfn << wfNr;
    else
        for (int w = 1; w <= MaxWettfahrten; ++w)
            if (Gewertet(w))
                wfn << w;
    aus << QStringLiteral("<HR>");
    aus << (art == 131 ? QStringLiteral("<TABLE align=center border=0 cellspacing=1 cellpadding=1 width=25%>")
                       : QStringLiteral("<TABLE align=center border=0 cellspacing=1 cellpadding=1 width=50%>"));
    aus << QStringLiteral("<TR align=center>") << QStringLiteral("  <TH width=100 align=left><H5>") + ST(5) + QStringLiteral("</H5></TH>");
    for (const int w : wfn)
        aus << QStringLiteral("  <TH><H5>%1 %2</H5></TH>").arg(Englisch() ? QStringLiteral("R") : QStringLiteral("W")).arg(w);
    aus << QStringLiteral("</TR>");
    if (!DataModule2 || !DataModule2->WfDr.Active())
        return;
    // The unit options pick the field to read and convert nothing. A wind unit other than 1 or 2
    // means WindStKn.
    const QString wind = o.WindEinheit == 1 ? QStringLiteral("WindSt") : o.WindEinheit == 2 ? QStringLiteral("WindStaerke") : QStringLiteral("WindStKn");
    const QString bahn = o.BahnEinheit == 1 ? QStringLiteral("BahnL") : QStringLiteral("BahnLaenge");
    // Each entry is one table row: its switch, the number of its label for ST() and the field. The
    // speed row needs both options, while the last row depends on the scoring type alone.
    const struct {
        bool an;
        int text;
        QString feld;
    } zeilen[] = {{seite.WfZeit, 40, QStringLiteral("StartDatum")},
                  {seite.WfZeit, 41, QStringLiteral("WfStart")},
                  {seite.WfZeit, 42, QStringLiteral("ZielErster")},
                  {seite.WfZeit, 43, QStringLiteral("WfEnde")},
                  {seite.Wind, 44, QStringLiteral("WindRichtung")},
                  {seite.Wind, 45, wind},
                  {seite.Wind, 46, bahn},
                  {seite.Wind && seite.WfZeit, 47, QStringLiteral("MGeschw")},
                  {IstArt("S"), 48, QStringLiteral("StromG")}};
    for (const auto &z : zeilen) {
        if (!z.an)
            continue;
        aus << QStringLiteral("<TR align=center>") << QStringLiteral("  <TD align=left><H6>") + ST(z.text) + QStringLiteral("</H6></TD>");
        for (const int w : wfn) {
            // A race without a record gives an empty cell, so later races keep their column.
            // Values are cut to six characters; one of the form dd.mm.yyyy would keep dd.mm. with
            // its dot.
            const QString wert = WfDrFinden(AktKlNr, w) ? FeldText(DataModule2->WfDr, z.feld).left(6) : QString();
            aus << QStringLiteral("  <TD><H6>") + Html(wert) + QStringLiteral("</H6></TD>");
        }
        aus << QStringLiteral("</TR>");
    }
    aus << QStringLiteral("</TABLE>");
}

void THtmlSeite::KlHinweisTabelle()
{
    if (!DataModule2 || !DataModule2->Klassen.Active() || !seite.RegHinweis)
        return;
    Table &kl = DataModule2->Klassen;
    // Moves the cursor of the shared Klassen table to this class, and the remark is read from that
    // row.
    if (!kl.Locate(QStringLiteral("KlNr"), AktKlNr))
        return;
    const QString hinweis = FeldText(kl, QStringLiteral("KlHinweis"));
    if (hinweis.isEmpty())
        return;
    aus << QStringLiteral("<TABLE align=center border=0 width=80%>") << QStringLiteral("<TR align=center>")
        << QStringLiteral("<TD align=left><font size=2>") + Html(hinweis) + QStringLiteral("</font></TD></TR>")
        << QStringLiteral("</TABLE>");
}

// ---------------------------------------------------------------- entry list

void THtmlSeite::MeldeKopf()
{
    aus << QStringLiteral("<TR valign=Bottom align=left>");
    aus << QStringLiteral("  <TH width=27 align=center>") + ST(94) + QStringLiteral("<BR>") + ST(95) + QStringLiteral("</TH>");
    if (ks.N)
        aus << QStringLiteral("  <TH width=27>") + ST(3) + QStringLiteral("</TH>");
    if (ks.S)
        aus << QStringLiteral("  <TH width=80>") + ST(60) + QStringLiteral("</TH>");
    if (ks.Y)
        aus << (o.YachtName ? QStringLiteral("  <TH width=110>") + ST(6) + QStringLiteral("</TH>")
                            : QStringLiteral("  <TH width=70>Bug-Nr</TH>"));
    if (crew == 1)
        aus << QStringLiteral("  <TH width=160><BR>") + ST(79) + QStringLiteral("</TH>");
    else
        aus << QStringLiteral("  <TH width=130>") + ST(crew == 2 ? 56 : 57) + QStringLiteral("</TH>");
    if (k.Jahrgang)
        aus << QStringLiteral("  <TH width=30>") + ST(11) + QStringLiteral("</TH>");
    aus << QStringLiteral("  <TH width=70>Club</TH>");
    if (ks.D)
        aus << QStringLiteral("  <TH width=60>DSVNr</TH>");
    // MeldeZeilen() repeats this test; if the two differ, the cells no longer stand under their
    // heads.
    const bool hc = !IstArt("K") || k.KaenguruhKlasse || k.Erg_Art != QLatin1String("R");
    // Club names take the place of the boat and factor columns, even in a handicap class.
    if (seite.DruckenVon == 1) {
        aus << QStringLiteral("  <TH width=350>") + ST(92) + QStringLiteral("</TH>");
    } else if (hc) {
        aus << QStringLiteral("  <TH width=110>") + ST(58) + QStringLiteral("</TH>");
        if (IstArt("I")) {
            aus << QStringLiteral("  <TH width=85 align=center>TMF</TH>");
        } else if (IstArt("G")) {
            aus << QStringLiteral("  <TH width=85 align=center>GPH</TH>");
            if (orc)
                aus << QStringLiteral("  <TH width=50 align=center>PLT</TH>") << QStringLiteral("  <TH width=50 align=center>PLD</TH>");
        } else {
            aus << QStringLiteral("  <TH width=85 align=center>Ystick</TH>");
            // DruckenVon 3 adds the correction and its reason as separate columns.
            if (seite.DruckenVon == 3)
                aus << QStringLiteral("  <TH width=27 align=center>YK</TH>") << QStringLiteral("  <TH width=110>YK-Grund</TH>");
        }
    }
    aus << QStringLiteral("</TR>");
}

void THtmlSeite::MeldeZeilen()
{
    // The filter set here stays on the shared table until the call at the end of this method
    // removes it, so any new exit after the null test must remove it too.
    Table *seg = MeldeSeglerFiltern();
    if (!seg)
        return;
    const bool hc = !IstArt("K") || k.KaenguruhKlasse || k.Erg_Art != QLatin1String("R");
    int nr = 0;
    for (seg->First(); !seg->Eof(); seg->Next()) {
        // CrewLesen() takes no row, so it has to run while the cursor stands on the boat.
        const TCrew c = CrewLesen();
        aus << QStringLiteral("<TR valign=Top>") << MitteZelle(QString::number(++nr));
        KennZellen(*seg);
        PersonZellen(c, k.Jahrgang, true);
        if (seite.DruckenVon == 1) {
            QString t;
            auto name = [](const QString &club, const QString &dsv) {
                // Person 1 without a club is not looked up and leaves the first line empty.
                return club.isEmpty() ? QString() : ClubNameSuchen(club, dsv);
            };
            t = U(name(c.p.P[1].Club, c.p.P[1].DSV));
            for (int n = 2; n <= 6; ++n)
                if (c.da[size_t(n)])
                    t += QStringLiteral("<BR>") + U(ClubNameSuchen(c.p.P[size_t(n)].Club, c.p.P[size_t(n)].DSV));
            aus << Zelle(t);
        } else if (hc) {
            const QString boot = FeldText(*seg, QStringLiteral("Boot"));
            aus << (boot.isEmpty() ? kLeerZelle : Zelle(U(boot)));
            if (IstArt("I")) {
                FaktorZelle(*seg, "ILC", 6, 4);
            } else if (IstArt("G")) {
                FaktorZelle(*seg, "GPH", 5, 1);
                if (orc) {
                    FaktorZelle(*seg, "PLT", 5, 3);
                    FaktorZelle(*seg, "PLD", 5, 1);
                }
            } else {
                // With DruckenVon 3 the correction stands in the next cell, so it is kept out of
                // this one.
                YstZelle(*seg, seite.DruckenVon == 3);
                if (seite.DruckenVon == 3) {
                    const QString korr = FeldText(*seg, QStringLiteral("YstckK"));
                    aus << (korr.isEmpty() ? kLeerZelle : MitteZelle(Html(korr)));
                    const QString grund = FeldText(*seg, QStringLiteral("YKGrund"));
                    aus << (grund.isEmpty() ? kLeerZelle : Zelle(U(grund)));
                }
            }
        }
    }
    FilterSegDrKlasse(0);
}

// ---------------------------------------------------------------- the page

void THtmlSeite::Schreiben()
{
    // Must stay first: the style sheet, the heads and the rows below all read what it sets.
    Einstellungen();
    // The name is cut before it is escaped, so the cut cannot fall inside an entity.
    aus << QStringLiteral("<HTML><HEAD><TITLE>") + U(o.EinstClub.left(40)) + QStringLiteral("</TITLE>");
    // The comment signs keep browsers that do not know STYLE from showing the rules as text.
    aus << QStringLiteral("<STYLE type=text/css>") << QStringLiteral("<!--");
    if (o.HTMLErweitert)
        aus << QStringLiteral("H3 {FONT-SIZE: 14pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm; MARGIN-BOTTOM: 0mm;}")
            << QStringLiteral("H4 {FONT-SIZE: 12pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm; MARGIN-BOTTOM: 0mm;}");
    else
        aus << QStringLiteral("H3 {FONT-SIZE: 16pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm; MARGIN-BOTTOM: 0mm;}")
            << QStringLiteral("H4 {FONT-SIZE: 14pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 4mm; MARGIN-BOTTOM: 0mm;}");
    aus << QStringLiteral("H5 {FONT-SIZE: 8pt; Font-Family: Arial, Helvetica; MARGIN-TOP: 0mm; MARGIN-BOTTOM: 0mm;}")
        << QStringLiteral("H6 {FONT-SIZE: 8pt; Font-Family: Arial, Helvetica; Font-Weight:Lighter; MARGIN-TOP: 0mm; MARGIN-BOTTOM: 0mm;}");
    // Six races still fit at 10pt and the seventh switches to 8pt. The prize-giving and press
    // lists have no race columns and keep 10pt.
    const QString pt = rennen < 7 || sieg || presse ? QStringLiteral("10pt") : QStringLiteral("8pt");
    aus << QStringLiteral("TD {FONT-SIZE: %1; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm;}").arg(pt)
        << QStringLiteral("TH {FONT-SIZE: %1; Font-Family: Arial, Helvetica; MARGIN-TOP: 1mm;}").arg(pt);
    aus << QStringLiteral("-->") << QStringLiteral("</STYLE>") << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>");
    if (DataModule2 && DataModule2->Regatta.Active()) {
        Table &r = DataModule2->Regatta;
        // Puts the cursor on the first regatta record, from which the page headers read.
        if (!r.IsEmpty())
            r.First();
        if (o.HTMLErweitert)
            ErweiterterKopf(r);
        else
            StandardKopf(r);
    }
    aus << QStringLiteral("<TABLE align=center border=0 cellspacing=1 cellpadding=2 width=100%>");
    if (art == 12) {
        MeldeKopf();
        MeldeZeilen();
    } else {
        ErgKopf();
        ErgZeilen();
        Legende();
    }
    aus << QStringLiteral("</Table>");
    // Race data and class remark follow the result lists only, not the entry, prize-giving or
    // press list.
    if (art > 99 && !sieg && !presse) {
        WfDaten();
        KlHinweisTabelle();
    }
    aus << QStringLiteral("<TR>")
        << QStringLiteral("  <TD align=left colspan=%1><font size=1>").arg(spalten) + U(DankZeile()) + QStringLiteral("</font></TD></TR>")
        << QStringLiteral("</TD></TR></TABLE></TBODY></BODY></HTML>");
}

} // namespace

void ListeHTML(QStringList &datei)
{
    // Only lines added by this call are converted: with 3 lines already in datei the loop starts
    // at index 3.
    const qsizetype erste = datei.size();
    THtmlSeite(datei).Schreiben();
    // The page names no encoding: in ASCII every browser shows the same letters.
    for (qsizetype i = erste; i < datei.size(); ++i)
        datei[i] = NurAsciiHTML(datei[i]);
}

} // namespace tmk
