/*
 * Finds boats by sail or bow number during result entry and carries the work on the entry grid
 * around that search: code list, sorting, bulk codes and deletion. ZielSucheVerbinden ties the
 * controls to these functions. ZielEinlaufSuchen acts at once on a single hit and offers several
 * in a list, from which SuchListeWahl goes on. In finishing order (ZieleinlaufModus) a hit is
 * moved from the pick list SegZE into the results by ZielUebernehmen; otherwise the grid just
 * jumps to the row in Seg. Functions that walk or rewrite Seg call SegPosten first, so a
 * half-entered row is checked and stored before the cursor leaves it.
 */
#include "entry/ergebnisse/ZielSuche.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/ergebnisse/ErgPruefen.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/SeitenWaechter.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/db/DbError.h"
#include "platform/db/TableFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "store/ErgRegeln.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <functional>

namespace tmk {

namespace {

Table &ZsSeg() { return DataModule2->Seg; }
Table &ZsZE() { return DataModule2->SegZE; }

// Typing into the search field marks that entering the rank or stopped-time edit runs the
// search (the tab-order mark of the code edit in the classic page).
bool zsSucheGetippt = false;

// The sail or bow number of the current row as the search compares it.
QString ZsNummer(Table &t) { return ZeilenWert(t, SucheNachBugNr ? "BugNr" : "SNr").toUpper(); }

// A line of the search list: with bow numbers BugNr, Nat, SNr, PKl, else Nat, SNr, PKl; each part
// followed by a tab; with several classes the class name too.
QString ZsSuchZeile(Table &t)
{
    QString z;
    if (SucheNachBugNr)
        z += ZeilenWert(t, "BugNr") + QLatin1Char('\t');
    z += ZeilenWert(t, "Nat") + QLatin1Char('\t') + ZeilenWert(t, "SNr") + QLatin1Char('\t') + ZeilenWert(t, "PKl") +
         QLatin1Char('\t');
    if (MehrereKlassen)
        z += Klasse[size_t(ZeilenKlasse(t))].KlName + QLatin1Char('\t');
    return z;
}

// Two parallel lists: entry i of both belongs to the same row, one as the text to show and the
// other as the key to find the boat again.
struct ZsTreffer {
    QStringList zeilen;
    QStringList ssnr;
};

// The rows of the view whose number is the key, walked without moving the view for its controls.
ZsTreffer ZsSuchen(Table &t, const QString &key)
{
    ZsTreffer treffer;
    // Locals end in reverse order, so the bookmark is restored by the scope guard while the
    // controls are still frozen. Declared the other way round, the grid would be released on the
    // last row visited and then jump back.
    TableWalk halt(t, TableWalk::FreezeOnly);
    const Bookmark merk = t.GetBookmark();
    const auto zurueck = qScopeGuard([&] {
        if (merk)
            t.GotoBookmark(merk);
    });
    for (t.First(); !t.Eof(); t.Next())
        if (ZsNummer(t) == key) {
            treffer.zeilen << ZsSuchZeile(t);
            treffer.ssnr << ZeilenWert(t, "SSNr");
        }
    return treffer;
}

// The search list above the entry line, each line keeping its boat's key.
void ZsListeZeigen(const ZsTreffer &treffer)
{
    TFormA &f = *FormA;
    TabbedListBox *l = f.LBoxSuchSNr;
    l->clear();
    for (qsizetype i = 0; i < treffer.zeilen.size(); ++i) {
        l->AddItem(treffer.zeilen[i]);
        // The key travels with the line because numbers are not unique across nations or classes:
        // two lines may both show 123, and only SSNr tells the boats apart.
        l->item(int(i))->setData(Qt::UserRole, treffer.ssnr[i]);
    }
    QWidget *seite = l->parentWidget();
    const QPoint links = f.EdESNr->mapTo(seite, QPoint(0, 0));
    l->setFixedSize(MehrereKlassen ? 250 : 140, 100);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is 100 high and placed 100 above the top of PaEUnten, so its lower edge touches
    // that panel. A change of the height must be made in both places.
    l->move(links.x(), f.PaEUnten->y() - 100);
    QApplication::beep();
    l->SetItemIndex(0);
    l->show();
    l->raise();
    l->setFocus(Qt::OtherFocusReason);
}

void ZsMeldung(MsgKind art, const QString &text)
{
    QApplication::beep();
    Dlg().MessageBox(art, text, MsgButtons::Ok);
}

void ZsFokusNachSuche()
{
    TFormA &f = *FormA;
    // While the list is open it must keep the focus: the user still has to choose, and
    // SuchListeWahl sets the focus afterwards.
    if (f.LBoxSuchSNr->isVisible())
        return;
    if (f.EdEGestZt->isVisible() && f.EdEGestZt->isEnabled())
        FokusNachher(f.EdEGestZt);
    else
        FokusNachher(f.EdESNr);
}

// The next order of a hidden sort column clicked again: ascending unless it was ascending.
void ZsSortieren(const char *spalte)
{
    DbGrid *g = FormA->cxGridE;
    DbGridColumn *c = g->ColumnByName(QLatin1String(spalte));
    const SortOrder neu = c->SortOrder() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
    g->SortBy(c, neu);
}

// Runs a step of the search; a failure is reported with its number and goes no further.
void ZsAbgefangen(int nr, const std::function<void()> &schritt, const std::function<void()> &aufraeumen)
{
    // Cleanup runs before the message in both failure paths, so the grid is usable again when the
    // box opens. An EAbort is a refusal already explained to the user and is therefore ended
    // without a number. An exception thrown by the cleanup itself is not caught here.
    try {
        schritt();
    } catch (const EAbort &) {
        aufraeumen();
    } catch (...) {
        aufraeumen();
        FehlerMeldung(nr);
    }
}

} // namespace

// ---------------------------------------------------------------- captions

void SuchBeschriftungSetzen()
{
    // Without an options dialog the search falls back to sail numbers. This also undoes a choice
    // made by double-clicking the search field, which changes the same three things without
    // touching the option.
    SucheNachBugNr = Option && Option->CBBugNr->isChecked();
    SuchNrText = SucheNachBugNr ? QStringLiteral("Bug-Nr.") : QStringLiteral("Segel-Nr.");
    if (FormA)
        FormA->LaESNr->setText(SucheNachBugNr ? QStringLiteral("S&uche Bug-Nr") : QStringLiteral("S&uche Seg-Nr"));
}

// ---------------------------------------------------------------- taking a finisher

bool ZielUebernehmen()
{
    Table &ze = ZsZE();
    // The number is drawn before the row is touched; 0 means none could be given, and the row
    // stays in the pick list.
    const int nr = ZielNrVergeben();
    if (nr == 0)
        return false;
    const int k = ZeilenKlasse(ze);
    TKlassenDaten *kl = k > 0 ? &Klasse[size_t(k)] : nullptr;
    // Remembered before the increment below, so a failed post can put the class back exactly. A
    // row without a class still gets its finishing number but no rank.
    const int16_t hoechster = kl ? kl->HoechsterRang : 0;
    try {
        ze.Edit();
        if (kl && kl->Erg_Art == QLatin1String("R")) {
            // In a class scored by rank the finisher gets the next place: with HoechsterRang at 4
            // the counter becomes 5 and 5 is written to GesegRg.
            ++kl->HoechsterRang;
            ze.FieldByName(QStringLiteral("GesegRg")).SetAsString(QString::number(kl->HoechsterRang));
        }
        // Written while the row is still in the pick list: the post that numbers it moves it out.
        ErgebPuffer.SegZEGeaendert = true;
        ze.Post();
        ze.Edit();
        ze.FieldByName(QStringLiteral("Count")).SetAsInteger(nr);
        ze.Post();
    } catch (...) {
        // Nothing was taken: the number and the rank are handed out again.
        if (ze.Editing())
            ze.Cancel();
        ErgebPuffer.SegZEGeaendert = false;
        --ErgZeilenZaehler;
        if (kl)
            kl->HoechsterRang = hoechster;
        // Thrown again so that the caller does not go on as if the boat had been taken; in the
        // search, ZsAbgefangen then reports it.
        throw;
    }
    return true;
}

// ---------------------------------------------------------------- bow numbers as numbers

QString BugNrSortText(const QString &bugNr)
{
    // Text sorts character by character, which would put 12 before 7. Padding with blanks on the
    // left to six characters gives "     7" and "    12", so 7 comes first. Numbers starting with
    // a letter, or longer than six characters, are kept as they are.
    if (!bugNr.isEmpty() && bugNr.size() <= 6 && bugNr[0].isDigit())
        return bugNr.rightJustified(6);
    return bugNr;
}

void BugNrSortieren(Table &t)
{
    TableWalk halt(t, TableWalk::FreezeOnly);
    // Marks the posts below as made by the program, not typed by the user. The rollback restores
    // the previous value even when a post throws.
    const QScopedValueRollback<bool> routine(RoutinePostet, true);
    WriteBatch stapel;
    const Bookmark merk = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        const int k = ZeilenKlasse(t);
        // The class test comes before any use of the table row: 0 stands for no class here, and
        // classes not chosen for entry are left alone.
        if (k == 0 || !Klasse[size_t(k)].ErgWahl)
            continue;
        const QString sort = BugNrSortText(ZeilenWert(t, "BugNr"));
        // Rows whose key is already right are not posted, so a second click on the head writes
        // nothing and only changes the order.
        if (ZeilenWert(t, "Sort") == sort)
            continue;
        t.Edit();
        ZeilenWertSetzen(t, "Sort", sort);
        t.Post();
    }
    if (merk)
        t.GotoBookmark(merk);
}

