#include "store/GruppenSicherung.h"

#include "platform/db/DbError.h"
#include "platform/db/TableCheck.h"
#include "platform/db/TableFile.h"
#include "platform/text/SystemFehler.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tmk {

std::function<void(const char *)> SpeicherSchrittHaken;
std::function<int(const char *, const QString &)> DateiAufrufHaken;

// Helpers of this file only (a named namespace: the library builds in unity batches).
namespace gruppensicherung {

const QString kNeu = QStringLiteral(".neu~");
const QString kAlt = QStringLiteral(".alt~");
const QString kPlan = QStringLiteral(".umbenennen~");
const QString kPlanKopf = QStringLiteral("Tidemark Umbenennungen 1");
const QStringList kGruppenEndungen = {".R47", ".K47", ".S47", ".E47", ".W47", ".C47"};

[[noreturn]] void Scheitern(const QString &text) { throw std::runtime_error(text.toStdString()); }

QString Anzeige(const QString &f) { return QDir::toNativeSeparators(f); }

QByteArray Kodiert(const QString &f) { return QFile::encodeName(f); }

// A file (not a folder) by that name.
bool Da(const QString &f)
{
    const QFileInfo fi(f);
    return fi.isFile() || fi.isSymLink();
}

// The files of the folder whose name is this one without regard to case (the name itself first
// when it exists).
QStringList Schreibweisen(const QString &datei)
{
    QFileInfo fi(datei);
    QStringList gefunden;
    if (Da(datei))
        gefunden << datei;
    const QDir dir = fi.dir();
    const QStringList namen = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : namen)
        if (n != fi.fileName() && n.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
            gefunden << dir.filePath(n);
    return gefunden;
}

void Umbenennen(const QString &von, const QString &nach)
{
    if (!DateiAufruf("rename", von) || ::rename(Kodiert(von).constData(), Kodiert(nach).constData()) != 0)
        Scheitern(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht in \"%2\" umbenannt werden")
                                    .arg(Anzeige(von), QFileInfo(nach).fileName()),
                                SystemFehlerText(errno)));
}

// Keeps the old file under its ".alt~" name. Where the new file takes its place, the old one
// stays under its name too (a second link) until the new one replaces it in one step, so that a
// group file is never missing, not even for a moment; a file system without links moves it.
void AltBeiseite(const QString &von, const QString &nach, bool ersetzt)
{
    if (ersetzt && DateiAufruf("link", von) && ::link(Kodiert(von).constData(), Kodiert(nach).constData()) == 0)
        return;
    if (ersetzt && errno == EEXIST)
        Scheitern(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden").arg(Anzeige(nach)),
                                SystemFehlerText(errno)));
    if (!DateiAufruf("rename", von) || ::rename(Kodiert(von).constData(), Kodiert(nach).constData()) != 0)
        Scheitern(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht in \"%2\" umbenannt werden")
                                    .arg(Anzeige(von), QFileInfo(nach).fileName()),
                                SystemFehlerText(errno)));
}

void Entfernen(const QString &f)
{
    if ((!DateiAufruf("unlink", f) || ::unlink(Kodiert(f).constData()) != 0) && errno != ENOENT)
        Scheitern(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden").arg(Anzeige(f)),
                                SystemFehlerText(errno)));
}

