/*
 * Turns the regatta's options and the class table into a layout plan, touching no widget.
 * SeglerSeitePlanen first settles the conditions of the chosen class or of all classes together,
 * then decides which edits show, and from the block's summed width whether the compact variant
 * applies. The grid columns are derived last, because they follow the set of visible edits. The
 * result depends on the globals AlleKlassen, SeglerKlNr, Klasse, KlasseMitJahrgang and MaxMschSt
 * as they stand at the call.
 */
#include "entry/segler/SeglerSeitenPlan.h"

#include "store/Globals.h"

#include <QStringList>

#include <algorithm>

namespace tmk {

namespace {

// True as soon as one of the classes 1 to 15 passes the test; the table is read from index 1.
bool IrgendeineKlasse(bool (*test)(const TKlassenDaten &))
{
    for (int k = 1; k <= 15; ++k)
        if (test(Klasse[size_t(k)]))
            return true;
    return false;
}

} // namespace

QString CrewPraefix(int r)
{
    // Only 2 and 3 have names of their own; every other number falls to the default, so 5 gives
    // "Crew5". The callers here pass 2 to 6.
    switch (r) {
    case 2: return QStringLiteral("Vsch");
    case 3: return QStringLiteral("Vsch2");
    default: return QStringLiteral("Crew") + QString::number(r);
    }
}

const QStringList &BlockEdits()
{
    // Built once and handed out by reference. It names all eight edits whether or not they are
    // visible, and the grid columns removed for the compact variant correspond to them one by one.
    static const QStringList edits = {"EdBoot", "EdYst", "EdYstK", "EdYKGrund", "EdILC", "EdGPH", "EdPLT", "EdPLD"};
    return edits;
}

bool KompaktVariante(int t, int bildschirmBreite)
{
    // Any other screen width gives false, and both limits are exclusive: T = 670 on 800 pixels
    // still fits one line.
    return (bildschirmBreite == 800 && t > 670) || (bildschirmBreite == 1024 && t > 860);
}

TSeglerSeitenPlan SeglerSeitePlanen(const TSeglerOptionen &o, int bildschirmBreite)
{
    TSeglerSeitenPlan p;
    const bool a = AlleKlassen;
    static const TKlassenDaten keine;
    // With all classes, or a class number outside 1 to 15, k refers to the default entry, so the
    // reads below never index outside the table.
    const TKlassenDaten &k = !a && SeglerKlNr >= 1 && SeglerKlNr <= 15 ? Klasse[size_t(SeglerKlNr)] : keine;

    p.Jahrgang = a ? KlasseMitJahrgang : k.Jahrgang;
    // Index r is the crew member's row, so a class with MschSt 3 sets Crew[2] and Crew[3]; the
    // entries 0 and 1 stay false.
    for (int r = 2; r <= 6; ++r)
        p.Crew[size_t(r)] = a ? MaxMschSt >= r : k.MschSt >= r;
    p.Block = a || k.Erg_Art != QLatin1String("R") || k.KaenguruhKlasse;
    const bool yardstick =
        a || k.Wert_Art == QLatin1String("K") || k.Wert_Art == QLatin1String("Y") || k.Wert_Art == QLatin1String("S") ||
        k.KaenguruhKlasse;
    // Unlike the yardstick columns, which all classes together always show, these columns need at
    // least one class that is scored this way.
    const bool zeitZeit = a ? IrgendeineKlasse([](const TKlassenDaten &d) { return d.Wert_Art == QLatin1String("I"); })
                            : k.Wert_Art == QLatin1String("I");
    const bool zeitStrecke = a ? IrgendeineKlasse([](const TKlassenDaten &d) { return d.Wert_Art == QLatin1String("G"); })
                               : k.Wert_Art == QLatin1String("G");
    const bool gruppen = a ? IrgendeineKlasse([](const TKlassenDaten &d) { return d.GR_Wert; }) : k.GR_Wert;
    const bool team = a ? IrgendeineKlasse([](const TKlassenDaten &d) { return d.TeamWertung; }) : k.TeamWertung;
    p.Sek = std::clamp(o.SekWert, 0, 5);

    // Row 1 by its columns.
    struct Spalte {
        const char *edit;
        bool sichtbar;
    };
    const bool yst = p.Block && yardstick;
    const bool ystK = yst && o.YstKorr;
    // EdStmJGL and EdStmJG exclude each other, and EdYachtName shows for either option because the
    // one edit serves yacht names and bow numbers alike.
    const Spalte zeile1[] = {
        {"EdNat", o.Land},
        {"EdSNr", true},
        {"EdYachtName", o.YachtName || o.BugNr},
        {"EdStmName", true},
        {"EdStmVName", true},
        {"EdStmJGL", p.Jahrgang && o.JGLang},
        {"EdStmJG", p.Jahrgang && !o.JGLang},
        {"EdStmClub", true},
        {"EdStmDSV", !o.DSVUnterdrueckt},
        {"EdBoot", p.Block},
        {"EdYst", yst},
        {"EdYstK", ystK},
        {"EdYKGrund", ystK},
        {"EdILC", p.Block && zeitZeit},
        {"EdGPH", p.Block && zeitStrecke},
        {"EdPLT", p.Block && zeitStrecke},
        {"EdPLD", p.Block && zeitStrecke},
        {"EdQuali", gruppen},
        {"EdPKl", true},
        {"EdSK1", p.Sek >= 1},
        {"EdSK2", p.Sek >= 2},
        {"EdSK3", p.Sek >= 3},
        {"EdSK4", p.Sek >= 4},
        {"EdSK5", p.Sek >= 5},
        {"EdTeam", team},
        {"EdStGeld", true},
        {"ComboZA", true},
        {"EdStGeld2", o.NachmeldeGeld},
        {"PaEditMelK", o.MeldeKarte},
        {"PaEditSAnw", o.SegelAnweisung},
        {"PaEditChIn", o.CheckIn},
    };
    for (const Spalte &s : zeile1)
        if (s.sichtbar)
            p.Felder.insert(QLatin1String(s.edit));

    // Without the block, T stays 0 and Kompakt false.
    if (p.Block) {
        // The freed widths of the original row: what the hidden columns gave back.
        int t = o.CheckIn ? 1095 : 987;
        const struct {
            bool versteckt;
            int breite;
            bool nurMitCheckIn;
        } frei[] = {{!o.Land, 31, false},
                    {!(o.YachtName || o.BugNr), 99, false},
                    {!(p.Jahrgang && o.JGLang), 51, false},
                    {!(p.Jahrgang && !o.JGLang), 24, false},
                    {!ystK, 89, false},
                    {!zeitZeit, 40, false},
                    {!zeitStrecke, 120, false},
                    {!gruppen, 36, false},
                    {!o.MeldeKarte, 36, true},
                    {!o.SegelAnweisung, 36, true}};
        // The last two widths are taken off only with check-in, whose starting value is 108
        // higher.
        for (const auto &f : frei)
            if (f.versteckt && (o.CheckIn || !f.nurMitCheckIn))
                t -= f.breite;
        // Two secondary classes are the neutral case: none takes off 46, five add 69. Example
        // without check-in: nation, yacht name, two-digit years and yardstick correction shown, no
        // "I" or "G" scoring, no groups, Sek 2 gives 987 - 51 - 40 - 120 - 36 = 740, which is
        // compact on 800 pixels but not on 1024.
        p.T = t - (2 - p.Sek) * 23;
        p.Kompakt = KompaktVariante(p.T, bildschirmBreite);
    }

    // Bow numbers win when both options are set.
    p.YachtFeld = o.BugNr ? QStringLiteral("BugNr") : QStringLiteral("YachtName");
    p.YachtText = o.BugNr ? QStringLiteral("        Bug-Nr") : QStringLiteral("Name der Yacht");

    // The crew rows' birth fields.
    for (int r = 2; r <= 6; ++r) {
        if (!p.Crew[size_t(r)] || !p.Jahrgang)
            continue;
        // One birth field per crew member present, for example "EdVsch2JGL" or "EdCrew4JG".
        p.Felder.insert(QStringLiteral("Ed") + CrewPraefix(r) + (o.JGLang ? QStringLiteral("JGL") : QStringLiteral("JG")));
    }

    // The grid's columns follow their edits, with these additions.
    const struct {
        const char *spalte, *edit;
    } gitter[] = {{"tvGridSeNat", "EdNat"},       {"tvGridSeSNr", "EdSNr"},         {"tvGridSeStmName", "EdStmName"},
                  {"tvGridSeStmVName", "EdStmVName"}, {"tvGridSeStmJGL", "EdStmJGL"}, {"tvGridSeStmJG", "EdStmJG"},
                  {"tvGridSeStmClub", "EdStmClub"}, {"tvGridSeStmDSV", "EdStmDSV"},   {"tvGridSeBoot", "EdBoot"},
                  {"tvGridSeYstck", "EdYst"},       {"tvGridSeYstK", "EdYstK"},       {"tvGridSeYKGrund", "EdYKGrund"},
                  {"tvGridSeILC", "EdILC"},         {"tvGridSeGPH", "EdGPH"},         {"tvGridSePLT", "EdPLT"},
                  {"tvGridSePLD", "EdPLD"},         {"tvGridSeQuali", "EdQuali"},     {"tvGridSePKl", "EdPKl"},
                  {"tvGridSeSK1", "EdSK1"},         {"tvGridSeSK2", "EdSK2"},         {"tvGridSeSK3", "EdSK3"},
                  {"tvGridSeSK4", "EdSK4"},         {"tvGridSeSK5", "EdSK5"},         {"tvGridSeTeam", "EdTeam"},
                  {"tvGridSeStGeld", "EdStGeld"},   {"tvGridSeZArt", "ComboZA"},      {"tvGridSeStGeld2", "EdStGeld2"},
                  {"tvGridSeMeldeKarte", "PaEditMelK"}, {"tvGridSeSegelAnw", "PaEditSAnw"},
                  {"tvGridSeCheckIn", "PaEditChIn"}};
    // Felder must be complete by now, since an edit added later would get no grid column.
    for (const auto &g : gitter)
        if (p.Felder.contains(QLatin1String(g.edit)))
            p.Spalten.insert(QLatin1String(g.spalte));
    // The yacht edit is left out of the table above because it stands for two different grid
    // columns, of which one at most is shown.
    if (o.BugNr)
        p.Spalten.insert(QStringLiteral("tvGridSeBugNr"));
    else if (o.YachtName)
        p.Spalten.insert(QStringLiteral("tvGridSeYachtName"));
    // Only the grid loses the block's columns; the edits remain in Felder. This has to come after
    // the insertions above.
    if (p.Kompakt)
        for (const char *s : {"tvGridSeBoot", "tvGridSeYstck", "tvGridSeYstK", "tvGridSeYKGrund", "tvGridSeILC",
                              "tvGridSeGPH", "tvGridSePLT", "tvGridSePLD"})
            p.Spalten.remove(QLatin1String(s));
    // Only crew members 2 and 3 get grid columns, with names such as "tvGridSeVsch2Club"; members
    // 4 to 6 appear in the panel alone.
    for (int r = 2; r <= 3; ++r) {
        if (!p.Crew[size_t(r)])
            continue;
        const QString c = QStringLiteral("tvGridSe") + CrewPraefix(r);
        for (const char *s : {"Name", "VName", "Club"})
            p.Spalten.insert(c + QLatin1String(s));
        if (!o.DSVUnterdrueckt)
            p.Spalten.insert(c + QStringLiteral("DSV"));
        if (p.Jahrgang)
            p.Spalten.insert(c + (o.JGLang ? QStringLiteral("JGL") : QStringLiteral("JG")));
    }
    return p;
}

} // namespace tmk
