// A minimal rich-text (RTF) document written by the program itself: plain lines in a fixed-pitch
// font, each a paragraph, with their tabs. What a word processor opens and prints.
#pragma once
#include <QByteArray>
#include <QStringList>

namespace tmk {

// The lines as an RTF document in the code page Windows-1252: "\", "{" and "}" escaped, a TAB as
// \tab, a character of the code page above 127 as \'xx, any other as \uN? (N its UTF-16 unit);
// other control characters are left out.
QByteArray RtfDokument(const QStringList &zeilen);

} // namespace tmk
