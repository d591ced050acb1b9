/*
 * Builds the race flag text of the scoring page and passes grid and page resets on to
 * WertungOberflaeche. WertFlagsBilden turns check boxes into one character per race, and
 * LetzteGewerteteWf searches such a text from the end.
 */
#include "scoring/WertungSeite.h"

#include "scoring/WertListe.h"
#include "scoring/WertungOberflaeche.h"
#include "scoring/Wertungslauf.h"
#include "store/Globals.h"

namespace tmk {

void ErgGridLeeren() { WertungOberflaeche().ErgGridLeeren(); }

void ErgGridFuellen() { WertungOberflaeche().ErgGridFuellen(); }

void WertAnzeigeZuruecksetzen()
{
    WertungAbgebrochen = true;
    WertListeFreigeben();
    WertungOberflaeche().WertSeiteZuruecksetzen();
}

QString WertFlagsBilden(const std::array<bool, 16> &wertung, const std::array<bool, 16> &fixiert,
                        const TKlassenDaten &k, int finalWf)
{
    const bool geteilt = k.GR_Wert || k.MOF;
    QString flags(MaxWettfahrten, QLatin1Char('0'));
    for (int n = 1; n <= MaxWettfahrten; ++n) {
        if (wertung[size_t(n)])
            flags[n - 1] = QLatin1Char('1');
        // Tested after the scored box, so a fixed race becomes "2" even if its scored box is not
        // checked.
        if (geteilt && fixiert[size_t(n)])
            flags[n - 1] = QLatin1Char('2');
    }
    // WfSerie gets the flags just built, so this has to follow the loop. With finalWf 5 and
    // FinalRolle 4, index 4 becomes "4".
    if (k.MOF && finalWf >= 1 && finalWf <= MaxWettfahrten && k.FinalRolle >= 3 && k.FinalRolle <= 5 &&
        WfSerie(flags, finalWf))
        flags[finalWf - 1] = QChar(u'0' + k.FinalRolle);
    return flags;
}

int LetzteGewerteteWf(const QString &flags)
{
    for (int n = MaxWettfahrten; n >= 1; --n)
        if (WfGewertet(flags, n))
            return n;
    return 0;
}

} // namespace tmk
