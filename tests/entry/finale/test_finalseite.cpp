// The page "Finale": planning a championship final, the checks of its fields, the assignment of
// the boats to the final and the fleet groups, the flags of the final classes, undoing it, and
// a fleet final that was not sailed.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/finale/FinalSeite.h"
#include "entry/formular/Bereiche.h"
#include "entry/wertung/WertSeite.h"
#include "platform/ui/Tags.h"
#include "scoring/Finale.h"
#include "store/Optionen.h"
#include "support/Bildpruefung.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

const QString kPlanung = QStringLiteral(
    "WICHTIG!\rDas Gesamtergebnis der Qualifikation muß als letzte Wertung durchgeführt worden sein,\rbevor die "
    "Parameter für die Finalwettfahrt gesetzt werden!\r\rEs ist sehr zu empfehlen, dass Sie nach Abschluß der "
    "Qualifikationswettfahrten\reine Sicherungskopie der Regatta-Dateigruppe erstellen!\rBei eventuellen "
    "Wertungsproblemen der Finalwettfahrt können Sie dann auf die Sicherungskopie zurückgreifen.\r\rMöchten Sie "
    "die Vorbereitung des Finales fortsetzen  o d e r  diesen Vorgang abbrechen, um eine Sicherungskopie zu "
    "erstellen?");

const QString kOhneQuali = QStringLiteral(
    "Es ist keine Qualifikationsklasse bekannt!\r(Die Qualifikationsklasse ist die Primärklasse mit \"MO-F\"-"
    "Kennzeichen des Bootes mit dem besten Rang im bisherigen Ergebnis der Meisterschaft.)\r\rOhne "
    "Qualifikationsklasse wird kein Boot für das Finale und das Flottenfinale eingeteilt.\r\rMöchten Sie die "
    "Parameter trotzdem übernehmen?");

class FinalSeite : public LaufTest {
protected:
    // Qualification class 1 (2 discards, races 1 to 7 scored), final class 2, fleet classes 4
    // and 5, the fleets' secondary class 6, the overall class 7, class 8 without the final-series
    // flag. n boats "01" ... in class 1; the boat with the highest number is ranked first.
    void Aufbauen(int n, bool mitRang = true)
    {
        KlasseAnlegen(1, {{"MO-F", true}, {"Anz_Strei", 2}, {"Gewert_Wf", "111111100000000"}});
        KlasseAnlegen(2, {{"MO-F", true}});
        KlasseAnlegen(4, {{"MO-F", true}});
        KlasseAnlegen(5, {{"MO-F", true}});
        KlasseAnlegen(6, {{"MO-F", true}, {"Kl_Art", "S"}});
        KlasseAnlegen(7, {{"MO-F", true}, {"Kl_Art", "S"}});
        KlasseAnlegen(8);
        for (int i = 1; i <= n; ++i)
            Boot(Nr(i), 1, mitRang ? Felder{{"GesamtRg", n + 1 - i}} : Felder{});
        KlassenLaden();
        SpeichernStatus(1);
    }
    static QLineEdit *Zeile(SpinEdit *s) { return s->findChild<QLineEdit *>(); }
    static QString Nr(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }
    // The boat ranked r of n.
    static QString NachRang(int r, int n) { return Nr(n + 1 - r); }

    // The main window shown and active at 1280 x 850 with the page "Finale".
    static bool SeiteZeigen()
    {
        MainForm->resize(1280, 850);
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        if (!QTest::qWaitForWindowActive(MainForm))
            return false;
        FormA->PageControl1->SetActivePage(FormA->TSheetMO_F);
        return true;
    }
    // Checks the planning box and answers the question with Yes.
    void Planen()
    {
        Dlg().Expect({MrYes, kPlanung, {}, MsgKind::Confirmation, MsgButtons::YesCancel});
        FormA->CbFinalParam->click();
    }
    // The parameters of the example: final race 8, 10 boats, final class 2, fleets 4 and 5,
    // fleets' class 6, overall class gesamt.
    static void Eintragen(int gruppen = 2, int gesamt = 7)
    {
        TFormA &f = *FormA;
        f.SpinEdFinalWF->SetValue(8);
        f.SpinEdFinalBoote->SetValue(10);
        f.SpinEdFinalPKl->SetValue(2);
        f.SpinEdFlottGrup->SetValue(gruppen);
        f.SpinEdFlott1PKl->SetValue(4);
        f.SpinEdFlott2PKl->SetValue(gruppen > 1 ? 5 : 0);
        f.SpinEdFlottenSKl->SetValue(gruppen > 1 ? 6 : 0);
        f.SpinEdGesamtSKl->SetValue(gesamt);
        for (SpinEdit *s : {f.SpinEdFinalPKl, f.SpinEdFlott1PKl, f.SpinEdFlott2PKl, f.SpinEdFlottenSKl, f.SpinEdGesamtSKl})
            FinalFeldVerlassen(s);
    }
};

