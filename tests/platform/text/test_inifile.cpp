/*
 * Checks IniFile against real files in a temporary folder, comparing bytes after writes and values
 * after reads. The rules that run through the tests: section and key names are matched trimmed and
 * without regard to case, values are kept as they stand, and a write touches as little of the file
 * as it can. Reads and writes go to the disk at each call, so objects on the same path agree
 * without any call to save or reload. Failed writes surface as std::runtime_error with a German
 * message; failed reads give the caller's default.
 */
#include "platform/text/SystemFehler.h"
#include "platform/text/IniFile.h"

#include "support/TestSupport.h"

#include <cerrno>
#include <QDir>
#include <cstring>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using tmtest::ReadAll;
using tmtest::TempDir;
using tmtest::WriteAll;

// For names and values with umlauts: the literals are UTF-8, while the file bytes in the tests are
// written out as Windows-1252.
QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// An ini file in a fresh folder, filled with Windows-1252 bytes.
class IniFileTest : public ::testing::Test {
protected:
    // Writes the bytes unconverted and always to the same path, so a second call in one test
    // replaces the file of the first.
    QString Make(const QByteArray &bytes)
    {
        WriteAll(name_, bytes);
        return name_;
    }
    // Must stay declared before name_, whose initializer calls it; members are initialized in the
    // order of declaration.
    TempDir dir_;
    QString name_ = dir_.file(QStringLiteral("tidemark.ini"));
};

// In Windows-1252, E4 is ä, F6 is ö, D6 is Ö and DF is ß. The literals are split after \xDF
// because a following e or E would be read as another hex digit of the escape. The sample holds a
// repeated key that differs only in case, an empty value, a value with a second equals sign, and a
// line with none.
const QByteArray kSample =
    "; Einstellungen\r\n"
    "[Fenster]\r\n"
    "Links=10\r\n"
    "  Oben = 20\r\n"
    "; Breite in Punkten\r\n"
    "Breite=  10, 20 ,\"x\"  \r\n"
    "\r\n"
    "[Listenr\xE4nder]\r\n"
    "Gr\xF6\xDF" "e=\xE4\r\n"
    "Leer=\r\n"
    "Text=a=b\r\n"
    "Gr\xD6\xDF" "E=zweiter\r\n"
    "ohne Gleichheitszeichen\r\n"
    "\r\n"
    "[Zahlen]\r\n"
    "Ganz=-12\r\n"
    "Plus= +7 \r\n"
    "Wort=zwölf\r\n"
    "Hex=0x1F\r\n"
    "Leer=\r\n"
    "Gross=99999999999\r\n"
    "An=1\r\n"
    "Aus=0\r\n"
    "Zwei=2\r\n"
    "Komma=2,5\r\n"
    "Punkt=2.5\r\n";

TEST_F(IniFileTest, ReadsValuesVerbatim)
{
    tmk::IniFile ini(Make(kSample));
    EXPECT_EQ(ini.FileName(), name_);
    // A line is split at its first equals sign; the key is trimmed, the value is not, so "  Oben =
    // 20" gives the key Oben and the value " 20". Of a repeated key the first line counts, hence ä
    // and not zweiter. ß is not the same as SS, so GRÖSSE finds nothing.
    const struct {
        const char *section;
        const char *key;
        const char *value;
    } cases[] = {
        {"Fenster", "Links", "10"},
        {"Fenster", "Oben", " 20"},
        {"Fenster", "Breite", "  10, 20 ,\"x\"  "},
        {"Listenränder", "Größe", "ä"},
        {"Listenränder", "Leer", ""},
        {"Listenränder", "Text", "a=b"},
        // Case does not matter, umlauts included.
        {"LISTENRÄNDER", "größe", "ä"},
        {"ListenRänder", "GRÖSSE", "<default>"},
        {"fenster", " links ", "10"},
        {"  FENSTER ", "BREITE", "  10, 20 ,\"x\"  "},
        {"Fenster", "Fehlt", "<default>"},
        {"Fehlt", "Links", "<default>"},
        {"Fenster", "; Breite in Punkten", "<default>"},
        {"Listenränder", "ohne Gleichheitszeichen", "<default>"},
    };
    // No value in the sample reads <default>, so a key that is present but empty (Leer) can be
    // told from one that is missing.
    for (const auto &c : cases)
        EXPECT_EQ(ini.ReadString(U(c.section), U(c.key), QStringLiteral("<default>")), U(c.value))
            << c.section << " / " << c.key;
}

