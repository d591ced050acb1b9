/*
 * Looks up clubs and boat types in the open tables on behalf of sailor and crew entries. Except
 * for the club number check, a look-up answers twice: through its return value and through the
 * global SuchErgebnis, which holds the value found or, with false, the marker "Nil" (no match) or
 * "LBox" (several to choose from). The next such call overwrites SuchErgebnis, so it must be read
 * first. The single look-ups filter or move the table's cursor, while TClubNummern answers
 * repeated queries from a map it fills once.
 */
#include "store/SeglerNachschlagen.h"

#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"
#include "store/MitFehlerNr.h"
#include "store/Stammdaten.h"

#include <cstring>

namespace tmk {

namespace {

QString NachschlagWert(Table &t, const char *feld) { return t.FieldByName(QLatin1String(feld)).AsString(); }

// Runs a look-up under its error number; after a failure the view is unfiltered.
template <class Schritt>
bool Nachschlagen(Table &suche, int fehlerNr, Schritt schritt)
{
    return MitFehlerNr(fehlerNr, schritt, [&suche] { suche.SetFiltered(false); });
}

// "x" and "X" count as active; an empty mark or other text does not.
bool IstAktiv(const QString &mark) { return mark.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0; }

// The club field and the edits of the person a who-code names.
struct Mitglied {
    Table *tabelle;
    const char *clubFeld;
    const char *clubEdit;
    const char *dsvEdit;
};

// An unknown code gives a null table, which the caller must test before using the names.
Mitglied MitgliedZu(int wer)
{
    TDataModule2 &dm = *DataModule2;
    switch (wer) {
    case 101: return {&dm.Segler, "StmClub", "EdStmClub", "EdStmDSV"};
    case 102: return {&dm.Segler, "VschClub", "EdVschClub", "EdVschDSV"};
    case 103: return {&dm.Segler, "Vsch2Club", "EdVsch2Club", "EdVsch2DSV"};
    case 104: return {&dm.Crew, "Crew4Club", "EdCrew4Club", "EdCrew4DSV"};
    case 105: return {&dm.Crew, "Crew5Club", "EdCrew5Club", "EdCrew5DSV"};
    case 106: return {&dm.Crew, "Crew6Club", "EdCrew6Club", "EdCrew6DSV"};
    default: return {nullptr, nullptr, nullptr, nullptr};
    }
}

void MitgliedEditUnveraendert(const char *edit)
{
    Oberflaeche().Unveraendert(QLatin1String(edit));
}

} // namespace

bool ClubDSVNrSuchen(const QString &club)
{
    SuchErgebnis.clear();
    Table &cl = DataModule2->Cl;
    if (!cl.Active())
        return false;
    return Nachschlagen(cl, 503, [&] {
        if (club.isEmpty()) {
            SuchErgebnis = QStringLiteral("Nil");
            return false;
        }
        FilterClub(club);
        if (cl.IsEmpty()) {
            SuchErgebnis = QStringLiteral("Nil");
            return false;
        }
        // The number is unambiguous if one club matches, or if exactly one of several has a remark
        // starting with "#". Three matches with one marked give the marked one's number; with none
        // or two marked the result is "LBox".
        int alle = 0, markiert = 0;
        QString einzige, letzteMarkierte;
        for (cl.First(); !cl.Eof(); cl.Next()) {
            ++alle;
            // Holds the last number read, so it is the answer only when the count ends at 1.
            einzige = NachschlagWert(cl, "DSVNr");
            if (NachschlagWert(cl, "Bemerkung").startsWith(QLatin1Char('#'))) {
                ++markiert;
                letzteMarkierte = einzige;
            }
        }
        if (alle == 1) {
            SuchErgebnis = einzige;
            return true;
        }
        if (markiert == 1) {
            SuchErgebnis = letzteMarkierte;
            return true;
        }
        SuchErgebnis = QStringLiteral("LBox");
        return false;
    });
}

bool ClubDSVNrPruefen(const QString &dsvNr, int wer)
{
    Table &cl = DataModule2->Cl;
    if (!cl.Active() || dsvNr.isEmpty())
        return false;
    return Nachschlagen(cl, 509, [&] {
        if (!cl.Locate(QStringLiteral("DSVNr"), dsvNr, LocateOption::CaseInsensitive)) {
            Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Die DSV-Nr.  \"") + dsvNr +
                                 QStringLiteral("\"  wurde in der Clubs-Datei  n i c h t  gefunden!"),
                             MsgButtons::Ok);
            return false;
        }
        const Mitglied p = MitgliedZu(wer);
        // Without a record or an edit in progress there is nothing to write to. The result is
        // still true, because it reports that the number exists, not that a club was stored.
        if (p.tabelle && p.tabelle->Active() && (p.tabelle->Editing() || !p.tabelle->IsEmpty())) {
            // An edit already open is continued, keeping its pending values. The record is not
            // posted here.
            if (!p.tabelle->Editing())
                p.tabelle->Edit();
            p.tabelle->FieldByName(QLatin1String(p.clubFeld)).SetAsString(NachschlagWert(cl, "Club"));
            MitgliedEditUnveraendert(p.clubEdit);
            MitgliedEditUnveraendert(p.dsvEdit);
        }
        return true;
    });
}

