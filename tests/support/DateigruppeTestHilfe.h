// The file group's tests' ground: a new group with a class and a boat, saving and opening
// through the scripted file dialogs, the files of the program folder, and a mark written into
// every table of a group so that a test can tell which save each file on disk comes from. Start
// is the fixture that starts the program (StoreTest, ProgramTest).
#pragma once
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/WfRegeln.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopedValueRollback>
#include <QStringList>
#include <gtest/gtest.h>

namespace tmtest {

inline const QString kSichern = "'  geändert und  n i c h t  gesichert!   Sichern?";

// Where each table of a group carries the mark: file extension, table field.
struct Markenfeld {
    const char *ext, *feld;
};
inline const Markenfeld kMarkenfelder[] = {{".R47", "RegName"},  {".K47", "KlName"},     {".S47", "StmName"},
                                          {".E47", "Reserve"},  {".W47", "WfBemerkung"}, {".C47", "Crew4Name"}};

// The mark of each saved file of the group at base, read from the file itself ("<fehlt>" for a
// missing file, "<kaputt>" for one that cannot be read).
inline QStringList MarkenAufPlatte(const QString &base)
{
    QStringList l;
    for (const Markenfeld &m : kMarkenfelder) {
        const QString datei = tmk::GruppenDatei(base, m.ext);
        if (!QFileInfo::exists(datei)) {
            l << "<fehlt>";
            continue;
        }
        try {
            tmk::Table probe("probe");
            probe.SetTableName(datei);
            probe.Open();
            probe.First();
            l << (probe.IsEmpty() ? QString("<leer>") : probe.FieldByName(m.feld).AsString());
        } catch (const std::exception &) {
            l << "<kaputt>";
        }
    }
    return l;
}

template <class Start>
class DateigruppeTestAuf : public Start {
protected:
    QString Data() const { return this->ProgramFolder(); }

    // A new group with one class and one boat, marked modified.
    void NewWithData(const QString &klName = "Opti A")
    {
        tmk::DateigruppeNeu();
        ASSERT_TRUE(tmk::DataModule2->Klassen.Active());
        tmk::Table &k = tmk::DataModule2->Klassen;
        k.Append();
        k.FieldByName("KlNr").SetAsInteger(1);
        k.FieldByName("KlName").SetAsString(klName);
        k.FieldByName("Gewert_Wf").SetAsString(QString(15, '0')); // as the classes page sets it up
        k.Post();
        // The boat is stored as an import stores it: with its key, without the checks of typing.
        QScopedValueRollback<bool> laden(tmk::ImportLaeuft, true);
        tmk::Table &s = tmk::DataModule2->Segler;
        s.SetFiltered(false);
        s.Append();
        s.FieldByName("SSNr").SetAsString("00     GER1GER&&&0100");
        s.FieldByName("SNr").SetAsString("GER1");
        s.FieldByName("Nat").SetAsString("GER");
        s.FieldByName("StmName").SetAsString("Müller");
        s.FieldByName("PKl").SetAsString("1");
        s.Post();
        tmk::SpeichernStatus(2);
    }
    void SaveAs(const QString &file)
    {
        this->Dlg().QueueFile(file);
        tmk::DateigruppeSpeichernUnter();
    }
    void Open(const QString &file)
    {
        this->Dlg().QueueFile(file);
        tmk::DateigruppeOeffnen();
    }
    // Renames the first class, as an edit on the classes page would, and marks the regatta modified.
    static void RenameClass(const QString &name)
    {
        tmk::Table &k = tmk::DataModule2->Klassen;
        k.First();
        k.Edit();
        k.FieldByName("KlName").SetAsString(name);
        k.Post();
        tmk::SpeichernStatus(2);
    }
    static QString ClassName()
    {
        tmk::Table &k = tmk::DataModule2->Klassen;
        k.First();
        return k.FieldByName("KlName").AsString();
    }
    QStringList Files() const
    {
        // The program folder is also the ini folder: its settings files are no group's files.
        QStringList l = QDir(Data()).entryList(QDir::Files, QDir::Name);
        l.removeIf([](const QString &f) { return f.endsWith(".ini"); });
        return l;
    }

