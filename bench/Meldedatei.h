// The entry file of the import benchmarks and the club database its federation numbers are checked
// against: every one of the 54 columns filled (helmsman, two crew, crew members 4 to 6,
// handicap and ORC values), clubs and numbers mostly found in a club database of 3,000 clubs.
#pragma once
#include "platform/db/Table.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "platform/text/CodePage.h"
#include "store/DataMod.h"

#include <QFile>
#include <QStringList>

#include <cstdlib>

namespace benchfig {

// One person's six columns: name, first name, birth date, year, club, federation number.
inline QStringList Person(int i, int p)
{
    if (p > 1 && i % 3 == 0)
        return QStringList(6, QString());
    const int club = (i * 7 + p) % 3000;
    return {QStringLiteral("Müller-%1").arg(i * 10 + p),
            QStringLiteral("Jörg%1").arg(p),
            QStringLiteral("%1.%2.19%3").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + p, 2, 10, QLatin1Char('0')).arg(60 + i % 40),
            QString(),
            QStringLiteral("C%1").arg(club, 4, 10, QLatin1Char('0')),
            // Most numbers are found, every tenth is not.
            i % 10 == 0 ? QStringLiteral("H9%1").arg(i % 100, 2, 10, QLatin1Char('0'))
                        : QStringLiteral("N%1").arg(club, 3, 10, QLatin1Char('0')).left(4)};
}

// The file: a header line and `boote` boats in the classes 1 to `klassen` in turn, Windows-1252.
inline void MeldeDateiSchreiben(const QString &name, int boote, int klassen)
{
    QStringList zeilen{QStringLiteral("#Klasse;Land;Segel-Nr;...")};
    for (int i = 0; i < boote; ++i) {
        QStringList z{QString::number(1 + i % klassen), i % 5 ? QStringLiteral("GER") : QStringLiteral("NED"),
                      QString::number(10000 + i), QStringLiteral("Yacht %1").arg(i)};
        z << Person(i, 1) << Person(i, 2) << Person(i, 3);
        z << QStringLiteral("Pirat") << QString::number(100 + i % 30) << QStringLiteral("2") << QStringLiteral("Alter Rumpf")
          << QStringLiteral("Hafenstraße %1").arg(i) << QStringLiteral("24103 Kiel") << QStringLiteral("0431 %1").arg(i)
          << QStringLiteral("boot%1@example.org").arg(i) << QStringLiteral("Jugend");
        z << Person(i, 4) << Person(i, 5) << Person(i, 6);
        z << QString::number(i % 50) << QStringLiteral("1,0234") << QStringLiteral("612,5") << QStringLiteral("0,987")
          << QStringLiteral("655,3");
        zeilen << z.join(QLatin1Char(';'));
    }
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(tmk::ToCodePage(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0)
        std::exit(3);
}

// A club database of realistic size.
inline void ClubsAnlegen()
{
    tmk::Table &cl = tmk::DataModule2->Cl;
    // The clubs page's grid follows once at the end.
    tmk::TableWalk halt(tmk::DataModule2->Clubs, tmk::TableWalk::FreezeOnly), haltCl(cl, tmk::TableWalk::FreezeOnly);
    tmk::WriteBatch stapel;
    for (int c = 0; c < 3000; ++c) {
        cl.Append();
        cl.FieldByName("ClubIndex").SetAsString(QStringLiteral("C%1").arg(c, 4, 10, QLatin1Char('0')).leftJustified(8, QLatin1Char(' ')) + QStringLiteral("01"));
        cl.FieldByName("Club").SetAsString(QStringLiteral("C%1").arg(c, 4, 10, QLatin1Char('0')));
        cl.FieldByName("DSVNr").SetAsString(QStringLiteral("N%1").arg(c, 3, 10, QLatin1Char('0')).left(4) +
                                            (c >= 1000 ? QStringLiteral("x") : QString()));
        cl.FieldByName("ClubName").SetAsString(QStringLiteral("Segelverein %1").arg(c));
        cl.Post();
    }
    stapel.Commit();
}

} // namespace benchfig
