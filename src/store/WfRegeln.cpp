#include "store/WfRegeln.h"

#include "platform/db/DbError.h"
#include "platform/db/TableWalk.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"

#include <QScopeGuard>

#include <optional>
#include <vector>

namespace tmk {

QStringList KlWfListe;
QString AlterKlWf;

namespace {

// The change of KlWfListe that the post in progress brings. It is made after the post, so that
// a post refused later or failing in the file leaves the list equal to the table.
struct WfListenAenderung {
    bool offen = false;
    QString alt; // removed (empty: none)
    QString neu; // added
};
WfListenAenderung wfAenderung;

void WfFehler(const QString &text)
{
    Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok);
}

// Refuses the post: the box, the race number focused, the silent abort.
[[noreturn]] void WfAblehnen(const QString &text)
{
    WfFehler(text);
    Oberflaeche().WfNrFokussieren();
    Abort();
}

// Minutes since midnight of a time "hh:mm"; none when it does not read as one.
std::optional<int> WfMinuten(const QString &zeit)
{
    if (zeit.size() < 4)
        return std::nullopt;
    bool okH = false, okM = false;
    const int h = zeit.left(2).trimmed().toInt(&okH);
    const int m = zeit.mid(3, 2).trimmed().toInt(&okM);
    if (!okH || !okM)
        return std::nullopt;
    return h * 60 + m;
}

bool WfZweiteZiffer(const QString &zeit) { return zeit.size() >= 2 && zeit[1].isDigit(); }

// The key the record takes; sets wfAenderung when it takes a new one.
void WfSchluesselBilden(Table &wf, int kl, const QString &nrText, int nr, const QString &art)
{
    const bool neu = wf.State() == DataSetState::Insert;
    const QString kopf = KlWfSchluessel(kl, nr, QString());
    const QString teil = KlWfArt(art);
    QString key;
    bool nehmen = true;
    if (teil.size() == 2) {
        key = kopf + teil;
        const QStringList zaehlend{kopf + QStringLiteral("V1"), kopf + QStringLiteral("K1"), kopf + QStringLiteral("G1")};
        // The counting protocol itself may change its status; no other may join it.
        if (!zaehlend.contains(AlterKlWf))
            for (const QString &k : zaehlend)
                if (KlWfListe.contains(k))
                    WfAblehnen(QStringLiteral("Für die Wettfahrt  ") + nrText +
                               QStringLiteral("  ist bereits ein Protokoll vorhanden!"));
    } else if (teil == QLatin1String("A")) {
        const bool bleibt = !neu && AlterKlWf.left(4) == kopf && AlterKlWf.mid(4, 1) == QLatin1String("A");
        if (bleibt) {
            key = AlterKlWf;
            nehmen = false;
        } else {
            for (int d = 1; d <= 9 && key.isEmpty(); ++d) {
                const QString k = kopf + QLatin1Char('A') + QString::number(d);
                if (!KlWfListe.contains(k))
                    key = k;
            }
            // A tenth abandoned start has no key of its own left.
            if (key.isEmpty())
                WfAblehnen(QStringLiteral("Für die Wettfahrt  ") + nrText +
                           QStringLiteral("  sind bereits neun abgebrochene Starts protokolliert!\n"
                                          "Mehr Protokolle abgebrochener Starts einer Wettfahrt sind nicht möglich."));
        }
        for (const char *f : {"SegGezeitet", "PkDnf", "PkDna"})
            wf.FieldByName(QLatin1String(f)).SetAsString(QString());
    } else {
        key = kopf;
        nehmen = neu;
    }
    if (!nehmen)
        return;
    wf.FieldByName(QStringLiteral("KlWf")).SetAsString(key);
    wfAenderung = {true, neu ? QString() : AlterKlWf, key};
}

// The mean speed of the first boat in course-length units per hour; empty when the times or the
// course length give none. Refuses a first finish that is not after the start.
void WfGeschwindigkeit(Table &wf)
{
    Field &mg = wf.FieldByName(QStringLiteral("MGeschw"));
    const QString start = wf.FieldByName(QStringLiteral("WfStart")).AsString();
    const QString ziel = wf.FieldByName(QStringLiteral("ZielErster")).AsString();
    const QString bahn = wf.FieldByName(QStringLiteral("BahnLaenge")).AsString();
    const std::optional<int> s = WfMinuten(start), z = WfMinuten(ziel);
    if (!WfZweiteZiffer(start) || !WfZweiteZiffer(ziel) || bahn.isEmpty() || !s || !z) {
        mg.SetAsString(QString());
        return;
    }
    const int minuten = *z - *s;
    if (minuten < 1) {
        WfFehler(QStringLiteral("Die eingegebene Zielzeit des ersten Seglers ist kleiner als die Startzeit der Wettfahrt!"));
        mg.SetAsString(QString());
        Abort();
    }
    const float laenge = WertPruefen(bahn, 2);
    // A course length that is no number has had its box; it gives no speed.
    mg.SetAsString(laenge < 0.0f ? QString() : ZahlText(5, 1, float(double(laenge) / minuten * 60.0)));
}

void WfBeforePost(Table &wf)
{
    wfAenderung = {};
    if (WfStatistikSchreiben || ImportLaeuft)
        return;
    if (ProtKlNr < 1 || ProtKlNr > 15)
        WfAblehnen(QStringLiteral("Es wurde keine Klasse für das Wettfahrt-Protokoll gewählt!"));
    wf.FieldByName(QStringLiteral("KlNr")).SetAsString(QString::number(ProtKlNr));
    const QString nrText = wf.FieldByName(QStringLiteral("WfNr")).AsString().trimmed();
    if (nrText.isEmpty())
        WfAblehnen(QStringLiteral("Es wurde keine Wettfahrtnummer eingegeben!\nDies Feld darf nicht leer bleiben!"));
    const int nr = KlassenNummer(nrText);
    if (nr == 0) {
        WfNrUngueltigMelden(nrText);
        Oberflaeche().WfNrFokussieren();
        Abort();
    }
    const QString art = wf.FieldByName(QStringLiteral("WfArt")).AsString();
    if (art.isEmpty())
        WfAblehnen(QStringLiteral("Der Wettfahrt-Status wurde nicht eingegeben!\n"
                                  "Bitte \"Gültige Wf\" oder \"Abgebrochen\" eingeben, \n"
                                  "wenn die Wettfahrt abgebrochen wurde!"));
    WfSchluesselBilden(wf, ProtKlNr, nrText, nr, art);
    Oberflaeche().WfVorDemBuchen();
    WfGeschwindigkeit(wf);
}

void WfAfterPost(Table &)
{
    if (wfAenderung.offen) {
        if (!wfAenderung.alt.isEmpty())
            KlWfListe.removeAll(wfAenderung.alt);
        if (!KlWfListe.contains(wfAenderung.neu))
            KlWfListe.append(wfAenderung.neu);
    }
    wfAenderung = {};
    if (!NachwertungAktiv)
        SpeichernStatus(2);
}

void WfAlterSchluessel(Table &wf)
{
    AlterKlWf = wf.Active() && !wf.IsEmpty() ? wf.FieldByName(QStringLiteral("KlWf")).AsString() : QString();
}

// The clock-time fields: the emptied mask is an empty time, a time that is none is refused.
void WfZeitGeaendert(Field &f)
{
    if (ImportLaeuft || WfStatistikSchreiben)
        return;
    const QString v = f.AsString();
    if (v.isEmpty())
        return;
    if (v.trimmed() == QLatin1String(":")) {
        f.SetAsString(QString());
        return;
    }
    if (!UhrzeitPruefen(v)) {
        f.SetAsString(QString());
        Abort();
    }
}

// ---------------------------------------------------------------- conversions

// One number of a wind text: its value and its text with the decimal comma.
struct WfZahl {
    double wert = 0.0;
    QString text;
};

// Reads digits, and a "," or "." followed by digits as the decimal part, from s at i.
std::optional<WfZahl> WfZahlLesen(const QString &s, qsizetype &i)
{
    const qsizetype anfang = i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
        ++i;
    if (i == anfang)
        return std::nullopt;
    QString text = s.mid(anfang, i - anfang);
    if (i + 1 < s.size() && (s[i] == QLatin1Char(',') || s[i] == QLatin1Char('.')) && s[i + 1].isDigit()) {
        const qsizetype nach = ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
        text += QLatin1Char(',') + s.mid(nach, i - nach);
    }
    QString punkt = text;
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    return WfZahl{punkt.toDouble(), text};
}

// The table's entry for the value rounded; past the table's end the number as typed.
QString WfTabelle(const WfZahl &z, const std::vector<int> &tabelle)
{
    const std::int64_t r = Round(z.wert);
    if (r >= 0 && r < std::int64_t(tabelle.size()))
        return QString::number(tabelle[size_t(r)]);
    return z.text;
}

// The class of a value in a table of upper bounds (Beaufort 0, 1, 2 ...); past the last bound
// the number as typed.
QString WfStufe(const WfZahl &z, const std::vector<int> &grenzen)
{
    const std::int64_t r = Round(z.wert);
    for (size_t b = 0; b < grenzen.size(); ++b)
        if (r <= grenzen[b])
            return QString::number(b);
    return z.text;
}

QString WfWindUmrechnen(int modus, const WfZahl &z)
{
    static const std::vector<int> bftMs{0, 1, 2, 4, 7, 9, 12, 16, 19, 22, 26, 30, 34, 34, 34, 34};
    static const std::vector<int> bftKn{0, 2, 5, 8, 13, 18, 24, 30, 37, 44, 52, 60, 70};
    static const std::vector<int> msBft{0, 1, 3, 5, 7, 10, 13, 17, 20, 24, 28, 32, 99};
    static const std::vector<int> knBft{0, 3, 6, 10, 15, 21, 27, 33, 40, 47, 55, 63, 99};
    // Whole numbers however large: the precision is no limit here.
    auto ganz = [](double v) { return ZahlText(15, 0, float(v)); };
    switch (modus) {
    case 3: return WfTabelle(z, bftMs);
    case 4: return WfTabelle(z, bftKn);
    case 5: return WfStufe(z, msBft);
    case 6: return ganz(z.wert * 1.9438445);
    case 7: return WfStufe(z, knBft);
    case 8: return ganz(z.wert * 0.5144444);
    default: return QString();
    }
}

} // namespace

