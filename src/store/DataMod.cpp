/*
 * Creates the table files of a regatta group and binds the components of TDataModule2 to them. A
 * creator hands its views, file name, field list, index routine and open step to Anlegen, which
 * runs them in that order and turns an exception into a noted file name. Creators and index
 * routines reach the components through the global DataModule2, so it must be set before they run.
 * Missing indexes are added before a table is opened and dropped after its views are closed. Field
 * names are plain strings shared by the field lists, the rules and the indexes, so a rename has to
 * reach all of them.
 */
#include "store/DataMod.h"

#include "platform/ui/Dialogs.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"

#include <QDir>
#include <QFileInfo>

namespace tmk {

TDataModule2 *DataModule2 = nullptr;

namespace {

constexpr FieldType S = FieldType::String;
constexpr FieldType I16 = FieldType::Smallint;
constexpr FieldType B = FieldType::Boolean;
constexpr FieldType F = FieldType::Float;

// The size counts for the string fields; the other types leave it at 0.
FieldDef D(const char *name, FieldType t, int size = 0) { return FieldDef{QString::fromUtf8(name), t, size}; }

// The block of one person (helmsman or crew): surname, first name, birth year, birth date, club,
// federation number.
void Person(FieldDefs &out, const QString &prefix)
{
    // The prefix keeps several persons apart in one record: "Stm" gives StmName, StmVName and so
    // on, "Crew4" gives Crew4Name. The suffixes are part of the field names used elsewhere, such
    // as StmJGL in SetFieldRules.
    out.push_back({prefix + "Name", S, 20});
    out.push_back({prefix + "VName", S, 15});
    out.push_back({prefix + "JG", S, 2});
    out.push_back({prefix + "JGL", S, 8});
    out.push_back({prefix + "Club", S, 8});
    out.push_back({prefix + "DSV", S, 5});
}

// The common road of every creator; a failure ends in FehlerDatei and FehlerGrund, nothing is
// shown here.
void Anlegen(const std::vector<Table *> &views, const QString &fileName, const FieldDefs &fields,
             void (*indexes)(), const std::function<void()> &open)
{
    try {
        // Comes first because it closes the views and gives them the file that CreateTable and the
        // index routine then work on.
        AnsichtenZuordnen(views, fileName);
        Table &main = *views.front();
        // The list belongs to the component and outlives this call, so a second creation without
        // the clear would append the same fields again.
        main.FieldDefsList().clear();
        for (const FieldDef &d : fields)
            main.FieldDefsList().push_back(d);
        main.CreateTable();
        // Regatta passes nullptr, as it has no index. The other routines take no arguments and
        // find their table through DataModule2.
        if (indexes)
            indexes();
        open();
    } catch (...) {
        // The exception ends here, so a caller that runs several creators in a row, as
        // DateigruppeNeu does, reaches the later ones too and must test FehlerDatei afterwards.
        FehlerDateiMerken(fileName);
    }
}

// Adds each index of the list that the file lacks, looked for under the very name it adds. The
// indexes serve the views while the group is open and are declared in memory only: a saved group
// holds none, and opening, saving or closing one writes none into its files.
void AddMissing(Table &t, const std::vector<IndexDef> &wanted)
{
    // The list is read once, before anything is added, so names within one wanted list must differ
    // from each other.
    IndexDefs have = t.GetIndexDefs();
    for (const IndexDef &w : wanted) {
        bool found = false;
        // A primary index is matched by its flag alone, since its name is empty. Secondary names
        // are compared exactly, including case: "SORT" would not match an index called "Sort".
        for (const IndexDef &h : have)
            if (w.IsPrimary() ? h.IsPrimary() : (!h.IsPrimary() && h.Name == w.Name))
                found = true;
        if (!found)
            t.DeclareIndex(w.Name, w.Fields, w.Options);
    }
}

// Clears the index of every view, then drops the primary index; the secondary indexes go with
// it, as they do not outlive the primary one.
void DropIndexes(const std::vector<Table *> &views)
{
    // This covers the views as well as the main component, because a view may still have a
    // secondary index selected that is about to disappear.
    for (Table *t : views)
        t->SetIndexName(QString());
    Table &main = *views.front();
    IndexDefs have = main.GetIndexDefs();
    bool primary = false;
    for (const IndexDef &d : have)
        primary = primary || d.IsPrimary();
    // A table without a primary index, such as Regatta as created here, has nothing to drop and is
    // left as it is.
    if (!primary)
        return;
    // Secondary indexes go before the primary one. The loop runs over the list fetched above, not
    // over the table's own, which changes with each deletion.
    for (const IndexDef &d : have)
        if (!d.IsPrimary())
            main.DeleteIndex(d.Name);
    // The empty name stands for the primary index, as in the lists given to AddMissing.
    main.DeleteIndex(QString());
}

// For tables keyed by SSNr: two keys that differ just in case count as the same, which fits the
// case-insensitive lookups of the crew routines.
constexpr IndexOptions kKeyCi = IndexOption::Primary | IndexOption::CaseInsensitive;

} // namespace

void AnsichtenZuordnen(const std::vector<Table *> &views, const QString &fileName)
{
    // For "/daten/UnbenanntS.db" the database becomes "/daten" and the table name "UnbenanntS.db".
    // A relative name is resolved against the current directory.
    QFileInfo fi(fileName);
    for (Table *t : views) {
        t->Close();
        t->SetDatabaseName(fi.absolutePath());
        t->SetTableName(fi.fileName());
    }
}

// ---------------------------------------------------------------- field lists

FieldDefs RegattaFelder()
{
    // Land is read back by name after a group is opened, and TopMargin and BottomMargin get their
    // ranges in SetFieldRules.
    return {D("RegName", S, 40),      D("RegDatum", S, 18),     D("WfLeiter", S, 30),
            D("Schiedsrichter", B),   D("SchiedsrName", S, 30), D("Land", B),
            D("LastLK", S, 3),        D("YachtNa_SNr", B),      D("YNameListe", B),
            D("IndYstK", B),          D("JGLang", B),           D("KombiWert", I16),
            D("CheckIn", B),          D("MeldeKarte", B),       D("SegelAnw", B),
            D("Wind", S, 1),          D("Bahn", S, 1),          D("NamenStrukt", S, 1),
            D("NamenNeben", B),       D("MarginsErweit", B),    D("TopMargin", F),
            D("BottomMargin", F),     D("Grafik", B),           D("GrafikName", S, 30),
            D("GrafikForm", S, 1),    D("GrupArt", I16),        D("GrupZahl", I16),
            D("GrupPaare", I16),      D("GrupGoldZahl", I16),   D("GrupGoldKlNr", I16),
            D("GrupSilberKlNr", I16), D("GrupWfn", B),          D("DSV", B),
            D("Sprache", S, 8),       D("HTM_KopfErweit", B),   D("HTM_Club", B),
            D("HTM_ErgKl", B),        D("HTM_Veranst", B),      D("HTM_WFLTR", B),
            D("HTM_Jury", B),         D("HTM_PktSyst", B),      D("HTM_WertArt", B),
            D("ReserveS", I16),       D("WerbeGraf", B),        D("HTM_Datum", B),
            D("HTM_Revier", B),       D("HTM_Param", B),        D("MOF_FinWf", B),
            D("BugNr_SNr", B),        D("BugNr_Liste", B),      D("NmGeld", B),
            D("ResA1", S, 1),         D("ResA5", S, 5),         D("MOF_Parameter", S, 20),
            D("FontHTMKopf", S, 9),   D("ReservB", B),          D("RegBemerk", S, 250)};
}

FieldDefs KlassenFelder()
{
    // KlNr is the primary key and a number here, while the race table keeps its KlNr as a
    // two-character string, so comparing the two needs a conversion.
    return {D("KlNr", I16),       D("KlName", S, 25),    D("Wert_Art", S, 1),   D("W_Art", S, 25),
            D("Erg_Art", S, 1),   D("E_Art", S, 15),     D("Pkt_System", S, 3), D("RL_Wert", B),
            D("Q_Fakt", F),       D("Msch_St", S, 1),    D("Jahrgang", B),      D("Kl_Art", S, 1),
            D("GR_Wert", B),      D("Anz_Segler", I16),  D("ZtVersatz", S, 30), D("StartZeit", S, 120),
            D("Gewert_Ok", S, 1), D("Gewert_Wf", S, 15), D("Anz_Strei", I16),   D("PrimWert", B),
            D("Erg_Status", I16), D("DrProtokoll", I16), D("WeDetails", I16),   D("MO-F", B),
            D("TeamWertung", B),  D("ReserveF", F),      D("ReserveA5", S, 5),  D("ResB", B),
            D("KlHinweis", S, 250)};
}

FieldDefs SeglerFelder()
{
    // SSNr has 22 characters here, in the results and in the crew table. The three sizes must stay
    // equal, because the key links these tables and a shorter copy could not hold it.
    FieldDefs f = {D("SSNr", S, 22), D("LNr", I16), D("Nat", S, 3), D("SNr", S, 10), D("YachtName", S, 16)};
    Person(f, "Stm");
    Person(f, "Vsch");
    Person(f, "Vsch2");
    // The remaining fields follow the three person blocks, so this list is built in steps instead
    // of being returned as one initializer.
    for (FieldDef d : {D("Boot", S, 30), D("Ystck", S, 3), D("YstckK", S, 2), D("YKGrund", S, 16),
                       D("ILC", F), D("GPH", F), D("PLT", F), D("PLD", F), D("PKl", S, 2),
                       D("SavePKl", S, 2), D("SK1", S, 2), D("SK2", S, 2), D("SK3", S, 2),
                       D("SK4", S, 2), D("SK5", S, 2), D("QualRg", I16), D("Gruppe", S, 1),
                       D("StGeld", F), D("ZArt", S, 1), D("StGeld2", F), D("ResA1", S, 1),
                       D("MeldeKarte", B), D("SegelAnw", B), D("CheckIn", B), D("Count", I16),
                       D("BerechRg", S, 3), D("GesegRg", S, 3), D("GestopZt", S, 8),
                       D("GesegZt", S, 8), D("Tage", S, 1), D("StartZt", S, 8), D("ZielZt", S, 8),
                       D("BerechZt", S, 8), D("WfPk", S, 5), D("WiedGutPk", S, 5), D("DNF", S, 3),
                       D("GesamtRg", I16), D("GesamtPk", S, 5), D("RLPk", S, 6), D("Sort", S, 20),
                       D("StmStrasse", S, 30), D("StmPLZOrt", S, 30), D("StmTel", S, 16),
                       D("StmEMail", S, 35), D("Sonstiges", S, 12), D("Reserve", S, 5),
                       D("ReserveB", B), D("AnzZFP", I16), D("Team", S, 1), D("BugNr", S, 12),
                       D("ResS", I16)})
        f.push_back(d);
    return f;
}

FieldDefs ErgebFelder()
{
    // SSNr and Wfx together form the primary key, so a sailor can have several results but just
    // one for a given Wfx. Wf carries a secondary index.
    return {D("SSNr", S, 22),      D("Wfx", I16),         D("Wf", I16),
            D("Nat", S, 3),        D("SNr", S, 10),       D("GesegRang", S, 3),
            D("BerechRang", S, 3), D("GestopZeit", S, 8), D("GesegZeit", S, 8),
            D("Tage", S, 1),       D("StartZeit", S, 8),  D("IndStartZt", S, 8),
            D("BerechZeit", S, 8), D("WfPkt", S, 9),      D("WiedgutPkt", S, 5),
            D("DNF", S, 3),        D("PKlGr", S, 2),      D("Reserve", S, 8),
            D("AnzZFP", I16),      D("ResS", I16),        D("ResA5", S, 5)};
}

FieldDefs WfFelder()
{
    // KlWf is the primary key; KlNr and WfNr are stored beside it as strings of two characters.
    return {D("KlWf", S, 6),         D("KlNr", S, 2),         D("WfNr", S, 2),
            D("WfArt", S, 11),       D("StartDatum", S, 10),  D("WfStart", S, 5),
            D("EndeDatum", S, 10),   D("ZielErster", S, 5),   D("WfEnde", S, 5),
            D("WindStaerke", S, 5),  D("WindSt", S, 5),       D("WindStKmh", S, 5),
            D("WindStKn", S, 5),     D("WindRichtung", S, 5), D("BahnLaenge", S, 6),
            D("BahnL", S, 6),        D("StromG", S, 5),       D("MGeschw", S, 5),
            D("SegGemeldet", S, 3),  D("SegGestartet", S, 3), D("SegGezeitet", S, 3),
            D("PkDnf", S, 5),        D("PkDna", S, 5),        D("PkDns", S, 5),
            D("Reserve", S, 5),      D("WfBemerkung", S, 250)};
}

FieldDefs CrewFelder()
{
    // One key and three blocks of six fields make 19 fields. The record holds nothing else of the
    // sailor, so SSNr is its sole tie to the Segler table.
    FieldDefs f = {D("SSNr", S, 22)};
    Person(f, "Crew4");
    Person(f, "Crew5");
    Person(f, "Crew6");
    return f;
}

// ---------------------------------------------------------------- the module

TDataModule2::TDataModule2()
{
    SetFieldRules();
    // Crew becomes the detail of Segler: it shows the record whose SSNr equals that of the current
    // sailor. Code that searches the whole crew table has to lift this link first, as CrewSync
    // does with OhneMasterLink.
    Crew.SetMasterFields("SSNr");
    Crew.SetMasterSource(&DataSrcSe);
    for (Table *t : {&Seg, &SegZE, &Ergeb, &WfDr, &Clubs, &Cl, &Boote, &Bo})
        t->SetFilterOptions(FilterOption::CaseInsensitive);
    // The one watcher hangs on all entry sources, so an edit begun in any of them refreshes the
    // save display.
    for (DataSource *d : EntrySources())
        d->AddLink(&eingabe_);
}

TDataModule2::~TDataModule2()
{
    // eingabe_ is declared after the sources and is therefore destroyed before them. Without this
    // step the sources would keep a pointer to a watcher that no longer exists.
    for (DataSource *d : EntrySources())
        d->RemoveLink(&eingabe_);
    // Cut before the tables close, so that closing Segler no longer acts on Crew as its detail.
    Crew.SetMasterSource(nullptr);
    for (Table *t : GroupTables())
        t->Close();
    for (Table *t : StammTables())
        t->Close();
}

void EingabeWaechter::DataChanged(DataEvent e, Field *, int, int)
{
    // Other events, such as a move to another record or a changed field value, do not alter
    // whether an edit is open and are ignored.
    if (e == DataEvent::StateChanged || e == DataEvent::ActiveChanged)
        SpeichernStatusAnzeigen();
}

bool EingabeOffen()
{
    if (!DataModule2)
        return false;
    // Only the components that a save posts are asked. An edit in SegZE, for example, does not
    // count, as it is not among the entry tables.
    for (Table *t : DataModule2->EntryTables())
        if (t->Editing())
            return true;
    return false;
}

std::vector<Table *> TDataModule2::GroupTables()
{
    return {&Regatta, &Klassen, &Klass, &KlassDr, &Segler, &Seg, &SegZE, &SegDr,
            &SeSta,   &SeGr,    &SeMei, &Ergeb,   &ErgDr,  &Wf,  &WfDr,  &Crew};
}

Table *TDataModule2::FindTable(const QString &name)
{
    // Names must match exactly, including case. Group tables are searched before the master data,
    // and an unknown name gives nullptr, which the caller has to handle.
    for (Table *t : GroupTables())
        if (t->Name() == name)
            return t;
    for (Table *t : StammTables())
        if (t->Name() == name)
            return t;
    return nullptr;
}

DataSource *TDataModule2::FindDataSource(const QString &name)
{
    // The list is kept by hand: a source added to the class is not found by name until it is
    // entered here.
    for (DataSource *d : {&DSRegatta, &DataSrcKl, &DataSrcSe, &DataSrcSe2, &DataSrcE2, &DataSrcE,
                          &DataSrcWf, &DataSrcCr, &DSrcSe3, &DSrcSeGr, &DSrcSeMei, &DataSrcCl,
                          &DataSrcBo, &DSrcStamm})
        if (d->Name() == name)
            return d;
    return nullptr;
}

void TDataModule2::SetFieldRules()
{
    // Rules belong to one component, not to the file. What is set on Segler here is not set on Seg
    // or SegZE, although they show the same records, so these get their own masks below.
    Field &qf = Klassen.DefineField("Q_Fakt");
    qf.SetRange(1.0, 2.0);
    qf.DisplayFormat = "0.00";
    struct Rule {
        const char *field;
        double max;
        const char *format;
    };
    for (const Rule &r : {Rule{"ILC", 2.0, "0.0000"}, Rule{"GPH", 999.9, "000.0"},
                          Rule{"PLT", 2.0, "0.000"}, Rule{"PLD", 999.9, "000.0"},
                          Rule{"StGeld", 999.99, "##0.00"}, Rule{"StGeld2", 999.99, "##0.00"}}) {
        // The lower limit is 0 for the whole list. GPH, for example, accepts 0 to 999.9 and is
        // shown with the format "000.0".
        Field &f = Segler.DefineField(r.field);
        f.SetRange(0.0, r.max);
        f.DisplayFormat = r.format;
    }
    Segler.DefineField("QualRg").SetRange(0, 999);
    // The range starts at 1, so a typed 0 is out of range here, unlike for QualRg above.
    Segler.DefineField("AnzZFP").SetRange(1, 9);
    Regatta.DefineField("TopMargin").SetRange(0, 60);
    Regatta.DefineField("BottomMargin").SetRange(0, 60);

    Segler.DefineField("StmJGL").EditMask = "!90/90/00;1;_";
    // The pattern 99/99/99 has eight places including the separators, exactly the size of the JGL
    // fields. A longer pattern would need a larger field in Person.
    for (const char *n : {"VschJGL", "Vsch2JGL"})
        Segler.DefineField(n).EditMask = "99/99/99;1;_";
    for (const char *n : {"Crew4JGL", "Crew5JGL", "Crew6JGL"})
        Crew.DefineField(n).EditMask = "99/99/99;1;_";
    Wf.DefineField("StartDatum").EditMask = "99/99/99;1;_";
    Seg.DefineField("GestopZt").EditMask = "99:99:99;1;_";
    Seg.DefineField("StartZt").EditMask = "99:99:99;1;_";
    Seg.DefineField("GesegZt").EditMask = "00:00:00;1;_";
    SegZE.DefineField("StartZt").EditMask = "99:99:99;1;_";
    Wf.DefineField("WfStart").EditMask = "99:99;1;_";
    Wf.DefineField("ZielErster").EditMask = "99:99;1;_";
    Wf.DefineField("WfEnde").EditMask = "!99:99;1;_";
    // Nat and SNr are locked in this view alone; Segler gets no such rule for the same fields.
    SegZE.DefineField("Nat").ReadOnly = true;
    SegZE.DefineField("SNr").ReadOnly = true;
}

void TDataModule2::DataModuleCreate()
{
    QString folder = ProgrammOrdner;
    // The working directory stands in when no program folder is set, with a slash added at the
    // end.
    if (folder.isEmpty())
        folder = QDir::currentPath() + QLatin1Char('/');
    if (!QFileInfo(folder).isDir()) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Ein ungültiges Verzeichnis  ") + folder +
                             QStringLiteral("\n  wurde als Database-Name zugeordnet!"),
                         MsgButtons::Ok);
        // After the message the tables keep the database names they had.
        return;
    }
    // A starting value: AnsichtenZuordnen replaces it when a group is created or opened. SeSta,
    // SeGr, SeMei and Crew are not in this list and get their folder at that point.
    for (Table *t : {&Regatta, &Klassen, &Klass, &KlassDr, &Segler, &Seg, &SegZE, &SegDr, &Ergeb,
                     &ErgDr, &Wf, &WfDr})
        t->SetDatabaseName(folder);
}