// ---------------------------------------------------------------- the finish search

void ZielEinlaufSuchen()
{
    TFormA &f = *FormA;
    // Cleared before anything else, so that moving the focus into the rank or time edit during
    // this run does not start the search again.
    zsSucheGetippt = false;
    // The modified mark keeps Enter and the following focus change from searching twice for the
    // same text; it is dropped just below, and typing sets it again.
    if (f.EdESNr->text().isEmpty() || !f.EdESNr->isModified())
        return;
    f.EdESNr->setModified(false);
    SuchFeldFokus = true;
    // Taken before SegPosten, since the field may be cleared later. It is upper-cased like the
    // row's number in ZsNummer, so "ger 12" also finds "GER 12".
    const QString key = f.EdESNr->text().trimmed().toUpper();
    Table &seg = ZsSeg();
    Table &ze = ZsZE();
    f.LBoxSuchSNr->hide();
    f.LBoxSuchSNr->clear();
    if (ZieleinlaufModus) {
        if (!ze.Active())
            return;
        bool uebernommen = false;
        ZsAbgefangen(
            222,
            [&] {
                // Stores the open row of the previous boat first. If that row is refused, the
                // abort ends the whole step before any boat is looked for, and the typed number
                // stays in the field.
                SegPosten();
                const ZsTreffer treffer = ZsSuchen(ze, key);
                // Exactly one hit is taken without asking. ZsSuchen has put the cursor back, so
                // the row must be located by its key before ZielUebernehmen works on the current
                // row.
                if (treffer.ssnr.size() == 1) {
                    ze.Locate(QStringLiteral("SSNr"), treffer.ssnr[0]);
                    uebernommen = ZielUebernehmen();
                    f.EdESNr->clear();
                } else if (treffer.ssnr.size() > 1) {
                    // Nothing is taken yet and the field keeps its text. The boat is moved only
                    // when SuchListeWahl gets the chosen line.
                    ZsListeZeigen(treffer);
                } else if (!ZsSuchen(seg, key).ssnr.isEmpty()) {
                    ZsMeldung(MsgKind::Warning, QStringLiteral("Diese ") + SuchNrText +
                                                    QStringLiteral(" wurde im Hauptfenster gefunden und hat bereits "
                                                                   "Ergebnisse!"));
                    f.EdESNr->clear();
                } else {
                    ZsMeldung(MsgKind::Error, QStringLiteral("Diese ") + SuchNrText +
                                                  QStringLiteral(" wurde  w e d e r  im Zieleinlauf-Fenster  n o c h  "
                                                                 "im Hauptfenster gefunden!"));
                    f.EdESNr->clear();
                    FokusNachher(f.EdESNr);
                }
                // ZielUebernehmen wrote through SegZE, so Seg has to read again before the new row
                // can be reached. It moves to the end only when a boat was really taken; otherwise
                // the user's place is kept.
                seg.Refresh();
                if (uebernommen)
                    seg.Last();
                ErgListeZustand();
                ZsFokusNachSuche();
            },
            [&] {
                // Disabling is counted, so one call may not be enough: the loop runs until the
                // grid follows its table again, however deep the failed step had gone.
                while (ze.ControlsDisabled())
                    ze.EnableControls();
                seg.Refresh();
            });
        return;
    }
    if (!seg.Active())
        return;
    ZsAbgefangen(
        223,
        [&] {
            // Outside finishing order the search only moves the cursor. No number is given and no
            // row is changed beyond posting the one that was open.
            SegPosten();
            const ZsTreffer treffer = ZsSuchen(seg, key);
            if (treffer.ssnr.size() == 1) {
                seg.Locate(QStringLiteral("SSNr"), treffer.ssnr[0]);
                f.EdESNr->clear();
            } else if (treffer.ssnr.size() > 1) {
                ZsListeZeigen(treffer);
            } else {
                ZsMeldung(MsgKind::Error, QStringLiteral("Diese ") + SuchNrText +
                                              QStringLiteral(" wurde in der ausgewählten Klasse  n i c h t  gefunden!"));
                f.EdESNr->clear();
                FokusNachher(f.EdESNr);
            }
        },
        [&] {
            while (seg.ControlsDisabled())
                seg.EnableControls();
            seg.Refresh();
        });
}

