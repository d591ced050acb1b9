/*
 * Gives the writers of list files guarded access to options, language texts and tables. Lookups
 * answer a missing data module, a closed table or an absent field with null, false, zero or an
 * empty text, so callers test the result. The table functions share cursors: BootFinden positions
 * SegDr, and PersonenLesen then reads the people of that current record.
 */
#include "lists/ListenSchreiber.h"

#include "lists/DruckWerte.h"
#include "store/Sprachtexte.h"
#include "store/DataMod.h"
#include "store/Filter.h"

#include <algorithm>

namespace tmk::listendatei {

// Every value but 2 becomes 1, the -1 of a missing choice included, so the result can serve as an
// index.
int Sprache() { return DruckWerte.Optionen.Sprache == 2 ? 2 : 1; }

// A number outside 1 to 119 gives an empty text, which covers the 0 WertungsTextNr returns for an
// unknown method.
QString ST(int k) { return k >= 1 && k <= 119 ? Sprachtexte[Sprache()][k] : QString(); }

// The clamp keeps the index within 0 to 15: a class number of -1 reads entry 0.
const TKlassenDaten &AktKlasse() { return Klasse[size_t(std::clamp(AktKlNr, 0, 15))]; }

TKennSpalten KennSpalten()
{
    const TListenOptionen &o = DruckWerte.Optionen;
    TKennSpalten k;
    if (o.YachtName || o.BugNr) {
        // With yacht name or bow number switched on, either of the two Dr options leaves Y without
        // S and N; with neither, Y joins them. The Dr options have no effect on their own.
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

QString FeldText(Table &t, const QString &name)
{
    const Field *f = t.FindField(name);
    return f ? f->AsString() : QString();
}

double FeldZahl(Table &t, const QString &name)
{
    const Field *f = t.FindField(name);
    return f ? f->AsFloat() : 0.0;
}

bool BootFinden(const QString &ssnr)
{
    Table *seg = SegDr();
    if (!seg || !seg->Active() || ssnr.isEmpty())
        return false;
    // FindKey searches by the current index, so a secondary one is dropped first. It is not set
    // again afterwards, which changes the record order for the caller.
    if (!seg->IndexName().isEmpty())
        seg->SetIndexName(QString());
    return seg->FindKey({ssnr});
}

// P is filled from index 1, the first three from SegDr and 4 to 6 from Crew. A crew size of 2
// fills P[1] and P[2]; the rest stay as constructed.
TBootPersonen PersonenLesen(int crewGroesse)
{
    TBootPersonen b;
    Table *seg = SegDr();
    if (!seg || !seg->Active() || seg->IsEmpty())
        return b;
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
        // The guard must live through the search and the reading, as Locate has to reach crew
        // records outside the master link.
        const OhneMasterLink frei(*crew);
        if (crew->Locate(QStringLiteral("SSNr"), ssnr, LocateOption::CaseInsensitive)) {
            b.CrewSatz = true;
            // A larger crew is cut at 6: size 8 still reads Crew4 to Crew6.
            for (int n = 4; n <= std::min(crewGroesse, 6); ++n)
                b.P[size_t(n)] = lesen(*crew, QStringLiteral("Crew%1").arg(n));
        }
    }
    return b;
}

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
    // Both numbers are padded to two digits: class 3, race 12 gives "0312G1".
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
    // This moves the shared cursor, so the returned table stands on its first record.
    DataModule2->Regatta.First();
    return &DataModule2->Regatta;
}

} // namespace tmk::listendatei
