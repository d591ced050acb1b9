// The option defaults of the program ini for new regattas, their round trip through OK, and the
// loading of an opened regatta's options into the dialog, the list texts, the final-series and
// group-scoring parameters and the work form.
#include "test_optionen_hilfe.h"

#include "platform/ui/Tags.h"

using namespace tmk;

namespace {

// Follows the options on their ways into the program: ini keys read for a new regatta, OK in the
// dialog writing the header record and the ini, and the options of an opened record loaded back. A
// test puts keys in the ini or values in the header record, then calls DateigruppeNeu,
// OptionenLesen, NeuGeoeffnet or RegattaOptionenLaden. It then compares the record, the dialog's
// controls, the work form and shared state such as MOFParameter, GrupParameter, Sprachtexte and
// HTMLSchriftGroessen. That state outlives a single load, so many cases first set it to a
// differing value, which a load without effect would leave standing.
class OptionLaden : public tmtest::OptionenTest {
protected:
    // The Boolean fields the ini gives a new regatta, with their keys.
    struct BoolSchluessel {
        // The field name often differs from the key, as with "KeineDSVNr" and "DSV", so a row must
        // keep the pair together.
        const char *section, *key, *field;
    };
    // One table serves both directions: without keys each listed field must be false, and with "1"
    // in each key each must be true. A new Boolean option added here is covered by both tests.
    static std::vector<BoolSchluessel> BoolSchluesselListe()
    {
        return {{"Daten", "Land", "Land"},
                {"Daten", "YachtName", "YachtNa_SNr"},
                {"Daten", "NurYachtNameAufListe", "YNameListe"},
                {"Daten", "Bugnummer", "BugNr_SNr"},
                {"Daten", "NurBugNrAufListe", "BugNr_Liste"},
                {"Daten", "Geburtsdatum", "JGLang"},
                {"Daten", "IndivYstKorrektur", "IndYstK"},
                {"Daten", "KeineDSVNr", "DSV"},
                {"Daten", "CheckIn", "CheckIn"},
                {"Daten", "MeldeKarte", "MeldeKarte"},
                {"Daten", "SegelAnweisung", "SegelAnw"},
                {"Daten", "Schiedsrichter", "Schiedsrichter"},
                {"Daten", "NachmeldeGeld", "NmGeld"},
                {"Drucken", "Listenränder", "MarginsErweit"},
                {"Drucken", "Logo", "Grafik"},
                {"Drucken", "Footer", "WerbeGraf"},
                {"Drucken", "NamenInReihe", "NamenNeben"},
                {"HTML", "Erweit_Kopf", "HTM_KopfErweit"},
                {"HTML", "VeranstClub", "HTM_Club"},
                {"HTML", "VeranstName", "HTM_Veranst"},
                {"HTML", "WertKlasse", "HTM_ErgKl"},
                {"HTML", "VeranstDatum", "HTM_Datum"},
                {"HTML", "PktSyst", "HTM_PktSyst"},
                {"HTML", "WertArt", "HTM_WertArt"},
                {"HTML", "WFLtr", "HTM_WFLTR"},
                {"HTML", "Jury", "HTM_Jury"},
                {"HTML", "Revier", "HTM_Revier"}};
    }
    // The open regatta saved under this name and opened again.
    void NeuGeoeffnet(const QString &name)
    {
        // The save gets the bare name while the opening names the file with ".r47", so this relies
        // on the save adding that extension.
        SpeichernUnter(ProgramFolder() + name);
        Oeffnen(ProgramFolder() + name + ".r47");
        // A fatal assertion in a helper leaves only the helper. The calling test goes on and its
        // own checks then fail too.
        ASSERT_TRUE(R().Active());
    }
    // Joins the pieces of a final-series text so that a test can write each one- or two-digit
    // number as its own string and the positions stay readable.
    static QString Mof(std::initializer_list<const char *> teile)
    {
        QString s;
        for (const char *t : teile)
            s += QString::fromLatin1(t);
        return s;
    }
};

} // namespace

