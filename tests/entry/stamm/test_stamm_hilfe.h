// The master-data tests' ground: the whole program, a folder for master files, and small helpers
// that lay down table files of any kind and read them back without the program.
#pragma once
#include "entry/formular/Arbeitsformular.h"
#include "platform/db/Table.h"
#include "platform/db/TableFile.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/Stammdaten.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tmtest {

class StammTest : public ProgramTest {
protected:
    QString D(const QString &name) const { return dir_.file(name); }
    QString Ordner() const { return dir_.path() + QStringLiteral("/"); }

    // A table file with these fields and records (each record's texts in field order).
    static void Anlegen(const QString &datei, const tmk::FieldDefs &felder, const QList<QStringList> &saetze = {})
    {
        tmk::Table t(QStringLiteral("Hilfe"));
        t.SetTableName(datei);
        t.FieldDefsList() = felder;
        t.CreateTable();
        t.Open();
        for (const QStringList &s : saetze) {
            t.Append();
            for (int i = 0; i < s.size(); ++i)
                t.Fields()[size_t(i)]->SetAsString(s[i]);
            t.Post();
        }
        t.Close();
    }
    // A sailor master file with one record per sail number.
    static void StammAnlegen(const QString &datei, const QStringList &segelNummern)
    {
        QList<QStringList> saetze;
        for (const QString &snr : segelNummern)
            saetze.append({QStringLiteral("Muster") + snr, QStringLiteral("Muster"), QStringLiteral("Hans"),
                           snr.rightJustified(10), QStringLiteral("GER"), snr});
        Anlegen(datei, tmk::StammFelder(), saetze);
    }
    // The records of a closed table file (texts of its first n fields), read without the program.
    static QList<QStringList> Saetze(const QString &datei, int n)
    {
        tmk::Table t(QStringLiteral("Lesen"));
        t.SetTableName(datei);
        t.Open();
        QList<QStringList> out;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList s;
            for (int i = 0; i < n; ++i)
                s << t.Fields()[size_t(i)]->AsString();
            out << s;
        }
        t.Close();
        return out;
    }
    static bool HatPrimaerindex(const QString &datei)
    {
        for (const tmk::IndexDef &d : tmk::TableFile::ReadIndexDefs(datei))
            if (d.IsPrimary())
                return true;
        return false;
    }
    void Seite(QWidget *seite) { tmk::FormA->PageControl1->SetActivePage(seite); }
    // The text of the last box shown.
    QString LetzteBox()
    {
        const QStringList m = Dlg().Messages();
        return m.isEmpty() ? QString() : m.last();
    }

    TempDir dir_;
};

} // namespace tmtest
