/*
 * Constructing the dialog names and titles it but does not set UserPath.
 */
#include "store/UserPathU.h"

namespace tmk {

TUserPath *UserPath = nullptr;

TUserPath::TUserPath(QWidget *parent) : QDialog(parent)
{
    setObjectName("UserPath");
    setWindowTitle(QStringLiteral("Ordner für Ini-Dateien"));
}

} // namespace tmk
