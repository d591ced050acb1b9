// The page "Segler": choosing the class, the layout for the options and the class, the crew rows,
// the boat key and its carry-over, the running numbers, the look-ups and the birth-year sort.
#include "scoring/LaufTestHilfe.h"

#include "app/MainUnit.h"
#include "entry/Bereiche.h"
#include "entry/SeglerSeite.h"
#include "entry/SeglerSeitenPlan.h"
#include "platform/ui/Tags.h"
#include "store/OptionU.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

// Walks the sailors page through several classes, options and widths and grabs a picture of the
// main window at each stage. The pictures are for looking at: apart from the window becoming
// active, nothing is asserted. Classes must be laid down before one is chosen, since choosing
// reloads them and then types into the class edit.
class SeglerSeite : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        MainForm->resize(1280, 850);
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        // Typing and leaving an edit depend on keyboard focus, which needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        FormA->PageControl1->SetActivePage(FormA->TSheetSegler);
    }
    // As the user types the class number and leaves the edit.
    static void Waehlen(const QString &text)
    {
        KlassenLaden();
        QLineEdit &e = *FormA->Ed2KlNr;
        e.setFocus();
        e.selectAll();
        QTest::keyClick(&e, Qt::Key_Delete);
        QTest::keyClicks(&e, text);
        QTest::keyClick(&e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void Bild(const QString &name)
    {
        const QString ordner = qEnvironmentVariable("TM_BILDER");
        if (ordner.isEmpty())
            return;
        // Pending layout and paint events are handled first, so the picture shows the finished
        // page.
        QApplication::processEvents();
        QDir().mkpath(ordner);
        MainForm->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

} // namespace

TEST_F(SeglerSeite, Bilder)
{
    KlasseAnlegen(1, {{"Msch_St", "2"}, {"KlName", "Pirat"}});
    KlasseAnlegen(2, {{"Msch_St", "6"}, {"KlName", "Drachen"}, {"Wert_Art", "Y"}, {"Erg_Art", "Z"}, {"Jahrgang", true}, {"TeamWertung", true}, {"GR_Wert", true}});
    KlasseAnlegen(3, {{"Msch_St", "3"}, {"KlName", "ORC"}, {"Wert_Art", "G"}, {"Erg_Art", "Z"}});
    Waehlen("1");
    Bild("klasse1");
    // The options are switched on only after the first picture, which therefore shows the page
    // without them.
    for (DbCheckBox *b : {Option->CBYachtName, Option->CBJGLang, Option->CBNachmeldeGeld, Option->CBYstKorr, Option->CBMeldeKarte, Option->CBSegelAnweisung, Option->CBCheckIn})
        b->setChecked(true);
    LandAnzeigen = true;
    Option->SpinSekWert->SetValue(5);
    Option->CBMeldeKarte->setEnabled(true);
    Option->CBSegelAnweisung->setEnabled(true);
    Waehlen("a");
    SeglerSeiteEinrichten(1280);
    Bild("alle");
    // The layout for 800 is set while the window is still 1280 wide; the last picture then shrinks
    // the window itself.
    SeglerSeiteEinrichten(800);
    Bild("kompakt");
    MainForm->resize(800, 600);
    Bild("kompakt800");
}
