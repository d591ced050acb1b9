// The team result (kind 240) through the whole program: chosen on the print page and previewed,
// read from its page model: each boat's points in its team's column, the team discards in
// parentheses, the sums, means and ranks under the list, the titles and headers by the result
// state in German and English, the warning without teams, and team numbers that are none.
// Expected figures are worked out by hand from the places the tests enter (one race, low point:
// the points are the place; bonus point: 0, 3, 5,7, 8, 10, 11,7, then the place + 6).
#include "entry/drucken/DruckListenTest.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Seitenwechsel.h"
#include "lists/formulare/TeamWertung.h"
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"
#include "scoring/WertListe.h"
#include "store/Filter.h"

#include <QApplication>
#include <QPixmap>

using namespace tmk;
using namespace tmtest;

namespace {

constexpr double kEps = 0.01;

// A boat of a team class: its place in race 1 and its team ("" none).
struct TeamBoot {
    int platz;
    const char *team;
};

class Teamwertung : public DruckListenTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ListenKopfSetzen();
        ASSERT_TRUE(HauptfensterZeigen());
    }
    // Team class kl "Team-Cup <kl>": boat "<kl>-<place>" for each place of race 1.
    static void TeamKlasse(int kl, std::initializer_list<TeamBoot> boote, const char *punktSystem = "LPS",
                           int crew = 1)
    {
        KlasseAnlegen(kl, {{"KlName", QStringLiteral("Team-Cup %1").arg(kl)}, {"TeamWertung", true},
                           {"Pkt_System", punktSystem}, {"Msch_St", QString::number(crew)},
                           {"Gewert_Wf", "100000000000000"}, {"Erg_Status", 2}});
        for (const TeamBoot &b : boote) {
            const QString snr = BootNr(kl, b.platz);
            Boot(snr, kl, {{"Team", b.team}, {"StmVName", "Hans"}, {"VschVName", "Eva"}, {"VschName", "V" + snr}});
            Rang(snr, 1, b.platz);
        }
    }
    static QString BootNr(int kl, int platz) { return QStringLiteral("%1-%2").arg(kl).arg(platz); }
    void Seite()
    {
        KlassenSeglerZaehlen();
        KlassenLaden();
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        PageControl1Change();
    }
    // The team list of class kl with these team discards, previewed; its page model.
    PageModel Vorschau(int kl, int streicher)
    {
        DruckArt(240);
        DruckKlasse(QString::number(kl));
        FormA->SpinEdTeamStreich->SetValue(streicher);
        PageModel m;
        Dlg().QueuePreview([&m](const PreviewRequest &) { m = RepTeamWForm->QuickRep1.Model(); });
        FormA->BtnDrPrev->click();
        return m;
    }
    static QString Text(const PageModel &m, const QString &control)
    {
        const QStringList l = Texte(m, control);
        return l.isEmpty() ? QString() : l.first();
    }
    // Team t's column: "<sail number> <cell>" of each boat with a cell there, in print order.
    static QStringList Spalte(const PageModel &m, int t)
    {
        QStringList l;
        for (const ModelPage &p : m.Pages) {
            const auto snr = p.FindAll("dtDBSNr");
            for (const PageItem *it : p.FindAll(QStringLiteral("dtLaPk%1").arg(t)))
                for (const PageItem *s : snr)
                    if (!it->Text.isEmpty() && qAbs(s->Rect.top() - it->Rect.top()) < 1)
                        l << s->Text + " " + it->Text;
        }
        return l;
    }
    // Sum, mean and rank of team t under the list.
    static QStringList Summe(const PageModel &m, int t)
    {
        return {Text(m, QStringLiteral("suLaGesamt%1").arg(t)), Text(m, QStringLiteral("suLaMittel%1").arg(t)),
                Text(m, QStringLiteral("suLaRang%1").arg(t))};
    }
    static double Oben() { return RepTeamWForm->QuickRep1.Page.TopMargin * kPxJeMm; }
    static double Links(double x) { return RepTeamWForm->QuickRep1.Page.LeftMargin * kPxJeMm + x; }
};

} // namespace

