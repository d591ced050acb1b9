/*
 * Keeps no contents in memory: each query loads the whole file as a list of lines, finds the block
 * of the section and then the line of the key inside it. A change edits a copy of that list and
 * hands both the copy and the loaded lines to Store, which compares them before it writes. The
 * typed reads and writes are conversions around ReadString and WriteString, so the rules for
 * finding, adding and replacing a line stand in one place. Lines that are neither header nor key
 * travel along untouched.
 */
#include "platform/text/IniFile.h"

#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/SystemFehler.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <optional>
#include <stdexcept>

namespace tmk {

namespace {

// The name of a "[Name]" line, or nothing for any other line.
std::optional<QString> SectionName(const QString &line)
{
    // Blanks around the brackets and inside them do not count, and text after the first ']' is
    // ignored: " [ Main ] x" gives "Main". A header without ']' still counts, with the rest of the
    // line as its name. "[]" gives an empty name, which is not the same as nothing: it still ends
    // the section before it.
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// The key of a "key=value" line (trimmed), or nothing for comments, headers and other lines.
std::optional<QString> KeyName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // The first '=' divides the line, so a key can never contain one. A line such as "=5" has no
    // key and is passed over like a comment.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    const QString key = line.left(eq).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

// Expects a line for which KeyName gave a name; without an '=' the search yields -1 and the whole
// line would come back. Later equal signs belong to the value: "a=b=c" gives "b=c".
QString ValueOf(const QString &line) { return line.mid(line.indexOf(QLatin1Char('=')) + 1); }

// For names handed in by callers. Names taken from the file come trimmed from SectionName and
// KeyName, so those need just UpperCaseCp before the comparison.
QString MatchForm(const QString &name) { return UpperCaseCp(name.trimmed()); }

// Lines [header, end) of one section block.
struct Block {
    qsizetype header;
    qsizetype end;
};

// Finds the first block of that name only. The block runs to the next header of any name or to the
// end of the list, so it includes trailing blank lines and comments. With "[A]", "x=1", "", "[B]"
// the result for A is {0, 3}.
std::optional<Block> FindSection(const QStringList &lines, const QString &section)
{
    const QString wanted = MatchForm(section);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || UpperCaseCp(*name) != wanted)
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !SectionName(lines[end]))
            ++end;
        return Block{i, end};
    }
    return std::nullopt;
}

// The first line of the key inside the block; the first one counts when a key repeats.
std::optional<qsizetype> FindKey(const QStringList &lines, const Block &block, const QString &key)
{
    const QString wanted = MatchForm(key);
    for (qsizetype i = block.header + 1; i < block.end; ++i) {
        const auto name = KeyName(lines[i]);
        if (name && UpperCaseCp(*name) == wanted)
            return i;
    }
    return std::nullopt;
}

// Leaves *out alone on failure. The loop admits nothing but ASCII digits and one leading sign;
// toInt then refuses what is left over, a sign without digits or a number outside the int range
// such as 2147483648.
bool ParseInteger(const QString &text, int *out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool sign = i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'));
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    bool ok = false;
    const int value = t.toInt(&ok, 10);
    if (ok)
        *out = value;
    return ok;
}

QString OneLine(QString value)
{
    // The pair goes first so that it becomes one blank instead of two. A break left in a value
    // would split it on the next load, and its second half could then pass for a key or a section
    // header.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace

IniFile::IniFile(const QString &fileName) : fileName_(fileName) {}

QString IniFile::ReadPath(const QString &section, const QString &key, const QString &def) const
{
    const QString value = ReadString(section, key, def);
    // Undoes WritePath: the text was read as code page characters, so turning it back gives the
    // bytes as they stand in the file. If these look like UTF-8 they are decoded as such,
    // otherwise the text stays as read. The default passes through the same test.
    const QByteArray bytes = ToCodePage(value);
    return LooksLikeUtf8(bytes) ? QString::fromUtf8(bytes) : value;
}

void IniFile::WritePath(const QString &section, const QString &key, const QString &value)
{
    const QByteArray cp = ToCodePage(value);
    // The value may go out plainly if it survives the round trip through the code page and
    // ReadPath would not take its bytes for UTF-8. Otherwise its UTF-8 bytes are disguised as code
    // page characters, which Store turns back into those bytes: "ä" would become "Ã¤" and be
    // stored as C3 A4.
    const bool haeltEs = FromCodePage(cp) == value && !LooksLikeUtf8(cp);
    WriteString(section, key, haeltEs ? value : FromCodePage(value.toUtf8()));
}

QStringList IniFile::Load() const
{
    return ReadTextLines(fileName_);
}

void IniFile::Store(const QStringList &lines, const QStringList &before) const
{
    // Leaves the file, its line ends and its time stamp alone when no line changed.
    if (lines == before)
        return;
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    const QByteArray bytes = ToCodePage(text);

    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failed write
    // leaves the old contents in place. errno is cleared first because a number left by an earlier
    // call would otherwise be reported as the cause.
    QSaveFile file(fileName_);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // errno first: Qt's own text may already be translated, and the mapping reads the system's.
        // A save that Qt refuses before any system call leaves no number, and Qt's text may be
        // English: a folder under the name is told by the name itself.
        int fehler = errno;
        if (fehler == 0 && QFileInfo(fileName_).isDir())
            fehler = EISDIR;
        // The system's reason tells the office whether the disk is full or the folder protected.
        QString message = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                              .arg(QDir::toNativeSeparators(fileName_));
        const QString grund = fehler != 0 ? SystemFehlerText(fehler) : SystemFehlerText(file.errorString());
        if (!grund.isEmpty())
            message += QLatin1Char(' ') + grund;
        throw std::runtime_error(message.toStdString());
    }
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const QStringList lines = Load();
    const auto block = FindSection(lines, section);
    if (!block)
        return def;
    const auto at = FindKey(lines, *block, key);
    return at ? ValueOf(lines[*at]) : def;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    // A missing key arrives as an empty string, which ParseInteger refuses, so absent and
    // unreadable values both end at the default.
    int value = def;
    return ParseInteger(ReadString(section, key, QString()), &value) ? value : def;
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    int value = 0;
    return ParseInteger(ReadString(section, key, QString()), &value) ? value != 0 : def;
}

