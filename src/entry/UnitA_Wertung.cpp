/*
 * Builds the scoring page: a caption above a vertical splitter, whose upper part holds the class
 * choice, the race boxes, the start buttons and the detail switches and whose lower part is the
 * result grid. The race boxes carry numeric tags, by which WertWfBoxenSetzen later finds and sorts
 * them. The method itself reads no class data and connects no signals, so it only lays out the
 * controls and their starting state.
 */
#include "entry/UnitA_Wertung.h"

#include "entry/Steuerelemente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

void TFormA_Wertung::WertungSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    LaWertung = Label(sheet, "LaWertung", QStringLiteral("Wertung einer Klasse"));
    layout->addWidget(LaWertung);
    SplitterWe = Ctl<QSplitter>(sheet, "SplitterWe");
    SplitterWe->setOrientation(Qt::Vertical);
    // The stretch of 1 gives the splitter the spare height; the caption above keeps its natural
    // size.
    layout->addWidget(SplitterWe, 1);

    auto *oben = new QWidget(SplitterWe);
    auto *obenLayout = new QHBoxLayout(oben);
    PaWe1 = Ctl<QFrame>(oben, "PaWe1");
    auto *g = new QGridLayout(PaWe1);
    g->setHorizontalSpacing(2);
    LaWeKlNr = Label(PaWe1, "LaWeKlNr", QStringLiteral("&KlNr"), 1);
    EdWeKlNr = KlassenNrEdit(PaWe1, "EdWeKlNr", LaWeKlNr, 1);
    LaWeKlName = Label(PaWe1, "LaWeKlName", QStringLiteral("Klasse"));
    EdWeKlName = KlassenNameFeld(PaWe1, "EdWeKlName");
    EdWeKlName->setMaxLength(20);
    LaWeStreich = Label(PaWe1, "LaWeStreich", QStringLiteral("St&reicher"));
    SpinEdWeStreich = Ctl<SpinEdit>(PaWe1, "SpinEdWeStreich");
    SpinEdWeStreich->SetMinValue(0);
    // The limit of 6 is repeated in the status tip below, so a change has to be made in both
    // places.
    SpinEdWeStreich->SetMaxValue(6);
    SpinEdWeStreich->setStatusTip(
        QStringLiteral("Die Anzahl der zu streichenden Wettfahrten wählen (max. 6 Streicher)."));
    LaWeStreich->setBuddy(SpinEdWeStreich);
    g->addWidget(LaWeKlNr, 0, 0);
    g->addWidget(EdWeKlNr, 1, 0);
    // The race boxes further down divide the grid into narrow columns, one for each race. The
    // wider controls up here therefore span several: the number takes column 0, the name 1 to 6
    // and the discards 7 and 8.
    g->addWidget(LaWeKlName, 0, 1, 1, 6);
    g->addWidget(EdWeKlName, 1, 1, 1, 6);
    g->addWidget(LaWeStreich, 0, 7, 1, 2);
    g->addWidget(SpinEdWeStreich, 1, 7, 1, 2);
    LaWeWf = Label(PaWe1, "LaWeWf", QStringLiteral("Zu wertende Wettfahrten"));
    g->addWidget(LaWeWf, 2, 0, 1, 16);
    // Race w sits in column w - 1, with its number in row 3, its scoring box in row 4 and its fix
    // box in row 6. Race 7 thus lands in column 6 with the tags 307, 107 and 207.
    // WertWfBoxenSetzen tells the two kinds apart by the ranges 101 to 115 and 201 to 215, so the
    // offsets here must stay in step with it.
    for (int w = 1; w <= 15; ++w) {
        LaWeWfNr[size_t(w)] = Label(PaWe1, QStringLiteral("LaWeWf%1").arg(w), QString::number(w), 300 + w);
        ChBWeWf[size_t(w)] = Ctl<QCheckBox>(PaWe1, QStringLiteral("ChBWeWf%1").arg(w), 100 + w);
        ChBWeWfF[size_t(w)] = Ctl<QCheckBox>(PaWe1, QStringLiteral("ChBWeWf%1F").arg(w), 200 + w);
        g->addWidget(LaWeWfNr[size_t(w)], 3, w - 1, Qt::AlignHCenter);
        g->addWidget(ChBWeWf[size_t(w)], 4, w - 1, Qt::AlignHCenter);
        g->addWidget(ChBWeWfF[size_t(w)], 6, w - 1, Qt::AlignHCenter);
    }
    // Race 1 starts with both boxes locked for the user; code can still tick them, since
    // setChecked also works on a disabled box.
    ChBWeWf[1]->setEnabled(false);
    ChBWeWfF[1]->setEnabled(false);
    LaWeWfFix = Label(PaWe1, "LaWeWfFix", QStringLiteral("Wettfahrten, deren Ergebnisse fixiert werden sollen"));
    // The loop left row 5 free for this caption, which heads the fix boxes in row 6.
    g->addWidget(LaWeWfFix, 5, 0, 1, 16);
    GrBoxWe3 = Ctl<QGroupBox>(PaWe1, "GrBoxWe3");
    GrBoxWe3->setTitle(QStringLiteral("Wie Sekundärklasse werten? "));
    auto *g3 = new QVBoxLayout(GrBoxWe3);
    RBtnWe1 = Ctl<QRadioButton>(GrBoxWe3, "RBtnWe1");
    RBtnWe1->setText(QStringLiteral("Sekundärklasse eigenständig werten"));
    RBtnWe2 = Ctl<QRadioButton>(GrBoxWe3, "RBtnWe2");
    RBtnWe2->setText(QStringLiteral("Wertung von Primärklasse übernehmen  (empfohlen)"));
    // Radio buttons with the same parent exclude each other, so checking this one is enough to set
    // the default.
    RBtnWe2->setChecked(true);
    g3->addWidget(RBtnWe1);
    g3->addWidget(RBtnWe2);
    // An explicitly hidden child stays hidden when its page is shown, so the box appears only once
    // code shows it.
    GrBoxWe3->hide();
    g->addWidget(GrBoxWe3, 0, 16, 7, 1);
    obenLayout->addWidget(PaWe1);

    auto *rechts = new QVBoxLayout;
    GrBoxWe1 = Ctl<QGroupBox>(oben, "GrBoxWe1");
    auto *g1 = new QHBoxLayout(GrBoxWe1);
    WeStart = Ctl<QPushButton>(GrBoxWe1, "WeStart");
    WeStart->setText(QStringLiteral("&Start"));
    WeAbbrechen = Ctl<QPushButton>(GrBoxWe1, "WeAbbrechen");
    WeAbbrechen->setText(QStringLiteral("&Abbrechen"));
    WeHilfe = Ctl<QPushButton>(GrBoxWe1, "WeHilfe");
    WeHilfe->setText(QStringLiteral("&Hilfe"));
    for (QPushButton *b : {WeStart, WeAbbrechen, WeHilfe})
        g1->addWidget(b);
    GrBoxWe2 = Ctl<QGroupBox>(oben, "GrBoxWe2");
    GrBoxWe2->setTitle(QStringLiteral("Datails anzeigen"));
    auto *g2 = new QGridLayout(GrBoxWe2);
    ChBoxWeClub = Ctl<QCheckBox>(GrBoxWe2, "ChBoxWeClub");
    ChBoxWeClub->setText(QStringLiteral("Club"));
    ChBoxWeBoot = Ctl<QCheckBox>(GrBoxWe2, "ChBoxWeBoot");
    ChBoxWeBoot->setText(QStringLiteral("Boot/Yardstick"));
    ChBoxWeGesZt = Ctl<QCheckBox>(GrBoxWe2, "ChBoxWeGesZt");
    ChBoxWeGesZt->setText(QStringLiteral("Gesegelte Zeit"));
    ChBoxWeBerZt = Ctl<QCheckBox>(GrBoxWe2, "ChBoxWeBerZt");
    ChBoxWeBerZt->setText(QStringLiteral("Berechnete Zeit"));
    g2->addWidget(ChBoxWeClub, 0, 0);
    g2->addWidget(ChBoxWeBoot, 0, 1);
    g2->addWidget(ChBoxWeGesZt, 1, 0);
    g2->addWidget(ChBoxWeBerZt, 1, 1);
    rechts->addWidget(GrBoxWe1);
    rechts->addWidget(GrBoxWe2);
    LaKlHinweis = Label(oben, "LaKlHinweis", QStringLiteral("Hinweis für die Ergebnisliste dieser Klasse ..."));
    MemoKlHinweis = Ctl<QPlainTextEdit>(oben, "MemoKlHinweis");
    MemoKlHinweis->setMaximumHeight(60);
    rechts->addWidget(LaKlHinweis);
    rechts->addWidget(MemoKlHinweis);
    obenLayout->addLayout(rechts, 1);

    StrGridE = Ctl<StringGrid>(SplitterWe, "StrGridE");
    StrGridE->SetFixedRows(2);
    // Both widgets already have the splitter as parent; adding them here settles their order. The
    // stretch factor below goes by index and means the grid at 1, which then takes the extra
    // height.
    SplitterWe->addWidget(oben);
    SplitterWe->addWidget(StrGridE);
    SplitterWe->setStretchFactor(1, 1);

    // The pick list is a child of the sheet but joins no layout, so the page's layout never sets
    // its position or size.
    lbxWeKlNr = Ctl<TabbedListBox>(sheet, "lbxWeKlNr");
    lbxWeKlNr->SetTabStops({0, 6});
}

} // namespace tmk