// With no option keys in the ini, the record must hold the plain table defaults, while the dialog
// still has to show a definite choice for each empty code.
TEST_F(OptionLaden, ANewRegattaWithoutOptionKeysGetsTheTableDefaults)
{
    DateigruppeNeu();
    // Reading the options has to end with the record posted; a new regatta left in edit would show
    // up here.
    EXPECT_EQ(R().State(), DataSetState::Browse);
    for (const BoolSchluessel &b : BoolSchluesselListe())
        EXPECT_FALSE(Bool(b.field)) << b.field;
    EXPECT_EQ(R().FieldByName("KombiWert").AsInteger(), 0);
    EXPECT_EQ(R().FieldByName("TopMargin").AsFloat(), 0.0);
    EXPECT_EQ(R().FieldByName("BottomMargin").AsFloat(), 0.0);
    for (const char *f : {"Wind", "Bahn", "GrafikForm", "NamenStrukt", "GrafikName", "FontHTMKopf"})
        EXPECT_EQ(Feld(f), "") << f;
    EXPECT_EQ(Feld("Sprache"), "Deutsch");
    EXPECT_EQ(O().ComboSprache->currentText(), "Deutsch");
    // An empty unit or shape shows what the loader will read it as.
    EXPECT_TRUE(O().RBtnWind3->isChecked());
    EXPECT_TRUE(O().RBtnBahn2->isChecked());
    EXPECT_TRUE(O().RBtnGrafik2->isChecked());
    EXPECT_TRUE(O().RBtnDrOpt1->isChecked());
    EXPECT_TRUE(O().RBtnHTMLStand->isChecked());
    EXPECT_EQ(GrafikNamen, ",;");
    // All the font size edits stand at 1, the same result a font text that is too short gives.
    for (SpinEdit *s : O().SchriftEdits())
        EXPECT_EQ(s->Value(), 1) << s->objectName().toStdString();
}

// An empty unit or shape code has a fixed meaning: wind 3, course 2, picture shape 2, name
// structure 1. One pass leaves the fields as the new regatta has them, the other lets OK write the
// codes, and both must look alike after opening.
TEST_F(OptionLaden, EmptyUnitsMeanTheSameInTheDialogAfterOkAndAfterOpening)
{
    struct Fall {
        const char *name;
        bool ok;
    } faelle[] = {{"OhneOk", false}, {"MitOk", true}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        DateigruppeNeu();
        if (f.ok) {
            Zeigen(1);
            Ok();
            // OK stores the button that is checked, so a code that was only implied becomes an
            // explicit one in the record.
            EXPECT_EQ(Feld("Wind"), "3");
            EXPECT_EQ(Feld("Bahn"), "2");
            EXPECT_EQ(Feld("GrafikForm"), "2");
            EXPECT_EQ(Feld("NamenStrukt"), "1");
        }
        // Another regatta's units in the dialog, then this one opened again.
        O().RBtnWind1->setChecked(true);
        // These changes reach only the buttons, not the record, because OK is not clicked after
        // them. If the opening did not set the buttons itself, the wrong ones would still be
        // checked below.
        O().RBtnBahn1->setChecked(true);
        O().RBtnGrafik1->setChecked(true);
        O().RBtnDrOpt3->setChecked(true);
        NeuGeoeffnet(f.name);
        EXPECT_TRUE(O().RBtnWind3->isChecked());
        EXPECT_TRUE(O().RBtnBahn2->isChecked());
        EXPECT_TRUE(O().RBtnGrafik2->isChecked());
        EXPECT_TRUE(O().RBtnDrOpt1->isChecked());
        // The first index is the language, 1 for German and 2 for English; 45 is the wind text and
        // 46 the course text. The unit in brackets comes from the regatta's code.
        EXPECT_EQ(Sprachtexte[1][46], "Bahnlänge (sm)");
        EXPECT_EQ(Sprachtexte[2][45], "Wind force (Kn)");
        // Closed here so that the next pass does not start with this regatta still open.
        DateigruppeSchliessen();
    }
}

TEST_F(OptionLaden, TheIniKeysGiveANewRegattaItsOptions)
{
    // Each Boolean key is set to "1", the opposite of the table default, so a key that is not read
    // leaves its field false and is named in the failure.
    for (const BoolSchluessel &b : BoolSchluesselListe())
        Ini(b.section, b.key, "1");
    Ini("Daten", "SekWert", "3");
    Ini("Daten", "Wind", "2");
    Ini("Daten", "Bahn", "1");
    // Decimal numbers stand in the ini with a comma; "12,5" below must arrive in the field as
    // 12.5.
    Ini("Daten", "StromFaktor", "0,85");
    Ini("Drucken", "Rand_Oben", "12,5");
    Ini("Drucken", "Rand_Unten", "7");
    Ini("Drucken", "LogoForm", "3");
    Ini("Drucken", "NamensStruktur", "3");
    // The ini has to be complete before this call, since the new regatta takes its options from it
    // here.
    DateigruppeNeu();
    for (const BoolSchluessel &b : BoolSchluesselListe())
        EXPECT_TRUE(Bool(b.field)) << b.key;
    EXPECT_EQ(R().FieldByName("KombiWert").AsInteger(), 3);
    EXPECT_EQ(O().SpinSekWert->Value(), 3);
    EXPECT_EQ(R().FieldByName("TopMargin").AsFloat(), 12.5);
    EXPECT_EQ(R().FieldByName("BottomMargin").AsFloat(), 7.0);
    EXPECT_EQ(Feld("Wind"), "2");
    EXPECT_EQ(Feld("Bahn"), "1");
    EXPECT_EQ(Feld("GrafikForm"), "3");
    EXPECT_EQ(Feld("NamenStrukt"), "3");
    EXPECT_TRUE(O().RBtnWind2->isChecked());
    EXPECT_TRUE(O().RBtnBahn1->isChecked());
    EXPECT_TRUE(O().RBtnGrafik3->isChecked());
    // Shape 3 also resizes the preview panel, to 74 wide and 90 high. The opening test expects the
    // same rectangle, so a change of the layout has to be made in both.
    EXPECT_EQ(O().PaGrafik->geometry(), QRect(226, 167, 74, 90));
    EXPECT_TRUE(O().RBtnDrOpt3->isChecked());
    EXPECT_TRUE(O().RBtnHTMLErweit->isChecked());
    // The current factor goes from the ini into two edits, one in the dialog and one on the work
    // form, and both must keep the comma.
    EXPECT_EQ(O().EdOptStromFaktor->Text(), "0,85");
    EXPECT_EQ(FormA->EdWfStromFaktor->Text(), "0,85");
    EXPECT_TRUE(O().CBMeldeKarte->isEnabled());
    EXPECT_TRUE(O().CBYachtNameDr->isEnabled());
}

