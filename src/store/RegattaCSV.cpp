#include "store/RegattaCSV.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "platform/text/CodePage.h"
#include "platform/text/GanzeDatei.h"
#include "platform/text/SystemFehler.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "store/Dateidialoge.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"
#include "store/Oberflaeche.h"
#include "store/WfRegeln.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSet>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tmk {

TCSVFelder CSVFelder()
{
    TCSVFelder l;
    l.Regatta = QStringList{
        "RegName#40", "RegDatum#18", "WfLeiter#30", "Schiedsrichter#B", "SchiedsrName#30", "Land#B",
        "LastLK#3", "YachtNa_SNr#B", "YNameListe#B", "IndYstK#B", "JGLang#B", "KombiWert#SI",
        "CheckIn#B", "MeldeKarte#B", "SegelAnw#B", "Wind#1", "Bahn#1", "NamenStrukt#1", "NamenNeben#B",
        "MarginsErweit#B", "TopMargin#F", "BottomMargin#F", "DSV#B", "Sprache#8", "Grafik#B",
        "GrafikName#30", "GrafikForm#1", "GrupArt#SI", "GrupZahl#SI", "GrupPaare#SI", "GrupGoldZahl#SI",
        "GrupGoldKlNr#SI", "GrupSilberKlNr#SI", "GrupWfn#B", "WerbeGraf#B", "ResA1#1",
        "MOF_Parameter#20", "HTM_KopfErweit#B", "HTM_Club#B", "HTM_ErgKl#B", "HTM_Veranst#B",
        "HTM_WFLTR#B", "HTM_Jury#B", "HTM_PktSyst#B", "HTM_WertArt#B", "HTM_Datum#B", "HTM_Revier#B",
        "HTM_Param#B", "MOF_FinWf#B", "BugNr_SNr#B", "BugNr_Liste#B", "ReserveS#SI", "ResA5#5",
        "FontHTMKopf#9", "NmGeld#B", "ReservB#B",
    };
    l.Klassen = QStringList{
        "KlNr#SI", "KlName#25", "Wert_Art#1", "W_Art#25", "Erg_Art#1", "E_Art#15", "Pkt_System#3",
        "RL_Wert#B", "Q_Fakt#F", "Msch_St#1", "Jahrgang#B", "Kl_Art#1", "GR_Wert#B", "MO-F#B",
        "Anz_Strei#SI", "Anz_Segler#SI", "ZtVersatz#30", "Gewert_Ok#1", "Gewert_Wf#15", "PrimWert#B",
        "StartZeit#120", "Erg_Status#SI", "DrProtokoll#SI", "WeDetails#SI", "TeamWertung#B",
        "ReserveF#F", "ReserveA5#5", "KlHinweis#250", "ResB#B",
    };
    l.Segler = QStringList{
        "SSNr#22", "LNr#SI", "Nat#3", "SNr#10", "YachtName#16", "StmName#20", "StmVName#15", "StmJG#2",
        "StmJGL#8", "StmClub#8", "StmDSV#5", "VschName#20", "VschVName#15", "VschJG#2", "VschJGL#8",
        "VschClub#8", "VschDSV#5", "Vsch2Name#20", "Vsch2VName#15", "Vsch2JG#2", "Vsch2JGL#8",
        "Vsch2Club#8", "Vsch2DSV#5", "Boot#30", "Ystck#3", "YstckK#2", "YKGrund#16", "ILC#F", "GPH#F",
        "PLT#F", "PLD#F", "PKl#2", "SavePKl#2", "SK1#2", "SK2#2", "SK3#2", "SK4#2", "SK5#2",
        "QualRg#SI", "Gruppe#1", "StGeld#F", "ZArt#1", "MeldeKarte#B", "SegelAnw#B", "CheckIn#B",
        "Count#4", "BerechRg#3", "GesegRg#3", "GestopZt#8", "GesegZt#8", "Team#1", "StartZt#8",
        "ZielZt#8", "BerechZt#8", "WfPk#5", "WiedGutPk#5", "DNF#3", "GesamtRg#SI", "GesamtPk#5",
        "RLPk#6", "Sort#20", "StmStrasse#30", "StmPLZOrt#30", "StmTel#16", "StmEMail#35", "BugNr#12",
        "Reserve#5", "ReserveB#B", "AnzZFP#SI", "Tage#1", "Sonstiges#12", "StGeld2#F", "ResA1#1",
        "ResS#SI",
    };
    l.Crew = QStringList{
        "SSNr#22", "Crew4Name#20", "Crew4VName#15", "Crew4JG#2", "Crew4JGL#8", "Crew4Club#8",
        "Crew4DSV#5", "Crew5Name#20", "Crew5VName#15", "Crew5JG#2", "Crew5JGL#8", "Crew5Club#8",
        "Crew5DSV#5", "Crew6Name#20", "Crew6VName#15", "Crew6JG#2", "Crew6JGL#8", "Crew6Club#8",
        "Crew6DSV#5",
    };
    l.Ergeb = QStringList{
        "SSNr#22", "Wfx#SI", "Wf#SI", "SNr#10", "Nat#3", "GesegRang#3", "BerechRang#3", "GestopZeit#8",
        "GesegZeit#8", "Tage#1", "StartZeit#8", "IndStartZt#8", "BerechZeit#8", "WfPkt#9",
        "WiedgutPkt#5", "DNF#3", "PKlGr#2", "AnzZFP#SI", "Reserve#8", "ResS#SI", "ResA5#5",
    };
    l.Wf = QStringList{
        "KlWf#6", "KlNr#2", "WfNr#2", "WfArt#11", "StartDatum#10", "WfStart#5", "EndeDatum#10",
        "ZielErster#5", "MGeschw#5", "WfEnde#5", "WindStaerke#5", "WindSt#5", "WindStKmh#5",
        "WindStKn#5", "WindRichtung#5", "BahnLaenge#6", "BahnL#6", "StromG#5", "SegGemeldet#3",
        "SegGestartet#3", "SegGezeitet#3", "PkDnf#5", "PkDna#5", "PkDns#5", "Reserve#5",
    };
    return l;
}

