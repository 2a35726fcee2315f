// The settings-file class: names ignoring case, layout and unknown keys kept, writes only when
// marked changed, atomic and never over a read-only or unreadable file, encodings kept.
#include "platform/NWQIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const QByteArray kShared = "; shared by the maker's programs\r\n"
                           "[NWQ]\r\n"
                           "Last app=/opt/zembrick/zk\r\n"
                           "\r\n"
                           "[Vantrose 7]\r\n"
                           "AutoSave=5\r\n"
                           "  Exit Prompt = 1 \r\n"
                           "Unknown Key=kept as it is\r\n"
                           "=orphan value\r\n"
                           "\r\n"
                           "[Zembrick]\r\n"
                           "PRJDir=/home/u/Zembrick/\r\n";

class IniFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("NWQ_Apps.ini")) const { return dir.filePath(name); }
};

TEST_F(IniFileTest, ReadsSectionsAndKeysIgnoringCaseAndBlanks)
{
    writeBytes(path(), kShared);
    const TNWQIniFile ini(path());
    EXPECT_TRUE(ini.Loaded());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("vantrose 7"), QStringLiteral("AUTOSAVE"), -1), 5);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Vantrose 7"), QStringLiteral("exit prompt"), false));
    EXPECT_EQ(ini.ReadString(QStringLiteral("ZEMBRICK"), QStringLiteral("prjdir"), {}),
              QStringLiteral("/home/u/Zembrick/"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Vantrose 7"), QStringLiteral("Missing"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_EQ(ini.ReadSections(),
              (QStringList{QStringLiteral("NWQ"), QStringLiteral("Vantrose 7"), QStringLiteral("Zembrick")}));
    // The line "=orphan value" has no key: it is kept but is not a key.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Vantrose 7")),
              (QStringList{QStringLiteral("AutoSave"), QStringLiteral("Exit Prompt"), QStringLiteral("Unknown Key")}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("nwq")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Headings")));
}

TEST_F(IniFileTest, NumbersAndFlagsFollowTheIniRules)
{
    writeBytes(path(), "[S]\nA=12\nB=-7\nC=$1F\nD=0x10\nE=true\nF=12abc\nG=\nH=0\nI=2\n");
    const TNWQIniFile ini(path());
    struct Row {
        const char* key;
        int integer;  // with default 99
        bool flagDef; // flag read with default true
    } rows[] = {
        {"A", 12, true}, {"B", -7, true}, {"C", 31, true},  {"D", 16, true}, {"E", 99, true},
        {"F", 99, true}, {"G", 99, true}, {"H", 0, false}, {"I", 2, true},  {"Z", 99, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QString::fromLatin1(r.key), 99), r.integer);
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QString::fromLatin1(r.key), true), r.flagDef);
    }
    // "true" is not an ini flag: the default holds either way.
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("E"), false));
}

TEST_F(IniFileTest, OnlyReadsAndPlainWritesNeverRewriteTheFile)
{
    writeBytes(path(), kShared);
    const QDateTime before = QFileInfo(path()).lastModified();
    TNWQIniFile ini(path());
    ini.WriteString(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), QStringLiteral("9"));
    ini.DeleteKey(QStringLiteral("NWQ"), QStringLiteral("Last app"));
    ini.EraseSection(QStringLiteral("Zembrick"));
    EXPECT_FALSE(ini.DataChanged());
    EXPECT_EQ(ini.UpdateFile(), IniWriteStatus::Unchanged);
    EXPECT_EQ(readBytes(path()), kShared);
    EXPECT_EQ(QFileInfo(path()).lastModified(), before);
}

TEST_F(IniFileTest, PlainWritesReachTheDiskWithALaterSave)
{
    writeBytes(path(), kShared);
    TNWQIniFile ini(path());
    ini.WriteString(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), QStringLiteral("9"));
    ini.SaveInteger(QStringLiteral("Vantrose 7"), QStringLiteral("TileCount"), 12);
    EXPECT_TRUE(ini.DataChanged());
    EXPECT_EQ(ini.UpdateFile(), IniWriteStatus::Written);
    EXPECT_FALSE(ini.DataChanged());
    const QByteArray expected = "; shared by the maker's programs\r\n"
                                "[NWQ]\r\n"
                                "Last app=/opt/zembrick/zk\r\n"
                                "\r\n"
                                "[Vantrose 7]\r\n"
                                "AutoSave=9\r\n"
                                "  Exit Prompt = 1 \r\n"
                                "Unknown Key=kept as it is\r\n"
                                "=orphan value\r\n"
                                "TileCount=12\r\n"
                                "\r\n"
                                "[Zembrick]\r\n"
                                "PRJDir=/home/u/Zembrick/\r\n";
    EXPECT_EQ(readBytes(path()), expected);
}

