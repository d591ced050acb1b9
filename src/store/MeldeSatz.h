// One line of an entry CSV file becomes a boat of the sailors file: its key values (nation, sail
// number, primary class, helmsman's name) with their placeholders, the look-up of a boat that is
// there already, the key of a new boat (MeldeSatzPruefen), the rule of each kind of field, the
// federation-number checks, and the protocol lines of refused and doubtful values.
//
// Invariants:
//  - A line's boat is written whole or not at all: a failure while its record is being written
//    cancels the record and the crew values, and the boats written before stay.
//  - A boat's key is made of the sail number and nation it stores.
//  - A boat found again keeps its key unless its last line in the file names another class; when
//    the key changes, its results and its crew record move with it.
//  - No line gets a key that is taken; when every counter is taken the line is skipped with a
//    protocol line.
//  - Importing a file a second time leaves the tables as the first import left them: the lines of
//    one boat all go to that boat, only its last line decides its class, a line's checks read
//    only that line's values, and a class that is taken is given at the end of the import to the
//    first line that names it once it is free.
//
// Writes through the sailors view SeSta, so that the entry checks of typing do not run, and crew
// members 4 to 6 into Crew. No widget here: the protocol lines are collected for the caller.
#pragma once
#include "store/SeglerNachschlagen.h"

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

    // Every line of the file, in its order, before the first is written: which line of a boat is
    // its last, and the class that line names.
    void Vormerken(const TMeldeWerte &werte);
    // The line's boat, stored. False when the line was skipped because every key was taken.
    bool Schreiben(const TMeldeWerte &werte);
    // After the last line: the boats whose class was taken when their line was written get it
    // now when it is free, in the order of their lines; the others get their duplicate line.
    void Abschliessen();

    // The protocol lines written so far, in the order written.
    const QStringList &Protokoll() const { return protokoll_; }
    // A protocol line was written.
    bool ProtokollGeschrieben() const { return !protokoll_.isEmpty(); }

private:
    // A class asked for by a line whose boat was written without it, the class being taken then.
    struct TAnspruch {
        QString schluessel; // the boat's key as written
        QString klassenSchluessel;
        QString pkl; // the class as PKl stores it
        QString suchwert, snrProt, nat, name, klasse;
    };
    // Of the boats that have a line's sail number and names, which lines are still to come and
    // the class part of the last one.
    struct TBootZeilen {
        int offen = 0;
        QString klasse;
    };

    // The line's key values, its class part and its look-up value.
    void Schluesselwerte(const TMeldeWerte &werte);
    // The key of a new boat, or of a found boat (its own key: eigener) whose class part changes,
    // made of the sail number and nation the boat stores: with the line's class when that is
    // to be decided and free (else the claim is noted, anspruch_), otherwise without class, where
    // a found boat keeps a key of that kind it has. Unique against the keys in Seg, its own not
    // counting as taken; none, with its protocol line, when every counter is taken.
    std::optional<QString> MeldeSatzPruefen(const QString &snr, const QString &nat, const QString &eigener, bool mitKlasse);
    bool Belegt(const QString &schluessel, const QString &eigener) const;
    void Zeile(const QString &meldung);
    void Zeile(const QString &snrProt, const QString &nat, const QString &name, const QString &meldung);
    QString Wert(const TMeldeWerte &werte, int feld) const;
    // The value as the file gives it, before it is cut to the field's width.
    static QString Roh(const TMeldeWerte &werte, int feld);
    // The rule of the field's kind applied to the value (cut to its width already): what is
    // stored. Writes the protocol lines of the rule, which name the value as the file gives it.
    QString Regel(int feld, QString wert, const QString &roh);
    // A value the plausibility check refuses: its protocol line, nothing stored.
    QString Ungueltig(const QString &bezeichnung, const QString &wert);
    QString DsvPruefen(const QString &person, QString nummer);
    // A person's club as the boat holds it after the line: the line's when the map has the
    // column, else the one the boat keeps (SeSta's, or the crew record the boat had).
    QString Club(const QString &person) const;
    void Setzen(const QString &feld, const QString &wert);
    // The key changed after the boat was stored: the crew record and the results follow.
    void SchluesselFolgen(const QString &schluessel, const QString &alt);
    static QString Suchwert(const QString &snr, const QString &name, const QString &vname);
    void Merken(const QString &suchwert, const QString &schluessel);
    void Vergessen(const QString &suchwert, const QString &schluessel);
    // The boat of a look-up value: of several, the one whose key has the class part given (the
    // class its last line names), else the first in the order of the key.
    std::optional<QString> Gefunden(const QString &suchwert, const QString &klasse) const;

    std::vector<int> reihenfolge_;
    bool klassenSpalte_ = false;
    bool plausi_ = true;
    bool dsvPruefen_ = false;
    bool crewOffen_ = false;
    QStringList protokoll_;
    // Sail number, surname and first name (upper case, without trailing blanks) -> the keys of
    // the boats that have them.
    QHash<QString, QStringList> boote_;

    QHash<QString, TBootZeilen> zeilen_;
    TClubNummern clubNummern_;
    std::vector<TAnspruch> ansprueche_;

    // The line being written.
    const TMeldeWerte *werte_ = nullptr;
    QString nat_, snr_, snrProt_, klasse_, name_, vname_, suchwert_;
    bool klasseEntscheiden_ = false; // the boat's last line, with a class column
    bool anspruch_ = false;          // its class was taken: written without, claimed at the end
    QString alterSchluessel_;        // of the found boat; empty for a new one
    QHash<QString, QString> crewWerte_;
};

} // namespace tmk
