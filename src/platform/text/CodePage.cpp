/*
 * Converts text between UTF-16 and Windows-1252 bytes and applies the case, sorting and line rules
 * that go with that byte set. ByteOf and the table kHigh are the base: OnlyCodePageChars uses them
 * to put '?' for what has no byte, Weight to order characters. ToCodePage and FromCodePage take
 * Qt's codec when it exists and the table functions otherwise. A file read goes through
 * FromCodePage to SplitTextLines; a write goes from WriteTextLines through WriteTextFile and
 * ToCodePage to WriteBytes.
 */
#include "platform/text/CodePage.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tmk {

namespace {

constexpr const char *kCodecName = "windows-1252";

// Characters of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a code point, or -1 when the code page has none.
constexpr int ByteOf(char32_t cp)
{
    // U+0080 to U+009F are not their own bytes and must be looked up: U+0081 is in the table and
    // gives 0x81, U+0080 is not and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return 0x80 + i;
    return -1;
}

char16_t CharOf(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b); }

// Replaces every code point outside the code page (a surrogate pair counts as one) by '?'.
QString OnlyCodePageChars(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Both halves are consumed together to give one '?'. A lone half goes to the else branch
        // and gives one '?' too, since ByteOf finds no byte for it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += QLatin1Char('?');
            ++i;
        } else {
            out += ByteOf(c.unicode()) < 0 ? QChar(QLatin1Char('?')) : c;
        }
    }
    return out;
}

constexpr char16_t UpperCp(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return c - 0x20;
    // 0xF7 is the division sign between the letters. 0xFF is kept out because 0xFF - 0x20 would be
    // 0xDF, the sharp s.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    switch (c) {
    case 0xFF: return 0x0178;  // ÿ
    case 0x0161: return 0x0160; // š
    case 0x0153: return 0x0152; // œ
    case 0x017E: return 0x017D; // ž
    default: return c;
    }
}

char16_t LowerCp(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c + 0x20;
    // Ends at 0xDE so that the sharp s (0xDF) stays; 0xD7 is the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    switch (c) {
    case 0x0178: return 0xFF;
    case 0x0160: return 0x0161;
    case 0x0152: return 0x0153;
    case 0x017D: return 0x017E;
    default: return c;
    }
}

// Sort weight: the code page byte, characters outside it after every byte.
constexpr int Weight(char16_t c)
{
    const int b = ByteOf(c);
    return b >= 0 ? b : 0x100 + c;
}

// Weight of the upper case of each Latin-1 character: sorting compares texts character by
// character, and nearly every character of a regatta is one of these.
constexpr std::array<std::uint16_t, 256> kUpperWeight = [] {
    // 16 bits are enough: the largest entry is 0x19F, for U+009F, which has no byte and weighs
    // 0x100 + 0x9F.
    std::array<std::uint16_t, 256> w{};
    for (int c = 0; c < 256; ++c)
        w[size_t(c)] = std::uint16_t(Weight(UpperCp(char16_t(c))));
    return w;
}();

int UpperWeight(char16_t c) { return c < 256 ? kUpperWeight[c] : Weight(UpperCp(c)); }

