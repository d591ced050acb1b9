// Low-point series scored twice, by the program and by a small reference written from the
// Racing Rules of Sailing, Appendix A (A2 exclusions, A4/A5 race scores, A7 race ties, A8 series
// ties): generated series with fixed seeds, on the list and a few through the tables, and a
// table of hand-checked series. Both must give the same race points, excluded scores, net
// points, ranks and order.
//
// The generated series stay where the program and the RRS must agree:
// - sailed places 1..F in every race, never two boats on one place;
// - only codes that score entries + 1: DNF, RET, OCS, DSQ, BFD, DNS, DNC and the
//   non-excludable DNE and DGM (no DNA, redress, penalties or Z-flag: the program scores
//   those by rules of its own);
// - 2 to 40 boats, 1 to 15 scored races, some race slots left unscored with entries that must
//   not count, 0 to 3 discards and always fewer discards than scored races;
// - boats that never finish get only excludable codes: the program puts them all behind every
//   boat with a finish on one shared rank, which the RRS only does while they stay tied. A
//   series where the RRS would rank a boat with a finish behind one without is left out.
#include "LaufTestHilfe.h"
#include "support/WertungTestHilfe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace tmk;
using namespace tmtest;

namespace {

// ================================================================ the series

// One boat in one race slot: a sailed place or a code.
struct Eintrag {
    int platz = 0;
    std::string code;
};

struct Serie {
    std::string flags;                       // per race slot: '1' scored, '0' not
    int streicher = 0;
    std::vector<std::string> namen;          // in the order the boats are entered
    std::vector<std::vector<Eintrag>> erg;   // [boat][slot], slot 0 is race 1
    int boote() const { return int(namen.size()); }
    int anzSlots() const { return int(flags.size()); }
};

Eintrag EintragLesen(const char *text)
{
    Eintrag e;
    if (text[0] >= '0' && text[0] <= '9')
        e.platz = std::atoi(text);
    else
        e.code = text;
    return e;
}

std::string EintragText(const Eintrag &e)
{
    return e.code.empty() ? std::to_string(e.platz) : e.code;
}

// ================================================================ the reference (RRS App. A)

bool NichtStreichbar(const std::string &code) { return code == "DNE" || code == "DGM"; }

struct RefBoot {
    std::vector<int> rennen;        // the slots of the scored races, in race order
    std::vector<double> punkte;     // score per scored race
    std::vector<bool> gestrichen;   // excluded per scored race
    double netto = 0.0;
    bool hatZiel = false;           // finished at least once
    int rang = 0;
};

struct RefWertung {
    std::vector<RefBoot> boote;     // in entry order
    std::vector<int> reihenfolge;   // boat indices, best first (tied boats in entry order)
    int mitZiel = 0;
    bool imGebiet = true;           // the program and the RRS must agree on this series
    // What the series put to the test, pair by pair of neighbours on equal net points.
    int a81 = 0;          // decided by A8.1
    int a82 = 0;          // decided by A8.2
    int a82Gestrichen = 0; // decided by A8.2 in a race where one of the two had an excluded score
    int dreifach = 0;     // three or more boats on equal net points
};

// Compares two boats by RRS A8: negative when a ranks ahead of b; stufe tells which step
// decided (0 net points, 1 A8.1, 2 A8.2, 3 still tied).
int Vergleichen(const RefBoot &a, const RefBoot &b, int &stufe, bool &gestrichen)
{
    gestrichen = false;
    stufe = 0;
    if (a.netto != b.netto)
        return a.netto < b.netto ? -1 : 1;
    // A8.1: each boat's scores best to worst, excluded scores left out; first difference.
    stufe = 1;
    std::vector<double> la, lb;
    for (size_t i = 0; i < a.punkte.size(); ++i)
        if (!a.gestrichen[i])
            la.push_back(a.punkte[i]);
    for (size_t i = 0; i < b.punkte.size(); ++i)
        if (!b.gestrichen[i])
            lb.push_back(b.punkte[i]);
    std::sort(la.begin(), la.end());
    std::sort(lb.begin(), lb.end());
    if (std::lexicographical_compare(la.begin(), la.end(), lb.begin(), lb.end()))
        return -1;
    if (std::lexicographical_compare(lb.begin(), lb.end(), la.begin(), la.end()))
        return 1;
    // A8.2: the last race, then the one before, excluded scores included.
    stufe = 2;
    for (size_t i = a.punkte.size(); i-- > 0;)
        if (a.punkte[i] != b.punkte[i]) {
            gestrichen = a.gestrichen[i] || b.gestrichen[i];
            return a.punkte[i] < b.punkte[i] ? -1 : 1;
        }
    stufe = 3;
    return 0;
}

RefWertung Referenz(const Serie &s)
{
    RefWertung r;
    const int n = s.boote();
    r.boote.resize(size_t(n));
    for (int slot = 0; slot < s.anzSlots(); ++slot) {
        if (s.flags[size_t(slot)] != '1')
            continue;
        // A4.1: a finisher scores her place; A7: boats tied for a place share the points of
        // the places they occupy; A5.2: the codes score the boats entered + 1.
        std::vector<int> ziel;
        for (int b = 0; b < n; ++b)
            if (s.erg[size_t(b)][size_t(slot)].code.empty())
                ziel.push_back(b);
        std::stable_sort(ziel.begin(), ziel.end(), [&](int x, int y) {
            return s.erg[size_t(x)][size_t(slot)].platz < s.erg[size_t(y)][size_t(slot)].platz;
        });
        std::vector<double> pkt(static_cast<size_t>(n), double(n + 1));
        for (size_t i = 0; i < ziel.size();) {
            size_t j = i;
            while (j < ziel.size() && s.erg[size_t(ziel[j])][size_t(slot)].platz
                                          == s.erg[size_t(ziel[i])][size_t(slot)].platz)
                ++j;
            const double mittel = double((i + 1) + j) / 2.0;
            for (size_t k = i; k < j; ++k)
                pkt[size_t(ziel[k])] = mittel;
            i = j;
        }
        for (int b = 0; b < n; ++b) {
            RefBoot &rb = r.boote[size_t(b)];
            rb.rennen.push_back(slot);
            rb.punkte.push_back(pkt[size_t(b)]);
            rb.gestrichen.push_back(false);
            if (s.erg[size_t(b)][size_t(slot)].code.empty())
                rb.hatZiel = true;
        }
    }
    // A2.1: the worst scores are excluded, of equal worst scores the earliest race's; DNE and
    // DGM cannot be excluded.
    for (int b = 0; b < n; ++b) {
        RefBoot &rb = r.boote[size_t(b)];
        std::vector<size_t> kandidaten;
        for (size_t i = 0; i < rb.punkte.size(); ++i)
            if (!NichtStreichbar(s.erg[size_t(b)][size_t(rb.rennen[i])].code))
                kandidaten.push_back(i);
        std::stable_sort(kandidaten.begin(), kandidaten.end(),
                         [&](size_t x, size_t y) { return rb.punkte[x] > rb.punkte[y]; });
        for (size_t k = 0; k < kandidaten.size() && int(k) < s.streicher; ++k)
            rb.gestrichen[kandidaten[k]] = true;
        for (size_t i = 0; i < rb.punkte.size(); ++i)
            if (!rb.gestrichen[i])
                rb.netto += rb.punkte[i];
        if (rb.hatZiel)
            ++r.mitZiel;
    }
    r.reihenfolge.resize(size_t(n));
    for (int b = 0; b < n; ++b)
        r.reihenfolge[size_t(b)] = b;
    std::stable_sort(r.reihenfolge.begin(), r.reihenfolge.end(), [&](int x, int y) {
        int stufe;
        bool gestrichen;
        return Vergleichen(r.boote[size_t(x)], r.boote[size_t(y)], stufe, gestrichen) < 0;
    });
    // Tied boats share the best of their places.
    for (int i = 0; i < n; ++i) {
        RefBoot &rb = r.boote[size_t(r.reihenfolge[size_t(i)])];
        int stufe;
        bool gestrichen;
        if (i > 0 && Vergleichen(r.boote[size_t(r.reihenfolge[size_t(i - 1)])], rb, stufe, gestrichen) == 0)
            rb.rang = r.boote[size_t(r.reihenfolge[size_t(i - 1)])].rang;
        else
            rb.rang = i + 1;
    }
    // The program's own rule for boats without a finish (all behind, one shared rank) and for
    // boats with finishes still tied after A8.2 (ranks by position) leave the RRS here.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const RefBoot &bx = r.boote[size_t(x)];
            const RefBoot &by = r.boote[size_t(y)];
            if (bx.hatZiel && !by.hatZiel && bx.rang >= by.rang)
                r.imGebiet = false;
            if (x != y && bx.hatZiel && by.hatZiel && bx.rang == by.rang)
                r.imGebiet = false;
        }
    // What the tie-breaks had to do.
    for (int i = 1; i < n; ++i) {
        const RefBoot &vor = r.boote[size_t(r.reihenfolge[size_t(i - 1)])];
        const RefBoot &nach = r.boote[size_t(r.reihenfolge[size_t(i)])];
        int stufe;
        bool gestrichen;
        Vergleichen(vor, nach, stufe, gestrichen);
        if (stufe == 1)
            ++r.a81;
        if (stufe == 2)
            ++r.a82;
        if (stufe == 2 && gestrichen)
            ++r.a82Gestrichen;
        if (i >= 2 && vor.netto == nach.netto
            && r.boote[size_t(r.reihenfolge[size_t(i - 2)])].netto == vor.netto)
            ++r.dreifach;
    }
    return r;
}

