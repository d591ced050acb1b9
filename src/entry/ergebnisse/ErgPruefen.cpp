#include "entry/ergebnisse/ErgPruefen.h"

#include "entry/ergebnisse/ZeitEingabe.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/db/DbError.h"
#include "platform/db/TableFile.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/ErgRegeln.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace tmk {

namespace {

Table &PrSeg() { return DataModule2->Seg; }

bool PrKannFokus(QWidget *w) { return w && w->isVisible() && w->isEnabled(); }

void PrFehler(const QString &text) { Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok); }
bool PrFrage(const QString &text) { return Dlg().MessageBox(MsgKind::Warning, text, MsgButtons::YesNo) == MrYes; }

// Holds SegZE filtered to the entry list (Count 1 to 1998) while a check walks it, and gives it
// back as it was however the check ends.
class PrEintragsliste {
public:
    PrEintragsliste() : walk_(DataModule2->SegZE)
    {
        FilterSegZECount(1, ErgZeilenMax + 1);
        // The filter releases the pick list's controls; the walk holds them still again.
        halt_.emplace(DataModule2->SegZE, TableWalk::FreezeOnly);
    }
    // The filter goes back while the controls are still held: they hear of it once, not at
    // each of the filter's switches (each a reset of the pick list's grid).
    ~PrEintragsliste() { walk_.Release(); }
    PrEintragsliste(const PrEintragsliste &) = delete;
    PrEintragsliste &operator=(const PrEintragsliste &) = delete;
    Table &Liste() { return DataModule2->SegZE; }

private:
    TableWalk walk_;
    std::optional<TableWalk> halt_;
};

// While a check moves the ranks of many boats, the other views of the sailors file and the
// results views hold their controls still (the pages' grids read them once afterwards). Seg stays
// live: its entry edits keep the marks of what the user changed.
class PrAnsichtenAngehalten {
public:
    PrAnsichtenAngehalten()
    {
        TDataModule2 &dm = *DataModule2;
        for (Table *t : dm.SeglerViews())
            if (t != &dm.Seg)
                halt_.emplace_back(std::make_unique<TableWalk>(*t, TableWalk::FreezeOnly));
        for (Table *t : dm.ErgebViews())
            halt_.emplace_back(std::make_unique<TableWalk>(*t, TableWalk::FreezeOnly));
    }

private:
    std::vector<std::unique_ptr<TableWalk>> halt_;
};

void PrPunkteAnzeigen(bool an)
{
    TFormA &f = *FormA;
    f.EdEWiedGut->setEnabled(an);
    f.LaEWiedGut->setEnabled(an);
}

void PrZfpAnzeigen(bool an)
{
    TFormA &f = *FormA;
    f.SpinEdEAnzZFP->setVisible(an);
    f.LaEAnzZFP->setVisible(an);
}

} // namespace

QString CodeSchonDaText(const QString &code, const QString &zweiteZeile)
{
    return QStringLiteral("Für diese Wettfahrt wurde bereits  \"") + code +
           QStringLiteral("\"  als Ergebnis eingegeben!\n") + zweiteZeile;
}

void ErgEintragPruefen()
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    if (f.EdEDNF->Modified())
        DNFPruefen(2);
    if (f.EdEWiedGut->Modified())
        EdEWiedGutExit();
    if (f.EdERang->Modified())
        GesegRangPruefen(2);
    if (f.EdEIndStartZt->Modified())
        StartZtPruefen();
    if (f.EdEGestZt->Modified())
        GestopZtPruefen(2);
}

// ---------------------------------------------------------------- the code

