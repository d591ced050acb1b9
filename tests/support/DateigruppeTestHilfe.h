// The file group's tests' ground: a new group with a class and a boat, saving and opening
// through the scripted file dialogs, the files of the program folder. Start is the fixture that
// starts the program (StoreTest, ProgramTest).
#pragma once
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace tmtest {

inline const QString kSichern = "'  geändert und  n i c h t  gesichert!   Sichern?";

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
        tmk::Table &s = tmk::DataModule2->Segler;
        s.SetFiltered(false);
        s.Append();
        s.FieldByName("SSNr").SetAsString("00     GER1GER&&&0100");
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

} // namespace tmtest
