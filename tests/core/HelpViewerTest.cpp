#include "core/HelpViewer.h"
#include "core/Config.h"
#include "core/SystemOpener.h"

#include "fakes/RecordingPrompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace vt
{
namespace
{

using test::RecordingPrompts;

class RecordingOpener : public SystemOpener
{
public:
    RecordingOpener() { SetOpener(this); }
    ~RecordingOpener() override { SetOpener(nullptr); }
    OpenStatus openAddress(const QString& a) override
    {
        opened << a;
        return OpenStatus::Opened;
    }
    OpenStatus openDocument(const QString& p) override
    {
        opened << p;
        return OpenStatus::Opened;
    }
    QStringList opened;
};

class HelpViewerTest : public ::testing::Test
{
protected:
    void SetUp() override { savedHelp_ = Config().helpFile; }
    void TearDown() override { Config().helpFile = savedHelp_; }
    QString write(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("<html><body>help</body></html>\n");
        return path;
    }
    QTemporaryDir dir;
    RecordingPrompts prompts;
    RecordingOpener opener;

private:
    QString savedHelp_;
};

TEST_F(HelpViewerTest, AContextOpensItsOwnPageWhenItExists)
{
    Config().helpFile = write("vt7.htm");
    const QString page = write("100051.htm");
    EXPECT_TRUE(ShowHelp(100051));
    EXPECT_EQ(opener.opened, QStringList{page});
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(HelpViewerTest, AContextWithoutAPageOpensTheHelpFileItself)
{
    Config().helpFile = write("vt7.htm");
    EXPECT_TRUE(ShowHelp(2490));
    EXPECT_TRUE(ShowHelpContents());
    EXPECT_TRUE(ShowHelpSearch()); // no search page: the main page
    const QString main = QDir(dir.path()).absoluteFilePath("vt7.htm");
    EXPECT_EQ(opener.opened, (QStringList{main, main, main}));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(HelpViewerTest, AMissingOrWindowsHelpFileSaysHelpFileNotFound)
{
    const QString chm = dir.filePath("vt7.chm");
    QFile f(chm);
    f.open(QIODevice::WriteOnly);
    f.write("ITSF");
    f.close();
    const QString cases[] = {chm, dir.filePath("gone.htm"), QString()};
    for (const QString& helpFile : cases) {
        prompts.shown.clear();
        Config().helpFile = helpFile;
        EXPECT_FALSE(ShowHelp(100051)) << qPrintable(helpFile);
        ASSERT_EQ(prompts.shown.size(), 1u) << qPrintable(helpFile);
        EXPECT_EQ(prompts.shown[0].title, "Error");
        EXPECT_EQ(prompts.shown[0].text, "Help file not found");
        EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("File: ") + helpFile);
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(HelpViewerTest, SearchOpensTheSearchPageWhenThereIsOne)
{
    Config().helpFile = write("vt7.htm");
    const QString search = write("search.htm");
    EXPECT_TRUE(ShowHelpSearch());
    EXPECT_EQ(opener.opened, QStringList{search});
}

TEST_F(HelpViewerTest, AHelpPageThatIsAProgramIsNotOpened)
{
    Config().helpFile = write("vt7.htm");
    const QString page = write("42.htm");
    QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(ShowHelp(42));
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Help error");
    EXPECT_TRUE(prompts.shown[0].text.endsWith(QString::fromLatin1(kRefusedDocumentText)));
}

} // namespace
} // namespace vt
