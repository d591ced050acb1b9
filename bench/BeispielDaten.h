// The sample club and boat-type databases, as an installed program has them: without them a new
// regatta stops at the box that the club file could not be opened.
#pragma once
#include "store/Globals.h"

#include <QDir>
#include <QFile>

namespace benchfig {

inline void BeispielDatenbanken(const QString &programmOrdner)
{
    const QString ordner = QDir(programmOrdner).filePath(QStringLiteral("Datenbanken")) + QLatin1Char('/');
    QDir().mkpath(ordner);
    for (const char *name : {"Clubs-4_2014.db", "Boote-4_2014.db"})
        QFile::copy(QStringLiteral(TM_BEISPIEL_DIR "/") + QLatin1String(name), ordner + QLatin1String(name));
    tmk::ClubsDatei = ordner + QStringLiteral("Clubs-4_2014.db");
    tmk::BooteDatei = ordner + QStringLiteral("Boote-4_2014.db");
}

} // namespace benchfig
