/*
 * Builds two pages of the work form and keeps one of them consistent. The groups page shows a grid
 * of sailors beside a column of action buttons; the finals page splits into a sailors grid and a
 * box with the parameters for the final. SpinEdFlottGrupChange then enables the fleet fields that
 * fit the chosen number of groups. It finds their labels through the naming rule that the finals
 * page applies when it creates them, so the two methods have to change together.
 */
#include "entry/UnitA_Gruppen.h"

#include "entry/Steuerelemente.h"
#include "entry/Bindungen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

namespace {

// Creates a button whose hint goes to the status bar and not into a tooltip. Caption and hint are
// decoded as UTF-8 because they contain umlauts. Placing the button in a layout is left to the
// caller.
QPushButton *Knopf(QWidget *parent, const char *name, const char *caption, const char *hint)
{
    auto *b = Ctl<QPushButton>(parent, name);
    b->setText(QString::fromUtf8(caption));
    b->setStatusTip(QString::fromUtf8(hint));
    return b;
}

} // namespace

// Lays out the grid on the left, which takes all spare width through its stretch of 1, and the
// explanation label with the buttons on the right.
void TFormA_Gruppen::GruppenSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QHBoxLayout(sheet);
    cxGridSeGr = Ctl<DbGrid>(sheet, "cxGridSeGr");
    cxGridSeGr->SetViewName("tvGridSeGr");
    // A local row type that keeps all facts about a column in one line. The order of the rows is
    // the order of the columns in the grid.
    struct Col {
        const char *name, *field, *caption;
        int width;
        // Separate from the width: GesamtRg and Gruppe start hidden but carry widths of 45 and 50,
        // while SSNr and StmDSV are hidden with width 0.
        bool visible;
    } cols[] = {{"tvGridSeGrNat", "Nat", "Land", 40, true},          {"tvGridSeGrSNr", "SNr", "Segel-Nr", 80, true},
                {"tvGridSeGrStmName", "StmName", "St´mann-Name", 120, true},
                {"tvGridSeGrStmVName", "StmVName", "Vorname", 90, true},
                {"tvGridSeGrStmClub", "StmClub", "Club", 60, true},  {"tvGridSeGrQualRg", "QualRg", "Quali", 45, true},
                {"tvGridSeGrGesamtRg", "GesamtRg", "Rang", 45, false}, {"tvGridSeGrGruppe", "Gruppe", "Gruppe", 50, false},
                {"tvGridSeGrPKl", "PKl", "PKl", 40, true},           {"tvGridSeGrSK1", "SK1", "S-Kl", 40, true},
                {"tvGridSeGrSSNr", "SSNr", "SSNr", 0, false},        {"tvGridSeGrStmDSV", "StmDSV", "DSV", 0, false}};
    // AddColumn returns the new column, so its visibility can be set in the same statement.
    for (const Col &c : cols)
        cxGridSeGr->AddColumn(c.name, c.field, QString::fromUtf8(c.caption), c.width)->SetVisible(c.visible);
    Binden(cxGridSeGr, "DSrcSeGr");
    layout->addWidget(cxGridSeGr, 1);

    // Has no parent yet; it gets one from addLayout at the end of the method.
    auto *rechts = new QVBoxLayout;
    // Created without text, which has to be set elsewhere; word wrap keeps a long text from
    // widening the column of buttons.
    LaDlgGr2 = Ctl<QLabel>(sheet, "LaDlgGr2");
    LaDlgGr2->setWordWrap(true);
    rechts->addWidget(LaDlgGr2);
    BtnAnfang = Knopf(sheet, "BtnAnfang", "Gruppenbildung vor dem ersten Start",
                      "Den Dialog starten zur automatischen oder manuellen  Einteilung der Gruppen vor dem ersten Start.");
    BtnGrNeu = Knopf(sheet, "BtnGrNeu", "Neue Gruppen nach gesegelten Wettfahrten",
                     "Den Dialog starten zur Einteilung der Gruppen nach gesegelten Wettfahrten.");
    BtnFinal = Knopf(sheet, "BtnFinal", "Gruppenbildung für Final-Wettfahrten",
                     "Den Dialog starten zur Vorbereitung von Final-Wettfahrten (Gold- und Silbergruppe).");
    BtnManualDone = Knopf(sheet, "BtnManualDone", "Ende der Manuellen Gruppenbildung.",
                          "Klick auf diesen Schalter, nachdem die manuelle Einteilung der Gruppen vollständig "
                          "durchgeführt wurde.");
    BtnRandomizeQuali = Knopf(sheet, "BtnRandomizeQuali", "Quali-Spalte mit Zufallszahlen füllen ",
                              "Qualifikationsränge (Quali-Spalte) mit Zufallszahlen füllen. ");
    BtnReset = Knopf(sheet, "BtnReset", "Grundstellung:  Gruppen löschen",
                     "Grundstellung: Gruppeneinteilungen und Zuordnungen zu Primärklassen werden gelöscht (nur "
                     "vor dem ersten Start möglich).");
    // This list decides the order from top to bottom, independent of the order of creation above.
    for (QPushButton *b : {BtnAnfang, BtnGrNeu, BtnFinal, BtnManualDone, BtnRandomizeQuali, BtnReset})
        rechts->addWidget(b);
    rechts->addStretch();
    layout->addLayout(rechts);
}

