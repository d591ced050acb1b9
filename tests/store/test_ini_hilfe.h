// The ini tests' ground: the whole program, started only once the test has laid down the files
// a start finds, and small helpers to write and read ini files exactly.
#pragma once
#include "store/Globals.h"
#include "store/IniOrdner.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <initializer_list>

namespace tmtest {

class IniTest : public ProgramTest {
protected:
    IniTest() { MitDatenbanken = false; }
    void SetUp() override {}
    void TearDown() override
    {
        if (gestartet_)
            ProgramTest::TearDown();
        tmk::ProgrammOrdnerBeschreibbar = beschreibbar_;
        tmk::SetKonfigurationsOrdnerVorgabe(QString());
    }
    // The start: every form, the ini folder and the program ini as the program makes them.
    void Starten()
    {
        ProgramTest::SetUp();
        gestartet_ = true;
    }
    QString P() const { return ProgramFolder(); }

    // The lines of an ini file as the program writes them: CR LF after each line.
    static QString Zeilen(std::initializer_list<QString> zeilen)
    {
        QString text;
        for (const QString &z : zeilen)
            text += z + QStringLiteral("\r\n");
        return text;
    }
    static void Schreiben(const QString &datei, const QString &text) { WriteAll(datei, text.toLatin1()); }
    // The file's text; a missing file reads as "<fehlt>".
    static QString Lesen(const QString &datei)
    {
        return QFileInfo::exists(datei) ? QString::fromLatin1(ReadAll(datei)) : QStringLiteral("<fehlt>");
    }
    static void Entfernen(const QString &datei) { QFile::remove(datei); }

private:
    bool gestartet_ = false;
    bool (*beschreibbar_)(const QString &) = tmk::ProgrammOrdnerBeschreibbar;
};

} // namespace tmtest
