/*
 * Creates, opens, saves, closes and exports the club database, the boat-type database and the
 * sailor master file. Clubs and boat types share one set of routines, driven by a Datenbank
 * descriptor that refers to their tables, file name and texts; the sailor file has its own
 * routines, whose names begin with Sta. Opening another file runs in a fixed order: choose the
 * name, post the pending record, close the old table, open the new one, test its first field
 * sizes. File names, FehlerNr and the flags StammNeuAngelegt and StammOhneDialog are globals that
 * carry state between these steps.
 */
#include "store/Stammdaten.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/TableFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/SystemFehler.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/MitFehlerNr.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Dateidialoge.h"
#include "store/Oberflaeche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace tmk {

// The file's routines live in a namespace of their own: the library compiles in batches, and
// their helpers' plain names must not meet those of other files.
namespace stammdaten_intern {

TOberflaeche &UI() { return Oberflaeche(); }

void KopfSetzen(StammArt art, const QString &text) { UI().KopfSetzen(art, text); }

bool SeiteAktiv(StammArt art) { return UI().SeiteAktiv(art); }

// The page's action updater.
void AktionenSetzen(StammArt art)
{
    switch (art) {
    case StammArt::Segler: UI().StammAktionenSetzen(); break;
    case StammArt::Clubs: UI().ClubsAktionenSetzen(); break;
    case StammArt::Boote: UI().BooteAktionenSetzen(); break;
    }
}

// Picks one dialog out of the shared set by pointer to member. The result is a reference, so a
// title or folder set on it stays for the next use of that dialog.
FileDialogSetup &Dateidialog(FileDialogSetup TDateidialoge::*dialog) { return Dateidialoge().*dialog; }

QString InAnfuehrung(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// A folder of that name does not count as a file, and an empty name is refused at once.
bool DateiDa(const QString &datei) { return !datei.isEmpty() && QFileInfo(datei).isFile(); }

// The system's reason behind a failure, as a paragraph after the program's own sentence.
QString Grund(std::exception_ptr e)
{
    // An exception_ptr does not reveal its type; rethrowing it here lets the handlers below sort
    // it. The blank line in front of the text lets callers append the result directly to their own
    // sentence.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        return QStringLiteral("\n\n") + ExceptionText(ex);
    } catch (...) {
        return QStringLiteral("\n\nUnbekannter Fehler");
    }
}

void Fehlerbox(MsgKind art, const QString &text) { Dlg().MessageBox(art, text, MsgButtons::Ok); }

bool UeberschreibenFragen(const QString &text)
{
    return Dlg().MessageBox(MsgKind::Warning, text, MsgButtons::YesNo) == MrYes;
}

// Posts a pending edit or insert of the table (a refusal of its rules ends the caller silently).
void Posten(Table &t)
{
    // A table that is closed or merely browsing is left alone, so callers may ask for this before
    // they know whether anything is open.
    if (t.Active() && t.Editing())
        t.Post();
}

// A table file some component has open must be neither overwritten nor deleted under it.
void NichtInGebrauch(const QString &datei)
{
    if (TableFile::IsInUse(datei))
        throw EDatabaseError(QStringLiteral("Die Datei \"%1\" ist geöffnet und kann deshalb weder überschrieben "
                                            "noch gelöscht werden.")
                                 .arg(QDir::toNativeSeparators(datei)));
}

// Byte copy of quelle to ziel through a temporary file beside ziel: ziel is replaced only once
// the copy is complete, so a failed copy (full disk, read-only folder) leaves it as it was.
void SicherKopieren(const QString &quelle, const QString &ziel)
{
    // Tested before the temporary file is written, so a refused copy leaves nothing behind in the
    // folder.
    NichtInGebrauch(ziel);
    // The temporary file lies in the target's own folder because a rename works only within one
    // file system. For "a.db" it is "a.db.tmk~".
    const QString temp = ziel + QStringLiteral(".tmk~");
    try {
        DateiKopieren(quelle, temp);
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(ziel).constData()) != 0)
            throw EDatabaseError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                                     .arg(QDir::toNativeSeparators(ziel), SystemFehlerText(errno)));
    } catch (...) {
        // Reached by a failed copy as well as by a failed rename, so no half-written temporary
        // file stays beside the target. The error then goes on to the caller, who shows it.
        QFile::remove(temp);
        throw;
    }
}

// Deletes a file or throws with the system's reason; a file that some component has open is
// refused first.
void Loeschen(const QString &datei)
{
    NichtInGebrauch(datei);
    QFile f(datei);
    // Cleared so that a value left by an earlier call is not taken for the reason of this failure.
    // If it is still 0 after the failed removal, the text comes from QFile instead.
    errno = 0;
    if (!f.remove()) {
        // Saved at once, since the calls that build the message could change errno.
        const int fehler = errno;
        throw EDatabaseError(QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden: %2")
                                 .arg(QDir::toNativeSeparators(datei),
                                      fehler != 0 ? SystemFehlerText(fehler) : SystemFehlerText(f.errorString())));
    }
}

// The first field definitions of the open table have the sizes its kind of file has.
bool FormatPasst(const Table &t, int groesse1, int groesse2)
{
    const FieldDefs &f = t.File()->Fields();
    if (f.empty() || f[0].Size != groesse1)
        return false;
    // A negative second size means that the first field alone decides, as for the sailor file (35,
    // -1). Clubs ask for 10 and 8, boat types for 32 and 1, the sizes that ClubsFelder and
    // BooteFelder give their first two fields.
    return groesse2 < 0 || (f.size() > 1 && f[1].Size == groesse2);
}

// Restricts a look-up view to one value of a field, without regard to case. A value with a
// trailing "*" would read as a prefix in a filter text, so it is compared record by record.
void NachWertFiltern(Table &t, const QString &feld, const QString &wert)
{
    // Filtering is switched off and both kinds of condition are cleared before a new one is set; a
    // record test left from an earlier value would otherwise apply along with the new filter text.
    t.SetFiltered(false);
    t.OnFilterRecord = nullptr;
    t.SetFilter(QString());
    t.SetIndexName(QString());
    // An empty value leaves the view unfiltered, showing the whole table.
    if (wert.isEmpty())
        return;
    if (wert.endsWith(QLatin1Char('*')))
        t.OnFilterRecord = [feld, wert](Table &r) { return SameTextCp(r.FieldByName(feld).AsString(), wert); };
    else
        t.SetFilter(feld + QStringLiteral(" = ") + Table::QuoteFilterValue(wert));
    // Switched on last, when the condition is complete.
    t.SetFiltered(true);
}

