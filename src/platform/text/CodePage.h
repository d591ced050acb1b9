// The program's one code page, Windows-1252: conversion, case rules and text files in it.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace tmk {

// Text to Windows-1252 bytes; every character the code page cannot hold becomes one '?'.
QByteArray ToCodePage(const QString &text);
// Windows-1252 bytes to text; the five unassigned bytes give the control characters of the
// same number, as Windows does.
QString FromCodePage(const QByteArray &bytes);

// The place of the first character the code page cannot hold (each half of a surrogate pair
// counts as one), -1 when it holds every one: the text comes back from ToCodePage and
// FromCodePage as it was exactly then. No converter is made.
qsizetype FirstOutsideCodePage(QStringView text);

// True when the bytes are valid UTF-8 and hold at least one multibyte sequence.
bool LooksLikeUtf8(const QByteArray &bytes);
// Decodes UTF-8 and keeps what Windows-1252 can hold; every other character becomes '?'.
QString Utf8ToCodePageText(const QByteArray &bytes);

// Case mapping of the code page, one character for one: "ß" stays, "ÿ" <-> "Ÿ", "÷" and "×"
// stay. Characters the code page cannot hold are left as they are.
QString UpperCaseCp(const QString &text);
char16_t UpperCharCp(char16_t c); // the same for one character
QString LowerCaseCp(const QString &text);
// Compares without regard to case: both upper-cased, then by code page byte values
// (characters outside the code page after all others). Returns -1, 0 or 1.
int CompareTextCp(const QString &a, const QString &b);
inline int CompareTextCp(QStringView a, QStringView b);
bool SameTextCp(const QString &a, const QString &b);

// Splits on CR LF, LF or CR; a final line break gives no empty last line.
QStringList SplitTextLines(const QString &text);

// Reads a Windows-1252 text file into its lines; a file that cannot be opened gives no lines
// and *ok false (ok may be null).
QStringList ReadTextLines(const QString &fileName, bool *ok = nullptr);
// Writes the lines in Windows-1252 with CR LF after each, through a temporary file that
// replaces the old one. Returns false when the file cannot be written.
bool WriteTextLines(const QString &fileName, const QStringList &lines);
// Writes the text in Windows-1252 as it is (line breaks unchanged), like WriteTextLines.
bool WriteTextFile(const QString &fileName, const QString &wholeText);

namespace codepage_detail {
// The built-in table used when the system has no windows-1252 codec; the tests hold both
// against each other.
QByteArray EncodeWithTable(const QString &text);
QString DecodeWithTable(const QByteArray &bytes);
bool SystemCodecAvailable();
} // namespace codepage_detail

namespace codepage_detail {
// CompareTextCp from position i on, the texts being equal before it.
int CompareTextFrom(QStringView a, QStringView b, qsizetype i);
} // namespace codepage_detail

// Sorting compares texts all the time: the common ASCII case is done here, inline.
inline int CompareTextCp(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    // Keys share long prefixes (nation letters, padded numbers): the equal part is skipped
    // four characters at a time.
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        const char16_t x = pa[i], y = pb[i];
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return codepage_detail::CompareTextFrom(a, b, i);
        const char16_t ux = x >= u'a' && x <= u'z' ? char16_t(x - 0x20) : x;
        const char16_t uy = y >= u'a' && y <= u'z' ? char16_t(y - 0x20) : y;
        if (ux != uy)
            return ux < uy ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace tmk