TEST_F(FinalSeite, PlanningStartsOnlyAfterTheQuestionAndOpensTheFields)
{
    Aufbauen(3);
    TFormA &f = *FormA;
    ASSERT_TRUE(f.PageControl1->TabVisible(f.TSheetMO_F));
    EXPECT_FALSE(f.SpinEdFinalWF->isEnabled());
    Dlg().Expect({MrCancel, kPlanung, {}, MsgKind::Confirmation, MsgButtons::YesCancel});
    f.CbFinalParam->click();
    EXPECT_FALSE(f.CbFinalParam->isChecked()) << "Cancel: back to the qualification";
    EXPECT_FALSE(f.SpinEdFinalWF->isEnabled());
    Planen();
    EXPECT_TRUE(f.CbFinalParam->isChecked());
    EXPECT_TRUE(f.SpinEdFinalWF->isEnabled());
    EXPECT_FALSE(f.SpinEdFlott2PKl->isEnabled()) << "one fleet group";
    EXPECT_FALSE(f.BtnFinalUebernehmen->isEnabled());
    EXPECT_TRUE(f.BtnFinalAbbr->isEnabled());
    EXPECT_EQ(MOFParameter.QualiPKl, 1) << "the class of the best-ranked boat";
    // The first change of the race allows the take-over.
    HineinTabben(f.SpinEdFinalWF);
    QTest::keyClicks(Zeile(f.SpinEdFinalWF), "8");
    EXPECT_TRUE(f.BtnFinalUebernehmen->isEnabled());
    // More fleet groups open their fields.
    f.SpinEdFlottGrup->stepBy(2);
    EXPECT_TRUE(f.SpinEdFlott3PKl->isEnabled());
    EXPECT_TRUE(f.SpinEdFlottenSKl->isEnabled());
    // Unchecking before anything was taken over asks nothing and locks the fields again.
    f.CbFinalParam->click();
    EXPECT_FALSE(f.SpinEdFinalWF->isEnabled());
    EXPECT_EQ(f.SpinEdFlottGrup->Value(), 1);
    EXPECT_FALSE(DataModule2->Regatta.FieldByName("HTM_Param").AsBoolean());
}

TEST_F(FinalSeite, TakingOverShowsEveryRefusalAndAssignsNothing)
{
    const QString wf = QStringLiteral("Bitte wählen Sie die Wettfahrt für das Finale!");
    const QString finale = QStringLiteral("Für das Finale muß eine Primärklassen-Nr. angegeben werden!");
    const QString auch =
        QStringLiteral("\rAuch wenn das Flottenfinale nicht gesegelt wird, ist die Angabe der Primärklasse erforderlich.");
    const QString flotte1 = QStringLiteral("Für das Flottenfinale muß eine Primärklassen-Nr. angegeben werden!") + auch;
    const QString flotte2 = QStringLiteral("Da das Flottenfinale in Gruppen gesegelt werden soll, muß eine "
                                           "Primärklassen-Nr. für die Gruppe 2 angegeben werden!") +
                            auch;
    const QString flotte3 = QStringLiteral("Das Flottenfinale soll in drei Gruppen gesegelt werden. Es muß eine "
                                           "Primärklassen-Nr. für die Gruppe 3 angegeben werden!") +
                            auch;
    const QString sek = QStringLiteral("Das Flottenfinale soll in Gruppen gesegelt werden. Es muß eine "
                                       "Sekundärklassen-Nr. zur Ermittlung des Gruppengesamtergebnisses angegeben "
                                       "werden!") +
                        auch;
    struct Fall {
        const char *name;
        int wf, finale, gruppen, f1, f2, f3, fsek;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"nothing filled in", 0, 0, 1, 0, 0, 0, 0, {wf, finale, flotte1}},
        {"two groups without group 2", 8, 2, 2, 4, 0, 0, 6, {flotte2}},
        {"two groups without their secondary class", 8, 2, 2, 4, 5, 0, 0, {sek}},
        {"three groups, only the first", 8, 2, 3, 4, 0, 0, 0, {flotte2, flotte3, sek}},
    };
    Aufbauen(12);
    Planen();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TFormA &f = *FormA;
        f.SpinEdFinalWF->SetValue(fall.wf);
        f.SpinEdFinalPKl->SetValue(fall.finale);
        f.SpinEdFlottGrup->SetValue(fall.gruppen);
        f.SpinEdFlott1PKl->SetValue(fall.f1);
        f.SpinEdFlott2PKl->SetValue(fall.f2);
        f.SpinEdFlott3PKl->SetValue(fall.f3);
        f.SpinEdFlottenSKl->SetValue(fall.fsek);
        Dlg().ClearShown();
        for (const QString &m : fall.meldungen)
            Dlg().Expect({MrOk, m, {}, MsgKind::Error, MsgButtons::Ok});
        BtnFinalUebernehmenClick();
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_FALSE(MOFParameter.FinalParam);
        EXPECT_EQ(SegText("01", "PKl"), "1") << "no boat is assigned";
        EXPECT_TRUE(SpeichernStatus(0));
    }
}

TEST_F(FinalSeite, TwentyFiveBoatsGoToTheFinalAndTwoFleetGroupsByRank)
{
    for (int gesamt : {7, 0}) {
        SCOPED_TRACE(gesamt);
        TearDown();
        SetUp();
        Aufbauen(25);
        Planen();
        Eintragen(2, gesamt);
        BtnFinalUebernehmenClick();
        EXPECT_TRUE(MOFParameter.FinalParam);
        QStringList pkl, sk2;
        for (int r = 1; r <= 25; ++r) {
            const QString b = NachRang(r, 25);
            pkl << SegText(b, "PKl");
            sk2 << SegText(b, "SK2");
            EXPECT_EQ(SegText(b, "SK1"), gesamt ? QString::number(gesamt) : QString()) << "rank " << r;
        }
        EXPECT_EQ(pkl, QStringList({"2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "4", "5", "5", "4", "4",
                                    "5", "5", "4", "4", "5", "5", "4", "4", "5", "5"}));
        for (int r = 1; r <= 25; ++r)
            EXPECT_EQ(sk2[r - 1], r <= 10 ? "" : "6") << "rank " << r;
        EXPECT_FALSE(FormA->SpinEdFinalWF->isEnabled()) << "the final is set: the fields are locked";
        EXPECT_FALSE(FormA->BtnFinalUebernehmen->isEnabled());
        EXPECT_TRUE(FormA->BtnFinalAbbr->isEnabled());
        EXPECT_EQ(DataModule2->Regatta.FieldByName("MOF_Parameter").AsString(),
                  QStringLiteral("10831020204050006%1").arg(gesamt, 2, 10, QLatin1Char('0')) + "0");
        EXPECT_FALSE(SpeichernStatus(0));
    }
}

