/*
 * Builds the start-time dialog: a title with the race number, fifteen time edits with their class
 * labels, and the two buttons. The constructor just lays out the controls with neutral values;
 * StartZeitDialogZeigen fills them for the current race before showing the dialog. OK leads to
 * OkBtnClick, which checks and stores, while Cancel goes straight to reject and stores nothing.
 */
#include "entry/ergebnisse/StartzeitDialog.h"

#include "entry/formular/Fenster.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MaskEdit.h"
#include "store/IniNamen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tmk {

// The constructor does not set this pointer; it must point to a dialog before
// StartZeitDialogZeigen runs, which dereferences it at once.
TDlgStartZt *DlgStartZt = nullptr;

TDlgStartZt::TDlgStartZt(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStartZt");
    setWindowTitle(QStringLiteral(" Startzeit"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    auto *titel = new QHBoxLayout;
    LaTitel = tmk::Label(this, "LaTitel", QStringLiteral("Startzeit oder Zeitversatz pro Klasse eingeben für Wettfahrt "));
    LaTitel->setToolTip(QStringLiteral("Startuhrzeit oder bei Stoppuhr den Zeitversatz eingeben. Zeitversatz ist die "
                                       "Differenz in Minuten zwischen dem Start der Stoppuhr und dem Startschuss der "
                                       "Klasse."));
    QFont fett = LaTitel->font();
    fett.setBold(true);
    LaTitel->setFont(fett);
    LaTitelWf = tmk::Label(this, "LaTitelWf", QString());
    LaTitelWf->setFont(fett);
    titel->addWidget(LaTitel);
    titel->addWidget(LaTitelWf);
    titel->addStretch(1);
    layout->addLayout(titel);

    // Three columns of five classes; rows are matched to classes by their tags only.
    auto *pa = Ctl<QFrame>(this, "PaStartZt");
    pa->setFrameShape(QFrame::StyledPanel);
    auto *raster = new QGridLayout(pa);
    raster->setHorizontalSpacing(12);
    for (int k = 1; k <= 15; ++k) {
        // Classes run down each column: k = 7 gives spalte 1 and zeile 1, so its edit stands in
        // grid column 2 and its label in column 3.
        const int spalte = (k - 1) / 5, zeile = (k - 1) % 5;
        auto *e = Ctl<tmk::MaskEdit>(pa, QStringLiteral("MaskEdit%1").arg(k), k);
        e->SetEditMask(QStringLiteral("99:99:99;1;_"));
        e->setMaxLength(8);
        e->setFixedWidth(72);
        e->SetText(QStringLiteral("00:00:00"));
        // Label tags start at 21, clear of the edits' tags 1 to 15, so a tag names one control of
        // a row.
        auto *l = tmk::Label(pa, QStringLiteral("Label%1").arg(k), QString::number(k), k + 20);
        l->setMinimumWidth(130);
        l->setBuddy(e);
        raster->addWidget(e, zeile, 2 * spalte);
        raster->addWidget(l, zeile, 2 * spalte + 1);
        // Stored under the class number itself; index 0 stays null, so loops over these arrays
        // must start at 1.
        MaskEdits[size_t(k)] = e;
        Labels[size_t(k)] = l;
    }
    layout->addWidget(pa);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    OkBtn = Captioned<QPushButton>(this, "OkBtn", QStringLiteral("OK"));
    OkBtn->setToolTip(QStringLiteral("Eingegebene Werte übernehmen."));
    CancelBtn = Captioned<QPushButton>(this, "CancelBtn", QStringLiteral("Abbrechen"));
    CancelBtn->setToolTip(QStringLiteral("Eingegebene Werte und Änderungen verwerfen."));
    for (QPushButton *b : {OkBtn, CancelBtn}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    layout->addLayout(knoepfe);
    // The result of OkBtnClick is dropped here: it calls accept itself on success, and after a
    // rejected time the dialog simply stays open.
    Connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    enterAlsTab_ = new EnterAsTab(this);

    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgStartZt"), this);
}

} // namespace tmk
