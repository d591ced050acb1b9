// Lists that read cleanly, read from their page models: over every result list of races, with
// the longest names, clubs and organiser texts the fields hold, no two texts of one line meet,
// no text is wider than its box (a text is set smaller, down to 80 %, before it is cut), the
// columns of the race data stand under their races, and the race data never stand alone under
// a repeated column header.
#include "ErgebnisListenTest.h"
#include "lists/formulare/ErgebnisZellen.h"
#include "platform/report/Report.h"
#include "support/Bildpruefung.h"

#include <algorithm>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tmk;

namespace {

// Room that must stay between two texts of one line: half a millimetre.
constexpr double kAbstand = 96.0 / 25.4 / 2;
constexpr double kEps = 0.05;

// The printed extent of a text: from its first to its last character that is not a blank, at
// its alignment in its box and clipped to the box, as the painter draws it.
struct Tinte {
    double von = 0, bis = 0, oben = 0, unten = 0;
    bool leer = true;
};

Tinte TinteVon(const PageItem &it)
{
    Tinte t;
    const QString text = it.Text;
    qsizetype vorn = 0, hinten = text.size();
    while (vorn < hinten && text[vorn] == QLatin1Char(' '))
        ++vorn;
    while (hinten > vorn && text[hinten - 1] == QLatin1Char(' '))
        --hinten;
    if (vorn == hinten)
        return t;
    const double voll = ReportTextWidth(it.Font, text);
    double x = it.Rect.left();
    if (it.Alignment & Qt::AlignRight)
        x = it.Rect.right() - voll;
    else if (it.Alignment & Qt::AlignHCenter)
        x = it.Rect.center().x() - voll / 2;
    t.von = std::max(it.Rect.left(), x + ReportTextWidth(it.Font, text.left(vorn)));
    t.bis = std::min(it.Rect.right(), x + ReportTextWidth(it.Font, text.left(hinten)));
    t.oben = it.Rect.top();
    t.unten = it.Rect.top() + ReportLineHeight(it.Font);
    t.leer = false;
    return t;
}

// What is wrong on a page: texts wider than their boxes, texts of one line that meet.
QStringList Satzfehler(const ModelPage &seite)
{
    QStringList fehler;
    std::vector<std::pair<const PageItem *, Tinte>> texte;
    for (const PageItem &it : seite.Items) {
        if (it.Type != PageItem::Kind::Text)
            continue;
        const Tinte t = TinteVon(it);
        if (t.leer)
            continue;
        // Unclipped, where would the text stand?
        const double voll = ReportTextWidth(it.Font, it.Text.trimmed());
        if (voll > it.Rect.width() + kEps)
            fehler << QStringLiteral("%1 \"%2\" is %3 wide in a box of %4")
                          .arg(it.Control, it.Text)
                          .arg(voll, 0, 'f', 1)
                          .arg(it.Rect.width(), 0, 'f', 1);
        texte.emplace_back(&it, t);
    }
    for (size_t i = 0; i < texte.size(); ++i)
        for (size_t j = i + 1; j < texte.size(); ++j) {
            const auto &[a, ta] = texte[i];
            const auto &[b, tb] = texte[j];
            const double hoehe = std::min(ta.unten - ta.oben, tb.unten - tb.oben);
            const double gemeinsam = std::min(ta.unten, tb.unten) - std::max(ta.oben, tb.oben);
            if (gemeinsam < hoehe / 2)
                continue; // not one line
            const double luecke = std::max(tb.von - ta.bis, ta.von - tb.bis);
            if (luecke < kAbstand)
                fehler << QStringLiteral("%1 \"%2\" and %3 \"%4\" are %5 apart")
                              .arg(a->Control, a->Text, b->Control, b->Text)
                              .arg(luecke, 0, 'f', 1);
        }
    return fehler;
}

struct Variante {
    int nr;
    const char *name;
    bool land, dsv, jahrgang;
    bool yacht, yachtInZeile1, bugNr;
    int crew;
    int sprache;
    int status;
};

TWfErgebnis Erg(const char *code, float pkt, float wiedGut = -1, int rang = 0)
{
    TWfErgebnis e;
    e.Kuerzel = QString::fromLatin1(code);
    e.WfPkt = pkt;
    e.WiedGutPkt = wiedGut;
    e.BerechRang = std::int16_t(rang);
    return e;
}

void PrintTo(const Variante &v, std::ostream *os) { *os << v.name; }

class ListenSatz : public tmtest::ErgebnisListenTest, public testing::WithParamInterface<Variante> {
protected:
    // Twelve boats with the longest texts their fields hold, the organiser's texts as long, and
    // results with two-digit places, codes, redress and discards in every race.
    void LangeNamen(const Variante &v)
    {
        KlasseAnlegen(1, {{"KlName", "Nordischer Folkeboot Open"},
                          {"Msch_St", QString::number(v.crew)},
                          {"Anz_Strei", 1},
                          {"Jahrgang", v.jahrgang}});
        const char *vornamen[] = {"Hans-Christoph", "Wolfgang-Peter", "Maximiliane", "Mercedes-Maria"};
        const char *namen[] = {"Schmidt-Wittgenstein", "Oberhausen-Müllerwe", "Wiesenthal-Brömmel", "Mühlenbeck-Wagner"};
        const char *clubs[] = {"WSV Köln", "MYC Mühl", "SCWM Wan", "KYC Kiel"};
        for (int i = 0; i < 12; ++i) {
            const QString snr = QStringLiteral("GER %1").arg(104000 + i * 1111);
            Boot(snr, 1,
                 {{"StmVName", vornamen[i % 4]}, {"StmName", namen[i % 4]}, {"StmClub", clubs[i % 4]},
                  {"StmDSV", "W 123"}, {"StmJG", "88"}, {"YachtName", "Windsbraut Möwe"}, {"BugNr", "WWW-123-MMM"},
                  {"VschVName", vornamen[(i + 1) % 4]}, {"VschName", namen[(i + 1) % 4]}, {"VschJG", "92"},
                  {"VschClub", clubs[(i + 1) % 4]}, {"VschDSV", "M 456"}, {"Vsch2VName", vornamen[(i + 2) % 4]},
                  {"Vsch2Name", namen[(i + 2) % 4]}, {"Vsch2Club", clubs[(i + 2) % 4]}, {"Vsch2DSV", "N 789"},
                  {"Boot", "Nordischer Folkeboot Modern"}, {"Ystck", "111"}, {"YstckK", "-2"}});
            snrs_ << snr;
        }
        for (int w = 1; w <= 3; ++w)
            for (int i = 0; i < 11; ++i)
                Rang(snrs_[(i + w) % 12], w, i + 1);
        Code(snrs_[0], 1, "DNF");
        Code(snrs_[1], 2, "DNC");
        Code(snrs_[2], 3, "DSQ");
        Werten("111");
        // Races 4 to 15 as the scoring would give them, for the lists that show them.
        GewerteteWf = QStringLiteral("111111111111111");
        int i = 0;
        for (TWertSatz *s = WertListeKopf; s; s = s->Nachf, ++i) {
            s->Ystck = 111;
            s->YstckK = -2;
            for (int w = 1; w <= 15; ++w) {
                TWfErgebnis &e = s->WfErg[size_t(w)];
                if (w > 3) {
                    e.BerechRang = std::int16_t((i + w) % 12 + 1);
                    e.WfPkt = float(e.BerechRang);
                }
                e.GesegZeit = 3728 + 600 * ((i + w) % 12); // 1:02:08 up to 2:52:08
                e.BerechZeit = 36000 + 37 * i;              // ten hours and more
                if ((i + w) % 7 == 0)
                    e.WfPkt = -std::fabs(e.WfPkt) - 10; // a discard of two digits
            }
        }
        WertListeKopf->WfErg[4] = Erg("RDG", 10.5f, 10.5f, 9);
        WertListeKopf->Nachf->WfErg[5] = Erg("DNF", -13.0f);
        for (int w = 1; w <= 15; ++w)
            WfDaten(ProtokollSchluessel(1, w),
                    {{"StartDatum", "15.06.2024"}, {"WfStart", "10:00"}, {"ZielErster", "11:05"}, {"WfEnde", "11:40"},
                     {"WindRichtung", "SSW"}, {"WindStKn", "12-14"}, {"WindStaerke", "4-5"}, {"WindSt", "6,5"},
                     {"BahnLaenge", "12,5"}, {"BahnL", "23,2"}, {"MGeschw", "5,25"}, {"StromG", "1,5"},
                     {"PkDnf", "13,0"}, {"PkDna", "14,0"}});
        Legende({0, 1, 2, 4, 5}, "( ) = Streicher\rw = Wiedergutmachung (RDG)\rs = Strafe (SCP)");

        DruckWerte.Optionen.EinstCl = "SCWM";
        DruckWerte.Optionen.EinstClub = "Segelclub Wannsee-Mühlenbeck e.V. 1920";
        DruckWerte.Optionen.EinstStrasse = "Am Großen Wannsee 12-14";
        DruckWerte.Optionen.EinstOrt = "14109 Berlin-Wannsee";
        DruckWerte.Optionen.EinstTel = "030 805 1234-56";
        DruckWerte.Optionen.EinstRevier = "Großer Wannsee / Havel";
        Table &r = DataModule2->Regatta;
        r.Edit();
        Setzen(r, {{"RegName", "Internationale Wannsee-Meisterschaft"},
                   {"RegDatum", "15. bis 17.06.2024"},
                   {"WfLeiter", "Dr. Maximilian Wittgenstein"},
                   {"SchiedsrName", "Prof. Dr. Wolfgang Mühlenbeck"}});
        r.Post();
        Optionen(v);
    }
    static void Optionen(const Variante &v)
    {
        LandAnzeigen = v.land;
        TListenOptionen &o = DruckWerte.Optionen;
        o.DSV = !v.dsv;
        o.YachtName = v.yacht && !v.bugNr;
        o.BugNr = v.bugNr;
        o.YachtNameDr = v.yacht && v.yachtInZeile1 && !v.bugNr;
        o.BugNrDr = v.bugNr && v.yachtInZeile1;
        o.Schiedsrichter = v.status == 2;
        o.YstKorr = true;
        DruckWerte.Seite.ErgStatus = v.status;
        DruckWerte.Seite.WfZeit = true;
        DruckWerte.Seite.Wind = true;
        Klasse[1].Jahrgang = v.jahrgang;
        DruckWerte.Optionen.Sprache = v.sprache;
    }
    QStringList snrs_;
};

// The layouts a list takes by the options, each with the longest texts.
const Variante kVarianten[] = {
    {0, "nations, DSV, birth years, crew of 2, final", true, true, true, false, false, false, 2, 1, 2},
    {1, "no nations, no DSV, yacht in line 2, single-handed", false, false, false, true, false, false, 1, 1, 1},
    {2, "no nations, DSV, yacht in line 1, crew of 3, English", false, true, true, true, true, false, 3, 2, 2},
    {3, "nations, no DSV, bow number in line 2, crew of 2", true, false, true, false, false, true, 2, 1, 0},
};

} // namespace