TEST_F(IniFileTest, SaveWithAnEmptyKeyMarksButWritesNothing)
{
    writeBytes(path(), kShared);
    TNWQIniFile ini(path());
    ini.SaveString(QStringLiteral("Vantrose 7"), QString(), QStringLiteral("x"));
    ini.SaveBool(QStringLiteral("Vantrose 7"), QStringLiteral("  "), true);
    EXPECT_TRUE(ini.DataChanged());
    EXPECT_EQ(ini.UpdateFile(), IniWriteStatus::Written);
    EXPECT_EQ(readBytes(path()), kShared);
}

TEST_F(IniFileTest, NewSectionsAndFilesGetCrLfAndABlankLineBetweenSections)
{
    TNWQIniFile ini(path());
    EXPECT_TRUE(ini.Loaded()); // a missing file reads as empty
    ini.SaveString(QStringLiteral("Vantrose 7"), QStringLiteral("Theme"), QStringLiteral("Lavender Classico"));
    ini.SaveBool(QStringLiteral("Vantrose 7"), QStringLiteral("Reload"), false);
    ini.SaveString(QStringLiteral("Users"), QStringLiteral("ABC"), QStringLiteral("15/03/2024"));
    ASSERT_EQ(ini.UpdateFile(), IniWriteStatus::Written);
    EXPECT_EQ(readBytes(path()),
              QByteArray("[Vantrose 7]\r\nTheme=Lavender Classico\r\nReload=0\r\n\r\n[Users]\r\nABC=15/03/2024\r\n"));
}

TEST_F(IniFileTest, LineFeedFilesStayLineFeedAndLineBreaksInValuesCannotSplitAKey)
{
    writeBytes(path(), "[A]\nx=1\n");
    TNWQIniFile ini(path());
    ini.SaveString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("two\r\nlines\n[Evil]"));
    ASSERT_EQ(ini.UpdateFile(), IniWriteStatus::Written);
    EXPECT_EQ(readBytes(path()), QByteArray("[A]\nx=1\ny=two lines [Evil]\n"));
    EXPECT_FALSE(TNWQIniFile(path()).SectionExists(QStringLiteral("Evil")));
}

TEST_F(IniFileTest, EncodingsAreKept)
{
    // Windows-1252: the euro sign is byte 0x80, e-acute 0xE9.
    writeBytes(path(QStringLiteral("ansi.ini")), "[S]\nPrice=\x80 5\nName=Caf\xE9\n");
    {
        TNWQIniFile ini(path(QStringLiteral("ansi.ini")));
        EXPECT_EQ(ini.Encoding(), IniEncoding::Cp1252);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Price"), {}), QString::fromUtf8("€ 5"));
        ini.SaveString(QStringLiteral("S"), QStringLiteral("Town"), QString::fromUtf8("Zürich"));
        ASSERT_EQ(ini.UpdateFile(), IniWriteStatus::Written);
        EXPECT_EQ(readBytes(path(QStringLiteral("ansi.ini"))),
                  QByteArray("[S]\nPrice=\x80 5\nName=Caf\xE9\nTown=Z\xFCrich\n"));
    }
    // UTF-8 with its mark stays UTF-8 with its mark.
    writeBytes(path(QStringLiteral("utf8.ini")), "\xEF\xBB\xBF[S]\nName=Caf\xC3\xA9\n");
    {
        TNWQIniFile ini(path(QStringLiteral("utf8.ini")));
        EXPECT_EQ(ini.Encoding(), IniEncoding::Utf8Bom);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Name"), {}), QString::fromUtf8("Café"));
        ini.SaveString(QStringLiteral("S"), QStringLiteral("Town"), QString::fromUtf8("Zürich"));
        ASSERT_EQ(ini.UpdateFile(), IniWriteStatus::Written);
        EXPECT_EQ(readBytes(path(QStringLiteral("utf8.ini"))),
                  QByteArray("\xEF\xBB\xBF[S]\nName=Caf\xC3\xA9\nTown=Z\xC3\xBCrich\n"));
    }
}

