#include "scoring/WertListe.h"

#include "platform/text/FormatSettings.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tmk {

TWertSatz *WertListeKopf = nullptr;
TWertSatz *WertListeEnde = nullptr;
TWertSatz *WertSatzAkt = nullptr;
TWertSatz *WertSatzNachf = nullptr;
TWertSatz *WertSatzGleich = nullptr;
TWertSatz *WertSatzGleichEnde = nullptr;
TWertSatz *WertSatzHilf = nullptr;
int AnzWertSaetze = 0;
int AnzErgWf = 0;
int MaxErgWfx = 0;

TWertSatz WertSatzVorlage;
TWfErgebnisse WfErgebnisVorlage;
TWertSatz WertSatzPuffer;

TLegendenKennz LegendenKennz{};
QString LegendenText;
std::array<QString, MaxWettfahrten + 1> BahnLaengen;
std::array<QString, MaxWettfahrten + 1> WfStrom;
QString GewerteteWf = QString(MaxWettfahrten, QLatin1Char('0'));

namespace {

// Owns the records; the list itself only links them.
std::vector<std::unique_ptr<TWertSatz>> &Speicher()
{
    static std::vector<std::unique_ptr<TWertSatz>> records;
    return records;
}

// Copies the boat part of a template, leaving links, races and sort key alone.
void BootsteilKopieren(TWertSatz &ziel, const TWertSatz &quelle)
{
    ziel.SSNr = quelle.SSNr;
    ziel.Nat = quelle.Nat;
    ziel.SNr = quelle.SNr;
    ziel.YachtName = quelle.YachtName;
    ziel.Steuermann = quelle.Steuermann;
    ziel.StmClub = quelle.StmClub;
    ziel.Boot = quelle.Boot;
    ziel.Ystck = quelle.Ystck;
    ziel.YstckK = quelle.YstckK;
    ziel.TMF = quelle.TMF;
    ziel.GPH = quelle.GPH;
    ziel.PLT = quelle.PLT;
    ziel.PLD = quelle.PLD;
    ziel.PKl = quelle.PKl;
    ziel.GesamtRg = quelle.GesamtRg;
    ziel.GesamtPk = quelle.GesamtPk;
    ziel.GleichKennz = quelle.GleichKennz;
    ziel.GleichKennz2 = quelle.GleichKennz2;
}

} // namespace

void WertSatzAnhaengen()
{
    Speicher().push_back(std::make_unique<TWertSatz>());
    TWertSatz *neu = Speicher().back().get();
    BootsteilKopieren(*neu, WertSatzVorlage);
    neu->WfErg = WfErgebnisVorlage;
    neu->SortWert = 0;
    if (WertListeKopf == nullptr) {
        WertListeKopf = neu;
    } else {
        WertListeEnde->Nachf = neu;
        neu->Vorg = WertListeEnde;
    }
    WertListeEnde = neu;
    WertSatzAkt = neu;
}

void WertListeFreigeben()
{
    Speicher().clear();
    WertListeKopf = nullptr;
    WertListeEnde = nullptr;
    WertSatzAkt = nullptr;
    // The other cursors would dangle otherwise.
    WertSatzNachf = nullptr;
    WertSatzGleich = nullptr;
    WertSatzGleichEnde = nullptr;
    WertSatzHilf = nullptr;
}

void WertSatzEntfernen()
{
    TWertSatz *satz = WertSatzAkt;
    if (satz == nullptr)
        return;
    TWertSatz *vorg = satz->Vorg;
    TWertSatz *nachf = satz->Nachf;
    TWertSatz *neuAkt = nullptr;
    if (vorg == nullptr && nachf == nullptr) {
        WertListeKopf = nullptr;
        WertListeEnde = nullptr;
        WertSatzNachf = nullptr;
        WertSatzHilf = nullptr;
    } else if (vorg == nullptr) {
        WertListeKopf = nachf;
        nachf->Vorg = nullptr;
        neuAkt = nachf;
    } else if (nachf == nullptr) {
        WertListeEnde = vorg;
        vorg->Nachf = nullptr;
        neuAkt = vorg;
    } else {
        vorg->Nachf = nachf;
        nachf->Vorg = vorg;
        neuAkt = nachf;
    }
    for (TWertSatz **cursor : {&WertSatzNachf, &WertSatzGleich, &WertSatzGleichEnde, &WertSatzHilf})
        if (*cursor == satz)
            *cursor = nullptr;
    auto &records = Speicher();
    records.erase(std::find_if(records.begin(), records.end(),
                               [satz](const std::unique_ptr<TWertSatz> &p) { return p.get() == satz; }));
    WertSatzAkt = neuAkt;
}