// Makes the folder's entries (names made, renamed, removed) durable.
void OrdnerSichern(const QString &ordner)
{
    if (!DateiAufruf("ordner-sync", ordner))
        return;
    int fd = ::open(Kodiert(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// ---- the rename record

struct Schritt {
    bool neu = false; // true: a new file goes into place; false: an old one goes aside
    QString von, nach; // file names in the group's folder
    bool ersetzt = false; // an old file that a new one of the same name replaces
};

QString PlanName(const QString &basis) { return basis + kPlan; }

void PlanSchreiben(const QString &basis, const QList<Schritt> &plan)
{
    QByteArray text = kPlanKopf.toUtf8() + '\n';
    for (const Schritt &s : plan)
        text += QByteArray(s.neu ? "neu" : s.ersetzt ? "ers" : "alt") + '\t' + s.von.toUtf8().toPercentEncoding() + '\t' +
                s.nach.toUtf8().toPercentEncoding() + '\n';
    text += "ende\n";
    const QString name = PlanName(basis);
    const QString temp = name + kNeu;
    try {
        const int fd = DateiAufruf("open", temp)
                           ? ::open(Kodiert(temp).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)
                           : -1;
        if (fd < 0)
            Scheitern(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden").arg(Anzeige(temp)),
                                    SystemFehlerText(errno)));
        try {
            GanzSchreiben(fd, text.constData(), text.size(), temp);
        } catch (...) {
            ::close(fd);
            throw;
        }
        SichernUndSchliessen(fd, temp);
        Umbenennen(temp, name);
    } catch (...) {
        ::unlink(Kodiert(temp).constData()); // a save that failed leaves no file of its own
        throw;
    }
    OrdnerSichern(OrdnerTeil(name));
}

// The record's steps; false when the file is not a whole record (it is written whole, so only a
// hand could have made it so).
bool PlanLesen(const QString &datei, QList<Schritt> &plan)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    if (zeilen.size() < 2 || zeilen.first() != kPlanKopf.toUtf8())
        return false;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i] == "ende")
            return true;
        const QList<QByteArray> teile = zeilen[i].split('\t');
        if (teile.size() != 3 || (teile[0] != "neu" && teile[0] != "alt" && teile[0] != "ers"))
            return false;
        const QString von = QString::fromUtf8(QByteArray::fromPercentEncoding(teile[1]));
        const QString nach = QString::fromUtf8(QByteArray::fromPercentEncoding(teile[2]));
        if (von.contains(QLatin1Char('/')) || nach.contains(QLatin1Char('/')))
            return false; // names in the group's folder only
        plan << Schritt{teile[0] == "neu", von, nach, teile[0] == "ers"};
    }
    return false;
}

// Back to the old group: the new files go back to their temporary names, the old ones back to
// their names; then the temporary files go.
void Zurueckrollen(const QString &ordner, const QList<Schritt> &plan)
{
    for (qsizetype i = plan.size() - 1; i >= 0; --i) {
        const QString von = ordner + plan[i].von, nach = ordner + plan[i].nach;
        if (plan[i].neu) {
            if (!Da(von) && Da(nach))
                Umbenennen(nach, von);
        } else if (Da(nach)) {
            Umbenennen(nach, von);
            if (Da(nach))
                Entfernen(nach); // both were links of the old file: renaming one onto the other does nothing
        }
    }
    for (const Schritt &s : plan)
        if (s.neu)
            Entfernen(ordner + s.von);
    OrdnerSichern(ordner);
}

// On to the new group: every step not yet done is done. Possible only while every new file is
// either still under its temporary name or already in place.
bool Vollendbar(const QString &ordner, const QList<Schritt> &plan)
{
    for (const Schritt &s : plan)
        if (s.neu && !Da(ordner + s.von) && !Da(ordner + s.nach))
            return false;
    return true;
}

// Whether the new file that takes the name of this old one is in place already (its old file
// went aside and its ".alt~" may be gone since: that name now holds the new file).
bool NeueSchonDa(const QString &ordner, const QList<Schritt> &plan, const Schritt &alt)
{
    for (const Schritt &s : plan)
        if (s.neu && s.nach == alt.von)
            return !Da(ordner + s.von);
    return false;
}

void Vollenden(const QString &ordner, const QList<Schritt> &plan)
{
    for (const Schritt &s : plan) {
        const QString von = ordner + s.von, nach = ordner + s.nach;
        if (s.neu && Da(von))
            Umbenennen(von, nach);
        else if (!s.neu && Da(von) && !Da(nach) && !NeueSchonDa(ordner, plan, s))
            AltBeiseite(von, nach, s.ersetzt);
    }
    OrdnerSichern(ordner);
}

void PlanEntfernen(const QString &datei)
{
    Entfernen(datei);
    OrdnerSichern(OrdnerTeil(datei));
}

// What tidying up after the renames could not remove, and why.
struct Uebrig {
    QStringList gruende, dateien;
};

// Once the group is the new one: the old files that went aside, then the record. The record goes
// last, so that a repair always knows which ".alt~" files are the old group's (also those of
// files the new group has not, which must never come back); while one of them is left, so is the
// record.
Uebrig AlteUndPlanEntfernen(const QString &ordner, const QString &planDatei, const QList<Schritt> &plan)
{
    Uebrig u;
    for (const Schritt &s : plan) {
        if (s.neu || !Da(ordner + s.nach))
            continue;
        try {
            Entfernen(ordner + s.nach);
            SpeicherSchritt("alt-geloescht");
        } catch (const std::exception &e) {
            u.gruende << ExceptionText(e);
            u.dateien << s.nach;
        }
    }
    if (!u.dateien.isEmpty()) {
        u.dateien << QFileInfo(planDatei).fileName();
        return u;
    }
    OrdnerSichern(ordner); // their removal lasts before the record's
    try {
        PlanEntfernen(planDatei);
        SpeicherSchritt("abgeschlossen");
    } catch (const std::exception &e) {
        u.gruende << ExceptionText(e);
        u.dateien << QFileInfo(planDatei).fileName();
    }
    return u;
}

