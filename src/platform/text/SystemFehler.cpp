/*
 * Turns a system error into a German sentence from one table, followed by the original text in
 * brackets. A text is searched for known fragments, while an errno value picks its table row
 * directly and falls back to the text search when it has no row.
 */
#include "platform/text/SystemFehler.h"

#include <cerrno>
#include <cstring>

namespace tmk {

namespace {

// One cause: the sentence shown, stored as UTF-8, and the fragments that point to it. The
// fragments must be lower case, because they are compared with a lowered text, and plain ASCII,
// because they are read as Latin-1.
struct Ursache {
    const char *deutsch;
    std::initializer_list<const char *> merkmale; // parts of the system's texts, any case
};

// The order matters where texts overlap: "readonly database" before a general "database".
// Qt's file texts come in German where its translation is loaded, as the program does.
const Ursache kUrsachen[] = {
    {"Auf dem Datenträger ist kein Platz mehr frei.",
     {"no space left", "disk is full", "disk full", "quota exceeded", "file too large",
      "kein freier speicherplatz"}},
    {"Der Datenträger oder Ordner ist schreibgeschützt.",
     {"read-only file system", "readonly database", "read-only database", "write-protected"}},
    {"Der Zugriff wurde verweigert: keine Berechtigung.",
     {"permission denied", "operation not permitted", "access denied", "access is denied", "zugriff verweigert",
      "keine berechtigung", "is not writable", "nicht beschreibbar"}},
    {"Der Datei- oder Pfadname ist zu lang.", {"name too long", "path too long"}},
    {"Die Datei oder der Ordner wurde nicht gefunden.",
     {"no such file or directory", "not found", "does not exist", "cannot find"}},
    {"Die Datei ist beschädigt oder hat ein fremdes Format.",
     {"file is not a database", "malformed", "file is encrypted"}},
    {"Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten.",
     {"disk i/o error", "input/output error"}},
    {"Die Datei wird von einem anderen Programm benutzt.", {"database is locked", "resource busy"}},
    {"Unter diesem Namen steht ein Ordner.",
     {"is a directory", "ist ein verzeichnis", "refers to a directory", "bezeichnet ein verzeichnis"}},
};

} // namespace

QString SystemFehlerText(const QString &systemText)
{
    const QString text = systemText.trimmed();
    if (text.isEmpty())
        return QString();
    // The lowered copy serves the search only; the brackets show the text as the system wrote it.
    // The first row with a matching fragment wins.
    const QString klein = text.toLower();
    for (const Ursache &u : kUrsachen)
        for (const char *m : u.merkmale)
            if (klein.contains(QLatin1String(m)))
                return QString::fromUtf8(u.deutsch) + QStringLiteral(" (") + text + QLatin1Char(')');
    return QStringLiteral("Das Betriebssystem meldet einen Fehler. (") + text + QLatin1Char(')');
}

QString SystemFehlerText(int errnoWert)
{
    // By the number: strerror speaks the system's language, which need not be English.
    int ursache = -1;
    // The numbers are positions in kUrsachen, so inserting or moving a row there means renumbering
    // here. ENOSPC gives 0, the full disk; row 5, the damaged file, has no errno and is reached by
    // text alone.
    switch (errnoWert) {
    case ENOSPC: case EDQUOT: case EFBIG: ursache = 0; break;
    case EROFS: ursache = 1; break;
    case EACCES: case EPERM: ursache = 2; break;
    case ENAMETOOLONG: ursache = 3; break;
    case ENOENT: case ENOTDIR: ursache = 4; break;
    case EIO: ursache = 6; break;
    case EBUSY: case ETXTBSY: ursache = 7; break;
    case EISDIR: ursache = 8; break;
    default: break;
    }
    const QString system = QString::fromLocal8Bit(std::strerror(errnoWert));
    if (ursache < 0)
        return SystemFehlerText(system);
    return QString::fromUtf8(kUrsachen[ursache].deutsch) + QStringLiteral(" (") + system + QLatin1Char(')');
}

} // namespace tmk