TEST_P(ListenSatz, NoTextOfAResultListMeetsItsNeighbourOrLeavesItsBox)
{
    const Variante &v = GetParam();
    LangeNamen(v);
    const struct {
        TErgebnisForm *form;
        const char *art; // the class's scoring kind
    } formen[] = {{Rep12Wf2zForm, "K"}, {Rep6Wf2zForm, "K"},  {Rep4Wf2zForm, "K"}, {Rep3Wf1zForm, "K"},
                  {Rep4WfYstForm, "Y"}, {Rep1Wf1zForm, "K"}, {Rep1Wf1zForm, "Y"}};
    for (const auto &f : formen) {
        TErgebnisForm &form = *f.form;
        SCOPED_TRACE(form.objectName().toStdString() + " " + f.art);
        Klasse[1].Wert_Art = QString::fromLatin1(f.art);
        DruckWerte.Seite.WfNr = QStringLiteral("2");
        const PageModel &m = Lauf(form);
        ASSERT_GT(m.PageCount(), 0);
        for (int s = 0; s < m.PageCount(); ++s) {
            const ModelPage &seite = m.Pages[size_t(s)];
            const QStringList fehler = Satzfehler(seite);
            EXPECT_TRUE(fehler.isEmpty()) << "page " << s + 1 << ":\n" << fehler.join('\n').toStdString();
            // Column heads only over boats.
            const auto band = [&seite](const char *name) {
                return std::any_of(seite.Items.begin(), seite.Items.end(),
                                   [name](const PageItem &it) { return it.Band == QLatin1String(name); });
            };
            EXPECT_EQ(band("ColHeaderBand"), band("DetailBand")) << "page " << s + 1;
        }
        // For a look at the pages: TM_SCREENSHOTS names a folder for them.
        tmtest::SeitenAlsBild(m, QStringLiteral("satz_%1_%2_%3").arg(GetParam().nr).arg(form.objectName(),
                                                                                       QLatin1String(f.art)),
                              1, m.PageCount());
    }
}

