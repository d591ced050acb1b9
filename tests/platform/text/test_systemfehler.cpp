// The system's failure texts as the user reads them.
#include "platform/text/SystemFehler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace tmk;

namespace {

// A failure text as the system or a library gives it, and the full text the user should read.
struct TextFall {
    const char *system;
    const char *erwartet;
};

// Has no members of its own; it only ties the parameter type to the test, so a new case is just
// one more line in the list below.
class SystemFehlerTexte : public testing::TestWithParam<TextFall> {};

TEST_P(SystemFehlerTexte, GermanSentenceThenTheSystemsText)
{
    EXPECT_EQ(SystemFehlerText(QString::fromUtf8(GetParam().system)), QString::fromUtf8(GetParam().erwartet));
}

// Each known cause has one German sentence, followed by the original text in brackets so that
// nothing is lost for support. Several wordings lead to the same sentence: those of the operating
// system, of SQLite and of Qt, in English or German. A path inside the text must not prevent the
// match, as in the "is not writable" case. An unknown text is trimmed and gets the general
// sentence, while an empty one stays empty, without sentence or brackets.
INSTANTIATE_TEST_SUITE_P(
    Ursachen, SystemFehlerTexte,
    testing::Values(
        TextFall{"No space left on device", "Auf dem Datenträger ist kein Platz mehr frei. (No space left on device)"},
        TextFall{"database or disk is full", "Auf dem Datenträger ist kein Platz mehr frei. (database or disk is full)"},
        TextFall{"Read-only file system", "Der Datenträger oder Ordner ist schreibgeschützt. (Read-only file system)"},
        TextFall{"attempt to write a readonly database",
                 "Der Datenträger oder Ordner ist schreibgeschützt. (attempt to write a readonly database)"},
        TextFall{"Permission denied", "Der Zugriff wurde verweigert: keine Berechtigung. (Permission denied)"},
        TextFall{"No such file or directory",
                 "Die Datei oder der Ordner wurde nicht gefunden. (No such file or directory)"},
        TextFall{"File name too long", "Der Datei- oder Pfadname ist zu lang. (File name too long)"},
        TextFall{"file is not a database",
                 "Die Datei ist beschädigt oder hat ein fremdes Format. (file is not a database)"},
        TextFall{"database disk image is malformed",
                 "Die Datei ist beschädigt oder hat ein fremdes Format. (database disk image is malformed)"},
        TextFall{"disk I/O error",
                 "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten. (disk I/O error)"},
        TextFall{"database is locked", "Die Datei wird von einem anderen Programm benutzt. (database is locked)"},
        TextFall{"Zugriff verweigert", "Der Zugriff wurde verweigert: keine Berechtigung. (Zugriff verweigert)"},
        TextFall{"Kein freier Speicherplatz auf dem Gerät vorhanden",
                 "Auf dem Datenträger ist kein Platz mehr frei. (Kein freier Speicherplatz auf dem Gerät vorhanden)"},
        TextFall{"Is a directory", "Unter diesem Namen steht ein Ordner. (Is a directory)"},
        TextFall{"Ist ein Verzeichnis", "Unter diesem Namen steht ein Ordner. (Ist ein Verzeichnis)"},
        TextFall{"Keine Berechtigung", "Der Zugriff wurde verweigert: keine Berechtigung. (Keine Berechtigung)"},
        // Qt's own texts of a save it refuses, English or German.
        TextFall{"Filename refers to a directory",
                 "Unter diesem Namen steht ein Ordner. (Filename refers to a directory)"},
        TextFall{"Dateiname bezeichnet ein Verzeichnis",
                 "Unter diesem Namen steht ein Ordner. (Dateiname bezeichnet ein Verzeichnis)"},
        TextFall{"Existing file /daten/tidemark.ini is not writable",
                 "Der Zugriff wurde verweigert: keine Berechtigung. (Existing file /daten/tidemark.ini is not writable)"},
        TextFall{"  Something odd  ", "Das Betriebssystem meldet einen Fehler. (Something odd)"},
        TextFall{"", ""}));

// Covers the overload that takes an errno value. It has to find the sentence even where strerror
// answers in a language the text matching does not know.
TEST(SystemFehlerNummern, TheNumberDecidesNotTheLanguageOfTheText)
{
    // Only the beginnings are fixed here, up to the opening bracket, because what follows depends
    // on the system's language.
    const struct {
        int nr;
        const char *anfang;
    } faelle[] = {
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei. ("},
        {EROFS, "Der Datenträger oder Ordner ist schreibgeschützt. ("},
        {EACCES, "Der Zugriff wurde verweigert: keine Berechtigung. ("},
        {ENAMETOOLONG, "Der Datei- oder Pfadname ist zu lang. ("},
        {ENOENT, "Die Datei oder der Ordner wurde nicht gefunden. ("},
        {EIO, "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten. ("},
        {EISDIR, "Unter diesem Namen steht ein Ordner. ("},
    };
    for (const auto &f : faelle) {
        const QString text = SystemFehlerText(f.nr);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(f.anfang))) << text.toStdString();
        // The system's own text must close the message, bracket included. strerror delivers it in
        // the locale's encoding, hence fromLocal8Bit and not fromUtf8. For ENOENT on an English
        // system the whole reads "Die Datei oder der Ordner wurde nicht gefunden. (No such file or
        // directory)".
        EXPECT_TRUE(text.endsWith(QString::fromLocal8Bit(std::strerror(f.nr)) + QLatin1Char(')')))
            << text.toStdString();
    }
}

} // namespace