// ================================================================ the program

struct ProgBoot {
    double netto = 0.0;
    int rang = 0;
    std::vector<float> wfPkt;   // per scored race, negative when discarded
};

struct ProgWertung {
    std::vector<ProgBoot> boote;        // in entry order
    std::vector<int> reihenfolge;       // boat indices in list order
    int rangBoote = 0;
    QString pruefung;                   // anything the checks object to
};

TWfErgebnis ProgEintrag(const Eintrag &e)
{
    return e.code.empty() ? Rang(e.platz) : Code(e.code.c_str());
}

ProgWertung ProgrammWertung(const Serie &s)
{
    WertListeFreigeben();
    AnzWertSaetze = 0;
    for (int b = 0; b < s.boote(); ++b) {
        TWertSatz *satz = Boot(QString::fromStdString(s.namen[size_t(b)]));
        for (int slot = 0; slot < s.anzSlots(); ++slot)
            satz->WfErg[size_t(slot + 1)] = ProgEintrag(s.erg[size_t(b)][size_t(slot)]);
    }
    TWertungEingaben e;
    e.Wf = Flags(s.flags.c_str());
    e.AnzStrei = s.streicher;

    ProgWertung p;
    const TPruefErgebnis pr = WertungPruefen(e);
    p.pruefung = pr.FinalPhaseMeldung + pr.Meldungen.join(QStringLiteral(" / ")) + pr.StreicherWarnung;
    const TWertungErgebnis r = WertungRechnen(e);
    p.rangBoote = r.AnzRangBoote;

    p.boote.resize(size_t(s.boote()));
    for (int b = 0; b < s.boote(); ++b) {
        const TWertSatz *satz = Finde(QString::fromStdString(s.namen[size_t(b)]));
        ProgBoot &pb = p.boote[size_t(b)];
        pb.netto = double(satz->GesamtPk);
        pb.rang = satz->GesamtRg;
        for (int slot = 0; slot < s.anzSlots(); ++slot)
            if (s.flags[size_t(slot)] == '1')
                pb.wfPkt.push_back(satz->WfErg[size_t(slot + 1)].WfPkt);
    }
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        const auto it = std::find(s.namen.begin(), s.namen.end(), satz->SNr.toStdString());
        p.reihenfolge.push_back(it == s.namen.end() ? -1 : int(it - s.namen.begin()));
    }
    return p;
}

