// Makes one PDF file of a small list in several fonts, with a fixed program clock, so that a test
// can compare the files of two processes byte for byte. Argument: the file's name.
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    tmk::SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(14, 30, 5), Qt::UTC));
    tmk::Report r(QStringLiteral("Liste"));
    r.Title = QStringLiteral("Ergebnisliste");
    tmk::ReportBand *kopf = r.AddBand(tmk::BandKind::PageHeader, "Kopf", 60);
    struct Schrift {
        const char *familie;
        double punkte;
        bool fett;
    };
    const Schrift schriften[] = {{"Times New Roman", 16, true}, {"Arial", 8, true}, {"Arial", 8, false},
                                 {"Courier New", 8, true},      {"Arial", 7, false}, {"Times New Roman", 11, false}};
    int n = 0;
    for (const Schrift &s : schriften) {
        tmk::ReportLabel *l = kopf->AddLabel(QStringLiteral("Text%1").arg(n), 0, 10 * n, 300, 10,
                                             QStringLiteral("Hafenregatta Ergebnis Laser 1,0 (3,0) %1").arg(n));
        QFont f(QString::fromLatin1(s.familie));
        f.setPointSizeF(s.punkte);
        f.setBold(s.fett);
        l->SetFont(f);
        ++n;
    }
    tmk::ReportBand *d = r.AddBand(tmk::BandKind::Detail, "Detail", 14);
    tmk::ReportLabel *zeile = d->AddLabel("Zeile", 0, 0, 300, 14);
    int gegeben = 0;
    d->BeforePrint = [&](bool &) { zeile->SetCaption(QStringLiteral("Boot %1 GER %2").arg(++gegeben).arg(100 + gegeben)); };
    r.OnNeedData = [&](bool &mehr) { mehr = gegeben < 30; };
    r.ExportPdf(QString::fromLocal8Bit(argv[1]));
    return 0;
}
