// The check of what a window shows that the page tests share (support/Bildpruefung.h), on a small
// window: it finds a control sticking out of its panel, two controls on one spot, a cut caption and
// a field too narrow for its text, and passes a layout that gives each its room.
#include "support/Bildpruefung.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

template <class T>
T *Neu(QWidget *parent, const char *name, const QString &text = {})
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    if constexpr (requires { w->setText(text); })
        w->setText(text);
    return w;
}

} // namespace

TEST(Fensterpruefung, FindsWhatAPersonSeesAtAGlance)
{
    QWidget fenster;
    fenster.setObjectName("Fenster");
    fenster.resize(600, 300);
    auto *zeile = new QHBoxLayout(&fenster);
    auto *name = Neu<QLabel>(&fenster, "LaName", "Name des Segelclubs");
    auto *feld = Neu<QLineEdit>(&fenster, "EdName", "Kieler Yacht-Club");
    auto *knopf = Neu<QPushButton>(&fenster, "BtnOk", "&Übernehmen");
    zeile->addWidget(name);
    zeile->addWidget(feld);
    zeile->addWidget(knopf);
    zeile->addStretch();
    fenster.show();
    QApplication::processEvents();
    EXPECT_EQ(tmtest::Darstellungsfehler(&fenster), QStringList{}) << "a layout gives each its room";

    // A caption squeezed, a field too narrow, a button over the field, a panel's child outside it.
    zeile->setEnabled(false);
    name->setGeometry(10, 10, 40, 20);
    feld->setGeometry(60, 10, 50, 22);
    knopf->setGeometry(90, 10, 120, 26);
    auto *panel = Neu<QFrame>(&fenster, "PaUnten");
    panel->setGeometry(10, 100, 200, 40);
    auto *drin = Neu<QLabel>(panel, "LaDrin", "Hinweis");
    drin->setGeometry(150, 5, 100, 20);
    panel->show();
    QApplication::processEvents();
    const QStringList fehler = tmtest::Darstellungsfehler(&fenster);
    auto gefunden = [&fehler](const QString &anfang) {
        return std::any_of(fehler.begin(), fehler.end(), [&anfang](const QString &f) { return f.startsWith(anfang); });
    };
    EXPECT_TRUE(gefunden("LaName (QLabel) is cut")) << fehler.join('\n').toStdString();
    EXPECT_TRUE(gefunden("EdName (QLineEdit) is too narrow for \"Kieler Yacht-Club\"")) << fehler.join('\n').toStdString();
    EXPECT_TRUE(gefunden("EdName (QLineEdit) covers BtnOk (QPushButton)")) << fehler.join('\n').toStdString();
    EXPECT_TRUE(gefunden("LaDrin (QLabel) sticks out of PaUnten (QFrame)")) << fehler.join('\n').toStdString();

    // The same spot on purpose: a pick list laid over a field.
    EXPECT_FALSE(tmtest::Darstellungsfehler(&fenster, {{knopf, feld}}).join('\n').contains("covers"));
}
