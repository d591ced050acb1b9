// A new file group whose tables the tests fill directly: classes, boats, results and race
// protocols; then the class is loaded and scored as the scoring page does, and the tables are
// read back. Start is the fixture that starts the program: the data layer and the scoring with a
// stand-in of the work form (scoring/LaufTestHilfe.h), or the whole program (entry/LaufTestHilfe.h).
#pragma once
#include "platform/text/FormatSettings.h"
#include "scoring/WertLaden.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"

#include <gtest/gtest.h>

#include <QScopedValueRollback>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace tmtest {

using Felder = std::initializer_list<std::pair<const char *, QVariant>>;

template <class Start>
class LaufTestAuf : public Start {
protected:
    void SetUp() override
    {
        Start::SetUp();
        tmk::Fmt().DecimalSeparator = QLatin1Char(',');
        tmk::DateigruppeNeu();
        ASSERT_TRUE(tmk::DataModule2->Klassen.Active());
    }
    void TearDown() override
    {
        tmk::WertListeFreigeben();
        tmk::Fmt().DecimalSeparator = QLatin1Char(',');
        Start::TearDown();
    }

    static void Setzen(tmk::Table &t, Felder felder)
    {
        for (const auto &[name, wert] : felder)
            t.FieldByName(QLatin1String(name)).SetValue(wert);
    }

    // A class: class scoring by sailed ranks under low point unless the fields say otherwise.
    static void KlasseAnlegen(int nr, Felder felder = {})
    {
        tmk::Table &k = tmk::DataModule2->Klassen;
        k.Append();
        Setzen(k, {{"KlNr", nr},
                   {"KlName", QStringLiteral("Klasse %1").arg(nr)},
                   {"Wert_Art", "K"},
                   {"Erg_Art", "R"},
                   {"Pkt_System", "LPS"},
                   {"Kl_Art", "P"},
                   {"Gewert_Wf", QString(tmk::MaxWettfahrten, QLatin1Char('0'))}});
        Setzen(k, felder);
        k.Post();
        // A new class record gets its start times blanked by the table's rules; set them after.
        for (const auto &[name, wert] : felder)
            if (QLatin1String(name) == QLatin1String("StartZeit")) {
                k.Edit();
                k.FieldByName(QLatin1String(name)).SetValue(wert);
                k.Post();
            }
    }

    static QString SSNr(const QString &snr) { return QStringLiteral("GER") + snr; }

    // A boat "GER <snr>" of primary class pkl, stored as an import stores it: with the key given,
    // without the checks of typed input.
    static void Boot(const QString &snr, int pkl, Felder felder = {})
    {
        QScopedValueRollback<bool> laden(tmk::ImportLaeuft, true);
        tmk::Table &s = tmk::DataModule2->Segler;
        s.SetFiltered(false);
        s.Append();
        Setzen(s, {{"SSNr", SSNr(snr)},
                   {"Nat", "GER"},
                   {"SNr", snr},
                   {"StmName", QStringLiteral("Stm ") + snr},
                   {"PKl", QString::number(pkl)}});
        Setzen(s, felder);
        s.Post();
    }

    // A boat's fields changed as an import writes them, past the checks of typed input.
    static void BootAendern(const QString &snr, Felder felder)
    {
        QScopedValueRollback<bool> laden(tmk::ImportLaeuft, true);
        tmk::Table &s = tmk::DataModule2->Segler;
        s.SetFiltered(false);
        ASSERT_TRUE(s.Locate(QStringLiteral("SSNr"), SSNr(snr))) << snr.toStdString();
        s.Edit();
        Setzen(s, felder);
        s.Post();
    }
    // Persons 4 to 6 of a boat in the crew table (CrewSaetzeErgaenzen gave it its record); with
    // no fields the boat's record is deleted.
    static void CrewSetzen(const QString &snr, Felder felder)
    {
        tmk::Table &c = tmk::DataModule2->Crew;
        const tmk::OhneMasterLink frei(c);
        ASSERT_TRUE(c.Locate(QStringLiteral("SSNr"), SSNr(snr), tmk::LocateOption::CaseInsensitive)) << snr.toStdString();
        if (felder.size() == 0) {
            c.Delete();
            return;
        }
        c.Edit();
        Setzen(c, felder);
        c.Post();
    }
    // A class record's fields changed (nothing happens for none).
    static void KlasseAendern(int nr, Felder felder)
    {
        if (felder.size() == 0)
            return;
        tmk::Table &k = tmk::DataModule2->Klassen;
        ASSERT_TRUE(k.Locate(QStringLiteral("KlNr"), nr)) << nr;
        k.Edit();
        Setzen(k, felder);
        k.Post();
    }
    // The regatta's header record with these fields (added when the table is still empty).
    static void RegattaSetzen(Felder felder)
    {
        tmk::Table &r = tmk::DataModule2->Regatta;
        if (r.IsEmpty())
            r.Append();
        else
            r.Edit();
        Setzen(r, felder);
        r.Post();
    }