INSTANTIATE_TEST_SUITE_P(Varianten, ListenSatz, testing::ValuesIn(kVarianten),
                         [](const testing::TestParamInfo<Variante> &i) { return std::to_string(i.param.nr); });

// The race data of the 6-, 4- and 3-race lists and of the handicap list stand in fixed-pitch rows,
// one race's characters after the other's; each race's value, the points for DNC, DNS, DNF ...
// among them, stands under that race's cells in the boats' lines.
TEST_F(ListenSatz, TheRaceDataStandUnderTheirRaceColumns)
{
    LangeNamen(kVarianten[0]);
    const struct {
        TErgebnisForm *form;
        const char *art;
        std::vector<int> zeichen; // characters of each race in a row
        const char *ersteZelle;   // the race's leftmost cell in a boat's line
    } faelle[] = {{Rep6Wf2zForm, "K", {7, 7, 7, 7, 7, 7}, "dtLaPk"},
                  {Rep4Wf2zForm, "K", {11, 10, 10, 10}, "dtLaPl"},
                  {Rep3Wf1zForm, "K", {10, 10, 10}, "dtLaPl"},
                  {Rep4WfYstForm, "Y", {21, 20, 21, 21}, "dtLaPl"}};
    const char *zeilen[] = {"suLaDnf",       "suLaDna",        "suLaDatum", "suLaStart",    "suLaZiel1", "suLaEnde",
                            "suLaWindRicht", "suLaWindStaerk", "suLaBahn",  "suLaGeschwin", "suLaStrom"};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.form->objectName().toStdString());
        Klasse[1].Wert_Art = QString::fromLatin1(f.art);
        const PageModel &m = Lauf(*f.form);
        ASSERT_GT(m.PageCount(), 0);
        const ModelPage &erste = m.Pages.front();
        const ModelPage &letzte = m.Pages.back();
        int gepruefte = 0;
        for (const char *zeile : zeilen) {
            const PageItem *z = letzte.Find(QLatin1String(zeile));
            if (!z)
                continue;
            qsizetype anfang = 0;
            for (int w = 1; w <= int(f.zeichen.size()); ++w) {
                SCOPED_TRACE(std::string(zeile) + " race " + std::to_string(w));
                const int n = f.zeichen[size_t(w - 1)];
                const QString wert = z->Text.mid(anfang, n);
                const qsizetype vorn = wert.size() - QString(wert).remove(QRegularExpression("^ +")).size();
                const qsizetype ende = QString(wert).remove(QRegularExpression(" +$")).size();
                if (ende > vorn) {
                    const PageItem *links = erste.Find(QStringLiteral("%1%2").arg(QLatin1String(f.ersteZelle)).arg(w));
                    const PageItem *rechts = erste.Find(QStringLiteral("dtLaWZ%1").arg(w));
                    ASSERT_TRUE(links && rechts);
                    const double von = z->Rect.left() + ReportTextWidth(z->Font, z->Text.left(anfang + vorn));
                    const double bis = z->Rect.left() + ReportTextWidth(z->Font, z->Text.left(anfang + ende));
                    EXPECT_GE(von, links->Rect.left() - 1) << wert.toStdString();
                    EXPECT_LE(bis, rechts->Rect.right() + 1) << wert.toStdString();
                    ++gepruefte;
                }
                anfang += n;
            }
        }
        EXPECT_GT(gepruefte, 20) << "the rows hold values";
    }
    // The points for DNC, DNS, DNF ... in the 6-race list: its row is there.
    EXPECT_NE(Lauf(*Rep6Wf2zForm).Pages.back().Find("suLaDnf"), nullptr);
}