TEST_F(FinalSeite, TheFinalClassesGetTheQualificationRacesAsFixedRaces)
{
    struct Fall {
        const char *name;
        bool qualiKlasse; // the boats' class is the qualification class with its flags
        const char *flags;
        const char *streicher;
    };
    for (const Fall &fall : {Fall{"with the qualification class", true, "222222200000000", "2"},
                             Fall{"without a qualification record", false, "222222200000000", "0"}}) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        Aufbauen(14);
        if (!fall.qualiKlasse) {
            // No boat belongs to a class: there is no qualification class to read.
            Table &s = DataModule2->Segler;
            s.SetFiltered(false);
            for (int i = 1; i <= 14; ++i) {
                ASSERT_TRUE(s.Locate("SSNr", SSNr(Nr(i))));
                s.Edit();
                s.FieldByName("PKl").SetAsString("");
                s.Post();
            }
            FinalWfVorgabe.clear();
        }
        Planen();
        Eintragen();
        if (!fall.qualiKlasse)
            Dlg().ExpectBox(kOhneQuali, MrYes);
        BtnFinalUebernehmenClick();
        for (int kl : {2, 4, 5, 6, 7}) {
            EXPECT_EQ(KlText(kl, "Gewert_Wf"), QLatin1String(fall.flags)) << kl;
            EXPECT_EQ(KlText(kl, "Anz_Strei"), QLatin1String(fall.streicher)) << kl;
        }
        EXPECT_EQ(KlText(1, "Gewert_Wf"), "111111100000000") << "the qualification class keeps its flags";
        EXPECT_EQ(KlText(8, "Gewert_Wf"), "000000000000000");
        EXPECT_EQ(Klasse[2].FinalRolle, 3);
        EXPECT_EQ(Klasse[4].FinalRolle, 4);
        EXPECT_EQ(Klasse[6].FinalRolle, 5);
    }
}

// Without a qualification class no boat can be assigned: "Übernehmen" says so first, and No
// takes nothing over.
TEST_F(FinalSeite, TakingOverWithoutAQualificationClassAsksFirst)
{
    Aufbauen(12);
    KlasseAendern(1, {{"MO-F", false}}); // the boats' class is no class of the championship
    KlassenLaden();
    ASSERT_TRUE(HauptfensterZeigen());
    FormA->PageControl1->SetActivePage(FormA->TSheetMO_F);
    Planen();
    ASSERT_EQ(MOFParameter.QualiPKl, 0);
    Eintragen();
    // The race typed: the take-over is possible.
    HineinTabben(FormA->SpinEdFinalWF);
    QTest::keyClicks(Zeile(FormA->SpinEdFinalWF), "8");
    ASSERT_TRUE(FormA->BtnFinalUebernehmen->isEnabled());
    SpeichernStatus(1);
    Dlg().Expect({MrNo, kOhneQuali, {}, MsgKind::Warning, MsgButtons::YesNo});
    QTest::mouseClick(FormA->BtnFinalUebernehmen, Qt::LeftButton);
    EXPECT_FALSE(MOFParameter.FinalParam);
    EXPECT_FALSE(DataModule2->Regatta.FieldByName("HTM_Param").AsBoolean());
    EXPECT_EQ(KlText(2, "Gewert_Wf"), "000000000000000");
    EXPECT_EQ(SegText(NachRang(1, 12), "PKl"), "1");
    EXPECT_TRUE(FormA->SpinEdFinalWF->isEnabled()) << "the planning goes on";
    EXPECT_TRUE(SpeichernStatus(0)) << "nothing written";
}

TEST_F(FinalSeite, BoatsWithoutARankGoToTheFleetAfterEveryRankedBoat)
{
    // 14 boats: 01 has rank 0, 02 no rank at all; 03 to 14 are ranked 12 to 1 (14 best).
    Aufbauen(14);
    Table &s = DataModule2->Segler;
    s.SetFiltered(false);
    ASSERT_TRUE(s.Locate("SSNr", SSNr("01")));
    s.Edit();
    s.FieldByName("GesamtRg").SetAsInteger(0);
    s.Post();
    ASSERT_TRUE(s.Locate("SSNr", SSNr("02")));
    s.Edit();
    s.FieldByName("GesamtRg").Clear();
    s.Post();
    Planen();
    Eintragen();
    BtnFinalUebernehmenClick();
    // The ten best go to the final; ranks 11 and 12 (boats 04 and 03), then 01 and 02 in their
    // order go to the fleets by the meander rule: 4, 5, 5, 4.
    for (int i = 5; i <= 14; ++i)
        EXPECT_EQ(SegText(Nr(i), "PKl"), "2") << Nr(i).toStdString();
    EXPECT_EQ(SegText("04", "PKl"), "4");
    EXPECT_EQ(SegText("03", "PKl"), "5");
    EXPECT_EQ(SegText("01", "PKl"), "5");
    EXPECT_EQ(SegText("02", "PKl"), "4");
}

