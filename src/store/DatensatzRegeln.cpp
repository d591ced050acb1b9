#include "store/DatensatzRegeln.h"

#include "app/Aktionen.h"
#include "entry/Bereiche.h"
#include "entry/GitterModi.h"
#include "entry/KlassenTabelle.h"
#include "entry/SeglerPruefen.h"
#include "entry/UnitA.h"
#include "entry/ZielSuche.h"
#include "platform/ui/Dialogs.h"
#include "scoring/WertungSeite.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/SeglerSchluessel.h"
#include "store/StammRegeln.h"
#include "store/WfRegeln.h"

namespace tmk {

bool SeglerEditPost = false;

namespace {

void Geaendert() { SpeichernStatus(2); }

bool Fokus(QWidget *w)
{
    if (w && w->isVisible() && w->isEnabled()) {
        w->setFocus();
        return true;
    }
    return false;
}

// The sailors page's edits are looked up by name; they exist once the work form stands.
DbControl *SeEdit(const char *name)
{
    if (!FormA)
        return nullptr;
    return dynamic_cast<DbControl *>(FormA->SeglerFelder.value(QString::fromLatin1(name)));
}

QString SeText(const char *name)
{
    QWidget *w = FormA ? FormA->SeglerFelder.value(QString::fromLatin1(name)) : nullptr;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return QString();
}

bool SeModified(const char *name)
{
    DbControl *c = SeEdit(name);
    return c && c->Modified();
}

void SeUnmodified(const char *name)
{
    if (DbControl *c = SeEdit(name))
        c->SetModified(false);
}

bool LandGezeigt()
{
    Table &r = DataModule2->Regatta;
    return r.Active() && !r.IsEmpty() && r.FieldByName("Land").AsBoolean();
}

// ---------------------------------------------------------------- Klassen

void KlassenBeforeEdit(Table &k)
{
    // With the controls frozen a routine edits the record, and the page's class edit shows
    // some other class: the number is then the record's own.
    AlteKlNr = k.ControlsDisabled() ? k.FieldByName("KlNr").AsInteger() : KlassenNummer(FormA->EdKlNr->Text());
    FormA->EdKlNr->SetModified(false);
}

void KlassenBeforeInsert(Table &)
{
    AlteKlNr = 16;
    if (Fokus(FormA->EdKlNr))
        FormA->EdKlNr->selectAll();
    FormA->EdKlNr->SetModified(false);
}

void KlassenBeforePost(Table &k)
{
    TFormA &f = *FormA;
    bool neu = k.State() == DataSetState::Insert;
    int alte = AlteKlNr;
    if (k.ControlsDisabled())
        KlNrOk = true; // a routine posts; nobody typed a number to check
    else if (f.EdKlNr->Text().isEmpty() || f.EdKlNr->Modified())
        KlassenNrPruefen();
    else
        KlNrOk = true;
    if (!KlNrOk) {
        Fokus(f.EdKlNr);
        Abort();
    }
    if (k.State() != DataSetState::Edit && k.State() != DataSetState::Insert)
        Abort(); // the check cancelled the edit
    int nr = k.FieldByName("KlNr").AsInteger();
    if (nr >= 1 && nr <= 15) {
        NeueKlNr = nr;
        // An edited record whose number changed moves its mark; the old mark goes first.
        if (!neu && alte != NeueKlNr && alte >= 1 && alte <= 15)
            Klasse[size_t(alte)].Belegt = false;
        Klasse[size_t(NeueKlNr)].Belegt = true;
    }
    if (neu) {
        k.FieldByName("ZtVersatz").SetAsString(QString(24, QLatin1Char('0')));
        k.FieldByName("StartZeit").SetAsString(QStringLiteral("00:00:00").repeated(15));
    }
    if (f.EdQFakt->Modified())
        Fokus(f.ComboMsch);
}

void KlassenAfterPost(Table &k)
{
    AlteKlNr = 16;
    int n = k.FieldByName("KlNr").AsInteger();
    if (n >= 1 && n <= 15) {
        Klasse[size_t(n)].Kl_Art = k.FieldByName("Kl_Art").AsString().left(1);
        Klasse[size_t(n)].KaenguruhKlasse = k.FieldByName("W_Art").AsString() == QStringLiteral("Känguruh-Start");
    }
    if (!NachwertungAktiv)
        Geaendert();
}

void KlassenBeforeDelete(Table &k)
{
    if (k.State() != DataSetState::Edit)
        AlteKlNr = k.FieldByName("KlNr").AsInteger();
    if (KlasseHatSegler(k.FieldByName("KlNr").AsInteger())) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Der zu löschenden Klasse sind noch Segler zugeordnet!\n"
                                        "Bitte ordnen Sie die Segler anderen Klassen zu, oder löschen Sie die Segler!\n"
                                        "Danach können Sie die leere Klasse löschen!"),
                         MsgButtons::Ok);
        Abort();
    }
}

