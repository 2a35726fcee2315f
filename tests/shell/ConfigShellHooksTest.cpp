// The configuration's shell hooks make the user's initials the author of every project file saved.

#include "shell/ConfigShellHooks.h"

#include "fakes/FakeClock.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/ProjectValues.h"
#include "steelbeam/BeamSteelData.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class ConfigShellHooksTest : public ::testing::Test
{
protected:
    void SetUp() override { savedInitials = Config().initials; }
    void TearDown() override
    {
        Config().initials = savedInitials;
        SetUserInitialsReader({});
        SetTextSettingReader({});
        SetConfigHooks(nullptr);
        PRJInfo() = TPRJInfo{};
    }

    // The header line and the "last saved" line of a project file written now.
    QStringList savedHeader()
    {
        QStringList ts;
        items.AddSaveLines(ts);
        QStringList out;
        for (const QString& line : ts)
            if (line.contains(QStringLiteral("project file created")) ||
                line.contains(QStringLiteral("[last saved]")))
                out << line;
        return out;
    }

    QString savedInitials;
    test::FakeClock clock; // 15 Mar 2024, 10:30:00
    ItemKindRegistry registry;
    TItemList items{registry};
};

TEST_F(ConfigShellHooksTest, ProjectFilesNameTheUserWhoSavedThem)
{
    // Without the hooks nobody is named.
    Config().initials = QStringLiteral("JRB");
    QStringList lines = savedHeader();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("=15 Mar 2024 by "))) << lines[1].toStdString();

    InstallConfigShellHooks();
    EXPECT_EQ(CurrentUserInitials(), QStringLiteral("JRB"));
    lines = savedHeader();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" by JRB "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("=15 Mar 2024 by JRB"))) << lines[1].toStdString();

    // Initials entered later (the user dialog) are the ones the next save writes.
    Config().initials = QStringLiteral("AK");
    lines = savedHeader();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" by AK"))) << lines[1].toStdString();
}

} // namespace

namespace
{

// The reset of the default member data (after the preferences are read, on a new project and on
// closing one) puts the default beam steel choices back and keeps the rest of the record.
TEST(ConfigShellHooksDefaults, ResetPutsTheBeamSteelDefaultsBack)
{
    ConfigShellHooks hooks;
    hooks.SetDefaultGradeS355(true);
    SetConfigHooks(&hooks);
    TBeamSteelData& d = DefaultBeamSteelData();
    d.SSort = TStlOrder::soCheck;
    d.UseWhat = QStringLiteral("R");
    d.RSup = {0, 1, 2};
    d.FlagIf = 50;
    d.SpanMaxDefXP = QStringLiteral("L/500");
    CurrentConfigHooks().ResetDefaultMemberData();
    EXPECT_EQ(d.StlGrade, TStlGrade::S355);
    EXPECT_EQ(d.SSort, TStlOrder::soWeight);
    EXPECT_EQ(d.UseWhat, QStringLiteral("BC"));
    EXPECT_EQ(d.RSup[1], 5);
    EXPECT_EQ(d.RSup[2], 5);
    EXPECT_EQ(d.FlagIf, 99);
    EXPECT_EQ(d.SpanMaxDefXP, QStringLiteral("L/500")); // kept
    SetConfigHooks(nullptr);
    FreeDefaultBeamSteelData();
}

} // namespace