// The repair itself; the caller holds the group's lock.
bool Reparieren(const QString &basis)
{
    const QString ordner = OrdnerTeil(QFileInfo(basis).absoluteFilePath());
    const QString name = QFileInfo(basis).fileName();
    for (const QString &rest : Schreibweisen(PlanName(basis) + kNeu))
        Entfernen(rest); // a record that was never put in place: nothing was renamed yet
    const QStringList plaene = Schreibweisen(PlanName(basis));
    if (!plaene.isEmpty()) {
        QList<Schritt> plan;
        if (PlanLesen(plaene.first(), plan)) {
            if (Vollendbar(ordner, plan))
                Vollenden(ordner, plan);
            else
                Zurueckrollen(ordner, plan);
        }
        const Uebrig u = AlteUndPlanEntfernen(ordner, plaene.first(), plan);
        if (!u.gruende.isEmpty())
            Scheitern(u.gruende.join(QLatin1Char('\n')));
        return true;
    }
    // No record: what a killed copy phase left (".neu~"). A save removes its record only after
    // its old files, and a rollback puts them back before, so an ".alt~" without a record is an
    // old file of a save that is done: it goes, also where the new group has no file of its name.
    for (const QString &ext : kGruppenEndungen) {
        for (const QString &neu : Schreibweisen(ordner + name + ext + kNeu))
            Entfernen(neu);
        for (const QString &alt : Schreibweisen(ordner + name + ext + kAlt))
            Entfernen(alt);
    }
    return false;
}

// ---- working files

// The working file as it lies in the folder, in any spelling; empty when there is none.
QString Vorhanden(const QString &datei)
{
    const QStringList s = Schreibweisen(datei);
    return s.isEmpty() ? QString() : s.first();
}

QStringList MitBegleitern(const QString &datei)
{
    QStringList l;
    if (Da(datei))
        l << datei;
    for (const QString &b : CompanionFiles(datei))
        if (Da(b))
            l << b;
    return l;
}

// Moves the files into a new folder "Wiederherstellung/<date time>/" beside the group; returns
// that folder.
QString Beiseitelegen(const QString &ordner, const QStringList &dateien)
{
    const QString stamm = ordner + QStringLiteral("Wiederherstellung/") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString ziel = stamm;
    for (int n = 2; QFileInfo::exists(ziel); ++n)
        ziel = stamm + QStringLiteral(" (%1)").arg(n);
    if (!QDir().mkpath(ziel))
        Scheitern(MitSystemtext(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden").arg(Anzeige(ziel)),
                                SystemFehlerText(errno)));
    ziel += QLatin1Char('/');
    for (const QString &d : dateien)
        Umbenennen(d, ziel + QFileInfo(d).fileName());
    OrdnerSichern(ziel);
    OrdnerSichern(ordner);
    return ziel;
}

} // namespace gruppensicherung

using namespace gruppensicherung;

// ---------------------------------------------------------------- the lock

Gruppensperre::~Gruppensperre() { Freigeben(); }

Gruppensperre::Gruppensperre(Gruppensperre &&o) noexcept : fd_(o.fd_), datei_(std::move(o.datei_)) { o.fd_ = -1; }

Gruppensperre &Gruppensperre::operator=(Gruppensperre &&o) noexcept
{
    if (this != &o) {
        Freigeben();
        fd_ = o.fd_;
        datei_ = std::move(o.datei_);
        o.fd_ = -1;
    }
    return *this;
}

QString SperrDatei(const QString &basis)
{
    const QFileInfo fi(basis);
    return OrdnerTeil(fi.absoluteFilePath()) + QLatin1Char('.') + fi.fileName().toLower() + QStringLiteral(".sperre");
}

bool Gruppensperre::Fuer(const QString &basis) const
{
    return Gehalten() && datei_ == SperrDatei(basis);
}

