// A band report: bands of printable controls, filled by handlers while a run lays out its pages.
//
// A report has bands (page header, column header, detail, child bands, loop bands, summary, page
// footer) and each band its controls: labels, data-bound texts, system data (page number, date),
// images and shapes (rules). A run (Prepare) lays every page out once into a PageModel; Preview,
// Print and ExportPdf paint that model, so the handlers with side effects run once per run and
// every device shows the same page breaks.
//
// Order of one run: the report's BeforePrint (may cancel the run); the first page with its page
// header and the column header of its first page column; then one detail pass per record: with
// an open DataSet from First to Eof (handlers may move the cursor; the run calls Next after
// every pass, whether the detail printed or not), else as long as OnNeedData answers MoreData;
// a pass prints the detail band, its child bands and, when the detail printed, every loop band
// PrintCount times (each iteration with its child bands). After the last pass the summary and
// its child bands; the page footer at the foot of every page (of the last only with
// LastPageFooter). A band's child bands print right after it, in the order they were added, each
// followed by its own. Each band's BeforePrint may suppress it (PrintBand := false); a child of a
// suppressed band does not print; a suppressed loop iteration does not end the loop.
//
// Sizes: positions and sizes of bands and controls in design pixels (1/96 inch) from the band's
// left edge, page margins and the space between page columns in millimetres, fonts in points.
// Text is measured at a fixed reference resolution without hinting, so the layout does not
// depend on the device. A band is at least its Height; a control that stretches (AutoStretch
// with WordWrap) makes it taller for that print. A band and the bands it links (LinkBand,
// followed from band to band, a loop band with all its iterations) are kept on one page; a block
// higher than a whole page breaks between bands.
#pragma once
#include "platform/report/PageModel.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tmk {

class Table;
class Report;
class ReportBand;
struct BandPrint;

enum class BandKind { PageHeader, ColumnHeader, Detail, Child, Loop, Summary, PageFooter };

// The lines drawn around a control's box (pen width in design pixels).
struct ReportFrame {
    bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
    double Width = 1.0;
};

class ReportControl {
public:
    virtual ~ReportControl();
    ReportControl(const ReportControl &) = delete;
    ReportControl &operator=(const ReportControl &) = delete;

    ReportBand *Band() const { return band_; }
    const QString &Name() const { return name_; }

    int Tag = 0;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    // False: not printed; its space stays.
    bool Enabled = true;
    ReportFrame Frame;

protected:
    ReportControl(ReportBand *band, const QString &name) : band_(band), name_(name) {}
    friend struct BandPrint;
    friend class ReportLayout;
    // Adds what the control prints to one print of its band; returns the bottom a stretching
    // control reaches (0 for any other).
    virtual double Render(BandPrint &print) const = 0;
    void RenderFrame(BandPrint &print, const QRectF &box) const;

private:
    ReportBand *band_;
    QString name_;
};

// A control that prints one text: label, data-bound text, system data.
class ReportText : public ReportControl {
public:
    // Left, right or centred (Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter).
    Qt::Alignment Alignment = Qt::AlignLeft;
    // The text is broken into lines at the control's width; with AutoStretch the control (and
    // its band) grows to hold every line, else lines below its height are cut off.
    bool WordWrap = false;
    bool AutoStretch = false;

    const QFont &Font() const { return font_; }
    void SetFont(const QFont &font);
    void SetFontSize(double points);
    void SetBold(bool bold);
    // A label's width follows its caption (left alignment keeps the left edge, right the right
    // edge, centred the centre); off by default.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // The text as it would print now.
    virtual QString Text() const = 0;

protected:
    ReportText(ReportBand *band, const QString &name);
    double Render(BandPrint &print) const override;
    void Fit();

private:
    QFont font_;
    bool autoSize_ = false;
};

class ReportLabel : public ReportText {
public:
    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    QString Text() const override { return caption_; }

private:
    friend class ReportBand;
    using ReportText::ReportText;
    QString caption_;
};

// Prints a field of the current record of its table (empty when the table is closed or empty,
// or has no such field).
class ReportDBText : public ReportText {
public:
    Table *DataSet = nullptr;
    QString DataField;
    // When set: the text prints the field only while the test passes (the data set stands on the
    // record the band is printing), and nothing otherwise.
    std::function<bool()> RecordTest;
    QString Text() const override;

private:
    friend class ReportBand;
    using ReportText::ReportText;
};

// System data: the page number, the date or the time of the program clock, after Prefix.
class ReportSysData : public ReportText {
public:
    enum class Kind { PageNumber, Date, Time, DateTime };
    Kind Data = Kind::PageNumber;
    QString Prefix;
    QString Text() const override;

protected:
    double Render(BandPrint &print) const override;

private:
    friend class ReportBand;
    using ReportText::ReportText;
};

class ReportImage : public ReportControl {
public:
    QImage Picture;
    bool Stretch = false; // scaled to the box; else at its own size (1 pixel = 1 design pixel)

protected:
    double Render(BandPrint &print) const override;

private:
    friend class ReportBand;
    using ReportControl::ReportControl;
};

// Rules and boxes: a horizontal line through the middle of the box, two horizontal lines (its
// top and bottom edge), a vertical line through the middle, or a rectangle.
class ReportShape : public ReportControl {
public:
    enum class Kind { HorLine, DoubleHorLine, VertLine, Rectangle };
    Kind Shape = Kind::HorLine;
    double PenWidth = 1.0;

protected:
    double Render(BandPrint &print) const override;

private:
    friend class ReportBand;
    using ReportControl::ReportControl;
};

