// Loading one class from the regatta tables into the scoring list.
#include "scoring/WertLaden.h"

#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "scoring/WertListe.h"
#include "scoring/WertRundgang.h"
#include "scoring/WertungOberflaeche.h"
#include "scoring/Wertungslauf.h"
#include "scoring/ZeitPruefen.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "platform/db/HeldValue.h"
#include "platform/db/TableFile.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <algorithm>
#include <array>
#include <memory>

namespace tmk {

bool SekAusPrimMoeglich = false;
int SekPrimKlNr = 0;

namespace {

// A number field stored as text, 0 when empty; anything but a whole number is a failure of the
// load (the field's own reading throws it).
int GanzeZahl(const Field &f)
{
    return f.AsString().isEmpty() ? 0 : f.AsInteger();
}

// Runs one step of the load under its failure number; a failure is reported once, by the
// innermost step it leaves (FehlerMeldung clears FehlerNr for the steps around it).
template <class Schritt>
void MitFehlerNr(int nr, Schritt schritt)
{
    const int vorher = FehlerNr;
    FehlerNr = nr;
    try {
        schritt();
    } catch (...) {
        FehlerMeldung(FehlerNr);
        throw;
    }
    FehlerNr = vorher;
}

// The StartZeit field of every class record, read once per load.
struct KlassenStartZeiten {
    std::array<bool, 16> vorhanden{};
    std::array<QString, 16> text{};

    void Lesen()
    {
        if (DataModule2 == nullptr || !DataModule2->Klass.Active())
            return;
        Table &k = DataModule2->Klass;
        const int nrFeld = k.FieldByName(QStringLiteral("KlNr")).Index();
        const int ztFeld = k.FieldByName(QStringLiteral("StartZeit")).Index();
        // Only the file's records matter here, whatever the view shows.
        WertRundgang rund(k, {});
        if (k.Filtered())
            k.SetFiltered(false);
        for (int i = 0; i < k.VisibleCount(); ++i) {
            const Record *r = k.VisibleRecord(i);
            const int n = k.StoredValue(r, nrFeld).toInt();
            if (n < 0 || n > 15)
                continue;
            vorhanden[size_t(n)] = true;
            text[size_t(n)] = k.StoredValue(r, ztFeld).toString();
        }
    }

    // The w-th slot of the class's start times, the field padded with "00:00:00" first.
    QString Slot(int kl, int w) const
    {
        QString s = text[size_t(kl)];
        while (s.size() < 8 * w)
            s += QStringLiteral("00:00:00");
        return s.mid(8 * (w - 1), 8);
    }
};

// The highest race number in the results table, 15 when it holds none of 1 to 15. Read from the
// file's records as they lie: switching a view's filter off and on for it re-sorted every result
// of the regatta at each class load.
int HoechsteWfx()
{
    const TableFile *f = DataModule2->Ergeb.File();
    const size_t feld = size_t(f->FieldIndex(QStringLiteral("Wfx")));
    int hoechste = 0;
    for (const Record::Ptr &r : f->Records()) {
        const int x = HeldInt(r->Values[feld]);
        if (x >= 1 && x <= MaxWettfahrten && x > hoechste) {
            hoechste = x;
            if (hoechste == MaxWettfahrten)
                break;
        }
    }
    return hoechste == 0 ? MaxWettfahrten : hoechste;
}

// Fields of the results table, looked up once per load.
struct ErgebLeseFelder {
    Field *Wf, *GesegRang, *GestopZeit, *IndStartZt, *DNF, *WiedGutPkt, *AnzZFP, *BerechRang, *BerechZeit,
        *WfPkt;

