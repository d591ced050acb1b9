// Write-back of a completed scoring run into Segler (through Seg), Ergeb, Klassen and Wf.
#include "scoring/Wertungslauf.h"

#include "platform/db/TableFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"
#include "scoring/WertRundgang.h"
#include "scoring/WertungOberflaeche.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QScopeGuard>
#include <QVarLengthArray>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tmk {

namespace {

const QString GueltigeWf = QStringLiteral("Gültige Wf");

// Texts made once per value (for the decimal separator in force): a run writes thousands of
// points that take a few hundred values.
class TextGedaechtnis {
public:
    template <class Machen>
    QString Text(quint64 schluessel, Machen machen)
    {
        if (trenner_ != Fmt().DecimalSeparator || texte_.size() > 4096) {
            texte_.clear();
            trenner_ = Fmt().DecimalSeparator;
        }
        auto [it, neu] = texte_.try_emplace(schluessel);
        if (neu)
            it->second = machen();
        return it->second;
    }

private:
    QChar trenner_;
    std::unordered_map<quint64, QString> texte_;
};

quint64 Bits(float wert)
{
    quint32 bits = 0;
    std::memcpy(&bits, &wert, sizeof bits);
    return bits;
}

// The fixed-point text with as many of the wanted decimals as keep it within platz characters,
// so that a field never cuts a number into another one.
QString PassenderZahlText(int praezision, int dezimalen, float wert, int platz)
{
    static TextGedaechtnis gemerkt;
    const quint64 schluessel = (Bits(wert) << 32) | (quint64(praezision & 0xFF) << 16) |
                               (quint64(dezimalen & 0xFF) << 8) | quint64(platz & 0xFF);
    return gemerkt.Text(schluessel, [&] {
        QString text;
        for (int d = dezimalen; d >= 0; --d) {
            text = ZahlText(praezision, d, wert);
            if (text.size() <= platz)
                break;
        }
        return text;
    });
}

// A place as text; the places of a class are few, the results many.
QString RangText(int rang)
{
    static std::vector<QString> texte;
    if (rang < 0 || rang >= 4096)
        return QString::number(rang);
    if (size_t(rang) >= texte.size())
        texte.resize(size_t(rang) + 1);
    QString &text = texte[size_t(rang)];
    if (text.isEmpty())
        text = QString::number(rang);
    return text;
}

using TKlassenMarken = std::array<bool, 16>;

void KlasseMarkieren(TKlassenMarken &marken, const QString &text)
{
    const int n = TextZahl(text.trimmed());
    if (n >= 1 && n <= 15)
        marken[size_t(n)] = true;
}

// The points text as the results file stores it, without the blank of "no marker": cut once
// per value instead of at every post.
QString WfPktFeldText(float punkte, QChar marker)
{
    static TextGedaechtnis gemerkt;
    return gemerkt.Text((Bits(punkte) << 16) | marker.unicode(), [&] {
        QString text = WfPktText(punkte, marker);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    });
}

struct ErgebSchreibFelder {
    Field *BerechRang, *BerechZeit, *GesegZeit, *WfPkt;
    explicit ErgebSchreibFelder(Table &e)
        : BerechRang(&e.FieldByName(QStringLiteral("BerechRang"))),
          BerechZeit(&e.FieldByName(QStringLiteral("BerechZeit"))),
          GesegZeit(&e.FieldByName(QStringLiteral("GesegZeit"))), WfPkt(&e.FieldByName(QStringLiteral("WfPkt")))
    {
    }
};

// The fields of a record a write-back sets, with their texts.
class SchreibWerte {
public:
    void Dazu(Field *f, QString text) { werte_.append({f, QVariant(std::move(text))}); }
    // Whether the record holds them all already: then it is not edited at all.
    bool Gespeichert() const
    {
        return std::all_of(werte_.begin(), werte_.end(), [](const auto &w) { return w.first->AlreadyHolds(w.second); });
    }
    void Setzen()
    {
        for (auto &[f, wert] : werte_)
            f->SetOwnValue(std::move(wert));
        werte_.clear();
    }

private:
    QVarLengthArray<std::pair<Field *, QVariant>, 4> werte_;
};

SchreibWerte ErgebnisWerte(const TWfErgebnis &erg, const ErgebSchreibFelder &f)
{
    SchreibWerte w;
    if (!erg.Kuerzel.isEmpty())
        w.Dazu(f.BerechRang, erg.Kuerzel);
    else if (erg.BerechRang > 0)
        w.Dazu(f.BerechRang, RangText(erg.BerechRang));
    w.Dazu(f.BerechZeit, erg.BerechZeit > 0 ? SekInZeitText(erg.BerechZeit) : QString());
    if (erg.GesegZeit > 0)
        w.Dazu(f.GesegZeit, SekInZeitText(erg.GesegZeit));
    w.Dazu(f.WfPkt, WfPktFeldText(erg.WfPkt, PunkteMarker(erg)));
    return w;
}

// A fleet final that was not sailed: the boat gets a results record with its fixed points.
void FlottenErgebnisAnlegen(const TWertSatz &satz, int w, int kl)
{
    Table &e = DataModule2->Ergeb;
    const TWfErgebnis &erg = satz.WfErg[size_t(w)];
    e.Append();
    e.FieldByName(QStringLiteral("SSNr")).SetAsString(satz.SSNr);
    e.FieldByName(QStringLiteral("Wf")).SetAsInteger(w);
    e.FieldByName(QStringLiteral("Wfx")).SetAsInteger(w);
    e.FieldByName(QStringLiteral("BerechRang")).SetAsString(QStringLiteral("0"));
    e.FieldByName(QStringLiteral("GesegRang")).SetAsString(QStringLiteral("0"));
    if (erg.BerechZeit > 0)
        e.FieldByName(QStringLiteral("BerechZeit")).SetAsString(SekInZeitText(erg.BerechZeit));
    if (erg.GesegZeit > 0)
        e.FieldByName(QStringLiteral("GesegZeit")).SetAsString(SekInZeitText(erg.GesegZeit));
    e.FieldByName(QStringLiteral("WfPkt")).SetAsString(WfPktText(erg.WfPkt, QLatin1Char(' ')));
    e.FieldByName(QStringLiteral("PKlGr")).SetAsString(QString::number(kl));
    e.Post();
}

// Totals, ranks and ranking-list points into Segler; places, times and points into Ergeb.
// Marks every class the boats of the list belong to.
void SeglerSchreiben(int kl, const QString &flags, TKlassenMarken &marken)
{
    TDataModule2 &dm = *DataModule2;
    Table &seg = dm.Seg;
    if (!seg.Active())
        return;
    WertRundgang segRund(seg, dm.SeglerViews());
    FilterSegKlasse(kl);
    Field &gesamtRg = seg.FieldByName(QStringLiteral("GesamtRg"));
    Field &gesamtPk = seg.FieldByName(QStringLiteral("GesamtPk"));
    Field &rlPk = seg.FieldByName(QStringLiteral("RLPk"));
    std::array<Field *, 6> klassenFelder{};
    int i = 0;
    for (const char *name : {"PKl", "SK1", "SK2", "SK3", "SK4", "SK5"})
        klassenFelder[size_t(i++)] = &seg.FieldByName(QLatin1String(name));

    Table &ergeb = dm.Ergeb;
    const bool ergebOffen = ergeb.Active();
    std::unique_ptr<WertRundgang> ergebRund;
    std::unique_ptr<ErgebSchreibFelder> ef;
    if (ergebOffen) {
        ergebRund = std::make_unique<WertRundgang>(ergeb, dm.ErgebViews());
        ergebRund->PrimaryUnfiltered();
        ef = std::make_unique<ErgebSchreibFelder>(ergeb);
    }
    const bool rlWert = Klasse[size_t(std::clamp(kl, 0, 15))].RL_Wert;
    TWertungEingaben seite;
    WertungOberflaeche().SeitenWerteLesen(seite);
    const bool flotteNichtGesegelt = seite.FinalFlotteBox;

    // The boats in key order: each look-up then finds its boat and its results beside the
    // previous ones instead of searching the whole file (the list is in rank order).
    std::vector<const TWertSatz *> boote;
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        boote.push_back(satz);
    std::stable_sort(boote.begin(), boote.end(), [](const TWertSatz *a, const TWertSatz *b) {
        return CompareTextCp(a->SSNr, b->SSNr) < 0;
    });
    // A record that holds its values already is not edited: a class scored again unchanged
    // compares and writes nothing.
    for (const TWertSatz *satz : boote) {
        if (!seg.FindKey({satz->SSNr}))
            continue; // a boat deleted since the load
        for (Field *f : klassenFelder)
            if (!f->AsString().isEmpty())
                KlasseMarkieren(marken, f->AsString());
        const QVariant rang(satz->GesamtRg > 0 ? int(satz->GesamtRg) : 0);
        SchreibWerte boot;
        boot.Dazu(&gesamtPk, GesamtPkText(satz->GesamtPk));
        boot.Dazu(&rlPk, rlWert ? PassenderZahlText(7, 2, satz->GleichKennz, 6) : QString());
        const bool bootNeu = !gesamtRg.AlreadyHolds(rang) || !boot.Gespeichert();
        if (bootNeu) {
            seg.Edit();
            gesamtRg.SetAsInteger(rang.toInt());
            boot.Setzen();
        }
        if (ergebOffen) {
            for (int w = 1; w <= MaxErgWfx; ++w) {
                if (ergeb.FindKey({satz->SSNr, w})) {
                    // A race not flagged keeps its record as it stands.
                    if (!WfGewertet(flags, w))
                        continue;
                    SchreibWerte werte = ErgebnisWerte(satz->WfErg[size_t(w)], *ef);
                    if (werte.Gespeichert())
                        continue;
                    ergeb.Edit();
                    werte.Setzen();
                    ergeb.Post();
                } else if (flotteNichtGesegelt && WfKennung(flags, w) == QLatin1Char('4')) {
                    FlottenErgebnisAnlegen(*satz, w, kl);
                }
            }
        }
        if (bootNeu)
            seg.Post();
    }
}

// A write put off until it is known to be needed, made through a cursor of its own: a post of
// the write-back's cursor that the disk refused stays pending as it was.
void Nachtragen(const Table &vorbild, const QVariant &schluessel, const std::function<void(Table &)> &setzen)
{
    try {
        Table t(QStringLiteral("Nachtrag"));
        t.SetTableName(vorbild.FilePath());
        t.Open();
        if (t.FindKey({schluessel})) {
            t.Edit();
            setzen(t);
            t.Post();
        }
    } catch (...) {
        // The failure that ended the write-back is the one to report.
    }
}

// Every class sharing boats with the scored one is no longer scored; the scored class is.
void KlassenSchreiben(int kl, const QString &flags, const TKlassenMarken &marken)
{
    Table &k = DataModule2->Klassen;
    if (!k.Active())
        return;
    // The classes page shows its record again afterwards; the posts here are the routine's own.
    WertRundgang rund(k, DataModule2->KlassenViews(), TableWalk::KeepOrderAndFilter | TableWalk::KeepPosition);
    const QScopedValueRollback<bool> routine(RoutinePostet, true);
    rund.PrimaryUnfiltered();
    Field &gewertOk = k.FieldByName(QStringLiteral("Gewert_Ok"));
    // The scored class is marked "N" with the others and then "J": the "J" post writes it once.
    // Its "N" is written only when the "J" post does not come to an end, as it stood before.
    const bool jFolgt = kl >= 1 && kl <= 15 && marken[size_t(kl)];
    bool nOffen = false;
    auto nAufschub = qScopeGuard([&] {
        if (nOffen)
            Nachtragen(k, kl, [](Table &t) { t.FieldByName(QStringLiteral("Gewert_Ok")).SetAsString(QStringLiteral("N")); });
    });
    for (int m = 1; m <= 15; ++m) {
        if (!marken[size_t(m)] || !k.FindKey({m}))
            continue;
        if (m == kl && jFolgt) {
            nOffen = true;
            continue;
        }
        k.Edit();
        gewertOk.SetAsString(QStringLiteral("N"));
        k.Post();
        if (m != kl)
            Klasse[size_t(m)].Gewertet = false;
    }
    if (kl >= 1 && kl <= 15 && k.FindKey({kl})) {
        const TKlassenDaten &daten = Klasse[size_t(kl)];
        k.Edit();
        if (!GrupNachwertungFaellig) {
            k.FieldByName(QStringLiteral("Gewert_Wf")).SetAsString(flags);
            k.FieldByName(QStringLiteral("Anz_Strei")).SetAsInteger(daten.Anz_Strei);
        }
        gewertOk.SetAsString(QStringLiteral("J"));
        k.FieldByName(QStringLiteral("PrimWert")).SetAsBoolean(daten.PrimWert);
        k.Post();
        nOffen = false;
        Klasse[size_t(kl)].Gewertet = true;
    }
}

// Race statistics and protocol kinds of the class into the race protocol.
void WfSchreiben(int kl, const QString &flags, const TWertungErgebnis &r)
{
    Table &wf = DataModule2->Wf;
    if (!wf.Active())
        return;
    WertRundgang rund(wf, DataModule2->WfViews());
    FilterWfKlasse(kl);
    Field &klWf = wf.FieldByName(QStringLiteral("KlWf"));
    Field &wfArt = wf.FieldByName(QStringLiteral("WfArt"));
    Field &gemeldet = wf.FieldByName(QStringLiteral("SegGemeldet"));
    Field &gestartet = wf.FieldByName(QStringLiteral("SegGestartet"));
    Field &gezeitet = wf.FieldByName(QStringLiteral("SegGezeitet"));
    Field &pkDnf = wf.FieldByName(QStringLiteral("PkDnf"));
    Field &pkDna = wf.FieldByName(QStringLiteral("PkDna"));

    // The keys first: a key turned into "G1" moves its record within the key order.
    QStringList schluessel;
    wf.First();
    while (!wf.Eof()) {
        schluessel << klWf.AsString();
        wf.Next();
    }
    // The races scored now get their statistics below: clearing them first would write each
    // twice. Their clearing is written only when the run does not get to them.
    QStringList gesetzt;
    for (int w = 1; w <= MaxWettfahrten; ++w)
        if (WfGewertet(flags, w))
            gesetzt << KlWfSchluessel(kl, w, QStringLiteral("G1"));
    QStringList aufgeschoben;
    const auto leeren = [&] {
        wf.Edit();
        for (Field *f : {&gemeldet, &gestartet, &gezeitet, &pkDnf, &pkDna})
            f->Clear();
        wf.Post();
    };
    auto nachholen = qScopeGuard([&] {
        for (const QString &key : std::as_const(aufgeschoben))
            Nachtragen(wf, key, [](Table &t) {
                for (const char *f : {"SegGemeldet", "SegGestartet", "SegGezeitet", "PkDnf", "PkDna"})
                    t.FieldByName(QLatin1String(f)).Clear();
            });
    });
    for (const QString &alt : schluessel) {
        if (!wf.FindKey({alt}))
            continue;
        const QString art = wfArt.AsString();
        if (art == QLatin1String("Voll-Wf") || art == QLatin1String("Kurz-Wf")) {
            const QString neu = alt.left(4) + QStringLiteral("G1");
            wf.Edit();
            klWf.SetAsString(neu);
            wfArt.SetAsString(GueltigeWf);
            wf.Post();
            WertungOberflaeche().KlWfSchluesselErsetzen(alt, neu);
        }
        if (wfArt.AsString() == GueltigeWf) {
            if (const QString key = klWf.AsString(); gesetzt.contains(key)) {
                if (!aufgeschoben.contains(key))
                    aufgeschoben << key;
                continue;
            }
            leeren();
        }
    }

    for (int w = 1; w <= MaxWettfahrten; ++w) {
        if (!WfGewertet(flags, w))
            continue;
        const QString key = KlWfSchluessel(kl, w, QStringLiteral("G1"));
        if (!wf.FindKey({key})) {
            wf.Append();
            klWf.SetAsString(key);
            wf.FieldByName(QStringLiteral("KlNr")).SetAsString(QString::number(kl));
            wf.FieldByName(QStringLiteral("WfNr")).SetAsString(QString::number(w));
            wfArt.SetAsString(GueltigeWf);
            wf.Post();
            WertungOberflaeche().KlWfSchluesselDazu(key);
            if (!wf.FindKey({key}))
                continue;
        }
        const TWfStatistik &s = r.Wf[size_t(w)];
        wf.Edit();
        gemeldet.SetAsString(QString::number(s.Gemeldet));
        gestartet.SetAsString(QString::number(s.Gestartet));
        gezeitet.SetAsString(QString::number(s.Gezeitet));
        pkDnf.SetAsString(s.PkDnf > 0.0f ? PassenderZahlText(5, 1, s.PkDnf, 5) : QString());
        pkDna.SetAsString(s.PkDna > 0.0f ? PassenderZahlText(5, 1, s.PkDna, 5) : QString());
        wf.Post();
        aufgeschoben.removeAll(key);
    }
}

} // namespace

