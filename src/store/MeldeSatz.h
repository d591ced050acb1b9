// One line of an entry CSV file becomes a boat of the sailors file: its key values (nation, sail
// number, primary class, helmsman's name) with their placeholders, the look-up of a boat that is
// there already, the key of a new boat (MeldeSatzPruefen), the rule of each kind of field, the
// federation-number checks, and the protocol lines of refused and doubtful values.
//
// Invariants:
//  - A line's boat is written whole or not at all: a failure while its record is being written
//    cancels the record and the crew values, and the boats written before stay.
//  - A boat found again keeps its key unless the line names another class; when the key
//    changes, its results and its crew record move with it.
//  - No line gets a key that is taken; when every counter is taken the line is skipped with a
//    protocol line.
//
// Writes through the sailors view SeSta, so that the entry checks of typing do not run, and crew
// members 4 to 6 into Crew. No widget here: the protocol lines are collected for the caller.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tmk {

inline constexpr int kMeldeFeldZahl = 54;

// One entry of the field list: the label of the column map, the field it fills (of Segler, or of
// Crew for crew members 4 to 6) and the most characters taken from the file.
struct TMeldeFeld {
    QString Label;
    QString Feld;
    int Breite = 0;
    bool Crew = false;
};

// The 54 entries of MeldeFeldListe, read once.
const std::array<TMeldeFeld, kMeldeFeldZahl> &MeldeFelder();
// The entry of a label (compared without regard to case); -1 for none.
int MeldeFeldNummer(const QString &label);

// The values of one line by entry of the field list; none where the line has no value for it.
using TMeldeWerte = std::array<std::optional<QString>, kMeldeFeldZahl>;

// A class number of the file: one digit 1 to 9, or two characters 01 to 09 or 10 to 15; 0 for any
// other value.
int MeldeKlassenNummer(const QString &wert);

// Writes the lines of one import. Made once per import after the sailor views are in the order
// of their key and unfiltered; the boats already there are looked up in a table built from SeSta
// once, in which the first boat in SeSta's order wins, as a walk through SeSta would find it.
class TMeldeSatzSchreiber {
public:
    // reihenfolge: the mapped entries of the field list in the order of the column map's sorted
    // items; plausi: the import's plausibility check ("Plausibilitätsprüfung beim Import ").
    TMeldeSatzSchreiber(std::vector<int> reihenfolge, bool plausi);

    // The line's boat, stored. False when the line was skipped because every key was taken.
    bool Schreiben(const TMeldeWerte &werte);

    // The protocol lines written so far, in the order written.
    const QStringList &Protokoll() const { return protokoll_; }
    // A protocol line was written.
    bool ProtokollGeschrieben() const { return !protokoll_.isEmpty(); }

private:
    // The key of a new boat, or of a found boat whose class part changes: made unique against the
    // keys in Seg, the found boat's own key (eigener) not counting as taken. Writes the duplicate
    // line and sets the class-duplicate flag; none when every counter is taken.
    std::optional<QString> MeldeSatzPruefen(const QString &eigener);
    void Zeile(const QString &meldung);
    QString Wert(const TMeldeWerte &werte, int feld) const;
    // The rule of the field's kind applied to the value (cut to its width already): what is
    // stored. Writes the protocol lines of the rule.
    QString Regel(int feld, QString wert);
    QString DsvPruefen(const QString &person, QString nummer);
    // A field of the record being written: SeSta's, or a crew member's value set so far (else the
    // crew record the boat had).
    QString Lesen(const QString &feld) const;
    void Setzen(const QString &feld, const QString &wert);
    static QString Suchwert(const QString &snr, const QString &name, const QString &vname);
    void Merken(const QString &suchwert, const QString &schluessel);
    void Vergessen(const QString &suchwert, const QString &schluessel);
    std::optional<QString> Gefunden(const QString &suchwert) const;

    std::vector<int> reihenfolge_;
    bool klassenSpalte_ = false;
    bool plausi_ = true;
    bool dsvPruefen_ = false;
    bool crewOffen_ = false;
    QStringList protokoll_;
    // Sail number, surname and first name (upper case, without trailing blanks) -> the keys of
    // the boats that have them.
    QHash<QString, QStringList> boote_;

    // The line being written.
    QString nat_, snr_, snrProt_, klasse_, name_, vname_;
    bool doppelt_ = false;
    QString alterSchluessel_; // of the found boat; empty for a new one
    QHash<QString, QString> crewWerte_;
};

} // namespace tmk