void DNFPruefen(int art)
{
    TFormA &f = *FormA;
    Table &seg = PrSeg();
    f.EdEDNF->SetModified(false);
    ErgebPuffer.SegGeaendert = true;
    if (!seg.Editing())
        return;
    const QString c = ZeilenWert(seg, "DNF");
    if (c.isEmpty()) {
        // No code: no points and no Z-flag count go with the result.
        ZeilenWertSetzen(seg, "WiedGutPk", QString());
        PrPunkteAnzeigen(false);
        seg.FieldByName(QStringLiteral("AnzZFP")).SetAsInteger(0);
        PrZfpAnzeigen(false);
        return;
    }
    bool abgelehnt = false;
    const auto fokus = qScopeGuard([&] {
        // A refused code leaves the focus on the row's entry; an accepted one hands it on only
        // when the code edit was left with Tab or Enter.
        const auto weiter = abgelehnt ? FokusNachher : FokusWeiterNachher;
        if (PrKannFokus(f.EdEWiedGut))
            weiter(f.EdEWiedGut);
        else if (!abgelehnt && SuchFeldFokus) {
            SuchFeldFokus = false;
            weiter(f.EdESNr);
        } else if (PrKannFokus(f.EdEGestZt))
            weiter(f.EdEGestZt);
        else
            weiter(ZieleinlaufModus ? static_cast<QWidget *>(f.EdEDNF) : f.EdERang);
    });
    if (KuerzelNr(c) < 0) {
        abgelehnt = true;
        PrFehler(QStringLiteral("Der eingegebener Wert \"") + c +
                 QStringLiteral("\" ist ungültig! \n\nGültige Werte sind:\n"
                                "BFD, DGM, DPI, DNA, DNC, DNE, DNF, DNS, DSQ, OCS, RET, RDG, SCP, SRS, ZFP oder Leereingabe.\n\n"
                                "Mit Doppelklick auf das Feld \"DNF..\" erhalten Sie eine Auswahlliste."));
        // The refused code and the points that came with it leave the row.
        ZeilenWertSetzen(seg, "DNF", QString());
        ZeilenWertSetzen(seg, "WiedGutPk", QString());
        PrPunkteAnzeigen(false);
        Abort();
    }
    if (c == QLatin1String("RDG")) {
        f.LaEWiedGut->setText(QStringLiteral("W´&GutPkt"));
        if (DbGridColumn *s = f.cxGridE->ColumnByName(QStringLiteral("tvGridEWiedGutPk")))
            s->SetCaption(QStringLiteral("W´GutPkt"));
    } else if (c == QLatin1String("SCP") || c == QLatin1String("DPI")) {
        f.LaEWiedGut->setText(QStringLiteral("Strafe"));
        if (DbGridColumn *s = f.cxGridE->ColumnByName(QStringLiteral("tvGridEWiedGutPk")))
            s->SetCaption(QStringLiteral("Strafe"));
    }
    if (KuerzelMitPunkten(c)) {
        PrPunkteAnzeigen(true);
    } else {
        ZeilenWertSetzen(seg, "WiedGutPk", QString());
        PrPunkteAnzeigen(false);
    }
    Field &zfp = seg.FieldByName(QStringLiteral("AnzZFP"));
    if (c == QLatin1String("ZFP")) {
        if (zfp.AsInteger() == 0)
            zfp.SetAsInteger(1);
        PrZfpAnzeigen(true);
    } else {
        zfp.SetAsInteger(0);
        PrZfpAnzeigen(false);
    }
    const int k = ZeilenKlasse(seg);
    if (Klasse[size_t(k)].Erg_Art == QLatin1String("S") && k > 0) {
        if (KuerzelOhneStart(c)) {
            ZeilenWertSetzen(seg, "StartZt", QString());
            ZeilenWertSetzen(seg, "GesegZt", QString());
        }
    } else if (KuerzelOhneZiel(c)) {
        ZeilenWertSetzen(seg, "GestopZt", QString());
        ZeilenWertSetzen(seg, "GesegZt", QString());
        const QString rang = ZeilenWert(seg, "GesegRg");
        if (!rang.isEmpty()) {
            ZeilenWertSetzen(seg, "GesegRg", QString());
            const int r = RangZahl(rang);
            if (r >= 0)
                RaengeVerschieben(r, art); // the boats behind move up
        }
    }
}

// ---------------------------------------------------------------- redress points

void EdEWiedGutExit()
{
    TFormA &f = *FormA;
    DbEdit *e = f.EdEWiedGut;
    // On to the time or the rank, when the points edit was left with Tab or Enter.
    auto weiter = [&f] {
        if (PrKannFokus(f.EdEGestZt))
            FokusWeiterNachher(f.EdEGestZt);
        else
            FokusWeiterNachher(f.EdERang);
    };
    if (!e->Modified()) {
        weiter();
        return;
    }
    Table &seg = PrSeg();
    if (!seg.Active() || !seg.Editing())
        return;
    const int k = ZeilenKlasse(seg);
    ErgebPuffer.SegGeaendert = true;
    const QString t = e->Text();
    // A refused value leaves the edit and the field: from the post the row is written as it
    // stands, so an edit emptied alone would still store the refused points.
    auto ablehnen = [&] {
        ZeilenWertSetzen(seg, "WiedGutPk", QString());
        FokusNachher(e);
    };
    bool abgelehnt = false;
    if (t.isEmpty()) {
        ZeilenWertSetzen(seg, "WiedGutPk", QString());
    } else {
        const float v = WertPruefen(t, 3);
        const QString zahl = ZahlText(5, 1, v);
        if (zahl == QLatin1String("-1")) {
            abgelehnt = true;
            ablehnen();
        } else {
            ZeilenWertSetzen(seg, "WiedGutPk", zahl);
            const QString code = ZeilenWert(seg, "DNF");
            const TKlassenDaten &kl = Klasse[size_t(k)];
            if (KuerzelMitPunkten(code)) {
                if (int(v) > kl.Anz_Segler) {
                    abgelehnt = true;
                    Dlg().MessageBox(MsgKind::Warning,
                                     QStringLiteral("Der eingegebene Wert übersteigt übersteigt die Anzahl der Boote "
                                                    "dieser Klasse.\nIn dieser Klasse sind ") +
                                         QString::number(kl.Anz_Segler) + QStringLiteral(" Boote gemeldet"),
                                     MsgButtons::Ok);
                    ablehnen();
                } else if (code == QLatin1String("RDG") && kl.Pkt_System == QLatin1String("LPS") && v == 0.0f) {
                    abgelehnt = true;
                    Dlg().MessageBox(MsgKind::Warning, QStringLiteral("Der Wert 0 ist kein gültiger Rangplatz"),
                                     MsgButtons::Ok);
                    ablehnen();
                }
            }
        }
    }
    // A refused value keeps the focus in the points edit, so that it can be typed again.
    if (!abgelehnt) {
        if (SuchFeldFokus) {
            SuchFeldFokus = false;
            FokusWeiterNachher(f.EdESNr);
        } else {
            weiter();
        }
    }
    e->SetModified(false);
}

