// Makes the program's sample club and boat-type databases from their text sources at build time:
//   stammbeispiele <Clubs.txt> <Boote.txt> <folder>
// writes <folder>/Clubs-4_2014.db and <folder>/Boote-4_2014.db in the program's own table format,
// with the keys the program builds (name, blanks, running number) and, like every closed
// database, without an index. A malformed line, a federation number the entry import would not
// look up, or a duplicate entry stops the build.
#include "platform/db/Table.h"
#include "platform/text/CodePage.h"
#include "store/SeglerNachschlagen.h"
#include "store/Stammdaten.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

namespace {

using tmk::Table;

// The records of a source: its lines without comments and empty ones, split at ";".
QList<QStringList> Lesen(const QString &datei, int felder)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + datei).toStdString());
    QList<QStringList> saetze;
    int nr = 0;
    for (const QByteArray &roh : f.readAll().split('\n')) {
        ++nr;
        const QString zeile = QString::fromUtf8(roh).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        QStringList teile = zeile.split(QLatin1Char(';'));
        if (teile.size() != felder)
            throw std::runtime_error(QStringLiteral("%1:%2: %3 fields expected").arg(datei).arg(nr).arg(felder).toStdString());
        for (QString &t : teile)
            t = t.trimmed();
        saetze.append(teile);
    }
    return saetze;
}

// Creates the table file under a temporary name, lets fill() post the records, then puts it in
// place, so an interrupted build leaves no half-made database behind.
template <class Fill>
void Anlegen(const QString &ziel, const tmk::FieldDefs &felder, Fill fill)
{
    const QString temp = ziel + QStringLiteral(".neu");
    QFile::remove(temp);
    Table t(QStringLiteral("Beispiel"));
    t.SetTableName(temp);
    t.FieldDefsList() = felder;
    t.CreateTable();
    t.Open();
    fill(t);
    t.Close();
    QFile::remove(ziel);
    if (!QFile::rename(temp, ziel))
        throw std::runtime_error(("cannot write " + ziel).toStdString());
}

// The next running number of a name (counted without regard to case).
int Naechste(QHash<QString, int> &zaehler, const QString &name) { return ++zaehler[tmk::UpperCaseCp(name)]; }

void Setzen(Table &t, const char *feld, const QString &wert) { t.FieldByName(QLatin1String(feld)).SetAsString(wert); }

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: stammbeispiele <Clubs.txt> <Boote.txt> <folder>\n");
        return 2;
    }
    try {
        const QString ordner = QString::fromLocal8Bit(argv[3]);
        QDir().mkpath(ordner);
        Anlegen(ordner + QStringLiteral("/Clubs-4_2014.db"), tmk::ClubsFelder(), [&](Table &t) {
            QHash<QString, int> zaehler;
            QSet<QString> gesehen;
            for (const QStringList &s : Lesen(QString::fromLocal8Bit(argv[1]), 4)) {
                // The entry import finds a club by a number of its form; a foreign club's number
                // is its nation code.
                const bool nation = s[1].size() == 3 && s[1] == s[1].toUpper() && !s[1].contains(QLatin1Char(' '));
                if (s[0].isEmpty() || s[0].size() > 8 || !(tmk::DSVNrForm(s[1]) || nation))
                    throw std::runtime_error(("bad club " + s.join(';')).toStdString());
                const QString kennung = tmk::UpperCaseCp(s[0]) + QLatin1Char(';') + s[1];
                if (gesehen.contains(kennung))
                    throw std::runtime_error(("duplicate club " + s.join(';')).toStdString());
                gesehen.insert(kennung);
                t.Append();
                Setzen(t, "ClubIndex", tmk::ClubSchluessel(s[0], Naechste(zaehler, s[0])));
                Setzen(t, "Club", s[0]);
                Setzen(t, "DSVNr", s[1]);
                Setzen(t, "ClubName", s[2]);
                Setzen(t, "Bemerkung", s[3]);
                t.Post();
            }
        });
        Anlegen(ordner + QStringLiteral("/Boote-4_2014.db"), tmk::BooteFelder(), [&](Table &t) {
            QHash<QString, int> zaehler;
            for (const QStringList &s : Lesen(QString::fromLocal8Bit(argv[2]), 7)) {
                bool zahl = false;
                const int yst = s[2].toInt(&zahl);
                if (s[1].isEmpty() || s[1].size() > 30 || !zahl || yst < 10 || yst > 999 || s[4].size() > 10 ||
                    (!s[0].isEmpty() && s[0] != QLatin1String("x")))
                    throw std::runtime_error(("bad boat type " + s.join(';')).toStdString());
                t.Append();
                Setzen(t, "BootIndex", tmk::BootSchluessel(s[1], Naechste(zaehler, s[1])));
                Setzen(t, "Aktiv", s[0]);
                Setzen(t, "Boot", s[1]);
                Setzen(t, "Ystick", QString::number(yst));
                t.FieldByName(QStringLiteral("Yst")).SetAsInteger(yst);
                Setzen(t, "AB", s[3]);
                Setzen(t, "Def", s[4]);
                Setzen(t, "Kategorie", s[5]);
                Setzen(t, "Bemerkung", s[6]);
                t.Post();
            }
        });
    } catch (const std::exception &e) {
        std::fprintf(stderr, "stammbeispiele: %s\n", e.what());
        return 1;
    }
    return 0;
}