void SuchListeWahl(int zeile)
{
    TFormA &f = *FormA;
    TabbedListBox *l = f.LBoxSuchSNr;
    // Rejects -1, which a list without a selection gives, and any line past the end, before the
    // item is used.
    if (zeile < 0 || zeile >= l->Count())
        return;
    // The line keeps its boat's key: the boat is found whatever its key looks like.
    const QString ssnr = l->item(zeile)->data(Qt::UserRole).toString();
    l->hide();
    Table &seg = ZsSeg();
    Table &ze = ZsZE();
    ZsAbgefangen(
        221,
        [&] {
            if (ZieleinlaufModus) {
                if (!ze.Active() || !ze.Locate(QStringLiteral("SSNr"), ssnr))
                    return;
                // The located row of SegZE is the one taken. When the boat is no longer in the
                // pick list, the step ends above and nothing is numbered.
                ZielUebernehmen();
                seg.Refresh();
                seg.Last();
                ErgListeZustand();
                f.EdESNr->clear();
                if (f.EdEGestZt->isVisible() && f.EdEGestZt->isEnabled())
                    FokusNachher(f.EdEGestZt);
                else
                    FokusNachher(f.EdESNr);
            } else {
                if (seg.Active())
                    seg.Locate(QStringLiteral("SSNr"), ssnr);
                f.EdESNr->clear();
            }
        },
        [&] {
            while (seg.ControlsDisabled())
                seg.EnableControls();
            if (seg.Active()) {
                seg.Refresh();
                seg.Last();
            }
        });
}

