// The scoring run driver: inputs, check boxes, the run, the class's markers and the write-back.
#include "scoring/Wertungslauf.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "scoring/Finale.h"
#include "scoring/OptionenLesen.h"
#include "scoring/WertRundgang.h"
#include "scoring/WertungOberflaeche.h"
#include "scoring/WertungSeite.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Sprachtexte.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace tmk {

bool WertungAbgebrochen = false;
bool SekAusPrimWertung = false;
int SekKlNrGemerkt = 0;
int StreicherGemerkt = 0;
float QFaktGemerkt = 0.0f;
bool RLWertGemerkt = false;
TWertungErgebnis LetzteWertung;

namespace {

QChar ErstesZeichen(const QString &text, char vorgabe)
{
    return text.isEmpty() ? QLatin1Char(vorgabe) : text.at(0);
}

// The largest Anz_Segler of the primary group classes, counted afresh; only races flagged "1"
// of a class with group scoring use it.
int GruppenGroesseErmitteln(const TWertungEingaben &e)
{
    if (!e.GRWert || !e.Wf.contains(QLatin1Char('1')) || DataModule2 == nullptr)
        return 0;
    KlassenSeglerZaehlen();
    Table &k = DataModule2->Klass;
    if (!k.Active())
        return 0;
    const int nrFeld = k.FieldByName(QStringLiteral("KlNr")).Index();
    const int anzFeld = k.FieldByName(QStringLiteral("Anz_Segler")).Index();
    WertRundgang rund(k, {});
    // With the filter off, VisibleCount and VisibleRecord also reach group classes that the
    // current filter would hide.
    if (k.Filtered())
        k.SetFiltered(false);
    int groesste = 0;
    // Slots holding 0 or less are skipped. Group classes with 24, 25 and 23 boats give 25; if none
    // is found the result stays 0.
    for (int g = 0; g < 4; ++g) {
        const int n = GrupParameter.GrupKlassen[size_t(g)];
        if (n <= 0)
            continue;
        for (int i = 0; i < k.VisibleCount(); ++i) {
            const Record *r = k.VisibleRecord(i);
            if (k.StoredValue(r, nrFeld).toInt() == n)
                groesste = std::max(groesste, k.StoredValue(r, anzFeld).toInt());
        }
    }
    return groesste;
}

void LegendenMarkerSetzen(int kl, const TWertungErgebnis &r)
{
    if (kl < 1 || kl > 15)
        return;
    TKlassenDaten &k = Klasse[size_t(kl)];
    k.LegRDG = r.LegRDG();
    k.LegSCP = r.LegSCP();
    k.LegZFP = r.LegZFP();
    k.LegKuerzel = r.LegKuerzel();
    k.LegDNA = r.LegDNA();
}

// The primary class's Klasse entry gets its own discards, ranking-list flag and factor back,
// and the secondary class is current again.
void PrimaerklasseZurueck()
{
    // AktKlNr must still be the primary class here: the gemerkt values go into its entry first,
    // and only then does AktKlNr change to the secondary class.
    TKlassenDaten &prim = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    prim.Anz_Strei = std::int16_t(StreicherGemerkt);
    prim.RL_Wert = RLWertGemerkt;
    prim.Q_Fakt = QFaktGemerkt;
    AktKlNr = SekKlNrGemerkt;
    SekAusPrimWertung = false;
}

// Removes the boats that do not sail in the secondary class and ranks the others.
void SekundaerAusPrimaer(const QString &flags)
{
    if (DataModule2 != nullptr && DataModule2->Seg.Active()) {
        Table &seg = DataModule2->Seg;
        WertRundgang rund(seg, DataModule2->SeglerViews());
        // AktKlNr is still the primary class at this point; membership in the secondary class is
        // decided per boat by the SK fields below.
        FilterSegKlasse(AktKlNr);
        const QString sek = QString::number(SekKlNrGemerkt);
        // The callback tells whether a boat stays: its Seg record is looked up by SSNr and one of
        // SK1 to SK5 must equal the secondary class number as text. For class 7, " 7" matches and
        // "07" does not; a boat without a record does not stay.
        SekKlasseAusPrimaerWerten(
            [&](const TWertSatz &satz) {
                if (!seg.FindKey({satz.SSNr}))
                    return false;
                for (const char *f : {"SK1", "SK2", "SK3", "SK4", "SK5"})
                    if (seg.FieldByName(QLatin1String(f)).AsString().trimmed() == sek)
                        return true;
                return false;
            },
            flags);
    }
    // Runs even when the Seg table is closed and nothing was ranked, so the borrowed class values
    // never outlast the run.
    PrimaerklasseZurueck();
}

} // namespace

