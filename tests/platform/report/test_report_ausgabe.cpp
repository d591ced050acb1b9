// The three outputs of a run: the preview, the printer and a PDF file paint the same model, and a
// PDF file is read back with pdftotext (poppler-utils, installed by scripts/setup).
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

using namespace tmk;

namespace {

// A report of n lines with a page number in its header, long enough for several pages.
struct Liste {
    Report r{QStringLiteral("Liste")};
    ReportLabel *zeile;
    int n = 0, gegeben = 0;

    // The three handlers capture this, so a Liste must stay where it was built: a copied or moved
    // one would still count in the old object.
    explicit Liste(int zeilen) : n(zeilen)
    {
        r.Title = QStringLiteral("Ergebnisliste Test");
        ReportBand *kopf = r.AddBand(BandKind::PageHeader, "Kopf", 40);
        kopf->AddLabel("Titel", 0, 0, 400, 20, "Ergebnis:  Laser Radial");
        kopf->AddSysData("Seite", 550, 0, 120, 20, ReportSysData::Kind::PageNumber, "Seite: ");
        ReportBand *d = r.AddBand(BandKind::Detail, "Detail", 30);
        zeile = d->AddLabel("Zeile", 0, 5, 300, 15);
        d->AddShape("Linie", 0, 25, 600, 2);
        d->BeforePrint = [this](bool &) {
            ++gegeben;
            zeile->SetCaption(QStringLiteral("Boot %1 GER %2").arg(gegeben).arg(100 + gegeben));
        };
        // Asked with the number of lines already given: for n = 5 the answer is true at 0 to 4 and
        // false at 5, and for n = 0 it is false at once.
        r.OnNeedData = [this](bool &mehr) { mehr = gegeben < n; };
        // One Liste goes through several runs in a test. Without this reset the second run would
        // start with gegeben == n and have no lines.
        r.BeforePrint = [this](bool &) { gegeben = 0; };
    }
};

// The text of a PDF file, its pages separated by form feeds.
QString PdfText(const QString &datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    // A program that cannot be started also ends up here. The failure is recorded without stopping
    // the test, and the empty text makes PdfSeiten return 0.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (scripts/setup installs poppler-utils): "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext ends every page with a form feed, the last one included, so the count needs no
// correction: three pages give three.
int PdfSeiten(const QString &datei) { return int(PdfText(datei).count(QLatin1Char('\f'))); }

class Ausgabe : public tmtest::DialogsTest {
protected:
    void TearDown() override
    {
        // Takes back a time set by a test, also after a failed ASSERT, so that it does not reach
        // the next test.
        SetProgramNow({});
        DialogsTest::TearDown();
    }
    tmtest::TempDir dir_;
};

} // namespace

TEST_F(Ausgabe, PreviewPrinterAndPdfShowTheSamePages)
{
    Liste l(80);
    // This count is the reference for all three outputs; at least three pages make sure that page
    // breaks take part.
    const int seiten = l.r.Prepare().PageCount();
    ASSERT_GE(seiten, 3);

    // No page count can be -1, so the comparison after Preview() also fails if the queued handler
    // never ran.
    int vorschauSeiten = -1;
    bool nachVorschau = false;
    l.r.AfterPreview = [&] { nachVorschau = true; };
    // Has to be queued before Preview() is called. The handler writes to locals of this test by
    // reference, and they are checked right after that call.
    Dlg().QueuePreview([&](const PreviewRequest &anfrage) {
        EXPECT_EQ(anfrage.Title, "Ergebnisliste Test");
        EXPECT_EQ(anfrage.PageCount, seiten);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setFullPage(true);
        drucker.setPageLayout(anfrage.Layout);
        QPrintPreviewWidget vorschau(&drucker);
        // Connected before updatePreview(), which emits paintRequested; the widget then counts the
        // pages that Paint put on its printer.
        QObject::connect(&vorschau, &QPrintPreviewWidget::paintRequested, [&](QPrinter *p) { anfrage.Paint(*p); });
        vorschau.updatePreview();
        vorschauSeiten = vorschau.pageCount();
    });
    l.r.Preview();
    EXPECT_EQ(vorschauSeiten, seiten);
    EXPECT_TRUE(nachVorschau);

    bool nachDruck = false;
    l.r.AfterPrint = [&] { nachDruck = true; };
    const QString gedruckt = dir_.file("drucker.pdf");
    // With a file name set, the print job lands in a file whose pages can be counted like those of
    // the export.
    AppPrinter().setOutputFileName(gedruckt);
    l.r.Print();
    EXPECT_TRUE(nachDruck);
    EXPECT_EQ(PdfSeiten(gedruckt), seiten);

    const QString pdf = dir_.file("liste.pdf");
    l.r.ExportPdf(pdf);
    EXPECT_EQ(PdfSeiten(pdf), seiten);
}

TEST_F(Ausgabe, APdfReadBackShowsTitleLinesAndPageNumbers)
{
    Liste l(80);
    const QString pdf = dir_.file("liste.pdf");
    l.r.ExportPdf(pdf);
    // The form feed after the last page leaves an empty last part, so three parts mean at least
    // two pages, enough for the indexes 0 and 1 below.
    const QStringList seiten = PdfText(pdf).split(QLatin1Char('\f'));
    ASSERT_GE(seiten.size(), 3);
    // pdftotext shows a run of blanks as one.
    EXPECT_TRUE(seiten[0].contains("Ergebnis: Laser Radial")) << seiten[0].toStdString();
    EXPECT_TRUE(seiten[0].contains("Boot 1 GER 101"));
    EXPECT_TRUE(seiten[0].contains("Seite: 1"));
    EXPECT_TRUE(seiten[1].contains("Seite: 2"));
    EXPECT_TRUE(seiten[1].contains("Ergebnis: Laser Radial")) << "the header on every page";
}

TEST_F(Ausgabe, OneListWithOneClockGivesTheSameBytes)
{
    // The creation date in the file comes from this clock: 14:30:05 UTC on 15 June 2024 has to
    // appear as 20240615143005Z. With the time held still, two exports of one list can be compared
    // byte by byte.
    SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(14, 30, 5), Qt::UTC));
    Liste l(40);
    l.r.ExportPdf(dir_.file("a.pdf"));
    l.r.ExportPdf(dir_.file("b.pdf"));
    const QByteArray a = tmtest::ReadAll(dir_.file("a.pdf"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a, tmtest::ReadAll(dir_.file("b.pdf")));
    EXPECT_TRUE(a.contains("/CreationDate (D:20240615143005Z)"));
    EXPECT_TRUE(a.contains("/ID [<")) << "a document id made from the contents";

    // Only the time changes here, so the different bytes come from the clock. The page counts
    // cannot agree at 0 unnoticed, because PdfText records a failure when pdftotext rejects a
    // file.
    SetProgramNow(QDateTime(QDate(2024, 6, 16), QTime(9, 0, 0), Qt::UTC));
    l.r.ExportPdf(dir_.file("c.pdf"));
    const QByteArray c = tmtest::ReadAll(dir_.file("c.pdf"));
    EXPECT_NE(a, c);
    EXPECT_TRUE(c.contains("/CreationDate (D:20240616090000Z)"));
    EXPECT_EQ(PdfSeiten(dir_.file("c.pdf")), PdfSeiten(dir_.file("a.pdf"))) << "the file is still a valid PDF";
}