// A master file that may not be written (a read-only share, an installed program's folder) is
// opened for reading: the system's reason is noted with the file, and every change is refused.
struct Schreibschutz {
    // The path as the opened table reports it, so that AenderungErlaubt can tell whether the note
    // still belongs to the file now open.
    QString datei;
    QString grund; // empty: the file may be written
};
// Indexed by the number of the StammArt, whose values must therefore stay within 0 to 2. Opening a
// file overwrites its entry; closing leaves it, and the path comparison in AenderungErlaubt keeps
// an old entry from applying to another file.
Schreibschutz schutz[3];

Schreibschutz &SchutzVon(StammArt art) { return schutz[int(art)]; }

void SchutzMerken(StammArt art, const QString &datei, const QString &grund) { SchutzVon(art) = {datei, grund}; }

// ---------------------------------------------------------------- club and boat-type databases

// What distinguishes the club database from the boat-type database; the routines are the same.
struct Datenbank {
    // Selects the page whose caption and actions are set, and the entry in the write-protection
    // notes.
    StammArt art;
    // The main table and a second component on the same file for look-ups. The two are assigned
    // and closed together, because a file still held by one of them counts as in use.
    Table &haupt, &suche;
    // A reference to the global name: assigning db.datei changes ClubsDatei or BooteDatei itself,
    // even through a const Datenbank.
    QString &datei;
    QString &autoMeldung; // what the automatic open said last
    FieldDefs (*felder)();
    const char *schluessel;
    // Sizes of the first two fields, by which FormatPasst recognises the file. They must agree
    // with the list that felder returns, or a newly made file would be refused at its next
    // opening.
    int groesse1, groesse2;
    FileDialogSetup TDateidialoge::*oeffnenDlg;
    FileDialogSetup TDateidialoge::*speichernDlg;
    const char *wort;     // "Clubsdatei"
    const char *wortAuto; // "ClubsDatei": the word of the automatic open's error text
    const char *kopf;     // caption of the page's panel
    // Base numbers for error messages. The routines add 1 or 2 as they advance, so clubs use 520
    // to 522 for opening, 525 and 526 for the automatic opening and 530 to 532 for saving; new
    // bases have to leave that room.
    int nrNeu, nrOeffnen, nrAuto, nrSpeichern;
    const char *titelNeu, *titelSpeichern;
    const char *exportText;
};

// Builds the descriptor for the club database. It is made afresh on each call and dereferences
// DataModule2, which must exist by then; ClSchliessen tests this beforehand.
Datenbank Clubs()
{
    TDataModule2 &dm = *DataModule2;
    // The values are matched to the members of Datenbank by position alone, so a member added or
    // moved there has to be added or moved here and in Boote as well.
    return {StammArt::Clubs,
            dm.Clubs,
            dm.Cl,
            ClubsDatei,
            ClubsAutoMeldung,
            &ClubsFelder,
            "ClubIndex",
            10,
            8,
            &TDateidialoge::OpenDlgClub,
            &TDateidialoge::SaveDlgClub,
            "Clubsdatei",
            "ClubsDatei",
            "   Club-Datenbank",
            515,
            520,
            525,
            530,
            "Neue Clubsdatei speichern unter...",
            "Clubsdatei speichern unter...",
            "Die Clubdaten wurden erfolgreich als Excel-Tabelle unter"};
}

// The counterpart of Clubs for the boat types. Its sizes 32 and 1 belong to BootIndex and Aktiv,
// the first two fields of BooteFelder.
Datenbank Boote()
{
    TDataModule2 &dm = *DataModule2;
    return {StammArt::Boote,
            dm.Boote,
            dm.Bo,
            BooteDatei,
            BooteAutoMeldung,
            &BooteFelder,
            "BootIndex",
            32,
            1,
            &TDateidialoge::OpenDlgBoot,
            &TDateidialoge::SaveDlgBoot,
            "Bootedatei",
            "Bootedatei",
            "   Boote-Datenbank",
            565,
            570,
            575,
            580,
            "Neue Bootedatei speichern unter...",
            "Bootedatei speichern unter...",
            "Die Bootedaten wurden erfolgreich als Excel-Tabelle unter"};
}

QString Wort(const Datenbank &db) { return QString::fromLatin1(db.wort); }
QString DialogZeile(const Datenbank &db)
{
    return QStringLiteral("Bitte öffnen Sie die gewünschte ") + Wort(db) + QStringLiteral(" mit dem Öffnen-Dialog.");
}

// The database is open on its file: the caption names it, and a later loss is news again.
void KopfMitDatei(const Datenbank &db)
{
    KopfSetzen(db.art, QString::fromLatin1(db.kopf) + QStringLiteral("  -  [") + db.datei + QLatin1Char(']'));
    db.autoMeldung.clear();
}

// The primary index is declared, held in memory while the database is in use: opening a
// database only to read it writes nothing, so one on a read-only share or in an installed
// program's folder opens as any other.
void IndexAnlegen(const Datenbank &db)
{
    // An existing primary index is enough, so calling this again for the same table changes
    // nothing.
    for (const IndexDef &d : db.haupt.GetIndexDefs())
        if (d.IsPrimary())
            return;
    db.haupt.DeclareIndex(QString(), QString::fromLatin1(db.schluessel),
                          IndexOption::Primary | IndexOption::CaseInsensitive);
}

// Drops the primary index over the database's own key field. Both components have to be closed
// beforehand: a file still in use makes this return without touching it.
void IndexLoeschen(const Datenbank &db)
{
    // Neither component may go on naming an index that is about to disappear.
    for (Table *t : {&db.haupt, &db.suche})
        t->SetIndexName(QString());
    // Taken from the component and not from db.datei: when Oeffnen closes the old database,
    // db.datei already names the next file.
    const QString pfad = db.haupt.FilePath();
    if (!DateiDa(pfad) || TableFile::IsInUse(pfad))
        return;
    IndexDefs vorhanden;
    try {
        vorhanden = db.haupt.GetIndexDefs();
    } catch (const EDatabaseError &) {
        return; // a file of another kind carries no index of ours
    }
    // Only a primary index over the expected key field is dropped; one over other fields belongs
    // to a file of another kind and stays. The empty name given to DeleteIndex is the one under
    // which IndexAnlegen declares the index.
    for (const IndexDef &d : vorhanden)
        if (d.IsPrimary() && d.Fields.compare(QString::fromLatin1(db.schluessel), Qt::CaseInsensitive) == 0) {
            try {
                db.haupt.DeleteIndex(QString());
            } catch (const EDatabaseError &) {
                // An index an earlier version wrote into a file that may not be written stays.
                if (TableFile::WriteObstacle(pfad).isEmpty())
                    throw;
            }
            return;
        }
}

// Closes both components and drops the index; the caption names no file any more.
void Schliessen(const Datenbank &db, bool updater)
{
    // The components are closed first because IndexLoeschen skips a file that is in use. Callers
    // pass false for updater when they set the page's actions themselves afterwards.
    db.haupt.Close();
    db.suche.Close();
    IndexLoeschen(db);
    KopfSetzen(db.art, QString::fromLatin1(db.kopf));
    if (updater)
        AktionenSetzen(db.art);
}

