/*
 * Sets up the Info dialog's name and title and holds the global pointer, null at first, through
 * which the menu opens it.
 */
#include "app/AboutU.h"

namespace tmk {

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("Info"));
}

} // namespace tmk