TEST_F(FinalSeite, AFinalWithFewerRankedBoatsThanPlacesTakesOnlyRankedBoats)
{
    Aufbauen(12, false);
    Table &s = DataModule2->Segler;
    s.SetFiltered(false);
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(s.Locate("SSNr", SSNr(Nr(i))));
        s.Edit();
        s.FieldByName("GesamtRg").SetAsInteger(i);
        s.Post();
    }
    Planen();
    Eintragen(1);
    BtnFinalUebernehmenClick();
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(SegText(Nr(i), "PKl"), "2") << i;
    for (int i = 9; i <= 12; ++i) {
        EXPECT_EQ(SegText(Nr(i), "PKl"), "4") << i;
        EXPECT_EQ(SegText(Nr(i), "SK2"), "") << "one fleet group: no fleets' class";
    }
}

TEST_F(FinalSeite, TheClassFieldsRefuseClassesThatCannotTakeTheirRole)
{
    Aufbauen(3);
    Planen();
    TFormA &f = *FormA;
    f.SpinEdFinalPKl->SetValue(2);
    FinalFeldVerlassen(f.SpinEdFinalPKl);
    ASSERT_EQ(Klasse[2].FinalRolle, 3);
    f.SpinEdFlott1PKl->SetValue(4);
    FinalFeldVerlassen(f.SpinEdFlott1PKl);
    ASSERT_EQ(Klasse[4].FinalRolle, 4);
    struct Fall {
        SpinEdit *feld;
        const char *getippt;
        const char *meldung;
    };
    const Fall faelle[] = {
        {f.SpinEdFinalPKl, "16", "Ungültige Klassennummer!\r1 bis 15 sind gültige Klassennummern."},
        {f.SpinEdFinalPKl, "9",
         "Klassennummer 9 existiert nicht!\rDie Klassen für die Finalwertung müssen in der Funktion \"Klassen\" "
         "definiert werden."},
        {f.SpinEdFinalPKl, "6", "Klassennummer 6 ist eine Sekundärklasse!"},
        {f.SpinEdFinalPKl, "8", "Die Klassennummer 8 wurde nicht als MO_F-Klasse gekenzeichnet!"},
        {f.SpinEdFinalPKl, "4", "Die Klassennummer 4 ist zur Wertung des Flottenfinales vorgesehen!"},
        {f.SpinEdFlott2PKl, "2", "Die Klassennummer 2 ist zur Wertung des Finales vorgesehen!"},
        {f.SpinEdFlott3PKl, "7", "Klassennummer 7 ist eine Sekundärklasse!"},
        {f.SpinEdFlottenSKl, "5", "Klassennummer 5 ist eine Primärklasse!"},
        {f.SpinEdGesamtSKl, "8", "Klassennummer 8 ist eine Primärklasse!"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        fall.feld->SetText(QLatin1String(fall.getippt));
        Dlg().Expect({MrOk, QString::fromUtf8(fall.meldung), {}, MsgKind::Error, MsgButtons::Ok});
        FinalFeldVerlassen(fall.feld);
        EXPECT_EQ(fall.feld->Value(), 0);
    }
    f.SpinEdGesamtSKl->SetValue(7);
    FinalFeldVerlassen(f.SpinEdGesamtSKl);
    EXPECT_EQ(Klasse[7].FinalRolle, 5);
    // The boats field warns when it is not 10; the value stays.
    f.SpinEdFinalBoote->SetValue(12);
    Dlg().ExpectBox("Sie haben 12 Boote für das Finale geplant.\rBitte beachten Sie, dass die MO-F die 10 "
                    "punktbesten Boote für das Finale vorsieht.\r\rBei Bedarf kann mit Tidemark allerdings auch eine "
                    "von 10 abweichende Bootezahl als Finale gewertet werden.");
    FinalFeldVerlassen(f.SpinEdFinalBoote);
    EXPECT_EQ(f.SpinEdFinalBoote->Value(), 12);
    f.SpinEdFinalWF->SetText("");
    FinalFeldVerlassen(f.SpinEdFinalWF);
    EXPECT_EQ(f.SpinEdFinalWF->Text(), "0");
}

TEST_F(FinalSeite, LeavingAFleetFieldWithTheFinalClassResetsItAndKeepsTheFocus)
{
    Aufbauen(3);
    ASSERT_TRUE(SeiteZeigen());
    Planen();
    TFormA &f = *FormA;
    f.SpinEdFinalPKl->SetValue(2);
    FinalFeldVerlassen(f.SpinEdFinalPKl);
    HineinTabben(f.SpinEdFlott1PKl);
    QTest::keyClicks(Zeile(f.SpinEdFlott1PKl), "2");
    Dlg().ExpectBox("Die Klassennummer 2 ist zur Wertung des Finales vorgesehen!");
    f.SpinEdFlottGrup->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(Dlg().Queued(), 0);
    EXPECT_EQ(f.SpinEdFlott1PKl->Value(), 0);
    EXPECT_TRUE(f.SpinEdFlott1PKl->hasFocus() || Zeile(f.SpinEdFlott1PKl)->hasFocus());
    EXPECT_EQ(Klasse[2].FinalRolle, 3);

    QApplication::processEvents();
    EXPECT_EQ(Darstellungsfehler(FormA->TSheetMO_F), QStringList{});
    BildSpeichern(MainForm, "finale");
}

// The page as a person sees it: the title "Meisterschaft mit Finale" over both panels, the
// result so far headed "Bisheriges Ergebnis der Meisterschaft " over its grid on the left, the
// final's fields headed "Finale der Meisterschaft" on the right; nothing cut or covered.
TEST_F(FinalSeite, ThePageShowsItsTitleAndThePanelsCaptions)
{
    Aufbauen(3);
    ASSERT_TRUE(SeiteZeigen());
    QApplication::processEvents();
    QWidget *seite = FormA->TSheetMO_F;
    auto beschriftung = [seite](const QString &text) -> QLabel * {
        for (QLabel *l : seite->findChildren<QLabel *>())
            if (l->text() == text && l->isVisible())
                return l;
        ADD_FAILURE() << "no caption \"" << text.toStdString() << "\" shown";
        return nullptr;
    };
    auto aufSeite = [seite](const QWidget *w) { return QRect(w->mapTo(seite, QPoint(0, 0)), w->size()); };
    QLabel *titel = beschriftung("Meisterschaft mit Finale");
    QLabel *links = beschriftung("Bisheriges Ergebnis der Meisterschaft ");
    QLabel *rechts = beschriftung("Finale der Meisterschaft");
    ASSERT_TRUE(titel && links && rechts);
    const QRect gitter = aufSeite(FormA->cxGridSeMei), felder = aufSeite(FormA->CbFinalParam);
    // The title over both panels.
    EXPECT_LE(aufSeite(titel).bottom(), std::min(aufSeite(links).top(), aufSeite(rechts).top()));
    EXPECT_LE(aufSeite(titel).left(), gitter.left());
    EXPECT_GE(aufSeite(titel).right(), felder.right());
    // Each panel's caption over its own side.
    EXPECT_LE(aufSeite(links).bottom(), gitter.top());
    EXPECT_LT(aufSeite(links).left(), gitter.right());
    EXPECT_LE(aufSeite(links).right(), felder.left());
    EXPECT_LE(aufSeite(rechts).bottom(), felder.top());
    EXPECT_GE(aufSeite(rechts).left(), gitter.right());
    EXPECT_EQ(Darstellungsfehler(seite), QStringList{});
    BildSpeichern(MainForm, "finale_seite");
}

TEST_F(FinalSeite, UndoingAPlannedFinalAsksAndClearsTheAssignment)
{
    Aufbauen(14);
    Planen();
    Eintragen();
    BtnFinalUebernehmenClick();
    ASSERT_EQ(SegText(NachRang(1, 14), "PKl"), "2");
    TFormA &f = *FormA;
    const QString frage = QStringLiteral(
        "Die nächste Wettfahrt ist als Finale geplant!\rMöchten Sie die Planung des Finales ändern oder rückgängig "
        "machen?");
    Dlg().Expect({MrNo, frage, {}, MsgKind::Confirmation, MsgButtons::YesNo});
    f.CbFinalParam->click();
    EXPECT_TRUE(f.CbFinalParam->isChecked());
    EXPECT_TRUE(MOFParameter.FinalParam);
    // "Zurücksetzen" does the same as unchecking the box.
    Dlg().Expect({MrYes, frage, {}, MsgKind::Confirmation, MsgButtons::YesNo});
    f.BtnFinalAbbr->click();
    EXPECT_FALSE(f.CbFinalParam->isChecked());
    EXPECT_FALSE(MOFParameter.FinalParam);
    // The boats are back in the qualification class they came from.
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(SegText(Nr(i), "PKl"), "1") << i;
        EXPECT_EQ(SegText(Nr(i), "SK1"), "") << i;
        EXPECT_EQ(SegText(Nr(i), "SK2"), "") << "there were two fleet groups";
    }
    for (int kl : {2, 4, 5, 6, 7})
        EXPECT_EQ(Klasse[size_t(kl)].FinalRolle, 0) << kl;
    EXPECT_FALSE(DataModule2->Regatta.FieldByName("HTM_Param").AsBoolean());
    EXPECT_EQ(DataModule2->Regatta.FieldByName("MOF_Parameter").AsString(), "10031010000000000000");
    EXPECT_FALSE(f.SpinEdFinalWF->isEnabled());
    EXPECT_FALSE(f.BtnFinalAbbr->isEnabled());
    EXPECT_FALSE(f.ChBoxFinalFlotte->isEnabled());
}