// ---------------------------------------------------------------- creators

void RegattaTabelleAnlegen()
{
    TDataModule2 &dm = *DataModule2;
    // The header file is named by DateiName, not by RegattaDatei. DateigruppeNeu sets both to the
    // same path, ending in "UnbenanntR.db", before it calls this.
    Anlegen({&dm.Regatta}, DateiName, RegattaFelder(), nullptr,
            [&] {
                dm.Regatta.Open();
                Oberflaeche().BereichFreigeben(2);
            });
}

void KlassenTabelleAnlegen()
{
    TDataModule2 &dm = *DataModule2;
    // KlassDr is pointed at the new file with the other views but stays closed here; the open step
    // covers Klassen and Klass.
    Anlegen(dm.KlassenViews(), KlassenDatei, KlassenFelder(), &KlassenIndexAnlegen,
            [&] {
                dm.Klassen.Open();
                Oberflaeche().BereichFreigeben(2);
                dm.Klass.Open();
                Oberflaeche().BereichFreigeben(3);
            });
}

void SeglerTabelleAnlegen()
{
    TDataModule2 &dm = *DataModule2;
    Anlegen(dm.SeglerViews(), SeglerDatei, SeglerFelder(), &SeglerIndizesAnlegen,
            [&] {
                // Segler is first in the list, so the main component is open before its views.
                for (Table *t : dm.SeglerViews())
                    t->Open();
            });
}