namespace {

// ---------------------------------------------------------------- record kinds and fields

enum class Satz { Regatta, Klasse, Segler, Crew, Ergebnis, Protokoll };

struct TSatzart {
    Satz satz;
    const char *kennung; // the tag's three characters after "#"
    const char *tag;     // as written
    const char *name;    // for the messages
    int schreibNr, leseNr;
    int felder47, felder46;
};

const TSatzart kSatzarten[] = {
    {Satz::Regatta, "Reg", "#Reg_V4.7;", "Regatta-Kopfdaten", 842, 852, 56, 53},
    {Satz::Klasse, "Kla", "#Kla;", "Klasse", 843, 853, 29, 28},
    {Satz::Segler, "Seg", "#Seg;", "Segler", 844, 854, 74, 69},
    {Satz::Crew, "Crw", "#Crw;", "Crew", 845, 855, 19, 19},
    {Satz::Ergebnis, "Er;", "#Er;", "Ergebnis", 846, 856, 21, 19},
    {Satz::Protokoll, "WfP", "#WfP;", "Wettfahrt-Protokoll", 847, 857, 25, 25},
};

const TSatzart &Satzart(Satz s) { return kSatzarten[int(s)]; }

enum class Art { Text, Bool, Float, Int };

// The fields a record kind carries with a rule of their own.
// LeerBeiNull: a value 0 reads as an empty field (the class factor, the late fee: empty is written
// "0" and so stays empty).
enum class Sonder { Keine, GrafikName, TeamWertung, LeerBeiNull, Hinweis, Sort, SeglerZFP, AlterCode };

struct TFeld {
    QString name;
    Art art = Art::Text;
    Sonder sonder = Sonder::Keine;
};

std::vector<TFeld> Beschreibung(Satz satz)
{
    const TCSVFelder alle = CSVFelder();
    const QStringList *liste = nullptr;
    switch (satz) {
    case Satz::Regatta: liste = &alle.Regatta; break;
    case Satz::Klasse: liste = &alle.Klassen; break;
    case Satz::Segler: liste = &alle.Segler; break;
    case Satz::Crew: liste = &alle.Crew; break;
    case Satz::Ergebnis: liste = &alle.Ergeb; break;
    case Satz::Protokoll: liste = &alle.Wf; break;
    }
    std::vector<TFeld> out;
    for (const QString &e : *liste) {
        const qsizetype raute = e.lastIndexOf(QLatin1Char('#'));
        TFeld f;
        f.name = e.left(raute);
        const QString art = e.mid(raute + 1);
        f.art = art == QLatin1String("B")    ? Art::Bool
                : art == QLatin1String("F")  ? Art::Float
                : art == QLatin1String("SI") ? Art::Int
                                             : Art::Text;
        auto ist = [&f](const char *n) { return f.name == QLatin1String(n); };
        if (satz == Satz::Regatta && ist("GrafikName"))
            f.sonder = Sonder::GrafikName;
        else if (satz == Satz::Klasse && ist("TeamWertung"))
            f.sonder = Sonder::TeamWertung;
        else if ((satz == Satz::Klasse && ist("Q_Fakt")) || (satz == Satz::Segler && ist("StGeld2")))
            f.sonder = Sonder::LeerBeiNull;
        else if (satz == Satz::Klasse && ist("KlHinweis"))
            f.sonder = Sonder::Hinweis;
        else if (satz == Satz::Segler && ist("Sort"))
            f.sonder = Sonder::Sort;
        else if (satz == Satz::Segler && ist("AnzZFP"))
            f.sonder = Sonder::SeglerZFP;
        else if (satz == Satz::Ergebnis && (ist("BerechRang") || ist("DNF")))
            f.sonder = Sonder::AlterCode;
        out.push_back(f);
    }
    return out;
}

// ---------------------------------------------------------------- values

QString Stellen15(double d) { return QString::number(d, 'g', 15); }

// The value a float carries in the file: what its text of up to 15 significant digits reads back
// as. A value kept through single precision (GPH 999.9 as 999.900024414063) is carried as the
// shortest decimal of that single value, so that it reads back as the value typed, within its
// field's range. The import stores what it reads in the same form, so that a file read and
// written again carries the same values.
double DateiZahl(double d)
{
    if (d == 0.0 || !std::isfinite(d))
        return 0.0; // no "-0"
    const QString text = Stellen15(d);
    const float einfach = static_cast<float>(d);
    if (std::isfinite(einfach) && Stellen15(double(einfach)) == text)
        for (int stellen = 1; stellen <= 9; ++stellen) {
            const double kurz = QString::number(double(einfach), 'g', stellen).toDouble();
            if (static_cast<float>(kurz) == einfach)
                return kurz;
        }
    return text.toDouble();
}

// A float in the file: up to 15 significant digits, the decimal comma, "0" for zero.
QString FloatText(double d)
{
    const double v = DateiZahl(d);
    if (v == 0.0)
        return QStringLiteral("0");
    QString s = Stellen15(v);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::runtime_error Fehler(const QString &text) { return std::runtime_error(text.toStdString()); }

// A float of the file, written with "," or "." (a file from a system whose decimal mark is the
// point reads as well).
double FloatLesen(const QString &wert, const QString &feld)
{
    QString s = wert.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = QLocale::c().toDouble(s, &ok);
    if (s.isEmpty() || !ok || !std::isfinite(d))
        throw Fehler(QStringLiteral("Der Wert \"%1\" des Feldes %2 ist keine Zahl.").arg(wert, feld));
    return d;
}

qint64 GanzzahlLesen(const QString &wert, const QString &feld)
{
    const QString s = wert.trimmed();
    bool ziffern = !s.isEmpty();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
            !(i == 0 && s.size() > 1 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            ziffern = false;
    }
    bool ok = false;
    const qint64 n = ziffern ? s.toLongLong(&ok) : 0;
    if (!ok)
        throw Fehler(QStringLiteral("Der Wert \"%1\" des Feldes %2 ist keine ganze Zahl.").arg(wert, feld));
    return n;
}

// The line breaks of a remark in the form the file holds them.
QString MitCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// The first character the file's code page cannot hold; nothing when every one fits.
std::optional<QChar> NichtImZeichensatz(const QString &text)
{
    const qsizetype i = FirstOutsideCodePage(text);
    if (i < 0)
        return std::nullopt;
    return text[i];
}

// ---------------------------------------------------------------- export

struct TExport {
    QString text;
    QStringList probleme;
    int nr = 0; // the error number of the writer at work
    int saetze = 0;
    std::vector<qsizetype> kopfEnden; // where each header line ends in the text
};

// The value after the header's fields that gives the number of records of the file, the header
// included: a file that ends early is known by it. Readers of earlier versions pass over it as
// over every value after a record's last field.
const QString kSatzzahl = QStringLiteral("Datensaetze=");

// What keeps a text from coming back as it was written; empty when nothing does.
QString TextProblem(const QString &wert, Sonder sonder)
{
    if (sonder == Sonder::Hinweis) {
        // Every line after a break continues the record, unless it begins with "#".
        const QStringList zeilen = SplitTextLines(wert);
        for (qsizetype i = 1; i < zeilen.size(); ++i)
            if (zeilen[i].startsWith(QLatin1Char('#')))
                return QStringLiteral("eine Zeile beginnt mit \"#\"");
    } else {
        if (wert.contains(QLatin1Char('\n')) || wert.contains(QLatin1Char('\r')))
            return QStringLiteral("enthält einen Zeilenumbruch");
        if (sonder == Sonder::GrafikName) {
            if (wert.count(QLatin1Char(';')) > 1)
                return QStringLiteral("enthält mehr als ein \";\"");
            if (wert.contains(QLatin1Char(':')))
                return QStringLiteral("enthält \":\"");
        } else if (wert.contains(QLatin1Char(';'))) {
            return QStringLiteral("enthält \";\"");
        }
    }
    if (const std::optional<QChar> c = NichtImZeichensatz(wert))
        return QStringLiteral("enthält das Zeichen \"%1\" (U+%2), das der Zeichensatz der CSV-Datei nicht kennt")
            .arg(*c)
            .arg(c->unicode(), 4, 16, QLatin1Char('0'));
    return QString();
}

bool Leer(const QVariant &v) { return !v.isValid() || v.isNull(); }

// The value of a stored field as the file carries it.
QString DateiWert(const TFeld &f, const QVariant &v, FieldType typ)
{
    switch (f.art) {
    case Art::Bool:
        if (f.sonder == Sonder::TeamWertung)
            return !Leer(v) && v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return !Leer(v) && v.toBool() ? QStringLiteral("J") : QStringLiteral("N");
    case Art::Float: return FloatText(Leer(v) ? 0.0 : v.toDouble());
    case Art::Int: {
        const qint64 n = Leer(v) ? 0 : v.toLongLong();
        // A sailor's Z-flag count is 1 at the least in data entry.
        if (f.sonder == Sonder::SeglerZFP && n == 0)
            return QStringLiteral("1");
        return QString::number(n);
    }
    case Art::Text:
        if (f.sonder == Sonder::Sort || Leer(v))
            return QString();
        if (typ == FieldType::String)
            return v.toString();
        if (typ == FieldType::Float)
            return FloatText(v.toDouble());
        return QString::number(v.toLongLong());
    }
    return QString();
}

// Writes the records of a view in its current order: each record a line of the tag and every
// value followed by ";". Texts that would not come back and values the import would refuse are
// noted instead, with `wer` naming the record. The field rules (ranges) are those of `regeln`,
// the group's table.
template <class Nehmen, class Wer>
void SaetzeSchreiben(TExport &x, Table &t, Table &regeln, Satz satz, Nehmen nehmen, Wer wer)
{
    const TSatzart &art = Satzart(satz);
    const std::vector<TFeld> felder = Beschreibung(satz);
    std::vector<int> index;
    std::vector<FieldType> typ;
    std::vector<const Field *> regel;
    for (const TFeld &f : felder) {
        const Field &feld = t.FieldByName(f.name);
        index.push_back(feld.Index());
        typ.push_back(feld.DataType());
        regel.push_back(&regeln.FieldByName(f.name));
    }
    for (int i = 0; i < t.VisibleCount(); ++i) {
        const Record *r = t.VisibleRecord(i);
        auto wert = [&t, r](const char *feld) { return t.StoredValue(r, t.FieldByName(QLatin1String(feld)).Index()); };
        if (!nehmen(wert))
            continue;
        QString zeile = QLatin1String(art.tag);
        for (size_t k = 0; k < felder.size(); ++k) {
            const TFeld &f = felder[k];
            QString s = DateiWert(f, t.StoredValue(r, index[k]), typ[k]);
            if (f.art == Art::Text) {
                const QString problem = TextProblem(s, f.sonder);
                if (!problem.isEmpty())
                    x.probleme << QStringLiteral("%1, Feld %2: %3").arg(wer(wert), f.name, problem);
                if (f.sonder == Sonder::GrafikName) {
                    const qsizetype semikolon = s.indexOf(QLatin1Char(';'));
                    s = semikolon < 0 ? QStringLiteral(",:") : s.replace(semikolon, 1, QLatin1Char(':'));
                } else if (f.sonder == Sonder::Hinweis) {
                    s = MitCrLf(s);
                }
            } else if (f.art != Art::Bool && regel[k]->HasRange()) {
                // A value outside its field's range (an earlier entry import stored such values)
                // would make the file unreadable at the other installation.
                const double gelesen = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
                const bool leer = f.sonder == Sonder::LeerBeiNull && gelesen == 0.0;
                if (!leer && !regel[k]->InRange(gelesen))
                    x.probleme << QStringLiteral("%1, Feld %2: der Wert %3 liegt außerhalb des erlaubten Bereichs %4 bis %5")
                                      .arg(wer(wert), f.name, s, FloatText(regel[k]->MinValue()),
                                           FloatText(regel[k]->MaxValue()));
            }
            zeile += s;
            zeile += QLatin1Char(';');
        }
        x.text += zeile;
        if (satz == Satz::Regatta)
            x.kopfEnden.push_back(x.text.size());
        x.text += QStringLiteral("\r\n");
        ++x.saetze;
    }
}

QString Text(const QVariant &v) { return Leer(v) ? QString() : v.toString(); }

// A boat as the messages name it: sail number and nation from its key.
QString BootAusSchluessel(const QString &ssnr)
{
    const QString snr = ssnr.mid(2, 10).trimmed();
    const QString nat = ssnr.mid(12, 3).remove(QLatin1Char('#'));
    return (nat.isEmpty() ? snr : nat + QLatin1Char(' ') + snr);
}

// A cursor of its own on the file a component names: every record in key order, read without
// moving, ordering or filtering what the pages show.
std::unique_ptr<Table> EigeneAnsicht(const Table &t)
{
    auto a = std::make_unique<Table>(QStringLiteral("CSV"));
    a->SetTableName(t.FilePath());
    a->Open();
    return a;
}

// Every writer runs under its error number; a table that is not open writes nothing (a regatta
// without crew table has no crew records).
template <class Nehmen, class Wer>
void Schreiber(TExport &x, Table &t, Satz satz, Nehmen nehmen, Wer wer)
{
    if (!t.Active())
        return;
    x.nr = Satzart(satz).schreibNr;
    FehlerNr = x.nr;
    SaetzeSchreiben(x, *EigeneAnsicht(t), t, satz, nehmen, wer);
    FehlerNr = 0;
}

auto jeder = [](auto &) { return true; };

void CSVRegattaSchreiben(TExport &x)
{
    Schreiber(x, DataModule2->Regatta, Satz::Regatta, jeder, [](auto &) { return QStringLiteral("Regatta-Kopfdaten"); });
}

// Only the classes whose number is in use.
void CSVKlassenSchreiben(TExport &x)
{
    Schreiber(
        x, DataModule2->Klassen, Satz::Klasse,
        [](auto &wert) {
            const QVariant nr = wert("KlNr");
            const int n = Leer(nr) ? 0 : nr.toInt();
            if (n < 0 || n > 15)
                throw Fehler(QStringLiteral("Die Klassen-Nr. %1 liegt außerhalb von 1 bis 15.").arg(n));
            return Klasse[size_t(n)].Belegt;
        },
        [](auto &wert) { return QStringLiteral("Klasse %1 (%2)").arg(Text(wert("KlNr")), Text(wert("KlName"))); });
}

void CSVSeglerSchreiben(TExport &x)
{
    Schreiber(x, DataModule2->Segler, Satz::Segler, jeder, [](auto &wert) {
        return QStringLiteral("Boot %1 (%2)").arg(BootAusSchluessel(Text(wert("SSNr"))), Text(wert("StmName")));
    });
}

void CSVCrewSchreiben(TExport &x)
{
    Schreiber(x, DataModule2->Crew, Satz::Crew, jeder, [](auto &wert) {
        return QStringLiteral("Crew des Bootes %1").arg(BootAusSchluessel(Text(wert("SSNr"))));
    });
}

void CSVErgebSchreiben(TExport &x)
{
    Schreiber(x, DataModule2->Ergeb, Satz::Ergebnis, jeder, [](auto &wert) {
        return QStringLiteral("Ergebnis der Wettfahrt %1 des Bootes %2")
            .arg(Text(wert("Wfx")), BootAusSchluessel(Text(wert("SSNr"))));
    });
}

void CSVWfSchreiben(TExport &x)
{
    Schreiber(x, DataModule2->Wf, Satz::Protokoll, jeder, [](auto &wert) {
        return QStringLiteral("Protokoll der Wettfahrt %1 der Klasse %2").arg(Text(wert("WfNr")), Text(wert("KlNr")));
    });
}

const QString kExportFehler = QStringLiteral("Beim Export der Regattadaten in eine CSV-Datei ist ein Fehler aufgetreten!");

void ExportFehlerbox(const QString &grund)
{
    Dlg().MessageBox(MsgKind::Error,
                     kExportFehler + QStringLiteral("\n\n") + grund + QStringLiteral("\n\nEs wurde keine CSV-Datei geschrieben."),
                     MsgButtons::Ok);
}

// The chosen name with "_V4.7" in front of its extension (Kiel.csv: Kiel_V4.7.csv).
QString MitVersion(const QString &name)
{
    const QFileInfo fi(name);
    const QString suffix = fi.suffix();
    if (suffix.isEmpty())
        return name + QStringLiteral("_V4.7");
    return name.left(name.size() - suffix.size() - 1) + QStringLiteral("_V4.7.") + suffix;
}

// ---------------------------------------------------------------- import

// The values of a record after its tag, one after another: each ends at the next ";".
class TWerte {
public:
    explicit TWerte(const QString &text) : text_(text) {}
    std::optional<QString> Naechster()
    {
        const qsizetype ende = text_.indexOf(QLatin1Char(';'), pos_);
        if (ende < 0)
            return std::nullopt;
        QString wert = text_.mid(pos_, ende - pos_);
        pos_ = ende + 1;
        return wert;
    }
    QString Rest() const { return text_.mid(pos_); }

private:
    const QString &text_;
    qsizetype pos_ = 0;
};

// Where the import stands: the number of the step at work and the record being stored, for the
// report of a failure; how many records it read.
struct TStelle {
    int nr = 851;
    int zeile = 0;
    const TSatzart *art = nullptr;
    QString tag;
    int saetze = 0;
};

class TCSVImport {
public:
    explicit TCSVImport(TStelle &stelle) : stelle_(stelle) {}
    // The lines of the file; zeilenendeAmSchluss: its last line ends with a line break.
    void Lesen(const QStringList &zeilen, bool zeilenendeAmSchluss);

private:
    // A cursor of its own on a table's file, in key order: the look-up whether the group holds a
    // key already, while the table itself inserts the record.
    Table &Suche(Table &t);
    void Satzzeile(const QString &satz);
    void Speichern(Table &t, const TFeld &f, const QString &wert);
    // Stores the first n values (the record holds them: Satzzeile counted them).
    void Felder(Table &t, const std::vector<TFeld> &felder, TWerte &werte, size_t n);
    void Regatta(const QString &text);
    void Klasse(const QString &text);
    void Segler(const QString &text);
    void Crew(const QString &text);
    void Ergebnis(const QString &text);
    void Protokoll(const QString &text);
    QString ProtokollSchluessel(Table &w, const QString &dateiSchluessel);
    void ProtokolleZusammenfuehren(Table &w, const QString &schluessel, bool neuerGilt);
    const std::vector<TFeld> &Felder(Satz s);
    // The number of values the file's layout gives the record kind being read.
    size_t Anzahl() const;
    // Inserts one record: its values stored, its key (these fields) checked to be given and new,
    // the record posted. The texts of a taken key name its values as %1 and %2.
    void Einfuegen(Table &t, Satz satz, const QString &text, std::initializer_list<const char *> schluessel,
                   const QString &fehlt, const QString &vorhanden);

    TStelle &stelle_;
    int &nr = stelle_.nr;
    const TSatzart *&art = stelle_.art;
    bool v46_ = false;
    bool klassenGeladen_ = false;
    bool ohneZeilenende_ = false; // the record being read ends the file without a line break
    std::vector<int> angekuendigt_; // the numbers of records the headers give
    std::vector<TFeld> felder_[6];
    std::map<const Table *, std::unique_ptr<Table>> suche_;
    QSet<QString> dateiProtokolle_; // the race-protocol keys the file holds
    // The race-protocol keys this import stored; true when the file gave the key in this form.
    std::map<QString, bool> protokolle_;
};

Table &TCSVImport::Suche(Table &t)
{
    std::unique_ptr<Table> &s = suche_[&t];
    if (!s)
        s = EigeneAnsicht(t);
    return *s;
}

void TCSVImport::Lesen(const QStringList &zeilen, bool zeilenendeAmSchluss)
{
    static const QString kArten = QStringLiteral("CEKRSW");
    if (DataModule2->Wf.Active()) {
        // The keys as Satzzeile finds them: the value after the tag of a "#WfP" line.
        const Field &klWf = DataModule2->Wf.FieldByName(QStringLiteral("KlWf"));
        for (const QString &z : zeilen) {
            const qsizetype semikolon = z.indexOf(QLatin1Char(';'));
            if (semikolon >= 3 && z.startsWith(QLatin1String("#WfP")))
                dateiProtokolle_.insert(klWf.Coerce(z.mid(semikolon + 1).section(QLatin1Char(';'), 0, 0)).toString());
        }
    }
    for (qsizetype i = 0; i < zeilen.size();) {
        const QString &z = zeilen[i];
        if (z.size() < 2 || z[0] != QLatin1Char('#') || !kArten.contains(z[1])) {
            ++i;
            continue;
        }
        stelle_.zeile = int(i + 1);
        qsizetype weiter = i + 1;
        if (z[1] == QLatin1Char('K')) {
            // A class remark with line breaks runs on over the lines up to the next "#".
            QString satz = z;
            while (weiter < zeilen.size() && !zeilen[weiter].startsWith(QLatin1Char('#'))) {
                satz += QLatin1Char('\n');
                satz += zeilen[weiter];
                ++weiter;
            }
            ohneZeilenende_ = weiter == zeilen.size() && !zeilenendeAmSchluss;
            Satzzeile(satz);
        } else {
            ohneZeilenende_ = weiter == zeilen.size() && !zeilenendeAmSchluss;
            Satzzeile(z);
        }
        i = weiter;
    }
    art = nullptr;
    nr = 851;
    // A file cut at a line end holds whole records only: its header tells.
    for (const int n : angekuendigt_) {
        if (n == stelle_.saetze)
            continue;
        stelle_.zeile = int(zeilen.size());
        throw Fehler(n > stelle_.saetze
                         ? QStringLiteral("Die CSV-Datei endet nach Zeile %1 mit %2 der %3 Datensätze, die ihr Kopf "
                                          "ankündigt: sie ist unvollständig (abgeschnitten).")
                               .arg(zeilen.size())
                               .arg(stelle_.saetze)
                               .arg(n)
                         : QStringLiteral("Die CSV-Datei enthält %1 Datensätze, ihr Kopf kündigt %2 an: sie ist "
                                          "beschädigt.")
                               .arg(stelle_.saetze)
                               .arg(n));
    }
}

void TCSVImport::Satzzeile(const QString &satz)
{
    const qsizetype semikolon = satz.indexOf(QLatin1Char(';'));
    if (semikolon < 3)
        return;
    if (satz[1] == QLatin1Char('R'))
        v46_ = QStringView(satz).mid(semikolon - 3, 3) == QLatin1String("4.6");
    const QStringView kennung = QStringView(satz).mid(1, 3);
    const QString text = satz.mid(semikolon + 1);
    for (const TSatzart &a : kSatzarten) {
        if (kennung != QLatin1String(a.kennung))
            continue;
        art = &a;
        stelle_.tag = satz.left(semikolon + 1);
        nr = a.leseNr;
        FehlerNr = nr;
        // The program ends every record with a line end and writes every value of its layout:
        // a record without either is the end of a file that was cut off.
        if (ohneZeilenende_)
            throw Fehler(QStringLiteral("Die CSV-Datei endet mitten in diesem Datensatz (ohne Zeilenende): sie ist "
                                        "abgeschnitten."));
        const qsizetype werte = text.count(QLatin1Char(';'));
        if (werte < qsizetype(Anzahl()))
            throw Fehler(QStringLiteral("Der Datensatz ist unvollständig: er hat %1 der %2 Werte eines Datensatzes der "
                                        "Version %3. Die CSV-Datei ist abgeschnitten oder beschädigt.")
                             .arg(werte)
                             .arg(Anzahl())
                             .arg(v46_ ? QStringLiteral("4.6") : QStringLiteral("4.7")));
        switch (a.satz) {
        case Satz::Regatta: Regatta(text); break;
        case Satz::Klasse: Klasse(text); break;
        case Satz::Segler: Segler(text); break;
        case Satz::Crew: Crew(text); break;
        case Satz::Ergebnis: Ergebnis(text); break;
        case Satz::Protokoll: Protokoll(text); break;
        }
        ++stelle_.saetze;
        FehlerNr = 851;
        return;
    }
}

const std::vector<TFeld> &TCSVImport::Felder(Satz s)
{
    std::vector<TFeld> &f = felder_[int(s)];
    if (f.empty())
        f = Beschreibung(s);
    return f;
}

void TCSVImport::Speichern(Table &t, const TFeld &f, const QString &wert)
{
    Field &feld = t.FieldByName(f.name);
    switch (f.art) {
    case Art::Text:
        if (f.sonder == Sonder::GrafikName) {
            QString s = wert;
            const qsizetype doppelpunkt = s.indexOf(QLatin1Char(':'));
            if (doppelpunkt >= 0)
                s[doppelpunkt] = QLatin1Char(';');
            feld.SetAsString(s);
        } else if (f.sonder == Sonder::AlterCode) {
            // The code as the field holds it ("DPL " or "DPLX" would be stored as "DPL").
            const QString code = feld.Coerce(wert).toString();
            feld.SetAsString(code == QLatin1String("DPL")   ? QStringLiteral("DPI")
                             : code == QLatin1String("RAF") ? QStringLiteral("RET")
                                                            : code);
        } else {
            feld.SetAsString(wert);
        }
        return;
    case Art::Bool:
        feld.SetAsBoolean(wert == (f.sonder == Sonder::TeamWertung ? QLatin1String("1") : QLatin1String("J")));
        return;
    case Art::Float: {
        const double d = DateiZahl(FloatLesen(wert, f.name));
        if (f.sonder == Sonder::LeerBeiNull && d == 0.0)
            feld.Clear(); // an empty factor or late fee is written "0"
        else
            feld.SetAsFloat(d);
        return;
    }
    case Art::Int: feld.SetValue(QVariant(GanzzahlLesen(wert, f.name))); return;
    }
}

void TCSVImport::Felder(Table &t, const std::vector<TFeld> &felder, TWerte &werte, size_t n)
{
    for (size_t k = 0; k < n && k < felder.size(); ++k) {
        const std::optional<QString> wert = werte.Naechster();
        if (!wert)
            throw std::logic_error("a record with fewer values than counted");
        Speichern(t, felder[k], *wert);
    }
}

// Raises when the record's key is missing or the group holds it already.
void SchluesselPruefen(bool fehlt, const QString &fehltText, bool vorhanden, const QString &vorhandenText)
{
    if (fehlt)
        throw Fehler(fehltText);
    if (vorhanden)
        throw Fehler(vorhandenText);
}

void TCSVImport::Regatta(const QString &text)
{
    Table &r = DataModule2->Regatta;
    if (!r.Active())
        return;
    if (r.IsEmpty())
        r.Append();
    else
        r.Edit();
    TWerte werte(text);
    Felder(r, Felder(Satz::Regatta), werte, Anzahl());
    if (const std::optional<QString> zahl = werte.Naechster(); zahl && zahl->startsWith(kSatzzahl)) {
        const QString ziffern = zahl->mid(kSatzzahl.size());
        bool ok = ziffern.size() <= 9 && NurZiffern(ziffern, 0);
        const int n = ok ? ziffern.toInt(&ok) : 0;
        if (!ok || n < 1)
            throw Fehler(QStringLiteral("Die Zahl der Datensätze \"%1\" im Kopf ist ungültig.").arg(*zahl));
        angekuendigt_.push_back(n);
    }
    r.Post();
}

void TCSVImport::Klasse(const QString &text)
{
    TDataModule2 &dm = *DataModule2;
    Table &k = dm.Klassen;
    if (!k.Active())
        return;
    const std::vector<TFeld> &felder = Felder(Satz::Klasse);
    k.Append();
    TWerte werte(text);
    // The fields before the remark; the remark may hold ";" and reaches to the separator in front
    // of the last field (in a 4.6 file, which ends with the remark, to the last separator).
    Felder(k, felder, werte, 27);
    const QString rest = werte.Rest();
    const qsizetype letztes = rest.lastIndexOf(QLatin1Char(';'));
    const qsizetype davor = v46_ || letztes <= 0 ? -1 : rest.lastIndexOf(QLatin1Char(';'), letztes - 1);
    if (davor < 0) {
        Speichern(k, felder[27], rest.left(letztes));
    } else {
        Speichern(k, felder[27], rest.left(davor));
        Speichern(k, felder[28], rest.mid(davor + 1, letztes - davor - 1));
    }
    const QVariant nr = k.FieldByName(QStringLiteral("KlNr")).Value();
    const int n = nr.isValid() ? nr.toInt() : 0;
    SchluesselPruefen(n < 1 || n > 15,
                      QStringLiteral("Die Klassen-Nr. \"%1\" ist ungültig: gültig sind 1 bis 15.").arg(nr.toString()),
                      Suche(k).FindKey({n}), QStringLiteral("Die Klasse %1 ist bereits vorhanden.").arg(n));
    k.Post();
}

size_t TCSVImport::Anzahl() const { return size_t(v46_ ? art->felder46 : art->felder47); }

void TCSVImport::Einfuegen(Table &t, Satz satz, const QString &text, std::initializer_list<const char *> schluessel,
                           const QString &fehlt, const QString &vorhanden)
{
    t.Append();
    TWerte werte(text);
    Felder(t, Felder(satz), werte, Anzahl());
    QVariantList wert;
    QStringList texte;
    bool leer = false;
    for (const char *f : schluessel) {
        wert << t.FieldByName(QLatin1String(f)).Value();
        texte << wert.last().toString();
        leer = leer || texte.last().isEmpty();
    }
    SchluesselPruefen(leer, fehlt, !leer && Suche(t).FindKey(wert),
                      texte.size() == 1 ? vorhanden.arg(texte[0]) : vorhanden.arg(texte[0], texte[1]));
    t.Post();
}

void TCSVImport::Segler(const QString &text)
{
    Table &s = DataModule2->Segler;
    if (!s.Active())
        return;
    if (!klassenGeladen_) {
        KlassenLaden();
        klassenGeladen_ = true;
    }
    Einfuegen(s, Satz::Segler, text, {"SSNr"}, QStringLiteral("Das Boot hat keinen Schlüssel (SSNr)."),
              QStringLiteral("Das Boot \"%1\" ist bereits vorhanden."));
}

void TCSVImport::Crew(const QString &text)
{
    Table &c = DataModule2->Crew;
    // A group without crew table got one before the import began (RegattaCSVImport).
    if (!c.Active())
        throw Fehler(QStringLiteral("Die Crew-Tabelle \"%1\" kann nicht angelegt werden.").arg(CrewDatei));
    // Stored apart from the current sailor.
    OhneMasterLink alle(c);
    Einfuegen(c, Satz::Crew, text, {"SSNr"}, QStringLiteral("Die Crew hat keinen Schlüssel (SSNr)."),
              QStringLiteral("Die Crew des Bootes \"%1\" ist bereits vorhanden."));
}

void TCSVImport::Ergebnis(const QString &text)
{
    Table &e = DataModule2->Ergeb;
    if (!e.Active())
        return;
    Einfuegen(e, Satz::Ergebnis, text, {"SSNr", "Wfx"}, QStringLiteral("Das Ergebnis hat keinen Schlüssel (SSNr und Wfx)."),
              QStringLiteral("Das Ergebnis der Wettfahrt %2 des Bootes \"%1\" ist bereits vorhanden."));
}

// A class or race number 1 to 15 written in digits ("7", "07", " 7"); 0 for anything else.
int Nummer(const QString &text)
{
    const QString t = text.trimmed();
    const int n = !t.isEmpty() && t.size() <= 2 && NurZiffern(t, 0) ? t.toInt() : 0;
    return n >= 1 && n <= 15 ? n : 0;
}

// One record per class and race, whatever form of key the file gives ("010100" in files of
// earlier versions): the key is the one the race-protocol page builds, from the record's class
// and race numbers (the key's first four digits where the fields are empty) and its status. A
// record that names no class and race keeps its key.
QString TCSVImport::ProtokollSchluessel(Table &w, const QString &dateiSchluessel)
{
    Field &klNr = w.FieldByName(QStringLiteral("KlNr"));
    Field &wfNr = w.FieldByName(QStringLiteral("WfNr"));
    const int kl = Nummer(klNr.IsNull() ? dateiSchluessel.left(2) : klNr.AsString());
    const int nr = Nummer(wfNr.IsNull() ? dateiSchluessel.mid(2, 2) : wfNr.AsString());
    if (kl == 0 || nr == 0)
        return dateiSchluessel;
    klNr.SetAsString(QString::number(kl));
    wfNr.SetAsString(QString::number(nr));
    const QString kopf = KlWfSchluessel(kl, nr, QString());
    const QString teil = KlWfArt(w.FieldByName(QStringLiteral("WfArt")).AsString());
    if (teil != QLatin1String("A"))
        return kopf + teil;
    // An abandoned start keeps a digit of its own.
    const QString abgebrochen = kopf + QLatin1Char('A');
    if (dateiSchluessel.size() == 6 && dateiSchluessel.startsWith(abgebrochen) && dateiSchluessel[5] >= QLatin1Char('1') &&
        dateiSchluessel[5] <= QLatin1Char('9'))
        return dateiSchluessel;
    // Else it takes the first digit that neither the group nor the file holds; the same start
    // the group held before (a file read twice) is no new one.
    const std::vector<TFeld> &felder = Felder(Satz::Protokoll);
    Table &suche = Suche(w);
    QString frei;
    for (int d = 1; d <= 9; ++d) {
        const QString k = abgebrochen + QString::number(d);
        if (!suche.FindKey({k})) {
            if (frei.isEmpty() && !dateiProtokolle_.contains(k))
                frei = k;
            continue;
        }
        if (protokolle_.count(k))
            continue;
        bool gleich = true;
        for (size_t f = 1; f < felder.size() && gleich; ++f)
            gleich = suche.FieldByName(felder[f].name).Value() == w.FieldByName(felder[f].name).Value();
        if (gleich)
            throw Fehler(QStringLiteral("Der abgebrochene Start der Wettfahrt %1 der Klasse %2 ist bereits vorhanden "
                                        "(Protokoll \"%3\").")
                             .arg(nr)
                             .arg(kl)
                             .arg(k));
    }
    if (frei.isEmpty())
        throw Fehler(QStringLiteral("Für die Wettfahrt %1 der Klasse %2 sind bereits neun abgebrochene Starts "
                                    "protokolliert.")
                         .arg(nr)
                         .arg(kl));
    return frei;
}

// The file holds two records of one counting race (a group of an earlier version kept the
// imported "010100" beside the "0101G1" its scoring added): they become one, with the values of
// the one whose key had the program's form, its empty fields filled from the other.
void TCSVImport::ProtokolleZusammenfuehren(Table &w, const QString &schluessel, bool neuerGilt)
{
    const std::vector<TFeld> &felder = Felder(Satz::Protokoll);
    std::vector<QVariant> neu;
    for (const TFeld &f : felder)
        neu.push_back(w.FieldByName(f.name).Value());
    w.Cancel();
    TableWalk halt(w, TableWalk::KeepOrderAndFilter | TableWalk::KeepPosition);
    halt.PrimaryUnfiltered();
    if (!w.FindKey({schluessel}))
        throw std::logic_error("the race protocol just stored is gone");
    w.Edit();
    for (size_t k = 1; k < felder.size(); ++k) {
        Field &f = w.FieldByName(felder[k].name);
        if (!Leer(neu[k]) && (neuerGilt || f.IsNull()))
            f.SetValue(neu[k]);
    }
    w.Post();
}

void TCSVImport::Protokoll(const QString &text)
{
    Table &w = DataModule2->Wf;
    if (!w.Active())
        return;
    w.Append();
    TWerte werte(text);
    Felder(w, Felder(Satz::Protokoll), werte, Anzahl());
    Field &klWf = w.FieldByName(QStringLiteral("KlWf"));
    const QString dateiSchluessel = klWf.AsString();
    if (dateiSchluessel.isEmpty())
        throw Fehler(QStringLiteral("Das Protokoll hat keinen Schlüssel (KlWf)."));
    const QString schluessel = ProtokollSchluessel(w, dateiSchluessel);
    const bool inForm = schluessel == dateiSchluessel;
    klWf.SetAsString(schluessel);
    if (!Suche(w).FindKey({schluessel})) {
        w.Post();
        protokolle_[schluessel] = inForm;
        return;
    }
    // Taken by a record the group held before, or by one of this file in the same form (or by
    // another abandoned start: two of them are never one).
    const auto frueher = protokolle_.find(schluessel);
    const bool abgebrochen = schluessel.size() == 6 && schluessel[4] == QLatin1Char('A');
    if (frueher == protokolle_.end() || (frueher->second && inForm) || abgebrochen)
        throw Fehler(inForm ? QStringLiteral("Das Protokoll \"%1\" ist bereits vorhanden.").arg(schluessel)
                            : QStringLiteral("Das Protokoll \"%1\" (in der Datei \"%2\") ist bereits vorhanden.")
                                  .arg(schluessel, dateiSchluessel));
    ProtokolleZusammenfuehren(w, schluessel, inForm);
    frueher->second = frueher->second || inForm;
}

// The file holds a crew record ("#Crw;" and its values).
bool CrewSaetzeIn(const QStringList &zeilen)
{
    for (const QString &z : zeilen)
        if (z.startsWith(QLatin1String("#Crw")) && z.indexOf(QLatin1Char(';')) >= 3)
            return true;
    return false;
}

// Drops a half-stored record of any table of the group; the failure that led here is the one to
// report.
void OffeneSaetzeVerwerfen()
{
    for (Table *t : DataModule2->GroupTables()) {
        try {
            if (t->Active() && t->Editing())
                t->Cancel();
        } catch (...) {
        }
    }
}

const QString kErfolg = QStringLiteral(
    "Die Regattadaten wurden erfolgreich aus der CSV-Datei importiert.\n"
    "WICHTIG:\n"
    "Vor der Verwendung dieser importierten Daten müssen Sie diese mit \"Speichern unter...\"\n"
    "unter einem Dateinamen Ihrer Wahl speichern.\n"
    "Danach können Sie diese neue Dateigruppe öffnen und verarbeiten.\n"
    "Anmerkung:\n"
    "Durch das Speichern und wieder Öffnen erfolgt die notwendige Initialisierung der importierten Daten.");

QString Grund(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const EAbort &) {
        return QStringLiteral("Eine Prüfung der Tabelle hat den Datensatz abgewiesen.");
    } catch (const std::exception &x) {
        return ExceptionText(x);
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler.");
    }
}

} // namespace