// ================================================================ comparing

std::string Zahl(double x)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}

// The whole series with both results, so that a failure can be rebuilt by hand.
std::string SerieText(const Serie &s, const RefWertung &ref, const ProgWertung &prog)
{
    std::ostringstream o;
    o << s.boote() << " boats, race flags " << s.flags << ", " << s.streicher << " discard(s); "
      << "entries per race (in [] a race not scored), then RRS net/rank and program net/rank:\n";
    for (int b = 0; b < s.boote(); ++b) {
        o << "  " << s.namen[size_t(b)] << ":";
        for (int slot = 0; slot < s.anzSlots(); ++slot) {
            const std::string t = EintragText(s.erg[size_t(b)][size_t(slot)]);
            o << ' ' << (s.flags[size_t(slot)] == '1' ? t : "[" + t + "]");
        }
        const RefBoot &rb = ref.boote[size_t(b)];
        o << "   | RRS " << Zahl(rb.netto) << "/" << rb.rang << "  program "
          << Zahl(prog.boote[size_t(b)].netto) << "/" << prog.boote[size_t(b)].rang;
        o << "   excluded RRS:";
        for (size_t i = 0; i < rb.punkte.size(); ++i)
            if (rb.gestrichen[i])
                o << " r" << rb.rennen[i] + 1;
        o << " program:";
        for (size_t i = 0; i < prog.boote[size_t(b)].wfPkt.size(); ++i)
            if (prog.boote[size_t(b)].wfPkt[i] < 0.0f)
                o << " r" << rb.rennen[i] + 1;
        o << '\n';
    }
    o << "  RRS order:    ";
    for (const int b : ref.reihenfolge)
        o << ' ' << s.namen[size_t(b)];
    o << "\n  program order:";
    for (const int b : prog.reihenfolge)
        o << ' ' << (b < 0 ? std::string("?") : s.namen[size_t(b)]);
    o << '\n';
    return o.str();
}