TEST_F(FinalSeite, AScoredFinalCannotBeUnplanned)
{
    Aufbauen(14);
    Planen();
    Eintragen();
    BtnFinalUebernehmenClick();
    MOFParameter.FinalWfGewertet = true;
    Dlg().Expect({MrOk,
                  QStringLiteral("Die Finalwettfahrt wurde bereits gewertet!\r\rDie Parameter des Finales können  n i "
                                 "c h t  mehr geändert werden!\rWenn eine Änderung der Finalwertung zwingend "
                                 "erforderlich ist, so muß auf die\rSicherungskopie, die nach Abschluß der "
                                 "Qualifikationswettfahrten erstellt wurde,\rzurückgegriffen werden.\rAuf der Basis der "
                                 "Sicherungskopie müssen die Parameter und Ergebnisse des Finales\rerneut eingegeben "
                                 "werden und der Wertungslauf der Finalwettfahrt durchgeführt werden."),
                  {},
                  MsgKind::Information,
                  MsgButtons::Ok});
    FormA->CbFinalParam->click();
    EXPECT_TRUE(FormA->CbFinalParam->isChecked());
    EXPECT_TRUE(MOFParameter.FinalParam);
    EXPECT_EQ(SegText(NachRang(1, 14), "PKl"), "2");
}

