// A race sailed in an earlier group split: result entry puts the boats back into the groups they
// sailed it in, and leaving result entry scores the race again there and restores the current
// split, also when that scoring fails.
#include "entry/ErgTestHilfe.h"

#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "scoring/Nachwertung.h"

#include <array>

using namespace tmk;
using namespace tmtest;

namespace {

const QString kWiederHergestellt = QStringLiteral("Die Wettfahrt  1  wurde in der ursprünglichen Gruppeneinteilung "
                                                  "erneut gewertet!\rDanach wurde die aktuelle Gruppeneinteilung "
                                                  "wieder hergestellt!");

class GruppenNachwertung : public ErgTest {
protected:
    // Group classes 1 and 2 (race 1 fixed), the overall class 6 and class 5 without groups.
    // Race 1 was sailed with A and B in class 1, C and D in class 2; since then A and C changed
    // places. Z of class 5 carries a SavePKl of its own.
    void Aufbauen()
    {
        Klasse(1, "Gruppe Blau", "R", "P", "LPS", QString(), true);
        Klasse(2, "Gruppe Gelb", "R", "P", "LPS", QString(), true);
        Klasse(5, "Laser");
        Klasse(6, "Gesamt", "R", "S", "LPS", QString(), true);
        KlasseSetzen(1, {{"Anz_Strei", 1}, {"RL_Wert", true}, {"Q_Fakt", 1.5}, {"Gewert_Wf", "200000000000000"}});
        KlasseSetzen(2, {{"Gewert_Wf", "200000000000000"}});
        a = Boot("1", 2);
        b = Boot("2", 1);
        c = Boot("3", 1);
        d = Boot("4", 2);
        z = Boot("9", 5);
        for (const QString &k : {a, b, c, d})
            SeglerSetzen(k, {{"SK1", "6"}});
        SeglerSetzen(z, {{"SavePKl", "5"}});
        Ergebnis(a, 1, {{"GesegRang", "1"}, {"PKlGr", "1"}});
        Ergebnis(b, 1, {{"GesegRang", "2"}, {"PKlGr", "1"}});
        Ergebnis(c, 1, {{"GesegRang", "1"}, {"PKlGr", "2"}});
        Ergebnis(d, 1, {{"GesegRang", "2"}, {"PKlGr", "2"}});
        KlassenSeglerZaehlen();
    }
    static void KlasseSetzen(int nr, Werte werte)
    {
        Table &k = DataModule2->Klassen;
        ASSERT_TRUE(k.Locate("KlNr", nr));
        k.Edit();
        for (const auto &[feld, wert] : werte)
            k.FieldByName(QLatin1String(feld)).SetValue(wert);
        k.Post();
        KlassenLaden();
    }
    static void SeglerSetzen(const QString &ssnr, Werte werte)
    {
        const QScopedValueRollback<bool> ohneRegeln(ImportLaeuft, true);
        Table &s = DataModule2->Segler;
        TableWalk alle(s);
        alle.PrimaryUnfiltered();
        ASSERT_TRUE(s.Locate("SSNr", ssnr));
        s.Edit();
        for (const auto &[feld, wert] : werte)
            s.FieldByName(QLatin1String(feld)).SetValue(wert);
        s.Post();
    }
    // Class 1 and the race chosen on the page "Ergebnisse", the question answered with Yes.
    void RennenDerAltenEinteilung(const char *wf = "1")
    {
        ErgSeiteZeigen();
        ErgKlasseTippen("1");
        Dlg().ExpectBoxContaining(QStringLiteral("in einer anderen Gruppeneinteilung gesegelt!"), MrYes);
        Dlg().ExpectBoxContaining(QStringLiteral("Die Gruppeneinteilung entspricht jetzt wieder der"));
        WfTippen(QLatin1String(wf));
        ASSERT_TRUE(GrupNachwertungFaellig);
    }
    static void SeiteVerlassen()
    {
        PageControl &pc = *F().PageControl1;
        QTabBar *bar = pc.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(F().TSheetWertung)).center());
        Warten();
    }
    QStringList PKl() const
    {
        return {SegWert(a, "PKl"), SegWert(b, "PKl"), SegWert(c, "PKl"), SegWert(d, "PKl")};
    }

    QString a, b, c, d, z;
};