// What differs between the program and the reference; empty when they agree.
std::string Abweichungen(const Serie &s, const RefWertung &ref, const ProgWertung &prog)
{
    std::ostringstream o;
    if (!prog.pruefung.isEmpty())
        o << "the checks object: " << prog.pruefung.toStdString() << '\n';
    if (prog.rangBoote != ref.mitZiel)
        o << "ranked boats: RRS " << ref.mitZiel << ", program " << prog.rangBoote << '\n';
    for (int b = 0; b < s.boote(); ++b) {
        const RefBoot &rb = ref.boote[size_t(b)];
        const ProgBoot &pb = prog.boote[size_t(b)];
        const std::string &name = s.namen[size_t(b)];
        for (size_t i = 0; i < rb.punkte.size(); ++i) {
            const float soll = float(rb.gestrichen[i] ? -rb.punkte[i] : rb.punkte[i]);
            if (pb.wfPkt[i] != soll)
                o << name << " race " << rb.rennen[i] + 1 << ": points RRS " << Zahl(soll)
                  << ", program " << Zahl(pb.wfPkt[i]) << " (negative = excluded)\n";
        }
        if (float(rb.netto) != float(pb.netto))
            o << name << ": net RRS " << Zahl(rb.netto) << ", program " << Zahl(pb.netto) << '\n';
        if (rb.rang != pb.rang)
            o << name << ": rank RRS " << rb.rang << ", program " << pb.rang << '\n';
    }
    if (prog.reihenfolge.size() != size_t(s.boote()))
        o << "the program's list holds " << prog.reihenfolge.size() << " boats\n";
    int vorher = 0;
    for (const int b : prog.reihenfolge) {
        const int rang = b < 0 ? 0 : ref.boote[size_t(b)].rang;
        if (b < 0 || rang < vorher) {
            o << "program order goes against the RRS ranks at "
              << (b < 0 ? std::string("?") : s.namen[size_t(b)]) << '\n';
            break;
        }
        vorher = rang;
    }
    return o.str();
}

// ================================================================ generated series

const char *const StreichbareCodes[] = {"DNF", "RET", "OCS", "DSQ", "BFD", "DNS", "DNC"};
// Entries of races not scored: anything, which must not count.
const char *const Fuellcodes[] = {"DNF", "DNA", "RDG", "ZFP", "SCP", "DNE", "DNS"};

