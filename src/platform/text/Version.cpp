/*
 * Keeps the whole title in one literal, name and version together.
 */
#include "platform/text/Version.h"

namespace tmk {
QString ProgramTitle() { return QStringLiteral("Tidemark Pro Version 4.7b"); }
}