// Does the full close while the file exists. Once it is gone there is no index left to drop, so
// closing the two components is enough.
void SchliessenWennDa(const Datenbank &db)
{
    if (!DateiDa(db.datei)) {
        // A file removed under the open database: the components still let it go.
        db.haupt.Close();
        db.suche.Close();
        return;
    }
    Schliessen(db, true);
}

// Opens db.datei in both components; a file of another kind is refused with the format box
// (the automatic open adds a line pointing to the open dialog) and closed again.
void OeffnenUndPruefen(const Datenbank &db, bool automatisch)
{
    // Expects the main table to be closed; the callers see to that. Both components get the file,
    // but the look-up view is opened only after the format has passed, so a foreign file is held
    // by one component at most.
    AnsichtenZuordnen({&db.haupt, &db.suche}, db.datei);
    IndexAnlegen(db);
    db.haupt.Open();
    // Noted after opening, when the table can report the path that later checks compare with.
    SchutzMerken(db.art, db.haupt.FilePath(), TableFile::WriteObstacle(db.datei));
    db.haupt.First();
    // A foreign file is no exception here: the box is shown, the database is closed and the
    // function returns normally, so callers carry on with a closed table.
    if (!FormatPasst(db.haupt, db.groesse1, db.groesse2)) {
        Fehlerbox(MsgKind::Error, QStringLiteral("Das Dateiformat von\n") + InAnfuehrung(db.datei) +
                                      QStringLiteral("\nentspricht  n i c h t  dem Format einer ") + Wort(db) +
                                      QStringLiteral(" !") + (automatisch ? QLatin1Char('\n') + DialogZeile(db) : QString()));
        Schliessen(db, true);
        return;
    }
    db.suche.Open();
    KopfMitDatei(db);
}

void DialogOrdnerSetzen(const Datenbank &db)
{
    // Opening and saving start in the folder of the file in use, whichever of the two dialogs
    // chose it.
    const QString ordner = OrdnerTeil(db.datei);
    Dateidialog(db.oeffnenDlg).InitialDir = ordner;
    Dateidialog(db.speichernDlg).InitialDir = ordner;
}

QString OeffnenFehlerText(const Datenbank &db, const QString &beim, const QString &wortFormat)
{
    // Reads the global FehlerNr, so the text has to be built before the caller sets it back to 0.
    // A failure in the last step of opening the club database thus reads "Fehler-Nr.:  522".
    return QStringLiteral("Fehler-Nr.:  ") + QString::number(FehlerNr) + QLatin1Char('\n') + beim + QLatin1Char(' ') +
           Wort(db) + QLatin1Char('\n') + InAnfuehrung(db.datei) + QStringLiteral("\nist ein Fehler aufgetreten!\n") +
           QStringLiteral("Möglicherweise hat diese Datei  n i c h t  das Format einer ") + wortFormat +
           QStringLiteral(".\n") + DialogZeile(db);
}

// The save dialog with its title; a chosen file that exists needs the overwrite question.
// False when the user cancelled or answered No.
bool NamenWaehlen(const Datenbank &db, const char *titel, QString &gewaehlt)
{
    FileDialogSetup &dlg = Dateidialog(db.speichernDlg);
    dlg.Title = QString::fromUtf8(titel);
    if (!Dlg().SaveFile(dlg))
        return false;
    // Set even when the overwrite question is then answered with No, so callers may use the name
    // only after a result of true.
    gewaehlt = dlg.FileName;
    return !QFileInfo::exists(gewaehlt) ||
           UeberschreibenFragen(QStringLiteral("Die Datei  ") + InAnfuehrung(gewaehlt) +
                                QStringLiteral("  existiert bereits!  \nÜberschreiben?"));
}

// Creates an empty database under a name chosen by the user and opens it. A cancelled dialog, or a
// No to the overwrite question, leaves the database in use open and unchanged.
void Neu(const Datenbank &db)
{
    FehlerNr = db.nrNeu;
    bool angelegt = false;
    try {
        QString gewaehlt;
        if (NamenWaehlen(db, db.titelNeu, gewaehlt)) {
            // Posted before db.datei changes, while the old database is still open. If the rules
            // refuse the record, the abort leaves here with the old name still in place.
            Posten(db.haupt);
            db.datei = gewaehlt;
            if (db.haupt.Active()) {
                db.haupt.Close();
                db.suche.Close();
                // Must come before AnsichtenZuordnen, because the path of the old file is read
                // from the main table.
                IndexLoeschen(db);
            }
            AnsichtenZuordnen({&db.haupt, &db.suche}, db.datei);
            db.haupt.FieldDefsList() = db.felder();
            db.haupt.CreateTable();
            // Set only after CreateTable has returned. Until then a file of that name may be
            // someone else's, and the cleanup below must not delete it.
            angelegt = true;
            IndexAnlegen(db);
            db.haupt.Open();
            db.suche.Open();
            KopfMitDatei(db);
        }
        AktionenSetzen(db.art);
        FehlerNr = 0;
    } catch (const EAbort &) {
        // This handler stands before the catch-all so that a silent abort shows no box; it clears
        // the number and passes the abort on.
        FehlerNr = 0;
        throw;
    } catch (...) {
        const QString grund = Grund(std::current_exception());
        FehlerMeldung(db.nrNeu);
        Fehlerbox(MsgKind::Warning, QStringLiteral("Beim Erzeugen einer neuen ") + Wort(db) + QLatin1Char('\n') +
                                        InAnfuehrung(db.datei) + QStringLiteral("\nist ein Fehler aufgetreten!") + grund);
        // Both components let go of the file before the index is dropped and the file removed.
        db.haupt.Close();
        db.suche.Close();
        try {
            IndexLoeschen(db);
        } catch (...) {
            // The failure already shown is the one that counts.
        }
        // Only a file this routine made goes again; a file another component holds stays whole.
        if (angelegt && DateiDa(db.datei))
            QFile::remove(db.datei);
        KopfSetzen(db.art, QString::fromLatin1(db.kopf));
        AktionenSetzen(db.art);
    }
}