TEST_F(FinalSeite, AFleetFinalThatWasNotSailedGivesEveryFleetBoat20Points)
{
    Aufbauen(14);
    // The qualification: races 1 to 7 with their stored points.
    for (int i = 1; i <= 14; ++i)
        for (int w = 1; w <= 7; ++w)
            Ergebnis(Nr(i), w, {{"GesegRang", QString::number(15 - i)}, {"WfPkt", QStringLiteral("%1,0").arg(15 - i)}});
    Planen();
    Eintragen(1, 0);
    BtnFinalUebernehmenClick();
    // The final race was sailed by the ten best and scored.
    for (int i = 5; i <= 14; ++i)
        Rang(Nr(i), 8, 15 - i);
    MOFParameter.FinalWfGewertet = true;
    TFormA &f = *FormA;
    f.ChBoxFinalFlotte->setEnabled(true);
    const QString nicht = QStringLiteral(
        "Das Flottenfinale wurde nicht durchgeführt, obwohl das Finale der punktbesten Boote gültig gewertet "
        "wurde!\r\rIn der Funktion \"Wertung\" führen Sie bitte eine Wertung der Finalwettfahrt der Flottenklasse "
        "durch,\rdamit jedem Boot der Flotte die vorgesehenen 20 Punkte zugeordnet werden!\rErgebnisse müssen "
        "hierfür nicht eingegeben werden.");
    const QString doch = QStringLiteral(
        "Das Flottenfinale wurde gesegelt und soll gewertet werden!\r\rFür die Flottenklasse die Ergebnisse der "
        "Finalwettfahrt eingeben und den Wertungslauf durchführen!");
    Dlg().Expect({MrOk, nicht, {}, MsgKind::Information, MsgButtons::Ok});
    f.ChBoxFinalFlotte->click();
    EXPECT_TRUE(MOFParameter.FlotteNichtGesegelt);
    EXPECT_TRUE(DataModule2->Regatta.FieldByName("MOF_Parameter").AsString().endsWith('1'));
    Dlg().Expect({MrOk, doch, {}, MsgKind::Information, MsgButtons::Ok});
    f.ChBoxFinalFlotte->click();
    EXPECT_FALSE(MOFParameter.FlotteNichtGesegelt);
    EXPECT_TRUE(DataModule2->Regatta.FieldByName("MOF_Parameter").AsString().endsWith('0'));
    Dlg().ExpectBox(nicht);
    f.ChBoxFinalFlotte->click();

    // The fleet class 4 (boats ranked 11 to 14: 04 to 01) is scored with its final race 8
    // marked although it has no results.
    f.PageControl1->SetActivePage(f.TSheetWertung);
    BereichSperren(12);
    BereichFreigeben(13);
    f.EdWeKlNr->setText("4");
    f.EdWeKlNr->setModified(true);
    WertKlasseWaehlen();
    ASSERT_EQ(AnzErgWf, 8);
    EXPECT_TRUE(f.ChBWeWf[1]->isChecked());
    EXPECT_FALSE(f.ChBWeWf[1]->isEnabled()) << "a fixed qualification race cannot be changed";
    ASSERT_TRUE(f.ChBWeWf[8]->isEnabled());
    f.ChBWeWf[8]->click();
    f.WeStart->click();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(KlText(4, "Gewert_Wf"), "222222240000000");
    for (const char *b : {"01", "02", "03", "04"}) {
        EXPECT_EQ(Satz(QLatin1String(b))->WfErg[8].WfPkt, 20.0f) << b;
        EXPECT_EQ(ErgText(QLatin1String(b), 8, "WfPkt"), "20,0") << b;
    }
    // Qualification points of boat 04 (rank 11): 11 in each of the 7 races, 2 discarded.
    EXPECT_EQ(Satz("04")->GesamtPk, 11.0f * 5 + 20.0f);
}

TEST_F(FinalSeite, TheStoredFleetBoxIsSetWithoutSwallowingTheUsersNextClick)
{
    Aufbauen(3);
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("MOF_Parameter").SetAsString("10831020204050006071");
    r.FieldByName("HTM_Param").SetAsBoolean(true);
    r.FieldByName("MOF_FinWf").SetAsBoolean(true);
    r.Post();
    RegattaOptionenLaden();
    TFormA &f = *FormA;
    ASSERT_TRUE(f.ChBoxFinalFlotte->isChecked());
    f.ChBoxFinalFlotte->setEnabled(true);
    Dlg().ExpectBoxContaining("Das Flottenfinale wurde gesegelt und soll gewertet werden!");
    f.ChBoxFinalFlotte->click();
    EXPECT_EQ(Dlg().Queued(), 0) << "the first click of the user runs the handler";
    EXPECT_FALSE(MOFParameter.FlotteNichtGesegelt);
}

TEST_F(FinalSeite, HelpAndTheSailNumberHeader)
{
    Aufbauen(3);
    Dlg().ExpectBox("Für eine sichere Durchführung einer MO-Final-Wertung ist ein gutes Verständnis dieser\r"
                    "Anwendungsfunktion sehr WICHTIG!\r\rBitte rufen Sie die HILFE auf und lesen Sie den Abschnitt "
                    "\"Funktionsbeschreibung / Funktion MO-Finale\".\rIm Installationsverzeichnis von Tidemark finden "
                    "Sie Datenbeispiele im Unterverzeichnis\r\"Beisp \\ MO-Finale\", die die einzelnen Phasen dieser "
                    "Wertung zeigen.\rDie Datenbeispiele sind wiederum in der Hilfe im Abschnitt \"Datenbeispiele / "
                    "Beispiel MO-Finale\" erklärt.");
    FormA->BtnFinalHilfe->click();
    DbGrid &g = *FormA->cxGridSeMei;
    DbGridColumn *ssnr = g.ColumnByName("tvGridSeMeiSSNr");
    DbGridColumn *snr = g.ColumnByName("tvGridSeMeiSNr");
    ASSERT_TRUE(ssnr && snr);
    snr->OnHeaderClick();
    EXPECT_EQ(ssnr->SortOrder(), SortOrder::Ascending);
    EXPECT_EQ(g.CellText(0, g.ColumnByName("tvGridSeMeiSNr")), "01");
    snr->OnHeaderClick();
    EXPECT_EQ(ssnr->SortOrder(), SortOrder::Descending);
    EXPECT_EQ(g.CellText(0, g.ColumnByName("tvGridSeMeiSNr")), "03");
}

} // namespace