    // The result of a boat in race w (Wfx = Wf = w).
    static void Ergebnis(const QString &snr, int w, Felder felder)
    {
        tmk::Table &e = tmk::DataModule2->Ergeb;
        e.SetFiltered(false);
        e.Append();
        Setzen(e, {{"SSNr", SSNr(snr)}, {"Wfx", w}, {"Wf", w}, {"Nat", "GER"}, {"SNr", snr}});
        Setzen(e, felder);
        e.Post();
    }
    static void Rang(const QString &snr, int w, int rang) { Ergebnis(snr, w, {{"GesegRang", QString::number(rang)}}); }
    static void Code(const QString &snr, int w, const char *code) { Ergebnis(snr, w, {{"DNF", code}}); }

    // The worked example's results of the boats A to E in races 1 to 3: A 1, 2, 3; B 2, 1, 4;
    // C 3, 4, 1; D 4, 3, 2; E DNF, DNS, DNC.
    static void BeispielErgebnisse()
    {
        const char *rennen[3][4] = {{"A", "B", "C", "D"}, {"B", "A", "D", "C"}, {"C", "D", "A", "B"}};
        for (int w = 1; w <= 3; ++w)
            for (int i = 0; i < 4; ++i)
                Rang(rennen[w - 1][i], w, i + 1);
        Code("E", 1, "DNF");
        Code("E", 2, "DNS");
        Code("E", 3, "DNC");
    }

    // As the scoring page starts the secondary class sek through its primary class prim: prim's
    // Klasse entry carries sek's discards, ranking-list flag and factor, its own are kept aside.
    static void SekundaerUeberPrimaer(int sek, int prim)
    {
        tmk::TKlassenDaten &p = tmk::Klasse[size_t(prim)];
        const tmk::TKlassenDaten &s = tmk::Klasse[size_t(sek)];
        tmk::SekAusPrimWertung = true;
        tmk::SekKlNrGemerkt = sek;
        tmk::StreicherGemerkt = p.Anz_Strei;
        tmk::RLWertGemerkt = p.RL_Wert;
        tmk::QFaktGemerkt = p.Q_Fakt;
        p.Anz_Strei = s.Anz_Strei;
        p.RL_Wert = s.RL_Wert;
        p.Q_Fakt = s.Q_Fakt;
    }

    // A protocol record as a stored group holds it, written past the race-protocol page's
    // rules (as an import writes it).
    static void Protokoll(const QString &klWf, Felder felder)
    {
        const QScopedValueRollback<bool> ohneRegeln(tmk::ImportLaeuft, true);
        tmk::Table &wf = tmk::DataModule2->Wf;
        wf.SetFiltered(false);
        wf.Append();
        Setzen(wf, {{"KlWf", klWf}, {"KlNr", QString::number(klWf.left(2).toInt())},
                    {"WfNr", QString::number(klWf.mid(2, 2).toInt())}});
        Setzen(wf, felder);
        wf.Post();
    }

    // As the scoring page: the class table, the class chosen, its list loaded, its races marked.
    static void Laden(int kl, const QString &flags)
    {
        tmk::KlassenLaden();
        tmk::AktKlNr = kl;
        tmk::WertKlasseLaden();
        tmk::GewerteteWf = flags + QString(tmk::MaxWettfahrten - flags.size(), QLatin1Char('0'));
        // The entries are in; what a run changes shows as unsaved data.
        tmk::SpeichernStatus(1);
    }

