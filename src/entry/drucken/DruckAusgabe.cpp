// The print page's outputs: preview, print, text file, HTML file and PDF file. Each output checks
// the page first, opens the print views, runs the list once or once per marked class (a result
// list after scoring the class for it), and ends with the same clean-up however it ends: copies
// back to 1, SegDr in its primary order without class filter, KlassDr and WfDr closed, the focus
// in the class field.
#include "entry/drucken/DruckAusgabe.h"

#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Steuerelemente.h"
#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/dateien/ListenDateien.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertListe.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace tmk {

namespace {


void AusgabeFehler(const QString &text, QWidget *feld)
{
    Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok);
    FokusNachher(feld);
}

// The checks before any output; false after a message.
bool AusgabePruefen()
{
    TFormA &f = *FormA;
    const int art = Listenart;
    if ((art == 22 || art == 24) && qRound(f.SpinEdDrBoote->Value()) == 0) {
        AusgabeFehler(QStringLiteral("Bitte die max. Anzahl Boote für ") +
                          (art == 22 ? QStringLiteral("den Zieleinlauf") : QStringLiteral("die Bahnmarken-Kontrolle")) +
                          QStringLiteral(" eingegeben!"),
                      f.SpinEdDrBoote);
        return false;
    }
    if ((art == 25 || art == 131) && f.EdDrWfNr->text().trimmed().isEmpty()) {
        AusgabeFehler(QStringLiteral("Bitte eine Wettfahrt-Nr. eingegeben!"), f.EdDrWfNr);
        return false;
    }
    if (art == 240 && TeamWertungGewaehlt && !TeamsZaehlen())
        return false;
    return true;
}

// The report to output once the checks passed (nullptr: a check failed, or the kind has none).
Report *GeprueftBericht()
{
    return AusgabePruefen() ? FormA->DruckReport : nullptr;
}

void DruckWerteUebernehmen();

// One output of a list: the page's values read right before it, what the list set back on the
// page (a capped boat count, the boat selection) applied after it.
void Ausgeben(const std::function<void()> &ausgabe)
{
    DruckWerteLesen();
    ausgabe();
    DruckWerteUebernehmen();
}

// Opens the print views for an output and cleans up after it, whatever happens in between.
class DruckAblauf {
public:
    DruckAblauf()
    {
        TDataModule2 &dm = *DataModule2;
        for (Table *t : {&dm.KlassDr, &dm.SegDr, &dm.WfDr})
            if (!t->Active())
                t->Open();
    }
    ~DruckAblauf()
    {
        Guarded([] {
            TFormA &f = *FormA;
            f.SpinEdDrKop->SetValue(1);
            if (f.DruckReport)
                f.DruckReport->Copies = 1;
            if (DataModule2->SegDr.Active())
                FilterSegDrKlasse(0);
            DataModule2->KlassDr.Close();
            DataModule2->WfDr.Close();
            FokusWennMoeglich(f.EdDrKlNr);
        });
    }
    DruckAblauf(const DruckAblauf &) = delete;
    DruckAblauf &operator=(const DruckAblauf &) = delete;
};

// The output once, or once for each marked class: a result list only for a class with results
// whose scoring ran to its end and that fits the list (or that the user wants anyway), a list
// from the entries at once. After each class the class filter of SegDr is lifted.
void JeKlasse(bool einmal, bool breitePruefen, const std::function<void()> &ausgabe)
{
    if (einmal) {
        ausgabe();
        return;
    }
    const int art = Listenart;
    for (int n = 1; n <= 15; ++n) {
        if (!Klasse[size_t(n)].DruckWahl)
            continue;
        AktKlNr = n;
        if (art > 99) {
            ErgStatusLesen();
            DrProtokollLesen();
            KlasseFuerListeWerten(n);
            // A scoring cancelled by its checks or by the user leaves no list for the class (the
            // scoring's box said why): nothing is printed or written for it.
            if (AnzErgWf > 0 && !WertungAbgebrochen && (!breitePruefen || ListentypPruefen(n)))
                ausgabe();
        } else {
            ausgabe();
        }
        if (DataModule2->SegDr.Active())
            FilterSegDrKlasse(0);
    }
}

// What a list set back on the page while it ran: the boat count it capped, the boat selection.
void DruckWerteUebernehmen()
{
    TFormA &f = *FormA;
    TDruckSeitenWerte &s = DruckWerte.Seite;
    if (const int n = s.AnzahlBooteGekappt; n >= 0) {
        f.SpinEdDrAnzahl->SetMaxValue(n);
        f.SpinEdDrAnzahl->SetValue(n);
        s.AnzahlBooteGekappt = -1;
    }
    if (const int w = s.SeglerWahlGesetzt; w >= 0) {
        f.CbDrSeg->setCurrentIndex(w);
        s.SeglerWahlGesetzt = -1;
    }
}

