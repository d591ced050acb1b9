// The ini folder: the one folder that holds the program ini and the other settings files.
//
// Its name is kept in "IniDateiOrdner.ini" (section "Gemeinsamer", key "Ordner"), with a byte
// copy "IniDateiOrdnerBU.ini" beside it from which a lost entry is taken back. Both lie in the
// program folder when that folder is writable (a portable install); an installed program's
// folder usually is not, and then they lie in the user's configuration folder, which a first
// start makes the ini folder. "IniDateiOrdner_2.ini" in the ini folder remembers the first
// character of the program folder (its drive letter on Windows) at the last start; "*" there
// makes the start write the default folders into the program ini.
//
// Drive letters do not exist here: the drive-letter rules change only names that begin with a
// letter and ":" (files carried over from Windows), and only when the program folder has such a
// letter too; a path separator never takes a drive letter's place.
#pragma once
#include <QString>

namespace tmk {

// Decides the ini folder (a first start sets it up), sets IniOrdner, ProgrammIniDatei and
// BeispielOrdner and adapts the stored folders. Runs once at the work form's creation, after
// ProgrammOrdner is set and before the program ini and the grid layouts are read.
// A file that cannot be written is reported by the default handler's box; the start goes on.
void IniOrdnerBestimmen();
// "IniDateiOrdner.ini" names no folder: decide from its backup.
void IniOrdnerWiederherstellen();
// The last step of IniOrdnerBestimmen: "IniDateiOrdner_2.ini" and the folder keys of the program ini.
void VerzeichnisseAnpassen();

// Makes ordner (with its separator) the ini folder, as the ini-folder dialog chose it:
// "IniDateiOrdner.ini" names it ("IniDatei", then "Ordner" as the last step), and only once
// that write succeeded do IniOrdner and ProgrammIniDatei change; then the backup is refreshed.
void IniOrdnerEintragen(const QString &ordner);
// "IniDateiOrdner_2.ini" of the ini folder: whether it names no folder yet (a new file).
bool ZweiteIniNeu();
// Writes "IniDateiOrdner_2.ini" of the ini folder: the folder, the program folder's first
// character and the program ini's full name.
void ZweiteIniSchreiben();

// The program ini's file name: the executable's name with ".ini" ("tidemark.ini"); tests of one
// executable may fix another name with SetProgrammIniNameVorgabe.
QString ProgrammIniName();
void SetProgrammIniNameVorgabe(const QString &name);

// The folder of "IniDateiOrdner.ini" and its backup, which a first start makes the ini folder:
// ProgrammOrdner when it is writable, else KonfigurationsOrdner(). Decided by IniOrdnerBestimmen.
QString StandardIniOrdner();
// Whether the program may write into the folder (an existing one): a file is made there and
// removed again.
bool OrdnerBeschreibbar(const QString &ordner);
// The same for the choice of the ini folder at start; tests replace it.
extern bool (*ProgrammOrdnerBeschreibbar)(const QString &ordner);
// The user's configuration folder (Qt's writable AppConfigLocation), created when missing, with
// a trailing separator; tests fix another one with SetKonfigurationsOrdnerVorgabe.
QString KonfigurationsOrdner();
void SetKonfigurationsOrdnerVorgabe(const QString &ordner);

// Whether the text begins with a drive letter and ":".
bool HatLaufwerk(const QString &text);
// ordner with the drive letter of programmOrdner when the two differ in nothing else (the
// program was started from another drive letter); any other ordner comes back unchanged.
QString OrdnerAufProgrammLaufwerk(const QString &ordner, const QString &programmOrdner);
// A stored folder or file name with the first character of programmOrdner in place of its
// drive letter; unchanged unless both begin with a drive letter.
QString LaufwerkAngleichen(const QString &wert, const QString &programmOrdner);

} // namespace tmk