Serie Erzeugen(std::mt19937 &zufall)
{
    const auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(zufall); };

    Serie s;
    // Small classes over many races tie often; large ones test the codes' points.
    const int n = chance(0.6) ? wuerfel(2, 8) : wuerfel(9, 40);
    const int gewertet = wuerfel(1, 15);
    const int anzSlots = std::min(15, gewertet + (chance(0.25) ? wuerfel(1, 3) : 0));
    s.flags = std::string(size_t(gewertet), '1') + std::string(size_t(anzSlots - gewertet), '0');
    std::shuffle(s.flags.begin() + 1, s.flags.end(), zufall);   // race 1 always scored
    s.streicher = wuerfel(0, std::min(3, gewertet - 1));

    const double codeRate[] = {0.0, 0.05, 0.15, 0.4};
    const double ausfallRate[] = {0.0, 0.0, 0.1, 0.3};
    const double pCode = codeRate[wuerfel(0, 3)];
    const double pAusfall = ausfallRate[wuerfel(0, 3)];
    const double pDne = chance(0.3) ? 0.08 : 0.0;

    std::vector<int> nummern(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        nummern[size_t(i)] = i + 1;
    std::shuffle(nummern.begin(), nummern.end(), zufall);   // entered in no particular order
    std::vector<bool> ausfall(static_cast<size_t>(n));
    for (int b = 0; b < n; ++b) {
        char name[8];
        std::snprintf(name, sizeof name, "S%02d", nummern[size_t(b)]);
        s.namen.emplace_back(name);
        ausfall[size_t(b)] = chance(pAusfall);
    }
    s.erg.assign(size_t(n), std::vector<Eintrag>(size_t(anzSlots)));
    for (int slot = 0; slot < anzSlots; ++slot) {
        if (s.flags[size_t(slot)] != '1') {
            for (int b = 0; b < n; ++b) {
                Eintrag &e = s.erg[size_t(b)][size_t(slot)];
                if (chance(0.5))
                    e.code = Fuellcodes[wuerfel(0, 6)];
                e.platz = wuerfel(0, n + 3);
            }
            continue;
        }
        std::vector<int> ziel;
        for (int b = 0; b < n; ++b) {
            Eintrag &e = s.erg[size_t(b)][size_t(slot)];
            if (ausfall[size_t(b)] || chance(pCode))
                e.code = StreichbareCodes[wuerfel(0, 6)];
            else if (chance(pDne))
                e.code = chance(0.5) ? "DNE" : "DGM";
            else
                ziel.push_back(b);
        }
        std::shuffle(ziel.begin(), ziel.end(), zufall);
        for (size_t i = 0; i < ziel.size(); ++i)
            s.erg[size_t(ziel[i])][size_t(slot)].platz = int(i) + 1;
    }
    // A boat that never finishes keeps to excludable codes (see the top of the file).
    for (int b = 0; b < n; ++b) {
        bool ziel = false;
        for (int slot = 0; slot < anzSlots; ++slot)
            ziel = ziel || (s.flags[size_t(slot)] == '1' && s.erg[size_t(b)][size_t(slot)].code.empty());
        if (!ziel)
            for (int slot = 0; slot < anzSlots; ++slot)
                if (s.flags[size_t(slot)] == '1' && NichtStreichbar(s.erg[size_t(b)][size_t(slot)].code))
                    s.erg[size_t(b)][size_t(slot)].code = "DNF";
    }
    return s;
}

class VergleichTest : public WertungTest {};

