// System failures as the user reads them: a short German sentence for the usual causes, with the
// system's own text in brackets after it, so that a results office understands the box and a
// supporter still sees what the system said.
#pragma once
#include <QString>

namespace tmk {

// "Auf dem Datenträger ist kein Platz mehr frei. (No space left on device)"; a text of no known
// cause gets a general sentence; an empty text stays empty.
QString SystemFehlerText(const QString &systemText);

// The same for an errno value (the system's text is strerror's).
QString SystemFehlerText(int errnoWert);

} // namespace tmk
