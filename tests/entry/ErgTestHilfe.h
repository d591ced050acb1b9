// The whole program with a new file group, shown and active, for tests of result entry: classes
// with their result kinds, boats and stored results written into the tables, and the page
// "Ergebnisse" used with the keyboard and the mouse as a race officer uses it. Results are read
// back from Ergeb, which is what scoring and the lists read.
#pragma once
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/dialoge/KlassenwahlDialog.h"
#include "platform/db/DbError.h"
#include "platform/ui/DbNavigator.h"
#include "store/ErgRegeln.h"
#include "entry/WfTestHilfe.h"

#include <QScopedValueRollback>

#include <initializer_list>

namespace tmtest {

class ErgTest : public WfTest {
protected:
    static tmk::Table &Seg() { return tmk::DataModule2->Seg; }
    static tmk::Table &Ergeb() { return tmk::DataModule2->Ergeb; }

    // A class with its result kind ("R", "Z", "U", "S"), points system and start times.
    static void Klasse(int nr, const QString &name, const char *ergArt = "R", const char *klArt = "P",
                       const char *pktSystem = "LPS", const QString &startZeit = QString(), bool gruppe = false)
    {
        tmk::Table &k = tmk::DataModule2->Klassen;
        k.Append();
        k.FieldByName("KlNr").SetAsInteger(nr);
        k.FieldByName("KlName").SetAsString(name);
        k.FieldByName("Wert_Art").SetAsString(QStringLiteral("K"));
        k.FieldByName("Erg_Art").SetAsString(QLatin1String(ergArt));
        k.FieldByName("Kl_Art").SetAsString(QLatin1String(klArt));
        k.FieldByName("Pkt_System").SetAsString(QLatin1String(pktSystem));
        k.FieldByName("GR_Wert").SetAsBoolean(gruppe);
        k.Post();
        // A stored group may hold any start field, also a short one.
        k.Edit();
        k.FieldByName("StartZeit").SetAsString(startZeit);
        k.Post();
        tmk::KlassenLaden();
    }

    // The key of a boat as the sailors page builds it.
    static QString Schluessel(const QString &snr, int pkl, const QString &nat = QStringLiteral("GER"))
    {
        return QStringLiteral("00") + snr.rightJustified(10) + nat.leftJustified(3, QLatin1Char('#')) +
               QStringLiteral("&&&") + QString::number(pkl).rightJustified(2, QLatin1Char('0')) +
               QStringLiteral("00");
    }

    // A boat of class pkl (past the sailors page's checks, as a stored group holds it).
    static QString Boot(const QString &snr, int pkl, const QString &name = QString())
    {
        const QScopedValueRollback<bool> ohneRegeln(tmk::ImportLaeuft, true);
        tmk::Table &s = tmk::DataModule2->Segler;
        s.Append();
        const QString key = Schluessel(snr, pkl);
        s.FieldByName("SSNr").SetAsString(key);
        s.FieldByName("Nat").SetAsString(QStringLiteral("GER"));
        s.FieldByName("SNr").SetAsString(snr);
        s.FieldByName("PKl").SetAsString(QString::number(pkl));
        s.FieldByName("StmName").SetAsString(name.isEmpty() ? QStringLiteral("Segler ") + snr : name);
        s.Post();
        return key;
    }
    // Boats "1" .. "n" (sail numbers first + i) of class pkl; the keys in order.
    static QStringList Boote(int pkl, int n, int erste = 1)
    {
        QStringList keys;
        for (int i = 0; i < n; ++i)
            keys << Boot(QString::number(erste + i), pkl);
        tmk::KlassenSeglerZaehlen();
        return keys;
    }

    using Werte = std::initializer_list<std::pair<const char *, QVariant>>;
    // A stored result of a boat in race wf.
    static void Ergebnis(const QString &ssnr, int wf, Werte werte)
    {
        tmk::Table &e = Ergeb();
        e.Append();
        e.FieldByName("SSNr").SetAsString(ssnr);
        e.FieldByName("Wf").SetAsInteger(wf);
        e.FieldByName("Wfx").SetAsInteger(wf);
        for (const auto &[feld, wert] : werte)
            e.FieldByName(QLatin1String(feld)).SetValue(wert);
        e.Post();
    }

