#include "core/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

class FoldersTest : public ::testing::Test
{
protected:
    QString p(const QString& rel) const { return dir.path() + "/" + rel; }
    QTemporaryDir dir;
    const QString program = "/opt/vantrose/bin";
};

TEST_F(FoldersTest, MakerFolderIsCreatedUnlessTheGroupFolderExists)
{
    EXPECT_EQ(ResolveUserDataFolder(p("data"), program), p("data/Orvandell"));
    EXPECT_TRUE(QFileInfo(p("data/Orvandell")).isDir());
    QDir().mkpath(p("data2/NWQ"));
    EXPECT_EQ(ResolveUserDataFolder(p("data2"), program), p("data2/NWQ"));
    EXPECT_FALSE(QFileInfo::exists(p("data2/Orvandell")));
    EXPECT_EQ(ResolveCommonDataFolder(p("data2"), program), p("data2/NWQ"));
    EXPECT_EQ(ResolveHeadingsFolder(p("data2/NWQ")), p("data2/NWQ/Headings"));
    EXPECT_TRUE(QFileInfo(p("data2/NWQ/Headings")).isDir());
}

TEST_F(FoldersTest, FallbacksWhenAFolderCannotBeMade)
{
    // A plain file where a folder should be: nothing can be created below it.
    QFile f(p("blocked"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(ResolveUserDataFolder(p("blocked"), program), ""); // tried again next time
    EXPECT_EQ(ResolveUserDataFolder("", program), program);
    EXPECT_EQ(ResolveCommonAppDataPath("", program), program);
    EXPECT_EQ(ResolveCommonAppDataPath(p("blocked/x"), program), program);
    EXPECT_EQ(ResolveCommonDataFolder(p("blocked"), program), program);
    EXPECT_EQ(ResolveHeadingsFolder(p("blocked")), "");
    EXPECT_EQ(ResolveDefaultProjectFolder(p("blocked"), program), program);
    EXPECT_EQ(ResolveDefaultProjectFolder("", program), program);
}

TEST_F(FoldersTest, DefaultProjectFolderRules)
{
    EXPECT_EQ(ResolveDefaultProjectFolder(p("docs1"), program), p("docs1/Orvandell/Vantrose"));
    EXPECT_TRUE(QFileInfo(p("docs1/Orvandell/Vantrose")).isDir());

    QDir().mkpath(p("docs2/NWQ"));
    EXPECT_EQ(ResolveDefaultProjectFolder(p("docs2"), program), p("docs2/NWQ/Vantrose"));

    QDir().mkpath(p("docs3/NWQ/Vantrose 5"));
    EXPECT_EQ(ResolveDefaultProjectFolder(p("docs3"), program), p("docs3/NWQ/Vantrose 5"));

    QDir().mkpath(p("docs4/Orvandell/Vantrose 5"));
    EXPECT_EQ(ResolveDefaultProjectFolder(p("docs4/"), program), p("docs4/Orvandell/Vantrose 5"));
}

} // namespace
} // namespace vt
