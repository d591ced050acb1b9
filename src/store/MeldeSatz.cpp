/*
 * Turns import lines, already split into field values, into boat records, matching each line to a
 * stored boat by sail number and the two name fields. The constructor loads the boats of SeSta
 * into the look-up map boote_; Vormerken must then see the data lines in file order before
 * Schreiben writes them in that order, and Abschliessen comes last. Schluesselwerte fills the
 * members that describe the current line, from which MeldeSatzPruefen makes a key and Regel the
 * stored values. A changed key is carried into the crew record, the results and boote_. A class
 * key still held by another boat becomes a claim, which Abschliessen settles.
 */
#include "store/MeldeSatz.h"

#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/MeldeImportAblauf.h"
#include "store/SeglerFeldRegeln.h"
#include "store/SeglerNachschlagen.h"
#include "store/SeglerSchluessel.h"

#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>

namespace tmk {

namespace {

// The entries the key values come from.
enum : int { kPKl = 0, kNat = 1, kSNr = 2, kStmName = 4, kStmVName = 5 };

// Both placeholders are stored in a new boat and enter its search value, so importing the same
// incomplete line again finds that boat instead of adding another.
const QString kSNrFehlt = QStringLiteral("SNr FEHLT");
const QString kNameFehlt = QStringLiteral("NAME FEHLT");

bool Ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// True for an empty text too, so callers test the length or emptiness themselves. Only "0" to "9"
// count, not other Unicode digits.
bool NurZiffernText(const QString &text)
{
    for (QChar c : text)
        if (!Ziffer(c))
            return false;
    return true;
}

QString OhneEndLeerzeichen(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

// A class that is in use and primary.
bool PrimaerKlasse(int n) { return n >= 1 && n <= 15 && Klasse[size_t(n)].Belegt && Klasse[size_t(n)].Kl_Art == QLatin1String("P"); }

// A float of the map: a decimal separator ("," or ".") at pos; else, or for anything that is no
// number, 0.
double OrcWert(const QString &wert, qsizetype pos)
{
    // The separator must stand exactly at pos: with pos 1, "1,052" gives 1.052, but "10,52" gives
    // 0 because its second character is a digit. The length test also covers the empty text.
    if (wert.size() <= pos || (wert[pos] != QLatin1Char(',') && wert[pos] != QLatin1Char('.')))
        return 0.0;
    QString t = wert;
    t[pos] = QLatin1Char('.');
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    // The field is single precision, so a number that is finite as a double but overflows a float
    // counts as no number.
    if (!ok || !std::isfinite(d) || !std::isfinite(float(d)))
        return 0.0;
    return d;
}

bool OrcFeld(const QString &feld)
{
    return feld == QLatin1String("ILC") || feld == QLatin1String("PLT") || feld == QLatin1String("GPH") ||
           feld == QLatin1String("PLD");
}

// The first 18 characters of a key: "00", sail number, nation, "&&&".
constexpr qsizetype kBootTeil = 18;
// Characters 18 and 19, counted from 0, hold the class: "03" for class 3, "00" for a boat without
// one.
QString KlassenTeil(const QString &schluessel) { return schluessel.mid(kBootTeil, 2); }

} // namespace

const std::array<TMeldeFeld, kMeldeFeldZahl> &MeldeFelder()
{
    // Built once, at the first call. The position in MeldeFeldListe is the field number used
    // throughout, so the constants kPKl to kStmVName hold only while the order of that list
    // stands.
    static const std::array<TMeldeFeld, kMeldeFeldZahl> felder = [] {
        std::array<TMeldeFeld, kMeldeFeldZahl> a;
        const QStringList liste = MeldeFeldListe();
        for (int i = 0; i < kMeldeFeldZahl; ++i) {
            const QString &e = liste[i];
            const qsizetype gleich = e.indexOf(QLatin1Char('='));
            a[size_t(i)].Label = e.left(gleich);
            // The last two characters of an entry are the width. For "A=Feld08" the "=" is at 1
            // and the size is 8, so four characters from position 2 give "Feld", and the width is
            // 8.
            a[size_t(i)].Feld = e.mid(gleich + 1, e.size() - gleich - 3);
            a[size_t(i)].Breite = e.right(2).toInt();
            a[size_t(i)].Crew = a[size_t(i)].Label.startsWith(QLatin1String("4.")) ||
                                a[size_t(i)].Label.startsWith(QLatin1String("5.")) ||
                                a[size_t(i)].Label.startsWith(QLatin1String("6."));
        }
        return a;
    }();
    return felder;
}

// Gives the position in MeldeFelder, not a CSV column, or -1 for an unknown label. Upper and lower
// case are not told apart.
int MeldeFeldNummer(const QString &label)
{
    const auto &felder = MeldeFelder();
    for (int i = 0; i < kMeldeFeldZahl; ++i)
        if (SameTextCp(felder[size_t(i)].Label, label))
            return i;
    return -1;
}

// Both "7" and "07" give 7. Other two-character texts, "12" among them, are left to KlassenNummer;
// a text of any other length is passed on as empty, so it is never cut down to a class it does not
// name.
int MeldeKlassenNummer(const QString &wert)
{
    if (wert.size() == 1 && wert[0] >= QLatin1Char('1') && wert[0] <= QLatin1Char('9'))
        return wert[0].unicode() - '0';
    if (wert.size() == 2 && wert[0] == QLatin1Char('0') && wert[1] >= QLatin1Char('1') && wert[1] <= QLatin1Char('9'))
        return wert[1].unicode() - '0';
    return KlassenNummer(wert.size() == 2 ? wert : QString());
}

TMeldeSatzSchreiber::TMeldeSatzSchreiber(std::vector<int> reihenfolge, bool plausi)
    : reihenfolge_(std::move(reihenfolge)), plausi_(plausi)
{
    TDataModule2 &dm = *DataModule2;
    for (int f : reihenfolge_)
        if (f == kPKl)
            klassenSpalte_ = true;
    Table &r = dm.Regatta;
    // The regatta can switch the DSV check off for itself; without an open regatta record only the
    // caller's choice counts.
    const bool dsvUnterdrueckt = r.Active() && !r.IsEmpty() && r.FieldByName(QStringLiteral("DSV")).AsBoolean();
    dsvPruefen_ = plausi_ && !dsvUnterdrueckt;
    crewOffen_ = dm.Crew.Active();

    // Every boat of the file, in SeSta's order (the order of the key, no filter).
    Table &st = dm.SeSta;
    const int ssnr = st.FieldByName(QStringLiteral("SSNr")).Index();
    const int snr = st.FieldByName(QStringLiteral("SNr")).Index();
    const int name = st.FieldByName(QStringLiteral("StmName")).Index();
    const int vname = st.FieldByName(QStringLiteral("StmVName")).Index();
    // Reads the records directly, without moving SeSta's cursor. A boat hidden here would later be
    // taken for a new one.
    for (int i = 0; i < st.VisibleCount(); ++i) {
        const Record *rec = st.VisibleRecord(i);
        Merken(Suchwert(st.StoredValue(rec, snr).toString(), st.StoredValue(rec, name).toString(),
                        st.StoredValue(rec, vname).toString()),
               st.StoredValue(rec, ssnr).toString());
    }
}

// The nation is not part of the search value, so a line with another nation still finds the boat.
// The separator 0x1F keeps "1" and "23" apart from "12" and "3".
QString TMeldeSatzSchreiber::Suchwert(const QString &snr, const QString &name, const QString &vname)
{
    // Compared as stored: a table keeps no trailing blanks.
    return UpperCaseCp(OhneEndLeerzeichen(snr)) + QChar(0x1F) + UpperCaseCp(OhneEndLeerzeichen(name)) + QChar(0x1F) +
           UpperCaseCp(OhneEndLeerzeichen(vname));
}

void TMeldeSatzSchreiber::Merken(const QString &suchwert, const QString &schluessel)
{
    boote_[suchwert].append(schluessel);
}

// Several boats can share a search value, so only the given key goes; the entry itself is dropped
// with its last key.
void TMeldeSatzSchreiber::Vergessen(const QString &suchwert, const QString &schluessel)
{
    auto it = boote_.find(suchwert);
    if (it == boote_.end())
        return;
    it->removeIf([&](const QString &k) { return SameTextCp(k, schluessel); });
    if (it->isEmpty())
        boote_.erase(it);
}

std::optional<QString> TMeldeSatzSchreiber::Gefunden(const QString &suchwert, const QString &klasse) const
{
    const auto it = boote_.constFind(suchwert);
    if (it == boote_.constEnd() || it->isEmpty())
        return std::nullopt;
    // The first in the order of the key, as a walk through SeSta meets it; a boat in the class
    // the file names for it before the others, so that the file finds again the boat it moved.
    const QString *erster = nullptr;
    // The first pass looks only at keys of the wanted class, the second at all of them. With "02"
    // and "05" stored and "05" wanted, the first pass ends the search although "02" sorts earlier.
    // The list is not empty, so the second pass always finds one.
    for (const bool nurKlasse : {true, false}) {
        for (const QString &k : *it)
            if ((!nurKlasse || KlassenTeil(k) == klasse) && (!erster || CompareTextCp(k, *erster) < 0))
                erster = &k;
        if (erster)
            break;
    }
    return *erster;
}

// A field without a value and an empty column both give an empty text here; the cut to the field's
// width comes before any rule is applied.
QString TMeldeSatzSchreiber::Wert(const TMeldeWerte &werte, int feld) const
{
    const auto &w = werte[size_t(feld)];
    return w ? w->left(MeldeFelder()[size_t(feld)].Breite) : QString();
}

// The uncut text, for checks and messages where a value shortened to the field's width would
// mislead.
QString TMeldeSatzSchreiber::Roh(const TMeldeWerte &werte, int feld)
{
    const auto &w = werte[size_t(feld)];
    return w ? *w : QString();
}

void TMeldeSatzSchreiber::Zeile(const QString &meldung) { Zeile(snrProt_, nat_, name_, meldung); }

// Takes the boat's data as arguments because Abschliessen reports on earlier lines, when the
// members already describe the last one.
void TMeldeSatzSchreiber::Zeile(const QString &snrProt, const QString &nat, const QString &name, const QString &meldung)
{
    protokoll_ << snrProt + QLatin1Char('\t') + nat + QLatin1Char('\t') + name + QStringLiteral("\t\t") + meldung;
}

// A boat's own key does not count as taken. The search runs on Seg, so SeSta stays on the boat
// that Schreiben is about to edit.
bool TMeldeSatzSchreiber::Belegt(const QString &schluessel, const QString &eigener) const
{
    return DataModule2->Seg.FindKey({QVariant(schluessel)}) && !(!eigener.isEmpty() && SameTextCp(schluessel, eigener));
}

// Finds a free key for the current line's class, or nothing if the boat must be skipped. Besides
// the key it sets anspruch_, which tells Schreiben that the boat wanted a class key and got one
// without class.
std::optional<QString> TMeldeSatzSchreiber::MeldeSatzPruefen(const QString &snr, const QString &nat, const QString &eigener,
                                                              bool mitKlasse)
{
    Table &seg = DataModule2->Seg;
    // FindKey must search the main key over all boats: under a filter or another index a taken key
    // would look free.
    if (seg.Filtered())
        seg.SetFiltered(false);
    if (!seg.IndexName().isEmpty() || !seg.IndexFieldNames().isEmpty())
        seg.SetIndexName(QString());
    anspruch_ = false;
    if (mitKlasse && klasse_ != QLatin1String("00")) {
        const QString schluessel = SSNrBilden(snr, nat, klasse_, 0);
        if (!Belegt(schluessel, eigener))
            return schluessel;
        // The boat that has it may leave it further down the file: asked again at the end.
        anspruch_ = true;
    }
    const QString ohneKlasse = SSNrBilden(snr, nat, QStringLiteral("00"), 0);
    // A boat that already has a key without class for this sail number and nation keeps it,
    // counter included. Otherwise each import could give it another counter.
    if (!eigener.isEmpty() && SameTextCp(eigener.left(kBootTeil + 2), ohneKlasse.left(kBootTeil + 2)))
        return eigener;
    // The first free counter is taken: if 0 and 1 are in use, the boat gets 2. Keys with a class
    // are tried with counter 0 only, so a class holds one boat per sail number and nation.
    for (int zaehler = 0; zaehler <= 99; ++zaehler) {
        const QString schluessel = SSNrBilden(snr, nat, QStringLiteral("00"), zaehler);
        if (!Belegt(schluessel, eigener))
            return schluessel;
    }
    // The counter has two digits: a hundredth boat of these data cannot be told apart.
    anspruch_ = false;
    Zeile(QStringLiteral("100 Boote ohne Klasse mit dieser Segel-Nr und diesem Landeskenner vorhanden: "
                         "Boot nicht importiert!"));
    return std::nullopt;
}

// The club the person will have after this line. A mapped club column decides even when it is
// empty; the stored club counts only where the map has no such column. Needs werte_, which
// Schreiben sets.
QString TMeldeSatzSchreiber::Club(const QString &person) const
{
    const QString feld = person + QStringLiteral("Club");
    const auto &felder = MeldeFelder();
    for (int f : reihenfolge_)
        if (felder[size_t(f)].Feld == feld)
            return OhneEndLeerzeichen(Wert(*werte_, f));
    TDataModule2 &dm = *DataModule2;
    if (Field *f = dm.SeSta.FindField(feld))
        return f->AsString();
    // The crew record the found boat had (the link of Crew is lifted for the import).
    if (!crewOffen_ || alterSchluessel_.isEmpty())
        return QString();
    return dm.Crew.Lookup(QStringLiteral("SSNr"), alterSchluessel_, feld).toString();
}

// A field SeSta lacks is a crew field. Its value waits in crewWerte_ until the boat is posted and
// its final key is known; without an open crew table it is dropped.
void TMeldeSatzSchreiber::Setzen(const QString &feld, const QString &wert)
{
    TDataModule2 &dm = *DataModule2;
    if (Field *f = dm.SeSta.FindField(feld)) {
        f->SetAsString(wert);
        return;
    }
    if (crewOffen_)
        crewWerte_.insert(feld, wert);
}

// The messages do not stop the import: a wrong number is stored as it came. Only the last step can
// replace it, with the nation.
QString TMeldeSatzSchreiber::DsvPruefen(const QString &person, QString nummer)
{
    const bool deutsch = nat_ == QLatin1String("GER") || nat_ == QLatin1String("G");
    const QString club = Club(person);
    const auto gesagt = [](const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
    // Three characters are read as a nation code in place of a number, which is accepted without a
    // message only for a foreign boat whose own nation it is.
    if (nummer.size() == 3) {
        if (!(!deutsch && SameTextCp(nummer, nat_)))
            Zeile(QStringLiteral("DSV-Nr ") + gesagt(nummer) + QStringLiteral(" ist falsch."));
        return nummer;
    }
    if (DSVNrForm(nummer)) {
        if (!clubNummern_.Suchen(nummer))
            Zeile(QStringLiteral("DSV-Nr ") + gesagt(nummer) + QStringLiteral(" wurde in Club-Datei nicht gefunden"));
        else if (!club.isEmpty() && UpperCaseCp(club) != UpperCaseCp(SuchErgebnis))
            Zeile(QStringLiteral("Club-Abkürzung ") + gesagt(club) + QStringLiteral(" und DSV-Nr ") + gesagt(nummer) +
                  QStringLiteral(" stimmen nicht überein"));
    } else if (!nummer.isEmpty()) {
        Zeile(QStringLiteral("DSV-Nr ") + gesagt(nummer) + QStringLiteral(" hat ungültiges Format"));
    } else if (deutsch && !club.isEmpty()) {
        Zeile(QStringLiteral("DSV-Nr fehlt"));
    }
    // A foreign boat with a club but no usable number gets its nation here: with nation "DEN", an
    // empty number becomes "DEN".
    if (!club.isEmpty() && nummer.size() < 3 && !deutsch)
        nummer = nat_;
    return nummer;
}

// Gives the text to store for a field; empty means the field is emptied. A full birth date also
// sets a second field, so the order of the map matters: if the year has its own column, the later
// of the two stands.
QString TMeldeSatzSchreiber::Regel(int feld, QString wert, const QString &roh)
{
    const QString &name = MeldeFelder()[size_t(feld)].Feld;
    if (feld == kSNr)
        return snr_;
    if (feld == kStmName)
        return name_;
    if (name.endsWith(QLatin1String("JGL"))) {
        // A four-digit year becomes a two-digit one; a date "dd.mm.yy" gives the person's year.
        if (wert.size() > 8) {
            // "01.02.1985" has "19" at position 6; removing it leaves "01.02.85", and "85" goes
            // into the year field. "1.2.1985" has eight characters but no point at position 2, so
            // it gives an empty text.
            const QString jh = wert.mid(wert.size() - 4, 2);
            if (jh == QLatin1String("19") || jh == QLatin1String("20"))
                wert.remove(wert.size() - 4, 2);
        }
        if (wert.size() == 8 && wert[2] == QLatin1Char('.') && wert[5] == QLatin1Char('.') &&
            NurZiffernText(wert.left(2) + wert.mid(3, 2) + wert.right(2))) {
            Setzen(name.left(name.size() - 1), wert.right(2));
            return wert;
        }
        return QString();
    }
    if (name.endsWith(QLatin1String("JG"))) {
        // "1985" becomes "85". A single digit is refused rather than padded.
        if (wert.size() > 2)
            wert = wert.right(2);
        return wert.size() == 2 && NurZiffernText(wert) ? wert : QString();
    }
    if (name == QLatin1String("Ystck"))
        return (wert.size() == 2 || wert.size() == 3) && NurZiffernText(wert) ? wert : QString();
    if (name == QLatin1String("YstckK")) {
        const std::optional<QString> korrektur = YstKorrekturText(wert);
        return korrektur ? *korrektur : Ungueltig(MeldeFelder()[size_t(feld)].Label, roh);
    }
    if (name == QLatin1String("QualRg")) {
        // The whole number is checked: cut to the field's four characters it would be another.
        bool zahl = false;
        // toInt alone would also take a sign or surrounding blanks, hence the digit test; zahl is
        // false for a number too large for an int. An empty column is no error and empties the
        // field.
        const int rang = roh.toInt(&zahl);
        if (roh.isEmpty() || (NurZiffernText(roh) && zahl && SeglerWertErlaubt(name, rang)))
            return roh;
        return Ungueltig(QStringLiteral("Quali-Rang"), roh);
    }
    if (feld == kPKl) {
        if (wert.isEmpty())
            return QString();
        // Stored without a leading zero, so "07" becomes "7", while klasse_ and the key use "07".
        // The message tells a class number that is no primary class in use from a text that is no
        // class at all.
        const int n = MeldeKlassenNummer(wert);
        if (PrimaerKlasse(n))
            return QString::number(n);
        Zeile(QStringLiteral("Primär-Klasse ") + wert +
              (n ? QStringLiteral(" existiert nicht!") : QStringLiteral(" ist ungültig!")));
        return QString();
    }
    if (name.endsWith(QLatin1String("DSV"))) {
        wert = UpperCaseCp(wert);
        // The name without "DSV" is the person's prefix, to which Club adds "Club".
        return dsvPruefen_ ? DsvPruefen(name.left(name.size() - 3), wert) : wert;
    }
    return wert;
}

// Returns an empty text in every case, so callers can return its result directly; without the
// plausibility check the value is dropped silently.
QString TMeldeSatzSchreiber::Ungueltig(const QString &bezeichnung, const QString &wert)
{
    if (plausi_)
        Zeile(bezeichnung + QStringLiteral(" \"") + wert +
              QStringLiteral("\" ungültiger Wert. Der ungültige Wert wurde nicht übernommen."));
    return QString();
}

// Vormerken and Schreiben both come through here, so a line gets the same search value in both
// runs and its count is found again.
void TMeldeSatzSchreiber::Schluesselwerte(const TMeldeWerte &werte)
{
    nat_ = Wert(werte, kNat);
    snr_ = Wert(werte, kSNr);
    if (snr_.isEmpty() || snr_ == QLatin1String(" "))
        snr_ = kSNrFehlt;
    snrProt_ = snr_.leftJustified(10, QLatin1Char(' '));
    const int kl = MeldeKlassenNummer(Wert(werte, kPKl));
    // An empty, unknown or non-primary class counts as "00", that is, no class.
    klasse_ = PrimaerKlasse(kl) ? QString::number(kl).rightJustified(2, QLatin1Char('0')) : QStringLiteral("00");
    name_ = Wert(werte, kStmName);
    if (name_.isEmpty())
        name_ = kNameFehlt;
    vname_ = Wert(werte, kStmVName);
    suchwert_ = Suchwert(snr_, name_, vname_);
}

// Counts the lines of each boat and keeps the class of the last. With classes 2, 3 and 5 on three
// lines, offen is 3 and klasse is "05".
void TMeldeSatzSchreiber::Vormerken(const TMeldeWerte &werte)
{
    Schluesselwerte(werte);
    TBootZeilen &z = zeilen_[suchwert_];
    ++z.offen;
    z.klasse = klasse_;
}

// Returns false when no key is free; nothing has been written then. Database failures leave as
// exceptions, with FehlerNr telling the stage: 802 up to the choice of the key, 803 once field
// values are written.
bool TMeldeSatzSchreiber::Schreiben(const TMeldeWerte &werte)
{
    TDataModule2 &dm = *DataModule2;
    Table &st = dm.SeSta;
    FehlerNr = 802;

    Schluesselwerte(werte);
    werte_ = &werte;
    crewWerte_.clear();
    anspruch_ = false;
    // Only the last line of a boat decides its class: the lines before it leave the class and key
    // to it (a line not noted before is taken as the only one).
    QString dateiKlasse = klasse_;
    klasseEntscheiden_ = klassenSpalte_;
    if (const auto z = zeilen_.find(suchwert_); z != zeilen_.end()) {
        dateiKlasse = z->klasse;
        // Counts down to the boat's last line: of three lines the first two leave 2 and 1, and the
        // third reaches 0 and decides. Without a class column no line decides.
        klasseEntscheiden_ = klassenSpalte_ && --z->offen <= 0;
    }

    // Is the boat there?
    const std::optional<QString> alt = Gefunden(suchwert_, klassenSpalte_ ? dateiKlasse : QString());
    alterSchluessel_ = alt.value_or(QString());
    QString schluessel;
    if (alt) {
        if (!st.FindKey({QVariant(*alt)}))
            throw EDatabaseError(QStringLiteral("Das Boot \"%1\" wurde in der Seglerdatei nicht gefunden.").arg(*alt));
        schluessel = *alt;
        // Without a class column, or in the class it has, the boat keeps its key; else the key is
        // made of the sail number and nation it keeps.
        if (klasseEntscheiden_ && klasse_ != KlassenText(st.FieldByName(QStringLiteral("PKl")).AsString())) {
            // Built from the stored sail number and nation, since a found boat keeps those and its
            // key must match them.
            const std::optional<QString> neu = MeldeSatzPruefen(st.FieldByName(QStringLiteral("SNr")).AsString(),
                                                                st.FieldByName(QStringLiteral("Nat")).AsString(), *alt, true);
            if (!neu)
                return false;
            schluessel = *neu;
        }
    } else {
        // As the record stores them: without trailing blanks.
        const std::optional<QString> neu =
            MeldeSatzPruefen(OhneEndLeerzeichen(snr_), OhneEndLeerzeichen(nat_), QString(), klasseEntscheiden_);
        if (!neu)
            return false;
        schluessel = *neu;
    }

    try {
        if (alt) {
            st.Edit();
        } else {
            st.Append();
            for (const char *f : {"CheckIn", "SegelAnw", "MeldeKarte"})
                st.FieldByName(QLatin1String(f)).SetAsBoolean(false);
            // What the boat is looked up and keyed by, also where the map has no column for it.
            st.FieldByName(QStringLiteral("SNr")).SetAsString(snr_);
            st.FieldByName(QStringLiteral("Nat")).SetAsString(nat_);
            st.FieldByName(QStringLiteral("StmName")).SetAsString(name_);
            st.FieldByName(QStringLiteral("StmVName")).SetAsString(vname_);
        }
        st.FieldByName(QStringLiteral("SSNr")).SetAsString(schluessel);

        // The fields, in the order of the map.
        for (int feld : reihenfolge_) {
            const TMeldeFeld &f = MeldeFelder()[size_t(feld)];
            if (f.Crew && !crewOffen_)
                continue; // no crew table: crew members 4 to 6 are dropped
            if (alt && (feld == kNat || feld == kSNr || feld == kStmName || feld == kStmVName))
                continue; // a found boat keeps its nation, sail number and names
            const QString wert = Wert(werte, feld);
            const QString roh = Roh(werte, feld);
            if (OrcFeld(f.Feld)) {
                // ILC and PLT have one digit before the separator, as in "1,052"; GPH and PLD have
                // three, as in "612,4".
                const double zahl = OrcWert(wert, f.Feld == QLatin1String("ILC") || f.Feld == QLatin1String("PLT") ? 1 : 3);
                const bool erlaubt = SeglerWertErlaubt(f.Feld, zahl);
                if (!erlaubt)
                    Ungueltig(f.Label, roh);
                FehlerNr = 803;
                // The field holds the number in single precision.
                if (erlaubt)
                    st.FieldByName(f.Feld).SetAsFloat(double(float(zahl)));
                else
                    st.FieldByName(f.Feld).Clear();
                continue;
            }
            // Called even where the class is then left alone, because the message about a bad
            // class comes from here.
            QString gespeichert = Regel(feld, wert, roh);
            if (feld == kPKl) {
                // The class is its key's: decided by the boat's last line, none while it is taken.
                if (!klasseEntscheiden_ && alt)
                    continue;
                // Keeps PKl in step with the key: a new boat whose class is not decided yet, or
                // one that must wait for its class key, has "00" in the key and so an empty class.
                if (!klasseEntscheiden_ || anspruch_)
                    gespeichert.clear();
            }
            FehlerNr = 803;
            Setzen(f.Feld, gespeichert);
        }
        st.FieldByName(QStringLiteral("SSNr")).SetAsString(schluessel);
        st.Post();
    } catch (...) {
        // The boat is not stored half-written.
        if (st.Editing())
            st.Cancel();
        throw;
    }

    // Its crew record follows the key and takes the crew members' values.
    Table &c = dm.Crew;
    if (crewOffen_) {
        try {
            // The crew record must move to the new key first; otherwise the search below would
            // miss it and append a second one.
            CrewSSNrAendern(schluessel, alterSchluessel_);
            if (!crewWerte_.isEmpty()) {
                if (c.Locate(QStringLiteral("SSNr"), schluessel, LocateOption::CaseInsensitive)) {
                    c.Edit();
                } else {
                    c.Append();
                    c.FieldByName(QStringLiteral("SSNr")).SetAsString(schluessel);
                }
                for (auto it = crewWerte_.constBegin(); it != crewWerte_.constEnd(); ++it)
                    c.FieldByName(it.key()).SetAsString(it.value());
                c.Post();
            }
        } catch (...) {
            if (c.Editing())
                c.Cancel();
            throw;
        }
    }
    // A found boat whose key changed takes its results along.
    if (alt && !SameTextCp(schluessel, *alt)) {
        // SegelNrInErgebnissen gets only the new key as an argument; the old one is in the global
        // VorherSSNr for the length of the call and is put back even after an exception.
        QScopedValueRollback<QString> vorher(VorherSSNr, *alt);
        SegelNrInErgebnissen(schluessel);
    }

    // The look-up table follows: the boat under what it now stores.
    if (alt)
        Vergessen(suchwert_, *alt);
    // Read back from the table because stored values can differ from the line's: a found boat
    // keeps its names, and later lines must find it under those.
    if (st.FindKey({QVariant(schluessel)})) {
        const QString snr = st.FieldByName(QStringLiteral("SNr")).AsString();
        const QString nat = st.FieldByName(QStringLiteral("Nat")).AsString();
        const QString gespeichert =
            Suchwert(snr, st.FieldByName(QStringLiteral("StmName")).AsString(), st.FieldByName(QStringLiteral("StmVName")).AsString());
        Merken(gespeichert, schluessel);
        // Noted only once the boat is stored under its key without class. The protocol data go
        // along, since the members will hold another line by the time the claim is settled.
        if (anspruch_)
            ansprueche_.push_back({schluessel, SSNrBilden(snr, nat, klasse_, 0), QString::number(klasse_.toInt()), gespeichert,
                                   snrProt_, nat_, name_, klasse_});
    }
    werte_ = nullptr;
    return true;
}

// To be called after the boat is posted under its new key: crew record first, then results, as in
// Schreiben.
void TMeldeSatzSchreiber::SchluesselFolgen(const QString &schluessel, const QString &alt)
{
    if (crewOffen_)
        CrewSSNrAendern(schluessel, alt);
    QScopedValueRollback<QString> vorher(VorherSSNr, alt);
    SegelNrInErgebnissen(schluessel);
}

// Gives waiting boats their class key if the boat that held it has meanwhile moved. Must run after
// the last Schreiben, since any later line could still free a key.
void TMeldeSatzSchreiber::Abschliessen()
{
    Table &st = DataModule2->SeSta;
    for (const TAnspruch &a : ansprueche_) {
        FehlerNr = 802;
        // Claims are settled in file order, so if two boats want the same key the first gets it.
        // The other stays stored without a class and is reported.
        if (Belegt(a.klassenSchluessel, a.schluessel)) {
            Zeile(a.snrProt, a.nat, a.name,
                  QStringLiteral("Segel-Nr und Landeskenner in der Klasse \"") + a.klasse + QStringLiteral("\" bereits vorhanden"));
            continue;
        }
        if (!st.FindKey({QVariant(a.schluessel)}))
            throw EDatabaseError(QStringLiteral("Das Boot \"%1\" wurde in der Seglerdatei nicht gefunden.").arg(a.schluessel));
        FehlerNr = 803;
        try {
            st.Edit();
            // Key and class change in one post, so the record is not stored with a class that its
            // key does not show.
            st.FieldByName(QStringLiteral("SSNr")).SetAsString(a.klassenSchluessel);
            st.FieldByName(QStringLiteral("PKl")).SetAsString(a.pkl);
            st.Post();
        } catch (...) {
            if (st.Editing())
                st.Cancel();
            throw;
        }
        SchluesselFolgen(a.klassenSchluessel, a.schluessel);
        Vergessen(a.suchwert, a.schluessel);
        Merken(a.suchwert, a.klassenSchluessel);
    }
    // A second call finds nothing to do.
    ansprueche_.clear();
}

} // namespace tmk