void WertSatzMitNachfTauschen(TWertSatz *x)
{
    TWertSatz *y = x->Nachf;
    TWertSatz *vorg = x->Vorg;
    TWertSatz *nachf = y->Nachf;
    if (vorg != nullptr)
        vorg->Nachf = y;
    else
        WertListeKopf = y;
    y->Vorg = vorg;
    y->Nachf = x;
    x->Vorg = y;
    x->Nachf = nachf;
    if (nachf != nullptr)
        nachf->Vorg = x;
    else
        WertListeEnde = x;
}

void WertListeSortieren()
{
    if (WertListeKopf == nullptr)
        return;
    bool getauscht;
    do {
        getauscht = false;
        TWertSatz *satz = WertListeKopf;
        while (satz->Nachf != nullptr) {
            if (satz->SortWert > satz->Nachf->SortWert) {
                // satz moves one place back and is compared with its new successor
                WertSatzMitNachfTauschen(satz);
                getauscht = true;
            } else {
                satz = satz->Nachf;
            }
        }
    } while (getauscht);
}

void WertVorlagenLeeren()
{
    WertSatzVorlage = TWertSatz();
    WfErgebnisVorlage = TWfErgebnisse();
    BootsteilKopieren(WertSatzPuffer, WertSatzVorlage);
    WertSatzPuffer.WfErg = WfErgebnisVorlage;
    WertSatzPuffer.SortWert = 0;
}

bool IstZielKuerzel(const QString &kuerzel)
{
    const int nr = KuerzelNr(kuerzel);
    return nr == 0 || nr == 1 || nr == 2 || nr == 14;
}

bool IstDnfKuerzel(const QString &kuerzel)
{
    const int nr = KuerzelNr(kuerzel);
    return (nr >= 3 && nr <= 11) || nr == 13;
}

bool IstDnaKuerzel(const QString &kuerzel) { return kuerzel == QLatin1String("DNA"); }

QChar WfKennung(const QString &flags, int w)
{
    if (w < 1 || w > flags.size())
        return QLatin1Char('0');
    return flags[w - 1];
}

bool WfGewertet(const QString &flags, int w)
{
    const QChar k = WfKennung(flags, w);
    return k >= QLatin1Char('1') && k <= QLatin1Char('5');
}

bool WfSerie(const QString &flags, int w)
{
    const QChar k = WfKennung(flags, w);
    return k == QLatin1Char('1') || k == QLatin1Char('2');
}

bool WfGerechnet(const QString &flags, int w)
{
    const QChar k = WfKennung(flags, w);
    return k == QLatin1Char('1') || k == QLatin1Char('3') || k == QLatin1Char('4');
}

QString SteuermannText(const QString &name, const QString &vorname)
{
    QString text = name;
    if (!vorname.isEmpty())
        text += QStringLiteral("  ") + vorname.left(1) + QLatin1Char('.');
    return text.left(LaengeSteuermann);
}

float WfPktTextLesen(const QString &text, bool *ok)
{
    // Stored texts were written with whatever decimal mark was in force; accept both.
    QString rest;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            rest += c;
        else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            rest += Fmt().DecimalSeparator;
    }
    double wert = 0;
    const bool gelesen = TryStrToFloat(rest, &wert);
    if (ok != nullptr)
        *ok = gelesen;
    return gelesen ? static_cast<float>(wert) : -1.0f;
}

} // namespace tmk
