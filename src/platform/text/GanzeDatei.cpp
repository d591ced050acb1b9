#include "platform/text/GanzeDatei.h"

#include <QSaveFile>

namespace tmk {

DateiFehler GanzeDateiSchreiben(const QString &fileName, const QByteArray &bytes, QString &systemText)
{
    systemText.clear();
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
