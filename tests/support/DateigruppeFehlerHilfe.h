// The ground of the file group's fault tests, with the data layer alone (StoreTest) and with the
// whole program (ProgramTest): the files of a folder, copies of a group, what a killed program
// leaves, and the helper program that is killed in the middle of a save (TM_KILLSAVER, which the
// test's executable names).
#pragma once
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/GruppenSicherung.h"
#include "support/DateigruppeTestHilfe.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QMap>
#include <QProcess>

namespace tmtest {

inline const QString kUeberschreiben = "Eine Datei mit diesem Namen existiert bereits!  Überschreiben?";

template <class Start>
class DateigruppeFehlerAuf : public DateigruppeTestAuf<Start> {
protected:
    void TearDown() override
    {
        tmk::SpeicherSchrittHaken = nullptr;
        tmk::DateiAufrufHaken = nullptr;
        DateigruppeTestAuf<Start>::TearDown();
    }
    // Every file of the folder and below, by path relative to it.
    static QStringList AlleDateien(const QString &ordner)
    {
        QStringList l;
        QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            l << QDir(ordner).relativeFilePath(it.next());
        l.sort();
        return l;
    }
    // What a save leaves only while it runs.
    static QStringList Reste(const QString &ordner)
    {
        QStringList l = AlleDateien(ordner);
        l.removeIf([](const QString &f) {
            return !f.endsWith(".neu~") && !f.endsWith(".alt~") && !f.endsWith(".umbenennen~");
        });
        return l;
    }
    // (Not by QFile::copy, which syncs every copy: the tests that copy groups by the hundred
    // would wait for the disk most of their time.)
    static void Kopieren(const QString &von, const QString &nach)
    {
        QDir().mkpath(QFileInfo(nach).absolutePath());
        ASSERT_TRUE(QFileInfo(von).isFile()) << von.toStdString();
        WriteAll(nach, ReadAll(von));
    }
    // The names of the classes of the open group.
    static QStringList Klassen()
    {
        tmk::Table &k = tmk::DataModule2->Klassen;
        QStringList l;
        for (k.First(); !k.Eof(); k.Next())
            l << k.FieldByName("KlName").AsString();
        return l;
    }
    // A field of every record a table file holds, read from the file.
    static QStringList WerteIn(const QString &datei, const char *feld)
    {
        tmk::Table probe("probe");
        probe.SetTableName(datei);
        probe.Open();
        QStringList l;
        for (probe.First(); !probe.Eof(); probe.Next())
            l << probe.FieldByName(feld).AsString();
        return l;
    }
    // The class names a classes file holds.
    static QStringList KlassenIn(const QString &datei) { return WerteIn(datei, "KlName"); }
    // A saved group with data in all six tables, each carrying the mark; no group is open after.
    void Gespeichert(const QString &mark, const QString &datei)
    {
        this->NewWithMarks(mark);
        this->SaveAs(this->Data() + datei);
        tmk::DateigruppeSchliessen();
    }
    // What a program killed with its group open leaves on disk: the folder as it is now, laid
    // back after the group was closed.
    void AbsturzNachahmen()
    {
        tmk::TabellenSchliessen(); // the files as they lie, complete
        QMap<QString, QByteArray> inhalt;
        for (const QString &f : QDir(this->Data()).entryList(QDir::Files))
            inhalt[this->Data() + f] = ReadAll(this->Data() + f);
        tmk::TabellenOeffnen();
        if (!tmk::SpeichernStatus(0))
            this->Dlg().Expect({tmk::MrNo, {}, {}, tmk::MsgKind::Confirmation, tmk::MsgButtons::YesNoCancel});
        tmk::DateigruppeSchliessen();
        ASSERT_TRUE(tmk::DateiBasis.isEmpty());
        for (auto it = inhalt.cbegin(); it != inhalt.cend(); ++it)
            WriteAll(it.key(), it.value());
    }
    // The names of the boats (helmsmen) a sailors file holds, each once, sorted.
    static QStringList SeglerIn(const QString &datei)
    {
        QStringList l = WerteIn(datei, "StmName");
        l.removeDuplicates();
        l.sort();
        return l;
    }
    // Runs the kill helper; its standard output.
    static QString Helfer(const QStringList &args, bool *getoetet = nullptr) { return KillHelfer(args, getoetet); }
    // The one folder the work was put aside into, with a separator; it must hold so many files.
    QString Beiseitegelegt(int anzahl) const
    {
        const QStringList beiseite = AlleDateien(this->Data() + "Wiederherstellung");
        EXPECT_EQ(beiseite.size(), anzahl) << beiseite.join(',').toStdString();
        return beiseite.isEmpty() ? QString()
                                  : this->Data() + "Wiederherstellung/" + beiseite.first().section('/', 0, 0) + "/";
    }
    // A saved regatta "Regatta.R47" with the class "Gesichert", opened by a program that posted the
    // class "NieGesichert" and the boat "Ungesichert" and was killed while writing more.
    void GetoetetBeimPosten()
    {
        this->NewWithData("Gesichert");
        this->SaveAs(this->Data() + "Regatta.R47");
        tmk::DateigruppeSchliessen();
        bool getoetet = false;
        Helfer({"posten", this->Data(), this->Data() + "Regatta.R47", "NieGesichert", "Halb"}, &getoetet);
        ASSERT_TRUE(getoetet);
        ASSERT_TRUE(QFileInfo::exists(this->Data() + "RegattaS.db-journal")) << "killed while writing";
    }
};

} // namespace tmtest
