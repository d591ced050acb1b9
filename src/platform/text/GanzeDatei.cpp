#include "platform/text/GanzeDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tmk {

namespace {

// QSaveFile refuses a folder and a file that may not be written with texts of its own; the
// system's answer is asked for first, so the user reads the same sentence as for any refusal.
bool VomSystemAbgelehnt(const QString &fileName, QString &systemText)
{
    const QFileInfo info(fileName);
    int fehler = 0;
    if (info.isDir())
        fehler = EISDIR;
    else if (info.exists() && ::access(QFile::encodeName(fileName).constData(), W_OK) != 0)
        fehler = errno;
    if (fehler == 0)
        return false;
    systemText = QString::fromLocal8Bit(std::strerror(fehler));
    return true;
}

} // namespace

DateiFehler GanzeDateiSchreiben(const QString &fileName, const QByteArray &bytes, QString &systemText)
{
    systemText.clear();
    if (VomSystemAbgelehnt(fileName, systemText))
        return DateiFehler::Oeffnen;
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        systemText = f.errorString();
        return DateiFehler::Oeffnen;
    }
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0) {
            // The text of the failed write; the commit would replace it by a general one.
            systemText = f.errorString();
            f.cancelWriting();
            return DateiFehler::Schreiben;
        }
        geschrieben += n;
    }
    if (!f.commit()) {
        systemText = f.errorString();
        return DateiFehler::Schreiben;
    }
    return DateiFehler::Keiner;
}

} // namespace tmk