TEST_F(VergleichTest, GeneratedLowPointSeriesAgreeWithTheRrs)
{
    const unsigned saaten[] = {1u, 17u, 4711u, 20240601u, 987654321u};
    const int jeSaat = 120;
    int verglichen = 0, ausserhalb = 0, fehler = 0;
    int a81 = 0, a82 = 0, a82Gestrichen = 0, dreifach = 0, mitDne = 0, ohneZiel = 0;
    for (const unsigned saat : saaten) {
        std::mt19937 zufall(saat);
        for (int i = 0; i < jeSaat; ++i) {
            const Serie s = Erzeugen(zufall);
            const RefWertung ref = Referenz(s);
            if (!ref.imGebiet) {
                ++ausserhalb;
                continue;
            }
            const ProgWertung prog = ProgrammWertung(s);
            ++verglichen;
            a81 += ref.a81;
            a82 += ref.a82;
            a82Gestrichen += ref.a82Gestrichen;
            dreifach += ref.dreifach;
            ohneZiel += s.boote() - ref.mitZiel;
            for (const auto &zeile : s.erg)
                for (size_t slot = 0; slot < zeile.size(); ++slot)
                    mitDne += s.flags[slot] == '1' && NichtStreichbar(zeile[slot].code);
            const std::string ab = Abweichungen(s, ref, prog);
            if (!ab.empty() && ++fehler <= 3)
                ADD_FAILURE() << "series " << i << " of seed " << saat << " differs:\n" << ab
                              << SerieText(s, ref, prog);
        }
    }
    EXPECT_EQ(fehler, 0) << "series that differ (the first 3 are shown above)";
    // The comparison proves little unless the series reach every step of the tie-break.
    EXPECT_GE(verglichen, 550);
    EXPECT_GE(a81, 50);
    EXPECT_GE(a82, 50);
    EXPECT_GE(a82Gestrichen, 10);
    EXPECT_GE(dreifach, 20);
    EXPECT_GE(mitDne, 50);
    EXPECT_GE(ohneZiel, 50);
    RecordProperty("series", verglichen);
    std::printf("[          ] %d series compared (%d left out), %d ties by A8.1, %d by A8.2 "
                "(%d on an excluded score), %d boats third or later in a tie of three or more, %d DNE/DGM, "
                "%d boats without a finish\n",
                verglichen, ausserhalb, a81, a82, a82Gestrichen, dreifach, mitDne, ohneZiel);
}

// ================================================================ hand-checked series

struct Handboot {
    const char *name;
    std::vector<const char *> eintraege;   // per race slot
    double netto;
    int rang;
};

struct Handfall {
    const char *titel;
    const char *flags;
    int streicher;
    std::vector<Handboot> boote;            // in entry order
    // The RRS reaches the same ranks; false where the program's own rule goes further.
    bool wieRrs;
};