TEST_F(IniFileTest, ReadsNumbersAndFallsBackToTheDefault)
{
    tmk::IniFile ini(Make(kSample));
    // Blanks around a number are allowed (" +7 " is 7). Hex, a decimal comma, an empty value and
    // 99999999999, which does not fit an int, all give the default. ReadBool follows the number: 0
    // is false, 1, 2 and -12 are true, and what is no integer gives the default.
    const struct {
        const char *key;
        int integer;
        bool boolean;
    } cases[] = {
        // key, ReadInteger(default 5), ReadBool(default true)
        {"Ganz", -12, true}, {"Plus", 7, true},  {"Wort", 5, true},   {"Hex", 5, true},
        {"Leer", 5, true},   {"Gross", 5, true}, {"An", 1, true},     {"Aus", 0, false},
        {"Zwei", 2, true},   {"Komma", 5, true}, {"Fehlt", 5, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Zahlen"), U(c.key), 5), c.integer) << c.key;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("Zahlen"), U(c.key), true), c.boolean) << c.key;
    }
    // With true as the default, the rows above cannot tell a fallback from a value read as true.
    // The same key with false settles it.
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Zahlen"), QStringLiteral("Wort"), false));
    // ReadFloat expects the decimal comma like the rest of the program: 2,5 is a number, 2.5 falls
    // back to the default.
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("Zahlen"), QStringLiteral("Komma"), -1), 2.5);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("Zahlen"), QStringLiteral("Ganz"), -1), -12);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("Zahlen"), QStringLiteral("Punkt"), -1), -1);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("Zahlen"), QStringLiteral("Leer"), -1), -1);
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndNothing)
{
    tmk::IniFile ini(dir_.file(QStringLiteral("fehlt.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("B"), 3), 3);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("B"), 1.5), 1.5);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("A")).isEmpty());
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("B")));
    // Removing something from a file that does not exist must do nothing; writing back an empty
    // result would create the file.
    ini.EraseSection(QStringLiteral("A"));
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_FALSE(QFileInfo::exists(ini.FileName()));
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrder)
{
    // The appended header repeats Fenster in another case. The section is listed once, in its
    // first spelling, and only the keys of its first block are reported, so NochEiner does not
    // appear.
    tmk::IniFile ini(Make(kSample + "[fenster]\r\nNochEiner=1\r\n"));
    EXPECT_EQ(ini.ReadSections(), QStringList({U("Fenster"), U("Listenränder"), U("Zahlen")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("FENSTER")),
              QStringList({U("Links"), U("Oben"), U("Breite")}));
    // The repeated Größe is listed once, and the line without an equals sign is no key.
    EXPECT_EQ(ini.ReadSection(U("listenränder")),
              QStringList({U("Größe"), U("Leer"), U("Text")}));
    const QList<QPair<QString, QString>> values = {
        {U("Größe"), U("ä")}, {U("Leer"), QString()}, {U("Text"), U("a=b")}};
    EXPECT_EQ(ini.ReadSectionValues(U("Listenränder")), values);
    EXPECT_TRUE(ini.SectionExists(U("LISTENRÄNDER")));
    // Case is ignored but accents are not: a does not stand for ä.
    EXPECT_FALSE(ini.SectionExists(U("Listenrander")));
    EXPECT_TRUE(ini.ValueExists(U("Listenränder"), U("leer")));
    EXPECT_FALSE(ini.ValueExists(U("Listenränder"), U("Links")));
}

TEST_F(IniFileTest, RewritingAKeyChangesOnlyItsValue)
{
    tmk::IniFile ini(Make(kSample));
    // Everything up to the equals sign keeps its spelling and blanks, even when the caller writes
    // the name differently. The blank after the sign belonged to the old value, so " 20" becomes
    // "33" without it.
    ini.WriteString(QStringLiteral("FENSTER"), QStringLiteral("oben"), QStringLiteral("33"));
    ini.WriteString(U("listenränder"), U("GRÖßE"), U("ü"));
    // The expectation is the sample with two lines exchanged, so a change to any other byte fails
    // the comparison.
    QByteArray expected = kSample;
    expected.replace("  Oben = 20\r\n", "  Oben =33\r\n");
    expected.replace("Gr\xF6\xDF" "e=\xE4\r\n", "Gr\xF6\xDF" "e=\xFC\r\n");
    EXPECT_EQ(ReadAll(name_), expected);
    // The second line of a repeated key is left alone.
    EXPECT_TRUE(ReadAll(name_).contains("Gr\xD6\xDF" "E=zweiter\r\n"));
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyOfItsSection)
{
    tmk::IniFile ini(Make("[A]\r\n"
                         "x=1\r\n"
                         "; zu B\r\n"
                         "\r\n"
                         "[B]\r\n"
                         "; nur ein Kommentar\r\n"
                         "\r\n"
                         "[C]\r\n"
                         "[D]\r\n"
                         "y=2"));
    // Goes directly behind x=1 and not to the end of the block, so the comment above [B] stays
    // with [B].
    ini.WriteString(QStringLiteral("a"), QStringLiteral("Neu"), QStringLiteral("n1"));
    // Without any key in the section, the new line follows the comment but stays above the blank
    // line. In C, which has nothing at all, it follows the header.
    ini.WriteString(QStringLiteral("B"), QStringLiteral("Neu"), QStringLiteral("n2"));
    ini.WriteString(QStringLiteral("C"), QStringLiteral("Neu"), QStringLiteral("n3"));
    // The key is trimmed before it is written. The last line y=2 has no line end and must get one
    // first, or both entries would run together.
    ini.WriteString(QStringLiteral("D"), QStringLiteral(" Neu "), QStringLiteral("n4"));
    EXPECT_EQ(ReadAll(name_), QByteArray("[A]\r\n"
                                         "x=1\r\n"
                                         "Neu=n1\r\n"
                                         "; zu B\r\n"
                                         "\r\n"
                                         "[B]\r\n"
                                         "; nur ein Kommentar\r\n"
                                         "Neu=n2\r\n"
                                         "\r\n"
                                         "[C]\r\n"
                                         "Neu=n3\r\n"
                                         "[D]\r\n"
                                         "y=2\r\n"
                                         "Neu=n4\r\n"));
}

TEST_F(IniFileTest, NewSectionGoesToTheEnd)
{
    tmk::IniFile ini(dir_.file(QStringLiteral("neu.ini")));
    ini.WriteString(QStringLiteral("Erste"), QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_EQ(ReadAll(ini.FileName()), QByteArray("[Erste]\r\na=1\r\n"));
    // A new section in a file with content is set off by one blank line; the first section of a
    // new file is not.
    ini.WriteString(QStringLiteral("Zweite"), QStringLiteral("b"), QStringLiteral("2"));
    EXPECT_EQ(ReadAll(ini.FileName()), QByteArray("[Erste]\r\na=1\r\n\r\n[Zweite]\r\nb=2\r\n"));

    // A file that already ends in a blank line gets no second one.
    tmk::IniFile other(Make("; nur Kommentar\r\n\r\n"));
    other.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(ReadAll(name_), QByteArray("; nur Kommentar\r\n\r\n[S]\r\nk=v\r\n"));
}

TEST_F(IniFileTest, WritesTypedValues)
{
    tmk::IniFile ini(dir_.file(QStringLiteral("typen.ini")));
    ini.WriteInteger(QStringLiteral("T"), QStringLiteral("Int"), -42);
    ini.WriteBool(QStringLiteral("T"), QStringLiteral("Ja"), true);
    ini.WriteBool(QStringLiteral("T"), QStringLiteral("Nein"), false);
    ini.WriteFloat(QStringLiteral("T"), QStringLiteral("Float"), 1.25);
    // Each line break becomes one blank, with \r\n counting as a single break. Written as it is,
    // the rest of the value would start a line of its own and no longer belong to the key.
    ini.WriteString(QStringLiteral("T"), QStringLiteral("Zeilen"), QStringLiteral("a\r\nb\nc"));
    EXPECT_EQ(ReadAll(ini.FileName()),
              QByteArray("[T]\r\nInt=-42\r\nJa=1\r\nNein=0\r\nFloat=1,25\r\nZeilen=a b c\r\n"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("T"), QStringLiteral("Int"), 0), -42);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("T"), QStringLiteral("Ja"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("T"), QStringLiteral("Nein"), true));
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("T"), QStringLiteral("Float"), 0), 1.25);
}

