// What the check lists and sheets from the entries share (check-in list, start check list,
// finishing and mark sheets, check-out list): the class lines of their header, which boats of
// the print view they list, and a check box as a cell with a rule under it.
#pragma once
#include <QString>

#include <utility>
#include <vector>

namespace tmk {

class Table;
class ReportBand;
class ReportControl;
class ReportLabel;
struct TListenOptionen;

// Class n (1 to 15) belongs to the list being made: a marked class for the lists of all marked
// classes (ListeFuerAlleKlassen), else the class the print page runs the list for (AktKlNr).
bool KlasseInListe(int n);

// The names of the classes of the list (1 to 15 in ascending order), joined by ",  ":
// a name goes into line 1 while line 2 is still empty and line 1 (with its separator) + the name
// + 4 stays below 76 characters; else into line 2, and every later name with it.
struct TKlassenZeilen {
    QString Zeile1, Zeile2;
    bool Zwei() const { return !Zeile2.isEmpty(); }
};
TKlassenZeilen KlassenZeilenBilden();

// The print view of the boats when it is open, else nullptr.
Table *SegDrOffen();

// The boat the view stands on belongs to the list: it has a primary class and that class is
// one of the list's (KlasseInListe).
bool BootInListe(Table &seg);

// The yacht column of a boat: its yacht name, or its bow number when that is asked for too (the
// bow number wins); empty when neither is.
QString YachtSpalte(Table &seg, const TListenOptionen &o);

// Every label of a band emptied, before its row is filled.
void LabelsLeeren(ReportBand *band);

// A row with a helmsman's name that a long name must not run out of: the name stands on one line,
// set smaller where it needs to be, when it fits there; else it is broken into lines and the row
// grows to hold them, with every cell whose rule runs on the name's line, so that no rule runs
// through the name and the row's rules stay in one line.
class TNamensZeile {
public:
    // After the set-up has laid the row out: the row as it is now is the one every row starts from.
    void Merken(ReportBand *zeile, ReportLabel *name);
    // The name of one row (empty for a row without one). A name cell that does not print keeps
    // the row as laid out.
    void Setzen(const QString &text);

private:
    ReportBand *zeile_ = nullptr;
    ReportLabel *name_ = nullptr;
    double hoehe_ = 0;
    std::vector<std::pair<ReportControl *, double>> mitwachsen_;
};

// The boats' and empty rows' supply of the check-in and start check lists: rows while the view
// has boats, then the empty rows one by one.
struct TZeilenVorrat {
    int Leerzeilen = 0;
    bool LeerModus = false;
    void Beginnen(int leer)
    {
        Leerzeilen = leer;
        LeerModus = false;
    }
    // The need-data answer.
    bool Mehr(Table *seg);
};

} // namespace tmk