// ---------------------------------------------------------------- the code pick list

const QStringList &KennungsZeilen()
{
    // Built once and shared by every showing of the list. Each line starts with its code in
    // exactly three characters and then a tab; KennungWahl cuts off those three, so a longer code
    // could not be added here without changing it.
    static const QStringList zeilen{
        QStringLiteral("DNC\tNicht gestartet, Boot war n i c h t im Startgebiet"),
        QStringLiteral("DNS\tNicht gestartet, Boot war im Startgebiet"),
        QStringLiteral("OCS\tFrühstarter nach Regel 29.1 oder 30.1"),
        QStringLiteral("ZFP\t20%-Strafe (Z-Flagge) nach Regel 30.2"),
        QStringLiteral("BFD\tDisqualifiziert (Schwarze Flagge) nach Regel 30.3"),
        QStringLiteral("SCP\tWertungsstrafe nach Regel 44.3"),
        QStringLiteral("DNF\tAufgegeben,  n i c h t  durchs Ziel gegangen"),
        QStringLiteral("RET\tAufgegeben,  n a c h  Zieldurchgang"),
        QStringLiteral("DSQ\tDisqualifiziert, Streicher möglich"),
        QStringLiteral("DNE\tDisqualifiziert(anders als DGM), Streicher nicht möglich, Regel 90.3(b)"),
        QStringLiteral("DGM\tDisqualifiziert, Streicher nicht möglich, Regel 69"),
        QStringLiteral("SRS\tWertung aus der Serie genommen"),
        QStringLiteral("RDG\tWiedergutmachung gewährt"),
        QStringLiteral("DPI\tDiscretionary Penalty"),
        QStringLiteral("DNA\tNicht angereist, bei längerer Wettfahrt-Serie")};
    return zeilen;
}

void KennungenZeigen()
{
    TFormA &f = *FormA;
    TabbedListBox *l = f.LBoxEDNF;
    DbGrid *g = f.cxGridE;
    // The list starts further right for each time column that is shown: 144 with neither, 212 with
    // GesegZt alone and 328 with both.
    int x = 144;
    if (DbGridColumn *c = g->ColumnByName(QStringLiteral("tvGridEGesegZt")); c && c->Visible())
        x += 68;
    if (DbGridColumn *c = g->ColumnByName(QStringLiteral("tvGridEGestopZt")); c && c->Visible())
        x += 116;
    l->SetItems(KennungsZeilen());
    // High enough for all lines plus the frame, so nothing needs scrolling. If the space above the
    // lower panel is smaller, the top is held at 0 and the list covers part of the panel.
    const int hoehe = l->sizeHintForRow(0) * int(KennungsZeilen().size()) + 2 * l->frameWidth();
    l->setFixedSize(520, hoehe);
    l->move(x, std::max(0, f.PaEUnten->y() - hoehe));
    l->SetItemIndex(0);
    l->show();
    l->raise();
    l->setFocus(Qt::OtherFocusReason);
}

void KennungWahl(const QString &zeile)
{
    TFormA &f = *FormA;
    f.LBoxEDNF->hide();
    Table &seg = ZsSeg();
    // The length test guards the cut below, and an empty table has no row that could take a code.
    if (zeile.size() < 3 || !seg.Active() || seg.IsEmpty())
        return;
    const QString c = zeile.left(3);
    // An edit already begun is kept, with whatever else was typed in the row; code and typed
    // values are then posted together.
    if (!seg.Editing())
        seg.Edit();
    seg.FieldByName(QStringLiteral("DNF")).SetAsString(c);
    // Also a code equal to the one shown is checked again when the row is posted.
    f.EdEDNF->SetModified(true);
    SegPosten();
}

