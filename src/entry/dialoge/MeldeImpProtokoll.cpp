/*
 * Keeps the messages of the last entry import in a modeless window and prints them or saves them
 * as rich text. An import first empties the list and sets its time stamp, then hands over its
 * lines one at a time; a binary search finds the place of each, so the list is in order after
 * every insertion. For output the lines are copied under a fresh heading: the printer gets them
 * through a hidden text editor, the file straight from the same string list. Closing only hides
 * the window, so the lines remain until the next import begins.
 */
#include "entry/dialoge/MeldeImpProtokoll.h"

#include "entry/formular/Fenster.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/text/CodePage.h"
#include "platform/text/GanzeDatei.h"
#include "platform/text/Rtf.h"
#include "platform/text/SystemFehler.h"
#include "platform/ui/Guard.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tmk {

TMeldeImpProt *MeldeImpProt = nullptr;

TMeldeImpProt::TMeldeImpProt(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImpProt");
    setWindowTitle(QStringLiteral("Fehlerprotokoll für Meldedaten-Import"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(false);
    // One font of fixed pitch for the head and the lines, so that the columns stand under it.
    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto *layout = new QVBoxLayout(this);

    auto *kopf = Ctl<QFrame>(this, "PaKopfProt");
    kopf->setFrameShape(QFrame::StyledPanel);
    auto *kopfLayout = new QHBoxLayout(kopf);
    kopfLayout->setContentsMargins(4, 2, 4, 2);
    PaKopf = Label(kopf, "PaKopf", QStringLiteral("   Segel-Nr      Land      Segler                       Hinweis"));
    QFont kopfSchrift = fest;
    kopfSchrift.setBold(true);
    PaKopf->setFont(kopfSchrift);
    Label1 = Label(kopf, "Label1", QString());
    kopfLayout->addWidget(PaKopf, 1);
    kopfLayout->addWidget(Label1);
    layout->addWidget(kopf);

    lbFehler = Ctl<TabbedListBox>(this, "lbFehler");
    lbFehler->SetPopup(false);
    lbFehler->setFont(fest);
    // The columns stand under the head's words: the lines begin where its first word does, the
    // nation, the sailor and the hint at its other words (the hint after the sailor's two TABs).
    const QFontMetrics kopfMass(kopfSchrift);
    const QString kopfText = PaKopf->text();
    // Pixel distance from the start of the head to a word, measured as the width of all text left
    // of it in the bold head font. The word has to occur in PaKopf's text: indexOf would otherwise
    // give -1, and left(-1) returns the whole string.
    const auto bei = [&](const char *wort) {
        return kopfMass.horizontalAdvance(kopfText.left(kopfText.indexOf(QLatin1String(wort))));
    };
    const int einzug = bei("Segel-Nr");
    // At least 1, so that the division below cannot be by zero.
    const double zeichen = std::max(1, QFontMetrics(fest).averageCharWidth());
    // Turns pixels into character widths counted from the indent. If both fonts are 8 pixels wide,
    // "Segel-Nr" begins at 24 and "Land" at 136, so the stop is (136 - 24) / 8 = 14.
    const auto stop = [&](const char *wort) { return int(std::lround((bei(wort) - einzug) / zeichen)); };
    // The third stop is one character short of the fourth, so the first TAB after the sailor ends
    // just before the hint's column and the second one reaches it.
    lbFehler->SetTabStops({stop("Land"), stop("Segler"), stop("Hinweis") - 1, stop("Hinweis")});
    lbFehler->setStyleSheet(QStringLiteral("QListWidget { padding-left: %1px; background: palette(base); }").arg(einzug));
    // A long hint is read to its end by scrolling: the longest line, not the first, sets the width.
    lbFehler->setUniformItemSizes(false);
    lbFehler->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(lbFehler, 1);

    RichEdFehler = Ctl<QTextEdit>(this, "RichEdFehler");
    RichEdFehler->setFont(fest);
    RichEdFehler->hide();

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    BtnDruck = Captioned<QPushButton>(this, "BtnDruck", QStringLiteral("Drucken"));
    BtnDruck->setToolTip(QStringLiteral("Das Fehlerprotokoll drucken oder in eine Datei schreiben."));
    BtnSchliess = Captioned<QPushButton>(this, "BtnSchliess", QStringLiteral("Schließen"));
    for (QPushButton *b : {BtnDruck, BtnSchliess}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    layout->addLayout(knoepfe);
    Connect(BtnDruck, &QPushButton::clicked, this, [this] { BtnDruckClick(); });
    connect(BtnSchliess, &QPushButton::clicked, this, &QWidget::hide);

    SaveDlgImpFehler.Title = QStringLiteral("Drucken in Datei: ");
    SaveDlgImpFehler.Filter = QStringLiteral("RTF-Datei (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*");
    SaveDlgImpFehler.DefaultExt = QStringLiteral("rtf");
    SaveDlgImpFehler.OverwritePrompt = true;

    resize(760, 420);
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("MeldeImpProt"), this);
}

void TMeldeImpProt::ProtokollBeginnen(const QString &zeitstempel)
{
    lbFehler->clear();
    Label1->setText(zeitstempel);
}

void TMeldeImpProt::ZeileEinfuegen(const QString &zeile)
{
    // After the lines that sort equal: a sorted list box keeps the order they came in.
    int unten = 0, oben = lbFehler->count();
    // Items before unten sort at or before the new line, items from oben on sort after it. With A,
    // C, E and a new C, item 1 compares equal and unten becomes 2, then E moves oben to 2: the
    // line goes in at 2, behind the older C. An empty list skips the loop and inserts at 0.
    while (unten < oben) {
        const int mitte = (unten + oben) / 2;
        if (CompareTextCp(lbFehler->Item(mitte), zeile) <= 0)
            unten = mitte + 1;
        else
            oben = mitte;
    }
    lbFehler->insertItem(unten, zeile);
}

void TMeldeImpProt::BtnDruckClick()
{
    // The time stamp in this heading is fetched at the click; it is not the import's stamp that
    // Label1 shows.
    QStringList zeilen{QStringLiteral("FEHLERPROTOKOLL - Meldedatenimport"), QString(8, QLatin1Char('\t')) + DatumZeitText(),
                       QStringLiteral("  Seg-Nr\tLand\tSegler\t\tHinweis"), QStringLiteral(" ")};
    zeilen << lbFehler->Items();
    // Replaces the whole text, so nothing of an earlier printout is left in the editor.
    RichEdFehler->setPlainText(zeilen.join(QLatin1Char('\n')));

    PrintDialogSetup druck;
    druck.OfferPrintToFile = true;
    if (!Dlg().PrintDialog(druck))
        return;
    if (druck.PrintToFile) {
        if (!Dlg().SaveFile(SaveDlgImpFehler))
            return;
        QString grund;
        // A failed write leaves as an exception with the path and the reason. toStdString makes
        // its text UTF-8, so it has to be read back as UTF-8.
        if (GanzeDateiSchreiben(SaveDlgImpFehler.FileName, RtfDokument(zeilen), grund) != DateiFehler::Keiner)
            throw std::runtime_error(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. %2")
                                         .arg(SaveDlgImpFehler.FileName, SystemFehlerText(grund))
                                         .toStdString());
        return;
    }
    QPrinter &drucker = AppPrinter();
    // AppPrinter hands out a reference, so a name set for an earlier job would still be on the
    // printer.
    drucker.setDocName(QString());
    RichEdFehler->document()->print(&drucker);
}

} // namespace tmk
