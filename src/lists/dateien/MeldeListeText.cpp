// The entry list as a tab-separated text file (list kind 12): a title, the regatta's header
// lines, a column-head line and one numbered line per boat of the class in the print view of the
// sailors, with the crew under it or beside it; the right-hand columns the print page chose
// (club names, boat type and classes, the yardstick correction, the ORC factors).
#include "lists/dateien/ListenDateien.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/dateien/ListenSchreiber.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Stammdaten.h"

#include <algorithm>

namespace tmk {

namespace {

using namespace listendatei;

struct TMeldeText {
    const TListenOptionen &o = DruckWerte.Optionen;
    const TKlassenDaten &k = AktKlasse();
    const TKennSpalten ks = KennSpalten();
    const bool neben = DruckWerte.Optionen.NamenNeben;
    const int crew = std::max<int>(1, AktKlasse().MschSt);
    const int von = DruckWerte.Seite.DruckenVon;
    const bool clubNamen = von == 1 && !neben;
    const bool boot = von == 2 || von == 4;
    const bool handicap = boot && (k.Wert_Art != QLatin1String("K") || k.KaenguruhKlasse);
    const bool orc = handicap && von == 4 && k.Wert_Art == QLatin1String("G");
    const bool gruppe = boot && k.GR_Wert && GrupArtFarben();
    const bool ystK = von == 3 && (k.Wert_Art == QLatin1String("Y") || k.Wert_Art == QLatin1String("S") ||
                                   k.KaenguruhKlasse);
    const int sek = std::clamp(DruckWerte.Optionen.SekWert, 0, 5);
    QStringList &aus;

    explicit TMeldeText(QStringList &datei) : aus(datei) {}

    // Fixed colour groups (GrupArt 2) give the boats their group letter.
    static bool GrupArtFarben()
    {
        Table *r = RegattaKopf();
        return r && FeldText(*r, QStringLiteral("GrupArt")).toInt() == 2;
    }

    // The full name of a club; empty without an abbreviation or a club of that name and number.
    static QString ClubName(const QString &club, const QString &dsv)
    {
        return club.isEmpty() ? QString() : ClubNameSuchen(club, dsv);
    }

    void SpaltenKopf()
    {
        TZeile z;
        z << ST(94) + ST(95);
        KennKoepfe(z, ks);
        PersonKoepfe(z, ks, neben ? ST(7) : crew > 1 ? ST(57) : ST(79));
        if (clubNamen)
            z << ST(92);
        if (neben && crew > 1)
            PersonKoepfe(z, ks, ST(9));
        if (neben && crew > 2)
            PersonKoepfe(z, ks, ST(102));
        if (handicap)
            z << ST(58) << FaktorKopf();
        if (orc)
            z << QStringLiteral("PLT") << QStringLiteral("PLD");
        if (gruppe)
            z << ST(89);
        if (boot) {
            z << QStringLiteral("P");
            for (int n = 1; n <= sek; ++n)
                z << QStringLiteral("S%1").arg(n);
            if (o.CheckIn)
                z << QStringLiteral("Check-In");
        }
        if (ystK)
            z << QStringLiteral("Boot") << QStringLiteral("Yst") << QStringLiteral("YK") << QStringLiteral("YK-Grund");
        aus << z.Text() << QString();
    }

    void Boot(Table &seg, int nr)
    {
        const TBootPersonen pers = PersonenLesen(crew);
        TZeile z;
        z << QString::number(nr);
        KennZellen(z, ks, seg);
        PersonZellen(z, ks, pers.P[1]);
        if (clubNamen)
            z << ClubName(pers.P[1].Club, pers.P[1].DSV);
        if (neben && crew > 1)
            PersonZellen(z, ks, pers.P[2]);
        if (neben && crew > 2)
            PersonZellen(z, ks, pers.P[3]);
        if (handicap)
            z << FeldText(seg, QStringLiteral("Boot")) << FaktorWert(seg);
        if (orc)
            z << ZahlText(5, 3, float(FeldZahl(seg, QStringLiteral("PLT"))))
              << ZahlText(5, 1, float(FeldZahl(seg, QStringLiteral("PLD"))));
        if (gruppe)
            z << FeldText(seg, QStringLiteral("Gruppe"));
        if (boot) {
            z << FeldText(seg, QStringLiteral("PKl"));
            for (int n = 1; n <= sek; ++n)
                z << FeldText(seg, QStringLiteral("SK%1").arg(n));
            if (o.CheckIn) {
                const Field *c = seg.FindField(QStringLiteral("CheckIn"));
                z << (c && c->AsBoolean() ? QStringLiteral("Ja") : QString());
            }
        }
        if (ystK)
            z << FeldText(seg, QStringLiteral("Boot")) << FeldText(seg, QStringLiteral("Ystck"))
              << FeldText(seg, QStringLiteral("YstckK")) << FeldText(seg, QStringLiteral("YKGrund"));
        aus << z.Text();
        CrewZeilen(pers);
    }

    // Members 2 to 6 one below the other, in the helmsman's column; a member without a name
    // gets no line.
    void CrewZeilen(const TBootPersonen &pers)
    {
        if (neben)
            return;
        const QString einzug(1 + ks.Anzahl(), QLatin1Char('\t'));
        for (int n = 2; n <= std::min(crew, 6); ++n) {
            const TPerson &p = pers.P[size_t(n)];
            if (NameFormatieren(o.NamensFolge, p.VName, p.Name).isEmpty())
                continue;
            TZeile z;
            PersonZellen(z, ks, p);
            if (clubNamen)
                z << ClubName(p.Club, p.DSV);
            aus << einzug + z.Text();
        }
    }

    void Schreiben()
    {
        aus << (Sprache() == 2 ? QStringLiteral("E N T R Y   L I S T") : QStringLiteral("M E L D E L I S T E"));
        KopfZeilen(aus, WertungsMethode(), k.RL_Wert);
        SpaltenKopf();
        Table *seg = MeldeSeglerFiltern();
        if (!seg)
            return;
        int nr = 0;
        for (seg->First(); !seg->Eof(); seg->Next())
            Boot(*seg, ++nr);
        FilterSegDrKlasse(0);
    }
};

} // namespace

void MeldeListeText(QStringList &datei) { TMeldeText(datei).Schreiben(); }

} // namespace tmk