QString KlWfSchluessel(int kl, int w, const QString &art)
{
    return QStringLiteral("%1%2").arg(kl, 2, 10, QLatin1Char('0')).arg(w, 2, 10, QLatin1Char('0')) + art;
}

QString KlWfArt(const QString &wfArt)
{
    const QChar status = wfArt.isEmpty() ? QChar() : wfArt.at(0);
    if (status == QLatin1Char('V') || status == QLatin1Char('K') || status == QLatin1Char('G'))
        return QString(status) + QLatin1Char('1');
    return status == QLatin1Char('A') ? QStringLiteral("A") : QString();
}

void WfNrUngueltigMelden(const QString &text)
{
    WfFehler(QStringLiteral("\"") + text +
             QStringLiteral("\"  ist eine ungültige WettFahrt-Nummer!\nGültige Wettfahrt-Nummern sind  1  bis  15!"));
}

bool UhrzeitPruefen(const QString &text)
{
    auto ziffer = [&](qsizetype i) { return text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); };
    const QString erste = QStringLiteral("Der eingegebene Wert \"") + text + QStringLiteral("\" stellt keine gültige Zeit dar!");
    if (text.size() != 5 || !ziffer(0) || !ziffer(1) || !ziffer(3) || !ziffer(4)) {
        Dlg().MessageBox(MsgKind::Warning, erste + QStringLiteral("\nBitte Stunden und Minuten zweistellig eingegeben!"),
                         MsgButtons::Ok);
        return false;
    }
    if (text[0] >= QLatin1Char('3') || (text[0] == QLatin1Char('2') && text[1] >= QLatin1Char('4')) ||
        text[3] >= QLatin1Char('6')) {
        Dlg().MessageBox(MsgKind::Warning,
                         erste + QStringLiteral("\nBitte Stunden 00 bis 23 und Minuten 00 bis 59 eingeben!"),
                         MsgButtons::Ok);
        return false;
    }
    return true;
}