// ---------------------------------------------------------------- the sailed rank

void GesegRangPruefen(int art)
{
    TFormA &f = *FormA;
    Table &seg = PrSeg();
    if (!seg.Active() || seg.State() != DataSetState::Edit)
        return;
    ErgebPuffer.SegGeaendert = true;
    f.EdERang->SetModified(false);
    const QString t = ZeilenWert(seg, "GesegRg");
    bool abgelehnt = false;
    int fehlerNr = 0;
    const auto fokus = qScopeGuard([&] {
        if (abgelehnt) {
            FokusNachher(f.EdERang);
        } else if (SuchFeldFokus) {
            SuchFeldFokus = false;
            FokusWeiterNachher(f.EdESNr);
        } else {
            FokusWeiterNachher(f.EdERang);
        }
    });
    // A refusal discards everything typed into the row.
    auto ablehnen = [&] {
        abgelehnt = true;
        seg.Cancel();
        Abort();
    };
    try {
        if (t.isEmpty()) {
            if (AlterGesegRang.isEmpty())
                return;
            fehlerNr = 201;
            const int alt = RangZahl(AlterGesegRang);
            const int k = ZeilenKlasse(seg);
            bool andere = false;
            Table &dr = DataModule2->SegDr;
            if (k > 0 && alt >= 0 && dr.Active()) {
                const QString ssnr = ZeilenWert(seg, "SSNr");
                const QString pkl = ZeilenWert(seg, "PKl");
                const auto filterAus = qScopeGuard([] { FilterSegDrKlasse(0); });
                TableWalk halt(dr, TableWalk::FreezeOnly);
                FilterSegDrKlasse(k);
                for (dr.First(); !dr.Eof() && !andere; dr.Next())
                    andere = ZeilenWert(dr, "SSNr").compare(ssnr, Qt::CaseInsensitive) != 0 && ZeilenWert(dr, "PKl") == pkl &&
                             RangZahl(ZeilenWert(dr, "GesegRg")) == alt;
            }
            if (!andere && alt >= 0 &&
                PrFrage(QStringLiteral("Sie haben den Rang gelöscht!\n"
                                       "Soll die dadurch entstandene Lücke geschlossen werden? \n"
                                       "(Die höheren Ränge werden dann um jeweils einen Platz verkleinert)")))
                RaengeVerschieben(alt, art);
            return;
        }

        fehlerNr = 202;
        const QString ssnr = ZeilenWert(seg, "SSNr");
        const QString pkl = ZeilenWert(seg, "PKl");
        const int k = ZeilenKlasse(seg);
        RangEinfuegen = false;
        const auto einfuegenAus = qScopeGuard([] { RangEinfuegen = false; });
        if (!NurZiffern(t, 0)) {
            PrFehler(QStringLiteral("\"") + t +
                     QStringLiteral("\"  ist kein gültiger Rang!\nBitte den gesegelten Rang in Ziffern eingeben!"));
            ablehnen();
        }
        fehlerNr = 203;
        const QString code = ZeilenWert(seg, "DNF");
        if (KuerzelOhneRang(code)) {
            PrFehler(CodeSchonDaText(code, QStringLiteral(
                                             "Ein Rang kann nicht eingegeben werden, da kein Zieldurchgang vorliegt!")));
            ablehnen();
        }
        if (!DataModule2->SegZE.Active())
            return;
        fehlerNr = 204;
        const int n = RangZahl(t);
        PrEintragsliste liste;
        Table &ze = liste.Liste();
        if (n > Klasse[size_t(k)].Anz_Segler &&
            !PrFrage(QStringLiteral("Der eingegebene Rangplatz ist grösser als die Zahl der Segler in dieser Klasse!\n"
                                    "Möchten Sie diesen Rang trotzdem eingeben?")))
            ablehnen();
        // Ranks compare as numbers: "03" is rank 3. The class is read first: most rows are of
        // others; the fields are looked up once for all rows.
        Field &zeKlasse = ze.FieldByName(QStringLiteral("PKl"));
        Field &zeBoot = ze.FieldByName(QStringLiteral("SSNr"));
        Field &zeRang = ze.FieldByName(QStringLiteral("GesegRg"));
        for (ze.First(); !ze.Eof(); ze.Next()) {
            if (zeKlasse.AsString() != pkl || zeBoot.AsString().compare(ssnr, Qt::CaseInsensitive) == 0 ||
                RangZahl(zeRang.AsString()) != n)
                continue;
            if (PrFrage(QStringLiteral("Der eingegebene Rangplatz existiert in dieser Klasse schon! \n"
                                       "Soll dies als Totes Rennen gewertet werden? ")))
                break;
            if (PrFrage(QStringLiteral("Der eingegebene Rangplatz existiert in dieser Klasse schon! \n"
                                       "Soll dieser Rangplatz eingefügt werden? \n"
                                       "(Die nachfolgenden Ränge werden dann um jeweils einen Platz erhöht)"))) {
                RangEinfuegen = true;
                break;
            }
            ablehnen();
        }
        if (!RangEinfuegen)
            return;
        fehlerNr = 205;
        // The ranks of the class taken, and the first free one at or after n: the ranks from n
        // up to it move up by one, those behind the gap stay.
        std::vector<int> belegt;
        int m = 0;
        for (ze.First(); !ze.Eof(); ze.Next()) {
            if (ZeilenWert(ze, "PKl") != pkl)
                continue;
            const int r = RangZahl(ZeilenWert(ze, "GesegRg"));
            if (r < 0)
                continue;
            m = std::max(m, r);
            belegt.push_back(r);
        }
        const int h = std::max(m, int(Klasse[size_t(k)].Anz_Segler));
        int g = h + 1;
        for (int i = n; i <= h; ++i)
            if (std::find(belegt.begin(), belegt.end(), i) == belegt.end()) {
                g = i;
                break;
            }
        WriteBatch stapel;
        PrAnsichtenAngehalten halt;
        for (ze.First(); !ze.Eof(); ze.Next()) {
            const int r = RangZahl(ZeilenWert(ze, "GesegRg"));
            if (ZeilenWert(ze, "SSNr").compare(ssnr, Qt::CaseInsensitive) == 0 || ZeilenWert(ze, "PKl") != pkl || r < n ||
                r >= g)
                continue;
            ze.Edit();
            ErgebPuffer.SegZEGeaendert = true;
            ze.FieldByName(QStringLiteral("GesegRg")).SetAsString(QString::number(r + 1));
            ze.Post();
        }
    } catch (const EAbort &) {
        throw;
    } catch (...) {
        if (fehlerNr != 0)
            FehlerMeldung(fehlerNr);
        f.EdERang->SetText(QString());
        throw;
    }
}

