// The sample club and boat-type databases, as an installed program has them: without them a new
// regatta stops at the box that the club file could not be opened.
#pragma once
#include "platform/db/Table.h"
#include "scoring/WertListe.h"
#include "store/Globals.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace benchfig {

inline void BeispielDatenbanken(const QString &programmOrdner)
{
    const QString ordner = QDir(programmOrdner).filePath(QStringLiteral("Datenbanken")) + QLatin1Char('/');
    QDir().mkpath(ordner);
    for (const char *name : {"Clubs-4_2014.db", "Boote-4_2014.db"})
        QFile::copy(QStringLiteral(TM_BEISPIEL_DIR "/") + QLatin1String(name), ordner + QLatin1String(name));
    tmk::ClubsDatei = ordner + QStringLiteral("Clubs-4_2014.db");
    tmk::BooteDatei = ordner + QStringLiteral("Boote-4_2014.db");
}

// Results of every race for the boats ssnr: each race a shuffled finishing order, drawn from seed;
// for each boat `ergebnis` fills its record from a number z of 0 to 99 and counts the places it
// gives in rang.
inline void RennenErzeugen(tmk::Table &e, const std::vector<QString> &ssnr, unsigned seed,
                           const std::function<void(tmk::Table &e, int z, int &rang)> &ergebnis)
{
    e.SetFiltered(false);
    std::mt19937 zufall(seed);
    std::uniform_int_distribution<int> wuerfel(0, 99);
    std::vector<int> reihe(ssnr.size());
    for (int w = 1; w <= tmk::MaxWettfahrten; ++w) {
        for (size_t i = 0; i < reihe.size(); ++i)
            reihe[i] = int(i);
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        int rang = 0;
        for (int i : reihe) {
            e.Append();
            e.FieldByName("SSNr").SetAsString(ssnr[size_t(i)]);
            e.FieldByName("Wfx").SetAsInteger(w);
            e.FieldByName("Wf").SetAsInteger(w);
            ergebnis(e, wuerfel(zufall), rang);
            e.Post();
        }
    }
}

} // namespace benchfig
