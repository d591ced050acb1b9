#include "store/MeldeSatz.h"

#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/MeldeImportAblauf.h"
#include "store/SeglerNachschlagen.h"
#include "store/SeglerSchluessel.h"

#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>
#include <cstring>

namespace tmk {

namespace {

// The entries the key values come from.
enum : int { kPKl = 0, kNat = 1, kSNr = 2, kStmName = 4, kStmVName = 5 };

const QString kSNrFehlt = QStringLiteral("SNr FEHLT");
const QString kNameFehlt = QStringLiteral("NAME FEHLT");

bool Ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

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
// number, 0. Passes through single precision, as the field holds it.
double OrcWert(const QString &wert, qsizetype pos)
{
    if (wert.size() <= pos || (wert[pos] != QLatin1Char(',') && wert[pos] != QLatin1Char('.')))
        return 0.0;
    QString t = wert;
    t[pos] = QLatin1Char('.');
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    const float f = float(d);
    if (!ok || !std::isfinite(d) || !std::isfinite(f))
        return 0.0;
    return double(f);
}

} // namespace

const std::array<TMeldeFeld, kMeldeFeldZahl> &MeldeFelder()
{
    static const std::array<TMeldeFeld, kMeldeFeldZahl> felder = [] {
        std::array<TMeldeFeld, kMeldeFeldZahl> a;
        const QStringList liste = MeldeFeldListe();
        for (int i = 0; i < kMeldeFeldZahl; ++i) {
            const QString &e = liste[i];
            const qsizetype gleich = e.indexOf(QLatin1Char('='));
            a[size_t(i)].Label = e.left(gleich);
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

int MeldeFeldNummer(const QString &label)
{
    const auto &felder = MeldeFelder();
    for (int i = 0; i < kMeldeFeldZahl; ++i)
        if (SameTextCp(felder[size_t(i)].Label, label))
            return i;
    return -1;
}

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
    const bool dsvUnterdrueckt = r.Active() && !r.IsEmpty() && r.FieldByName(QStringLiteral("DSV")).AsBoolean();
    dsvPruefen_ = plausi_ && !dsvUnterdrueckt;
    crewOffen_ = dm.Crew.Active();

    // Every boat of the file, in SeSta's order (the order of the key, no filter).
    Table &st = dm.SeSta;
    const int ssnr = st.FieldByName(QStringLiteral("SSNr")).Index();
    const int snr = st.FieldByName(QStringLiteral("SNr")).Index();
    const int name = st.FieldByName(QStringLiteral("StmName")).Index();
    const int vname = st.FieldByName(QStringLiteral("StmVName")).Index();
    for (int i = 0; i < st.VisibleCount(); ++i) {
        const Record *rec = st.VisibleRecord(i);
        Merken(Suchwert(st.StoredValue(rec, snr).toString(), st.StoredValue(rec, name).toString(),
                        st.StoredValue(rec, vname).toString()),
               st.StoredValue(rec, ssnr).toString());
    }
}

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

void TMeldeSatzSchreiber::Vergessen(const QString &suchwert, const QString &schluessel)
{
    auto it = boote_.find(suchwert);
    if (it == boote_.end())
        return;
    it->removeIf([&](const QString &k) { return SameTextCp(k, schluessel); });
    if (it->isEmpty())
        boote_.erase(it);
}

std::optional<QString> TMeldeSatzSchreiber::Gefunden(const QString &suchwert) const
{
    const auto it = boote_.constFind(suchwert);
    if (it == boote_.constEnd() || it->isEmpty())
        return std::nullopt;
    // The first in the order of the key, as a walk through SeSta meets it.
    const QString *erster = &it->front();
    for (const QString &k : *it)
        if (CompareTextCp(k, *erster) < 0)
            erster = &k;
    return *erster;
}

QString TMeldeSatzSchreiber::Wert(const TMeldeWerte &werte, int feld) const
{
    const auto &w = werte[size_t(feld)];
    return w ? w->left(MeldeFelder()[size_t(feld)].Breite) : QString();
}

void TMeldeSatzSchreiber::Zeile(const QString &meldung)
{
    protokoll_ << snrProt_ + QLatin1Char('\t') + nat_ + QLatin1Char('\t') + name_ + QStringLiteral("\t\t") + meldung;
}

std::optional<QString> TMeldeSatzSchreiber::MeldeSatzPruefen(const QString &eigener)
{
    Table &seg = DataModule2->Seg;
    if (seg.Filtered())
        seg.SetFiltered(false);
    if (!seg.IndexName().isEmpty() || !seg.IndexFieldNames().isEmpty())
        seg.SetIndexName(QString());
    int zaehler = 0;
    for (;;) {
        const QString schluessel = SSNrBilden(snr_, nat_, klasse_, zaehler);
        const bool belegt =
            seg.FindKey({QVariant(schluessel)}) && !(!eigener.isEmpty() && SameTextCp(schluessel, eigener));
        if (!belegt)
            return schluessel;
        if (klasse_ != QLatin1String("00")) {
            Zeile(QStringLiteral("Segel-Nr und Landeskenner in der Klasse \"") + klasse_ +
                  QStringLiteral("\" bereits vorhanden"));
            doppelt_ = true;
            klasse_ = QStringLiteral("00");
            zaehler = 0;
            continue;
        }
        // The counter has two digits: a hundredth boat of these data cannot be told apart.
        if (zaehler == 99) {
            Zeile(QStringLiteral("100 Boote ohne Klasse mit dieser Segel-Nr und diesem Landeskenner vorhanden: "
                                 "Boot nicht importiert!"));
            return std::nullopt;
        }
        ++zaehler;
    }
}

QString TMeldeSatzSchreiber::Lesen(const QString &feld) const
{
    TDataModule2 &dm = *DataModule2;
    if (Field *f = dm.SeSta.FindField(feld))
        return f->AsString();
    if (const auto it = crewWerte_.constFind(feld); it != crewWerte_.constEnd())
        return *it;
    // The crew record the found boat had (the link of Crew is lifted for the import).
    if (!crewOffen_ || alterSchluessel_.isEmpty())
        return QString();
    return dm.Crew.Lookup(QStringLiteral("SSNr"), alterSchluessel_, feld).toString();
}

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

QString TMeldeSatzSchreiber::DsvPruefen(const QString &person, QString nummer)
{
    const bool deutsch = nat_ == QLatin1String("GER") || nat_ == QLatin1String("G");
    const QString club = Lesen(person + QStringLiteral("Club"));
    const auto gesagt = [](const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
    if (nummer.size() == 3) {
        if (!(!deutsch && SameTextCp(nummer, nat_)))
            Zeile(QStringLiteral("DSV-Nr ") + gesagt(nummer) + QStringLiteral(" ist falsch."));
        return nummer;
    }
    const auto in = [](QChar c, const char *zeichen) { return c.unicode() < 128 && std::strchr(zeichen, char(c.unicode())); };
    const bool form = (nummer.size() == 4 && in(nummer[0], "BHNRST") && Ziffer(nummer[1])) ||
                      (nummer.size() == 5 && in(nummer[1], "ACGHRVW") && Ziffer(nummer[2]));
    if (form) {
        if (!ClubZuDSVNr(nummer))
            Zeile(QStringLiteral("DSV-Nr ") + gesagt(nummer) + QStringLiteral(" wurde in Club-Datei nicht gefunden"));
        else if (!club.isEmpty() && UpperCaseCp(club) != UpperCaseCp(SuchErgebnis))
            Zeile(QStringLiteral("Club-Abkürzung ") + gesagt(club) + QStringLiteral(" und DSV-Nr ") + gesagt(nummer) +
                  QStringLiteral(" stimmen nicht überein"));
    } else if (!nummer.isEmpty()) {
        Zeile(QStringLiteral("DSV-Nr ") + gesagt(nummer) + QStringLiteral(" hat ungültiges Format"));
    } else if (deutsch && !club.isEmpty()) {
        Zeile(QStringLiteral("DSV-Nr fehlt"));
    }
    if (!club.isEmpty() && nummer.size() < 3 && !deutsch)
        nummer = nat_;
    return nummer;
}

QString TMeldeSatzSchreiber::Regel(int feld, QString wert)
{
    const QString &name = MeldeFelder()[size_t(feld)].Feld;
    if (feld == kSNr)
        return snr_;
    if (feld == kStmName)
        return name_;
    if (name.endsWith(QLatin1String("JGL"))) {
        // A four-digit year becomes a two-digit one; a date "dd.mm.yy" gives the person's year.
        if (wert.size() > 8) {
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
        if (wert.size() > 2)
            wert = wert.right(2);
        return wert.size() == 2 && NurZiffernText(wert) ? wert : QString();
    }
    if (name == QLatin1String("Ystck"))
        return (wert.size() == 2 || wert.size() == 3) && NurZiffernText(wert) ? wert : QString();
    if (name == QLatin1String("QualRg")) {
        if (wert.isEmpty() || NurZiffernText(wert))
            return wert;
        if (plausi_)
            Zeile(QStringLiteral("Quali-Rang \"") + wert +
                  QStringLiteral("\" ungültiger Wert. Der ungültige Wert wurde nicht übernommen."));
        return QString();
    }
    if (feld == kPKl) {
        if (wert.isEmpty() || doppelt_)
            return QString();
        const int n = MeldeKlassenNummer(wert);
        if (PrimaerKlasse(n))
            return QString::number(n);
        Zeile(QStringLiteral("Primär-Klasse ") + wert +
              (n ? QStringLiteral(" existiert nicht!") : QStringLiteral(" ist ungültig!")));
        return QString();
    }
    if (name.endsWith(QLatin1String("DSV"))) {
        wert = UpperCaseCp(wert);
        return dsvPruefen_ ? DsvPruefen(name.left(name.size() - 3), wert) : wert;
    }
    return wert;
}

bool TMeldeSatzSchreiber::Schreiben(const TMeldeWerte &werte)
{
    TDataModule2 &dm = *DataModule2;
    Table &st = dm.SeSta;
    FehlerNr = 802;

    // The key values.
    nat_ = Wert(werte, kNat);
    snr_ = Wert(werte, kSNr);
    if (snr_.isEmpty() || snr_ == QLatin1String(" "))
        snr_ = kSNrFehlt;
    snrProt_ = snr_.leftJustified(10, QLatin1Char(' '));
    const int kl = MeldeKlassenNummer(Wert(werte, kPKl));
    klasse_ = PrimaerKlasse(kl) ? QString::number(kl).rightJustified(2, QLatin1Char('0')) : QStringLiteral("00");
    name_ = Wert(werte, kStmName);
    if (name_.isEmpty())
        name_ = kNameFehlt;
    vname_ = Wert(werte, kStmVName);
    doppelt_ = false;
    crewWerte_.clear();

    // Is the boat there?
    const std::optional<QString> alt = Gefunden(Suchwert(snr_, name_, vname_));
    alterSchluessel_ = alt.value_or(QString());
    QString schluessel;
    if (alt) {
        if (!st.FindKey({QVariant(*alt)}))
            throw EDatabaseError(QStringLiteral("Das Boot \"%1\" wurde in der Seglerdatei nicht gefunden.").arg(*alt));
        QString altePKl = st.FieldByName(QStringLiteral("PKl")).AsString();
        if (altePKl.size() == 1)
            altePKl.prepend(QLatin1Char('0'));
        if (altePKl.isEmpty())
            altePKl = QStringLiteral("00");
        schluessel = *alt;
        // Without a class column, or in the class it has, the boat keeps its key.
        if (klassenSpalte_ && klasse_ != altePKl) {
            const std::optional<QString> neu = MeldeSatzPruefen(*alt);
            if (!neu)
                return false;
            schluessel = *neu;
        }
    } else {
        const std::optional<QString> neu = MeldeSatzPruefen(QString());
        if (!neu)
            return false;
        schluessel = *neu;
    }

    try {
        if (alt) {
            st.Edit();
            if (doppelt_)
                st.FieldByName(QStringLiteral("PKl")).Clear();
        } else {
            st.Append();
            for (const char *f : {"CheckIn", "SegelAnw", "MeldeKarte"})
                st.FieldByName(QLatin1String(f)).SetAsBoolean(false);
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
            if (f.Feld == QLatin1String("ILC") || f.Feld == QLatin1String("PLT") || f.Feld == QLatin1String("GPH") ||
                f.Feld == QLatin1String("PLD")) {
                const double zahl = OrcWert(wert, f.Feld == QLatin1String("ILC") || f.Feld == QLatin1String("PLT") ? 1 : 3);
                FehlerNr = 803;
                st.FieldByName(f.Feld).SetAsFloat(zahl);
            } else {
                const QString gespeichert = Regel(feld, wert);
                FehlerNr = 803;
                Setzen(f.Feld, gespeichert);
            }
        }
        if (!alt && doppelt_)
            st.FieldByName(QStringLiteral("PKl")).Clear();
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
        QScopedValueRollback<QString> vorher(VorherSSNr, *alt);
        SegelNrInErgebnissen(schluessel);
    }

    // The look-up table follows: the boat under what it now stores.
    if (alt)
        Vergessen(Suchwert(snr_, name_, vname_), *alt);
    if (st.FindKey({QVariant(schluessel)}))
        Merken(Suchwert(st.FieldByName(QStringLiteral("SNr")).AsString(), st.FieldByName(QStringLiteral("StmName")).AsString(),
                        st.FieldByName(QStringLiteral("StmVName")).AsString()),
               schluessel);
    return true;
}

} // namespace tmk
