// SQLite's file layer with a kill switch, for a helper process a test kills in the middle of a
// write: every call that changes a file (a write, a sync, a truncation, a deletion; a journal's
// deletion is a commit's last step) is counted while the switch is armed, and the process dies
// (SIGKILL, no clean-up) before the k-th of them is made. Install() before the first connection.
#pragma once
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace killvfs {

struct Zustand {
    sqlite3_vfs *echt = nullptr;
    sqlite3_vfs huelle{};
    sqlite3_io_methods methoden{};
    bool scharf = false;
    int ziel = 0;   // the call to die at (1 = the first)
    int anzahl = 0; // counted so far
};

inline Zustand &Z()
{
    static Zustand z;
    return z;
}

// The real file lies right behind this one.
struct Datei {
    sqlite3_file basis;
    sqlite3_file *Echt() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

inline Datei *D(sqlite3_file *f) { return reinterpret_cast<Datei *>(f); }

// A call that changes a file: counted, and the end at the chosen one.
inline void Aendernd(const char *was)
{
    Zustand &z = Z();
    if (!z.scharf)
        return;
    if (++z.anzahl == z.ziel) {
        std::printf("getoetet bei %s (%d)\n", was, z.anzahl);
        std::fflush(stdout);
        std::raise(SIGKILL);
        std::abort();
    }
}

inline int Close(sqlite3_file *f)
{
    const int rc = D(f)->Echt()->pMethods->xClose(D(f)->Echt());
    return rc;
}
inline int Read(sqlite3_file *f, void *p, int n, sqlite3_int64 o) { return D(f)->Echt()->pMethods->xRead(D(f)->Echt(), p, n, o); }
inline int Write(sqlite3_file *f, const void *p, int n, sqlite3_int64 o)
{
    Aendernd("write");
    return D(f)->Echt()->pMethods->xWrite(D(f)->Echt(), p, n, o);
}
inline int Truncate(sqlite3_file *f, sqlite3_int64 n)
{
    Aendernd("truncate");
    return D(f)->Echt()->pMethods->xTruncate(D(f)->Echt(), n);
}
inline int Sync(sqlite3_file *f, int flags)
{
    Aendernd("sync");
    return D(f)->Echt()->pMethods->xSync(D(f)->Echt(), flags);
}
inline int FileSize(sqlite3_file *f, sqlite3_int64 *n) { return D(f)->Echt()->pMethods->xFileSize(D(f)->Echt(), n); }
inline int Lock(sqlite3_file *f, int l) { return D(f)->Echt()->pMethods->xLock(D(f)->Echt(), l); }
inline int Unlock(sqlite3_file *f, int l) { return D(f)->Echt()->pMethods->xUnlock(D(f)->Echt(), l); }
inline int CheckReservedLock(sqlite3_file *f, int *r) { return D(f)->Echt()->pMethods->xCheckReservedLock(D(f)->Echt(), r); }
inline int FileControl(sqlite3_file *f, int op, void *a) { return D(f)->Echt()->pMethods->xFileControl(D(f)->Echt(), op, a); }
inline int SectorSize(sqlite3_file *f) { return D(f)->Echt()->pMethods->xSectorSize(D(f)->Echt()); }
inline int DeviceCharacteristics(sqlite3_file *f) { return D(f)->Echt()->pMethods->xDeviceCharacteristics(D(f)->Echt()); }
inline int ShmMap(sqlite3_file *f, int i, int n, int e, void volatile **p) { return D(f)->Echt()->pMethods->xShmMap(D(f)->Echt(), i, n, e, p); }
inline int ShmLock(sqlite3_file *f, int o, int n, int fl) { return D(f)->Echt()->pMethods->xShmLock(D(f)->Echt(), o, n, fl); }
inline void ShmBarrier(sqlite3_file *f) { D(f)->Echt()->pMethods->xShmBarrier(D(f)->Echt()); }
inline int ShmUnmap(sqlite3_file *f, int d) { return D(f)->Echt()->pMethods->xShmUnmap(D(f)->Echt(), d); }
inline int Fetch(sqlite3_file *f, sqlite3_int64 o, int n, void **p) { return D(f)->Echt()->pMethods->xFetch(D(f)->Echt(), o, n, p); }
inline int Unfetch(sqlite3_file *f, sqlite3_int64 o, void *p) { return D(f)->Echt()->pMethods->xUnfetch(D(f)->Echt(), o, p); }

inline int Open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *aus)
{
    Zustand &z = Z();
    Datei *d = D(f);
    d->basis.pMethods = nullptr;
    const int rc = z.echt->xOpen(z.echt, name, d->Echt(), flags, aus);
    if (rc != SQLITE_OK || !d->Echt()->pMethods)
        return rc;
    if (!z.methoden.iVersion) {
        const sqlite3_io_methods *e = d->Echt()->pMethods;
        sqlite3_io_methods &m = z.methoden;
        m.iVersion = e->iVersion;
        m.xClose = Close;
        m.xRead = Read;
        m.xWrite = Write;
        m.xTruncate = Truncate;
        m.xSync = Sync;
        m.xFileSize = FileSize;
        m.xLock = Lock;
        m.xUnlock = Unlock;
        m.xCheckReservedLock = CheckReservedLock;
        m.xFileControl = FileControl;
        m.xSectorSize = SectorSize;
        m.xDeviceCharacteristics = DeviceCharacteristics;
        if (e->iVersion >= 2) {
            m.xShmMap = ShmMap;
            m.xShmLock = ShmLock;
            m.xShmBarrier = ShmBarrier;
            m.xShmUnmap = ShmUnmap;
        }
        if (e->iVersion >= 3) {
            m.xFetch = Fetch;
            m.xUnfetch = Unfetch;
        }
    }
    d->basis.pMethods = &z.methoden;
    return rc;
}

inline int Delete(sqlite3_vfs *, const char *name, int syncDir)
{
    Aendernd("delete");
    return Z().echt->xDelete(Z().echt, name, syncDir);
}

// Made SQLite's default file layer; the real one does the work.
inline void Install()
{
    Zustand &z = Z();
    z.echt = sqlite3_vfs_find(nullptr);
    z.huelle = *z.echt;
    z.huelle.zName = "killvfs";
    z.huelle.szOsFile = int(sizeof(Datei)) + z.echt->szOsFile;
    z.huelle.pNext = nullptr;
    z.huelle.xOpen = Open;
    z.huelle.xDelete = Delete;
    sqlite3_vfs_register(&z.huelle, 1);
}

// From now on the k-th call that changes a file is the last one.
inline void Scharf(int k)
{
    Z().ziel = k;
    Z().anzahl = 0;
    Z().scharf = true;
}

inline int Gezaehlt() { return Z().anzahl; }

} // namespace killvfs
