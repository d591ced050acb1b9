/*
 * Builds the document in one pass, character by character, as pure ASCII bytes: whatever lies
 * beyond ASCII is written as an escape, "ä" as \'e4.
 */
#include "platform/text/Rtf.h"

#include "platform/text/CodePage.h"

namespace tmk {

QByteArray RtfDokument(const QStringList &zeilen)
{
    QByteArray out("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n\\f0\\fs20\r\n");
    for (const QString &zeile : zeilen) {
        for (const QChar c : zeile) {
            const char16_t u = c.unicode();
            if (u == u'\\' || u == u'{' || u == u'}') {
                out += '\\';
                out += char(u);
            } else if (u == u'\t') {
                out += "\\tab ";
            } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
                continue;
            } else if (u < 0x80) {
                out += char(u);
            } else {
                const QByteArray cp = ToCodePage(QString(c));
                if (cp.size() == 1 && cp != "?" && FromCodePage(cp) == QString(c))
                    out += "\\'" + cp.toHex();
                else
                    out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace tmk