TEST_F(GruppenNachwertung, TheRaceIsScoredInItsOwnSplitAndTheCurrentSplitComesBack)
{
    Aufbauen();
    RennenDerAltenEinteilung();
    // Result entry put the boats into the groups they sailed race 1 in, also those of the
    // group not chosen.
    EXPECT_EQ(PKl(), (QStringList{"1", "1", "2", "2"}));
    EXPECT_EQ(SegWert(a, "SavePKl"), "2");
    EXPECT_EQ(SegWert(c, "SavePKl"), "1");
    SpeichernStatus(1);

    Dlg().Expect({MrOk, kWiederHergestellt, {}, MsgKind::Information, MsgButtons::Ok});
    SeiteVerlassen();
    ASSERT_EQ(F().PageControl1->ActivePage(), F().TSheetWertung);
    // Class 1 scored race 1 with A and B, alone: one discard would have been refused for a single
    // race with a warning.
    EXPECT_EQ(ErgText(a, 1, "WfPkt"), "1,0");
    EXPECT_EQ(ErgText(b, 1, "WfPkt"), "2,0");
    EXPECT_EQ(ErgText(c, 1, "WfPkt"), "") << "class 2 was not chosen";
    EXPECT_EQ(PKl(), (QStringList{"2", "1", "1", "2"}));
    for (const QString &k : {a, b, c, d})
        EXPECT_EQ(SegWert(k, "SavePKl"), "");
    EXPECT_EQ(SegWert(z, "PKl"), "5") << "a class without groups is left alone";
    EXPECT_EQ(SegWert(z, "SavePKl"), "5");
    // The class's own values are back, in memory and in the file.
    EXPECT_EQ(tmk::Klasse[1].Anz_Strei, 1);
    EXPECT_TRUE(tmk::Klasse[1].RL_Wert);
    EXPECT_FLOAT_EQ(tmk::Klasse[1].Q_Fakt, 1.5f);
    Table &k = DataModule2->Klassen;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    EXPECT_EQ(k.FieldByName("Gewert_Wf").AsString(), "200000000000000");
    EXPECT_EQ(k.FieldByName("Anz_Strei").AsInteger(), 1);
    EXPECT_TRUE(SpeichernStatus(0)) << "the re-scoring leaves the unsaved state alone";
    // Result entry has no class or race any more.
    EXPECT_FALSE(GrupNachwertungFaellig);
    EXPECT_FALSE(GrupKlasseGewaehlt);
    EXPECT_FALSE(ErgEingabeAktiv);
    EXPECT_FALSE(NachwertungAktiv);
    EXPECT_EQ(F().EdEKlNr->text(), "");
    EXPECT_EQ(F().EdEKlName->text(), "");
    EXPECT_EQ(F().EdEWfNr->text(), "");
    EXPECT_EQ(Seg().RecordCount(), 0);
}

TEST_F(GruppenNachwertung, AFailedScoringStillRestoresTheCurrentSplit)
{
    Aufbauen();
    // A boat of class 1 as a further class whose primary class no scoring can load.
    const QString e = Boot("5", 5);
    SeglerSetzen(e, {{"SK2", "1"}, {"PKl", "99"}});
    RennenDerAltenEinteilung();
    Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  260"));
    Dlg().ExpectBox(QStringLiteral("Die Klassen-Nr. 99 liegt außerhalb von 0 bis 15."));
    SeiteVerlassen();
    EXPECT_EQ(Dlg().Queued(), 0);
    EXPECT_FALSE(Dlg().WasShown(kWiederHergestellt));
    EXPECT_EQ(PKl(), (QStringList{"2", "1", "1", "2"}));
    EXPECT_EQ(SegWert(a, "SavePKl"), "");
    EXPECT_FALSE(GrupNachwertungFaellig);
    EXPECT_FALSE(ErgEingabeAktiv);
    EXPECT_FALSE(NachwertungAktiv);
    EXPECT_EQ(F().EdEWfNr->text(), "");
    EXPECT_EQ(tmk::Klasse[1].Anz_Strei, 1);
}

// Every boat gets back exactly the class it had: E, without a class of its own now (the groups
// were reset since), sailed race 1 in group 1 and is listed there, and is without a class again
// afterwards; entering in finishing order, whose end loads the race once more, does not make the
// groups the boats were put into their own.
TEST_F(GruppenNachwertung, EveryBoatGetsBackExactlyTheClassItHad)
{
    Aufbauen();
    const QString e = Boot("5", 1);
    SeglerSetzen(e, {{"PKl", ""}});
    Ergebnis(e, 1, {{"GesegRang", "3"}, {"PKlGr", "1"}});
    KlassenSeglerZaehlen();
    RennenDerAltenEinteilung();
    EXPECT_EQ(Seg().RecordCount(), 3) << "A, B and E sailed race 1 in group 1";
    EXPECT_EQ(SegWert(e, "PKl"), "1");
    EXPECT_EQ(tmk::Klasse[1].Anz_Segler, 3);

    QTest::mouseClick(F().TBtnErgZE, Qt::LeftButton);
    Warten();
    ASSERT_TRUE(SeglerWahlZE->isVisible());
    QTest::mouseClick(SeglerWahlZE->BtnZEEnde, Qt::LeftButton);
    Warten();
    EXPECT_EQ(Seg().RecordCount(), 3);
    EXPECT_EQ(PKl(), (QStringList{"1", "1", "2", "2"}));

    Dlg().Expect({MrOk, kWiederHergestellt, {}, MsgKind::Information, MsgButtons::Ok});
    SeiteVerlassen();
    EXPECT_EQ(PKl(), (QStringList{"2", "1", "1", "2"}));
    EXPECT_EQ(SegWert(e, "PKl"), "") << "without a class, as before";
    for (const QString &k : {a, b, c, d, e})
        EXPECT_EQ(SegWert(k, "SavePKl"), "") << k.toStdString();
    EXPECT_EQ(SegWert(z, "PKl"), "5");
    EXPECT_EQ(SegWert(z, "SavePKl"), "5");
    EXPECT_EQ(tmk::Klasse[1].Anz_Segler, 2);
    EXPECT_EQ(tmk::Klasse[2].Anz_Segler, 2);
}