void Oeffnen(const Datenbank &db)
{
    FehlerNr = db.nrOeffnen;
    // The name to return to when the dialog yields an empty name or a file that is not there.
    QString gemerkt = db.datei;
    try {
        FileDialogSetup &dlg = Dateidialog(db.oeffnenDlg);
        if (!Dlg().OpenFile(dlg)) {
            FehlerNr = 0;
            return;
        }
        db.datei = dlg.FileName;
    } catch (...) {
        Fehlerbox(MsgKind::Error, QStringLiteral("Fehler-Nr.:  ") + QString::number(FehlerNr) +
                                      QStringLiteral("\nBeim Öffnen der ") + Wort(db) + QLatin1Char('\n') +
                                      InAnfuehrung(db.datei) + QStringLiteral("\nist ein Fehler aufgetreten!") +
                                      Grund(std::current_exception()));
        FehlerNr = 0;
        SchliessenWennDa(db);
    }
    if (db.datei.isEmpty()) {
        db.datei = gemerkt;
        FehlerNr = 0;
        return;
    }
    if (!DateiDa(db.datei)) {
        // The missing file is reported only while its page is showing; otherwise the old name
        // comes back silently.
        if (SeiteAktiv(db.art))
            Fehlerbox(MsgKind::Warning, QStringLiteral("Die ") + Wort(db) + QLatin1Char('\n') + InAnfuehrung(db.datei) +
                                            QStringLiteral("\nwurde  n i c h t  gefunden!"));
        db.datei = gemerkt;
        FehlerNr = 0;
        return;
    }
    DialogOrdnerSetzen(db);
    try {
        // The number moves on with the work, so a message tells the steps apart: for clubs 521 is
        // posting and closing the old database, 522 is opening the new one.
        FehlerNr = db.nrOeffnen + 1;
        Posten(db.haupt);
        if (db.haupt.Active())
            Schliessen(db, false);
        FehlerNr = db.nrOeffnen + 2;
        if (!db.haupt.Active())
            OeffnenUndPruefen(db, false);
    } catch (const EAbort &) {
        FehlerNr = 0;
        throw;
    } catch (...) {
        Fehlerbox(MsgKind::Error, OeffnenFehlerText(db, QStringLiteral("Beim Öffnen der"), Wort(db)) +
                                      Grund(std::current_exception()));
        FehlerNr = 0;
        Schliessen(db, false);
    }
    AktionenSetzen(db.art);
    FehlerNr = 0;
}

// The automatic open runs on every new or opened regatta and page change: a database that is
// not there is said once, until it is open again or another message is due.
void AutoWarnung(const Datenbank &db, const QString &text)
{
    // The last text is compared whole. A missing file is reported at the first page change and
    // passed over at the second, but a different missing file gives a different text and is
    // reported. KopfMitDatei clears the memory once a database is open.
    if (db.autoMeldung == text)
        return;
    db.autoMeldung = text;
    Fehlerbox(MsgKind::Warning, text);
}

// Brings the main table onto the file named in db.datei without asking the user. If it is open on
// that file already, nothing is closed or reopened apart from posting a pending record.
void AutoOeffnen(const Datenbank &db)
{
    if (db.datei.isEmpty()) {
        AutoWarnung(db, QStringLiteral("Das automatische Öffnen der ") + Wort(db) +
                            QStringLiteral(" ist fehlgeschlagen!\n") + DialogZeile(db));
        return;
    }
    if (!DateiDa(db.datei)) {
        AutoWarnung(db, QStringLiteral("Die ") + Wort(db) + QLatin1Char('\n') + InAnfuehrung(db.datei) +
                            QStringLiteral("\nwurde  n i c h t  gefunden!\n") + DialogZeile(db));
        return;
    }
    try {
        FehlerNr = db.nrAuto;
        try {
            Posten(db.haupt);
        } catch (const EAbort &) {
            // The record being typed stays in edit for correction, with its database open.
            FehlerNr = 0;
            // Returns normally instead of passing the abort on, so the page change or opened
            // regatta that led here can continue.
            return;
        }
        // An open table is closed only if it stands on another file than the one now named.
        if (db.haupt.Active() && !GleicheDatei(db.haupt.FilePath(), db.datei))
            Schliessen(db, false);
        FehlerNr = db.nrAuto + 1;
        if (!db.haupt.Active())
            OeffnenUndPruefen(db, true);
    } catch (...) {
        Fehlerbox(MsgKind::Error,
                  OeffnenFehlerText(db, QStringLiteral("Beim automatischen Öffnen der"), QString::fromLatin1(db.wortAuto)) +
                      Grund(std::current_exception()));
        FehlerNr = 0;
        Schliessen(db, false);
    }
    AktionenSetzen(db.art);
    FehlerNr = 0;
}

// Copies the database to a new name and goes on working with the copy; the old file stays where it
// is.
void SpeichernUnter(const Datenbank &db)
{
    FehlerNr = db.nrSpeichern;
    try {
        QString gewaehlt;
        if (NamenWaehlen(db, db.titelSpeichern, gewaehlt)) {
            FehlerNr = db.nrSpeichern + 1;
            // The pending record is posted and the table closed before the byte copy, so that the
            // copy is taken from a file nobody is writing through these components.
            Posten(db.haupt);
            if (db.haupt.Active())
                Schliessen(db, false);
            FehlerNr = db.nrSpeichern + 2;
            // Choosing the current name again copies nothing; a copy onto itself is pointless, and
            // the database is simply reopened. db.datei still has to hold the old name here, since
            // it is the source.
            if (DateiDa(db.datei) && !GleicheDatei(db.datei, gewaehlt))
                SicherKopieren(db.datei, gewaehlt);
            // Changed only after the copy has succeeded, so a failed copy leaves the old name in
            // place.
            db.datei = gewaehlt;
            OeffnenUndPruefen(db, false);
            DialogOrdnerSetzen(db);
        }
        AktionenSetzen(db.art);
        FehlerNr = 0;
    } catch (const EAbort &) {
        FehlerNr = 0;
        throw;
    } catch (...) {
        const QString grund = Grund(std::current_exception());
        FehlerMeldung(FehlerNr);
        Fehlerbox(MsgKind::Warning,
                  QStringLiteral("Beim Speichern unter.. der ") + Wort(db) + QStringLiteral("\nist ein Fehler aufgetreten!") + grund);
        if (db.haupt.Active())
            Schliessen(db, false);
        AktionenSetzen(db.art);
    }
}

void Export(const Datenbank &db)
{
    if (!db.haupt.Active() || db.datei.isEmpty())
        return;
    QFileInfo fi(db.datei);
    // Only the last extension is replaced: "Clubs-4_2014.db" becomes "Clubs-4_2014.xlsx" in the
    // same folder, and "a.b.db" becomes "a.b.xlsx".
    const QString ziel = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".xlsx");
    if (QFileInfo::exists(ziel) &&
        !UeberschreibenFragen(QStringLiteral("Eine Datei mit dem Namen \n") + InAnfuehrung(ziel) +
                              QStringLiteral(" existiert bereits!\nÜberschreiben?")))
        return;
    // The last argument asks for the whole grid and not just the marked rows. If the export
    // reports failure, the success message is left out.
    if (!UI().GitterExportieren(db.art, ExportFormat::Excel, ziel, true))
        return;
    Dlg().MessageBox(MsgKind::Information,
                     QString::fromUtf8(db.exportText) + QStringLiteral(" \n") + InAnfuehrung(ziel) +
                         QStringLiteral(" gespeichert."),
                     MsgButtons::Ok);
}

