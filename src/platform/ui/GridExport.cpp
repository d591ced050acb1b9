/*
 * Writes the shown part of a grid to a tab-separated text file, an HTML table or an xlsx workbook.
 * Each export first has Collect fix the columns and row numbers, then walks them in that order and
 * asks the grid for the cells. Text and HTML are built as lines in memory and handed to
 * WriteTextLines at the end, while the Excel export fills a libxlsxwriter workbook that reaches
 * the disk when it is closed. CannotWrite turns a failure of either way into an exception.
 */
#include "platform/ui/GridExport.h"

#include "platform/db/Field.h"
#include "platform/text/CodePage.h"
#include "platform/ui/DbGrid.h"

#include <QFile>
#include <stdexcept>
#include <unordered_set>
#include <xlsxwriter.h>

namespace tmk {

namespace {

// Rows holds row numbers of the grid, not bookmarks, and Columns holds the grid's own pointers, so
// a Sheet is good only while the grid's rows and columns stay as they were.
struct Sheet {
    QList<DbGridColumn *> Columns;
    std::vector<int> Rows;
};

// The loop runs over the grid and merely asks the set of bookmarks, so the rows keep the grid's
// order whatever order the selection has. With Selected and nothing selected, Rows stays empty and
// the export consists of the header alone.
Sheet Collect(const DbGrid &grid, ExportRows which)
{
    Sheet s;
    s.Columns = grid.VisibleColumns();
    std::unordered_set<Bookmark> selected;
    if (which == ExportRows::Selected)
        for (Bookmark b : grid.SelectedRecords())
            selected.insert(b);
    for (int r = 0; r < grid.RowCount(); ++r) {
        const Bookmark b = grid.RecordAt(r);
        if (b == 0)
            continue; // the record being inserted
        if (which == ExportRows::Selected && !selected.count(b))
            continue;
        s.Rows.push_back(r);
    }
    return s;
}

// Does not return, so code after a null check that calls it can use the pointer without an else
// branch.
[[noreturn]] void CannotWrite(const QString &fileName)
{
    throw std::runtime_error(
        QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(fileName).toStdString());
}

// Replaces one for one, so a CR LF inside a cell leaves two blanks. A TAB left in place would
// shift the following cells by one column, and a line break would split the row.
QString OneLine(QString s)
{
    for (QChar &c : s)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return s;
}

// A column without a field counts as not numeric, so callers need no null check of their own.
bool IsNumber(const Field *f) { return f && IsNumericType(f->DataType()); }

// Named entities of U+00A0 .. U+00FF.
const char *const kLatin1Entities[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

} // namespace

// The named ranges and the euro sign must be tested before the general case from 0x80 up, which
// would write them as numbers. U+00E4 gives the index 0xE4 - 0xA0 = 68 and so the name auml, while
// U+2013 becomes the numeric reference 8211.
QString HtmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'&')
            out += QStringLiteral("&amp;");
        else if (u == u'<')
            out += QStringLiteral("&lt;");
        else if (u == u'>')
            out += QStringLiteral("&gt;");
        else if (u == u'"')
            out += QStringLiteral("&quot;");
        else if (u >= 0xA0 && u <= 0xFF)
            out += QLatin1Char('&') + QLatin1String(kLatin1Entities[u - 0xA0]) + QLatin1Char(';');
        else if (u == 0x20AC)
            out += QStringLiteral("&euro;");
        else if (u >= 0x80)
            out += QStringLiteral("&#%1;").arg(int(u));
        else
            out += c;
    }
    return out;
}

// Captions go through OneLine just like the cells, so with three columns every line, the header
// included, holds exactly two TABs.
void ExportGridToText(const DbGrid &grid, const QString &fileName, ExportRows rows)
{
    const Sheet s = Collect(grid, rows);
    QStringList lines;
    QStringList cells;
    for (const DbGridColumn *c : s.Columns)
        cells << OneLine(c->Caption());
    lines << cells.join(QLatin1Char('\t'));
    for (int r : s.Rows) {
        cells.clear();
        for (DbGridColumn *c : s.Columns)
            cells << OneLine(grid.CellText(r, c));
        lines << cells.join(QLatin1Char('\t'));
    }
    if (!WriteTextLines(fileName, lines))
        CannotWrite(fileName);
}

