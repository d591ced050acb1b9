#include "store/StammTransfer.h"

#include "platform/db/DbError.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"
#include "store/SeglerSchluessel.h"
#include "store/Stammdaten.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace tmk {

namespace {

QString Text(Table &t, const char *feld) { return t.FieldByName(QLatin1String(feld)).AsString(); }

void Kopieren(Table &von, Table &nach, std::initializer_list<const char *> felder)
{
    for (const char *f : felder)
        nach.FieldByName(QLatin1String(f)).SetValue(von.FieldByName(QLatin1String(f)).Value());
}

// ILC and GPH only where they hold a value: a zero never overwrites the other side's.
void HandicapKopieren(Table &von, Table &nach)
{
    for (const char *f : {"ILC", "GPH"})
        if (von.FieldByName(QLatin1String(f)).AsFloat() != 0.0)
            nach.FieldByName(QLatin1String(f)).SetAsFloat(von.FieldByName(QLatin1String(f)).AsFloat());
}

const std::initializer_list<const char *> kMannschaft = {
    "VschName",  "VschVName",  "VschJG",  "VschJGL",  "VschClub",  "VschDSV",
    "Vsch2Name", "Vsch2VName", "Vsch2JG", "Vsch2JGL", "Vsch2Club", "Vsch2DSV"};
const std::initializer_list<const char *> kBoot = {"Boot", "Ystck", "YstckK", "YKGrund"};
const std::initializer_list<const char *> kAdresse = {"StmStrasse", "StmPLZOrt", "StmTel", "StmEMail", "Sonstiges"};

// A copy that failed: its number is shown (not for the silent abort, whose check has spoken) and
// the record is left as it was.
void Fehlgeschlagen(Table &t, int nr, std::exception_ptr e)
{
    bool still = false;
    try {
        std::rethrow_exception(e);
    } catch (const EAbort &) {
        still = true;
    } catch (...) {
    }
    if (!still)
        FehlerMeldung(nr);
    try {
        if (t.Active() && t.Editing())
            t.Cancel();
    } catch (...) {
    }
}

// Runs the copy of each marked row of the grid, its record made current first; the marks go
// and the page's actions are set again however it ends.
template <class Kopie>
void Markierte(const char *gitter, Table &t, Kopie kopie)
{
    auto ende = qScopeGuard([gitter] {
        Oberflaeche().MarkierungAufheben(QLatin1String(gitter));
        Oberflaeche().StammAktionenSetzen();
    });
    const std::vector<qint64> zeilen = Oberflaeche().MarkierteZeilen(QLatin1String(gitter));
    for (qint64 b : zeilen) {
        if (!t.Active() || !t.BookmarkValid(b))
            continue;
        t.GotoBookmark(b);
        kopie();
    }
}

} // namespace

void SeglerInStamm()
{
    TDataModule2 &dm = *DataModule2;
    Table &st = dm.Stamm;
    Table &se = dm.SeSta;
    if (!st.Active() || !se.Active())
        return;
    int nr = 757;
    try {
        const QString name = OhneFuehrendeLeerzeichen(Text(se, "StmName"));
        const QString vorname = OhneFuehrendeLeerzeichen(Text(se, "StmVName"));
        const QString schluessel = name + vorname;
        if (st.Locate(QStringLiteral("IndName"), schluessel, LocateOption::CaseInsensitive)) {
            st.Edit();
        } else {
            st.Append();
            st.FieldByName(QStringLiteral("IndName")).SetAsString(schluessel);
            st.FieldByName(QStringLiteral("StmName")).SetAsString(name);
            st.FieldByName(QStringLiteral("StmVName")).SetAsString(vorname);
        }
        nr = 758;
        if (st.Editing()) {
            Kopieren(se, st, {"Nat", "SNr"});
            st.FieldByName(QStringLiteral("SSNr")).SetAsString(Text(se, "SNr").rightJustified(10, QLatin1Char(' '), true));
            Kopieren(se, st, {"YachtName", "StmJG", "StmJGL", "StmClub", "StmDSV"});
            Table &r = dm.Regatta;
            const bool kopf = r.Active() && !r.IsEmpty();
            st.FieldByName(QStringLiteral("RegName"))
                .SetAsString(Oberflaeche().Text(QStringLiteral("EdRegName")).value_or(kopf ? Text(r, "RegName") : QString()));
            st.FieldByName(QStringLiteral("RegDatum"))
                .SetAsString(Oberflaeche().Text(QStringLiteral("EdRegDatum")).value_or(kopf ? Text(r, "RegDatum") : QString()));
            // Only a class of the regatta gives its name; a primary class that names none (a
            // number outside 1 to 15 or of no class in use) leaves the master record's as an
            // empty one does.
            const int pkl = KlassenNummer(Text(se, "PKl").trimmed());
            if (pkl > 0 && Klasse[size_t(pkl)].Belegt)
                st.FieldByName(QStringLiteral("KlName")).SetAsString(Klasse[size_t(pkl)].KlName);
            Kopieren(se, st, kMannschaft);
            Kopieren(se, st, kBoot);
            HandicapKopieren(se, st);
            Kopieren(se, st, kAdresse);
            st.FieldByName(QStringLiteral("Reserve")).SetAsString(QString());
            st.FieldByName(QStringLiteral("ReserveB")).SetAsBoolean(false);
        }
        nr = 759;
        st.Post();
    } catch (...) {
        Fehlgeschlagen(st, nr, std::current_exception());
    }
}

