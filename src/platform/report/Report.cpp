// The report's bands and controls, and the run that lays its pages out (ReportLayout).
#include "platform/report/Report.h"

#include "platform/db/Table.h"
#include "platform/text/DateTimeText.h"
#include "platform/text/ProgramClock.h"

#include <QFontMetricsF>
#include <QHash>
#include <QScopeGuard>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace tmk {

namespace {

// Text is measured on a 1200-dpi image without hinting: the metrics then scale linearly, and a
// text measures the same whatever device the model is painted on later.
constexpr double kMessDpi = 1200.0;
// Measuring dots per design pixel: 1200 / 96 = 12.5. Measured widths are divided by it, and a
// width handed to the text layout is multiplied by it.
constexpr double kMessFaktor = kMessDpi / 96.0;

// One pixel is enough, because only the resolution of the image matters to the metrics. Qt takes
// it per metre: 1200 / 0.0254 gives 47244.
const QImage &MessGeraet()
{
    static const QImage geraet = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(kMessDpi / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return geraet;
}

QFont OhneHinting(QFont f)
{
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The objects an owning vector holds, in its order, and the first of them with this name.
template <class T>
std::vector<T *> Zeiger(const std::vector<std::unique_ptr<T>> &v)
{
    std::vector<T *> z;
    z.reserve(v.size());
    for (const auto &e : v)
        z.push_back(e.get());
    return z;
}

// Where two objects share a name, the one added first is found; nullptr when none has it.
template <class T>
T *NachName(const std::vector<std::unique_ptr<T>> &v, const QString &name)
{
    for (const auto &e : v)
        if (e->Name() == name)
            return e.get();
    return nullptr;
}

// A run stops rather than filling the disk when handlers never end the data.
constexpr int kMaxDurchgaenge = 1000000;
// The message thrown in NeueSeite spells this number out, so the two must change together.
constexpr int kMaxSeiten = 10000;

} // namespace

namespace {

// The metrics of the fonts measured last, with the widths of the texts measured in them: a run
// measures every text it prints in a handful of fonts, many texts again and again ("1,0 ",
// "GER"), and shaping a text is the dear part.
struct Messung {
    QFont font;
    QFontMetricsF metrik;
    QHash<QString, double> breiten;
};

// Finds or creates the entry for a font in a list of at most 16, the latest used first. The
// entries are held by pointer, so reordering the list does not move them; a returned reference is
// good until later calls with other fonts push its entry off the end.
Messung &Messen(const QFont &font)
{
    // Never freed: fonts must not outlive the application's font cache at exit.
    static auto &zuletzt = *new std::vector<std::unique_ptr<Messung>>;
    for (auto it = zuletzt.begin(); it != zuletzt.end(); ++it)
        if ((*it)->font == font) {
            // Moves the hit to the front and keeps the order of the rest: A, B, C asked for C
            // becomes C, A, B.
            if (it != zuletzt.begin())
                std::rotate(zuletzt.begin(), it, it + 1);
            return *zuletzt.front();
        }
    if (zuletzt.size() >= 16)
        zuletzt.pop_back();
    zuletzt.insert(zuletzt.begin(),
                   std::make_unique<Messung>(Messung{font, QFontMetricsF(OhneHinting(font), &MessGeraet()), {}}));
    return *zuletzt.front();
}

const QFontMetricsF &Metrik(const QFont &font) { return Messen(font).metrik; }

// A text that does not fit its box is set smaller, down to this share of its size, before it is
// cut; the cut keeps the whole characters that fit, so the model holds what prints.
constexpr double kKleinsteSchrift = 0.8;

// What of the text takes room in its box: the blanks after a left-aligned text print nothing.
QString Messtext(const QString &text, Qt::Alignment a)
{
    // Blanks at the end of right-aligned or centred text count as width, so the text is measured
    // whole.
    if (a & (Qt::AlignRight | Qt::AlignHCenter))
        return text;
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace

// The width in design pixels: an advance of 1250 dots is 100 pixels. The text is measured exactly
// as given, so callers that want trailing blanks ignored pass it through Messtext first.
double ReportTextWidth(const QFont &font, const QString &text)
{
    Messung &m = Messen(font);
    if (const auto it = m.breiten.constFind(text); it != m.breiten.constEnd())
        return *it;
    // The whole cache of this font is dropped at 4096 texts instead of tracking their age; the
    // texts are then simply measured again.
    if (m.breiten.size() >= 4096)
        m.breiten.clear();
    const double breite = m.metrik.horizontalAdvance(text) / kMessFaktor;
    m.breiten.insert(text, breite);
    return breite;
}

// Changes text and font in place, and leaves both alone when the text fits. A text 100 wide in a
// box of 90 starts at factor 0.9 and normally stays whole. In a box of 50 the factor stops at 0.8,
// the text is still about 80 wide, and the cut is then made at the smaller size.
void ReportFitText(QString &text, QFont &font, double width, Qt::Alignment alignment)
{
    const double passt = width + 0.01;
    double breite = ReportTextWidth(font, Messtext(text, alignment));
    if (breite <= passt)
        return;
    const double groesse = font.pointSizeF();
    // A font sized in pixels reports a point size of -1; it is not scaled and goes straight to the
    // cut.
    if (groesse > 0) {
        double faktor = std::max(kKleinsteSchrift, width / breite);
        for (;;) {
            font.setPointSizeF(groesse * faktor);
            breite = ReportTextWidth(font, Messtext(text, alignment));
            if (breite <= passt || faktor <= kKleinsteSchrift)
                break;
            faktor = std::max(kKleinsteSchrift, faktor * 0.99); // the last hair rounding left
        }
        if (breite <= passt)
            return;
    }
    // The longest beginning that fits, found by halving.
    qsizetype kurz = 0, lang = text.size();
    // Everything up to kurz fits, nothing longer than lang does. The middle is rounded up so that
    // the range always shrinks: with 3 and 4 it tries 4, while rounding down would try 3 forever.
    // If not even one character fits, the text ends up empty.
    while (kurz < lang) {
        const qsizetype mitte = (kurz + lang + 1) / 2;
        if (ReportTextWidth(font, Messtext(text.left(mitte), alignment)) <= passt)
            kurz = mitte;
        else
            lang = mitte - 1;
    }
    text.truncate(kurz);
}

double ReportLineHeight(const QFont &font) { return Metrik(font).height() / kMessFaktor; }

// Splits at the text's own line breaks first, then wraps each paragraph to the width, given in
// design pixels. Empty paragraphs stay as empty lines: "A\r\n\r\nB" gives "A", "" and "B", and an
// empty text gives one empty line.
QStringList ReportWrapText(const QFont &font, const QString &text, double width)
{
    QString t = text;
    // Must come before the single \r is replaced, or each \r\n would turn into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen;
    const QFont f = OhneHinting(font);
    for (const QString &absatz : t.split(QLatin1Char('\n'))) {
        if (absatz.isEmpty()) {
            zeilen.append(QString());
            continue;
        }
        QTextLayout layout(absatz, f, &MessGeraet());
        QTextOption option;
        // Breaks between words where possible, and inside a word only when it is too long for a
        // line of its own.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The line gets its characters only once its width is set, so this precedes reading
            // start and length. The layout works in measuring dots: 100 pixels are 1250. The lower
            // limit keeps a zero or negative width from reaching it.
            line.setLineWidth(std::max(1.0, width * kMessFaktor));
            zeilen.append(absatz.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return zeilen;
}

// ---------------------------------------------------------------- one print of a band

// What one band prints once: its items relative to the band's top left corner, and its height.
struct BandPrint {
    const ReportBand *Band = nullptr;
    double Width = 0;  // the band's width on the page
    double Height = 0;
    bool FullWidth = true;
    std::vector<PageItem> Items;
    // Positions in Items rather than pointers, since Items may move in memory as it grows. Setzen
    // adds the number of items already on the page to find the copies.
    std::vector<std::pair<size_t, QString>> Seitenzahlen; // items showing the page number, prefix

    void Text(const ReportControl &c, const QRectF &r, const QString &text, const QFont &font, int align)
    {
        PageItem it;
        it.Type = PageItem::Kind::Text;
        it.Rect = r;
        it.Text = text;
        it.Font = OhneHinting(font);
        it.Alignment = align;
        it.Band = Band->Name();
        it.Control = c.Name();
        Items.push_back(std::move(it));
    }
    void Line(const ReportControl &c, const QLineF &l, double pen)
    {
        PageItem it;
        it.Type = PageItem::Kind::Line;
        it.Line = l;
        // Normalized, so a line drawn leftwards or upwards, as two sides of a rectangle are, still
        // has a box without negative width or height.
        it.Rect = QRectF(l.p1(), l.p2()).normalized();
        it.PenWidth = pen;
        it.Band = Band->Name();
        it.Control = c.Name();
        Items.push_back(std::move(it));
    }
};

// ---------------------------------------------------------------- controls

ReportControl::~ReportControl() = default;

// The four sides are separate line items, drawn along the box the caller passes. A stretched text
// passes its grown box, so its frame grows with it.
void ReportControl::RenderFrame(BandPrint &print, const QRectF &b) const
{
    const double w = Frame.Width;
    if (Frame.DrawTop)
        print.Line(*this, QLineF(b.topLeft(), b.topRight()), w);
    if (Frame.DrawBottom)
        print.Line(*this, QLineF(b.bottomLeft(), b.bottomRight()), w);
    if (Frame.DrawLeft)
        print.Line(*this, QLineF(b.topLeft(), b.bottomLeft()), w);
    if (Frame.DrawRight)
        print.Line(*this, QLineF(b.topRight(), b.bottomRight()), w);
}

// Takes a copy of the report's font as it is now; changing the report's font later does not reach
// controls that already exist.
ReportText::ReportText(ReportBand *band, const QString &name) : ReportControl(band, name)
{
    if (band && band->Owner())
        font_ = band->Owner()->Font;
}

void ReportText::SetFont(const QFont &font)
{
    font_ = font;
    Fit();
}

void ReportText::SetFontSize(double points)
{
    font_.setPointSizeF(points);
    Fit();
}

void ReportText::SetBold(bool bold)
{
    font_.setBold(bold);
    Fit();
}

void ReportText::SetAutoSize(bool on)
{
    autoSize_ = on;
    Fit();
}

// Sets the width to what the caption needs. The setters call it after every change of font,
// caption or auto-size; wrapped texts keep their width, because that is what they wrap to.
void ReportText::Fit()
{
    // Only a label's width can follow its text: a data-bound text changes with every record.
    if (!autoSize_ || WordWrap || dynamic_cast<const ReportLabel *>(this) == nullptr)
        return;
    // A whole pixel more than the text needs: devices that round glyphs must not cut it.
    const double neu = std::ceil(ReportTextWidth(font_, Text())) + 1;
    // The edge or centre the text is aligned to stays put. A label at 100, 60 wide, whose text
    // needs 40.2 becomes 42 wide: right-aligned it moves to 118 and still ends at 160, centred it
    // moves to 109 and keeps its middle at 130.
    if (Alignment & Qt::AlignRight)
        Left += Width - neu;
    else if (Alignment & Qt::AlignHCenter)
        Left += (Width - neu) / 2;
    Width = neu;
}

// Adds the text and then the frame to the print. The result is the bottom edge the band must
// reach, or 0 when the control asks for no growth; Drucken takes the largest of these. Only
// wrapped text can stretch, so an unwrapped one returns 0 even with AutoStretch on.
double ReportText::Render(BandPrint &print) const
{
    const QString text = Text();
    const int align = int(Alignment) | Qt::AlignTop;
    QRectF box(Left, Top, Width, Height);
    if (!WordWrap) {
        QString passend = text;
        QFont schrift = font_;
        ReportFitText(passend, schrift, Width, Alignment);
        // A text set smaller keeps its baseline on the line of its neighbours.
        const double tiefer =
            schrift == font_ ? 0.0 : (Metrik(font_).ascent() - Metrik(schrift).ascent()) / kMessFaktor;
        // Only the text moves down, the frame stays on the control's own box. If shrinking takes
        // the ascent from 12 to 9.6 pixels, the text is set 2.4 lower.
        print.Text(*this, box.translated(0, tiefer), passend, schrift, align | Qt::TextSingleLine);
        RenderFrame(print, box);
        return 0;
    }
    const QStringList zeilen = ReportWrapText(font_, text, Width);
    const double zh = ReportLineHeight(font_);
    // The box grows but never shrinks: three lines of 15 in a box of 20 make it 45, one line
    // leaves it at 20.
    if (AutoStretch)
        box.setHeight(std::max(Height, zeilen.size() * zh));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // Each line becomes its own item. Unstretched, with a box of 40 and lines of 15, the first
        // two print and the third, ending at 45, does not.
        const double y = Top + i * zh;
        // Without stretching, lines below the control's box are cut off (the first always shows).
        if (i > 0 && y + zh > box.bottom() + 0.01)
            break;
        print.Text(*this, QRectF(Left, y, Width, zh), zeilen[i], font_, align | Qt::TextSingleLine);
    }
    RenderFrame(print, box);
    return AutoStretch ? box.bottom() : 0;
}

void ReportLabel::SetCaption(const QString &caption)
{
    caption_ = caption;
    Fit();
}

// Reads the record the table stands on at the moment the band is drawn, so the table must not be
// moved between drawing two bands of the same pass. A closed or empty table, a failed RecordTest
// or an unknown field prints as an empty text.
QString ReportDBText::Text() const
{
    if (DataSet == nullptr || !DataSet->Active() || DataSet->IsEmpty())
        return {};
    if (RecordTest && !RecordTest())
        return {};
    const Field *f = DataSet->FindField(DataField);
    return f ? f->DisplayText() : QString();
}

QString ReportSysData::Text() const
{
    const QDateTime jetzt = ProgramNow();
    switch (Data) {
    case Kind::PageNumber: return Prefix + QString::number(Band() && Band()->Owner() ? Band()->Owner()->PageNumber() : 0);
    case Kind::Date: return Prefix + DateToStr(jetzt.date());
    case Kind::Time: return Prefix + TimeToStr(jetzt.time());
    case Kind::DateTime: return Prefix + DateTimeToStr(jetzt);
    }
    return Prefix;
}

double ReportSysData::Render(BandPrint &print) const
{
    // Items before this position belong to controls drawn earlier in the band, and their texts
    // must not be taken for the page number.
    const size_t vorher = print.Items.size();
    const double bottom = ReportText::Render(print);
    // The page number is known only where the band lands; the layout writes it then.
    if (Data == Kind::PageNumber)
        for (size_t i = vorher; i < print.Items.size(); ++i)
            if (print.Items[i].Type == PageItem::Kind::Text) {
                print.Seitenzahlen.emplace_back(i, Prefix);
                break;
            }
    return bottom;
}

// Without a picture only the frame is printed. The picture never makes the band grow, whatever its
// own size.
double ReportImage::Render(BandPrint &print) const
{
    const QRectF box(Left, Top, Width, Height);
    if (!Picture.isNull()) {
        PageItem it;
        it.Type = PageItem::Kind::Image;
        it.Rect = box;
        it.Image = Picture;
        it.Stretch = Stretch;
        it.Band = print.Band->Name();
        it.Control = Name();
        print.Items.push_back(std::move(it));
    }
    RenderFrame(print, box);
    return 0;
}

// The box sets where the strokes go: a single line runs through its middle, a double line along
// its top and bottom edges, so the box height is the gap between the two. A rectangle is four line
// items, as the page model has no kind for it.
double ReportShape::Render(BandPrint &print) const
{
    const QRectF b(Left, Top, Width, Height);
    switch (Shape) {
    case Kind::HorLine: print.Line(*this, QLineF(b.left(), b.center().y(), b.right(), b.center().y()), PenWidth); break;
    case Kind::DoubleHorLine:
        print.Line(*this, QLineF(b.topLeft(), b.topRight()), PenWidth);
        print.Line(*this, QLineF(b.bottomLeft(), b.bottomRight()), PenWidth);
        break;
    case Kind::VertLine: print.Line(*this, QLineF(b.center().x(), b.top(), b.center().x(), b.bottom()), PenWidth); break;
    case Kind::Rectangle:
        print.Line(*this, QLineF(b.topLeft(), b.topRight()), PenWidth);
        print.Line(*this, QLineF(b.topRight(), b.bottomRight()), PenWidth);
        print.Line(*this, QLineF(b.bottomRight(), b.bottomLeft()), PenWidth);
        print.Line(*this, QLineF(b.bottomLeft(), b.topLeft()), PenWidth);
        break;
    }
    RenderFrame(print, b);
    return 0;
}

// ---------------------------------------------------------------- bands

ReportBand::ReportBand(Report *owner, BandKind kind, const QString &name, double height)
    : Height(height), owner_(owner), kind_(kind), name_(name)
{
}

ReportBand::~ReportBand() = default;

// Takes ownership of the control, which then lives as long as the band; the pointer returned is
// for setting it up further. The order of adding is the order of rendering, and so of the items on
// the page.
template <class T>
T *ReportBand::Add(T *control, double left, double top, double width, double height)
{
    control->Left = left;
    control->Top = top;
    control->Width = width;
    control->Height = height;
    controls_.emplace_back(control);
    return control;
}

ReportLabel *ReportBand::AddLabel(const QString &name, double left, double top, double width, double height,
                                  const QString &caption)
{
    auto *l = Add(new ReportLabel(this, name), left, top, width, height);
    // Set after the box, because Fit works from Left and Width and may replace the width given
    // here.
    l->SetCaption(caption);
    return l;
}

ReportDBText *ReportBand::AddDBText(const QString &name, double left, double top, double width, double height,
                                    Table *dataSet, const QString &field)
{
    auto *t = Add(new ReportDBText(this, name), left, top, width, height);
    t->DataSet = dataSet;
    t->DataField = field;
    return t;
}

ReportSysData *ReportBand::AddSysData(const QString &name, double left, double top, double width, double height,
                                      ReportSysData::Kind data, const QString &prefix)
{
    auto *s = Add(new ReportSysData(this, name), left, top, width, height);
    s->Data = data;
    s->Prefix = prefix;
    return s;
}

ReportImage *ReportBand::AddImage(const QString &name, double left, double top, double width, double height)
{
    return Add(new ReportImage(this, name), left, top, width, height);
}

ReportShape *ReportBand::AddShape(const QString &name, double left, double top, double width, double height,
                                  ReportShape::Kind shape)
{
    auto *s = Add(new ReportShape(this, name), left, top, width, height);
    s->Shape = shape;
    return s;
}

std::vector<ReportControl *> ReportBand::Controls() const { return Zeiger(controls_); }

ReportControl *ReportBand::FindControl(const QString &name) const { return NachName(controls_, name); }

std::vector<ReportControl *> ReportBand::ControlsByTag(int tag) const
{
    std::vector<ReportControl *> v;
    for (const auto &c : controls_)
        if (c->Tag == tag)
            v.push_back(c.get());
    return v;
}

// ---------------------------------------------------------------- the run

class ReportLayout {
public:
    // Turns the page setup into design pixels and sorts the bands by their role. On paper 210 mm
    // wide with side margins of 10 mm, 190 mm remain; three columns 5 mm apart are then (190 - 10)
    // / 3 = 60 mm each. The lower limits keep widths positive when margins or gaps use up the
    // page.
    ReportLayout(Report &r, PageModel &m) : r_(r), m_(m)
    {
        const ReportPageSetup &p = r.Page;
        m_.Landscape = p.Orientation == PageOrientation::Landscape;
        m_.PaperWidthMm = m_.Landscape ? 297.0 : 210.0;
        m_.PaperHeightMm = m_.Landscape ? 210.0 : 297.0;
        hoehe_ = m_.HeightPx();
        oben_ = p.TopMargin * kPxJeMm;
        unten_ = p.BottomMargin * kPxJeMm;
        links_ = p.LeftMargin * kPxJeMm;
        breite_ = std::max(1.0, m_.WidthPx() - links_ - p.RightMargin * kPxJeMm);
        spalten_ = std::clamp(p.Columns, 1, 3);
        abstand_ = p.ColumnSpace * kPxJeMm;
        spaltenBreite_ = std::max(1.0, (breite_ - (spalten_ - 1) * abstand_) / spalten_);
        // Of the roles with a single place the first band added wins and later ones are passed
        // over. Loop bands are all kept, in order; child bands are found through their parent in
        // Kette.
        for (ReportBand *b : r.Bands()) {
            switch (b->Kind()) {
            case BandKind::PageHeader: kopf_ = kopf_ ? kopf_ : b; break;
            case BandKind::ColumnHeader: spaltenKopf_ = spaltenKopf_ ? spaltenKopf_ : b; break;
            case BandKind::Detail: detail_ = detail_ ? detail_ : b; break;
            case BandKind::Summary: summe_ = summe_ ? summe_ : b; break;
            case BandKind::PageFooter: fuss_ = fuss_ ? fuss_ : b; break;
            case BandKind::Loop: schleifen_.push_back(b); break;
            case BandKind::Child: break;
            }
        }
    }

    // Runs the whole report: opens the first page, makes one detail pass for each record or each
    // yes from OnNeedData, then places the summary and closes the last page. Handlers can cancel
    // on the way, so the flag is tested before each new pass.
    void Ablauf()
    {
        // The first page's heads are drawn here, before the table is moved to its first record or
        // OnNeedData is first called.
        NeueSeite();
        int durchgaenge = 0;
        auto durchgang = [&] {
            if (++durchgaenge > kMaxDurchgaenge)
                throw std::runtime_error("Der Bericht wurde abgebrochen: er hört nicht auf, Daten anzufordern.");
            DetailDurchgang();
        };
        // An active table drives the run and OnNeedData is then not asked; the handler counts only
        // when there is no table or it is closed.
        Table *ds = r_.DataSet;
        if (ds != nullptr && ds->Active()) {
            ds->First();
            while (!ds->Eof() && !r_.cancelled_) {
                durchgang();
                ds->Next();
            }
        } else if (r_.OnNeedData) {
            while (!r_.cancelled_) {
                bool mehr = false;
                r_.OnNeedData(mehr);
                if (!mehr)
                    break;
                durchgang();
            }
        }
        // The first page is already laid out by now, so a cancelled or empty run has to clear it
        // again. With PrintIfEmpty the page stays and the summary follows.
        if (r_.cancelled_ || (durchgaenge == 0 && !r_.PrintIfEmpty)) {
            m_.Pages.clear();
            return;
        }
        // A page the summary opens carries no column heads: no column follows them there.
        schluss_ = true;
        if (summe_) {
            std::vector<BandPrint> drucke;
            if (auto p = Drucken(summe_, true))
                Kette(*p, drucke);
            Platzieren(drucke);
        }
        SeiteBeenden(true);
        // Asked again because handlers of the summary, the footer or the page end may have
        // cancelled since the last test.
        if (r_.cancelled_)
            m_.Pages.clear();
    }

private:
    // One print of a band (its BeforePrint first); nothing when it is off or suppressed.
    std::optional<BandPrint> Drucken(ReportBand *b, bool volleBreite)
    {
        if (!b->Enabled)
            return std::nullopt;
        bool drucken = true;
        // Runs before anything of the band is measured, so the handler can still change its
        // height, texts and controls for this print.
        if (b->BeforePrint)
            b->BeforePrint(drucken);
        if (!drucken)
            return std::nullopt;
        BandPrint p;
        p.Band = b;
        p.FullWidth = volleBreite;
        p.Width = volleBreite ? breite_ : spaltenBreite_;
        p.Height = std::max(0.0, b->Height);
        // The band grows to the lowest bottom edge a control reports: with a height of 20 and a
        // stretched text ending at 45 it becomes 45. Disabled controls neither print nor count.
        for (const auto &c : b->controls_)
            if (c->Enabled)
                p.Height = std::max(p.Height, c->Render(p));
        if (b->Height <= 0 && p.Items.empty())
            p.Height = 0;
        return p;
    }

    // The band's print followed by the prints of its child bands (in the order they were added,
    // each followed by its own).
    void Kette(BandPrint &erster, std::vector<BandPrint> &drucke)
    {
        // Both are read before the print is moved into the list, because the recursion below needs
        // them and erster is no longer usable then.
        const ReportBand *b = erster.Band;
        const bool volle = erster.FullWidth;
        drucke.push_back(std::move(erster));
        for (ReportBand *kind : r_.Bands())
            if (kind->Kind() == BandKind::Child && kind->ParentBand == b)
                if (auto p = Drucken(kind, volle))
                    Kette(*p, drucke);
    }

    // Draws all bands of one pass before placing any, since Block needs the heights of linked
    // bands in advance. Loop bands follow a detail that printed, or run by themselves when the
    // report has no detail band; a suppressed detail suppresses them too.
    void DetailDurchgang()
    {
        std::vector<BandPrint> drucke;
        bool detailGedruckt = detail_ == nullptr;
        if (detail_) {
            if (auto p = Drucken(detail_, false)) {
                detailGedruckt = true;
                Kette(*p, drucke);
            }
        }
        if (detailGedruckt)
            for (ReportBand *loop : schleifen_)
                for (int i = 0; i < loop->PrintCount && !r_.cancelled_; ++i) {
                    // Set before the band is drawn, so that its handler and controls can tell
                    // which repetition this is, counted from 0. PrintCount is read again each time
                    // round, so a handler may change it on the way.
                    loop->iteration_ = i;
                    if (auto p = Drucken(loop, false))
                        Kette(*p, drucke);
                }
        Platzieren(drucke);
    }

    // The bands one band links to, followed from band to band.
    static std::set<const ReportBand *> Verbunden(const ReportBand *b)
    {
        // The set starts with the band itself and also stops circular links: A to B to A ends at
        // the second A, which can't be inserted again.
        std::set<const ReportBand *> s;
        while (b && s.insert(b).second)
            b = b->LinkBand;
        return s;
    }

    // Places the prints of one pass in blocks of linked bands.
    void Platzieren(std::vector<BandPrint> &drucke)
    {
        // The links of a block's first band decide how far it reaches. As they include that band
        // itself, its repetitions stay together too: an unlinked detail followed by three prints
        // of one loop band makes two blocks, the detail and the three loops.
        size_t i = 0;
        while (i < drucke.size()) {
            const auto verbunden = Verbunden(drucke[i].Band);
            size_t j = i + 1;
            while (j < drucke.size() && verbunden.count(drucke[j].Band))
                ++j;
            Block(drucke, i, j);
            i = j;
        }
    }

    // Moves the whole block on when it doesn't fit in what is left of the column. With the limit
    // at 1000, y_ at 900 and three prints of 50, the block would end at 1050, so all three go to
    // the next column or page.
    void Block(std::vector<BandPrint> &drucke, size_t von, size_t bis)
    {
        double h = 0;
        for (size_t k = von; k < bis; ++k)
            h += drucke[k].Height;
        const bool volle = drucke[von].FullWidth;
        // A full-width band crosses all columns, so it starts below the deepest of them, not where
        // the current one ends.
        if (volle && y_ < maxY_)
            y_ = maxY_;
        if (y_ + h > fussOben_ + 0.01 && inhalt_)
            Weiter(volle);
        for (size_t k = von; k < bis; ++k) {
            // A block taller than a whole column still has to be broken, here between its bands. A
            // single band too tall for an empty column is placed anyway: inhalt_ is false there,
            // and moving on would only open page after page.
            if (y_ + drucke[k].Height > fussOben_ + 0.01 && inhalt_)
                Weiter(volle);
            Setzen(drucke[k], volle ? links_ : SpaltenLinks(), y_);
            y_ += drucke[k].Height;
            maxY_ = std::max(maxY_, y_);
            inhalt_ = true;
        }
    }

    // Columns count from 0: with columns of 60 mm and gaps of 5 mm, the third starts 130 mm right
    // of the margin.
    double SpaltenLinks() const { return links_ + spalte_ * (spaltenBreite_ + abstand_); }

    void Setzen(const BandPrint &p, double x, double y)
    {
        ModelPage &seite = m_.Pages.back();
        const size_t erster = seite.Items.size();
        for (const PageItem &it : p.Items) {
            PageItem neu = it;
            // Rect and Line both move, as a line item is drawn from Line while the other kinds use
            // Rect.
            neu.Rect.translate(x, y);
            neu.Line.translate(x, y);
            seite.Items.push_back(std::move(neu));
        }
        // Positions in the print are shifted by what the page held before: with 12 items there,
        // position 3 is item 15. The text is written anew, since the band may have been drawn
        // while an earlier page was open.
        for (const auto &[index, prefix] : p.Seitenzahlen)
            seite.Items[erster + index].Text = prefix + QString::number(r_.pageNumber_);
    }

    // The next page column, or a new page after the last one; full-width bands go to a new page.
    void Weiter(bool volleBreite)
    {
        if (!volleBreite && spalte_ + 1 < spalten_) {
            ++spalte_;
            // Goes back up to just below the page header. maxY_ is left alone, so it still knows
            // how deep the earlier columns reach.
            y_ = spaltenOben_;
            SpaltenKopf();
        } else {
            NeueSeite();
        }
    }

    void NeueSeite()
    {
        // The old page is closed before the number moves on, so its footer and OnEndPage still see
        // their own page number.
        if (offen_)
            SeiteBeenden(false);
        if (m_.PageCount() >= kMaxSeiten)
            throw std::runtime_error("Der Bericht wurde abgebrochen: er hätte mehr als 10000 Seiten.");
        m_.Pages.emplace_back();
        offen_ = true;
        // Set before the header is drawn, as its handlers and controls may ask for the page
        // number.
        r_.pageNumber_ = m_.PageCount();
        y_ = oben_;
        spalte_ = 0;
        // The lower limit for bands, with room kept for the footer by its set height: a page of
        // 1000 with a margin of 40 and a footer of 30 gives 930. On the last page the room is kept
        // even if its footer is switched off, because nobody knows yet which page is the last.
        fussOben_ = hoehe_ - unten_ - (fuss_ && fuss_->Enabled ? std::max(0.0, fuss_->Height) : 0.0);
        if (kopf_ && (r_.pageNumber_ > 1 || r_.Options.FirstPageHeader)) {
            std::vector<BandPrint> drucke;
            if (auto p = Drucken(kopf_, true))
                Kette(*p, drucke);
            for (const BandPrint &p : drucke) {
                Setzen(p, links_, y_);
                y_ += p.Height;
            }
        }
        // Noted before the column heads are drawn, because each further column starts here and
        // prints its own heads.
        spaltenOben_ = y_;
        maxY_ = y_;
        if (schluss_)
            inhalt_ = false;
        else
            SpaltenKopf();
    }

    void SpaltenKopf()
    {
        // Heads don't count as content. Otherwise a band that doesn't fit below them would be sent
        // on to the next column, where the same heads would send it on again.
        inhalt_ = false;
        if (!spaltenKopf_)
            return;
        std::vector<BandPrint> drucke;
        if (auto p = Drucken(spaltenKopf_, false))
            Kette(*p, drucke);
        for (const BandPrint &p : drucke) {
            Setzen(p, SpaltenLinks(), y_);
            y_ += p.Height;
        }
        maxY_ = std::max(maxY_, y_);
    }

    // Draws the footer upwards from the bottom margin by its actual height, then reports the page
    // as ended. On the last page the footer depends on LastPageFooter.
    void SeiteBeenden(bool letzte)
    {
        if (!offen_)
            return;
        if (fuss_ && (!letzte || r_.Options.LastPageFooter))
            if (auto p = Drucken(fuss_, true))
                Setzen(*p, links_, hoehe_ - unten_ - p->Height);
        offen_ = false;
        if (r_.OnEndPage)
            r_.OnEndPage(r_.pageNumber_);
    }

    Report &r_;
    PageModel &m_;
    ReportBand *kopf_ = nullptr, *spaltenKopf_ = nullptr, *detail_ = nullptr, *summe_ = nullptr, *fuss_ = nullptr;
    std::vector<ReportBand *> schleifen_;
    // Fixed for the run, in design pixels: page height, margins, usable width, and the gap and
    // width of the columns.
    double hoehe_ = 0, oben_ = 0, unten_ = 0, links_ = 0, breite_ = 0, abstand_ = 0, spaltenBreite_ = 0;
    int spalten_ = 1;
    int spalte_ = 0;
    // y_ is where the next band starts in the current column, maxY_ the deepest point any column
    // of the page has reached, spaltenOben_ the top of the columns and fussOben_ the limit bands
    // must stay above.
    double y_ = 0, maxY_ = 0, spaltenOben_ = 0, fussOben_ = 0;
    bool offen_ = false;
    bool inhalt_ = false; // the current column holds a band below its heads
    bool schluss_ = false; // the details are done: the summary and its bands are placed
};

Report::Report(const QString &name) : Name(name)
{
    // Set at construction, since each text control copies this font when it is added.
    Font = QFont(QStringLiteral("Arial"));
    Font.setPointSizeF(10);
}

Report::~Report() = default;

// The order of adding matters to the layout: it decides which band of a kind is used and in what
// order loops and children print. The parent has an effect on child bands only.
ReportBand *Report::AddBand(BandKind kind, const QString &name, double height, ReportBand *parent)
{
    bands_.emplace_back(new ReportBand(this, kind, name, height));
    ReportBand *b = bands_.back().get();
    b->ParentBand = parent;
    return b;
}

std::vector<ReportBand *> Report::Bands() const { return Zeiger(bands_); }

ReportBand *Report::FindBand(const QString &name) const { return NachName(bands_, name); }

// Lays the report out anew and returns the report's own model, which the next call replaces. When
// BeforePrint declines or cancels, the model has a title but no pages.
const PageModel &Report::Prepare()
{
    // A handler that calls Prepare during a run would replace the model being filled, so it gets
    // an exception.
    if (running_)
        throw std::logic_error("Der Bericht läuft bereits.");
    running_ = true;
    cancelled_ = false;
    pageNumber_ = 0;
    // Also runs when a handler or a page limit throws, so the report can be prepared again
    // afterwards.
    auto ende = qScopeGuard([this] {
        running_ = false;
        pageNumber_ = 0;
    });
    model_ = PageModel{};
    model_.Title = Title.isEmpty() ? Name : Title;
    bool drucken = true;
    if (BeforePrint)
        BeforePrint(drucken);
    if (!drucken || cancelled_)
        return model_;
    ReportLayout layout(*this, model_);
    layout.Ablauf();
    return model_;
}

// Only sets a flag, which the run tests between passes and loop prints, so the band being drawn is
// still finished. Outside a run it does nothing, and Prepare clears the flag at its start.
void Report::Cancel()
{
    if (running_)
        cancelled_ = true;
}

} // namespace tmk
