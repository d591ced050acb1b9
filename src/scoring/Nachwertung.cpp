#include "scoring/Nachwertung.h"

#include "platform/ui/Dialogs.h"
#include "scoring/WertLaden.h"
#include "scoring/WertListe.h"
#include "scoring/WertRundgang.h"
#include "scoring/Wertung.h"
#include "scoring/WertungOberflaeche.h"
#include "scoring/WertungSeite.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>
#include <vector>

namespace tmk {

namespace {

bool GueltigeKlasse(int kl) { return kl >= 1 && kl <= 15; }

// The stored race flags of class kl, padded with "0" to 15; none when the classes view is closed
// or holds no such class.
std::optional<QString> GespeicherteWf(int kl)
{
    if (DataModule2 == nullptr || !DataModule2->Klass.Active() || !GueltigeKlasse(kl))
        return std::nullopt;
    Table &k = DataModule2->Klass;
    WertRundgang rund(k, {});
    rund.PrimaryUnfiltered();
    if (!k.FindKey({kl}))
        return std::nullopt;
    return k.FieldByName(QStringLiteral("Gewert_Wf")).AsString().leftJustified(MaxWettfahrten, QLatin1Char('0'));
}

// NachwertungAktiv for the scope of a driver; what it was before comes back at its end, so a
// driver called inside the list scoring leaves it set for its caller.
auto NachwertungFuerDiesenLauf()
{
    const bool vorher = NachwertungAktiv;
    NachwertungAktiv = true;
    return qScopeGuard([vorher] { NachwertungAktiv = vorher; });
}

// Loads class kl with the flags it needs and runs the scoring over it.
void KlasseNachwerten(int kl, const QString &flags)
{
    AktKlNr = kl;
    GewerteteWf = flags;
    WertKlasseLaden();
    Wertungslauf();
}

// Class k current again with its flags and its list loaded.
void KlasseZurueck(int k, const QString &flags)
{
    AktKlNr = k;
    GewerteteWf = flags;
    WertKlasseLaden();
}

} // namespace

void SekKlassenWerten(int k)
{
    auto nachwertung = NachwertungFuerDiesenLauf();
    for (int j = 1; j <= 15; ++j)
        Klasse[size_t(j)].SekNachwertung = false;
    for (const TWertSatz *s = WertListeKopf; s != nullptr; s = s->Nachf)
        if (GueltigeKlasse(s->PKl))
            Klasse[size_t(s->PKl)].SekNachwertung = true;

    // The flags k is to be scored with: those the page or the list scoring has set up for it
    // (also those of the single-race list), else the stored ones.
    QString eigene = GewerteteWf;
    if (!WertungOberflaeche().WertungSeiteAktiv() && Listenart != 131)
        if (const auto wf = GespeicherteWf(k))
            eigene = *wf;

    for (int j = 1; j <= 15; ++j) {
        if (!Klasse[size_t(j)].SekNachwertung)
            continue;
        QString flags = GewerteteWf;
        if (const auto wf = GespeicherteWf(j))
            flags = *wf;
        // A group class that has scored no race yet has nothing to give: a run would only ask
        // about its discards and write empty totals.
        if (AnzGewerteteWfZaehlen(flags) == 0)
            continue;
        KlasseNachwerten(j, flags);
    }
    KlasseZurueck(k, eigene);
}

void MOFinaleWerten(int k)
{
    auto nachwertung = NachwertungFuerDiesenLauf();
    const bool einzel = Listenart == 131;
    const int r = einzel ? WertungOberflaeche().DruckWfNr() : -1;

    QString eigene = GewerteteWf;
    if (!WertungOberflaeche().WertungSeiteAktiv() && !einzel)
        if (const auto wf = GespeicherteWf(k))
            eigene = *wf;

    const TMOFParameter &m = MOFParameter;
    const int flotten[] = {m.Flott1PKl, m.Flott2PKl, m.Flott3PKl};
    std::vector<int> klassen{m.FinalPKl};
    for (int g = 0; g < std::min<int>(m.FlottGrup, 3); ++g)
        klassen.push_back(flotten[g]);
    for (int kl : klassen) {
        // A class number that was never set would load every boat as class 0.
        if (!GueltigeKlasse(kl))
            continue;
        QString flags = GewerteteWf;
        const auto wf = GespeicherteWf(kl);
        TKlassenDaten &daten = Klasse[size_t(kl)];
        const int16_t streicher = daten.Anz_Strei;
        if (wf) {
            flags = *wf;
            if (einzel) {
                daten.Anz_Strei = 0;
                for (int w = 1; w <= MaxWettfahrten; ++w)
                    if (w != r)
                        flags[w - 1] = QLatin1Char('0');
            }
        }
        auto zurueck = qScopeGuard([&] {
            if (wf && einzel)
                daten.Anz_Strei = streicher;
        });
        KlasseNachwerten(kl, flags);
    }
    KlasseZurueck(k, eigene);
}

void KlasseFuerListeWerten(int k)
{
    ListenWertung = true;
    NachwertungAktiv = true;
    auto ende = qScopeGuard([] {
        NachwertungAktiv = false;
        ListenWertung = false;
    });
    const auto gespeichert = GespeicherteWf(k);
    if (!gespeichert)
        return;

    AktKlNr = k;
    WertKlasseLaden();
    TKlassenDaten &daten = Klasse[size_t(k)];
    const bool einzel = Listenart == 131;
    int r = -1;
    const int16_t streicher = daten.Anz_Strei;
    if (!einzel) {
        GewerteteWf = *gespeichert;
    } else {
        GewerteteWf = QString(MaxWettfahrten, QLatin1Char('0'));
        r = WertungOberflaeche().DruckWfNr();
        if (r >= 1 && r <= MaxWettfahrten) {
            QChar flag = gespeichert->at(r - 1);
            if (daten.FinalRolle >= 3 && daten.FinalRolle <= 5 && r == MOFParameter.FinalWf)
                flag = QChar(u'0' + daten.FinalRolle);
            GewerteteWf[r - 1] = flag;
        }
        daten.Anz_Strei = 0;
    }
    // The single-race list leaves the class as it found it, whatever happens in between.
    auto einzelZurueck = qScopeGuard([&] {
        if (!einzel)
            return;
        if (r >= 1 && r <= MaxWettfahrten)
            GewerteteWf[r - 1] = QLatin1Char('0');
        daten.Anz_Strei = streicher;
    });

    if (AnzErgWf < 1) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Für die Klassen-Nr. %1  wurden bisher keine Ergebnisse eingegeben!").arg(k),
                         MsgButtons::Ok);
        WertungOberflaeche().DruckKlasseFokussieren();
        return;
    }

    if (WertungOberflaeche().SekVonPrimaerGewaehlt() && SekAusPrimMoeglich)
        SekUeberPrimaerLaden(k);
    else
        SekAusPrimWertung = false;
    const TKlassenDaten &akt = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    if (akt.Kl_Art == QLatin1String("S")) {
        if (akt.GR_Wert)
            SekKlassenWerten(AktKlNr);
        else if (akt.FinalRolle == 5)
            MOFinaleWerten(AktKlNr);
    }
    Wertungslauf();
}

