/*
 * Runs the dialog that turns a planned race duration into a list of start times and puts that list
 * out. KaenguruhDialogZeigen picks the class and opens the dialog, and showEvent brings back the
 * saved duration and race number. Leaving the duration field checks it and records the result in
 * the field's Tag, which decides whether BtnStart can be used. KaenguruhListeErstellen then fills
 * lbKaenguruh, and KaenguruhListeDrucken hands those same lines to the report. An edit of the
 * duration or race number in between empties the list and locks the outputs until it is built
 * again.
 */
#include "entry/drucken/KaenguruhStartDialog.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckAusgabe.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "entry/formular/Steuerelemente.h"
#include "lists/DruckWerte.h"
#include "lists/KaenguruhListe.h"
#include "lists/ListenHilfen.h"
#include "lists/dateien/ListenDateien.h"
#include "lists/formulare/KaenguruhStartliste.h"
#include "platform/db/DbError.h"
#include "platform/text/IniFile.h"
#include "platform/ui/DbLink.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace tmk {

// The free functions below dereference this pointer unchecked, so the dialog must exist before one
// of them is called.
TKaenguruh *Kaenguruh = nullptr;

namespace {

// The tab stops set in the constructor are column positions in this string: "Startzeit" begins at
// column 13, "Bootstyp" at 68. Moving a word here means moving its stop too.
const QString kKopf = QStringLiteral("  Ystick     Startzeit          Segel-Nr.      Yachtname            Bootstyp        "
                                     "                  Steuermann/frau");

// Runs a step of the dialog; an unexpected failure shows its number and ends the step.
template <class F>
void KaSchritt(int nr, F schritt)
{
    // EAbort ends the step without a message. Neither kind of exception is passed on, so the
    // caller's lines after the step still run; EdUWfDauerExit relies on this to set its buttons.
    try {
        schritt();
    } catch (const EAbort &) {
    } catch (...) {
        FehlerMeldung(nr);
    }
}

} // namespace