// ---------------------------------------------------------------- export

void RegattaCSVExport()
{
    TDataModule2 &dm = *DataModule2;
    if (!dm.Regatta.Active())
        return;
    FehlerNr = 841;
    TExport x;
    x.nr = 841;
    try {
        // What is being typed belongs to the regatta: it is posted with its checks, as for a save.
        AllePosten();
        // The whole file is made first: a text that would break it stops the export before
        // anything is written.
        CSVRegattaSchreiben(x);
        CSVKlassenSchreiben(x);
        CSVSeglerSchreiben(x);
        CSVCrewSchreiben(x);
        CSVErgebSchreiben(x);
        CSVWfSchreiben(x);
        x.nr = 841;
        for (auto ende = x.kopfEnden.rbegin(); ende != x.kopfEnden.rend(); ++ende)
            x.text.insert(*ende, kSatzzahl + QString::number(x.saetze) + QLatin1Char(';'));
    } catch (const EAbort &) {
        FehlerNr = 0;
        throw;
    } catch (...) {
        const QString grund = Grund(std::current_exception());
        FehlerMeldung(x.nr);
        ExportFehlerbox(grund);
        return;
    }
    FehlerNr = 841;
    if (!x.probleme.isEmpty()) {
        FehlerNr = 0;
        constexpr int kZeigen = 25;
        QStringList liste = x.probleme.mid(0, kZeigen);
        if (x.probleme.size() > kZeigen)
            liste << QStringLiteral("... und %1 weitere").arg(x.probleme.size() - kZeigen);
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Die Regattadaten wurden nicht exportiert: diese Werte würden die CSV-Datei "
                                        "unbrauchbar machen.\n\n") +
                             liste.join(QLatin1Char('\n')) +
                             QStringLiteral("\n\nBitte ändern Sie diese Werte und exportieren Sie dann erneut."),
                         MsgButtons::Ok);
        return;
    }

    FileDialogSetup &dlg = Dateidialoge().SaveDlgCSVDatei;
    dlg.FileName = QFileInfo(DateiBasis).fileName() + QStringLiteral(".csv");
    if (!Dlg().SaveFile(dlg)) {
        FehlerNr = 0;
        return;
    }
    const QString datei = MitVersion(dlg.FileName);
    if (QFileInfo::exists(datei) &&
        Dlg().MessageBox(MsgKind::Warning, QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"),
                         MsgButtons::YesNo) != MrYes) {
        FehlerNr = 0;
        return;
    }
    dlg.InitialDir = QFileInfo(datei).absolutePath();
    ListenDatei = datei;
    QString grund;
    switch (GanzeDateiSchreiben(datei, ToCodePage(x.text), grund)) {
    case DateiFehler::Keiner: break;
    case DateiFehler::Oeffnen:
        FehlerNr = 0;
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Fehler beim Speichern der CSV-Datei!\n"
                                        "Möglicherweise enthält der Dateiname unerlaubte Zeichen\n\n") +
                             SystemFehlerText(grund),
                         MsgButtons::Ok);
        return;
    case DateiFehler::Schreiben:
        FehlerMeldung(841);
        ExportFehlerbox(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. %2").arg(datei, SystemFehlerText(grund)));
        return;
    }
    FehlerNr = 0;
}