// ---------------------------------------------------------------- sailor master file

const QString kStammKopf = QStringLiteral("   Segler-Stammdatenbank");

Table &Stamm() { return DataModule2->Stamm; }

// The export format by the first letter of the file's extension, whatever its case.
std::optional<ExportFormat> ExportFormatVon(const QString &datei)
{
    // Only the part after the last dot counts: "liste.TXT" gives Text, "liste.htm" gives Html.
    // "liste.doc" or a name without extension gives no format, and StaExport then writes nothing.
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung.startsWith(QLatin1Char('t')))
        return ExportFormat::Text;
    if (endung.startsWith(QLatin1Char('x')))
        return ExportFormat::Excel;
    if (endung.startsWith(QLatin1Char('h')))
        return ExportFormat::Html;
    return std::nullopt;
}

void StammFehlerbox(const QString &beim, const QString &datei, const QString &grund)
{
    Fehlerbox(MsgKind::Error, beim + QLatin1Char('\n') + InAnfuehrung(datei) + QStringLiteral("\nist ein Fehler aufgetreten!") + grund);
}

// ---------------------------------------------------------------- club and boat-type databases

// A change of a master file opened for reading only is refused before it begins.
bool AenderungErlaubt(StammArt art, const Table &t)
{
    const Schreibschutz &s = SchutzVon(art);
    // The change is allowed if no obstacle was noted, if the table is closed, or if the note
    // belongs to another file than the one open now. Otherwise the user sees the reason noted at
    // opening.
    if (s.grund.isEmpty() || !t.Active() || !GleicheDatei(t.FilePath(), s.datei))
        return true;
    const char *wort = art == StammArt::Segler ? "Seglerstammdatei" : art == StammArt::Clubs ? "Clubsdatei" : "Bootedatei";
    Fehlerbox(MsgKind::Warning, QStringLiteral("Die ") + QLatin1String(wort) + QLatin1Char('\n') + InAnfuehrung(s.datei) +
                                    QStringLiteral("\nkann nur gelesen werden; Änderungen sind nicht möglich.\n\n") +
                                    s.grund);
    return false;
}

void ClNeu() { Neu(Clubs()); }
void ClOeffnen() { Oeffnen(Clubs()); }
void ClAutoOeffnen() { AutoOeffnen(Clubs()); }
void ClSpeichernUnter() { SpeichernUnter(Clubs()); }
void ClSchliessen()
{
    // Clubs dereferences the data module, so closing without one must stop here.
    if (DataModule2)
        SchliessenWennDa(Clubs());
}
void ClIndexAnlegen() { IndexAnlegen(Clubs()); }
void ClIndexLoeschen() { IndexLoeschen(Clubs()); }
// Filters the look-up view Cl and leaves the filter of the main table Clubs as it is.
void FilterClub(const QString &club) { NachWertFiltern(DataModule2->Cl, QStringLiteral("Club"), club); }
void ClExport() { Export(Clubs()); }

void BoNeu() { Neu(Boote()); }
void BoOeffnen() { Oeffnen(Boote()); }
void BoAutoOeffnen() { AutoOeffnen(Boote()); }
void BoSpeichernUnter() { SpeichernUnter(Boote()); }
void BoSchliessen()
{
    if (DataModule2)
        SchliessenWennDa(Boote());
}
void BoIndexAnlegen() { IndexAnlegen(Boote()); }
void BoIndexLoeschen() { IndexLoeschen(Boote()); }
void FilterBoot(const QString &boot) { NachWertFiltern(DataModule2->Bo, QStringLiteral("Boot"), boot); }
void BoExport() { Export(Boote()); }

// Looks up a club and, among its records, the one with the given federation number. ClubDa without
// NummerDa means that the club is known, but not under this number; without an open database both
// stay at their defaults.
TClubTreffer ClubNachschlagen(const QString &clubText, const QString &dsvText)
{
    TClubTreffer t;
    if (!DataModule2 || !DataModule2->Clubs.Active())
        return t;
    // Both sides in capitals and without blanks around them, whoever asks: a club typed
    // "wsv köln" is the database's "WSV KÖLN".
    const QString club = UpperCaseCp(clubText.trimmed()), dsvNr = UpperCaseCp(dsvText.trimmed());
    Table &c = DataModule2->Clubs;
    TableWalk halt(c, TableWalk::FreezeOnly | TableWalk::ReleaseFully);
    if (!c.Locate(QStringLiteral("Club"), club, LocateOption::CaseInsensitive))
        return t;
    t.ClubDa = true;
    // Walks on from the record found for as long as the club stays the same. This relies on the
    // records of one club standing together, as the key ClubIndex orders them. With numbers 00100
    // and 00200 for a club and 00200 asked for, the second pass fills in the name.
    for (; !c.Eof(); c.Next()) {
        if (UpperCaseCp(c.FieldByName(QStringLiteral("Club")).AsString()) != club)
            break;
        if (UpperCaseCp(c.FieldByName(QStringLiteral("DSVNr")).AsString()) == dsvNr) {
            t.NummerDa = true;
            t.ClubName = c.FieldByName(QStringLiteral("ClubName")).AsString();
            break;
        }
    }
    return t;
}

// An unknown club and a known one with another number both give no name here; callers who must
// tell them apart use ClubNachschlagen.
QString ClubNameSuchen(const QString &club, const QString &dsvNr) { return ClubNachschlagen(club, dsvNr).ClubName; }

void BeispielDatenbankenKopieren()
{
    // The names are appended directly to the folders, so both folder variables need their trailing
    // slash.
    for (const char *name : {"Clubs-4_2014.db", "Boote-4_2014.db"}) {
        const QString quelle = BeispielOrdner + QLatin1String(name);
        const QString ziel = IniOrdner + QLatin1String(name);
        // An existing target is left alone, so changes the user made to his copy survive. A
        // missing sample is skipped without a message.
        if (DateiDa(quelle) && !QFileInfo::exists(ziel))
            SicherKopieren(quelle, ziel);
    }
}

// ---------------------------------------------------------------- sailor master file

void StaSchliessen()
{
    // Closing leaves StammDatei as it is; StaSpeichernUnter relies on this and still copies from
    // that name afterwards. Calling it for a table already closed is harmless.
    if (!DataModule2)
        return;
    if (DateiDa(StammDatei) || Stamm().Active())
        KopfSetzen(StammArt::Segler, kStammKopf);
    Stamm().Close();
}