void KlassenAfterDelete(Table &k)
{
    if (k.State() != DataSetState::Edit && AlteKlNr >= 1 && AlteKlNr <= 15)
        Klasse[size_t(AlteKlNr)].Belegt = false;
    Geaendert();
}

void KlassenAfterClose(Table &)
{
    BereichSperren(1);
    BereichSperren(2);
    ErgGridLeeren();
    if (FormA)
        FormA->EdWeKlNr->clear();
    for (int b : {12, 13, 30, 31, 32})
        BereichSperren(b);
}

// ---------------------------------------------------------------- Segler

void SeglerBeforeEdit(Table &s)
{
    if (SeglerNummerierung)
        return;
    VorherNat = SeText("EdNat");
    VorherSNr = SeText("EdSNr");
    VorherSSNr = s.FieldByName("SSNr").AsString();
    QString pkl = SeText("EdPKl");
    VorherPKl = pkl.trimmed().isEmpty() ? 0 : TextZahl(pkl.trimmed());
    if (VorherPKl < 0)
        VorherPKl = 0;
}

int zeilenVorInsert = 0;

void SeglerBeforeInsert(Table &s)
{
    VorherNat.clear();
    VorherSNr.clear();
    VorherSSNr.clear();
    VorherPKl = 0;
    if (FormA) {
        if (FormA->TBtnSeEdit->Down()) {
            DbGrid &g = *FormA->cxGridSe;
            if (DbGridColumn *c = g.ColumnByField(LandGezeigt() ? "Nat" : "SNr"))
                g.SetFocusedColumn(c);
            Fokus(&g);
        } else if (FormA->TBtnSeSingleSelect->Down()) {
            Fokus(FormA->EdSNr);
        }
    }
    zeilenVorInsert = s.RecordCount();
}

void SeglerNewRecord(Table &s)
{
    if (LandGezeigt() && DataModule2->Regatta.Active() && s.Active())
        s.FieldByName("Nat").SetAsString(DataModule2->Regatta.FieldByName("LastLK").AsString());
    s.FieldByName("CheckIn").SetAsBoolean(false);
    s.FieldByName("SegelAnw").SetAsBoolean(false);
    s.FieldByName("MeldeKarte").SetAsBoolean(false);
}

void SeglerAfterInsert(Table &)
{
    if (zeilenVorInsert == 0)
        SeglerAktionenSetzen();
}

void SeglerBeforePost(Table &s)
{
    if (ImportLaeuft || SeglerNummerierung)
        return;
    SeglerEditPost = s.State() == DataSetState::Edit;
    if (SNrEditGeaendert) {
        SNrEditGeaendert = false;
        for (const char *n : {"EdPKl", "EdSK1", "EdSK2", "EdSK3", "EdSK4", "EdSK5"})
            SeUnmodified(n);
    }
    for (const char *n : {"EdStmJGL", "EdVschJGL", "EdVsch2JGL"})
        if (SeModified(n))
            SeglerFeldPruefen(QString::fromLatin1(n));
    for (const char *n : {"EdPKl", "EdSK1", "EdSK2", "EdSK3", "EdSK4", "EdSK5"})
        if (SeModified(n))
            SeglerFeldPruefen(QString::fromLatin1(n));
    KlNrOk = true;
    if (!SegelNrGeaendert)
        SegelNrGeaendert = SeText("EdNat").toUpper() != VorherNat.toUpper() ||
                           SeText("EdSNr").toUpper() != VorherSNr.toUpper();
    if (!SegelNrPruefen({SeText("EdSNr"), SeText("EdNat")})) {
        Fokus(FormA ? FormA->EdSNr : nullptr);
        Abort();
    }
    if (!SeGridWertGeaendert) {
        for (const char *n : {"EdStmClub", "EdVschClub", "EdVsch2Club"})
            if (SeModified(n)) {
                ClubExitAusPost = true;
                SeglerFeldPruefen(QString::fromLatin1(n));
            }
        if (SeModified("EdBoot"))
            SeglerFeldPruefen(QStringLiteral("EdBoot"));
    }
    if (SeModified("EdYstK"))
        SeglerFeldPruefen(QStringLiteral("EdYstK"));
}

