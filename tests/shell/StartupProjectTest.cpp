// The choice of the project opened at start-up: command line, reload setting, default project.
#include "shell/StartupProject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class StartupProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        for (const char* name : {"a.vt7", "b.vt7", "with blank.vt7", "last.vt7", "prj/DEFAULT.vt7"}) {
            QDir().mkpath(QFileInfo(at(name)).absolutePath());
            QFile f(at(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(at("emptyprj"));
        QDir().mkpath(at("folder.vt7"));
    }
    QString at(const char* name) const { return root + QLatin1Char('/') + QString::fromUtf8(name); }

    QTemporaryDir tmp;
    QString root;
};

TEST_F(StartupProjectTest, ChoiceTable)
{
    const QString exe = QStringLiteral("/usr/bin/vantrose");
    struct Row {
        const char* what;
        QStringList params;
        bool reload;
        QString reloadProject;
        QString projectDir;
        QString expected;
    };
    const Row rows[] = {
        {"program path alone, nothing else: empty", {}, false, {}, at("emptyprj"), {}},
        {"program path alone falls to the default project", {}, false, {}, at("prj"), at("prj/DEFAULT.vt7")},
        {"project folder given with its separator", {}, false, {}, at("prj/"), at("prj/DEFAULT.vt7")},
        {"one existing file", {at("a.vt7")}, false, {}, at("prj"), at("a.vt7")},
        {"two existing files: the second", {at("a.vt7"), at("b.vt7")}, false, {}, at("prj"), at("b.vt7")},
        {"existing then missing: the existing one",
         {at("a.vt7"), at("missing.vt7")},
         false,
         {},
         {},
         at("a.vt7")},
        {"a path with a blank passed unquoted",
         {at("with"), QStringLiteral("blank.vt7")},
         false,
         {},
         {},
         at("with blank.vt7")},
        {"a folder is not a file", {at("folder.vt7")}, false, {}, at("emptyprj"), {}},
        {"missing file on the command line falls through to reload",
         {at("missing.vt7")},
         true,
         at("last.vt7"),
         at("prj"),
         at("last.vt7")},
        {"command line wins over reload", {at("a.vt7")}, true, at("last.vt7"), at("prj"), at("a.vt7")},
        {"reload on, file exists", {}, true, at("last.vt7"), at("prj"), at("last.vt7")},
        {"reload off ignores the reload file", {}, false, at("last.vt7"), at("prj"), at("prj/DEFAULT.vt7")},
        {"reload on but the file has gone: default project",
         {},
         true,
         at("gone.vt7"),
         at("prj"),
         at("prj/DEFAULT.vt7")},
        {"reload on, file gone, no default project", {}, true, at("gone.vt7"), at("emptyprj"), {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        StartupProjectInputs in;
        in.arguments = QStringList{exe} + r.params;
        in.reloadLastProject = r.reload;
        in.reloadProject = r.reloadProject;
        in.projectDir = r.projectDir;
        in.defaultExtension = QStringLiteral("vt7");
        EXPECT_EQ(ChooseStartupProject(in), r.expected);
    }
}

TEST_F(StartupProjectTest, DefaultProjectUsesTheDefaultExtension)
{
    StartupProjectInputs in;
    in.arguments = {QStringLiteral("vantrose")};
    in.projectDir = at("prj");
    in.defaultExtension = QStringLiteral("vt5");
    EXPECT_EQ(ChooseStartupProject(in), QString());
    in.defaultExtension = QStringLiteral("vt7");
    EXPECT_EQ(ChooseStartupProject(in), at("prj/DEFAULT.vt7"));
}

TEST_F(StartupProjectTest, RelativeCommandLineFileBecomesAbsolute)
{
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    StartupProjectInputs in;
    in.arguments = {QStringLiteral("vantrose"), QStringLiteral("a.vt7")};
    const QString chosen = ChooseStartupProject(in);
    QDir::setCurrent(old);
    EXPECT_EQ(chosen, QFileInfo(at("a.vt7")).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(chosen).isAbsolute());
}

} // namespace