    // A field of the boat's result in race wf; "<kein>" when it has none.
    static QString ErgWert(const QString &ssnr, int wf, const char *feld)
    {
        tmk::Table &dr = tmk::DataModule2->ErgDr;
        if (!dr.Active())
            dr.Open();
        dr.SetFiltered(false);
        if (!dr.Locate("SSNr;Wfx", QVariantList{ssnr, wf}))
            return QStringLiteral("<kein>");
        return dr.FieldByName(QLatin1String(feld)).AsString();
    }
    static bool HatErgebnis(const QString &ssnr, int wf) { return ErgWert(ssnr, wf, "SSNr") != QLatin1String("<kein>"); }
    // A field of the boat's result, empty also when it has none.
    static QString ErgText(const QString &ssnr, int wf, const char *feld)
    {
        return HatErgebnis(ssnr, wf) ? ErgWert(ssnr, wf, feld) : QString();
    }
    // The sailed ranks of the boats in race wf, in the order of the keys given.
    static QStringList Raenge(const QStringList &keys, int wf = 1)
    {
        QStringList l;
        for (const QString &k : keys)
            l << ErgWert(k, wf, "GesegRang");
        return l;
    }

    // A field of the boat's row in the sailors file (the entry columns), past every view's filter.
    static QString SegWert(const QString &ssnr, const char *feld)
    {
        tmk::Table &s = tmk::DataModule2->Segler;
        tmk::TableWalk alle(s);
        alle.PrimaryUnfiltered();
        const QVariant v = s.Lookup("SSNr", ssnr, QLatin1String(feld));
        return v.toString();
    }

    static void ErgSeiteZeigen()
    {
        tmk::PageControl &pc = *F().PageControl1;
        QTabBar *bar = pc.tabBar();
        QApplication::processEvents();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(F().TSheetErgebnisse)).center());
        ASSERT_EQ(pc.ActivePage(), F().TSheetErgebnisse);
        Warten();
    }
    // Types a class number into EdEKlNr and leaves it.
    static void ErgKlasseTippen(const QString &text)
    {
        QLineEdit *e = F().EdEKlNr;
        Warten(); // the focus the last step handed on first
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        Verlassen();
    }
    // Types a race number into EdEWfNr and leaves it.
    static void WfTippen(const QString &text)
    {
        QLineEdit *e = F().EdEWfNr;
        Warten();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        Verlassen();
    }
    // Chooses class and race on the page.
    static void Laden(const QString &klasse, const QString &wf)
    {
        ErgKlasseTippen(klasse);
        WfTippen(wf);
    }

    // Makes the boat the current row of the entry list.
    static void Zeile(const QString &ssnr)
    {
        ASSERT_TRUE(Seg().Locate("SSNr", ssnr)) << ssnr.toStdString();
        Warten();
    }
    // Types into an entry edit of the current row, replacing what it shows.
    static void Eingeben(QLineEdit *e, const QString &text)
    {
        Warten();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Empties a mask edit and types a time from its first position, as a user does: the digits,
    // "_" for a position left out (the cursor moves on); "" leaves it empty.
    static void ZeitEingeben(tmk::DbMaskEdit *e, const QString &ziffern)
    {
        Warten();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Home);
        for (QChar c : ziffern) {
            if (c == QLatin1Char('_'))
                QTest::keyClick(e, Qt::Key_Right);
            else
                QTest::keyClicks(e, QString(c));
        }
    }
    // Posts the row as a routine of the page does (the focus stays where it is).
    static void Posten()
    {
        try {
            tmk::SegPosten();
        } catch (const tmk::EAbort &) {
            // refused: the row stays in edit state
        }
        Warten();
    }
    // Cancels the row's edit with the navigator's cancel button.
    static void Verwerfen()
    {
        if (Seg().Editing())
            F().DBNavE->Button(tmk::NavButton::Cancel)->click();
        Warten();
    }
    // Deletes every stored result.
    static void ErgebLeeren()
    {
        tmk::Table &e = Ergeb();
        {
            tmk::TableWalk alle(e);
            alle.PrimaryUnfiltered();
            while (!e.IsEmpty()) {
                e.First();
                e.Delete();
            }
        }
    }
    // Posts the row with the navigator's post button, as the user does.
    static void Buchen()
    {
        F().DBNavE->Button(tmk::NavButton::Post)->click();
        Warten();
    }
    // Types a value into an edit of the boat's row and posts it.
    static void Eintragen(const QString &ssnr, QLineEdit *e, const QString &text)
    {
        Zeile(ssnr);
        Eingeben(e, text);
        Buchen();
    }
};

} // namespace tmtest