    static QString SegText(const QString &snr, const char *feld)
    {
        tmk::Table &s = tmk::DataModule2->Segler;
        s.SetFiltered(false);
        if (!s.Locate(QStringLiteral("SSNr"), SSNr(snr))) {
            ADD_FAILURE() << "no boat " << snr.toStdString();
            return QStringLiteral("<fehlt>");
        }
        return s.FieldByName(QLatin1String(feld)).AsString();
    }
    static QString ErgText(const QString &snr, int w, const char *feld)
    {
        tmk::Table &e = tmk::DataModule2->Ergeb;
        e.SetFiltered(false);
        e.SetIndexName(QString());
        if (!e.FindKey({SSNr(snr), w})) {
            ADD_FAILURE() << "no result " << snr.toStdString() << " " << w;
            return QStringLiteral("<fehlt>");
        }
        return e.FieldByName(QLatin1String(feld)).AsString();
    }
    static bool ErgVorhanden(const QString &snr, int w)
    {
        tmk::Table &e = tmk::DataModule2->Ergeb;
        e.SetFiltered(false);
        e.SetIndexName(QString());
        return e.FindKey({SSNr(snr), w});
    }
    static QString KlText(int kl, const char *feld)
    {
        tmk::Table &k = tmk::DataModule2->Klassen;
        k.SetFiltered(false);
        if (!k.Locate(QStringLiteral("KlNr"), kl)) {
            ADD_FAILURE() << "no class " << kl;
            return QStringLiteral("<fehlt>");
        }
        return k.FieldByName(QLatin1String(feld)).AsString();
    }
    static bool WfVorhanden(const QString &klWf)
    {
        tmk::Table &wf = tmk::DataModule2->Wf;
        wf.SetFiltered(false);
        return wf.Locate(QStringLiteral("KlWf"), klWf);
    }
    static QString WfText(const QString &klWf, const char *feld)
    {
        if (!WfVorhanden(klWf)) {
            ADD_FAILURE() << "no protocol " << klWf.toStdString();
            return QStringLiteral("<fehlt>");
        }
        return tmk::DataModule2->Wf.FieldByName(QLatin1String(feld)).AsString();
    }
    static int WfAnzahl()
    {
        tmk::Table &wf = tmk::DataModule2->Wf;
        wf.SetFiltered(false);
        return wf.RecordCount();
    }

    // Two boats with ranks 1 and 2 in races 1 and 2 of class kl.
    static void ZweiBoote(int kl, Felder klasse = {})
    {
        KlasseAnlegen(kl, klasse);
        const QString a = QStringLiteral("A%1").arg(kl), b = QStringLiteral("B%1").arg(kl);
        Boot(a, kl);
        Boot(b, kl);
        for (int w = 1; w <= 2; ++w) {
            Rang(a, w, 1);
            Rang(b, w, 2);
        }
    }

    // Sail numbers of the scoring list in its order.
    static QStringList Liste()
    {
        QStringList l;
        for (const tmk::TWertSatz *s = tmk::WertListeKopf; s != nullptr; s = s->Nachf)
            l << s->SNr;
        return l;
    }
    static const tmk::TWertSatz *Satz(const QString &snr)
    {
        for (const tmk::TWertSatz *s = tmk::WertListeKopf; s != nullptr; s = s->Nachf)
            if (s->SNr == snr)
                return s;
        ADD_FAILURE() << "no boat in the list " << snr.toStdString();
        static const tmk::TWertSatz leer;
        return &leer;
    }
};

// Low point, 5 boats, 3 races, 1 discard, ranking-list points.
// Race 1: A 1, B 2, C 3, D 4, E DNF; race 2: B 1, A 2, D 3, C 4, E DNS; race 3: C 1, D 2, A 3,
// B 4, E DNC. Codes score N + 1 = 6.
// Totals less the worst race (the first of equal worst): A 1+2+(3) = 3, B 2+1+(4) = 3,
// C 3+(4)+1 = 4, D (4)+3+2 = 5, E (6)+6+6 = 12. A and B tie on 3 with the places 1 and 2 each;
// the last race (A 3, B 4) puts A first. 4 ranked boats: (4 + 1 - R) x 100 / 4.
template <class Start>
class BeispielAuf : public LaufTestAuf<Start> {
protected:
    void Aufbauen(const char *punktSystem)
    {
        this->KlasseAnlegen(1, {{"Pkt_System", punktSystem}, {"Anz_Strei", 1}, {"RL_Wert", true}});
        for (const char *b : {"A", "B", "C", "D", "E"})
            this->Boot(b, 1);
        this->BeispielErgebnisse();
        this->Laden(1, "111");
    }

    struct SeglerFall {
        const char *boot;
        const char *gesamtPk;
        const char *gesamtRg;
        const char *rlPk;
    };
    // The list in the order A to E, and each boat's total, rank and ranking-list points in Segler.
    static void SeglerPruefen(std::initializer_list<SeglerFall> faelle)
    {
        EXPECT_EQ(BeispielAuf::Liste(), (QStringList{"A", "B", "C", "D", "E"}));
        for (const SeglerFall &f : faelle) {
            SCOPED_TRACE(f.boot);
            EXPECT_EQ(BeispielAuf::SegText(f.boot, "GesamtPk"), f.gesamtPk);
            EXPECT_EQ(BeispielAuf::SegText(f.boot, "GesamtRg"), f.gesamtRg);
            EXPECT_EQ(BeispielAuf::SegText(f.boot, "RLPk"), f.rlPk);
        }
    }
};

} // namespace tmtest
