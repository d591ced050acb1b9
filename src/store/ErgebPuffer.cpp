#include "store/ErgebPuffer.h"

#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Filter.h"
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
    FilterErgebWf(AktWfNr);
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
        bool gefunden = e.Locate("SSNr", p.SSNr, LocateOption::CaseInsensitive);
        if (gefunden && werte) {
            e.Edit();
            setzen();
        } else if (gefunden) {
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
        e.Refresh();
    }
    WerteLeeren(p);
    p.IndStartZt.clear();
    p.AnzZFP = 0;
    p.PKlGr.clear();
    e.SetFiltered(false);
}

} // namespace tmk
