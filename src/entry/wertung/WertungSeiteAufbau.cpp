/*
 * Builds the widgets and layouts of the scoring page and keeps their pointers in TFormA_Wertung,
 * through which the page is later read and set. The sheet is filled from top to bottom: a title,
 * then a vertical splitter with the class fields, race boxes and buttons above and the result grid
 * below. No handler is connected here; the build only sets texts, ranges, tags and starting
 * states.
 */
#include "entry/wertung/WertungSeiteAufbau.h"

#include "entry/formular/Steuerelemente.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

// Needs a sheet without a layout, since a Qt widget accepts only one. The pointers set here own
// nothing: the widgets live and die with their Qt parents.
void TFormA_Wertung::WertungSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    LaWertung = Label(sheet, "LaWertung", QStringLiteral("Wertung einer Klasse"));
    layout->addWidget(LaWertung);
    SplitterWe = Ctl<QSplitter>(sheet, "SplitterWe");
    SplitterWe->setOrientation(Qt::Vertical);
    // The result grid never disappears behind the upper panel.
    SplitterWe->setChildrenCollapsible(false);
    layout->addWidget(SplitterWe, 1);

    auto *oben = new QWidget(SplitterWe);
    auto *obenLayout = new QHBoxLayout(oben);
    obenLayout->setContentsMargins(0, 0, 0, 0);
    // The class fields, the race boxes and the secondary-class choice are all children of PaWe1,
    // whose children the area locks walk by tag; the layouts only place them.
    PaWe1 = Ctl<QFrame>(oben, "PaWe1");
    auto *pa = new QHBoxLayout(PaWe1);
    pa->setContentsMargins(2, 2, 2, 2);
    auto *links = new QVBoxLayout;
    links->setSpacing(2);
    auto *klasse = new QHBoxLayout;
    LaWeKlNr = Label(PaWe1, "LaWeKlNr", QStringLiteral("&KlNr"), 1);
    EdWeKlNr = KlassenNrEdit(PaWe1, "EdWeKlNr", LaWeKlNr, 1);
    LaWeKlName = Label(PaWe1, "LaWeKlName", QStringLiteral("Klasse"));
    EdWeKlName = KlassenNameFeld(PaWe1, "EdWeKlName");
    EdWeKlName->setMaxLength(20);
    EdWeKlName->setMinimumWidth(140);
    LaWeStreich = Label(PaWe1, "LaWeStreich", QStringLiteral("St&reicher"));
    SpinEdWeStreich = Ctl<SpinEdit>(PaWe1, "SpinEdWeStreich");
    SpinEdWeStreich->SetMinValue(0);
    SpinEdWeStreich->SetMaxValue(6);
    SpinEdWeStreich->setFixedWidth(50);
    SpinEdWeStreich->setStatusTip(
        QStringLiteral("Die Anzahl der zu streichenden Wettfahrten wählen (max. 6 Streicher)."));
    // The buddy lets the shortcut in "St&reicher" (Alt+R) put the focus into the spin edit.
    LaWeStreich->setBuddy(SpinEdWeStreich);
    for (QWidget *w : std::initializer_list<QWidget *>{LaWeKlNr, EdWeKlNr, LaWeKlName, EdWeKlName, LaWeStreich,
                                                        SpinEdWeStreich})
        klasse->addWidget(w);
    klasse->addStretch();
    links->addLayout(klasse);
    LaWeWf = Label(PaWe1, "LaWeWf", QStringLiteral("Zu wertende Wettfahrten"));
    links->addWidget(LaWeWf);
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    // Race w sits at array index w and in grid column w - 1. Race 7, for example, gets column 6,
    // label tag 307, scoring box tag 107 and fixing box tag 207; code that finds a box by its tag
    // depends on these offsets.
    for (int w = 1; w <= 15; ++w) {
        LaWeWfNr[size_t(w)] = Label(PaWe1, QStringLiteral("LaWeWf%1").arg(w), QString::number(w), 300 + w);
        ChBWeWf[size_t(w)] = Ctl<QCheckBox>(PaWe1, QStringLiteral("ChBWeWf%1").arg(w), 100 + w);
        ChBWeWfF[size_t(w)] = Ctl<QCheckBox>(PaWe1, QStringLiteral("ChBWeWf%1F").arg(w), 200 + w);
        g->addWidget(LaWeWfNr[size_t(w)], 0, w - 1, Qt::AlignHCenter);
        g->addWidget(ChBWeWf[size_t(w)], 1, w - 1, Qt::AlignHCenter);
        g->addWidget(ChBWeWfF[size_t(w)], 3, w - 1, Qt::AlignHCenter);
        g->setColumnMinimumWidth(w - 1, 22);
    }
    // Race 1's two boxes cannot be clicked as the page starts: a disabled box emits no clicked,
    // while setChecked from code still works on it.
    ChBWeWf[1]->setEnabled(false);
    ChBWeWfF[1]->setEnabled(false);
    LaWeWfFix = Label(PaWe1, "LaWeWfFix", QStringLiteral("Wettfahrten, deren Ergebnisse fixiert werden sollen"));
    // The heading takes the whole of row 2 across the 15 columns, which is why the fixing boxes
    // went into row 3.
    g->addWidget(LaWeWfFix, 2, 0, 1, 15);
    links->addLayout(g);
    links->addStretch();
    pa->addLayout(links);
    GrBoxWe3 = Ctl<QGroupBox>(PaWe1, "GrBoxWe3");
    GrBoxWe3->setTitle(QStringLiteral("Wie Sekundärklasse werten? "));
    auto *g3 = new QVBoxLayout(GrBoxWe3);
    RBtnWe1 = Ctl<QRadioButton>(GrBoxWe3, "RBtnWe1");
    RBtnWe1->setText(QStringLiteral("Sekundärklasse eigenständig werten"));
    RBtnWe2 = Ctl<QRadioButton>(GrBoxWe3, "RBtnWe2");
    RBtnWe2->setText(QStringLiteral("Wertung von Primärklasse übernehmen  (empfohlen)"));
    // Checked before the group is hidden, so a choice is set even if the group is never shown.
    RBtnWe2->setChecked(true);
    g3->addWidget(RBtnWe1);
    g3->addWidget(RBtnWe2);
    GrBoxWe3->hide();
    pa->addWidget(GrBoxWe3, 0, Qt::AlignTop);
    obenLayout->addWidget(PaWe1);

    auto *rechts = new QVBoxLayout;
    rechts->setSpacing(2);
    GrBoxWe1 = Ctl<QGroupBox>(oben, "GrBoxWe1");
    auto *g1 = new QHBoxLayout(GrBoxWe1);
    g1->setContentsMargins(4, 2, 4, 2);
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
    g2->setContentsMargins(4, 2, 4, 2);
    g2->setVerticalSpacing(0);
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
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(GrBoxWe1);
    knoepfe->addWidget(GrBoxWe2);
    rechts->addLayout(knoepfe);
    LaKlHinweis = Label(oben, "LaKlHinweis", QStringLiteral("Hinweis für die Ergebnisliste dieser Klasse ..."));
    MemoKlHinweis = Ctl<QPlainTextEdit>(oben, "MemoKlHinweis");
    MemoKlHinweis->setMaximumHeight(44);
    rechts->addWidget(LaKlHinweis);
    rechts->addWidget(MemoKlHinweis);
    // With stretch 1 the right side takes the spare width, and PaWe1 stays as narrow as its
    // contents allow.
    obenLayout->addLayout(rechts, 1);

    StrGridE = Ctl<StringGrid>(SplitterWe, "StrGridE");
    StrGridE->SetFixedRows(2);
    // The column widths are those of the list layout: a small font of the lists' metrics, and
    // texts cut at the cell's edge rather than shortened to "...".
    QFont klein(QStringLiteral("Liberation Sans"));
    // A size in pixels, not points, keeps the text height independent of the screen's resolution,
    // so it goes on fitting the fixed row height set below.
    klein.setPixelSize(10);
    StrGridE->setFont(klein);
    StrGridE->setTextElideMode(Qt::ElideNone);
    StrGridE->setWordWrap(false);
    StrGridE->SetDefaultColWidth(45);
    StrGridE->SetDefaultRowHeight(16);
    // The order of these two calls decides the splitter's indexes: upper panel 0, grid 1. The
    // stretch factors below rely on it and give additional height to the grid.
    SplitterWe->addWidget(oben);
    SplitterWe->addWidget(StrGridE);
    SplitterWe->setStretchFactor(0, 0);
    SplitterWe->setStretchFactor(1, 1);

    // The pick list is in no layout, so whoever shows it must also place it. Created after the
    // splitter, it lies above it and can cover the page.
    lbxWeKlNr = Ctl<TabbedListBox>(sheet, "lbxWeKlNr");
    lbxWeKlNr->SetTabStops({0, 6});
}

} // namespace tmk
