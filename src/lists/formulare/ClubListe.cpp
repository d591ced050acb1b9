/*
 * Collects the clubs of the sailors into one global list before printing and then prints it entry
 * by entry. QuickRep1BeforePrint empties ClubListe, walks the boats and, for larger crews, the
 * crew table, and sorts the result. QuickRep1NeedData then steps ClubZeile through the list, and
 * DetailBand1BeforePrint splits the entry at that index back into club and number and looks up the
 * name. The handlers share the list and the counters, so they work only in this order.
 */
#include "lists/formulare/ClubListe.h"

#include "lists/ListenHilfen.h"
#include "store/DataMod.h"
#include "platform/db/TableWalk.h"
#include "store/Filter.h"
#include "store/Stammdaten.h"

#include <algorithm>

namespace tmk {

TRepClubsForm *RepClubsForm = nullptr;
QStringList ClubListe;

namespace {

QString ClubEintrag(const QString &club, const QString &dsv)
{
    // Pads or cuts to fixed widths, so the parts can be split again at position 8: "ABC" and "12"
    // give "ABC#####12###". Clubs that agree in the first 8 characters and in the first 5 of the
    // number become one entry.
    return club.leftJustified(8, QLatin1Char('#'), true) + dsv.leftJustified(5, QLatin1Char('#'), true);
}

} // namespace

TRepClubsForm::TRepClubsForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepClubsForm"), QStringLiteral("Clubliste"), 6, true, true, 10, 10)
{
    QuickRep1.Description = {
        QStringLiteral("Liste der Segelclubs aller Segler der Regatta."), QStringLiteral(" "),
        QStringLiteral("Format: DIN A4 hoch, einzeilig."), QStringLiteral("Schrift: Arial, 11 Punkt."), QString(),
        QStringLiteral("Jede Club-Abkürzung steht mit ihrer DSV-Nr. einmal in der Liste, mit dem Namen des Clubs aus "
                       "der Club-Datenbank."),
        QStringLiteral("Clubs, die dort fehlen oder deren DSV-Nr. nicht passt, sind mit \"***\" markiert."), QString(),
        QStringLiteral("Die Liste umfasst immer alle Klassen.")};
    const double b = BandBreite();
    HeaderBand->Height = 104;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 0, 72, b, 28,
                                     QStringLiteral("Segelclubs der Regatta-Segler"));
    tiLaTitel->SetFont(ListenSchrift(QStringLiteral("Arial"), 16, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;

    ColHeaderBand = QuickRep1.AddBand(BandKind::ColumnHeader, QStringLiteral("ColHeaderBand"), 26);
    const QFont fett = ListenSchrift(QStringLiteral("Arial"), 11, true);
    chLaClub = ColHeaderBand->AddLabel(QStringLiteral("chLaClub"), 0, 2, 95, 18, QStringLiteral("Segelclub"));
    chLaDSV = ColHeaderBand->AddLabel(QStringLiteral("chLaDSV"), 100, 2, 65, 18, QStringLiteral("DSV-Nr"));
    chLaName = ColHeaderBand->AddLabel(QStringLiteral("chLaName"), 170, 2, b - 170, 18,
                                       QStringLiteral("Name des Segelclubs"));
    for (ReportLabel *l : {chLaClub, chLaDSV, chLaName})
        l->SetFont(fett);
    ColHeaderBand->AddShape(QStringLiteral("chShLinie"), 0, 21, b, 2);

    DetailBand1 = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand1"), 20);
    dtLaClub = DetailBand1->AddLabel(QStringLiteral("dtLaClub"), 0, 1, 95, 18);
    dtLaDSV = DetailBand1->AddLabel(QStringLiteral("dtLaDSV"), 100, 1, 65, 18);
    dtLaName = DetailBand1->AddLabel(QStringLiteral("dtLaName"), 170, 1, b - 170, 18);
    // The lambdas call virtual methods, so a derived form can replace the handlers without wiring
    // them again.
    DetailBand1->BeforePrint = [this](bool &d) { DetailBand1BeforePrint(d); };
    QuickRep1.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
}

void TRepClubsForm::QuickRep1BeforePrint(bool &drucken)
{
    TBueroForm::QuickRep1BeforePrint(drucken);
    ClubListe.clear();
    // Both counters are raised before use, so -1 makes the first row entry 0. With the boat view
    // closed the list stays empty and no row prints.
    ClubZeile = ClubBedarf = -1;
    Table *seg = DataModule2 ? &DataModule2->SegDr : nullptr;
    if (!seg || !seg->Active())
        return;
    Table *crew = DataModule2->Crew.Active() ? &DataModule2->Crew : nullptr;
    auto aufnehmen = [](const QString &club, const QString &dsv) {
        if (club.isEmpty())
            return;
        const QString eintrag = ClubEintrag(club, dsv);
        // Compares the whole entry, so one abbreviation with two different numbers gives two
        // lines.
        if (!ClubListe.contains(eintrag))
            ClubListe << eintrag;
    };
    // All boats of all classes, whatever order or class filter the view had.
    TableWalk rund(*seg, TableWalk::KeepOrderAndFilter | TableWalk::KeepPosition);
    rund.PrimaryUnfiltered();
    for (seg->First(); !seg->Eof(); seg->Next()) {
        const QString pkl = FeldText(*seg, "PKl").trimmed();
        if (pkl.isEmpty())
            continue;
        // A boat counts at least with its helmsman, also in a class the class table lacks.
        const int k = KlassenNummer(pkl);
        // A class with a crew of 5 takes persons 1 to 3 from the boat record and 4 and 5 from the
        // crew table; an unknown class or a crew size of 0 counts as 1.
        const int personen = std::max<int>(1, k > 0 ? Klasse[size_t(k)].MschSt : 1);
        const char *const felder[3][2] = {{"StmClub", "StmDSV"}, {"VschClub", "VschDSV"}, {"Vsch2Club", "Vsch2DSV"}};
        for (int p = 1; p <= std::min(personen, 3); ++p)
            aufnehmen(FeldText(*seg, felder[p - 1][0]), FeldText(*seg, felder[p - 1][1]));
        // Persons 4 to 6 stand in the crew table.
        if (personen > 3 && crew) {
            const OhneMasterLink frei(*crew);
            // A boat without a record in the crew table adds just its first three persons.
            if (crew->Locate(QStringLiteral("SSNr"), FeldText(*seg, "SSNr"), LocateOption::CaseInsensitive))
                for (int p = 4; p <= std::min(personen, 6); ++p) {
                    const QByteArray c = QStringLiteral("Crew%1").arg(p).toLatin1();
                    aufnehmen(FeldText(*crew, (c + "Club").constData()), FeldText(*crew, (c + "DSV").constData()));
                }
        }
    }
    TexteSortieren(ClubListe);
}

void TRepClubsForm::QuickRep1NeedData(bool &mehr)
{
    ++ClubBedarf;
    // Two entries answer yes, yes, no; an empty list compares 0 with -1 and ends at once.
    // ClubZeile moves only on a yes and so stays a valid index.
    mehr = ClubBedarf <= ClubListe.size() - 1;
    if (mehr)
        ++ClubZeile;
}

void TRepClubsForm::DetailBand1BeforePrint(bool &)
{
    const QString eintrag = ClubListe.value(ClubZeile);
    const QString club = eintrag.left(8).remove(QLatin1Char('#'));
    const QString dsv = eintrag.mid(8, 5).remove(QLatin1Char('#'));
    dtLaClub->SetCaption(club);
    dtLaDSV->SetCaption(dsv);
    if (!DataModule2 || !DataModule2->Clubs.Active()) {
        // Without the club database the line names the club as the sailors have it.
        dtLaName->SetCaption(QString());
        return;
    }
    const TClubTreffer t = ClubNachschlagen(club, dsv);
    // An unknown club is tested first, so its number is not judged.
    dtLaName->SetCaption(!t.ClubDa     ? QStringLiteral("***   Unbekannter Club!")
                         : t.NummerDa ? t.ClubName
                                      : QStringLiteral("***   Keine Übereinstimmung zwischen Club-Abkürzung und DSV-Nr!"));
}

} // namespace tmk
