// A file written whole or not at all, also where the system cuts a write short.
#include "platform/text/GanzeDatei.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

using namespace tmk;
using namespace tmtest;

// Goes from 3 bytes to 5000 and then to none, so both a longer and a shorter content must replace
// the old one completely.
TEST(GanzeDatei, WritesTheBytesAndReplacesAnOlderFile)
{
    TempDir dir;
    const QString datei = dir.file("liste.txt");
    WriteAll(datei, "alt");
    QString grund;
    EXPECT_EQ(GanzeDateiSchreiben(datei, QByteArray(5000, 'x'), grund), DateiFehler::Keiner);
    EXPECT_EQ(ReadAll(datei), QByteArray(5000, 'x'));
    EXPECT_EQ(GanzeDateiSchreiben(datei, QByteArray(), grund), DateiFehler::Keiner);
    EXPECT_EQ(QFile(datei).size(), 0) << "an empty file is a file";
}

TEST(GanzeDatei, AWriteCutShortLeavesTheOldFile)
{
    TempDir dir;
    const QString datei = dir.file("liste.txt");
    WriteAll(datei, "alte Liste");
    QString grund;
    // Declared outside the braces so that the result can be checked after grenze is gone.
    DateiFehler f;
    {
        // More than the limit: the system writes part and refuses the rest.
        Dateigrenze grenze(200);
        f = GanzeDateiSchreiben(datei, QByteArray(700, 'x'), grund);
    }
    EXPECT_EQ(f, DateiFehler::Schreiben);
    // The system's text for EFBIG, compared literally, so the system messages must be in English
    // here.
    EXPECT_EQ(grund, "File too large");
    EXPECT_EQ(ReadAll(datei), "alte Liste");
    // Hidden files are listed as well, so a temporary file left behind under a dotted name would
    // show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"liste.txt"}));
}

TEST(GanzeDatei, AFolderThatCannotBeWrittenFailsToOpen)
{
    QString grund;
    // Linux lets nobody create ordinary files in /proc, not even root, so this fails for every
    // user.
    EXPECT_EQ(GanzeDateiSchreiben(QStringLiteral("/proc/liste.txt"), "x", grund), DateiFehler::Oeffnen);
    EXPECT_FALSE(grund.isEmpty());
}

TEST(GanzeDatei, AFolderUnderTheNameCarriesTheSystemsText)
{
    TempDir dir;
    QString grund;
    // A folder under the name: Qt would say so in a sentence of its own.
    const QString ordner = dir.file("liste.htm");
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_EQ(GanzeDateiSchreiben(ordner, "x", grund), DateiFehler::Oeffnen);
    // The reason must be the bare system text for EISDIR, which is taken from strerror so that the
    // test holds in any system language.
    EXPECT_EQ(grund, QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
}

TEST(GanzeDatei, AFileThatMayNotBeWrittenCarriesTheSystemsText)
{
    TempDir dir;
    QString grund;
    const QString datei = dir.file("fest.txt");
    WriteAll(datei, "alt");
    ASSERT_TRUE(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Root may write in spite of the permission bits; the call below would then succeed, so the
    // test is skipped.
    if (QFileInfo(datei).isWritable())
        GTEST_SKIP() << "permissions do not stop this user";
    EXPECT_EQ(GanzeDateiSchreiben(datei, "neu", grund), DateiFehler::Oeffnen);
    EXPECT_EQ(grund, QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_EQ(ReadAll(datei), "alt");
}
