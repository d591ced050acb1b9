// The sample club and boat-type databases, as an installed program has them: without them a new
// regatta stops at the box that the club file could not be opened.
#pragma once
#include "platform/db/Table.h"
#include "store/DataMod.h"
#include "scoring/WertListe.h"
#include "store/Globals.h"

#include <QDir>
#include <QFile>
#include <QScopedValueRollback>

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

// Results of the races 1 to `rennen` for the boats ssnr: each race a shuffled finishing order,
// drawn from seed; for each boat `ergebnis` fills its record from a number z of 0 to 99 and
// counts the places it gives in rang.
inline void RennenErzeugen(tmk::Table &e, const std::vector<QString> &ssnr, unsigned seed,
                           const std::function<void(tmk::Table &e, int z, int &rang)> &ergebnis,
                           int rennen = tmk::MaxWettfahrten)
{
    e.SetFiltered(false);
    std::mt19937 zufall(seed);
    std::uniform_int_distribution<int> wuerfel(0, 99);
    std::vector<int> reihe(ssnr.size());
    for (int w = 1; w <= rennen; ++w) {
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

// A sailed result as most benchmarks give it: 3 % DNF, the others a place in finishing order,
// every hundredth of them with a Z flag.
inline void PlatzOderDNF(tmk::Table &e, int z, int &rang)
{
    if (z < 3) {
        e.FieldByName("DNF").SetAsString("DNF");
        return;
    }
    e.FieldByName("GesegRang").SetAsString(QString::number(++rang));
    if (z == 5) {
        e.FieldByName("DNF").SetAsString("ZFP");
        e.FieldByName("AnzZFP").SetAsInteger(1);
    }
}

// Class 1 as the list benchmarks score it: low point, two discards, every race scored.
inline void KlasseEinsAnlegen(const QString &name, const QString &mannschaftsStaerke)
{
    tmk::Table &k = tmk::DataModule2->Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(1);
    k.FieldByName("KlName").SetAsString(name);
    k.FieldByName("Wert_Art").SetAsString("K");
    k.FieldByName("Erg_Art").SetAsString("R");
    k.FieldByName("Pkt_System").SetAsString("LPS");
    k.FieldByName("Kl_Art").SetAsString("P");
    k.FieldByName("Msch_St").SetAsString(mannschaftsStaerke);
    k.FieldByName("Anz_Strei").SetAsInteger(2);
    k.FieldByName("Gewert_Wf").SetAsString(QString(tmk::MaxWettfahrten, QLatin1Char('1')));
    k.Post();
}

// Boats "GER10000" on of class 1, stored as an import stores them (the keys are the benchmark's
// own, not built from the page); `personen` fills a boat's names and clubs. Returns the keys.
inline std::vector<QString> BooteAnlegen(int boote, const std::function<void(tmk::Table &s, int i)> &personen)
{
    tmk::Table &s = tmk::DataModule2->Segler;
    const QScopedValueRollback<bool> alsImport(tmk::ImportLaeuft, true);
    s.SetFiltered(false);
    std::vector<QString> ssnr;
    for (int i = 0; i < boote; ++i) {
        const QString snr = QString::number(10000 + i);
        ssnr.push_back(QStringLiteral("GER") + snr);
        s.Append();
        s.FieldByName("SSNr").SetAsString(ssnr.back());
        s.FieldByName("Nat").SetAsString("GER");
        s.FieldByName("SNr").SetAsString(snr);
        personen(s, i);
        s.FieldByName("PKl").SetAsString("1");
        s.Post();
    }
    return ssnr;
}

} // namespace benchfig