bool Gruppensperre::Nehmen(const QString &basis)
{
    if (Fuer(basis))
        return true;
    Freigeben();
    const QString datei = SperrDatei(basis);
    const QByteArray name = Kodiert(datei);
    // A lock file removed by its holder between our open and our lock is no lock: try again.
    for (int versuch = 0; versuch < 5; ++versuch) {
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return true; // no lock can be made here; what the group needs fails on its own
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool besetzt = errno == EWOULDBLOCK;
            ::close(fd);
            return !besetzt;
        }
        struct stat offen {}, benannt {};
        if (::fstat(fd, &offen) == 0 && ::stat(name.constData(), &benannt) == 0 && offen.st_ino == benannt.st_ino &&
            offen.st_dev == benannt.st_dev) {
            const QByteArray wer = QStringLiteral("%1 %2\n").arg(::getpid()).arg(QDateTime::currentDateTime().toString(Qt::ISODate)).toUtf8();
            if (::ftruncate(fd, 0) == 0 && ::write(fd, wer.constData(), size_t(wer.size())) < 0) {
                // only for a reader; the lock is what counts
            }
            fd_ = fd;
            datei_ = datei;
            return true;
        }
        ::close(fd);
    }
    return true;
}

void Gruppensperre::Freigeben()
{
    if (fd_ < 0)
        return;
    ::unlink(Kodiert(datei_).constData()); // removed while still held, so nobody locks a stale name
    ::close(fd_);
    fd_ = -1;
    datei_.clear();
}

Gruppensperre &OffeneGruppe()
{
    static Gruppensperre sperre;
    return sperre;
}

// ---------------------------------------------------------------- saving

void SpeicherSchritt(const char *schritt)
{
    if (SpeicherSchrittHaken)
        SpeicherSchrittHaken(schritt);
}

bool DateiAufruf(const char *aufruf, const QString &datei)
{
    if (!DateiAufrufHaken)
        return true;
    if (const int fehler = DateiAufrufHaken(aufruf, datei); fehler != 0) {
        errno = fehler;
        return false;
    }
    return true;
}

void DateiEntfernen(const QString &datei) { Entfernen(datei); }

void GanzSchreiben(int fd, const char *daten, qint64 anzahl, const QString &datei)
{
    for (qint64 fertig = 0; fertig < anzahl;) {
        const ssize_t n = DateiAufruf("write", datei) ? ::write(fd, daten + fertig, size_t(anzahl - fertig)) : -1;
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing is a full disk (the system's limit cut it short).
        if (n <= 0)
            Scheitern(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden").arg(Anzeige(datei)),
                                    SystemFehlerText(n < 0 ? errno : ENOSPC)));
        fertig += n;
    }
}

void SichernUndSchliessen(int fd, const QString &datei)
{
    int fehler = DateiAufruf("fsync", datei) && ::fsync(fd) == 0 ? 0 : errno;
    const bool zu = DateiAufruf("close", datei);
    if (!zu && fehler == 0)
        fehler = errno;
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    if (fehler != 0)
        Scheitern(MitSystemtext(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden").arg(Anzeige(datei)),
                                SystemFehlerText(fehler)));
}