TEST_F(Teamwertung, PointsPerTeamSumsMeansAndRanks)
{
    // 1: a team of four with one team discard, and a team of two; boats without a team.
    TeamKlasse(1, {{1, "2"}, {2, "2"}, {3, "1"}, {4, ""}, {5, "1"}, {6, "0"}, {7, ""}, {8, ""}, {9, "1"}, {10, ""},
                   {11, ""}, {12, ""}, {13, ""}, {14, "1"}});
    // 2: means 12,5 (team 1) and 9,0 (team 3); team 2 has no boats.
    TeamKlasse(2, {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, "3"}, {8, ""}, {9, ""}, {10, "1"},
                   {11, "3"}, {12, ""}, {13, ""}, {14, ""}, {15, "1"}});
    // 4: equal means 5,0 of teams 5 and 2: the lower number ranks first.
    TeamKlasse(4, {{1, ""}, {2, ""}, {3, "5"}, {4, "2"}, {5, ""}, {6, "2"}, {7, "5"}, {8, "8"}});
    // 5: bonus point: the winner alone counts for team 1 with 0 points.
    TeamKlasse(5, {{1, "1"}, {2, "1"}, {3, "2"}, {4, "2"}}, "BPS");
    Seite();
    struct Team {
        int t;
        QStringList zellen, summe;
    };
    struct Fall {
        int klasse, streicher;
        bool notiz;
        std::vector<Team> teams;
    } const faelle[] = {
        {1, 1, true,
         {{1, {"1-3 3,0", "1-5 5,0", "1-9 9,0", "1-14 (14,0)"}, {"17,0", "5,7", "2"}},
          {2, {"1-1 1,0", "1-2 (2,0)"}, {"1,0", "1,0", "1"}},
          {3, {}, {"", "", ""}}}},
        {2, 0, false,
         {{1, {"2-10 10,0", "2-15 15,0"}, {"25,0", "12,5", "2"}},
          {2, {}, {"", "", ""}},
          {3, {"2-7 7,0", "2-11 11,0"}, {"18,0", "9,0", "1"}}}},
        {4, 0, false,
         {{2, {"4-4 4,0", "4-6 6,0"}, {"10,0", "5,0", "1"}},
          {5, {"4-3 3,0", "4-7 7,0"}, {"10,0", "5,0", "2"}},
          {8, {"4-8 8,0"}, {"8,0", "8,0", "3"}}}},
        // All counted boats with 0 points: no sum, no mean, no rank.
        {5, 1, true,
         {{1, {"5-1 0,0", "5-2 (3,0)"}, {"", "", ""}}, {2, {"5-3 5,7", "5-4 (8,0)"}, {"5,7", "5,7", "1"}}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.klasse);
        const PageModel m = Vorschau(f.klasse, f.streicher);
        ASSERT_EQ(m.PageCount(), 1);
        for (const Team &t : f.teams) {
            SCOPED_TRACE(t.t);
            EXPECT_EQ(Spalte(m, t.t), t.zellen);
            EXPECT_EQ(Summe(m, t.t), t.summe);
        }
        EXPECT_EQ(Text(m, "suLaTeamStreich"), f.notiz ? "() = Team-Streicher" : "");
        EXPECT_EQ(Text(m, "suLaGesPunkte"), "Gesamtpunkte pro Team");
        EXPECT_EQ(Text(m, "suLaDurchschnitt"), "Punktedurchschnitt pro Team");
        EXPECT_EQ(Text(m, "suLaRangfolge"), "Rangfolge");
    }
}

TEST_F(Teamwertung, ABoatWithoutTotalPointsIsNeitherCountedNorSummed)
{
    TeamKlasse(1, {{3, "1"}, {5, "1"}, {9, "1"}, {14, "1"}});
    Seite();
    // The scoring of the list writes every boat's total; the first boat's is taken away before
    // the list runs again from the preview.
    PageModel m;
    Dlg().QueuePreview([&m](const PreviewRequest &) {
        BootAendern(BootNr(1, 3), {{"GesamtPk", ""}});
        m = RepTeamWForm->QuickRep1.Prepare();
    });
    DruckArt(240);
    DruckKlasse("1");
    FormA->SpinEdTeamStreich->SetValue(1);
    FormA->BtnDrPrev->click();
    // Places 3, 5, 9 and 14 of four boats score 1 to 4 points.
    EXPECT_EQ(Texte(m, "dtDBSNr"), (QStringList{"1-3", "1-5", "1-9", "1-14"}));
    EXPECT_EQ(Spalte(m, 1), (QStringList{"1-5 2,0", "1-9 3,0", "1-14 4,0"})) << "three boats count";
    EXPECT_EQ(Summe(m, 1), (QStringList{"9,0", "3,0", "1"}));
}

