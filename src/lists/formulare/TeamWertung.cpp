#include "lists/formulare/TeamWertung.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/Dialogs.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

#include <QStringList>

namespace tmk {

TRepTeamWForm *RepTeamWForm = nullptr;

namespace {
TErgebnisVariante RepTeamWVariante()
{
    TErgebnisVariante v;
    v.FinalKopf = true;
    v.DankBand = QStringLiteral("suChildBand2");
    return v;
}

TMehrWfMasse RepTeamWMasse()
{
    TMehrWfMasse m = HochformatMasse();
    m.Rennen = 0;
    return m;
}

// The ranks of the teams by their means (index 1 to 8; 0 = no rank): each team with a positive
// mean gets the key of its mean with one decimal, "-" and its number, right-aligned in 10
// places, the others "99999"; the keys in a sorted list box's order give the ranks, so the
// lowest mean ranks first and equal means (to one decimal) rank by the lower team number.
std::array<int, 9> TeamRaenge(const std::array<float, 9> &mittel)
{
    QStringList schluessel;
    for (int t = 1; t <= 8; ++t)
        schluessel << (mittel[size_t(t)] > 0
                           ? (ZahlText(5, 1, mittel[size_t(t)]) + QLatin1Char('-') + QString::number(t)).rightJustified(10)
                           : QStringLiteral("99999"));
    TexteSortieren(schluessel);
    std::array<int, 9> rang{};
    for (int i = 0; i < schluessel.size(); ++i)
        if (schluessel[i] != QLatin1String("99999"))
            rang[size_t(schluessel[i].right(1).toInt())] = i + 1;
    return rang;
}
} // namespace

TRepTeamWForm::TRepTeamWForm(QWidget *parent)
    : TMehrWfForm(parent, QStringLiteral("RepTeamWForm"), QStringLiteral("Team-Wertung"), RepTeamWVariante(),
                  RepTeamWMasse())
{
    QuickRep1.Description = {
        QStringLiteral("Gesamt-Ergebnis für Teamwertung."),
        QString(),
        QStringLiteral("Format:  DIN A4 hoch, mehrzeilig je nach Mannschaftsstärke."),
        QString(),
        QStringLiteral("Schrift: Arial, 8-Punkt."),
        QString(),
        QStringLiteral("Die Liste enthält u.a. die Gesamtpunkte pro Boot aufgeteilt auf das zugeordnete Team."),
        QString(),
        QStringLiteral("Am Schluß der Liste werden die Summe der Gesamtpunkte und der Mittelwert pro Team gedruckt. "
                       "Die Höhe des Mittelwertes bestimmt die Rangfolge des Teamergebnisses."),
        QString(),
        QStringLiteral("Wahleise kann auch ein Regatta- Hinweise gedruckt werden."),
        QString()};
    KopfPlaetzeSetzen(525, 192, 258);

    const auto mitte = Qt::AlignHCenter;
    const auto rechts = Qt::AlignRight;
    HochformatSpalten(15, false);
    chLaNat->Width = 28;
    dtDBNat->Width = 25;
    dtDBGes->Width = 22;
    chLaYachtN->Width = 94;
    chLaClub->Width = 48;
    dtDBStmClub->Width = 53;
    dtDBVschClub->Width = dtLaCrewClub->Width = 48;
    for (ReportControl *c : std::initializer_list<ReportControl *>{chLaDSV, chLaNr, dtDBStmDSV, dtDBVschDSV, dtLaCrewDSV}) {
        c->Left = 311;
        c->Width = 36;
    }
    dtDBStmDSV->Width = 38;
    for (ReportText *t : std::initializer_list<ReportText *>{dtDBYachtN2, dtDBYachtN, dtLaStm, dtLaVsch, dtDBStmClub}) {
        t->WordWrap = true;
        t->AutoStretch = true;
    }
    chLaWFn = Kopf("chLaWFn", 362, 0, 346, 218, QStringLiteral("Gesamtpunkte pro Boot und Team"), mitte);
    for (int t = 1; t <= 8; ++t) {
        const double x = 45 * (t - 1);
        chLaT[size_t(t)] = Kopf(QStringLiteral("chLaT%1").arg(t).toLatin1().constData(), 365 + x, t <= 4 ? 15 : 14, 34,
                                0, QStringLiteral("T %1").arg(t), mitte, true);
        dtLaPk[size_t(t)] = Zelle(DetailBand, QStringLiteral("dtLaPk%1").arg(t).toLatin1().constData(), 363 + x, 36,
                                  50 + t, rechts);
    }

    // The team summary: sums, means and ranks under the team columns; its captions are German in
    // both languages.
    SummaryBand->Height = 95;
    const QFont fett = ListenSchrift(QStringLiteral("Arial"), 8, true);
    ReportShape *linie = SummaryBand->AddShape(QStringLiteral("suShLinie"), 208, 8, 497, 2);
    linie->PenWidth = 2;
    auto label = [&](const QString &name, double left, double top, double width, int tag, Qt::Alignment a,
                     const QString &caption = {}) {
        ReportLabel *l = SummaryBand->AddLabel(name, left, top, width, 14, caption);
        l->SetFont(fett);
        l->Tag = tag;
        l->Alignment = a;
        return l;
    };
    label(QStringLiteral("suLaGesPunkte"), 208, 18, 141, 0, rechts, QStringLiteral("Gesamtpunkte pro Team"));
    label(QStringLiteral("suLaDurchschnitt"), 181, 41, 168, 0, rechts, QStringLiteral("Punktedurchschnitt pro Team"));
    label(QStringLiteral("suLaRangfolge"), 291, 64, 58, 0, rechts, QStringLiteral("Rangfolge"));
    for (int t = 1; t <= 8; ++t) {
        const double x = 45 * (t - 1);
        suLaGesamt[size_t(t)] = label(QStringLiteral("suLaGesamt%1").arg(t), 361 + x, 20, 38, t, rechts);
        suLaMittel[size_t(t)] = label(QStringLiteral("suLaMittel%1").arg(t), 361 + x, 41, 38, 10 + t, rechts);
        suLaRang[size_t(t)] = label(QStringLiteral("suLaRang%1").arg(t), 373 + x, 64, 26, 20 + t, mitte);
    }
    suLaTeamStreich = label(QStringLiteral("suLaTeamStreich"), 60, 18, 120, 0, Qt::AlignLeft,
                            QStringLiteral("() = Team-Streicher"));
    suLaTeamStreich->SetBold(false);
}

void TRepTeamWForm::QuickRep1BeforePrint(bool &drucken)
{
    TMehrWfForm::QuickRep1BeforePrint(drucken);
    TeamZaehler.fill(0);
    TeamSumme.fill(0);
    suLaTeamStreich->Enabled = false;
    for (ReportControl *c : SummaryBand->Controls())
        if (auto *l = dynamic_cast<ReportLabel *>(c); l && l->Tag > 0)
            l->SetCaption(QString());
}

void TRepTeamWForm::HeaderBandBeforePrint(bool &drucken)
{
    const bool erste = ErsteSeite;
    TMehrWfForm::HeaderBandBeforePrint(drucken);
    const TKlassenDaten &k = AktKlasse();
    if (erste && DruckWerte.Seite.ErgStatus == 2 && k.TeamWertung)
        tiLaTitel->SetCaption(Text(119) + k.KlName);
}

void TRepTeamWForm::DetailBandBeforePrint(bool &drucken)
{
    TMehrWfForm::DetailBandBeforePrint(drucken);
    Table *seg = DataModule2 ? &DataModule2->SegDr : nullptr;
    if (!BootDa || !seg || !TeamWertungGewaehlt)
        return;
    // A team number that is none (above 8, a letter) puts the boat into no team.
    const int t = TeamNummer(FeldText(*seg, "Team"));
    const QString punkte = FeldText(*seg, "GesamtPk").trimmed();
    double wert = 0;
    if (t <= 0 || !TryStrToFloat(punkte, &wert))
        return;
    // The list runs in the order of the result: a team's best boats count, the rest are its
    // team discards.
    ++TeamZaehler[size_t(t)];
    if (TeamBootZahl[size_t(t)] >= TeamZaehler[size_t(t)]) {
        TeamSumme[size_t(t)] += float(wert);
        dtLaPk[size_t(t)]->SetCaption(punkte);
    } else {
        dtLaPk[size_t(t)]->SetCaption(QLatin1Char('(') + punkte + QLatin1Char(')'));
    }
}

void TRepTeamWForm::SummaryBandBeforePrint(bool &)
{
    if (!TeamsVorhanden) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Die Klasse %1 ist als Teamwertung gekennzeichnet.\r"
                                        "Den Teams wurden aber keine Boote zugeordnet!\r"
                                        "Bitte nehmen Sie in der Funktion \"Segler\" Teamzuordnungen vor.")
                             .arg(AktKlNr),
                         MsgButtons::Ok);
        return;
    }
    suLaTeamStreich->Enabled = DruckWerte.Seite.TeamStreicher > 0;
    for (int t = 1; t <= 8; ++t) {
        float &summe = TeamSumme[size_t(t)];
        // A team whose counted boats have no points has no sum, no mean and no rank.
        if (summe <= 0 || TeamZaehler[size_t(t)] < 1 || TeamBootZahl[size_t(t)] < 1) {
            summe = 0;
            continue;
        }
        suLaGesamt[size_t(t)]->SetCaption(ZahlText(5, 1, summe));
        // The mean of the boats that count, also when fewer of them had total points.
        summe /= float(TeamBootZahl[size_t(t)]);
        suLaMittel[size_t(t)]->SetCaption(ZahlText(5, 1, summe));
    }
    const std::array<int, 9> rang = TeamRaenge(TeamSumme);
    for (int t = 1; t <= 8; ++t)
        if (rang[size_t(t)] > 0)
            suLaRang[size_t(t)]->SetCaption(QString::number(rang[size_t(t)]));
}

} // namespace tmk