const Handfall Handfaelle[] = {
    // Three on 9 points: X {1,4,4}, Y {2,2,5}, Z {3,3,3}. A8.1: X has a first, then Y's
    // second beats Z's third. The last race alone (Z 3, X 4, Y 5) would give Z, X, Y.
    {"three-way tie decided by A8.1",
     "111",
     0,
     {{"Z", {"3", "3", "3"}, 9, 4},
      {"Y", {"2", "2", "5"}, 9, 3},
      {"X", {"1", "4", "4"}, 9, 2},
      {"F", {"4", "1", "1"}, 6, 1},
      {"G", {"5", "5", "2"}, 12, 5}},
     true},
    // One discard. A 2, 1, (5) and B 1, 2, (4): 3 points each, {1, 2} each after the discard.
    // A8.2: the last race counts with its excluded scores, B's 4 beats A's 5 (race 2 alone
    // would favour A). F's 6 in races 1 and 3: the earlier one goes.
    {"tie decided by A8.2 on an excluded score",
     "111",
     1,
     {{"A", {"2", "1", "5"}, 3, 2},
      {"B", {"1", "2", "4"}, 3, 1},
      {"C", {"3", "4", "1"}, 4, 3},
      {"D", {"4", "3", "2"}, 5, 4},
      {"E", {"5", "6", "3"}, 8, 5},
      {"F", {"6", "5", "6"}, 11, 6}},
     true},
    // Race 3 is not scored and its entries must not count. Two discards over races 1, 2, 4
    // and 5; codes score 5 + 1 = 6. P's DNE in race 5 cannot be excluded: its two worst
    // excludable scores go (race 4's 2, then the earlier of two 1s), 1 + 6 = 7. Q: the DNF and
    // the earlier 2 go, 1 + 2 = 3. R: both 3s go, 2 + 1 = 3. Q and R: {1, 2} each by A8.1;
    // A8.2: race 5, R 1 before Q 2. S and T never finish: 6 + 6 = 12, tied after A8.2 as well;
    // they share the rank after the three boats with a finish.
    {"boats tied after A8.2 without a finish share the rank after the ranked boats",
     "11011",
     2,
     {{"P", {"1", "1", "DNF", "2", "DNE"}, 7, 3},
      {"S", {"DNS", "DNC", "1", "DNF", "RET"}, 12, 4},
      {"Q", {"DNF", "2", "RDG", "1", "2"}, 3, 2},
      {"R", {"2", "3", "2", "3", "1"}, 3, 1},
      {"T", {"OCS", "BFD", "3", "DSQ", "DNC"}, 12, 4}},
     true},
    // A four-way tie on 18 that A8.1 splits into two pairs; all four DNF in the last race, so
    // A8.2 goes back to race 2 within each pair but must not mix the pairs (D's 2nd place in
    // race 2 must not lift it above A and B).
    {"A8.2 works within the groups A8.1 left",
     "111",
     0,
     {{"A", {"1", "8", "DNF"}, 18, 6},
      {"B", {"8", "1", "DNF"}, 18, 5},
      {"C", {"2", "7", "DNF"}, 18, 8},
      {"D", {"7", "2", "DNF"}, 18, 7},
      {"F1", {"3", "3", "1"}, 7, 1},
      {"F2", {"4", "4", "2"}, 10, 2},
      {"F3", {"5", "5", "3"}, 13, 3},
      {"F4", {"6", "6", "4"}, 16, 4}},
     true},
    // The smallest class: two boats, one race; the non-starter scores 2 + 1.
    {"a single finisher and a single non-starter",
     "1",
     0,
     {{"A", {"DNC"}, 3, 2}, {"B", {"1"}, 1, 1}},
     true},
    // K and L dead-heat for 1st in both races (1.5 points each, RRS A7): tied after every
    // race. The RRS leaves them tied; the program gives them ranks 1 and 2 in entry order.
    {"boats with finishes tied after A8.2 take ranks in entry order",
     "11",
     0,
     {{"L", {"1", "1"}, 3, 1}, {"K", {"1", "1"}, 3, 2}, {"M", {"3", "3"}, 6, 3}},
     false},
};

TEST_F(VergleichTest, HandCheckedSeries)
{
    for (const Handfall &f : Handfaelle) {
        SCOPED_TRACE(f.titel);
        Serie s;
        s.flags = f.flags;
        s.streicher = f.streicher;
        for (const Handboot &b : f.boote) {
            s.namen.emplace_back(b.name);
            std::vector<Eintrag> zeile;
            for (const char *t : b.eintraege)
                zeile.push_back(EintragLesen(t));
            ASSERT_EQ(zeile.size(), s.flags.size()) << b.name;
            s.erg.push_back(zeile);
        }
        const RefWertung ref = Referenz(s);
        const ProgWertung prog = ProgrammWertung(s);
        EXPECT_TRUE(prog.pruefung.isEmpty()) << prog.pruefung.toStdString();
        const std::string text = SerieText(s, ref, prog);
        for (size_t b = 0; b < f.boote.size(); ++b) {
            const Handboot &h = f.boote[b];
            EXPECT_EQ(prog.boote[b].netto, h.netto) << h.name << '\n' << text;
            EXPECT_EQ(prog.boote[b].rang, h.rang) << h.name << '\n' << text;
            // the reference is held to the same hand-checked numbers
            EXPECT_EQ(ref.boote[b].netto, h.netto) << h.name << " (reference)";
            if (f.wieRrs) {
                EXPECT_EQ(ref.boote[b].rang, h.rang) << h.name << " (reference)";
            }
        }
        // the list order follows the ranks
        std::vector<int> raenge;
        for (const int b : prog.reihenfolge)
            raenge.push_back(b < 0 ? -1 : f.boote[size_t(b)].rang);
        EXPECT_TRUE(std::is_sorted(raenge.begin(), raenge.end())) << text;
        if (f.wieRrs) {
            const std::string ab = Abweichungen(s, ref, prog);
            EXPECT_TRUE(ab.empty()) << ab << text;
        } else {
            EXPECT_FALSE(ref.imGebiet) << "the reference should see this as outside the common ground";
        }
    }
}

