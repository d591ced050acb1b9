/*
 * Keeps the crew table supplied with one record per sailor, joined by SSNr, and moves, replaces or
 * deletes that record when the key changes. CrewSaetzeErgaenzen walks the sailors and fills gaps,
 * while CrewSSNrAendern follows a single key change. Both search Crew with its master link lifted,
 * because the linked table shows just the current sailor's record.
 */
#include "store/CrewSync.h"

#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"

namespace tmk {

void CrewSaetzeErgaenzen()
{
    CrewTabelleAnlegen();
    TDataModule2 &dm = *DataModule2;
    // A failed creation throws nothing here: Anlegen notes the file in FehlerDatei and Crew stays
    // closed, which this test notices.
    if (!dm.Crew.Active() || !dm.Segler.Active())
        return;
    int fehler = 180;
    try {
        TableWalk rund(dm.Segler);
        rund.PrimaryUnfiltered();
        // Look up without the link to the current sailor.
        OhneMasterLink alle(dm.Crew);
        dm.Segler.First();
        while (!dm.Segler.Eof()) {
            QString ssnr = dm.Segler.FieldByName("SSNr").AsString();
            if (!dm.Crew.Locate("SSNr", ssnr, LocateOption::CaseInsensitive)) {
                dm.Crew.Append();
                dm.Crew.FieldByName("SSNr").SetAsString(ssnr);
                dm.Crew.Post();
            }
            dm.Segler.Next();
        }
        fehler = 0;
    } catch (...) {
        FehlerMeldung(fehler);
        throw;
    }
}

void CrewSSNrAendern(const QString &neu, const QString &alt)
{
    Table &c = DataModule2->Crew;
    if (!c.Active())
        return;
    // The same key in another spelling is no change; deleting "the new key" would take the
    // boat's own crew record.
    if (!neu.isEmpty() && neu.compare(alt, Qt::CaseInsensitive) == 0)
        return;
    OhneMasterLink alle(c);
    auto finden = [&c](const QString &k) { return c.Locate("SSNr", k, LocateOption::CaseInsensitive); };
    if (!neu.isEmpty() && alt.isEmpty()) {
        if (finden(neu))
            c.Delete();
        c.Append();
        c.FieldByName("SSNr").SetAsString(neu);
    } else if (!neu.isEmpty() && !alt.isEmpty()) {
        // The key is unique, so renaming A1 to B2 first deletes an existing B2 record.
        if (finden(neu))
            c.Delete();
        if (finden(alt)) {
            c.Edit();
            c.FieldByName("SSNr").SetAsString(neu);
        }
    } else if (neu.isEmpty() && !alt.isEmpty()) {
        if (finden(alt))
            c.Delete();
    }
    if (c.Editing())
        c.Post();
}

} // namespace tmk