TKaenguruh::TKaenguruh(QWidget *parent) : QDialog(parent)
{
    setObjectName("Kaenguruh");
    setWindowTitle(QStringLiteral("Känguruh-Start"));
    auto *layout = new QVBoxLayout(this);

    auto *raster = new QGridLayout;
    LaUKlNr = Label(this, "LaUKlNr", QStringLiteral("Wertungsklasse:"));
    EdUKlNr = KlassenNameFeld(this, "EdUKlNr");
    EdUKlNr->setMaximumWidth(45);
    EdUKlName = KlassenNameFeld(this, "EdUKlName");
    EdUKlName->setMinimumWidth(220);
    LaUWfDauer = Label(this, "LaUWfDauer", QStringLiteral("Geplante Wettfahrtlänge (hh:mm):"));
    // The colon is part of the text, so in "hh:mm" the tens digit of the minutes is at index 3,
    // where EdUWfDauerExit looks for it.
    EdUWfDauer = new MaskEdit(QStringLiteral("99:99;1;_"), this);
    EdUWfDauer->setObjectName("EdUWfDauer");
    EdUWfDauer->setMaximumWidth(70);
    LaUWfDauer->setBuddy(EdUWfDauer);
    LaUWfNr = Label(this, "LaUWfNr", QStringLiteral("Wettfahrt-Nr.:"));
    SpinUWfNr = Ctl<QSpinBox>(this, "SpinUWfNr");
    SpinUWfNr->setRange(1, 15);
    LaUWfNr->setBuddy(SpinUWfNr);
    LaUKopie = Label(this, "LaUKopie", QStringLiteral("Anzahl Kopien:"));
    SpinUKopie = Ctl<QSpinBox>(this, "SpinUKopie");
    SpinUKopie->setRange(1, 99);
    LaUKopie->setBuddy(SpinUKopie);
    raster->addWidget(LaUKlNr, 0, 0);
    raster->addWidget(EdUKlNr, 0, 1);
    raster->addWidget(EdUKlName, 0, 2, 1, 3);
    raster->addWidget(LaUWfDauer, 1, 0);
    raster->addWidget(EdUWfDauer, 1, 1);
    raster->addWidget(LaUWfNr, 1, 3, Qt::AlignRight);
    raster->addWidget(SpinUWfNr, 1, 4);
    raster->addWidget(LaUKopie, 2, 3, Qt::AlignRight);
    raster->addWidget(SpinUKopie, 2, 4);
    raster->setColumnStretch(2, 1);
    layout->addLayout(raster);

    // The list in a fixed-pitch font: its columns stand under the words of the heading.
    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    LaUKopf = Label(this, "LaUKopf", kKopf);
    LaUKopf->setFont(fest);
    layout->addWidget(LaUKopf);
    lbKaenguruh = Ctl<TabbedListBox>(this, "lbKaenguruh");
    lbKaenguruh->SetPopup(false);
    lbKaenguruh->setFont(fest);
    // The stops count in the font's average width; the heading stands in its real advance.
    const QFontMetricsF fm(fest);
    // Converts a character column into the unit of the stops. With an advance of 8.4 and an
    // average width of 8 the factor is 1.05, and column 102 becomes stop 107.
    const double schritt = fm.horizontalAdvance(QLatin1Char(' ')) / QFontMetrics(fest).averageCharWidth();
    QList<int> stops;
    for (const int spalte : {2, 13, 31, 47, 68, 102})
        stops << qRound(spalte * schritt);
    lbKaenguruh->SetTabStops(stops);
    // Room for a helmsman's name of some 30 characters after the last heading.
    lbKaenguruh->setMinimumSize(qRound(fm.horizontalAdvance(kKopf) + 16 * fm.horizontalAdvance(QLatin1Char(' '))), 320);
    layout->addWidget(lbKaenguruh, 1);
    LaUNullboot = Label(this, "LaUNullboot", QStringLiteral("Das Boot mit dem höchsten Yardstick startet zuerst. \n"
                                                            "Dies ist das sogenannte Nullboot."));
    layout->addWidget(LaUNullboot);

    auto *knoepfe = new QHBoxLayout;
    BtnStart = Captioned<QPushButton>(this, "BtnStart", QStringLiteral("Startliste"));
    BtnStart->setToolTip(QStringLiteral("Die Startzeiten der Boote berechnen."));
    BtnVorschau = Captioned<QPushButton>(this, "BtnVorschau", QStringLiteral("Vorschau"));
    BtnDruck = Captioned<QPushButton>(this, "BtnDruck", QStringLiteral("Drucken"));
    BtnPdf = Captioned<QPushButton>(this, "BtnPdf", QStringLiteral("PDF-Datei"));
    BtnCancel = Captioned<QPushButton>(this, "BtnCancel", QStringLiteral("Schließen"));
    for (QPushButton *b : {BtnStart, BtnVorschau, BtnDruck, BtnPdf}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the duration
        // field would then click one of them.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch(1);
    BtnCancel->setAutoDefault(false);
    knoepfe->addWidget(BtnCancel);
    layout->addLayout(knoepfe);

    connect(EdUWfDauer, &MaskEdit::userEdited, this, [this] { Guarded([this] { EdUWfDauerChange(); }); });
    dauerWache_ = std::make_unique<FocusWatch>(EdUWfDauer, nullptr, [this] { EdUWfDauerExit(); });
    Connect(SpinUWfNr, &QSpinBox::valueChanged, this, [this] { SpinUWfNrChange(); });
    Connect(BtnStart, &QPushButton::clicked, this, [] { KaenguruhListeErstellen(); });
    // KaenguruhListeDrucken takes no argument and reads the kind of output from BtnStart's Tag, so
    // the Tag has to be set before the call.
    auto ausgabe = [this](int art) {
        SetTag(BtnStart, art);
        KaenguruhListeDrucken();
    };
    Connect(BtnVorschau, &QPushButton::clicked, this, [ausgabe] { ausgabe(1); });
    Connect(BtnDruck, &QPushButton::clicked, this, [ausgabe] { ausgabe(2); });
    Connect(BtnPdf, &QPushButton::clicked, this, [ausgabe] { ausgabe(3); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("Kaenguruh"), this);
}

// Defined here and not in the header, because the unique_ptr member needs the complete FocusWatch
// to delete it.
TKaenguruh::~TKaenguruh() = default;

void TKaenguruh::AusgabenSetzen(bool an)
{
    for (QPushButton *b : {BtnVorschau, BtnDruck, BtnPdf})
        b->setEnabled(an);
}

void TKaenguruh::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return; // the window shown again by the system, not opened
    KaenguruhListe.clear();
    // Has to run before BtnStart is set, since it loads the Tag tested there. A duration saved as
    // valid can thus be used at once, without editing the field first.
    KaenguruhLesen();
    BtnStart->setEnabled(Tag(EdUWfDauer) == 1);
    DauerWaehlen();
}

void TKaenguruh::DauerWaehlen()
{
    // As a masked edit entered: the whole text selected, so typing replaces it.
    QTimer::singleShot(0, EdUWfDauer, [e = EdUWfDauer] {
        // The dialog may have been closed before the timer fires.
        if (!e->isVisible())
            return;
        e->setFocus();
        e->selectAll();
    });
}

// The Close button, Esc and the window's close box all end here through reject(), so the fields
// are saved whichever way the dialog is left.
void TKaenguruh::done(int r)
{
    KaenguruhListe.clear();
    KaenguruhSchreiben();
    QDialog::done(r);
}

// A list on show no longer fits the changed input, so it goes, and the outputs with it. The Tag
// and BtnStart keep their state until EdUWfDauerExit has judged the new text.
void TKaenguruh::EdUWfDauerChange()
{
    AusgabenSetzen(false);
    lbKaenguruh->clear();
    LaUNullboot->hide();
}

// Also runs when KaenguruhLesen sets a number that differs from the one in the field.
void TKaenguruh::SpinUWfNrChange() { EdUWfDauerChange(); }

void TKaenguruh::EdUWfDauerExit()
{
    if (!EdUWfDauer->Modified())
        return;
    KaSchritt(821, [this] {
        // Starts from "not valid", so an empty field, a refused value or a failure inside the step
        // leaves BtnStart disabled.
        SetTag(EdUWfDauer, 0);
        lbKaenguruh->clear();
        if (!EdUWfDauer->IsEmptyMask()) {
            const QString text = EdUWfDauer->Text();
            // The tens digit alone decides: "01:30" has '3' and passes, "01:75" has '7' and is
            // refused. No second digit can lift the minutes above 59 while the tens stay at 5 or
            // less.
            const QChar zehner = text.size() > 3 ? text[3] : QChar();
            if (KaenguruhDauer(text) == 0) {
                // No duration at all: nothing to start.
                EdUWfDauer->SetText(QString());
            } else if (zehner >= QLatin1Char('6') && zehner <= QLatin1Char('9')) {
                Dlg().MessageBox(MsgKind::Error,
                                 QStringLiteral("Ungültige Eingabe!\rDer Minutenwert darf 59 nicht übersteigen!"),
                                 MsgButtons::Ok);
                EdUWfDauer->SetText(QString());
                DauerWaehlen();
            } else {
                SetTag(EdUWfDauer, 1);
            }
        }
    });
    BtnStart->setEnabled(Tag(EdUWfDauer) == 1);
    if (Tag(EdUWfDauer) == 0)
        AusgabenSetzen(false);
    // Marks the text as checked; leaving the field again without an edit then returns at the top
    // and keeps the Tag.
    EdUWfDauer->SetModified(false);
}

void KaenguruhDialogZeigen()
{
    TKaenguruh &d = *Kaenguruh;
    // The same dialog object serves each opening, so what the last one left is cleared first. The
    // duration and race number are not touched here; showEvent reloads them during exec().
    d.LaUNullboot->hide();
    d.EdUKlNr->clear();
    d.EdUKlName->clear();
    d.BtnDruck->setEnabled(false);
    d.BtnVorschau->setEnabled(false);
    d.BtnPdf->setEnabled(false);
    d.lbKaenguruh->clear();
    // The lowest number wins: if classes 3 and 7 both have the kangaroo start, the loop stops at
    // 3.
    for (int k = 1; k <= 15; ++k)
        if (Klasse[size_t(k)].Belegt && Klasse[size_t(k)].KaenguruhKlasse) {
            d.EdUKlNr->setText(QString::number(k));
            d.EdUKlName->setText(Klasse[size_t(k)].KlName);
            break;
        }
    if (d.EdUKlNr->text().isEmpty()) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Es wurde keine Klasse mit der Wertungsart \"Känguruh-Start\" gefunden!\r"
                                        "In der Funktion \"Klassen\" definieren Sie bitte eine Klasse mit "
                                        "\"Känguruh-Start."),
                         MsgButtons::Ok);
        // Without exec() neither showEvent nor done() runs, so the saved values stay untouched.
        return;
    }
    d.exec();
}

