// What the text and HTML list writers share: the list language, the identification columns a
// boat shows, the persons of a boat (helmsman, crew members 2 and 3 from the sailors' print view,
// 4 to 6 from the crew table), the scoring-method and points-system texts and the credit line.
// Every value comes from DruckWerte, the print views and the scoring list as they stand when the
// file is written.
#pragma once
#include "lists/ListenHilfen.h"
#include "platform/db/Table.h"
#include "store/Globals.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tmk::listendatei {

// The list language: 1 German, 2 English; German when the options name none.
int Sprache();
// Text k of the list texts in that language.
QString ST(int k);

// The class being written (AktKlNr).
const TKlassenDaten &AktKlasse();

// The columns that name a boat: nation N, sail number S, boat name Y (the yacht name with
// CBYachtName, else the bow number); D the federation numbers.
struct TKennSpalten {
    bool N = false, S = false, Y = false, D = false;
    int Anzahl() const { return int(N) + int(S) + int(Y); }
};
TKennSpalten KennSpalten();

// The print views; nullptr without the data module.
Table *SegDr();
Table *CrewTab();
double FeldZahl(Table &t, const QString &name);
// SegDr on its primary index, on the boat ssnr; false when closed or not there.
bool BootFinden(const QString &ssnr);

// One person of a crew (1 the helmsman, 2 and 3 from SegDr, 4 to 6 from Crew).
struct TPerson {
    QString VName, Name, JG, Club, DSV;
};
// SegDr on the boats of the class AktKlNr in the order of the entry list files: by yacht name
// (in German order, SegDrNachYachtName) with yacht names only, by the index on the bow number
// with bow numbers only, else by key.
// Nullptr (nothing changed) when SegDr is closed.
Table *MeldeSeglerFiltern();

// The persons of the boat SegDr stands on; members 4 to 6 only when the crew size is above 3
// and the crew table is open and holds the boat (its link to the sailors is lifted for the
// look-up and set again). Members beyond the crew size stay empty.
struct TBootPersonen {
    std::array<TPerson, 7> P; // index 1 to 6
    bool CrewSatz = false;    // the crew table held the boat
};
TBootPersonen PersonenLesen(int crewGroesse);

// A value as one cell of a text file: a TAB, CR or LF in it becomes a blank, so that no value
// ends a cell or a line.
QString TextWert(QString s);

// One line of a text file: cells, each followed by a TAB.
class TZeile {
public:
    TZeile &operator<<(const QString &zelle)
    {
        text_ += TextWert(zelle);
        text_ += QLatin1Char('\t');
        return *this;
    }
    const QString &Text() const { return text_; }

private:
    QString text_;
};

// The heads and the cells of the columns that name a boat (SegDr's current record).
void KennKoepfe(TZeile &z, const TKennSpalten &ks);
void KennZellen(TZeile &z, const TKennSpalten &ks, Table &seg);
// The heads of a person's cells (name, birth year when the class records it, "Club", "DSV-Nr"
// with D) and a person's cells: the name as the options join it, birth year, club, number.
void PersonKoepfe(TZeile &z, const TKennSpalten &ks, const QString &name);
void PersonZellen(TZeile &z, const TKennSpalten &ks, const TPerson &p);
// The handicap figure's head ("TMF", "GPH", "Yst") and a boat's figure: ILC with four decimals,
// GPH with one, else the yardstick followed by its correction with CBYstKorr ("105+2").
QString FaktorKopf();
QString FaktorWert(Table &seg);

// How the class is scored, as the header lines of the lists name it: group scoring, "MO-Finale",
// the kangaroo start, or the scoring method (texts 31 to 36 and 105; empty for another method).
QString WertungsMethode();

// The header lines of the result and entry lists, when Regatta is open: event, class, date,
// race officer, the umpire with CBSchiedsrichter, points system, the scoring line (with the
// ranking-list factor when rlFaktor) and two empty lines.
void KopfZeilen(QStringList &aus, const QString &methode, bool rlFaktor);

// Race w is the final race of a class of the final series.
bool IstFinalWf(int w);

// "Bonuspunkt-System" or "Low-Point-System".
QString PunktSystemText();

// The course length of the race protocol of class kl, race wf, from WfDr ("" when closed or
// without that record); the key is class and race with two digits each and "G1".
bool WfDrFinden(int kl, int wf);

// The credit line of the lists: the program and its version.
QString DankZeile();

// The regatta header record, moved to its first record; nullptr when closed or empty.
Table *RegattaKopf();

} // namespace tmk::listendatei