// ---------------------------------------------------------------- column heads

void ErgEingabeSpalteSortieren(int spalte)
{
    Table &seg = ZsSeg();
    if (!seg.Active() || !ErgEingabeAktiv)
        return;
    SegPosten();
    DbGrid *g = FormA->cxGridE;
    if (ZieleinlaufModus) {
        // In finishing order the column clicked does not matter: the grid goes back to the order
        // of the hidden Count column, because a different order would separate the rows from the
        // sequence in which the boats came in.
        g->ClearSorting();
        g->SortBy(g->ColumnByName(QStringLiteral("tvGridECount")), SortOrder::Ascending);
        return;
    }
    if (spalte == 2) {
        // The head clicked belongs to SNr, but the rows are ordered by the hidden SSNr column.
        ZsSortieren("tvGridESSNr");
        ErgSortSpalte = QStringLiteral("Segel-Nr");
    } else if (spalte >= 5 && spalte <= 9) {
        // Rank, times, code and redress share one order. The sort keys are computed anew first, as
        // results may have changed since the last click, and only then is the hidden column turned
        // over.
        ErgEingabeSortieren();
        ZsSortieren("tvGridESort");
        ErgSortSpalte = QStringLiteral("Rangplatz");
    }
}

void YachtKopfKlick(DbGrid *g, const char *yachtSpalte, const char *sortSpalte, Table &t, int fehlerNr)
{
    DbGridColumn *yacht = g->ColumnByName(QLatin1String(yachtSpalte));
    // Where the column shows yacht names the grid can sort its text itself. Bow numbers need the
    // padded keys from BugNrSortieren, so the grid's own sorting is switched off and the hidden
    // sort column is used instead. With neither option on, a click does nothing.
    if (Option && Option->CBYachtName->isChecked()) {
        yacht->SetSortingEnabled(true);
        return;
    }
    if (!Option || !Option->CBBugNr->isChecked())
        return;
    yacht->SetSortingEnabled(false);
    if (t.Active()) {
        // Holds the number while the keys are written and goes back to 0 only on success; after a
        // failure it stays set while the exception travels on.
        FehlerNr = fehlerNr;
        try {
            BugNrSortieren(t);
        } catch (...) {
            FehlerMeldung(fehlerNr);
            throw;
        }
        FehlerNr = 0;
    }
    DbGridColumn *sort = g->ColumnByName(QLatin1String(sortSpalte));
    g->SortBy(sort, sort->SortOrder() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending);
}

void tvGridEYachtNameHeaderClick()
{
    // The open row must be posted first, because BugNrSortieren moves through the table and edits
    // rows of its own.
    if (ZsSeg().Active())
        SegPosten();
    YachtKopfKlick(FormA->cxGridE, "tvGridEYachtName", "tvGridESort", ZsSeg(), 227);
}

// ---------------------------------------------------------------- DNC / DNA

void DNCDNASetzen(int nr)
{
    Table &seg = ZsSeg();
    if (ZieleinlaufModus || !seg.Active() || seg.IsEmpty()) {
        FehlerNr = 0;
        return;
    }
    FehlerNr = nr;
    // The number does two jobs: it picks the code, 231 for DNC and anything else for DNA, and it
    // is the one reported if the run fails.
    const QString code = nr == 231 ? QStringLiteral("DNC") : QStringLiteral("DNA");
    try {
        SegPosten();
        TableWalk halt(seg, TableWalk::FreezeOnly);
        WriteBatch stapel;
        const Bookmark merk = seg.GetBookmark();
        for (seg.First(); !seg.Eof(); seg.Next()) {
            // Only boats with no result at all get the code: a rank, a stopped time or an existing
            // code each leaves the row as it is. A boat with just an individual start time still
            // counts as having none.
            if (!ZeilenWert(seg, "GesegRg").isEmpty() || !ZeitLeer(ZeilenWert(seg, "GestopZt")) ||
                !ZeilenWert(seg, "DNF").isEmpty())
                continue;
            seg.Edit();
            ZeilenWertSetzen(seg, "DNF", code);
            // Set again for each row just before its post, not once ahead of the loop.
            ErgebPuffer.SegGeaendert = true;
            seg.Post();
        }
        if (merk)
            seg.GotoBookmark(merk);
    } catch (...) {
        FehlerMeldung(nr);
        throw;
    }
    FehlerNr = 0;
}

// ---------------------------------------------------------------- deleting results

