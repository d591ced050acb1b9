// The options tests' ground: the whole program with a new regatta, the options dialog shown
// offscreen, and small helpers to click, read the header record and write the program ini.
#pragma once
#include "app/Hauptfenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/Sprachtexte.h"
#include "platform/text/IniFile.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "entry/formular/Einstellungen.h"
#include "store/Globals.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/dialoge/OptionenAnzeige.h"
#include "store/Optionen.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabBar>
#include <QTest>

namespace tmtest {

class OptionenTest : public ProgramTest {
protected:
    static tmk::Table &R() { return tmk::DataModule2->Regatta; }
    static QString Feld(const char *name) { return R().FieldByName(name).AsString(); }
    static bool Bool(const char *name) { return R().FieldByName(name).AsBoolean(); }
    static tmk::TOption &O() { return *tmk::Option; }

    static void Ini(const QString &section, const QString &key, const QString &value)
    {
        tmk::IniFile(tmk::ProgrammIniDatei).WriteString(section, key, value);
    }
    static QString IniWert(const QString &section, const QString &key)
    {
        return tmk::IniFile(tmk::ProgrammIniDatei).ReadString(section, key, QStringLiteral("<fehlt>"));
    }

    // The dialog as the main window's option commands show it, but not modal.
    static void Zeigen(int seite = -1)
    {
        tmk::Option->ZeigeSeite(seite);
        tmk::Option->show();
        QApplication::processEvents();
    }
    static void Klick(QAbstractButton *b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // Check boxes and radio buttons take a click on their mark, not on empty space right of it.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(qMin(8, b->width() / 2), b->height() / 2));
    }
    // The control's own enabled state (the print page's groups may be locked as a whole).
    static bool SelbstFrei(const QWidget *w) { return !w->testAttribute(Qt::WA_ForceDisabled); }
    static void Ok() { Klick(tmk::Option->BtnOptionOK); }
    static void Abbrechen() { Klick(tmk::Option->BtnOptionAbbr); }
    // Clicks the tab of the page like a user.
    static void TabKlick(QWidget *page)
    {
        QTabBar *bar = tmk::Option->PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tmk::Option->PageControl1->indexOf(page)).center());
    }
    // A BMP picture of this size.
    static void Bild(const QString &datei, QSize groesse = QSize(40, 30))
    {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(QColor(20, 80, 160));
        ASSERT_TRUE(bild.save(datei, "BMP")) << datei.toStdString();
    }
    // The header record into edit, a field set and posted, as another page would do it.
    static void Setzen(const char *name, const QVariant &wert)
    {
        if (R().State() == tmk::DataSetState::Browse)
            R().Edit();
        R().FieldByName(name).SetValue(wert);
        R().Post();
    }
    void SpeichernUnter(const QString &datei)
    {
        Dlg().QueueFile(datei);
        tmk::DateigruppeSpeichernUnter();
    }
    void Oeffnen(const QString &datei)
    {
        Dlg().QueueFile(datei);
        tmk::DateigruppeOeffnen();
    }
    QString Grafiken() const { return ProgramFolder() + "Grafik/"; }
    void GrafikOrdnerAnlegen() const { QDir().mkpath(Grafiken()); }
};

} // namespace tmtest