TWertungEingaben WertungEingabenLesen()
{
    TWertungEingaben e;
    // An AktKlNr outside 0 to 15 reads the nearest entry, while e.KlNr keeps the number as it is.
    const TKlassenDaten &k = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    e.KlNr = AktKlNr;
    e.WertArt = ErstesZeichen(k.Wert_Art, 'K');
    e.ErgArt = ErstesZeichen(k.Erg_Art, 'R');
    e.PktSystem = k.Pkt_System;
    e.AnzStrei = k.Anz_Strei;
    e.RLWert = k.RL_Wert;
    e.QFakt = k.Q_Fakt;
    e.GRWert = k.GR_Wert;
    e.Sekundaer = k.Kl_Art == QLatin1String("S");
    e.MOF = k.MOF;
    e.FinalRolle = k.FinalRolle;
    // Pads a short flag text with "0", so "11" means races 1 and 2 scored and the rest not. A
    // longer text is not cut.
    e.Wf = GewerteteWf.leftJustified(MaxWettfahrten, QLatin1Char('0'));
    e.Bahn = BahnLaengen;
    e.Strom = WfStrom;
    e.IndYstK = OptIndYstK();
    e.Englisch = ListenSprache() == 2;
    // An empty text leaves the entry at the value TWertungEingaben starts with.
    for (int i = 0; i < 4; ++i)
        if (!Sprachtexte[2][51 + i].isEmpty())
            e.LegendeEnglisch[size_t(i)] = Sprachtexte[2][51 + i];
    e.Listenart = Listenart;
    // The page is read between the two groups of assignments, so the fields set below hold the
    // values of MOFParameter and GrupParameter whatever the page put there.
    WertungOberflaeche().SeitenWerteLesen(e);
    const TMOFParameter &m = MOFParameter;
    e.FinalParam = m.FinalParam;
    e.PktMulti = m.PktMulti;
    e.FlotteNichtGesegelt = m.FlotteNichtGesegelt;
    e.FinalBoote = m.FinalBoote;
    e.FlottGrup = m.FlottGrup;
    e.Flott1PKl = m.Flott1PKl;
    e.FlottenSKl = m.FlottenSKl;
    e.GesamtSKl = m.GesamtSKl;
    e.GrupArt = GrupParameter.GrupArt;
    e.GrupGoldZahl = GrupParameter.GrupGoldZahl;
    e.GrupSilberKlNr = GrupParameter.GrupSilberKlNr;
    return e;
}

bool PruefMeldungenZeigen(const TPruefErgebnis &p)
{
    // Either of these messages ends the run at once, and the first one that is set keeps the later
    // ones from being shown.
    for (const QString &abbruch : {p.FinalPhaseMeldung, p.GruppenMeldung})
        if (!abbruch.isEmpty()) {
            Dlg().MessageBox(MsgKind::Error, abbruch, MsgButtons::Ok);
            return false;
        }
    // Cancel only skips the remaining messages. Confirming each with OK still cancels the run,
    // after the closing message.
    for (const QString &m : p.Meldungen)
        if (Dlg().MessageBox(MsgKind::Error, m, MsgButtons::OkCancel) == MrCancel)
            return false;
    if (!p.Meldungen.isEmpty()) {
        Dlg().MessageBox(MsgKind::Error, p.SchlussMeldung, MsgButtons::Ok);
        return false;
    }
    // Here Yes is the answer that cancels; No lets the run go on with the discards as they are.
    if (!p.StreicherWarnung.isEmpty() &&
        Dlg().MessageBox(MsgKind::Warning, p.StreicherWarnung, MsgButtons::YesNo) == MrYes)
        return false;
    return true;
}

void Wertungslauf()
{
    // WertAnzeigeZuruecksetzen leaves this flag set, so it has to be cleared before it can tell
    // whether this run was cancelled.
    WertungAbgebrochen = false;
    WaitCursor sanduhr;
    // Cleared before the checks, so after a cancelled run LetzteWertung is empty and does not show
    // the run before it.
    LetzteWertung = TWertungErgebnis{};
    LegendenKennz = {};

    TWertungEingaben e = WertungEingabenLesen();
    if (!PruefMeldungenZeigen(WertungPruefen(e))) {
        // A cancelled run leaves the class table as it was, also for a secondary class.
        if (SekAusPrimWertung)
            PrimaerklasseZurueck();
        // This sets WertungAbgebrochen, which is what makes the two blocks below skip the
        // calculation and the write-back. It also frees the scoring list, so nothing after it may
        // use the list.
        WertAnzeigeZuruecksetzen();
    }

    TWertungErgebnis r;
    if (!WertungAbgebrochen) {
        // The group size is counted only after the checks have passed, and must be in e before
        // WertungRechnen gets it.
        e.GrupGroesste = GruppenGroesseErmitteln(e);
        r = WertungRechnen(e);
        for (const QString &warnung : r.ZeitWarnungen)
            Dlg().MessageBox(MsgKind::Warning, warnung, MsgButtons::Ok);
        if (r.FinalWfGewertet) {
            MOFParameter.FinalWfGewertet = true;
            WertungOberflaeche().FinalWfGewertetZeigen();
        }
        // The points were given in the class loaded; a secondary class scored through it
        // prints the same legend.
        LegendenMarkerSetzen(AktKlNr, r);
        if (SekAusPrimWertung) {
            // Ends with PrimaerklasseZurueck, which moves AktKlNr to the secondary class. The same
            // marker call before and after it therefore writes to two different Klasse entries.
            SekundaerAusPrimaer(e.Wf);
            LegendenMarkerSetzen(AktKlNr, r);
        }
        LetzteWertung = r;
    }

    // Called for cancelled runs too, and before the results are shown or stored.
    WertungOberflaeche().WertungBeendet();

    if (!WertungAbgebrochen) {
        if (!NachwertungAktiv)
            SpeichernStatus(2);
        // The flag is true for the grid, the write-back and MOFParameterUebernehmen, and gets its
        // former value back when the block is left, also by an exception.
        const QScopedValueRollback<bool> statistik(WfStatistikSchreiben, true);
        if (!NachwertungAktiv)
            WertungOberflaeche().ErgGridFuellen();
        if (e.Listenart != 131)
            WertErgebnisseSpeichern(r);
        MOFParameterUebernehmen();
    }
}

} // namespace tmk
