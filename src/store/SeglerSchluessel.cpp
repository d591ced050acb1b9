#include "store/SeglerSchluessel.h"

#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/MitFehlerNr.h"

#include <QScopedValueRollback>
#include <QSet>

namespace tmk {

namespace {

bool GleicherSchluessel(const QString &a, const QString &b) { return SameTextCp(a, b); }

bool NurZiffernAn(const QString &text, std::initializer_list<int> stellen)
{
    for (int i : stellen)
        if (i >= text.size() || text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    return true;
}

QString Jahrhundert(const QString &jahr) { return jahr.toInt() <= 30 ? QStringLiteral("20") : QStringLiteral("19"); }

// The keys of every boat in the sailors file but the one being edited (in upper case).
QSet<QString> AndereSchluessel()
{
    QSet<QString> belegt;
    Table &seg = DataModule2->Seg;
    if (!seg.Active())
        return belegt;
    {
        TableWalk rund(seg);
        FilterSegKlasse(0);
        const int feld = seg.FieldByName(QStringLiteral("SSNr")).Index();
        for (int i = 0; i < seg.VisibleCount(); ++i) {
            const QString k = seg.StoredValue(seg.VisibleRecord(i), feld).toString();
            if (VorherSSNr.isEmpty() || !GleicherSchluessel(k, VorherSSNr))
                belegt.insert(UpperCaseCp(k));
        }
    }
    seg.First();
    return belegt;
}

void SchluesselFehlerbox(const QString &text) { Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok); }

const QString kLeereSegelNr = QStringLiteral(
    "Bitte eine Segel-Nummer eingeben! Dies Feld darf nicht leer bleiben!\n\n"
    "Zum Löschen dieses Seglers in der Navigationsleiste (links unten)\n"
    "auf \"x\" oder \"-\" klicken.");
const QString kDoppelteSegelNr = QStringLiteral(
    "Diese Segel-Nummer ist unter diesem Nationalitäts-Kennzeichen\n"
    "in dieser Klasse bereits vorhanden! \n"
    "Gleiche Segel-Nummern sind nur mit unterschiedlichen\n"
    "Nationalitäts-Kennzeichen oder in unterschiedlichen Klassen erlaubt.");
// The counter has two digits: a hundredth boat of the same data cannot be told apart.
const QString kZaehlerVoll = QStringLiteral(
    "Unter dieser Segel-Nummer und diesem Nationalitäts-Kennzeichen sind bereits\n"
    "100 Boote ohne Klasse vorhanden! Ein weiteres kann nicht unterschieden werden.\n"
    "Bitte ordnen Sie das Boot einer Klasse zu oder ändern Sie die Segel-Nummer.");

} // namespace

QString SSNrBilden(const QString &snr, const QString &nat, const QString &klasse, int zaehler)
{
    return QStringLiteral("00") + snr.rightJustified(10, QLatin1Char(' '), true) +
           nat.leftJustified(3, QLatin1Char('#'), true) + QStringLiteral("&&&") + klasse +
           QString::number(zaehler).rightJustified(2, QLatin1Char('0'));
}

QString KlassenText(const QString &pkl)
{
    bool ok = false;
    const int n = pkl.trimmed().toInt(&ok);
    return QString::number(ok && n >= 0 && n <= 99 ? n : 0).rightJustified(2, QLatin1Char('0'));
}

bool SegelNrPruefen(const TSegelNrEingabe &eingabe)
{
    Table &s = DataModule2->Segler;
    if (!s.Active() || !s.Editing())
        return true;
    // A boat entered under a class belongs to it.
    if (!AlleKlassen && SeglerKlNr >= 1 && SeglerKlNr <= 15 &&
        s.FieldByName(QStringLiteral("PKl")).AsString().trimmed().isEmpty())
        s.FieldByName(QStringLiteral("PKl")).SetAsString(QString::number(SeglerKlNr));
    const QString klasse = KlassenText(s.FieldByName(QStringLiteral("PKl")).AsString());
    const bool leer = eingabe.SNr.trimmed().isEmpty();
    // A record that never got a key gets one as well.
    if (!leer && !SegelNrGeaendert && !PKlGeaendert && !s.FieldByName(QStringLiteral("SSNr")).AsString().isEmpty())
        return true;
    if (leer) {
        SchluesselFehlerbox(kLeereSegelNr);
        return false;
    }

    QString schluessel = SSNrBilden(eingabe.SNr, eingabe.Nat, klasse, 0);
    const QSet<QString> belegt = MitFehlerNr(161, AndereSchluessel);
    if (belegt.contains(UpperCaseCp(schluessel))) {
        if (klasse != QLatin1String("00")) {
            SchluesselFehlerbox(kDoppelteSegelNr);
            return false;
        }
        int zaehler = 1;
        while (zaehler <= 99 && belegt.contains(UpperCaseCp(SSNrBilden(eingabe.SNr, eingabe.Nat, klasse, zaehler))))
            ++zaehler;
        if (zaehler > 99) {
            SchluesselFehlerbox(kZaehlerVoll);
            return false;
        }
        schluessel = SSNrBilden(eingabe.SNr, eingabe.Nat, klasse, zaehler);
    }

    return MitFehlerNr(162, [&] {
        if (s.State() == DataSetState::Insert)
            CrewSSNrAendern(schluessel, QString());
        s.FieldByName(QStringLiteral("SSNr")).SetAsString(schluessel);
        if (PKlGeaendert && klasse == QLatin1String("00"))
            for (const char *sk : {"SK1", "SK2", "SK3", "SK4", "SK5"})
                s.FieldByName(QLatin1String(sk)).SetAsString(QString());
        if ((SegelNrGeaendert || PKlGeaendert) && !VorherSSNr.isEmpty() && !GleicherSchluessel(schluessel, VorherSSNr)) {
            if (SegelNrGeaendert &&
                Dlg().MessageBox(MsgKind::Confirmation,
                                 QStringLiteral("Sie haben die Segel-Nr. oder das Landeskennzeichen geändert!\n"
                                                "Soll die geänderte Segel-Nr. Übernommen werden?"),
                                 MsgButtons::YesNo) != MrYes) {
                s.Cancel();
                return false;
            }
            SegelNrInErgebnissen(schluessel);
            CrewSSNrAendern(schluessel, VorherSSNr);
        }
        return true;
    });
}

void SegelNrInErgebnissen(const QString &neueSSNr)
{
    Table &e = DataModule2->Ergeb;
    // The same key in another spelling is no move: "left-overs" under it would be the boat's own.
    if (!e.Active() || neueSSNr.isEmpty() || VorherSSNr.isEmpty() || GleicherSchluessel(neueSSNr, VorherSSNr))
        return;
    ErgebEinesBootes boot(neueSSNr);
    MitFehlerNr(171, [&] {
        e.First();
        while (!e.IsEmpty())
            e.Delete();
    });
    boot.Wechseln(VorherSSNr);
    const QString snr = neueSSNr.mid(2, 10).remove(QLatin1Char(' '));
    const QString nat = neueSSNr.mid(12, 3).remove(QLatin1Char('#'));
    MitFehlerNr(172, [&] {
        // Each moved row leaves the rows of the old key.
        while (!e.IsEmpty()) {
            e.First();
            e.Edit();
            e.FieldByName(QStringLiteral("SSNr")).SetAsString(neueSSNr);
            e.FieldByName(QStringLiteral("SNr")).SetAsString(snr);
            e.FieldByName(QStringLiteral("Nat")).SetAsString(nat);
            e.Post();
        }
    });
}

namespace {

// Rewrites a field of every sailor from the record `anfang` puts the cursor on to the end, in the
// order of the current index; `schreiben` edits the record when its value differs (an unchanged
// value is not written: the file is spared). Runs under SeglerNummerierung, so the table's
// events run no checks and mark nothing modified; a pending edit of the user is posted with its
// checks first. The current record stays current, also after a failure, which is reported with
// fehlerNr (0: not reported here).
void SeglerUmschreiben(int fehlerNr, const std::function<void(Table &)> &anfang,
                       const std::function<void(Table &)> &schreiben)
{
    Table &s = DataModule2->Segler;
    if (!s.Active())
        return;
    if (s.Editing())
        s.CheckBrowseMode();
    QScopedValueRollback<bool> nummerierung(SeglerNummerierung, true);
    if (s.IsEmpty())
        return;
    {
        TableWalk halt(s, TableWalk::KeepPosition);
        auto rundgang = [&] {
            try {
                for (anfang(s); !s.Eof(); s.Next())
                    schreiben(s);
            } catch (...) {
                try {
                    if (s.Editing())
                        s.Cancel();
                } catch (...) {
                    // the first failure is the one to report
                }
                throw;
            }
        };
        if (fehlerNr)
            MitFehlerNr(fehlerNr, rundgang);
        else
            rundgang();
    }
    s.Refresh();
}

} // namespace

void SeglerLNrNeu(int modus)
{
    int nr = 1;
    SeglerUmschreiben(
        0,
        [&nr, modus](Table &s) {
            if (modus == 1 || modus == 3 || modus == 5 || modus == 6) {
                s.First();
            } else {
                s.Prior();
                if (!s.Bof())
                    nr = s.FieldByName(QStringLiteral("LNr")).AsInteger();
            }
        },
        [&nr](Table &s) {
            Field &lnr = s.FieldByName(QStringLiteral("LNr"));
            if (lnr.IsNull() || lnr.AsInteger() != nr) {
                s.Edit();
                lnr.SetAsInteger(nr);
                s.Post();
            }
            ++nr;
        });
}

bool JahrgangPruefen(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            SchluesselFehlerbox(QStringLiteral("Bitte die letzten beiden Stellen des Geburtsjahrganges als Ziffern eingeben!"));
            return false;
        }
    return true;
}

