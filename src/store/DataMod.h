// The data module: every table component of the open regatta and of the master data, their data
// sources and persistent-field rules, the table creators and the index routines.
//
// Several components are views of one file (Klassen: Klass, KlassDr; Segler: Seg, SegZE, SegDr,
// SeSta, SeGr, SeMei; Ergeb: ErgDr; Wf: WfDr), so that a list, a check or a copy can filter and
// search without moving the record that an entry page shows.
#pragma once
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"

#include <vector>

namespace tmk {

// Follows the state of the group's tables that the pages edit: an edit begun or ended changes
// what the save action shows.
class EingabeWaechter : public DataLink {
public:
    void DataChanged(DataEvent e, Field *f, int pos, int pos2) override;
};

class TDataModule2 {
public:
    TDataModule2();
    ~TDataModule2();
    TDataModule2(const TDataModule2 &) = delete;
    TDataModule2 &operator=(const TDataModule2 &) = delete;

    // File group: header, classes, sailors, results, race protocol, crew.
    Table Regatta{"Regatta"};
    Table Klassen{"Klassen"}, Klass{"Klass"}, KlassDr{"KlassDr"};
    Table Segler{"Segler"}, Seg{"Seg"}, SegZE{"SegZE"}, SegDr{"SegDr"}, SeSta{"SeSta"},
        SeGr{"SeGr"}, SeMei{"SeMei"};
    Table Ergeb{"Ergeb"}, ErgDr{"ErgDr"};
    Table Wf{"Wf"}, WfDr{"WfDr"};
    Table Crew{"Crew"};
    // Master data.
    Table Clubs{"Clubs"}, Cl{"Cl"};
    Table Boote{"Boote"}, Bo{"Bo"};
    Table Stamm{"Stamm"};

    DataSource DSRegatta{"DSRegatta", &Regatta};
    DataSource DataSrcKl{"DataSrcKl", &Klassen};
    DataSource DataSrcSe{"DataSrcSe", &Segler};
    DataSource DataSrcSe2{"DataSrcSe2", &Seg};
    DataSource DataSrcE2{"DataSrcE2", &SegZE};
    DataSource DataSrcE{"DataSrcE", &Ergeb};
    DataSource DataSrcWf{"DataSrcWf", &Wf};
    DataSource DataSrcCr{"DataSrcCr", &Crew};
    DataSource DSrcSe3{"DSrcSe3", &SeSta};
    DataSource DSrcSeGr{"DSrcSeGr", &SeGr};
    DataSource DSrcSeMei{"DSrcSeMei", &SeMei};
    DataSource DataSrcCl{"DataSrcCl", &Clubs};
    DataSource DataSrcBo{"DataSrcBo", &Boote};
    DataSource DSrcStamm{"DSrcStamm", &Stamm};
    // The sources of the components a save posts first, through which the pages edit them.
    std::vector<DataSource *> EntrySources()
    {
        return {&DSRegatta, &DataSrcKl, &DataSrcSe, &DataSrcSe2, &DataSrcE,
                &DataSrcWf, &DataSrcCr, &DSrcSe3,   &DSrcSeGr,   &DSrcSeMei};
    }

    // The views of each file, main component first.
    std::vector<Table *> KlassenViews() { return {&Klassen, &Klass, &KlassDr}; }
    std::vector<Table *> SeglerViews() { return {&Segler, &Seg, &SeGr, &SeMei, &SeSta, &SegZE, &SegDr}; }
    std::vector<Table *> ErgebViews() { return {&Ergeb, &ErgDr}; }
    std::vector<Table *> WfViews() { return {&Wf, &WfDr}; }
    // The sixteen components of the file group.
    std::vector<Table *> GroupTables();
    // The components whose pending edits a save posts first (AllePosten).
    std::vector<Table *> EntryTables()
    {
        return {&Regatta, &Segler, &Seg, &SeGr, &SeMei, &SeSta, &Klassen, &Ergeb, &Wf, &Crew};
    }
    // The master-data components.
    std::vector<Table *> StammTables() { return {&Clubs, &Cl, &Boote, &Bo, &Stamm}; }
    Table *FindTable(const QString &name);
    DataSource *FindDataSource(const QString &name);

    void DataModuleCreate();

private:
    void SetFieldRules();
    EingabeWaechter eingabe_;
};

extern TDataModule2 *DataModule2;

// Whether a record of the open group is being edited or inserted and not yet posted (in one of
// the components a save posts).
bool EingabeOffen();

// Points the views of one file at it (closed first): the folder of the name is the database,
// the rest the table name.
void AnsichtenZuordnen(const std::vector<Table *> &views, const QString &fileName);

// Table creators: each makes a new table file of the group, points the file's views at it, adds
// the indexes and opens the components. A failure leaves the file's name in FehlerDatei.
void RegattaTabelleAnlegen();
void KlassenTabelleAnlegen();
void SeglerTabelleAnlegen();
void ErgebTabelleAnlegen();
void WfTabelleAnlegen();
void CrewTabelleAnlegen();

// The field lists of the six tables, in their order.
FieldDefs RegattaFelder();
FieldDefs KlassenFelder();
FieldDefs SeglerFelder();
FieldDefs ErgebFelder();
FieldDefs WfFelder();
FieldDefs CrewFelder();

// Index routines: add the missing indexes (table closed) or drop them with the primary index.
void KlassenIndexAnlegen();
void SeglerIndizesAnlegen();
void ErgebIndizesAnlegen();
void WfIndexAnlegen();
void CrewIndexAnlegen();
void RegattaIndexLoeschen();
void KlassenIndexLoeschen();
void SeglerIndexLoeschen();
void ErgebIndexLoeschen();
void WfIndexLoeschen();
void CrewIndexLoeschen();

} // namespace tmk