// Builds the finals page inside a splitter, so the user can shift the border between the grid and
// the parameter box. Controls of the box are children of the box and not of the sheet, which the
// label search in SpinEdFlottGrupChange relies on.
void TFormA_Gruppen::FinaleSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QHBoxLayout(sheet);
    SplitterMeister = Ctl<QSplitter>(sheet, "SplitterMeister");
    layout->addWidget(SplitterMeister);
    cxGridSeMei = Ctl<DbGrid>(SplitterMeister, "cxGridSeMei");
    cxGridSeMei->SetViewName("tvGridSeMei");
    // Same row type as on the groups page but local to this method. SK2 to SK5 are hidden with a
    // width of 35, so they have a usable width if they are made visible.
    struct Col {
        const char *name, *field, *caption;
        int width;
        bool visible;
    } cols[] = {{"tvGridSeMeiNat", "Nat", "Land", 40, true},        {"tvGridSeMeiSNr", "SNr", "Segel-Nr", 80, true},
                {"tvGridSeMeiStmName", "StmName", "St´mann-Name", 120, true},
                {"tvGridSeMeiStmVName", "StmVName", "Vorname", 90, true},
                {"tvGridSeMeiStmClub", "StmClub", "Club", 60, true}, {"tvGridSeMeiGesamtRg", "GesamtRg", "Rang", 45, true},
                {"tvGridSeMeiPKl", "PKl", "P", 35, true},          {"tvGridSeMeiSK1", "SK1", "S1", 35, true},
                {"tvGridSeMeiSK2", "SK2", "S2", 35, false},        {"tvGridSeMeiSK3", "SK3", "S3", 35, false},
                {"tvGridSeMeiSK4", "SK4", "S4", 35, false},        {"tvGridSeMeiSK5", "SK5", "S5", 35, false},
                {"tvGridSeMeiSSNr", "SSNr", "SSNr", 0, false},     {"tvGridSeMeiQualRg", "QualRg", "Quali", 0, false},
                {"tvGridSeMeiGruppe", "Gruppe", "Gruppe", 0, false}};
    for (const Col &c : cols)
        cxGridSeMei->AddColumn(c.name, c.field, QString::fromUtf8(c.caption), c.width)->SetVisible(c.visible);
    Binden(cxGridSeMei, "DSrcSeMei");
    // The order of the two addWidget calls on the splitter puts the grid first and the parameter
    // box second.
    SplitterMeister->addWidget(cxGridSeMei);

    GrBoxFinalInfo = Ctl<QGroupBox>(SplitterMeister, "GrBoxFinalInfo");
    GrBoxFinalInfo->setTitle(QStringLiteral("  Informationen zum Finale  "));
    auto *info = new QVBoxLayout(GrBoxFinalInfo);
    CbFinalParam = Ctl<QCheckBox>(GrBoxFinalInfo, "CbFinalParam");
    CbFinalParam->setText(QStringLiteral("Soll die nächste Wettfahrt als Finale gesegelt werden?"));
    CbFinalParam->setStatusTip(QStringLiteral("Nachdem alle Qualifikationswettfahrten gesegelt und gewertet wurden - "
                                              "hier klicken, um die Parameter fürs Finale zu setzen. "));
    info->addWidget(CbFinalParam);
    GrBoxFinale = Ctl<QGroupBox>(GrBoxFinalInfo, "GrBoxFinale");
    auto *g = new QGridLayout(GrBoxFinale);
    int row = 0;
    // Adds one row with a label and a spin box and stores the box in the member passed by
    // reference. The order of the calls below is the order of the rows.
    auto spin = [&](SpinEdit *&s, const char *name, const char *caption, double lo, double hi, double def,
                    const char *hint) {
        // The label name is the box name with its first six characters replaced: SpinEdFlott2PKl
        // gives LaFlott2PKl. SpinEdFlottGrupChange rebuilds the name in the same way, so a box
        // whose name does not begin with SpinEd would break the pairing.
        auto *la = Ctl<QLabel>(GrBoxFinale, QStringLiteral("La") + QString::fromLatin1(name).mid(6));
        la->setText(QString::fromUtf8(caption));
        s = Ctl<SpinEdit>(GrBoxFinale, name);
        // The limits come before the default, so that the value is set against its own range and
        // not against the one a new box starts with.
        s->SetMinValue(lo);
        s->SetMaxValue(hi);
        s->SetValue(def);
        s->setStatusTip(QString::fromUtf8(hint));
        la->setBuddy(s);
        g->addWidget(la, row, 0);
        g->addWidget(s, row, 1);
        ++row;
    };
    spin(SpinEdFinalWF, "SpinEdFinalWF", "Wettfahrt-Nr. für das Finale", 0, 15, 0,
         "Die Wettfahrtnummer für das Finale eingeben.");
    // The range begins at 2 and the default is 10, the number the hint names as prescribed.
    spin(SpinEdFinalBoote, "SpinEdFinalBoote", "Boote für das Finale", 2, 99, 10,
         "Die Anzahl der punktbesten Boote fürs Finale wählen. Die MO-F schreibt 10 Boote für das Finale vor !");
    spin(SpinEdFinalPKl, "SpinEdFinalPKl", "Primärklassen-Nr. für das Finale", 0, 15, 0,
         "Die Nummer der Primärklasse für das Finale der 10 punktbesten Boote eingeben.");
    // The range 1 to 3 matches the three cases in SpinEdFlottGrupChange; a higher maximum would
    // need a new case there and further fields here.
    spin(SpinEdFlottGrup, "SpinEdFlottGrup", "Anzahl Gruppen für das Flottenfinale", 1, 3, 1,
         "Die Anzahl der geplanten Startgruppen für das Flottenfinale wählen.");
    spin(SpinEdFlott1PKl, "SpinEdFlott1PKl", "Primärklassen-Nr. für Flotten-Gruppe 1", 0, 15, 0,
         "Die Nummer der Primärklasse für das Flottenfinale eingeben.");
    spin(SpinEdFlott2PKl, "SpinEdFlott2PKl", "Primärklassen-Nr. für Flotten-Gruppe 2", 0, 15, 0,
         "Die Nummer der Primärklasse für die Startgruppe 2 des Flottenfinales eingeben.");
    spin(SpinEdFlott3PKl, "SpinEdFlott3PKl", "Primärklassen-Nr. für Flotten-Gruppe 3", 0, 15, 0,
         "Die Nummer der Primärklasse für die Startgruppe 3 des Flottenfinales eingeben.");
    spin(SpinEdFlottenSKl, "SpinEdFlottenSKl", "Sekundärklassen-Nr. für Flotten-Gesamtergebnis", 0, 15, 0,
         "Die Nummer der Sekundärklasse für das Gesamtergebnis des Flottenfinales eingeben.");
    spin(SpinEdGesamtSKl, "SpinEdGesamtSKl", "Sekundärklassen-Nr. für Gesamtergebnis", 0, 15, 0,
         "Die Nummer der Sekundärklasse für das Gesamtergebnis von Finale und Flottenfinale eingeben.");
    spin(SpinEdPktMulti, "SpinEdPktMulti", "Multiplikator für Punkte der Finalwettfahrt", 1.0, 2.0, 2.0,
         "Den Multiplikator für die Punkte der Finalwettfahrt wählen. Die MO-F schreibt 2,0 vor.");
    // Together with the limits 1.0 and 2.0 this step allows 1.0, 1.5 and 2.0 when stepping. One
    // decimal is needed to show the middle value.
    SpinEdPktMulti->SetIncrement(0.5);
    SpinEdPktMulti->SetDecimals(1);
    // Sets the default again now that step and decimals are in place.
    SpinEdPktMulti->SetValue(2.0);
    info->addWidget(GrBoxFinale);
    auto *knoepfe = new QHBoxLayout;
    BtnFinalUebernehmen = Knopf(GrBoxFinalInfo, "BtnFinalUebernehmen", "Übernehmen",
                                "Die eingegebenen Parameter werden übernommen und die Boote für das Finale und "
                                "Flottenfinale eingeteilt.");
    BtnFinalAbbr = Knopf(GrBoxFinalInfo, "BtnFinalAbbr", "Zurücksetzen",
                         "Solange noch keine Finalwertung durchgeführt wurde, können hier die eingegebenen "
                         "Parameter zurückgesetzt werden.");
    BtnFinalHilfe = Knopf(GrBoxFinalInfo, "BtnFinalHilfe", "Hilfe", "");
    // Both buttons start disabled and have to be enabled by other code; the help button stays
    // usable.
    BtnFinalUebernehmen->setEnabled(false);
    BtnFinalAbbr->setEnabled(false);
    for (QPushButton *b : {BtnFinalUebernehmen, BtnFinalAbbr, BtnFinalHilfe})
        knoepfe->addWidget(b);
    info->addLayout(knoepfe);
    LaFinalFlotte = Ctl<QLabel>(GrBoxFinalInfo, "LaFinalFlotte");
    LaFinalFlotte->setText(QStringLiteral("Nach Beendigung der Finalwettfahrt ggf. bestätigen:"));
    ChBoxFinalFlotte = Ctl<QCheckBox>(GrBoxFinalInfo, "ChBoxFinalFlotte");
    ChBoxFinalFlotte->setText(QStringLiteral("Das Flottenfinale wurde  n i c h t  durchgeführt !"));
    ChBoxFinalFlotte->setStatusTip(QStringLiteral("Bitte aktivieren, wenn zwar ein gültiges Finale gesegelt wurde, "
                                                  "das Flottenfinale aber  n i c h t  durchgeführt wird."));
    info->addWidget(LaFinalFlotte);
    info->addWidget(ChBoxFinalFlotte);
    info->addStretch();
    SplitterMeister->addWidget(GrBoxFinalInfo);
}

} // namespace tmk

