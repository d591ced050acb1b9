// The race protocol's tests' ground: a new file group, classes and protocol records written into
// the tables, and the protocols read back past the page's filter. Start is the fixture that
// starts the program (StoreTest, ProgramTest); Anzeigen() is what it does before the group is
// made.
#pragma once
#include "platform/text/FormatSettings.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"
#include "store/WfRegeln.h"

#include <QScopedValueRollback>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace tmtest {

using ProtokollFelder = std::initializer_list<std::pair<const char *, QVariant>>;

template <class Start>
class WfTestAuf : public Start {
protected:
    void SetUp() override
    {
        Start::SetUp();
        tmk::Fmt().DecimalSeparator = QLatin1Char(',');
        Anzeigen();
        tmk::DateigruppeNeu();
        ASSERT_TRUE(tmk::DataModule2->Wf.Active());
    }
    virtual void Anzeigen() {}

    static tmk::Table &Wf() { return tmk::DataModule2->Wf; }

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
};

} // namespace tmtest