void KaenguruhListeErstellen()
{
    TKaenguruh &d = *Kaenguruh;
    if (!DataModule2 || !DataModule2->Segler.Active() || !DataModule2->SeSta.Active())
        return;
    TKaenguruhEingabe e;
    e.DauerSek = KaenguruhDauer(d.EdUWfDauer->Text());
    // An empty class field becomes 0, which the check on KlNr below turns away before the
    // calculation.
    e.KlNr = d.EdUKlNr->text().trimmed().isEmpty() ? 0 : TextZahl(d.EdUKlNr->text().trimmed());
    // Without the options dialog the defaults of TKaenguruhEingabe apply.
    if (Option) {
        e.YstKorr = Option->CBYstKorr->isChecked();
        e.YachtName = Option->CBYachtName->isChecked();
        e.NamensFolge = Option->RBtnDrOpt2->isChecked() ? 2 : Option->RBtnDrOpt3->isChecked() ? 3 : 1;
    }
    // Cleared before the calculation, so that nothing of an earlier list remains if this run stops
    // early.
    KaenguruhMaxYst = 0;
    KaenguruhListe.clear();
    if (e.KlNr < 1) {
        d.LaUNullboot->show();
        return;
    }
    // Switched on ahead of the result; a failure or a faulty yardstick below switches them off
    // again.
    d.AusgabenSetzen(true);
    TKaenguruhErgebnis erg;
    try {
        erg = KaenguruhListeBerechnen(e);
    } catch (...) {
        // Its number was shown; SeSta is as it was, and a list half read is not printed.
        d.lbKaenguruh->clear();
        d.AusgabenSetzen(false);
        return;
    }
    // A list with faults is still shown, but it cannot be put out.
    d.lbKaenguruh->SetItems(erg.Zeilen);
    if (erg.OhneYardstick || !erg.Ungueltig.isEmpty())
        d.AusgabenSetzen(false);
    if (erg.OhneYardstick)
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Mindestens ein Boot hat  k e i n e n  Yardstick!\r\r"
                                        "Für Boote ohne eingegebene Yardstick-Zahl kann keine\r"
                                        "Känguruh-Startzeit berechnet werden."),
                         MsgButtons::Ok);
    if (!erg.Ungueltig.isEmpty())
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Der Yardstick dieser Boote ist keine ganze Zahl über 0:\r") +
                             erg.Ungueltig.join(QLatin1Char('\r')) +
                             QStringLiteral("\r\rSie stehen nicht in der Liste; für sie kann keine\r"
                                            "Känguruh-Startzeit berechnet werden."),
                         MsgButtons::Ok);
    if (!erg.OhneYardstick && erg.Ungueltig.isEmpty())
        d.LaUNullboot->show();
}