// Creates an empty sailor file under a provisional name and then runs the save routine, in which
// the user gives it the final one.
void StaNeu()
{
    StaSchliessen();
    Table &t = Stamm();
    const QString gemerkt = t.TableName();
    bool angelegt = false;
    QString ordner;
    try {
        if (StammDatei.isEmpty())
            StammDatei = IniOrdner;
        // StammDatei may hold just a folder, recognised by its trailing slash, as when it was
        // empty and has just been set to IniOrdner.
        ordner = StammDatei.endsWith(QLatin1Char('/')) ? StammDatei : OrdnerTeil(StammDatei);
        int n = 1;
        // Takes the first free number: with Unbenannt1.db and Unbenannt2.db present, the new file
        // is Unbenannt3.db.
        while (QFileInfo::exists(ordner + QStringLiteral("Unbenannt%1.db").arg(n)))
            ++n;
        StammDatei = ordner + QStringLiteral("Unbenannt%1.db").arg(n);
        t.SetDatabaseName(ordner);
        t.SetTableName(StammDatei);
        t.FieldDefsList() = StammFelder();
        t.CreateTable();
        // From here on the file is this routine's own, and a failure to open it removes it again.
        angelegt = true;
        t.Open();
    } catch (...) {
        const QString grund = Grund(std::current_exception());
        FehlerMeldung(760);
        StammFehlerbox(QStringLiteral("Beim Erzeugen einer neuen Segler-Stammdatei"), StammDatei, grund);
        t.Close();
        t.SetTableName(gemerkt);
        if (angelegt && DateiDa(StammDatei))
            QFile::remove(StammDatei);
        return;
    }
    FileDialogSetup &dlg = Dateidialog(&TDateidialoge::SaveDlgStFile);
    dlg.InitialDir = ordner;
    dlg.FileName = StammDatei;
    // Tells StaSpeichernUnter that StammDatei is provisional and may be deleted. It is reset on
    // both ways out, because a later save would otherwise delete a real master file after copying
    // it.
    StammNeuAngelegt = true;
    try {
        StaSpeichernUnter();
    } catch (...) {
        StammNeuAngelegt = false;
        throw;
    }
    StammNeuAngelegt = false;
}

void StaSpeichernUnter()
{
    // Number for the message, moved on with the work: 754 for the dialog, 755 for posting and
    // closing, 756 for copying and reopening.
    int nr = 754;
    QString gewaehlt;
    try {
        // Cleared first, so that the flag is set only by the successful path below, just before
        // StaOeffnen uses it up.
        StammOhneDialog = false;
        FileDialogSetup &dlg = Dateidialog(&TDateidialoge::SaveDlgStFile);
        if (!Dlg().SaveFile(dlg)) {
            const QString unbenannt = StammDatei;
            StaSchliessen();
            // The unnamed file new has just made goes with the cancel; nothing else does.
            if (StammNeuAngelegt && DateiDa(unbenannt))
                Loeschen(unbenannt);
        } else {
            gewaehlt = dlg.FileName;
            // Worked out while StammDatei still holds the old name. Keeping the provisional name
            // of a new file then needs no overwrite question, and no file is copied onto itself.
            const bool selbst = GleicheDatei(gewaehlt, StammDatei);
            if (!QFileInfo::exists(gewaehlt) || (StammNeuAngelegt && selbst) ||
                UeberschreibenFragen(QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"))) {
                nr = 755;
                Posten(Stamm());
                if (Stamm().Active())
                    StaSchliessen();
                nr = 756;
                // For a new file, copying and deleting together amount to a move from the
                // provisional name to the chosen one. The deletion comes after the copy is
                // complete, so a failed copy loses nothing.
                if ((DateiDa(StammDatei) || StammNeuAngelegt) && !selbst) {
                    SicherKopieren(StammDatei, gewaehlt);
                    if (StammNeuAngelegt)
                        Loeschen(StammDatei);
                }
                StammDatei = gewaehlt;
                // Makes StaOeffnen take the name just set instead of showing its own dialog.
                StammOhneDialog = true;
                StaOeffnen();
            }
        }
    } catch (const EAbort &) {
        throw;
    } catch (...) {
        const QString grund = Grund(std::current_exception());
        FehlerMeldung(nr);
        StammFehlerbox(QStringLiteral("Beim Speichern der Segler-Stammdatei unter"), gewaehlt.isEmpty() ? StammDatei : gewaehlt,
                       grund);
        StaSchliessen();
    }
    AktionenSetzen(StammArt::Segler);
}

// Opens a sailor file, either the one chosen in the dialog or, after a save, the one already named
// in StammDatei.
void StaOeffnen()
{
    Table &t = Stamm();
    QString gemerkt = StammDatei;
    if (StammOhneDialog) {
        // Good for one call only; the next opening asks the user again.
        StammOhneDialog = false;
    } else {
        try {
            FileDialogSetup &dlg = Dateidialog(&TDateidialoge::OpenDlgStFile);
            if (!Dlg().OpenFile(dlg))
                return;
            StammDatei = dlg.FileName;
        } catch (...) {
            const QString grund = Grund(std::current_exception());
            FehlerMeldung(751);
            Fehlerbox(MsgKind::Error, QStringLiteral("Fehler-Nr.:  751\nBeim Öffnen der Seglerstammdatei\n") +
                                          InAnfuehrung(StammDatei) + QStringLiteral("\nist ein Fehler aufgetreten!") + grund);
            StaSchliessen();
        }
    }
    if (StammDatei.isEmpty()) {
        StammDatei = gemerkt;
    } else {
        const QString ordner = OrdnerTeil(StammDatei);
        Dateidialog(&TDateidialoge::OpenDlgStFile).InitialDir = ordner;
        Dateidialog(&TDateidialoge::SaveDlgStFile).InitialDir = ordner;
        if (DateiDa(StammDatei)) {
            int nr = 752;
            try {
                // The table still stands on the old file here, so a pending record goes there
                // before the name is changed.
                Posten(t);
                t.Close();
                nr = 753;
                t.SetTableName(StammDatei);
                t.Open();
                // Recorded after opening, so that the path noted is the one the table reports.
                // Later changes to a read-only file are then refused by AenderungErlaubt.
                SchutzMerken(StammArt::Segler, t.FilePath(), TableFile::WriteObstacle(StammDatei));
                KopfSetzen(StammArt::Segler, kStammKopf + QStringLiteral("  -  [") + StammDatei + QLatin1Char(']'));
                t.First();
                // Only the first field is tested: IndName with 35 characters. The -1 skips the
                // second size.
                if (!FormatPasst(t, 35, -1)) {
                    Fehlerbox(MsgKind::Error, QStringLiteral("Das Datei-Format von\n") + InAnfuehrung(StammDatei) +
                                                  QStringLiteral("\nentspricht  n i c h t  dem Format einer Seglerstammdatei !"));
                    StaSchliessen();
                }
            } catch (const EAbort &) {
                throw;
            } catch (...) {
                Fehlerbox(MsgKind::Error,
                          QStringLiteral("Fehler-Nr.:  ") + QString::number(nr) +
                              QStringLiteral("\nBeim Öffnen der Seglerstammdatei\n") + InAnfuehrung(StammDatei) +
                              QStringLiteral("\nist ein Fehler aufgetreten!\nMöglicherweise hat diese Datei  n i c h t  "
                                             "das Format einer Seglerstammdatei.\nBitte öffnen Sie die gewünschte "
                                             "Seglerstammdatei mit dem Öffnen-Dialog.") +
                              Grund(std::current_exception()));
                StaSchliessen();
            }
        } else {
            if (SeiteAktiv(StammArt::Segler))
                Fehlerbox(MsgKind::Warning, QStringLiteral("Die Seglerstammdatei\n") + InAnfuehrung(StammDatei) +
                                                QStringLiteral("\nwurde  n i c h t  gefunden!"));
            // Back to the previous name, so that a missing file does not replace the one in use.
            StammDatei = gemerkt;
        }
    }
    AktionenSetzen(StammArt::Segler);
}

void StaDateiLoeschen()
{
    int nr = 761;
    QString gemerkt;
    // Tells the handlers whether gemerkt holds the real name yet. Without it, a failure in the
    // dialog would set StammDatei to the empty string.
    bool umgestellt = false;
    try {
        FileDialogSetup &dlg = Dateidialog(&TDateidialoge::DeleteDlgStFile);
        if (!Dlg().OpenFile(dlg))
            return;
        const QString gewaehlt = dlg.FileName;
        if (Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Soll die Segler-Stammdatei\n") + InAnfuehrung(gewaehlt) +
                                 QStringLiteral("\ngelöscht werden?"),
                             MsgButtons::YesNo) != MrYes)
            return;
        gemerkt = StammDatei;
        // Switched for the time of the deletion, so that the error message names the file being
        // deleted; the old name returns on each way out from here.
        StammDatei = gewaehlt;
        umgestellt = true;
        dlg.InitialDir = OrdnerTeil(gewaehlt);
        nr = 762;
        // If the chosen file is the open one, it has to be closed first, since Loeschen refuses a
        // file in use.
        if (Stamm().Active() && GleicheDatei(gewaehlt, Stamm().FilePath()))
            StaSchliessen();
        if (QFileInfo::exists(gewaehlt))
            Loeschen(gewaehlt);
        else
            Fehlerbox(MsgKind::Warning, QStringLiteral("Die zu löschende Segler-Stammdatei\n") + InAnfuehrung(gewaehlt) +
                                            QStringLiteral("\nwurde  n i c h t  gefunden!"));
        StammDatei = gemerkt;
        AktionenSetzen(StammArt::Segler);
    } catch (const EAbort &) {
        // The name is put back before the abort goes on to the caller.
        if (umgestellt)
            StammDatei = gemerkt;
        throw;
    } catch (...) {
        const QString grund = Grund(std::current_exception());
        FehlerMeldung(nr);
        Fehlerbox(MsgKind::Warning, QStringLiteral("Beim Löschen der Seglerstamm-Datei\n") + InAnfuehrung(StammDatei) +
                                        QStringLiteral("\nist ein Fehler aufgetreten!") + grund);
        // The name of the file still open, not the one that could not go.
        if (umgestellt)
            StammDatei = gemerkt;
    }
}