// Cancels the report's run after a failure unless it is cancelled already.
void Abbrechen(Report *r)
{
    if (r && !r->Cancelled())
        r->Cancel();
}

// Print and PDF make the same outputs: the checks, then each output made by `machen` on the
// current report. The clean-up runs however they end; a failure then reaches the default handler.
void WieGedruckt(bool mitKopien, const std::function<void(Report &)> &machen)
{
    Report *r = GeprueftBericht();
    if (!r)
        return;
    const DruckAblauf ablauf;
    if (mitKopien)
        r->Copies = qRound(FormA->SpinEdDrKop->Value());
    JeKlasse(ListeFuerAlleKlassen(Listenart), true, [r, &machen] { machen(*r); });
}

void DateiAusgabe(void (*schreiber)())
{
    TFormA &f = *FormA;
    if (Listenart == 131 && f.EdDrWfNr->text().trimmed().isEmpty()) {
        AusgabeFehler(QStringLiteral("Bitte eine Wettfahrt-Nr. eingegeben!"), f.EdDrWfNr);
        return;
    }
    // A race typed but not yet checked: refused before any class is scored or any file made.
    if (const int wf = KlassenNummer(f.EdDrWfNr->text().trimmed()); Listenart == 131 && (wf < 1 || wf > 15)) {
        AusgabeFehler(QStringLiteral("Eine ungültige Wettfahrt-Nr. wurde eingegeben! \r"
                                     "Gültige Wettfahrt-Nrn. sind 1 bis 15 !"),
                      f.EdDrWfNr);
        return;
    }
    const DruckAblauf ablauf;
    JeKlasse(false, false, [schreiber] { Ausgeben(schreiber); });
}

} // namespace

FileDialogSetup &SaveDlgPdfDatei() { return Dateidialoge().SaveDlgPdfDatei; }

void BtnDrPrevClick()
{
    TFormA &f = *FormA;
    Report *r = GeprueftBericht();
    if (!r)
        return;
    const DruckAblauf ablauf;
    const int art = Listenart;
    try {
        r->Copies = qRound(f.SpinEdDrKop->Value());
        // The preview shows what the print gives: a list of all marked classes once, any other
        // list once for each marked class.
        const bool einmal = ListeFuerAlleKlassen(art);
        const int nr = einmal ? 404 : art > 99 ? 403 : 402;
        JeKlasse(einmal, true, [r, nr] {
            try {
                Ausgeben([r] { r->Preview(); });
            } catch (const EAbort &) {
            } catch (...) {
                // One list that fails does not stop the others.
                FehlerMeldung(nr);
                Abbrechen(r);
            }
        });
        f.SpinEdDrKop->SetValue(1);
        r->Copies = 1;
    } catch (const EAbort &) {
    } catch (...) {
        FehlerMeldung(401);
        Abbrechen(r);
    }
}

void BtnDrDruckClick()
{
    WieGedruckt(true, [](Report &r) { Ausgeben([&r] { r.Print(); }); });
}

void BtnDrPdfClick()
{
    WieGedruckt(false, [](Report &r) {
        const QString datei = ListenDateiErfragen(SaveDlgPdfDatei(), QStringLiteral(".pdf"));
        if (datei.isEmpty())
            return;
        Ausgeben([&r, &datei] { r.ExportPdf(datei); });
    });
}

void BtnDrDateiClick() { DateiAusgabe(ListeAlsTextDatei); }

void BtnDrHTMLClick() { DateiAusgabe(ListeAlsHTMLDatei); }

void DruckAusgabeVerbinden()
{
    TFormA &f = *FormA;
    Connect(f.BtnDrPrev, &QPushButton::clicked, &f, [] { BtnDrPrevClick(); });
    Connect(f.BtnDrDruck, &QPushButton::clicked, &f, [] { BtnDrDruckClick(); });
    Connect(f.BtnDrDatei, &QPushButton::clicked, &f, [] { BtnDrDateiClick(); });
    Connect(f.BtnDrHTML, &QPushButton::clicked, &f, [] { BtnDrHTMLClick(); });
    Connect(f.BtnDrPdf, &QPushButton::clicked, &f, [] { BtnDrPdfClick(); });
}

} // namespace tmk