QString GruppeSchreiben(const QStringList &quellen, const QString &kopfDatei, const QString &basis, bool mitDatum)
{
    const QString ordner = OrdnerTeil(QFileInfo(kopfDatei).absoluteFilePath());
    Reparieren(basis);

    struct Kopie {
        QString quelle, temp;
    };
    QList<Kopie> kopien;
    QList<Schritt> plan;
    for (int i = 0; i < 6; ++i) {
        const QString ziel = ordner + QFileInfo(i == 0 ? kopfDatei : basis + kGruppenEndungen[i]).fileName();
        // Without a crew working file the group has no crew file afterwards.
        const bool neu = i < 5 || QFileInfo::exists(quellen.value(i));
        for (const QString &alt : Schreibweisen(ziel))
            plan << Schritt{false, QFileInfo(alt).fileName(), QFileInfo(alt).fileName() + kAlt, neu && alt == ziel};
        if (neu) {
            kopien << Kopie{quellen.value(i), ziel + kNeu};
            plan << Schritt{true, QFileInfo(ziel).fileName() + kNeu, QFileInfo(ziel).fileName()};
        }
    }

    try {
        for (const Kopie &k : kopien) {
            Entfernen(k.temp);
            if (mitDatum)
                DateiKopierenMitDatum(k.quelle, k.temp);
            else
                DateiKopieren(k.quelle, k.temp);
            SpeicherSchritt("kopie");
        }
        PlanSchreiben(basis, plan);
    } catch (...) {
        for (const Kopie &k : kopien)
            ::unlink(Kodiert(k.temp).constData());
        throw;
    }
    SpeicherSchritt("plan");

    try {
        for (const Schritt &s : plan) {
            if (s.neu)
                Umbenennen(ordner + s.von, ordner + s.nach);
            else
                AltBeiseite(ordner + s.von, ordner + s.nach, s.ersetzt);
            SpeicherSchritt("umbenannt");
        }
        OrdnerSichern(ordner);
    } catch (...) {
        try {
            Zurueckrollen(ordner, plan);
            PlanEntfernen(PlanName(basis));
        } catch (...) {
            // The record stays: the next open or save of the group makes it whole.
        }
        throw;
    }
    // The new group is in place: the save has happened. What follows only tidies up.
    const Uebrig u = AlteUndPlanEntfernen(ordner, PlanName(basis), plan);
    if (u.gruende.isEmpty())
        return QString();
    QStringList namen;
    for (const QString &d : u.dateien)
        namen << QLatin1Char('"') + d + QLatin1Char('"');
    return u.gruende.join(QLatin1Char('\n')) +
           QStringLiteral("\nÜbrig geblieben: %1. Tidemark entfernt das, sobald die Regatta wieder geöffnet oder "
                          "gesichert wird; die gespeicherte Fassung ändert sich dadurch nicht.")
               .arg(namen.join(QStringLiteral(", ")));
}

bool GruppeReparieren(const QString &basis)
{
    if (basis.isEmpty())
        return false;
    if (OffeneGruppe().Fuer(basis))
        return Reparieren(basis);
    Gruppensperre sperre;
    if (!sperre.Nehmen(basis))
        return false; // another running program has it open, maybe saving it right now
    return Reparieren(basis);
}

bool GespeicherteGruppeSperren(const QString &basis, Gruppensperre &sperre)
{
    if (!OffeneGruppe().Fuer(basis) && !sperre.Nehmen(basis))
        return false;
    Reparieren(basis);
    return true;
}

void OrdnerReparieren(const QString &ordner)
{
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        return;
    const QDir dir(ordner);
    QStringList basen;
    const QStringList namen = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &n : namen) {
        QString stamm;
        if (n.endsWith(kPlan, Qt::CaseInsensitive))
            stamm = n.left(n.size() - kPlan.size());
        else if (n.endsWith(kPlan + kNeu, Qt::CaseInsensitive))
            stamm = n.left(n.size() - kPlan.size() - kNeu.size());
        else if (n.endsWith(kNeu, Qt::CaseInsensitive) || n.endsWith(kAlt, Qt::CaseInsensitive)) {
            const QString ohne = n.left(n.size() - 5);
            for (const QString &ext : kGruppenEndungen)
                if (ohne.endsWith(ext, Qt::CaseInsensitive))
                    stamm = ohne.left(ohne.size() - ext.size());
        }
        if (!stamm.isEmpty() && !basen.contains(stamm, Qt::CaseInsensitive))
            basen << stamm;
    }
    for (const QString &stamm : basen) {
        try {
            GruppeReparieren(dir.filePath(stamm));
        } catch (const std::exception &) {
            // The next open or save of that group tries again and reports what fails.
        }
    }
}

// ---------------------------------------------------------------- working files

