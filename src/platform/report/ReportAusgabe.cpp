// Painting a page model, and a run's three outputs: preview, printer, PDF file.
//
// A PDF's bytes depend on nothing but the model and the program clock: Qt 6.4 offers no setter
// for the creation date and writes no document id, so both are put in afterwards. The creation
// date is rewritten in place (same length, so the cross-reference offsets stay valid) and the id
// is the MD5 of those bytes, inserted into the trailer, which lies behind every offset.
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include "platform/text/ProgramClock.h"
#include "platform/text/GanzeDatei.h"
#include "platform/text/SystemFehler.h"
#include "platform/ui/Dialogs.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHashFunctions>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace tmk {

QStringList ModelPage::Texts() const
{
    QStringList t;
    for (const PageItem &it : Items)
        if (it.Type == PageItem::Kind::Text)
            t.append(it.Text);
    return t;
}

namespace {
template <class Test>
const PageItem *ErsterText(const std::vector<PageItem> &items, Test test)
{
    for (const PageItem &it : items)
        if (it.Type == PageItem::Kind::Text && test(it))
            return &it;
    return nullptr;
}
} // namespace

const PageItem *ModelPage::Find(const QString &control) const
{
    return ErsterText(Items, [&](const PageItem &it) { return it.Control == control; });
}

std::vector<const PageItem *> ModelPage::FindAll(const QString &control) const
{
    std::vector<const PageItem *> v;
    for (const PageItem &it : Items)
        if (it.Control == control)
            v.push_back(&it);
    return v;
}

const PageItem *ModelPage::FindText(const QString &text) const
{
    return ErsterText(Items, [&](const PageItem &it) { return it.Text == text; });
}

double PageModel::WidthPx() const { return PaperWidthMm * kPxJeMm; }
double PageModel::HeightPx() const { return PaperHeightMm * kPxJeMm; }

QPageLayout PageModel::Layout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

namespace {

void SeiteMalen(const ModelPage &seite, QPainter &p, double sx, double sy)
{
    auto punkt = [&](const QPointF &q) { return QPointF(q.x() * sx, q.y() * sy); };
    auto rechteck = [&](const QRectF &r) { return QRectF(punkt(r.topLeft()), punkt(r.bottomRight())); };
    for (const PageItem &it : seite.Items) {
        switch (it.Type) {
        case PageItem::Kind::Text:
            if (it.Text.isEmpty())
                break;
            p.setFont(it.Font);
            p.setPen(QPen(Qt::black));
            p.drawText(rechteck(it.Rect), it.Alignment, it.Text);
            break;
        case PageItem::Kind::Line: {
            QPen stift(Qt::black);
            stift.setWidthF(std::max(0.1, it.PenWidth) * sx);
            stift.setCapStyle(Qt::FlatCap);
            p.setPen(stift);
            p.drawLine(QLineF(punkt(it.Line.p1()), punkt(it.Line.p2())));
            break;
        }
        case PageItem::Kind::Image:
            if (it.Image.isNull())
                break;
            if (it.Stretch) {
                p.drawImage(rechteck(it.Rect), it.Image);
            } else {
                p.save();
                p.setClipRect(rechteck(it.Rect));
                p.drawImage(rechteck(QRectF(it.Rect.topLeft(), QSizeF(it.Image.size()))), it.Image);
                p.restore();
            }
            break;
        }
    }
}

} // namespace

void PaintPages(const PageModel &model, QPainter &painter, QPagedPaintDevice &device, int from, int to)
{
    if (model.Pages.empty())
        return;
    const int last = to < 0 ? model.PageCount() - 1 : std::min(to, model.PageCount() - 1);
    const double sx = device.logicalDpiX() / 96.0;
    const double sy = device.logicalDpiY() / 96.0;
    for (int i = std::max(0, from); i <= last; ++i) {
        if (i > std::max(0, from))
            device.newPage();
        SeiteMalen(model.Pages[size_t(i)], painter, sx, sy);
    }
}

