/*
 * Builds the widgets of the two pages on an empty sheet each and keeps pointers to them in the
 * members of TFormA_Gruppen, which are null until then. Both builders work from the top down: a
 * bold title, then a grid on the left and the controls on the right, with each grid bound to its
 * data source by name. Control names matter beyond this code, because columns and labels are later
 * looked up by names put together from a prefix and a field. No click or change handler is
 * connected here. SpinEdFlottGrupChange reads and switches controls of the final page, so
 * FinaleSeiteAufbauen has to run before it.
 */
#include "entry/gruppen/GruppenFinaleAufbau.h"

#include "entry/formular/Bindungen.h"
#include "entry/formular/Steuerelemente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

namespace {

// Caption and hint are decoded as UTF-8, because the literals contain umlauts. The button is not
// placed in a layout here; the caller adds it, so the order of creation and the order on the page
// are independent.
QPushButton *Knopf(QWidget *parent, const char *name, const char *caption, const char *hint)
{
    auto *b = Ctl<QPushButton>(parent, name);
    b->setText(QString::fromUtf8(caption));
    b->setStatusTip(QString::fromUtf8(hint));
    return b;
}

} // namespace

void TFormA_Gruppen::GruppenSeiteAufbauen(QWidget *sheet)
{
    // A widget can hold only one top-level layout, so the sheet must come without one and this
    // function runs once per sheet.
    auto *seite = new QVBoxLayout(sheet);
    PaGrKopf = Ctl<QLabel>(sheet, "PaGrKopf");
    PaGrKopf->setText(QStringLiteral("    Neue Gruppen-Aufteilung der Segler"));
    PaGrKopf->setFrameShape(QFrame::StyledPanel);
    // A bold copy of the label's own font. LaDlgGr2 below gets the same copy, so both headings
    // match.
    QFont fett = PaGrKopf->font();
    fett.setBold(true);
    PaGrKopf->setFont(fett);
    PaGrKopf->setMinimumHeight(26);
    seite->addWidget(PaGrKopf);
    auto *layout = new QHBoxLayout;
    // Stretch 1 gives the row with grid and buttons all the height the title does not need.
    seite->addLayout(layout, 1);
    cxGridSeGr = Ctl<DbGrid>(sheet, "cxGridSeGr");
    cxGridSeGr->SetViewName("tvGridSeGr");
    // A column's name is "tvGridSeGr" plus its field name. GrupSpalte builds exactly this name
    // from the field, so renaming a column here breaks the lookup. GruppenSeiteEinrichten later
    // switches QualRg, GesamtRg and Gruppe on and off, and a click on the header of SNr sorts by
    // the column SSNr, which therefore has to exist.
    SpaltenAnlegen(cxGridSeGr, {{"tvGridSeGrNat", "Nat", "Land", 40},
                                {"tvGridSeGrSNr", "SNr", "Segel-Nr", 80},
                                {"tvGridSeGrStmName", "StmName", "St´mann-Name", 120},
                                {"tvGridSeGrStmVName", "StmVName", "Vorname", 90},
                                {"tvGridSeGrStmClub", "StmClub", "Club", 60},
                                {"tvGridSeGrQualRg", "QualRg", "Quali", 45},
                                {"tvGridSeGrGesamtRg", "GesamtRg", "Rang", 45, false},
                                {"tvGridSeGrGruppe", "Gruppe", "Gruppe", 50, false},
                                {"tvGridSeGrPKl", "PKl", "PKl", 40},
                                {"tvGridSeGrSK1", "SK1", "S-Kl", 40},
                                {"tvGridSeGrSSNr", "SSNr", "SSNr", 0, false},
                                {"tvGridSeGrStmDSV", "StmDSV", "DSV", 0, false},
                                {"tvGridSeGrSK2", "SK2", "S2", 0, false},
                                {"tvGridSeGrSK3", "SK3", "S3", 0, false},
                                {"tvGridSeGrSK4", "SK4", "S4", 0, false},
                                {"tvGridSeGrSK5", "SK5", "S5", 0, false}});
    Binden(cxGridSeGr, "DSrcSeGr");
    // The grid alone has a stretch factor in this row, so it takes the spare width while the
    // column of buttons keeps about its preferred width.
    layout->addWidget(cxGridSeGr, 1);

    auto *rechts = new QVBoxLayout;
    LaDlgGr2 = Ctl<QLabel>(sheet, "LaDlgGr2");
    LaDlgGr2->setWordWrap(true);
    LaDlgGr2->setFont(fett);
    // Room for the longest caption, which wraps in bold.
    LaDlgGr2->setMinimumHeight(2 * QFontMetrics(fett).lineSpacing() + 4);
    // Aligned to the bottom, so a caption of one line still sits directly above the buttons. The
    // text itself comes from GruppenSeiteEinrichten.
    LaDlgGr2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    rechts->addWidget(LaDlgGr2);
    // The captions of BtnAnfang and BtnGrNeu are also read back by GruppenSeiteEinrichten as the
    // heading in LaDlgGr2, so a changed caption changes the heading too.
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
    // The order of this list is the order on the page from top to bottom.
    for (QPushButton *b : {BtnAnfang, BtnGrNeu, BtnFinal, BtnManualDone, BtnRandomizeQuali, BtnReset})
        rechts->addWidget(b);
    rechts->addSpacing(12);
    LaDlgGr3 = Ctl<QLabel>(sheet, "LaDlgGr3");
    LaDlgGr3->setText(QStringLiteral("Bitte vor neuer Gruppenbildung die Dateien sichern (mit Datei/Speichern unter..)"));
    LaDlgGr3->setWordWrap(true);
    rechts->addWidget(LaDlgGr3);
    MemoGrHilfe = Ctl<QPlainTextEdit>(sheet, "MemoGrHilfe");
    MemoGrHilfe->setReadOnly(true);
    // The help text quotes button captions and column titles word for word, so it has to be kept
    // in step when one of them changes.
    MemoGrHilfe->setPlainText(QString::fromUtf8(
        "Gruppenbildung vor dem ersten Start:\nDie Boote werden nach der Spalte \"Quali\" automatisch oder von "
        "Hand den Gruppen zugeordnet, wechselnd nach dem Meandersystem oder fest zu den Gruppen B, G, R und Y. "
        "Fehlen Qualifikationsränge, füllt \"Quali-Spalte mit Zufallszahlen füllen\" die Spalte.\n\n"
        "Neue Gruppen nach gesegelten Wettfahrten:\nDie Boote werden nach ihrem Gesamtrang (Spalte \"Rang\") neu "
        "eingeteilt, oder die Gruppen B, G, R und Y werden für die nächste Wettfahrt neu gepaart. Die bisher "
        "gesegelten Wettfahrten werden dabei fixiert.\n\n"
        "Gruppenbildung für Final-Wettfahrten:\nDie Boote werden nach ihrem Gesamtrang in eine Gold- und eine "
        "Silbergruppe eingeteilt.\n\n"
        "Manuelle Gruppenbildung:\nDie Gruppe (B, G, R, Y) oder die Primärklasse wird in die Spalte \"Gruppe\" "
        "oder \"PKl\" eingetragen; danach \"Ende der Manuellen Gruppenbildung.\" anklicken."));
    // The help text takes the height left over below the buttons, which keeps them together at the
    // top.
    rechts->addWidget(MemoGrHilfe, 1);
    layout->addLayout(rechts);
}