void KaenguruhListeDrucken()
{
    TKaenguruh &d = *Kaenguruh;
    if (!RepKaenguruhForm)
        return;
    Report &r = RepKaenguruhForm->QuickRep1;
    if (FormA)
        FormA->SetDruckReport(&r);
    r.Copies = d.SpinUKopie->value();
    // Copies go back to 1 however the function ends, after a preview, a PDF file or a failure too,
    // so a high count is not carried into the next output.
    const auto ende = qScopeGuard([&d, &r] {
        d.SpinUKopie->setValue(1);
        r.Copies = 1;
    });
    try {
        DruckWerteLesen();
        TKaenguruhWerte &k = DruckWerte.Kaenguruh;
        // Taken from the list box and not calculated again: the report gets the lines the user
        // sees.
        k.Zeilen = d.lbKaenguruh->Items();
        k.KlNr = d.EdUKlNr->text();
        k.KlName = d.EdUKlName->text();
        k.WfNr = d.SpinUWfNr->value();
        k.Dauer = d.EdUWfDauer->Text();
        k.MaxYst = KaenguruhMaxYst;
        switch (Tag(d.BtnStart)) {
        case 1: r.Preview(); break;
        case 2: r.Print(); break;
        case 3: {
            const QString datei = DateiErfragen(SaveDlgPdfDatei(),
                                                DateiNamensVorschlag(QStringLiteral("Kaenguruh_"), k.KlName,
                                                                     QStringLiteral(".pdf")));
            // An empty name means no file was chosen, and nothing is written.
            if (!datei.isEmpty())
                r.ExportPdf(datei);
            break;
        }
        default: break;
        }
    } catch (const EAbort &) {
    } catch (...) {
        FehlerMeldung(820);
        r.Cancel();
    }
}

void KaenguruhLesen()
{
    const IniFile ini(ProgrammIniDatei);
    Kaenguruh->EdUWfDauer->SetText(ini.ReadString(kKaenguruh, QStringLiteral("WfDauer"), QString()));
    // A missing entry gives 0, which the spin box raises to its minimum of 1.
    Kaenguruh->SpinUWfNr->setValue(ini.ReadInteger(kKaenguruh, QStringLiteral("WfNr"), 0));
    SetTag(Kaenguruh->EdUWfDauer, ini.ReadInteger(kKaenguruh, QStringLiteral("TagWfDauer"), 0));
}

void KaenguruhSchreiben()
{
    IniFile ini(ProgrammIniDatei);
    ini.WriteString(kKaenguruh, QStringLiteral("WfDauer"), Kaenguruh->EdUWfDauer->Text());
    ini.WriteInteger(kKaenguruh, QStringLiteral("WfNr"), Kaenguruh->SpinUWfNr->value());
    // Saved together with the text because KaenguruhLesen does not check the duration again; the
    // Tag must describe exactly the text stored beside it.
    ini.WriteInteger(kKaenguruh, QStringLiteral("TagWfDauer"), Tag(Kaenguruh->EdUWfDauer));
}

} // namespace tmk