void StaExport()
{
    // Declared outside the try block so that the error message can name the file.
    QString datei;
    try {
        FileDialogSetup &dlg = Dateidialog(&TDateidialoge::ExportDlgStFile);
        if (Dlg().SaveFile(dlg)) {
            datei = dlg.FileName;
            // The spreadsheet is an .xlsx workbook; a name typed with ".xls" gets the extension it holds.
            if (QFileInfo(datei).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
                datei += datei.endsWith(QLatin1String("XLS")) ? QLatin1Char('X') : QLatin1Char('x');
            // Decided before the overwrite question, so a name with an unsupported extension is
            // refused without asking about an existing file.
            const std::optional<ExportFormat> format = ExportFormatVon(datei);
            if (!format) {
                Fehlerbox(MsgKind::Warning,
                          QStringLiteral("Die Segler-Stammdaten können nur als Text-Datei (.txt), Excel-Tabelle (.xlsx) "
                                         "oder HTML-Datei (.htm) exportiert werden.\nDie Datei\n") +
                              InAnfuehrung(datei) + QStringLiteral("\nwurde  n i c h t  geschrieben."));
            } else if (!QFileInfo::exists(datei) ||
                       UeberschreibenFragen(QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"))) {
                // Yes exports the whole grid, No the marked rows; Cancel writes nothing and leaves
                // the dialog's folder as it was.
                const int wahl = Dlg().MessageBox(
                    MsgKind::Confirmation,
                    QStringLiteral("Sie können wählen:\nNur die  m a r k i e r t e n  oder  a l l e  Zeilen des "
                                   "Datengitters speichern!\n\nMöchten Sie  a l l e  Zeilen speichern?"),
                    MsgButtons::YesNoCancel);
                if (wahl != MrCancel) {
                    dlg.InitialDir = OrdnerTeil(datei);
                    UI().GitterExportieren(StammArt::Segler, *format, datei, wahl == MrYes);
                }
            }
        }
    } catch (const EAbort &) {
        throw;
    } catch (...) {
        const QString grund = Grund(std::current_exception());
        FehlerMeldung(770);
        StammFehlerbox(QStringLiteral("Beim Exportieren der Segler-Stammdaten nach"), datei, grund);
    }
    AktionenSetzen(StammArt::Segler);
}

} // namespace stammdaten_intern

// ---------------------------------------------------------------- field lists and keys

FieldDefs StammFelder()
{
    constexpr FieldType S = FieldType::String;
    // IndName comes first with 35 characters, room for the surname (20) and first name (15)
    // joined. StaOeffnen recognises a sailor file by that size, so neither the place nor the size
    // may change.
    FieldDefs f = {{"IndName", S, 35},  {"StmName", S, 20}, {"StmVName", S, 15}, {"SSNr", S, 10},
                   {"Nat", S, 3},       {"SNr", S, 10},     {"YachtName", S, 16}, {"StmJG", S, 2},
                   {"StmJGL", S, 8},    {"StmClub", S, 8},  {"StmDSV", S, 5}};
    // The two crew members have the same six fields under different prefixes, giving names from
    // VschName to Vsch2DSV.
    for (const char *p : {"Vsch", "Vsch2"})
        for (const FieldDef &d : FieldDefs{{"Name", S, 20}, {"VName", S, 15}, {"JG", S, 2}, {"JGL", S, 8},
                                           {"Club", S, 8},  {"DSV", S, 5}})
            f.push_back({QString::fromLatin1(p) + d.Name, S, d.Size});
    for (const FieldDef &d : FieldDefs{{"Boot", S, 30},
                                       {"Ystck", S, 3},
                                       {"YstckK", S, 2},
                                       {"YKGrund", S, 16},
                                       {"GPH", FieldType::Float, 0},
                                       {"ILC", FieldType::Float, 0},
                                       {"StmStrasse", S, 30},
                                       {"StmPLZOrt", S, 30},
                                       {"StmTel", S, 16},
                                       {"StmEMail", S, 35},
                                       {"Sonstiges", S, 12},
                                       {"RegDatum", S, 18},
                                       {"RegName", S, 40},
                                       {"KlName", S, 25},
                                       {"Reserve", S, 5},
                                       {"ReserveB", FieldType::Boolean, 0},
                                       {"ReserveS", FieldType::Smallint, 0}})
        f.push_back(d);
    return f;
}

FieldDefs ClubsFelder()
{
    constexpr FieldType S = FieldType::String;
    // ClubIndex holds what ClubSchluessel builds: 8 characters of the club and 2 digits. The sizes
    // 10 and 8 at the front are also the mark by which an opened file is recognised.
    return {{"ClubIndex", S, 10}, {"Club", S, 8}, {"DSVNr", S, 5}, {"ClubName", S, 65}, {"Bemerkung", S, 50}};
}

FieldDefs BooteFelder()
{
    constexpr FieldType S = FieldType::String;
    // BootIndex holds the 30 characters of the boat type and 2 digits. The leading sizes 32 and 1
    // have to match those in Boote.
    return {{"BootIndex", S, 32}, {"Aktiv", S, 1},      {"Boot", S, 30},
            {"Ystick", S, 3},     {"Yst", FieldType::Smallint, 0}, {"AB", S, 2},
            {"Def", S, 10},       {"Kategorie", S, 20}, {"Bemerkung", S, 50}};
}

QString ClubSchluessel(const QString &club, int nr)
{
    // Club "WSV" with number 3 gives "WSV", five blanks and "03", ten characters in all; a longer
    // club is cut to 8. The number has to stay below 100, because a third digit would no longer
    // fit ClubIndex.
    return club.leftJustified(8, QLatin1Char(' '), true) + QStringLiteral("%1").arg(nr, 2, 10, QLatin1Char('0'));
}

QString BootSchluessel(const QString &boot, int nr)
{
    // Built like the club key, with 30 characters for the type: "Laser" and 12 give "Laser", 25
    // blanks and "12", 32 characters.
    return boot.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral("%1").arg(nr, 2, 10, QLatin1Char('0'));
}

// Finds the lowest free running number from the last two digits of the keys in the view. The view
// has to be restricted to one club or boat type, with its numbers ascending; its cursor is moved.
int FreieLaufNr(Table &ansicht, const QString &schluesselFeld)
{
    int k = 1;
    for (ansicht.First(); !ansicht.Eof(); ansicht.Next()) {
        const int nr = ansicht.FieldByName(schluesselFeld).AsString().right(2).toInt();
        // With 01, 02 and 04 in the view, k goes from 1 to 2 to 3, and 4 is greater than 3, so 3
        // is returned. An empty view gives 1; a series without gaps gives the number after the
        // last, which is 100 once 99 is taken.
        if (nr > k)
            break; // a gap below this record's number
        k = nr + 1;
    }
    return k;
}

void AufSuchAnsicht(Table &suche, int fehlerNr, const std::function<void()> &schritt)
{
    // The step runs under the given error number, with a cleanup that takes off the filter handed
    // along to MitFehlerNr. The line after it does the same on a normal return, so the next
    // look-up does not start from a restricted view.
    MitFehlerNr(fehlerNr, schritt, [&suche] { suche.SetFiltered(false); });
    suche.SetFiltered(false);
}

// ---------------------------------------------------------------- the routines

void ClSchliessen() { stammdaten_intern::ClSchliessen(); }
// The qualified name is necessary in these forwarding functions: the plain one would name the
// function itself and recurse without end.
void BoSchliessen() { stammdaten_intern::BoSchliessen(); }
QString ClubNameSuchen(const QString &club, const QString &dsvNr) { return stammdaten_intern::ClubNameSuchen(club, dsvNr); }
TClubTreffer ClubNachschlagen(const QString &club, const QString &dsvNr)
{
    return stammdaten_intern::ClubNachschlagen(club, dsvNr);
}
void BeispielDatenbankenKopieren() { stammdaten_intern::BeispielDatenbankenKopieren(); }
void SicherKopieren(const QString &quelle, const QString &ziel) { stammdaten_intern::SicherKopieren(quelle, ziel); }
void StaSchliessen() { stammdaten_intern::StaSchliessen(); }
void StaNeu() { stammdaten_intern::StaNeu(); }
void StaSpeichernUnter() { stammdaten_intern::StaSpeichernUnter(); }
void StaOeffnen() { stammdaten_intern::StaOeffnen(); }
void StaDateiLoeschen() { stammdaten_intern::StaDateiLoeschen(); }
void StaExport() { stammdaten_intern::StaExport(); }
void ClNeu() { stammdaten_intern::ClNeu(); }
void ClOeffnen() { stammdaten_intern::ClOeffnen(); }
void ClAutoOeffnen() { stammdaten_intern::ClAutoOeffnen(); }
void ClSpeichernUnter() { stammdaten_intern::ClSpeichernUnter(); }
void ClIndexAnlegen() { stammdaten_intern::ClIndexAnlegen(); }
void ClIndexLoeschen() { stammdaten_intern::ClIndexLoeschen(); }
void FilterClub(const QString &club) { stammdaten_intern::FilterClub(club); }
void ClExport() { stammdaten_intern::ClExport(); }
void BoNeu() { stammdaten_intern::BoNeu(); }
void BoOeffnen() { stammdaten_intern::BoOeffnen(); }
void BoAutoOeffnen() { stammdaten_intern::BoAutoOeffnen(); }
void BoSpeichernUnter() { stammdaten_intern::BoSpeichernUnter(); }
void BoIndexAnlegen() { stammdaten_intern::BoIndexAnlegen(); }
void BoIndexLoeschen() { stammdaten_intern::BoIndexLoeschen(); }
void FilterBoot(const QString &boot) { stammdaten_intern::FilterBoot(boot); }
void BoExport() { stammdaten_intern::BoExport(); }
bool StammAenderungErlaubt(StammArt art, const Table &t) { return stammdaten_intern::AenderungErlaubt(art, t); }
// For callers in the middle of an edit: the refusal has already shown its box, so Abort ends the
// operation without a further message here.
void StammAenderungPruefen(StammArt art, const Table &t)
{
    if (!StammAenderungErlaubt(art, t))
        Abort();
}
} // namespace tmk
