/*
 * Enforces the length limit of a remark memo after each change and reports whether its text is
 * new, remembering the last text in a property of the memo itself.
 */
#include "entry/formular/HinweisMemo.h"

#include "platform/ui/Dialogs.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVariant>

namespace tmk {

bool HinweisMemoGeaendert(QPlainTextEdit &m, bool warnen)
{
    static const char *const kVorher = "tmHinweisVorher";
    QString text = m.toPlainText();
    if (text.size() > 250) {
        // Without the blocker, setPlainText would signal another change and re-enter the handler.
        const QSignalBlocker still(&m);
        text.truncate(250);
        m.setPlainText(text);
        m.moveCursor(QTextCursor::End);
        m.document()->setModified(true);
    }
    const bool neu = text != m.property(kVorher).toString();
    m.setProperty(kVorher, text);
    // A 251st character typed at the end is cut off again, leaving the text unchanged, so no
    // second warning appears.
    if (neu && text.size() >= 250 && warnen)
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Sie haben für diesen Hinweis 250 Zeichen eingegeben.\r"
                                        "Dies ist leider die maximal mögliche Anzahl!"),
                         MsgButtons::Ok);
    return neu;
}

} // namespace tmk
