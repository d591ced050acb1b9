// The pages of one report run: every text, line and image with its place on the paper, in
// design pixels (1/96 inch) from the paper's top left corner. A run lays its pages out once;
// the preview, the printer and a PDF file paint this model, so all of them show the same page
// breaks, and tests read the texts and where they stand.
#pragma once
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace tmk {

struct PageItem {
    enum class Kind { Text, Line, Image };
    Kind Type = Kind::Text;
    QRectF Rect;            // text: its box (clipped to it); image: the control's box
    QLineF Line;            // line: from - to
    QString Text;
    QFont Font;
    int Alignment = 0;      // Qt::Alignment of a text
    double PenWidth = 1.0;  // line, in design pixels
    QImage Image;
    bool Stretch = false;   // image: scaled to the box; else drawn at its own size, clipped
    QString Band, Control;  // names, for reading a page in tests and notes
};

struct ModelPage {
    std::vector<PageItem> Items;

    // The texts of the page in the order they were printed.
    QStringList Texts() const;
    // The first text item of this control (nullptr: the control printed nothing here).
    const PageItem *Find(const QString &control) const;
    // Every item of this control.
    std::vector<const PageItem *> FindAll(const QString &control) const;
    // The first text item whose text is exactly this.
    const PageItem *FindText(const QString &text) const;
};

struct PageModel {
    QString Title;
    bool Landscape = false;
    double PaperWidthMm = 210.0, PaperHeightMm = 297.0; // as the page stands (landscape: 297 x 210)
    std::vector<ModelPage> Pages;

    int PageCount() const { return int(Pages.size()); }
    double WidthPx() const;
    double HeightPx() const;
    // A4 in the model's orientation, without margins (the model places everything itself).
    QPageLayout Layout() const;
};

// Design pixels per millimetre.
constexpr double kPxJeMm = 96.0 / 25.4;

// Paints the pages from..to (0-based, inclusive; -1: to the last) onto a device that a painter
// is already active on, a new device page before every page but the first. Positions and pen
// widths are scaled by the device's resolution; fonts keep their point size.
void PaintPages(const PageModel &model, QPainter &painter, QPagedPaintDevice &device, int from = 0, int to = -1);

} // namespace tmk