void SeglerAfterPost(Table &s)
{
    if (!SeglerNummerierung) {
        PKlGeaendert = false;
        PKlAbweichend = false;
        SeUnmodified("EdBoot");
        SeUnmodified("EdStmClub");
        if (SegelNrGeaendert) {
            SegelNrGeaendert = false;
            SeUnmodified("EdSNr");
            SeUnmodified("EdNat");
            if (SeglerEditPost) {
                SeglerLNrNeu(3);
            } else {
                Table &r = DataModule2->Regatta;
                if (LandGezeigt() && r.Active()) {
                    // The header is posted later with the other tables.
                    r.Edit();
                    r.FieldByName("LastLK").SetAsString(s.FieldByName("Nat").AsString());
                }
                SeglerLNrNeu(2);
            }
        }
    }
    VorherNat.clear();
    VorherSNr.clear();
    VorherSSNr.clear();
    VorherPKl = 0;
    if (!SeglerNummerierung)
        Geaendert();
}

void SeglerBeforeDelete(Table &s) { AlteSSNr = s.FieldByName("SSNr").AsString(); }

void SeglerAfterDelete(Table &s)
{
    if (!FormA || !FormA->TBtnSeMultiSelect->Down())
        SeglerLNrNeu(4);
    if (s.IsEmpty())
        SeglerAktionenSetzen();
    SeglerErgebnisseLoeschen(AlteSSNr);
    CrewSSNrAendern(QString(), AlteSSNr);
    Geaendert();
}

void SeglerAfterClose(Table &)
{
    if (FormA) {
        FormA->Ed2KlNr->clear();
        FormA->Ed2KlName->clear();
    }
    for (int b : {3, 4, 5, 33})
        BereichSperren(b);
}

} // namespace

void DatensatzRegelnBinden()
{
    TDataModule2 &dm = *DataModule2;
    dm.Klassen.BeforeEdit = KlassenBeforeEdit;
    dm.Klassen.BeforeInsert = KlassenBeforeInsert;
    dm.Klassen.BeforePost = KlassenBeforePost;
    dm.Klassen.AfterPost = KlassenAfterPost;
    dm.Klassen.BeforeDelete = KlassenBeforeDelete;
    dm.Klassen.AfterDelete = KlassenAfterDelete;
    dm.Klassen.AfterCancel = [](Table &) { KlassenLaden(); };
    dm.Klassen.AfterClose = KlassenAfterClose;
    dm.Klass.AfterPost = [](Table &) { Geaendert(); };
    dm.Klass.AfterDelete = [](Table &) { Geaendert(); };
    dm.Regatta.AfterPost = [](Table &) {
        if (RegattaAenderungOffen) {
            Geaendert();
            RegattaAenderungOffen = false;
        }
    };
    dm.Segler.BeforeEdit = SeglerBeforeEdit;
    dm.Segler.BeforeInsert = SeglerBeforeInsert;
    dm.Segler.OnNewRecord = SeglerNewRecord;
    dm.Segler.AfterInsert = SeglerAfterInsert;
    dm.Segler.BeforePost = SeglerBeforePost;
    dm.Segler.AfterPost = SeglerAfterPost;
    dm.Segler.BeforeDelete = SeglerBeforeDelete;
    dm.Segler.AfterDelete = SeglerAfterDelete;
    dm.Segler.AfterClose = SeglerAfterClose;
    for (Table *t : {&dm.SeSta, &dm.SeGr, &dm.SeMei, &dm.Crew})
        t->AfterPost = [](Table &) { Geaendert(); };
    // The result-entry views and the results follow the same rule; the race protocol has rules
    // of its own.
    dm.Seg.AfterPost = [](Table &) {
        if (ErgEingabeAktiv && !NachwertungAktiv)
            Geaendert();
    };
    dm.Seg.AfterDelete = [](Table &) { Geaendert(); };
    for (Table *t : {&dm.SegZE, &dm.SegDr})
        t->AfterPost = [](Table &) {
            if (ErgEingabeAktiv)
                Geaendert();
        };
    dm.Ergeb.AfterPost = [](Table &) {
        if (!NachwertungAktiv)
            Geaendert();
    };
    WfRegelnBinden();
    // Every other delete that reaches a file of the regatta marks it too.
    for (Table *t : dm.GroupTables())
        if (!t->AfterDelete)
            t->AfterDelete = [](Table &) { Geaendert(); };
    StammRegelnBinden();
}

} // namespace tmk
