#include "store/ErgRegeln.h"

#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/ErgebPuffer.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tmk {

namespace {


const QString ergNullZeit = QStringLiteral("00:00:00");

void ErgGeaendert() { SpeichernStatus(2); }

QString ErgZeitWert(const QString &zeit) { return ZeitLeer(zeit) ? QString() : zeit; }

// A row is written only while entry is set up and no re-scoring posts, and only when a check or
// SegPosten marked its view.
bool ErgSchreibtZeile() { return ErgEingabeAktiv && !NachwertungAktiv; }

void ErgAnsichtGebucht(Table &t, ErgAnsicht welche, bool &marke)
{
    if (!ErgSchreibtZeile())
        return;
    ErgGeaendert();
    if (!marke)
        return;
    ErgebZeileSchreiben(t, welche);
    marke = false;
}

// ---------------------------------------------------------------- Seg

void SegBeforeInsert(Table &) { Abort(); }

void SegBeforeEdit(Table &t)
{
    // The rank the row had when its edit began (the rank edit still showed it then).
    AlterGesegRang = t.FieldByName(QStringLiteral("GesegRg")).AsString();
}

void SegBeforePost(Table &)
{
    if (!RoutinePostet)
        Oberflaeche().ErgEintragPruefen();
}

void SegAfterPost(Table &t) { ErgAnsichtGebucht(t, ErgAnsicht::Seg, ErgebPuffer.SegGeaendert); }

void SegAfterScroll(Table &t)
{
    // While a routine walks the view, or its controls do not follow it, no boat is shown.
    if (ErgEingabeAktiv && !RoutinePostet && !t.ControlsDisabled())
        Oberflaeche().ErgZeileEinrichten();
}

} // namespace


void ErgRegelnBinden()
{
    TDataModule2 &dm = *DataModule2;
    dm.Seg.BeforeInsert = SegBeforeInsert;
    dm.Seg.BeforeEdit = SegBeforeEdit;
    dm.Seg.BeforePost = SegBeforePost;
    dm.Seg.AfterPost = SegAfterPost;
    dm.Seg.AfterDelete = [](Table &) { ErgGeaendert(); };
    dm.Seg.AfterScroll = SegAfterScroll;
    dm.Seg.AfterClose = [](Table &) { Oberflaeche().ErgSeiteGeschlossen(false); };
    dm.SegZE.AfterPost = [](Table &t) {
        // The pick list writes only what finishing order or a rank insertion gave the boat.
        if (RangEinfuegen || ZieleinlaufModus)
            ErgAnsichtGebucht(t, ErgAnsicht::SegZE, ErgebPuffer.SegZEGeaendert);
        else if (ErgSchreibtZeile())
            ErgGeaendert();
    };
    dm.SegDr.AfterPost = [](Table &t) { ErgAnsichtGebucht(t, ErgAnsicht::SegDr, ErgebPuffer.SegDrGeaendert); };
    dm.Ergeb.AfterPost = [](Table &) {
        if (!NachwertungAktiv)
            ErgGeaendert();
    };
    dm.Ergeb.AfterClose = [](Table &) { Oberflaeche().ErgSeiteGeschlossen(true); };
    // A result typed into a sailors view is stored in the sailors file and, by the view's
    // AfterPost, in the results file: one transaction, so that no kill keeps one without the other.
    for (Table *t : {&dm.Seg, &dm.SegZE, &dm.SegDr})
        t->SetPostsTogetherWith({&dm.Ergeb});
}

// ---------------------------------------------------------------- staging

void ErgebZeileSchreiben(Table &t, ErgAnsicht welche)
{
    TErgebPuffer &p = ErgebPuffer;
    auto text = [&t](const char *feld, int breite) {
        return t.FieldByName(QLatin1String(feld)).AsString().left(breite);
    };
    const int k = ZeilenKlasse(t);
    const TKlassenDaten &kl = Klasse[size_t(k)];
    p.SSNr = text("SSNr", 22);
    p.WfNr = int16_t(AktWfNr);
    p.GesegRang = text("GesegRg", 3);
    // Seg holds the class start in StartZt of a stop-watch or clock-time class: only an
    // individual start is the boat's own.
    if (welche != ErgAnsicht::Seg || (k > 0 && kl.Erg_Art == QLatin1String("S")))
        p.IndStartZt = ErgZeitWert(text("StartZt", 8));
    p.GestopZeit = ErgZeitWert(text("GestopZt", 8));
    p.GesegZeit = ErgZeitWert(text("GesegZt", 8));
    p.WiedGutPkt = text("WiedGutPk", 5);
    p.DNF = text("DNF", 3);
    // The row's Z-flag count is the boat's in every view: a rank moved through SegZE or SegDr
    // must not lose it.
    p.AnzZFP = int16_t(t.FieldByName(QStringLiteral("AnzZFP")).AsInteger());
    p.PKlGr = k > 0 && kl.GR_Wert ? text("PKl", 2) : QString();
    UpdateErgeb(p.SSNr, AktWfNr);
}

// ---------------------------------------------------------------- result codes

const QStringList &ErgKuerzel()
{
    static const QStringList liste{QStringLiteral("RDG"), QStringLiteral("ZFP"), QStringLiteral("SCP"),
                                   QStringLiteral("DNF"), QStringLiteral("RET"), QStringLiteral("OCS"),
                                   QStringLiteral("DSQ"), QStringLiteral("DNE"), QStringLiteral("BFD"),
                                   QStringLiteral("SRS"), QStringLiteral("DNS"), QStringLiteral("DNC"),
                                   QStringLiteral("DNA"), QStringLiteral("DGM"), QStringLiteral("DPI")};
    return liste;
}

