/*
 * Builds a modal wizard for splitting boats into scoring groups and carries out its steps. The
 * constructor stacks all panels in one place, DlgGrupSchritt shows a single one of them, and
 * BtnWeiterClick runs the checks and the work of the current step before it moves on or closes.
 * The tag of BtnWeiter holds the current step, so it has to be set before DlgGrupSchritt is
 * called, as both click handlers do. Choices pass between steps through the controls themselves
 * and through GrupParameter, which the steps that start or finish an assignment save.
 */
#include "entry/gruppen/GruppenAssistent.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/gruppen/GruppenSeite.h"
#include "entry/gruppen/UmbruchRadio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "scoring/Gruppen.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tmk {

// The free functions DlgGrupSchritt to DlgGrupPaareSetzen work on this one instance and
// dereference it without a check, so it has to be set before the first of them is called.
TDlgGrup *DlgGrup = nullptr;

namespace {

// Ends most of the error texts because BtnWeiterClick closes the wizard after showing one. The
// final races have their own wording below.
const char *const kAbbruch = "\r\rDer Dialog zur Gruppenbildung wird abgebrochen!";
const char *const kFinalAbbruch = "\r\rDer Dialog zur Vorbereitung der Finalläufe wird abgebrochen!";

// Wrapping is needed because the panels have a fixed width of 340. The top alignment keeps the
// text at the upper edge when the layout stretches the label over the rest of the panel.
QLabel *Memo(QWidget *panel, const char *name, const char *text)
{
    QLabel *l = Label(panel, QLatin1String(name), QString::fromUtf8(text));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QRadioButton *Knopf(QWidget *panel, const QString &name, const QString &text)
{
    return Captioned<UmbruchRadio>(panel, name, text);
}

QRadioButton *Knopf(QWidget *panel, const char *name, const char *text)
{
    return Knopf(panel, QLatin1String(name), QString::fromUtf8(text));
}

// Turns three radio buttons into the pairing number 1 to 3 by their position, or 0 if none is
// checked. It is the inverse of PaarungZeigen, so a stored 2 checks the second button and is read
// back as 2.
int Gewaehlt(QRadioButton *eins, QRadioButton *zwei, QRadioButton *drei)
{
    return eins->isChecked() ? 1 : zwei->isChecked() ? 2 : drei->isChecked() ? 3 : 0;
}

// A value outside 1 to 3, such as 0 when no pairing has been stored, leaves the current selection
// as it is.
void PaarungZeigen(QRadioButton *eins, QRadioButton *zwei, QRadioButton *drei, int paare)
{
    if (paare == 1)
        eins->setChecked(true);
    else if (paare == 2)
        zwei->setChecked(true);
    else if (paare == 3)
        drei->setChecked(true);
}

QString Zahl(int n) { return QString::number(n); }

// geplant and primaer are used only for the message about too few group classes, klasse only for
// the two messages about final classes; callers may pass 0 for the rest. An unlisted code gives an
// empty string, so a new error code needs its own case here.
QString FehlerText(int fehler, int geplant, int primaer, int klasse)
{
    switch (fehler) {
    case GrupKeineSekundaerklasse:
        return QStringLiteral("Es existiert keine Sekundärklasse mit Kennzeichen \"Gr-W\"!\rEine Sekundärklasse mit "
                              "Kennzeichen \"Gr-W\" wird aber zur Bildung des Gesamtergebnisses benötigt!") +
               QString::fromUtf8(kAbbruch);
    case GrupZuWenigGruppenklassen:
        return QStringLiteral("Sie haben  ") + Zahl(geplant) + QStringLiteral("  Gruppen geplant, es ist/sind aber nur  ") +
               Zahl(primaer) +
               QStringLiteral("  Primärklasse(n) definiert!\rFür jede Gruppe muß eine Primärklasse mit Kennzeichen "
                              "\"Gr-W\" definiert sein!") +
               QString::fromUtf8(kAbbruch);
    case GrupZuWenigFarbklassen:
        return QStringLiteral("Es ist nur  1  Primärklasse mit Kennzeichen \"Gr-W\" definiert!\rFür diese Art der "
                              "Gruppenwertung werden aber  2  Primärklassen benötigt!") +
               QString::fromUtf8(kAbbruch);
    case GrupQualiLueckenhaft:
        return QStringLiteral("Der Qualifikations-Rang (\"Quali\"-Spalte) wurde lückenhaft eingetragen!\rFür jeden "
                              "Segler muß hier ein Wert eingetragen werden (z. B. Platz in der Aktuellen Rangliste).") +
               QString::fromUtf8(kAbbruch);
    case GrupFinalKlasseFehlt:
        return QStringLiteral("Die angegebene Klasse  ") + Zahl(klasse) +
               QStringLiteral("  existiert nicht!\rBitte überprüfen Sie die Klassen-Definitionen.") +
               QString::fromUtf8(kFinalAbbruch);
    case GrupFinalKlasseFalsch:
        return QStringLiteral("Die angegebene Klasse  ") + Zahl(klasse) +
               QStringLiteral("  ist entweder keine Primärklasse oder\rdas Kennzeichen \"Gr-W\" wurde nicht gesetzt!\r"
                              "Bitte überprüfen Sie die Klassen-Definitionen.") +
               QString::fromUtf8(kFinalAbbruch);
    case GrupSK1Lueckenhaft:
        // Slot 4 of GrupKlassen holds the number of the secondary class used for the overall
        // result; InfoText reads the same slot.
        return QStringLiteral("Die Zuordnung der Boote zur Sekundärklasse  ") + Zahl(GrupParameter.GrupKlassen[4]) +
               QStringLiteral("  ist lückenhaft\rBitte überprüfen Sie die Sekundärklasse.\r\rDer Dialog wird "
                              "abgebrochen!");
    default: return QString();
    }
}

// With art 1 the two primary classes come from slots 0 and 1, so the values 3 and 4 appear as "3
// und  4". Any other art takes the prepared list GrupKlassenAnzeige, because a meander split can
// have more than two groups.
QString InfoText(int art)
{
    const auto &k = GrupParameter.GrupKlassen;
    const QString klassen = art == 1 ? Zahl(k[0]) + QStringLiteral("  und  ") + Zahl(k[1]) : GrupKlassenAnzeige;
    return QStringLiteral("Info über die Verwendung von Klassen:\r\rFür die Gruppenwertung werden die Primärklassen  ") +
           klassen +
           QStringLiteral("  verwendet!\rFür die Ergebniseingabe und für die Wertung der Einzelgruppen bitte diese "
                          "Primärklassen heranziehen.\r\r") +
           (art == 1 ? QStringLiteral("Das Gesamtergebnis über beide Gruppen wird mit der Sekundärklasse  ")
                     : QStringLiteral("Das Gesamtergebnis über alle Gruppen wird mit der Sekundärklasse  ")) +
           Zahl(k[4]) + QStringLiteral("  ermittelt.");
}

// A field without a column in the grid is skipped silently, so steps can name columns without
// checking for them first.
void SpalteZeigen(const char *feld, bool zeigen)
{
    if (DbGridColumn *c = GrupSpalte(feld))
        c->SetVisible(zeigen);
}

} // namespace

// ---------------------------------------------------------------- construction

TDlgGrup::TDlgGrup(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgGrup");
    setWindowTitle(QStringLiteral("Gruppen bilden für Gruppenwertung"));
    setFixedSize(360, 335);

    LaHeader = Label(this, "LaHeader", QString());
    QFont fett = LaHeader->font();
    fett.setBold(true);
    LaHeader->setFont(fett);
    LaHeader->setGeometry(10, 8, 340, 22);

    // All panels share the same rectangle and start hidden. Panel n gets the tag n and sits at
    // index n - 1; DlgGrupSchritt finds the panel to show by that tag.
    for (int n = 1; n <= 15; ++n) {
        QFrame *p = Ctl<QFrame>(this, QStringLiteral("PaDlgGrup%1").arg(n), n);
        p->setFrameShape(QFrame::StyledPanel);
        p->setGeometry(10, 35, 340, 245);
        p->hide();
        panels_[size_t(n - 1)] = p;
    }
    auto spalte = [](QFrame *p) {
        auto *l = new QVBoxLayout(p);
        l->setSpacing(8);
        return l;
    };

    // 1: the kind of groups.
    {
        QFrame *p = Panel(1);
        auto *l = spalte(p);
        l->addWidget(Memo(p, "LaDlg1", "Welche Art der Gruppenbildung soll verwendet werden?"));
        RBtn1Dlg1 = Knopf(p, "RBtn1Dlg1", "Wechselnde Gruppenzuordnung der Boote nach dem Meandersystem.");
        RBtn2Dlg1 = Knopf(p, "RBtn2Dlg1", "Feste Zuordnung der Boote zu den Gruppen B, G, R und Y.");
        RBtn1Dlg1->setChecked(true);
        l->addWidget(RBtn1Dlg1);
        l->addWidget(RBtn2Dlg1);
        l->addWidget(Memo(p, "MemoDlg1",
                          "Beim Meandersystem werden die Boote vor jeder neuen Einteilung nach ihrem Rang auf die "
                          "Gruppen verteilt. Bei festen Gruppen bilden je zwei der Gruppen B, G, R und Y eine Start- "
                          "und Wertungsgruppe."),
                     1);
    }
    // 2: the number of planned groups.
    {
        QFrame *p = Panel(2);
        auto *l = spalte(p);
        auto *zeile = new QHBoxLayout;
        QLabel *la = Label(p, "LaDlg2", QStringLiteral("Anzahl der geplanten Gruppen"));
        SpinDlg2 = Ctl<SpinEdit>(p, "SpinDlg2");
        // The limits 2 to 4 also bound the GrupZahl stored in step 2. The start value is replaced
        // by the stored number whenever step 2 is shown.
        SpinDlg2->SetMinValue(2);
        SpinDlg2->SetMaxValue(4);
        SpinDlg2->SetValue(2);
        SpinDlg2->setMaximumWidth(60);
        la->setBuddy(SpinDlg2);
        zeile->addWidget(la);
        zeile->addWidget(SpinDlg2);
        zeile->addStretch(1);
        l->addLayout(zeile);
        l->addWidget(Memo(p, "MemoDlg2",
                          "Für jede geplante Gruppe muß eine Primärklasse mit dem Kennzeichen \"Gruppenwertung "
                          "(Gr-W)\" definiert sein.\n\nFür das Gesamtergebnis über alle Gruppen wird außerdem eine "
                          "Sekundärklasse mit diesem Kennzeichen benötigt."),
                     1);
    }
    // 3, 4, 6, 8, 14, 15: explanations only.
    struct Text {
        int schritt;
        const char *name, *text;
    };
    // Each entry becomes one label filling its panel. These steps have no input of their own, so
    // their click acts on choices made in earlier steps or on the data alone.
    for (const Text &t : {
             Text{3, "MemoDlg3",
                  "Die automatische Gruppenbildung richtet sich nach der Spalte \"Quali\".\n\nDie Boote werden "
                  "nach dem Meandersystem den Primärklassen (Spalte \"P-Kl\") zugeordnet, und jedes Boot wird der "
                  "Sekundärklasse (Spalte \"S-Kl\") zugeordnet.\n\nMit \"Beenden\" wird die Gruppenbildung "
                  "durchgeführt."},
             Text{4, "MemoDlg4",
                  "Die automatische Gruppenbildung richtet sich nach der Spalte \"Quali\".\n\nDie Boote werden nach "
                  "dem Meandersystem auf die Gruppen B (blau), G (grün), R (rot) und Y (gelb) verteilt.\n\nJe zwei "
                  "Gruppen bilden später gemeinsam eine Start- und Wertungsgruppe."},
             Text{6, "MemoDlg6",
                  "Es wurden bereits Wettfahrten gesegelt.\n\nDie neue automatische Gruppenbildung richtet sich nach "
                  "dem Gesamtrang (Spalte \"Rang\") und verteilt die Boote nach dem Meandersystem.\n\nMit "
                  "\"Beenden\" wird die Gruppenbildung durchgeführt."},
             Text{8, "MemoDlg8",
                  "Für die Finalläufe werden die Boote nach ihrem Gesamtrang in eine Goldgruppe (die vorderen "
                  "Plätze) und eine Silbergruppe eingeteilt.\n\nDafür werden zwei Primärklassen mit dem "
                  "Kennzeichen \"Gr-W\" benötigt, aber keine Sekundärklasse."},
             Text{14, "MemoDlg14",
                  "Ordnen Sie jedes Boot einer Gruppe zu, indem Sie B, G, R oder Y in die Spalte \"Gruppe\" "
                  "eintragen. Primär- und Sekundärklasse werden dabei selbst zugeordnet.\n\nWenn alle Boote "
                  "zugeordnet sind, klicken Sie auf \"Ende der Manuellen Gruppenbildung.\"."},
             Text{15, "MemoDlg15",
                  "Ordnen Sie jedes Boot einer Gruppe zu, indem Sie die Nummer seiner Primärklasse in die Spalte "
                  "\"PKl\" eintragen. Die Sekundärklasse wird dabei selbst zugeordnet.\n\nWenn alle Boote "
                  "zugeordnet sind, klicken Sie auf \"Ende der Manuellen Gruppenbildung.\"."},
         }) {
        QFrame *p = Panel(t.schritt);
        spalte(p)->addWidget(Memo(p, t.name, t.text), 1);
    }
    // 5 and 13: the pairings.
    auto paarung = [&](int schritt, QRadioButton *&eins, QRadioButton *&zwei, QRadioButton *&drei, const char *text) {
        // The buttons are passed as references to the member pointers, so one routine fills the
        // members of step 5 and of step 13. The two sets stay separate, which is why
        // DlgGrupPaareSetzen hands on two pairings.
        QFrame *p = Panel(schritt);
        auto *l = spalte(p);
        const QString n = QString::number(schritt);
        // The position of a button is its pairing number in GrupPaare: 1 joins B with G, 2 joins B
        // with R and 3 joins B with Y, the other two colours forming the second pair. Reordering
        // the buttons would change the meaning of stored values.
        eins = Knopf(p, QStringLiteral("RBtn1Dlg") + n, QStringLiteral("B mit G    -    R mit Y"));
        zwei = Knopf(p, QStringLiteral("RBtn2Dlg") + n, QStringLiteral("B mit R    -    G mit Y"));
        drei = Knopf(p, QStringLiteral("RBtn3Dlg") + n, QStringLiteral("B mit Y    -    G mit R"));
        eins->setChecked(true);
        for (QRadioButton *b : {eins, zwei, drei})
            l->addWidget(b);
        // Set up by hand rather than with Memo, because the name is put together at run time and
        // Memo takes a plain character string.
        QLabel *memo = Label(p, QStringLiteral("MemoDlg") + n, QString::fromUtf8(text));
        memo->setWordWrap(true);
        memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->addWidget(memo, 1);
    };
    paarung(5, RBtn1Dlg5, RBtn2Dlg5, RBtn3Dlg5,
            "Wählen Sie die Gruppenpaare für die nächste Wettfahrt.\nDie Boote eines Paares erhalten dieselbe "
            "Primärklasse.\n\nMit \"Beenden\" wird die Zuordnung durchgeführt.");
    paarung(13, RBtn1Dlg13, RBtn2Dlg13, RBtn3Dlg13,
            "Wählen Sie die Gruppenpaare für die nächste Wettfahrt.\nDie Boote eines Paares erhalten dieselbe "
            "Primärklasse.");
    // 7: new pairs or a new split.
    {
        QFrame *p = Panel(7);
        auto *l = spalte(p);
        l->addWidget(Memo(p, "MemoDlg7", "Es wurden bereits Wettfahrten gesegelt.\n\nMöchten Sie nun"));
        RBtn1Dlg7 = Knopf(p, "RBtn1Dlg7", "Neue Gruppenpaare für die nächste Wettfahrt bilden? (normaler Vorgang) ");
        RBtn2Dlg7 = Knopf(p, "RBtn2Dlg7",
                          "Neue Einteilung der Gruppen B, G, R, Y ? (frühestens nach 6 Wettfahrten sinnvoll)");
        for (QRadioButton *b : {RBtn1Dlg7, RBtn2Dlg7})
            l->addWidget(b);
        RBtn1Dlg7->setChecked(true);
        l->addStretch(1);
    }
    // 9: the final classes and the size of the gold group.
    {
        QFrame *p = Panel(9);
        auto *l = spalte(p);
        GrBoxDlg9 = Ctl<QGroupBox>(p, "GrBoxDlg9");
        auto *g = new QGridLayout(GrBoxDlg9);
        // Every field starts at its lower limit, so gold and silver both begin as class 1.
        // DlgGrupSchritt puts in the stored values when step 9 is shown.
        auto spin = [&](SpinEdit *&s, const char *name, const char *text, int lo, int hi, int zeile) {
            QLabel *la = Label(GrBoxDlg9, QStringLiteral("La") + QLatin1String(name), QString::fromUtf8(text));
            s = Ctl<SpinEdit>(GrBoxDlg9, QLatin1String(name));
            s->SetMinValue(lo);
            s->SetMaxValue(hi);
            s->SetValue(lo);
            s->setMaximumWidth(60);
            la->setBuddy(s);
            g->addWidget(la, zeile, 0);
            g->addWidget(s, zeile, 1);
        };
        // The range 1 to 15 matches the class numbers that FinalklassenUebernehmen accepts as an
        // index into Klasse.
        spin(Spin1Dlg9, "Spin1Dlg9", "Primärklassen-Nr. für Goldgruppe", 1, 15, 0);
        spin(Spin2Dlg9, "Spin2Dlg9", "Primärklassen-Nr. für Silbergruppe", 1, 15, 1);
        spin(Spin3Dlg9, "Spin3Dlg9", "Anzahl Boote für Goldgruppe", 2, 200, 2);
        l->addWidget(GrBoxDlg9);
        l->addWidget(Memo(p, "MemoDlg9",
                          "Die Boote mit den besten Gesamträngen bilden die Goldgruppe, alle anderen die "
                          "Silbergruppe.\n\nMit \"Beenden\" wird die Einteilung durchgeführt."),
                     1);
    }
    // 10: the warning.
    {
        QFrame *p = Panel(10);
        auto *l = spalte(p);
        l->addWidget(Memo(p, "MemoDlg10",
                          "Eine Änderung der Gruppeneinteilung kann nicht mehr rückgängig gemacht werden!\n\nBitte "
                          "sichern Sie vorher die Dateigruppe unter einem anderen Namen (\"Datei/Speichern "
                          "unter...\"), damit Sie bei Bedarf auf den bisherigen Stand zurückgreifen können."),
                     1);
        ChBoxDlg10 = Captioned<QCheckBox>(p, QStringLiteral("ChBoxDlg10"),
                                         QStringLiteral("Diese Warnung nicht mehr zeigen."));
        l->addWidget(ChBoxDlg10);
    }
    // 11 and 12: automatic or manual.
    auto wie = [&](int schritt, QRadioButton *&auto_, QRadioButton *&manuell) {
        QFrame *p = Panel(schritt);
        auto *l = spalte(p);
        const QString n = QString::number(schritt);
        l->addWidget(Label(p, QStringLiteral("LaDlg") + n, QStringLiteral("Wie soll die Gruppenbildung geschehen?")));
        auto_ = Knopf(p, QStringLiteral("RBtn1Dlg") + n,
                                        QStringLiteral("Automatische Gruppenzuordnung der Boote."));
        manuell = Knopf(p, QStringLiteral("RBtn2Dlg") + n,
                                          QStringLiteral("Manuelle Gruppenzuordnung der Boote."));
        auto_->setChecked(true);
        l->addWidget(auto_);
        l->addWidget(manuell);
        l->addStretch(1);
    };
    wie(11, RBtn1Dlg11, RBtn2Dlg11);
    wie(12, RBtn1Dlg12, RBtn2Dlg12);

    BtnZurueck = Captioned<QPushButton>(this, QStringLiteral("BtnZurueck"), QStringLiteral("Zurück"));
    BtnWeiter = Captioned<QPushButton>(this, QStringLiteral("BtnWeiter"), QStringLiteral("Weiter"));
    BtnAbbrech = Captioned<QPushButton>(this, QStringLiteral("BtnAbbrech"), QStringLiteral("Abbrechen"));
    // The buttons start at x = 10, 127 and 244; the last one ends at 349, just inside the fixed
    // width of 360.
    int x = 10;
    for (QPushButton *b : {BtnZurueck, BtnWeiter, BtnAbbrech}) {
        // Qt makes push buttons in a dialog auto-default. Switching that off keeps the Enter key,
        // for example in a number field, from triggering one of these buttons.
        b->setAutoDefault(false);
        b->setGeometry(x, 295, 105, 28);
        x += 117;
    }
    // There is nothing to go back to until BtnWeiterClick has recorded a predecessor and enables
    // the button.
    BtnZurueck->setEnabled(false);

    Connect(BtnWeiter, &QPushButton::clicked, this, [this] { BtnWeiterClick(); });
    Connect(BtnZurueck, &QPushButton::clicked, this, [this] { BtnZurueckClick(); });
    Connect(BtnAbbrech, &QPushButton::clicked, this, [this] { BtnAbbrechClick(); });
    // Step 7 leads to different work depending on the choice, so its header follows the selection.
    // The clicked signal comes from the user and not from setChecked, so DlgGrupSchritt has to set
    // the matching header itself when it preselects the first button.
    Connect(RBtn1Dlg7, &QRadioButton::clicked, this,
            [this] { LaHeader->setText(QStringLiteral("Wahl der Gruppenpaare . . .")); });
    Connect(RBtn2Dlg7, &QRadioButton::clicked, this,
            [this] { LaHeader->setText(QStringLiteral("Neue Gruppenbildung B, G, R, Y . . .")); });
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgGrup"), this);
}

// Steps count from 1 but the array from 0; a number outside 1 to 15 gives null instead of reaching
// past the array.
QFrame *TDlgGrup::Panel(int n) const { return n >= 1 && n <= 15 ? panels_[size_t(n - 1)] : nullptr; }

int TDlgGrup::Schritt() const { return Tag(BtnWeiter); }

// ---------------------------------------------------------------- steps

void DlgGrupSchritt(int n)
{
    TDlgGrup &d = *DlgGrup;
    const TGrupParameter &g = GrupParameter;
    d.setFixedSize(360, 335);
    // Goes through all panels so that the one of the previous step is hidden as well. With an n
    // outside 1 to 15 no panel is left visible, and header and caption keep their last text.
    for (int i = 1; i <= 15; ++i) {
        QFrame *p = d.Panel(i);
        if (Tag(p) == n) {
            p->move(10, 35);
            p->show();
        } else {
            p->hide();
        }
    }
    struct Kopf {
        const char *text;
        bool beenden;
    };
    // One row per step in step order, read as koepfe[n - 1], so a row must not be moved or left
    // out. beenden is set for steps 3, 5, 6, 9, 14 and 15, the ones whose click closes the wizard
    // after its work.
    static const Kopf koepfe[] = {
        {"Art der Gruppenwertung . . .", false},
        {"Gruppenbildung vor dem ersten Start . . .", false},
        {"Automatische Gruppenbildung . . .", true},
        {"Automatische Gruppenbildung B, G, R, Y . . .", false},
        {"Wahl der Gruppenpaare . . .", true},
        {"Neue Gruppenbildung . . .", true},
        {"Wahl der Gruppenpaare . . .", false},
        {"Vorbereitung für Finalläufe . . .", false},
        {"Informationen für Finalläufe . . .", true},
        {"Warnung !!!", false},
        {"Gruppenbildung vor dem ersten Start . . .", false},
        {"Gruppenbildung vor dem ersten Start . . .", false},
        {"Wahl der Gruppenpaare . . .", false},
        {"Manuelle Gruppenbildung . . .", true},
        {"Manuelle Gruppenbildung . . .", true},
    };
    if (n >= 1 && n <= 15) {
        const Kopf &k = koepfe[n - 1];
        d.LaHeader->setText(QString::fromUtf8(k.text));
        d.BtnWeiter->setText(k.beenden ? QStringLiteral("Beenden") : QStringLiteral("Weiter"));
        switch (n) {
        case 1:
            SpalteZeigen("GesamtRg", false);
            SpalteZeigen("SK1", true);
            (g.GrupArt == 1 ? d.RBtn1Dlg1 : d.RBtn2Dlg1)->setChecked(true);
            // Read after the radio buttons have been set, so the group column follows the choice
            // now displayed: hidden for the meander system, visible for fixed colour groups.
            SpalteZeigen("Gruppe", !d.RBtn1Dlg1->isChecked());
            break;
        case 2:
            SpalteZeigen("Gruppe", false);
            d.SpinDlg2->SetValue(g.GrupZahl);
            break;
        case 4:
            SpalteZeigen("Gruppe", true);
            SpalteZeigen("GesamtRg", false);
            break;
        case 5: PaarungZeigen(d.RBtn1Dlg5, d.RBtn2Dlg5, d.RBtn3Dlg5, g.GrupPaare); break;
        case 6:
            SpalteZeigen("Gruppe", false);
            SpalteZeigen("GesamtRg", true);
            break;
        case 7:
            // Falls back to the normal choice at each visit, which also keeps it in line with the
            // header just set. A new split of the colours therefore has to be chosen deliberately
            // every time.
            d.RBtn1Dlg7->setChecked(true);
            SpalteZeigen("Gruppe", true);
            SpalteZeigen("GesamtRg", true);
            break;
        case 8:
            SpalteZeigen("Gruppe", false);
            SpalteZeigen("GesamtRg", true);
            break;
        case 9:
            d.Spin1Dlg9->SetValue(g.GrupKlassen[0]);
            d.Spin2Dlg9->SetValue(g.GrupKlassen[1]);
            // 0 means that no size has been stored yet, and 30 is offered instead. A stored 25 is
            // shown as 25.
            d.Spin3Dlg9->SetValue(g.GrupGoldZahl == 0 ? 30 : g.GrupGoldZahl);
            break;
        case 13: PaarungZeigen(d.RBtn1Dlg13, d.RBtn2Dlg13, d.RBtn3Dlg13, g.GrupPaare); break;
        case 14:
        case 15:
            SpalteZeigen("Gruppe", !d.RBtn1Dlg1->isChecked());
            SpalteZeigen("GesamtRg", false);
            break;
        default: break;
        }
    }
    // Only the first call of a run enters the modal loop. Calls from the click handlers find the
    // dialog visible and merely swap the panel; a second exec would nest another loop inside the
    // running one.
    if (!d.isVisible())
        d.exec();
}

// Hides the dialog and lets exec return, but only after the running click handler has finished.
// Lines that follow this call within a step are still carried out, and the controls keep their
// values.
void DlgGrupBeenden() { DlgGrup->done(1); }

int DlgGrupPaareAuto() { return Gewaehlt(DlgGrup->RBtn1Dlg5, DlgGrup->RBtn2Dlg5, DlgGrup->RBtn3Dlg5); }

int DlgGrupPaareManuell() { return Gewaehlt(DlgGrup->RBtn1Dlg13, DlgGrup->RBtn2Dlg13, DlgGrup->RBtn3Dlg13); }

void DlgGrupPaareSetzen() { GrupPaareSetzen(DlgGrupPaareAuto(), DlgGrupPaareManuell()); }

// Order matters here: checks and work first, then an error message or the class information, then
// the recount, and last the change of panel. A step that closes the wizard must leave naechster at
// 0, or DlgGrupSchritt would find the dialog hidden and open it again.
void TDlgGrup::BtnWeiterClick()
{
    // Cleared at each click, since steps without a class check would otherwise repeat the
    // information of an earlier one.
    GrupInfoArt = 0;
    int naechster = 0;
    const int schritt = Schritt();
    int klasse = 0;
    int primaer = 0;
    // The lambda lets each check leave early with its code while klasse and primaer stay available
    // for the error text. An error from the class check returns before SchrittAusfuehren, so
    // nothing of the step has been done by then.
    const int fehler = [&] {
        // Step 9 checks the two classes entered on its own panel and needs no secondary class, so
        // it bypasses the general class check.
        if (schritt == 9)
            return FinalklassenUebernehmen(klasse);
        if (schritt == 1 || schritt == 2 || schritt == 6 || schritt == 7) {
            // The checks of the group classes that these steps start with.
            const bool meander = RBtn1Dlg1->isChecked();
            // Step 1 with the meander system is left out because the number of groups is not
            // chosen until step 2, which then makes the check. Colour groups skip step 2 and are
            // therefore checked at step 1.
            if (schritt != 1 || !meander) {
                const TGrupKlassenPruefung p = GrupKlassenText(meander, int(SpinDlg2->Value()));
                primaer = p.Primaerklassen;
                GrupInfoArt = p.InfoArt;
                if (p.Ergebnis != GrupOhneFehler)
                    return p.Ergebnis;
            }
        }
        return SchrittAusfuehren(schritt, naechster);
    }();

    if (fehler != GrupOhneFehler) {
        // A cancelled scoring run has shown its own box.
        if (fehler != GrupGesamtwertungAbgebrochen)
            Dlg().MessageBox(MsgKind::Error, FehlerText(fehler, int(SpinDlg2->Value()), primaer, klasse),
                             MsgButtons::Ok);
        DlgGrupBeenden();
        return;
    }
    if (!GrupParameter.GrupWfn && (GrupInfoArt == 1 || GrupInfoArt == 2))
        Dlg().MessageBox(MsgKind::Information, InfoText(GrupInfoArt), MsgButtons::Ok);
    // Runs after every click without an error, including those that only move to the next panel.
    KlassenSeglerZaehlen();
    if (naechster > 0) {
        // Stored under the step being entered. Step 5 can follow 4 or 7, so its entry is rewritten
        // on each way forward and "Zurück" returns to the step actually used.
        GrupSchrittVorher[size_t(naechster)] = schritt;
        SetTag(BtnWeiter, naechster);
        BtnZurueck->setEnabled(true);
        DlgGrupSchritt(naechster);
    }
}

// Does the work of one step and names its successor. naechster stays 0 if the step ends the wizard
// or an error is returned; a non-zero code from a routine is passed on before any later line of
// the step runs.
int TDlgGrup::SchrittAusfuehren(int schritt, int &naechster)
{
    TGrupParameter &g = GrupParameter;
    TFormA &f = *FormA;
    switch (schritt) {
    case 1:
        if (const int e = GrupQualRgPruefen())
            return e;
        if (RBtn1Dlg1->isChecked()) {
            naechster = 2;
        } else {
            // The four colours always race as two pairs, so there are two starting groups and step
            // 2 is not needed.
            g.GrupZahl = 2;
            naechster = 12;
        }
        break;
    case 2:
        g.GrupZahl = int16_t(SpinDlg2->Value());
        naechster = 11;
        break;
    case 3:
        GrupMeanderZuordnen(GrupGitterFolge());
        DlgGrupBeenden();
        GrupSpaltenEditierbar(false, false);
        f.BtnManualDone->setEnabled(false);
        GrupParameterSpeichern();
        break;
    case 4:
        // Step 5 serves both the first split and a later new pairing. This flag tells it that the
        // boats must also be distributed over the colours; step 7 sets it according to the user's
        // answer.
        GrupFarbenNeu = true;
        naechster = 5;
        break;
    case 5:
        // Scoring comes before the assignment. If it fails or is cancelled, the step ends here and
        // the boats keep their present groups.
        if (const int e = GrupNeuWerten())
            return e;
        GrupFarbenZuordnen(GrupGitterFolge(), GrupFarbenNeu, DlgGrupPaareAuto(), DlgGrupPaareManuell());
        DlgGrupBeenden();
        // Has to be set before GrupParameterSpeichern so that the chosen pairing is saved; step 5
        // preselects it the next time.
        g.GrupPaare = int16_t(DlgGrupPaareAuto());
        GrupSpaltenEditierbar(true, false);
        f.BtnManualDone->setEnabled(false);
        GrupWfFixieren();
        GrupParameterSpeichern();
        break;
    case 6:
        if (const int e = GrupNeuWerten())
            return e;
        GrupMeanderZuordnen(GrupGitterFolge());
        DlgGrupBeenden();
        GrupSpaltenEditierbar(false, false);
        GrupWfFixieren();
        GrupParameterSpeichern();
        break;
    case 7:
        // Answering no does not stop the wizard. It goes on to step 5 with the colours unchanged
        // and only forms new pairs.
        if (RBtn2Dlg7->isChecked())
            GrupFarbenNeu =
                Dlg().MessageBox(MsgKind::Confirmation,
                                 QStringLiteral("Möchten Sie wirklich die Gruppen B, G, R, Y neu einteilen?\rDiese "
                                                "Gruppen werden vor dem ersten Start eingeteilt und sollten "
                                                "normalerweise unverändert bleiben!\rEine Änderung der Gruppen kann "
                                                "nicht mehr rückgängig gemacht werden!\r\rMöchten Sie trotzdem die "
                                                "Gruppen B, G, R, Y neu einteilen?"),
                                 MsgButtons::YesNo) == MrYes;
        else
            GrupFarbenNeu = false;
        naechster = 5;
        break;
    case 8: naechster = 9; break;
    // The button on the main form carries the step that follows the warning, for example 8 for the
    // final races. A negative tag becomes 0, meaning no next step, so it never reaches
    // BtnWeiterClick as an array index.
    case 10: naechster = std::max(Tag(f.BtnGrNeu), 0); break;
    case 11:
        if (RBtn1Dlg11->isChecked()) {
            // GrupArt records kind and method together: 1 meander automatic, 2 colours automatic,
            // 3 final races, 4 meander manual, 5 colours manual. Steps 11 and 12 only set it in
            // memory; it is saved once the chosen path does its work.
            g.GrupArt = 1;
            f.BtnManualDone->setEnabled(false);
            naechster = 3;
        } else {
            g.GrupArt = 4;
            naechster = 15;
        }
        break;
    case 12:
        if (RBtn1Dlg12->isChecked()) {
            g.GrupArt = 2;
            f.BtnManualDone->setEnabled(false);
            naechster = 4;
        } else {
            g.GrupArt = 5;
            naechster = 13;
        }
        break;
    case 13:
        // Stored already here because ManuellBeginnen saves the parameters as its first action in
        // step 14.
        g.GrupPaare = int16_t(DlgGrupPaareManuell());
        naechster = 14;
        break;
    case 14:
        // ManuellBeginnen has closed the dialog by the time DlgGrupPaareSetzen reads the radio
        // buttons. That works because the wizard is only hidden, not destroyed. Step 15 has no
        // such call, since it deals with class numbers and not with colour pairs.
        ManuellBeginnen();
        GrupSpaltenEditierbar(true, false);
        DlgGrupPaareSetzen();
        break;
    case 15:
        ManuellBeginnen();
        GrupSpaltenEditierbar(false, true);
        break;
    default: break;
    }
    return GrupOhneFehler;
}

int TDlgGrup::FinalklassenUebernehmen(int &klasse)
{
    TGrupParameter &g = GrupParameter;
    // The entries go into GrupParameter before they are checked. A rejected class is not saved
    // from here, but stays in slots 0 and 1, so step 9 shows it again when reopened.
    g.GrupGoldKlNr = g.GrupKlassen[0] = int16_t(Spin1Dlg9->Value());
    g.GrupSilberKlNr = g.GrupKlassen[1] = int16_t(Spin2Dlg9->Value());
    g.GrupGoldZahl = int16_t(Spin3Dlg9->Value());
    // Gold is checked before silver, and klasse keeps the number being checked when the function
    // returns. With gold 1 valid and silver 7 not defined, the message names class 7.
    for (int kl : {int(g.GrupGoldKlNr), int(g.GrupSilberKlNr)}) {
        klasse = kl;
        const TKlassenDaten *k = kl >= 1 && kl <= 15 ? &Klasse[size_t(kl)] : nullptr;
        if (k == nullptr || !k->Belegt)
            return GrupFinalKlasseFehlt;
        // A final class must be a primary class and also be marked for group scoring; failing
        // either gives the same error.
        if (k->Kl_Art != QLatin1String("P") || !k->GR_Wert)
            return GrupFinalKlasseFalsch;
    }
    // Tests the kind of grouping used so far, so it has to come before GrupArt is set to 3 below.
    // After a manual split or an earlier final split no new scoring is started here.
    if (g.GrupArt == 1 || g.GrupArt == 2)
        if (const int e = GrupNeuWerten())
            return e;
    FormA->BtnManualDone->setEnabled(false);
    GrupSpaltenEditierbar(false, false);
    GrupFinaleZuordnen(GrupGitterFolge());
    DlgGrupBeenden();
    GrupWfFixieren();
    // Set only after the boats have been assigned and before saving, so a failed check or scoring
    // run leaves the former kind in place.
    g.GrupArt = 3;
    GrupParameterSpeichern();
    return GrupOhneFehler;
}

// Common start of both manual paths. It saves the choices made so far, sorts the grid by SSNr,
// empties the old assignment and closes the wizard, so that the user can type into the grid.
// BtnManualDone is enabled because the user ends the manual entry with it.
void TDlgGrup::ManuellBeginnen()
{
    GrupParameterSpeichern();
    AufsteigendZeigen(*FormA->cxGridSeGr, GrupSpalte("SSNr"));
    GrupZuordnungLeeren();
    FormA->BtnManualDone->setEnabled(true);
    DlgGrupBeenden();
}

void TDlgGrup::BtnZurueckClick()
{
    // The clamp keeps the index inside the 16 entries whatever the tag holds. After the way 1, 2,
    // 11, 15 the entry for 15 is 11, so one click returns to step 11.
    const int vorher = GrupSchrittVorher[size_t(std::clamp(Schritt(), 0, 15))];
    if (vorher > 0) {
        SetTag(BtnWeiter, vorher);
        DlgGrupSchritt(vorher);
    }
    // Looked up again because the tag has changed by now: the button stays enabled only if the
    // step now shown has a predecessor of its own.
    BtnZurueck->setEnabled(GrupSchrittVorher[size_t(std::clamp(Schritt(), 0, 15))] >= 1);
}

// Only closes the dialog. Values that earlier steps have put into GrupParameter are neither reset
// nor saved here.
void TDlgGrup::BtnAbbrechClick() { DlgGrupBeenden(); }

} // namespace tmk