QString JahrgangSortText(bool langesDatum, const QString &stmJGL, const QString &stmJG)
{
    // An emptied date edit leaves its literals ("  /  /  "): no date, no key.
    if (langesDatum) {
        if (stmJGL.size() != 8 || !NurZiffernAn(stmJGL, {0, 1, 3, 4, 6, 7}))
            return QString();
        const QString jahr = stmJGL.mid(6, 2);
        return Jahrhundert(jahr) + jahr + stmJGL.mid(3, 2) + stmJGL.left(2);
    }
    if (stmJG.size() != 2 || !NurZiffernAn(stmJG, {0, 1}))
        return QString();
    return Jahrhundert(stmJG) + stmJG;
}

void SeglerSortSchreiben(int fehlerNr, const std::function<QString(Table &)> &schluessel)
{
    // A scratch field of the grid: its posts change nothing of the regatta.
    SeglerUmschreiben(fehlerNr, [](Table &s) { s.First(); },
                      [&schluessel](Table &s) {
                          Field &sort = s.FieldByName(QStringLiteral("Sort"));
                          const QString wert = schluessel(s);
                          if (sort.AsString() != wert) {
                              s.Edit();
                              sort.SetAsString(wert);
                              s.Post();
                          }
                      });
}

void JahrgangSortSchreiben()
{
    Table &r = DataModule2->Regatta;
    const bool lang = r.Active() && !r.IsEmpty() && r.FieldByName(QStringLiteral("JGLang")).AsBoolean();
    SeglerSortSchreiben(185, [lang](Table &s) {
        return JahrgangSortText(lang, s.FieldByName(QStringLiteral("StmJGL")).AsString(),
                                s.FieldByName(QStringLiteral("StmJG")).AsString());
    });
}

} // namespace tmk
