// The ground of the tests of the result lists of races: the six report forms made as start-up
// makes them, the worked example's class scored as the print page leaves it, and helpers that
// read the page model.
#pragma once
#include "ListenTestHilfe.h"
#include "lists/formulare/ErgebnisListe15Wf.h"
#include "lists/formulare/ErgebnisListe1Wf.h"
#include "lists/formulare/ErgebnisListe3Wf.h"
#include "lists/formulare/ErgebnisListe4Wf.h"
#include "lists/formulare/ErgebnisListe6Wf.h"
#include "lists/formulare/ErgebnisListeYardstick.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertungOberflaeche.h"
#include "store/Filter.h"

#include <QScopedValueRollback>

namespace tmtest {

using namespace tmk; // the forms, the scoring list and the tables, as in the tests themselves

// The print page's race field, as the scoring reads it for the single-race list.
struct DruckSeiteVertretung : tmk::TWertungOberflaeche {
    int Wf = -1;
    int DruckWfNr() const override { return Wf; }
};

class ErgebnisListenTest : public ListenTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        WertungOberflaecheSetzen(&seite_);
        // The report forms, made as start-up makes them (no work form here).
        Rep12Wf2zForm = new TRep12Wf2zForm;
        Rep6Wf2zForm = new TRep6Wf2zForm;
        Rep4Wf2zForm = new TRep4Wf2zForm;
        Rep3Wf1zForm = new TRep3Wf1zForm;
        Rep4WfYstForm = new TRep4WfYstForm;
        Rep1Wf1zForm = new TRep1Wf1zForm;
        ListenKopfSetzen();
        DruckWerte.Seite.Wind = false;
        LandAnzeigen = true;
    }
    void TearDown() override
    {
        SetProgramNow({});
        delete Rep12Wf2zForm;
        delete Rep6Wf2zForm;
        delete Rep4Wf2zForm;
        delete Rep3Wf1zForm;
        delete Rep4WfYstForm;
        delete Rep1Wf1zForm;
        Rep12Wf2zForm = nullptr;
        Rep6Wf2zForm = nullptr;
        Rep4Wf2zForm = nullptr;
        Rep3Wf1zForm = nullptr;
        Rep4WfYstForm = nullptr;
        Rep1Wf1zForm = nullptr;
        WertungOberflaecheSetzen(nullptr);
        LaufTest::TearDown();
    }

    // The single-race list of race w: the class scored for it as the print page does.
    void FuerListeWerten(int w)
    {
        KlassenLaden();
        Listenart = 131;
        seite_.Wf = w;
        DruckWerte.Seite.WfNr = QString::number(w);
        KlasseFuerListeWerten(1);
        Table &seg = DataModule2->SegDr;
        if (!seg.Active())
            seg.Open();
        FilterSegDrKlasse(0);
        DataModule2->WfDr.Open();
    }

    DruckSeiteVertretung seite_;

    // Class 1 "Laser" with the worked example's boats A to E (races 1 to 3, one discard), scored
    // as the print page leaves it: A 1 2 (3), B 2 1 (4), C 3 (4) 1, D (4) 3 2, E (DNF 6) DNS 6
    // DNC 6; totals A 3, B 3, C 4, D 5, E 12; A before B on the last race.
    void Beispiel(int crew = 1, Felder felder = {})
    {
        KlasseAnlegen(1, {{"KlName", "Laser"}, {"Msch_St", QString::number(crew)}, {"Anz_Strei", 1}});
        KlasseAendern(1, felder);
        for (const char *b : {"A", "B", "C", "D", "E"})
            Boot(b, 1, {{"StmVName", "Hans"}, {"StmName", QString::fromLatin1(b)}, {"StmDSV", "DSV-" + QString(b)},
                        {"StmClub", "SVH"}, {"VschVName", "Vera"}, {"VschName", QString::fromLatin1(b)},
                        {"VschClub", "KYC"}, {"YachtName", "Yacht " + QString(b)}});
        BeispielErgebnisse();
        Werten("111");
    }
    void Werten(const QString &flags)
    {
        Laden(1, flags);
        Wertungslauf();
        Table &seg = DataModule2->SegDr;
        if (!seg.Active())
            seg.Open();
        FilterSegDrKlasse(0);
        DataModule2->WfDr.Open();
    }
    static const PageModel &Lauf(TErgebnisForm &f) { return f.QuickRep1.Prepare(); }
    // The protocol of a race with these values (the scoring's write-back made the records of the
    // scored races); the print view sees it after reopening.
    static void WfDaten(const QString &klWf, Felder felder)
    {
        Table &wf = DataModule2->Wf;
        wf.SetFiltered(false);
        if (wf.Locate(QStringLiteral("KlWf"), klWf)) {
            const QScopedValueRollback<bool> ohneRegeln(tmk::ImportLaeuft, true);
            wf.Edit();
            Setzen(wf, felder);
            wf.Post();
        } else {
            Protokoll(klWf, felder);
        }
        DataModule2->WfDr.Close();
        DataModule2->WfDr.Open();
    }
    static QStringList Texte(const ModelPage &p, const QString &control)
    {
        QStringList l;
        for (const PageItem *it : p.FindAll(control))
            if (it->Type == PageItem::Kind::Text)
                l << it->Text;
        return l;
    }
    static const PageItem *Item(const ModelPage &p, const QString &control, int n = 0)
    {
        int i = 0;
        for (const PageItem *it : p.FindAll(control))
            if (it->Type == PageItem::Kind::Text && i++ == n)
                return it;
        return nullptr;
    }
    static double Links(const TErgebnisForm &f) { return f.QuickRep1.Page.LeftMargin * kPxJeMm; }
    static double Oben(const TErgebnisForm &f) { return f.QuickRep1.Page.TopMargin * kPxJeMm; }
    // "sail number place" of every boat in print order.
    static QStringList Plaetze(const ModelPage &p)
    {
        const QStringList snr = Texte(p, "dtDBSNr"), platz = Texte(p, "dtLaPlatz");
        QStringList l;
        for (int i = 0; i < snr.size() && i < platz.size(); ++i)
            l << snr[i] + " " + platz[i];
        return l;
    }
    static void Legende(std::initializer_list<int> kennz, const QString &text)
    {
        LegendenKennz.fill(false);
        for (int k : kennz)
            LegendenKennz[size_t(k)] = true;
        LegendenText = text;
    }
};

} // namespace tmtest