TEST_F(Teamwertung, TeamNumbersThatAreNone)
{
    TeamKlasse(1, {{1, "1"}, {2, "2"}, {3, "1"}, {4, "2"}, {5, ""}});
    Seite();
    // The page refuses to count them, naming the boat.
    for (const char *team : {"9", "A"}) {
        SCOPED_TRACE(team);
        BootAendern(BootNr(1, 5), {{"Team", team}});
        Dlg().Expect({MrOk,
                      QStringLiteral("Das Boot mit der Segel-Nr. \"1-5\" hat die ungültige Team-Nr. \"%1\"!\r"
                                     "Gültige Team-Nummern sind 1 bis 8.")
                          .arg(QLatin1String(team)),
                      {}, MsgKind::Error, MsgButtons::Ok});
        DruckArt(240);
        DruckKlasse("1");
        FormA->BtnDrPrev->click();
        EXPECT_FALSE(RepTeamWForm->QuickRep1.Running());
    }
    // The list itself reads them the same way: such a boat belongs to no team, the others
    // count as before.
    BootAendern(BootNr(1, 5), {{"Team", ""}});
    PageModel m;
    Dlg().QueuePreview([&m](const PreviewRequest &) {
        BootAendern(BootNr(1, 4), {{"Team", "9"}});
        BootAendern(BootNr(1, 5), {{"Team", "A"}});
        m = RepTeamWForm->QuickRep1.Prepare();
    });
    FormA->SpinEdTeamStreich->SetValue(0);
    FormA->BtnDrPrev->click();
    EXPECT_EQ(Texte(m, "dtDBSNr").size(), 5);
    EXPECT_EQ(Spalte(m, 1), (QStringList{"1-1 1,0", "1-3 3,0"}));
    EXPECT_EQ(Spalte(m, 2), (QStringList{"1-2 2,0"}));
    // Team 2 was counted with two boats before: its mean is 2 / 2.
    EXPECT_EQ(Summe(m, 1), (QStringList{"4,0", "2,0", "2"}));
    EXPECT_EQ(Summe(m, 2), (QStringList{"2,0", "1,0", "1"}));
}

TEST_F(Teamwertung, WithoutTeamsTheListWarnsAndPrintsNoValues)
{
    TeamKlasse(3, {{1, ""}, {2, ""}, {3, "0"}});
    Seite();
    Dlg().Expect({MrOk,
                  QStringLiteral("Die Klasse 3 ist als Teamwertung gekennzeichnet.\r"
                                 "Den Teams wurden aber keine Boote zugeordnet!\r"
                                 "Bitte nehmen Sie in der Funktion \"Segler\" Teamzuordnungen vor."),
                  {}, MsgKind::Warning, MsgButtons::Ok});
    const PageModel m = Vorschau(3, 1);
    EXPECT_EQ(Texte(m, "dtDBSNr"), (QStringList{"3-1", "3-2", "3-3"}));
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(Spalte(m, t), QStringList{});
        EXPECT_EQ(Summe(m, t), (QStringList{"", "", ""}));
    }
    EXPECT_EQ(Text(m, "suLaGesPunkte"), "Gesamtpunkte pro Team");
    EXPECT_EQ(Text(m, "suLaTeamStreich"), "");
}