// ---------------------------------------------------------------- import

void RegattaCSVImport()
{
    QScopedValueRollback<bool> laeuft(ImportLaeuft, true);
    TDataModule2 &dm = *DataModule2;
    if (!dm.Regatta.Active())
        return;
    FehlerNr = 851;
    FileDialogSetup &dlg = Dateidialoge().OpenDlgCSVDatei;
    if (!Dlg().OpenFile(dlg)) {
        FehlerNr = 0;
        return;
    }
    const QString datei = dlg.FileName;
    if (!QFileInfo::exists(datei)) {
        FehlerNr = 0;
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Die CSV-Datei mit den Regattadaten\n") + datei + QStringLiteral("\nwurde nicht gefunden!"),
                         MsgButtons::Ok);
        return;
    }
    dlg.InitialDir = QFileInfo(datei).absolutePath();

    TStelle stelle;
    std::exception_ptr fehler;
    {
        WaitCursor sanduhr;
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) {
            FehlerNr = 0;
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Die CSV-Datei \"%1\" kann nicht gelesen werden.\n\n%2")
                                 .arg(datei, SystemFehlerText(f.errorString())),
                             MsgButtons::Ok);
            return;
        }
        const QByteArray inhalt = f.readAll();
        f.close();
        const QStringList zeilen = SplitTextLines(FromCodePage(inhalt));
        const bool zeilenende = inhalt.endsWith('\n') || inhalt.endsWith('\r');

        {
            // What is being typed is posted with its checks before the import begins.
            QScopedValueRollback<bool> pruefen(ImportLaeuft, false);
            AllePosten();
        }
        const bool gespeichert = SpeichernStatus(0);
        const bool crewDa = QFileInfo::exists(CrewDatei);
        try {
            // Crew records for a group that has no crew table: the table is made before the
            // import's transaction, so that it is one of the files the import writes together.
            if (!crewDa && CrewSaetzeIn(zeilen) && !dm.Crew.Active())
                CrewTabelleAnlegen();
            // Grids and edit fields hear of the records once, at the end.
            AllViewsHeld gehalten({&dm.Regatta, &dm.Klassen, &dm.Segler, &dm.Crew, &dm.Ergeb, &dm.Wf});
            TCSVImport import(stelle);
            // Every table of the group is written in one transaction: a kill keeps all of the
            // file's records or none.
            WriteBatch alles(WriteBatch::AllOrNothing, {dm.Regatta.File(), dm.Klassen.File(), dm.Segler.File(),
                                                        dm.Crew.File(), dm.Ergeb.File(), dm.Wf.File()});
            import.Lesen(zeilen, zeilenende);
            if (dm.Klassen.Active() && dm.Klassen.Editing())
                dm.Klassen.Post();
            if (stelle.saetze > 0) {
                // Not every table's post marks the group (the header's only its first after
                // opening).
                SpeichernStatus(2);
                // The classes carry the counts of their boats, as a save counts them: what the
                // next import or save posts first then changes nothing.
                KlassenSeglerZaehlen();
            }
            alles.Commit();
        } catch (...) {
            // Every table is back as it was (the batch rolled back); what the import made
            // besides goes too.
            fehler = std::current_exception();
            OffeneSaetzeVerwerfen();
            if (!crewDa && QFileInfo::exists(CrewDatei)) {
                dm.Crew.Close();
                QFile::remove(CrewDatei);
            }
            SpeichernStatus(gespeichert ? 1 : 2);
        }
        KlassenLaden();
        Oberflaeche().SeglerAktionenSetzen();
    }
    if (fehler) {
        const QString grund = Grund(fehler);
        FehlerMeldung(stelle.nr);
        FehlerNr = 0;
        QString wo;
        if (stelle.art)
            wo = QStringLiteral("Zeile %1 der CSV-Datei (%2, \"%3\") kann nicht übernommen werden:\n\n")
                     .arg(stelle.zeile)
                     .arg(QString::fromUtf8(stelle.art->name), stelle.tag);
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Die Regattadaten wurden nicht importiert.\n") + wo + grund +
                             QStringLiteral("\n\nDie Tabellen der Dateigruppe sind unverändert."),
                         MsgButtons::Ok);
        return;
    }
    FehlerNr = 0;
    if (stelle.saetze == 0) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Die Datei \"%1\" enthält keine Regattadaten.\nEs wurde nichts importiert.").arg(datei),
                         MsgButtons::Ok);
        return;
    }
    Dlg().MessageBox(MsgKind::Warning, kErfolg, MsgButtons::Ok);
}

} // namespace tmk