namespace tmk {

// Enables the fields needed for the chosen number of fleet groups. It changes the enabled state
// and nothing else: a number already entered stays in a disabled box, so readers of the values
// have to consider the group count too. SpinEdFlott1PKl is not touched, because the first group
// exists in every case.
void TFormA_Gruppen::SpinEdFlottGrupChange()
{
    // Rebuilds the label name from the box name, for example LaFlott3PKl from SpinEdFlott3PKl, and
    // searches below the box's parent. Box and label must therefore keep a common parent.
    auto label = [](QWidget *w) { return w->parentWidget()->findChild<QLabel *>(QStringLiteral("La") + w->objectName().mid(6)); };
    auto setzen = [&](SpinEdit *s, bool on) {
        s->setEnabled(on);
        // A label that is not found is skipped, so a broken name shows up as a label that stays
        // enabled beside a disabled box.
        if (QLabel *l = label(s))
            l->setEnabled(on);
    };
    // The value is a floating-point number and is cut to a whole one for the switch.
    switch (int(SpinEdFlottGrup->Value())) {
    // With a single group the class for the fleet's overall result is switched off as well as the
    // fields for groups 2 and 3.
    case 1:
        for (SpinEdit *s : {SpinEdFlott2PKl, SpinEdFlott3PKl, SpinEdFlottenSKl})
            setzen(s, false);
        break;
    // Each case sets all three fields, on or off, so the result does not depend on the previous
    // choice. Going from 3 to 2, for instance, has to switch SpinEdFlott3PKl off again.
    case 2:
        setzen(SpinEdFlott2PKl, true);
        setzen(SpinEdFlottenSKl, true);
        setzen(SpinEdFlott3PKl, false);
        break;
    case 3:
        for (SpinEdit *s : {SpinEdFlott2PKl, SpinEdFlott3PKl, SpinEdFlottenSKl})
            setzen(s, true);
        break;
    // Other values leave the fields as they were.
    default: break;
    }
}

} // namespace tmk
