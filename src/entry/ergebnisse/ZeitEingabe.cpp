/*
 * Checks a start or stopped time typed into the row of Seg being edited and writes the elapsed
 * time GesegZt that follows from the two. Both public checks take the same path: ZpVorbereiten
 * decides whether there is a value to judge, the row's code and the form of the time are tested,
 * GesegZt is computed, and ZpFokus moves on. A refusal leaves through ZpAblehnen, whose EAbort
 * passes the handlers untouched, while any other exception goes through ZpFehlgeschlagen and is
 * thrown again. The outcome is shared through globals: ZeitEingabeFehler,
 * ErgebPuffer.SegGeaendert, NegZeitMelden and SuchFeldFokus.
 */
#include "entry/ergebnisse/ZeitEingabe.h"

#include "entry/ergebnisse/ErgPruefen.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "scoring/ZeitPruefen.h"
#include "store/DataMod.h"
#include "store/ErgRegeln.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QScopeGuard>

#include <optional>

namespace tmk {

namespace {

Table &ZpSeg() { return DataModule2->Seg; }

QString ZpKeineZeit(const QString &s, const QString &art)
{
    return QStringLiteral("Der eingegebene Wert \"") + s + QStringLiteral("\" stellt keine gültige ") + art +
           QStringLiteral(" dar!\n");
}

// The box of a time refused for its form or its minutes and seconds; false for any other fault.
bool ZpFormFehler(ZeitFehler fehler, const QString &s)
{
    // The three results of the check take different ways: Format and MinSek get their own second
    // line here, while everything else, including no fault at all, returns false and shows no box.
    // The callers can therefore pass any result without testing it first.
    QString zeile;
    if (fehler == ZeitFehler::Format)
        zeile = QStringLiteral("Stunden, Minuten und Sekunden müssen zweistellig eingegeben werden.");
    else if (fehler == ZeitFehler::MinSek)
        zeile = QStringLiteral("Minuten bzw. Sekunden dürfen den Wert 59 nicht überschreiten.");
    else
        return false;
    Dlg().MessageBox(MsgKind::Warning, ZpKeineZeit(s, QStringLiteral("Zeit")) + zeile, MsgButtons::Ok);
    return true;
}

// What the two checks share: the row in edit state, the mark for Ergeb, an emptied mask cleared;
// the value to check, or none when there is nothing to check.
std::optional<QString> ZpVorbereiten(DbControl *edit, const char *feld)
{
    // Reset before any early return, so that a refusal of an earlier post cannot be taken for one
    // of this post.
    ZeitEingabeFehler = false;
    Table &seg = ZpSeg();
    if (!seg.Active() || seg.State() != DataSetState::Edit)
        return std::nullopt;
    // Set before the value is looked at: emptying a time is a change to the row too and must count
    // as one even though no check follows.
    ErgebPuffer.SegGeaendert = true;
    edit->SetModified(false);
    const QString s = ZeilenWert(seg, feld);
    // A mask without a time is blank for ZeitLeer but still not an empty string. It is stored as a
    // real empty value, and the elapsed time goes with it because it would otherwise rest on a
    // time that is gone.
    if (ZeitLeer(s) && !s.isEmpty()) {
        ZeilenWertSetzen(seg, feld, QString());
        ZeilenWertSetzen(seg, "GesegZt", QString());
    }
    // Outside active result entry the changed mark and the clearing above still take effect, but
    // the value is not judged.
    if (ZeitLeer(s) || !ErgEingabeAktiv)
        return std::nullopt;
    return s;
}

// Refuses the time: the time and the elapsed time leave the row, and the silent abort keeps the
// row in edit state.
[[noreturn]] void ZpAblehnen(const char *feld, QWidget *edit)
{
    Table &seg = ZpSeg();
    ZeilenWertSetzen(seg, feld, QString());
    ZeilenWertSetzen(seg, "GesegZt", QString());
    // Must be set before Abort, which throws: nothing after that call runs. The flag tells the
    // code around the post that the time was refused, since the abort itself brings no message.
    ZeitEingabeFehler = true;
    FokusNachher(edit);
    Abort();
}

// After an unexpected failure: the number, and the time and the elapsed time cleared.
void ZpFehlgeschlagen(int nr, const char *feld)
{
    // The message comes first, so the user sees the number even when clearing the fields fails as
    // well. The fields are touched only while the row is still editable.
    FehlerMeldung(nr);
    try {
        Table &seg = ZpSeg();
        if (seg.Editing()) {
            ZeilenWertSetzen(seg, feld, QString());
            ZeilenWertSetzen(seg, "GesegZt", QString());
        }
    } catch (...) {
        // Clearing must not hide the failure itself.
    }
}

// After an accepted time: back to the search field after a finish search, else the edit; only
// when the edit was left with Tab or Enter.
void ZpFokus(QWidget *edit)
{
    // The flag is used up here: one search sends the focus back to the search field once, and the
    // next accepted time stays with its own edit unless another search has run.
    if (SuchFeldFokus) {
        SuchFeldFokus = false;
        FokusWeiterNachher(FormA->EdESNr);
    } else {
        FokusWeiterNachher(edit);
    }
}

} // namespace

void StartZtPruefen()
{
    TFormA &f = *FormA;
    const std::optional<QString> wert = ZpVorbereiten(f.EdEIndStartZt, "StartZt");
    if (!wert)
        return;
    const QString s = *wert;
    Table &seg = ZpSeg();
    try {
        // The code is judged before the form of the time, so a boat marked as not started is
        // refused however well the time is written.
        const QString code = ZeilenWert(seg, "DNF");
        if (KuerzelOhneStart(code)) {
            Dlg().MessageBox(MsgKind::Error,
                             CodeSchonDaText(code, QStringLiteral("Eine Startzeit kann nicht eingegeben werden, da dies "
                                                                "Boot nicht gestartet ist!")),
                             MsgButtons::Ok);
            ZpAblehnen("StartZt", f.EdEIndStartZt);
        }
        // The second argument asks for a clock time, which gives the Stunden fault for hours above
        // 23. The stopped-time check passes true only for some result kinds.
        const ZeitFehler fehler = ZeitTextPruefen(s, true);
        if (fehler == ZeitFehler::Stunden) {
            Dlg().MessageBox(MsgKind::Warning,
                             ZpKeineZeit(s, QStringLiteral("Uhrzeit")) +
                                 QStringLiteral("Für die Startzeit darf die Stundenzahl max. 23 sein."),
                             MsgButtons::Ok);
            ZpAblehnen("StartZt", f.EdEIndStartZt);
        }
        if (ZpFormFehler(fehler, s))
            ZpAblehnen("StartZt", f.EdEIndStartZt);
        const QString stop = ZeilenWert(seg, "GestopZt");
        if (!ZeitLeer(stop)) {
            // Raised before each calculation of an elapsed time, here and in GestopZtPruefen, so
            // it has to stand ahead of the call to GesegZeitBerechnen.
            NegZeitMelden = true;
            ZeilenWertSetzen(seg, "GesegZt", GesegZeitBerechnen(s, stop));
        } else {
            // With no stopped time there is nothing to subtract from. An elapsed time left from
            // before would no longer match the new start.
            ZeilenWertSetzen(seg, "GesegZt", QString());
        }
    } catch (const EAbort &) {
        throw;
    } catch (...) {
        ZpFehlgeschlagen(242, "StartZt");
        // The failure is thrown again so that the post does not go through, and the focus is
        // requested first because nothing after the throw runs.
        FokusNachher(f.EdEIndStartZt);
        throw;
    }
    ZpFokus(f.EdEIndStartZt);
}

void GestopZtPruefen(int art)
{
    TFormA &f = *FormA;
    const std::optional<QString> wert = ZpVorbereiten(f.EdEGestZt, "GestopZt");
    if (!wert)
        return;
    const QString s = *wert;
    Table &seg = ZpSeg();
    // The number reported on failure follows the progress: 206 up to the elapsed time, 207 once
    // the search for an equal time begins.
    int fehlerNr = 206;
    try {
        const int k = ZeilenKlasse(seg);
        const QString ergArt = Klasse[size_t(k)].Erg_Art;
        const QString code = ZeilenWert(seg, "DNF");
        if (KuerzelOhneZiel(code)) {
            Dlg().MessageBox(MsgKind::Error,
                             CodeSchonDaText(code, QStringLiteral("Eine Gestoppte Zeit kann nicht eingegeben werden, da "
                                                                "kein Zieldurchgang vorliegt!")),
                             MsgButtons::Ok);
            ZpAblehnen("GestopZt", f.EdEGestZt);
        }
        // Clock times end at 23 hours; a stop watch runs up to 99.
        const bool uhrzeit = ergArt == QLatin1String("U") || ergArt == QLatin1String("S");
        const ZeitFehler fehler = ZeitTextPruefen(s, uhrzeit);
        if (fehler == ZeitFehler::Format && ZpFormFehler(fehler, s))
            ZpAblehnen("GestopZt", f.EdEGestZt);
        if (fehler == ZeitFehler::Stunden) {
            Dlg().MessageBox(MsgKind::Warning,
                             ZpKeineZeit(s, QStringLiteral("Uhrzeit")) +
                                 QStringLiteral("Für die Ergebnisart \"Uhrzeit/Funkuhr\" darf die Stundenzahl max. 23 "
                                                "sein.\nFür mehrtägige Wettfahrten bitte eine Stoppuhr verwenden.\n"
                                                "Die gestoppte Zeit kann bis zu 99 Stunden betragen."),
                             MsgButtons::Ok);
            ZpAblehnen("GestopZt", f.EdEGestZt);
        }
        if (ZpFormFehler(fehler, s))
            ZpAblehnen("GestopZt", f.EdEGestZt);

        QString start;
        if (ergArt == QLatin1String("S")) {
            // With result kind S each boat counts from its own StartZt. A blank one is handed on
            // as an empty string rather than as an unfilled mask.
            const QString ind = ZeilenWert(seg, "StartZt");
            start = ZeitLeer(ind) ? QString() : ind;
        } else {
            // The class start of the race; a short StartZeit keeps its stored slots.
            start = QStringLiteral("00:00:00");
            if (const std::optional<QString> feld = KlassenStartZeit(k))
                start = StartZeitSlot(*feld, AktWfNr);
            // The missing class start is reported once: StartZtMelden is dropped after the box, so
            // entering ten boats in a row does not bring ten boxes. The entry itself goes on with
            // 00:00:00.
            if (ergArt == QLatin1String("U") && start == QLatin1String("00:00:00") && StartZtMelden) {
                Dlg().MessageBox(MsgKind::Warning,
                                 QStringLiteral("Für die Klasse ") + QString::number(k) +
                                     QStringLiteral(" wurde als Ergebnisart \"Uhrzeit\" definiert!\n"
                                                    "Bitte geben Sie die Startzeit für diese Klasse und Wettfahrt ein.\n"
                                                    "(Menü \"Bearbeiten / Startzeit eingeben\")"),
                                 MsgButtons::Ok);
                StartZtMelden = false;
            }
        }
        NegZeitMelden = true;
        ZeilenWertSetzen(seg, "GesegZt", GesegZeitBerechnen(start, s));

        if (ergArt == QLatin1String("Z") || ergArt == QLatin1String("U")) {
            fehlerNr = 207;
            Table &ze = DataModule2->SegZE;
            if (ze.Active()) {
                const QString ssnr = ZeilenWert(seg, "SSNr");
                const QString pkl = ZeilenWert(seg, "PKl");
                // The answer is carried out of the block, so both walk guards on SegZE have ended
                // before the row is refused or Seg is refreshed.
                bool abgelehnt = false;
                {
                    TableWalk walk(ze);
                    FilterSegZECount(1, ErgZeilenMax + 1);
                    TableWalk halt(ze, TableWalk::FreezeOnly);
                    for (ze.First(); !ze.Eof(); ze.Next()) {
                        // A dead heat needs another boat of the same class with exactly the same
                        // text in GestopZt. The boat's own row is skipped by SSNr without regard
                        // to case; otherwise confirming an unchanged time would report the boat
                        // against itself. The first match settles the question, so three boats at
                        // 01:02:03 bring one box.
                        if (ZeilenWert(ze, "SSNr").compare(ssnr, Qt::CaseInsensitive) == 0 || ZeilenWert(ze, "PKl") != pkl ||
                            ZeilenWert(ze, "GestopZt") != s)
                            continue;
                        abgelehnt = Dlg().MessageBox(MsgKind::Warning,
                                                     QStringLiteral("Die eingegebene Zeit existiert in dieser Klasse "
                                                                    "schon! \nSoll dies als Totes Rennen gewertet "
                                                                    "werden? "),
                                                     MsgButtons::YesNo) != MrYes;
                        break;
                    }
                }
                if (abgelehnt)
                    ZpAblehnen("GestopZt", f.EdEGestZt);
                if (art == 1)
                    seg.Refresh();
            }
        }
    } catch (const EAbort &) {
        throw;
    } catch (...) {
        ZpFehlgeschlagen(fehlerNr, "GestopZt");
        FokusNachher(f.EdEGestZt);
        throw;
    }
    ZpFokus(f.EdEGestZt);
}

} // namespace tmk
