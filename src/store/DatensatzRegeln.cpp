#include "store/DatensatzRegeln.h"

#include "platform/ui/Dialogs.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/ErgRegeln.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"
#include "store/Oberflaeche.h"
#include "store/SeglerSchluessel.h"
#include "store/StammRegeln.h"
#include "store/WfRegeln.h"

namespace tmk {

bool SeglerEditPost = false;

namespace {

void Geaendert() { SpeichernStatus(2); }

// The work form's controls, by their names.
TOberflaeche &Form() { return Oberflaeche(); }
QString Steuer(const char *name) { return QString::fromLatin1(name); }
// What an edit shows; without the form the field it is bound to.
QString EditText(const char *name, Table &t, const char *field)
{
    return Form().Text(Steuer(name)).value_or(t.FieldByName(Steuer(field)).AsString());
}
bool EditGeaendert(const char *name) { return Form().Geaendert(Steuer(name)); }
void EditUnveraendert(const char *name) { Form().Unveraendert(Steuer(name)); }

bool LandGezeigt()
{
    Table &r = DataModule2->Regatta;
    return r.Active() && !r.IsEmpty() && r.FieldByName("Land").AsBoolean();
}

// ---------------------------------------------------------------- Klassen

void KlassenBeforeEdit(Table &k)
{
    // The record's own number: the first keystroke in the number field starts the edit with the
    // typed text already in the field, and a routine may edit a record the page does not show.
    AlteKlNr = k.FieldByName("KlNr").AsInteger();
    EditUnveraendert("EdKlNr");
}

void KlassenBeforeInsert(Table &)
{
    AlteKlNr = 16;
    if (!ImportLaeuft)
        Form().Fokussieren(Steuer("EdKlNr"), true);
    EditUnveraendert("EdKlNr");
}

void KlassenBeforePost(Table &k)
{
    bool neu = k.State() == DataSetState::Insert;
    int alte = AlteKlNr;
    // A routine or the import posts; nobody typed a number to check (the import has checked the
    // record's own number).
    if (RoutinePostet || ImportLaeuft)
        KlNrOk = true;
    else if (EditText("EdKlNr", k, "KlNr").isEmpty() || EditGeaendert("EdKlNr"))
        KlassenNrPruefen();
    else
        KlNrOk = true;
    if (!KlNrOk) {
        Form().Fokussieren(Steuer("EdKlNr"));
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
    // An imported class brings its start times and offsets along.
    if (neu && !ImportLaeuft) {
        k.FieldByName("ZtVersatz").SetAsString(QString(24, QLatin1Char('0')));
        k.FieldByName("StartZeit").SetAsString(QStringLiteral("00:00:00").repeated(15));
    }
    if (EditGeaendert("EdQFakt"))
        Form().Fokussieren(Steuer("ComboMsch"));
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
    Form().BereichSperren(1);
    Form().BereichSperren(2);
    Form().ErgGridLeeren();
    Form().Leeren(Steuer("EdWeKlNr"));
    for (int b : {12, 13, 30, 31, 32})
        Form().BereichSperren(b);
}

// ---------------------------------------------------------------- Segler

void SeglerBeforeEdit(Table &s)
{
    if (SeglerNummerierung)
        return;
    VorherNat = EditText("EdNat", s, "Nat");
    VorherSNr = EditText("EdSNr", s, "SNr");
    VorherSSNr = s.FieldByName("SSNr").AsString();
    QString pkl = EditText("EdPKl", s, "PKl");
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
    if (Form().Gedrueckt(Steuer("TBtnSeEdit")))
        Form().GitterSpalteFokussieren(Steuer("cxGridSe"), Steuer(LandGezeigt() ? "Nat" : "SNr"));
    else if (Form().Gedrueckt(Steuer("TBtnSeSingleSelect")))
        Form().Fokussieren(Steuer("EdSNr"));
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
    // An import sets the page's actions once at its end: the grid it enables takes the focus,
    // and the class field that loses it would filter the table in the middle of an insert.
    if (zeilenVorInsert == 0 && !ImportLaeuft)
        Form().SeglerAktionenSetzen();
}

void SeglerBeforePost(Table &s)
{
    if (ImportLaeuft || SeglerNummerierung)
        return;
    // The click that ran an exit which refused its value does not post the emptied field.
    if (Form().SeglerAbweisungHaelt())
        Abort();
    SeglerEditPost = s.State() == DataSetState::Edit;
    if (SNrEditGeaendert) {
        SNrEditGeaendert = false;
        for (const char *n : {"EdPKl", "EdSK1", "EdSK2", "EdSK3", "EdSK4", "EdSK5"})
            EditUnveraendert(n);
    }
    for (const char *n : {"EdStmJGL", "EdVschJGL", "EdVsch2JGL"})
        if (EditGeaendert(n))
            Form().SeglerFeldPruefen(Steuer(n));
    // A refused value stops the post: the boat stays in edit with the value emptied and its edit
    // focused. Every check that can refuse runs before the key is built, because building the
    // key may already move the boat's results to its new key.
    for (const char *n : {"EdPKl", "EdSK1", "EdSK2", "EdSK3", "EdSK4", "EdSK5", "EdStmDSV", "EdVschDSV",
                          "EdVsch2DSV", "EdYstK", "EdTeam"})
        if (EditGeaendert(n) && !Form().SeglerFeldPruefen(Steuer(n)))
            Abort();
    KlNrOk = true;
    if (!SegelNrGeaendert)
        SegelNrGeaendert = EditText("EdNat", s, "Nat").toUpper() != VorherNat.toUpper() ||
                           EditText("EdSNr", s, "SNr").toUpper() != VorherSNr.toUpper();
    if (!SegelNrPruefen({EditText("EdSNr", s, "SNr"), EditText("EdNat", s, "Nat")})) {
        Form().Fokussieren(Steuer("EdSNr"));
        Abort();
    }
    // The look-ups refuse nothing: a club or boat type not found opens its list and the post goes on.
    if (!SeGridWertGeaendert) {
        for (const char *n : {"EdStmClub", "EdVschClub", "EdVsch2Club"})
            if (EditGeaendert(n)) {
                ClubExitAusPost = true;
                Form().SeglerFeldPruefen(Steuer(n));
            }
        if (EditGeaendert("EdBoot"))
            Form().SeglerFeldPruefen(Steuer("EdBoot"));
    }
}

void SeglerAfterPost(Table &s)
{
    if (!SeglerNummerierung) {
        PKlGeaendert = false;
        PKlAbweichend = false;
        EditUnveraendert("EdBoot");
        EditUnveraendert("EdStmClub");
        if (SegelNrGeaendert) {
            SegelNrGeaendert = false;
            EditUnveraendert("EdSNr");
            EditUnveraendert("EdNat");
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
    if (!Form().Gedrueckt(Steuer("TBtnSeMultiSelect")))
        SeglerLNrNeu(4);
    if (s.IsEmpty())
        Form().SeglerAktionenSetzen();
    SeglerErgebnisseLoeschen(AlteSSNr);
    CrewSSNrAendern(QString(), AlteSSNr);
    Geaendert();
}

void SeglerAfterClose(Table &)
{
    Form().Leeren(Steuer("Ed2KlNr"));
    Form().Leeren(Steuer("Ed2KlName"));
    for (int b : {3, 4, 5, 33})
        Form().BereichSperren(b);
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
    ErgRegelnBinden();
    WfRegelnBinden();
    // Every other delete that reaches a file of the regatta marks it too.
    for (Table *t : dm.GroupTables())
        if (!t->AfterDelete)
            t->AfterDelete = [](Table &) { Geaendert(); };
    StammRegelnBinden();
}

} // namespace tmk
