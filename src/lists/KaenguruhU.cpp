/*
 * Builds a bare titled dialog; Kaenguruh is null until one is assigned.
 */
#include "lists/KaenguruhU.h"

namespace tmk {

TKaenguruh *Kaenguruh = nullptr;

TKaenguruh::TKaenguruh(QWidget *parent) : QDialog(parent)
{
    setObjectName("Kaenguruh");
    setWindowTitle(QStringLiteral("Känguruh-Startliste"));
}

} // namespace tmk