// Separates what the ini code does to the field from what it does to the buttons. No key, "-1" and
// "abc" leave the field empty and check button 3; "0" empties the field but leaves the buttons;
// "5" is stored as it is and also leaves the buttons.
TEST_F(OptionLaden, UnitCodesOfTheIniSetFieldAndButtons)
{
    struct Fall {
        const char *wert; // nullptr: no key
        const char *feld;
        QRadioButton *TOption::*knopf; // nullptr: the buttons stay as they were
    } faelle[] = {{nullptr, "", &TOption::RBtnWind3}, {"-1", "", &TOption::RBtnWind3},
                  {"0", "", nullptr},                {"1", "1", &TOption::RBtnWind1},
                  {"2", "2", &TOption::RBtnWind2},   {"3", "3", &TOption::RBtnWind3},
                  {"5", "5", nullptr},               {"abc", "", &TOption::RBtnWind3}};
    DateigruppeNeu();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wert ? f.wert : "ohne");
        // The key is removed first, so that the case without a key does not read the value a case
        // before it wrote.
        IniFile(ProgrammIniDatei).DeleteKey("Daten", "Wind");
        if (f.wert)
            Ini("Daten", "Wind", f.wert);
        // A button no case checks, so that "stays" can be seen.
        O().RBtnWind1->setChecked(true);
        // Reads the ini again into the regatta already open, so one new regatta is enough for all
        // the cases.
        OptionenLesen();
        EXPECT_EQ(Feld("Wind"), f.feld);
        // Where the case names no button, the one checked beforehand must still be checked.
        EXPECT_TRUE((f.knopf ? O().*f.knopf : O().RBtnWind1)->isChecked());
    }
    // The same value goes to the picture shape and to the course unit, which differ in range:
    // shapes go up to 3, course units only to 2.
    struct Form {
        const char *wert;
        QRadioButton *TOption::*knopf;
    } formen[] = {{"-1", &TOption::RBtnGrafik2}, {"1", &TOption::RBtnGrafik1}, {"2", &TOption::RBtnGrafik2},
                  {"3", &TOption::RBtnGrafik3}};
    // The order of the rows matters for the course buttons. "1" checks km and "2" checks nautical
    // miles; "3" changes nothing, so button 2 is still checked from the row before. With "3" right
    // after "1" the check below would fail.
    for (const Form &f : formen) {
        Ini("Drucken", "LogoForm", f.wert);
        Ini("Daten", "Bahn", f.wert);
        OptionenLesen();
        EXPECT_TRUE((O().*f.knopf)->isChecked()) << f.wert;
        // An empty course unit is nautical miles; 3 is no course unit and leaves the buttons.
        const bool km = QString(f.wert) == "1";
        EXPECT_EQ(O().RBtnBahn1->isChecked(), km) << f.wert;
        EXPECT_EQ(O().RBtnBahn2->isChecked(), !km) << f.wert;
    }
}

