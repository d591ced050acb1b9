// The result lists as a tab-separated text file (every list kind above 99 but 248): a title, the
// regatta's header lines, a column-head line, one line per boat of the scoring list in its
// order with the crew after it, the legend and the credit line. Every cell is followed by one
// TAB; a TAB, CR or LF inside a value becomes a blank, so that no value splits a line or a cell.
#include "lists/dateien/ListenDateien.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/dateien/ListenSchreiber.h"
#include "scoring/WertListe.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"

namespace tmk {

namespace {

using namespace listendatei;

QString Punkte(float p) { return ZahlText(5, 1, p); }

// The marker behind the points of a race: only for "ZFP" or a race with redress points.
QString Marker(const TWfErgebnis &e)
{
    // -1 means no redress points and is compared exactly. "RDG" with -1 gets no marker, "RDG" with
    // 3 gets "w", and "ZFP" gets "z" even with -1.
    if (e.Kuerzel != QLatin1String("ZFP") && e.WiedGutPkt == -1.0f)
        return {};
    if (e.Kuerzel == QLatin1String("RDG"))
        return QStringLiteral("w");
    if (e.Kuerzel == QLatin1String("DPI"))
        return QStringLiteral("d");
    if (e.Kuerzel == QLatin1String("SCP"))
        return QStringLiteral("s");
    if (e.Kuerzel == QLatin1String("ZFP"))
        return QStringLiteral("z");
    return {};
}

// No time is an empty string, so the caller still writes its cell and the columns stay in step.
QString ZeitOderLeer(int sek) { return sek > 0 ? SekInZeitText(sek) : QString(); }

// One run of the export. The settings are read from the globals at construction, and the lines are
// appended to the caller's list through a reference, so the object must not outlive that list.
// SpaltenKopf() and Boot() test the same conditions in the same order; a column changed in one
// must change in the other.
struct TErgText {
    int art = 0;
    int wf = 0; // the race of kind 131
    const TKlassenDaten &k = AktKlasse();
    TKennSpalten ks = KennSpalten();
    bool neben = DruckWerte.Optionen.NamenNeben;
    int crew = 1;
    bool handicap = false; // columns 11 and 12
    QStringList &aus;

    explicit TErgText(QStringList &datei) : aus(datei)
    {
        art = Listenart;
        // A class with a crew size of 0 still counts as one person.
        crew = std::max<int>(1, k.MschSt);
        // Only a "K" class with Erg_Art "R" that is not a kangaroo class goes without the boat and
        // factor columns.
        handicap = !(k.Wert_Art == QLatin1String("K") && !k.KaenguruhKlasse && k.Erg_Art == QLatin1String("R"));
        if (art == 131)
            wf = TextZahl(DruckWerte.Seite.WfNr.trimmed());
    }

    // English knows two titles: status 2 is final, anything else preliminary. German tells status
    // 1 apart as well, and every other value falls through to the last title.
    QString Titel() const
    {
        if (art == 131)
            return ST(61) + DruckWerte.Seite.WfNr;
        const int status = DruckWerte.Seite.ErgStatus;
        if (Sprache() == 2)
            return status == 2 ? QStringLiteral("R E S U L T S") : QStringLiteral("P R E L I M I N A R Y   R E S U L T S");
        if (status == 2)
            return QStringLiteral("E N D G Ü L T I G E S   E R G E B N I S");
        if (status == 1)
            return QStringLiteral("Z W I S C H E N - E R G E B N I S");
        return QStringLiteral("V O R L Ä U F I G E S   Z W I S C H E N - E R G E B N I S");
    }

    QString Methode() const
    {
        // WfDrFinden() is tested last because the course length is then read from the row it
        // found.
        QString m = WertungsMethode();
        // The single-race list of time on distance names the course length.
        if (!k.GR_Wert && !k.MOF && k.Wert_Art == QLatin1String("G") && art == 131 && WfDrFinden(AktKlNr, wf))
            m += QStringLiteral(" / ") + FeldText(DataModule2->WfDr, QStringLiteral("BahnLaenge")) + ST(62);
        return m;
    }

    void Kopf()
    {
        aus << Titel();
        KopfZeilen(aus, Methode(), k.RL_Wert && art != 131);
    }