// Checks only the length, one upper-case letter and the digit after it: "B123" passes through the
// first form, "HA012" through the second, "b123" through neither.
bool DSVNrForm(const QString &dsvNr)
{
    const auto in = [](QChar c, const char *zeichen) {
        // Zero is excluded because strchr would find the terminating null. The limit of 128 keeps
        // the narrowing to char exact; otherwise U+0142 could become 0x42 and pass as "B".
        return c.unicode() > 0 && c.unicode() < 128 && std::strchr(zeichen, char(c.unicode()));
    };
    const auto ziffer = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    return (dsvNr.size() == 4 && in(dsvNr[0], "BHNRST") && ziffer(dsvNr[1])) ||
           (dsvNr.size() == 5 && in(dsvNr[1], "ACGHRVW") && ziffer(dsvNr[2]));
}

bool TClubNummern::Suchen(const QString &dsvNr)
{
    SuchErgebnis.clear();
    Table &cl = DataModule2->Cl;
    if (!cl.Active() || dsvNr.isEmpty())
        return false;
    // The map is filled on the first query and then kept, so later changes to the clubs table
    // don't show in this object.
    if (!gelesen_) {
        FehlerNr = 509;
        try {
            const int nummer = cl.FieldByName(QStringLiteral("DSVNr")).Index();
            const int club = cl.FieldByName(QStringLiteral("Club")).Index();
            // Reads the records by index, without stepping the cursor through them.
            for (int i = 0; i < cl.VisibleCount(); ++i) {
                const Record *r = cl.VisibleRecord(i);
                const QString n = cl.StoredValue(r, nummer).toString();
                if (n.isEmpty())
                    continue;
                const QString schluessel = UpperCaseCp(n);
                // With duplicate numbers the first record wins. Keys are upper-cased here and in
                // the query, so case does not matter.
                if (!clubs_.contains(schluessel))
                    clubs_.insert(schluessel, cl.StoredValue(r, club).toString());
            }
            gelesen_ = true;
            FehlerNr = 0;
        } catch (const EAbort &) {
            FehlerNr = 0;
            return false;
        } catch (...) {
            // Drops a half-filled map; as gelesen_ is still false, the next call reads again.
            clubs_.clear();
            FehlerMeldung(509);
            return false;
        }
    }
    const auto it = clubs_.constFind(UpperCaseCp(dsvNr));
    if (it == clubs_.constEnd())
        return false;
    SuchErgebnis = *it;
    return true;
}

bool BootstypPruefen(const QString &boot, bool autoAktivieren)
{
    SuchErgebnis.clear();
    Table &bo = DataModule2->Bo;
    if (!bo.Active())
        return false;
    return Nachschlagen(bo, 553, [&] {
        if (boot.isEmpty()) {
            SuchErgebnis = QStringLiteral("Nil");
            return false;
        }
        FilterBoot(boot);
        if (bo.IsEmpty()) {
            SuchErgebnis = QStringLiteral("Nil");
            return false;
        }
        // Two or more matches leave the choice to the caller, and none of them is activated.
        if (bo.RecordCount() >= 2) {
            BooteAlleZeigen = true;
            SuchErgebnis = QStringLiteral("LBox");
            return false;
        }
        bo.First();
        // With autoAktivieren set, the question is skipped. Answering no leaves the boat inactive,
        // but its value is still returned with true.
        if (!IstAktiv(NachschlagWert(bo, "Aktiv")) &&
            (autoAktivieren ||
             Dlg().MessageBox(MsgKind::Confirmation,
                              QStringLiteral("Der Boots-Typ   \"") + boot +
                                  QStringLiteral("\"  wurde in der Boote-Datei\n"
                                                 "als  i n a k t i v e r  Eintrag gefunden!\n"
                                                 "Soll dieser Bootstyp in den  a k t i v e n  Bestand übernommen werden ?"),
                              MsgButtons::YesNo) == MrYes)) {
            bo.Edit();
            bo.FieldByName(QStringLiteral("Aktiv")).SetAsString(QStringLiteral("x"));
        }
        // Read while the cursor is still on the matched boat, before the filter is lifted.
        SuchErgebnis = NachschlagWert(bo, "Ystick");
        // Unfiltering posts the activation.
        bo.SetFiltered(false);
        return true;
    });
}

} // namespace tmk