TEST_F(IniFileTest, StoresWindows1252)
{
    tmk::IniFile ini(dir_.file(QStringLiteral("umlaut.ini")));
    ini.WriteString(U("Maße"), U("Größe"), U("ä"));
    EXPECT_EQ(ReadAll(ini.FileName()), QByteArray("[Ma\xDF" "e]\r\nGr\xF6\xDF" "e=\xE4\r\n"));
    // Full upper-casing would turn ß into SS, but the name comparison does not: MASSE misses Maße,
    // while MAßE finds it.
    EXPECT_EQ(ini.ReadString(U("MASSE"), U("Größe"), QString()), QString());
    EXPECT_EQ(ini.ReadString(U("MAßE"), U("GRÖßE"), QString()), U("ä"));
}

TEST_F(IniFileTest, PathsComeBackAsTheyWereWrittenWhateverTheirCharacters)
{
    tmk::IniFile ini(dir_.file(QStringLiteral("pfade.ini")));
    // The hard cases for telling the two encodings apart. Ã¤ in Windows-1252 is the bytes C3 A4,
    // which are also the UTF-8 form of ä, so a careless reader would return ä. U+0081 and U+008D
    // have no character assigned in Windows-1252. The empty path must come back empty and not as
    // the default.
    const QString namen[] = {U("/daten/Köln/"), U("/daten/日本/Ω €/"), U("/daten/Ã¤/"), U("C:\\Regatta\\"),
                             U("/\u0081\u008D\u00A0/"), QString()};
    for (const QString &n : namen) {
        // All paths go to the same key, so each write also replaces a value that may be stored in
        // the other encoding.
        ini.WritePath(QStringLiteral("P"), QStringLiteral("Ordner"), n);
        EXPECT_EQ(ini.ReadPath(QStringLiteral("P"), QStringLiteral("Ordner"), QStringLiteral("?")), n) << n.toStdString();
    }
    ini.WritePath(QStringLiteral("P"), QStringLiteral("Ordner"), U("/daten/Köln/"));
    EXPECT_EQ(ReadAll(ini.FileName()), QByteArray("[P]\r\nOrdner=/daten/K\xF6ln/\r\n")) << "the code page where it holds";
    ini.WritePath(QStringLiteral("P"), QStringLiteral("Ordner"), U("/日本/"));
    EXPECT_EQ(ReadAll(ini.FileName()), QByteArray("[P]\r\nOrdner=/\xE6\x97\xA5\xE6\x9C\xAC/\r\n")) << "UTF-8 where not";
}

