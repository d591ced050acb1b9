/*
 * Checks the conversion between QString and Windows-1252 bytes, and the case mapping, comparison
 * and line file functions that follow the same code page. The conversion is tested twice, through
 * the public functions and through the built-in table, and the two have to agree with each other
 * and with the system codec where there is one. Small tables of cases pin down the edges, while
 * loops over all bytes or the whole basic plane cover the rest. The file tests write into a
 * temporary folder and compare raw bytes, so that an error in reading cannot hide one in writing.
 */
#include "platform/text/CodePage.h"

#include "support/TestSupport.h"

#include <QFileInfo>
#include <QStringConverter>
#include <gtest/gtest.h>

namespace {

using tmtest::ReadAll;
using tmtest::TempDir;
using tmtest::WriteAll;

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

TEST(CodePage, UmlautsAndEuroBothWays)
{
    const QByteArray bytes("\x80\xE4\xF6\xFC\xDF\xC4\xD6\xDC");
    EXPECT_EQ(tmk::ToCodePage(U("€äöüßÄÖÜ")), bytes);
    EXPECT_EQ(tmk::FromCodePage(bytes), U("€äöüßÄÖÜ"));
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: "\xDFe" would be read as one number. The same split appears in the cases further
    // down.
    EXPECT_EQ(tmk::ToCodePage(U("Größe=ä")), QByteArray("Gr\xF6\xDF" "e=\xE4"));
}

TEST(CodePage, CharactersOutsideBecomeOneQuestionMarkEach)
{
    // One character gives one byte, found or not: in "łódź" the ó becomes F3 and the d stays,
    // while ł and ź turn into question marks.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {U("AĀZ"), QByteArray("A?Z")},
        {U("łódź"), QByteArray("?\xF3" "d?")},
        {U("a😀b"), QByteArray("a?b")},          // a surrogate pair is one character
        {QString(QChar(0xD800)) + U("x"), QByteArray("?x")}, // a lone surrogate too
        {U("„Šœ“"), QByteArray("\x84\x8A\x9C\x93")},
        {QString(QChar(0x80)), QByteArray("?")},   // U+0080 has no byte, 0x80 is the euro
        {QString(QChar(0x81)), QByteArray("\x81")}, // the unassigned bytes map to themselves
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tmk::ToCodePage(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(tmk::codepage_detail::EncodeWithTable(c.text), c.bytes) << c.text.toStdString();
    }
}

TEST(CodePage, BuiltInTableRoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = tmk::codepage_detail::DecodeWithTable(all);
    // One character for each byte makes the index into the text the byte value, which the three
    // lookups below rely on.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE4], QChar(0xE4));
    // Coming back to the same 256 bytes also proves that no two bytes decode to the same
    // character.
    EXPECT_EQ(tmk::codepage_detail::EncodeWithTable(text), all);
    EXPECT_EQ(tmk::FromCodePage(all), text);
    EXPECT_EQ(tmk::ToCodePage(text), all);
}

TEST(CodePage, BuiltInTableAgreesWithTheSystemCodec)
{
    if (!tmk::codepage_detail::SystemCodecAvailable())
        GTEST_SKIP() << "no windows-1252 codec on this system";
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    QStringDecoder decoder("windows-1252");
    EXPECT_EQ(decoder.decode(all), tmk::codepage_detail::DecodeWithTable(all));
    // Every character of the basic plane, each on its own.
    int differences = 0;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end. Differences are counted, so a wrong table gives one failure and not thousands.
    for (int u = 0; u < 0x10000; ++u) {
        const QString one(QChar(static_cast<char16_t>(u)));
        if (tmk::ToCodePage(one) != tmk::codepage_detail::EncodeWithTable(one))
            ++differences;
    }
    EXPECT_EQ(differences, 0);
}

// The check without a converter finds what the round trip through the code page loses: each
// character of the basic plane alone, and the first one in a text.
TEST(CodePage, TheFirstCharacterOutsideIsWhatTheRoundTripLoses)
{
    int differences = 0;
    for (int u = 0; u < 0x10000; ++u) {
        const QString one(QChar(static_cast<char16_t>(u)));
        // Ā comes back as "?" and is lost, whereas a real "?" comes back as itself and is not. For
        // a text of one character the function under test must answer 0 in the first case and -1
        // in the second.
        const bool verloren = tmk::FromCodePage(tmk::ToCodePage(one)) != one;
        if (verloren != (tmk::FirstOutsideCodePage(one) == 0))
            ++differences;
    }
    EXPECT_EQ(differences, 0);
    // The position counts QChar units, and the first hit wins: "Łodz ła" has two characters
    // outside and gives 0.
    const struct {
        QString text;
        qsizetype first;
    } cases[] = {
        {QString(), -1},
        {U("Kieler Woche €äöüß „Šœ“ ÿŸ"), -1},
        {QString(QChar(0x81)) + QChar(0x8D), -1}, // the unassigned bytes come back
        {U("Łódź"), 0},
        {U("Łodz ła"), 0},
        {U("abcĀ"), 3},
        {U("a😀b"), 1},                              // the first half of a surrogate pair
        {U("ab") + QChar(0xDC00), 2},                // a lone half
        {U("x") + QChar(0x80), 1},                    // U+0080 has no byte
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tmk::FirstOutsideCodePage(c.text), c.first) << c.text.toStdString();
        // Ties both ways of asking together for whole texts: -1 exactly when the round trip
        // returns the text unchanged.
        EXPECT_EQ(c.first < 0, tmk::FromCodePage(tmk::ToCodePage(c.text)) == c.text) << c.text.toStdString();
    }
}

