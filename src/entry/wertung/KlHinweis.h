// The class remark for the result lists, edited on the scoring page.
#pragma once

namespace tmk {

// Stores the scoring page's class remark in the class last chosen there, when it was changed.
void KlHinweisSpeichern();

} // namespace tmk