TEST_F(Teamwertung, TitlesAndHeadersByTheResultState)
{
    // 30 two-man boats take two pages.
    std::vector<TeamBoot> boote;
    for (int i = 1; i <= 30; ++i)
        boote.push_back({i, i % 2 ? "1" : "2"});
    KlasseAnlegen(6, {{"KlName", "Pirat"}, {"TeamWertung", true}, {"Msch_St", "2"}, {"Gewert_Wf", "100000000000000"}});
    for (const TeamBoot &b : boote) {
        Boot(BootNr(6, b.platz), 6, {{"Team", b.team}, {"VschVName", "Eva"}, {"VschName", "V"}});
        Rang(BootNr(6, b.platz), 1, b.platz);
    }
    Seite();
    // The compact line of a first page: date, scoring kind, race officer and organiser.
    auto klein = [](const char *wertung, const char *wfLtr) {
        return QStringLiteral("20.06.2024") + QString(8, ' ') + QLatin1String(wertung) + QString(9, ' ') +
               QLatin1String(wfLtr) + QStringLiteral(" Max Wind") + QString(7, ' ') + QStringLiteral("KYC");
    };
    struct Fall {
        const char *sprache;
        int status;
        const char *titel;
        double kopf;
        QString klein;
        const char *ges, *pl, *wfn, *veranstalter;
    } const faelle[] = {
        {"Deutsch", 2, "Team-Ergebnis:  Pirat", 146, {}, "Ges", "Pl", "Gesamtpunkte pro Boot und Team", "Veranstalter:"},
        {"Deutsch", 1, "Zwischenergebnis:  Pirat", 77, klein("Klassen-Wertung", "Wf-Ltr: "), "Ges", "Pl",
         "Gesamtpunkte pro Boot und Team", ""},
        {"Deutsch", 0, "Vorläufiges Zwischenergebnis:  Pirat", 77, klein("Klassen-Wertung", "Wf-Ltr: "), "Ges", "Pl",
         "Gesamtpunkte pro Boot und Team", ""},
        {"Englisch", 2, "Team Results:  Pirat", 146, {}, "", "Pos", "Team Results", "Organizer:"},
        {"Englisch", 1, "Preliminary Results:  Pirat", 77, klein("Class Scoring", "Race Mgr: "), "", "Pos",
         "Team Results", ""},
        // No list language: German.
        {"", 2, "Team-Ergebnis:  Pirat", 146, {}, "Ges", "Pl", "Gesamtpunkte pro Boot und Team", "Veranstalter:"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.sprache) + " " + std::to_string(f.status));
        RegattaSetzen({{"Sprache", f.sprache}});
        KlasseSetzen(6, {{"Erg_Status", f.status}});
        const PageModel m = Vorschau(6, 0);
        ASSERT_EQ(m.PageCount(), 2);
        const ModelPage &p1 = m.Pages[0], &p2 = m.Pages[1];
        EXPECT_EQ(Texte(m, "tiLaTitel"), QStringList(2, QString::fromUtf8(f.titel))) << "set on page 1, kept after";
        EXPECT_EQ(Texte(m, "tiLaRegName"), (QStringList{"Kieler Woche", "Kieler Woche"}));
        ASSERT_NE(p1.Find("chLaVsch"), nullptr);
        EXPECT_NEAR(p1.Find("chLaVsch")->Rect.top(), Oben() + f.kopf + 15, kEps);
        EXPECT_EQ(p1.Find("tiKlein") ? p1.Find("tiKlein")->Text : QString(), f.klein);
        EXPECT_EQ(p1.Find("tiLaVeranst") ? p1.Find("tiLaVeranst")->Text : QString(), QString::fromUtf8(f.veranstalter));
        // Later pages: the short compact line, 77 high.
        EXPECT_EQ(p2.Find("tiKlein") ? p2.Find("tiKlein")->Text : QString(), "20.06.2024" + QString(13, ' ') + "KYC");
        EXPECT_EQ(p2.Find("tiLaVeranst"), nullptr);
        ASSERT_NE(p2.Find("chLaVsch"), nullptr);
        EXPECT_NEAR(p2.Find("chLaVsch")->Rect.top(), Oben() + 77 + 15, kEps);
        EXPECT_EQ(Text(m, "chLaGes"), QString::fromUtf8(f.ges));
        EXPECT_EQ(Text(m, "chLaPl"), QString::fromUtf8(f.pl));
        EXPECT_EQ(Text(m, "chLaWFn"), QString::fromUtf8(f.wfn));
        EXPECT_EQ(Text(m, "chLaT1"), "T 1");
        // The summary's captions stay German.
        EXPECT_EQ(Text(m, "suLaGesPunkte"), "Gesamtpunkte pro Team");
        EXPECT_EQ(Spalte(m, 1).size(), 15);
        EXPECT_EQ(Summe(m, 1), (QStringList{"225,0", "15,0", "1"}));
        EXPECT_EQ(Summe(m, 2), (QStringList{"240,0", "16,0", "2"}));
    }
}