// ---------------------------------------------------------------- closing a gap

void RaengeVerschieben(int rang, int art)
{
    TFormA &f = *FormA;
    Table &seg = PrSeg();
    if (!seg.Active() || seg.State() != DataSetState::Edit)
        return;
    f.EdERang->SetModified(false);
    const QString ssnr = ZeilenWert(seg, "SSNr");
    const QString pkl = ZeilenWert(seg, "PKl");
    const int k = ZeilenKlasse(seg);
    Table &dr = DataModule2->SegDr;
    {
        const auto filterAus = qScopeGuard([] { FilterSegDrKlasse(0); });
        // Without a class no boat is the current boat's class fellow.
        if (dr.Active() && k > 0) {
            TableWalk halt(dr, TableWalk::FreezeOnly);
            FilterSegDrKlasse(k);
            WriteBatch stapel;
            for (dr.First(); !dr.Eof(); dr.Next()) {
                // A boat that has the class only as a further class sails in its own.
                if (ZeilenWert(dr, "SSNr").compare(ssnr, Qt::CaseInsensitive) == 0 || ZeilenWert(dr, "PKl") != pkl)
                    continue;
                const int r = RangZahl(ZeilenWert(dr, "GesegRg"));
                if (r <= rang)
                    continue;
                dr.Edit();
                ErgebPuffer.SegDrGeaendert = true;
                dr.FieldByName(QStringLiteral("GesegRg")).SetAsString(QString::number(r - 1));
                dr.Post();
            }
        }
        TKlassenDaten &kl = Klasse[size_t(k)];
        if (ZieleinlaufModus && k > 0 && kl.Erg_Art == QLatin1String("R") && kl.HoechsterRang > 0)
            --kl.HoechsterRang;
    }
    if (art == 1)
        seg.Refresh();
}

} // namespace tmk