class ReportBand {
public:
    ~ReportBand();
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;

    Report *Owner() const { return owner_; }
    const QString &Name() const { return name_; }
    BandKind Kind() const { return kind_; }

    double Height = 0;
    bool Enabled = true;
    // A child band prints right after this band (after its earlier children), when it printed.
    ReportBand *ParentBand = nullptr;
    // Kept on one page with this band (and what that band links, in turn).
    ReportBand *LinkBand = nullptr;
    // Loop band: iterations after each printed detail, and the one being printed (0-based).
    int PrintCount = 0;
    int Iteration() const { return iteration_; }

    std::function<void(bool &PrintBand)> BeforePrint;

    ReportLabel *AddLabel(const QString &name, double left, double top, double width, double height,
                          const QString &caption = {});
    ReportDBText *AddDBText(const QString &name, double left, double top, double width, double height,
                            Table *dataSet, const QString &field);
    ReportSysData *AddSysData(const QString &name, double left, double top, double width, double height,
                              ReportSysData::Kind data, const QString &prefix = {});
    ReportImage *AddImage(const QString &name, double left, double top, double width, double height);
    ReportShape *AddShape(const QString &name, double left, double top, double width, double height,
                          ReportShape::Kind shape = ReportShape::Kind::HorLine);

    // The controls in the order they were added (that is also the order they print in).
    std::vector<ReportControl *> Controls() const;
    ReportControl *FindControl(const QString &name) const;
    std::vector<ReportControl *> ControlsByTag(int tag) const;

private:
    friend class Report;
    friend class ReportLayout;
    ReportBand(Report *owner, BandKind kind, const QString &name, double height);
    template <class T> T *Add(T *control, double left, double top, double width, double height);

    Report *owner_;
    BandKind kind_;
    QString name_;
    int iteration_ = 0;
    std::vector<std::unique_ptr<ReportControl>> controls_;
};

enum class PageOrientation { Portrait, Landscape };

struct ReportPageSetup {
    PageOrientation Orientation = PageOrientation::Portrait;
    double TopMargin = 10, BottomMargin = 10, LeftMargin = 10, RightMargin = 10; // mm
    int Columns = 1;        // 1 to 3 page columns
    double ColumnSpace = 5; // mm between page columns
};

struct ReportOptions {
    bool FirstPageHeader = true; // the page header prints on the first page too
    bool LastPageFooter = true;  // the page footer prints on the last page too
};

class Report {
public:
    explicit Report(const QString &name = {});
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString Name;
    QString Title;           // window title of the preview, the print job's and the PDF's title
    QStringList Description; // lines shown where the report is chosen
    int Copies = 1;
    ReportPageSetup Page;
    ReportOptions Options;
    bool PrintIfEmpty = true; // without any detail pass the other bands still print
    QFont Font;               // the font new text controls start with
    Table *DataSet = nullptr; // open: one detail pass per record; else OnNeedData feeds

    std::function<void(bool &PrintReport)> BeforePrint; // once per run, before the first page
    std::function<void(bool &MoreData)> OnNeedData;     // before each detail pass
    std::function<void(int page)> OnEndPage;            // each page's number once it is finished
    std::function<void()> AfterPrint;                   // after printing or writing a PDF file
    std::function<void()> AfterPreview;                 // after the preview was closed

    ReportBand *AddBand(BandKind kind, const QString &name, double height, ReportBand *parent = nullptr);
    std::vector<ReportBand *> Bands() const;
    ReportBand *FindBand(const QString &name) const;

    // Runs the report: its handlers and the layout of all pages. The model stays until the next
    // run; a cancelled run, or one without detail passes while PrintIfEmpty is off, has no pages.
    const PageModel &Prepare();
    const PageModel &Model() const { return model_; }

    // A run shown in the preview (modal; through the dialogs facade).
    void Preview();
    // A run printed on the program's printer, Copies times.
    void Print();
    // A run written to a PDF file; the same run and clock give the same bytes.
    void ExportPdf(const QString &fileName);

    // Stops the run in progress (nothing is output); no effect between runs.
    void Cancel();
    bool Cancelled() const { return cancelled_; }
    bool Running() const { return running_; }
    // The page being laid out (1-based; 0 outside a run).
    int PageNumber() const { return pageNumber_; }

private:
    friend class ReportLayout;
    std::vector<std::unique_ptr<ReportBand>> bands_;
    PageModel model_;
    bool running_ = false;
    bool cancelled_ = false;
    int pageNumber_ = 0;
};

// Text measured as every report lays it out: at a fixed resolution without hinting, in design
// pixels.
double ReportTextWidth(const QFont &font, const QString &text);
// A text for a box of this width: when it does not fit, the font is set smaller, down to 80 % of
// its size, and what still does not fit is cut after the last whole character that does (a
// left-aligned text's trailing blanks take no room). A text that fits stays as it is.
void ReportFitText(QString &text, QFont &font, double width, Qt::Alignment alignment);
double ReportLineHeight(const QFont &font);
// The lines of a text broken at word boundaries (inside a word only when it is wider than the
// width) and at its line breaks (CR LF, LF, CR).
QStringList ReportWrapText(const QFont &font, const QString &text, double width);

// The PDF of a model, with the creation date of the program clock and a document id made from
// the file's own bytes, so that the same model at the same time gives the same bytes.
QByteArray PdfBytes(const PageModel &model);

} // namespace tmk