void TFormA_Gruppen::FinaleSeiteAufbauen(QWidget *sheet)
{
    // The page's title over both panels; each panel headed by its caption.
    auto *layout = new QVBoxLayout(sheet);
    PaMeisterKopf = Ctl<QLabel>(sheet, "PaMeisterKopf");
    PaMeisterKopf->setText(QStringLiteral("Meisterschaft mit Finale"));
    PaMeisterKopf->setFrameShape(QFrame::StyledPanel);
    PaMeisterKopf->setAlignment(Qt::AlignCenter);
    QFont titel = PaMeisterKopf->font();
    titel.setBold(true);
    // Scaled from the current size instead of a fixed one, so the title follows the form's font:
    // 10 points become 13.
    titel.setPointSizeF(titel.pointSizeF() * 1.3);
    PaMeisterKopf->setFont(titel);
    PaMeisterKopf->setMinimumHeight(30);
    layout->addWidget(PaMeisterKopf);
    SplitterMeister = Ctl<QSplitter>(sheet, "SplitterMeister");
    layout->addWidget(SplitterMeister, 1);
    QFont fett = sheet->font();
    fett.setBold(true);
    // Makes one framed panel with a bold caption and adds it to the splitter, so the order of the
    // calls is the order from left to right. The label is handed back through the reference into
    // the member. The layout is returned, and its parentWidget() is the new frame, which is how
    // the code below finds the parent for the panel's contents.
    auto panel = [&](const char *name, const char *laName, const QString &caption, QLabel *&la) {
        auto *p = Ctl<QFrame>(SplitterMeister, name);
        p->setFrameShape(QFrame::StyledPanel);
        auto *v = new QVBoxLayout(p);
        la = Ctl<QLabel>(p, laName);
        la->setText(caption);
        la->setFont(fett);
        v->addWidget(la);
        SplitterMeister->addWidget(p);
        return v;
    };
    QVBoxLayout *links = panel("PaMeisterErgebnis", "LaMeisterErgebnis",
                          QStringLiteral("Bisheriges Ergebnis der Meisterschaft "), LaMeisterErgebnis);
    QVBoxLayout *rechts =
        panel("PaMeisterFinale", "LaMeisterFinale", QStringLiteral("Finale der Meisterschaft"), LaMeisterFinale);
    cxGridSeMei = Ctl<DbGrid>(links->parentWidget(), "cxGridSeMei");
    cxGridSeMei->SetViewName("tvGridSeMei");
    // Named like the columns of the groups grid, prefix plus field, but with the prefix
    // "tvGridSeMei".
    SpaltenAnlegen(cxGridSeMei, {{"tvGridSeMeiNat", "Nat", "Land", 40},
                                 {"tvGridSeMeiSNr", "SNr", "Segel-Nr", 80},
                                 {"tvGridSeMeiStmName", "StmName", "St´mann-Name", 120},
                                 {"tvGridSeMeiStmVName", "StmVName", "Vorname", 90},
                                 {"tvGridSeMeiStmClub", "StmClub", "Club", 60},
                                 {"tvGridSeMeiGesamtRg", "GesamtRg", "Rang", 45},
                                 {"tvGridSeMeiPKl", "PKl", "P", 35},
                                 {"tvGridSeMeiSK1", "SK1", "S1", 35},
                                 {"tvGridSeMeiSK2", "SK2", "S2", 35, false},
                                 {"tvGridSeMeiSK3", "SK3", "S3", 35, false},
                                 {"tvGridSeMeiSK4", "SK4", "S4", 35, false},
                                 {"tvGridSeMeiSK5", "SK5", "S5", 35, false},
                                 {"tvGridSeMeiSSNr", "SSNr", "SSNr", 0, false},
                                 {"tvGridSeMeiQualRg", "QualRg", "Quali", 0, false},
                                 {"tvGridSeMeiGruppe", "Gruppe", "Gruppe", 0, false}});
    Binden(cxGridSeMei, "DSrcSeMei");
    links->addWidget(cxGridSeMei, 1);

    GrBoxFinalInfo = Ctl<QGroupBox>(rechts->parentWidget(), "GrBoxFinalInfo");
    GrBoxFinalInfo->setTitle(QStringLiteral("  Informationen zum Finale  "));
    auto *info = new QVBoxLayout(GrBoxFinalInfo);
    CbFinalParam = Ctl<QCheckBox>(GrBoxFinalInfo, "CbFinalParam");
    CbFinalParam->setText(QStringLiteral("Soll die nächste Wettfahrt als Finale gesegelt werden?"));
    CbFinalParam->setStatusTip(QStringLiteral("Nachdem alle Qualifikationswettfahrten gesegelt und gewertet wurden - "
                                              "hier klicken, um die Parameter fürs Finale zu setzen. "));
    info->addWidget(CbFinalParam);
    GrBoxFinale = Ctl<QGroupBox>(GrBoxFinalInfo, "GrBoxFinale");
    auto *g = new QGridLayout(GrBoxFinale);
    // The next free grid row. The lambda below captures it by reference and advances it, so the
    // order of the spin calls is the order of the fields.
    int row = 0;
    // Creates one labelled number field and stores it through the reference into its member. The
    // range is set before the value, so the default is applied with its own limits in force:
    // SpinEdFinalBoote gets 2 to 99 first and then 10.
    auto spin = [&](SpinEdit *&s, const char *name, const char *caption, double lo, double hi, double def,
                    const char *hint) {
        // The label's name is "La" plus the field's name without its first six characters:
        // "SpinEdFlott2PKl" gives "LaFlott2PKl". SpinEdFlottGrupChange finds the label by this
        // rule, so a new field needs the prefix "SpinEd" as well.
        auto *la = Ctl<QLabel>(GrBoxFinale, QStringLiteral("La") + QString::fromLatin1(name).mid(6));
        la->setText(QString::fromUtf8(caption));
        s = Ctl<SpinEdit>(GrBoxFinale, name);
        s->SetMinValue(lo);
        s->SetMaxValue(hi);
        s->SetValue(def);
        s->setStatusTip(QString::fromUtf8(hint));
        s->setMaximumWidth(70);
        la->setBuddy(s);
        g->addWidget(la, row, 0);
        g->addWidget(s, row, 1);
        ++row;
    };
    spin(SpinEdFinalWF, "SpinEdFinalWF", "Wettfahrt-Nr. für das Finale", 0, 15, 0,
         "Die Wettfahrtnummer für das Finale eingeben.");
    spin(SpinEdFinalBoote, "SpinEdFinalBoote", "Boote für das Finale", 2, 99, 10,
         "Die Anzahl der punktbesten Boote fürs Finale wählen. Die MO-F schreibt 10 Boote für das Finale vor !");
    spin(SpinEdFinalPKl, "SpinEdFinalPKl", "Primärklassen-Nr. für das Finale", 0, 15, 0,
         "Die Nummer der Primärklasse für das Finale der 10 punktbesten Boote eingeben.");
    // The limits 1 to 3 are the values SpinEdFlottGrupChange accepts. The fields for groups 2 and
    // 3 are not disabled while building; their state follows the group count only once that method
    // has run.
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
    // Half steps with one decimal make 1.0, 1.5 and 2.0 the values the arrows reach. The value is
    // set again afterwards, so that it is applied with the decimals in force.
    SpinEdPktMulti->SetIncrement(0.5);
    SpinEdPktMulti->SetDecimals(1);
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
    // Accepting and resetting start disabled, while the help button stays usable from the
    // beginning.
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
    // Takes up the spare height at the end, so the controls stay together at the top of the box.
    info->addStretch();
    rechts->addWidget(GrBoxFinalInfo, 1);
}

// Needs the built page, as the fields are used without a null check. With 2 groups, for example,
// SpinEdFlott2PKl and SpinEdFlottenSKl are enabled and SpinEdFlott3PKl is disabled.
void TFormA_Gruppen::SpinEdFlottGrupChange()
{
    // Fleet 1 is always in use; fleet 2 and the fleet's secondary class from two groups on,
    // fleet 3 with three. Any other value changes nothing.
    int gruppen = int(SpinEdFlottGrup->Value());
    if (gruppen < 1 || gruppen > 3)
        return;
    // Switches a field together with its label, so that both look alike. The label is searched
    // among the children of the field's parent, which works because both are created in
    // GrBoxFinale. A field without a matching label is switched alone.
    auto setzen = [](SpinEdit *s, bool on) {
        s->setEnabled(on);
        if (auto *l = s->parentWidget()->findChild<QLabel *>(QStringLiteral("La") + s->objectName().mid(6)))
            l->setEnabled(on);
    };
    setzen(SpinEdFlott2PKl, gruppen >= 2);
    setzen(SpinEdFlottenSKl, gruppen >= 2);
    setzen(SpinEdFlott3PKl, gruppen == 3);
}

} // namespace tmk