    // Kind 233 puts the second person on the boat's own line even without NamenNeben, since
    // CrewZeilen() writes nothing for that kind.
    bool Zweiter() const { return crew > 1 && (neben || art == 233); }
    bool Dritter() const { return neben && crew > 2; }

    void SpaltenKopf()
    {
        TZeile z;
        z << ST(22);
        KennKoepfe(z, ks);
        PersonKoepfe(z, ks, neben ? ST(7) : crew > 1 ? ST(57) : ST(79));
        if (Zweiter())
            PersonKoepfe(z, ks, ST(9));
        if (Dritter())
            PersonKoepfe(z, ks, ST(102));
        if (handicap)
            z << ST(58) << FaktorKopf();
        if (art == 131 && k.Wert_Art == QLatin1String("G"))
            z << QStringLiteral("PLT") << QStringLiteral("PLD");
        if (art == 131) {
            if (k.Wert_Art != QLatin1String("K"))
                z << ST(99) << ST(100);
            else if (k.Erg_Art != QLatin1String("R"))
                z << ST(99);
            z << ST(98) + QString::number(wf) + QLatin1Char(' ') + ST(23);
        } else {
            for (int w = 1; w <= MaxWettfahrten; ++w) {
                if (!WfGewertet(GewerteteWf, w))
                    continue;
                // From kind 240 on only a final race has a place column of its own; the other
                // races show one cell from PunkteZelle().
                if (art < 240 || IstFinalWf(w))
                    z << (IstFinalWf(w) ? QStringLiteral("Fin.Pl") : ST(98) + QString::number(w) + QStringLiteral(" Pl"));
                if (art == 238 && k.Wert_Art != QLatin1String("K"))
                    z << ST(99) << ST(100);
                z << (IstFinalWf(w) ? QStringLiteral("Fin.") + ST(23) : ST(98) + QString::number(w) + QLatin1Char(' ') + ST(23));
            }
            z << ST(101);
            if (k.RL_Wert)
                z << ST(59);
        }
        aus << z.Text() << QString();
    }

    // Points of a race of the kinds other than 131, with the marker.
    QString PunkteZelle(const TWfErgebnis &e) const
    {
        // A negative value marks a discarded race: -7 is written as 7 points in brackets, with any
        // marker behind the closing bracket.
        const bool gestrichen = e.WfPkt < 0;
        QString text;
        // Up to kind 240 this cell always holds points. Above it, a code that is not a finishing
        // code takes their place, and one that KuerzelNr() does not know leaves only the marker.
        if (art <= 240 || e.Kuerzel.isEmpty() || IstZielKuerzel(e.Kuerzel)) {
            text = gestrichen ? QLatin1Char('(') + Punkte(-e.WfPkt) + QLatin1Char(')') : Punkte(e.WfPkt);
        } else if (KuerzelNr(e.Kuerzel) >= 0) {
            text = gestrichen ? QLatin1Char('(') + e.Kuerzel + QLatin1Char(')') : e.Kuerzel;
        }
        return text + Marker(e);
    }

