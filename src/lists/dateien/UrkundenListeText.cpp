// The data for certificates as a tab-separated text file (list kind 248): a column-head line,
// one line per boat of the scoring list with rank, points, the boat, every crew member, boat type,
// handicap figure and class name, then the event's data. German only; every line has as many
// cells as the head, so a mail merge finds each value under its name.
#include "lists/dateien/ListenDateien.h"

#include "lists/DruckWerte.h"
#include "lists/dateien/ListenSchreiber.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

#include <algorithm>

namespace tmk {

namespace {

using namespace listendatei;

struct TUrkundenText {
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = AktKlasse();
    const int crew = std::clamp<int>(AktKlasse().MschSt, 1, 6);
    QStringList &aus;

    explicit TUrkundenText(QStringList &datei) : aus(datei) {}

    bool IstArt(const char *a) const { return k.Wert_Art == QLatin1String(a); }

    void SpaltenKopf()
    {
        TZeile z;
        z << QStringLiteral("Platz") << QStringLiteral("Punkte");
        if (LandAnzeigen)
            z << QStringLiteral("Land");
        z << QStringLiteral("Segel-Nr");
        if (o.YachtName)
            z << QStringLiteral("Yacht-Name");
        if (o.BugNr)
            z << QStringLiteral("Bug-Nr");
        z << QStringLiteral("Stm-Name") << QStringLiteral("Stm-Club") << QStringLiteral("Stm-DSV");
        if (crew > 1)
            z << QStringLiteral("Vsch-Name") << QStringLiteral("V-Club") << QStringLiteral("V-DSV");
        for (int n = 3; n <= crew; ++n)
            z << QStringLiteral("Crew%1-Name").arg(n) << QStringLiteral("C%1-Club").arg(n)
              << QStringLiteral("C%1-DSV").arg(n);
        if (!IstArt("K"))
            z << QStringLiteral("Boots-Typ");
        if (IstArt("Y") || IstArt("S"))
            z << QStringLiteral("Ystick");
        else if (IstArt("I"))
            z << QStringLiteral("ILC");
        else if (IstArt("G"))
            z << QStringLiteral("GPH");
        z << QStringLiteral("Klassen-Name");
        aus << z.Text();
    }

    // Name (first name, a blank, surname), club, federation number.
    static void Person(TZeile &z, const TPerson &p)
    {
        z << p.VName + QLatin1Char(' ') + p.Name << p.Club << p.DSV;
    }

    void Boot(Table &seg)
    {
        const TBootPersonen pers = PersonenLesen(crew);
        TZeile z;
        z << FeldText(seg, QStringLiteral("GesamtRg")) << FeldText(seg, QStringLiteral("GesamtPk"));
        if (LandAnzeigen)
            z << FeldText(seg, QStringLiteral("Nat"));
        z << FeldText(seg, QStringLiteral("SNr"));
        if (o.YachtName)
            z << FeldText(seg, QStringLiteral("YachtName"));
        if (o.BugNr)
            z << FeldText(seg, QStringLiteral("BugNr"));
        Person(z, pers.P[1]);
        // Present members close up to the left; three empty cells for each absent one at the
        // end of the crew. Members 4 to 6 without a crew record (or without a crew table) are
        // absent too, so no later cell slips under another head.
        int fehlend = 0;
        for (int n = 2; n <= crew; ++n) {
            const TPerson &p = pers.P[size_t(n)];
            if (p.VName.isEmpty() && p.Name.isEmpty())
                ++fehlend;
            else
                Person(z, p);
        }
        for (int i = 0; i < 3 * fehlend; ++i)
            z << QString();
        if (!IstArt("K"))
            z << FeldText(seg, QStringLiteral("Boot"));
        if (IstArt("Y") || IstArt("S"))
            z << FeldText(seg, QStringLiteral("Ystck"));
        else if (IstArt("I"))
            z << ZahlText(6, 4, float(FeldZahl(seg, QStringLiteral("ILC"))));
        else if (IstArt("G"))
            z << ZahlText(5, 1, float(FeldZahl(seg, QStringLiteral("GPH"))));
        z << k.KlName;
        aus << z.Text();
    }

    QString Methode() const
    {
        if (k.GR_Wert)
            return QStringLiteral("Gruppen-Wertung");
        if (IstArt("K"))
            return QStringLiteral("Klassen-Wertung");
        if (IstArt("Y"))
            return QStringLiteral("Yardstick-Wertung");
        if (IstArt("S"))
            return QStringLiteral("Yardstick/Strom-Wertung");
        if (IstArt("I"))
            return QStringLiteral("ORC Club-ILC");
        return {};
    }

    void Schreiben()
    {
        SpaltenKopf();
        Table *seg = SegDr();
        if (seg && seg->Active())
            for (const TWertSatz *s = WertListeKopf; s != nullptr; s = s->Nachf)
                if (BootFinden(s->SSNr))
                    Boot(*seg);
        aus << QString() << QStringLiteral("D A T E N   F Ü R   U R K U N D E N D R U C K");
        if (Table *r = RegattaKopf()) {
            aus << QStringLiteral("Veranstaltung: ") + TextWert(FeldText(*r, QStringLiteral("RegName")));
            aus << QStringLiteral("Klasse: ") + TextWert(k.KlName);
            aus << QStringLiteral("Datum: ") + TextWert(FeldText(*r, QStringLiteral("RegDatum")));
            aus << QStringLiteral("WF-Ltr: ") + TextWert(FeldText(*r, QStringLiteral("WfLeiter")));
            aus << QStringLiteral("Wertungs-Art: ") + Methode();
            aus << QStringLiteral("Punkt-System: ") + PunktSystemText();
        }
    }
};

} // namespace

void UrkundenListeText(QStringList &datei) { TUrkundenText(datei).Schreiben(); }

} // namespace tmk
