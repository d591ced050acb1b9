// The program's ini files: Windows-1252 text with CR LF, sections and keys matched without
// regard to case (umlauts included), values kept exactly as written.
//
// Every call reads or rewrites the file itself, so two objects on one file always agree.
// A write changes only the line of its key; comments, blank lines and order stay as they are.
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tmk {

class IniFile {
public:
    explicit IniFile(const QString &fileName);

    QString FileName() const { return fileName_; }

    // The text after the first '=' of the key's line, blanks and quotes included; the default
    // when the file, the section or the key is missing.
    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    // Decimal with an optional sign and blanks around; anything else gives the default.
    int ReadInteger(const QString &section, const QString &key, int def) const;
    // "0" is false, any other whole number true; anything else gives the default.
    bool ReadBool(const QString &section, const QString &key, bool def) const;
    // A number with the program's decimal separator; anything else gives the default.
    double ReadFloat(const QString &section, const QString &key, double def) const;

    // The writes throw std::runtime_error ("Die Datei ... kann nicht geschrieben werden." and the system's reason)
    // when the file cannot be written. A line break in a value is written as a blank.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void WriteFloat(const QString &section, const QString &key, double value);

    // A file or folder name. The file is Windows-1252; a name the code page cannot hold is
    // written as its UTF-8 bytes, which ReadPath recognises, so that it reads back as the same
    // name. A name the code page holds is written as before (unless its bytes would read as
    // UTF-8: then it is written as UTF-8 too).
    QString ReadPath(const QString &section, const QString &key, const QString &def) const;
    void WritePath(const QString &section, const QString &key, const QString &value);

    // Key names as written, in file order.
    QStringList ReadSection(const QString &section) const;
    // Section names as written, in file order.
    QStringList ReadSections() const;
    // Key names and values, in file order.
    QList<QPair<QString, QString>> ReadSectionValues(const QString &section) const;
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;

    // Removes the section with all its lines (every block of that name).
    void EraseSection(const QString &section);
    // Removes the key's line(s) from the section.
    void DeleteKey(const QString &section, const QString &key);

private:
    QStringList Load() const;
    void Store(const QStringList &lines, const QStringList &before) const;

    QString fileName_;
};

} // namespace tmk
