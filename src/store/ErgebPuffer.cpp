#include "store/ErgebPuffer.h"

#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "platform/db/HeldValue.h"
#include "platform/db/TableFile.h"
#include "store/Globals.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tmk {

namespace {

// The boat, its race and its result; the start time, the Z-flag count and the group class
// are cleared only once a result was written.
void WerteLeeren(TErgebPuffer &p)
{
    p.SSNr.clear();
    p.WfNr = 0;
    p.GesegRang.clear();
    p.GestopZeit.clear();
    p.GesegZeit.clear();
    p.WiedGutPkt.clear();
    p.DNF.clear();
}

// The records of the results file by race (Wf as a post reads it), each race's in the order of
// the file: a new result is looked for among the records of its race, not among all the
// regatta's. It follows the file as one of its listeners and is built anew from the records
// when the file was reset, is another file, or the count of records it holds is not the file's.
class ErgebJeWettfahrt final : public TableFileListener {
public:
    ~ErgebJeWettfahrt() override { Loesen(); }

    // The records of race wf in row-id order (as the file holds them), nullptr when none.
    const std::vector<const Record *> *Wettfahrt(const Table &e, int wf)
    {
        const TableFile *f = e.File();
        const int iWf = f->FieldIndex(QStringLiteral("Wf"));
        if (datei_.lock().get() != f || iWf != iWf_ || anzahl_ != f->Records().size())
            Aufbauen(e, iWf);
        auto it = rennen_.find(wf);
        return it == rennen_.end() ? nullptr : &it->second;
    }

    void RecordInserted(Record *r) override { Dazu(r); }
    void RecordUpdated(Record *r, const OldValues &) override
    {
        auto it = wfVon_.find(r);
        if (it == wfVon_.end() || it->second != HeldInt(r->Values[size_t(iWf_)])) {
            Weg(r);
            Dazu(r);
        }
    }
    void RecordDeleting(Record *r) override { Weg(r); }
    // The records it held are gone with the reset: built anew when next asked.
    void FileReset() override { Vergessen(); }

private:
    void Loesen()
    {
        if (const std::shared_ptr<TableFile> d = datei_.lock())
            d->RemoveListener(this);
        datei_.reset();
    }

    void Vergessen()
    {
        rennen_.clear();
        wfVon_.clear();
        anzahl_ = SIZE_MAX;
    }

    void Aufbauen(const Table &e, int iWf)
    {
        Loesen();
        Vergessen();
        anzahl_ = 0;
        iWf_ = iWf;
        if (iWf < 0)
            return;
        TableFile *f = e.File();
        wfVon_.reserve(f->Records().size());
        for (const auto &r : f->Records())
            Dazu(r.get());
        datei_ = e.SharedFile();
        f->AddListener(this);
    }

    // Records come in row-id order mostly at the end; a record put back by its id goes where it belongs.
    void Dazu(const Record *r)
    {
        if (anzahl_ == SIZE_MAX || wfVon_.count(r))
            return; // nothing built since a reset, or taken already by a build while its insert was told
        const int wf = HeldInt(r->Values[size_t(iWf_)]);
        std::vector<const Record *> &v = rennen_[wf];
        if (v.empty() || v.back()->Id < r->Id)
            v.push_back(r);
        else
            v.insert(std::lower_bound(v.begin(), v.end(), r->Id,
                                      [](const Record *x, qint64 id) { return x->Id < id; }),
                     r);
        wfVon_[r] = wf;
        ++anzahl_;
    }

    void Weg(const Record *r)
    {
        auto it = wfVon_.find(r);
        if (it == wfVon_.end())
            return;
        std::vector<const Record *> &v = rennen_[it->second];
        v.erase(std::remove(v.begin(), v.end(), r), v.end());
        wfVon_.erase(it);
        --anzahl_;
    }

    std::weak_ptr<TableFile> datei_;
    int iWf_ = -1;
    size_t anzahl_ = SIZE_MAX;
    std::unordered_map<int, std::vector<const Record *>> rennen_;
    std::unordered_map<const Record *, int> wfVon_;
};

} // namespace