TEST_F(Ausgabe, OneListMadeInTwoRunsOfTheProgramIsTheSameFile)
{
    // Each process hashes with a seed of its own; the files must not follow it.
    QByteArray dateien[3];
    // Two exports within one process share its hash seed, so each file comes from a process of its
    // own. The first is the reference for the other two.
    for (int i = 0; i < 3; ++i) {
        const QString pdf = dir_.file(QStringLiteral("lauf%1.pdf").arg(i));
        QProcess p;
        p.start(QStringLiteral(TM_PDFMACHER), {pdf});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        dateien[i] = tmtest::ReadAll(pdf);
        ASSERT_TRUE(dateien[i].startsWith("%PDF-"));
    }
    EXPECT_GE(dateien[0].count("/FontFile2"), 4) << "several fonts, whose order the seed would decide";
    for (int i : {1, 2}) {
        qsizetype ab = 0;
        // Finds the first differing byte for the message only. If one file is the beginning of the
        // other, ab stops at the length of the shorter one.
        while (ab < dateien[0].size() && ab < dateien[i].size() && dateien[0][ab] == dateien[i][ab])
            ++ab;
        EXPECT_TRUE(dateien[i] == dateien[0]) << "run " << i << " differs from byte " << ab << " on";
    }
}

TEST_F(Ausgabe, APdfThatCannotBeWrittenSaysWhyAndOutputsNothing)
{
    Liste l(5);
    // A folder that is a file: no rights get past that.
    tmtest::WriteAll(dir_.file("kein Ordner"), "x");
    const QString pdf = dir_.file("kein Ordner/liste.pdf");
    bool nachDruck = false;
    l.r.AfterPrint = [&] { nachDruck = true; };
    try {
        l.r.ExportPdf(pdf);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden. ").arg(pdf)))
            << e.what();
        // The text has to be longer than its fixed first sentence, whatever the system says, since
        // that wording differs between systems.
        EXPECT_GT(text.size(), QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden. ").arg(pdf).size())
            << "the system's reason follows";
    }
    // A failed export must not report itself through AfterPrint, and the file in the way keeps its
    // content.
    EXPECT_FALSE(nachDruck);
    EXPECT_EQ(tmtest::ReadAll(dir_.file("kein Ordner")), "x");
}

TEST_F(Ausgabe, ARunWithoutPagesShowsAndPrintsNothing)
{
    Liste l(0);
    // With n = 0 OnNeedData refuses the first line, and this switch keeps the run from producing a
    // page without lines. The export then leaves no file at all.
    l.r.PrintIfEmpty = false;
    l.r.Preview(); // no preview queued: one shown would fail the test
    l.r.ExportPdf(dir_.file("leer.pdf"));
    EXPECT_FALSE(QFile::exists(dir_.file("leer.pdf")));
}
