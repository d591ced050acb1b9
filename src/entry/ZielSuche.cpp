#include "entry/ZielSuche.h"

#include "store/DataMod.h"

namespace tmk {

// The finish search and the deletion of results belong to the results page.
void SuchBeschriftungSetzen() {}
void ErgZeileLoeschen() {}
void WfErgebnisseLoeschen() {}

} // namespace tmk

namespace tmk {

void SeglerErgebnisseLoeschen(const QString &ssnr)
{
    Table &e = DataModule2->Ergeb;
    if (!e.Active())
        return;
    QString index = e.IndexName();
    QString filter = e.Filter();
    bool an = e.Filtered();
    auto altFilter = e.OnFilterRecord;
    e.DisableControls();
    struct Zurueck {
        Table &e;
        QString index, filter;
        bool an;
        std::function<bool(Table &)> altFilter;
        ~Zurueck()
        {
            try {
                e.OnFilterRecord = altFilter;
                e.SetIndexName(index);
                e.SetFilter(filter);
                e.SetFiltered(an);
            } catch (...) {
            }
            e.EnableControls();
        }
    } zurueck{e, index, filter, an, altFilter};
    e.SetIndexName(QString());
    e.SetFilter(QString());
    // The key is taken as a value, whatever characters it holds.
    e.OnFilterRecord = [ssnr](Table &t) { return t.FieldByName("SSNr").AsString() == ssnr; };
    e.SetFiltered(true);
    e.First();
    while (!e.IsEmpty())
        e.Delete();
}

} // namespace tmk
