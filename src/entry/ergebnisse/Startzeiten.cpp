/*
 * Carries class start times from the dialog into the class records and on to the boats. A class
 * keeps its starts in one string, StartZeit, with eight characters per race, and AktWfNr picks the
 * slot in every step. StartZeitDialogZeigen fills the edits from the slots, OkBtnClick checks them
 * all and writes them back, and StartZeitUebernehmen then copies the stored starts to the entry
 * list and renews the elapsed times. The enabled state of an edit carries the choice of classes
 * from the first step to the second.
 */
#include "entry/ergebnisse/Startzeiten.h"

#include "entry/ergebnisse/StartzeitDialog.h"
#include "entry/ergebnisse/ZeitEingabe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MaskEdit.h"
#include "store/DataMod.h"
#include "store/ErgRegeln.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QLabel>
#include <QScopedValueRollback>

namespace tmk {

namespace {

// A class whose race has one start for all boats: defined, primary, timed by the clock or a stop
// watch.
bool SzGestartet(int k)
{
    // The kinds "R" and "S" are excluded rather than "Z" and "U" asked for, so a new result kind
    // would count as timed until it is added here.
    const TKlassenDaten &kl = Klasse[size_t(k)];
    return kl.Belegt && kl.Kl_Art == QLatin1String("P") && kl.Erg_Art != QLatin1String("R") &&
           kl.Erg_Art != QLatin1String("S");
}

} // namespace

// Turns the outcome of ZeitTextPruefen into a message for the user. Kind "U" alone asks for the
// time-of-day check, so "24:00:00" is refused there but may be an offset for "Z".
QString StartZeitFehler(const QString &zeit, const QString &ergArt)
{
    switch (ZeitTextPruefen(zeit, ergArt == QLatin1String("U"))) {
    case ZeitFehler::Keiner: return QString();
    case ZeitFehler::Format: return QStringLiteral("Stunden, Minuten und Sekunden müssen zweistellig eingegeben werden.");
    case ZeitFehler::Stunden: return QStringLiteral("Für eine Startuhrzeit darf die Stundenzahl max. 23 sein.");
    case ZeitFehler::MinSek: return QStringLiteral("Minuten bzw. Sekunden dürfen den Wert 59 nicht überschreiten.");
    }
    return QString();
}

void StartZeitDialogZeigen()
{
    TDlgStartZt &d = *DlgStartZt;
    Table &k = DataModule2->Klassen;
    // With the class table closed the dialog is shown without being filled; OkBtnClick tests the
    // same condition and then stores no class start.
    if (!k.Active()) {
        d.exec();
        return;
    }
    d.LaTitelWf->setText(QString::number(AktWfNr));
    for (int nr = 1; nr <= 15; ++nr) {
        const bool gestartet = SzGestartet(nr);
        d.Labels[size_t(nr)]->setText(QString::number(nr) + QStringLiteral("  ") + Klasse[size_t(nr)].KlName);
        d.Labels[size_t(nr)]->setEnabled(gestartet);
        tmk::MaskEdit *e = d.MaskEdits[size_t(nr)];
        // OkBtnClick relies on this: a disabled edit is neither checked nor stored.
        e->setEnabled(gestartet);
        if (!gestartet) {
            // The same dialog object serves each call, so a time left from an earlier showing has
            // to be cleared.
            e->SetText(QStringLiteral("00:00:00"));
            continue;
        }
        // A short field keeps the starts it holds; the missing felder read "00:00:00".
        if (const std::optional<QString> feld = KlassenStartZeit(nr))
            e->SetText(StartZeitSlot(*feld, AktWfNr));
    }
    d.exec();
}

// Works in two passes, so that one bad time among several leaves all records untouched. Returning
// false skips accept, and the dialog stays open for a correction.
bool TDlgStartZt::OkBtnClick()
{
    // Every time is checked before anything is stored.
    for (int nr = 1; nr <= 15; ++nr) {
        tmk::MaskEdit *e = MaskEdits[size_t(nr)];
        // An emptied edit passes the check and is stored as "00:00:00" further down.
        if (!e->isEnabled() || e->IsEmptyMask())
            continue;
        const QString fehler = StartZeitFehler(e->Text(), Klasse[size_t(nr)].Erg_Art);
        if (fehler.isEmpty())
            continue;
        const bool versatz = Klasse[size_t(nr)].Erg_Art == QLatin1String("Z");
        Dlg().MessageBox(MsgKind::Warning,
                         (versatz ? QStringLiteral("Der Zeitversatz") : QStringLiteral("Die Startzeit")) +
                             QStringLiteral(" der Klasse ") + QString::number(nr) + QStringLiteral(" (") +
                             Klasse[size_t(nr)].KlName + QStringLiteral(") \"") + e->Text() +
                             QStringLiteral("\" ist keine gültige Zeit!\n") + fehler +
                             QStringLiteral("\nEs wurde keine Startzeit übernommen."),
                         MsgButtons::Ok);
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        return false;
    }
    SpeichernStatus(2);
    Table &k = DataModule2->Klassen;
    if (k.Active()) {
        NegZeitMelden = true;
        // The program posts the records: the classes page's typed number is not the record's.
        const QScopedValueRollback<bool> routine(RoutinePostet, true);
        TableWalk rund(k);
        rund.PrimaryUnfiltered();
        TableWalk halt(k, TableWalk::FreezeOnly);
        for (int nr = 1; nr <= 15; ++nr) {
            tmk::MaskEdit *e = MaskEdits[size_t(nr)];
            if (!e->isEnabled() || !k.FindKey({nr}))
                continue;
            const QString zeit = e->IsEmptyMask() ? QStringLiteral("00:00:00") : e->Text();
            QString felder = StartZeitSlots(ZeilenWert(k, "StartZeit"));
            // Race 3 replaces characters 16 to 23. AktWfNr must be at least 1 and zeit exactly
            // eight characters long, or the slots of the later races would shift.
            felder.replace(8 * (AktWfNr - 1), 8, zeit);
            // An unchanged field is not posted, which spares the record's post rules a run without
            // effect.
            if (felder == ZeilenWert(k, "StartZeit"))
                continue;
            k.Edit();
            ZeilenWertSetzen(k, "StartZeit", felder);
            k.Post();
        }
    }
    // accept hides the dialog, but exec returns only after this method has ended, so the transfer
    // to the boats is finished before StartZeitDialogZeigen goes on. The class records must be
    // posted first, since the transfer reads the starts through KlassenStartZeit.
    accept();
    StartZeitUebernehmen();
    return true;
}

void StartZeitUebernehmen()
{
    // Does nothing unless the sailors table is open and result entry is set up.
    Table &seg = DataModule2->Seg;
    if (!seg.Active() || !ErgEingabeAktiv)
        return;
    NegZeitMelden = true;
    const QScopedValueRollback<bool> routine(RoutinePostet, true);
    TableWalk halt(seg, TableWalk::FreezeOnly);
    WriteBatch stapel;
    for (seg.First(); !seg.Eof(); seg.Next()) {
        const int k = ZeilenKlasse(seg);
        // The test for 0 comes first because k is the index into Klasse in the tests that follow
        // it.
        if (k == 0 || !Klasse[size_t(k)].ErgWahl || Klasse[size_t(k)].Erg_Art == QLatin1String("R") ||
            Klasse[size_t(k)].Erg_Art == QLatin1String("S"))
            continue;
        const QString start = StartZeitSlot(KlassenStartZeit(k).value_or(QString()), AktWfNr);
        const QString stop = ZeilenWert(seg, "GestopZt");
        // Without a stopped time there is nothing to compute from, so the elapsed time the row
        // already holds is kept.
        const QString geseg = ZeitLeer(stop) ? ZeilenWert(seg, "GesegZt") : GesegZeitBerechnen(start, stop);
        if (ZeilenWert(seg, "StartZt") == start && ZeilenWert(seg, "GesegZt") == geseg)
            continue;
        seg.Edit();
        ZeilenWertSetzen(seg, "StartZt", start);
        ZeilenWertSetzen(seg, "GesegZt", geseg);
        // Set before Post for this row alone: true when a stopped time exists and the elapsed time
        // was therefore computed anew, false when just the start changed.
        ErgebPuffer.SegGeaendert = !ZeitLeer(stop);
        seg.Post();
    }
    // The walk ends behind the last row; this puts the table back on the first one.
    seg.First();
}

} // namespace tmk