// Regression: a value Windows-1252 cannot hold would have been written as "?" and lost.
TEST_F(IniFileTest, AValueWindows1252CannotHoldTurnsTheFileIntoUtf8RatherThanLosingIt)
{
    writeBytes(path(), "[S]\nName=Caf\xE9\n");
    TNWQIniFile ini(path());
    const QString greek = QString::fromUtf8("/home/Ωμέγα/projects");
    ini.SaveString(QStringLiteral("S"), QStringLiteral("PRJDir"), greek);
    ASSERT_EQ(ini.UpdateFile(), IniWriteStatus::Written);
    EXPECT_EQ(ini.Encoding(), IniEncoding::Utf8Bom);
    const TNWQIniFile back(path());
    EXPECT_EQ(back.Encoding(), IniEncoding::Utf8Bom);
    EXPECT_EQ(back.ReadString(QStringLiteral("S"), QStringLiteral("PRJDir"), {}), greek);
    EXPECT_EQ(back.ReadString(QStringLiteral("S"), QStringLiteral("Name"), {}), QString::fromUtf8("Café"));
}

TEST_F(IniFileTest, CopyIniValuesAddsOnlyMissingKeys)
{
    writeBytes(path(QStringLiteral("old.ini")), "[A]\nx=old\ny=2\n[B]\nz=3\n");
    writeBytes(path(), "[A]\nX=new\n");
    TNWQIniFile ini(path());
    EXPECT_EQ(ini.CopyIniValues(path(QStringLiteral("old.ini"))), 2);
    EXPECT_TRUE(ini.DataChanged());
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("x"), {}), QStringLiteral("new"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("y"), {}), QStringLiteral("2"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("B"), QStringLiteral("z"), {}), QStringLiteral("3"));

    TNWQIniFile other(path(QStringLiteral("fresh.ini")));
    EXPECT_EQ(other.CopyIniValues(path(QStringLiteral("no such file.ini"))), 0);
    EXPECT_FALSE(other.DataChanged());
}

TEST_F(IniFileTest, EmptySectionsExist)
{
    writeBytes(path(), "[Headings]\n[Vantrose 7]\nA=1\n");
    const TNWQIniFile ini(path());
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("HEADINGS")));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("Headings")).isEmpty());
}

// A read-only settings file is never made writable nor replaced by a rename.
TEST_F(IniFileTest, AReadOnlyFileIsReportedAndLeftAlone)
{
    writeBytes(path(), kShared);
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    TNWQIniFile ini(path());
    ini.SaveInteger(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), 1);
    EXPECT_EQ(ini.UpdateFile(), IniWriteStatus::ReadOnly);
    EXPECT_TRUE(ini.DataChanged());
    EXPECT_FALSE(ini.WriteError().isEmpty());
    EXPECT_EQ(readBytes(path()), kShared);
    EXPECT_EQ(QFileInfo(path()).permissions() & QFileDevice::WriteOwner,
              QFileDevice::Permissions());
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Regression: a file that could not be read would have been replaced by one holding only this
// program's keys.
TEST_F(IniFileTest, AFileThatCouldNotBeReadIsNeverWritten)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    TNWQIniFile ini(path());
    EXPECT_FALSE(ini.Loaded());
    ini.SaveInteger(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), 1);
    EXPECT_EQ(ini.UpdateFile(), IniWriteStatus::NotLoaded);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(IniFileTest, WritingIntoAMissingFolderFailsWithoutCreatingAnything)
{
    TNWQIniFile ini(dir.filePath(QStringLiteral("no/such/folder/NWQ_Apps.ini")));
    ini.SaveInteger(QStringLiteral("S"), QStringLiteral("k"), 1);
    EXPECT_EQ(ini.UpdateFile(), IniWriteStatus::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no"))));
}

TEST_F(IniFileTest, RemoveEmptyKeyLinesDeletesOnlyKeylessLines)
{
    writeBytes(path(), kShared + "  = indented orphan\r\n");
    EXPECT_EQ(RemoveEmptyKeyLines(path()), 2);
    QByteArray expected = kShared;
    expected.replace("=orphan value\r\n", "");
    EXPECT_EQ(readBytes(path()), expected);
    // Nothing to remove: the file is not touched.
    const QDateTime before = QFileInfo(path()).lastModified();
    EXPECT_EQ(RemoveEmptyKeyLines(path()), 0);
    EXPECT_EQ(QFileInfo(path()).lastModified(), before);
    EXPECT_EQ(RemoveEmptyKeyLines(path(QStringLiteral("missing.ini"))), 0);
}

TEST_F(IniFileTest, RemoveEmptyKeyLinesOnAReadOnlyFileReportsAndKeepsIt)
{
    writeBytes(path(), "[S]\n=x\n");
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    EXPECT_EQ(RemoveEmptyKeyLines(path()), -1);
    EXPECT_EQ(readBytes(path()), QByteArray("[S]\n=x\n"));
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
} // namespace vt