void ErgZeileLoeschen()
{
    ZeitEingabeFehler = false;
    Table &seg = ZsSeg();
    if (!seg.Active() || seg.IsEmpty())
        return;
    SegPosten();
    {
        TableWalk halt(seg, TableWalk::FreezeOnly);
        seg.Last(); // the boat entered last has the highest row number
        const int k = ZeilenKlasse(seg);
        if (k > 0) {
            // Two posts on purpose: the results are emptied while the row keeps its place, and
            // only the second post changes Count. This mirrors the order in ZielUebernehmen, where
            // the number is also written last.
            seg.Edit();
            for (const char *feld : {"GesegRg", "GestopZt", "GesegZt", "DNF", "WiedGutPk"})
                ZeilenWertSetzen(seg, feld, QString());
            ErgebPuffer.SegGeaendert = true;
            seg.Post();
            seg.Edit();
            seg.FieldByName(QStringLiteral("Count")).SetAsInteger(ErgZeileOhneErgebnis);
            seg.Post();
            TKlassenDaten &kl = Klasse[size_t(k)];
            if (kl.Erg_Art == QLatin1String("R")) {
                // The highest rank is found again from the remaining rows instead of being lowered
                // by one, because ranks can be tied or have gaps: after deleting the 5 from 1, 2,
                // 2, 5 the next boat must follow 2, not 4.
                int hoechster = 0;
                for (seg.First(); !seg.Eof(); seg.Next())
                    if (ZeilenKlasse(seg) == k)
                        hoechster = std::max(hoechster, RangZahl(ZeilenWert(seg, "GesegRg")));
                kl.HoechsterRang = int16_t(hoechster);
            }
        }
        if (ErgZeilenZaehler > 1)
            --ErgZeilenZaehler;
        // Narrows the pick list to rows marked as having no result, which now include the boat
        // just emptied, so it can be searched and taken again.
        FilterSegZECount(ErgZeileOhneErgebnis, ErgZeileOhneErgebnis);
        ZsZE().Refresh();
        seg.Last();
    }
    // Tested after the block, when the freeze has ended and the view shows what is really left.
    if (seg.IsEmpty())
        ErgListeZustand();
}

void WfErgebnisseLoeschen()
{
    Table &seg = ZsSeg();
    if (!seg.Active())
        return;
    if (Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Wollen Sie die Ergebnisse dieser Wettfahrt \n"
                                        "der hier angezeigten Klasse(n) wirklich löschen?"),
                         MsgButtons::YesNo) != MrYes)
        return;
    // Comes after the question, so answering No leaves even the open row untouched.
    SegPosten();
    {
        TableWalk halt(seg, TableWalk::FreezeOnly);
        WriteBatch stapel;
        for (seg.First(); !seg.Eof(); seg.Next()) {
            seg.Edit();
            ZeilenWertSetzen(seg, "GesegRg", QString());
            // Only kind S keeps a start time per boat as part of its result; for other kinds
            // StartZt is left as it stands.
            if (Klasse[size_t(ZeilenKlasse(seg))].Erg_Art == QLatin1String("S"))
                ZeilenWertSetzen(seg, "StartZt", QString());
            for (const char *feld : {"GestopZt", "GesegZt", "DNF", "WiedGutPk"})
                ZeilenWertSetzen(seg, feld, QString());
            ErgebPuffer.SegGeaendert = true;
            seg.Post();
        }
        seg.First();
    }
    Table &k = DataModule2->Klass;
    if (k.Active()) {
        // The program posts the records: the classes page's typed number is not the record's.
        const QScopedValueRollback<bool> routine(RoutinePostet, true);
        TableWalk rund(k);
        // FindKey looks up a class by its number, which needs the primary order, and a filter left
        // on the table would hide classes from it.
        rund.PrimaryUnfiltered();
        // Each class record is posted at once: none is left pending for a later move.
        auto flagsSetzen = [&k](int nr, const std::function<QString(QString)> &neu) {
            if (!k.FindKey({nr}))
                return;
            const QString alt = ZeilenWert(k, "Gewert_Wf");
            const QString wert = neu(alt);
            // An unchanged value is not written. A class number without a record is skipped above
            // in the same quiet way.
            if (wert == alt)
                return;
            k.Edit();
            ZeilenWertSetzen(k, "Gewert_Wf", wert);
            k.Post();
        };
        for (int nr = 1; nr <= 15; ++nr)
            if (Klasse[size_t(nr)].ErgWahl)
                flagsSetzen(nr, [](QString flags) {
                    // Position n of the text stands for race n, so it is first filled up to 15
                    // places. In race 3, "111" becomes "111000000000000" and then
                    // "110000000000000"; without the filling a short text would be indexed past
                    // its end.
                    flags = flags.leftJustified(15, QLatin1Char('0'));
                    flags[AktWfNr - 1] = QLatin1Char('0');
                    return flags;
                });
        // Group scoring stays set up only while a primary group class has a scored race.
        GrupParameter.GrupWfn = false;
        // Runs after the flags above were cleared, because the decision depends on what is left in
        // Gewert_Wf. The secondary class is only remembered here, as a primary one may still
        // follow later in the loop.
        int sekundaer = 0;
        for (int nr = 1; nr <= 15; ++nr) {
            const TKlassenDaten &kl = Klasse[size_t(nr)];
            if (!kl.Belegt || !kl.GR_Wert || !k.FindKey({nr}))
                continue;
            const QString flags = ZeilenWert(k, "Gewert_Wf");
            if (kl.Kl_Art == QLatin1String("P")) {
                if (flags.contains(QLatin1Char('1')) || flags.contains(QLatin1Char('2')))
                    GrupParameter.GrupWfn = true;
            } else if (kl.Kl_Art == QLatin1String("S")) {
                sekundaer = nr;
            }
        }
        if (!GrupParameter.GrupWfn && sekundaer > 0) {
            // Without a scored primary class the flags of the secondary one have no base, so all
            // 15 are set to 0 and the kind of group scoring is reset.
            flagsSetzen(sekundaer, [](const QString &) { return QString(15, QLatin1Char('0')); });
            GrupParameter.GrupArt = 0;
        }
    }
    // The sort keys were built from results that are now gone, so they are computed again at the
    // end.
    ErgEingabeSortieren();
}

