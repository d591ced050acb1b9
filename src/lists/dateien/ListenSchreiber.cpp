/*
 * Supplies the pieces the list files are put together from: column heads, cells, header lines and
 * record look-ups. A writer takes one column set from KennSpalten and passes it to both the head
 * and the cell functions, which keeps the two sides in step. The record cursors of DataModule2 are
 * shared state: cells come from the record SegDr stands on, so BootFinden or a walk over the view
 * from MeldeSeglerFiltern has to place it first. The look-ups report a closed table as nullptr,
 * false or empty persons.
 */
#include "lists/dateien/ListenSchreiber.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/formulare/BootsFolge.h"
#include "store/Sprachtexte.h"
#include "store/DataMod.h"
#include "store/Filter.h"

#include <algorithm>

namespace tmk::listendatei {

int Sprache() { return DruckWerte.Optionen.Sprache == 2 ? 2 : 1; }

// An index outside 1 to 119 yields an empty text and never reaches the table.
QString ST(int k) { return k >= 1 && k <= 119 ? Sprachtexte[Sprache()][k] : QString(); }

// The clamp keeps the index inside the table: -1 reads entry 0 and 16 reads entry 15.
const TKlassenDaten &AktKlasse() { return Klasse[size_t(std::clamp(AktKlNr, 0, 15))]; }

TKennSpalten KennSpalten()
{
    // YachtName with YachtNameDr gives Y alone; YachtName without either of the two Dr options
    // gives S and Y, plus N if LandAnzeigen is set.
    const TListenOptionen &o = DruckWerte.Optionen;
    TKennSpalten k;
    if (o.YachtName || o.BugNr) {
        if (o.YachtNameDr || o.BugNrDr) {
            k.Y = true;
        } else {
            k.Y = k.S = true;
            k.N = LandAnzeigen;
        }
    } else {
        k.S = true;
        k.N = LandAnzeigen;
    }
    k.D = !o.DSV;
    return k;
}

Table *SegDr() { return DataModule2 ? &DataModule2->SegDr : nullptr; }
Table *CrewTab() { return DataModule2 ? &DataModule2->Crew : nullptr; }

double FeldZahl(Table &t, const QString &name)
{
    const Field *f = t.FindField(name);
    return f ? f->AsFloat() : 0.0;
}

// Drops whatever index is set, and with it the order from MeldeSeglerFiltern, so it must not be
// called inside a walk in that order.
bool BootFinden(const QString &ssnr)
{
    Table *seg = SegDr();
    if (!seg || !seg->Active() || ssnr.isEmpty())
        return false;
    if (!seg->IndexName().isEmpty())
        seg->SetIndexName(QString());
    return seg->FindKey({ssnr});
}

// The class filter stays on the view afterwards; the caller lifts it with FilterSegDrKlasse(0)
// when its walk is done.
Table *MeldeSeglerFiltern()
{
    Table *seg = SegDr();
    if (!seg || !seg->Active())
        return nullptr;
    const TListenOptionen &o = DruckWerte.Optionen;
    // The filter has to come before the ordering, because SegDrNachYachtName ranks just the boats
    // the view shows at that moment.
    FilterSegDrKlasse(AktKlNr);
    if (o.YachtName && o.YachtNameDr)
        SegDrNachYachtName(*seg);
    else if (o.BugNr && o.BugNrDr)
        seg->SetIndexName(QStringLiteral("BugNr"));
    return seg;
}

TBootPersonen PersonenLesen(int crewGroesse)
{
    TBootPersonen b;
    Table *seg = SegDr();
    if (!seg || !seg->Active() || seg->IsEmpty())
        return b;
    // Field names are the person's prefix plus a fixed ending: "Vsch2" and "Club" read the field
    // "Vsch2Club".
    auto lesen = [](Table &t, const QString &p) {
        return TPerson{FeldText(t, p + QStringLiteral("VName")), FeldText(t, p + QStringLiteral("Name")),
                       FeldText(t, p + QStringLiteral("JG")), FeldText(t, p + QStringLiteral("Club")),
                       FeldText(t, p + QStringLiteral("DSV"))};
    };
    b.P[1] = lesen(*seg, QStringLiteral("Stm"));
    if (crewGroesse > 1)
        b.P[2] = lesen(*seg, QStringLiteral("Vsch"));
    if (crewGroesse > 2)
        b.P[3] = lesen(*seg, QStringLiteral("Vsch2"));
    Table *crew = CrewTab();
    if (crewGroesse > 3 && crew && crew->Active()) {
        const QString ssnr = FeldText(*seg, QStringLiteral("SSNr"));
        const OhneMasterLink frei(*crew);
        if (crew->Locate(QStringLiteral("SSNr"), ssnr, LocateOption::CaseInsensitive)) {
            b.CrewSatz = true;
            // P has places up to index 6, so a crew size of 8 still reads only Crew4 to Crew6.
            for (int n = 4; n <= std::min(crewGroesse, 6); ++n)
                b.P[size_t(n)] = lesen(*crew, QStringLiteral("Crew%1").arg(n));
        }
    }
    return b;
}

// Replaces character by character, so the length stays the same and a CR LF pair becomes two
// blanks.
QString TextWert(QString s)
{
    for (QChar &c : s)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return s;
}

// The order N, S, Y must match KennZellen, otherwise values land under the wrong head.
void KennKoepfe(TZeile &z, const TKennSpalten &ks)
{
    if (ks.N)
        z << ST(3);
    if (ks.S)
        z << ST(60);
    // One column serves both options; with YachtName and BugNr both set, the yacht name wins here
    // and in KennZellen.
    if (ks.Y)
        z << (DruckWerte.Optionen.YachtName ? ST(6) : QStringLiteral("Bug-Nr"));
}

void KennZellen(TZeile &z, const TKennSpalten &ks, Table &seg)
{
    if (ks.N)
        z << FeldText(seg, QStringLiteral("Nat"));
    if (ks.S)
        z << FeldText(seg, QStringLiteral("SNr"));
    if (ks.Y)
        z << FeldText(seg, DruckWerte.Optionen.YachtName ? QStringLiteral("YachtName") : QStringLiteral("BugNr"));
}

void PersonKoepfe(TZeile &z, const TKennSpalten &ks, const QString &name)
{
    z << name;
    if (AktKlasse().Jahrgang)
        z << ST(11);
    z << QStringLiteral("Club");
    if (ks.D)
        z << QStringLiteral("DSV-Nr");
}

// Writes as many cells as PersonKoepfe writes heads, two to four depending on Jahrgang and D; a
// change to one needs the same change in the other.
void PersonZellen(TZeile &z, const TKennSpalten &ks, const TPerson &p)
{
    z << NameFormatieren(DruckWerte.Optionen.NamensFolge, p.VName, p.Name);
    if (AktKlasse().Jahrgang)
        z << p.JG;
    z << p.Club;
    if (ks.D)
        z << p.DSV;
}

QString FaktorKopf()
{
    const QString &a = AktKlasse().Wert_Art;
    return a == QLatin1String("I") ? QStringLiteral("TMF") : a == QLatin1String("G") ? QStringLiteral("GPH") : QStringLiteral("Yst");
}

QString FaktorWert(Table &seg)
{
    const QString &a = AktKlasse().Wert_Art;
    if (a == QLatin1String("I"))
        return ZahlText(6, 4, float(FeldZahl(seg, QStringLiteral("ILC"))));
    if (a == QLatin1String("G"))
        return ZahlText(5, 1, float(FeldZahl(seg, QStringLiteral("GPH"))));
    // The two fields are joined as text; nothing is added up.
    QString y = FeldText(seg, QStringLiteral("Ystck"));
    if (DruckWerte.Optionen.YstKorr)
        y += FeldText(seg, QStringLiteral("YstckK"));
    return y;
}

QString WertungsMethode()
{
    const TKlassenDaten &k = AktKlasse();
    // Group scoring goes first: a class with both GR_Wert and MOF takes its text from
    // WertungsTextNr.
    if (!k.GR_Wert && k.MOF)
        return QStringLiteral("MO-Finale");
    const int nr = WertungsTextNr(k);
    return nr ? ST(nr) : QString();
}

// Without a regatta record not even the empty lines are written. Otherwise there are eight lines,
// or nine with the umpire. They go out directly and not through TZeile, so the table values pass
// through TextWert here.
void KopfZeilen(QStringList &aus, const QString &methode, bool rlFaktor)
{
    Table *r = RegattaKopf();
    if (!r)
        return;
    aus << ST(96) + TextWert(FeldText(*r, QStringLiteral("RegName")));
    aus << ST(97) + TextWert(AktKlasse().KlName);
    aus << ST(13) + TextWert(FeldText(*r, QStringLiteral("RegDatum")));
    aus << ST(25) + TextWert(FeldText(*r, QStringLiteral("WfLeiter")));
    if (DruckWerte.Optionen.Schiedsrichter)
        aus << ST(103) + TextWert(FeldText(*r, QStringLiteral("SchiedsrName")));
    aus << ST(26) + PunktSystemText();
    aus << (rlFaktor ? ST(37) : ST(27)) + TextWert(methode) +
               (rlFaktor ? QStringLiteral(" / ") + ZahlText(5, 2, AktKlasse().Q_Fakt) : QString());
    aus << QString() << QString();
}

// The class flag is needed as well, since FinalWf alone would also match that race number in a
// class without a final.
bool IstFinalWf(int w) { return AktKlasse().MOF && w == MOFParameter.FinalWf; }

QString PunktSystemText()
{
    return AktKlasse().Pkt_System == QLatin1String("BPS") ? QStringLiteral("Bonuspunkt-System")
                                                          : QStringLiteral("Low-Point-System");
}

bool WfDrFinden(int kl, int wf)
{
    if (!DataModule2 || !DataModule2->WfDr.Active())
        return false;
    // Zero-padded to two digits each: class 3, race 12 gives "0312G1".
    const QString key = QStringLiteral("%1%2G1").arg(kl, 2, 10, QLatin1Char('0')).arg(wf, 2, 10, QLatin1Char('0'));
    return DataModule2->WfDr.Locate(QStringLiteral("KlWf"), key);
}

QString DankZeile()
{
    return (Sprache() == 2 ? QStringLiteral("Created with ") : QStringLiteral("Erstellt mit ")) + ProgrammBezeichnung;
}

Table *RegattaKopf()
{
    if (!DataModule2 || !DataModule2->Regatta.Active() || DataModule2->Regatta.IsEmpty())
        return nullptr;
    // Each call moves the shared cursor back to the first record.
    DataModule2->Regatta.First();
    return &DataModule2->Regatta;
}

} // namespace tmk::listendatei