bool WriteBytes(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

namespace codepage_detail {

QByteArray EncodeWithTable(const QString &text)
{
    // After this step ByteOf cannot return -1 below, so each cast gets a real byte.
    const QString clean = OnlyCodePageChars(text);
    QByteArray out;
    out.reserve(clean.size());
    for (QChar c : clean)
        out += static_cast<char>(ByteOf(c.unicode()));
    return out;
}

QString DecodeWithTable(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out += QChar(CharOf(static_cast<unsigned char>(b)));
    return out;
}

bool SystemCodecAvailable()
{
    // Asked once and kept. Both directions must exist, so that encoding and decoding switch to the
    // table together.
    static const bool available = QStringDecoder(kCodecName).isValid() && QStringEncoder(kCodecName).isValid();
    return available;
}

} // namespace codepage_detail

QByteArray ToCodePage(const QString &text)
{
    if (!codepage_detail::SystemCodecAvailable())
        return codepage_detail::EncodeWithTable(text);
    // The system codec would write its own substitute byte (0x1A); the program writes '?'.
    QStringEncoder encoder(kCodecName);
    return encoder.encode(OnlyCodePageChars(text));
}

QString FromCodePage(const QByteArray &bytes)
{
    if (!codepage_detail::SystemCodecAvailable())
        return codepage_detail::DecodeWithTable(bytes);
    QStringDecoder decoder(kCodecName);
    return decoder.decode(bytes);
}

qsizetype FirstOutsideCodePage(QStringView text)
{
    const char16_t *p = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = p[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            continue;
        if (ByteOf(c) < 0)
            return i;
    }
    return -1;
}

// Walks sequence by sequence and gives up at the first byte that breaks the rules. Plain ASCII
// returns false, as it reads the same in both encodings. "Grün" holds 0xFC in Windows-1252, which
// begins no sequence, and returns false; in UTF-8 it holds 0xC3 0xBC and returns true.
bool LooksLikeUtf8(const QByteArray &bytes)
{
    bool multibyte = false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        // 0x80..0xBF cannot begin a sequence, and 0xC0 and 0xC1 would begin only overlong forms;
        // they all end in the last else.
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                lo = 0xA0; // no overlong forms
            else if (b == 0xED)
                hi = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F; // nothing above U+10FFFF
        } else {
            return false;
        }
        // Must come before the reads below, which go up to p[i + extra].
        if (i + extra >= n)
            return false; // sequence cut off at the end
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        multibyte = true;
        i += extra + 1;
    }
    return multibyte;
}

QString Utf8ToCodePageText(const QByteArray &bytes)
{
    // fromUtf8 turns invalid bytes into U+FFFD, which has no byte here and so also becomes '?'.
    return OnlyCodePageChars(QString::fromUtf8(bytes));
}

char16_t UpperCharCp(char16_t c) { return UpperCp(c); }

QString UpperCaseCp(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = QChar(UpperCp(c.unicode()));
    return out;
}

QString LowerCaseCp(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = QChar(LowerCp(c.unicode()));
    return out;
}

namespace codepage_detail {

// Must order texts as the inline CompareTextCp does, which hands over in mid-comparison. It does,
// because an ASCII character weighs its own upper-case code.
int CompareTextFrom(QStringView a, QStringView b, qsizetype i)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        // Different characters can weigh the same: U+00E4 and U+00C4 both weigh 0xC4, and the loop
        // goes on.
        const int wa = UpperWeight(pa[i]);
        const int wb = UpperWeight(pb[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace codepage_detail

// The explicit views select the inline overload; passing a and b unchanged would call this
// function again without end.
int CompareTextCp(const QString &a, const QString &b) { return CompareTextCp(QStringView(a), QStringView(b)); }

bool SameTextCp(const QString &a, const QString &b)
{
    return a.size() == b.size() && CompareTextCp(a, b) == 0;
}

QStringList SplitTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // Without this skip the LF of a CR LF would add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // "a\r\nb" gives "a" and "b", "a\r\n" only "a", and an empty text no line.
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QStringList ReadTextLines(const QString &fileName, bool *ok)
{
    QFile file(fileName);
    const bool opened = file.open(QIODevice::ReadOnly);
    // An empty file gives no lines either, but with *ok true.
    if (ok)
        *ok = opened;
    if (!opened)
        return {};
    return SplitTextLines(FromCodePage(file.readAll()));
}

bool WriteTextLines(const QString &fileName, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return WriteTextFile(fileName, text);
}

bool WriteTextFile(const QString &fileName, const QString &wholeText)
{
    return WriteBytes(fileName, ToCodePage(wholeText));
}

} // namespace tmk