// The result of boat ssnr in race wf among all records of the results file (keys compared without
// regard to case), found without re-ordering any view: a filter switched on or off re-sorts every
// result of the regatta, which a post must not wait for. The key (boat, Wfx) finds it at once; a
// record whose Wf differs from its Wfx is the first of the race's records with the boat.
const Record *ErgebDatensatz(const Table &e, const QString &ssnr, int wf)
{
    const TableFile *f = e.File();
    const size_t iSSNr = size_t(f->FieldIndex(QStringLiteral("SSNr")));
    const size_t iWf = size_t(f->FieldIndex(QStringLiteral("Wf")));
    const size_t iWfx = size_t(f->FieldIndex(QStringLiteral("Wfx")));
    std::vector<QVariant> schluessel(f->Fields().size());
    schluessel[iSSNr] = ssnr;
    schluessel[iWfx] = wf;
    if (const Record *r = f->FindPrimaryDuplicate(schluessel, nullptr); r && HeldInt(r->Values[iWf]) == wf)
        return r;
    static ErgebJeWettfahrt jeWettfahrt;
    if (const std::vector<const Record *> *rennen = jeWettfahrt.Wettfahrt(e, wf))
        for (const Record *r : *rennen)
            if (r->Values[iSSNr].toString().compare(ssnr, Qt::CaseInsensitive) == 0)
                return r;
    return nullptr;
}

void ErgebPufferLeeren()
{
    TErgebPuffer &p = ErgebPuffer;
    p.SegGeaendert = p.SegZEGeaendert = p.SegDrGeaendert = false;
    WerteLeeren(p);
}

void UpdateErgeb(const QString &ssnr, int wf)
{
    TErgebPuffer &p = ErgebPuffer;
    if (!p.SegGeaendert && !p.SegZEGeaendert && !p.SegDrGeaendert)
        return;
    if (ssnr != p.SSNr || wf != p.WfNr) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Fehler bei UpdateErgeb!\nSSNr oder EWfNr stimmen mit Er-Record nicht überein."),
                         MsgButtons::Ok);
        return;
    }
    Table &e = DataModule2->Ergeb;
    bool werte = !p.GesegRang.isEmpty() || !p.IndStartZt.isEmpty() || !p.GestopZeit.isEmpty() ||
                 !p.GesegZeit.isEmpty() || !p.WiedGutPkt.isEmpty() || !p.DNF.isEmpty();
    auto setzen = [&] {
        e.FieldByName("GesegRang").SetAsString(p.GesegRang);
        e.FieldByName("IndStartZt").SetAsString(p.IndStartZt);
        e.FieldByName("GestopZeit").SetAsString(p.GestopZeit);
        e.FieldByName("GesegZeit").SetAsString(p.GesegZeit);
        e.FieldByName("DNF").SetAsString(p.DNF);
        e.FieldByName("WiedgutPkt").SetAsString(p.WiedGutPkt);
        e.FieldByName("AnzZFP").SetAsInteger(p.AnzZFP);
        e.FieldByName("PKlGr").SetAsString(p.PKlGr);
    };
    if (e.Active()) {
        // The view ends unfiltered; it is switched off first, so that the record found is shown.
        if (e.Filtered())
            e.SetFiltered(false);
        const Record *satz = ErgebDatensatz(e, p.SSNr, AktWfNr);
        if (satz)
            e.GotoBookmark(satz->Id);
        if (satz && werte) {
            e.Edit();
            setzen();
        } else if (satz) {
            e.Delete();
        } else if (werte) {
            e.Append();
            e.FieldByName("SSNr").SetAsString(p.SSNr);
            e.FieldByName("Wf").SetAsInteger(AktWfNr);
            e.FieldByName("Wfx").SetAsInteger(AktWfNr);
            setzen();
        }
        if (e.Editing())
            e.Post();
    }
    WerteLeeren(p);
    p.IndStartZt.clear();
    p.AnzZFP = 0;
    p.PKlGr.clear();
}

} // namespace tmk