    explicit ErgebLeseFelder(Table &e)
        : Wf(&e.FieldByName(QStringLiteral("Wf"))), GesegRang(&e.FieldByName(QStringLiteral("GesegRang"))),
          GestopZeit(&e.FieldByName(QStringLiteral("GestopZeit"))),
          IndStartZt(&e.FieldByName(QStringLiteral("IndStartZt"))), DNF(&e.FieldByName(QStringLiteral("DNF"))),
          WiedGutPkt(&e.FieldByName(QStringLiteral("WiedgutPkt"))),
          AnzZFP(&e.FieldByName(QStringLiteral("AnzZFP"))), BerechRang(&e.FieldByName(QStringLiteral("BerechRang"))),
          BerechZeit(&e.FieldByName(QStringLiteral("BerechZeit"))), WfPkt(&e.FieldByName(QStringLiteral("WfPkt")))
    {
    }
};

// The stored points of a race: brackets and marker letters fall away, "," and "." both count
// as the decimal mark; a text with no number in it gets the number reader's message and -1.
float GespeichertePunkte(const QString &text)
{
    bool ok = false;
    const float wert = WfPktTextLesen(text, &ok);
    if (ok)
        return wert;
    return WertPruefen(text, 2);
}

// The results of one boat into the race entries of WertSatzPuffer.
void ErgebnisseLaden(const QString &ssnr, int pkl, const ErgebLeseFelder &f, const KlassenStartZeiten &start)
{
    Table &e = DataModule2->Ergeb;
    const QString ergArt = Klasse[size_t(pkl)].Erg_Art;
    for (int i = 1; i <= MaxErgWfx; ++i) {
        if (!e.FindKey({ssnr, i}))
            continue;
        const int w = f.Wf->AsInteger();
        if (w < 1 || w > MaxWettfahrten)
            throw EDatabaseError(QStringLiteral("Die Wettfahrt-Nr. %1 liegt außerhalb von 1 bis 15.").arg(w));
        AnzErgWf = std::max(AnzErgWf, w);
        TWfErgebnis &erg = WertSatzPuffer.WfErg[size_t(w)];

        if (!f.GesegRang->AsString().isEmpty())
            erg.GesegRang = std::int16_t(GanzeZahl(*f.GesegRang));

        const QString stop = f.GestopZeit->AsString();
        if (!ZeitTextLeer(stop)) {
            QString startZt;
            bool hatStart = false;
            if (ergArt == QLatin1String("S")) {
                startZt = f.IndStartZt->AsString();
                hatStart = true;
            } else if ((ergArt == QLatin1String("Z") || ergArt == QLatin1String("U")) &&
                       start.vorhanden[size_t(pkl)]) {
                startZt = start.Slot(pkl, w);
                hatStart = true;
            }
            if (hatStart)
                erg.GesegZeit = GesegZeitSekunden(startZt, stop);
        }

        erg.Kuerzel = f.DNF->AsString().left(LaengeKuerzel);
        const QString wg = f.WiedGutPkt->AsString();
        erg.WiedGutPkt = wg.isEmpty() ? -1.0f : WertPruefen(wg, 3);
        const int zfp = f.AnzZFP->AsInteger();
        erg.AnzZFP = std::int16_t(zfp < 1 ? 0 : zfp);
        const QString berechRang = f.BerechRang->AsString();
        // A stored code ("DNF") leaves the place at 0.
        if (!berechRang.isEmpty() && NurZiffern(berechRang, 0))
            erg.BerechRang = std::int16_t(GanzeZahl(*f.BerechRang));
        const QString berechZeit = f.BerechZeit->AsString();
        if (!ZeitTextLeer(berechZeit))
            erg.BerechZeit = ZeitTextInSek(berechZeit);
        const QString pkt = f.WfPkt->AsString();
        if (!pkt.isEmpty()) {
            erg.WfPkt = GespeichertePunkte(pkt);
            erg.PktGespeichert = true;
        }
    }
}

// Fields of the sailors view, looked up once per load.
struct SegLeseFelder {
    Field *SSNr, *Nat, *SNr, *YachtName, *PKl, *StmName, *StmVName, *StmClub, *Boot, *Ystck, *YstckK, *ILC,
        *GPH, *PLT, *PLD, *GesamtRg;