void SekUeberPrimaerLaden(int sek)
{
    const TKlassenDaten &s = Klasse[size_t(std::clamp(sek, 0, 15))];
    SekAusPrimWertung = true;
    SekKlNrGemerkt = sek;
    AktKlNr = SekPrimKlNr;
    WertKlasseLaden();
    TKlassenDaten &prim = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    StreicherGemerkt = prim.Anz_Strei;
    RLWertGemerkt = prim.RL_Wert;
    QFaktGemerkt = prim.Q_Fakt;
    prim.Anz_Strei = s.Anz_Strei;
    prim.RL_Wert = s.RL_Wert;
    prim.Q_Fakt = s.Q_Fakt;
}

bool KlasseBeiseite(const QString &savePkl)
{
    const QString wert = savePkl.trimmed();
    if (wert == OhneEigeneKlasse)
        return true;
    bool ok = false;
    const int kl = wert.toInt(&ok);
    return ok && GueltigeKlasse(kl) && Klasse[size_t(kl)].GR_Wert;
}

namespace {

// Every boat that result entry put into the group class it sailed an earlier race in gets its
// own group class back (SavePKl names a class with group scoring), or none when it had none; the
// others are left alone.
void EigeneGruppenZurueck()
{
    if (DataModule2 == nullptr || !DataModule2->Seg.Active())
        return;
    Table &seg = DataModule2->Seg;
    const QScopedValueRollback<bool> routine(RoutinePostet, true);
    WertRundgang rund(seg, DataModule2->SeglerViews());
    if (seg.Filtered())
        seg.SetFiltered(false);
    Field &pkl = seg.FieldByName(QStringLiteral("PKl"));
    Field &save = seg.FieldByName(QStringLiteral("SavePKl"));
    for (seg.First(); !seg.Eof(); seg.Next()) {
        const QString eigene = save.AsString().trimmed();
        if (!KlasseBeiseite(eigene))
            continue;
        seg.Edit();
        pkl.SetAsString(eigene == OhneEigeneKlasse ? QString() : eigene);
        save.SetAsString(QString());
        seg.Post();
    }
}

// The current split back, and the classes count their boats in it again.
void GruppenZurueckUndZaehlen()
{
    EigeneGruppenZurueck();
    if (DataModule2 != nullptr && DataModule2->Seg.Active())
        KlassenSeglerZaehlen(Zaehlen::AuchGespeichert);
}

// Result entry without a class name or race: no boat shown, its areas locked.
void ErgAuswahlLeeren(TOberflaeche &form)
{
    form.Leeren(QStringLiteral("EdEKlName"));
    form.Leeren(QStringLiteral("EdEWfNr"));
    if (DataModule2 != nullptr && DataModule2->Seg.Active())
        FilterSegKlBereich(16, 16);
    form.BereichSperren(9);
    form.BereichSperren(10);
}

} // namespace

