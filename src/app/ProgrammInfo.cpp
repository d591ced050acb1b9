/*
 * Builds the program's info dialog wholly in the constructor: four labels and an OK button in one
 * vertical layout. The widgets are children of the dialog, so Qt deletes them with it. The texts
 * are set once, at construction, and nothing here changes them later.
 */
#include "app/ProgrammInfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <sqlite3.h>

namespace tmk {

// Null until FormulareErzeugen creates the dialog; FormulareFreigeben deletes it and sets this
// back to null before the main window, its parent, goes.
TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("Info"));

    ProductName = new QLabel(QStringLiteral("Tidemark Pro"), this);
    ProductName->setObjectName("ProductName");
    QFont gross = ProductName->font();
    // Scaled from the label's own font so that the title follows the font in use: 10 pt becomes 16
    // pt.
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    ProductName->setFont(gross);

    Version = new QLabel(QStringLiteral("Version 4.7b"), this);
    Version->setObjectName("Version");

    Comments = new QLabel(QStringLiteral("Meldungen, Wettfahrtprotokolle, Ergebnisse und Ergebnislisten "
                                         "für das Regattabüro."),
                          this);
    Comments->setObjectName("Comments");
    Comments->setWordWrap(true);

    // The versions are those the program runs with, not those it was built with.
    Libraries = new QLabel(QStringLiteral("Verwendete Bibliotheken:\n"
                                          "Qt %1 – GNU LGPL Version 3\n"
                                          "SQLite %2 – gemeinfrei (Public Domain)\n"
                                          "libxlsxwriter – BSD-Lizenz (2 Klauseln)\n"
                                          "Liberation-Schriften – SIL Open Font License 1.1")
                               .arg(QString::fromLatin1(qVersion()), QString::fromLatin1(sqlite3_libversion())),
                           this);
    Libraries->setObjectName("Libraries");
    Libraries->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *knoepfe = new QDialogButtonBox(this);
    OKButton = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    // A click on a button with AcceptRole makes the box emit accepted, which closes the dialog
    // with the result Accepted.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(ProductName);
    layout->addWidget(Version);
    layout->addSpacing(6);
    layout->addWidget(Comments);
    layout->addSpacing(6);
    layout->addWidget(Libraries);
    layout->addSpacing(8);
    layout->addWidget(knoepfe);
    // Sized to its content; Esc closes it as QDialog's reject does.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label can shrink in width, and the user can't resize a fixed-size dialog, so
    // this minimum keeps the text from wrapping too narrowly.
    Comments->setMinimumWidth(360);
}

} // namespace tmk
