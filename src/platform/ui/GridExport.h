// Writing the rows of a data grid to a file: tab-separated text, HTML or an Excel workbook.
//
// What is written is what the grid shows: the visible columns in the order shown, a header of
// their captions, then one line per row in the grid's order (all rows, or only the selected
// ones), each cell as its display text. A record being inserted is not written. The files:
//  - text: Windows-1252, cells joined by TAB, CR LF after every line; a TAB or line break inside
//    a cell becomes a blank;
//  - HTML: a simple table, the captions as header cells; &, <, > and " escaped, umlauts and ß as
//    named entities (&auml; ...), other characters beyond ASCII as numeric references, so the
//    file itself is plain ASCII; Windows-1252, CR LF;
//  - Excel: an .xlsx workbook (one sheet, bold header row; numbers as numbers, Boolean fields as
//    Boolean cells, everything else as text) written to exactly the file name given, also when
//    the name ends in ".xls".
// A file that cannot be written raises std::runtime_error with a German message.
#pragma once
#include <QString>

namespace tmk {

class DbGrid;

enum class ExportRows { All, Selected };

void ExportGridToText(const DbGrid &grid, const QString &fileName, ExportRows rows = ExportRows::All);
void ExportGridToHtml(const DbGrid &grid, const QString &fileName, ExportRows rows = ExportRows::All);
void ExportGridToExcel(const DbGrid &grid, const QString &fileName, ExportRows rows = ExportRows::All);

// HTML text of a cell: see above.
QString HtmlEscape(const QString &text);

} // namespace tmk
