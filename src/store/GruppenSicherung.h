// What keeps a file group whole under faults: the lock of an open group, the rename record of a
// save, the repair of a save that a killed program left unfinished, fresh working files, the
// working files a program left behind, and the checks of a group's names before anything is
// written (docs/file-group.md).
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace tmk {

// ---------------------------------------------------------------- the lock

// A running program's claim on a group (its base name, folder and name): a lock on a hidden
// file beside the group (".<name>.sperre", the name in lower case, as group names are compared
// without regard to case). The system drops the lock when the program ends in any way, so working
// files whose group nobody has locked belong to no running program.
class Gruppensperre {
public:
    Gruppensperre() = default;
    ~Gruppensperre();
    Gruppensperre(Gruppensperre &&o) noexcept;
    Gruppensperre &operator=(Gruppensperre &&o) noexcept;
    Gruppensperre(const Gruppensperre &) = delete;
    Gruppensperre &operator=(const Gruppensperre &) = delete;

    // Takes the lock of the group at basis (a lock held before is given up first). False only
    // when another running program holds it; a folder where no lock file can be made gives no
    // lock and true (what the group needs there fails later with its own message).
    bool Nehmen(const QString &basis);
    void Freigeben();
    bool Gehalten() const { return fd_ >= 0; }
    // Whether this lock and one for basis are the same lock.
    bool Fuer(const QString &basis) const;

private:
    int fd_ = -1;
    QString datei_;
};

// The lock of the group open in this program.
Gruppensperre &OffeneGruppe();
// The name of the lock file of the group at basis.
QString SperrDatei(const QString &basis);

// ---------------------------------------------------------------- saving

// Writes the files of a group from the given working files (header, classes, sailors, results,
// race protocol, crew) to the saved names under basis, with the header under kopfDatei.
// First every file is copied to a temporary name (".neu~"); then a record of the renames
// ("<basis>.umbenennen~") is written, the old files are moved aside (".alt~") and the new ones
// into place; then the old files go, and last the record. A failure before the record leaves the
// old group as it was; a failure in the renames rolls them back; both raise with the reason in
// German followed by the system's text. A program killed in between leaves the record, from
// which GruppeReparieren makes the group whole. Old files of the group in another spelling of its
// name, and those the new group has not, go as well, so that one group remains.
// Once the renames are done the group is saved: a failure while tidying up raises nothing; what
// was left (with the record, so that the next repair removes it and never turns the group back)
// comes back as German text, empty when nothing was.
QString GruppeSchreiben(const QStringList &quellen, const QString &kopfDatei, const QString &basis, bool mitDatum);

// Completes a save of the group at basis that a killed program left in its renames (or, where
// the new files are not all there, rolls it back), so the saved group is wholly the new or
// wholly the old one; removes what a killed copy phase or tidying up left (the old files of a
// save that is done, never brought back). Skips a group that another running program holds.
// True when there was a record to act on.
bool GruppeReparieren(const QString &basis);
// The same for every group of the folder that a save left unfinished.
void OrdnerReparieren(const QString &ordner);
// For a change of a group's saved files outside its save (delete, backup): takes the group's
// lock into sperre (the group open in this program is locked already) and makes whole a save
// left unfinished. False, with nothing done, when another running program holds the group.
bool GespeicherteGruppeSperren(const QString &basis, Gruppensperre &sperre);

// Called after each step of a save that changes files on disk (tests stop or kill the save
// there). The steps: "kopie", "plan", "umbenannt", "alt-geloescht", "abgeschlossen",
// "arbeitsdatei", "arbeitsdatei-geloescht".
extern std::function<void(const char *schritt)> SpeicherSchrittHaken;
void SpeicherSchritt(const char *schritt);

// Called before each system call on a file that a save, a backup, a repair or the making of
// working files makes ("open", "read", "write", "fsync", "close", "rename", "link", "unlink",
// "ordner-sync", "zeit"), with the file's name. Tests kill the program there, or make that one
// call fail: a value other than 0 is the error number it then fails with.
extern std::function<int(const char *aufruf, const QString &datei)> DateiAufrufHaken;
// Asks the hook before a file call: false, with errno set, when the call is to fail.
bool DateiAufruf(const char *aufruf, const QString &datei);
// Removes the file when it is there; raises with the system's text when that fails.
void DateiEntfernen(const QString &datei);
// Writes all bytes into the open file, each write checked; raises with the system's text.
void GanzSchreiben(int fd, const char *daten, qint64 anzahl, const QString &datei);
// Syncs the open file and closes it; raises with the system's text (the file is closed anyway).
void SichernUndSchliessen(int fd, const QString &datei);

// ---------------------------------------------------------------- working files

// A fresh working file: a copy of the saved file under a temporary name, renamed into place once
// whole, with no journal of an earlier run beside it.
void ArbeitsdateiAnlegen(const QString &quelle, const QString &ziel);

// What to do with the working files of a group before it is opened, made or saved to.
enum class Arbeitsreste {
    Keine,     // none are left (or they held no more than the saved group): make fresh ones
    Aufnehmen, // the user takes them up: the group opens from them, marked modified
    Abbruch,   // they could not be put aside: stop, the message was shown
};

// Deals with the working files (arbeit: header, classes, sailors, results, race protocol, crew)
// that a program which did not close its group left behind; call it with the group's lock held.
// gespeichert: the saved files in the same order, empty for a group never saved. Working files
// that hold what the saved group holds are removed. Others are never overwritten or deleted:
// when fragen is set and they are complete and readable, the user chooses between taking them up
// and putting them aside; otherwise they are put aside with a message. "Put aside" moves them
// into "Wiederherstellung/<date time>/" in the group's folder. anzeige: the group as the user
// knows it (file name), empty for a new group.
Arbeitsreste ArbeitsresteKlaeren(const QStringList &arbeit, const QStringList &gespeichert, const QString &anzeige,
                                 bool fragen);

// ---------------------------------------------------------------- names

// Empty when a group with this header file can be saved and opened; otherwise the German
// message that its name or its path is too long for the system.
QString NameZuLang(const QString &kopfDatei);
// Whether any file of the group at basis exists, its name compared without regard to case.
bool GruppeVorhanden(const QString &basis);
// Why a file of a group cannot be read as the table its extension stands for (".R47" ... ".C47",
// in any case): it is no sound table file, or it lacks a field of that table (another table of
// the group under this name, say). Empty when it can.
QString GruppenDateiFehler(const QString &datei, const QString &ext);

// What failed, then why in the system's words made German (SystemFehlerText): "<satz>: <system>".
QString MitSystemtext(const QString &satz, const QString &system);

} // namespace tmk