double IniFile::ReadFloat(const QString &section, const QString &key, double def) const
{
    double value = def;
    return TryStrToFloat(ReadString(section, key, QString()), &value) ? value : def;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QStringList before = Load();
    QStringList lines = before;
    const QString clean = OneLine(value);
    const auto block = FindSection(lines, section);
    if (!block) {
        // A new section goes to the end of the file, set off by one blank line unless the file is
        // empty or already ends in a blank line.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + section.trimmed() + QLatin1Char(']');
        lines << key.trimmed() + QLatin1Char('=') + clean;
        Store(lines, before);
        return;
    }
    if (const auto at = FindKey(lines, *block, key)) {
        // Keeps the key exactly as first written, only the value changes.
        QString &line = lines[*at];
        // Everything up to and including the first '=' is kept, so "Name = old" becomes "Name
        // =new": blanks before the sign stay, those after it were part of the old value.
        line = line.left(line.indexOf(QLatin1Char('=')) + 1) + clean;
        Store(lines, before);
        return;
    }
    // A new key goes after the last key of the section, or after its last non-blank line
    // when it has no keys yet; blank lines that separate it from the next section stay behind.
    qsizetype insertAt = -1;
    // With "[A]", "x=1", "", "[B]" the last key is at 1, so insertAt becomes 2 and the new key
    // lands before the blank line. In a section holding only comments the second loop finds the
    // place after the last of them; in an empty one it is right below the header.
    for (qsizetype i = block->header + 1; i < block->end; ++i)
        if (KeyName(lines[i]))
            insertAt = i + 1;
    if (insertAt < 0) {
        insertAt = block->header + 1;
        for (qsizetype i = block->header + 1; i < block->end; ++i)
            if (!lines[i].trimmed().isEmpty())
                insertAt = i + 1;
    }
    lines.insert(insertAt, key.trimmed() + QLatin1Char('=') + clean);
    Store(lines, before);
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString &section, const QString &key, double value)
{
    WriteString(section, key, FloatToStr(value));
}

QList<QPair<QString, QString>> IniFile::ReadSectionValues(const QString &section) const
{
    QList<QPair<QString, QString>> values;
    const QStringList lines = Load();
    const auto block = FindSection(lines, section);
    if (!block)
        return values;
    QSet<QString> seen;
    for (qsizetype i = block->header + 1; i < block->end; ++i) {
        const auto name = KeyName(lines[i]);
        if (!name)
            continue;
        const QString match = UpperCaseCp(*name);
        if (seen.contains(match))
            continue; // a repeated key is hidden by its first line
        seen.insert(match);
        values.append({*name, ValueOf(lines[i])});
    }
    return values;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    for (const auto &entry : ReadSectionValues(section))
        keys << entry.first;
    return keys;
}

QStringList IniFile::ReadSections() const
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &line : Load()) {
        const auto name = SectionName(line);
        if (!name)
            continue;
        const QString match = UpperCaseCp(*name);
        if (seen.contains(match))
            continue;
        seen.insert(match);
        names << *name;
    }
    return names;
}

bool IniFile::SectionExists(const QString &section) const
{
    return FindSection(Load(), section).has_value();
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    const QStringList lines = Load();
    const auto block = FindSection(lines, section);
    return block && FindKey(lines, *block, key).has_value();
}

void IniFile::EraseSection(const QString &section)
{
    const QStringList before = Load();
    QStringList lines = before;
    // FindSection reports one block at a time, so the search repeats until none is left. Stopping
    // after the first would bring a later block of the same name into view for the reads.
    while (const auto block = FindSection(lines, section))
        lines.remove(block->header, block->end - block->header);
    Store(lines, before);
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    const QStringList before = Load();
    QStringList lines = before;
    const auto block = FindSection(lines, section);
    if (!block)
        return;
    Block b = *block;
    while (const auto at = FindKey(lines, b, key)) {
        lines.removeAt(*at);
        // The removal moves the following lines up by one. Without shrinking the block its end
        // would reach into the next section, and a key of the same name there could be deleted
        // too.
        --b.end;
    }
    Store(lines, before);
}

} // namespace tmk
