// The whole program with a new file group, shown and active, for tests of the race protocol:
// classes and protocol records written into the tables, the page "Wf-Protokoll" used with the
// keyboard and the mouse as a race officer uses it.
#pragma once
#include "app/MainUnit.h"
#include "entry/KlassenTabelle.h"
#include "entry/UnitA.h"
#include "platform/text/FormatSettings.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/WfRegeln.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>

namespace tmtest {

using ProtokollFelder = std::initializer_list<std::pair<const char *, QVariant>>;

class WfTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        tmk::Fmt().DecimalSeparator = QLatin1Char(',');
        tmk::MainForm->resize(1280, 850);
        tmk::MainForm->show();
        QApplication::setActiveWindow(tmk::MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tmk::MainForm));
        tmk::DateigruppeNeu();
        ASSERT_TRUE(tmk::DataModule2->Wf.Active());
    }

    static tmk::Table &Wf() { return tmk::DataModule2->Wf; }
    static tmk::TFormA &F() { return *tmk::FormA; }

    // A class in the classes file and the class table.
    static void KlasseAnlegen(int nr, const QString &name, const char *wertArt = "K", const char *klArt = "P")
    {
        tmk::Table &k = tmk::DataModule2->Klassen;
        k.Append();
        k.FieldByName("KlNr").SetAsInteger(nr);
        k.FieldByName("KlName").SetAsString(name);
        k.FieldByName("Wert_Art").SetAsString(QLatin1String(wertArt));
        k.FieldByName("Kl_Art").SetAsString(QLatin1String(klArt));
        k.Post();
        tmk::KlassenLaden();
    }

    // A protocol record as a stored group holds it (past the page's rules).
    static void Protokoll(const QString &klWf, ProtokollFelder felder = {})
    {
        const QScopedValueRollback<bool> ohneRegeln(tmk::ImportLaeuft, true);
        tmk::Table &wf = Wf();
        wf.Append();
        wf.FieldByName("KlWf").SetAsString(klWf);
        wf.FieldByName("KlNr").SetAsString(QString::number(klWf.left(2).toInt()));
        wf.FieldByName("WfNr").SetAsString(QString::number(klWf.mid(2, 2).toInt()));
        wf.FieldByName("WfArt").SetAsString(klWf.mid(4, 1) == QLatin1String("A") ? QStringLiteral("Abgebrochen")
                                                                                  : QStringLiteral("Gültige Wf"));
        for (const auto &[name, wert] : felder)
            wf.FieldByName(QLatin1String(name)).SetValue(wert);
        wf.Post();
    }

    // The value of a field of the protocol with that key, looked up past the page's filter.
    static QString WfWert(const QString &klWf, const char *feld)
    {
        tmk::Table &dr = tmk::DataModule2->WfDr;
        if (!dr.Active())
            dr.Open();
        dr.SetFiltered(false);
        if (!dr.Locate("KlWf", klWf)) {
            ADD_FAILURE() << "no protocol " << klWf.toStdString();
            return QStringLiteral("<fehlt>");
        }
        return dr.FieldByName(QLatin1String(feld)).AsString();
    }
    static bool WfVorhanden(const QString &klWf)
    {
        tmk::Table &dr = tmk::DataModule2->WfDr;
        if (!dr.Active())
            dr.Open();
        dr.SetFiltered(false);
        return dr.Locate("KlWf", klWf);
    }
    // Every key of class kl in the table, in key order.
    static QStringList Schluessel(int kl)
    {
        QStringList l;
        tmk::Table &dr = tmk::DataModule2->WfDr;
        if (!dr.Active())
            dr.Open();
        dr.SetFiltered(false);
        for (dr.First(); !dr.Eof(); dr.Next())
            if (dr.FieldByName("KlWf").AsString().left(2).toInt() == kl)
                l << dr.FieldByName("KlWf").AsString();
        return l;
    }

    // Lets the deferred focus changes happen. A modal dialog that closed leaves the main window
    // inactive on the offscreen platform; a window manager would activate it again.
    static void Warten()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        if (!tmk::MainForm->isActiveWindow()) {
            QApplication::setActiveWindow(tmk::MainForm);
            (void)QTest::qWaitForWindowActive(tmk::MainForm);
            QApplication::processEvents();
        }
    }

    static void SeiteZeigen()
    {
        tmk::PageControl &pc = *F().PageControl1;
        QTabBar *bar = pc.tabBar();
        QApplication::processEvents();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(F().TSheetWfProtokoll)).center());
        ASSERT_EQ(pc.ActivePage(), F().TSheetWfProtokoll);
    }

    // Types into a control that takes the focus first.
    static void Tippen(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    // Leaves the control that has the focus with Tab.
    static void Verlassen()
    {
        QWidget *w = QApplication::focusWidget();
        if (w)
            QTest::keyClick(w, Qt::Key_Tab);
        Warten();
    }
    // Types a class number into EdWfKlNr and leaves it.
    static void KlasseTippen(const QString &text)
    {
        F().EdWfKlNr->setFocus();
        F().EdWfKlNr->selectAll();
        QTest::keyClick(F().EdWfKlNr, Qt::Key_Delete);
        QTest::keyClicks(F().EdWfKlNr, text);
        Verlassen();
    }

    static void Screenshot(QWidget *w, const char *name)
    {
        const QString ziel = qEnvironmentVariable("TM_SCREENSHOTS");
        if (!ziel.isEmpty())
            w->grab().save(ziel + QLatin1Char('/') + QLatin1String(name));
    }
};

} // namespace tmtest
