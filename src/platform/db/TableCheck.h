// Checks of table files from outside the engine: whether a file can be read as a table, whether
// two files hold the same table, and the settling of a file that a killed program left with a
// journal beside it. The checks read the file as it lies and never write it.
#pragma once
#include <QString>

namespace tmk {

// Empty when the file is a sound table file; otherwise why not, in German with the system's text.
// A zero-byte file, random bytes, a truncated file and another program's SQLite file all fail.
QString TableFileFault(const QString &path);

// Whether two table files hold the same definitions and records; indexes do not count (a working
// file carries them, a saved one does not). False when either cannot be read.
bool SameTableContent(const QString &a, const QString &b);

// A journal (or write-ahead log) beside the file belongs to a write that a killed program left
// unfinished: opening the file lets SQLite roll it back (or fold the log in), so the file holds
// its last committed state and no journal remains. Nothing happens without one. A super-journal
// of a commit over several files that no journal left in the folder needs any more goes too.
// Raises EDatabaseError when the file cannot be opened.
void SettleTableFile(const QString &path);

// The files SQLite may keep beside a table file while it is open: "-journal", "-wal", "-shm".
QStringList CompanionFiles(const QString &path);

// The longest full path, in bytes of the file-name encoding, under which a table file can be
// opened with its journal beside it.
int MaxTablePathBytes();

} // namespace tmk
