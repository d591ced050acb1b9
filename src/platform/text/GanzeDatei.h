// A file written whole or not at all: the bytes go into a temporary file beside it, which then
// replaces the file. A failure leaves an older file of that name as it was and no half file.
//
// Qt's QSaveFile alone is not enough: with its buffer, a write the system cuts short (a full
// disk, a file-size limit) is reported as success at commit and the short file replaces the old
// one. Here every write is unbuffered and checked until all bytes are on disk.
#pragma once
#include <QByteArray>
#include <QString>

namespace tmk {

enum class DateiFehler { Keiner, Oeffnen, Schreiben };

// Writes bytes into fileName; on failure systemText holds the system's text of it.
DateiFehler GanzeDateiSchreiben(const QString &fileName, const QByteArray &bytes, QString &systemText);

} // namespace tmk