    // Needs SegDr to stand on the boat of s, which Schreiben() ensures through BootFinden().
    void Boot(const TWertSatz &s)
    {
        Table &seg = *SegDr();
        const TBootPersonen pers = PersonenLesen(crew);
        TZeile z;
        // The clamp keeps the index inside WfErg for any race number typed in. Other kinds have wf
        // 0 and never use r.
        const TWfErgebnis &r = s.WfErg[size_t(std::clamp(wf, 0, MaxWettfahrten))];
        if (art == 131) {
            if (r.Kuerzel.isEmpty())
                z << (r.BerechRang > 0 ? QString::number(r.BerechRang) : QString());
            else
                z << (IstZielKuerzel(r.Kuerzel) ? QString::number(r.BerechRang) : r.Kuerzel);
        } else {
            z << FeldText(seg, QStringLiteral("GesamtRg"));
        }
        KennZellen(z, ks, seg);
        PersonZellen(z, ks, pers.P[1]);
        if (Zweiter())
            PersonZellen(z, ks, pers.P[2]);
        if (Dritter())
            PersonZellen(z, ks, pers.P[3]);
        if (handicap)
            z << FeldText(seg, QStringLiteral("Boot")) << FaktorWert(seg);
        if (art == 131 && k.Wert_Art == QLatin1String("G"))
            z << ZahlText(5, 3, float(FeldZahl(seg, QStringLiteral("PLT"))))
              << ZahlText(5, 1, float(FeldZahl(seg, QStringLiteral("PLD"))));
        if (art == 131) {
            // Without a measured time the race code fills the time cell.
            if (k.Wert_Art != QLatin1String("K") || k.Erg_Art != QLatin1String("R"))
                z << (r.GesegZeit > 0 ? SekInZeitText(r.GesegZeit) : r.Kuerzel);
            if (k.Wert_Art != QLatin1String("K"))
                z << ZeitOderLeer(r.BerechZeit);
            z << Punkte(r.WfPkt) + Marker(r);
        } else {
            for (int w = 1; w <= MaxWettfahrten; ++w) {
                if (!WfGewertet(GewerteteWf, w))
                    continue;
                const TWfErgebnis &e = s.WfErg[size_t(w)];
                if (art < 240 || IstFinalWf(w))
                    z << (!e.Kuerzel.isEmpty() ? e.Kuerzel : e.BerechRang > 0 ? QString::number(e.BerechRang) : QString());
                if (art == 238 && k.Wert_Art != QLatin1String("K"))
                    z << ZeitOderLeer(e.GesegZeit) << ZeitOderLeer(e.BerechZeit);
                z << PunkteZelle(e);
            }
            z << FeldText(seg, QStringLiteral("GesamtPk"));
            if (k.RL_Wert)
                z << FeldText(seg, QStringLiteral("RLPk"));
        }
        aus << z.Text();
        CrewZeilen(pers);
    }

    void CrewZeilen(const TBootPersonen &pers)
    {
        // These cases already have their crew on the boat's line or have no crew to list.
        if (neben || crew <= 1 || art == 233)
            return;
        // One TAB for the place and one for each identification column, so crew names stand below
        // the first person: Anzahl() 2 gives three TABs.
        const QString einzug(1 + ks.Anzahl(), QLatin1Char('\t'));
        auto zeile = [&](int n) {
            const TPerson &p = pers.P[size_t(n)];
            if (NameFormatieren(DruckWerte.Optionen.NamensFolge, p.VName, p.Name).isEmpty())
                return;
            TZeile z;
            PersonZellen(z, ks, p);
            aus << einzug + z.Text();
        };
        // The single-race list lists members 2 and 3 as every other list does.
        zeile(2);
        if (crew > 2)
            zeile(3);
        // Stops at member 6 however large the class's crew is.
        for (int n = 4; n <= std::min(crew, 6); ++n)
            zeile(n);
    }

    void Legende()
    {
        const TLegendenKennz &l = LegendenKennz;
        if (!(l[1] || l[2] || l[3] || l[6]))
            return;
        aus << QString();
        if (l[1])
            aus << QStringLiteral("\tw = Wiedergutmachung (RDG)");
        // Slot 2 serves both penalties; slot 6 decides which of the two the legend names.
        if (l[2])
            aus << (l[6] ? QStringLiteral("\td = Discretionary Penalty (DPI)") : QStringLiteral("\ts = Wertungsstrafe (SCP)"));
        if (l[3])
            aus << QStringLiteral("\tz = Z-Flaggenstrafe (ZFP)");
        aus << QString();
    }

    void Schreiben()
    {
        Kopf();
        SpaltenKopf();
        Table *seg = SegDr();
        // Without an active SegDr the title, heads and credit line are still written. A scored
        // boat that BootFinden() does not find is left out.
        if (seg && seg->Active())
            for (const TWertSatz *s = WertListeKopf; s != nullptr; s = s->Nachf)
                if (BootFinden(s->SSNr))
                    Boot(*s);
        Legende();
        aus << DankZeile();
    }
};

} // namespace

// Appends to datei and keeps what is already in it.
void ErgListeText(QStringList &datei) { TErgText(datei).Schreiben(); }

} // namespace tmk