// ---------------------------------------------------------------- the counts of the classes

// Group classes 1, 2 and 3 and the overall class 10. Races 1 and 2 were sailed by the meander
// over three groups (1, 2, 3, 3, 2, 1, ...: 13, 13 and 14 boats); since then the gold and silver
// finals split the 40 boats into classes 1 and 2 with 20 each, class 3 is empty.
class GruppenZaehlen : public GruppenNachwertung, public ::testing::WithParamInterface<bool> {
protected:
    void Aufbauen()
    {
        Klasse(1, "Gold", "R", "P", "LPS", QString(), true);
        Klasse(2, "Silber", "R", "P", "LPS", QString(), true);
        Klasse(3, "Gruppe 3", "R", "P", "LPS", QString(), true);
        Klasse(10, "Gesamt", "R", "S", "LPS", QString(), true);
        for (int k : {1, 2, 3, 10})
            KlasseSetzen(k, {{"Gewert_Wf", "220000000000000"}});
        std::array<int, 4> rang{};
        for (int i = 0; i < 40; ++i) {
            const int gruppe = std::array{1, 2, 3, 3, 2, 1}[size_t(i % 6)];
            const QString key = Boot(QString::number(101 + i), i < 20 ? 1 : 2);
            SeglerSetzen(key, {{"SK1", "10"}});
            ++rang[size_t(gruppe)];
            for (int wf : {1, 2})
                Ergebnis(key, wf, {{"GesegRang", QString::number(rang[size_t(gruppe)])},
                                   {"PKlGr", QString::number(gruppe)}});
            boote << key;
        }
        KlassenSeglerZaehlen();
        ASSERT_EQ(Anzahlen(), (QList<int>{20, 20, 0, 40}));
    }
    // Anz_Segler of classes 1, 2, 3 and 10 as the checks read them; the classes file must agree.
    static QList<int> Anzahlen()
    {
        QList<int> l;
        for (int k : {1, 2, 3, 10}) {
            l << tmk::Klasse[size_t(k)].Anz_Segler;
            Table &t = DataModule2->Klassen;
            if (!t.Locate("KlNr", k) || t.FieldByName("Anz_Segler").AsInteger() != l.last())
                ADD_FAILURE() << "class " << k << ": the classes file holds another count";
        }
        return l;
    }
    QStringList boote;
};

INSTANTIATE_TEST_SUITE_P(GespeichertOderNicht, GruppenZaehlen, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "saved" : "modified"; });

TEST_P(GruppenZaehlen, TheCountsFollowTheSplitAndARankIsNotRefusedByAStaleCount)
{
    Aufbauen();
    const bool gespeichert = GetParam();
    SpeichernStatus(gespeichert ? 1 : 2);

    // Class 1, race 2: the boats are in the split of race 2, and the classes count them so.
    RennenDerAltenEinteilung("2");
    EXPECT_EQ(Anzahlen(), (QList<int>{13, 13, 14, 40}));
    EXPECT_EQ(SegWert(boote[1], "PKl"), "2") << "sailed race 2 in group 2";
    EXPECT_EQ(SegWert(boote[1], "SavePKl"), "1");
    EXPECT_EQ(SegWert(boote[2], "PKl"), "3");
    EXPECT_EQ(Seg().RecordCount(), 13) << "the entry lists the boats of group 1 in race 2";

    // Leaving the page scores race 2 there and brings the finals back, counted again.
    Dlg().Expect({MrOk,
                  QStringLiteral("Die Wettfahrt  2  wurde in der ursprünglichen Gruppeneinteilung erneut gewertet!\r"
                                 "Danach wurde die aktuelle Gruppeneinteilung wieder hergestellt!"),
                  {}, MsgKind::Information, MsgButtons::Ok});
    SeiteVerlassen();
    EXPECT_EQ(Anzahlen(), (QList<int>{20, 20, 0, 40}));
    EXPECT_EQ(SegWert(boote[1], "PKl"), "1");
    EXPECT_EQ(SegWert(boote[1], "SavePKl"), "");
    EXPECT_EQ(SegWert(boote[22], "PKl"), "2");
    EXPECT_EQ(SpeichernStatus(0), gespeichert) << "the counts alone leave the unsaved state as it was";

    // The next race of the silver final: rank 1 is taken without a question.
    ErgSeiteZeigen();
    Laden("2", "3");
    ASSERT_EQ(Seg().RecordCount(), 20);
    Eintragen(boote[25], F().EdERang, "1");
    EXPECT_EQ(ErgWert(boote[25], 3, "GesegRang"), "1");
    EXPECT_EQ(Dlg().Queued(), 0);
}

} // namespace
