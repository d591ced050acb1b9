/*
 * Shows fifteen check boxes, one for each class, and edits one of three marks in Klasse through
 * them. Zeigen loads the marks of its mode and stores the mode as the dialog's tag; OKBtnClick
 * reads the tag back, writes the marks and puts the chosen numbers into an edit of the work form.
 * Cancelling leaves Klasse as it was. The three functions at the end share one dialog object and
 * do nothing while DlgMehrKl is null.
 */
#include "entry/dialoge/KlassenwahlDialog.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace tmk {

TDlgMehrKl *DlgMehrKl = nullptr;

namespace {

// The mark of class k that mode modus reads and writes.
bool &MehrKlMarke(TKlassenDaten &k, int modus)
{
    // The result is a reference into k, so this one switch serves both the reading in Zeigen and
    // the writing in OKBtnClick. Any mode other than 1 or 2 gets the protocol mark.
    switch (modus) {
    case 1: return k.ErgWahl;
    case 2: return k.DruckWahl;
    default: return k.WfWahl;
    }
}

// Whether class k may be ticked in mode modus.
bool MehrKlWaehlbar(const TKlassenDaten &k, int modus)
{
    if (!k.Belegt)
        return false;
    const bool primaer = k.Kl_Art == QLatin1String("P");
    // In mode 2 the answer depends on Listenart: with 23 a class that is not primary cannot be
    // ticked, with 20 it can.
    switch (modus) {
    case 1: return primaer;
    // The check lists of the entry office and of the race committee list primary classes only.
    case 2: return primaer || !(Listenart == 11 || (Listenart >= 21 && Listenart <= 26));
    default: return true;
    }
}

} // namespace

TDlgMehrKl::TDlgMehrKl(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgMehrKl");
    setWindowTitle(QStringLiteral("Auswahl von Klassen"));
    auto *layout = new QVBoxLayout(this);
    // The dialog stays at its layout's size hint, so it adapts to the class names that Zeigen puts
    // on the boxes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    LaKlassen = Label(this, "LaKlassen", QString());
    QFont fett = LaKlassen->font();
    fett.setBold(true);
    LaKlassen->setFont(fett);
    layout->addWidget(LaKlassen);
    PaChBox = Ctl<QFrame>(this, "PaChBox");
    PaChBox->setFrameShape(QFrame::StyledPanel);
    auto *raster = new QGridLayout(PaChBox);
    raster->setHorizontalSpacing(16);
    for (int n = 1; n <= 15; ++n) {
        QCheckBox *b = Ctl<QCheckBox>(PaChBox, QStringLiteral("CheckBox%1").arg(n), n);
        b->setMinimumWidth(170);
        // Three columns of five: classes 1-5, 6-10, 11-15.
        raster->addWidget(b, (n - 1) % 5, (n - 1) / 5);
        // Class n is kept at index n - 1, as CheckBox(n) expects; its at() throws for an n outside
        // 1 to 15.
        boxes_[size_t(n - 1)] = b;
    }
    layout->addWidget(PaChBox);
    std::tie(OKBtn, CancelBtn) = OkAbbrechenKnoepfe(this, layout, "OKBtn", "CancelBtn");
    Connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    Connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    // Enter moves on as Tab does; Esc cancels as the cancel button.
    enter_ = new EnterAsTab(this);
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgMehrKl"), this);
}

void TDlgMehrKl::Zeigen(int modus)
{
    static const char *const titel[] = {"Ergebnisse für Klassen . .", "Drucklisten / Dateiausgaben für Klassen . .",
                                        "Wf-Protokoll für Klassen . ."};
    static const char *const hinweis[] = {
        "Klassen auswählen, für die in dieser Wettfahrt Ergebnisse eingegeben werden sollen.",
        "Klassen auswählen, die gedruckt oder die in Dateien gespeichert werden sollen.",
        "Klassen auswählen, für die ein Wf-Protokoll eingegeben werden sollen."};
    // Modes 1 to 3 become indexes 0 to 2; the clamp keeps any other value inside the two text
    // tables.
    const size_t i = size_t(std::clamp(modus, 1, 3) - 1);
    LaKlassen->setText(QString::fromUtf8(titel[i]));
    for (int n = 1; n <= 3; ++n)
        CheckBox(n)->setToolTip(QString::fromUtf8(hinweis[i]));
    for (int n = 1; n <= 15; ++n) {
        QCheckBox *b = CheckBox(n);
        TKlassenDaten &k = Klasse[size_t(n)];
        b->setChecked(MehrKlMarke(k, modus));
        b->setText(QString::number(n) + QStringLiteral("  ") + k.KlName);
        b->setEnabled(MehrKlWaehlbar(k, modus));
    }
    // The tag must be set before exec, because OKBtnClick runs inside that call and learns the
    // mode from it.
    SetTag(this, modus);
    OKBtn->setFocus();
    exec();
}

void TDlgMehrKl::OKBtnClick()
{
    const int modus = Tag(this);
    QString liste;
    for (int n = 1; n <= 15; ++n) {
        const QCheckBox *b = CheckBox(n);
        TKlassenDaten &k = Klasse[size_t(n)];
        // A disabled box keeps the mark it showed; only what the user could tick is chosen.
        MehrKlMarke(k, modus) = b->isChecked();
        if (!b->isChecked() || !b->isEnabled())
            continue;
        // The flag is only ever raised here; a choice without such a class leaves its earlier
        // value.
        if (modus == 1 && k.GR_Wert)
            GrupKlasseGewaehlt = true;
        // The lowest chosen class wins, and only if none was set before: with 3 and 7 ticked,
        // ProtKlNr goes from 0 to 3, while a value of 5 would stay.
        if (modus == 3 && ProtKlNr == 0)
            ProtKlNr = n;
        liste += QString::number(n) + QStringLiteral(", ");
    }
    // Classes 2 and 5 give "2, 5, ", and chop removes the last comma and space. If nothing was
    // chosen, the edit keeps its old text although the marks have been written.
    if (!liste.isEmpty() && FormA) {
        liste.chop(2);
        switch (modus) {
        case 1: FormA->EdEKlName->setText(liste); break;
        case 2:
            FormA->EdDrKlName->setText(liste);
            FokusNachher(FormA->SpinEdDrKop);
            break;
        default: FormA->EdWfKlName->setText(liste); break;
        }
    }
    accept();
}

void MehrKlErgebnisse()
{
    if (DlgMehrKl)
        DlgMehrKl->Zeigen(1);
}

void MehrKlDrucklisten()
{
    if (DlgMehrKl)
        DlgMehrKl->Zeigen(2);
}

void MehrKlWfProtokoll()
{
    if (DlgMehrKl)
        DlgMehrKl->Zeigen(3);
}

} // namespace tmk
