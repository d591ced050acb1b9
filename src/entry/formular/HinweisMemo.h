// The class remark memos of the scoring and print pages: at most 250 characters.
#pragma once

class QPlainTextEdit;

namespace tmk {

// After a change of the memo: a text longer than 250 characters is cut back to 250 (what goes
// beyond is not taken); reaching 250 shows the warning, once per change and only when `warnen`
// (a text filled in by the program warns nobody). True when the text differs from the last one.
bool HinweisMemoGeaendert(QPlainTextEdit &memo, bool warnen);

} // namespace tmk