    // A group with data in all six tables, each carrying the mark.
    void NewWithMarks(const QString &mark)
    {
        NewWithData();
        tmk::TDataModule2 &dm = *tmk::DataModule2;
        dm.Ergeb.Append();
        dm.Ergeb.FieldByName("SSNr").SetAsString("00     GER1GER&&&0100");
        dm.Ergeb.FieldByName("Wf").SetAsInteger(1);
        dm.Ergeb.Post();
        // A protocol the race-protocol page would post: class 1, race 1, counting (the page
        // reads the class's protocols when it is chosen: this group has none yet).
        tmk::ProtKlNr = 1;
        tmk::KlWfListe.clear();
        dm.Wf.SetFiltered(false);
        dm.Wf.Append();
        dm.Wf.FieldByName("WfNr").SetAsString("1");
        dm.Wf.FieldByName("WfArt").SetAsString("Gültige Wf");
        dm.Wf.Post();
        dm.Segler.First();
        dm.Crew.Append();
        dm.Crew.Post();
        Mark(mark);
    }
    // Writes the mark into the first record of every table of the open group.
    static void Mark(const QString &mark)
    {
        tmk::TDataModule2 &dm = *tmk::DataModule2;
        tmk::Table *tables[] = {&dm.Regatta, &dm.Klassen, &dm.Segler, &dm.Ergeb, &dm.Wf, &dm.Crew};
        tmk::ProtKlNr = 1; // the protocol's class, as the race-protocol page has it chosen
        for (int i = 0; i < 6; ++i) {
            tmk::Table &t = *tables[i];
            t.SetFiltered(false);
            t.First();
            t.Edit();
            t.FieldByName(kMarkenfelder[i].feld).SetAsString(mark);
            t.Post();
        }
        tmk::SpeichernStatus(2);
    }
    // The marks of the open group's tables.
    static QStringList OpenMarks()
    {
        tmk::TDataModule2 &dm = *tmk::DataModule2;
        tmk::Table *tables[] = {&dm.Regatta, &dm.Klassen, &dm.Segler, &dm.Ergeb, &dm.Wf, &dm.Crew};
        QStringList l;
        for (int i = 0; i < 6; ++i) {
            tmk::Table &t = *tables[i];
            if (!t.Active()) {
                l << "<zu>";
                continue;
            }
            t.SetFiltered(false);
            t.First();
            l << t.FieldByName(kMarkenfelder[i].feld).AsString();
        }
        return l;
    }
};

// The saved files of a group: the five a complete group has, and the crew file when asked.
inline QStringList Saved(const QString &base, bool crew = true)
{
    QStringList l;
    for (const char *e : {".R47", ".K47", ".S47", ".E47", ".W47", ".C47"})
        if (crew || QString(e) != ".C47")
            l << base + e;
    return l;
}

#ifdef TM_KILLSAVER
// Runs the helper program that is killed in the middle of a step (support/KillSaver.cpp) with
// the given arguments; its standard output, and whether it was killed.
inline QString KillHelfer(const QStringList &args, bool *getoetet = nullptr)
{
    QProcess p;
    p.start(TM_KILLSAVER, args);
    EXPECT_TRUE(p.waitForFinished(120000)) << args.join(' ').toStdString();
    const QString aus = QString::fromLocal8Bit(p.readAllStandardOutput());
    if (getoetet)
        *getoetet = p.exitStatus() == QProcess::CrashExit;
    EXPECT_TRUE(p.exitStatus() == QProcess::CrashExit || p.exitCode() == 0)
        << "exit " << p.exitCode() << ": " << p.readAllStandardError().toStdString();
    return aus;
}
#endif

} // namespace tmtest