TEST(CodePage, RecognisesUtf8)
{
    // Plain ASCII and empty input answer false, since their bytes mean the same in both encodings;
    // it takes at least one valid multi-byte sequence to answer true. One bad sequence spoils the
    // whole input, as in the last case, where a valid ö is followed by a lone 80.
    const struct {
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {QByteArray(), false},
        {QByteArray("plain ASCII"), false},
        {QByteArray("Gr\xC3\xB6\xC3\x9F" "e"), true},
        {QByteArray("\xE2\x82\xAC"), true},
        {QByteArray("\xF0\x9F\x98\x80"), true},
        {QByteArray("Gr\xF6\xDF" "e"), false},   // the same word in Windows-1252
        {QByteArray("\xC3"), false},             // cut off
        {QByteArray("\xE2\x82"), false},
        {QByteArray("\xC0\xAF"), false},         // overlong
        {QByteArray("\xE0\x80\xAF"), false},
        {QByteArray("\xED\xA0\x80"), false},     // surrogate
        {QByteArray("\xF4\x90\x80\x80"), false}, // above U+10FFFF
        {QByteArray("\xC3\xB6\x80"), false},     // stray continuation byte
    };
    for (const auto &c : cases)
        EXPECT_EQ(tmk::LooksLikeUtf8(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
}

TEST(CodePage, Utf8ToCodePageTextKeepsWhatTheCodePageHolds)
{
    // Ā (C4 80) and the emoji (F0 9F 98 80) each become one question mark, however many bytes they
    // took. The result is text again, not code page bytes.
    EXPECT_EQ(tmk::Utf8ToCodePageText(QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xC4\x80 \xF0\x9F\x98\x80")),
              U("Grüße € ? ?"));
}

TEST(CodePage, CaseMappingOfTheCodePage)
{
    // Each pair is tested in both directions. A fixed distance between the cases would not do: à
    // and À are 0x20 apart, but ÿ is FF and Ÿ is 9F.
    const struct {
        const char *lower;
        const char *upper;
    } pairs[] = {
        {"abcxyz", "ABCXYZ"},
        {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
        {"ÿšœž", "ŸŠŒŽ"},
        {"listenränder 1-2", "LISTENRÄNDER 1-2"},
    };
    for (const auto &p : pairs) {
        EXPECT_EQ(tmk::UpperCaseCp(U(p.lower)), U(p.upper)) << p.lower;
        EXPECT_EQ(tmk::LowerCaseCp(U(p.upper)), U(p.lower)) << p.upper;
    }
    // These have no partner in the code page and stay.
    const char *unchanged[] = {"ß", "÷", "×", "µ", "ƒ", "€", "ā", "Ā", "123 ,;"};
    // The letters ā and Ā are partners in Unicode, but both lie outside the code page and so are
    // left alone.
    for (const char *text : unchanged) {
        EXPECT_EQ(tmk::UpperCaseCp(U(text)), U(text)) << text;
        EXPECT_EQ(tmk::LowerCaseCp(U(text)), U(text)) << text;
    }
    // The ß stays a single letter and does not become SS, so the text keeps its length and the way
    // back gives "straße".
    EXPECT_EQ(tmk::UpperCaseCp(U("Straße")), U("STRAßE"));
    EXPECT_EQ(tmk::LowerCaseCp(U("STRAßE")), U("straße"));
}

TEST(CodePage, CompareTextIgnoresCase)
{
    // The result has to be exactly -1, 0 or 1, not just any number of the right sign. Order
    // follows the byte values and not the alphabet: ä (E4) comes after Z (5A), and a text that is
    // the beginning of another comes before it.
    const struct {
        const char *a;
        const char *b;
        int result;
    } cases[] = {
        {"Listenränder", "LISTENRÄNDER", 0},
        {"Fenster", "fenster", 0},
        {"", "", 0},
        {"a", "B", -1},
        {"b", "A", 1},
        {"ab", "abc", -1},
        {"abc", "AB", 1},
        {"Z", "ä", -1},
        {"€", "z", 1},
        {"Š", "À", -1}, // code page order: 0x8A before 0xC0
        {"ß", "SS", 1},
        {"ÿ", "Ÿ", 0},
        {"ā", "ÿ", 1},  // outside the code page sorts after it
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tmk::CompareTextCp(U(c.a), U(c.b)), c.result) << c.a << " " << c.b;
        EXPECT_EQ(tmk::SameTextCp(U(c.a), U(c.b)), c.result == 0) << c.a << " " << c.b;
    }
}

TEST(TextLines, SplitsOnEveryLineBreak)
{
    // A line break ends a line and does not separate two: "a\nb\n" gives two lines, "\n" gives one
    // empty line and an empty text none. Only CR followed by LF counts as one break; in the order
    // "\n\r" they are two, with an empty line between.
    const struct {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {" x \r\n y ", {" x ", " y "}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tmk::SplitTextLines(U(c.text)), c.lines) << c.text;
}

TEST(TextLines, ReadsWindows1252)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("in.txt"));
    // Mixes all three kinds of line break in one file. The CR at the end adds no fourth line.
    WriteAll(name, QByteArray("Gr\xF6\xDF" "e\r\nZeile 2\nPreis \x80 5\r"));
    bool ok = false;
    EXPECT_EQ(tmk::ReadTextLines(name, &ok), QStringList({U("Größe"), U("Zeile 2"), U("Preis € 5")}));
    EXPECT_TRUE(ok);

    // Set to true first, so that the false below can only come from the failed read.
    ok = true;
    EXPECT_TRUE(tmk::ReadTextLines(dir.file(QStringLiteral("missing.txt")), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST(TextLines, WritesWindows1252WithCrLf)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("out.txt"));
    // Each line gets its CR LF, the last one too, and a null QString is written as an empty line.
    ASSERT_TRUE(tmk::WriteTextLines(name, {U("Größe"), QString(), U("€ 5")}));
    EXPECT_EQ(ReadAll(name), QByteArray("Gr\xF6\xDF" "e\r\n\r\n\x80 5\r\n"));

    // Rewriting replaces the whole file, also with nothing.
    ASSERT_TRUE(tmk::WriteTextLines(name, {}));
    // An empty list leaves a file of zero length behind; the old one is not deleted.
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_EQ(ReadAll(name), QByteArray());

    // WriteTextFile converts the characters but keeps the line breaks as they are: the lone LF
    // gets no CR, and the CR LF is not doubled.
    ASSERT_TRUE(tmk::WriteTextFile(name, U("a\nä\r\nÿ")));
    EXPECT_EQ(ReadAll(name), QByteArray("a\n\xE4\r\n\xFF"));

    // Missing folders are not created on the way; the only sign of the failure is the return
    // value.
    const QString nowhere = dir.file(QStringLiteral("no/such/folder/out.txt"));
    EXPECT_FALSE(tmk::WriteTextLines(nowhere, {U("x")}));
    EXPECT_FALSE(tmk::WriteTextFile(nowhere, U("x")));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("no"))));
}

} // namespace