TEST_F(IniFileTest, TwoObjectsOnOneFileAgree)
{
    tmk::IniFile first(name_);
    tmk::IniFile second(name_);
    // Both objects exist before the file does. The second can see this value only if the write
    // reaches the disk at once and reads do not rely on what was loaded earlier.
    first.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("eins"));
    EXPECT_EQ(second.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("eins"));
    second.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("zwei"));
    second.WriteString(QStringLiteral("S"), QStringLiteral("m"), QStringLiteral("drei"));
    EXPECT_EQ(first.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("zwei"));
    EXPECT_EQ(first.ReadSection(QStringLiteral("S")), QStringList({QStringLiteral("k"), QStringLiteral("m")}));
    // A change from outside is seen too.
    WriteAll(name_, "[S]\r\nk=von au\xDF" "en\r\n");
    EXPECT_EQ(first.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), U("von außen"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey)
{
    tmk::IniFile ini(Make("[A]\r\n"
                         "x=1\r\n"
                         "X=2\r\n"
                         "y=3\r\n"
                         "\r\n"
                         "[B]\r\n"
                         "; Kommentar\r\n"
                         "z=4\r\n"
                         "\r\n"
                         "[C]\r\n"
                         "w=5\r\n"
                         "[b]\r\n"
                         "v=6\r\n"));
    // Removes x=1 and X=2 together. If only the first line went, the second would become the key's
    // value.
    ini.DeleteKey(QStringLiteral("a"), QStringLiteral("X"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("x")));
    // A missing key or section is no error and changes nothing.
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("fehlt"));
    ini.DeleteKey(QStringLiteral("fehlt"), QStringLiteral("y"));
    // Takes both [B] and the later [b], with their comments and blank lines. Reads use the first
    // block of a name, so a remaining [b] would make the section reappear with other keys.
    ini.EraseSection(QStringLiteral("B"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("B")));
    EXPECT_EQ(ReadAll(name_), QByteArray("[A]\r\n"
                                         "y=3\r\n"
                                         "\r\n"
                                         "[C]\r\n"
                                         "w=5\r\n"));
}