void ArbeitsdateiAnlegen(const QString &quelle, const QString &ziel)
{
    for (const QString &b : CompanionFiles(ziel))
        Entfernen(b);
    const QString temp = ziel + kNeu;
    Entfernen(temp);
    try {
        DateiKopieren(quelle, temp);
        Umbenennen(temp, ziel);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

Arbeitsreste ArbeitsresteKlaeren(const QStringList &arbeit, const QStringList &gespeichert, const QString &anzeige,
                                 bool fragen)
{
    const QString ordner = OrdnerTeil(QFileInfo(arbeit.value(0)).absoluteFilePath());
    // Copies a killed program had not finished are copies of saved files: nothing of value.
    for (const QString &a : arbeit)
        for (const QString &t : Schreibweisen(a + kNeu))
            Entfernen(t);

    QStringList reste(6), alle;
    for (int i = 0; i < 6; ++i) {
        reste[i] = Vorhanden(arbeit[i]);
        const QString wo = reste[i].isEmpty() ? arbeit[i] : reste[i];
        alle << MitBegleitern(wo);
    }
    if (alle.isEmpty())
        return Arbeitsreste::Keine;

    // A write the killed program left unfinished is rolled back first: the file then holds what
    // its program had posted.
    bool lesbar = true;
    for (const QString &r : reste) {
        if (r.isEmpty())
            continue;
        try {
            SettleTableFile(r);
        } catch (const std::exception &) {
            lesbar = false;
        }
        lesbar = lesbar && TableFileFault(r).isEmpty();
    }
    bool begleiter = false;
    alle.clear();
    for (int i = 0; i < 6; ++i) {
        const QString wo = reste[i].isEmpty() ? arbeit[i] : reste[i];
        alle << MitBegleitern(wo);
        for (const QString &b : CompanionFiles(wo))
            begleiter = begleiter || Da(b);
    }

    // The same as the saved group: they hold no unsaved work.
    // (A missing one holds nothing: a program killed while it made them left only some.)
    bool gleich = !gespeichert.isEmpty() && lesbar && !begleiter;
    for (int i = 0; i < 6 && gleich; ++i)
        if (!reste[i].isEmpty())
            gleich = QFileInfo::exists(gespeichert.value(i)) && SameTableContent(reste[i], gespeichert[i]);
    if (gleich) {
        for (const QString &r : reste)
            if (!r.isEmpty())
                Entfernen(r);
        return Arbeitsreste::Keine;
    }

    // Complete: the five tables, and the crew table whenever the saved group has one.
    bool vollstaendig = lesbar && !begleiter;
    for (int i = 0; i < 6; ++i)
        if (reste[i].isEmpty() && (i < 5 || QFileInfo::exists(gespeichert.value(i))))
            vollstaendig = false;

    const QString wer = anzeige.isEmpty() ? QStringLiteral("einer neuen Regatta, die noch nie gesichert wurde")
                                          : QStringLiteral("der Regatta \"%1\"").arg(anzeige);
    const QString warum = QStringLiteral("Tidemark wurde beendet, ohne die Regatta zu schließen (Absturz, Stromausfall "
                                         "oder erzwungenes Beenden). Die Arbeitsdateien enthalten Änderungen, die nicht "
                                         "gesichert wurden.");
    if (fragen && vollstaendig) {
        const QString text =
            QStringLiteral("Im Ordner \"%1\" liegen noch die Arbeitsdateien %2.\n%3\n\n").arg(Anzeige(ordner), wer, warum) +
            (anzeige.isEmpty()
                 ? QStringLiteral("Ja:  Diese Regatta wird mit den nicht gesicherten Änderungen geöffnet (noch ohne "
                                  "Namen) und kann dann gesichert werden.\n"
                                  "Nein:  Die Arbeitsdateien werden in den Ordner \"Wiederherstellung\" verschoben "
                                  "(nichts wird gelöscht), und eine neue, leere Regatta wird angelegt.\n\n"
                                  "Sollen die nicht gesicherten Änderungen übernommen werden?")
                 : QStringLiteral("Ja:  Die Regatta wird mit den nicht gesicherten Änderungen geöffnet; sie können "
                                  "dann gesichert werden.\n"
                                  "Nein:  Die Arbeitsdateien werden in den Ordner \"Wiederherstellung\" verschoben "
                                  "(nichts wird gelöscht), und die zuletzt gesicherte Fassung wird geöffnet.\n\n"
                                  "Sollen die nicht gesicherten Änderungen übernommen werden?"));
        if (Dlg().MessageBox(MsgKind::Confirmation, text, MsgButtons::YesNo) == MrYes) {
            for (int i = 0; i < 6; ++i)
                if (!reste[i].isEmpty() && reste[i] != arbeit[i])
                    Umbenennen(reste[i], arbeit[i]);
            return Arbeitsreste::Aufnehmen;
        }
    }
    QString wohin;
    try {
        wohin = Beiseitelegen(ordner, alle);
    } catch (const std::exception &e) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Die Arbeitsdateien %1%2 können nicht beiseitegelegt werden.\n%3\n\n"
                                        "Sie werden nicht überschrieben; die Regatta wird nicht geöffnet.")
                             .arg(wer, anzeige.isEmpty() ? QStringLiteral(",") : QString(), ExceptionText(e)),
                         MsgButtons::Ok);
        return Arbeitsreste::Abbruch;
    }
    if (!fragen || !vollstaendig)
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Im Ordner \"%1\" lagen noch die Arbeitsdateien %2.\n%3\n\n")
                                 .arg(Anzeige(ordner), wer, warum) +
                             (vollstaendig ? QString() : QStringLiteral("Sie sind unvollständig oder beschädigt.\n")) +
                             QStringLiteral("Sie wurden in den Ordner\n\"%1\"\nverschoben; nichts wurde gelöscht.")
                                 .arg(Anzeige(wohin)),
                         MsgButtons::Ok);
    return Arbeitsreste::Keine;
}

