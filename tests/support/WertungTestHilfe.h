// Small builders for scoring-list fixtures: boats with their race entries, appended to the
// program's scoring list, and lookups by sail number.
#pragma once
#include "scoring/Wertung.h"
#include "platform/text/FormatSettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tmtest {

// A race entry: sailed rank and/or elapsed time, code, redress points or penalty places, ZFP count.
inline tmk::TWfErgebnis Rang(int rang, const char *kuerzel = "", float wiedGut = -1.0f, int zfp = 0)
{
    tmk::TWfErgebnis e;
    e.GesegRang = static_cast<std::int16_t>(rang);
    e.Kuerzel = QString::fromLatin1(kuerzel);
    e.WiedGutPkt = wiedGut;
    e.AnzZFP = static_cast<std::int16_t>(zfp);
    return e;
}
inline tmk::TWfErgebnis Code(const char *kuerzel) { return Rang(0, kuerzel); }
inline tmk::TWfErgebnis Zeit(int sek, const char *kuerzel = "", float wiedGut = -1.0f)
{
    tmk::TWfErgebnis e = Rang(0, kuerzel, wiedGut);
    e.GesegZeit = sek;
    return e;
}

// Appends a boat (sail number = name) with entries for races 1, 2, ... and counts it.
inline tmk::TWertSatz *Boot(const QString &snr, std::initializer_list<tmk::TWfErgebnis> rennen = {})
{
    tmk::WertSatzAnhaengen();
    ++tmk::AnzWertSaetze;
    tmk::TWertSatz *s = tmk::WertSatzAkt;
    s->SSNr = snr;
    s->SNr = snr;
    s->Nat = QStringLiteral("GER");
    int w = 1;
    for (const tmk::TWfErgebnis &e : rennen)
        s->WfErg[static_cast<size_t>(w++)] = e;
    return s;
}

// n boats "1".."n" with the sailed ranks 1..n in race 1, all without code.
inline void Feld(int n)
{
    for (int i = 1; i <= n; ++i)
        Boot(QString::number(i), {Rang(i)});
}

inline tmk::TWertSatz *Finde(const QString &snr)
{
    for (tmk::TWertSatz *s = tmk::WertListeKopf; s != nullptr; s = s->Nachf)
        if (s->SNr == snr)
            return s;
    ADD_FAILURE() << "no boat " << snr.toStdString();
    static tmk::TWertSatz leer;
    return &leer;
}

// Sail numbers in list order.
inline QStringList Reihenfolge()
{
    QStringList l;
    for (const tmk::TWertSatz *s = tmk::WertListeKopf; s != nullptr; s = s->Nachf)
        l << s->SNr;
    return l;
}

// Flags text: "11" -> races 1 and 2 scored, the rest "0".
inline QString Flags(const char *anfang)
{
    QString f = QString::fromLatin1(anfang);
    return f + QString(tmk::MaxWettfahrten - f.size(), QLatin1Char('0'));
}

// The closing box after the checks' messages, and the warning on too many discards.
inline const QString SchlussText = QStringLiteral(
    "Die gesegelten Ergebnisse für die zu wertenden Wettfahrten oder die Yardstickzahlen oder\r"
    "andere erforderliche Daten wurden unvollständig eingegeben!\r\r"
    "Bitte überprüfen Sie die Ergebnis-Eingabe.\r"
    "Die Auswertung wurde abgebrochen!");
inline const QString StreicherWarnungText = QStringLiteral(
    "WARNUNG !\rDie Anzahl Streicher ist gleich oder größer als die Anzahl der zu wertenden Wettfahrten !\r\r"
    "Die Auswertung abbrechen?");

// Every test starts with an empty list and the German decimal comma, and leaves them so.
class WertungTest : public ::testing::Test {
protected:
    void SetUp() override { Leeren(); }
    void TearDown() override { Leeren(); }
    static void Leeren()
    {
        tmk::WertListeFreigeben();
        tmk::AnzWertSaetze = 0;
        tmk::WertVorlagenLeeren();
        tmk::LegendenKennz = {};
        tmk::LegendenText.clear();
        tmk::Fmt().DecimalSeparator = QLatin1Char(',');
    }
};

} // namespace tmtest