// A full round trip: clicks in the dialog, OK, the ini text, then a second new regatta that must
// start with the same options.
TEST_F(OptionLaden, OkWritesEveryOptionKeyAndTheNextNewRegattaStartsWithThem)
{
    // Starts from the table defaults, so the check boxes are off and one click on each turns it
    // on.
    DateigruppeNeu();
    Zeigen(1);
    // Klick fails on a disabled control, so the order of the list counts: CBYachtName comes before
    // CBYachtNameDr and CBCheckIn before CBMeldeKarte.
    for (QAbstractButton *b :
         std::initializer_list<QAbstractButton *>{O().CBLand, O().CBYachtName, O().CBYachtNameDr, O().CBJGLang,
                                                  O().CBYstKorr, O().CBDSV, O().CBCheckIn, O().CBMeldeKarte,
                                                  O().CBSegelAnweisung, O().CBSchiedsrichter, O().CBNachmeldeGeld,
                                                  O().RBtnWind3, O().RBtnBahn1})
        Klick(b);
    // The page is brought to the front first, so that the clicks and keys go to controls that are
    // shown, as with a user.
    O().PageControl1->SetActivePage(O().TabSheet2);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{O().CBMargins, O().CBTextDatei, O().CBGrafik,
                                                                       O().RBtnGrafik1, O().RBtnDrOpt2})
        Klick(b);
    // Selecting the old text lets the typed "4,5" replace it instead of being added to it.
    O().SpinTopMargin->selectAll();
    QTest::keyClicks(O().SpinTopMargin, "4,5");
    O().PageControl1->SetActivePage(O().TabSheet4);
    Klick(O().RBtnHTMLErweit);
    Klick(O().ChBoxOptJury);
    Ok();

    const IniFile ini(ProgrammIniDatei);
    // Options nobody clicked are listed too, such as "Bugnummer" and "Revier" with "0": OK has to
    // write the switched-off ones as well, or an older "1" in the ini would live on.
    struct Wert {
        const char *section, *key, *wert;
    } werte[] = {{"Daten", "Land", "1"},           {"Daten", "YachtName", "1"},
                 {"Daten", "NurYachtNameAufListe", "1"}, {"Daten", "Bugnummer", "0"},
                 {"Daten", "NurBugNrAufListe", "0"}, {"Daten", "Geburtsdatum", "1"},
                 {"Daten", "IndivYstKorrektur", "1"}, {"Daten", "KeineDSVNr", "1"},
                 {"Daten", "CheckIn", "1"},        {"Daten", "MeldeKarte", "1"},
                 {"Daten", "SegelAnweisung", "1"}, {"Daten", "SekWert", "0"},
                 {"Daten", "Schiedsrichter", "1"}, {"Daten", "Wind", "3"},
                 {"Daten", "Bahn", "1"},           {"Daten", "NachmeldeGeld", "1"},
                 {"Drucken", "Listenränder", "1"}, {"Drucken", "Rand_Oben", "4,5"},
                 {"Drucken", "Rand_Unten", "0"},   {"Drucken", "Logo", "1"},
                 {"Drucken", "GrafikDir", ""},     {"Drucken", "LogoForm", "1"},
                 {"Drucken", "Footer", "0"},       {"Drucken", "NamensStruktur", "2"},
                 {"Drucken", "NamenInReihe", "1"}, {"HTML", "Erweit_Kopf", "1"},
                 {"HTML", "Jury", "1"},            {"HTML", "Revier", "0"}};
    // The default "<fehlt>" equals none of the expected values, so a key that was not written
    // fails here.
    for (const Wert &w : werte)
        EXPECT_EQ(ini.ReadString(w.section, w.key, "<fehlt>"), w.wert) << w.key;
    // Two keys are written in another letter case than they are read.
    EXPECT_TRUE(ini.ReadSection("Daten").contains("Schiedsrichter"));
    EXPECT_TRUE(ini.ReadSection("Drucken").contains("Listenränder"));
    EXPECT_FALSE(ini.ValueExists("Drucken", "FooterGrafik")) << "never written";

    Dlg().Answer(MrNo); // the modified regatta is not saved
    DateigruppeNeu();
    // From here on the values can only come from the ini, because the regatta they were clicked in
    // has been dropped.
    EXPECT_TRUE(Bool("Land"));
    EXPECT_TRUE(Bool("Schiedsrichter"));
    EXPECT_TRUE(Bool("MarginsErweit"));
    // The typed "4,5" has gone through the ini as text with a comma and is a number again.
    EXPECT_EQ(R().FieldByName("TopMargin").AsFloat(), 4.5);
    EXPECT_EQ(Feld("Wind"), "3");
    EXPECT_TRUE(O().RBtnWind3->isChecked());
    EXPECT_EQ(Feld("Bahn"), "1");
    EXPECT_TRUE(O().RBtnBahn1->isChecked());
    EXPECT_EQ(Feld("GrafikForm"), "1");
    EXPECT_EQ(Feld("NamenStrukt"), "2");
    EXPECT_TRUE(Bool("HTM_KopfErweit"));
    EXPECT_TRUE(Bool("HTM_Jury"));
    EXPECT_FALSE(Bool("HTM_Revier"));
    // An option left off must come back as off, not just the clicked ones as on.
    EXPECT_FALSE(Bool("BugNr_SNr"));
    EXPECT_TRUE(Bool("Grafik"));
}

