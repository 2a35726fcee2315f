#include "core/MessageBoxes.h"
#include "core/SystemOpener.h"

#include "fakes/RecordingPrompts.h"

#include <gtest/gtest.h>

#include <vector>

namespace vt
{
namespace
{

using test::RecordingPrompts;

class MessageBoxesTest : public ::testing::Test
{
protected:
    void SetUp() override { SetFlashTimeMs(kDefaultFlashTimeMs); }
    void TearDown() override { SetFlashTimeMs(kDefaultFlashTimeMs); }
    RecordingPrompts prompts;
};

TEST_F(MessageBoxesTest, WrappersChooseTheirIcons)
{
    ShowTaskMessage("T", "x");
    ShowTaskInfo("T", "x");
    ShowTaskQuestion("T", "x");
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompts.shown[1].icon, PromptIcon::Information);
    EXPECT_EQ(prompts.shown[2].icon, PromptIcon::Question);
}

TEST_F(MessageBoxesTest, WarnEditDialogOpenAnswersItselfAfterTwoSeconds)
{
    EXPECT_TRUE(WarnEditDialogOpen()); // the default answer stands for the self-answer
    ASSERT_EQ(prompts.shown.size(), 1u);
    const auto& s = prompts.shown[0];
    EXPECT_EQ(s.title, "An edit dialog is open");
    EXPECT_EQ(s.text, "Please save or discard your changes before proceeding");
    EXPECT_EQ(s.buttons, PromptButtons(pbOk));
    EXPECT_EQ(s.timeToLiveSec, 2);
    EXPECT_EQ(s.helpContext, 0);
    prompts.answers.push_back(mrCancel);
    EXPECT_FALSE(WarnEditDialogOpen());
}

TEST_F(MessageBoxesTest, HelpButtonOnlyWithAHelpContext)
{
    struct Case {
        int (*fn)(const QString&, PromptButtons, int);
        PromptButtons buttons;
        int help;
        PromptButtons shown;
        MsgDlgType type;
    };
    const std::vector<Case> cases = {
        {InfoMsg, pbOk | pbHelp, 0, pbOk, MsgDlgType::Information},
        {InfoMsg, pbOk, 12, pbOk | pbHelp, MsgDlgType::Information},
        {ConfirmMsg, pbYes | pbNo, 0, pbYes | pbNo, MsgDlgType::Confirmation},
        {ConfirmMsg, pbYes | pbNo | pbHelp, 0, pbYes | pbNo, MsgDlgType::Confirmation},
        {WarningMsg, pbOk, 7, pbOk | pbHelp, MsgDlgType::Warning},
    };
    for (const auto& c : cases) {
        prompts.shown.clear();
        c.fn("text", c.buttons, c.help);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].buttons, c.shown) << c.help;
        EXPECT_EQ(prompts.shown[0].dlgType, c.type);
        EXPECT_EQ(prompts.shown[0].helpContext, c.help);
    }
    // Every centred dialog removes a showing flash first.
    EXPECT_EQ(prompts.flashKills, static_cast<int>(cases.size()));
}

TEST_F(MessageBoxesTest, FlashTimeRules)
{
    // Flash time 7000: cut to 5000 on the first flash, which lasts 5 s.
    SetFlashTimeMs(7000);
    ShowFlashMessage("  Saved ", "Beam.vt7  ");
    ASSERT_EQ(prompts.count(RecordingPrompts::Shown::Flash), 1);
    EXPECT_EQ(prompts.shown[0].durationMs, 5000);
    EXPECT_EQ(prompts.shown[0].title, "Saved");
    EXPECT_EQ(prompts.shown[0].text, "Beam.vt7");
    EXPECT_EQ(FlashTimeMs(), 5000);

    // An explicit duration wins over the flash time.
    ShowFlashMessage("a", "", 300);
    EXPECT_EQ(prompts.shown.back().durationMs, 300);

    // Flash time 0: flash messages are off, even with an explicit duration.
    SetFlashTimeMs(0);
    prompts.shown.clear();
    ShowFlashMessage("a", "b");
    ShowFlashMessage("a", "b", 2000);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(FlashTicks, TenthsOfASecondWithAtLeastOneTick)
{
    struct {
        int ms, ticks;
    } const cases[] = {{1000, 10}, {5000, 50}, {300, 3}, {150, 1}, {50, 1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(FlashTicks(c.ms), c.ticks) << c.ms;
}

class FakeOpener : public SystemOpener
{
public:
    FakeOpener() { SetOpener(this); }
    ~FakeOpener() override { SetOpener(nullptr); }
    OpenStatus openAddress(const QString& a) override
    {
        asked.push_back(a);
        if (!IsAllowedWebAddress(a))
            return OpenStatus::Refused;
        return fail ? OpenStatus::Failed : OpenStatus::Opened;
    }
    OpenStatus openDocument(const QString&) override { return OpenStatus::Failed; }
    std::vector<QString> asked;
    bool fail = false;
};

TEST_F(MessageBoxesTest, OpenWebPageOpensOnlyWebAddressesAndReportsTheRest)
{
    FakeOpener opener;
    struct {
        const char* address;
        bool opened;
    } const cases[] = {
        {"https://www.example.com/help", true},
        {"http://example.com", true},
        {"mailto:support@example.com", false}, // only web addresses leave the program
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& c : cases) {
        prompts.shown.clear();
        const WebPageResult r = OpenWebPage(c.address);
        EXPECT_EQ(r.opened, c.opened) << c.address;
        if (c.opened) {
            EXPECT_TRUE(prompts.shown.empty()) << c.address;
            EXPECT_TRUE(r.error.isEmpty());
        } else {
            ASSERT_EQ(prompts.shown.size(), 1u) << c.address;
            EXPECT_EQ(prompts.shown[0].title, "Internet access error");
            EXPECT_EQ(prompts.shown[0].text, QString("Web site %1 could not be accessed").arg(c.address));
            EXPECT_TRUE(prompts.shown[0].footer.contains("refused"));
            EXPECT_TRUE(r.error.startsWith("Website access error "));
            EXPECT_TRUE(r.error.endsWith(QString(": ") + c.address));
        }
    }
    // An allowed address the desktop fails to open is a failure, not a success.
    opener.fail = true;
    prompts.shown.clear();
    const WebPageResult r = OpenWebPage("https://example.com");
    EXPECT_FALSE(r.opened);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_FALSE(prompts.shown[0].footer.contains("refused"));
}

TEST(DialogCaption, ProgramUntilStartUpSetsIt)
{
    EXPECT_EQ(DialogCaption(), "Program");
    SetDialogCaption("Vantrose 7");
    EXPECT_EQ(DialogCaption(), "Vantrose 7");
    SetDialogCaption("Program");
}

} // namespace
} // namespace vt
