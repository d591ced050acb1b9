/*
 * Saves the current list, chosen by the global `Listenart`, as a text or HTML file. Both commands
 * run the same path: check the race number, ask for a file name, pick a writer, let it fill a
 * string list, then convert the joined lines to the code page and write them in one go. An empty
 * file name means the user backed out, and the command ends without writing. Writers take no list
 * type; their only argument is the line list they fill.
 */
#include "lists/dateien/ListenDateien.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "platform/text/CodePage.h"
#include "platform/text/GanzeDatei.h"
#include "platform/text/SystemFehler.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

namespace tmk {

// Set as soon as the dialog is confirmed and emptied if overwriting is declined; a cancelled
// dialog leaves the earlier name in place.
QString ListenHTMLDatei;

namespace {

// The single-race list needs a race 1 to 15; checked before any file is asked for or made.
void WfNrPruefen()
{
    if (Listenart != 131)
        return;
    const int wf = TextZahl(DruckWerte.Seite.WfNr.trimmed());
    if (wf < 1 || wf > 15)
        throw std::runtime_error("Eine ungültige Wettfahrt-Nr. wurde eingegeben! \r"
                                 "Gültige Wettfahrt-Nrn. sind 1 bis 15 !");
}

// Has the writer put the lines together and writes them whole. A file that cannot be opened is
// the German box `oeffnenFehler` with the system's reason; a failed write reaches the default
// handler and ends the print page's command, so that no later class gets a file either.
void DateiSchreiben(const QString &datei, const QString &oeffnenFehler, const QString &dateiArt,
                    void (*schreiber)(QStringList &))
{
    QStringList zeilen;
    {
        // The print views as every list leaves them, however the writer ends.
        const auto zurueck = qScopeGuard([] {
            // Runs at the end of the inner block, also when the writer throws, so the views are
            // reset before the file is written or an error box opens.
            if (!DataModule2)
                return;
            Table &seg = DataModule2->SegDr;
            if (seg.Active()) {
                if (seg.Filtered() || !seg.Filter().isEmpty())
                    FilterSegDrKlasse(0);
                if (!seg.IndexName().isEmpty())
                    seg.SetIndexName(QString());
            }
            if (DataModule2->Crew.MasterFields().isEmpty())
                DataModule2->Crew.SetMasterFields(QStringLiteral("SSNr"));
        });
        // Without a writer the list stays empty, and the file is still written, with empty text.
        if (schreiber)
            schreiber(zeilen);
    }
    QString text;
    // Two extra per line for CR and LF: lines of 2 and 1 characters reserve 4 + 3 = 7.
    qsizetype laenge = 0;
    for (const QString &z : zeilen)
        laenge += z.size() + 2;
    text.reserve(laenge);
    for (const QString &z : zeilen) {
        text += z;
        text += QStringLiteral("\r\n");
    }
    QString grund;
    // An open failure returns normally after its box; a write failure leaves by exception.
    switch (GanzeDateiSchreiben(datei, ToCodePage(text), grund)) {
    case DateiFehler::Keiner: break;
    case DateiFehler::Oeffnen:
        Dlg().MessageBox(MsgKind::Error, oeffnenFehler + SystemFehlerText(grund), MsgButtons::Ok);
        break;
    case DateiFehler::Schreiben:
        throw std::runtime_error(QStringLiteral("Die %1 \"%2\" kann nicht geschrieben werden. %3")
                                     .arg(dateiArt, datei, SystemFehlerText(grund))
                                     .toStdString());
    }
}

} // namespace

QString ListenDateiErfragen(FileDialogSetup &d, const QString &endung, QString *gemerkt)
{
    // The clamp keeps the index within 0 to 15: -1 gives class 0, 20 gives class 15.
    return DateiErfragen(d, ListenDateiName(Listenart, Klasse[size_t(std::clamp(AktKlNr, 0, 15))].KlName, endung),
                         gemerkt);
}

QString DateiErfragen(FileDialogSetup &d, const QString &vorschlag, QString *gemerkt)
{
    d.FileName = vorschlag;
    if (!Dlg().SaveFile(d))
        return {};
    const QString datei = d.FileName;
    if (gemerkt)
        *gemerkt = datei;
    if (QFileInfo::exists(datei) &&
        Dlg().MessageBox(MsgKind::Warning, QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"),
                         MsgButtons::YesNo) != MrYes) {
        if (gemerkt)
            gemerkt->clear();
        return {};
    }
    // `d` is the caller's own setup, so the next dialog using it starts in this folder; cancelling
    // or declining leaves the folder unchanged.
    d.InitialDir = QFileInfo(datei).absolutePath();
    return datei;
}

void ListeAlsTextDatei()
{
    WfNrPruefen();
    const QString datei = ListenDateiErfragen(Dateidialoge().SaveDlgTextDatei, QStringLiteral(".txt"));
    if (datei.isEmpty())
        return;
    ListenDatei = datei;
    const int art = Listenart;
    // 248 must be tested before the range, since it is also above 99; 131 falls through to
    // `ErgListeText`, and 50 gets no writer.
    void (*schreiber)(QStringList &) = art == 248 ? UrkundenListeText
                                       : art > 99 ? ErgListeText
                                       : art == 12 ? MeldeListeText
                                                   : nullptr;
    DateiSchreiben(datei, QStringLiteral("Fehler beim Öffnen der Text-Datei! "), QStringLiteral("Text-Datei"), schreiber);
}

void ListeAlsHTMLDatei()
{
    WfNrPruefen();
    const QString datei = ListenDateiErfragen(Dateidialoge().SaveDlgHtmlDatei, QStringLiteral(".htm"), &ListenHTMLDatei);
    if (datei.isEmpty())
        return;
    const int art = Listenart;
    // Accepts the same list types as the text command, but one writer serves them all, 248
    // included.
    DateiSchreiben(datei, QStringLiteral("Fehler beim Öffnen der HTML-Datei! "), QStringLiteral("HTML-Datei"),
                   art == 12 || art > 99 ? ListeHTML : nullptr);
}

} // namespace tmk