void ExportGridToHtml(const DbGrid &grid, const QString &fileName, ExportRows rows)
{
    const Sheet s = Collect(grid, rows);
    QString title = grid.ViewName().isEmpty() ? grid.objectName() : grid.ViewName();
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">")
          << QStringLiteral("<html>") << QStringLiteral("<head>")
          << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">")
          << QStringLiteral("<title>%1</title>").arg(HtmlEscape(title)) << QStringLiteral("</head>")
          << QStringLiteral("<body>")
          << QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    QString head = QStringLiteral("<tr>");
    for (const DbGridColumn *c : s.Columns)
        head += QStringLiteral("<th>") + HtmlEscape(c->Caption()) + QStringLiteral("</th>");
    lines << head + QStringLiteral("</tr>");
    for (int r : s.Rows) {
        QString line = QStringLiteral("<tr>");
        for (DbGridColumn *c : s.Columns) {
            const QString text = grid.CellText(r, c);
            // Alignment follows the type of the field, not the look of the text, so digits in a
            // text field stay on the left.
            line += IsNumber(c->Field()) ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>");
            // An empty cell gets a non-breaking space, since browsers may draw a bordered cell
            // without content differently from its neighbours.
            line += text.isEmpty() ? QStringLiteral("&nbsp;") : HtmlEscape(text);
            line += QStringLiteral("</td>");
        }
        lines << line + QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    if (!WriteTextLines(fileName, lines))
        CannotWrite(fileName);
}

void ExportGridToExcel(const DbGrid &grid, const QString &fileName, ExportRows rows)
{
    const Sheet s = Collect(grid, rows);
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook *wb = workbook_new(path.constData());
    if (!wb)
        CannotWrite(fileName);
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    lxw_format *bold = workbook_add_format(wb);
    format_set_bold(bold);
    // One entry per column, null where no number format applies, so that the cell loop can use the
    // column index directly. Creating the formats here keeps it to one per column instead of one
    // per cell.
    std::vector<lxw_format *> numberFormats;
    for (qsizetype i = 0; i < s.Columns.size(); ++i) {
        const DbGridColumn *c = s.Columns[i];
        const auto col = lxw_col_t(i);
        worksheet_write_string(ws, 0, col, c->Caption().toUtf8().constData(), bold);
        // The workbook measures a column in characters, not pixels: a grid width of 140 gives 20,
        // and 14 would give 2 but is raised to 4.
        worksheet_set_column(ws, col, col, qMax(4.0, c->Width() / 7.0), nullptr);
        lxw_format *nf = nullptr;
        const Field *f = c->Field();
        // The field's display format reads the same in the workbook ("0.00", "#,##0.00").
        if (IsNumber(f) && !f->DisplayFormat.isEmpty()) {
            nf = workbook_add_format(wb);
            format_set_num_format(nf, f->DisplayFormat.toUtf8().constData());
        }
        numberFormats.push_back(nf);
    }
    // Row 0 holds the captions, so the data starts at 1.
    lxw_row_t xr = 1;
    for (int r : s.Rows) {
        for (qsizetype i = 0; i < s.Columns.size(); ++i) {
            DbGridColumn *c = s.Columns[i];
            const Field *f = c->Field();
            const QVariant v = grid.CellValue(r, c);
            const auto col = lxw_col_t(i);
            // A null value leaves the cell out altogether; written as a number it would show up as
            // 0. The row is still counted below, so a record with nothing but nulls keeps its
            // line.
            if (!f || !v.isValid() || v.isNull())
                continue;
            if (IsNumber(f))
                worksheet_write_number(ws, xr, col, v.toDouble(), numberFormats[size_t(i)]);
            else if (f->DataType() == FieldType::Boolean)
                worksheet_write_boolean(ws, xr, col, v.toBool() ? 1 : 0, nullptr);
            else
                worksheet_write_string(ws, xr, col, grid.CellText(r, c).toUtf8().constData(), nullptr);
        }
        ++xr;
    }
    // Closing assembles and writes the file and frees the workbook with its formats. A path that
    // cannot be written therefore shows up here, after all cells were set.
    if (workbook_close(wb) != LXW_NO_ERROR)
        CannotWrite(fileName);
}

} // namespace tmk