// ---------------------------------------------------------------- wiring

void ZielSucheVerbinden()
{
    TFormA &f = *FormA;
    // Typed text reaches the field at once, so the grid follows the typing.
    for (DbEdit *e : {f.EdERang, f.EdEDNF, f.EdEWiedGut})
        e->SetWriteThrough(true);

    auto *waechter = new SeitenWaechter(&f);
    waechter->Beobachten(f.EdESNr, [] { SuchFeldFokus = false; }, {});
    // Enter takes a line of the code list, as it does in the search list.
    f.EnterFilter->PassThrough(f.LBoxEDNF);
    // textEdited is sent for typing only, not when the program clears or fills the field, so
    // emptying it after a search does not mark a new one. The mark is also left alone while a
    // search still holds the focus flag.
    Connect(f.EdESNr, &QLineEdit::textEdited, &f, [] {
        if (!SuchFeldFokus)
            zsSucheGetippt = true;
    });
    f.EdESNr->installEventFilter(new DoppelKlick(f.EdESNr, [] {
        TFormA &ff = *FormA;
        if (Option && Option->CBBugNr->isChecked()) {
            const bool segel =
                Dlg().MessageBox(MsgKind::Confirmation,
                                 QStringLiteral("Unter \"Optionen\" ist die Verwendung von Bugnummern aktiviert.\n"
                                                "Möchten Sie trotzdem die Ergebniseingabe nach Segelnummern "
                                                "vornehmen?"),
                                 MsgButtons::YesNo) == MrYes;
            // Switches the direction of the search for now without changing the option. Flag,
            // caption and message text must change together, or the boxes would name the wrong
            // kind of number.
            SucheNachBugNr = !segel;
            ff.LaESNr->setText(segel ? QStringLiteral("S&uche Seg-Nr") : QStringLiteral("S&uche Bug-Nr"));
            SuchNrText = segel ? QStringLiteral("Segel-Nr.") : QStringLiteral("Bug-Nr.");
        } else {
            Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Hier können Sie Segelnummern zur Ergebniseingabe suchen.\n"
                                            "Wenn Sie die Ergebniseingabe nach Bugnummern vornehmen möchten,\n"
                                            "dann müssen Sie unter \"Optionen\" die Verwendung von Bugnummern "
                                            "aktivieren."),
                             MsgButtons::Ok);
        }
    }));

    // Enter in the search field runs the search; so does entering the rank or stopped-time edit
    // after typing there.
    Connect(f.EdESNr, &QLineEdit::returnPressed, &f, [] { ZielEinlaufSuchen(); });
    auto suchEintritt = [] {
        if (zsSucheGetippt)
            ZielEinlaufSuchen();
    };
    f.EdERang->OnEnter = suchEintritt;
    f.EdEGestZt->OnEnter = suchEintritt;
    f.EdEDNF->OnEnter = suchEintritt;
    // Leaving the rank or time edit posts the row only when it was reached through a search. In
    // ordinary editing the row stays open while the user moves between its fields.
    auto suchAustritt = [] {
        if (SuchFeldFokus)
            SegPosten();
    };
    f.EdERang->OnExit = suchAustritt;
    f.EdEGestZt->OnExit = suchAustritt;
    f.EdEDNF->OnExit = [] {
        TFormA &ff = *FormA;
        // A changed code is checked at once and nothing else happens here; the rest only decides
        // where the focus goes after an unchanged one.
        if (ff.EdEDNF->Modified()) {
            DNFPruefen(1);
            return;
        }
        Table &seg = ZsSeg();
        // A finish search hands the focus to the search field itself.
        if (SuchFeldFokus || ff.LBoxEDNF->isVisible() || ff.LBoxSuchSNr->isVisible() || !seg.Active() ||
            seg.IsEmpty())
            return;
        const int k = ZeilenKlasse(seg);
        if (k == 0)
            return;
        if (Klasse[size_t(k)].Erg_Art == QLatin1String("S")) {
            // An individually started boat needs its start first: with StartZt blank the focus
            // goes there, otherwise to the stopped time.
            FokusWeiterNachher(ZeitLeer(ZeilenWert(seg, "StartZt")) ? static_cast<QWidget *>(ff.EdEIndStartZt)
                                                                    : ff.EdEGestZt);
        } else {
            // The control before the code edit that takes the focus (labels do not).
            QWidget *davor = ff.EdEDNF->previousInFocusChain();
            // The focus chain is a ring, so the walk back stops at the code edit itself when no
            // other control can take the focus.
            while (davor && davor != ff.EdEDNF &&
                   (!(davor->focusPolicy() & Qt::TabFocus) || !davor->isVisible() || !davor->isEnabled()))
                davor = davor->previousInFocusChain();
            if (davor && davor != ff.EdEDNF)
                FokusWeiterNachher(davor);
        }
    };
    f.EdEDNF->OnDblClick = [] { KennungenZeigen(); };
    f.cxGridE->OnDblClick = [] { KennungenZeigen(); };
    f.SpinEdEAnzZFP->OnChange = [] {
        // A new Z-flag count checks the code again when the row is posted.
        if (FormA->SpinEdEAnzZFP->Modified())
            FormA->EdEDNF->SetModified(true);
    };

    TabbedListBox *codes = f.LBoxEDNF;
    codes->SetTabStops({7});
    codes->OnTake = [](int, const QString &zeile) { KennungWahl(zeile); };
    // A click on the empty part of the list leaves no line chosen, and the index is then negative.
    codes->OnClick = [codes] {
        if (codes->ItemIndex() >= 0)
            KennungWahl(codes->Item(codes->ItemIndex()));
    };
    codes->OnCancel = [codes] { codes->hide(); };

    TabbedListBox *suche = f.LBoxSuchSNr;
    suche->SetTabStops({6, 17, 21});
    suche->OnTake = [](int zeile, const QString &) { SuchListeWahl(zeile); };
    suche->OnClick = [suche] {
        if (suche->ItemIndex() >= 0)
            SuchListeWahl(suche->ItemIndex());
    };
    suche->OnCancel = [suche] {
        suche->hide();
        suche->clearSelection();
        FormA->EdESNr->clear();
        FokusNachher(FormA->EdESNr);
    };

    DbGrid *g = f.cxGridE;
    // The numbers are what ErgEingabeSpalteSortieren tests: 2 for the sail number, 5 to 9 for the
    // group that shares the rank order. A new head needs a number in one of these ranges to have
    // any effect.
    const std::pair<const char *, int> koepfe[] = {{"tvGridESNr", 2},      {"tvGridEGesegRg", 5}, {"tvGridEGestopZt", 6},
                                                   {"tvGridEGesegZt", 7},  {"tvGridEDNF", 8},     {"tvGridEWiedGutPk", 9}};
    for (auto [name, spalte] : koepfe) {
        DbGridColumn *c = g->ColumnByName(QLatin1String(name));
        // The grid's own sorting is off for these heads, so a click is handled once, by the
        // function below, and not also by the grid.
        c->SetSortingEnabled(false);
        c->OnHeaderClick = [spalte] { ErgEingabeSpalteSortieren(spalte); };
    }
    g->ColumnByName(QStringLiteral("tvGridEYachtName"))->OnHeaderClick = [] { tvGridEYachtNameHeaderClick(); };
    // In finishing order every head keeps the order of entry.
    g->OnColumnHeaderClick = [](DbGridColumn *) {
        if (ZieleinlaufModus)
            ErgEingabeSpalteSortieren(0);
    };
    // Hidden but still needed: in finishing order the grid is sorted by this column.
    g->ColumnByName(QStringLiteral("tvGridECount"))->SetVisible(false);

    Connect(f.BtnDNC, &QPushButton::clicked, &f, [] { DNCDNASetzen(231); });
    Connect(f.BtnDNA, &QPushButton::clicked, &f, [] { DNCDNASetzen(230); });
}

} // namespace tmk