QChar PunkteMarker(const TWfErgebnis &erg)
{
    QChar m = QLatin1Char(' ');
    if (erg.WiedGutPkt > -1.0f) {
        if (erg.Kuerzel == QLatin1String("RDG"))
            m = QLatin1Char('w');
        else if (erg.Kuerzel == QLatin1String("SCP"))
            m = QLatin1Char('s');
        else if (erg.Kuerzel == QLatin1String("DPI"))
            m = QLatin1Char('d');
    }
    if (erg.Kuerzel == QLatin1String("ZFP"))
        m = QLatin1Char('z');
    return m;
}

QString WfPktText(float punkte, QChar marker)
{
    static TextGedaechtnis gemerkt;
    return gemerkt.Text((Bits(punkte) << 16) | marker.unicode(), [&] {
        // The field holds 9 characters: the number, the marker and for a discard " (" and ")".
        if (punkte >= 0.0f)
            return PassenderZahlText(7, 1, punkte, 8) + marker;
        return QStringLiteral(" (") + PassenderZahlText(7, 1, -punkte, 5) + QLatin1Char(')') + marker;
    });
}

QString GesamtPkText(float gesamt) { return PassenderZahlText(7, 1, gesamt, 5); }

void WertErgebnisseSpeichern(const TWertungErgebnis &r)
{
    if (DataModule2 == nullptr)
        return;
    const int kl = AktKlNr;
    const QString flags = GewerteteWf.leftJustified(MaxWettfahrten, QLatin1Char('0')).left(MaxWettfahrten);
    // One transaction per file instead of a disk sync per record.
    WriteBatch stapel;
    TKlassenMarken marken{};
    SeglerSchreiben(kl, flags, marken);
    KlassenSchreiben(kl, flags, marken);
    WfSchreiben(kl, flags, r);
    stapel.Commit();
}

} // namespace tmk