// ---------------------------------------------------------------- names

QString NameZuLang(const QString &kopfDatei)
{
    const QFileInfo fi(kopfDatei);
    const QString ordner = OrdnerTeil(fi.absoluteFilePath());
    const QString basis = fi.fileName().left(fi.fileName().size() - 4);
    // The longest name the group needs beside its base: every name a save, an open and the lock
    // write ("<name>.umbenennen~.neu~" the longest).
    int mehr = 0;
    for (const QString &rest : {kPlan + kNeu, QStringLiteral(".R47") + kNeu, QStringLiteral(".R47") + kAlt,
                                QStringLiteral("R.db") + kNeu, QStringLiteral("R.db-journal"),
                                QStringLiteral("..sperre")})
        mehr = std::max(mehr, int(Kodiert(rest).size()));
    long maxName = ::pathconf(Kodiert(QFileInfo::exists(ordner) ? ordner : QStringLiteral("/")).constData(), _PC_NAME_MAX);
    if (maxName <= 0)
        maxName = 255;
    if (Kodiert(basis).size() + mehr > maxName)
        return QStringLiteral("Der Dateiname \"%1\" ist zu lang.\nBitte wählen Sie einen kürzeren Namen.")
            .arg(fi.fileName());
    // The working files are opened as tables under their full path.
    if (Kodiert(ordner + basis + QStringLiteral("R.db")).size() > MaxTablePathBytes())
        return QStringLiteral("Der Pfad \"%1\" ist zu lang.\nBitte wählen Sie einen Ordner mit einem kürzeren Pfad "
                              "oder einen kürzeren Namen.")
            .arg(Anzeige(fi.absoluteFilePath()));
    return QString();
}

bool GruppeVorhanden(const QString &basis)
{
    for (const QString &ext : kGruppenEndungen)
        if (QFileInfo::exists(GruppenDatei(basis, ext)))
            return true;
    return false;
}

QString GruppenDateiFehler(const QString &datei, const QString &ext)
{
    const QString fehler = TableFileFault(datei);
    if (!fehler.isEmpty())
        return fehler;
    struct Tabelle {
        const char *ext, *was;
        FieldDefs (*felder)();
    };
    static const Tabelle tabellen[] = {{".R47", "die Daten", &RegattaFelder},
                                       {".K47", "die Klassen", &KlassenFelder},
                                       {".S47", "die Segler", &SeglerFelder},
                                       {".E47", "die Ergebnisse", &ErgebFelder},
                                       {".W47", "das Wettfahrt-Protokoll", &WfFelder},
                                       {".C47", "die Crews", &CrewFelder}};
    for (const Tabelle &t : tabellen) {
        if (ext.compare(QLatin1String(t.ext), Qt::CaseInsensitive) != 0)
            continue;
        FieldDefs da;
        try {
            da = TableFile::ReadFieldDefs(datei);
        } catch (const EDatabaseError &e) {
            return e.Message();
        }
        for (const FieldDef &soll : t.felder()) {
            auto ist = std::find_if(da.begin(), da.end(), [&](const FieldDef &d) {
                return d.Name.compare(soll.Name, Qt::CaseInsensitive) == 0;
            });
            if (ist == da.end() || ist->Type != soll.Type)
                return QStringLiteral("Die Datei enthält nicht %1 der Regatta (das Feld \"%2\" %3).")
                    .arg(QLatin1String(t.was), soll.Name,
                         ist == da.end() ? QStringLiteral("fehlt") : QStringLiteral("hat einen anderen Typ"));
        }
    }
    return QString();
}

QString MitSystemtext(const QString &satz, const QString &system)
{
    return system.isEmpty() ? satz + QLatin1Char('.') : satz + QStringLiteral(": ") + system;
}


} // namespace tmk