QString WindStaerkeUmrechnen(int modus, const QString &text)
{
    if (modus == 1 || modus == 2) {
        if (text.trimmed().isEmpty())
            return QString();
        const float v = WertPruefen(text, 6);
        if (v == -1.0f)
            return QString();
        return ZahlText(6, 2, float(modus == 1 ? double(v) * 1.852 : double(v) / 1.852));
    }
    if (modus < 3 || modus > 8)
        return QString();
    QString s = text;
    s.remove(QLatin1Char(' '));
    qsizetype i = 0;
    while (i < s.size() && !(s[i].isDigit() && s[i].unicode() < 128))
        ++i;
    const std::optional<WfZahl> erste = WfZahlLesen(s, i);
    if (!erste)
        return QString();
    // After the first number every digit forms the second one (a decimal mark between two
    // digits stays one): "3-4" is 3 to 4, "3 - 4,5" 3 to 4,5.
    QString rest;
    for (qsizetype k = i; k < s.size(); ++k) {
        const QChar c = s[k];
        if (c.isDigit() && c.unicode() < 128)
            rest += c;
        else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !rest.isEmpty() && k + 1 < s.size() &&
                 s[k + 1].isDigit() && !rest.contains(QLatin1Char(',')))
            rest += QLatin1Char(',');
    }
    const QString a = WfWindUmrechnen(modus, *erste);
    qsizetype j = 0;
    const std::optional<WfZahl> zweite = WfZahlLesen(rest, j);
    if (!zweite)
        return a;
    const QString b = WfWindUmrechnen(modus, *zweite);
    return b == a ? a : a + QLatin1Char('-') + b;
}

