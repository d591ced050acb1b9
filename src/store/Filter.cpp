/*
 * Narrows the regatta's tables to a class, a number range, a race or one boat, and walks them to
 * count boats, test for emptiness or delete results. The filter functions leave the shared views
 * of DataModule2 changed for whoever uses them next. Routines that only borrow a view hold a guard
 * object that puts it back, also when an exception passes. Counting finishes reading Seg before it
 * writes to Klassen and Klasse, so a failed read changes no count.
 */
#include "store/Filter.h"

#include "platform/db/TableFile.h"
#include "platform/text/CodePage.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <QScopedValueRollback>

#include <array>

namespace tmk {

namespace {

// Matches a boat by its primary class or one of its five further ones: for n = 3 the text runs
// from "PKl = 3" to "or SK5 = 3".
QString KlassenFilter(int n)
{
    QString s = QString::number(n);
    return QStringLiteral("PKl = ") + s + QStringLiteral(" or SK1 = ") + s + QStringLiteral(" or SK2 = ") + s +
           QStringLiteral(" or SK3 = ") + s + QStringLiteral(" or SK4 = ") + s + QStringLiteral(" or SK5 = ") + s;
}

// The upper end is excluded: a = 1000 and b = 1010 keep the rows 1000 to 1009.
QString CountFilter(int a, int b)
{
    return QStringLiteral("Count >= ") + QString::number(a) + QStringLiteral(" and Count < ") + QString::number(b);
}

void Setzen(Table &t, const QString &index, const QString &filter, bool on)
{
    t.SetIndexName(index);
    t.SetFilter(filter);
    t.SetFiltered(on);
}

// The boats of class n; n = 0 switches the filter off and orders the view by indexOhne.
void KlasseFiltern(Table &t, int n, const QString &indexOhne)
{
    if (n == 0) {
        t.SetFiltered(false);
        t.SetIndexName(indexOhne);
        return;
    }
    Setzen(t, QString(), KlassenFilter(n), true);
}

} // namespace

void FilterSegKlasse(int n) { KlasseFiltern(DataModule2->Seg, n, QStringLiteral("PKl")); }

void FilterSeglerKlasse(int n) { KlasseFiltern(DataModule2->Segler, n, QString()); }

void FilterSegDrKlasse(int n)
{
    Table &t = DataModule2->SegDr;
    KlasseFiltern(t, n, QString());
    // The lists switch a filter on later; no class filter of an earlier list may come back.
    if (n == 0)
        t.SetFilter(QString());
}

// Compares the primary class alone. Below 16 both ends count, so (3, 5) keeps classes 3, 4 and 5;
// from 16 on b is ignored and (20, 25) keeps just 20.
void FilterSegKlBereich(int a, int b)
{
    Table &t = DataModule2->Seg;
    if (a < 16)
        Setzen(t, QStringLiteral("PKl"),
               QStringLiteral("PKl >= ") + QString::number(a) + QStringLiteral(" and PKl <= ") + QString::number(b),
               true);
    else
        Setzen(t, QString(), QStringLiteral("PKl = ") + QString::number(a), true);
}

void FilterSegCount(int a, int b)
{
    Table &t = DataModule2->Seg;
    if (a == 0 && b == 0) {
        t.SetFiltered(false);
        t.SetIndexName(QString());
        return;
    }
    Setzen(t, QStringLiteral("COUNT"), CountFilter(a, b), true);
}

void FilterSegZECount(int a, int b)
{
    Table &t = DataModule2->SegZE;
    TableWalk halt(t, TableWalk::FreezeOnly | TableWalk::ReleaseFully);
    // 3000 and 4000 are single row numbers, so b is ignored for them; no boat has 4000, which
    // gives an empty list.
    Setzen(t, QString(), a == 3000 || a == 4000 ? QStringLiteral("Count = ") + QString::number(a) : CountFilter(a, b),
           true);
    halt.Release();
    t.Refresh();
}

void FilterErgebWf(int n)
{
    Table &t = DataModule2->Ergeb;
    if (n < 1) {
        t.SetFiltered(false);
        return;
    }
    Setzen(t, QString(), QStringLiteral("Wf = ") + QString::number(n), true);
    t.Refresh();
}

void FilterWfKlasse(int n)
{
    Table &t = DataModule2->Wf;
    if (!t.Active())
        return;
    if (n == 0) {
        t.SetFiltered(false);
        return;
    }
    Setzen(t, QString(), QStringLiteral("KlNr = ") + QString::number(n), true);
}

ErgebEinesBootes::ErgebEinesBootes(const QString &ssnr) : e_(DataModule2->Ergeb), rund_(e_)
{
    rund_.PrimaryUnfiltered();
    // Only the record test set in Wechseln may pick the rows; rund_ brings the old text back.
    if (!e_.Filter().isEmpty())
        e_.SetFilter(QString());
    Wechseln(ssnr);
}

void ErgebEinesBootes::Wechseln(const QString &ssnr)
{
    if (e_.Filtered())
        e_.SetFiltered(false);
    // The key is captured by value because the test still runs after this call has returned.
    e_.OnFilterRecord = [ssnr](Table &t) { return SameTextCp(t.FieldByName(QStringLiteral("SSNr")).AsString(), ssnr); };
    e_.SetFiltered(true);
}

OhneMasterLink::OhneMasterLink(Table &t) : t_(t), link_(t.MasterFields())
{
    // A link lifted already (by a routine around this one) stays lifted: nothing to rebuild.
    if (link_.isEmpty())
        return;
    t_.DisableControls();
    try {
        // If this throws, the object was never built and its destructor will not run, so the
        // controls must be enabled again right here.
        t_.SetMasterFields(QString());
    } catch (...) {
        t_.EnableControls();
        throw;
    }
}

OhneMasterLink::~OhneMasterLink()
{
    if (link_.isEmpty())
        return;
    try {
        t_.SetMasterFields(link_);
    } catch (...) {
        // Setting the link back must not hide the walk's own failure.
    }
    t_.EnableControls();
}

void SegPosten()
{
    Table &t = DataModule2->Seg;
    if (t.Active() && t.Editing()) {
        // Set before the post: UpdateErgeb returns at once while no view is marked, and the result
        // would not be written.
        ErgebPuffer.SegGeaendert = true;
        t.Post();
    }
}

bool KlasseHatSegler(int n)
{
    Table &t = DataModule2->Seg;
    if (!t.Active())
        return false;
    // Puts filter and order back on return, after Eof was read. With n = 0 no filter applies, so a
    // boat of whatever class gives true.
    TableWalk rund(t);
    FilterSegKlasse(n);
    t.First();
    return !t.Eof();
}

void KlassenSeglerZaehlen(Zaehlen wann)
{
    KlassenSeglerZaehlen(std::bitset<16>().set(), wann);
}

void KlassenSeglerZaehlen(const std::bitset<16> &nur, Zaehlen wann)
{
    TDataModule2 &dm = *DataModule2;
    if (dm.Seg.Active()) {
        if (dm.Segler.Editing())
            dm.Segler.Post();
    }
    if (wann == Zaehlen::NurUngespeichert && SpeichernStatus(0))
        return; // nothing is counted while the regatta is saved
    if (!dm.Seg.Active())
        return; // nothing counted: the classes keep their counts
    std::array<int, 16> anzahl{};
    {
        int fehler = 173;
        try {
            TableWalk rund(dm.Seg);
            rund.PrimaryUnfiltered();
            dm.Seg.First();
            while (!dm.Seg.Eof()) {
                // A boat adds one per filled field: PKl "3" and SK1 "12" raise classes 3 and 12.
                // Text that is no number from 0 to 15 is passed over, which keeps the index inside
                // anzahl.
                for (const char *f : {"PKl", "SK1", "SK2", "SK3", "SK4", "SK5"}) {
                    QString v = dm.Seg.FieldByName(f).AsString().trimmed();
                    if (v.isEmpty())
                        continue;
                    bool ok = false;
                    int k = v.toInt(&ok);
                    if (ok && k >= 0 && k <= 15)
                        ++anzahl[size_t(k)];
                }
                dm.Seg.Next();
            }
            fehler = 0;
        } catch (...) {
            FehlerMeldung(fehler);
            throw;
        }
    }
    if (!dm.Klassen.Active())
        return;
    // A number still being typed on the classes page is posted with its checks first; the
    // count's own posts then check nothing.
    if (dm.Klassen.Editing())
        dm.Klassen.Post();
    // Read after the user's own edit was posted but before the count's posts, so that only the
    // latter leave a saved regatta marked as saved.
    const bool gespeichert = SpeichernStatus(0);
    const QScopedValueRollback<bool> routine(RoutinePostet, true);
    // Every view of the classes hears of the counts once, at the end; they are one transaction.
    AllViewsHeld gehalten({&dm.Klassen});
    WriteBatch einmal;
    dm.Klassen.First();
    while (!dm.Klassen.Eof()) {
        int kl = dm.Klassen.FieldByName("KlNr").AsInteger();
        if (kl >= 0 && kl <= 15 && nur.test(size_t(kl))) {
            dm.Klassen.Edit();
            dm.Klassen.FieldByName("Anz_Segler").SetAsInteger(anzahl[size_t(kl)]);
            Klasse[size_t(kl)].Anz_Segler = int16_t(anzahl[size_t(kl)]);
        }
        // Moving on posts the edit made above; it has no Post of its own.
        dm.Klassen.Next();
    }
    einmal.Commit();
    dm.Klassen.First();
    if (gespeichert)
        SpeichernStatus(1);
}

bool CrewLeer()
{
    Table &c = DataModule2->Crew;
    if (!c.Active())
        return true;
    // With the link in place only the current sailor's crew would be seen. Declared before rund,
    // so the walk ends before the link is set again.
    OhneMasterLink alle(c);
    TableWalk rund(c);
    c.First();
    while (!c.Eof()) {
        for (Field *f : c.Fields())
            if (f->FieldName().compare(QStringLiteral("SSNr"), Qt::CaseInsensitive) != 0 &&
                !f->AsString().trimmed().isEmpty())
                return false;
        c.Next();
    }
    return true;
}

void SeglerErgebnisseLoeschen(const QString &ssnr)
{
    Table &e = DataModule2->Ergeb;
    if (!e.Active())
        return;
    ErgebEinesBootes boot(ssnr);
    e.First();
    // Each Delete takes a row out of the boat's view, so the loop needs no Next and ends when none
    // is left; other boats' rows are filtered out and stay.
    while (!e.IsEmpty())
        e.Delete();
}

} // namespace tmk
