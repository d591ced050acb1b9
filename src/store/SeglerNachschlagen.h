// The look-ups of the sailors page in the club and boat-type databases: a club by its
// abbreviation or by its federation number, a boat type with its yardstick. Each answers in
// SuchErgebnis: the number or yardstick found, "LBox" when several entries match (the search list
// must be shown) or "Nil" when none does.
//
// A look-up by abbreviation or type leaves the look-up view (Cl, Bo) filtered when it answers
// "LBox" or "Nil", so that the search list the caller shows next offers just the matching
// entries; the caller switches the filter off once the list is shown. No widget here: the state
// of a dialog's check box is handed in as a value.
#pragma once
#include <QHash>
#include <QString>

namespace tmk {

// A club abbreviation was typed: true and its federation number in SuchErgebnis when one entry
// matches, or one of several has a remark beginning with "#".
bool ClubDSVNrSuchen(const QString &club);
// A federation number was typed for the person of the who-code (101 to 106): the club found is
// written to that person's club field and the person's club and number edits count as not
// changed; a number not found is reported with its box. An empty number gives false silently.
bool ClubDSVNrPruefen(const QString &dsvNr, int wer);
// A federation number of the form the entry import looks up: four characters whose first is one
// of B, H, N, R, S, T and whose second is a digit ("N101"), or five whose second is one of A, C,
// G, H, R, V, W and whose third is a digit ("BH456").
bool DSVNrForm(const QString &dsvNr);
// The entry import's look-up of federation numbers in the club database. The numbers of the
// look-up view Cl are read once, at the first look-up (an import changes no club): of several
// clubs with one number the first in the view's order counts, as a walk through it meets it.
class TClubNummern {
public:
    // True when the club database holds a club with the number (compared without regard to
    // case), whose abbreviation is then in SuchErgebnis (cleared first). A failure of the
    // reading is reported (509) and answers false; it ends nothing.
    bool Suchen(const QString &dsvNr);

private:
    bool gelesen_ = false;
    QHash<QString, QString> clubs_; // the number in upper case -> the club's abbreviation
};
// A boat type was typed: true and its yardstick in SuchErgebnis when exactly one entry matches;
// an inactive one is activated (after a question unless autoAktivieren). Two or more give "LBox"
// and BooteAlleZeigen.
bool BootstypPruefen(const QString &boot, bool autoAktivieren);

} // namespace tmk
