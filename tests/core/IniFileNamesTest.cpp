// Locating the two settings files through the locator files, and moving them.
#include "core/IniFileNames.h"

#include "core/Folders.h"
#include "platform/IniLocator.h"
#include "platform/NWQIniFile.h"

#include "fakes/RecordingPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

class IniFileNamesTest : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    test::RecordingPrompts prompts;
    QString common, user;

    void SetUp() override
    {
        qputenv(kLocatorDirEnv, QFile::encodeName(tmp.filePath(QStringLiteral("locators"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(tmp.filePath(QStringLiteral("share"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("home"))));
        QDir().mkpath(tmp.filePath(QStringLiteral("share")));
        QDir().mkpath(tmp.filePath(QStringLiteral("home")));
        SetProgramFolder(tmp.filePath(QStringLiteral("prog")));
        ResetFolderCache();
        common = CommonDataFolder();
        user = UserDataFolder();
        SetLocatorAdminOverride(true);
    }
    void TearDown() override
    {
        SetLocatorAdminOverride(std::nullopt);
        qunsetenv(kLocatorDirEnv);
        ResetFolderCache();
    }
};

TEST_F(IniFileNamesTest, WithoutLocatorsTheTwoDefaultFilesDiffer)
{
    InitIniFileNames();
    EXPECT_EQ(MasterIniFileName(), common + QStringLiteral("/NWQ_Apps.ini"));
    EXPECT_EQ(UserIniFileName(), user + QStringLiteral("/NWQ_Apps.ini"));
    EXPECT_FALSE(SingleUserIniFile());
    // The default was written to the machine-wide locator (this user may write it).
    EXPECT_EQ(ReadLocatorValue(LocatorScope::Machine, QStringLiteral("Orvandell"), QStringLiteral("AppsMasterINIFile")),
              MasterIniFileName());
}

TEST_F(IniFileNamesTest, BothLocatorsNamingOneFileMakeASingleUserInstallation)
{
    const QString one = tmp.filePath(QStringLiteral("shared/NWQ_Apps.ini"));
    WriteLocatorValue(LocatorScope::Machine, QStringLiteral("NWQ"), QStringLiteral("AppsMasterINIFile"), one);
    WriteLocatorValue(LocatorScope::User, QStringLiteral("Orvandell"), QStringLiteral("AppsINIFile"), one);
    InitIniFileNames();
    EXPECT_EQ(MasterIniFileName(), one);
    EXPECT_EQ(MasterIniBrand(), QStringLiteral("NWQ"));
    EXPECT_EQ(UserIniBrand(), QStringLiteral("Orvandell"));
    EXPECT_TRUE(SingleUserIniFile());
    EXPECT_TRUE(QDir(tmp.filePath(QStringLiteral("shared"))).exists()); // its folder is made
}

TEST_F(IniFileNamesTest, ABareFileNameMeansTheDefaultFile)
{
    WriteLocatorValue(LocatorScope::Machine, QStringLiteral("Orvandell"), QStringLiteral("AppsMasterINIFile"),
                      QStringLiteral("Other.ini"));
    EXPECT_EQ(FindMasterIniFile(), common + QStringLiteral("/NWQ_Apps.ini"));
    // The machine-wide value is written back with the full path.
    EXPECT_EQ(ReadLocatorValue(LocatorScope::Machine, QStringLiteral("Orvandell"), QStringLiteral("AppsMasterINIFile")),
              common + QStringLiteral("/NWQ_Apps.ini"));
}

TEST_F(IniFileNamesTest, MovingAFileCopiesTheMissingKeysAndIgnoresLetterCase)
{
    InitIniFileNames();
    {
        TNWQIniFile old(UserIniFileName());
        old.SaveString(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), QStringLiteral("5"));
        ASSERT_EQ(old.UpdateFile(), IniWriteStatus::Written);
    }
    const QString moved = tmp.filePath(QStringLiteral("elsewhere/Mine.ini"));
    ChangeUserIniFile(moved);
    EXPECT_EQ(UserIniFileName(), moved);
    EXPECT_EQ(TNWQIniFile(moved).ReadString(QStringLiteral("Vantrose 7"), QStringLiteral("AutoSave"), {}),
              QStringLiteral("5"));
    EXPECT_EQ(ReadLocatorValue(LocatorScope::User, QStringLiteral("Orvandell"), QStringLiteral("AppsINIFile")), moved);
    const auto shown = prompts.shown.size();
    ChangeUserIniFile(tmp.filePath(QStringLiteral("ELSEWHERE/mine.INI")));
    EXPECT_EQ(UserIniFileName(), moved);
    EXPECT_EQ(prompts.shown.size(), shown);
}

TEST_F(IniFileNamesTest, OnlyAnAdministratorMovesTheProgramWideFile)
{
    InitIniFileNames();
    const QString before = MasterIniFileName();
    SetLocatorAdminOverride(false);
    const QString target = tmp.filePath(QStringLiteral("m/NWQ_Apps.ini"));
    ChangeMasterIniFile(target);
    EXPECT_EQ(MasterIniFileName(), before);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Master INI file name could not be changed to ") + target +
                                         QStringLiteral(": You need Administrator privileges to do this"));
}

} // namespace
} // namespace vt
