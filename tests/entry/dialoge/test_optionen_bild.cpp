// The options dialog as a person sees it: every control of every page inside its page, none
// covering another, every caption shown whole. The pages are saved as pictures into the folder
// that TM_SCREENSHOTS names, when it is set.
#include "test_optionen_hilfe.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tmk;

namespace {

class OptionBild : public tmtest::OptionenTest {};

// The controls a user reads or works with, shown on the page.
QList<QWidget *> Bedienelemente(QWidget *seite)
{
    QList<QWidget *> out;
    for (QWidget *w : seite->findChildren<QWidget *>()) {
        const bool art = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
                         qobject_cast<QComboBox *>(w) || qobject_cast<QLabel *>(w) ||
                         (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) &&
                          !qobject_cast<QComboBox *>(w->parentWidget()));
        if (art && w->isVisibleTo(seite) && !w->objectName().isEmpty())
            out << w;
    }
    return out;
}

QRect AufSeite(QWidget *w, QWidget *seite) { return QRect(w->mapTo(seite, QPoint(0, 0)), w->size()); }

} // namespace

TEST_F(OptionBild, EveryPageShowsItsControlsWholeAndApart)
{
    GrafikOrdnerAnlegen();
    Bild(Grafiken() + "Stander.bmp", QSize(60, 40));
    Ini("Drucken", "GrafikDir", Grafiken());
    Ini("Drucken", "Logo", "1");
    DateigruppeNeu();
    LogoGrafikDatei = Grafiken() + "Stander.bmp";
    LogoName = "Stander.bmp";
    Zeigen(0);
    ASSERT_TRUE(O().LogoGeladen());
    for (int i = 0; i < O().PageControl1->PageCount(); ++i) {
        O().ZeigeSeite(i);
        QApplication::processEvents();
        QWidget *seite = O().PageControl1->ActivePage();
        SCOPED_TRACE(seite->objectName().toStdString());
        if (const QString ziel = qEnvironmentVariable("TM_SCREENSHOTS"); !ziel.isEmpty()) {
            ASSERT_TRUE(O().grab().save(ziel + QString("/optionen_seite%1.png").arg(i)));
        }
        const QList<QWidget *> elemente = Bedienelemente(seite);
        EXPECT_GE(elemente.size(), 4);
        for (QWidget *w : elemente) {
            const QRect r = AufSeite(w, seite);
            EXPECT_TRUE(seite->rect().contains(r)) << w->objectName().toStdString();
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QLabel *>(w) ||
                qobject_cast<QPushButton *>(w)) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString() << " is cut";
            }
        }
        for (int a = 0; a < elemente.size(); ++a)
            for (int b = a + 1; b < elemente.size(); ++b) {
                QWidget *x = elemente[a], *y = elemente[b];
                if (x->isAncestorOf(y) || y->isAncestorOf(x))
                    continue;
                // The preview's caption lies under the logo on purpose.
                if (x->parentWidget() == O().PaGrafik && y->parentWidget() == O().PaGrafik)
                    continue;
                EXPECT_FALSE(AufSeite(x, seite).intersects(AufSeite(y, seite)))
                    << x->objectName().toStdString() << " covers " << y->objectName().toStdString();
            }
    }
    // The preview panel lies inside the graphics area at its shape's place.
    EXPECT_TRUE(O().GrafikFlaeche->rect().contains(O().PaGrafik->geometry()));
}