// ================================================================ through the tables

// A few smaller generated series the way the results office scores them: each a class of its
// own in the tables, loaded, scored by the run and read back from Segler and Ergeb.
class VergleichTabellen : public LaufTest {
protected:
    // Sail number of boat b of the series in class kl (sail numbers are unique in a file).
    static QString Snr(int kl, const Serie &s, int b)
    {
        return QStringLiteral("%1-%2").arg(kl).arg(QString::fromStdString(s.namen[size_t(b)]));
    }

    static void Eintragen(int kl, const Serie &s)
    {
        KlasseAnlegen(kl, {{"Anz_Strei", s.streicher}});
        for (int b = 0; b < s.boote(); ++b) {
            Boot(Snr(kl, s, b), kl);
            for (int slot = 0; slot < s.anzSlots(); ++slot) {
                const Eintrag &e = s.erg[size_t(b)][size_t(slot)];
                if (!e.code.empty())
                    Code(Snr(kl, s, b), slot + 1, e.code.c_str());
                else if (e.platz > 0)
                    Rang(Snr(kl, s, b), slot + 1, e.platz);
            }
        }
    }

    // Points texts as the write-back stores them: "3,0", " (6,0)" for an excluded score.
    static float PunkteLesen(QString text)
    {
        const bool gestrichen = text.contains(QLatin1Char('('));
        text.remove(QLatin1Char('(')).remove(QLatin1Char(')')).replace(QLatin1Char(','), QLatin1Char('.'));
        const float p = text.trimmed().toFloat();
        return gestrichen ? -p : p;
    }

    static ProgWertung Zuruecklesen(int kl, const Serie &s)
    {
        ProgWertung p;
        p.rangBoote = -1;
        p.boote.resize(size_t(s.boote()));
        for (int b = 0; b < s.boote(); ++b) {
            ProgBoot &pb = p.boote[size_t(b)];
            const QString snr = Snr(kl, s, b);
            pb.netto = SegText(snr, "GesamtPk").replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            pb.rang = SegText(snr, "GesamtRg").toInt();
            for (int slot = 0; slot < s.anzSlots(); ++slot)
                if (s.flags[size_t(slot)] == '1')
                    pb.wfPkt.push_back(PunkteLesen(ErgText(snr, slot + 1, "WfPkt")));
        }
        for (const QString &snr : Liste()) {
            int gefunden = -1;
            for (int b = 0; b < s.boote(); ++b)
                if (Snr(kl, s, b) == snr)
                    gefunden = b;
            p.reihenfolge.push_back(gefunden);
        }
        return p;
    }
};

TEST_F(VergleichTabellen, GeneratedSeriesScoredFromTheTablesAgreeWithTheRrs)
{
    std::mt19937 zufall(2718u);
    int verglichen = 0;
    for (int kl = 1; kl <= 6; ++kl) {
        // the tables are slow in comparison: small classes over a few races
        Serie s;
        RefWertung ref;
        do {
            s = Erzeugen(zufall);
            ref = Referenz(s);
        } while (s.boote() > 10 || s.anzSlots() > 8 || !ref.imGebiet);
        Eintragen(kl, s);
        Laden(kl, QString::fromStdString(s.flags));
        Wertungslauf();
        ASSERT_FALSE(WertungAbgebrochen) << SerieText(s, ref, Zuruecklesen(kl, s));
        ProgWertung prog = Zuruecklesen(kl, s);
        prog.rangBoote = ref.mitZiel;   // not stored in the tables; compared on the list above
        const std::string ab = Abweichungen(s, ref, prog);
        EXPECT_TRUE(ab.empty()) << "class " << kl << " differs:\n" << ab << SerieText(s, ref, prog);
        ++verglichen;
    }
    EXPECT_EQ(verglichen, 6);
}

} // namespace