// ---------------------------------------------------------------- a championship beside other classes

namespace {

class FinalGemischt : public FinalSeite {
protected:
    // Classes 1 to 5 of the regatta (1 a rank class with discards and a secondary class 3 over
    // it, 2, 4 and 5 further classes) and the championship in 6 to 11: 6 the qualification class
    // (2 discards, races 1 to 7), 7 the final, 8 and 9 the fleets, 10 the fleets' class, 11 the
    // overall class. Boats L1 to L6 of class 1 are ranked 1 to 6 and sort before the
    // championship's boats Q01 to Q14 (ranked 14 to 1) by key.
    void Aufbauen()
    {
        KlasseAnlegen(1, {{"KlName", "Laser"}, {"Anz_Strei", 1}, {"Gewert_Wf", "111100000000000"}});
        KlasseAnlegen(2, {{"KlName", "Opti"}, {"Gewert_Wf", "110000000000000"}});
        KlasseAnlegen(3, {{"KlName", "Laser Jugend"}, {"Kl_Art", "S"}, {"Gewert_Wf", "111100000000000"}});
        KlasseAnlegen(4, {{"KlName", "Pirat"}});
        KlasseAnlegen(5, {{"KlName", "Finn"}});
        KlasseAnlegen(6, {{"KlName", "Meisterschaft"}, {"MO-F", true}, {"Anz_Strei", 2},
                          {"Gewert_Wf", "111111100000000"}});
        for (int k : {7, 8, 9})
            KlasseAnlegen(k, {{"MO-F", true}});
        for (int k : {10, 11})
            KlasseAnlegen(k, {{"MO-F", true}, {"Kl_Art", "S"}});
        for (int i = 1; i <= 6; ++i)
            Boot(QStringLiteral("L%1").arg(i), 1, {{"GesamtRg", i}, {"SK1", i <= 3 ? "3" : ""}, {"SK2", "2"}});
        for (int i = 1; i <= 3; ++i)
            Boot(QStringLiteral("O%1").arg(i), 2, {{"GesamtRg", i}});
        for (int i = 1; i <= 14; ++i)
            Boot(QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')), 6, {{"GesamtRg", 15 - i}});
        KlassenLaden();
        SpeichernStatus(1);
    }
    // Every record of the table, field by field, by its key.
    static QMap<QString, QString> Abbild(Table &t, const char *schluessel)
    {
        QMap<QString, QString> m;
        t.SetFiltered(false);
        t.SetIndexName(QString());
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList felder;
            for (const Field *f : t.Fields())
                felder << f->FieldName() + "=" + f->AsString();
            m.insert(t.FieldByName(QLatin1String(schluessel)).AsString(), felder.join('|'));
        }
        return m;
    }
    // The records of the other classes and their boats (not of the championship's classes).
    static QMap<QString, QString> Andere()
    {
        QMap<QString, QString> m;
        const QMap<QString, QString> boote = Abbild(DataModule2->Segler, "SSNr");
        for (auto it = boote.cbegin(); it != boote.cend(); ++it)
            if (!it.key().startsWith("GERQ"))
                m.insert(it.key(), it.value());
        const QMap<QString, QString> klassen = Abbild(DataModule2->Klassen, "KlNr");
        for (auto it = klassen.cbegin(); it != klassen.cend(); ++it)
            if (it.key().toInt() <= 5)
                m.insert("Klasse " + it.key(), it.value());
        return m;
    }
    static QString Q(int i) { return QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')); }
    // Clicks the tab of a page, as the user changes pages.
    static void Reiter(QWidget *seite)
    {
        PageControl &pc = *FormA->PageControl1;
        QApplication::processEvents();
        QTest::mouseClick(pc.tabBar(), Qt::LeftButton, {}, pc.tabBar()->tabRect(pc.indexOf(seite)).center());
        ASSERT_EQ(pc.ActivePage(), seite);
    }
    // The planning box clicked and its question answered with Yes.
    void PlanenGeklickt()
    {
        TFormA &f = *FormA;
        Dlg().Expect({MrYes, kPlanung, {}, MsgKind::Confirmation, MsgButtons::YesCancel});
        QTest::mouseClick(f.CbFinalParam, Qt::LeftButton, {}, QPoint(8, f.CbFinalParam->height() / 2));
        ASSERT_TRUE(f.CbFinalParam->isChecked());
    }
    // "Zurücksetzen" clicked and its question answered with Yes.
    void Zuruecksetzen()
    {
        Dlg().Expect({MrYes,
                      QStringLiteral("Die nächste Wettfahrt ist als Finale geplant!\rMöchten Sie die Planung des "
                                     "Finales ändern oder rückgängig machen?"),
                      {}, MsgKind::Confirmation, MsgButtons::YesNo});
        QTest::mouseClick(FormA->BtnFinalAbbr, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The championship's final typed in (race 8, final class 7, fleets 8 and 9 with their class
    // 10, overall class 11) and taken over, as a user does it.
    static void FinaleUebernehmen()
    {
        TFormA &f = *FormA;
        FeldTippen(f.SpinEdFinalWF, 8);
        FeldTippen(f.SpinEdFinalPKl, 7);
        FeldTippen(f.SpinEdFlottGrup, 2);
        FeldTippen(f.SpinEdFlott1PKl, 8);
        FeldTippen(f.SpinEdFlott2PKl, 9);
        FeldTippen(f.SpinEdFlottenSKl, 10);
        FeldTippen(f.SpinEdGesamtSKl, 11);
        ASSERT_TRUE(f.BtnFinalUebernehmen->isEnabled());
        QTest::mouseClick(f.BtnFinalUebernehmen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(MOFParameter.FinalParam);
    }
    // The boat counts of the championship's classes 6 to 11, as the classes file and the class
    // table hold them.
    static QStringList Zahlen()
    {
        QStringList z;
        for (int kl = 6; kl <= 11; ++kl)
            z << KlText(kl, "Anz_Segler") + "/" + QString::number(Klasse[size_t(kl)].Anz_Segler);
        return z;
    }
    // Types a number into a field of the page as a user does: a click into it, its text selected
    // with Ctrl+A, the number, Tab.
    static void FeldTippen(SpinEdit *s, int wert)
    {
        HineinTabben(s);
        QLineEdit *e = Zeile(s);
        QTest::keyClicks(e, QString::number(wert));
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(FinalGemischt, PlanningAndUndoingTouchOnlyTheChampionship)
{
    Aufbauen();
    ASSERT_TRUE(HauptfensterZeigen());
    TFormA &f = *FormA;
    Reiter(f.TSheetMO_F);
    const QMap<QString, QString> vorher = Andere();
    ASSERT_EQ(vorher.size(), 9 + 5);

    PlanenGeklickt();
    EXPECT_EQ(MOFParameter.QualiPKl, 6) << "the championship's class, not the class of boat L1";
    FinaleUebernehmen();

    // The ten best of the championship sail the final, the others the two fleets.
    QStringList pkl;
    for (int r = 1; r <= 14; ++r)
        pkl << SegText(Q(15 - r), "PKl");
    EXPECT_EQ(pkl, (QStringList{"7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "8", "9", "9", "8"}));
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(SegText(Q(i), "SK1"), "11") << i;
    // The final classes get the championship's races and discards.
    for (int kl : {7, 8, 9, 10, 11}) {
        EXPECT_EQ(KlText(kl, "Gewert_Wf"), "222222200000000") << kl;
        EXPECT_EQ(KlText(kl, "Anz_Strei"), "2") << kl;
    }
    EXPECT_EQ(Andere(), vorher) << "the other classes and their boats stay as they were";

    // "Zurücksetzen": the championship's boats are back in the qualification class.
    Zuruecksetzen();
    EXPECT_FALSE(MOFParameter.FinalParam);
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(SegText(Q(i), "PKl"), "6") << i;
        EXPECT_EQ(SegText(Q(i), "SK1"), "") << i;
        EXPECT_EQ(SegText(Q(i), "SK2"), "") << i;
    }
    EXPECT_EQ(Andere(), vorher) << "the other classes and their boats stay as they were";

    // Planned again, the same boats go to the same classes.
    PlanenGeklickt();
    EXPECT_EQ(MOFParameter.QualiPKl, 6);
}

// The classes count their boats as the final's assignment leaves them, and again when it is
// undone: a rank typed into the final class right after the take-over is taken without the
// question about a rank above the class's size. The other classes keep their records as they
// were, their counts included.
TEST_F(FinalGemischt, TheChampionshipsClassesCountTheirBoatsAsAssigned)
{
    Aufbauen();
    ASSERT_TRUE(HauptfensterZeigen());
    TFormA &f = *FormA;
    const QMap<QString, QString> vorher = Andere();
    Reiter(f.TSheetMO_F);
    PlanenGeklickt();
    FinaleUebernehmen();
    EXPECT_EQ(Zahlen(), (QStringList{"0/0", "10/10", "2/2", "2/2", "4/4", "14/14"}));
    EXPECT_EQ(Andere(), vorher);

    // "Ergebnisse", the final class, the final race: the best boat sailed first.
    Reiter(f.TSheetErgebnisse);
    for (auto [edit, text] : {std::pair{f.EdEKlNr, "7"}, std::pair{f.EdEWfNr, "8"}}) {
        QApplication::processEvents();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
    Table &seg = DataModule2->Seg;
    ASSERT_EQ(seg.RecordCount(), 10);
    ASSERT_TRUE(seg.Locate("SSNr", SSNr(Q(14))));
    QApplication::processEvents();
    QTest::mouseClick(f.EdERang, Qt::LeftButton);
    QTest::keyClicks(f.EdERang, "1");
    f.DBNavE->Button(NavButton::Post)->click(); // a box asking about the rank fails the test
    QApplication::processEvents();
    EXPECT_FALSE(seg.Editing());
    EXPECT_EQ(ErgText(Q(14), 8, "GesegRang"), "1");

    // Undone, the boats count in the qualification class again.
    Reiter(f.TSheetMO_F);
    Zuruecksetzen();
    ASSERT_FALSE(MOFParameter.FinalParam);
    EXPECT_EQ(Zahlen(), (QStringList{"14/14", "0/0", "0/0", "0/0", "0/0", "0/0"}));
    // (The results page numbered every boat's row on the way; the classes are what counts here.)
    for (int kl = 1; kl <= 5; ++kl)
        EXPECT_EQ(Andere().value("Klasse " + QString::number(kl)), vorher.value("Klasse " + QString::number(kl))) << kl;
}
