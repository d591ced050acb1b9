// The check of printed pages the list tests share (support/Bildpruefung.h), on page models made
// by hand: it finds a text beyond the paper, one cut in its box and two printed over each other,
// and passes texts that merely stand close.
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "support/Bildpruefung.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tmk;

namespace {

// A text item as the check reads it from a page. Every item gets the band name "Band", so the
// expected messages name it as "Band." plus the control. The point size matters as much as the
// box, since a larger font can outgrow the same box.
PageItem Text(const QString &control, const QRectF &box, const QString &text, int align = Qt::AlignLeft | Qt::AlignTop,
              double punkte = 10)
{
    PageItem it;
    it.Type = PageItem::Kind::Text;
    it.Rect = box;
    it.Text = text;
    it.Font = QFont(QStringLiteral("Arial"));
    it.Font.setPointSizeF(punkte);
    it.Alignment = align;
    it.Band = QStringLiteral("Band");
    it.Control = control;
    return it;
}

// One page holds all the items, which is why the expected messages begin with "page 1:".
PageModel Seite(std::vector<PageItem> items)
{
    PageModel m;
    m.Pages.push_back(ModelPage{std::move(items)});
    return m;
}

} // namespace

TEST(Seitenpruefung, FindsWhatAPersonSeesAtAGlance)
{
    // An empty page is built just to ask for the paper's width. The title's box starts 100 inside
    // the right edge and is 300 wide, so it reaches 200 beyond the paper whatever the default
    // paper is.
    const double breite = Seite({}).WidthPx();
    const struct Fall {
        const char *was;
        std::vector<PageItem> items;
        QStringList fehler;
    } faelle[] = {
        {"two lines apart",
         {Text("A", {40, 40, 300, 20}, "Ergebnisliste"), Text("B", {40, 60, 300, 20}, "Seite: 1")},
         {}},
        {"a title right-aligned beyond the right edge",
         {Text("Titel", {breite - 100, 40, 300, 20}, "Check-Liste für den Start", Qt::AlignRight)},
         {"page 1: Band.Titel \"Check-Liste für den Start\" runs beyond the paper"}},
        {"a text wider than its box",
         {Text("Name", {40, 40, 30, 20}, "Maximilian-Friedrich")},
         {"page 1: Band.Name \"Maximilian-Friedrich\" is cut by its box"}},
        {"two texts on one spot",
         {Text("A", {40, 40, 200, 20}, "Hansen"), Text("B", {60, 42, 200, 20}, "Petersen")},
         {"page 1: Band.A \"Hansen\" is printed over Band.B \"Petersen\""}},
        {"a row of dots with its caption set close under it",
         {Text("Punkte", {400, 100, 200, 20}, "........................", Qt::AlignLeft | Qt::AlignTop, 11),
          Text("Unterschrift", {450, 114, 150, 12}, "Unterschrift  /  Stempel", Qt::AlignLeft | Qt::AlignTop, 7)},
         {}},
        {"blank boxes over each other",
         {Text("A", {40, 40, 200, 20}, "   "), Text("B", {40, 40, 200, 20}, "")},
         {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        // The whole list is compared, so a finding too many fails like a missing one. The dots'
        // box ends at 120 and the caption's starts at 114: the boxes overlap by 6, yet nothing may
        // be reported.
        EXPECT_EQ(tmtest::Seitenfehler(Seite(f.items)), f.fehler);
    }
}