void ErgebTabelleAnlegen()
{
    TDataModule2 &dm = *DataModule2;
    Anlegen(dm.ErgebViews(), ErgebDatei, ErgebFelder(), &ErgebIndizesAnlegen,
            [&] {
                dm.Ergeb.Open();
                // The lists' view of the results is open while a group is, as after opening one.
                dm.ErgDr.Open();
                Oberflaeche().BereichFreigeben(8);
            });
}

void WfTabelleAnlegen()
{
    TDataModule2 &dm = *DataModule2;
    // WfDr gets the file name but is not opened.
    Anlegen(dm.WfViews(), WfDatei, WfFelder(), &WfIndexAnlegen, [&] { dm.Wf.Open(); });
}

void CrewTabelleAnlegen()
{
    TDataModule2 &dm = *DataModule2;
    // Also called by CrewSaetzeErgaenzen for a group that is already open, so CrewDatei must name
    // that group's working file by then.
    Anlegen({&dm.Crew}, CrewDatei, CrewFelder(), &CrewIndexAnlegen, [&] { dm.Crew.Open(); });
}

// ---------------------------------------------------------------- indexes

void KlassenIndexAnlegen() { AddMissing(DataModule2->Klassen, {{"", "KlNr", IndexOption::Primary}}); }

void SeglerIndizesAnlegen()
{
    // The index names are what SetIndexName selects by, and some differ from their field in case:
    // "COUNT" is the index, "Count" the field.
    AddMissing(DataModule2->Segler, {{"", "SSNr", kKeyCi},
                                     {"PKl", "PKl", {}},
                                     {"YACHTNAME", "YachtName", {}},
                                     {"BugNr", "BugNr", {}},
                                     {"COUNT", "Count", {}},
                                     {"GESEGRG", "GesegRg", {}},
                                     {"SORT", "Sort", {}}});
}

void ErgebIndizesAnlegen()
{
    // The key compares SSNr first and then Wfx, so the results of one sailor lie together in key
    // order.
    AddMissing(DataModule2->Ergeb, {{"", "SSNr;Wfx", kKeyCi}, {"Wf", "Wf", {}}});
}

void WfIndexAnlegen() { AddMissing(DataModule2->Wf, {{"", "KlWf", IndexOption::Primary}}); }
void CrewIndexAnlegen() { AddMissing(DataModule2->Crew, {{"", "SSNr", kKeyCi}}); }

// TabellenSchliessen passes these routines as its drop step, after closing the views. Regatta has
// one for the sake of that common path, though no routine here gives it an index.
void RegattaIndexLoeschen() { DropIndexes({&DataModule2->Regatta}); }
void KlassenIndexLoeschen() { DropIndexes(DataModule2->KlassenViews()); }
void SeglerIndexLoeschen() { DropIndexes(DataModule2->SeglerViews()); }
void ErgebIndexLoeschen() { DropIndexes(DataModule2->ErgebViews()); }
void WfIndexLoeschen() { DropIndexes(DataModule2->WfViews()); }
void CrewIndexLoeschen() { DropIndexes({&DataModule2->Crew}); }

} // namespace tmk
