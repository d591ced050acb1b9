// The program's name and version as they appear in titles and file tags.
#pragma once
#include <QString>

namespace tmk {
QString ProgramTitle(); // "Tidemark Pro Version 4.7b"
}