QString StammSSNrBilden(const QString &snr, const QString &nat)
{
    Table &se = DataModule2->SeSta;
    const QString land = nat.isEmpty() ? QStringLiteral("###") : nat.leftJustified(3, QLatin1Char('#'), true);
    QString schluessel = QStringLiteral("00") + QString(std::max<qsizetype>(0, 10 - snr.size()), QLatin1Char(' ')) +
                         snr + land + QStringLiteral("&&&0000");
    for (int i = 0; i < 100; ++i) {
        if (!se.Locate(QStringLiteral("SSNr"), schluessel, LocateOption::CaseInsensitive))
            break;
        const int zaehler = schluessel.right(2).toInt() + 1;
        schluessel = schluessel.left(schluessel.size() - 2) + QString::number(zaehler).rightJustified(2, QLatin1Char('0'));
    }
    return schluessel;
}

void StammInSegler()
{
    TDataModule2 &dm = *DataModule2;
    Table &se = dm.SeSta;
    Table &st = dm.Stamm;
    if (!se.Active() || !st.Active())
        return;
    int nr = 765;
    try {
        // The boat, its results and its crew record change together or not at all, also under
        // a kill: one transaction over their files.
        WriteBatch einheit(WriteBatch::AllOrNothing, {se.File(), dm.Ergeb.File(), dm.Crew.File()});
        const QString name = Text(st, "StmName");
        const QString vorname = Text(st, "StmVName");
        const QString nat = Text(st, "Nat");
        const QString snr = Text(st, "SNr");
        QString alt, neu;
        if (se.Locate(QStringLiteral("StmName;StmVName"), QVariantList{name, vorname}, LocateOption::CaseInsensitive)) {
            // The helmsman sails already: his boat gets a new key and has to be given its classes again.
            alt = Text(se, "SSNr");
            neu = StammSSNrBilden(snr, nat);
            if (se.Locate(QStringLiteral("SSNr"), alt, LocateOption::CaseInsensitive)) {
                se.Edit();
                for (const char *f : {"PKl", "SK1", "SK2", "SK3", "SK4", "SK5"})
                    se.FieldByName(QLatin1String(f)).SetAsString(QString());
            }
        } else {
            neu = StammSSNrBilden(snr, nat);
            se.Append();
            se.FieldByName(QStringLiteral("StmName")).SetAsString(name);
            se.FieldByName(QStringLiteral("StmVName")).SetAsString(vorname);
        }
        nr = 766;
        if (se.Editing()) {
            se.FieldByName(QStringLiteral("SSNr")).SetAsString(neu);
            se.FieldByName(QStringLiteral("SNr")).SetAsString(snr);
            se.FieldByName(QStringLiteral("Nat")).SetAsString(nat);
            Kopieren(st, se, {"YachtName", "StmJG", "StmJGL", "StmClub", "StmDSV"});
            Kopieren(st, se, kMannschaft);
            Kopieren(st, se, kBoot);
            HandicapKopieren(st, se);
            Kopieren(st, se, kAdresse);
            for (const char *f : {"CheckIn", "SegelAnw", "MeldeKarte"})
                se.FieldByName(QLatin1String(f)).SetAsBoolean(false);
        }
        nr = 767;
        if (se.Editing()) {
            const bool neuesBoot = se.State() == DataSetState::Insert;
            se.Post();
            // The results and the crew record follow the key, as on the sailors page.
            if (neuesBoot) {
                CrewSSNrAendern(neu, QString());
            } else {
                QScopedValueRollback<QString> vorher(VorherSSNr, alt);
                SegelNrInErgebnissen(neu);
                CrewSSNrAendern(neu, alt);
            }
        }
        einheit.Commit();
    } catch (...) {
        Fehlgeschlagen(se, nr, std::current_exception());
    }
}

namespace {

// Both grids and the edit fields follow once, at the end, not every row copied or key looked up.
std::vector<Table *> Gehalten()
{
    TDataModule2 &dm = *DataModule2;
    return {&dm.Stamm, &dm.Segler, &dm.Ergeb, &dm.Crew};
}

} // namespace

void MarkierteInStamm()
{
    if (!StammAenderungErlaubt(StammArt::Segler, DataModule2->Stamm))
        return;
    AllViewsHeld gehalten(Gehalten());
    Markierte("cxGridStaSe", DataModule2->SeSta, SeglerInStamm);
}

void MarkierteInSegler()
{
    AllViewsHeld gehalten(Gehalten());
    Markierte("cxGridStamm", DataModule2->Stamm, StammInSegler);
}

} // namespace tmk