// The widest test of the loading: fields are set in the record, the regatta is saved and opened
// again, and the values must turn up in the shared state, the dialog, the work form and finally
// the ini.
TEST_F(OptionLaden, OpeningARegattaBringsItsOptionsIntoStateDialogAndWorkForm)
{
    // This value comes from the ini and not from the regatta; it is expected in QualiPKl further
    // down, beside the numbers read from the record's text.
    Ini("MO-Finale", "QualiPKl", "7");
    Ini("Daten", "StromFaktor", "0,90");
    DateigruppeNeu();
    // The pieces in order: active "1", FinalWf "05", multiplier code "2" (1.5), FinalBoote "12",
    // FlottGrup "2", FinalPKl "03", Flott1PKl to Flott3PKl "04", "06" and "07", FlottenSKl "08",
    // GesamtSKl "09", and FlotteNichtGesegelt "1".
    const QString mof = Mof({"1", "05", "2", "12", "2", "03", "04", "06", "07", "08", "09", "1"});
    // The reader takes the text only at its full length, so a slip in the pieces above should stop
    // the test here and not surface as a row of zeros.
    ASSERT_EQ(mof.size(), 20);
    struct {
        const char *feld;
        QVariant wert;
    } felder[] = {{"Wind", "1"},
                  {"Bahn", "1"},
                  {"GrafikForm", "3"},
                  {"NamenStrukt", "2"},
                  {"HTM_KopfErweit", true},
                  {"FontHTMKopf", "123412341"},
                  {"HTM_Param", true},
                  {"MOF_FinWf", true},
                  {"MOF_Parameter", mof},
                  {"GrupArt", 2},
                  {"GrupZahl", 4},
                  {"GrupPaare", 3},
                  {"GrupGoldZahl", 10},
                  {"GrupGoldKlNr", 5},
                  {"GrupSilberKlNr", 6},
                  {"GrupWfn", false},
                  {"Land", true},
                  {"Sprache", ""}};
    for (const auto &f : felder)
        Setzen(f.feld, f.wert);
    // Puts the list texts back to their loaded wording, so that the units checked below must have
    // been set by the opening.
    SprachtexteLaden();
    // The record asks for the extended heading, so the other button is checked first to make the
    // change visible.
    O().RBtnHTMLStand->setChecked(true);
    NeuGeoeffnet("Kiel");

    // The empty language saved above is filled in with "Deutsch" while opening, which is why the
    // record is in edit and not in browse afterwards.
    EXPECT_EQ(Feld("Sprache"), "Deutsch");
    EXPECT_EQ(R().State(), DataSetState::Edit) << "posted with the record's next post";
    EXPECT_TRUE(O().RBtnWind1->isChecked());
    EXPECT_TRUE(O().RBtnBahn1->isChecked());
    EXPECT_EQ(Sprachtexte[1][45], "Windstärke (m/s)");
    EXPECT_EQ(Sprachtexte[2][45], "Wind force (m/s)");
    EXPECT_EQ(Sprachtexte[1][46], "Bahnlänge (km)");
    EXPECT_EQ(Sprachtexte[2][46], "Course length (km)");
    EXPECT_TRUE(O().RBtnGrafik3->isChecked());
    EXPECT_EQ(O().PaGrafik->geometry(), QRect(226, 167, 74, 90));
    EXPECT_TRUE(O().RBtnDrOpt2->isChecked());
    EXPECT_TRUE(O().RBtnHTMLErweit->isChecked());
    EXPECT_EQ(HTMLSchriftGroessen, "123412341");
    QList<int> groessen;
    for (SpinEdit *s : O().SchriftEdits())
        groessen << int(s->Value());
    // Each of the nine digits belongs to one size edit, in the order SchriftEdits gives them:
    // "123412341" becomes 1, 2, 3, 4, 1, 2, 3, 4, 1.
    EXPECT_EQ(groessen, (QList<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
    EXPECT_TRUE(O().CBLand->isChecked());
    EXPECT_TRUE(LandAnzeigen);

    const TMOFParameter &m = MOFParameter;
    EXPECT_TRUE(m.FinalParam);
    EXPECT_TRUE(m.FinalWfGewertet);
    EXPECT_TRUE(m.MOFAktiv);
    EXPECT_EQ(m.FinalWf, 5);
    EXPECT_FLOAT_EQ(m.PktMulti, 1.5f);
    EXPECT_EQ(m.FinalBoote, 12);
    EXPECT_EQ(m.FlottGrup, 2);
    EXPECT_EQ(m.FinalPKl, 3);
    EXPECT_EQ(m.Flott1PKl, 4);
    EXPECT_EQ(m.Flott2PKl, 6);
    EXPECT_EQ(m.Flott3PKl, 7);
    EXPECT_EQ(m.FlottenSKl, 8);
    EXPECT_EQ(m.GesamtSKl, 9);
    EXPECT_TRUE(m.FlotteNichtGesegelt);
    EXPECT_EQ(m.QualiPKl, 7);
    TFormA &f = *FormA;
    EXPECT_TRUE(f.CbFinalParam->isChecked());
    struct {
        SpinEdit *spin;
        double wert;
    } spins[] = {{f.SpinEdFinalWF, 5},   {f.SpinEdPktMulti, 1.5}, {f.SpinEdFinalBoote, 12},
                 {f.SpinEdFlottGrup, 2}, {f.SpinEdFinalPKl, 3},   {f.SpinEdFlott1PKl, 4},
                 {f.SpinEdFlott2PKl, 6}, {f.SpinEdFlott3PKl, 7},  {f.SpinEdFlottenSKl, 8},
                 {f.SpinEdGesamtSKl, 9}};
    for (const auto &s : spins)
        EXPECT_DOUBLE_EQ(s.spin->Value(), s.wert) << s.spin->objectName().toStdString();
    EXPECT_TRUE(f.ChBoxFinalFlotte->isChecked());
    // Its handler runs on the user's click only; no tag is left behind to swallow that click.
    EXPECT_EQ(Tag(f.ChBoxFinalFlotte), 0);
    // Filling the edits from the record must not count as a change by the user, so there is
    // nothing to take over yet.
    EXPECT_FALSE(f.BtnFinalUebernehmen->isEnabled());
    EXPECT_EQ(O().EdOptStromFaktor->Text(), "0,90");
    EXPECT_EQ(f.EdWfStromFaktor->Text(), "0,90");

    const TGrupParameter &g = GrupParameter;
    EXPECT_EQ(g.GrupArt, 2);
    EXPECT_EQ(g.GrupZahl, 4);
    EXPECT_EQ(g.GrupPaare, 3);
    EXPECT_EQ(g.GrupGoldZahl, 10);
    EXPECT_EQ(g.GrupGoldKlNr, 5);
    EXPECT_EQ(g.GrupSilberKlNr, 6);
    EXPECT_FALSE(g.GrupWfn);

    // The opened regatta's options are the defaults of the next new one.
    EXPECT_EQ(IniWert("Daten", "Wind"), "1");
    EXPECT_EQ(IniWert("Daten", "Bahn"), "1");
    EXPECT_EQ(IniWert("Drucken", "LogoForm"), "3");
    EXPECT_EQ(IniWert("Drucken", "NamensStruktur"), "2");
    EXPECT_EQ(IniWert("Daten", "Land"), "1");
    EXPECT_EQ(IniWert("HTML", "Erweit_Kopf"), "1");
}

// Tries the fixed positions of the final-series text with odd input. Multiplier codes 1, 2 and 3
// mean 1.0, 1.5 and 2.0, and another code keeps the old multiplier. This also explains the short
// text: its code reads as 0, so 1.5 stays while the other numbers become 0. In the last row "a5"
// gives 5, "1 " gives 10 and "7?" gives 70.
TEST_F(OptionLaden, TheFinalSeriesTextIsReadCharacterByCharacter)
{
    DateigruppeNeu();
    struct Fall {
        QString text;
        float multiVorher, multi;
        bool aktiv;
        int finalWf, boote, flottGrup, finalPKl, flott3, gesamt;
        bool flotte;
    } faelle[] = {
        {Mof({"1", "03", "1", "10", "1", "02", "00", "00", "00", "00", "00", "0"}), 2.0f, 1.0f, true, 3, 10, 1, 2, 0, 0,
         false},
        {Mof({"0", "15", "3", "99", "3", "15", "00", "00", "14", "00", "13", "1"}), 1.0f, 2.0f, false, 15, 99, 3, 15, 14,
         13, true},
        // Another multiplier code leaves the multiplier as it was.
        {Mof({"1", "03", "4", "10", "1", "02", "00", "00", "00", "00", "00", "0"}), 1.5f, 1.5f, true, 3, 10, 1, 2, 0, 0,
         false},
        // A text of 19 characters reads as twenty zeros.
        {Mof({"1", "05", "2", "12", "2", "03", "04", "06", "07", "08", "09"}), 1.5f, 1.5f, false, 0, 0, 0, 0, 0, 0, false},
        // A character that is no digit reads as 0 (an imported text must not stop the opening).
        {Mof({"1", "a5", "2", "1 ", "x", "0-", "04", "06", "7?", "08", "09", "1"}), 2.0f, 1.5f, true, 5, 10, 0, 0, 70, 9,
         true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        Setzen("MOF_Parameter", f.text);
        // Set anew for each case, since the load before may have changed it; only a known old
        // value shows whether the multiplier was kept or replaced.
        MOFParameter.PktMulti = f.multiVorher;
        // Loads from the current record without saving and opening, which keeps the many cases
        // short.
        RegattaOptionenLaden();
        const TMOFParameter &m = MOFParameter;
        EXPECT_EQ(m.MOFAktiv, f.aktiv);
        EXPECT_EQ(m.FinalWf, f.finalWf);
        EXPECT_FLOAT_EQ(m.PktMulti, f.multi);
        EXPECT_EQ(m.FinalBoote, f.boote);
        EXPECT_EQ(m.FlottGrup, f.flottGrup);
        EXPECT_EQ(m.FinalPKl, f.finalPKl);
        EXPECT_EQ(m.Flott3PKl, f.flott3);
        EXPECT_EQ(m.GesamtSKl, f.gesamt);
        EXPECT_EQ(m.FlotteNichtGesegelt, f.flotte);
        // The spin edit must show the multiplier in force, even where the text left it unchanged.
        EXPECT_DOUBLE_EQ(FormA->SpinEdPktMulti->Value(), f.multi);
    }
}

TEST_F(OptionLaden, TheGroupKindSetsUpTheGroupsGridColumns)
{
    DateigruppeNeu();
    DbGrid *grid = FormA->cxGridSeGr;
    DbGridColumn *gruppe = grid->ColumnByName("tvGridSeGrGruppe");
    DbGridColumn *pkl = grid->ColumnByName("tvGridSeGrPKl");
    DbGridColumn *rang = grid->ColumnByName("tvGridSeGrGesamtRg");
    // How the rows read: the group column is hidden for kinds 1, 3 and 4 and read-only just for
    // kind 2. The PKl column is read-only for kinds 1 to 4. The rank column does not depend on the
    // kind; it is visible exactly when wfn is true.
    struct Fall {
        int art;
        bool wfn;
        bool gruppeSichtbar, gruppeNurLesen, pklNurLesen, rangSichtbar;
    } faelle[] = {{1, true, false, false, true, true},  {2, true, true, true, true, true},
                  {3, false, false, false, true, false}, {4, true, false, false, true, true},
                  {5, false, true, false, false, false}, {0, true, true, false, false, true}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        // A state no case leaves as it is, so that every change shows.
        gruppe->SetVisible(true);
        gruppe->SetReadOnly(false);
        pkl->SetReadOnly(false);
        rang->SetVisible(true);
        Setzen("GrupArt", f.art);
        Setzen("GrupWfn", f.wfn);
        // Both fields are posted before this one load, because the columns depend on the kind and
        // on wfn together.
        RegattaOptionenLaden();
        EXPECT_EQ(GrupParameter.GrupArt, f.art);
        EXPECT_EQ(GrupParameter.GrupWfn, f.wfn);
        EXPECT_EQ(gruppe->Visible(), f.gruppeSichtbar);
        EXPECT_EQ(gruppe->ReadOnly(), f.gruppeNurLesen);
        EXPECT_EQ(pkl->ReadOnly(), f.pklNurLesen);
        EXPECT_EQ(rang->Visible(), f.rangSichtbar);
    }
}

// Checks the loader's own reading of the unit fields. Unlike OptionenLesen, which leaves the
// buttons alone for a wind code such as "5", it turns an unknown code into the first button: "x"
// gives m/s and "9" gives km.
TEST_F(OptionLaden, TheUnitFieldsOfAnOpenedRegattaCheckTheButtonsAndSetTheListTexts)
{
    DateigruppeNeu();
    struct Fall {
        const char *wind, *bahn;
        QRadioButton *TOption::*windKnopf;
        QRadioButton *TOption::*bahnKnopf;
        const char *windDe, *windEn, *bahnDe, *bahnEn;
    } faelle[] = {
        {"", "", &TOption::RBtnWind3, &TOption::RBtnBahn2, "Windstärke (Kn)", "Wind force (Kn)", "Bahnlänge (sm)",
         "Course length (nm)"},
        {"2", "1", &TOption::RBtnWind2, &TOption::RBtnBahn1, "Windstärke (Bft)", "Wind force (Bft)", "Bahnlänge (km)",
         "Course length (km)"},
        {"1", "2", &TOption::RBtnWind1, &TOption::RBtnBahn2, "Windstärke (m/s)", "Wind force (m/s)", "Bahnlänge (sm)",
         "Course length (nm)"},
        // Anything else is the first button, without a failure.
        {"x", "9", &TOption::RBtnWind1, &TOption::RBtnBahn1, "Windstärke (m/s)", "Wind force (m/s)", "Bahnlänge (km)",
         "Course length (km)"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wind);
        Setzen("Wind", f.wind);
        Setzen("Bahn", f.bahn);
        // Without this reload the texts would still carry the unit of the case before, and a load
        // that did not touch them could pass.
        SprachtexteLaden();
        RegattaOptionenLaden();
        EXPECT_TRUE((O().*f.windKnopf)->isChecked());
        EXPECT_TRUE((O().*f.bahnKnopf)->isChecked());
        EXPECT_EQ(Sprachtexte[1][45], f.windDe);
        EXPECT_EQ(Sprachtexte[2][45], f.windEn);
        EXPECT_EQ(Sprachtexte[1][46], f.bahnDe);
        EXPECT_EQ(Sprachtexte[2][46], f.bahnEn);
    }
}

// "Neu" reads the units from the ini as an opened regatta brings its own: the list texts over the
// race data and the race-protocol page's fields follow them, whatever the texts said before.
TEST_F(OptionLaden, ANewRegattaSetsTheListTextsAndProtocolFieldsOfItsUnits)
{
    struct Fall {
        const char *wind, *bahn; // nullptr: no key in the ini
        const char *windDe, *windEn, *bahnDe;
        // Object names of the one wind edit and the one course edit that should be visible; the
        // others of each group must be hidden.
        const char *windFeld, *bahnFeld; // the race-protocol page's edits shown
    } const faelle[] = {
        {nullptr, nullptr, "Windstärke (Kn)", "Wind force (Kn)", "Bahnlänge (sm)", "EdWfWindKn", "EdWfBahn"},
        {"1", "1", "Windstärke (m/s)", "Wind force (m/s)", "Bahnlänge (km)", "EdWfWnd", "EdWfBhn"},
        {"2", "2", "Windstärke (Bft)", "Wind force (Bft)", "Bahnlänge (sm)", "EdWfWind", "EdWfBahn"},
        {"3", "1", "Windstärke (Kn)", "Wind force (Kn)", "Bahnlänge (km)", "EdWfWindKn", "EdWfBhn"},
    };
    // A widget counts as visible only when its window is shown as well, so the checks of the edits
    // below need the main window on screen.
    MainForm->show();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.windDe);
        DateigruppeSchliessen();
        IniFile ini(ProgrammIniDatei);
        // Both keys are cleared for each case, so that a nullptr really means no key wherever the
        // row stands in the table.
        ini.DeleteKey("Daten", "Wind");
        ini.DeleteKey("Daten", "Bahn");
        if (f.wind)
            Ini("Daten", "Wind", f.wind);
        if (f.bahn)
            Ini("Daten", "Bahn", f.bahn);
        // The texts as the start loads them ("Windstärke (Bft)", "Bahnlänge (sm)"), or as the
        // regatta before left them.
        SprachtexteLaden();
        // Goes through the menu action and not straight to DateigruppeNeu, so that whatever the
        // command does around it is tested too.
        MainForm->ActFileNew->trigger();
        ASSERT_TRUE(R().Active());
        EXPECT_EQ(Sprachtexte[1][45], f.windDe);
        EXPECT_EQ(Sprachtexte[2][45], f.windEn);
        EXPECT_EQ(Sprachtexte[1][46], f.bahnDe);
        // Edits on a page that is not in front are not visible, so the protocol page has to be
        // active before their visibility says anything.
        FormA->PageControl1->SetActivePage(FormA->TSheetWfProtokoll);
        QApplication::processEvents();
        for (QWidget *w : std::initializer_list<QWidget *>{FormA->EdWfWnd, FormA->EdWfWind, FormA->EdWfWindKn})
            EXPECT_EQ(w->isVisible(), w->objectName() == f.windFeld) << w->objectName().toStdString();
        for (QWidget *w : std::initializer_list<QWidget *>{FormA->EdWfBhn, FormA->EdWfBahn})
            EXPECT_EQ(w->isVisible(), w->objectName() == f.bahnFeld) << w->objectName().toStdString();
        // Leaves the protocol page again, so that the next case has to switch to it anew.
        FormA->PageControl1->SetActivePage(FormA->TSheetKlassen);
    }
}

// The font text needs nine characters. "12341234" has eight, so all sizes become 1, though its
// third digit is 3. "12x412341" is long enough and is kept as text, and only the edit for the "x"
// falls back to 1.
TEST_F(OptionLaden, ShortFontSizesReadAsAllOnes)
{
    DateigruppeNeu();
    struct Fall {
        const char *feld, *groessen;
        int dritte;
    } faelle[] = {{"", "111111111", 1}, {"12341234", "111111111", 1}, {"444444444", "444444444", 4},
                  {"12x412341", "12x412341", 1}};
    for (const Fall &f : faelle) {
        Setzen("FontHTMKopf", f.feld);
        RegattaOptionenLaden();
        EXPECT_EQ(HTMLSchriftGroessen, f.groessen) << f.feld;
        // This edit belongs to the third character, which is where the last row has its "x".
        EXPECT_EQ(O().SpinEdOptKlasse->Value(), f.dritte) << f.feld;
    }
}

// Both readers must do nothing while no regatta is open. The setup gives each a trace to leave:
// the ini asks for wind button 1 while button 3 is checked, and the group kind is set to 4.
TEST_F(OptionLaden, WithoutAnOpenRegattaNothingHappens)
{
    Ini("Daten", "Wind", "1");
    O().RBtnWind3->setChecked(true);
    GrupParameter.GrupArt = 4;
    OptionenLesen();
    RegattaOptionenLaden();
    EXPECT_TRUE(O().RBtnWind3->isChecked());
    EXPECT_EQ(GrupParameter.GrupArt, 4);
    // Loading an opened regatta also writes its options to the ini as defaults, so without one
    // this key must still not exist.
    EXPECT_EQ(IniWert("Daten", "Land"), "<fehlt>") << "no defaults written";
}
