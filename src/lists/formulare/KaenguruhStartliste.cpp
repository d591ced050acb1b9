/*
 * Prints the start list that DruckWerte.Kaenguruh holds ready as lines of TAB-separated text;
 * nothing is computed here. The constructor lays out header and columns and replaces the base
 * class's handlers by ones that run inside MitNummer. At the start of a run the line counter and
 * the remembered yardstick are reset, then QuickRep1NeedData steps to a line and
 * DetailBandBeforePrint splits it into the cells. The counter is 1-based and the lines are
 * 0-based, so the two methods have to stay in step.
 */
#include "lists/formulare/KaenguruhStartliste.h"

#include "lists/DruckWerte.h"
#include "platform/db/DbError.h"
#include "store/Globals.h"

namespace tmk {

TRepKaenguruhForm *RepKaenguruhForm = nullptr;

TRepKaenguruhForm::TRepKaenguruhForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepKaenguruhForm"), QStringLiteral("Känguruh-Startliste"), 6, true, false, 15, 14)
{
    const double b = BandBreite();
    const QString arial = QStringLiteral("Arial");
    // TBueroForm made this band 24 high for the print stamp alone; the title block needs the rest.
    HeaderBand->Height = 128;
    tiLaTitel = HeaderBand->AddLabel(QStringLiteral("tiLaTitel"), 0, 22, b, 28, QStringLiteral("Känguruh-Startliste"));
    tiLaTitel->SetFont(ListenSchrift(arial, 16, true));
    tiLaTitel->Alignment = Qt::AlignHCenter;
    tiLaDatum = HeaderBand->AddLabel(QStringLiteral("tiLaDatum"), 0, 54, b / 2, 18);
    // This class declares its own tiLaVeranstalter, which hides the base member of that name. The
    // base creates its label only with the event block, which this form switches off.
    tiLaVeranstalter = HeaderBand->AddLabel(QStringLiteral("tiLaVeranstalter"), b / 2, 54, b / 2, 18);
    tiLaVeranstalter->Alignment = Qt::AlignRight;
    tiLaKlasse = HeaderBand->AddLabel(QStringLiteral("tiLaKlasse"), 0, 78, b, 20);
    tiLaKlasse->SetFont(ListenSchrift(arial, 12, true));
    tiLaWf = HeaderBand->AddLabel(QStringLiteral("tiLaWf"), 0, 102, 110, 18);
    tiLaNullboot = HeaderBand->AddLabel(QStringLiteral("tiLaNullboot"), 120, 102, 250, 18);
    tiLaDauer = HeaderBand->AddLabel(QStringLiteral("tiLaDauer"), 380, 102, b - 380, 18);
    tiLaDauer->Alignment = Qt::AlignRight;

    ColHeaderBand = QuickRep1.AddBand(BandKind::ColumnHeader, QStringLiteral("ColHeaderBand"), 26);
    DetailBand = QuickRep1.AddBand(BandKind::Detail, QStringLiteral("DetailBand"), 20);
    // Columns: yardstick, start time, sail number (right-aligned), yacht name, boat type, helmsman.
    struct Spalte {
        const char *kopf, *zelle;
        double left, width;
        const char *text;
        Qt::Alignment a;
    } const spalten[] = {{"chLaYst", "dtLaYst", 0, 46, "Ystick", Qt::AlignLeft},
                         {"chLaStart", "dtLaStart", 50, 64, "Startzeit", Qt::AlignLeft},
                         {"chLaSNr", "dtLaSNr", 118, 84, "Segel-Nr", Qt::AlignRight},
                         {"chLaYacht", "dtLaYacht", 210, 112, "Yachtname", Qt::AlignLeft},
                         {"chLaBoot", "dtLaBoot", 326, 146, "Bootstyp", Qt::AlignLeft},
                         {"chLaName", "dtLaName", 476, 0, "Steuermann/frau", Qt::AlignLeft}};
    // Has to list the cells in the order of the columns above, because both arrays are read with
    // the same index.
    ReportLabel **zellen[] = {&dtLaYst, &dtLaStart, &dtLaSNr, &dtLaYacht, &dtLaBoot, &dtLaName};
    for (size_t i = 0; i < std::size(spalten); ++i) {
        const Spalte &s = spalten[i];
        // Width 0 means the rest of the band, so the helmsman's column runs from 476 to the right
        // margin.
        const double breite = s.width > 0 ? s.width : b - s.left;
        ReportLabel *k = ColHeaderBand->AddLabel(QString::fromLatin1(s.kopf), s.left, 2, breite, 18,
                                                 QString::fromUtf8(s.text));
        k->SetFont(ListenSchrift(arial, 11, true));
        k->Alignment = s.a;
        *zellen[i] = DetailBand->AddLabel(QString::fromLatin1(s.zelle), s.left, 1, breite, 18);
        (*zellen[i])->Alignment = s.a;
    }
    ColHeaderBand->AddShape(QStringLiteral("chShLinie"), 0, 21, b, 2);

    // The run's handlers report their own failures with their numbers.
    QuickRep1.BeforePrint = [this](bool &d) { MitNummer(825, [&] { QuickRep1BeforePrint(d); }); };
    // Takes the place of the handler TBueroForm installed. It calls the same virtual method, now
    // with the error number around it.
    HeaderBand->BeforePrint = [this](bool &d) { MitNummer(824, [&] { HeaderBandBeforePrint(d); }); };
    DetailBand->BeforePrint = [this](bool &d) { MitNummer(826, [&] { DetailBandBeforePrint(d); }); };
    QuickRep1.OnNeedData = [this](bool &m) { QuickRep1NeedData(m); };
}

void TRepKaenguruhForm::MitNummer(int nr, const std::function<void()> &handler)
{
    // An EAbort cancels without a message, while another exception is reported first. Neither is
    // passed on, so the report run sees a cancelled list and no exception.
    try {
        handler();
    } catch (const EAbort &) {
        QuickRep1.Cancel();
    } catch (...) {
        FehlerMeldung(nr);
        QuickRep1.Cancel();
    }
}

void TRepKaenguruhForm::QuickRep1BeforePrint(bool &drucken)
{
    TBueroForm::QuickRep1BeforePrint(drucken);
    // The form outlives a run, so the three values are set afresh; otherwise a second print would
    // begin behind the last line.
    KaenguruhZeilen = int(DruckWerte.Kaenguruh.Zeilen.size());
    KaenguruhZeile = 0;
    KaenguruhVorYst.clear();
}

void TRepKaenguruhForm::QuickRep1NeedData(bool &mehr)
{
    // Counts before it compares: with three lines the calls yield 1, 2 and 3 and the fourth ends
    // the list. An empty list ends at the first call.
    ++KaenguruhZeile;
    mehr = KaenguruhZeile <= KaenguruhZeilen;
}

void TRepKaenguruhForm::HeaderBandBeforePrint(bool &drucken)
{
    TBueroForm::HeaderBandBeforePrint(drucken);
    const TKaenguruhWerte &k = DruckWerte.Kaenguruh;
    // Without an open regatta record the date and organiser labels are left untouched.
    if (Table *regatta = RegattaSatz()) {
        tiLaDatum->SetCaption(QStringLiteral("Regatta-Datum:  ") + FeldText(*regatta, "RegDatum"));
        tiLaVeranstalter->SetCaption(DruckWerte.Optionen.EinstCl);
    }
    tiLaKlasse->SetCaption(QStringLiteral("Wertungsklasse:  ") + k.KlNr.trimmed() + QStringLiteral(" - ") + k.KlName);
    tiLaWf->SetCaption(QStringLiteral("Wettfahrt:  ") + QString::number(k.WfNr));
    tiLaNullboot->SetCaption(QStringLiteral("Yardstick des Nullbootes:  ") + QString::number(k.MaxYst));
    tiLaDauer->SetCaption(QStringLiteral("Geplante Wettfahrtlänge (hh:mm):  ") + k.Dauer);
}

void TRepKaenguruhForm::DetailBandBeforePrint(bool &)
{
    // The line without its leading TAB: yardstick, start time, sail number, yacht, boat type, name.
    const QStringList teile = DruckWerte.Kaenguruh.Zeilen.value(KaenguruhZeile - 1).mid(1).split(QLatin1Char('\t'));
    ReportLabel *zellen[] = {dtLaYst, dtLaStart, dtLaSNr, dtLaYacht, dtLaBoot};
    for (int i = 0; i < 5; ++i)
        zellen[i]->SetCaption(teile.value(i));
    // Whatever follows the fifth TAB belongs to the name, so a name that itself contains a TAB is
    // kept whole. Missing parts give empty cells.
    dtLaName->SetCaption(teile.mid(5).join(QLatin1Char('\t')));
    const QString yst = teile.value(0);
    // The first boat of each yardstick starts a group: its yardstick and time in bold.
    const bool neu = yst != KaenguruhVorYst;
    // Yardsticks 105, 105, 103 print bold, normal, bold. The comparison runs across page breaks,
    // so a group continued on a new page does not become bold again.
    dtLaYst->SetBold(neu);
    dtLaStart->SetBold(neu);
    KaenguruhVorYst = yst;
}

} // namespace tmk