void GruppenWfNachwerten()
{
    auto nachwertung = NachwertungFuerDiesenLauf();
    TOberflaeche &form = Oberflaeche();
    const QString wfText = form.Text(QStringLiteral("EdEWfNr")).value_or(QString()).trimmed();
    bool zahl = false;
    const int r = wfText.toInt(&zahl);

    // However it ends: the current split is back (a failed run must not leave the boats in the
    // earlier one, since nothing pending would restore them later), result entry has no class
    // or race and nothing is pending.
    bool zurueck = false;
    auto aufraeumen = qScopeGuard([&] {
        try {
            if (!zurueck)
                GruppenZurueckUndZaehlen();
        } catch (...) {
            // The failure that ended the re-scoring is the one reported.
        }
        GrupKlasseGewaehlt = false;
        GrupNachwertungFaellig = false;
        GrupHinweisAus = false;
        ErgAuswahlLeeren(form);
        ErgEingabeAktiv = false;
    });

    // The race alone, without discards or ranking-list points, in the split it was sailed in.
    if (zahl && r >= 1 && r <= MaxWettfahrten) {
        for (int k = 1; k <= 15; ++k) {
            TKlassenDaten &daten = Klasse[size_t(k)];
            if (!daten.ErgWahl)
                continue;
            AktKlNr = k;
            WertKlasseLaden();
            GewerteteWf = QString(MaxWettfahrten, QLatin1Char('0'));
            GewerteteWf[r - 1] = QLatin1Char('1');
            const int16_t streicher = daten.Anz_Strei;
            const float qFakt = daten.Q_Fakt;
            const bool rlWert = daten.RL_Wert;
            auto werteZurueck = qScopeGuard([&] {
                daten.Anz_Strei = streicher;
                daten.Q_Fakt = qFakt;
                daten.RL_Wert = rlWert;
            });
            daten.Anz_Strei = 0;
            daten.RL_Wert = false;
            Wertungslauf();
        }
    }
    GruppenZurueckUndZaehlen();
    zurueck = true;

    if (GrupNachwertungFaellig) {
        form.Leeren(QStringLiteral("EdEKlNr"));
        ErgAuswahlLeeren(form);
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Die Wettfahrt  ") + wfText +
                             QStringLiteral("  wurde in der ursprünglichen Gruppeneinteilung erneut gewertet!\r"
                                            "Danach wurde die aktuelle Gruppeneinteilung wieder hergestellt!"),
                         MsgButtons::Ok);
    }
}

} // namespace tmk