TEST_F(Teamwertung, TheColumnsOfTheTeamPoints)
{
    TeamKlasse(1, {{1, "1"}, {2, "8"}}, "LPS", 2);
    Seite();
    const PageModel m = Vorschau(1, 0);
    const ModelPage &p = m.Pages[0];
    for (int t = 1; t <= 8; ++t) {
        const PageItem *kopf = p.Find(QStringLiteral("chLaT%1").arg(t));
        ASSERT_NE(kopf, nullptr);
        EXPECT_EQ(kopf->Text, QStringLiteral("T %1").arg(t));
        EXPECT_NEAR(kopf->Rect.left(), Links(365 + 45 * (t - 1)), kEps);
        EXPECT_EQ(Text(m, QStringLiteral("suLaRang%1").arg(t)), t == 1 ? "1" : t == 8 ? "2" : "");
    }
    const PageItem *pk1 = p.Find("dtLaPk1");
    const PageItem *pk8 = p.Find("dtLaPk8");
    ASSERT_NE(pk1, nullptr);
    ASSERT_NE(pk8, nullptr);
    EXPECT_NEAR(pk1->Rect.left(), Links(363), kEps);
    EXPECT_NEAR(pk8->Rect.left(), Links(363 + 45 * 7), kEps);
    EXPECT_NEAR(p.Find("suLaGesamt8")->Rect.left(), Links(361 + 45 * 7), kEps);
    EXPECT_NEAR(p.Find("suLaRang8")->Rect.left(), Links(373 + 45 * 7), kEps);
    EXPECT_NEAR(p.Find("chLaWFn")->Rect.left(), Links(362), kEps);
}

TEST_F(Teamwertung, ScoringKindsAndTheCompactLineBesideALogo)
{
    TeamKlasse(1, {{1, "1"}, {2, "2"}});
    Seite();
    struct Fall {
        Felder klasse;
        const char *wertung;
    };
    const Fall faelle[] = {
        {{{"GR_Wert", true}, {"MO-F", false}}, "Gruppen-Wertung"},
        {{{"GR_Wert", false}, {"MO-F", true}}, "MO-Finale"},
        {{{"GR_Wert", false}, {"MO-F", false}, {"RL_Wert", true}, {"Q_Fakt", 1.2}}, "Klassen-Wertung / 1,20"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wertung);
        KlasseSetzen(1, f.klasse);
        const PageModel m = Vorschau(1, 0);
        EXPECT_EQ(Text(m, "tiLaWertArt"), QString::fromUtf8(f.wertung));
    }
    // A portrait logo: the compact line moves clear of it; later pages are 90 high.
    KlasseSetzen(1, {{"RL_Wert", false}, {"Erg_Status", 1}});
    QPixmap logo(30, 40);
    logo.fill(Qt::darkBlue);
    Option->Image1->setPixmap(logo);
    Option->Image1->show();
    Option->CBGrafik->setChecked(true);
    Option->RBtnGrafik3->setChecked(true);
    Option->EdEinstCl->setText("Kieler Yacht-Club und Segelverein Bad Segeberg");
    const PageModel m = Vorschau(1, 0);
    const QString klein = Text(m, "tiKlein");
    EXPECT_TRUE(klein.startsWith("   ")) << klein.toStdString();
    EXPECT_TRUE(klein.trimmed().startsWith("20.06.2024        Klassen-Wertung")) << klein.toStdString();
    ASSERT_NE(m.Pages[0].Find("chLaVsch"), nullptr);
    EXPECT_NEAR(m.Pages[0].Find("chLaVsch")->Rect.top(), Oben() + 90 + 15, kEps);
}

// The team result of fourteen boats in four teams: no text beyond the paper, cut in its box or
// printed over another. A picture of it goes into the folder TM_SCREENSHOTS names.
TEST_F(Teamwertung, TheTeamResultPrintsEveryTextWholeAndApart)
{
    TeamKlasse(1, {{1, "2"}, {2, "2"}, {3, "1"}, {4, "3"}, {5, "1"}, {6, "0"}, {7, "3"}, {8, "4"}, {9, "1"}, {10, "4"},
                   {11, "3"}, {12, "4"}, {13, "2"}, {14, "1"}}, "LPS", 2);
    Seite();
    RegattaSetzen({{"YachtNa_SNr", true}});
    DruckArt(240);
    DruckKlasse("1");
    FormA->SpinEdTeamStreich->SetValue(1);
    Dlg().QueuePreview();
    FormA->BtnDrPrev->click();
    const PageModel &m = DruckVorschau();
    ASSERT_GE(m.PageCount(), 1);
    EXPECT_EQ(Seitenfehler(m), QStringList{});
    SeitenAlsBild(m, "team_240");
}
