#include "store/ErgebPuffer.h"

#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "platform/db/HeldValue.h"
#include "platform/db/TableFile.h"
#include "store/Globals.h"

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

// The result of boat ssnr in race wf among all records of the results file (keys compared without
// regard to case), found without re-ordering any view: a filter switched on or off re-sorts every
// result of the regatta, which a post must not wait for. The key (boat, Wfx) finds it at once; a
// record whose Wf differs from its Wfx is looked for among all.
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
    // A new result passes every record here: the race is read where it lies, without a call.
    for (const auto &r : f->Records())
        if (HeldInt(r->Values[iWf]) == wf && r->Values[iSSNr].toString().compare(ssnr, Qt::CaseInsensitive) == 0)
            return r.get();
    return nullptr;
}

} // namespace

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
