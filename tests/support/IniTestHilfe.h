// The ini tests' ground: the program (the data layer alone, or the whole program), started only
// once the test has laid down the files a start finds, and small helpers to write and read ini
// files exactly. Start is the fixture that starts it (StoreTest, ProgramTest).
#pragma once
#include "store/Globals.h"
#include "store/IniOrdner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <initializer_list>

namespace tmtest {

template <class Start>
class IniTestAuf : public Start {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        if (gestartet_)
            Start::TearDown();
        tmk::ProgrammOrdnerBeschreibbar = beschreibbar_;
        tmk::SetKonfigurationsOrdnerVorgabe(QString());
    }
    // The start: the ini folder and the program ini as the program makes them.
    void Starten()
    {
        Start::SetUp();
        gestartet_ = true;
    }
    QString P() const { return this->ProgramFolder(); }
    // The ini-folder files of the program folder and the program ini.
    QString Haupt() const { return P() + "IniDateiOrdner.ini"; }
    QString Backup() const { return P() + "IniDateiOrdnerBU.ini"; }
    QString Zwei() const { return P() + "IniDateiOrdner_2.ini"; }
    QString Ini() const { return P() + "test_store.ini"; }
    static QString Gemeinsam(const QString &ordner, const QString &ersterStart)
    {
        return Zeilen({"[Gemeinsamer]", "Ordner=" + ordner, "ErsterStart=" + ersterStart});
    }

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