namespace {

// A three-letter code as one number: scoring looks codes up for every result of a run.
constexpr std::uint64_t KuerzelZahl(char16_t a, char16_t b, char16_t c)
{
    return (std::uint64_t(a) << 32) | (std::uint64_t(b) << 16) | std::uint64_t(c);
}

const std::array<std::uint64_t, 15> &KuerzelZahlen()
{
    static const std::array<std::uint64_t, 15> zahlen = [] {
        std::array<std::uint64_t, 15> z{};
        const QStringList &liste = ErgKuerzel();
        for (size_t i = 0; i < z.size(); ++i)
            z[i] = KuerzelZahl(liste[qsizetype(i)][0].unicode(), liste[qsizetype(i)][1].unicode(),
                               liste[qsizetype(i)][2].unicode());
        return z;
    }();
    return zahlen;
}

} // namespace

int KuerzelNr(const QString &code)
{
    if (code.size() != 3)
        return -1;
    const std::uint64_t zahl = KuerzelZahl(code[0].unicode(), code[1].unicode(), code[2].unicode());
    const std::array<std::uint64_t, 15> &zahlen = KuerzelZahlen();
    for (size_t i = 0; i < zahlen.size(); ++i)
        if (zahlen[i] == zahl)
            return int(i);
    return -1;
}

namespace {

bool KuerzelIn(const QString &code, std::initializer_list<int> nummern)
{
    const int n = KuerzelNr(code);
    return n >= 0 && std::find(nummern.begin(), nummern.end(), n) != nummern.end();
}

} // namespace

bool KuerzelOhneRang(const QString &code) { return KuerzelIn(code, {3, 5, 8, 9, 10, 11, 12, 13}); }
bool KuerzelOhneStart(const QString &code) { return KuerzelIn(code, {5, 8, 10, 11, 12}); }
bool KuerzelOhneZiel(const QString &code) { return KuerzelIn(code, {3, 5, 8, 10, 11, 12}); }
bool KuerzelMitPunkten(const QString &code) { return KuerzelIn(code, {0, 2, 14}); }

// ---------------------------------------------------------------- the row of an entry view

QString ZeilenWert(Table &t, const char *feld) { return t.FieldByName(QLatin1String(feld)).AsString(); }

void ZeilenWertSetzen(Table &t, const char *feld, const QString &wert)
{
    Field &f = t.FieldByName(QLatin1String(feld));
    if (f.AsString() != wert)
        f.SetAsString(wert);
}

int KlassenIndex(const QString &pkl)
{
    bool ok = false;
    const int k = pkl.trimmed().toInt(&ok);
    return ok && k >= 1 && k <= 15 ? k : 0;
}

int ZeilenKlasse(Table &t) { return KlassenIndex(ZeilenWert(t, "PKl")); }

// ---------------------------------------------------------------- ranks, times, sort keys

int RangZahl(const QString &rang)
{
    if (rang.isEmpty() || rang.size() > 9)
        return -1;
    int n = 0;
    for (QChar c : rang) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

bool ZeitLeer(const QString &zeit)
{
    // Only the mask's blanks and separators: nothing was typed.
    for (QChar c : zeit)
        if (c != QLatin1Char(' ') && c != QLatin1Char(':'))
            return false;
    return true;
}

QString StartZeitSlots(const QString &startZeit)
{
    QString s = startZeit.left(120);
    s.truncate(s.size() - s.size() % 8);
    while (s.size() < 120)
        s += ergNullZeit;
    return s;
}

QString StartZeitSlot(const QString &startZeit, int wf)
{
    if (wf < 1 || wf > 15)
        return ergNullZeit;
    return StartZeitSlots(startZeit).mid(8 * (wf - 1), 8);
}

std::optional<QString> KlassenStartZeit(int kl)
{
    Table &k = DataModule2->Klassen;
    if (!k.Active() || kl < 1 || kl > 15)
        return std::nullopt;
    // Both fields, so that a class found with an empty StartZeit differs from none found.
    const QVariant v = k.Lookup(QStringLiteral("KlNr"), kl, QStringLiteral("KlNr;StartZeit"));
    if (!v.isValid())
        return std::nullopt;
    return v.toList().value(1).toString();
}

QString ErgSortSchluessel(const QString &dnf, const QString &ergArt, const QString &rang, const QString &stopZeit)
{
    if (!dnf.isEmpty())
        return QLatin1Char('7') + dnf;
    if (ergArt == QLatin1String("R")) {
        // A rank typed with a leading zero sorts as the same rank.
        const int n = RangZahl(rang);
        return QLatin1Char('5') + (n >= 0 ? QString::number(n) : rang).rightJustified(3, QLatin1Char(' '), true);
    }
    return QStringLiteral("3000") + ErgZeitWert(stopZeit);
}

// ---------------------------------------------------------------- row numbers

int ZielNrVergeben()
{
    const int nr = 1000 + int(ErgZeilenZaehler);
    if (nr > ErgZeilenMax) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Nach Zieleinlauf können höchstens 998 Boote eingegeben werden!\n"
                                        "Dieses Boot wurde nicht übernommen. Bitte geben Sie die weiteren "
                                        "Ergebnisse nach Seglerliste ein."),
                         MsgButtons::Ok);
        return 0;
    }
    ++ErgZeilenZaehler;
    return nr;
}

} // namespace tmk
