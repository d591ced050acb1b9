// Qt's own texts (buttons, file dialogs, context menus) in German, and its dates and sizes in
// the German form.
#pragma once

namespace tmk {

// Installs Qt's German translation once per application; false when it is not installed on this
// machine (the program then still runs, with Qt's English texts in its standard dialogs).
bool QtTexteDeutsch();

} // namespace tmk