QString WfFeldName(int feld)
{
    static const char *const namen[] = {"StartDatum",  "WfStart",    "ZielErster", "WfEnde", "WindStaerke",
                                        "WindSt",      "WindRichtung", "BahnLaenge", "BahnL",  "WindStKn"};
    if (feld < WfFeldStartDatum || feld > WfFeldWindStKn)
        return QString();
    return QLatin1String(namen[feld - 1]);
}

void WfProtokollUebertragen(int feld, const QString &wert)
{
    const QString name = WfFeldName(feld);
    if (name.isEmpty() || !DataModule2)
        return;
    TDataModule2 &dm = *DataModule2;
    if (!dm.Wf.Active())
        return;
    const QString key = dm.Wf.FieldByName(QStringLiteral("KlWf")).AsString();
    // An abandoned start belongs to its class alone.
    if (key.size() != 6 || key[4].toUpper() == QLatin1Char('A'))
        return;
    Table &dr = dm.WfDr;
    const bool warOffen = dr.Active();
    if (!warOffen)
        dr.Open();
    auto schliessen = qScopeGuard([&] {
        if (!warOffen)
            dr.Close();
    });
    bool kopiert = false;
    {
        TableWalk rund(dr);
        rund.PrimaryUnfiltered();
        for (int k = 1; k <= 15; ++k) {
            const TKlassenDaten &kd = Klasse[size_t(k)];
            if (k == ProtKlNr || !kd.WfWahl || !kd.Belegt)
                continue;
            const QString ziel = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) + key.mid(2);
            if (!dr.Locate(QStringLiteral("KlWf"), ziel, LocateOption::CaseInsensitive))
                continue;
            dr.Edit();
            dr.FieldByName(name).SetAsString(wert);
            dr.Post();
            kopiert = true;
        }
    }
    // The other classes' protocols changed: the regatta has unsaved data even when the record
    // shown is never posted.
    if (kopiert && !NachwertungAktiv)
        SpeichernStatus(2);
}

void WfRegelnBinden()
{
    Table &wf = DataModule2->Wf;
    wf.BeforeEdit = WfAlterSchluessel;
    wf.BeforeDelete = WfAlterSchluessel;
    wf.BeforeInsert = [](Table &) { AlterKlWf.clear(); };
    wf.BeforePost = WfBeforePost;
    wf.AfterPost = WfAfterPost;
    wf.AfterDelete = [](Table &) {
        KlWfListe.removeAll(AlterKlWf);
        SpeichernStatus(2);
    };
    wf.BeforeScroll = [](Table &) { Oberflaeche().WfVorDemBlaettern(); };
    wf.AfterScroll = [](Table &) { Oberflaeche().WfNachDemBlaettern(); };
    wf.AfterClose = [](Table &) { Oberflaeche().WfNachDemSchliessen(); };
    wf.DefineField(QStringLiteral("WfStart")).OnChange = WfZeitGeaendert;
    wf.DefineField(QStringLiteral("WfEnde")).OnChange = WfZeitGeaendert;
}

} // namespace tmk