namespace {

// The creation date of the program clock in the form the file holds (same length, same kind:
// "D:yyyyMMddhhmmssZ" in UTC, or with an offset "+hh'mm'" when that is what the file has).
QByteArray DatumWieImOriginal(const QByteArray &original, const QDateTime &jetzt)
{
    const QDateTime utc = jetzt.toUTC();
    QByteArray d = "D:" + utc.toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
    if (original.size() == d.size() + 1)
        return d + 'Z';
    if (original.size() == d.size() + 7)
        return d + "+00'00'";
    return {};
}

void DatumSetzen(QByteArray &pdf, const QDateTime &jetzt)
{
    const QByteArray schluessel = "/CreationDate (";
    const qsizetype anfang = pdf.indexOf(schluessel);
    if (anfang < 0)
        return;
    const qsizetype von = anfang + schluessel.size();
    const qsizetype bis = pdf.indexOf(')', von);
    if (bis < 0)
        return;
    const QByteArray neu = DatumWieImOriginal(pdf.mid(von, bis - von), jetzt);
    if (!neu.isEmpty())
        pdf.replace(von, neu.size(), neu);
}

void IdSetzen(QByteArray &pdf)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (trailer < 0 || pdf.indexOf("/ID", trailer) >= 0)
        return;
    const qsizetype dict = pdf.indexOf("<<", trailer);
    if (dict < 0)
        return;
    const QByteArray md5 = QCryptographicHash::hash(pdf, QCryptographicHash::Md5).toHex().toUpper();
    pdf.insert(dict + 2, "\n/ID [<" + md5 + "> <" + md5 + ">]");
}

} // namespace

namespace {

// Qt's PDF engine writes its fonts in the order of a hash whose seed is random per process: while
// a file is made the seed is fixed, so a list made in another run of the program is the same
// file. Hashes made meanwhile keep that seed; later ones get a random one again.
class FesterHashSamen {
public:
    FesterHashSamen()
    {
        if (!schonFest_)
            QHashSeed::setDeterministicGlobalSeed();
    }
    ~FesterHashSamen()
    {
        if (!schonFest_)
            QHashSeed::resetRandomGlobalSeed();
    }
    FesterHashSamen(const FesterHashSamen &) = delete;
    FesterHashSamen &operator=(const FesterHashSamen &) = delete;

private:
    const bool schonFest_ = QHashSeed::globalSeed() == 0; // QT_HASH_SEED=0: it stays so
};

} // namespace

QByteArray PdfBytes(const PageModel &model)
{
    const FesterHashSamen samen;
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&puffer);
        writer.setTitle(model.Title);
        writer.setCreator(QStringLiteral("Tidemark"));
        writer.setResolution(1200);
        writer.setPageLayout(model.Layout());
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("Die PDF-Datei konnte nicht erzeugt werden.");
        PaintPages(model, painter, writer);
        painter.end();
    }
    QByteArray pdf = puffer.data();
    DatumSetzen(pdf, ProgramNow());
    IdSetzen(pdf);
    return pdf;
}

void Report::Preview()
{
    Prepare();
    if (cancelled_ || model_.Pages.empty())
        return;
    const PageModel model = model_;
    PreviewRequest anfrage;
    anfrage.Title = model.Title;
    anfrage.PageCount = model.PageCount();
    anfrage.Layout = model.Layout();
    // Printing from the preview prints the pages shown: the same model, not a new run.
    anfrage.Paint = [model](QPrinter &printer) {
        QPainter painter;
        if (!painter.begin(&printer))
            return;
        const int von = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
        const int bis = printer.toPage() > 0 ? printer.toPage() - 1 : -1;
        PaintPages(model, painter, printer, von, bis);
    };
    Dlg().PrintPreview(anfrage);
    if (AfterPreview)
        AfterPreview();
}

void Report::Print()
{
    Prepare();
    if (cancelled_ || model_.Pages.empty())
        return;
    QPrinter &printer = AppPrinter();
    printer.setFullPage(true);
    printer.setPageLayout(model_.Layout());
    printer.setDocName(model_.Title);
    printer.setCopyCount(std::max(1, Copies));
    // Where the printer cannot make copies itself, the pages are sent that often.
    const int durchlaeufe = printer.supportsMultipleCopies() ? 1 : std::max(1, Copies);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Der Drucker konnte nicht angesprochen werden. Bitte prüfen Sie die "
                                 "Drucker-Einstellungen.");
    for (int k = 0; k < durchlaeufe; ++k) {
        if (k > 0)
            printer.newPage();
        PaintPages(model_, painter, printer);
    }
    painter.end();
    printer.setCopyCount(1);
    if (AfterPrint)
        AfterPrint();
}

void Report::ExportPdf(const QString &fileName)
{
    Prepare();
    if (cancelled_ || model_.Pages.empty())
        return;
    const QByteArray pdf = PdfBytes(model_);
    // Written whole or not at all: a failure leaves an older file of that name as it was.
    QString grund;
    if (GanzeDateiSchreiben(fileName, pdf, grund) != DateiFehler::Keiner)
        throw std::runtime_error(QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden. %2")
                                     .arg(fileName, SystemFehlerText(grund))
                                     .toStdString());
    if (AfterPrint)
        AfterPrint();
}

} // namespace tmk