// A folder standing under the file's name: Qt refuses the save by itself, without a system
// call; the message still names the cause in German with the system's text.
TEST_F(IniFileTest, AFolderUnderTheNameIsNamedAsTheCause)
{
    const QString name = dir_.file(QStringLiteral("tidemark.ini"));
    ASSERT_TRUE(QDir().mkpath(name));
    try {
        tmk::IniFile(name).WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
        FAIL() << "no exception";
    } catch (const std::runtime_error &e) {
        // The two-argument arg() fills both places in one pass, so a percent sign in the path
        // cannot be taken for a place marker.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Unter diesem Namen steht ein Ordner. (%2)")
                      .arg(name, QString::fromLocal8Bit(std::strerror(EISDIR))));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Unter diesem Namen steht ein Ordner.")));
    }
}

TEST_F(IniFileTest, UnwritableFileThrowsAGermanMessage)
{
    // The parent folder is missing. The write must fail with ENOENT and must not create the
    // folder, which the last check confirms.
    const QString name = dir_.file(QStringLiteral("fehlt/tidemark.ini"));
    tmk::IniFile ini(name);
    try {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
        FAIL() << "no exception";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Die Datei %1 kann nicht geschrieben werden. %2").arg(name, tmk::SystemFehlerText(ENOENT)));
        // The expected text above is built with SystemFehlerText itself; this literal makes sure
        // that the German sentence is really in it.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("nicht gefunden")));
    }
    EXPECT_FALSE(QFileInfo::exists(dir_.file(QStringLiteral("fehlt"))));
}

TEST_F(IniFileTest, UnchangedValueLeavesTheFileAlone)
{
    tmk::IniFile ini(Make("[S]\nk=v\n"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    // Byte for byte as before: not even the line ends were touched.
    EXPECT_EQ(ReadAll(name_), QByteArray("[S]\nk=v\n"));
    // Only a real change rewrites the file, and then all line ends become CRLF, including that of
    // the untouched header.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w"));
    EXPECT_EQ(ReadAll(name_), QByteArray("[S]\r\nk=w\r\n"));
}

} // namespace
