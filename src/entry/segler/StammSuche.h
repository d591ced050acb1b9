// What the club and boat-type search lists and entry dialogs share: the dialog answer in the
// Tag of the sailors panel PaSe2, the targets their who-codes name (fields of Segler or Crew, or
// two cells of the sailors grid), and storing a new club or boat type in its database.
//
// Who-codes: 101 helmsman, 102 and 103 crew members 2 and 3 (Segler), 104 to 106 crew members
// 4 to 6 (Crew), 107 the boat type of Segler; 201 a club cell and 202 a boat-type cell of the
// sailors grid (row SeGridZeile, columns SeGridSpalte and the one after it).
#pragma once
#include <QDialog>
#include <QString>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QFrame;
class QPushButton;

namespace tmk {

class TabbedListBox;

// The frame of the four dialogs: their FormShow, FormHide and FormResize run from Qt's show,
// hide and resize (not from the window system's own, such as minimising), through the default
// handler.
class TStammDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    virtual void FormShow() {}
    virtual void FormHide() {}
    virtual void FormResize() {}

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // The entry dialogs' buttons, centred in a row under the edits; Enter never presses them.
    static void KnopfZeile(QBoxLayout *layout, std::initializer_list<QPushButton *> knoepfe);
};

// The frame of the two search lists: the list over a bottom panel with its buttons, the answer 0
// whenever the list is shown, and a hide with the answer still 0 (the close box, a click beside
// the lines) taken as a close without a pick.
class TSuchListe : public TStammDialog {
    Q_OBJECT
public:
    using TStammDialog::TStammDialog;
    void FormShow() override;
    void FormHide() override;

protected:
    // Closing without a pick: the answer 1 and the target's two values emptied.
    virtual void OhneWahl() = 0;
    // The list (its object name and tab stops), a click or Enter on it running waehlen, and the
    // bottom panel of this height with the two buttons at the top y given.
    TabbedListBox *ListeAufbauen(const char *name, const QList<int> &tabStops, std::function<void()> waehlen);
    QFrame *PanelAufbauen(const char *name, int hoehe);
    static QPushButton *PanelKnopf(QFrame *panel, const char *name, const QString &text, int y, int breite);
    // The parts of the line picked in the list; with none picked the list closes with the answer
    // still 0 (the hide takes it as a close without a pick) and the result is false.
    bool GewaehlteTeile(TabbedListBox *liste, QStringList &teile);
};

// Dialog answers: 0 working, 1 closed without a pick or a new entry refused, 2 an entry picked.
int DialogAntwort();
void SetDialogAntwort(int antwort);

// Puts Segler into edit unless it is editing or inserting already (an empty table stays).
void SeglerEditieren();
// Writes the pair to the who-code's target (club and number, or boat type and yardstick).
void ZielPaarSchreiben(int code, const QString &erster, const QString &zweiter);
// Whether the grid record of SeGridZeile is the sailors grid's focused record.
bool GitterZeileFokussiert();
// Focuses the sailors grid's column at this place among the visible columns.
void GitterSpalteAnPlatz(int platz);
// Focuses the sailors grid's column SeGridSpalte + versatz.
void GitterSpalteFokussieren(int versatz);
// The sailors grid's focused column is the one after SeGridSpalte.
bool GitterNachZielSpalte();
// Clears the modified mark of a club edit of the sailors page (by who-code 101 to 106), of the
// three club edits of the boat's row (EdStmClub, EdVschClub, EdVsch2Club) or of EdBoot.
void ClubEditUnveraendert(int code);
void DreiClubEditsUnveraendert();
void BootEditUnveraendert();

// Stores a new club from the add-club dialog in the club database; a club with this
// abbreviation and federation number is refused with a box and the dialog answer 1.
void ClubSpeichern(const QString &club, const QString &dsvNr, const QString &clubName, const QString &bemerkung);
// Stores a new boat type; one of this type with this yardstick is refused the same way.
void BootstypSpeichern(const QString &boot, const QString &ystick, const QString &ab, const QString &def,
                       const QString &kategorie, const QString &bemerkung);

} // namespace tmk