    explicit SegLeseFelder(Table &s)
        : SSNr(&s.FieldByName(QStringLiteral("SSNr"))), Nat(&s.FieldByName(QStringLiteral("Nat"))),
          SNr(&s.FieldByName(QStringLiteral("SNr"))), YachtName(&s.FieldByName(QStringLiteral("YachtName"))),
          PKl(&s.FieldByName(QStringLiteral("PKl"))), StmName(&s.FieldByName(QStringLiteral("StmName"))),
          StmVName(&s.FieldByName(QStringLiteral("StmVName"))), StmClub(&s.FieldByName(QStringLiteral("StmClub"))),
          Boot(&s.FieldByName(QStringLiteral("Boot"))), Ystck(&s.FieldByName(QStringLiteral("Ystck"))),
          YstckK(&s.FieldByName(QStringLiteral("YstckK"))), ILC(&s.FieldByName(QStringLiteral("ILC"))),
          GPH(&s.FieldByName(QStringLiteral("GPH"))), PLT(&s.FieldByName(QStringLiteral("PLT"))),
          PLD(&s.FieldByName(QStringLiteral("PLD"))), GesamtRg(&s.FieldByName(QStringLiteral("GesamtRg")))
    {
    }
};

// The longest sail number of the load so far; the result grid keeps it for its column.
int laengsteGeladeneSNr = 0;

void SegelnummerLaengeMerken(int laenge)
{
    if (laenge > laengsteGeladeneSNr) {
        laengsteGeladeneSNr = laenge;
        WertungOberflaeche().LaengsteSegelNr(laenge);
    }
}

// The boat part of the current Seg record into WertSatzPuffer.
void BootLaden(const SegLeseFelder &f, const TKlassenDaten &kl)
{
    TWertSatz &b = WertSatzPuffer;
    b.SSNr = f.SSNr->AsString().left(LaengeSSNr);
    b.Nat = f.Nat->AsString().left(LaengeNat);
    b.SNr = f.SNr->AsString().left(LaengeSNr);
    b.YachtName = f.YachtName->AsString().left(LaengeYachtName);
    const int p = GanzeZahl(*f.PKl);
    if (p < 0 || p > 15)
        throw EDatabaseError(QStringLiteral("Die Klassen-Nr. %1 liegt außerhalb von 0 bis 15.").arg(p));
    b.PKl = std::int16_t(p);
    SegelnummerLaengeMerken(int(b.SNr.size()));
    b.Steuermann = SteuermannText(f.StmName->AsString(), f.StmVName->AsString());
    b.StmClub = f.StmClub->AsString().left(LaengeStmClub);
    b.Boot = f.Boot->AsString().left(LaengeBoot);
    if (!f.Ystck->AsString().isEmpty()) {
        b.Ystck = std::int16_t(GanzeZahl(*f.Ystck));
        if (!f.YstckK->AsString().isEmpty())
            b.YstckK = std::int16_t(GanzeZahl(*f.YstckK));
    }
    b.TMF = float(f.ILC->AsFloat());
    b.GPH = float(f.GPH->AsFloat());
    b.PLT = float(f.PLT->AsFloat());
    b.PLD = float(f.PLD->AsFloat());
    b.GesamtRg = kl.FinalRolle == 5 ? std::int16_t(f.GesamtRg->AsInteger()) : std::int16_t(0);
}

// Course lengths (and for "S" currents) of the class's races from the race protocol.
void WfProtokollLaden(QChar wertArt)
{
    Table &wf = DataModule2->Wf;
    WertRundgang rund(wf, DataModule2->WfViews());
    FilterWfKlasse(AktKlNr);
    Field &wfNr = wf.FieldByName(QStringLiteral("WfNr"));
    Field &bahnL = wf.FieldByName(QStringLiteral("BahnL"));
    Field &stromG = wf.FieldByName(QStringLiteral("StromG"));
    Field &bahnLaenge = wf.FieldByName(QStringLiteral("BahnLaenge"));
    wf.First();
    while (!wf.Eof()) {
        const int r = GanzeZahl(wfNr);
        if (r < 0 || r > MaxWettfahrten)
            throw EDatabaseError(QStringLiteral("Die Wettfahrt-Nr. %1 liegt außerhalb von 0 bis 15.").arg(r));
        if (wertArt == QLatin1Char('S')) {
            if (!bahnL.AsString().isEmpty())
                BahnLaengen[size_t(r)] = bahnL.AsString();
            if (!stromG.AsString().isEmpty())
                WfStrom[size_t(r)] = stromG.AsString();
        } else {
            if (!bahnLaenge.AsString().isEmpty())
                BahnLaengen[size_t(r)] = bahnLaenge.AsString();
        }
        wf.Next();
    }
}

} // namespace

int GesegZeitSekunden(const QString &startZeit, const QString &stopZeit)
{
    // The blank time mask holds no time, like an empty field.
    if (ZeitTextLeer(startZeit) || ZeitTextLeer(stopZeit))
        return 0;
    return ZeitTextInSek(GesegZeitBerechnen(startZeit, stopZeit));
}

void WertKlasseLaden()
{
    WertListeFreigeben();
    WertungOberflaeche().ErgGridLeeren();
    AnzWertSaetze = 0;
    SekAusPrimMoeglich = true;
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        BahnLaengen[size_t(w)].clear();
        WfStrom[size_t(w)].clear();
    }
    if (DataModule2 == nullptr)
        return;
    TDataModule2 &dm = *DataModule2;
    const TKlassenDaten &kl = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];

    if (dm.Ergeb.Active())
        MitFehlerNr(262, [] { MaxErgWfx = HoechsteWfx(); });

    AnzErgWf = 0;
    if (dm.Seg.Active()) {
        MitFehlerNr(260, [&] {
            NegZeitMelden = true;
            KlassenStartZeiten start;
            start.Lesen();
            WertRundgang segRund(dm.Seg, dm.SeglerViews());
            FilterSegKlasse(AktKlNr);
            WaitCursor sanduhr;
            laengsteGeladeneSNr = 0;
            WertungOberflaeche().LaengsteSegelNr(0);
            const bool ergebOffen = dm.Ergeb.Active();
            std::unique_ptr<WertRundgang> ergebRund;
            std::unique_ptr<ErgebLeseFelder> ergebFelder;
            if (ergebOffen) {
                ergebRund = std::make_unique<WertRundgang>(dm.Ergeb, dm.ErgebViews());
                ergebRund->PrimaryUnfiltered();
                ergebFelder = std::make_unique<ErgebLeseFelder>(dm.Ergeb);
            }
            const SegLeseFelder felder(dm.Seg);
            bool ersterSegler = true;
            dm.Seg.First();
            while (!dm.Seg.Eof()) {
                ++AnzWertSaetze;
                WertSatzAnhaengen();
                TWertSatz *satz = WertSatzAkt;
                WertSatzPuffer = WertSatzVorlage;
                WertSatzPuffer.WfErg = WfErgebnisVorlage;
                BootLaden(felder, kl);
                if (!SekAusPrimWertung) {
                    if (kl.Kl_Art == QLatin1String("S")) {
                        if (ersterSegler)
                            SekPrimKlNr = WertSatzPuffer.PKl;
                        else if (WertSatzPuffer.PKl != SekPrimKlNr)
                            SekAusPrimMoeglich = false;
                    } else {
                        SekAusPrimMoeglich = false;
                    }
                }
                ersterSegler = false;
                if (ergebOffen)
                    MitFehlerNr(263, [&] {
                        ErgebnisseLaden(WertSatzPuffer.SSNr, WertSatzPuffer.PKl, *ergebFelder, start);
                    });
                // The record keeps its own links and sort key.
                TWertSatz *vorg = satz->Vorg;
                TWertSatz *nachf = satz->Nachf;
                const std::int32_t sortWert = satz->SortWert;
                *satz = WertSatzPuffer;
                satz->Vorg = vorg;
                satz->Nachf = nachf;
                satz->SortWert = sortWert;
                dm.Seg.Next();
            }
        });
    }

    if (!SekAusPrimWertung)
        WertungOberflaeche().SekAusPrimAnzeigen(SekAusPrimMoeglich, kl.PrimWert);

    const QChar wertArt = kl.Wert_Art.isEmpty() ? QChar() : kl.Wert_Art.at(0);
    if ((wertArt == QLatin1Char('S') || wertArt == QLatin1Char('G')) && dm.Wf.Active())
        MitFehlerNr(261, [&] { WfProtokollLaden(wertArt); });
}

} // namespace tmk
